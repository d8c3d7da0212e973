#include "conversion/JobPreparation.h"
#include "joblist/FileListView.h"
#include "preview/CutterDialog.h"
#include "preview/PreviewPlayer.h"
#include "probe/TimeText.h"
#include "profiles/SettingsDialog.h"
#include "skin/ImageButton.h"
#include "shell/MainWindow.h"
#include "skin/ImageButton.h"
#include "skin/SkinForm.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestClips.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

#include <array>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

constexpr int StatusColumn = 4;

bool onRealDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// How far apart two pictures of the same size are: the mean difference of
// their channels, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888).scaled(x.size());
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (double(x.width()) * x.height() * 3);
}

// What the standard descriptors refer to. A library that closes one that is
// not its own lets the next connection or file take its number, and the
// stray closes that follow end that connection (the program's X connection
// among them).
struct Descriptor {
    bool open = false;
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const Descriptor&) const = default;
};
std::array<Descriptor, 3> standardDescriptors()
{
    std::array<Descriptor, 3> found;
    for (int fd = 0; fd < 3; ++fd) {
        struct stat info {};
        if (fstat(fd, &info) == 0)
            found[size_t(fd)] = {true, info.st_dev, info.st_ino};
    }
    return found;
}

// The frame of the clip at the given millisecond, as ffmpeg decodes it.
QImage frameAt(const QString& clip, qint64 ms, const QString& folder)
{
    const QString file = folder + QStringLiteral("frame_%1.bmp").arg(ms);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-ss", QString::number(double(ms) / 1000, 'f', 3), "-i", clip,
                            "-frames:v", "1", "-s", "320x240", file});
    ffmpeg.waitForFinished(60000);
    return QImage(file);
}

struct Preview : ::testing::Test {
    TestSession session;
    ScriptedDesktopScope desktop;
    std::unique_ptr<MainWindow> window;

    MainWindow& main() { return *window; }
    CutterDialog& cutter() { return main().cutter(); }
    PreviewPlayer& player() { return main().player(); }
    const FileListModel& files() { return main().files(); }
    ImageButton* button(const char* name) { return main().findChild<ImageButton*>(name); }
    QString status(int row) { return files().file(files().idAt(row))->status; }
    QString shownTime() { return main().skinObjects().playTime->text(); }
    QWidget* video(QWidget& panel) { return panel.findChild<QWidget*>(QStringLiteral("video")); }

    // A click on a skin object of the main window or the cutter, as the skin
    // reports it.
    void click(const char* object)
    {
        SkinObject* source = SkinControl::findObject(main().skin().skinForm(&main().canvas()), QString::fromLatin1(object));
        if (!source)
            source = SkinControl::findObject(main().skin().skinForm(&cutter()), QString::fromLatin1(object));
        ASSERT_NE(source, nullptr) << object;
        main().skinClicked(source);
    }

    void SetUp() override
    {
        window = std::make_unique<MainWindow>(testProgram());
        main().show();
        main().findChild<QLineEdit*>("ed_output")->setText(session.path("out/"));
    }

    void add(const QStringList& names, int seconds)
    {
        QStringList paths;
        for (const QString& name : names) {
            paths.append(session.path(name));
            QFile::copy(testClip(Clip::H264AacMp4, seconds), paths.last());
        }
        desktop->fileChoices.push_back(paths);
        main().addFiles();
        ASSERT_TRUE(waitUntil([this] { return !main().adder().isAdding(); }, 60000));
    }

