// Installing into a prefix, as a user does, and starting the installed
// program from it.

#include "joblist/MediaFileTypes.h"
#include "shell/MainWindow.h"
#include "skin/Pictures.h"
#include "support/ScriptedDesktop.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// exitCode stays -1 unless the process ended normally.
struct Outcome {
    int exitCode = -1;
    QString output;
};

Outcome run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Merged channels, so output holds the error stream as well and the failure messages show it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display named, the tools run headless, and --help must work without a window.
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // After two minutes the process is killed, and the wait that follows makes sure it has ended
    // before its output is read.
    if (!process.waitForFinished(120000))
        process.kill();
    process.waitForFinished();
    // A crash or a kill reads as -1, so it never passes as exit code 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// The desktop entry's one line that starts with the key.
QString entryValue(const QString& entry, const QString& key)
{
    QFile file(entry);
    // The open is not checked: a missing file reads as empty, and the function then returns an
    // empty string.
    file.open(QIODevice::ReadOnly);
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Matching "key=" keeps a key such as "Icon" from matching a longer key that starts the
        // same way. The first matching line wins.
        if (line.startsWith((key + '=').toUtf8()))
            return QString::fromUtf8(line.mid(key.size() + 1));
    }
    return {};
}

struct Installed : ::testing::Test {
    // The install runs once for the whole suite, and each test first checks its exit code.
    static void SetUpTestSuite()
    {
        // QTemporaryDir replaces the XXXXXX and removes the directory when it is deleted. The
        // blank in the name tests paths that hold spaces.
        prefix = new QTemporaryDir(QDir::tempPath() + "/vc install XXXXXX");
        // Installs the build directory into the temporary prefix, as a user's cmake --install
        // would.
        installRun = run(VC_CMAKE_COMMAND, {"--install", VC_BUILD_DIR, "--prefix", root()});
    }
    static void TearDownTestSuite() { delete prefix; }

    // A prefix with a blank in its name, as a home folder may have.
    static QString root() { return prefix->path(); }
    // Ends in a slash, so file names are appended directly.
    static QString programFolder() { return root() + "/lib/videoconverter/"; }

    static QTemporaryDir* prefix;
    static Outcome installRun;
};
// The static members are defined here; prefix stays null until SetUpTestSuite runs.
QTemporaryDir* Installed::prefix = nullptr;
Outcome Installed::installRun;

