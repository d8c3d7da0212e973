/*
 * Implements the frameless main window. The constructor ties together the file list model, prober,
 * adder, profile selection, batch and preview player, using lambdas that call back into the
 * window. It then builds controls, dialogs, command hookups and signal connections. The skin and
 * settings are loaded only on the first show event, and if that step throws, the window closes.
 * Controls are placed in the coordinates of a fixed design canvas and shifted or stretched as the
 * real canvas grows. Every state change the owners report ends in updateCommandStates, which
 * enables and shows the menu actions and buttons.
 */
#include "shell/MainWindow.h"

#include "conversion/JobPreparation.h"
#include "conversion/OutputName.h"
#include "conversion/PlannedBitrate.h"
#include "joblist/FileListView.h"
#include "joblist/FolderChooser.h"
#include "joblist/OutputSizeText.h"
#include "joblist/PropertiesDialog.h"
#include "platform/AppError.h"
#include "platform/Desktop.h"
#include "platform/FixedTexts.h"
#include "platform/Guarded.h"
#include "preview/CutterDialog.h"
#include "profiles/DefaultProfile.h"
#include "profiles/ProfileChooser.h"
#include "profiles/SettingsDialog.h"
#include "shell/AboutDialog.h"
#include "shell/BackgroundMode.h"
#include "shell/CommandEnabling.h"
#include "shell/DesktopSession.h"
#include "shell/WindowPlacement.h"
#include "skin/ImageButton.h"
#include "skin/Pictures.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace {
// The design coordinate space. Every rectangle in layOutControls is expressed in it, and
// placeControls measures growth against it.
constexpr QSize CanvasSize{781, 558};
// Kept as untranslated text; mayClose passes it through translated() at the moment the question is
// asked.
const char* const QuitQuestion = UI_TEXT("The convertion is processing, are you sure to quit?");

// Shown once the event loop runs, so that no box opens in the middle of a
// selection or of the start-up.
void noticeLater(QObject* context, const QString& text)
{
    // The text is captured by value because the queued call runs after the caller has returned.
    QMetaObject::invokeMethod(
        context, [text] { desktop().message(Desktop::Box::Warning, text, Desktop::Buttons::Ok); },
        Qt::QueuedConnection);
}
} // namespace

// The lambdas capture this and reach members such as m_fileList that createControls only creates
// later. None of them may be invoked before the constructor has finished.
MainWindow::MainWindow(const ProgramLocation& location, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint),
      m_location(location),
      m_appBaseName(appBaseName(location.exeFileName)),
      m_canvas(new QWidget(this)),
      m_messages(location.programDir, m_appBaseName, [this] { return m_batch.isRunning(); },
                 [this](const QString& text) { showHint(text); }),
      m_menus(this),
      m_probe(location.programDir + QStringLiteral("register.dat"), location.programDir),
      m_adder(m_files, m_probe),
      m_profileSettings(settingsFolder() + profileSettingsFileName(m_appBaseName)),
      m_profiles(location.programDir, m_profileSettings),
      m_batch(m_files, [this](const ListedFile& file) { return prepareJob(file); }),
      m_previewPanel(new QWidget(m_canvas)),
      m_player(m_files, *m_previewPanel,
               {[this] { return m_fileList->selectedFile(); },
                [this](RowId file) {
                    // Choosing a file from the player selects that one row only, then runs the
                    // same handling as a click on the list.
                    m_fileList->selectOnly(file);
                    listClicked();
                },
                [this] { return m_batch.isRunning(); }, [this](int message) { refuse(message); }})
{
    setObjectName(QStringLiteral("fm_main"));
    setWindowTitle(QStringLiteral("Video Converter"));
    setAcceptDrops(true);
    m_canvas->setObjectName(QStringLiteral("canvas"));
    // eventFilter catches the canvas's Resize events and re-places the controls.
    m_canvas->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    // With zero margins the canvas fills the whole window, so the canvas size follows the window
    // size.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_canvas);
    // The frameless window is resized from its corner (and maximised from
    // its title bar).
    m_sizeGrip = new QSizeGrip(m_canvas);
    m_sizeGrip->setObjectName(QStringLiteral("grip"));
    fitToScreen();

    // The estimator reads the current profile and list state each time it runs. Calling
    // refreshOutputSizes after a profile change therefore recomputes every size with the new
    // profile.
    m_files.setSizeEstimator([this](const ListedFile& file) {
        const JobSettings settings{m_profiles.profile(), m_profiles.lists().state()};
        return EstimateOutputSize(PlannedOutputBitrate(settings, file.facts), file.times.lengthMs());
    });
    createControls();
    createDialogs();
    connectCommands();
    createShortcuts();
    // connectOwners connects to m_fileList's selection model, so it has to come after
    // createControls.
    connectOwners();
}