    // A click on the file's row, as the user selects it.
    void select(int row)
    {
        FileListView& list = main().fileList();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualRect(list.model()->index(row, FileListModel::FrameSizeColumn)).center());
        ASSERT_EQ(list.selectedFile(), files().idAt(row));
    }

    bool timeMoves() { return waitUntil([this] { return shownTime() != "00:00:00"; }, 15000); }
    // The player has reported a position: the file is really playing.
    bool positionMoves()
    {
        return waitUntil([this] { return player().position.ReportedPosition > 0; }, 15000);
    }
    // Pauses once the file has played past `seconds` and its position has
    // come to rest; returns that position. The time shown is the nearest
    // second of the last tick before the pause.
    qint64 pauseAfter(double seconds, const char* pauseObject = "pause")
    {
        EXPECT_TRUE(waitUntil([&] { return player().position.ReportedPosition > seconds; }, 15000));
        click(pauseObject);
        EXPECT_TRUE(player().isPaused());
        for (qint64 last = -1; last != player().positionMs();) {
            last = player().positionMs();
            waitUntil([] { return false; }, 300);
        }
        return player().positionMs();
    }

    // Press, drag and release on the main window's seek bar.
    void seekTo(int barPosition)
    {
        SkinObject* bar = main().skinObjects().playBar;
        main().skinPressed(bar);
        bar->setPosition(barPosition);
        main().skinScrollTracked(bar, barPosition);
        main().skinReleased(bar);
    }

    // On a real display the player draws into the panel: the picture there is
    // no longer the panel's black.
    void expectPictureIn(QWidget& panel)
    {
        if (!onRealDisplay())
            return;
        QWidget* window = video(panel);
        ASSERT_NE(window, nullptr);
        const bool drawn = waitUntil(
            [&] {
                const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
                return !shot.isNull() && meanDifference(shot, QImage(shot.size(), QImage::Format_RGB888)) > 20;
            },
            10000);
        EXPECT_TRUE(drawn) << "the video is drawn inside its panel";
    }
};

TEST_F(Preview, PlaysTheSelectedFileEndsByItselfAndPlaysAgain)
{
    add({"clip.mp4"}, 3);
    select(0);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        button("bt_play")->click();
        EXPECT_TRUE(player().isPlaying());
        EXPECT_EQ(status(0), "Play");
        EXPECT_TRUE(main().findChild<QWidget*>("pl_play")->isVisible());
        EXPECT_TRUE(button("bt_playstop")->isEnabled());
        EXPECT_FALSE(button("bt_dvdopen")->isEnabled()) << "list commands rest while the preview plays";
        expectPictureIn(*main().findChild<QWidget*>("pl_play"));

        ASSERT_TRUE(timeMoves()) << "the running time moves";
        ASSERT_TRUE(waitUntil([this] { return !player().isPlaying(); }, 20000)) << "the end of the file stops it";
        EXPECT_EQ(status(0), "Stop");
        EXPECT_FALSE(main().findChild<QWidget*>("pl_play")->isVisible());
        EXPECT_EQ(shownTime(), "00:00:00");
        EXPECT_TRUE(button("bt_dvdopen")->isEnabled());
        select(0);
    }
}

// Pause and resume from every place that offers them: the pause object that
// takes the play button's place, a click on the picture, and Play itself.
TEST_F(Preview, PauseResumeAndStop)
{
    add({"clip.mp4"}, 30);
    select(0);
    main().playPreview();
    ASSERT_TRUE(timeMoves());
    SkinObject* pause = main().skinObjects().pause;
    EXPECT_TRUE(pause->isOn());
    EXPECT_FALSE(button("bt_play")->isVisible()) << "the pause object stands in the play button's place";

    click("pause");
    EXPECT_TRUE(player().isPaused());
    EXPECT_EQ(status(0), "Pause");
    EXPECT_FALSE(player().positionTimer().isActive());
    EXPECT_FALSE(pause->isOn());
    EXPECT_TRUE(button("bt_play")->isVisible() && button("bt_play")->isEnabled()) << "Play resumes a paused file";

    button("bt_play")->click();
    EXPECT_FALSE(player().isPaused()) << "Play on a paused file resumes it";
    EXPECT_TRUE(player().isPlaying());
    EXPECT_EQ(status(0), "Play");
    EXPECT_TRUE(pause->isOn());

    QWidget* picture = video(*main().findChild<QWidget*>("pl_play"));
    ASSERT_NE(picture, nullptr);
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(player().isPaused()) << "a click on the picture pauses";
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_FALSE(player().isPaused()) << "and a second click resumes";

    click("pause");
    ASSERT_TRUE(player().isPaused());
    button("bt_playstop")->click();
    EXPECT_FALSE(player().isPlaying());
    EXPECT_FALSE(player().isPaused()) << "stopping a paused preview clears the pause";
    EXPECT_EQ(status(0), "Stop");
    EXPECT_FALSE(pause->isOn());
    EXPECT_TRUE(button("bt_play")->isVisible());

    select(0);
    main().playPreview();
    EXPECT_EQ(status(0), "Play") << "the next Play plays from the start, not paused";
    ASSERT_TRUE(timeMoves());
    main().stopPreview();
}

