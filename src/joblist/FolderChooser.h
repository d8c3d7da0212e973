#pragma once

#include <QDialog>
#include <QStyle>

#include <optional>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The folder chooser, used for adding a folder of files and for picking the
// output folder. Its tree holds folders only, under places of its own: the
// desktop, the home folder, the computer with the whole file system and every
// mounted volume. The path field above it shows the folder chosen, and takes
// one typed in; Ok is offered only while it names a folder. New Folder makes
// a folder in that folder and lets the user name it in the tree. A folder's
// subfolders are read when it is first opened.
// (The classic `Tfm_dir`.)
class FolderChooser final : public QDialog {
    Q_OBJECT
public:
    explicit FolderChooser(QWidget* parent = nullptr);

    // Shows the chooser under the caption, opened at the start folder (or at
    // the nearest folder above it that is there), and gives the folder chosen
    // with Ok; nothing when it is closed any other way (Cancel, Esc, its
    // close box).
    std::optional<QString> choose(const QString& caption, const QString& startFolder);

    QLineEdit* pathField = nullptr;       // ed_path
    QTreeWidget* tree = nullptr;          // ShellTreeView1
    QPushButton* newFolderButton = nullptr; // btn_newfolder
    QPushButton* okButton = nullptr;      // btn_ok
    QPushButton* cancelButton = nullptr;  // btn_cancel

    // Opens the tree down to a folder and returns its entry; none when the
    // folder is not there. The entry's folder is folderOf(entry).
    QTreeWidgetItem* reveal(const QString& folder);
    static QString folderOf(const QTreeWidgetItem* entry);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void okClicked();
    void makeFolder();
    void renameFolder(QTreeWidgetItem* entry);
    void openAt(const QString& folder);
    QTreeWidgetItem* place(QTreeWidgetItem* parent, const QString& caption, const QString& folder,
                           QStyle::StandardPixmap icon);
    void readSubfolders(QTreeWidgetItem* entry);
    // Reads an opened folder's subfolders again, after one was made in it.
    void rereadSubfolders(QTreeWidgetItem* entry);

    QTreeWidgetItem* m_fileSystem = nullptr;
    QString m_chosen;
};
