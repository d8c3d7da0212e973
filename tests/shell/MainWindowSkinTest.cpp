/*
 * Builds a MainWindow over a test session, a scripted desktop and a slow encoder program, then
 * drives it through its skin objects by name with the same handlers real pointer events reach
 * (skinClicked, skinPointerMoved, skinPressed, skinReleased). The scripted desktop records the
 * dialogs, popup menus, message boxes, folders and pages the window asks for instead of showing
 * them, and the tests read those records back. Helpers add real clip rows through the add-files
 * dialog, start a one-file batch or a preview, and effectsOfClicking turns a single click into a
 * list of visible outcomes that a table of cases can compare. Expected texts come from numbered
 * lines of the shipped language.info. The last test checks BackgroundMode alone on a plain widget.
 */
#include "joblist/FileListView.h"
#include "joblist/FolderChooser.h"
#include "preview/CutterDialog.h"
#include "profiles/ProfileChooser.h"
#include "shell/AboutDialog.h"
#include "shell/BackgroundMode.h"
#include "shell/MainWindow.h"
#include "skin/ImageButton.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/StandInEncoder.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Returns line `number` of language.info in the program folder, counting from 1 and trimmed, so
// languageLine(37) reads list index 36; a number past the end gives an empty array because
// QList::value falls back to a default value.
QByteArray languageLine(int number)
{
    QFile file(QString(VC_PROGRAM_DIR) + "language.info");
    file.open(QIODevice::ReadOnly);
    const QList<QByteArray> lines = file.readAll().split('\n');
    return lines.value(number - 1).trimmed();
}

// The main window over real clips and a stand-in encoder that describes any
// file at once and converts slowly, so that a batch runs while a test looks.
struct SkinnedMain : ::testing::Test {
    // Temporary folders of the test; session.path and session.home give the paths that clips,
    // output folders and expected texts are built from.
    TestSession session;
    // Records what the window asked of the desktop and answers it from queued choices
    // (fileChoices, dialogSteps).
    ScriptedDesktopScope desktop;
    // Replaced on every start(); the old window is destroyed once the new one has been assigned.
    std::unique_ptr<MainWindow> window;

    MainWindow& main() { return *window; }

    // With no location the window runs the slow encoder program from the session under the given
    // executable name, which several tests vary because popups, menus and the name picture depend
    // on it. Showing the window is what triggers its start-up.
    void start(const QString& exe = "VideoConverter", const ProgramLocation* location = nullptr)
    {
        window = std::make_unique<MainWindow>(location ? *location : ProgramLocation{slowEncoderProgram(session), exe});
        main().show();
    }

    SkinObject* object(const QString& name)
    {
        // The canvas form is searched first and the cutter form only after it, so a name present
        // in both resolves to the canvas's object; null when neither form has it.
        if (SkinObject* found = SkinControl::findObject(main().skin().skinForm(&main().canvas()), name))
            return found;
        return SkinControl::findObject(main().skin().skinForm(&main().cutter()), name);
    }

    // Goes straight to the window's click handler, with no mouse events, so a click works on
    // objects whatever their place or visibility.
    void click(const QString& name) { main().skinClicked(object(name)); }
    ImageButton* button(const char* name) { return main().findChild<ImageButton*>(name); }
    const FileListModel& files() { return main().files(); }

    // Files of real clips, added through the add-files dialog, checked, with
    // the first one selected.
    void addRows(int count)
    {
        // Each clip is copied under its own name, clip1.avi to clipN.avi, so the list holds
        // distinct files.
        QStringList paths;
        for (int n = 1; n <= count; ++n) {
            paths << session.path(QString("clip%1.avi").arg(n));
            QFile::copy(testClip(Clip::Mpeg4Mp3Avi), paths.last());
        }
        // Queues the answer the add-files dialog will receive, so addFiles needs no user.
        desktop->fileChoices.push_back(paths);
        main().addFiles();
        // Adding runs in the background; waits up to 60 seconds for it to finish before counting
        // rows. An ASSERT here ends only this helper, though the test is still marked failed.
        ASSERT_TRUE(waitUntil([this] { return !main().adder().isAdding(); }, 60000));
        ASSERT_EQ(files().count(), count);
        // Clears the records so that later checks see only what the test itself caused.
        forgetWhatTheDesktopDid();
    }