// The sequence users meet: play, next, previous, stop, play again, seek, and
// the cutter's playback after the main window's and back, many times over.
TEST_F(Preview, ManyPlaybacksInARow)
{
    add({"a.mp4", "b.mp4", "c.mp4"}, 30);
    const auto descriptors = standardDescriptors();
    desktop->dialogSteps.push_back([this](QDialog&) {
        click("play");
        EXPECT_TRUE(player().isPlaying());
        expectPictureIn(*cutter().videoPanel);
        click("stop");
        EXPECT_FALSE(player().isPlaying());
        click("play");
        EXPECT_TRUE(player().isPlaying());
        click("cutclose"); // closing while it plays stops it first
        EXPECT_FALSE(player().isPlaying());
        return int(QDialog::Rejected);
    });
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        select(0);
        main().playPreview();
        expectPictureIn(*main().findChild<QWidget*>("pl_play"));
        main().nextFile();
        EXPECT_EQ(status(1), "Play");
        main().nextFile();
        EXPECT_EQ(status(2), "Play");
        expectPictureIn(*main().findChild<QWidget*>("pl_play"));
        main().previousFile();
        EXPECT_EQ(status(1), "Play");
        ASSERT_TRUE(positionMoves());
        seekTo(5000);
        main().stopPreview();
        EXPECT_FALSE(player().isPlaying());
        select(2);
        main().playPreview();
        ASSERT_TRUE(positionMoves());
        main().stopPreview();
        if (round == 1) {
            select(0);
            main().openCutter();
            EXPECT_FALSE(player().isCutterOpen());
        }
    }
    EXPECT_EQ(desktop->messages.size(), 0) << "no error along the way";
    EXPECT_TRUE(standardDescriptors() == descriptors) << "the player closed a descriptor that is not its own";
}

TEST_F(Preview, PreviousAndNextStopAtTheEnds)
{
    add({"a.mp4", "b.mp4"}, 30);
    select(0);
    main().playPreview();
    main().previousFile();
    EXPECT_TRUE(main().fileList().selectedFiles().isEmpty()) << "at the first row Previous only clears the selection";
    EXPECT_TRUE(player().isPlaying());

    main().nextFile();
    EXPECT_EQ(player().previewFile(), files().idAt(1));
    EXPECT_TRUE(player().isPlaying());
    EXPECT_EQ(status(0), "Stop");
    EXPECT_EQ(status(1), "Play");
    main().nextFile();
    EXPECT_TRUE(main().fileList().selectedFiles().isEmpty());
    main().stopPreview();
}

