#include "preview/CutterDialog.h"

#include "platform/FixedTexts.h"
#include "platform/Guarded.h"
#include "preview/PreviewPlayer.h"
#include "probe/TimeText.h"
#include "skin/SkinObject.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {
constexpr int BeginColumn = 1;
constexpr int EndColumn = 2;
constexpr int RefusedWhileConverting = 26;
constexpr int Step = 30; // seconds of "hou" and "qian"
} // namespace

CutterDialog::CutterDialog(FileListModel& files, PreviewPlayer& player, Hooks hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      list(new QTreeWidget(this)),
      videoPanel(new QWidget(this)),
      m_files(files),
      m_player(player),
      m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("fm_dvdcutter"));
    setFixedSize(732, 404);
    list->setObjectName(QStringLiteral("lv"));
    list->setHeaderLabels({translated("Title"), translated("Begin Time"), translated("End Time")});
    // A little narrower than the classic 120, 90 and 90 pixels, so that the
    // three columns fit the list without a scroll bar.
    list->setColumnWidth(0, 116);
    list->setColumnWidth(BeginColumn, 86);
    list->setColumnWidth(EndColumn, 86);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsClickable(false);
    connect(list, &QTreeWidget::itemClicked, this, guarded([this] { listClicked(); }));
    videoPanel->setObjectName(QStringLiteral("pl_play"));
    videoPanel->setAttribute(Qt::WA_StyledBackground);
}

void CutterDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_player.setCutterOpen(true);
    if (parentWidget())
        move(parentWidget()->x(), parentWidget()->y() + 80);
    list->setGeometry(16, 46, 298, 315);
    videoPanel->setGeometry(331, 46, 385, 232);
    list->clear();
    m_parts.clear();
    for (int row = 0; row < m_files.count(); ++row) {
        const ListedFile& file = *m_files.file(m_files.idAt(row));
        m_parts.insert(file.id, {file.times.CutBeginMs, file.times.CutEndMs});
        auto* item =
            new QTreeWidgetItem(list, {file.caption, ShownTime(file.times.CutBeginMs), ShownTime(file.times.CutEndMs)});
        item->setCheckState(0, Qt::Checked);
    }
    if (list->topLevelItemCount() > 0) {
        list->topLevelItem(0)->setSelected(true);
        listClicked();
    }
}

RowId CutterDialog::fileAt(int row) const
{
    return m_files.idAt(row);
}

int CutterDialog::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

void CutterDialog::listClicked()
{
    const RowId file = fileAt(selectedRow());
    if (file == NoRow || m_player.isPlaying())
        return;
    m_player.setPreviewFile(file);
    const Part part = m_parts.value(file);
    m_display.seekBar->setPosition(0);
    m_display.beginTime->setText(ShownTime(part.begin));
    m_display.endTime->setText(ShownTime(part.end));
    m_display.time->setText(QStringLiteral("00:00:00"));
    showMarks(file);
}

void CutterDialog::showMarks(RowId file)
{
    const ListedFile* listed = m_files.file(file);
    if (!listed)
        return;
    const PreviewPart part = partOf(file);
    const QRect track = m_display.track->rect();
    const qint64 duration = listed->times.DurationMs;
    const auto placeAt = [&](SkinObject* mark, double fraction) {
        QRect rect = mark->rect();
        rect.moveLeft(track.left() + int(std::lround(std::clamp(fraction, 0.0, 1.0) * track.width())) -
                      rect.width() / 2);
        mark->setRect(rect);
    };
    // A file of unknown length has its marks at the ends of the track.
    placeAt(m_display.beginMark, duration > 0 ? double(part.beginMs) / double(duration) : 0.0);
    placeAt(m_display.endMark, duration > 0 && part.endMs > 0 ? double(part.endMs) / double(duration) : 1.0);
}

// The part as it will be cut: the earlier mark is its begin, and an end of 0
// (a file of unknown length) is the file's end.
PreviewPart CutterDialog::partOf(RowId file) const
{
    const Part marked = m_parts.value(file);
    if (marked.end == 0)
        return {marked.begin, 0};
    return {std::min(marked.begin, marked.end), std::max(marked.begin, marked.end)};
}

void CutterDialog::play()
{
    const RowId file = fileAt(selectedRow());
    if (file == NoRow)
        return;
    if (m_hooks.converting()) {
        m_hooks.refuse(RefusedWhileConverting);
        return;
    }
    if (m_player.isPaused())
        m_player.togglePause();
    if (m_player.isPlaying())
        return;
    m_player.playInCutter(file, *videoPanel, partOf(file));
}

int CutterDialog::shownSeconds() const
{
    return TimeToSeconds(m_display.time->text());
}

void CutterDialog::mark(bool begin)
{
    const RowId file = m_player.previewFile();
    const int row = m_files.rowOf(file);
    if (row < 0 || row >= list->topLevelItemCount())
        return;
    // A file that plays is marked where its picture stands; one that does
    // not, where the time shows (a drag of the bar, or its start).
    const qint64 now = m_player.isPlaying() ? m_player.positionMs() : qint64(shownSeconds()) * 1000;
    Part& part = m_parts[file];
    (begin ? part.begin : part.end) = now;
    (begin ? m_display.beginTime : m_display.endTime)->setText(ShownTime(now));
    list->topLevelItem(row)->setText(begin ? BeginColumn : EndColumn, ShownTime(now));
    showMarks(file);
}

void CutterDialog::markBegin() { mark(true); }
void CutterDialog::markEnd() { mark(false); }

// A step only goes where it stays inside the file. Once it has gone, the
// time stands still until the next resume or bar release.
void CutterDialog::stepBack()
{
    const int now = shownSeconds();
    if (now - Step <= 0)
        return;
    m_player.stopPositionTimer();
    m_player.seek(now - Step);
}

void CutterDialog::stepForward()
{
    const ListedFile* file = m_files.file(m_player.previewFile());
    const int now = shownSeconds();
    if (!file || qint64(now + Step) * 1000 >= file->times.DurationMs)
        return;
    m_player.stopPositionTimer();
    m_player.seek(now + Step);
}

// Closing, by any way, ends a playback first; then every file's length
// becomes the length of its part, cut or not.
void CutterDialog::done(int result)
{
    runGuarded([this] {
        if (m_player.isPlaying())
            m_player.stop();
        for (auto it = m_parts.cbegin(); it != m_parts.cend(); ++it)
            m_files.setCut(it.key(), it->begin, it->end);
        m_player.setCutterOpen(false);
    });
    QDialog::done(result);
}
