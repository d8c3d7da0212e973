/*
 * Builds a fixed-size folder chooser whose tree is filled as it is opened. Each entry keeps its
 * folder path in the item data; Desktop and Computer keep an empty one and stand for no folder.
 * Expanding an entry, by the user or by code, runs readSubfolders, which lists its subfolders
 * once. reveal walks down from the File System entry by path names, expanding each step, so its
 * children get read on the way. OK takes the current entry's folder only when it has one.
 */
#include "joblist/DirDialog.h"

#include <QDir>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

namespace {
// FolderRole holds the entry's path, empty for a place with no folder; ReadRole marks an entry
// whose subfolders have been listed.
constexpr int FolderRole = Qt::UserRole;
constexpr int ReadRole = Qt::UserRole + 1;
} // namespace

Tfm_dir::Tfm_dir(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fm_dir"));
    setWindowTitle(QStringLiteral("Output Directory"));
    setFixedSize(320, 400);

    ShellTreeView1 = new QTreeWidget(this);
    ShellTreeView1->setObjectName(QStringLiteral("ShellTreeView1"));
    ShellTreeView1->setGeometry(8, 8, 304, 344);
    ShellTreeView1->setHeaderHidden(true);
    ShellTreeView1->setRootIsDecorated(false);
    ShellTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(ShellTreeView1, &QTreeWidget::itemExpanded, this, &Tfm_dir::readSubfolders);

    btn_ok = new QPushButton(QStringLiteral("Ok"), this);
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    btn_ok->setGeometry(72, 362, 81, 27);
    btn_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    btn_cancel->setObjectName(QStringLiteral("btn_cancel"));
    btn_cancel->setGeometry(168, 362, 81, 27);
    connect(btn_ok, &QPushButton::clicked, this, &Tfm_dir::btn_okClick);
    connect(btn_cancel, &QPushButton::clicked, this, &Tfm_dir::btn_cancelClick);

    // The places are all made before any is expanded. Expanding home fires itemExpanded, so the
    // home folder's subfolders are listed at once.
    QTreeWidgetItem* desktopPlace = place(nullptr, QStringLiteral("Desktop"), {}, QStyle::SP_DesktopIcon);
    QTreeWidgetItem* home = place(desktopPlace, QStringLiteral("Home"), QDir::homePath(), QStyle::SP_DirHomeIcon);
    QTreeWidgetItem* computer = place(desktopPlace, QStringLiteral("Computer"), {}, QStyle::SP_ComputerIcon);
    m_fileSystem = place(computer, QStringLiteral("File System"), QDir::rootPath(), QStyle::SP_DriveHDIcon);
    // The root is left out here, as File System stands for it already; volumes that are not ready
    // are left out too.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volume.isRoot())
            place(computer, volume.displayName(), volume.rootPath(), QStyle::SP_DriveHDIcon);
    }
    desktopPlace->setExpanded(true);
    computer->setExpanded(true);
    home->setExpanded(true);
    ShellTreeView1->setCurrentItem(desktopPlace);
}

QTreeWidgetItem* Tfm_dir::place(QTreeWidgetItem* parent, const QString& caption, const QString& folder,
                                QStyle::StandardPixmap icon)
{
    auto* entry = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ShellTreeView1);
    entry->setText(0, caption);
    entry->setIcon(0, style()->standardIcon(icon));
    entry->setData(0, FolderRole, folder);
    // An expander is shown before any child exists, so that the user can open the folder and have
    // it read.
    if (!folder.isEmpty())
        entry->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return entry;
}

QString Tfm_dir::folderOf(const QTreeWidgetItem* entry)
{
    return entry ? entry->data(0, FolderRole).toString() : QString();
}

void Tfm_dir::readSubfolders(QTreeWidgetItem* entry)
{
    const QString folder = folderOf(entry);
    // Without the ReadRole mark, opening a folder again would append its subfolders a second time;
    // folders made later never show up.
    if (folder.isEmpty() || entry->data(0, ReadRole).toBool())
        return;
    entry->setData(0, ReadRole, true);
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    const QDir dir(folder);
    // Folders only, sorted by name without regard to case; "." and ".." are left out.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* child = new QTreeWidgetItem(entry, {name});
        child->setIcon(0, icon);
        child->setData(0, FolderRole, dir.filePath(name));
        child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    // Once read, a folder with no subfolders loses its expander.
    entry->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidgetItem* Tfm_dir::reveal(const QString& folder)
{
    QTreeWidgetItem* entry = m_fileSystem;
    // "/media//clips/" gives "media" and "clips"; "/" gives no names, and the File System entry
    // itself is returned.
    const QStringList names = QDir::cleanPath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        // Expanding runs readSubfolders, which fills in the children searched next.
        entry->setExpanded(true);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < entry->childCount() && !next; ++i) {
            // Captions are matched exactly, case included, so a name that differs only in case is
            // not found.
            if (entry->child(i)->text(0) == name)
                next = entry->child(i);
        }
        if (!next)
            return nullptr;
        entry = next;
    }
    return entry;
}

void Tfm_dir::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred over the parent's geometry once shown; with no parent the position is left alone.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}

void Tfm_dir::btn_okClick()
{
    // Desktop or Computer give an empty folder, and OK then leaves the dialog open.
    ChosenFolder = folderOf(ShellTreeView1->currentItem());
    if (!ChosenFolder.isEmpty())
        accept();
}

void Tfm_dir::btn_cancelClick()
{
    // Cancel clears the choice; the close box, which runs neither handler, keeps the last one.
    ChosenFolder.clear();
    reject();
}
