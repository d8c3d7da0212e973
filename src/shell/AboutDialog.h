#pragma once

#include <QDialog>

class Tfm_about final : public QDialog {
    Q_OBJECT
public:
    explicit Tfm_about(QWidget* parent = nullptr);
};
