#pragma once

#include <QString>

// The pages the help menus, the about box and "About us" open: sections of the
// help page that ships in the program folder.
enum class WebPage { WebSite, Help, Support, Contact, AboutUs };

// The brand word in the executable's name picks the brand's own contact page.
QString webPageUrl(const QString& programDir, WebPage page, bool brand);

// True when the lower-cased executable name holds the brand word "qolva".
bool isBrandEdition(const QString& exeFileName);
