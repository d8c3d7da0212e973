#include "joblist/DirDialog.h"
#include "joblist/JobList.h"
#include "preview/CutterDialog.h"
#include "profiles/ProfileChooser.h"
#include "shell/AboutDialog.h"
#include "shell/AppWindows.h"
#include "shell/BackgroundMode.h"
#include "shell/MainWindow.h"
#include "skin/ImageButton.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QByteArray languageLine(int number)
{
    QFile file(QString(VC_PROGRAM_DIR) + "language.info");
    file.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = file.readAll().split('\n');
    return lines.value(number - 1).trimmed();
}

struct SkinnedMain : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    std::unique_ptr<AppWindows> windows;

    Tfm_main& main() { return *windows->main; }

    void start(const QString& exe = "VideoConverter", const ProgramLocation* location = nullptr)
    {
        windows = std::make_unique<AppWindows>(location ? *location : testProgram(exe));
        main().show();
    }

    SkinObject* object(const QString& name)
    {
        if (SkinObject* found = SkinControl::findObject(main().skin().skinForm(&main()), name))
            return found;
        return SkinControl::findObject(main().skin().skinForm(windows->cutter), name);
    }

    void click(const QString& name) { main().Skin1Click(object(name)); }

    QTreeWidget& lv() { return *main().lv; }

    // Rows of real clips, added through the add-files dialog, checked, with
    // the first one selected.
    void addRows(int count)
    {
        QStringList files;
        for (int n = 1; n <= count; ++n) {
            files << session.path(QString("clip%1.avi").arg(n));
            QFile::copy(testClip(Clip::Mpeg4Mp3Avi), files.last());
        }
        desktop->fileChoices.push_back(files);
        main().addFiles();
        ASSERT_TRUE(waitUntil([this] { return !main().jobList().isAdding(); }, 60000));
        ASSERT_EQ(lv().topLevelItemCount(), count);
        forgetWhatTheDesktopDid();
    }

    void forgetWhatTheDesktopDid()
    {
        desktop->messages.clear();
        desktop->popups.clear();
        desktop->fileRequests.clear();
        desktop->execTitles.clear();
        desktop->openedFolders.clear();
        desktop->openedUrls.clear();
    }

    QStringList statuses()
    {
        QStringList texts;
        for (int row = 0; row < lv().topLevelItemCount(); ++row)
            texts << lv().topLevelItem(row)->text(4);
        return texts;
    }

    // What a click on the object did, as the user would see it: the dialogs,
    // menus, boxes, folders and pages that opened, and what became of the
    // list, the batch and the profile chooser.
    QStringList effectsOfClicking(const QString& name)
    {
        forgetWhatTheDesktopDid();
        const int rows = lv().topLevelItemCount();
        const QStringList statusesBefore = statuses();
        const bool converting = main().state().Converting;
        if (name.isEmpty())
            main().Skin1Click(nullptr);
        else
            click(name);
        QStringList effects;
        for (const Desktop::OpenFilesRequest& request : desktop->fileRequests)
            effects << "files dialog " + request.caption;
        for (const QString& title : desktop->execTitles)
            effects << "dialog " + title;
        for (const ScriptedDesktop::Popup& popup : desktop->popups)
            effects << "menu " + popup.menu->objectName();
        for (const ScriptedDesktop::Message& message : desktop->messages)
            effects << "box " + message.text;
        for (const QString& folder : desktop->openedFolders)
            effects << "folder " + folder;
        for (const QString& url : desktop->openedUrls)
            effects << "page " + url;
        if (lv().topLevelItemCount() != rows)
            effects << QString("rows %1 to %2").arg(rows).arg(lv().topLevelItemCount());
        else if (statuses() != statusesBefore)
            effects << "statuses " + statuses().join(' ');
        if (main().state().Converting != converting)
            effects << (converting ? "batch stopped" : "batch started");
        if (main().chooser->isOpen())
            effects << "profile chooser";
        main().chooser->CloseProfileChooser();
        return effects;
    }
};

