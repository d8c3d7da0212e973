/*
 * A fixed-size dialog for choosing a folder, made of a path field, a tree of folders and three
 * buttons. The tree starts with places; a folder's subfolders are listed the first time its entry
 * is expanded, and ReadRole records that. Choosing an entry copies its folder into the field, and
 * the field's text decides whether Ok and New Folder are enabled. choose() opens the tree at a
 * start folder and runs the dialog; okClicked() stores the result in m_chosen. New Folder creates
 * the folder on disk, lists its parent again and opens an editor on it; a committed name arrives
 * through itemChanged in renameFolder().
 */
#include "joblist/FolderChooser.h"

#include "platform/Desktop.h"
#include "platform/FixedTexts.h"
#include "platform/Guarded.h"
#include "platform/WordRoom.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

namespace {
// FolderRole holds an entry's path, empty for a place that stands for no folder. ReadRole marks an
// entry whose subfolders have already been listed.
constexpr int FolderRole = Qt::UserRole;
constexpr int ReadRole = Qt::UserRole + 1;
} // namespace

FolderChooser::FolderChooser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fm_dir"));
    setWindowTitle(translated("Output Directory"));
    setFixedSize(336, 436);

    pathField = new QLineEdit(this);
    pathField->setObjectName(QStringLiteral("ed_path"));
    pathField->setGeometry(8, 8, 320, 24);
    connect(pathField, &QLineEdit::textChanged, this, [this](const QString& text) {
        // This is checked on every change of the text, whether typed or set from the tree. An
        // empty or non-folder path disables both buttons.
        okButton->setEnabled(!text.isEmpty() && QFileInfo(text).isDir());
        newFolderButton->setEnabled(okButton->isEnabled());
    });

    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("ShellTreeView1"));
    tree->setGeometry(8, 40, 320, 344);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(tree, &QTreeWidget::itemExpanded, this, &FolderChooser::readSubfolders);
    // A place that stands for no folder empties the field: nothing to choose.
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](const QTreeWidgetItem* entry) { pathField->setText(folderOf(entry)); });
    // itemChanged fires on any change of an item, including setText and setFlags. This is why
    // changes made by the code run under signal blockers, and why renameFolder checks the editable
    // flag.
    connect(tree, &QTreeWidget::itemChanged, this, &FolderChooser::renameFolder);

    newFolderButton = new QPushButton(translated("New Folder"), this);
    newFolderButton->setObjectName(QStringLiteral("btn_newfolder"));
    newFolderButton->setGeometry(8, 396, 97, 27);
    okButton = new QPushButton(translated("Ok"), this);
    okButton->setObjectName(QStringLiteral("btn_ok"));
    okButton->setGeometry(136, 396, 81, 27);
    okButton->setDefault(true);
    cancelButton = new QPushButton(translated("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("btn_cancel"));
    cancelButton->setGeometry(232, 396, 81, 27);
    connect(newFolderButton, &QPushButton::clicked, this, guarded([this] { makeFolder(); }));
    connect(okButton, &QPushButton::clicked, this, &FolderChooser::okClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Desktop and Computer have no folder: they get no expander, and selecting them empties the
    // field, which disables Ok.
    QTreeWidgetItem* desktopPlace = place(nullptr, translated("Desktop"), {}, QStyle::SP_DesktopIcon);
    QTreeWidgetItem* home = place(desktopPlace, translated("Home"), QDir::homePath(), QStyle::SP_DirHomeIcon);
    QTreeWidgetItem* computer = place(desktopPlace, translated("Computer"), {}, QStyle::SP_ComputerIcon);
    m_fileSystem = place(computer, translated("File System"), QDir::rootPath(), QStyle::SP_DriveHDIcon);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // The root volume is skipped because the File System entry already covers it.
        if (volume.isValid() && volume.isReady() && !volume.isRoot())
            place(computer, volume.displayName(), volume.rootPath(), QStyle::SP_DriveHDIcon);
    }
    desktopPlace->setExpanded(true);
    computer->setExpanded(true);
    // The itemExpanded connection is already in place, so expanding Home lists its subfolders now.
    home->setExpanded(true);
    tree->setCurrentItem(home);
}

QTreeWidgetItem* FolderChooser::place(QTreeWidgetItem* parent, const QString& caption, const QString& folder,
                                QStyle::StandardPixmap icon)
{
    auto* entry = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    entry->setText(0, caption);
    entry->setIcon(0, style()->standardIcon(icon));
    entry->setData(0, FolderRole, folder);
    // The expander shows before any subfolders are read, since they are only read when the entry
    // is expanded.
    if (!folder.isEmpty())
        entry->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return entry;
}

QString FolderChooser::folderOf(const QTreeWidgetItem* entry)
{
    return entry ? entry->data(0, FolderRole).toString() : QString();
}

void FolderChooser::readSubfolders(QTreeWidgetItem* entry)
{
    const QString folder = folderOf(entry);
    // Places without a folder, and entries already read, are left alone, so expanding an entry
    // again does not add duplicate children.
    if (folder.isEmpty() || entry->data(0, ReadRole).toBool())
        return;
    entry->setData(0, ReadRole, true);
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    const QDir dir(folder);
    // Only non-hidden directories are listed, sorted case-insensitively, because QDir::Hidden is
    // not requested.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* child = new QTreeWidgetItem(entry, {name});
        child->setIcon(0, icon);
        child->setData(0, FolderRole, dir.filePath(name));
        child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    // Once read, an entry with no subfolders loses its expander.
    entry->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void FolderChooser::rereadSubfolders(QTreeWidgetItem* entry)
{
    // The blocker stops the removed and new children from firing itemChanged, and so renameFolder.
    const QSignalBlocker quiet(tree);
    qDeleteAll(entry->takeChildren());
    entry->setData(0, ReadRole, false);
    readSubfolders(entry);
}

QTreeWidgetItem* FolderChooser::reveal(const QString& folder)
{
    QTreeWidgetItem* entry = m_fileSystem;
    // For example, "/srv/media/clips" gives "srv", "media", "clips". Each is matched exactly
    // against the shown names, starting under File System. Expanding each step reads its children
    // first, so the next name can be found.
    const QStringList names = QDir::cleanPath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        entry->setExpanded(true);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < entry->childCount() && !next; ++i) {
            if (entry->child(i)->text(0) == name)
                next = entry->child(i);
        }
        // A part that is hidden, or not listed, ends the walk with no entry.
        if (!next)
            return nullptr;
        entry = next;
    }
    return entry;
}

