// The main window's skin: its set-up at start-up and the dispatch of what the
// mouse does to the skin's objects.

#include "shell/MainWindow.h"

#include "platform/AppError.h"
#include "platform/Desktop.h"
#include "preview/CutterDialog.h"
#include "preview/PreviewPlayer.h"
#include "profiles/ProfileChooser.h"
#include "skin/Pictures.h"
#include "skin/WidgetStyle.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMenu>

namespace {

constexpr int ConvertBarLength = 715;
constexpr int PlayBarLength = 210;
constexpr int CutBarLength = 294;

SkinObject* bind(SkinForm* form, const QString& name)
{
    SkinObject* object = TSkin::findObject(form, name);
    if (!object)
        throw AppError(QStringLiteral("The skin has no object \"%1\" in form \"%2\"")
                           .arg(name, form ? form->name() : QString()));
    return object;
}

} // namespace

void Tfm_main::setUpSkin()
{
    Skin1.loadSkin(m_state.ProgramDir + QStringLiteral("skn.skn"));
    Skin1.applySkin(this);
    Skin1.applySkin(this, QStringLiteral("zevadirararuvidir"));
    qApp->setStyleSheet(widgetStyleSheet(Skin1.palette(), m_state.ProgramDir));

    SkinForm* form = Skin1.skinForm(this);
    BoundSkinObjects& o = m_skinObjects;
    o.profilestext = bind(form, QStringLiteral("profilestext"));
    o.play_time = bind(form, QStringLiteral("play_time"));
    o.hint = bind(form, QStringLiteral("hint"));
    o.play_bar = bind(form, QStringLiteral("play_bar"));
    o.di = bind(form, QStringLiteral("di"));
    o.alltime = bind(form, QStringLiteral("alltime"));
    o.playpos = bind(form, QStringLiteral("playpos"));
    o.convertpos = bind(form, QStringLiteral("convertpos"));
    o.pause = bind(form, QStringLiteral("pause"));

    chooser->setHighlightFrame(o.di);
    o.convertBar = SkinBar(o.convertpos, ConvertBarLength);
    o.playBar = SkinBar(o.playpos, PlayBarLength);
    o.convertBar.show(0);
    o.hint->setText(QString());
    o.play_bar->setPosition(0);
    o.play_bar->redraw();
    o.playBar.show(0);

    Skin1.applySkin(m_dialogs.cutter, QStringLiteral("cutter"));
    SkinForm* cutter = Skin1.skinForm(m_dialogs.cutter);
    o.cut_begin_time = bind(cutter, QStringLiteral("cut_begin_time"));
    o.cut_end_time = bind(cutter, QStringLiteral("cut_end_time"));
    o.cut_play_time = bind(cutter, QStringLiteral("cut_play_time"));
    o.cut_play_bar = bind(cutter, QStringLiteral("cut_play_bar"));
    o.cutplaypos = bind(cutter, QStringLiteral("cutplaypos"));
    o.cutBar = SkinBar(o.cutplaypos, CutBarLength);
    o.cutBar.show(0);
    m_player->setDisplay({o.play_time, o.play_bar, &o.playBar, o.cut_play_time, o.cut_play_bar, &o.cutBar});

    connect(&Skin1, &TSkin::OnClick, this, &Tfm_main::Skin1Click, Qt::UniqueConnection);
    connect(&Skin1, &TSkin::OnMouseDown, this, &Tfm_main::Skin1MouseDown, Qt::UniqueConnection);
    connect(&Skin1, &TSkin::OnMouseUp, this, &Tfm_main::Skin1MouseUp, Qt::UniqueConnection);
    connect(&Skin1, &TSkin::OnMouseMove, this, &Tfm_main::Skin1MouseMove, Qt::UniqueConnection);
    connect(&Skin1, &TSkin::OnScrollTrack, this, &Tfm_main::Skin1ScrollTrack, Qt::UniqueConnection);
}

void Tfm_main::placeNamePicture()
{
    const QString file = m_state.ProgramDir + QStringLiteral("images/main/") + m_state.AppBaseName() + ".bmp";
    if (!QFileInfo::exists(file)) {
        pl_appname->hide();
        return;
    }
    const QPixmap picture = loadPicture(file, devicePixelRatioF());
    img_name->setPixmap(picture);
    img_name->resize(picture.deviceIndependentSize().toSize());
    pl_appname->setGeometry(40, 1, img_name->width(), img_name->height());
    pl_appname->show();
}

