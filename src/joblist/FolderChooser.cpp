#include "joblist/FolderChooser.h"

#include "platform/Desktop.h"
#include "platform/FixedTexts.h"
#include "platform/WordRoom.h"

#include <QDir>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>

namespace {
constexpr int FolderRole = Qt::UserRole;
constexpr int ReadRole = Qt::UserRole + 1;
} // namespace

FolderChooser::FolderChooser(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fm_dir"));
    setWindowTitle(translated("Output Directory"));
    setFixedSize(320, 400);

    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("ShellTreeView1"));
    tree->setGeometry(8, 8, 304, 344);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(tree, &QTreeWidget::itemExpanded, this, &FolderChooser::readSubfolders);

    okButton = new QPushButton(translated("Ok"), this);
    okButton->setObjectName(QStringLiteral("btn_ok"));
    okButton->setGeometry(72, 362, 81, 27);
    cancelButton = new QPushButton(translated("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("btn_cancel"));
    cancelButton->setGeometry(168, 362, 81, 27);
    connect(okButton, &QPushButton::clicked, this, &FolderChooser::okClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    QTreeWidgetItem* desktopPlace = place(nullptr, translated("Desktop"), {}, QStyle::SP_DesktopIcon);
    QTreeWidgetItem* home = place(desktopPlace, translated("Home"), QDir::homePath(), QStyle::SP_DirHomeIcon);
    QTreeWidgetItem* computer = place(desktopPlace, translated("Computer"), {}, QStyle::SP_ComputerIcon);
    m_fileSystem = place(computer, translated("File System"), QDir::rootPath(), QStyle::SP_DriveHDIcon);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volume.isRoot())
            place(computer, volume.displayName(), volume.rootPath(), QStyle::SP_DriveHDIcon);
    }
    desktopPlace->setExpanded(true);
    computer->setExpanded(true);
    home->setExpanded(true);
    tree->setCurrentItem(desktopPlace);
}

QTreeWidgetItem* FolderChooser::place(QTreeWidgetItem* parent, const QString& caption, const QString& folder,
                                QStyle::StandardPixmap icon)
{
    auto* entry = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    entry->setText(0, caption);
    entry->setIcon(0, style()->standardIcon(icon));
    entry->setData(0, FolderRole, folder);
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
    if (folder.isEmpty() || entry->data(0, ReadRole).toBool())
        return;
    entry->setData(0, ReadRole, true);
    const QIcon icon = style()->standardIcon(QStyle::SP_DirIcon);
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* child = new QTreeWidgetItem(entry, {name});
        child->setIcon(0, icon);
        child->setData(0, FolderRole, dir.filePath(name));
        child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    entry->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QTreeWidgetItem* FolderChooser::reveal(const QString& folder)
{
    QTreeWidgetItem* entry = m_fileSystem;
    const QStringList names = QDir::cleanPath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        entry->setExpanded(true);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < entry->childCount() && !next; ++i) {
            if (entry->child(i)->text(0) == name)
                next = entry->child(i);
        }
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

std::optional<QString> FolderChooser::choose(const QString& caption)
{
    setWindowTitle(caption);
    m_chosen.clear();
    if (desktop().exec(*this) != QDialog::Accepted || m_chosen.isEmpty())
        return std::nullopt;
    return m_chosen;
}

// A place that stands for no folder cannot be chosen: the chooser stays open.
void FolderChooser::okClicked()
{
    m_chosen = folderOf(tree->currentItem());
    if (!m_chosen.isEmpty())
        accept();
}