void FolderChooser::showEvent(QShowEvent* event)
{
    fitButtonsToWords(*this);
    QDialog::showEvent(event);
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}

std::optional<QString> FolderChooser::choose(const QString& caption, const QString& startFolder)
{
    setWindowTitle(caption);
    // This is cleared so a choice from an earlier run cannot be returned after a cancel.
    m_chosen.clear();
    openAt(startFolder);
    if (desktop().exec(*this) != QDialog::Accepted || m_chosen.isEmpty())
        return std::nullopt;
    return m_chosen;
}

// A folder that has gone meanwhile shows its nearest folder above, the home
// folder when nothing of it is left.
void FolderChooser::openAt(const QString& folder)
{
    QString shown = folder.isEmpty() ? QDir::homePath() : QDir::cleanPath(QDir(folder).absolutePath());
    // For example, "/srv/media/gone/deeper" climbs to "/srv/media/gone" and then to "/srv/media".
    // The loop stops at the root even if the root is missing.
    while (!QFileInfo(shown).isDir() && shown != QDir::rootPath())
        shown = QFileInfo(shown).absolutePath();
    if (QTreeWidgetItem* entry = reveal(shown)) {
        tree->setCurrentItem(entry);
        tree->scrollToItem(entry);
    }
    // This is set last because setCurrentItem has already written the entry's folder into the
    // field; the field then shows the exact path even when no entry was found.
    pathField->setText(shown);
}

