#include "joblist/JobList.h"

#include "conversion/JobSettings.h"
#include "conversion/PlannedBitrate.h"
#include "joblist/DirDialog.h"
#include "joblist/InfoDialog.h"
#include "joblist/MediaFileTypes.h"
#include "joblist/OutputSizeText.h"
#include "joblist/ProbedFile.h"
#include "joblist/ProgressText.h"
#include "platform/AppError.h"
#include "platform/Desktop.h"
#include "profiles/ProfileSelection.h"
#include "probe/TimeText.h"
#include "shell/AppState.h"
#include "shell/Language.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

namespace {

enum Column { TitleColumn, FrameSizeColumn, TimeColumn, OutputSizeColumn, StatusColumn };

const QString NotSupported = QStringLiteral(" is not support!");
const QString FolderCaption = QStringLiteral("File Directory");

QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

// Marks an add as running for as long as it lasts, and gives the hint line
// back when it ends.
class JobList::AddRun {
public:
    explicit AddRun(JobList& list) : m_list(list)
    {
        m_list.m_adding = true;
        m_list.m_stopRequested = false;
    }
    ~AddRun()
    {
        m_list.m_adding = false;
        // During a conversion the hint line shows the encoder's status.
        if (!m_list.m_state.Converting)
            m_list.m_hooks.showHint(QString());
    }
    Q_DISABLE_COPY_MOVE(AddRun)

private:
    JobList& m_list;
};

JobList::JobList(QTreeWidget& lv, AppState& state, const Messages& messages, const ProfileSelection& profiles,
                 Hooks hooks)
    : m_lv(lv),
      m_state(state),
      m_messages(messages),
      m_profiles(profiles),
      m_hooks(std::move(hooks)),
      m_probe(state.EncoderPath, state.ProgramDir)
{
    edt_tit = new QLineEdit(m_lv.viewport());
    edt_tit->setObjectName(QStringLiteral("edt_tit"));
    edt_tit->hide();
    edt_tit->installEventFilter(this);
    m_lv.viewport()->installEventFilter(this);
    // The commands follow the selection however it changes, by mouse or keys.
    connect(&m_lv, &QTreeWidget::itemSelectionChanged, this, [this] { m_hooks.updateCommandStates(); });
}

JobList::~JobList() = default;

int JobList::rowCount() const
{
    return m_lv.topLevelItemCount();
}

int JobList::selectedRow() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (m_lv.topLevelItem(row)->isSelected())
            return row;
    }
    return -1;
}

JobSettings JobList::jobSettings() const
{
    return {m_profiles.profile(), m_profiles.lists().state()};
}

// A file whose planned bitrate cannot be reckoned (no profile selected yet, a
// frame size that is no number) shows no size rather than a wrong one.
QString JobList::outputSizeText(const Toriginalinfo& info) const
{
    try {
        return EstimateOutputSize(PlannedOutputBitrate(jobSettings(), info), TimeToSeconds(info.Duration));
    } catch (const AppError&) {
        return QString();
    }
}

void JobList::addFile(const QString& sourcePath)
{
    // A pipe or a device could keep the probe waiting for data for ever; a
    // folder is no media either.
    const QFileInfo source(sourcePath);
    if (source.exists() && !source.isFile())
        throw AppError(sourcePath + QStringLiteral(" is not a regular file"));
    if (!m_probe.probeFile(sourcePath))
        throw AppError(QStringLiteral("Another file is being probed"));
    const ProbedFile file = probedFile(sourcePath, m_probe.results());

    auto* item = new QTreeWidgetItem(&m_lv);
    const int row = rowCount() - 1;
    // A batch started while the file was probed converts the row it set.
    if (!m_state.Converting)
        CurrentIndex = row;
    FileInfos.resize(rowCount());
    FileTimes.resize(rowCount());
    FileInfos[row] = file.info;
    FileTimes[row] = file.times;
    item->setText(TitleColumn, file.caption);
    item->setText(FrameSizeColumn, file.info.FrameSize);
    item->setText(TimeColumn, file.info.Duration);
    item->setText(OutputSizeColumn, outputSizeText(file.info));
    item->setText(StatusColumn, QStringLiteral("Status"));
    item->setCheckState(TitleColumn, Qt::Checked);
}

// A file that fails is tried once more before it is reported.
void JobList::addReporting(const QString& sourcePath, const QString& shownName)
{
    m_hooks.showHint(QStringLiteral("Adding ") + shownName);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            addFile(sourcePath);
            return;
        } catch (const std::exception&) {
            if (addingStopped())
                return;
        }
    }
    desktop().message(Desktop::Box::Information, shownName + NotSupported, Desktop::Buttons::Ok);
}

bool JobList::addingStopped() const
{
    return m_stopRequested || m_state.Converting;
}

void JobList::selectFirstRowIfNone()
{
    if (rowCount() > 0 && selectedRow() < 0)
        m_lv.setCurrentItem(m_lv.topLevelItem(0));
}

void JobList::addFiles()
{
    if (m_adding)
        return;
    if (m_state.Converting) {
        refuse(Messages::Refused_Converting);
        return;
    }
    const QStringList files =
        desktop().openFiles(m_lv.window(), {QStringLiteral("Open"), addFilesDialogFilters(), true});
    if (!files.isEmpty()) {
        m_lv.show();
        AddRun run(*this);
        for (const QString& file : files) {
            if (addingStopped())
                break;
            addReporting(file, fileNameOf(file));
        }
    }
    selectFirstRowIfNone();
    lvClick();
    m_hooks.updateCommandStates();
}

