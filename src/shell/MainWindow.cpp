#include "shell/MainWindow.h"

#include "conversion/BatchControl.h"
#include "conversion/ConversionRunner.h"
#include "conversion/JobPreparation.h"
#include "joblist/JobList.h"
#include "preview/PreviewPlayer.h"
#include "platform/Desktop.h"
#include "profiles/DefaultProfile.h"
#include "profiles/ProfileCatalogue.h"
#include "profiles/ProfileChooser.h"
#include "shell/Application.h"
#include "shell/BackgroundMode.h"
#include "skin/ImageButton.h"
#include "skin/Pictures.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTreeWidget>

namespace {
constexpr int WindowWidth = 781;
constexpr int WindowHeight = 558;
const char* const QuitQuestion = "The convertion is processing, are you sure to quit?";
} // namespace

Tfm_main::Tfm_main(const ProgramLocation& location, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint),
      menus(this),
      m_location(location),
      m_messages(m_state, [this](const QString& text) { showHint(text); }),
      m_profileSettings(settingsFolder() + profileSettingsFileName(appBaseName(location.exeFileName))),
      m_profiles(location.programDir, m_profileSettings)
{
    setObjectName(QStringLiteral("fm_main"));
    setWindowTitle(QStringLiteral("Video Converter"));
    setFixedSize(WindowWidth, WindowHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_state.ProgramDir = location.programDir;
    m_state.EncoderPath = location.programDir + QStringLiteral("register.dat");

    createControls();
    connectCommands();

    Timer1.setSingleShot(true);
    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, &Tfm_main::Timer1Timer);
}

Tfm_main::~Tfm_main() = default;

void Tfm_main::createControls()
{
    lv = new QTreeWidget(this);
    lv->setObjectName(QStringLiteral("lv"));
    lv->setColumnCount(5);
    lv->setHeaderLabels({QStringLiteral("File Name"), QStringLiteral("Width * Height"), QStringLiteral("Time"),
                         QStringLiteral("Output Size"), QStringLiteral("Status")});
    // Narrower than the classic 150, 100, 80, 80, 98 pixels, so that all five
    // columns fit the list without a scroll bar.
    const int widths[] = {136, 92, 66, 76, 88};
    for (int column = 0; column < 5; ++column)
        lv->setColumnWidth(column, widths[column]);
    lv->setRootIsDecorated(false);
    lv->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->header()->setSectionsClickable(false);
    lv->setContextMenuPolicy(Qt::CustomContextMenu);
    createJobList();
    createBatch();

    ed_output = new QLineEdit(this);
    ed_output->setObjectName(QStringLiteral("ed_output"));

    pl_appname = new QWidget(this);
    pl_appname->setObjectName(QStringLiteral("pl_appname"));
    img_name = new QLabel(pl_appname);
    img_name->setObjectName(QStringLiteral("img_name"));
    img_name->installEventFilter(this);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    im_mainico = new QLabel(Panel1);
    im_mainico->setObjectName(QStringLiteral("im_mainico"));
    im_mainico->setToolTip(QStringLiteral("Try"));
    im_mainico->setGeometry(0, 0, 16, 16);
    im_mainico->setCursor(Qt::PointingHandCursor);

    pl_play = new QWidget(this);
    pl_play->setObjectName(QStringLiteral("pl_play"));
    pl_play->setAttribute(Qt::WA_StyledBackground);
    pl_play->hide();
    m_player = std::make_unique<PreviewPlayer>(
        m_state, *m_jobList, *lv, *pl_play,
        PreviewPlayer::Hooks{[this] { updateCommandStates(); }, [this](int message) { refuse(message); },
                             [this] { Timer1.start(); }, [](const QString& text) { reportError(text); }});

    auto button = [this](const char* name, const char* hint) {
        return new ImageButton(QString::fromLatin1(name), QString::fromLatin1(hint), this);
    };
    bt_dvdopen = button("bt_dvdopen", "Add DVD");
    bt_ifo = button("bt_ifo", "Add IFO file.");
    bt_remove = button("bt_remove", "Remove Files");
    bt_clear = button("bt_clear", "Clear file list");
    bt_chapte = button("bt_chapte", "Show Title or chapte");
    bt_set = button("bt_set", "Settings");
    bt_back = button("bt_back", "Back");
    bt_play = button("bt_play", "Play");
    bt_next = button("bt_next", "Forward");
    bt_playstop = button("bt_playstop", "Play Stop");
    bt_cut = button("bt_cut", "Cut");
    bt_images = button("bt_images", "save images");
    Bt_Convertstop = button("Bt_Convertstop", "Stop convert");
    bt_start = button("bt_start", "Start convert");
    bt_web = button("bt_web", "About US");

    chooser = new ProfileChooser(this, m_state, pl_play,
                                 {[this](int slot) { SelectProfile(slot); },
                                  [this] { refuse(Messages::Refused_Converting); }, [this] { return m_profiles.slot(); }});

    // A press on the list or on any tool button dismisses an open profile page.
    for (QWidget* pressable : std::initializer_list<QWidget*>{
             lv->viewport(), bt_set, bt_clear, bt_images, bt_cut, bt_playstop, bt_next, bt_play, bt_back, bt_chapte,
             Bt_Convertstop, bt_start, bt_remove, bt_dvdopen, bt_web, pl_play, bt_ifo, im_mainico})
        pressable->installEventFilter(this);

    m_background = new BackgroundMode(this, QIcon(m_state.ProgramDir + QStringLiteral("images/skin/logo.png")));
}

