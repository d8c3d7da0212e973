#pragma once

#include <QDialog>

class QTreeWidget;
class Tfm_main;

// The cutter: one begin and end time per file of the list, marked while the
// file plays. The skin draws the whole window, its title and its close object
// included. When it closes, every file's length becomes the length of its cut.
class Tfm_dvdcutter final : public QDialog {
    Q_OBJECT
public:
    explicit Tfm_dvdcutter(Tfm_main& main);

    // The cutter's commands, as its skin objects ask for them.
    void lvClick();
    void play();
    void setBegin();
    void setEnd();
    void back30();
    void forward30();

    QTreeWidget* lv;
    QWidget* pl_play;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void FormClose();
    int selectedRow() const;
    int cutterSeconds() const;

    Tfm_main& m_main;
};