MainWindow::~MainWindow() = default;

QSize MainWindow::canvasSize()
{
    return CanvasSize;
}

// The window opens at the canvas's size, centred, and grows from there; the
// program has chosen its scale so that the canvas fits the screen whole.
void MainWindow::fitToScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the available area becomes a rectangle of exactly the canvas's size
    // at the origin.
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), CanvasSize);
    const QRect placed = placedWindowGeometry(CanvasSize, available);
    // The minimum size is set to the placed size, which keeps the window from being shrunk below
    // it.
    setMinimumSize(placed.size());
    resize(placed.size());
    move(placed.topLeft());
}

void MainWindow::createControls()
{
    m_fileList = new FileListView(m_files, m_canvas);

    m_outputFolderEdit = new QLineEdit(m_canvas);
    m_outputFolderEdit->setObjectName(QStringLiteral("ed_output"));

    m_namePanel = new QWidget(m_canvas);
    m_namePanel->setObjectName(QStringLiteral("pl_appname"));
    m_namePicture = new QLabel(m_namePanel);
    m_namePicture->setObjectName(QStringLiteral("img_name"));
    // The name picture is filtered so that eventFilter can drag the window by it.
    m_namePicture->installEventFilter(this);

    m_categoryPanel = new QWidget(m_canvas);
    m_categoryPanel->setObjectName(QStringLiteral("Panel1"));
    m_categoryIcon = new QLabel(m_categoryPanel);
    m_categoryIcon->setObjectName(QStringLiteral("im_mainico"));
    m_categoryIcon->setToolTip(translated("Try"));
    // The 16×16 icon fills its panel, whose place in layOutControls is also 16×16.
    m_categoryIcon->setGeometry(0, 0, 16, 16);
    m_categoryIcon->setCursor(Qt::PointingHandCursor);

    m_previewPanel->setObjectName(QStringLiteral("pl_play"));
    m_previewPanel->setAttribute(Qt::WA_StyledBackground);
    m_previewPanel->hide();

    // The buttons' pictures and hints are named by the classic names.
    auto button = [this](const char* name, const char* hint) {
        // Buttons are created here without a position. layOutControls loads their pictures and
        // places them.
        return new ImageButton(QString::fromLatin1(name), translated(hint), m_canvas);
    };
    m_addFilesButton = button("bt_dvdopen", UI_TEXT("Add DVD"));
    m_addFolderButton = button("bt_ifo", UI_TEXT("Add IFO file."));
    m_removeButton = button("bt_remove", UI_TEXT("Remove Files"));
    m_clearButton = button("bt_clear", UI_TEXT("Clear file list"));
    m_propertiesButton = button("bt_chapte", UI_TEXT("Show Title or chapte"));
    m_settingsButton = button("bt_set", UI_TEXT("Settings"));
    m_previousButton = button("bt_back", UI_TEXT("Back"));
    m_playButton = button("bt_play", UI_TEXT("Play"));
    m_nextButton = button("bt_next", UI_TEXT("Forward"));
    m_stopPreviewButton = button("bt_playstop", UI_TEXT("Play Stop"));
    m_cutButton = button("bt_cut", UI_TEXT("Cut"));
    m_snapshotButton = button("bt_images", UI_TEXT("save images"));
    m_stopConversionButton = button("Bt_Convertstop", UI_TEXT("Stop convert"));
    m_pauseConversionButton = button("bt_convertpause", UI_TEXT("Pause convert"));
    m_continueConversionButton = button("bt_convertcontinue", UI_TEXT("Continue convert"));
    m_convertButton = button("bt_start", UI_TEXT("Start convert"));
    m_aboutUsButton = button("bt_web", UI_TEXT("About US"));

    // The chooser calls back to select a profile and to refuse while converting. It asks for the
    // current slot, whether a batch is running and whether the player is playing.
    m_chooser = new ProfileChooser(
        m_canvas, m_location.programDir, m_location.exeFileName, m_previewPanel,
        {[this](int slot) { selectProfile(slot); }, [this] { refuse(Messages::Refused_Converting); },
         [this] { return m_profiles.slot(); }, [this] { return m_batch.isRunning(); },
         [this] { return m_player.isPlaying(); }});

    // A press on the list or on any tool button dismisses an open profile page.
    for (QWidget* pressable : std::initializer_list<QWidget*>{
             m_fileList->viewport(), m_settingsButton, m_clearButton, m_snapshotButton, m_cutButton,
             m_stopPreviewButton, m_nextButton, m_playButton, m_previousButton, m_propertiesButton,
             m_stopConversionButton, m_pauseConversionButton, m_continueConversionButton, m_convertButton, m_removeButton, m_addFilesButton, m_aboutUsButton,
             m_previewPanel, m_addFolderButton, m_categoryIcon})
        pressable->installEventFilter(this);

    // The window's own pause, stop and exit actions are passed in as pointers. The text and
    // enabled state set on them later belong to those same action objects.
    m_background =
        new BackgroundMode(this, QIcon(m_location.programDir + QStringLiteral("images/skin/logo.png")),
                           {m_menus.pause, m_menus.stop, m_menus.exit});
    m_desktopSession = new DesktopSession(QDBusConnection::sessionBus(), QDBusConnection::systemBus(), this);
}

