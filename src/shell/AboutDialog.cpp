#include "shell/AboutDialog.h"

#include "platform/Desktop.h"
#include "shell/AppState.h"
#include "shell/WebPages.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tfm_about::Tfm_about(const AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      Label1(new QLabel(this)),
      Label4(new QLabel(this)),
      lbl_web(new QLabel(QStringLiteral("Visit our web"), this)),
      btn_contact(new QPushButton(QStringLiteral("Contact us "), this)),
      btn_close(new QPushButton(QStringLiteral("Close"), this)),
      m_state(state)
{
    setObjectName(QStringLiteral("fm_about"));
    setWindowTitle(QStringLiteral("About"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label4->setObjectName(QStringLiteral("Label4"));
    lbl_web->setObjectName(QStringLiteral("lbl_web"));
    btn_contact->setObjectName(QStringLiteral("btn_contact"));
    btn_close->setObjectName(QStringLiteral("btn_close"));

    QFont title = Label1->font();
    title.setPixelSize(18);
    title.setBold(true);
    Label1->setFont(title);
    lbl_web->setCursor(Qt::PointingHandCursor);
    lbl_web->installEventFilter(this);
    setLinkColour(Qt::blue);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btn_contact);
    buttons->addWidget(btn_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    layout->addWidget(Label1);
    layout->addWidget(Label4);
    layout->addWidget(lbl_web);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    setFixedSize(380, 190);

    connect(btn_contact, &QPushButton::clicked, this, [this] {
        desktop().openUrl(webPageUrl(m_state.ProgramDir, WebPage::Contact, isBrandEdition(m_state.ExeFileName)));
    });
    connect(btn_close, &QPushButton::clicked, this, &QDialog::accept);
}

void Tfm_about::showEvent(QShowEvent* event)
{
    if (QWidget* owner = parentWidget())
        move(owner->x() + 160, owner->y() + 100);
    Label1->setText(m_state.AppBaseName());
    Label4->setText(isBrandEdition(m_state.ExeFileName) ? QStringLiteral("Made by Qolva Software.")
                                                         : QStringLiteral("Made by Vel Software."));
    QDialog::showEvent(event);
}

bool Tfm_about::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbl_web) {
        switch (event->type()) {
        case QEvent::Enter: setLinkColour(Qt::red); break;
        case QEvent::Leave: setLinkColour(Qt::blue); break;
        case QEvent::MouseButtonRelease:
            desktop().openUrl(webPageUrl(m_state.ProgramDir, WebPage::WebSite, isBrandEdition(m_state.ExeFileName)));
            return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tfm_about::setLinkColour(const QColor& colour)
{
    lbl_web->setStyleSheet(QStringLiteral("color: %1; text-decoration: underline;").arg(colour.name()));
}
