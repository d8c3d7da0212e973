#pragma once

#include <QDialog>

// The folder chooser, used for adding a folder of files and for picking the
// output folder.
class Tfm_dir final : public QDialog {
    Q_OBJECT
public:
    explicit Tfm_dir(QWidget* parent = nullptr);
};
