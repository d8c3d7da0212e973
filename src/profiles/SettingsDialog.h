#pragma once

#include "profiles/EncodingLists.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The Settings dialog (the classic `Tfm_set`): the selected profile's frame
// size, video and audio quality and channels, and what happens when a batch
// has finished, and how many files a batch converts at once. Its four lists
// show a copy of the encoding lists, taken when it opens, and OK alone puts
// the copy into them: a job that starts while the dialog is open converts
// with the settings as they stand, and Cancel, Esc and the close box change
// nothing.
class SettingsDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(EncodingLists& lists, QWidget* parent = nullptr);

    // The finish action the dialog opens with, and the one chosen when it
    // was closed with OK (0 nothing, 1 open the output folder, 2 shut down).
    void setFinishAction(int action);
    int finishAction() const;
    // The files at once the dialog opens with, and the one chosen when it
    // was closed with OK: AutomaticJobs or one of the OfferedJobCounts.
    void setJobChoice(int choice);
    int jobChoice() const;

    void accept() override;

    QGroupBox* formatGroup = nullptr; // GroupBox1
    QComboBox* sizeBox = nullptr;     // cb_size
    QComboBox* videoQualityBox = nullptr; // cb_videobitrate
    QComboBox* audioQualityBox = nullptr; // cb_audiobitrate
    QComboBox* channelsBox = nullptr; // cb_channel
    QGroupBox* finishGroup = nullptr; // rg_finish
    QButtonGroup* finishItems = nullptr; // ids 0, 1, 2 as the finish action
    QComboBox* jobsBox = nullptr;     // Automatic, then each offered count
    QPushButton* okButton = nullptr;  // Button1
    QPushButton* cancelButton = nullptr; // Button2

protected:
    void showEvent(QShowEvent* event) override;

private:
    EncodingLists& m_lists;
    EncodingLists m_edited; // what the boxes show and change
};