// A release on the seek bar seeks to the bar's time plus the file's start
// offset, and the display waits until the shown second has got there.
TEST_F(Preview, BarSeeksHonourTheStartOffset)
{
    add({"clip.mp4"}, 30);
    select(0);
    main().playPreview();
    ASSERT_TRUE(timeMoves());
    PositionState& position = player().position;
    position.PlayStartOffset = 10;
    SkinObject* bar = main().skinObjects().playBar;
    main().skinPressed(bar);
    EXPECT_TRUE(player().isSeekDragging());
    EXPECT_FALSE(player().positionTimer().isActive()) << "the timer does not move the bar under the mouse";
    bar->setPosition(5000);
    main().skinScrollTracked(bar, 5000);
    EXPECT_EQ(shownTime(), "00:00:15") << "dragging shows the bar's time";
    main().skinReleased(bar);
    EXPECT_EQ(position.LastSeekTarget, 25.0) << "15 s of the bar plus the 10 s offset";
    EXPECT_FALSE(player().isSeekDragging());
    EXPECT_TRUE(player().positionTimer().isActive());
    main().stopPreview();
}

// A snapshot is the frame on screen, to the millisecond, not the frame at the
// whole second the time shows.
TEST_F(Preview, ASnapshotIsTheFrameOnScreen)
{
    add({"clip.mp4"}, 30);
    select(0);
    main().playPreview();
    ASSERT_TRUE(timeMoves());
    const qint64 at = pauseAfter(2.2);
    const int shownSecond = TimeToSeconds(shownTime());
    ASSERT_NE(at, qint64(shownSecond) * 1000) << "a position between whole seconds";
    button("bt_images")->click();
    const QString first = session.path("out/clip.bmp");
    ASSERT_TRUE(waitUntil([&] { return !main().snapshot().isWriting(); }, 20000));
    ASSERT_TRUE(QFile::exists(first));
    EXPECT_EQ(main().skinObjects().hint->text(), "Snapshot saved as " + first);
    const QImage shot(first);
    EXPECT_EQ(shot.size(), QSize(320, 240)) << "scaled like the profile's frame size";
    const QString clip = session.path("clip.mp4");
    const double same = meanDifference(shot, frameAt(clip, at, session.home()));
    const double next = meanDifference(shot, frameAt(clip, at + 40, session.home()));
    const double shown = meanDifference(shot, frameAt(clip, shownSecond * 1000, session.home()));
    EXPECT_LT(same, next / 2) << "the frame at " << at << " ms, not the next (" << same << " against " << next << ")";
    EXPECT_LT(same, shown / 2) << "not the frame of the shown second (" << same << " against " << shown << ")";

    button("bt_images")->click();
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(session.path("out/clip_1.bmp")); }, 20000));
    EXPECT_EQ(status(0), "Pause") << "a snapshot is no batch";
    EXPECT_FALSE(main().batch().isRunning());
    main().stopPreview();
}

// A snapshot goes where the batch's files go, by the same rules for the
// folder and the name.
TEST_F(Preview, ASnapshotFollowsTheOutputFolderAndNameRules)
{
    add({"clip.mp4"}, 30);
    QAbstractItemModel& model = *main().fileList().model();
    model.setData(model.index(0, FileListModel::TitleColumn), "../a/b", Qt::EditRole);
    QLineEdit& box = *main().findChild<QLineEdit*>("ed_output");
    select(0);
    main().playPreview();
    ASSERT_TRUE(timeMoves());

    box.setText("~/shots/new");
    for (const char* name : {"shots/new/b.bmp", "shots/new/__a_b_1.bmp"}) {
        button("bt_images")->click();
        ASSERT_TRUE(waitUntil([&] { return !main().snapshot().isWriting(); }, 20000));
        EXPECT_EQ(QImage(session.path(name)).size(), QSize(320, 240)) << name;
    }
    EXPECT_EQ(QDir(session.path("shots/new")).entryList(QDir::Files | QDir::Hidden).size(), 2) << "nothing partial";

    box.setText("");
    button("bt_images")->click();
    EXPECT_FALSE(main().snapshot().isWriting());
    ASSERT_EQ(desktop->messages.size(), 1);
    EXPECT_TRUE(desktop->messages[0].text.startsWith("No output folder is given."));
    main().stopPreview();
}

