/*
 * Checks MainWindow's life cycle, each test building its own window: construction alone reads and
 * writes nothing, start-up runs once at the first show and loads the ini named after the
 * executable from the config folder, a failed start-up ends in an error box and a closed window,
 * and closing saves the settings. Program folders with replaced files (a damaged profiles.pop,
 * pictures missing) drive the failing paths, and the scripted desktop records the boxes shown. The
 * last tests check dragging the window by its name picture and how a resize moves each control and
 * skin object.
 */
#include "joblist/FileListView.h"
#include "platform/IniFile.h"
#include "profiles/ProfileChooser.h"
#include "shell/MainWindow.h"
#include "skin/SkinObject.h"
#include "support/ScriptedDesktop.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString QuitQuestion = "The convertion is processing, are you sure to quit?";

struct MainWindowTest : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;

    // The ini for the default executable name, which start-up reads and closing writes.
    QString mainIni() const { return session.configFolder() + "VideoConverter.ini"; }
};

TEST_F(MainWindowTest, CreationMakesTheWindowAndNothingElse)
{
    // Only the constructor runs here: fixed title and 781 by 558 size, no profile slot or
    // category, nothing running, no ini.
    MainWindow main(testProgram());
    EXPECT_EQ(main.windowTitle(), "Video Converter");
    EXPECT_EQ(main.size(), QSize(781, 558));
    EXPECT_EQ(main.location().programDir, QString(VC_PROGRAM_DIR));
    EXPECT_FALSE(main.startedUp());
    EXPECT_EQ(main.profiles().slot(), 0);
    EXPECT_EQ(main.chooser().category(), -1);
    EXPECT_FALSE(main.batch().isRunning() || main.player().isPlaying() || main.player().isPaused());
    EXPECT_FALSE(QFile::exists(mainIni())) << "nothing is read or written before the first show";
}

TEST_F(MainWindowTest, FirstStartLoadsDefaults)
{
    // First start with no ini: category 1, profile slot 27, Videos/ under home as the output
    // folder, finish action 0, and the file list hidden.
    MainWindow main(testProgram("ipod converter"));
    main.show();
    EXPECT_TRUE(main.startedUp());
    EXPECT_EQ(main.chooser().category(), 1);
    EXPECT_EQ(main.profiles().slot(), 27);
    EXPECT_EQ(main.outputFolder(), session.home() + "Videos/");
    EXPECT_EQ(main.findChild<QLineEdit*>("ed_output")->text(), main.outputFolder());
    EXPECT_TRUE(main.chooser().videoPanelFirst() && main.chooser().audioPanelFirst());
    EXPECT_EQ(main.finishAction(), 0);
    EXPECT_FALSE(main.fileList().isVisible()) << "the list stays hidden until files are added";
    EXPECT_EQ(main.fileList().model()->headerData(0, Qt::Horizontal).toString(), "Title");
}

TEST_F(MainWindowTest, StartUpRunsOnlyAtTheFirstShow)
{
    // The ini picks the output path and, through selcetindex, the chooser's category.
    session.writeFile("config/VideoConverter.ini", "[output]\npath=/first/\n[profiles]\nselcetindex=4\n");
    MainWindow main(testProgram());
    main.show();
    EXPECT_EQ(main.outputFolder(), "/first/");

    // A changed ini and a second show change nothing: start-up already ran, so the folder stays
    // /first/ and the category 4.
    session.writeFile("config/VideoConverter.ini", "[output]\npath=/second/\n[profiles]\nselcetindex=9\n");
    main.hide();
    main.show();
    EXPECT_EQ(main.outputFolder(), "/first/");
    EXPECT_EQ(main.chooser().category(), 4);
}

// A start-up step that fails (here a button picture that is missing) is
// reported and ends the program: a window half built would fail at the first
// command that needs what is missing.
TEST_F(MainWindowTest, AFailedStartUpIsReportedAndClosesTheWindow)
{
    // The program folder's images holds no pictures, so start-up fails while loading buttons.
    const QString folder = programFolderWith(session, {{"images", QByteArray()}});
    QDir(folder).mkpath("images");
    MainWindow main(ProgramLocation{folder, "VideoConverter"});
    main.show();
    EXPECT_FALSE(main.startedUp());
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Error);
    // The window closes within two seconds, and the ini is not written since settings never loaded
    // are not saved.
    EXPECT_TRUE(waitUntil([&] { return !main.isVisible(); }, 2000)) << "the window closes";
    EXPECT_FALSE(QFile::exists(mainIni())) << "settings never loaded are not saved over";
}

