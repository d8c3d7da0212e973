/*
 * Keeps the list's rows in step with the parallel FileInfos and FileTimes vectors and adds files
 * through a chain of asynchronous probes. startAdd stores the queue in m_add and calls
 * probeNextEntry, which starts a probe of the first entry and returns. Its callback entryProbed
 * appends a row, retries or reports the file, then calls probeNextEntry again, until the queue is
 * empty or a conversion has begun; endAdd then clears m_add and runs afterAdding. removeRow shifts
 * both vectors and the preview row together. An event filter on the viewport and the rename box
 * turns clicks, drags, Enter and focus loss into list clicks or a finished rename.
 */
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

#include <QDirIterator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Column indices for setText on each row; the title column also holds the row's check box.
enum Column { TitleColumn, FrameSizeColumn, TimeColumn, OutputSizeColumn, StatusColumn };

const QString NotSupported = QStringLiteral(" is not support!");
const QString FolderCaption = QStringLiteral("File Directory");

// Everything after the last slash: "/m/clip.avi" gives "clip.avi", and a path with no slash gives
// lastIndexOf -1, so mid(0) returns it whole.
QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

JobList::JobList(QTreeWidget& lv, AppState& state, const Messages& messages, const ProfileSelection& profiles,
                 Hooks hooks)
    : m_lv(lv),
      m_state(state),
      m_messages(messages),
      m_profiles(profiles),
      m_hooks(std::move(hooks)),
      m_probe(state.EncoderPath, state.ProgramDir)
{
    // The rename box is a child of the viewport, so the rectangle from visualItemRect can be used
    // as its geometry directly; it stays hidden until renameSelected.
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
    // Built anew on each call, so output sizes follow the profile and lists as they are now.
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

void JobList::appendRow(const ProbedFile& file)
{
    auto* item = new QTreeWidgetItem(&m_lv);
    // The new item is appended as the last top-level item, so its row is the count minus one.
    const int row = rowCount() - 1;
    // A batch started while the file was probed converts the row it set.
    if (!m_state.Converting)
        CurrentIndex = row;
    // Resizing to exactly rowCount drops any stale tail left by removals or clearing, and makes
    // index row valid for the two writes below.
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

void JobList::addFiles()
{
    if (isAdding())
        return;
    if (m_state.Converting) {
        refuse(Messages::Refused_Converting);
        return;
    }
    addChosenFiles(desktop().openFiles(m_lv.window(), {QStringLiteral("Open"), addFilesDialogFilters(), true}));
}

void JobList::addChosenFiles(const QStringList& sourcePaths)
{
    if (isAdding())
        return;
    if (sourcePaths.isEmpty()) {
        afterAdding(true);
        return;
    }
    QList<AddEntry> entries;
    for (const QString& path : sourcePaths)
        entries.append({path, fileNameOf(path)});
    m_lv.show();
    startAdd(std::move(entries), true);
}

void JobList::addFolder(Tfm_dir& chooser)
{
    if (isAdding())
        return;
    if (m_state.Converting) {
        refuse(Messages::Refused_Converting);
        return;
    }
    chooser.setWindowTitle(FolderCaption);
    desktop().exec(chooser);
    // The chooser may be used again (for the output folder) while this add runs.
    const QString folder = chooser.ChosenFolder;
    if (folder.isEmpty())
        return;
    m_lv.show();
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // One level, every kind of entry; what the scan does not know by its name
    // is passed over, and what it knows but cannot probe is reported.
    QList<AddEntry> entries;
    QDirIterator scan(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (scan.hasNext()) {
        const QString name = scan.nextFileInfo().fileName();
        if (folderScanAccepts(name))
            entries.append({prefix + name, name});
    }
    startAdd(std::move(entries), false);
}

void JobList::startAdd(QList<AddEntry> entries, bool fromFileDialog)
{
    m_add = AddRun{std::move(entries), false, fromFileDialog};
    probeNextEntry();
}

// A conversion started meanwhile ends the add before its next file.
void JobList::probeNextEntry()
{
    while (m_add && !m_add->entries.isEmpty() && !m_state.Converting) {
        const AddEntry entry = m_add->entries.first();
        m_hooks.showHint(QStringLiteral("Adding ") + entry.shownName);
        const QFileInfo source(entry.sourcePath);
        // A path that does not exist is still handed to the probe, so it goes through the retry
        // and the report like a file that fails.
        if (!source.exists() || source.isFile()) {
            m_probe.probe(entry.sourcePath, [this](const ProbeOutcome& outcome) { entryProbed(outcome); });
            // Returning here leaves the entry first in the queue; entryProbed resumes the loop
            // when the probe ends.
            return;
        }
        // A pipe or a device could keep the probe waiting for data for ever,
        // and a folder is no media either: no attempt would take it.
        m_add->entries.removeFirst();
        reportNotSupported(entry);
    }
    // A report box may have seen the add stopped already.
    if (m_add)
        endAdd();
}

// The handler of a probe's end: nothing escapes it. A file that fails is
// tried once more, unless its probe stalled, and then reported.
void JobList::entryProbed(const ProbeOutcome& outcome)
{
    try {
        // The entry probed is still the first of the queue; it is removed only below, once its
        // outcome is settled.
        const AddEntry entry = m_add->entries.first();
        std::optional<ProbedFile> file;
        if (!outcome.timedOut) {
            try {
                file = probedFile(entry.sourcePath, outcome.results);
            } catch (const AppError&) {
            }
        }
        // Read after the probe: a conversion that began while it ran stops the retry and the
        // report.
        const bool stopped = m_state.Converting;
        if (file) {
            appendRow(*file);
        } else if (!stopped && !outcome.timedOut && !m_add->secondAttempt) {
            m_add->secondAttempt = true;
            // probeNextEntry sees the same first entry and probes it again; the flag keeps a
            // second failure from looping.
            probeNextEntry();
            return;
        }
        // Here the entry is done: added, timed out, failed twice, or dropped silently because a
        // conversion began, in which case probeNextEntry's loop stops and endAdd runs.
        m_add->entries.removeFirst();
        m_add->secondAttempt = false;
        if (!file && !stopped)
            reportNotSupported(entry);
        probeNextEntry();
    } catch (const std::exception& error) {
        // endAdd reads m_add, so it only runs when the add has not ended already.
        if (m_add)
            endAdd();
        desktop().message(Desktop::Box::Error, QString::fromStdString(error.what()), Desktop::Buttons::Ok);
    }
}

void JobList::reportNotSupported(const AddEntry& entry) const
{
    desktop().message(Desktop::Box::Information, entry.shownName + NotSupported, Desktop::Buttons::Ok);
}

void JobList::stopAdding()
{
    if (!m_add)
        return;
    // Cancels the running probe, then goes through endAdd, so selection and command states are
    // refreshed as after a finished add.
    m_probe.cancel();
    endAdd();
}

void JobList::endAdd()
{
    const bool fromFileDialog = m_add->fromFileDialog;
    m_add.reset();
    // During a conversion the hint line shows the encoder's status.
    if (!m_state.Converting)
        m_hooks.showHint(QString());
    afterAdding(fromFileDialog);
}

void JobList::afterAdding(bool listClick)
{
    selectFirstRowIfNone();
    // Adds from addChosenFiles, and an empty choice there, end with a list click, which shows the
    // selected file's duration and makes it the preview row.
    if (listClick)
        lvClick();
    m_hooks.updateCommandStates();
}

void JobList::selectFirstRowIfNone()
{
    if (rowCount() > 0 && selectedRow() < 0)
        m_lv.setCurrentItem(m_lv.topLevelItem(0));
}

void JobList::refuse(int message) const
{
    desktop().message(Desktop::Box::Warning, m_messages.text(message), Desktop::Buttons::Ok);
}

bool JobList::refusedWhileBusy() const
{
    if (!m_state.Playing && !m_state.Converting)
        return false;
    // Playing is checked first, so when both flags are set the message names playing.
    refuse(m_state.Playing ? Messages::Refused_Playing : Messages::Refused_Converting);
    return true;
}

void JobList::removeRow(int row)
{
    // Elements after row move down one place; the vectors keep their length, so the last element
    // becomes stale. Removing row 1 of 4 moves elements 2 and 3 to 1 and 2.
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
    // Any open rename is finished first, while RenameItem still names the row it was opened on.
    edt_titExit();
    const int rowsAtStart = rowCount();
    int row = 0;
    int lastRemoved = -1;
    // row stays put after a removal because the next row slides into it, and the pass count is the
    // starting row count. With A, B, C and A, B selected: A and B both go at row 0, C is skipped,
    // and lastRemoved is 0.
    for (int pass = 0; pass < rowsAtStart; ++pass) {
        if (m_lv.topLevelItem(row)->isSelected()) {
            removeRow(row);
            lastRemoved = row;
        } else {
            ++row;
        }
    }
    if (rowCount() > 0) {
        // Selects the row that took the last removed row's place, or the new last row when the
        // removal reached the end.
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
        // clear deletes every item; FileInfos and FileTimes keep their elements, which are now
        // stale.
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
    // The box covers the title cell: one pixel above the item's top, as wide as the title column,
    // 18 pixels high.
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
    // An empty text keeps the old title, and the range check skips a row index past the end of the
    // list.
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
    // Ignored while converting or playing, so PreviewItem does not change then.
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
    // The progress hook always gets the value; the status text is written only when CurrentIndex
    // names an existing row.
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
            // Focus lost for any other reason ends the rename, which writes the text back.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                edt_titExit();
        }
        break;
    case QEvent::KeyRelease:
        if (watched == edt_tit) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return on the main keyboard or Enter on the keypad, seen on release, finishes the
            // rename.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                edt_titExit();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_lv.viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            lvClick();
        break;
    case QEvent::MouseMove:
        // A move with the left button held, as in a drag selection, refreshes the command states.
        if (watched == m_lv.viewport() && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
            lvMouseMove();
        break;
    default:
        break;
    }
    // The base result is returned, so no event is consumed and the box and list still handle each
    // one.
    return QObject::eventFilter(watched, event);
}
