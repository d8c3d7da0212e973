#pragma once

#include "profiles/EncodingLists.h"
#include "shell/AppState.h"
#include "shell/Language.h"
#include "shell/MainSettings.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <memory>

class IniFile;
class QLabel;
class QLineEdit;
class QTreeWidget;

// The main window: owner of the shared state, the file list and every command.
class Tfm_main final : public QWidget {
    Q_OBJECT
public:
    explicit Tfm_main(const ProgramLocation& location, QWidget* parent = nullptr);
    ~Tfm_main() override;

    AppState& state() { return m_state; }
    // The selected profile's encoding settings, shown by the Settings dialog.
    EncodingLists& encodingLists() { return m_encodingLists; }
    const Messages& messages() const { return m_messages; }
    // The per-profile settings file; exists from the settings load on.
    IniFile* profileSettings() const { return m_profileSettings.get(); }

    // Stops the running batch; nothing when none runs.
    void stopConversion();

    QTreeWidget* lv = nullptr;
    QLineEdit* ed_output = nullptr;
    QWidget* pl_appname = nullptr;
    QLabel* img_name = nullptr;
    QLabel* hint = nullptr;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    bool FormCloseQuery();
    void Timer1Timer();
    void layOutControls();
    void loadSettings();
    void saveSettings();
    void stopPreview();
    void showHint(const QString& text);

    void img_nameMouseDown(const QPoint& pos);
    void img_nameMouseMove(const QPoint& pos);
    void img_nameMouseUp();

    ProgramLocation m_location;
    AppState m_state;
    EncodingLists m_encodingLists;
    Messages m_messages;
    std::unique_ptr<IniFile> m_profileSettings;
    std::unique_ptr<MainSettings> m_mainSettings;

    bool m_dragging = false;
    QPoint m_dragPress;
};
