#include "common/platform/TempFileName.h"

#include "common/platform/DataFileMode.h"
#include "common/platform/Paths.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

QString nameFor(const QString& folder, const QString& prefix, std::uint32_t number) {
    const QString hex = QStringLiteral("%1").arg(number & 0xFFFFu, 4, 16, QLatin1Char('0')).toUpper();
    const QString file = prefix.left(3) + hex + QStringLiteral(".TMP");
    return folder.isEmpty() ? file : joinPath(toSlashes(folder), file);
}

}  // namespace

QString makeTempFileName(const QString& folder, const QString& prefix, std::uint32_t unique) {
    if (unique != 0) return nameFor(folder, prefix, unique);
    // A random start keeps processes that begin together from walking the
    // same numbers; O_EXCL makes the claim itself safe.
    const std::uint32_t start = QRandomGenerator::global()->bounded(1u, 0x10000u);
    for (std::uint32_t i = 0; i < 0xFFFFu; ++i) {
        const std::uint32_t number = (start - 1 + i) % 0xFFFFu + 1;  // 1..FFFF, never 0
        const QString full = nameFor(folder, prefix, number);
        // The shared temporary folder holds taxpayers' data: owner only.
        const int fd = ::open(QFile::encodeName(full).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            applyDataFileMode(fd);
            ::close(fd);
            return full;
        }
        if (errno != EEXIST) return QString();  // the folder itself refuses
    }
    return QString();
}

bool openWorkFileForWriting(QFile& file) {
    // ReadWrite, as WriteOnly alone would truncate.
    return file.open(QIODevice::ReadWrite) && (file.size() == 0 || file.resize(0));
}

}  // namespace platform
