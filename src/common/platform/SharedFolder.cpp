#include "common/platform/SharedFolder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QByteArray parentOf(const QByteArray& path) {
    QByteArray trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/')) trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : trimmed.left(slash);
}

// The rights a file made in a folder needs so that whoever may write into
// the folder can change it, and whoever may only read there can read it.
mode_t sharedFileMode(const struct stat& folder) {
    mode_t mode = S_IRUSR | S_IWUSR;
    if (folder.st_mode & S_IWGRP)
        mode |= S_IRGRP | S_IWGRP;
    else if (folder.st_mode & S_IRGRP)
        mode |= S_IRGRP;
    if (folder.st_mode & S_IWOTH)
        mode |= S_IROTH | S_IWOTH;
    else if (folder.st_mode & S_IROTH)
        mode |= S_IROTH;
    return mode;
}

}  // namespace

bool createSharedFolder(const QString& path, int* error) {
    const QByteArray name = QFile::encodeName(path);
    struct stat parent = {};
    if (::stat(parentOf(name).constData(), &parent) != 0 || !S_ISDIR(parent.st_mode)) {
        if (error) *error = errno != 0 ? errno : ENOTDIR;
        return false;
    }
    // Owner-only until it has its group: nobody of our own group reaches a
    // folder meant for another.
    if (::mkdir(name.constData(), S_IRWXU) != 0) {
        if (error) *error = errno;
        return false;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = errno;
        return true;  // made, owner-only
    }
    struct stat made = {};
    bool sameGroup = ::fstat(fd, &made) == 0 && made.st_gid == parent.st_gid;
    if (!sameGroup) sameGroup = ::fchown(fd, static_cast<uid_t>(-1), parent.st_gid) == 0;
    mode_t mode = S_IRWXU | (parent.st_mode & (S_IROTH | S_IXOTH));
    if (sameGroup) mode |= (parent.st_mode & S_IRWXG) | (parent.st_mode & S_ISGID);
    (void)::fchmod(fd, mode);
    ::close(fd);
    if (error) *error = 0;
    return true;
}

void shareWithFolder(int fd, const QString& path) {
    const QByteArray folder = parentOf(QFile::encodeName(path));
    struct stat folderInfo = {}, fileInfo = {};
    if (::stat(folder.constData(), &folderInfo) != 0 || ::fstat(fd, &fileInfo) != 0) return;
    // The group of a shared folder is its users', which a folder without the
    // set-group-id bit does not pass on.
    if (fileInfo.st_gid != folderInfo.st_gid && (folderInfo.st_mode & (S_IRGRP | S_IWGRP)))
        (void)::fchown(fd, static_cast<uid_t>(-1), folderInfo.st_gid);
    const mode_t wanted = sharedFileMode(folderInfo);
    if ((fileInfo.st_mode & 07777) != wanted) (void)::fchmod(fd, wanted);
}

}  // namespace platform
