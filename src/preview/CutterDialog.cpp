#include "preview/CutterDialog.h"

#include "joblist/JobList.h"
#include "preview/PreviewPlayer.h"
#include "probe/TimeText.h"
#include "shell/Language.h"
#include "shell/MainWindow.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {
constexpr int BeginColumn = 1;
constexpr int EndColumn = 2;
constexpr int MainTimeColumn = 2;
} // namespace

Tfm_dvdcutter::Tfm_dvdcutter(Tfm_main& main)
    : QDialog(&main, Qt::Dialog | Qt::FramelessWindowHint), lv(new QTreeWidget(this)), pl_play(new QWidget(this)),
      m_main(main)
{
    setObjectName(QStringLiteral("fm_dvdcutter"));
    setFixedSize(732, 404);
    lv->setObjectName(QStringLiteral("lv"));
    lv->setHeaderLabels({QStringLiteral("Title"), QStringLiteral("Begin Time"), QStringLiteral("End Time")});
    // A little narrower than the classic 120, 90 and 90 pixels, so that the
    // three columns fit the list without a scroll bar.
    lv->setColumnWidth(0, 116);
    lv->setColumnWidth(BeginColumn, 86);
    lv->setColumnWidth(EndColumn, 86);
    lv->setRootIsDecorated(false);
    lv->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->header()->setSectionsClickable(false);
    connect(lv, &QTreeWidget::itemClicked, this, &Tfm_dvdcutter::lvClick);
    pl_play->setObjectName(QStringLiteral("pl_play"));
    pl_play->setAttribute(Qt::WA_StyledBackground);
}

void Tfm_dvdcutter::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void Tfm_dvdcutter::FormShow()
{
    m_main.state().CutterOpen = true;
    move(m_main.x(), m_main.y() + 80);
    lv->setGeometry(16, 46, 298, 315);
    pl_play->setGeometry(331, 46, 385, 232);
    lv->clear();
    const JobList& jobs = m_main.jobList();
    for (int row = 0; row < m_main.lv->topLevelItemCount(); ++row) {
        const TFileTimes& times = jobs.FileTimes[size_t(row)];
        auto* item = new QTreeWidgetItem(lv, {m_main.lv->topLevelItem(row)->text(0), SecondsToTime(times.CutBegin),
                                              SecondsToTime(times.CutEnd)});
        item->setCheckState(0, Qt::Checked);
    }
    if (lv->topLevelItemCount() > 0) {
        lv->topLevelItem(0)->setSelected(true);
        lvClick();
    }
}

int Tfm_dvdcutter::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = lv->selectedItems();
    return selected.isEmpty() ? -1 : lv->indexOfTopLevelItem(selected.first());
}

void Tfm_dvdcutter::lvClick()
{
    const int row = selectedRow();
    if (row < 0 || m_main.state().Playing)
        return;
    JobList& jobs = m_main.jobList();
    jobs.PreviewItem = row;
    const BoundSkinObjects& o = m_main.skinObjects();
    o.cut_play_bar->setPosition(0);
    o.cut_begin_time->setText(SecondsToTime(jobs.FileTimes[size_t(row)].CutBegin));
    o.cut_end_time->setText(SecondsToTime(jobs.FileTimes[size_t(row)].CutEnd));
    o.cut_play_time->setText(QStringLiteral("00:00:00"));
}

void Tfm_dvdcutter::play()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    AppState& state = m_main.state();
    if (state.Converting) {
        m_main.refuse(Messages::Refused_Converting);
        return;
    }
    if (state.Paused)
        m_main.player().PauseResume();
    if (state.Playing)
        return;
    m_main.player().PlayInCutter(row, *pl_play);
}

int Tfm_dvdcutter::cutterSeconds() const
{
    return TimeToSeconds(m_main.skinObjects().cut_play_time->text());
}

void Tfm_dvdcutter::setBegin()
{
    JobList& jobs = m_main.jobList();
    const QString now = m_main.skinObjects().cut_play_time->text();
    if (jobs.PreviewItem < 0 || jobs.PreviewItem >= lv->topLevelItemCount())
        return;
    jobs.FileTimes[size_t(jobs.PreviewItem)].CutBegin = TimeToSeconds(now);
    m_main.skinObjects().cut_begin_time->setText(now);
    lv->topLevelItem(jobs.PreviewItem)->setText(BeginColumn, now);
}

void Tfm_dvdcutter::setEnd()
{
    JobList& jobs = m_main.jobList();
    const QString now = m_main.skinObjects().cut_play_time->text();
    if (jobs.PreviewItem < 0 || jobs.PreviewItem >= lv->topLevelItemCount())
        return;
    jobs.FileTimes[size_t(jobs.PreviewItem)].CutEnd = TimeToSeconds(now);
    m_main.skinObjects().cut_end_time->setText(now);
    lv->topLevelItem(jobs.PreviewItem)->setText(EndColumn, now);
}

void Tfm_dvdcutter::back30()
{
    const int now = cutterSeconds();
    if (now - 30 <= 0)
        return;
    m_main.player().stopPositionTimer();
    m_main.player().Seek(now - 30);
}

void Tfm_dvdcutter::forward30()
{
    const JobList& jobs = m_main.jobList();
    const int now = cutterSeconds();
    if (jobs.PreviewItem < 0 || now + 30 >= jobs.FileTimes[size_t(jobs.PreviewItem)].Duration)
        return;
    m_main.player().stopPositionTimer();
    m_main.player().Seek(now + 30);
}

void Tfm_dvdcutter::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void Tfm_dvdcutter::FormClose()
{
    if (m_main.state().Playing)
        m_main.player().StopPreview();
    JobList& jobs = m_main.jobList();
    for (int row = 0; row < lv->topLevelItemCount() && row < m_main.lv->topLevelItemCount(); ++row) {
        TFileTimes& times = jobs.FileTimes[size_t(row)];
        // Ends marked before their beginnings are taken as the two ends of
        // the part the user meant; a length below zero would fail the job.
        if (times.CutEnd < times.CutBegin)
            std::swap(times.CutBegin, times.CutEnd);
        const QString length = SecondsToTime(times.CutEnd - times.CutBegin);
        jobs.FileInfos[size_t(row)].Duration = length;
        m_main.lv->topLevelItem(row)->setText(MainTimeColumn, length);
    }
    jobs.RefreshOutputSizes();
    m_main.state().CutterOpen = false;
}
