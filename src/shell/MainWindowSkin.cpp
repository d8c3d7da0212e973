// The main window's skin: its set-up at start-up and the dispatch of what the
// mouse does to the skin's objects. The skin's object names are the classic
// ones; this file is where they meet the program.

#include "shell/MainWindow.h"

#include "platform/AppError.h"
#include "platform/Desktop.h"
#include "platform/Guarded.h"
#include "preview/CutterDialog.h"
#include "profiles/ProfileChooser.h"
#include "skin/Pictures.h"
#include "skin/WidgetStyle.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMenu>

namespace {

// Looks an object up by name in a form and throws AppError naming both when it is absent, so
// set-up stops at a skin that lacks one instead of keeping a null pointer; a null form is reported
// with an empty form name.
SkinObject* bind(SkinForm* form, const char* name)
{
    SkinObject* object = SkinControl::findObject(form, QLatin1String(name));
    if (!object)
        throw AppError(QStringLiteral("The skin has no object \"%1\" in form \"%2\"")
                           .arg(QLatin1String(name), form ? form->name() : QString()));
    return object;
}

} // namespace

// Set-up runs in this order: the skin file from the program folder, the canvas's form and a second
// named form on it, then the style sheet built from the skin's palette, then the bindings, which
// look objects up in the form the canvas was given.
void MainWindow::setUpSkin()
{
    m_skin.loadSkin(m_location.programDir + QStringLiteral("skn.skn"));
    m_skin.applySkin(m_canvas);
    m_skin.applySkin(m_canvas, QStringLiteral("zevadirararuvidir"));
    qApp->setStyleSheet(widgetStyleSheet(m_skin.palette(), m_location.programDir));
    // The focus ring and the system's selections take the skin's accent.
    QPalette palette = QApplication::palette();
    // When the skin's palette has no "accent" entry, the current highlight colour is kept.
    palette.setColor(QPalette::Highlight, m_skin.palette().value(QStringLiteral("accent"), palette.color(QPalette::Highlight)));
    QApplication::setPalette(palette);

    SkinForm* form = m_skin.skinForm(m_canvas);
    BoundSkinObjects& o = m_skinObjects;
    o.profileName = bind(form, "profilestext");
    o.playTime = bind(form, "play_time");
    o.hint = bind(form, "hint");
    o.playBar = bind(form, "play_bar");
    o.pageFrame = bind(form, "di");
    o.fileLength = bind(form, "alltime");
    o.playPosition = bind(form, "playpos");
    o.convertPosition = bind(form, "convertpos");
    o.convertStatus = bind(form, "convertstatus");
    o.pause = bind(form, "pause");

    m_chooser->setHighlightFrame(o.pageFrame);
    // A bar's full length is the width the skin gives it.
    o.convertFill = SkinBar(o.convertPosition, o.convertPosition->rect().width());
    o.playFill = SkinBar(o.playPosition, o.playPosition->rect().width());
    // Before any file is loaded both bars are empty, the hint is blank and the play bar stands at
    // 0.
    o.convertFill.show(0);
    o.hint->setText(QString());
    o.playBar->setPosition(0);
    o.playBar->redraw();
    o.playFill.show(0);

    // The cutter's window gets its own form, and its objects are bound from that form, not from
    // the canvas's.
    m_skin.applySkin(m_cutter, QStringLiteral("cutter"));
    SkinForm* cutter = m_skin.skinForm(m_cutter);
    o.cutBeginTime = bind(cutter, "cut_begin_time");
    o.cutEndTime = bind(cutter, "cut_end_time");
    o.cutPlayTime = bind(cutter, "cut_play_time");
    o.cutPlayBar = bind(cutter, "cut_play_bar");
    o.cutPlayPosition = bind(cutter, "cutplaypos");
    o.cutFill = SkinBar(o.cutPlayPosition, o.cutPlayPosition->rect().width());
    o.cutFill.show(0);
    // The player is given the main window's and the cutter's time text, bar and fill together; the
    // fills are passed by address.
    m_player.setDisplay({o.playTime, o.playBar, &o.playFill, o.cutPlayTime, o.cutPlayBar, &o.cutFill});
    m_cutter->setDisplay({o.cutBeginTime, o.cutEndTime, o.cutPlayTime, o.cutPlayBar, bind(cutter, "cuttrack"),
                          bind(cutter, "cut_begin_mark"), bind(cutter, "cut_end_mark")});

    // Every mouse event from the skin reaches one of the skin handlers below.
    connect(&m_skin, &SkinControl::objectClicked, this, guarded([this](SkinObject* o) { skinClicked(o); }));
    connect(&m_skin, &SkinControl::objectPressed, this, guarded([this](SkinObject* o) { skinPressed(o); }));
    connect(&m_skin, &SkinControl::objectReleased, this, guarded([this](SkinObject* o) { skinReleased(o); }));
    connect(&m_skin, &SkinControl::pointerMoved, this, guarded([this](SkinObject* o) { skinPointerMoved(o); }));
    connect(&m_skin, &SkinControl::scrollTracked, this,
            guarded([this](SkinObject* o, int position) { skinScrollTracked(o, position); }));
}

