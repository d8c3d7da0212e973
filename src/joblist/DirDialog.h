#pragma once

#include <QDialog>
#include <QStyle>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The folder chooser, used for adding a folder of files and for picking the
// output folder. Its tree holds folders only, under places of its own: the
// desktop, the home folder, the computer with the whole file system and every
// mounted volume. The places that stand for no folder cannot be chosen. A
// folder's subfolders are read when it is first opened and not again.
class Tfm_dir final : public QDialog {
    Q_OBJECT
public:
    explicit Tfm_dir(QWidget* parent = nullptr);

    // The folder chosen at the last use; empty when none was. Closing the
    // dialog by its close box leaves it as it was.
    QString ChosenFolder;

    QTreeWidget* ShellTreeView1 = nullptr;
    QPushButton* btn_ok = nullptr;
    QPushButton* btn_cancel = nullptr;

    // Opens the tree down to a folder and returns its entry; none when the
    // folder is not there. The entry's folder is folderOf(entry).
    QTreeWidgetItem* reveal(const QString& folder);
    static QString folderOf(const QTreeWidgetItem* entry);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btn_okClick();
    void btn_cancelClick();
    QTreeWidgetItem* place(QTreeWidgetItem* parent, const QString& caption, const QString& folder,
                           QStyle::StandardPixmap icon);
    void readSubfolders(QTreeWidgetItem* entry);

    QTreeWidgetItem* m_fileSystem = nullptr;
};
