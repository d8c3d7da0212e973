/*
 * Holds the list's files in memory and shows them to Qt views as a five-column table without child
 * rows. Every change goes through methods that look a file up by its RowId, edit it, and emit
 * dataChanged for just the columns touched, or wrap the change in insert, remove or reset
 * notifications. Rows are found by scanning, so an id stays valid while rows above it come and go.
 * An optional estimator fills each file's output size; it runs on append, on a cut and on
 * refreshOutputSizes(), and any exception it throws leaves the size empty.
 */
#include "joblist/FileListModel.h"

#include "platform/FixedTexts.h"
#include "probe/TimeText.h"

#include <algorithm>
#include <exception>

namespace {
// The words the batch and the preview write into the status column, shown in
// the user's language; a progress ("42.17%") shows as it is.
QString shownStatus(const QString& status)
{
    static const char* const Words[] = {UI_TEXT("Status"), UI_TEXT("Finish"), UI_TEXT("Stop"),
                                        UI_TEXT("Failed"), UI_TEXT("Play"),   UI_TEXT("Pause"),
                                        UI_TEXT("Paused")};
    // Only the exact words listed here go through translated(); any other text, such as "42.17%",
    // is returned unchanged.
    const bool word = std::any_of(std::begin(Words), std::end(Words),
                                  [&status](const char* known) { return status == QLatin1String(known); });
    return word ? translated(status) : status;
}
} // namespace

FileListModel::FileListModel(QObject* parent) : QAbstractTableModel(parent) {}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

int FileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const ListedFile& file = m_files[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    // EditRole gives the title too, so a rename editor opens holding the current title.
    case Qt::EditRole:
        switch (Column(index.column())) {
        case TitleColumn: return file.caption;
        case FrameSizeColumn: return file.facts.FrameSize;
        case TimeColumn: return file.facts.Duration;
        case OutputSizeColumn: return file.outputSize;
        case StatusColumn: return shownStatus(file.status);
        // ColumnCount is no real column; it falls through to the empty result.
        case ColumnCount: break;
        }
        return {};
    case Qt::CheckStateRole:
        return index.column() == TitleColumn ? QVariant(file.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::ToolTipRole:
        // The failure shows as a tooltip on every column of the row, and only when there is one.
        return file.failure.isEmpty() ? QVariant() : QVariant(file.failure);
    default:
        return {};
    }
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const Titles[] = {UI_TEXT("Title"), UI_TEXT("Width * Height"), UI_TEXT("Time"),
                                         UI_TEXT("Output Size"), UI_TEXT("Status")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return translated(Titles[section]);
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the title cell has a check box and can be edited; the other columns keep the default
    // flags.
    if (index.column() == TitleColumn)
        flags |= Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    return flags;
}

bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= count() || index.column() != TitleColumn)
        return false;
    ListedFile& file = m_files[index.row()];
    if (role == Qt::CheckStateRole) {
        file.checked = value.toInt() == Qt::Checked;
    } else if (role == Qt::EditRole) {
        const QString caption = value.toString();
        // Rejecting an empty title keeps the old caption, and no change is signalled.
        if (caption.isEmpty())
            return false;
        file.caption = caption;
    } else {
        return false;
    }
    // Both the check and the title live in the title column, so only that cell is reported
    // changed.
    changed(index.row(), TitleColumn, TitleColumn);
    return true;
}

RowId FileListModel::append(const QString& caption, const SourceFacts& facts, const FileTimes& times)
{
    ListedFile file;
    // The pre-increment makes the first id 1, so no file is ever given NoRow (0). clear() does not
    // reset m_lastId, so ids are not reused and an old id cannot match a newer file.
    file.id = ++m_lastId;
    file.caption = caption;
    file.facts = facts;
    file.times = times;
    file.status = InitialStatus;
    // The estimate is made before the row is inserted, so the view shows the row with its size
    // already filled in.
    file.outputSize = estimateFor(file);
    beginInsertRows({}, count(), count());
    m_files.append(std::move(file));
    endInsertRows();
    return m_lastId;
}

