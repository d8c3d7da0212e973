/*
 * Turns a page into a file URL for help.html in the program folder, with the page's section as the
 * fragment; only the contact section differs between editions.
 */
#include "shell/WebPages.h"

#include <QUrl>

QString webPageUrl(const QString& programDir, WebPage page, bool brand)
{
    QUrl url = QUrl::fromLocalFile(programDir + QStringLiteral("help.html"));
    switch (page) {
    case WebPage::WebSite: url.setFragment(QStringLiteral("top")); break;
    case WebPage::Help: url.setFragment(QStringLiteral("help")); break;
    case WebPage::Support: url.setFragment(QStringLiteral("support")); break;
    case WebPage::Contact: url.setFragment(brand ? QStringLiteral("contact-qolva") : QStringLiteral("contact")); break;
    case WebPage::AboutUs: url.setFragment(QStringLiteral("about")); break;
    }
    return url.toString();
}

bool isBrandEdition(const QString& exeFileName)
{
    return exeFileName.toLower().contains(QLatin1String("qolva"));
}
