#pragma once

#include "conversion/Batch.h"
#include "joblist/FileAdder.h"
#include "joblist/FileListModel.h"
#include "platform/IniFile.h"
#include "preview/PreviewPlayer.h"
#include "preview/Snapshot.h"
#include "probe/ProbeRunner.h"
#include "profiles/JobCount.h"
#include "profiles/ProfileSelection.h"
#include "shell/Language.h"
#include "shell/MainMenus.h"
#include "shell/MainSettings.h"
#include "shell/ProgramNames.h"
#include "shell/WebPages.h"
#include "skin/Skin.h"
#include "skin/SkinObject.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class AboutDialog;
class BackgroundMode;
class BatchSummaryDialog;
class CutterDialog;
class DesktopSession;
class FileListView;
class FolderChooser;
class ImageButton;
class ProfileChooser;
class PropertiesDialog;
class QLabel;
class QLineEdit;
class QSizeGrip;
class SettingsDialog;

// The skin objects the window drives, bound once at start-up.
struct BoundSkinObjects {
    SkinObject* profileName = nullptr;  // "profilestext"
    SkinObject* playTime = nullptr;     // "play_time"
    SkinObject* hint = nullptr;         // "hint"
    SkinObject* playBar = nullptr;      // "play_bar"
    SkinObject* pageFrame = nullptr;    // "di"
    SkinObject* fileLength = nullptr;   // "alltime"
    SkinObject* playPosition = nullptr; // "playpos"
    SkinObject* convertPosition = nullptr; // "convertpos"
    SkinObject* convertStatus = nullptr; // "convertstatus": which file of how many, the time left
    SkinObject* pause = nullptr;        // "pause"
    SkinObject* cutBeginTime = nullptr; // "cut_begin_time"
    SkinObject* cutEndTime = nullptr;   // "cut_end_time"
    SkinObject* cutPlayTime = nullptr;  // "cut_play_time"
    SkinObject* cutPlayBar = nullptr;   // "cut_play_bar"
    SkinObject* cutPlayPosition = nullptr; // "cutplaypos"

    SkinBar convertFill;
    SkinBar playFill;
    SkinBar cutFill;
};

