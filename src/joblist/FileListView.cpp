#include "joblist/FileListView.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>

FileListView::FileListView(FileListModel& files, QWidget* parent) : QTreeView(parent), m_files(files)
{
    setObjectName(QStringLiteral("lv"));
    setModel(&files);
    // Narrower than the classic 150, 100, 80, 80, 98 pixels, so that all five
    // columns fit the list without a scroll bar.
    const int widths[] = {136, 92, 66, 76, 88};
    for (int column = 0; column < FileListModel::ColumnCount; ++column)
        setColumnWidth(column, widths[column]);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

QList<RowId> FileListView::selectedFiles() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QList<RowId> files;
    for (int row : rows)
        files.append(m_files.idAt(row));
    return files;
}

RowId FileListView::selectedFile() const
{
    const QList<RowId> files = selectedFiles();
    return files.isEmpty() ? NoRow : files.first();
}

void FileListView::selectOnly(RowId file)
{
    const int row = m_files.rowOf(file);
    if (row < 0) {
        clearSelection();
        return;
    }
    setCurrentIndex(m_files.index(row, FileListModel::TitleColumn));
    selectionModel()->select(m_files.index(row, FileListModel::TitleColumn),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FileListView::rename(RowId file)
{
    const int row = m_files.rowOf(file);
    if (row < 0)
        return;
    const QModelIndex title = m_files.index(row, FileListModel::TitleColumn);
    scrollTo(title);
    edit(title);
}

void FileListView::finishRename()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void FileListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clickedOnList();
}

void FileListView::mouseMoveEvent(QMouseEvent* event)
{
    QTreeView::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton)
        emit draggedOver();
}