TEST_F(SkinnedMain, EveryObjectTheProgramNamesIsInTheShippedSkin)
{
    start();
    const char* names[] = {
        "profilestext", "play_time", "hint", "play_bar", "di", "alltime", "playpos", "convertpos",
        "cut_begin_time", "cut_end_time", "cut_play_time", "cut_play_bar", "cutplaypos",
        "cutclose", "profiles", "openfiles", "chapter", "ifoopen", "dvdopen", "openfolder", "converter", "remove",
        "clear", "stopconverter", "browse", "open", "help", "file", "dvdfile", "register", "play", "stop", "pause",
        "settings", "purchase", "begin", "end", "hou", "qian", "cutter",
        "audio", "subtitle", "video_size", "video_quality", "audio_quality", "channels",
    };
    for (const char* name : names)
        EXPECT_NE(object(name), nullptr) << name;
}

TEST_F(SkinnedMain, ASkinWithoutABoundObjectFailsAtStartUp)
{
    QFile shipped(QString(VC_PROGRAM_DIR) + "skn.skn");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray skin = shipped.readAll();
    const qsizetype at = skin.indexOf("  object hint ");
    skin.remove(at, skin.indexOf('\n', at) - at + 1);
    const ProgramLocation location{programFolderWith(session, {{"skn.skn", skin}}), "VideoConverter"};

    start({}, &location);
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Error);
    EXPECT_EQ(desktop->messages[0].text, "The skin has no object \"hint\" in form \"zevadirararuvidir\"");
    EXPECT_TRUE(main().state().ExeFileName.isEmpty()) << "the start-up sequence stopped before the name was taken";
}

TEST_F(SkinnedMain, PopupsOpenAtTheirOffsetsFromTheWindow)
{
    struct Case {
        const char* exe;
        const char* object;
        const char* menu;
        QPoint offset;
    };
    const Case cases[] = {
        {"VideoConverter", "file", "zm_popup_file", {33, 50}},
        {"VideoConverter", "settings", "zm_pop_edit", {66, 50}},
        {"VideoConverter", "purchase", "zm_pop_actions", {106, 50}},
        {"VideoConverter", "register", "zm_pop_tools", {158, 50}},
        {"VideoConverter", "help", "zm_pop_help", {198, 50}},
        {"VideoConverter", "dvdfile", "pop_dvd", {76, 54}},
        {"Qolva Converter", "help", "pop_help", {366, 64}},
        {"Qolva Converter", "file", "zm_popup_file", {85, 64}},
        {"QOLVA", "dvdfile", "pop_dvd", {85, 64}},
    };
    for (const Case& c : cases) {
        start(c.exe);
        for (const QPoint& where : {QPoint(100, 80), QPoint(250, 130)}) {
            main().move(where);
            click(c.object);
            ASSERT_FALSE(desktop->popups.isEmpty());
            EXPECT_EQ(desktop->popups.last().menu->objectName(), c.menu) << c.exe << " " << c.object;
            EXPECT_EQ(desktop->popups.last().globalPos, where + c.offset) << c.exe << " " << c.object;
        }
    }
}

QStringList captions(const QMenu* menu)
{
    QStringList list;
    for (const QAction* action : menu->actions())
        list << (action->isSeparator() ? QString("-") : action->text());
    return list;
}

TEST_F(SkinnedMain, MenusHoldTheirItemsInOrder)
{
    start("MyConv");
    const MainMenus& m = main().menus;
    EXPECT_EQ(captions(m.zm_popup_file),
              QStringList({"Add File(s)...", "Add Folder", "-", "Properties", "Run Background", "-", "Exit"}));
    EXPECT_EQ(captions(m.zm_pop_edit), QStringList({"Remove", "Clear", "Rename", "-", "Select All", "Unselect All"}));
    EXPECT_EQ(captions(m.zm_pop_actions), QStringList({"Convert", "Pause", "Stop"}));
    EXPECT_EQ(captions(m.zm_pop_tools), QStringList({"Settings"}));
    EXPECT_EQ(captions(m.zm_pop_help), QStringList({"Help", "-", "Feedback and Support", "-", "About Vel MyConv"}));
    EXPECT_EQ(captions(m.pop_help), QStringList({"Help", "Support", "Our Website", "Contact us", "-", "About"}));
    EXPECT_EQ(captions(m.pop_dvd), QStringList({"Add DVD", "Add IFO", "-", "Select All", "Unselect ALL", "-",
                                                "Convert", "Stop", "-", "Exit"}));
}