// A saved profile whose block is damaged does not end every start: the
// window starts on the profile proposed for its name, and says why once.
// When that one cannot be read either, the start-up fails as any other.
TEST_F(MainWindowTest, ADamagedSavedProfileStartsOnTheProposedOne)
{
    QFile shipped(QStringLiteral(VC_PROGRAM_DIR "profiles.pop"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = shipped.readAll().split('\n');
    // Line index 412 is the header of profile 104; index 414 becomes "many", the line the message
    // later quotes as the five video bitrates.
    ASSERT_EQ(lines[412], "104 AVI - XviD Movie(*.avi)");
    lines[414] = "many";
    const QString folder = programFolderWith(session, {{"profiles.pop", lines.join('\n')}});
    // The saved selection points at profile 104 in category 1.
    session.writeFile("config/ipod converter.ini", "[profiles]\nselcetindex=1\nselcetsubindex=104\n");

    MainWindow main(ProgramLocation{folder, "ipod converter"});
    main.show();
    EXPECT_TRUE(main.startedUp());
    EXPECT_EQ(main.profiles().slot(), 27);
    EXPECT_EQ(main.skinObjects().profileName->text(), "iPod(320×240)MPEG-4 Codec(*.mp4)");
    // The warning arrives after start-up, so the test waits for it, then processes pending events
    // so a second box would be counted too.
    ASSERT_TRUE(waitUntil([&] { return !desktop->messages.isEmpty(); }, 2000));
    QCoreApplication::processEvents();
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Warning);
    EXPECT_EQ(desktop->messages[0].text,
              "The profile saved at the last exit cannot be used: The block of profile 104 (AVI - XviD Movie(*.avi)) in "
              "profiles.pop has no five video bitrates (\"many\").\n\nThe program starts with "
              "iPod(320×240)MPEG-4 Codec(*.mp4) instead.");

    desktop->messages.clear();
    session.writeFile("config/ipod converter.ini", "[profiles]\nselcetsubindex=27\n");
    // Index 106 is damaged as well, and the saved profile is now 27, the one proposed above, so no
    // readable profile remains and start-up ends with an error box.
    lines[106] = "many";
    session.writeFile("program/profiles.pop", lines.join('\n'));
    MainWindow failing(ProgramLocation{folder, "ipod converter"});
    failing.show();
    EXPECT_FALSE(failing.startedUp());
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Error);
}

TEST_F(MainWindowTest, QuittingWhileIdleSavesWithoutAsking)
{
    MainWindow main(testProgram());
    main.show();
    // The typed folder was never applied, so the saved path is the default and not the typed text.
    main.findChild<QLineEdit*>("ed_output")->setText("/typed/but/never/used/");
    EXPECT_TRUE(main.close());
    EXPECT_TRUE(desktop->messages.isEmpty());
    const IniFile saved(mainIni());
    EXPECT_EQ(saved.readString("output", "path", ""), session.home() + "Videos/");
    EXPECT_EQ(saved.readInteger("profiles", "selcetsubindex", 0), 1);
}

TEST_F(MainWindowTest, UnwritableSettingsAreReportedAndTheWindowStillCloses)
{
    session.writeFile("blocker", "x");
    // XDG_CONFIG_HOME points at a file, so the config folder cannot be made and writing the ini
    // fails.
    qputenv("XDG_CONFIG_HOME", session.path("blocker").toUtf8());
    MainWindow main(testProgram());
    main.show();
    // close still returns true, and exactly one error box names the ini path.
    EXPECT_TRUE(main.close());
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Error);
    EXPECT_EQ(desktop->messages[0].text, "Unable to write to " + session.path("blocker") + "/VideoConverter.ini");
}

TEST_F(MainWindowTest, DraggingTheNamePictureMovesTheWindow)
{
    MainWindow main(testProgram());
    main.show();
    QWidget* panel = main.findChild<QWidget*>("pl_appname");
    QLabel* picture = main.findChild<QLabel*>("img_name");
    // The panel and picture get a fixed geometry and are shown, so mouse events reach the picture.
    panel->setGeometry(40, 1, 200, 26);
    picture->setGeometry(0, 0, 200, 26);
    panel->show();
    main.move(100, 100);
    const QPoint start = main.pos();

    // A press at (10, 5) and a move to (30, 15) move the window by (20, 10), the pointer's travel.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(picture, QPoint(30, 15));
    EXPECT_EQ(main.pos(), start + QPoint(20, 10));

    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(30, 15));
    const QPoint afterRelease = main.pos();
    QTest::mouseMove(picture, QPoint(60, 20));
    EXPECT_EQ(main.pos(), afterRelease) << "moves after the release do not drag";
}