// The dialogs, in the classic order of the program's windows.
void MainWindow::createDialogs()
{
    // Each dialog is parented to the window and is deleted along with it.
    m_folderChooser = new FolderChooser(this);
    m_aboutDialog = new AboutDialog(m_location.programDir, m_location.exeFileName, this);
    m_settingsDialog = new SettingsDialog(m_profiles.lists(), this);
    m_propertiesDialog = new PropertiesDialog(this);
    m_cutter = new CutterDialog(m_files, m_player,
                                {[this] { return m_batch.isRunning(); }, [this](int message) { refuse(message); }},
                                this);
}

// What the owners report reaches the window here.
void MainWindow::connectOwners()
{
    connect(&m_batch, &Batch::stateChanged, this, guarded([this] {
                // The menu entry follows the batch: it reads Continue while the batch is paused
                // and Pause otherwise.
                m_menus.pause->setText(m_batch.isPaused() ? translated("&Continue") : translated("&Pause"));
                updateCommandStates();
                showBatchState();
            }));
    connect(&m_batch, &Batch::progressChanged, this, guarded([this](int value) { showConversionProgress(value); }));
    // When a new file starts, the progress shown is read from the batch's current position, so the
    // previous file's value is not left on display.
    connect(&m_batch, &Batch::fileStarted, this,
            guarded([this] { showConversionProgress(m_batch.position().progress); }));
    connect(&m_snapshot, &Snapshot::saved, this,
            guarded([this](const QString& path) { showHint(translated("Snapshot saved as %1").arg(path)); }));
    connect(&m_snapshot, &Snapshot::failed, this, guarded([this](const QString& path, const QString& reason) {
                showHint(translated("The snapshot %1 could not be saved: %2").arg(path, reason));
            }));
    connect(&m_batch, &Batch::finished, this, guarded([this](const BatchOutcome& outcome) { batchEnded(outcome); }));
    connect(&m_player, &PreviewPlayer::stateChanged, this, guarded([this] { updateCommandStates(); }));
    connect(&m_adder, &FileAdder::probing, this,
            guarded([this](const QString& name) { showHint(translated("Adding %1").arg(name)); }));
    // The list passed as the second argument is not used; only the reason is shown.
    connect(&m_adder, &FileAdder::cannotAdd, this, guarded([](const QString& why, const QStringList&) {
                desktop().message(Desktop::Box::Warning, why, Desktop::Buttons::Ok);
            }));
    connect(&m_adder, &FileAdder::finished, this, guarded([this] { addingEnded(); }));
    // The commands follow the selection however it changes, by mouse or keys.
    connect(m_fileList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guarded([this] { updateCommandStates(); }));
    connect(m_fileList, &FileListView::clickedOnList, this, guarded([this] { listClicked(); }));
    connect(m_fileList, &FileListView::draggedOver, this, guarded([this] { updateCommandStates(); }));
    // A new profile changes the planned bitrate, so every listed output size is estimated again.
    connect(&m_profiles, &ProfileSelection::selected, this, guarded([this] { m_files.refreshOutputSizes(); }));
    connect(&m_profiles, &ProfileSelection::settingsUnsaved, this,
            guarded([this](const QString& file, const QString& reason) {
                // The notice is queued because this signal can fire during start-up, while
                // loadSettings is selecting the saved profile.
                noticeLater(this, translated("The settings of each profile cannot be saved in %1: %2. Each profile "
                                             "keeps the settings you choose until the program ends.")
                                      .arg(file, reason));
            }));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Start-up happens on the first show. The two flags stop it from running again on later show
    // events, including after a failed attempt.
    if (!m_startedUp && !m_startUpFailed)
        startUp();
}

