#pragma once

#include <QDialog>

struct SourceFacts;
class QGroupBox;
class QLineEdit;
class QPushButton;

// What the probe learned about a file of the list, in read-only boxes: the
// texts exactly as they are kept, leading blanks included. (The classic
// `Tfm_info`.)
class PropertiesDialog final : public QDialog {
    Q_OBJECT
public:
    explicit PropertiesDialog(QWidget* parent = nullptr);

    // Writes the boxes from the file's facts; the caller then shows the dialog.
    void showFacts(const SourceFacts& info);

    QGroupBox* lengthGroup = nullptr;
    QGroupBox* videoGroup = nullptr;
    QGroupBox* audioGroup = nullptr;
    QLineEdit* durationBox = nullptr;
    QLineEdit* videoBitrateBox = nullptr;
    QLineEdit* videoFormatBox = nullptr;
    QLineEdit* resolutionBox = nullptr;
    QLineEdit* frameRateBox = nullptr;
    QLineEdit* audioFormatBox = nullptr;
    QLineEdit* audioBitrateBox = nullptr;
    QLineEdit* sampleRateBox = nullptr;
    QLineEdit* channelsBox = nullptr;
    QPushButton* okButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