    // A batch of the first file, running.
    void startConverting()
    {
        // Unchecks every row and then checks row 0, so the batch always holds exactly one file.
        main().checkAll(false);
        main().fileList().model()->setData(main().fileList().model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        main().startBatch();
        ASSERT_TRUE(main().batch().isRunning());
    }

    void startPlaying(int row = 0)
    {
        // Selects only that row's id so the preview plays that file and no other.
        main().fileList().selectOnly(files().idAt(row));
        main().playPreview();
        ASSERT_TRUE(main().player().isPlaying());
    }

    void forgetWhatTheDesktopDid()
    {
        // Only the records that effects are read from are cleared; queued answers such as
        // fileChoices and dialogSteps stay for later calls.
        desktop->messages.clear();
        desktop->popups.clear();
        desktop->fileRequests.clear();
        desktop->execTitles.clear();
        desktop->openedFolders.clear();
        desktop->openedUrls.clear();
    }

    QStringList statuses()
    {
        // One status text per row in list order, so any change to any row shows up when two lists
        // are compared.
        QStringList texts;
        for (int row = 0; row < files().count(); ++row)
            texts << files().file(files().idAt(row))->status;
        return texts;
    }

    // What a click on the object did, as the user would see it: the dialogs,
    // menus, boxes, folders and pages that opened, and what became of the
    // list, the batch and the profile chooser.
    QStringList effectsOfClicking(const QString& name)
    {
        // Snapshots rows, statuses and batch state before the click so that only changes are
        // reported.
        forgetWhatTheDesktopDid();
        const int rows = files().count();
        const QStringList statusesBefore = statuses();
        const bool converting = main().batch().isRunning();
        // An empty name stands for a click on no object, sent as a null object.
        if (name.isEmpty())
            main().skinClicked(nullptr);
        else
            click(name);
        // Effects are listed in a fixed order (file dialogs, dialogs, menus, boxes, folders,
        // pages, rows or statuses, batch, chooser), which the expected lists of the cases must
        // follow.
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
        // A change in row count hides any status change, since the two status lists would differ
        // in length anyway; removing one of three rows gives "rows 3 to 2".
        if (files().count() != rows)
            effects << QString("rows %1 to %2").arg(rows).arg(files().count());
        else if (statuses() != statusesBefore)
            effects << "statuses " + statuses().join(' ');
        if (main().batch().isRunning() != converting)
            effects << (converting ? "batch stopped" : "batch started");
        if (main().chooser().isOpen())
            effects << "profile chooser";
        // Closed after every click so that the next case starts with the chooser shut.
        main().chooser().close();
        return effects;
    }
};

// Each name the program looks up must resolve in the canvas or cutter form of the shipped skin.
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
    // Removes the skin line declaring object hint, from its start through its newline, and starts
    // a program folder that carries this skin.
    const qsizetype at = skin.indexOf("  object hint ");
    skin.remove(at, skin.indexOf('\n', at) - at + 1);
    const ProgramLocation location{programFolderWith(session, {{"skn.skn", skin}}), "VideoConverter"};

    start({}, &location);
    // Start-up reports exactly one error box naming the object and form, and the window never
    // counts as started.
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Error);
    EXPECT_EQ(desktop->messages[0].text, "The skin has no object \"hint\" in form \"zevadirararuvidir\"");
    EXPECT_FALSE(main().startedUp());
}

