/*
 * Finds the temporary folder and creates files in it, with strCrear building on strGetTempPath.
 * Failures come back as empty text, so callers must test for that before using a path.
 */
#include "extlibs/clsFicTemporal.h"

#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TempFileName.h"

QString clsFicTemporal::strGetTempPath() {
    return platform::guardedStepSilent(QString(), [&] {
        const QString strCarpeta = platform::tempFolder();
        if (strCarpeta.isEmpty()) return QString();
        // Exactly one separator is ensured: "/tmp" becomes "/tmp/", and "/tmp/" stays unchanged.
        return strCarpeta.endsWith(QLatin1Char('/')) ? strCarpeta : strCarpeta + QLatin1Char('/');
    });
}

QString clsFicTemporal::strCrear() {
    return platform::guardedStepSilent(QString(), [&] {
        const QString strCarpeta = strGetTempPath();
        if (strCarpeta.isEmpty()) return QString();
        // Number 0: the platform picks a free name and creates the file.
        return platform::makeTempFileName(strCarpeta, QStringLiteral("KVO"), 0);
    });
}
