/*
 * Builds a fixed-size about box and makes its web label behave as a link. The constructor creates
 * the labels and buttons, lays them out, and wires the contact and close buttons. showEvent fills
 * the name and maker lines from the executable's file name each time the box appears, and places
 * the box relative to its parent. eventFilter recolours the web label on hover and opens the web
 * site when the mouse is released over it. The program directory and executable name are kept as
 * members so that page addresses are built at click time.
 */
#include "shell/AboutDialog.h"

#include "platform/Desktop.h"
#include "platform/FixedTexts.h"
#include "platform/Guarded.h"
#include "shell/ProgramNames.h"
#include "platform/ProgramVersion.h"
#include "shell/WebPages.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QString programDir, QString exeFileName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      nameLabel(new QLabel(this)),
      makerLabel(new QLabel(this)),
      versionLabel(new QLabel(translated("Version %1").arg(programVersion()), this)),
      webLink(new QLabel(translated("Visit our web"), this)),
      contactButton(new QPushButton(translated("Contact us "), this)),
      closeButton(new QPushButton(translated("Close"), this)),
      m_programDir(std::move(programDir)),
      m_exeFileName(std::move(exeFileName))
{
    setObjectName(QStringLiteral("fm_about"));
    setWindowTitle(translated("About"));
    nameLabel->setObjectName(QStringLiteral("Label1"));
    makerLabel->setObjectName(QStringLiteral("Label4"));
    versionLabel->setObjectName(QStringLiteral("lbl_version"));
    webLink->setObjectName(QStringLiteral("lbl_web"));
    contactButton->setObjectName(QStringLiteral("btn_contact"));
    closeButton->setObjectName(QStringLiteral("btn_close"));

    // The label's own font is copied first so that only the size and weight change.
    QFont title = nameLabel->font();
    title.setPixelSize(18);
    title.setBold(true);
    nameLabel->setFont(title);
    webLink->setCursor(Qt::PointingHandCursor);
    // The dialog filters the label's events itself, which is how hover and click reach
    // eventFilter.
    webLink->installEventFilter(this);
    // The link starts blue so that it looks right before the pointer first enters it.
    setLinkColour(Qt::blue);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(contactButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(8);
    layout->addWidget(nameLabel);
    layout->addWidget(versionLabel);
    layout->addWidget(makerLabel);
    layout->addWidget(webLink);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // Together with the fixed-size window hint, this keeps the layout from ever resizing the box.
    setFixedSize(380, 210);

    connect(contactButton, &QPushButton::clicked, this, guarded([this] {
        showPage(webPageUrl(m_programDir, WebPage::Contact, isBrandEdition(m_exeFileName)));
    }));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    // On every show the box sits 160 px right of and 100 px below the parent's corner; without a
    // parent, Qt's placement stands.
    if (QWidget* owner = parentWidget())
        move(owner->x() + 160, owner->y() + 100);
    // Both lines depend only on the executable name, so they are recomputed at each show rather
    // than once.
    nameLabel->setText(appBaseName(m_exeFileName));
    makerLabel->setText(isBrandEdition(m_exeFileName) ? translated("Made by Qolva Software.")
                                                         : translated("Made by Vel Software."));
    QDialog::showEvent(event);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == webLink) {
        switch (event->type()) {
        case QEvent::Enter: setLinkColour(Qt::red); break;
        case QEvent::Leave: setLinkColour(Qt::blue); break;
        case QEvent::MouseButtonRelease:
            showPage(webPageUrl(m_programDir, WebPage::WebSite, isBrandEdition(m_exeFileName)));
            // Returning true consumes the release, while Enter and Leave still reach the base
            // class.
            return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::setLinkColour(const QColor& colour)
{
    // The whole style sheet is replaced each time, so the underline is repeated; colour.name()
    // gives "#rrggbb", for example "#ff0000" for red.
    webLink->setStyleSheet(QStringLiteral("color: %1; text-decoration: underline;").arg(colour.name()));
}
