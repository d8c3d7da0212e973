#pragma once

#include <QDialog>

#include <functional>

struct AppState;
struct EncodingLists;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The Settings dialog: the selected profile's frame size, video and audio
// quality and channels, and what happens when a batch has finished. Its four
// lists are views of the encoding lists themselves, so a pick takes effect at
// once and Cancel does not undo it; Cancel only leaves the finish action and
// the output sizes as they were.
class Tfm_set final : public QDialog {
    Q_OBJECT
public:
    // `refreshOutputSizes` recomputes the "Output Size" column; OK runs it.
    Tfm_set(EncodingLists& lists, AppState& state, std::function<void()> refreshOutputSizes,
            QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cb_size = nullptr;
    QComboBox* cb_videobitrate = nullptr;
    QComboBox* cb_audiobitrate = nullptr;
    QComboBox* cb_channel = nullptr;
    QGroupBox* rg_finish = nullptr;
    QButtonGroup* rg_finishItems = nullptr; // ids 0, 1, 2 as FinishAction
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void Button1Click();
    void Button2Click();

    AppState& m_state;
    std::function<void()> m_refreshOutputSizes;
};
