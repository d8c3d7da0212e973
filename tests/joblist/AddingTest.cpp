#include "JobListFixture.h"

#include "conversion/JobSettings.h"
#include "conversion/PlannedBitrate.h"
#include "joblist/DirDialog.h"
#include "joblist/MediaFileTypes.h"
#include "joblist/OutputSizeText.h"
#include "skin/ImageButton.h"
#include "support/Processes.h"

#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

QSet<QString> asSet(const QStringList& list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

TEST_F(JobListWindow, FilesFromTheDialogBecomeCheckedRowsWithTheirFacts)
{
    start();
    const QString in = folder("in");
    const QString avi = copyClip(Clip::Mpeg4Mp3Avi, in + "clip.avi");
    const QString mp4 = copyClip(Clip::H264AacMp4, in + "my clip.v2.mp4");
    const QString quoted = copyClip(Clip::Mpeg4Mp3Avi, in + "say \"hi\".avi");
    const QString wav = copyClip(Clip::Wav, in + "Grüße.wav");
    const QString dash = copyClip(Clip::Mpeg4Mp3Avi, in + "-dash.avi");
    const QString notes = writeFile(in + "notes.avi", "not a film\n");
    const QString empty = writeFile(in + "empty.avi", "");
    QDir().mkpath(in + "folder.avi");
    ASSERT_EQ(mkfifo(QFile::encodeName(in + "pipe.avi").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(in + "nowhere.avi", in + "gone.avi"));

    addFiles({avi, notes, mp4, quoted, empty, wav, in + "folder.avi", dash, in + "pipe.avi", in + "gone.avi"});

    ASSERT_EQ(desktop->fileRequests.size(), 1);
    EXPECT_EQ(desktop->fileRequests[0].filters, addFilesDialogFilters());
    EXPECT_TRUE(desktop->fileRequests[0].showHidden);
    EXPECT_TRUE(lv().isVisible());
    EXPECT_EQ(captions(), QStringList({"clip", "my clip.v2", "say \"hi\"", "Grüße", "-dash"}));
    EXPECT_EQ(reports(), QStringList({"notes.avi is not support!", "empty.avi is not support!",
                                      "folder.avi is not support!", "pipe.avi is not support!",
                                      "gone.avi is not support!"}));
    EXPECT_EQ(column(1), QStringList({"640x480", "640x480", "640x480", "320x240", "640x480"}));
    EXPECT_EQ(column(2), QStringList(5, "00:00:03"));
    EXPECT_EQ(column(4), QStringList(5, "Status"));
    EXPECT_EQ(sourcePaths(), QStringList({avi, mp4, quoted, wav, dash}));
    ASSERT_EQ(list().FileInfos.size(), 5u);
    ASSERT_EQ(list().FileTimes.size(), 5u);

    const JobSettings settings{main().profiles().profile(), main().profiles().lists().state()};
    for (int row = 0; row < 5; ++row) {
        const SourceFacts& info = list().FileInfos[size_t(row)];
        EXPECT_EQ(lv().topLevelItem(row)->checkState(0), Qt::Checked) << row;
        EXPECT_EQ(list().FileTimes[size_t(row)].Duration, 3) << row;
        EXPECT_EQ(list().FileTimes[size_t(row)].CutBegin, 0) << row;
        EXPECT_EQ(list().FileTimes[size_t(row)].CutEnd, 3) << row;
        EXPECT_FALSE(column(3)[row].isEmpty()) << row;
        EXPECT_EQ(column(3)[row], EstimateOutputSize(PlannedOutputBitrate(settings, info), 3)) << row;
    }
    const SourceFacts& aviFacts = list().FileInfos[0];
    EXPECT_EQ(aviFacts.VideoCodec, "mpeg4");
    EXPECT_EQ(aviFacts.FrameRate, " 25.00 tb(r)");
    EXPECT_EQ(aviFacts.AudioCodec, "mp3");
    EXPECT_GT(aviFacts.VideoBitrate.toInt(), 300);
    EXPECT_GT(aviFacts.AudioBitrate.toInt(), 100);
    const SourceFacts& wavFacts = list().FileInfos[3];
    EXPECT_EQ(wavFacts.FrameSize, "320x240");
    EXPECT_EQ(wavFacts.VideoBitrate, "0");
    EXPECT_EQ(wavFacts.AudioBitrate, "1411");
    EXPECT_EQ(wavFacts.VideoCodec, "");
    EXPECT_EQ(wavFacts.AudioCodec, "pcm_s16le");
    EXPECT_EQ(wavFacts.SampleRate, " 44100 Hz");
    EXPECT_EQ(wavFacts.Channels, " stereo");

    EXPECT_EQ(list().CurrentIndex, 4);
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(list().PreviewItem, 0);
    EXPECT_EQ(main().skinObjects().alltime->text(), "00:00:03");
    EXPECT_TRUE(main().bt_remove->isEnabled());
    EXPECT_TRUE(main().bt_start->isEnabled());
}

TEST_F(JobListWindow, AFileThatFailsIsTriedOnceMoreThenReported)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    const QString a = writeFile(in + "a.avi", description("00:00:10"));
    const QString bad = writeFile(in + "bad.avi", "bad.avi: Invalid data found when processing input\r\n");
    const QString b = writeFile(in + "b.avi", description("00:00:20"));
    addFiles({a, bad, b});
    EXPECT_EQ(encoderRuns(), QStringList({a, bad, bad, b}));
    EXPECT_EQ(captions(), QStringList({"a", "b"}));
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_EQ(desktop->messages[0].text, "bad.avi is not support!");
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Information);
    EXPECT_EQ(desktop->messages[0].buttons, Desktop::Buttons::Ok);
}

