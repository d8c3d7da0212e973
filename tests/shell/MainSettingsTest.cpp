/*
 * Tests how MainSettings reads and writes the main INI file. A fresh or unusable file yields a
 * fixed set of defaults. The first output folder comes from the desktop's videos folder unless a
 * saved one exists. A save followed by a load gives back every value, and the file is written with
 * a fixed layout. Unusual folder names and a byte-order mark survive a round trip, and a save that
 * cannot write throws AppError.
 */
#include "platform/AppError.h"
#include "shell/MainSettings.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// profile() returns its argument when no profile is saved, so profile(27) gives 27 here.
void expectDefaults(const MainSettings& settings, const TestSession& session)
{
    EXPECT_TRUE(settings.videoPanelFirst());
    EXPECT_TRUE(settings.audioPanelFirst());
    EXPECT_EQ(settings.outputFolder(), session.home() + "Videos/");
    EXPECT_EQ(settings.category(), 1);
    EXPECT_EQ(settings.profile(27), 27);
    EXPECT_EQ(settings.finishAction(), 0);
    EXPECT_EQ(settings.jobChoice(), AutomaticJobs);
    EXPECT_EQ(settings.lastAddFolder(), "");
}

// The first start writes to the folder the desktop keeps videos in, as
// xdg-user-dir names it; a folder saved once wins over it.
TEST(MainSettings, TheFirstOutputFolderIsTheDesktopsVideosFolder)
{
    // Each case uses a fresh session, so a user-dirs.dirs from one case never reaches the next.
    struct Case {
        const char* what;
        QByteArray userDirs; // user-dirs.dirs in the settings folder; null for none
        QByteArray saved;    // the main settings file
        QString folder;      // under the home folder, or absolute
    };
    const Case cases[] = {
        {"no desktop folders", {}, "", "Videos/"},
        {"a named videos folder", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_VIDEOS_DIR=\"$HOME/Filme\"\n", "",
         "Filme/"},
        {"an absolute videos folder", "XDG_VIDEOS_DIR=\"/srv/media films\"\n", "", "/srv/media films/"},
        {"no videos line", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n", "", "Videos/"},
        {"a folder saved before", "XDG_VIDEOS_DIR=\"$HOME/Filme\"\n", "[output]\npath=/mine/\n", "/mine/"},
    };
    for (const Case& c : cases) {
        TestSession session;
        if (!c.userDirs.isNull())
            session.writeFile("config/user-dirs.dirs", c.userDirs);
        const MainSettings settings(session.writeFile("m.ini", c.saved));
        EXPECT_EQ(settings.outputFolder(), c.folder.startsWith('/') ? c.folder : session.home() + c.folder) << c.what;
    }
}

TEST(MainSettings, UnusableFilesGiveEveryDefault)
{
    // Covers a missing path, an empty file, binary bytes, malformed values and job counts the
    // window does not offer. Each must load as the full default set.
    const QByteArray files[] = {
        QByteArray(), // missing
        "",
        QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00\xff\xfe\n\x00[plane]\x00video=\xff", 32),
        "[plane]\nvideo=yes\naudio=\n[output]\n[profiles]\nselcetindex=one\nselcetsubindex=1.5\nFinishSelcet=x\n",
        "[output]\njobs=3\n", // a count the window does not offer
        "[output]\njobs=-1\n",
    };
    for (const QByteArray& content : files) {
        TestSession session;
        const QString path = content.isNull() ? session.path("none.ini") : session.writeFile("m.ini", content);
        expectDefaults(MainSettings(path), session);
    }
}

TEST(MainSettings, SaveThenLoadRoundTrips)
{
    TestSession session;
    // The loads below show how the fields map: 104 is the profile, 12 the category, FinishShutdown
    // is finish action 2, false and true are the video and audio panel flags, and 4 is the job
    // count.
    const SavedSettings state{session.home() + "out put/", 104, 12, FinishShutdown, false, true, 4,
                              session.home() + "clips"};
    const QString path = session.path("m.ini");
    MainSettings(path).save(state);

    const MainSettings loaded(path);
    EXPECT_FALSE(loaded.videoPanelFirst());
    EXPECT_TRUE(loaded.audioPanelFirst());
    EXPECT_EQ(loaded.outputFolder(), state.outputFolder);
    EXPECT_EQ(loaded.category(), 12);
    EXPECT_EQ(loaded.profile(1), 104);
    EXPECT_EQ(loaded.finishAction(), 2);
    EXPECT_EQ(loaded.jobChoice(), 4);
    EXPECT_EQ(loaded.lastAddFolder(), state.lastAddFolder);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The exact text fixes the section order as output, profiles, plane and input, with booleans
    // written as 0 and 1.
    EXPECT_EQ(file.readAll(), "[output]\npath=" + state.outputFolder.toUtf8()
                                  + "\njobs=4\n[profiles]\nselcetsubindex=104\nselcetindex=12\nFinishSelcet=2\n"
                                    "[plane]\nvideo=0\naudio=1\n[input]\nlastfolder="
                                  + state.lastAddFolder.toUtf8() + "\n");
}

// An output folder whose name holds a line break, or blanks at its ends, is
// the folder the next run writes to; a file saved with a byte-order mark in
// front keeps its first section.
TEST(MainSettings, EveryFolderNameAndEveryFileReadsBackWhole)
{
    TestSession session;
    const QString path = session.path("m.ini");
    // A folder name holding a line break or blanks at its ends must come back unchanged, and the
    // keys after it must still parse.
    for (const QString& folder : {session.home() + "two\nlines/", session.home() + " blank at both ends /"}) {
        MainSettings(path).save(SavedSettings{folder, 104, 12, FinishOpenFolder, false, false, 2, {}});
        const MainSettings loaded(path);
        EXPECT_EQ(loaded.outputFolder(), folder);
        EXPECT_EQ(loaded.profile(1), 104) << "the keys after the folder are read too";
        EXPECT_FALSE(loaded.videoPanelFirst());
    }
    // A byte-order mark before the first header and CRLF line endings still leave [output]
    // readable.
    const MainSettings marked(session.writeFile("bom.ini", "\xEF\xBB\xBF[output]\r\npath=/v/\r\n[profiles]\r\nselcetsubindex=27\r\n"));
    EXPECT_EQ(marked.outputFolder(), "/v/");
    EXPECT_EQ(marked.profile(1), 27);
}

TEST(MainSettings, AFailedWriteStopsTheSaveThere)
{
    TestSession session;
    const QString blocker = session.writeFile("blocker", "x");
    // A regular file stands where the settings folder should be, so the write cannot succeed.
    MainSettings settings(blocker + "/m.ini");
    EXPECT_THROW(settings.save(SavedSettings{}), AppError);
}

} // namespace
