/*
 * Checks how the settings file names and folder follow from the name the program was started
 * under, and where the program folder is taken from.
 */
#include "shell/ProgramNames.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(ProgramNames, SettingsFilesFollowTheExecutableName)
{
    struct Case {
        const char* exe;
        const char* base;
        const char* main;
        const char* profiles;
    };
    // A trailing .exe is dropped whatever its case, and only as a suffix, so "exe" alone stays.
    // The settings files keep just the text before the first dot: "My.Conv.exe" has base "My.Conv"
    // but uses "My.ini" and "pro My.ini".
    const Case cases[] = {
        {"VideoConverter", "VideoConverter", "VideoConverter.ini", "pro VideoConverter.ini"},
        {"MyConv.exe", "MyConv", "MyConv.ini", "pro MyConv.ini"},
        {"MyConv.EXE", "MyConv", "MyConv.ini", "pro MyConv.ini"},
        {"My.Conv", "My.Conv", "My.ini", "pro My.ini"},
        {"My.Conv.exe", "My.Conv", "My.ini", "pro My.ini"},
        {"ipod video converter", "ipod video converter", "ipod video converter.ini", "pro ipod video converter.ini"},
        {"exe", "exe", "exe.ini", "pro exe.ini"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(appBaseName(c.exe), c.base) << c.exe;
        EXPECT_EQ(mainSettingsFileName(appBaseName(c.exe)), c.main) << c.exe;
        EXPECT_EQ(profileSettingsFileName(appBaseName(c.exe)), c.profiles) << c.exe;
    }
}

TEST(ProgramNames, FoldersComeFromTheSession)
{
    TestSession session;
    EXPECT_EQ(settingsFolder(), session.configFolder());
    // With XDG_CONFIG_HOME unset, the folder falls back to .config/ under the session's home.
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(settingsFolder(), session.home() + ".config/");
}

TEST(ProgramNames, TheNameStartedByWithTheRealExecutablesFolder)
{
    struct Case {
        const char* startedAs;
        const char* executable;
        const char* folder;
        const char* name;
    };
    // The name comes from the way the program was started and the folder from the real executable,
    // so a link keeps its own name. An empty start name falls back to the executable's name.
    const Case cases[] = {
        {"/usr/lib/videoconverter/VideoConverter", "/usr/lib/videoconverter/VideoConverter", "/usr/lib/videoconverter/",
         "VideoConverter"},
        {"VideoConverter", "/usr/lib/videoconverter/VideoConverter", "/usr/lib/videoconverter/", "VideoConverter"},
        {"/home/me/bin/qolva conv", "/opt/vc/VideoConverter", "/opt/vc/", "qolva conv"},
        {"./My.Conv", "/opt/vc/VideoConverter", "/opt/vc/", "My.Conv"},
        {"", "/opt/vc/VideoConverter", "/opt/vc/", "VideoConverter"},
    };
    for (const Case& c : cases) {
        const ProgramLocation location = programLocation(c.startedAs, c.executable);
        EXPECT_EQ(location.programDir, c.folder) << c.startedAs;
        EXPECT_EQ(location.exeFileName, c.name) << c.startedAs;
    }
}