void Tfm_main::showHint(const QString& text)
{
    if (!m_skinObjects.hint)
        return;
    m_skinObjects.hint->setText(text);
    m_skinObjects.hint->redraw();
}

// Popup positions are offsets from the window's corner, wherever the window
// has been moved to.
void Tfm_main::popup(QMenu* menu, int x, int y)
{
    desktop().popup(*menu, QPoint(this->x() + x, this->y() + y));
}

void Tfm_main::popupHelp()
{
    if (brandEdition())
        popup(menus.pop_help, 366, 64);
    else
        popup(menus.zm_pop_help, 198, 50);
}

void Tfm_main::popupFile()
{
    popup(menus.zm_popup_file, brandEdition() ? 85 : 33, brandEdition() ? 64 : 50);
}

void Tfm_main::popupDvd()
{
    popup(menus.pop_dvd, brandEdition() ? 85 : 76, brandEdition() ? 64 : 54);
}

void Tfm_main::popupTools() { popup(menus.zm_pop_tools, 158, 50); }
void Tfm_main::popupEdit() { popup(menus.zm_pop_edit, 66, 50); }
void Tfm_main::popupActions() { popup(menus.zm_pop_actions, 106, 50); }

void Tfm_main::Skin1Click(SkinObject* source)
{
    using Command = void (Tfm_main::*)();
    static const QHash<QString, Command> commands = {
        {"cutclose", &Tfm_main::closeCutter},
        {"profiles", &Tfm_main::openProfileChooser},
        {"openfiles", &Tfm_main::addFiles},
        {"openfolder", &Tfm_main::addFolder},
        {"converter", &Tfm_main::startBatch},
        {"remove", &Tfm_main::removeSelected},
        {"clear", &Tfm_main::clearList},
        {"stopconverter", &Tfm_main::stopConversion},
        {"browse", &Tfm_main::chooseOutputFolder},
        {"open", &Tfm_main::openOutputFolder},
        {"help", &Tfm_main::popupHelp},
        {"file", &Tfm_main::popupFile},
        {"dvdfile", &Tfm_main::popupDvd},
        {"register", &Tfm_main::popupTools},
        {"play", &Tfm_main::cutterPlay},
        {"stop", &Tfm_main::stopPreview},
        {"pause", &Tfm_main::pausePreview},
        {"settings", &Tfm_main::popupEdit},
        {"purchase", &Tfm_main::popupActions},
        {"begin", &Tfm_main::setCutBegin},
        {"end", &Tfm_main::setCutEnd},
        {"hou", &Tfm_main::cutterBack},
        {"qian", &Tfm_main::cutterForward},
        {"cutter", &Tfm_main::refuseWhileBusy},
    };
    // "chapter", "ifoopen", "dvdopen" and every other name only carry hints.
    if (!source)
        return;
    if (const Command command = commands.value(source->name()))
        (this->*command)();
}

void Tfm_main::Skin1MouseDown(SkinObject* source)
{
    chooser->CloseProfileChooser();
    if (m_state.Converting || !source)
        return;
    if (source == m_skinObjects.play_bar || source == m_skinObjects.cut_play_bar) {
        m_state.SeekDragging = true;
        m_player->barPressed();
    }
}

void Tfm_main::Skin1MouseUp(SkinObject* source)
{
    if (m_state.Converting)
        return;
    if (source && (source == m_skinObjects.play_bar || source == m_skinObjects.cut_play_bar))
        m_player->barReleased(source == m_skinObjects.cut_play_bar, source->position());
    m_state.SeekDragging = false;
}

void Tfm_main::Skin1MouseMove(SkinObject* source)
{
    // A language file that cannot be read would otherwise raise an error box
    // at every move of the mouse; the hint line says what is wrong instead.
    try {
        m_messages.showHintFor(source ? source->name() : QString());
    } catch (const AppError& error) {
        showHint(error.text());
    }
}

void Tfm_main::Skin1ScrollTrack(SkinObject* source, int position)
{
    if (source == m_skinObjects.play_bar || source == m_skinObjects.cut_play_bar)
        m_player->barTracked(source == m_skinObjects.cut_play_bar, position);
}
