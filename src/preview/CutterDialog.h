#pragma once

#include <QDialog>

// The cutter: one begin and end time per file of the list. The skin draws the
// whole window, its title and its close object included.
class Tfm_dvdcutter final : public QDialog {
    Q_OBJECT
public:
    explicit Tfm_dvdcutter(QWidget* parent = nullptr);
};
