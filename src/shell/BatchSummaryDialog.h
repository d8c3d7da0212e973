#pragma once

#include <QDialog>

struct BatchOutcome;
class QLabel;
class QPushButton;
class QTreeWidget;

// What a batch did, shown when it has ended and kept until the user closes
// it: how many files were converted, each failed file with its reason (the
// encoder's own lines over it), the output folder and the batch's log, both
// to open.
class BatchSummaryDialog final : public QDialog {
    Q_OBJECT
public:
    // `log` is the batch's log file; `logError` says why there is none.
    BatchSummaryDialog(const BatchOutcome& outcome, QString outputFolder, QString log, const QString& logError,
                       QWidget* parent);

    QLabel* headline;
    QTreeWidget* failures; // one row per failed file: its name and the reason
    QLabel* folderLine;
    QLabel* logLine;
    QPushButton* openFolderButton;
    QPushButton* openLogButton;
    QPushButton* closeButton;

private:
    const QString m_outputFolder;
    const QString m_log;
};

// "3 files converted.", "2 of 3 files converted, 1 failed."
QString batchHeadline(const BatchOutcome& outcome);
