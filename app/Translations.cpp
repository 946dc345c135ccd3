#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallTranslations(QCoreApplication& application)
{
    // The system locale as LANG, LC_ALL or LANGUAGE give it; Qt reads them
    // itself, so a locale the system has not generated still counts.
    const QLocale locale;
    auto* own = new QTranslator(&application);
    if (!own->load(locale, QStringLiteral("strivo"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    // Only with ours: Qt's buttons in a language the windows are not in
    // would make a mixed window.
    auto* qt = new QTranslator(&application);
    if (qt->load(
            locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
