/*
 * Checks FileListModel through its public face. A fixture appends files whose facts and times come
 * from a caption and a length, then reads the model back through index data, flags, headers and
 * ids, and watches dataChanged with QSignalSpy. Files are addressed by RowId, which the tests
 * expect to survive rows moving and never to be handed out again. Check states, cuts, status texts
 * with failure reasons, caption edits and output sizes from a pluggable estimator are each
 * exercised, including calls that name a file no longer listed.
 */
#include "joblist/FileListModel.h"

#include "platform/AppError.h"
#include "probe/TimeText.h"
#include "support/QtPrinters.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Each test starts from an empty model held here. The helpers go from a RowId to the file's
// current row through rowOf, so they read whatever row the file sits in now.
struct FileList : ::testing::Test {
    FileListModel files;

    // A file of the given length, named after its caption.
    RowId add(const QString& caption, int seconds = 90)
    {
        SourceFacts facts;
        // The source path is built from the caption, so a test can check that later edits leave it
        // unchanged.
        facts.SourcePath = "/films/" + caption + ".avi";
        facts.FrameSize = QStringLiteral("640x480");
        // The Duration text is what the Time column shows; 75 seconds is expected to read
        // 00:01:15.
        facts.Duration = SecondsToTime(seconds);
        // Widened to qint64 before multiplying, so the product is computed in 64 bits rather than
        // int.
        const qint64 ms = qint64(seconds) * 1000;
        // The outer members of the times both get the length in milliseconds and the middle one
        // gets 0. Since CutEndMs is expected to equal the length (75 s gives 75000), a fresh
        // file's part spans the whole file.
        return files.append(caption, facts, {ms, 0, ms});
    }
    // Reads one cell of the file's current row as a string, in DisplayRole unless another role
    // such as ToolTipRole is asked for.
    QString text(RowId file, FileListModel::Column column, int role = Qt::DisplayRole)
    {
        return files.index(files.rowOf(file), column).data(role).toString();
    }
    QStringList column(FileListModel::Column column)
    {
        // Texts are collected top to bottom in row order, so a whole column can be compared as one
        // list.
        QStringList texts;
        for (int row = 0; row < files.count(); ++row)
            texts.append(files.index(row, column).data().toString());
        return texts;
    }
    bool isChecked(RowId file)
    {
        // The check box lives on the title column; its CheckStateRole value is an int, compared
        // here with Qt::Checked.
        return files.index(files.rowOf(file), FileListModel::TitleColumn).data(Qt::CheckStateRole).toInt()
               == Qt::Checked;
    }
};