TEST_F(Installed, TheLauncherStartsTheProgramOfThePrefix)
{
    ASSERT_EQ(installRun.exitCode, 0) << installRun.output.toStdString();
    const QFileInfo launcher(root() + "/bin/VideoConverter");
    EXPECT_TRUE(launcher.isSymLink());
    // bin holds only a link, and the program itself lives in the lib folder.
    EXPECT_EQ(launcher.symLinkTarget(), programFolder() + "VideoConverter");
    EXPECT_TRUE(QFileInfo(programFolder() + "register.dat").isExecutable());

    const Outcome help = run(launcher.filePath(), {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Started through the link, the program reports the link target's folder as its own, not bin.
    EXPECT_TRUE(help.output.contains("Program folder: " + programFolder() + '\n')) << help.output.toStdString();

    // Everything the window needs is in the installed folder.
    TestSession session;
    ScriptedDesktopScope desktop;
    // A window built from the installed folder alone. startedUp and the absence of messages show
    // it found everything it reads.
    MainWindow main(ProgramLocation{programFolder(), "VideoConverter"});
    main.show();
    EXPECT_TRUE(main.startedUp());
    EXPECT_TRUE(desktop->messages.isEmpty());
}

TEST_F(Installed, TheDesktopEntryIsValidAndStartsTheLauncher)
{
    ASSERT_EQ(installRun.exitCode, 0) << installRun.output.toStdString();
    const QString entry = root() + "/share/applications/videoconverter.desktop";
    ASSERT_TRUE(QFile::exists(entry));
    const Outcome validation = run("desktop-file-validate", {entry});
    EXPECT_EQ(validation.exitCode, 0) << validation.output.toStdString();
    // Warnings leave the exit code at 0, so the empty output is checked as well.
    EXPECT_EQ(validation.output, "") << "no warnings either";
    // Exec quotes the path because the prefix holds a blank; %F passes the chosen files.
    EXPECT_EQ(entryValue(entry, "Exec"), '"' + root() + "/bin/VideoConverter\" %F");
    EXPECT_EQ(entryValue(entry, "Icon"), "videoconverter");
    // One PNG per size in ProgramIconSizes, each exactly that size square.
    for (const int size : ProgramIconSizes) {
        const QImage icon(root() + QStringLiteral("/share/icons/hicolor/%1x%1/apps/videoconverter.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    }
}

// The manual page is the help of the installed program, naming its folder;
// the other files a desktop and a shell look for are where they look.
TEST_F(Installed, TheManualPageNamesTheInstalledProgramFolder)
{
    ASSERT_EQ(installRun.exitCode, 0) << installRun.output.toStdString();
    // The path is passed as $0, so the blank survives the shell. MANWIDTH=200 keeps the long
    // folder path on one line so contains() can find it.
    const Outcome manual = run("sh", {"-c", "MANWIDTH=200 man -l \"$0\"", root() + "/share/man/man1/VideoConverter.1.gz"});
    EXPECT_EQ(manual.exitCode, 0) << manual.output.toStdString();
    EXPECT_TRUE(manual.output.contains(programFolder())) << manual.output.toStdString();
    for (const char* option : {"--convert", "--profile SLOT|NAME", "--cut START-END", "--version"})
        EXPECT_TRUE(manual.output.contains(QString::fromUtf8(option))) << option;
    // The page must name only the installed folder and never the build directory.
    EXPECT_FALSE(manual.output.contains(VC_BUILD_DIR)) << manual.output.toStdString();

    for (const char* file : {"/share/icons/hicolor/scalable/apps/videoconverter.svg",
                             "/share/bash-completion/completions/VideoConverter",
                             "/share/metainfo/org.videoconverter.videoconverter.metainfo.xml"})
        EXPECT_TRUE(QFileInfo(root() + file).isFile()) << file;
    const Outcome metainfo =
        run("appstreamcli", {"validate", "--no-net", root() + "/share/metainfo/org.videoconverter.videoconverter.metainfo.xml"});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output.toStdString();
}

// A file manager offers the program for every type the add-files dialog
// takes, as far as the desktop's type database knows the type.
TEST_F(Installed, TheEntryClaimsTheMediaTypesTheProgramReads)
{
    ASSERT_EQ(installRun.exitCode, 0) << installRun.output.toStdString();
    const QStringList claimed = entryValue(root() + "/share/applications/videoconverter.desktop", "MimeType")
                                    .split(';', Qt::SkipEmptyParts);
    const QMimeDatabase types;
    for (const FileTypeFilter& filter : addFilesFilters()) {
        for (const QString& pattern : filter.patterns.split(';', Qt::SkipEmptyParts)) {
            // "*.*" matches every file and names no type, so it is skipped.
            if (pattern == "*.*")
                continue;
            // The type is looked up by the extension alone, for example "*.avi" becomes "x.avi".
            const QList<QMimeType> candidates = types.mimeTypesForFileName("x." + pattern.section('.', -1));
            // Extensions the database does not know are skipped rather than counted as failures.
            if (candidates.isEmpty())
                continue;
            EXPECT_TRUE(std::any_of(candidates.begin(), candidates.end(),
                                    [&](const QMimeType& type) { return claimed.contains(type.name()); }))
                << pattern.toStdString() << " is " << candidates.first().name().toStdString();
        }
    }
    // In the other direction, every claimed type must be known to the database.
    for (const QString& type : claimed)
        EXPECT_TRUE(types.mimeTypeForName(type).isValid()) << type.toStdString();
}

} // namespace