bool MainWindow::startUp()
{
    try {
        runStartUp();
        m_startedUp = true;
    } catch (const std::exception& error) {
        // A window half built would fail at the first command that needs
        // what is missing: the program ends instead.
        m_startUpFailed = true;
        reportError(QString::fromStdString(error.what()));
        // The close is queued so that it runs after showEvent returns. closeEvent then accepts it
        // without asking and without saving.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    return m_startedUp;
}

// The start-up sequence; each step needs the ones before it.
void MainWindow::runStartUp()
{
    setUpSkin();
    bindMenuStripKeys();
    m_chooser->close();
    placeNamePicture();
    layOutControls();
    m_chooser->loadPictures();
    // selectProfile dereferences m_skinObjects.profileName without a null check, so whatever sets
    // that pointer must run before this step.
    loadSettings();
    m_fileList->setFocus();
    m_fileList->hide();
    m_chooser->hideHighlightFrame();
    orderKeyboardStops();
    // The first enabling is computed once the settings and the list are in place.
    updateCommandStates();
    // Each ampersand in the name is doubled so Qt shows it literally rather than as a mnemonic:
    // "A&B" becomes "A&&B" and appears as "A&B".
    m_menus.aboutUs->setText(translated("About &Vel") + ' ' + QString(m_appBaseName).replace('&', QStringLiteral("&&")));
}

// The classic places, the list widened and the preview's column moved to
// the window's right edge, so that no empty strip is left beside it. As the
// window grows, the list grows with it and the rest keeps to its edges, as
// the skin's objects beneath them do.
void MainWindow::layOutControls()
{
    // Each name says which edges a control keeps to as the canvas grows. followedRect interprets
    // the four numbers.
    constexpr SkinFollow Stays{};
    constexpr SkinFollow Right{2, 0, 0, 0};
    constexpr SkinFollow Bottom{0, 2, 0, 0};
    constexpr SkinFollow RightBottom{2, 2, 0, 0};
    constexpr SkinFollow BottomWidth{0, 2, 2, 0};
    constexpr SkinFollow Grows{0, 0, 2, 2};
    struct Place {
        ImageButton* button;
        int left;
        int top;
        SkinFollow follow;
    };
    // The convert, pause and continue buttons share the spot at (547, 443). updateCommandStates
    // decides which of them is visible.
    const Place places[] = {
        {m_addFilesButton, 6, 51, Stays},         {m_addFolderButton, 73, 51, Stays},
        {m_removeButton, 147, 51, Stays},         {m_clearButton, 223, 51, Stays},
        {m_propertiesButton, 298, 51, Stays},     {m_settingsButton, 375, 51, Stays},
        {m_previousButton, 524, 371, Right},      {m_playButton, 565, 371, Right},
        {m_nextButton, 606, 371, Right},          {m_stopPreviewButton, 648, 371, Right},
        {m_cutButton, 690, 371, Right},           {m_snapshotButton, 731, 371, Right},
        {m_convertButton, 547, 443, RightBottom}, {m_pauseConversionButton, 547, 443, RightBottom},
        {m_continueConversionButton, 547, 443, RightBottom}, {m_stopConversionButton, 651, 443, RightBottom},
        {m_aboutUsButton, 677, 31, Right},
    };
    // Clearing first keeps a repeated call from placing any control twice.
    m_places.clear();
    for (const Place& place : places) {
        place.button->loadPictures(m_location.programDir);
        // The button's size is read after loadPictures, so each place's rectangle is taken from
        // the button's size once its pictures are loaded.
        m_places.push_back({place.button, QRect(QPoint(place.left, place.top), place.button->size()), place.follow});
    }
    // The grip sits in the design canvas's bottom-right corner, using its own size hint, and
    // follows that corner as the canvas grows.
    const QSize grip = m_sizeGrip->sizeHint();
    m_places.insert(m_places.end(), {
        {m_outputFolderEdit, QRect(96, 479, 257, 22), BottomWidth},
        {m_categoryPanel, QRect(97, 449, 16, 16), Bottom},
        {m_previewPanel, QRect(529, 111, 233, 174), Right},
        {m_fileList, QRect(7, 101, 509, 327), Grows},
        {m_sizeGrip, QRect(QPoint(CanvasSize.width() - grip.width(), CanvasSize.height() - grip.height()), grip),
         RightBottom},
    });
    // Controls are placed straight away for the current canvas size, without waiting for a resize.
    placeControls();
    // The overlapping controls are stacked: convert over the pause and continue buttons at the
    // same spot, and the grip above everything else.
    m_convertButton->raise();
    m_sizeGrip->raise();
}

void MainWindow::placeControls()
{
    // Growth never drops below zero. A 900×500 canvas gives (119, 0), so controls are not pulled
    // left or up when the canvas is smaller than the design size.
    const QSize growth = (m_canvas->size() - CanvasSize).expandedTo(QSize(0, 0));
    for (const ControlPlace& place : m_places)
        place.control->setGeometry(followedRect(place.rect, place.follow, QSize(0, 0), growth));
}

void MainWindow::loadSettings()
{
    m_mainSettings = std::make_unique<MainSettings>(settingsFolder() + mainSettingsFileName(m_appBaseName));
    // The chooser's category and panel order are restored before the profile is selected, because
    // selectProfile reads the chooser's category.
    m_chooser->restore(m_mainSettings->category(), m_mainSettings->videoPanelFirst(),
                       m_mainSettings->audioPanelFirst());
    m_outputFolder = m_mainSettings->outputFolder();
    m_outputFolderEdit->setText(m_outputFolder);
    m_lastAddFolder = m_mainSettings->lastAddFolder();
    // This can throw when even the proposed profile fails. startUp then catches the error and
    // closes the window.
    selectStartProfile(m_mainSettings->startProfile(m_location.exeFileName));
    m_chooser->showSelectedRow(m_profiles.slot());
    m_finishAction = m_mainSettings->finishAction();
    m_jobChoice = m_mainSettings->jobChoice();
}

// A saved profile whose block cannot be read would end every start: the
// window starts on the profile proposed for its name instead, and says why.
void MainWindow::selectStartProfile(int saved)
{
    const int proposed = DefaultProfileForName(m_location.exeFileName);
    try {
        selectProfile(saved);
    } catch (const AppError& error) {
        // When the proposed profile is the one that failed, there is nothing left to fall back to.
        if (saved == proposed)
            throw;
        selectProfile(proposed);
        noticeLater(this, translated("The profile saved at the last exit cannot be used: %1\n\nThe program starts "
                                     "with %2 instead.")
                              .arg(error.text(), m_profiles.profile().ProfileName));
    }
}

void MainWindow::selectProfile(int slot)
{
    m_profiles.select(slot);
    const int category = m_chooser->category();
    // Outside 1–13 no picture is loaded, and the icon keeps the one it had.
    if (category >= 1 && category <= 13)
        m_categoryIcon->setPixmap(loadPicture(
            m_location.programDir + QStringLiteral("images/main/%1.bmp").arg(category), devicePixelRatioF()));
    m_skinObjects.profileName->setText(m_profiles.profile().ProfileName);
    m_skinObjects.profileName->redraw();
}

void MainWindow::saveSettings()
{
    if (!m_mainSettings)
        return; // the window closed before its settings were ever loaded
    // These values follow the declaration order of SavedSettings' members. Swapping two of the int
    // fields would still compile and would store each value under the other's key.
    m_mainSettings->save({m_outputFolder, m_profiles.slot(), m_chooser->category(), m_finishAction,
                          m_chooser->videoPanelFirst(), m_chooser->audioPanelFirst(), m_jobChoice, m_lastAddFolder});
    // After a successful save, a later call finds no settings and returns at once, so the file is
    // written at most once.
    m_mainSettings.reset();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A window whose start-up failed closes without asking, and because its settings were never
    // loaded it saves nothing.
    if (m_startUpFailed) {
        event->accept();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Adding is stopped before anything else is torn down.
    m_adder.stop();
    // Closing takes the window's native windows away, the video's among them:
    // the player must let go of it first.
    if (m_player.isPlaying())
        stopPreview();
    // The user asked to quit: a settings file that cannot be written is
    // reported, but it does not keep the program open.
    runGuarded([this] { saveSettings(); });
}

bool MainWindow::mayClose()
{
    if (m_batch.isRunning()) {
        // Answering No keeps the window open. Answering Yes stops the batch before the close goes
        // ahead.
        if (!desktop().message(Desktop::Box::Information, translated(QuitQuestion), Desktop::Buttons::YesNo))
            return false;
        stopBatch();
    }
    return true;
}

void MainWindow::updateCommandStates()
{
    const CommandStates s = commandStates({m_files.count(), m_fileList->selectedFile() != NoRow,
                                           m_player.isPlaying(), m_batch.isRunning(), m_player.isPaused(),
                                           m_batch.isPaused()});
    for (QAction* action : {m_menus.addFiles, m_menus.addFolder})
        action->setEnabled(s.addFiles);
    for (QWidget* control : std::initializer_list<QWidget*>{m_addFilesButton, m_addFolderButton})
        control->setEnabled(s.addFiles);
    for (QAction* action : {m_menus.properties, m_menus.remove, m_menus.rename})
        action->setEnabled(s.selectedItem);
    for (QWidget* control : std::initializer_list<QWidget*>{m_removeButton, m_cutButton})
        control->setEnabled(s.selectedItem);
    // Play stays enabled with no selection when a paused preview can be resumed.
    m_playButton->setEnabled(s.selectedItem || s.resumeEnabled);
    m_playButton->setVisible(!s.pauseShown);
    // The skin may not have a pause object, and the same holds for each bar below.
    if (m_skinObjects.pause)
        m_skinObjects.pause->setOn(s.pauseShown);
    for (QAction* action : {m_menus.clear, m_menus.checkAll, m_menus.uncheckAll, m_menus.convert})
        action->setEnabled(s.listItems);
    for (QWidget* control : std::initializer_list<QWidget*>{m_clearButton, m_propertiesButton, m_settingsButton})
        control->setEnabled(s.listItems);
    for (QAction* action : {m_menus.pause, m_menus.stop})
        action->setEnabled(s.batch);
    m_stopConversionButton->setEnabled(s.batch);
    // The pause and continue buttons are shown or hidden separately, according to commandStates.
    m_pauseConversionButton->setVisible(s.batchPauseShown);
    m_continueConversionButton->setVisible(s.batchContinueShown);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_previousButton, m_nextButton, m_stopPreviewButton, m_snapshotButton})
        control->setEnabled(s.preview);
    for (SkinObject* bar : {m_skinObjects.playBar, m_skinObjects.cutPlayBar}) {
        if (bar)
            bar->setOn(s.preview);
    }
    m_convertButton->setEnabled(s.startEnabled);
    m_convertButton->setVisible(s.startShown);
}

