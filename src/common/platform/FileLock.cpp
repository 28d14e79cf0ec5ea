#include "common/platform/FileLock.h"

#include "common/platform/SharedFolder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// Byte 0 of the lock file is the lock, byte 1 the waiting mark.
constexpr off_t kLockByte = 0;
constexpr off_t kWaitingByte = 1;

struct flock range(short type, off_t byte) {
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    lock.l_pid = 0;  // required to be 0 for open-file-description locks
    return lock;
}

}  // namespace

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      mode_(other.mode_),
      failure_(other.failure_),
      errno_(other.errno_),
      waiting_(std::exchange(other.waiting_, false)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = std::exchange(other.fd_, -1);
        mode_ = other.mode_;
        failure_ = other.failure_;
        errno_ = other.errno_;
        waiting_ = std::exchange(other.waiting_, false);
    }
    return *this;
}

int openLockFile(const QString& path, bool writable, LockFileOpen& result) {
    result = LockFileOpen();
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW: a link planted where a lock file goes must not make us
    // open, create or change the file it points to. O_CLOEXEC: a program we
    // start must not inherit the lock.
    constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        fd = ::open(name.constData(), (writable ? O_RDWR : O_RDONLY) | kFlags);
        if (fd >= 0 || errno != ENOENT || !writable) break;
        // Made new, never taken over: O_EXCL fails on whatever appeared in
        // between (a dangling link included) and we look again.
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | kFlags, 0666);
        if (fd >= 0)
            result.created = true;
        else if (errno != EEXIST)
            break;
    }
    if (fd < 0) {
        result.error = errno;
        result.refused = errno == ELOOP;
        return -1;
    }
    struct stat info = {};
    // Only a plain file with one name can be a lock file: a second name (a
    // hard link) is a lock nobody else meets, and a device or a pipe no lock.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        ::close(fd);
        if (result.created) (void)::unlink(name.constData());
        result.created = false;
        result.refused = true;
        result.error = ELOOP;
        return -1;
    }
    // Set up for the folder's other users only a file this open made: the
    // mode and group of a file that was there are its owner's business.
    if (result.created) shareWithFolder(fd, path);
    return fd;
}

bool FileLock::acquire(const QString& path, Mode mode) {
    release();
    failure_ = Failure::None;
    errno_ = 0;
    LockFileOpen opened;
    int fd = openLockFile(path, true, opened);
    if (fd < 0 && !opened.refused && mode == Mode::Shared && (opened.error == EACCES || opened.error == EROFS)) {
        // A lock file that is not there cannot be read either; why it could
        // not be made is what the caller needs to know.
        const int refusal = opened.error;
        fd = openLockFile(path, false, opened);
        if (fd < 0 && opened.error == ENOENT) opened.error = refusal;
    }
    if (fd < 0) {
        failure_ = opened.refused ? Failure::Unsafe : Failure::CannotOpen;
        errno_ = opened.error;
        return false;
    }
    struct flock lock = range(mode == Mode::Exclusive ? F_WRLCK : F_RDLCK, kLockByte);
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        const int e = errno;
        ::close(fd);
        failure_ = (e == EAGAIN || e == EACCES) ? Failure::Conflict : Failure::CannotOpen;
        errno_ = e;
        return false;
    }
    fd_ = fd;
    mode_ = mode;
    waiting_ = false;
    return true;
}

void FileLock::setWaiting(bool waiting) {
    if (fd_ < 0 || waiting == waiting_) return;
    // Several may wait at once: the mark is a shared lock.
    struct flock mark = range(waiting ? F_RDLCK : F_UNLCK, kWaitingByte);
    if (::fcntl(fd_, F_OFD_SETLK, &mark) == 0) waiting_ = waiting;
}

bool FileLock::othersWaiting() const {
    if (fd_ < 0) return false;
    // Asks whether a write lock on the mark would conflict: only another
    // holder's mark can make it conflict, never our own.
    struct flock probe = range(F_WRLCK, kWaitingByte);
    if (::fcntl(fd_, F_OFD_GETLK, &probe) != 0) return false;
    return probe.l_type != F_UNLCK;
}

void FileLock::release() {
    if (fd_ < 0) return;
    // Closing the last descriptor of the open file description drops the lock.
    ::close(fd_);
    fd_ = -1;
    waiting_ = false;
}

}  // namespace platform