// A window made larger (or maximised) grows the file list; what stands right
// of it and below it keeps its distance to those edges, the rest its place.
TEST_F(MainWindowTest, AGrownWindowGrowsTheListAndKeepsTheRestToItsEdges)
{
    MainWindow main(testProgram());
    main.show();
    QWidget& canvas = main.canvas();
    // How a rectangle follows growth: Stays keeps it, Right and Bottom shift it, Grows enlarges
    // it, Widens shifts it down and widens it.
    enum Follows { Stays, Right, Bottom, RightBottom, Grows, Widens };
    struct Item {
        const char* name;
        Follows follows;
    };
    const Item widgets[] = {
        {"lv", Grows},          {"bt_dvdopen", Stays},   {"bt_set", Stays},     {"pl_appname", Stays},
        {"pl_play", Right},     {"bt_play", Right},      {"bt_images", Right},  {"bt_web", Right},
        {"bt_start", RightBottom}, {"grip", RightBottom}, {"ed_output", Widens}, {"Panel1", Bottom},
    };
    const Item objects[] = {
        {"close", Right},        {"maximize", Right}, {"file", Stays},     {"listcard", Grows},
        {"play_bar", Right},     {"alltime", Right},  {"profiles", Widens}, {"browse", RightBottom},
        {"convertstatus", RightBottom}, {"hint", Widens}, {"outputlabel", Bottom},
    };
    auto widgetRect = [&](const char* name) {
        QWidget* widget = main.findChild<QWidget*>(name);
        return widget ? widget->geometry() : QRect();
    };
    auto objectRect = [&](const char* name) {
        SkinObject* object = SkinControl::findObject(main.skin().skinForm(&canvas), name);
        return object ? object->rect() : QRect();
    };
    QHash<QString, QRect> before;
    for (const Item& item : widgets)
        before.insert(item.name, widgetRect(item.name));
    for (const Item& item : objects)
        before.insert(item.name, objectRect(item.name));
    const QSize classic = canvas.size();
    EXPECT_EQ(classic, QSize(781, 558));

    // With a growth of 219 by 141, a Right item at x 700 ends at x 919, and a Grows item 100 wide
    // becomes 319 wide.
    const QSize growth(219, 141);
    main.resize(main.size() + growth);
    ASSERT_TRUE(waitUntil([&] { return canvas.size() == classic + growth; }));
    auto expected = [&](const QRect& was, Follows follows) {
        switch (follows) {
        case Stays:
            return was;
        case Right:
            return was.translated(growth.width(), 0);
        case Bottom:
            return was.translated(0, growth.height());
        case RightBottom:
            return was.translated(growth.width(), growth.height());
        case Grows:
            return was.adjusted(0, 0, growth.width(), growth.height());
        case Widens:
            return was.translated(0, growth.height()).adjusted(0, 0, growth.width(), 0);
        }
        return QRect();
    };
    for (const Item& item : widgets) {
        // A name missing from the window would give an invalid rectangle and pass every
        // comparison, so each must exist.
        ASSERT_TRUE(before.value(item.name).isValid()) << item.name;
        EXPECT_EQ(widgetRect(item.name), expected(before.value(item.name), item.follows)) << item.name;
    }
    for (const Item& item : objects) {
        ASSERT_TRUE(before.value(item.name).isValid()) << item.name;
        EXPECT_EQ(objectRect(item.name), expected(before.value(item.name), item.follows)) << item.name;
    }

    // Shrinking below the classic size clamps the canvas to 781 by 558, and everything returns to
    // its first place.
    main.resize(400, 300);
    ASSERT_TRUE(waitUntil([&] { return canvas.size() == classic; })) << "never smaller than the classic canvas";
    EXPECT_EQ(widgetRect("lv"), before.value("lv"));
    EXPECT_EQ(objectRect("close"), before.value("close"));

    // The title bar's button maximises, and a double click on the bar
    // brings the window back.
    const QPoint maximize = objectRect("maximize").center();
    // The click goes to the child widget under the maximize object's centre, in that widget's own
    // coordinates.
    QWidget* surface = canvas.childAt(maximize);
    ASSERT_NE(surface, nullptr);
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->mapFrom(&canvas, maximize));
    EXPECT_TRUE(main.isMaximized());
    // A double click at (300, 10) on the title bar restores the window.
    QTest::mouseDClick(surface, Qt::LeftButton, {}, surface->mapFrom(&canvas, QPoint(300, 10)));
    EXPECT_FALSE(main.isMaximized());
}

} // namespace
