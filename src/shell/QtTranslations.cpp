/*
 * Loads Qt's qtbase catalogue for the interface language's tag from Qt's translations folder; with
 * no tag or no catalogue, Qt's texts stay untranslated.
 */
#include "shell/QtTranslations.h"

#include "platform/UiLanguage.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installQtTranslations(QApplication& app)
{
    const QString tag = languageTag(uiLanguage());
    if (tag.isEmpty())
        return;
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_") + tag, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}