void Tfm_main::createBatch()
{
    m_runner = new ConversionRunner({[this](int value) { m_jobList->SetProgressText(value); },
                                     [this](int value) { showConversionProgress(value); },
                                     [this](const JobEnd& end) { m_batch->jobEnded(end); }},
                                    this);
    BatchControl::Rows rows{
        [this] { return int(lv->topLevelItemCount()); },
        [this](int row) { return lv->topLevelItem(row)->checkState(0) == Qt::Checked; },
        [this](int row, const QString& status, const QString& detail) {
            QTreeWidgetItem* item = lv->topLevelItem(row);
            item->setText(4, status);
            // Why a job failed is what users ask first: the encoder's own words
            // stay with the row.
            for (int column = 0; column < lv->columnCount(); ++column)
                item->setToolTip(column, detail);
        },
        [this](int row) {
            const PreparedJob job = PrepareJob(
                JobSettings{m_profiles.profile(), m_profiles.lists().state()},
                JobSource{m_jobList->FileInfos[size_t(row)], m_jobList->FileTimes[size_t(row)],
                          lv->topLevelItem(row)->text(0)},
                ed_output->text(), EncoderPlace{m_state.EncoderPath, m_state.ProgramDir});
            m_state.OutputFolder = job.outputFolder;
            return job.record;
        }};
    BatchControl::Window window{[this] { updateCommandStates(); },
                                [this](const QString& caption) { menus.Pause1->setText(caption); },
                                [this](const QString& text) { showHint(text); },
                                [this](int value) { showConversionProgress(value); },
                                [this](int message) { refuse(message); }};
    m_batch = std::make_unique<BatchControl>(m_state, m_jobList->CurrentIndex, std::move(rows), std::move(window),
                                             *m_runner);
}

void Tfm_main::showConversionProgress(int value)
{
    if (!m_skinObjects.convertpos)
        return; // the skin is set up at the first show
    m_skinObjects.convertBar.show(value);
    showHint(m_runner->StatusText());
}

void Tfm_main::createJobList()
{
    m_jobList = std::make_unique<JobList>(
        *lv, m_state, m_messages, m_profiles,
        JobList::Hooks{[this] { updateCommandStates(); },
                       [this](int progress) { showConversionProgress(progress); },
                       [this](const QString& text) { showHint(text); },
                       [this](const QString& duration) {
                           if (!m_skinObjects.alltime)
                               return; // the skin is set up at the first show
                           m_skinObjects.alltime->setText(duration);
                           m_skinObjects.alltime->redraw();
                       }});
}

