#include "common/platform/FileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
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

bool FileLock::acquire(const QString& path, Mode mode) {
    release();
    failure_ = Failure::None;
    errno_ = 0;
    const QByteArray name = QFile::encodeName(path);
    // O_CLOEXEC: a program we start must not inherit the lock.
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && mode == Mode::Shared && (errno == EACCES || errno == EROFS))
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        failure_ = Failure::CannotOpen;
        errno_ = errno;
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