// Ok is offered only while the path field names a folder; the folder is
// looked at again, as it may have gone since the field was typed in.
void FolderChooser::okClicked()
{
    // A relative typed path resolves against the working directory, and is stored absolute and
    // cleaned.
    if (!QFileInfo(pathField->text()).isDir())
        return;
    m_chosen = QDir::cleanPath(QDir(pathField->text()).absolutePath());
    accept();
}

// The folder is made at once, under a name not taken, and its entry opens
// for the user to name it: a name typed in renames it.
void FolderChooser::makeFolder()
{
    const QString parent = QDir::cleanPath(pathField->text());
    const QString base = translated("New Folder");
    QString name = base;
    // The names tried are "New Folder", then "New Folder (2)", "New Folder (3)", and so on, until
    // one does not exist.
    for (int number = 2; QFileInfo::exists(QDir(parent).filePath(name)); ++number)
        name = QStringLiteral("%1 (%2)").arg(base).arg(number);
    if (!QDir(parent).mkdir(name)) {
        desktop().message(Desktop::Box::Warning,
                          translated("The folder %1 cannot be made.").arg(QDir(parent).filePath(name)),
                          Desktop::Buttons::Ok);
        return;
    }
    // If the parent cannot be revealed, the folder is still created; only the in-place naming is
    // skipped.
    QTreeWidgetItem* parentEntry = reveal(parent);
    if (!parentEntry)
        return;
    // The parent was listed before the new folder existed, so it is listed again to include it.
    rereadSubfolders(parentEntry);
    parentEntry->setExpanded(true);
    QTreeWidgetItem* made = reveal(QDir(parent).filePath(name));
    if (!made)
        return;
    {
        // Changing the flags fires itemChanged, and with the flag now set, renameFolder would run
        // too early.
        const QSignalBlocker quiet(tree);
        made->setFlags(made->flags() | Qt::ItemIsEditable);
    }
    tree->setCurrentItem(made);
    tree->scrollToItem(made);
    // Committing the editor's text fires itemChanged, which leads to renameFolder.
    tree->editItem(made);
}

// A name that cannot be the folder's (taken, with a slash, refused by the
// system) leaves the folder as it was, and the user is told.
void FolderChooser::renameFolder(QTreeWidgetItem* entry)
{
    // Only a folder made here is named here; the tree's own changes of the
    // other entries are no renames.
    if (!(entry->flags() & Qt::ItemIsEditable))
        return;
    const QString folder = folderOf(entry);
    const QFileInfo old(folder);
    const QString name = entry->text(0).trimmed();
    // The typed name is trimmed; an unchanged name, including one that only differed in
    // surrounding blanks, does nothing.
    if (name == old.fileName())
        return;
    const QString renamed = old.dir().filePath(name);
    // The rename is attempted only after every check passes, and exists() makes sure an existing
    // folder is never replaced.
    const bool done = !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
                      name != QLatin1String("..") && !QFileInfo::exists(renamed) && QDir().rename(folder, renamed);
    // The blocker keeps the setText and setData below from calling renameFolder again.
    const QSignalBlocker quiet(tree);
    if (!done) {
        entry->setText(0, old.fileName());
        // Told once the name's editor has closed.
        QMetaObject::invokeMethod(
            this,
            [text = translated("The folder %1 cannot be renamed to %2.").arg(folder, name)] {
                desktop().message(Desktop::Box::Warning, text, Desktop::Buttons::Ok);
            },
            Qt::QueuedConnection);
        return;
    }
    // The trimmed name is written back, so the entry shows the name the folder really has.
    entry->setText(0, name);
    entry->setData(0, FolderRole, renamed);
    if (tree->currentItem() == entry)
        pathField->setText(renamed);
}