TEST_F(JobListWindow, CancellingTheDialogAddsNothingButSelectsTheFirstRow)
{
    startWithStandInEncoder();
    addFiles({});
    EXPECT_FALSE(lv().isVisible()) << "the list shows from the first confirmed dialog on";
    EXPECT_EQ(lv().topLevelItemCount(), 0);

    addDescribed({{"a", "00:00:10"}, {"b", "00:00:20"}});
    lv().clearSelection();
    addFiles({});
    EXPECT_EQ(lv().topLevelItemCount(), 2);
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_EQ(main().skinObjects().alltime->text(), "00:00:10");
}

TEST_F(JobListWindow, AFileMayBeAddedTwice)
{
    startWithStandInEncoder();
    const QString a = writeFile(folder("in") + "a.avi", description("00:00:10"));
    addFiles({a, a});
    EXPECT_EQ(sourcePaths(), QStringList({a, a}));
}

TEST_F(JobListWindow, TheFolderScanTakesTheKnownVideoTypesOfOneLevel)
{
    start();
    const QString scan = folder("scan");
    copyClip(Clip::Mpeg4Mp3Avi, scan + "one.AVI");
    copyClip(Clip::H264AacMp4, scan + "two.mp4");
    copyClip(Clip::H264AacMp4, scan + "three.mov");
    copyClip(Clip::Mkv, scan + "four.mkv");
    copyClip(Clip::Mpeg4Mp3Avi, scan + "noext");
    writeFile(scan + "notes.txt", "text");
    writeFile(scan + "fake.wmv", "not a film");
    QDir().mkpath(scan + "sub.avi");
    copyClip(Clip::Mpeg4Mp3Avi, scan + "sub.avi/inner.avi");

    addFolder(scan);
    EXPECT_EQ(desktop->execTitles, QStringList({"File Directory"}));
    EXPECT_TRUE(lv().isVisible());
    EXPECT_EQ(asSet(captions()), QSet<QString>({"one", "two"}));
    EXPECT_EQ(asSet(reports()), QSet<QString>({"fake.wmv is not support!", "sub.avi is not support!"}));
    EXPECT_EQ(asSet(sourcePaths()), QSet<QString>({scan + "one.AVI", scan + "two.mp4"}));
    EXPECT_EQ(list().selectedRow(), 0);
    EXPECT_TRUE(main().bt_remove->isEnabled());

    // A folder with nothing the scan knows adds and reports nothing.
    desktop->messages.clear();
    addFolder(folder("scan/sub.avi/nothing here"));
    EXPECT_EQ(lv().topLevelItemCount(), 2);
    EXPECT_TRUE(desktop->messages.isEmpty());
}

TEST_F(JobListWindow, ACancelledFolderChooserAddsNothing)
{
    startWithStandInEncoder();
    desktop->dialogSteps.push_back([](QDialog& dialog) {
        static_cast<Tfm_dir&>(dialog).btn_cancel->click();
        return dialog.result();
    });
    main().addFolder();
    EXPECT_FALSE(lv().isVisible());
    EXPECT_EQ(lv().topLevelItemCount(), 0);
    EXPECT_TRUE(encoderRuns().isEmpty());
}

// Clips in a folder, described to the stand-in encoder; returns their paths.
QStringList describedFolder(JobListWindow& test, const QString& name, int count)
{
    const QString in = test.folder(name);
    QStringList files;
    for (int i = 0; i < count; ++i)
        files.append(test.writeFile(in + QStringLiteral("clip%1.avi").arg(i, 3, 10, QChar('0')),
                                    description("00:00:10")));
    return files;
}

