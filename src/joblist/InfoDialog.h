#pragma once

#include <QDialog>

struct Toriginalinfo;
class QGroupBox;
class QLineEdit;
class QPushButton;

// What the probe learned about a file of the list, in read-only boxes: the
// texts exactly as they are kept, leading blanks included.
class Tfm_info final : public QDialog {
    Q_OBJECT
public:
    explicit Tfm_info(QWidget* parent = nullptr);

    // Writes the boxes from the file's facts; the caller then shows the dialog.
    void showFacts(const Toriginalinfo& info);

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLineEdit* ed_duration = nullptr;
    QLineEdit* ed_videobit = nullptr;
    QLineEdit* ed_videoformat = nullptr;
    QLineEdit* ed_resolution = nullptr;
    QLineEdit* ed_frame = nullptr;
    QLineEdit* ed_audioformat = nullptr;
    QLineEdit* ed_audiobit = nullptr;
    QLineEdit* ed_sample = nullptr;
    QLineEdit* ed_channels = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
