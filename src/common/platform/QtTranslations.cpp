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

}  // namespace

QString installQtTranslations(const QStringList& languages) {
    removeQtTranslations();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& language : languages) {
        auto translator = std::make_unique<QTranslator>();
        // "qtbase" holds the widgets' texts; Qt's "qt_xx" catalogue only
        // points at it and at modules the programs do not use.
        if (!translator->load(QStringLiteral("qtbase_") + language, folder)) continue;
        if (!QCoreApplication::installTranslator(translator.get())) continue;
        installed() = std::move(translator);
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
}

}  // namespace platform
