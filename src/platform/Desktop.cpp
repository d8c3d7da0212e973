/*
 * Holds the one installed Desktop and offers helpers that ask it to open a folder, file or page.
 * When the opening call reports failure, each helper falls back to an information message that
 * shows the path or address.
 */
#include "platform/Desktop.h"

#include "platform/FixedTexts.h"

#include <QUrl>

#include <utility>

namespace {
std::unique_ptr<Desktop>& current()
{
    // This is a function-local static, so it stays empty until setDesktop is first called;
    // desktop() must not be used before that.
    static std::unique_ptr<Desktop> instance;
    return instance;
}
} // namespace

Desktop& desktop()
{
    Q_ASSERT(current());
    return *current();
}

void setDesktop(std::unique_ptr<Desktop> replacement)
{
    // The previous desktop, if any, is destroyed here.
    current() = std::move(replacement);
}

void showFolder(const QString& path)
{
    if (!desktop().openFolder(path))
        desktop().message(Desktop::Box::Information,
                          translated("No file manager could be started. The folder is:") + QStringLiteral("\n\n") + path,
                          Desktop::Buttons::Ok);
}

void showFile(const QString& path)
{
    // The local path is turned into a file URL before it is handed over.
    if (!desktop().openUrl(QUrl::fromLocalFile(path).toString()))
        desktop().message(Desktop::Box::Information,
                          translated("No program could be started to open the file. It is at:") + QStringLiteral("\n\n")
                              + path,
                          Desktop::Buttons::Ok);
}

void showPage(const QString& url)
{
    if (!desktop().openUrl(url))
        desktop().message(Desktop::Box::Information,
                          translated("No web browser could be started. The page is at:") + QStringLiteral("\n\n") + url,
                          Desktop::Buttons::Ok);
}
