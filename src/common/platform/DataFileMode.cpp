#include "common/platform/DataFileMode.h"

#include <QFile>
#include <QFileDevice>
#include <QMutex>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QMutex g_mutex;
QString g_networkFolder;

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kOwnerAndGroup = kOwnerOnly | S_IRGRP | S_IWGRP;
constexpr mode_t kReadWriteBits = kOwnerAndGroup | S_IROTH | S_IWOTH;

}  // namespace

void setNetworkWorkFolder(const QString& folder) {
    QMutexLocker lock(&g_mutex);
    g_networkFolder = folder;
}

QString networkWorkFolder() {
    QMutexLocker lock(&g_mutex);
    return g_networkFolder;
}

bool applyDataFileMode(int fd) {
    if (fd < 0) return false;
    const QString folder = networkWorkFolder();
    struct stat folderInfo = {};
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &folderInfo) != 0)
        return ::fchmod(fd, kOwnerOnly) == 0;
    struct stat fileInfo = {};
    if (::fstat(fd, &fileInfo) != 0) return false;
    // Group access only for the folder's group: a file left in our own
    // group (the folder's not ours to give) stays owner-only.
    if (fileInfo.st_gid != folderInfo.st_gid && ::fchown(fd, static_cast<uid_t>(-1), folderInfo.st_gid) != 0)
        return ::fchmod(fd, kOwnerOnly) == 0;
    return ::fchmod(fd, kOwnerAndGroup) == 0;
}

bool applyDataFileMode(QFileDevice& file) { return applyDataFileMode(file.handle()); }

bool keepDataFileMode(int fd, const QString& replaced) {
    if (fd < 0) return false;
    // A local installation's files are their owner's alone, whatever the
    // file replaced let others do: a copy the build or an earlier edition
    // left readable must not pass that on.
    if (networkWorkFolder().isEmpty()) return ::fchmod(fd, kOwnerOnly) == 0;
    struct stat old = {};
    // The replaced name itself: the mode of a file a planted link points to
    // is that file owner's business, not a rule for what we write.
    if (::lstat(QFile::encodeName(replaced).constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return applyDataFileMode(fd);
    struct stat now = {};
    if (::fstat(fd, &now) != 0) return false;
    mode_t mode = old.st_mode & kReadWriteBits;
    // The old file's group, where we may give it; else no group access.
    if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        mode &= static_cast<mode_t>(~(S_IRGRP | S_IWGRP));
    return ::fchmod(fd, mode | kOwnerOnly) == 0;
}

bool keepDataFileMode(QFileDevice& file, const QString& replaced) { return keepDataFileMode(file.handle(), replaced); }

}  // namespace platform