TEST_F(SkinnedMain, PagesOpenThroughTheDesktopAndNeverReachTheWeb)
{
    start();
    main().menus.Help1->trigger();
    main().menus.FeedbackandSupport1->trigger();
    main().menus.AboutVelVideoConverter1->trigger();
    main().bt_web->click();
    const QString page = QUrl::fromLocalFile(QString(VC_PROGRAM_DIR) + "help.html").toString();
    EXPECT_EQ(desktop->openedUrls, QStringList({page + "#help", page + "#contact", page + "#about", page + "#about"}));
    EXPECT_TRUE(QFile::exists(QString(VC_PROGRAM_DIR) + "help.html"));
}

TEST_F(SkinnedMain, OutputFolderObjects)
{
    start();
    click("open");
    EXPECT_EQ(desktop->openedFolders, QStringList({session.home() + "My Video/"}));

    desktop->dialogSteps.push_back([](QDialog& dialog) {
        static_cast<Tfm_dir&>(dialog).ChosenFolder = "/data/out";
        return int(QDialog::Accepted);
    });
    click("browse");
    EXPECT_EQ(desktop->execTitles.last(), QString::fromUtf8(languageLine(37)));
    EXPECT_EQ(main().state().OutputFolder, "/data/out");
    EXPECT_EQ(main().ed_output->text(), "/data/out");

    main().state().Converting = true;
    desktop->dialogSteps.push_back([](QDialog& dialog) {
        static_cast<Tfm_dir&>(dialog).ChosenFolder.clear();
        return int(QDialog::Rejected);
    });
    click("browse");
    EXPECT_EQ(desktop->execTitles.last(), "") << "message 37 is not looked up during a conversion";
    EXPECT_EQ(main().state().OutputFolder, "/data/out");
}

TEST_F(SkinnedMain, TheCutterObjectRefusesWhileBusy)
{
    start();
    click("cutter");
    EXPECT_TRUE(desktop->messages.isEmpty());
    main().state().Playing = true;
    click("cutter");
    main().state().Playing = false;
    main().state().Converting = true;
    click("cutter");
    ASSERT_EQ(desktop->messages.size(), 2);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Warning);
    EXPECT_EQ(desktop->messages[0].text, QString::fromUtf8(languageLine(27)));
    EXPECT_EQ(desktop->messages[1].text, QString::fromUtf8(languageLine(26)));
    click("dvdopen");
    click("chapter");
    EXPECT_EQ(desktop->messages.size(), 2);
}

// Each object of the main window leads to its own command, and only to it.
// The window holds three unchecked rows, one of them selected, so that every
// command shows itself without starting anything.
TEST_F(SkinnedMain, EveryObjectReachesItsOwnCommand)
{
    start();
    addRows(3);
    main().menus.UnselectAll1->trigger();
    struct Case {
        const char* object;
        QStringList effects;
        std::function<void(Tfm_main&)> before = {};
    };
    const QString outputFolder = session.home() + "My Video/";
    const Case cases[] = {
        {"profiles", {"profile chooser"}},
        {"openfiles", {"files dialog Open"}},
        {"openfolder", {"dialog File Directory"}},
        {"converter", {"box Please select one file."}},
        {"clear", {"box " + QString::fromUtf8(languageLine(29))}},
        {"stopconverter", {"statuses Stop Status Status", "batch stopped"},
         [](Tfm_main& m) {
             m.state().Converting = true;
             m.jobList().CurrentIndex = 0;
         }},
        {"browse", {"dialog " + QString::fromUtf8(languageLine(37))}},
        {"open", {"folder " + outputFolder}},
        {"help", {"menu zm_pop_help"}},
        {"file", {"menu zm_popup_file"}},
        {"dvdfile", {"menu pop_dvd"}},
        {"register", {"menu zm_pop_tools"}},
        {"settings", {"menu zm_pop_edit"}},
        {"purchase", {"menu zm_pop_actions"}},
        {"cutter", {}}, // refuses only while busy
        // Objects that only carry hints, or nothing at all.
        {"chapter", {}},
        {"ifoopen", {}},
        {"dvdopen", {}},
        {"profilestext", {}},
        {"hint", {}},
        {"play_bar", {}},
        {"convertpos", {}},
        {"audio", {}},
        {"video_size", {}},
        {"", {}},
        {"remove", {"rows 3 to 2"}},
    };
    for (const Case& c : cases) {
        if (c.before)
            c.before(main());
        EXPECT_EQ(effectsOfClicking(c.object), c.effects) << c.object;
        main().state().Converting = false;
    }
}

