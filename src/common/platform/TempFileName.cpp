#include "common/platform/TempFileName.h"

#include "common/platform/DataFileMode.h"
#include "common/platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString nameFor(const QString& folder, const QString& prefix, std::uint32_t number) {
    const QString hex = QStringLiteral("%1").arg(number & 0xFFFFu, 4, 16, QLatin1Char('0')).toUpper();
    const QString file = prefix.left(3) + hex + QStringLiteral(".TMP");
    return folder.isEmpty() ? file : joinPath(toSlashes(folder), file);
}

enum class Leftover { Absent, InUse, Abandoned };

// What is at `path`: nothing we may remove (absent, another's, a link, new
// or locked), or a plain file of ours abandoned for `minimumAge` seconds.
Leftover leftoverAt(const QString& path, qint64 minimumAge) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? Leftover::Absent : Leftover::InUse;
    struct stat st = {};
    bool abandoned = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid() &&
                     std::time(nullptr) - st.st_mtime >= minimumAge;
    if (abandoned) {
        // Any lock on any byte, ours of another description or a process's.
        struct flock probe = {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = 0;
        probe.l_len = 0;
        abandoned = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type == F_UNLCK;
    }
    ::close(fd);
    return abandoned ? Leftover::Abandoned : Leftover::InUse;
}

}  // namespace

int removeAbandonedFiles(const QString& folder, const QStringList& patterns, qint64 minimumAgeSeconds) {
    static const QString kLock = QStringLiteral(".lock");
    QStringList filters = patterns;
    for (const QString& pattern : patterns) filters << pattern + kLock;
    const QStringList names =
        QDir(folder).entryList(filters, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString& name : names) {
        const bool isLock = name.endsWith(kLock, Qt::CaseInsensitive) && !QDir::match(patterns, name);
        const QString file = joinPath(folder, isLock ? name.left(name.size() - kLock.size()) : name);
        const QString lock = file + kLock;
        const Leftover ofFile = leftoverAt(file, minimumAgeSeconds);
        const Leftover ofLock = leftoverAt(lock, minimumAgeSeconds);
        if (ofFile == Leftover::InUse || ofLock == Leftover::InUse) continue;
        // Listed twice when both are there: the second finds them gone.
        if (ofFile == Leftover::Abandoned && ::unlink(QFile::encodeName(file).constData()) == 0) ++removed;
        if (ofLock == Leftover::Abandoned && ::unlink(QFile::encodeName(lock).constData()) == 0) ++removed;
    }
    return removed;
}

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
