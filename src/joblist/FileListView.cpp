/*
 * Shows the FileListModel as a flat, multi-row-selectable list and turns its selection into RowIds
 * in list order. Editing starts only through rename(), because edit triggers are off;
 * finishRename() commits an open editor. Left-button releases and drags emit signals so the owner
 * can react to selection changes. Space sets the checks of the chosen files to one value through
 * the model.
 */
#include "joblist/FileListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

FileListView::FileListView(FileListModel& files, QWidget* parent) : QTreeView(parent), m_files(files)
{
    setObjectName(QStringLiteral("lv"));
    setModel(&files);
    // The classic widths; the last column takes what is left of the list.
    const int widths[] = {150, 100, 80, 80, 88};
    for (int column = 0; column < FileListModel::ColumnCount; ++column)
        setColumnWidth(column, widths[column]);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Titles cannot be edited by clicking or typing; only rename() opens an editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Headers do not respond to clicks, so rows keep the model's order.
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(true);
    // A right click emits customContextMenuRequested instead of showing a built-in menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
}

QList<RowId> FileListView::selectedFiles() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.append(index.row());
    // selectedRows() follows the order of selection, so it is sorted here to give list order.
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
    // This call replaces whatever setCurrentIndex selected, leaving this one row selected.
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
    // edit() works even with edit triggers off, because an explicit call is not filtered by them.
    edit(title);
}

void FileListView::finishRename()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // The typed text reaches the model's setData before the editor closes, so a rename is not
        // lost when rows are removed next.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void FileListView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first, so the selection is already updated when the signal is
    // received.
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

// All the selected files take the opposite of the current file's check, so a
// mixed selection ends alike.
void FileListView::keyPressEvent(QKeyEvent* event)
{
    // While a rename is open, Space goes to the editor as a typed character.
    if (event->key() != Qt::Key_Space || state() == EditingState) {
        QTreeView::keyPressEvent(event);
        return;
    }
    QList<RowId> chosen = selectedFiles();
    const RowId current = m_files.idAt(currentIndex().row());
    // With nothing selected, the current row alone is toggled.
    if (chosen.isEmpty() && current != NoRow)
        chosen.append(current);
    if (chosen.isEmpty())
        return;
    const ListedFile* lead = m_files.file(chosen.contains(current) ? current : chosen.first());
    // For example, if the current file is checked and another selected file is not, both end up
    // unchecked. A current file outside the selection defers to the first selected file.
    const bool checked = !lead->checked;
    for (RowId file : std::as_const(chosen))
        m_files.setChecked(file, checked);
}