// Every state of the enabling table, as the controls themselves show it.
TEST_F(SkinnedMain, EnablingReachesTheControls)
{
    start();
    Tfm_main& m = main();
    const MainMenus& u = m.menus;
    using Control = std::pair<QString, std::function<bool()>>;
    const auto action = [](QAction* a) { return Control(a->objectName(), [a] { return a->isEnabled(); }); };
    const auto button = [](ImageButton* b) { return Control(b->objectName(), [b] { return b->isEnabled(); }); };
    const auto bar = [this](const char* name) { return Control(name, [this, name] { return object(name)->isOn(); }); };
    struct Row {
        const char* onInStates; // of A, B, C, D and E
        QList<Control> controls;
    };
    const Row table[] = {
        {"ABC", {action(u.AddFiles2), action(u.AddFolder2), button(m.bt_dvdopen), button(m.bt_ifo)}},
        {"C", {action(u.Properties1), action(u.Remove1), action(u.Rename1), button(m.bt_remove), button(m.bt_play),
               button(m.bt_cut)}},
        {"BC", {action(u.Clear2), action(u.SelectAll1), action(u.UnselectAll1), action(u.Convert2),
                button(m.bt_clear), button(m.bt_chapte), button(m.bt_set)}},
        {"E", {action(u.Pause1), action(u.Stop2), button(m.Bt_Convertstop)}},
        {"D", {button(m.bt_back), button(m.bt_next), button(m.bt_playstop), button(m.bt_images), bar("play_bar"),
               bar("cut_play_bar")}},
        {"BC", {button(m.bt_start)}},
        // Their commands check the state themselves.
        {"ABCDE", {action(u.RunBackground1), action(u.Exit2), action(u.Settings1), action(u.Help1),
                   action(u.About1), action(u.SelectAll2), action(u.UnselectALL1), action(u.MenuItem13),
                   action(u.MenuItem14), action(u.MenuItem16)}},
    };
    auto expectState = [&](char state) {
        for (const Row& row : table) {
            const bool on = QByteArray(row.onInStates).contains(state);
            for (const Control& control : row.controls)
                EXPECT_EQ(control.second(), on) << control.first.toStdString() << " in state " << state;
        }
        EXPECT_EQ(m.bt_start->isVisible(), state != 'E') << "bt_start in state " << state;
        EXPECT_TRUE(m.Bt_Convertstop->isVisible()) << "under bt_start, in state " << state;
    };

    expectState('A');
    addRows(3);
    lv().clearSelection();
    expectState('B');
    lv().topLevelItem(1)->setSelected(true);
    expectState('C');
    m.state().Playing = true;
    m.updateCommandStates();
    expectState('D');
    m.state().Playing = false;
    m.state().Converting = true;
    m.updateCommandStates();
    expectState('E');
    m.state().Playing = true;
    m.updateCommandStates();
    expectState('E');
}

TEST_F(SkinnedMain, HintsFollowThePointer)
{
    start();
    main().Skin1MouseMove(object("browse"));
    EXPECT_EQ(object("hint")->text(), QString::fromUtf8(languageLine(19)));
    main().Skin1MouseMove(nullptr);
    EXPECT_EQ(object("hint")->text(), QString::fromUtf8(languageLine(25)) + " VideoConverter.");
    main().state().Converting = true;
    main().Skin1MouseMove(object("remove"));
    EXPECT_EQ(object("hint")->text(), QString::fromUtf8(languageLine(25)) + " VideoConverter.");
}

