#include "common/platform/FileLock.h"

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

// The mode a lock file needs so that whoever may write into its folder can
// lock it, and whoever may only read there can share it: for the owner, the
// group and the others alike, read and write where the folder grants write,
// read where it grants read. The creator's umask has no say: it is meant
// for the creator's own files, and a lock file that others cannot write
// would keep them from ever opening the database exclusively.
mode_t lockFileMode(const struct stat& folder) {
    mode_t mode = S_IRUSR | S_IWUSR;
    if (folder.st_mode & S_IWGRP) mode |= S_IRGRP | S_IWGRP;
    else if (folder.st_mode & S_IRGRP) mode |= S_IRGRP;
    if (folder.st_mode & S_IWOTH) mode |= S_IROTH | S_IWOTH;
    else if (folder.st_mode & S_IROTH) mode |= S_IROTH;
    return mode;
}

// Gives a lock file of ours the folder's group (the group of a shared
// folder is its users', which a folder without the set-group-id bit does
// not pass on) and the mode of lockFileMode. What the system refuses (a
// group we are not in, a file of another owner) stays as it was: the
// opener that cannot write it then says so.
void shareWithTheFolder(int fd, const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    struct stat folderInfo = {}, fileInfo = {};
    if (::stat(folder.constData(), &folderInfo) != 0 || ::fstat(fd, &fileInfo) != 0) return;
    if (fileInfo.st_uid != ::geteuid()) return;
    if (fileInfo.st_gid != folderInfo.st_gid && (folderInfo.st_mode & (S_IRGRP | S_IWGRP)))
        (void)::fchown(fd, static_cast<uid_t>(-1), folderInfo.st_gid);
    const mode_t wanted = lockFileMode(folderInfo);
    if ((fileInfo.st_mode & 07777) != wanted) (void)::fchmod(fd, wanted);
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
    // Ours (just made, or made earlier by this user, perhaps before lock
    // files were shared): set it up for the folder's other users.
    if (fd >= 0) shareWithTheFolder(fd, name);
    if (fd < 0 && mode == Mode::Shared && (errno == EACCES || errno == EROFS)) {
        // A lock file that is not there cannot be read either; why it could
        // not be made is what the caller needs to know.
        const int refusal = errno;
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) errno = refusal;
    }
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