void JobList::addFolder(Tfm_dir& chooser)
{
    if (m_adding)
        return;
    if (m_state.Converting) {
        refuse(Messages::Refused_Converting);
        return;
    }
    chooser.setWindowTitle(FolderCaption);
    desktop().exec(chooser);
    // The chooser may be used again (for the output folder) while this scan runs.
    const QString folder = chooser.ChosenFolder;
    if (folder.isEmpty())
        return;
    m_lv.show();
    {
        AddRun run(*this);
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        // One level, every kind of entry; what the scan does not know by its
        // name is passed over, and what it knows but cannot probe is reported.
        QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (entries.hasNext() && !addingStopped()) {
            const QString name = entries.nextFileInfo().fileName();
            if (!folderScanAccepts(name))
                continue;
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (addingStopped())
                break;
            addReporting(prefix + name, name);
        }
    }
    selectFirstRowIfNone();
    m_hooks.updateCommandStates();
}

void JobList::refuse(int message) const
{
    desktop().message(Desktop::Box::Warning, m_messages.text(message), Desktop::Buttons::Ok);
}

bool JobList::refusedWhileBusy() const
{
    if (!m_state.Playing && !m_state.Converting)
        return false;
    refuse(m_state.Playing ? Messages::Refused_Playing : Messages::Refused_Converting);
    return true;
}

void JobList::removeRow(int row)
{
    std::move(FileInfos.begin() + row + 1, FileInfos.end(), FileInfos.begin() + row);
    std::move(FileTimes.begin() + row + 1, FileTimes.end(), FileTimes.begin() + row);
    delete m_lv.takeTopLevelItem(row);
    // The preview's row goes with its file.
    if (PreviewItem == row)
        PreviewItem = -1;
    else if (PreviewItem > row)
        --PreviewItem;
}

void JobList::removeSelected()
{
    if (refusedWhileBusy() || selectedRow() < 0)
        return;
    edt_titExit();
    const int rowsAtStart = rowCount();
    int row = 0;
    int lastRemoved = -1;
    for (int pass = 0; pass < rowsAtStart; ++pass) {
        if (m_lv.topLevelItem(row)->isSelected()) {
            removeRow(row);
            lastRemoved = row;
        } else {
            ++row;
        }
    }
    if (rowCount() > 0) {
        m_lv.setCurrentItem(m_lv.topLevelItem(std::min(lastRemoved, rowCount() - 1)));
        m_lv.setFocus();
    }
    m_hooks.updateCommandStates();
}

void JobList::clearList()
{
    if (refusedWhileBusy())
        return;
    if (rowCount() > 0
        && desktop().message(Desktop::Box::Confirmation, m_messages.text(Messages::ConfirmClear),
                             Desktop::Buttons::YesNo)) {
        edt_titExit();
        m_lv.clear();
        PreviewItem = -1;
    }
    m_hooks.updateCommandStates();
}

void JobList::checkAllRows(bool checked)
{
    for (int row = 0; row < rowCount(); ++row)
        m_lv.topLevelItem(row)->setCheckState(TitleColumn, checked ? Qt::Checked : Qt::Unchecked);
}

void JobList::renameSelected()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    QTreeWidgetItem* item = m_lv.topLevelItem(row);
    m_lv.scrollToItem(item);
    edt_tit->setGeometry(0, m_lv.visualItemRect(item).top() - 1, m_lv.columnWidth(TitleColumn), 18);
    edt_tit->setText(item->text(TitleColumn));
    RenameItem = row;
    edt_tit->show();
    edt_tit->setFocus();
    edt_tit->selectAll();
}

void JobList::edt_titExit()
{
    if (!edt_tit->isVisible())
        return; // hiding the box takes its focus away, which ends up here again
    edt_tit->hide();
    if (!edt_tit->text().isEmpty() && RenameItem >= 0 && RenameItem < rowCount())
        m_lv.topLevelItem(RenameItem)->setText(TitleColumn, edt_tit->text());
}

void JobList::showProperties(Tfm_info& dialog)
{
    const int row = selectedRow();
    if (row < 0) {
        desktop().message(Desktop::Box::Information, m_messages.text(Messages::NoFileSelected), Desktop::Buttons::Ok);
        return;
    }
    dialog.showFacts(FileInfos[row]);
    desktop().exec(dialog);
}

void JobList::lvClick()
{
    if (m_state.Converting || m_state.Playing)
        return;
    m_hooks.updateCommandStates();
    const int row = selectedRow();
    if (row < 0)
        return;
    m_hooks.showSelectedDuration(FileInfos[row].Duration);
    PreviewItem = row;
}

void JobList::lvMouseMove()
{
    m_hooks.updateCommandStates();
}

void JobList::SetProgressText(int progress)
{
    m_hooks.showProgress(progress);
    if (CurrentIndex < 0 || CurrentIndex >= rowCount())
        return;
    m_lv.topLevelItem(CurrentIndex)->setText(StatusColumn, ProgressStatusText(progress));
}

void JobList::RefreshOutputSizes()
{
    for (int row = 0; row < rowCount(); ++row)
        m_lv.topLevelItem(row)->setText(OutputSizeColumn, outputSizeText(FileInfos[row]));
}

// A focus that goes to a popup menu or another application comes back: the
// rename goes on.
bool JobList::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut:
        if (watched == edt_tit) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                edt_titExit();
        }
        break;
    case QEvent::KeyRelease:
        if (watched == edt_tit) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                edt_titExit();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_lv.viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            lvClick();
        break;
    case QEvent::MouseMove:
        if (watched == m_lv.viewport() && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
            lvMouseMove();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