// A snapshot has a run of its own: one that ends after a file was added is
// not taken for a batch's job (no file shows "Finish", no finish action), and
// a batch started while it is written neither waits for it nor drops it.
TEST_F(Preview, ASnapshotIsNeverABatchJob)
{
    add({"clip.mp4"}, 30);
    desktop->dialogSteps.push_back([](QDialog& dialog) {
        static_cast<SettingsDialog&>(dialog).setFinishAction(1); // open the folder
        return int(QDialog::Accepted);
    });
    main().showSettings();
    select(0);
    main().playPreview();
    button("bt_images")->click();
    add({"added.mp4"}, 3);
    ASSERT_TRUE(waitUntil([&] { return !main().snapshot().isWriting(); }, 20000));
    EXPECT_NE(status(1), "Finish");
    EXPECT_TRUE(desktop->openedFolders.isEmpty()) << "no batch ended";

    button("bt_images")->click();
    ASSERT_TRUE(main().snapshot().isWriting());
    main().stopPreview();
    main().startBatch();
    EXPECT_TRUE(main().batch().isRunning());
    ASSERT_TRUE(waitUntil([&] { return !main().snapshot().isWriting(); }, 20000));
    EXPECT_TRUE(QFile::exists(session.path("out/clip_1.bmp"))) << "the second snapshot was written all the same";
    EXPECT_TRUE(main().batch().isRunning());
    main().stopBatch();
}

// The cutter's objects each reach their own command. The clip is 35 s long,
// so that both 30-second steps have a place where they act and one where
// they stop.
TEST_F(Preview, TheCutterMarksPlaysAndStepsThroughItsObjects)
{
    add({"a.mp4", "b.mp4"}, 35);
    const QString sizeBefore = files().file(files().idAt(0))->outputSize;
    desktop->dialogSteps.push_back([this](QDialog&) {
        EXPECT_TRUE(player().isCutterOpen());
        EXPECT_EQ(cutter().list->topLevelItemCount(), 2);
        EXPECT_EQ(cutter().list->topLevelItem(0)->text(2), "00:00:35");
        SkinObject* now = main().skinObjects().cutPlayTime;
        const QTimer& timer = player().positionTimer();

        click("play");
        EXPECT_TRUE(player().isPlaying());
        EXPECT_TRUE(waitUntil([&] { return now->text() != "00:00:00"; }, 15000)) << "the cutter's time moves";
        click("pause");
        EXPECT_TRUE(player().isPaused());
        EXPECT_FALSE(timer.isActive());
        click("pause");
        EXPECT_FALSE(player().isPaused());
        EXPECT_TRUE(timer.isActive());

        // A step acts only where it stays inside the file; when it acts, the
        // time stands still until the next resume.
        const struct {
            const char* object;
            const char* at;
            bool acts;
        } steps[] = {
            {"hou", "00:00:30", false}, // 30 - 30 is not after the start
            {"hou", "00:00:31", true},
            {"qian", "00:00:05", false}, // 5 + 30 is the end itself
            {"qian", "00:00:04", true},
        };
        for (const auto& step : steps) {
            now->setText(QString::fromLatin1(step.at));
            click(step.object);
            EXPECT_EQ(timer.isActive(), !step.acts) << step.object << " at " << step.at;
            if (!timer.isActive()) {
                click("pause");
                click("pause");
            }
        }

        // A file that does not play is marked at the time shown, as a drag
        // of the bar leaves it. The end marked first, then a begin after
        // it: the two are the ends of the part meant.
        click("stop");
        EXPECT_FALSE(player().isPlaying());
        now->setText("00:00:10");
        click("end");
        now->setText("00:00:25");
        click("begin");
        EXPECT_EQ(cutter().list->topLevelItem(0)->text(1), "00:00:25");
        EXPECT_EQ(cutter().list->topLevelItem(0)->text(2), "00:00:10");
        EXPECT_EQ(main().skinObjects().cutEndTime->text(), "00:00:10");
        click("cutclose");
        EXPECT_FALSE(player().isCutterOpen());
        return int(QDialog::Accepted);
    });
    select(0);
    main().openCutter();
    EXPECT_EQ(desktop->execTitles.size(), 1);
    EXPECT_EQ(files().file(files().idAt(0))->facts.Duration, "00:00:15");
    EXPECT_EQ(files().file(files().idAt(1))->facts.Duration, "00:00:35") << "an uncut file keeps its whole length";
    EXPECT_NE(files().file(files().idAt(0))->outputSize, sizeBefore) << "the output size follows the cut";
    EXPECT_EQ(files().file(files().idAt(1))->outputSize, sizeBefore);

    const ListedFile& a = *files().file(files().idAt(0));
    const PreparedJob job = PrepareJob(JobSettings{main().profiles().profile(), main().profiles().lists().state()},
                                       JobSource{a.facts, a.times, "a"}, session.path("out/"),
                                       EncoderPlace{VC_PROGRAM_DIR "register.dat", VC_PROGRAM_DIR});
    EXPECT_EQ(job.record.start_arg, " -ss 00:00:10");
    EXPECT_EQ(job.record.length_arg, " -t 00:00:15");
    EXPECT_EQ(job.record.duration_ms, 15000);
}