void MainWindow::refuse(int message)
{
    // The message number is turned into text by m_messages and shown in a warning box.
    desktop().message(Desktop::Box::Warning, m_messages.text(message), Desktop::Buttons::Ok);
}

bool MainWindow::brandEdition() const
{
    return isBrandEdition(m_location.exeFileName);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_canvas) {
        if (event->type() == QEvent::Resize)
            runGuarded([this] { placeControls(); });
        // The resize is not consumed, so the canvas still handles it normally.
        return QWidget::eventFilter(watched, event);
    }
    runGuarded([&] {
        // Any press outside the name picture closes the profile page. A release on the category
        // icon then opens the chooser again.
        if (event->type() == QEvent::MouseButtonPress && watched != m_namePicture)
            m_chooser->close();
        if (watched == m_categoryIcon && event->type() == QEvent::MouseButtonRelease)
            openProfileChooser();
    });
    if (watched != m_namePicture)
        return QWidget::eventFilter(watched, event);
    // Dragging the window by its name picture: the button's state at the
    // moment of the move decides, so a release outside the picture ends the
    // drag as well.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The press point is in the picture's coordinates. A press at (10,5) followed by a move at
        // (14,8) moves the window by (4,3), which keeps the grabbed point under the cursor.
        m_dragPress = static_cast<QMouseEvent*>(event)->position().toPoint();
        m_dragging = true;
        return true;
    case QEvent::MouseMove:
        if (m_dragging && (QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            move(x() + at.x() - m_dragPress.x(), y() + at.y() - m_dragPress.y());
        }
        // Moves and releases on the picture are consumed, so the picture never sees them.
        return true;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
