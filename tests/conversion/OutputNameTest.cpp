#include "JobSetup.h"

#include "conversion/JobPreparation.h"
#include "conversion/OutputName.h"
#include "platform/AppError.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace ListText;

TEST(OutputFolder, TheTextIsOneAbsoluteFolder)
{
    TestSession session;
    const QString home = session.home();
    const std::pair<QString, QString> cases[] = {
        {"~", home},
        {"~/Videos", home + "Videos/"},
        {"Videos/new", home + "Videos/new/"}, // not where the program happens to run
        {"./Videos", home + "Videos/"},
        {"~other", home + "~other/"},
        {"/srv/out/../films/", "/srv/films/"},
        {"/", "/"},
    };
    for (const auto& [text, folder] : cases)
        EXPECT_EQ(outputFolderPath(text), folder) << text.toStdString();
    for (const QString text : {"", "   "}) {
        try {
            outputFolderPath(text);
            ADD_FAILURE() << "an empty text names no folder: '" << text.toStdString() << "'";
        } catch (const AppError& refusal) {
            EXPECT_TRUE(refusal.text().startsWith("No output folder is given.")) << refusal.text().toStdString();
        }
    }
}

TEST(OutputFolder, TheWholePathIsMadeAndAnUnusableOneRefused)
{
    TestSession session;
    EXPECT_EQ(PrepareOutputFolder("~/one/two/three"), session.path("one/two/three/"));
    EXPECT_TRUE(QFileInfo(session.path("one/two/three")).isDir());

    session.writeFile("plain", "not a folder");
    for (const QString text : {"~/plain", "~/plain/sub"}) {
        try {
            PrepareOutputFolder(text);
            ADD_FAILURE() << text.toStdString();
        } catch (const AppError& refusal) {
            const QString says = "The output folder '" + outputFolderPath(text) + "' cannot be made: ";
            EXPECT_TRUE(refusal.text().startsWith(says)) << refusal.text().toStdString();
        }
    }
}

struct Names : ::testing::Test {
    TestSession session;
    QString folder = session.home();

    QString reserve(const QString& caption, const QString& extension = ".mp4")
    {
        const QString path = ReserveOutputPath(folder, caption, extension);
        EXPECT_EQ(QFileInfo(path).absolutePath() + '/', folder) << "the output stays in its folder";
        EXPECT_TRUE(QFileInfo(partialOutputPath(path)).isFile()) << "the name is reserved";
        EXPECT_FALSE(QFile::exists(path)) << "nothing is written under the final name";
        return path.mid(folder.size());
    }
};

// Each reservation takes a name no other job can take; a name is taken by a
// final file or by a partial one.
TEST_F(Names, EachJobTakesAFreeName)
{
    const std::pair<const char*, const char*> steps[] = {
        {"clip", "clip.mp4"},
        {"clip", "clip_1.mp4"},
        {"clip", "clip_2.mp4"},
        // A caption has no extension left: its dots are part of the name, so
        // neighbours that differ after a dot keep apart.
        {"trip.day1", "trip.day1.mp4"},
        {"trip.day2", "trip.day2.mp4"},
        {"trip.day1", "trip.day1_1.mp4"},
        {"many.dots.in.name", "many.dots.in.name.mp4"},
        {"many.dots.in.name", "many.dots.in.name_1.mp4"},
    };
    for (const auto& [caption, name] : steps)
        EXPECT_EQ(reserve(caption), name) << caption;

    session.writeFile("done.mp4", "a finished file");
    session.writeFile(".busy.vcpart.mp4", "");
    EXPECT_EQ(reserve("done"), "done_1.mp4");
    EXPECT_EQ(reserve("busy"), "busy_1.mp4");
}

TEST_F(Names, CaptionsCannotLeaveTheFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"../../etc/passwd", "____etc_passwd.mp4"},
        {"a/b.c", "a_b.c.mp4"},
        {"..", "_.mp4"},
        {"my..clip", "my_clip.mp4"},
        {"a/", "a_.mp4"},
    };
    for (const auto& [caption, name] : cases)
        EXPECT_EQ(reserve(caption), name) << caption;
    EXPECT_EQ(reserve("a/b.c"), "a_b.c_1.mp4") << "the whole caption before the number";
}

// The partial name, "." + name + ".vcpart", must fit into a file name of 255
// bytes too: a final name keeps within 247.
TEST_F(Names, LongCaptionsAreShortenedToTheNameLimit)
{
    const QString e121 = QString(121, QChar(0xe9));
    const std::pair<QString, QString> cases[] = {
        {QString(243, 'x'), QString(243, 'x') + ".mp4"},       // exactly 247 bytes
        {QString(243, 'w') + "y", QString(243, 'w') + ".mp4"}, // one byte more
        {QString(255, 'z'), QString(243, 'z') + ".mp4"},       // the longest name a file can have
        {QString(200, QChar(0xe9)), e121 + ".mp4"},            // two bytes each, never cut in half
        {QString(242, 'a') + "." + QString(10, 'b') + ".c", QString(242, 'a') + ".mp4"}, // no ".." at the cut
    };
    for (const auto& [caption, name] : cases)
        EXPECT_EQ(reserve(caption), name) << caption.size() << " characters";
    // The second conversion of a 255-byte name shortens it before its number.
    EXPECT_EQ(reserve(QString(255, 'z')), QString(241, 'z') + "_1.mp4");
}

TEST(JobPreparation, TheFolderIsMadeAndTheNameReservedOnlyForAJobThatCanRun)
{
    TestSession session;
    JobSetup job;
    job.select(27).size("320x240").video(Normal).audio(Normal);
    SourceFacts info = exampleFacts();
    info.Duration = "00:00:00";
    const PreparedJob prepared = PrepareJob(job.settings(), {info, FileTimes{}, "clip"}, "~/videos/new", {});
    EXPECT_EQ(prepared.record.duration_ms, 0);
    EXPECT_EQ(prepared.outputFolder, session.path("videos/new/"));
    EXPECT_EQ(prepared.record.output_file, session.path("videos/new/clip.mp4"));
    EXPECT_TRUE(QFileInfo(session.path("videos/new/.clip.vcpart.mp4")).isFile());

    info.VideoBitrate = "N/A";
    job.video(OriginalVideo);
    EXPECT_THROW(PrepareJob(job.settings(), {info, FileTimes{}, "broken"}, "~/elsewhere", {}), AppError);
    EXPECT_FALSE(QFile::exists(session.path("elsewhere"))) << "nothing is made for a job that cannot run";
}

} // namespace