// A file that plays is marked where its picture stands, to the millisecond,
// whatever whole second the time shows; a begin marked alone runs to the
// file's end.
TEST_F(Preview, TheCutterMarksTheFrameOnScreen)
{
    add({"a.mp4", "b.mp4"}, 30);
    qint64 begin = -1;
    desktop->dialogSteps.push_back([&](QDialog&) {
        QTreeWidgetItem* second = cutter().list->topLevelItem(1);
        QTest::mouseClick(cutter().list->viewport(), Qt::LeftButton, {},
                          cutter().list->visualItemRect(second).center());
        EXPECT_EQ(player().previewFile(), files().idAt(1));
        click("play");
        begin = pauseAfter(2.2);
        EXPECT_NE(begin, qint64(TimeToSeconds(main().skinObjects().cutPlayTime->text())) * 1000)
            << "a position between whole seconds";
        click("begin");
        EXPECT_EQ(second->text(1), ShownTime(begin));
        click("cutclose");
        return int(QDialog::Accepted);
    });
    select(0);
    main().openCutter();

    const ListedFile& b = *files().file(files().idAt(1));
    EXPECT_EQ(b.times.CutBeginMs, begin);
    EXPECT_EQ(b.times.CutEndMs, b.times.DurationMs);
    EXPECT_EQ(b.facts.Duration, ShownLength(b.times.DurationMs - begin));
    const PreparedJob job = PrepareJob(JobSettings{main().profiles().profile(), main().profiles().lists().state()},
                                       JobSource{b.facts, b.times, "b"}, session.path("out/"),
                                       EncoderPlace{VC_PROGRAM_DIR "register.dat", VC_PROGRAM_DIR});
    EXPECT_EQ(job.record.start_arg, " -ss " + MillisecondsToClock(begin));
    EXPECT_EQ(job.record.length_arg, "") << "to the file's end";
    EXPECT_EQ(job.record.duration_ms, b.times.DurationMs - begin);
}

