/*
 * Finds out why a path cannot be read by testing name, existence and folder in turn, then opening
 * it; the probe closes on return.
 */
#include "extlibs/RuntimeError.h"
#include "common/platform/TextTrim.h"

#include <QFile>
#include <QFileInfo>

namespace extlibs {

qint16 openForReadingError(const QString& path) {
    if (platform::isBlankText(path)) return kErrBadFileName;
    const QFileInfo info(path);
    if (!info.exists()) return kErrFileNotFound;
    if (info.isDir()) return kErrPathFileAccess;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return kErrPathFileAccess;
    return 0;
}

}  // namespace extlibs
