#pragma once

#include "joblist/FileListModel.h"

#include <QList>
#include <QTreeView>

// The main window's list of files (the classic `lv`): five columns, a check
// box before each title, several files selectable. It only shows the list's
// model; the selection is its own. Space turns the check boxes of the
// selected files.
class FileListView final : public QTreeView {
    Q_OBJECT
public:
    FileListView(FileListModel& files, QWidget* parent = nullptr);

    FileListModel& files() const { return m_files; }

    // The selected files in list order.
    QList<RowId> selectedFiles() const;
    // The first selected file in list order; NoRow when none is.
    RowId selectedFile() const;
    // Selects this file alone (none for NoRow) and makes it the current one.
    void selectOnly(RowId file);
    // Opens the title of the file for renaming in place.
    void rename(RowId file);
    // Ends a renaming in place, keeping what was typed, before files go.
    void finishRename();
    bool isRenaming() const { return state() == EditingState; }

signals:
    // A click with the left button has ended on the list.
    void clickedOnList();
    // The pointer moves with the left button held: the selection may change.
    void draggedOver();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FileListModel& m_files;
};