void MainWindow::placeNamePicture()
{
    // The picture is named after the program's base name, so a program started under another name
    // looks for another picture; when none is found the panel is hidden.
    const QString file = m_location.programDir + QStringLiteral("images/main/") + m_appBaseName + ".bmp";
    if (!QFileInfo::exists(file)) {
        m_namePanel->hide();
        return;
    }
    const QPixmap picture = loadPicture(file, devicePixelRatioF());
    m_namePicture->setPixmap(picture);
    // Loaded at the screen's pixel ratio but sized in device-independent pixels, so it keeps its
    // size on a high-density screen while drawn sharp.
    m_namePicture->resize(picture.deviceIndependentSize().toSize());
    m_namePanel->setGeometry(40, 1, m_namePicture->width(), m_namePicture->height());
    m_namePanel->show();
}

void MainWindow::showHint(const QString& text)
{
    // Until setUpSkin binds the hint object, hints are dropped.
    if (!m_skinObjects.hint)
        return;
    m_skinObjects.hint->setText(text);
    m_skinObjects.hint->redraw();
}

// Popup positions are offsets from the window's corner, wherever the window
// has been moved to (and wherever a small screen has scrolled the canvas).
void MainWindow::popup(QMenu* menu, int x, int y)
{
    // m_popupShift, set by skinClicked from the clicked caption, moves the menu right by as much
    // as that caption moved.
    desktop().popup(*menu, pos() + m_canvas->mapTo(this, QPoint(x + m_popupShift, y)));
}

void MainWindow::popupHelp()
{
    // Each edition has its own help menu and position.
    if (brandEdition())
        popup(m_menus.brandHelpMenu, 366, 64);
    else
        popup(m_menus.helpMenu, 198, 50);
}

void MainWindow::popupFile()
{
    popup(m_menus.fileMenu, brandEdition() ? 85 : 33, brandEdition() ? 64 : 50);
}

void MainWindow::popupDisc()
{
    popup(m_menus.discMenu, brandEdition() ? 85 : 76, brandEdition() ? 64 : 54);
}

// Commands are looked up by the object's name in a table built once; members and lambdas alike
// take the window as their argument. A name not in the table does nothing here.
void MainWindow::skinClicked(SkinObject* source)
{
    // "chapter", "ifoopen", "dvdopen" and every other name only carry hints.
    static const QHash<QString, std::function<void(MainWindow&)>> commands = {
        {"cutclose", &MainWindow::closeCutter},
        {"profiles", &MainWindow::openProfileChooser},
        {"openfiles", &MainWindow::addFiles},
        {"openfolder", &MainWindow::addFolder},
        {"converter", &MainWindow::startBatch},
        {"remove", &MainWindow::removeSelected},
        {"clear", &MainWindow::clearList},
        {"stopconverter", &MainWindow::stopBatch},
        {"browse", &MainWindow::chooseOutputFolder},
        {"open", &MainWindow::openOutputFolder},
        {"help", &MainWindow::popupHelp},
        {"file", &MainWindow::popupFile},
        {"dvdfile", &MainWindow::popupDisc},
        {"register", [](MainWindow& w) { w.popup(w.m_menus.toolsMenu, 158, 50); }},
        {"play", [](MainWindow& w) { w.m_cutter->play(); }},
        {"stop", &MainWindow::stopPreview},
        {"pause", &MainWindow::pausePreview},
        {"settings", [](MainWindow& w) { w.popup(w.m_menus.editMenu, 66, 50); }},
        {"purchase", [](MainWindow& w) { w.popup(w.m_menus.convertMenu, 106, 50); }},
        {"begin", [](MainWindow& w) { w.m_cutter->markBegin(); }},
        {"end", [](MainWindow& w) { w.m_cutter->markEnd(); }},
        {"hou", [](MainWindow& w) { w.m_cutter->stepBack(); }},
        {"qian", [](MainWindow& w) { w.m_cutter->stepForward(); }},
        {"cutter", [](MainWindow& w) { w.refusedWhileBusy(); }},
    };
    if (!source)
        return;
    if (const auto command = commands.find(source->name()); command != commands.end()) {
        // Captions that a language's longer words made wider push the ones
        // after them right: their menus open as much further right.
        m_popupShift = source->rect().left() - source->skinRect().left();
        (*command)(*this);
    }
}

void MainWindow::skinPressed(SkinObject* source)
{
    // Any press, even while a batch runs, first closes the profile chooser; a press on a bar then
    // counts only when no batch runs.
    m_chooser->close();
    if (m_batch.isRunning() || !source)
        return;
    if (source == m_skinObjects.playBar || source == m_skinObjects.cutPlayBar)
        m_player.barPressed();
}

void MainWindow::skinReleased(SkinObject* source)
{
    if (m_batch.isRunning())
        return;
    // A release on either bar hands the player the bar's position and whether it was the cutter's;
    // a release anywhere else calls dragEnded instead.
    if (source && (source == m_skinObjects.playBar || source == m_skinObjects.cutPlayBar))
        m_player.barReleased(source == m_skinObjects.cutPlayBar, source->position());
    else
        m_player.dragEnded();
}

void MainWindow::skinPointerMoved(SkinObject* source)
{
    // Pointing at no object passes an empty name.
    m_messages.showHintFor(source ? source->name() : QString());
}

void MainWindow::skinScrollTracked(SkinObject* source, int position)
{
    // Only the two play bars are passed on; other sources are ignored.
    if (source == m_skinObjects.playBar || source == m_skinObjects.cutPlayBar)
        m_player.barTracked(source == m_skinObjects.cutPlayBar, position);
}
