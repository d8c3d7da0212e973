#pragma once

#include "platform/IniFile.h"
#include "profiles/ProfileSelection.h"
#include "shell/AppState.h"
#include "shell/CommandEnabling.h"
#include "shell/Language.h"
#include "shell/MainMenus.h"
#include "shell/MainSettings.h"
#include "shell/WebPages.h"
#include "skin/Skin.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <memory>

class BackgroundMode;
class BatchControl;
class ConversionRunner;
class JobList;
class PreviewPlayer;
class ProfileChooser;
class ImageButton;
class QLabel;
class QLineEdit;
class QTreeWidget;
class Tfm_about;
class Tfm_dir;
class Tfm_dvdcutter;
class Tfm_info;
class Tfm_set;

// The skin objects the program drives, bound once at start-up.
struct BoundSkinObjects {
    SkinObject* profilestext = nullptr;
    SkinObject* play_time = nullptr;
    SkinObject* hint = nullptr;
    SkinObject* play_bar = nullptr;
    SkinObject* di = nullptr;
    SkinObject* alltime = nullptr;
    SkinObject* playpos = nullptr;
    SkinObject* convertpos = nullptr;
    SkinObject* pause = nullptr;
    SkinObject* cut_begin_time = nullptr;
    SkinObject* cut_end_time = nullptr;
    SkinObject* cut_play_time = nullptr;
    SkinObject* cut_play_bar = nullptr;
    SkinObject* cutplaypos = nullptr;

    SkinBar convertBar;
    SkinBar playBar;
    SkinBar cutBar;
};

// The dialogs the main window shows; all are created at start and live as long
// as the main window.
struct Dialogs {
    Tfm_dir* dir = nullptr;
    Tfm_about* about = nullptr;
    Tfm_set* settings = nullptr;
    Tfm_info* info = nullptr;
    Tfm_dvdcutter* cutter = nullptr;
};

// The main window: owner of the shared state, the file list and every command.
class Tfm_main final : public QWidget {
    Q_OBJECT
public:
    explicit Tfm_main(const ProgramLocation& location, QWidget* parent = nullptr);
    ~Tfm_main() override;

    void setDialogs(const Dialogs& dialogs) { m_dialogs = dialogs; }

    AppState& state() { return m_state; }
    TSkin& skin() { return Skin1; }
    const BoundSkinObjects& skinObjects() const { return m_skinObjects; }
    // The file list's rows and the facts and times behind them.
    JobList& jobList() { return *m_jobList; }
    PreviewPlayer& player() { return *m_player; }
    ConversionRunner& runner() { return *m_runner; }

    // Runs after every change of the list, the selection, the preview or the
    // conversion.
    void updateCommandStates();

    // Makes a profile slot the selected one: the previous slot's settings are
    // stored, the new slot's block and settings loaded, and its name shown.
    // Throws AppError, leaving the previous profile whole, when that fails.
    void SelectProfile(int slot);
    ProfileSelection& profiles() { return m_profiles; }

    // The commands of the window; the menus, the image buttons and the skin
    // objects all lead here.
    void addFiles();
    void addFolder();
    void removeSelected();
    void clearList();
    void renameSelected();
    void showProperties();
    void chooseOutputFolder();
    void openOutputFolder();
    void openProfileChooser();
    void showSettings();
    void startBatch();
    void pauseBatch();
    void stopConversion();
    void playPreview();
    void pausePreview();
    void stopPreview();
    void previousFile();
    void nextFile();
    void openCutter();
    void closeCutter();
    void cutterPlay();
    void setCutBegin();
    void setCutEnd();
    void cutterBack();
    void cutterForward();
    void takeSnapshot();
    void openPage(WebPage page);
    void showAbout();
    // Shows a refusal from the language file in a warning box.
    void refuse(int message);

    TSkin Skin1;
    MainMenus menus;
    ProfileChooser* chooser = nullptr;
    QTreeWidget* lv = nullptr;
    QLineEdit* ed_output = nullptr;
    QWidget* pl_appname = nullptr;
    QLabel* img_name = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* im_mainico = nullptr;
    QWidget* pl_play = nullptr;
    ImageButton* bt_dvdopen = nullptr;
    ImageButton* bt_ifo = nullptr;
    ImageButton* bt_remove = nullptr;
    ImageButton* bt_clear = nullptr;
    ImageButton* bt_chapte = nullptr;
    ImageButton* bt_set = nullptr;
    ImageButton* bt_back = nullptr;
    ImageButton* bt_play = nullptr;
    ImageButton* bt_next = nullptr;
    ImageButton* bt_playstop = nullptr;
    ImageButton* bt_cut = nullptr;
    ImageButton* bt_images = nullptr;
    ImageButton* bt_start = nullptr;
    ImageButton* Bt_Convertstop = nullptr;
    ImageButton* bt_web = nullptr;
    QTimer Timer1;

    // The skin's events, public so that they can be raised in tests exactly
    // as the skin raises them.
    void Skin1Click(SkinObject* source);
    void Skin1MouseDown(SkinObject* source);
    void Skin1MouseUp(SkinObject* source);
    void Skin1MouseMove(SkinObject* source);
    void Skin1ScrollTrack(SkinObject* source, int position);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createJobList();
    void createBatch();
    // The conversion's progress display: the bar, and the encoder's status
    // line in the hint line.
    void showConversionProgress(int value);
    void connectCommands();
    void FormShow();
    bool FormCloseQuery();
    void Timer1Timer();
    void setUpSkin();
    void placeNamePicture();
    void layOutControls();
    void loadSettings();
    void saveSettings();
    void showHint(const QString& text);
    void popup(QMenu* menu, int x, int y);
    void popupHelp();
    void popupFile();
    void popupDvd();
    void popupTools();
    void popupEdit();
    void popupActions();
    void refuseWhileBusy();
    void closeMainWindow();
    bool brandEdition() const;

    void img_nameMouseDown(const QPoint& pos);
    void img_nameMouseMove(const QPoint& pos);
    void img_nameMouseUp();

    ProgramLocation m_location;
    AppState m_state;
    Messages m_messages;
    Dialogs m_dialogs;
    BoundSkinObjects m_skinObjects;
    BackgroundMode* m_background = nullptr;
    std::unique_ptr<JobList> m_jobList;
    ConversionRunner* m_runner = nullptr;
    std::unique_ptr<PreviewPlayer> m_player;
    std::unique_ptr<BatchControl> m_batch;
    IniFile m_profileSettings;
    ProfileSelection m_profiles;
    std::unique_ptr<MainSettings> m_mainSettings;

    bool m_dragging = false;
    QPoint m_dragPress;
};