TEST_F(SkinnedMain, PopupsOpenAtTheirOffsetsFromTheWindow)
{
    struct Case {
        const char* exe;
        const char* object;
        const char* menu;
        QPoint offset;
    };
    // Offsets depend on the executable name as well as on the object.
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
        // Two window positions prove that the popup point follows the window: at (100, 80) with
        // offset (33, 50) the menu opens at (133, 130).
        for (const QPoint& where : {QPoint(100, 80), QPoint(250, 130)}) {
            main().move(where);
            click(c.object);
            ASSERT_FALSE(desktop->popups.isEmpty());
            EXPECT_EQ(desktop->popups.last().menu->objectName(), c.menu) << c.exe << " " << c.object;
            EXPECT_EQ(desktop->popups.last().globalPos, where + c.offset) << c.exe << " " << c.object;
        }
    }
}

// Separators become "-" and ampersands are dropped, so "E&xit" compares as "Exit".
QStringList captions(const QMenu* menu)
{
    QStringList list;
    for (const QAction* action : menu->actions())
        list << (action->isSeparator() ? QString("-") : QString(action->text()).remove('&'));
    return list;
}

TEST_F(SkinnedMain, MenusHoldTheirItemsInOrder)
{
    // The executable name appears in one help item, hence "About Vel MyConv" below.
    start("MyConv");
    const MainMenus& m = main().menus();
    EXPECT_EQ(captions(m.fileMenu),
              QStringList({"Add File(s)...", "Add Folder", "-", "Properties", "Run Background", "-", "Exit"}));
    EXPECT_EQ(captions(m.editMenu), QStringList({"Remove", "Clear", "Rename", "-", "Select All", "Unselect All"}));
    EXPECT_EQ(captions(m.convertMenu), QStringList({"Convert", "Pause", "Stop"}));
    EXPECT_EQ(captions(m.toolsMenu), QStringList({"Settings"}));
    EXPECT_EQ(captions(m.helpMenu),
              QStringList({"Help", "-", "Feedback and Support", "-", "About Vel MyConv", "About"}));
    EXPECT_EQ(captions(m.brandHelpMenu), QStringList({"Help", "Support", "Our Website", "Contact us", "-", "About"}));
    EXPECT_EQ(captions(m.discMenu), QStringList({"Add DVD", "Add IFO", "-", "Select All", "Unselect ALL", "-",
                                                "Convert", "Stop", "-", "Exit"}));

    // Every item has a mnemonic of its own within its menu.
    for (const QMenu* menu : {m.fileMenu, m.editMenu, m.convertMenu, m.toolsMenu, m.helpMenu, m.brandHelpMenu,
                              m.discMenu}) {
        QSet<QChar> keys;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // The mnemonic is the character after the first ampersand, lowered, so "&Exit" and
            // "&exit" would collide; an item with no ampersand stops the test.
            const qsizetype mark = action->text().indexOf('&');
            ASSERT_GE(mark, 0) << action->text().toStdString();
            const QChar key = action->text().at(mark + 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << menu->objectName().toStdString() << ": " << action->text().toStdString();
            keys.insert(key);
        }
    }
}

// Help, feedback, about-us and the web button all open help.html from the program folder as a file
// URL with an anchor; the last two both reach #about.
TEST_F(SkinnedMain, PagesOpenThroughTheDesktopAndNeverReachTheWeb)
{
    start();
    main().menus().help->trigger();
    main().menus().feedback->trigger();
    main().menus().aboutUs->trigger();
    button("bt_web")->click();
    const QString page = QUrl::fromLocalFile(main().location().programDir + "help.html").toString();
    EXPECT_EQ(desktop->openedUrls, QStringList({page + "#help", page + "#contact", page + "#about", page + "#about"}));
    // The shipped page must exist as well, so the links opened above lead somewhere.
    EXPECT_TRUE(QFile::exists(QString(VC_PROGRAM_DIR) + "help.html"));
}