TEST_F(JobListWindow, AFolderOf300ClipsIsAddedWhileTheWindowGoesOn)
{
    startWithStandInEncoder();
    describedFolder(*this, "many", 300);

    // What the user sees and does while the folder is added.
    QSet<QString> hints;
    int ticks = 0;
    int removed = 0;
    QTimer observer;
    QObject::connect(&observer, &QTimer::timeout, [&] {
        ++ticks;
        hints.insert(main().skinObjects().hint->text());
        if (ticks == 1) {
            main().addFiles();
            main().addFolder();
        }
        if (removed == 0 && lv().topLevelItemCount() >= 10) {
            select({0});
            main().removeSelected();
            ++removed;
        }
    });
    observer.start(5);
    addFolder(folder("many"));
    observer.stop();

    EXPECT_EQ(lv().topLevelItemCount(), 299);
    EXPECT_EQ(encoderRuns().size(), 300);
    EXPECT_GT(ticks, 100) << "events went on being processed";
    EXPECT_GT(hints.size(), 50) << "the hint line names the file being added";
    EXPECT_TRUE(desktop->fileRequests.isEmpty()) << "no second add while one runs";
    EXPECT_EQ(desktop->execTitles.size(), 1);
    EXPECT_EQ(main().skinObjects().hint->text(), "");
    // The rows and the facts beside them stayed in step.
    for (int row = 0; row < lv().topLevelItemCount(); ++row)
        EXPECT_TRUE(sourcePaths()[row].endsWith(captions()[row] + ".avi")) << row;
    EXPECT_FALSE(list().isAdding());
}

TEST_F(JobListWindow, ClosingTheWindowEndsALongAdd)
{
    startWithStandInEncoder();
    describedFolder(*this, "many", 300);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (lv().topLevelItemCount() >= 5 && main().isVisible())
            main().close();
    });
    closer.start(5);
    addFolder(folder("many"));
    closer.stop();

    EXPECT_FALSE(main().isVisible());
    EXPECT_LT(lv().topLevelItemCount(), 20);
    // The file being probed when the window closed is left out.
    EXPECT_GE(encoderRuns().size(), lv().topLevelItemCount());
    EXPECT_LE(encoderRuns().size(), lv().topLevelItemCount() + 1);
    EXPECT_TRUE(waitUntil([this] { return processesMentioning(programDir + "register.dat").isEmpty(); }, 5000));
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_FALSE(list().isAdding());
    EXPECT_TRUE(QFile::exists(session.configFolder() + "VideoConverter.ini"));
}

TEST_F(JobListWindow, AProbeThatStallsIsEndedAtItsDeadlineAndReportedWithoutASecondAttempt)
{
    startWithStandInEncoder();
    list().setProbeDeadline(500);
    const QString in = folder("in");
    const QString a = writeFile(in + "a.avi", description("00:00:10"));
    const QString stalls = writeFile(in + "stalls.avi", description("00:00:10"));
    const QString b = writeFile(in + "b.avi", description("00:00:20"));
    addFiles({a, stalls, b});
    EXPECT_EQ(captions(), QStringList({"a", "b"}));
    EXPECT_EQ(encoderRuns(), QStringList({a, stalls, b}));
    EXPECT_EQ(reports(), QStringList({"stalls.avi is not support!"}));
    EXPECT_TRUE(waitUntil([this] { return processesMentioning(programDir + "register.dat").isEmpty(); }, 5000));
}

TEST_F(JobListWindow, AConversionStartedDuringAnAddEndsIt)
{
    startWithStandInEncoder();
    const QString in = folder("in");
    QStringList files;
    for (const char* name : {"a", "b", "slow", "c", "d"})
        files.append(writeFile(in + name + ".avi", description("00:00:10")));
    QTimer starter;
    QObject::connect(&starter, &QTimer::timeout, [&] {
        if (main().skinObjects().hint->text() == "Adding slow.avi" && !main().state().Converting) {
            main().state().Converting = true;
            list().CurrentIndex = 0;
        }
    });
    starter.start(5);
    addFiles(files);
    starter.stop();

    EXPECT_EQ(captions(), QStringList({"a", "b", "slow"})) << "the file being probed still comes in";
    EXPECT_EQ(list().CurrentIndex, 0) << "the running job's row stays where it is";
    EXPECT_EQ(main().skinObjects().hint->text(), "Adding slow.avi") << "the hint line is the conversion's now";
}

TEST_F(JobListWindow, AFolderThatVanishesDuringTheScanEndsInReports)
{
    startWithStandInEncoder();
    describedFolder(*this, "going", 8);
    QTimer remover;
    QObject::connect(&remover, &QTimer::timeout, [&] {
        if (lv().topLevelItemCount() >= 1)
            QDir(session.path("going")).removeRecursively();
    });
    remover.start(2);
    addFolder(session.path("going"));
    remover.stop();

    EXPECT_GE(lv().topLevelItemCount(), 1);
    EXPECT_LT(lv().topLevelItemCount(), 8);
    for (const QString& report : reports())
        EXPECT_TRUE(report.endsWith(".avi is not support!")) << report.toStdString();
    EXPECT_LE(lv().topLevelItemCount() + reports().size(), 8);
}

} // namespace
