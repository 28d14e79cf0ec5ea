#include "common/platform/QtTranslations.h"

#include "common/platform/TextTrim.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace platform {
namespace {

std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// What the installed catalogue was asked for and which language it holds.
QStringList& installedFor() {
    static QStringList languages;
    return languages;
}

QString& installedLanguage() {
    static QString language;
    return language;
}

}  // namespace

QString installQtTranslations(const QStringList& languages) {
    // Asked again for the same languages (a program sets its start-up
    // language, then the one its settings name): the catalogue stays, and
    // the widgets are not sent a change of language that changes nothing.
    if (installed() && installedFor() == languages) return installedLanguage();
    removeQtTranslations();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& language : languages) {
        auto translator = std::make_unique<QTranslator>();
        // "qtbase" holds the widgets' texts; Qt's "qt_xx" catalogue only
        // points at it and at modules the programs do not use.
        if (!translator->load(QStringLiteral("qtbase_") + language, folder)) continue;
        if (!QCoreApplication::installTranslator(translator.get())) continue;
        installed() = std::move(translator);
        installedFor() = languages;
        installedLanguage() = language;
        return language;
    }
    return QString();
}

QString installQtTranslationsForLanguage(const QString& languageCode) {
    const bool euskera = trimBlanks(languageCode).compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
    return installQtTranslations(euskera ? QStringList{QStringLiteral("eu"), QStringLiteral("es")}
                                         : QStringList{QStringLiteral("es")});
}

void removeQtTranslations() {
    if (!installed()) return;
    QCoreApplication::removeTranslator(installed().get());
    installed().reset();
    installedFor().clear();
    installedLanguage().clear();
}

}  // namespace platform