// The main window (the classic `Tfm_main`). It puts the program together:
// the file list, the profile, the batch, the preview and the settings each
// have their own owner, and the window turns the user's commands into calls
// on them and shows what they report. The dialogs are its children, created
// with it in their fixed order.
//
// The skin and the controls are laid out on a canvas of the classic size,
// the least the window shows; a larger window grows the file list, and the
// rest keeps its distance to the edges beside and below it.
class MainWindow final : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const ProgramLocation& location, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The classic canvas, the least the window shows.
    static QSize canvasSize();

    // The start-up sequence, run once at the first show. False when a step
    // failed: its error has been shown and the window must close.
    bool startUp();
    bool startedUp() const { return m_startedUp; }

    // Runs after every change of the list, the selection, the preview or the
    // conversion.
    void updateCommandStates();

    // Makes a profile slot the selected one: the previous slot's settings are
    // stored, the new slot's block and settings loaded, and its name shown.
    // Throws AppError, leaving the previous profile whole, when the block
    // cannot be read.
    void selectProfile(int slot);

    // The commands of the window; the menus, the image buttons and the skin
    // objects all lead here.
    void addFiles();
    void addFolder();
    // Files named when the program was started, added as if chosen in the
    // add-files dialog.
    void addGivenFiles(const QStringList& files);
    // Files a later start of the program handed over: the window comes to
    // the front, from the tray or the task bar, and adds them.
    void takeHandedFiles(const QStringList& files);
    void removeSelected();
    void clearList();
    void renameSelected();
    void checkAll(bool checked);
    void showProperties();
    void chooseOutputFolder();
    void openOutputFolder();
    void openProfileChooser();
    void showSettings();
    void startBatch();
    void pauseBatch();
    void stopBatch();
    void playPreview();
    void pausePreview();
    void stopPreview();
    void previousFile();
    void nextFile();
    void openCutter();
    void closeCutter();
    void takeSnapshot();
    void openPage(WebPage page);
    void showAbout();
    void goToBackground();

    // What the skin reports of the mouse, public so that tests raise them
    // exactly as the skin does.
    void skinClicked(SkinObject* source);
    void skinPressed(SkinObject* source);
    void skinReleased(SkinObject* source);
    void skinPointerMoved(SkinObject* source);
    void skinScrollTracked(SkinObject* source, int position);

    // What others own, for reading.
    const FileListModel& files() const { return m_files; }
    QWidget& canvas() const { return *m_canvas; }
    // The log of the last batch; empty before one has ended or been stopped,
    // and when it could not be written.
    QString lastBatchLog() const { return m_lastBatchLog; }
    FileListView& fileList() const { return *m_fileList; }
    ProfileSelection& profiles() { return m_profiles; }
    const Batch& batch() const { return m_batch; }
    PreviewPlayer& player() { return m_player; }
    const Snapshot& snapshot() const { return m_snapshot; }
    const FileAdder& adder() const { return m_adder; }
    ProfileChooser& chooser() const { return *m_chooser; }
    SkinControl& skin() { return m_skin; }
    const BoundSkinObjects& skinObjects() const { return m_skinObjects; }
    const MainMenus& menus() const { return m_menus; }
    QString outputFolder() const { return m_outputFolder; }
    int finishAction() const { return m_finishAction; }
    int jobChoice() const { return m_jobChoice; }
    const ProgramLocation& location() const { return m_location; }

    FolderChooser& folderChooser() const { return *m_folderChooser; }
    AboutDialog& aboutDialog() const { return *m_aboutDialog; }
    SettingsDialog& settingsDialog() const { return *m_settingsDialog; }
    PropertiesDialog& propertiesDialog() const { return *m_propertiesDialog; }
    CutterDialog& cutter() const { return *m_cutter; }
    // The last batch's summary while it is open; null once it is closed.
    BatchSummaryDialog* batchSummary() const;
    BackgroundMode& background() const { return *m_background; }
    DesktopSession& desktopSession() const { return *m_desktopSession; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void fitToScreen();
    void createControls();
    void createDialogs();
    void connectCommands();
    void createShortcuts();
    void bindMenuStripKeys();
    void orderKeyboardStops();
    void connectOwners();
    void runStartUp();
    void setUpSkin();
    void placeNamePicture();
    void layOutControls();
    void placeControls();
    void loadSettings();
    void selectStartProfile(int saved);
    void saveSettings();
    bool mayClose();

    JobRecord prepareJob(const ListedFile& file);
    QString outputFolderForRun();
    Batch::Converted askConvertAgain();
    void batchEnded(const BatchOutcome& outcome);
    void keepBatchLog(const BatchOutcome& outcome);
    bool shutDownAfter(const BatchOutcome& outcome);
    void showBatchSummary(const BatchOutcome& outcome);
    void showBatchState();
    bool mayAdd();
    void showList();
    void addEntries(QList<FileAdder::Entry> entries, bool clickAfterwards, QStringList skippedByScan = {});
    void addDropped(const QStringList& paths);
    void addingEnded();
    void listClicked();
    void showConversionProgress(int value);
    void showHint(const QString& text);
    void showFileLength(RowId file);
    void refuse(int message);
    bool refusedWhileBusy();
    void popup(QMenu* menu, int x, int y);
    void popupHelp();
    void popupFile();
    void popupDisc();
    bool brandEdition() const;

    const ProgramLocation m_location;
    const QString m_appBaseName;
    QWidget* m_canvas;
    Messages m_messages;
    SkinControl m_skin;
    MainMenus m_menus;
    BoundSkinObjects m_skinObjects;

    FileListModel m_files;
    ProbeRunner m_probe;
    FileAdder m_adder;
    IniFile m_profileSettings;
    ProfileSelection m_profiles;
    Batch m_batch;
    Snapshot m_snapshot;
    QWidget* m_previewPanel;
    PreviewPlayer m_player;
    std::unique_ptr<MainSettings> m_mainSettings;
    QString m_outputFolder;
    int m_finishAction = FinishNothing;
    int m_jobChoice = AutomaticJobs;
    bool m_clickAfterAdding = false;
    QStringList m_skippedByScan; // of the add that runs
    QString m_lastAddFolder; // where the add dialogs open
    QString m_lastBatchLog;
    QString m_lastBatchLogError;
    bool m_startedUp = false;
    bool m_startUpFailed = false;

    // Where each control sits on the classic canvas, and which edges it keeps to.
    struct ControlPlace {
        QWidget* control;
        QRect rect;
        SkinFollow follow;
    };
    std::vector<ControlPlace> m_places;

    FileListView* m_fileList = nullptr;
    QSizeGrip* m_sizeGrip = nullptr;
    ProfileChooser* m_chooser = nullptr;
    BackgroundMode* m_background = nullptr;
    DesktopSession* m_desktopSession = nullptr;
    QLineEdit* m_outputFolderEdit = nullptr; // ed_output
    QWidget* m_namePanel = nullptr;          // pl_appname
    QLabel* m_namePicture = nullptr;         // img_name
    QWidget* m_categoryPanel = nullptr;      // Panel1
    QLabel* m_categoryIcon = nullptr;        // im_mainico
    ImageButton* m_addFilesButton = nullptr;    // bt_dvdopen
    ImageButton* m_addFolderButton = nullptr;   // bt_ifo
    ImageButton* m_removeButton = nullptr;      // bt_remove
    ImageButton* m_clearButton = nullptr;       // bt_clear
    ImageButton* m_propertiesButton = nullptr;  // bt_chapte
    ImageButton* m_settingsButton = nullptr;    // bt_set
    ImageButton* m_previousButton = nullptr;    // bt_back
    ImageButton* m_playButton = nullptr;        // bt_play
    ImageButton* m_nextButton = nullptr;        // bt_next
    ImageButton* m_stopPreviewButton = nullptr; // bt_playstop
    ImageButton* m_cutButton = nullptr;         // bt_cut
    ImageButton* m_snapshotButton = nullptr;    // bt_images
    ImageButton* m_convertButton = nullptr;     // bt_start
    ImageButton* m_stopConversionButton = nullptr; // Bt_Convertstop
    ImageButton* m_pauseConversionButton = nullptr;    // bt_convertpause
    ImageButton* m_continueConversionButton = nullptr; // bt_convertcontinue
    ImageButton* m_aboutUsButton = nullptr;     // bt_web

    FolderChooser* m_folderChooser = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
    SettingsDialog* m_settingsDialog = nullptr;
    PropertiesDialog* m_propertiesDialog = nullptr;
    CutterDialog* m_cutter = nullptr;
    QPointer<BatchSummaryDialog> m_batchSummary; // deletes itself when closed

    bool m_dragging = false;
    QPoint m_dragPress;
    int m_popupShift = 0; // of the skin object whose menu opens
};
