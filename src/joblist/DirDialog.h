#pragma once

#include <QDialog>

// The folder chooser, used for adding a folder of files and for picking the
// output folder.
class Tfm_dir final : public QDialog {
    Q_OBJECT
public:
    explicit Tfm_dir(QWidget* parent = nullptr);

    // The folder chosen at the last use; empty when none was.
    QString ChosenFolder;
};