TEST_F(SkinnedMain, OutputFolderObjects)
{
    start();
    // With nothing saved, the output folder is Videos/ under the session's home.
    click("open");
    EXPECT_EQ(desktop->openedFolders, QStringList({session.home() + "Videos/"}));

    const QString chosen = session.path("out");
    QDir().mkpath(chosen);
    // Runs when the chooser is executed: reveals the made folder in the tree, selects it and
    // presses Ok; the returned result is what exec gives back.
    desktop->dialogSteps.push_back([chosen](QDialog& dialog) {
        auto& folders = static_cast<FolderChooser&>(dialog);
        folders.tree->setCurrentItem(folders.reveal(chosen));
        folders.okButton->click();
        return dialog.result();
    });
    click("browse");
    EXPECT_EQ(desktop->execTitles.last(), QString::fromUtf8(languageLine(37)));
    EXPECT_EQ(main().outputFolder(), chosen);
    EXPECT_EQ(main().findChild<QLineEdit*>("ed_output")->text(), chosen);

    // Closed by any other way than Ok, the chooser changes nothing.
    addRows(1);
    // The second round runs while a one-file batch converts and closes the chooser by reject.
    startConverting();
    desktop->dialogSteps.push_back([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    click("browse");
    EXPECT_EQ(desktop->execTitles.last(), "") << "message 37 is not looked up during a conversion";
    // The trailing slash is the form the batch took the folder in, which shows the rejected
    // chooser left it alone.
    EXPECT_EQ(main().outputFolder(), chosen + "/") << "the folder the batch took, not changed by the chooser";
    main().stopBatch();
}

TEST_F(SkinnedMain, TheCutterObjectRefusesWhileBusy)
{
    start();
    addRows(1);
    click("cutter");
    EXPECT_TRUE(desktop->messages.isEmpty());
    startPlaying();
    click("cutter");
    main().stopPreview();
    startConverting();
    click("cutter");
    ASSERT_EQ(desktop->messages.size(), 2);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Warning);
    EXPECT_EQ(desktop->messages[0].text, QString::fromUtf8(languageLine(27)));
    EXPECT_EQ(desktop->messages[1].text, QString::fromUtf8(languageLine(26)));
    // The DVD and chapter objects add no box even during a batch.
    click("dvdopen");
    click("chapter");
    EXPECT_EQ(desktop->messages.size(), 2);
    main().stopBatch();
}

// Each object of the main window leads to its own command, and only to it.
// The window holds three unchecked rows, one of them selected, so that every
// command shows itself without starting anything.
TEST_F(SkinnedMain, EveryObjectReachesItsOwnCommand)
{
    start();
    addRows(3);
    // All rows unchecked, so "converter" only asks for a selection instead of starting.
    main().menus().uncheckAll->trigger();
    struct Case {
        const char* object;
        QStringList effects;
        // Optional setup run right before the case's click.
        std::function<void(SkinnedMain&)> before = {};
    };
    const QString outputFolder = session.home() + "Videos/";
    const Case cases[] = {
        {"profiles", {"profile chooser"}},
        {"openfiles", {"files dialog Open"}},
        {"openfolder", {"dialog File Directory"}},
        {"converter", {"box Please select one file."}},
        {"clear", {"box " + QString::fromUtf8(languageLine(29))}},
        {"stopconverter", {"statuses Stop Status Status", "batch stopped"},
         [](SkinnedMain& t) {
             t.startConverting();
             t.main().checkAll(false);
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
    // All cases share one window and run in order, which is why "remove" comes last: the earlier
    // cases still see three rows.
    for (const Case& c : cases) {
        if (c.before)
            c.before(*this);
        EXPECT_EQ(effectsOfClicking(c.object), c.effects) << c.object;
    }
}

// Every state of the enabling table, as the controls themselves show it. That
// converting wins over playing is the rule's own (the two never meet in the
// window: each refuses the other).
TEST_F(SkinnedMain, EnablingReachesTheControls)
{
    // States: A no rows, B rows and none selected, C one selected, D previewing, E converting.
    start();
    const MainMenus& u = main().menus();
    using Control = std::pair<QString, std::function<bool()>>;
    // Each control is a name for messages paired with a probe; actions and image buttons report
    // isEnabled, seek bars the skin object's isOn.
    const auto action = [](QAction* a) { return Control(a->objectName(), [a] { return a->isEnabled(); }); };
    const auto image = [this](const char* name) {
        ImageButton* b = button(name);
        return Control(name, [b] { return b->isEnabled(); });
    };
    const auto bar = [this](const char* name) { return Control(name, [this, name] { return object(name)->isOn(); }); };
    struct Row {
        const char* onInStates; // of A, B, C, D and E
        QList<Control> controls;
    };
    const Row table[] = {
        {"ABC", {action(u.addFiles), action(u.addFolder), image("bt_dvdopen"), image("bt_ifo")}},
        {"C", {action(u.properties), action(u.remove), action(u.rename), image("bt_remove"), image("bt_play"),
               image("bt_cut")}},
        {"BC", {action(u.clear), action(u.checkAll), action(u.uncheckAll), action(u.convert), image("bt_clear"),
                image("bt_chapte"), image("bt_set")}},
        {"E", {action(u.pause), action(u.stop), image("Bt_Convertstop")}},
        {"D", {image("bt_back"), image("bt_next"), image("bt_playstop"), image("bt_images"), bar("play_bar"),
               bar("cut_play_bar")}},
        {"BC", {image("bt_start")}},
        // Their commands check the state themselves.
        {"ABCDE", {action(u.runBackground), action(u.exit), action(u.settings), action(u.help), action(u.about),
                   action(u.discCheckAll), action(u.discUncheckAll), action(u.discConvert), action(u.discStop),
                   action(u.discExit)}},
    };
    auto expectState = [&](char state) {
        for (const Row& row : table) {
            // A row's letters are the states its controls are on in: "BC" means on in B and C, off
            // in A, D and E.
            const bool on = QByteArray(row.onInStates).contains(state);
            for (const Control& control : row.controls)
                EXPECT_EQ(control.second(), on) << control.first.toStdString() << " in state " << state;
        }
        // Beyond enabling, Convert is hidden only while converting, Pause appears only then, and
        // Continue never, since no batch here is paused.
        EXPECT_EQ(button("bt_start")->isVisible(), state != 'E') << "bt_start in state " << state;
        EXPECT_TRUE(button("Bt_Convertstop")->isVisible()) << "under bt_start, in state " << state;
        EXPECT_EQ(button("bt_convertpause")->isVisible(), state == 'E') << "beside Stop, in state " << state;
        EXPECT_FALSE(button("bt_convertcontinue")->isVisible()) << "only a paused batch offers it";
    };

    expectState('A');
    addRows(3);
    // Rows stay but none is selected, which is state B.
    main().fileList().clearSelection();
    expectState('B');
    main().fileList().selectOnly(files().idAt(1));
    expectState('C');
    startPlaying(1);
    expectState('D');
    main().stopPreview();
    startConverting();
    expectState('E');
    main().stopBatch();
}

TEST_F(SkinnedMain, HintsFollowThePointer)
{
    start();
    main().skinPointerMoved(object("browse"));
    EXPECT_EQ(object("hint")->text(), QString::fromUtf8(languageLine(19)));
    main().skinPointerMoved(nullptr);
    EXPECT_EQ(object("hint")->text(), QString::fromUtf8(languageLine(25)) + " VideoConverter.");
    addRows(1);
    main().skinPointerMoved(nullptr);
    startConverting();
    const QString converting = object("hint")->text();
    // During a batch the hint line shows the batch's progress and stays so when the pointer moves
    // onto another object.
    EXPECT_TRUE(converting.startsWith("Converting clip1.avi")) << converting.toStdString();
    main().skinPointerMoved(object("remove"));
    EXPECT_EQ(object("hint")->text(), converting) << "during a batch the hint line is the batch's";
    main().stopBatch();
}

TEST_F(SkinnedMain, AMissingLanguageFileGivesTheBuiltInTexts)
{
    const ProgramLocation location{programFolderWith(session, {{"language.info", QByteArray()}}), "VideoConverter"};
    start({}, &location);
    main().skinPointerMoved(object("browse"));
    EXPECT_TRUE(desktop->messages.isEmpty());
    EXPECT_EQ(object("hint")->text(), QString::fromUtf8(languageLine(19)));
}

TEST_F(SkinnedMain, SeekBarsMarkTheDrag)
{
    start();
    // Pressing either seek bar starts a drag, and its release ends it.
    for (const char* bar : {"play_bar", "cut_play_bar"}) {
        main().skinPressed(object(bar));
        EXPECT_TRUE(main().player().isSeekDragging()) << bar;
        main().skinReleased(object(bar));
        EXPECT_FALSE(main().player().isSeekDragging()) << bar;
    }
    // A release on any object ends the drag; a press on a non-bar object never starts one, nor
    // does a press on a bar during a batch.
    main().skinPressed(object("play_bar"));
    main().skinReleased(object("hint"));
    EXPECT_FALSE(main().player().isSeekDragging()) << "a release anywhere ends the drag";
    main().skinPressed(object("hint"));
    EXPECT_FALSE(main().player().isSeekDragging());
    addRows(1);
    startConverting();
    main().skinPressed(object("play_bar"));
    EXPECT_FALSE(main().player().isSeekDragging());
    main().stopBatch();
}

TEST_F(SkinnedMain, TheNamePictureFollowsTheExecutable)
{
    // Under the default executable the name panel shows at (40, 1) with a picture; under "renamed"
    // it is hidden.
    start();
    QWidget* namePanel = main().findChild<QWidget*>("pl_appname");
    EXPECT_TRUE(namePanel->isVisible());
    EXPECT_EQ(namePanel->pos(), QPoint(40, 1));
    EXPECT_FALSE(main().findChild<QLabel*>("img_name")->pixmap().isNull());
    start("renamed");
    EXPECT_FALSE(main().findChild<QWidget*>("pl_appname")->isVisible());
}

TEST_F(SkinnedMain, ImageButtonsSitWhereTheLayoutPutsThem)
{
    start();
    EXPECT_EQ(button("bt_dvdopen")->pos(), QPoint(6, 51));
    EXPECT_EQ(button("bt_images")->pos(), QPoint(731, 371));
    // While a batch runs, Pause (or Continue) and Stop share Convert's place.
    const QRect convert = button("bt_start")->geometry();
    const QRect pause = button("bt_convertpause")->geometry();
    const QRect stop = button("Bt_Convertstop")->geometry();
    EXPECT_EQ(pause.united(stop), convert);
    EXPECT_FALSE(pause.intersects(stop));
    EXPECT_LT(pause.left(), stop.left()) << "Stop keeps the right, where the eye finds Convert";
    EXPECT_EQ(button("bt_convertcontinue")->geometry(), pause);
    EXPECT_EQ(button("bt_start")->toolTip(), "Start convert");
    EXPECT_EQ(button("bt_ifo")->toolTip(), "Add IFO file.");
}

TEST_F(SkinnedMain, AboutBox)
{
    start("qolva tools");
    // Runs inside the about dialog: its name label shows the executable name, it sits 160 right
    // and 100 down from the window, and its web link turns red on enter and blue on leave. Contact
    // opens one page before Close ends the dialog.
    desktop->dialogSteps.push_back([this](QDialog& dialog) {
        auto& about = static_cast<AboutDialog&>(dialog);
        EXPECT_EQ(about.nameLabel->text(), "qolva tools");
        EXPECT_EQ(about.pos(), main().pos() + QPoint(160, 100));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(about.webLink, &enter);
        EXPECT_TRUE(about.webLink->styleSheet().contains("#ff0000"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(about.webLink, &leave);
        EXPECT_TRUE(about.webLink->styleSheet().contains("#0000ff"));
        about.contactButton->click();
        about.closeButton->click();
        return about.result();
    });
    main().menus().about->trigger();
    ASSERT_EQ(desktop->openedUrls.size(), 1);
    // The contact anchor carries a suffix that the test expects for this executable name.
    EXPECT_TRUE(desktop->openedUrls[0].endsWith("help.html#contact-qolva"));
    EXPECT_EQ(desktop->execTitles, QStringList({"About"}));
}

TEST_F(SkinnedMain, RunBackgroundWithoutATrayOnlyMinimises)
{
    start();
    // Without a tray the window stays visible and is minimised instead of hidden.
    main().menus().runBackground->trigger();
    EXPECT_TRUE(main().isVisible()) << "the offscreen platform has no tray; hiding would lose the window";
    EXPECT_TRUE(main().isMinimized());
}

// The tray icon's menu is the window's own commands as they stand, and its
// tip follows the batch.
TEST_F(SkinnedMain, TheTrayIconOffersTheBatchsCommandsAndTellsHowItGoes)
{
    start();
    addRows(2);
    BackgroundMode& tray = main().background();
    // Separators are skipped; the tray menu lists show, pause, stop and exit by object name.
    QStringList items;
    for (QAction* action : tray.menu()->actions())
        if (!action->isSeparator())
            items << action->objectName();
    EXPECT_EQ(items, QStringList({"tray_show", "Pause1", "Stop2", "Exit2"}));
    EXPECT_EQ(tray.toolTip(), "Vel Software");

    startConverting();
    // Waits for the tooltip to take the batch's progress under the bare title; pausing turns the
    // pause item into Continue and adds Paused, and stopping restores the bare title.
    EXPECT_TRUE(waitUntil([&] { return tray.toolTip().startsWith("Vel Software\n0 % · File 1 of 1"); }))
        << tray.toolTip().toStdString();
    main().menus().pause->trigger();
    ASSERT_TRUE(main().batch().isPaused());
    EXPECT_EQ(main().menus().pause->text(), "&Continue") << "the menu's item says what it does now";
    EXPECT_TRUE(tray.toolTip().contains("Paused")) << tray.toolTip().toStdString();
    main().menus().stop->trigger();
    EXPECT_FALSE(main().batch().isRunning());
    EXPECT_EQ(tray.toolTip(), "Vel Software");
}

TEST(BackgroundMode, TheTrayIconStandsForTheWindowUntilClicked)
{
    // A plain widget, three bare actions and a callback that always returns true are enough to
    // build the mode.
    QWidget window;
    window.show();
    QAction pause, stop, quit;
    BackgroundMode mode(&window, QIcon(), {&pause, &stop, &quit}, [] { return true; });
    mode.goToBackground();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(mode.iconShown());

    // Context and middle clicks leave the window hidden; only Trigger restores it and removes the
    // icon.
    mode.trayActivated(QSystemTrayIcon::Context);
    mode.trayActivated(QSystemTrayIcon::MiddleClick);
    EXPECT_FALSE(window.isVisible()) << "only a left click brings the window back";

    mode.trayActivated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(mode.iconShown());

    mode.goToBackground();
    // Show from the icon's menu, found by object name, does the same as a left click.
    for (QAction* action : mode.menu()->actions())
        if (action->objectName() == "tray_show")
            action->trigger();
    EXPECT_TRUE(window.isVisible()) << "Show in the icon's menu brings it back as well";
    EXPECT_FALSE(mode.iconShown());
}

} // namespace
