#include "extlibs/clsFicTemporal.h"

#include "common/platform/Paths.h"
#include "common/platform/TempFileName.h"

QString clsFicTemporal::strGetTempPath() {
    try {
        const QString strCarpeta = platform::tempFolder();
        if (strCarpeta.isEmpty()) return QString();
        return strCarpeta.endsWith(QLatin1Char('/')) ? strCarpeta : strCarpeta + QLatin1Char('/');
    } catch (...) {
        return QString();
    }
}

QString clsFicTemporal::strCrear() {
    try {
        const QString strCarpeta = strGetTempPath();
        if (strCarpeta.isEmpty()) return QString();
        // Number 0: the platform picks a free name and creates the file.
        return platform::makeTempFileName(strCarpeta, QStringLiteral("KVO"), 0);
    } catch (...) {
        return QString();
    }
}