// The cutter plays the part it has marked, from its begin to its end, and
// its bar shows where the part lies in the file. A begin marked alone
// leaves the end at the file's end.
TEST_F(Preview, TheCutterPlaysThePartItMarksAndShowsItOnItsBar)
{
    add({"a.mp4"}, 20);
    desktop->dialogSteps.push_back([this](QDialog&) {
        const CutterDialog::Display& shown = cutter().display();
        const QRect track = shown.track->rect();
        const auto markAt = [&](SkinObject* mark) {
            return double(mark->rect().center().x() - track.left()) / track.width();
        };
        SkinObject* now = main().skinObjects().cutPlayTime;
        // Plays the part and says where it went: its first and last positions.
        const auto playPart = [&] {
            double first = -1, last = -1;
            click("play");
            EXPECT_TRUE(player().isPlaying());
            EXPECT_TRUE(waitUntil(
                [&] {
                    const double at = player().position.ReportedPosition;
                    if (at > 0 && first < 0)
                        first = at;
                    last = std::max(last, at);
                    return !player().isPlaying();
                },
                20000))
                << "the part's end stops it";
            return std::pair{first, last};
        };
        EXPECT_NEAR(markAt(shown.beginMark), 0.0, 0.01);
        EXPECT_NEAR(markAt(shown.endMark), 1.0, 0.01);

        now->setText("00:00:15");
        click("begin");
        EXPECT_EQ(cutter().list->topLevelItem(0)->text(1), "00:00:15");
        EXPECT_EQ(cutter().list->topLevelItem(0)->text(2), "00:00:20") << "the end stays at the file's end";
        EXPECT_EQ(shown.beginTime->text(), "00:00:15");
        EXPECT_EQ(shown.endTime->text(), "00:00:20");
        EXPECT_NEAR(markAt(shown.beginMark), 0.75, 0.01);
        EXPECT_NEAR(markAt(shown.endMark), 1.0, 0.01);
        const auto [fromBegin, toFileEnd] = playPart();
        EXPECT_GE(fromBegin, 14.9) << "it starts at the begin";
        EXPECT_GE(toFileEnd, 18.0) << "and runs on towards the file's end";

        now->setText("00:00:18");
        click("end");
        now->setText("00:00:16");
        click("begin");
        EXPECT_NEAR(markAt(shown.beginMark), 0.8, 0.01);
        EXPECT_NEAR(markAt(shown.endMark), 0.9, 0.01);
        const auto [first, last] = playPart();
        EXPECT_GE(first, 15.9);
        EXPECT_LE(last, 18.2) << "it stops at the end";
        click("cutclose");
        return int(QDialog::Accepted);
    });
    select(0);
    main().openCutter();
    const ListedFile& a = *files().file(files().idAt(0));
    EXPECT_EQ(a.times.CutBeginMs, 16000);
    EXPECT_EQ(a.times.CutEndMs, 18000);

    // Once cut, the bar still stands for the whole file: a drag to its middle
    // is the file's middle, where the position would show.
    desktop->dialogSteps.push_back([this](QDialog&) {
        SkinObject* bar = main().skinObjects().cutPlayBar;
        main().skinPressed(bar);
        bar->setPosition(5000);
        main().skinScrollTracked(bar, 5000);
        main().skinReleased(bar);
        EXPECT_EQ(main().skinObjects().cutPlayTime->text(), "00:00:10");
        click("cutclose");
        return int(QDialog::Accepted);
    });
    main().openCutter();
}

TEST_F(Preview, RefusalsWhileBusy)
{
    add({"clip.mp4"}, 30);
    select(0);
    main().startBatch();
    ASSERT_TRUE(main().batch().isRunning());
    main().playPreview();
    EXPECT_FALSE(player().isPlaying());
    main().openCutter();
    main().stopBatch();
    main().playPreview();
    main().openCutter();
    main().stopPreview();
    ASSERT_EQ(desktop->messages.size(), 3);
    EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Warning);
    EXPECT_EQ(desktop->execTitles.size(), 0) << "the cutter never opened";
}

TEST_F(Preview, QuittingWhilePlayingAsksNothingAndLetsGoOfTheVideoFirst)
{
    add({"clip.mp4"}, 30);
    select(0);
    main().playPreview();
    ASSERT_TRUE(player().isPlaying());
    EXPECT_TRUE(main().close());
    EXPECT_TRUE(desktop->messages.isEmpty());
    EXPECT_FALSE(player().isPlaying()) << "the preview ends before the window's native windows go";
    EXPECT_EQ(status(0), "Stop");
}

} // namespace
