#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

// The small about box of the help menus (the classic `Tfm_about`), with the
// program's version.
class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    AboutDialog(QString programDir, QString exeFileName, QWidget* parent);

    QLabel* nameLabel;
    QLabel* makerLabel;
    QLabel* versionLabel;
    QLabel* webLink;
    QPushButton* contactButton;
    QPushButton* closeButton;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLinkColour(const QColor& colour);

    const QString m_programDir;
    const QString m_exeFileName;
};
