#pragma once

#include <QDialog>

// What the probe learned about the selected file.
class Tfm_info final : public QDialog {
    Q_OBJECT
public:
    explicit Tfm_info(QWidget* parent = nullptr);
};