void Tfm_main::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FormShow();
}

// The start-up sequence. It runs only while the executable's name is still
// unknown, so showing the window again (after the tray, say) repeats nothing.
void Tfm_main::FormShow()
{
    if (!m_state.ExeFileName.isEmpty())
        return;
    setUpSkin();
    chooser->CloseProfileChooser();
    m_state.ExeFileName = m_location.exeFileName;
    // The name picture is named after the executable, so it can only be found
    // once the executable's name is known.
    placeNamePicture();
    layOutControls();
    chooser->loadPictures();
    loadSettings();
    lv->setFocus();
    lv->hide();
    m_state.SeekDragging = false;
    chooser->hideHighlightFrame();
    updateCommandStates();
    menus.AboutVelVideoConverter1->setText(QStringLiteral("About Vel ") + m_state.AppBaseName());
}

void Tfm_main::layOutControls()
{
    struct Place {
        QWidget* control;
        int left;
        int top;
    };
    const Place places[] = {
        {bt_dvdopen, 6, 51},   {bt_ifo, 73, 51},   {bt_remove, 147, 51}, {bt_clear, 223, 51},
        {bt_chapte, 298, 51},  {bt_set, 375, 51},  {bt_back, 477, 371},  {bt_play, 518, 371},
        {bt_next, 559, 371},   {bt_playstop, 601, 371}, {bt_cut, 643, 371}, {bt_images, 684, 371},
        {bt_start, 500, 443},  {Bt_Convertstop, 500, 443}, {bt_web, 677, 31},
    };
    for (const Place& place : places) {
        auto* button = static_cast<ImageButton*>(place.control);
        button->loadPictures(m_state.ProgramDir);
        button->move(place.left, place.top);
    }
    ed_output->setGeometry(96, 479, 210, 22);
    Panel1->setGeometry(97, 449, 16, 16);
    pl_play->setGeometry(482, 111, 233, 174);
    lv->setGeometry(7, 101, 462, 327);
    lv->headerItem()->setText(0, QStringLiteral("Title"));
    bt_start->raise();
}

void Tfm_main::loadSettings()
{
    m_mainSettings = std::make_unique<MainSettings>(settingsFolder() + mainSettingsFileName(m_state.AppBaseName()));

    m_state.VideoPanelFirst = m_mainSettings->videoPanelFirst();
    m_state.AudioPanelFirst = m_mainSettings->audioPanelFirst();
    m_state.OutputFolder = m_mainSettings->outputFolder();
    ed_output->setText(m_state.OutputFolder);
    m_state.CurrentCategory = m_mainSettings->category();
    const int fallback = DefaultProfileForName(m_state.ExeFileName);
    m_state.CurrentProfile = m_mainSettings->profile(fallback);
    // A number that names no profile (a filler, or one written by hand) would
    // leave the program without a profile to convert with.
    if (!hasName(m_state.CurrentProfile))
        m_state.CurrentProfile = fallback;
    SelectProfile(m_state.CurrentProfile);
    chooser->showSelectedRow(m_state.CurrentProfile);
    m_state.FinishAction = m_mainSettings->finishAction();
}

void Tfm_main::SelectProfile(int slot)
{
    m_profiles.select(slot);
    m_state.CurrentProfile = slot;
    if (m_state.CurrentCategory >= 1 && m_state.CurrentCategory <= 13)
        im_mainico->setPixmap(loadPicture(
            m_state.ProgramDir + QStringLiteral("images/main/%1.bmp").arg(m_state.CurrentCategory), devicePixelRatioF()));
    m_skinObjects.profilestext->setText(m_profiles.profile().ProfileName);
    m_skinObjects.profilestext->redraw();
    m_jobList->RefreshOutputSizes();
}

void Tfm_main::saveSettings()
{
    if (!m_mainSettings)
        return; // the window closed before its settings were ever loaded
    m_mainSettings->save(m_state);
    m_mainSettings.reset();
}

