/*
 * Shows the result of a finished batch. batchHeadline picks one of three sentences from the
 * outcome's converted and failed counts. The dialog lists each failed file, the output folder and
 * the log path, with buttons to open the folder and the log. When the log path is empty, the log
 * line shows logError and the log button is disabled. Both paths are copied into members so that
 * the button handlers can use them after the constructor returns.
 */
#include "shell/BatchSummaryDialog.h"

#include "conversion/Batch.h"
#include "platform/Desktop.h"
#include "platform/FixedTexts.h"
#include "platform/Guarded.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Word wrap keeps long paths within the dialog's width, and the text can be selected so the user
// can copy a path.
QLabel* line(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

QString batchHeadline(const BatchOutcome& outcome)
{
    const qsizetype failed = outcome.failures().size();
    // With no failures, the singular form is used only for exactly one file; zero converted reads
    // "0 files converted."
    if (failed == 0)
        return outcome.converted() == 1 ? translated("1 file converted.")
                                        : translated("%1 files converted.").arg(outcome.converted());
    // A one-file batch that failed keeps the singular noun: "0 of 1 file converted, 1 failed."
    if (outcome.files.size() == 1)
        return translated("%1 of 1 file converted, %2 failed.").arg(outcome.converted()).arg(failed);
    // For example, 3 files with 1 failure and 2 converted give "2 of 3 files converted, 1 failed."
    return translated("%1 of %2 files converted, %3 failed.")
        .arg(outcome.converted())
        .arg(outcome.files.size())
        .arg(failed);
}

BatchSummaryDialog::BatchSummaryDialog(const BatchOutcome& outcome, QString outputFolder, QString log,
                                       const QString& logError, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_outputFolder(std::move(outputFolder)),
      m_log(std::move(log))
{
    setObjectName(QStringLiteral("fm_summary"));
    setWindowTitle(translated("Conversion finished"));
    setMinimumWidth(480);

    headline = line(batchHeadline(outcome), this);
    headline->setObjectName(QStringLiteral("headline"));
    QFont bold = headline->font();
    bold.setBold(true);
    headline->setFont(bold);

    failures = new QTreeWidget(this);
    failures->setObjectName(QStringLiteral("failures"));
    failures->setColumnCount(2);
    failures->setHeaderLabels({translated("Failed file"), translated("Why")});
    failures->setRootIsDecorated(false);
    failures->header()->setStretchLastSection(true);
    for (const FileOutcome& file : outcome.files) {
        // Only failed files get a row; every other status is skipped.
        if (file.status != Batch::Failed)
            continue;
        auto* item = new QTreeWidgetItem(failures, {QFileInfo(file.sourcePath).fileName(), file.reason});
        item->setToolTip(0, file.sourcePath);
        // The name column's tip shows the full path; the reason column's tip shows the encoder's
        // details when there are any, otherwise the reason again.
        item->setToolTip(1, file.details.isEmpty() ? file.reason : file.details);
    }
    failures->resizeColumnToContents(0);
    // The table is hidden when nothing failed, so the dialog shows no empty table.
    failures->setVisible(failures->topLevelItemCount() > 0);
    // As tall as its rows, up to eight of them.
    const int rows = std::min(failures->topLevelItemCount(), 8);
    // Row 0's height is used for every row; for example, a 24 px header, 3 rows of 20 px and a 1
    // px frame give 24 + 60 + 2 + 4 = 90 px. Past 8 rows, the table scrolls, and with no rows the
    // height is left unset.
    if (rows > 0)
        failures->setFixedHeight(failures->header()->sizeHint().height() + rows * failures->sizeHintForRow(0)
                                 + 2 * failures->frameWidth() + 4);

    folderLine = line(translated("Output folder: %1").arg(m_outputFolder), this);
    // An empty log path means no log was written, so logError is shown in its place.
    logLine = line(m_log.isEmpty() ? translated("The batch's log could not be written: %1").arg(logError)
                                   : translated("The batch's log: %1").arg(m_log),
                   this);

    openFolderButton = new QPushButton(translated("Open &output folder"), this);
    openLogButton = new QPushButton(translated("Open &log"), this);
    openLogButton->setEnabled(!m_log.isEmpty());
    closeButton = new QPushButton(translated("&Close"), this);
    // Enter closes the summary; the other buttons take a click or their key.
    openFolderButton->setAutoDefault(false);
    openLogButton->setAutoDefault(false);
    closeButton->setDefault(true);
    closeButton->setFocus(Qt::OtherFocusReason);
    connect(openFolderButton, &QPushButton::clicked, this,
            guarded([this] { showFolder(m_outputFolder); }));
    connect(openLogButton, &QPushButton::clicked, this,
            guarded([this] { showFile(m_log); }));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openFolderButton);
    buttons->addWidget(openLogButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headline);
    layout->addWidget(failures);
    layout->addWidget(folderLine);
    layout->addWidget(logLine);
    layout->addLayout(buttons);
}
