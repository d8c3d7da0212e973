#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;
struct AppState;

// The small about box of the brand edition's help menu.
class Tfm_about final : public QDialog {
    Q_OBJECT
public:
    Tfm_about(const AppState& state, QWidget* parent);

    QLabel* Label1;
    QLabel* Label4;
    QLabel* lbl_web;
    QPushButton* btn_contact;
    QPushButton* btn_close;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLinkColour(const QColor& colour);

    const AppState& m_state;
};
