#pragma once
// A shared or exclusive lock on a file, held with an open-file-description
// lock (fcntl F_OFD_SETLK) for as long as the object lives. Unlike a classic
// POSIX lock it belongs to this open of the file, not to the process: two
// locks taken in one process conflict exactly as they would in two, closing
// some other descriptor of the same file does not drop it, and the kernel
// releases it when the holder ends in any way, SIGKILL included. Taking a
// lock never waits: a conflicting lock refuses it at once.
//
// Besides the lock itself, the file carries a second, independent mark:
// "a connection is waiting for the database". Waiters set it while they
// wait; a writer that finds it set after its write pauses a moment, so
// that a writer working through many statements cannot keep another
// waiting until it gives up.
//
// The lock path must name a plain file with one name: a symbolic link (even
// a dangling one), a second hard link or anything but a regular file is
// refused (Unsafe), since another user could plant one to have us open,
// create or change a file of someone else's. A missing file is created
// new (never through whatever appeared there meanwhile).
//
// The file is created when missing and is never deleted: deleting a lock
// file that another process has just opened would let a third process lock
// a new file of the same name, and both would believe they hold the lock.
// Since it stays, whoever uses the folder after its maker must be able to
// lock it too: the process that made it gives it the folder's group and read and write
// for every class of user the folder lets write (read for those it lets
// read), whatever the maker's umask. A lock file that the taker cannot
// write (made by another user the folder's rules did not reach) still takes
// a shared lock read-only; an exclusive one then fails with CannotOpen and
// EACCES, for the caller to report.

#include <QString>

namespace platform {

class FileLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Failure { None, Conflict, CannotOpen, Unsafe };

    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;

    // Takes the lock on `path` (releasing any lock held before). False when
    // another holder's lock conflicts (failure() == Conflict) or the file
    // cannot be opened or created (CannotOpen; systemError() is errno), or
    // the path is no plain single-named file (Unsafe).
    // A file that can only be opened for reading still takes a shared lock.
    bool acquire(const QString& path, Mode mode);
    void release();

    // Sets or clears this holder's waiting mark (nothing without a lock).
    void setWaiting(bool waiting);
    // True when a holder other than this one has its waiting mark set.
    bool othersWaiting() const;

    bool isHeld() const { return fd_ >= 0; }
    Mode mode() const { return mode_; }
    Failure failure() const { return failure_; }
    int systemError() const { return errno_; }

private:
    int fd_ = -1;
    Mode mode_ = Mode::Shared;
    Failure failure_ = Failure::None;
    int errno_ = 0;
    bool waiting_ = false;
};

// What openLockFile found: `created` when this open made the file,
// `refused` when the path is a link or no plain single-named file, `error`
// the errno of a failure.
struct LockFileOpen {
    bool created = false;
    bool refused = false;
    int error = 0;
};

// Opens (creating when missing, then shared with the folder as above) the
// lock file `path` for reading and writing, or only for reading when
// `writable` is false: the descriptor, or -1 with `result` saying why. For
// the locks that wait (the profile files'), which FileLock does not take.
int openLockFile(const QString& path, bool writable, LockFileOpen& result);

}  // namespace platform
