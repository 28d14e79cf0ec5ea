/*
 * Builds the replacement under a temporary name in the target's own directory, so the closing
 * rename can swap it in as one step; once that file exists, each failure leads to the unlink at
 * the end.
 */
#include "common/platform/FileReplace.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool replaceFileUnsynced(const QString& target, const QByteArray& bytes, mode_t mode,
                         const std::function<bool(int fd)>& prepare) {
    const QByteArray destination = QFile::encodeName(target);
    // A name of this process's own: in a shared folder another machine's
    // process may have the same id.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = destination + ".tmp" + QByteArray::number(static_cast<qint64>(::getpid())) + '-' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Only a name already taken is worth another random suffix.
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool whole = !prepare || prepare(fd);
    qsizetype written = 0;
    // A short write resumes at the offset reached; empty `bytes` or a refusing `prepare` skips the
    // loop.
    while (whole && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            whole = false;
        else
            written += n;
    }
    // Closed even after a failure, and checked because some file systems report write errors only
    // here.
    const bool closed = ::close(fd) == 0;
    if (!whole || !closed || ::rename(temporary.constData(), destination.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

}  // namespace platform