TEST_F(FileList, AnAddedFileIsACheckedRowOfItsFacts)
{
    EXPECT_EQ(files.columnCount(), 5);
    QStringList headers;
    for (int column = 0; column < files.columnCount(); ++column)
        headers.append(files.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    // The header loop starts at column 0 and its first text is Title, so the title is column 0.
    EXPECT_EQ(headers, QStringList({"Title", "Width * Height", "Time", "Output Size", "Status"}));

    const RowId film = add("film", 75);
    ASSERT_EQ(files.count(), 1);
    EXPECT_EQ(files.idAt(0), film);
    EXPECT_EQ(text(film, FileListModel::TitleColumn), "film");
    EXPECT_EQ(text(film, FileListModel::FrameSizeColumn), "640x480");
    EXPECT_EQ(text(film, FileListModel::TimeColumn), "00:01:15");
    EXPECT_EQ(text(film, FileListModel::OutputSizeColumn), "") << "no estimator, no size";
    // With no status set yet, the status cell shows the placeholder word Status.
    EXPECT_EQ(text(film, FileListModel::StatusColumn), "Status");
    EXPECT_TRUE(isChecked(film));
    EXPECT_EQ(files.file(film)->facts.SourcePath, "/films/film.avi");
    EXPECT_EQ(files.file(film)->times.CutEndMs, 75000);

    EXPECT_TRUE(files.flags(files.index(0, FileListModel::TitleColumn)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(files.flags(files.index(0, FileListModel::TitleColumn)) & Qt::ItemIsEditable);
    // The loop starts at FrameSizeColumn and stops before ColumnCount, covering every column but
    // the title.
    for (int column = FileListModel::FrameSizeColumn; column < FileListModel::ColumnCount; ++column)
        EXPECT_FALSE(files.flags(files.index(0, column)) & Qt::ItemIsEditable) << column;
}

TEST_F(FileList, AFileKeepsItsIdentityWhileRowsAboveItGo)
{
    const RowId a = add("a");
    const RowId b = add("b");
    const RowId c = add("c");
    const RowId d = add("d");
    // Removing a and c out of four files moves b and d up to rows 0 and 1, while their ids stay
    // the same.
    files.remove({a, c});
    EXPECT_EQ(column(FileListModel::TitleColumn), QStringList({"b", "d"}));
    EXPECT_EQ(files.rowOf(b), 0);
    EXPECT_EQ(files.rowOf(d), 1);
    EXPECT_EQ(files.file(d)->caption, "d");
    // A removed id maps to row -1 and a null file, and idAt past the last row gives NoRow.
    EXPECT_EQ(files.rowOf(c), -1);
    EXPECT_EQ(files.file(c), nullptr);
    EXPECT_EQ(files.idAt(2), NoRow);

    // An identity is never given again, so a file removed cannot come back as
    // another one.
    files.remove({d});
    // e lands in the row d had, yet gets a new id.
    const RowId e = add("e");
    EXPECT_NE(e, d);
    EXPECT_EQ(files.file(d), nullptr);

    // clear drops every file, and even then a new add does not get b's old id.
    files.clear();
    EXPECT_EQ(files.count(), 0);
    EXPECT_EQ(files.file(b), nullptr);
    EXPECT_NE(add("f"), b);
}

TEST_F(FileList, TheNextCheckedFileIsAskedAtEachStep)
{
    const RowId a = add("a");
    const RowId b = add("b");
    const RowId c = add("c");
    const RowId d = add("d");
    files.setChecked(b, false);
    // nextChecked is asked afresh each time. It searches the rows after the given file's current
    // row for the first checked file; NoRow searches from the top.
    EXPECT_EQ(files.nextChecked(NoRow), a);
    EXPECT_EQ(files.nextChecked(a), c) << "an unchecked file is passed over";
    EXPECT_EQ(files.nextChecked(d), NoRow);

    // What changed meanwhile counts: the file just converted may have been
    // unchecked, a later one checked or unchecked.
    files.setChecked(a, false);
    files.setChecked(b, true);
    files.setChecked(c, false);
    // a is unchecked but still listed, so the search still starts from its row and finds b.
    EXPECT_EQ(files.nextChecked(a), b);
    EXPECT_EQ(files.nextChecked(b), d);
    EXPECT_EQ(files.nextChecked(NoRow), b);

    // A file no longer listed has no file after it.
    files.remove({b});
    EXPECT_EQ(files.nextChecked(b), NoRow);

    files.setAllChecked(false);
    EXPECT_EQ(files.nextChecked(NoRow), NoRow);
    // After b's removal the list is a, c, d. Checking all rechecks c, so c now follows a.
    files.setAllChecked(true);
    EXPECT_EQ(files.nextChecked(NoRow), a);
    EXPECT_EQ(files.nextChecked(a), c);
}

TEST_F(FileList, CheckingFollowsTheBoxAndTellsTheView)
{
    const RowId a = add("a");
    const RowId b = add("b");
    // The spy starts after the adds, so it only counts the changes made below.
    QSignalSpy changes(&files, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(files.setData(files.index(1, FileListModel::TitleColumn), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(files.file(b)->checked);
    EXPECT_FALSE(isChecked(b));
    EXPECT_EQ(changes.size(), 1);

    // b was already unchecked, so only a's box changes and only one more dataChanged is emitted.
    files.setAllChecked(false);
    EXPECT_FALSE(files.file(a)->checked);
    EXPECT_EQ(changes.size(), 2) << "only the file whose box changed";
    // Setting a file to the state it already has emits nothing.
    files.setChecked(a, false);
    EXPECT_EQ(changes.size(), 2);
    files.setChecked(a, true);
    EXPECT_TRUE(isChecked(a));
}

// The part is kept to the millisecond; the Time column shows its nearest
// second, and a part shorter than a second as one.
TEST_F(FileList, ACutIsTheRangeBetweenItsEnds)
{
    struct Case {
        qint64 begin;
        qint64 end;
        qint64 cutBegin;
        qint64 cutEnd;
        const char* length;
    };
    // Worked examples: 10250 to 40749 is 30499 ms and shows 30 s, while 10250 to 40750 is 30500 ms
    // and rounds up to 31. 3000 to 3001 is 1 ms and shows as one second, but equal ends show zero.
    const Case cases[] = {
        {10000, 40000, 10000, 40000, "00:00:30"},
        {40000, 10000, 10000, 40000, "00:00:30"}, // an end before its beginning is the other end
        {0, 90000, 0, 90000, "00:01:30"},
        {25000, 25000, 25000, 25000, "00:00:00"},
        {0, 3725000, 0, 3725000, "01:02:05"},
        {10250, 40749, 10250, 40749, "00:00:30"},
        {10250, 40750, 10250, 40750, "00:00:31"},
        {0, 5960, 0, 5960, "00:00:06"},
        {3000, 3900, 3000, 3900, "00:00:01"},
        {3000, 3001, 3000, 3001, "00:00:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.begin << " to " << c.end);
        // Each case starts from a fresh list with another file first, so the cut file is row 1 and
        // the row in the signal can be checked.
        files.clear();
        add("first");
        const RowId film = add("film", 90);
        QSignalSpy changes(&files, &QAbstractItemModel::dataChanged);
        files.setCut(film, c.begin, c.end);
        const ListedFile& cut = *files.file(film);
        EXPECT_EQ(cut.times.CutBeginMs, c.cutBegin);
        EXPECT_EQ(cut.times.CutEndMs, c.cutEnd);
        EXPECT_EQ(cut.times.DurationMs, 90000) << "the file's own length stays";
        // setCut also rewrites the Duration text to the length of the part, while DurationMs keeps
        // the file's own length.
        EXPECT_EQ(cut.facts.Duration, c.length);
        EXPECT_EQ(text(film, FileListModel::TimeColumn), c.length);
        ASSERT_EQ(changes.size(), 1);
        EXPECT_EQ(changes[0][0].toModelIndex().row(), 1);
        // One signal is expected, and its range must take in at least the Time and Output Size
        // columns of that row.
        EXPECT_LE(changes[0][0].toModelIndex().column(), int(FileListModel::TimeColumn));
        EXPECT_GE(changes[0][1].toModelIndex().column(), int(FileListModel::OutputSizeColumn));
    }
}

// A file whose length is unknown ends at 0: a begin marked alone keeps that
// end, and the part runs from the begin to wherever the file ends.
TEST_F(FileList, ABeginAloneInAFileOfUnknownLengthRunsToItsEnd)
{
    SourceFacts facts;
    facts.Duration = QStringLiteral("N/A");
    // No known Duration and default times: the file's end is 0.
    const RowId stream = files.append("stream", facts, {});
    // An end of 0 with a begin of 10000 is not swapped. 0 stands for the file's end, so runsToEnd
    // holds and the length is reported as 0.
    files.setCut(stream, 10000, 0);
    const FileTimes& times = files.file(stream)->times;
    EXPECT_EQ(times.CutBeginMs, 10000);
    EXPECT_EQ(times.CutEndMs, 0);
    EXPECT_TRUE(times.runsToEnd());
    EXPECT_EQ(times.lengthMs(), 0) << "not known";

    files.setCut(stream, 10000, 4000);
    EXPECT_EQ(files.file(stream)->times.CutBeginMs, 4000) << "a real end still swaps";
    EXPECT_FALSE(files.file(stream)->times.runsToEnd());
}

TEST_F(FileList, StatusAndWhyAFileFailed)
{
    const RowId a = add("a");
    const RowId b = add("b");
    // A status without a reason leaves the row with no tooltip at all.
    files.setStatus(a, "12.34%");
    EXPECT_EQ(column(FileListModel::StatusColumn), QStringList({"12.34%", "Status"}));
    EXPECT_FALSE(files.index(0, FileListModel::TitleColumn).data(Qt::ToolTipRole).isValid());

    // The second argument is stored as the failure and becomes the tooltip on every column of that
    // row.
    files.setStatus(b, "Failed", "b.avi: No such file or directory");
    EXPECT_EQ(text(b, FileListModel::StatusColumn), "Failed");
    for (int column = 0; column < FileListModel::ColumnCount; ++column)
        EXPECT_EQ(files.index(1, column).data(Qt::ToolTipRole).toString(), "b.avi: No such file or directory")
            << "the reason shows over the whole row, column " << column;
    EXPECT_EQ(files.file(b)->failure, "b.avi: No such file or directory");

    // The next status of the file replaces the reason.
    files.setStatus(b, "Finish");
    EXPECT_FALSE(files.index(1, FileListModel::StatusColumn).data(Qt::ToolTipRole).isValid());

    // A file that has gone is no longer told anything.
    files.remove({a});
    // The spy starts after the removal, so any signal from the calls below would be caught.
    QSignalSpy changes(&files, &QAbstractItemModel::dataChanged);
    // Status, cut and check calls for a removed id change nothing and emit nothing.
    files.setStatus(a, "Finish");
    files.setCut(a, 1, 2);
    files.setChecked(a, false);
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(column(FileListModel::StatusColumn), QStringList({"Finish"}));
}

// The words others write into the status column show in the user's
// language; the model keeps them as written, and a progress shows as it is.
TEST_F(FileList, StatusWordsShowInTheUsersLanguage)
{
    // The interface language is switched to French for the scope of this test.
    UiLanguageScope french(UiLanguage::French);
    const RowId a = add("a");
    const RowId b = add("b");
    const RowId c = add("c");
    files.setStatus(a, "Finish");
    files.setStatus(b, "42.17%");
    // Finish and the placeholder Status are translated when shown, but the progress text passes
    // through as it is.
    EXPECT_EQ(column(FileListModel::StatusColumn), QStringList({"Terminé", "42.17%", "État"}));
    EXPECT_EQ(files.file(a)->status, "Finish");
    files.setStatus(c, "Title");
    EXPECT_EQ(text(c, FileListModel::StatusColumn), "Title") << "only the status words are translated";
    // The header of the status column is translated too.
    EXPECT_EQ(files.headerData(FileListModel::StatusColumn, Qt::Horizontal, Qt::DisplayRole), "État");
}

TEST_F(FileList, RenamingTakesAnyTextButAnEmptyOne)
{
    add("a");
    const RowId b = add("b");
    const QModelIndex title = files.index(1, FileListModel::TitleColumn);
    EXPECT_EQ(title.data(Qt::EditRole).toString(), "b") << "the editor opens on the title";
    EXPECT_TRUE(files.setData(title, "second film", Qt::EditRole));
    EXPECT_EQ(files.file(b)->caption, "second film");
    // An empty title is refused with false; a single space counts as text and is taken.
    EXPECT_FALSE(files.setData(title, "", Qt::EditRole));
    EXPECT_EQ(files.file(b)->caption, "second film") << "an empty title keeps the old one";
    EXPECT_TRUE(files.setData(title, " ", Qt::EditRole));
    EXPECT_EQ(files.file(b)->caption, " ");

    // Edits to any column other than the title are refused.
    EXPECT_FALSE(files.setData(files.index(1, FileListModel::StatusColumn), "Finish", Qt::EditRole));
    EXPECT_EQ(text(b, FileListModel::StatusColumn), "Status") << "only the title is the user's to edit";
    EXPECT_EQ(files.file(b)->facts.SourcePath, "/films/b.avi") << "renaming leaves the source alone";
}

TEST_F(FileList, OutputSizesComeFromTheEstimatorAndShowNoneWhenItFails)
{
    add("short", 10);
    add("broken", 20);
    add("long", 30);
    int factor = 1;
    // The estimator is called with each ListedFile. If it throws, that file's cell is left empty
    // and the exception goes no further.
    files.setSizeEstimator([&factor](const ListedFile& file) {
        if (file.caption == "broken")
            throw AppError(QStringLiteral("'x' is not a valid integer value"));
        // A 10 s file has lengthMs 10000, so 10000 / 1000 * 1 gives 10MB.
        return QString::number(file.times.lengthMs() / 1000 * factor) + "MB";
    });
    // Setting the estimator does not compute anything; the cells stay empty until a refresh.
    EXPECT_EQ(column(FileListModel::OutputSizeColumn), QStringList({"", "", ""})) << "until the refresh";

    QSignalSpy changes(&files, &QAbstractItemModel::dataChanged);
    // One refresh emits a single dataChanged spanning the Output Size column from the first row to
    // the last.
    files.refreshOutputSizes();
    EXPECT_EQ(column(FileListModel::OutputSizeColumn), QStringList({"10MB", "", "30MB"}));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex(), files.index(0, FileListModel::OutputSizeColumn));
    EXPECT_EQ(changes[0][1].toModelIndex(), files.index(2, FileListModel::OutputSizeColumn));

    factor = 2;
    const RowId added = add("added", 5);
    // With factor 2, a 5 s file is estimated at once as 5 * 2 = 10MB.
    EXPECT_EQ(text(added, FileListModel::OutputSizeColumn), "10MB") << "a new file is estimated as it comes";
    // Row 2 is long. Cutting it to 0 to 12000 gives 12 * 2 = 24MB, while the rows not touched keep
    // their sizes from factor 1.
    files.setCut(files.idAt(2), 0, 12000);
    EXPECT_EQ(column(FileListModel::OutputSizeColumn), QStringList({"10MB", "", "24MB", "10MB"}))
        << "a cut is estimated over its own length";

    // A std::runtime_error is swallowed too, so after the refresh every cell is empty.
    files.setSizeEstimator([](const ListedFile&) -> QString { throw std::runtime_error("no profile"); });
    files.refreshOutputSizes();
    EXPECT_EQ(column(FileListModel::OutputSizeColumn), QStringList(4, ""));
}

} // namespace
