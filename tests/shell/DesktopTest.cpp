// The window's ways out to the desktop: pages and folders it opens (and what
// it says when nothing can open them), the about box, and files named when
// the program starts.

#include "joblist/FileListView.h"
#include "shell/AboutDialog.h"
#include "shell/MainWindow.h"
#include "skin/ImageButton.h"
#include "support/ScriptedDesktop.h"
#include "support/StandInEncoder.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Each test either calls start or makes its own window; the scripted desktop stands in for
// dialogs, openers and message boxes.
struct DesktopTest : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    std::unique_ptr<MainWindow> window;

    // A new window replaces any earlier one, so a loop can start one window per program name.
    MainWindow& start(const QString& exe = "VideoConverter")
    {
        window = std::make_unique<MainWindow>(testProgram(exe));
        window->show();
        return *window;
    }

    void clickSkinObject(const QString& name)
    {
        // Finds the named object in the skin form drawn on the canvas and hands it to skinClicked,
        // as a mouse click would.
        window->skinClicked(SkinControl::findObject(window->skin().skinForm(&window->canvas()), name));
    }

    // Clicks a link of the about box while it shows.
    void inAboutBox(const std::function<void(AboutDialog&)>& step)
    {
        // Queued before the box opens. The scripted desktop runs the step on the next dialog in
        // place of the user, so the cast holds only when that dialog is the about box.
        desktop->dialogSteps.push_back([step](QDialog& dialog) {
            step(static_cast<AboutDialog&>(dialog));
            return 0;
        });
    }
};

// Where no browser or file manager can be started, the user learns the
// address or the folder to open by hand, in a box whose text can be copied.
TEST_F(DesktopTest, WhatCannotBeOpenedIsTold)
{
    MainWindow& main = start();
    // The help page is a local file in the program folder, and each case adds its own anchor to
    // it.
    const QString page = QUrl::fromLocalFile(main.location().programDir + "help.html").toString();
    const QString noBrowser = "No web browser could be started. The page is at:\n\n";
    struct Case {
        const char* name;
        std::function<void()> action;
        QString told;
    };
    const Case cases[] = {
        {"Help", [&] { main.menus().help->trigger(); }, noBrowser + page + "#help"},
        {"Feedback and Support", [&] { main.menus().feedback->trigger(); }, noBrowser + page + "#contact"},
        {"About Vel", [&] { main.menus().aboutUs->trigger(); }, noBrowser + page + "#about"},
        {"About us button", [&] { main.findChild<ImageButton*>("bt_web")->click(); }, noBrowser + page + "#about"},
        {"the output folder", [&] { clickSkinObject("open"); },
         "No file manager could be started. The folder is:\n\n" + main.outputFolder()},
        {"the about box's contact", [&] {
             inAboutBox([](AboutDialog& about) { about.contactButton->click(); });
             main.menus().helpAbout->trigger();
         }, noBrowser + page + "#contact"},
    };
    // With nothing able to open, each action has to fall back to an information box.
    desktop->nothingOpens = true;
    for (const Case& c : cases) {
        // Cleared for each case, so the one message counted belongs to that case alone.
        desktop->messages.clear();
        c.action();
        ASSERT_EQ(desktop->messages.size(), 1) << c.name;
        EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Information) << c.name;
        EXPECT_EQ(desktop->messages[0].text, c.told) << c.name;
    }

    // With the openers working again, the same commands show no box and record one page and one
    // folder.
    desktop->nothingOpens = false;
    desktop->messages.clear();
    main.menus().help->trigger();
    clickSkinObject("open");
    EXPECT_TRUE(desktop->messages.isEmpty()) << "what opens needs no word";
    EXPECT_EQ(desktop->openedUrls, QStringList{page + "#help"});
    EXPECT_EQ(desktop->openedFolders, QStringList{main.outputFolder()});
}

// Both editions have the about box, with the version the project names.
TEST_F(DesktopTest, TheAboutBoxShowsTheVersionInEveryEdition)
{
    struct Case {
        const char* exe;
        QAction* (*item)(const MainMenus&);
    };
    // The two program names reach the about box through different menu items.
    const Case cases[] = {
        {"VideoConverter", [](const MainMenus& m) { return m.helpAbout; }},
        {"qolva tools", [](const MainMenus& m) { return m.about; }},
    };
    for (const Case& c : cases) {
        MainWindow& main = start(c.exe);
        QString version;
        inAboutBox([&](AboutDialog& about) { version = about.versionLabel->text(); });
        c.item(main.menus())->trigger();
        // takeLast takes the title of the dialog just shown, so titles from the earlier edition do
        // not count.
        EXPECT_EQ(desktop->execTitles.takeLast(), "About") << c.exe;
        // VC_PROJECT_VERSION is a string macro, joined to "Version " by literal concatenation.
        EXPECT_EQ(version, "Version " VC_PROJECT_VERSION) << c.exe;
    }
}

TEST_F(DesktopTest, FilesNamedAtStartAreAdded)
{
    const QStringList files{session.writeFile("in/a.avi", "any"), session.writeFile("in/b.mkv", "any")};
    window = std::make_unique<MainWindow>(ProgramLocation{slowEncoderProgram(session), "VideoConverter"});
    window->show();
    window->addGivenFiles(files);
    ASSERT_TRUE(waitUntil([this] { return !window->adder().isAdding(); }, 60000));
    ASSERT_EQ(window->files().count(), 2);
    // The files keep the order they were named in: row 1 holds the second path.
    EXPECT_EQ(window->files().file(window->files().idAt(1))->facts.SourcePath, files[1]);
    EXPECT_TRUE(window->fileList().isVisible());
    // addGivenFiles adds the files without asking through a dialog.
    EXPECT_TRUE(desktop->fileRequests.isEmpty()) << "no dialog asks for them again";
}

} // namespace