void Tfm_main::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // An add of many files still running ends here, the file being probed included.
    m_jobList->stopAdding();
    // Closing takes the window's native windows away, the video's among them:
    // the player must let go of it first.
    if (m_state.Playing)
        stopPreview();
    // The user asked to quit: a settings file that cannot be written is
    // reported, but it does not keep the program open.
    try {
        saveSettings();
    } catch (const std::exception& error) {
        reportError(QString::fromStdString(error.what()));
    }
}

bool Tfm_main::FormCloseQuery()
{
    if (m_state.Converting) {
        if (!desktop().message(Desktop::Box::Information, QString::fromLatin1(QuitQuestion), Desktop::Buttons::YesNo))
            return false;
        stopConversion();
    }
    return true;
}

void Tfm_main::updateCommandStates()
{
    const CommandStates s = commandStates({int(lv->topLevelItemCount()), !lv->selectedItems().isEmpty(),
                                           m_state.Playing, m_state.Converting, m_state.Paused});
    for (QAction* action : {menus.AddFiles2, menus.AddFolder2})
        action->setEnabled(s.addFiles);
    for (QWidget* control : std::initializer_list<QWidget*>{bt_dvdopen, bt_ifo})
        control->setEnabled(s.addFiles);
    for (QAction* action : {menus.Properties1, menus.Remove1, menus.Rename1})
        action->setEnabled(s.selectedItem);
    for (QWidget* control : std::initializer_list<QWidget*>{bt_remove, bt_cut})
        control->setEnabled(s.selectedItem);
    bt_play->setEnabled(s.selectedItem || s.resumeEnabled);
    bt_play->setVisible(!s.pauseShown);
    if (m_skinObjects.pause)
        m_skinObjects.pause->setOn(s.pauseShown);
    for (QAction* action : {menus.Clear2, menus.SelectAll1, menus.UnselectAll1, menus.Convert2})
        action->setEnabled(s.listItems);
    for (QWidget* control : std::initializer_list<QWidget*>{bt_clear, bt_chapte, bt_set})
        control->setEnabled(s.listItems);
    for (QAction* action : {menus.Pause1, menus.Stop2})
        action->setEnabled(s.batch);
    Bt_Convertstop->setEnabled(s.batch);
    for (QWidget* control : std::initializer_list<QWidget*>{bt_back, bt_next, bt_playstop, bt_images})
        control->setEnabled(s.preview);
    for (SkinObject* bar : {m_skinObjects.play_bar, m_skinObjects.cut_play_bar}) {
        if (bar)
            bar->setOn(s.preview);
    }
    bt_start->setEnabled(s.startEnabled);
    bt_start->setVisible(s.startShown);
}

void Tfm_main::Timer1Timer()
{
    Timer1.stop();
    stopPreview();
}

void Tfm_main::refuse(int message)
{
    desktop().message(Desktop::Box::Warning, m_messages.text(message), Desktop::Buttons::Ok);
}

bool Tfm_main::brandEdition() const
{
    return isBrandEdition(m_state.ExeFileName);
}

bool Tfm_main::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched != img_name)
        chooser->CloseProfileChooser();
    if (watched == im_mainico && event->type() == QEvent::MouseButtonRelease)
        openProfileChooser();
    if (watched == img_name) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            img_nameMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseMove:
            img_nameMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            img_nameMouseUp();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfm_main::img_nameMouseDown(const QPoint& pos)
{
    m_dragPress = pos;
    m_dragging = true;
}

void Tfm_main::img_nameMouseMove(const QPoint& pos)
{
    // The button's state at this moment decides, not the event's: a release
    // that happened outside the picture ends the drag as well.
    if (!m_dragging || !(QGuiApplication::mouseButtons() & Qt::LeftButton))
        return;
    move(x() + pos.x() - m_dragPress.x(), y() + pos.y() - m_dragPress.y());
}

void Tfm_main::img_nameMouseUp()
{
    m_dragging = false;
}