TEST_F(SkinnedMain, AMissingLanguageFileShowsInTheHintLineNotInBoxes)
{
    const ProgramLocation location{programFolderWith(session, {{"language.info", QByteArray()}}), "VideoConverter"};
    start({}, &location);
    main().Skin1MouseMove(object("browse"));
    EXPECT_TRUE(desktop->messages.isEmpty());
    EXPECT_TRUE(object("hint")->text().contains("language.info")) << object("hint")->text().toStdString();
}

TEST_F(SkinnedMain, SeekBarsMarkTheDrag)
{
    start();
    for (const char* bar : {"play_bar", "cut_play_bar"}) {
        main().Skin1MouseDown(object(bar));
        EXPECT_TRUE(main().state().SeekDragging) << bar;
        main().Skin1MouseUp(object(bar));
        EXPECT_FALSE(main().state().SeekDragging) << bar;
    }
    main().Skin1MouseDown(object("hint"));
    EXPECT_FALSE(main().state().SeekDragging);
    main().state().Converting = true;
    main().Skin1MouseDown(object("play_bar"));
    EXPECT_FALSE(main().state().SeekDragging);
}

TEST_F(SkinnedMain, TheNamePictureFollowsTheExecutable)
{
    start();
    EXPECT_TRUE(main().pl_appname->isVisible());
    EXPECT_EQ(main().pl_appname->pos(), QPoint(40, 1));
    EXPECT_FALSE(main().img_name->pixmap().isNull());
    start("renamed");
    EXPECT_FALSE(main().pl_appname->isVisible());
}

TEST_F(SkinnedMain, ImageButtonsSitWhereTheLayoutPutsThem)
{
    start();
    EXPECT_EQ(main().bt_dvdopen->pos(), QPoint(6, 51));
    EXPECT_EQ(main().bt_images->pos(), QPoint(684, 371));
    EXPECT_EQ(main().bt_start->geometry(), main().Bt_Convertstop->geometry());
    EXPECT_EQ(main().bt_start->toolTip(), "Start convert");
    EXPECT_EQ(main().bt_ifo->toolTip(), "Add IFO file.");
}

TEST_F(SkinnedMain, AboutBox)
{
    start("qolva tools");
    desktop->dialogSteps.push_back([this](QDialog& dialog) {
        auto& about = static_cast<Tfm_about&>(dialog);
        EXPECT_EQ(about.Label1->text(), "qolva tools");
        EXPECT_EQ(about.pos(), main().pos() + QPoint(160, 100));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(about.lbl_web, &enter);
        EXPECT_TRUE(about.lbl_web->styleSheet().contains("#ff0000"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(about.lbl_web, &leave);
        EXPECT_TRUE(about.lbl_web->styleSheet().contains("#0000ff"));
        about.btn_contact->click();
        about.btn_close->click();
        return about.result();
    });
    main().menus.About1->trigger();
    ASSERT_EQ(desktop->openedUrls.size(), 1);
    EXPECT_TRUE(desktop->openedUrls[0].endsWith("help.html#contact-qolva"));
    EXPECT_EQ(desktop->execTitles, QStringList({"About"}));
}

TEST_F(SkinnedMain, RunBackgroundWithoutATrayOnlyMinimises)
{
    start();
    main().menus.RunBackground1->trigger();
    EXPECT_TRUE(main().isVisible()) << "the offscreen platform has no tray; hiding would lose the window";
    EXPECT_TRUE(main().isMinimized());
}

TEST(BackgroundMode, TheTrayIconStandsForTheWindowUntilClicked)
{
    QWidget window;
    window.show();
    BackgroundMode mode(&window, QIcon(), [] { return true; });
    mode.RunBackground1Click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(mode.iconShown());

    mode.trayActivated(QSystemTrayIcon::Context);
    mode.trayActivated(QSystemTrayIcon::MiddleClick);
    EXPECT_FALSE(window.isVisible()) << "only a left click brings the window back";

    mode.trayActivated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(mode.iconShown());
}

} // namespace