void FileListModel::remove(const QList<RowId>& ids)
{
    for (RowId id : ids) {
        // Each id is looked up again because removing a row moves the rows below it up. An unknown
        // or repeated id finds no row and is skipped.
        const int row = rowOf(id);
        if (row < 0)
            continue;
        beginRemoveRows({}, row, row);
        m_files.removeAt(row);
        endRemoveRows();
    }
}

void FileListModel::clear()
{
    beginResetModel();
    m_files.clear();
    endResetModel();
}

int FileListModel::rowOf(RowId id) const
{
    for (int row = 0; row < count(); ++row) {
        if (m_files[row].id == id)
            return row;
    }
    return -1;
}

RowId FileListModel::idAt(int row) const
{
    return row >= 0 && row < count() ? m_files[row].id : NoRow;
}

const ListedFile* FileListModel::file(RowId id) const
{
    const int row = rowOf(id);
    return row < 0 ? nullptr : &m_files[row];
}

RowId FileListModel::nextChecked(RowId after) const
{
    // For a file that is gone, rowOf gives -1, so row becomes 0; that case is caught next, so the
    // scan does not restart from the top.
    int row = after == NoRow ? 0 : rowOf(after) + 1;
    if (after != NoRow && row == 0)
        return NoRow; // the file is gone; there is no "after" it
    for (; row < count(); ++row) {
        if (m_files[row].checked)
            return m_files[row].id;
    }
    return NoRow;
}

void FileListModel::setStatus(RowId id, const QString& status, const QString& failure)
{
    const int row = rowOf(id);
    // An unchanged status and failure emit nothing. The changed range runs from the title to the
    // status column because the failure tooltip covers the whole row.
    if (row < 0 || (m_files[row].status == status && m_files[row].failure == failure))
        return;
    m_files[row].status = status;
    m_files[row].failure = failure;
    changed(row, TitleColumn, StatusColumn);
}

void FileListModel::setChecked(RowId id, bool checked)
{
    const int row = rowOf(id);
    if (row < 0 || m_files[row].checked == checked)
        return;
    m_files[row].checked = checked;
    changed(row, TitleColumn, TitleColumn);
}

void FileListModel::setAllChecked(bool checked)
{
    // setChecked only emits for rows whose check really changes, so setting an already uniform
    // list emits nothing.
    for (const ListedFile& file : std::as_const(m_files))
        setChecked(file.id, checked);
}

void FileListModel::setCut(RowId id, qint64 begin, qint64 end)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    ListedFile& file = m_files[row];
    // The end of a file whose length is unknown stays at 0, which is its end.
    const bool endOfUnknownLength = end == 0 && file.times.DurationMs <= 0;
    // With a known length, begin 30000 and end 10000 swap to 10000–30000, a length of 20000. With
    // an unknown length, end 0 is kept, and lengthMs() then gives 0.
    if (end < begin && !endOfUnknownLength)
        std::swap(begin, end);
    file.times.CutBeginMs = begin;
    file.times.CutEndMs = end;
    file.facts.Duration = ShownLength(file.times.lengthMs());
    file.outputSize = estimateFor(file);
    // The cut changes only the shown length and the output size, which are adjacent columns.
    changed(row, TimeColumn, OutputSizeColumn);
}

void FileListModel::setSizeEstimator(std::function<QString(const ListedFile&)> estimator)
{
    m_estimator = std::move(estimator);
}

void FileListModel::refreshOutputSizes()
{
    for (ListedFile& file : m_files)
        file.outputSize = estimateFor(file);
    // An empty list emits nothing, since index(-1, …) would be invalid. Otherwise one signal
    // covers the whole output-size column.
    if (count() > 0)
        emit dataChanged(index(0, OutputSizeColumn), index(count() - 1, OutputSizeColumn));
}

// A file whose planned bitrate cannot be reckoned (a frame size that is no
// number, nothing selected) shows no size rather than a wrong one.
QString FileListModel::estimateFor(const ListedFile& file) const
{
    if (!m_estimator)
        return {};
    try {
        return m_estimator(file);
    } catch (const std::exception&) {
        return {};
    }
}

void FileListModel::changed(int row, Column first, Column last)
{
    emit dataChanged(index(row, first), index(row, last));
}
