#pragma once

#include <QDialog>

// The Settings dialog: the selected profile's frame size, video and audio
// quality and channels, and what happens when a batch has finished.
class Tfm_set final : public QDialog {
    Q_OBJECT
public:
    explicit Tfm_set(QWidget* parent = nullptr);
};
