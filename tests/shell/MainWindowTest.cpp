#include "shell/AppWindows.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDesktop.h"
#include "support/TestEnvironment.h"

#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString QuitQuestion = "The convertion is processing, are you sure to quit?";

struct MainWindowTest : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;

    QString mainIni() const { return session.configFolder() + "VideoConverter.ini"; }
};

TEST_F(MainWindowTest, CreationFixesThePathsAndTheWindow)
{
    AppWindows windows(testProgram());
    Tfm_main& main = *windows.main;
    EXPECT_EQ(main.windowTitle(), "Video Converter");
    EXPECT_EQ(main.size(), QSize(781, 558));
    EXPECT_EQ(main.state().ProgramDir, QString(VC_PROGRAM_DIR));
    EXPECT_EQ(main.state().EncoderPath, QString(VC_PROGRAM_DIR) + "register.dat");
    EXPECT_TRUE(main.state().ExeFileName.isEmpty());
    EXPECT_EQ(main.state().CurrentProfile, -1);
    EXPECT_EQ(main.state().CurrentCategory, -1);
    EXPECT_FALSE(main.state().Converting || main.state().Playing || main.state().Paused);
}

TEST_F(MainWindowTest, FirstStartLoadsDefaults)
{
    AppWindows windows(testProgram("ipod converter"));
    windows.main->show();
    const AppState& state = windows.main->state();
    EXPECT_EQ(state.ExeFileName, "ipod converter");
    EXPECT_EQ(state.CurrentCategory, 1);
    EXPECT_EQ(state.CurrentProfile, 27);
    EXPECT_EQ(state.OutputFolder, session.home() + "My Video/");
    EXPECT_EQ(windows.main->ed_output->text(), state.OutputFolder);
    EXPECT_TRUE(state.VideoPanelFirst && state.AudioPanelFirst);
    EXPECT_EQ(state.FinishAction, 0);
    EXPECT_FALSE(windows.main->lv->isVisible()) << "the list stays hidden until files are added";
    EXPECT_EQ(windows.main->lv->headerItem()->text(0), "Title");
}

TEST_F(MainWindowTest, StartUpRunsOnlyAtTheFirstShow)
{
    session.writeFile("config/VideoConverter.ini", "[output]\npath=/first/\n[profiles]\nselcetindex=4\n");
    AppWindows windows(testProgram());
    windows.main->show();
    EXPECT_EQ(windows.main->state().OutputFolder, "/first/");

    session.writeFile("config/VideoConverter.ini", "[output]\npath=/second/\n[profiles]\nselcetindex=9\n");
    windows.main->hide();
    windows.main->show();
    EXPECT_EQ(windows.main->state().OutputFolder, "/first/");
    EXPECT_EQ(windows.main->state().CurrentCategory, 4);
}

TEST_F(MainWindowTest, QuittingWhileIdleSavesWithoutAsking)
{
    AppWindows windows(testProgram());
    windows.main->show();
    windows.main->ed_output->setText("/typed/but/never/used/");
    EXPECT_TRUE(windows.main->close());
    EXPECT_TRUE(desktop->messages.isEmpty());
    const IniFile saved(mainIni());
    EXPECT_EQ(saved.readString("output", "path", ""), session.home() + "My Video/");
    EXPECT_EQ(saved.readInteger("profiles", "selcetsubindex", 0), 1);
}

TEST_F(MainWindowTest, QuittingDuringAConversionAsks)
{
    AppWindows windows(testProgram());
    windows.main->show();
    windows.main->state().Converting = true;

    desktop->answers = {false};
    EXPECT_FALSE(windows.main->close());
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].text, QuitQuestion);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Information);
    EXPECT_EQ(desktop->messages[0].buttons, Desktop::Buttons::YesNo);
    EXPECT_TRUE(windows.main->isVisible());
    EXPECT_TRUE(windows.main->state().Converting);
    EXPECT_FALSE(QFile::exists(mainIni()));

    desktop->answers = {true};
    EXPECT_TRUE(windows.main->close());
    EXPECT_FALSE(windows.main->state().Converting);
    EXPECT_TRUE(QFile::exists(mainIni()));
}

TEST_F(MainWindowTest, UnwritableSettingsAreReportedAndTheWindowStillCloses)
{
    session.writeFile("blocker", "x");
    qputenv("XDG_CONFIG_HOME", session.path("blocker").toUtf8());
    AppWindows windows(testProgram());
    windows.main->show();
    EXPECT_TRUE(windows.main->close());
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Error);
    EXPECT_EQ(desktop->messages[0].text, "Unable to write to " + session.path("blocker") + "/VideoConverter.ini");
}

TEST_F(MainWindowTest, DraggingTheNamePictureMovesTheWindow)
{
    AppWindows windows(testProgram());
    Tfm_main& main = *windows.main;
    main.show();
    main.pl_appname->setGeometry(40, 1, 200, 26);
    main.img_name->setGeometry(0, 0, 200, 26);
    main.pl_appname->show();
    main.move(100, 100);
    const QPoint start = main.pos();

    QTest::mousePress(main.img_name, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(main.img_name, QPoint(30, 15));
    EXPECT_EQ(main.pos(), start + QPoint(20, 10));

    QTest::mouseRelease(main.img_name, Qt::LeftButton, {}, QPoint(30, 15));
    const QPoint afterRelease = main.pos();
    QTest::mouseMove(main.img_name, QPoint(60, 20));
    EXPECT_EQ(main.pos(), afterRelease) << "moves after the release do not drag";
}

// An object whose handler fails, as any handler of the program may.
class FailingHandler : public QObject {
public:
    int handled = 0;
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        throw std::runtime_error("the handler failed");
    }
};

TEST_F(MainWindowTest, AnErrorInAHandlerIsReportedAndTheProgramGoesOn)
{
    FailingHandler handler;
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(handler.handled, 2);
    ASSERT_EQ(desktop->messages.size(), 2);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Error);
    EXPECT_EQ(desktop->messages[0].text, "the handler failed");
}

} // namespace
