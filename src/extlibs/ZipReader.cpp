/*
 * Reads zip archives through libzip and extracts them under a destination folder. Each action
 * first asks archive() for the open handle, which is reused while the settings and the file's
 * identity match those it was opened with. Extraction makes two passes: the first vets names, file
 * types and declared sizes, and the second creates folders and writes data. The second pass checks
 * real paths and real byte counts again, since links on disk and false sizes do not show in the
 * first.
 */
#include "extlibs/ZipReader.h"

#include "extlibs/ZipLibrary.h"

#include "common/platform/DataFileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <memory>

namespace platform {
namespace {

// An entry can exist only if the library was loaded, so the table is not tested for null here.
struct EntryCloser {
    void operator()(zip_file_t* file) const { zipLibrary()->fclose(file); }
};

// What tells one file from another at the same path: a replaced or
// rewritten archive is opened afresh.
QString identityOf(const QString& path) {
    struct stat info {};
    // An empty identity means the file could not be examined; archive() never counts that as a
    // match.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return QString();
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(info.st_dev)
        .arg(info.st_ino)
        .arg(info.st_size)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec);
}

// True for an entry made on a Unix system as a link, device or pipe.
bool isSpecialFile(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Attributes that cannot be read count as special, so such an entry is refused.
    if (zipLibrary()->file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return true;
    if (system != ZIP_OPSYS_UNIX) return false;
    // Unix entries keep the file mode in the upper 16 bits: 0xA1FF there gives type 0xA000, a
    // symbolic link. Type 0 means none was recorded and passes as ordinary.
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

// The added slash keeps "/out2" from passing as inside "/out". A path that does not resolve is
// empty and so counts as outside.
bool isInside(const QString& folder, const QString& root) {
    return folder == root || folder.startsWith(root.endsWith('/') ? root : root + '/');
}

}  // namespace

ZipReader::ZipReader() = default;
ZipReader::~ZipReader() = default;

void ZipReader::Closer::operator()(zip* archive) const { zipLibrary()->discard(archive); }

zip* ZipReader::archive() {
    // Taken before opening: if the file is replaced in between, the stored identity is the older
    // one and the next call opens the archive again.
    const QString identity = identityOf(zipFile);
    if (archive_ && !identity.isEmpty() && openedFile_ == zipFile && openedDecrypt_ == decrypt &&
        openedPassword_ == password && openedIdentity_ == identity)
        return archive_.get();
    // The handle stays owned by archive_, so pointers returned earlier are dead from here on.
    archive_.reset();
    if (!zipLibrary()) return nullptr;
    int error = 0;
    archive_.reset(zipLibrary()->open(QFile::encodeName(zipFile).constData(), ZIP_RDONLY, &error));
    if (!archive_) return nullptr;
    if (decrypt && !password.isEmpty())
        zipLibrary()->set_default_password(archive_.get(), password.toUtf8().constData());
    openedFile_ = zipFile;
    openedDecrypt_ = decrypt;
    openedPassword_ = password;
    openedIdentity_ = identity;
    return archive_.get();
}

// "a\.\b//c/" becomes "a/b/c/": separators are unified, empty and "." parts dropped. The final
// slash is kept because extractAll knows folders by it.
std::optional<QString> ZipReader::safeRelativePath(const QString& entryName) {
    QString name = entryName;
    // Must come before the checks, or "..\x" would pass as a plain name.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QChar(0))) return std::nullopt;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':')) return std::nullopt;  // "C:..."
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Refused rather than resolved, even in "a/../b"; a name such as "a..b" is not affected.
        if (part == QLatin1String("..")) return std::nullopt;
        if (part != QLatin1String(".")) parts << part;
    }
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QLatin1Char('/')) + (name.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString());
}

int ZipReader::count(qint32& entries) {
    zip_t* archive = this->archive();
    if (!archive) return kCannotOpenArchive;
    const zip_int64_t n = zipLibrary()->get_num_entries(archive, 0);
    // The count is handed out as 32 bits, so a larger one is refused instead of being cut.
    if (n < 0 || n > std::numeric_limits<qint32>::max()) return kCannotOpenArchive;
    entries = static_cast<qint32>(n);
    return kOk;
}

int ZipReader::entryName(qint32 index, QString& name) {
    zip_t* archive = this->archive();
    if (!archive) return kCannotOpenArchive;
    if (index < 0 || index >= zipLibrary()->get_num_entries(archive, 0)) return kNoSuchEntry;
    const char* raw = zipLibrary()->get_name(archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
    if (!raw) return kNoSuchEntry;
    name = QString::fromUtf8(raw);
    return kOk;
}

int ZipReader::extractAll(const QString& destination) {
    zip_t* archive = this->archive();
    if (!archive) return kCannotOpenArchive;
    const zip_int64_t n = zipLibrary()->get_num_entries(archive, 0);
    if (n < 0) return kCannotOpenArchive;

    // Every name is checked, and the sizes the entries declare added up,
    // before the first file is written.
    QStringList targets;
    std::uint64_t declared = 0;
    for (zip_int64_t i = 0; i < n; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zipLibrary()->get_name(archive, index, ZIP_FL_ENC_GUESS);
        const std::optional<QString> relative = raw ? safeRelativePath(QString::fromUtf8(raw)) : std::nullopt;
        if (!relative || isSpecialFile(archive, index)) return kUnsafeEntry;
        targets << *relative;
        zip_stat_t info;
        zipLibrary()->stat_init(&info);
        if (zipLibrary()->stat_index(archive, index, 0, &info) == 0 && (info.valid & ZIP_STAT_SIZE) != 0) {
            // Subtracting from the cap avoids the overflow that adding a huge size could cause.
            // With a cap of 100 and 70 declared, 30 more pass and 31 do not. Entries that state no
            // size are held only by the check while writing.
            if (info.size > maxExtractedSize - declared) return kTooLarge;  // declared never passes the cap
            declared += info.size;
        }
    }
    if (n == 0) return kOk;

    if (!QDir().mkpath(destination)) return kCannotWriteFile;
    // Links are resolved so that root compares with the resolved parents below; the folder must
    // exist first, or the result is empty.
    const QString root = QFileInfo(destination).canonicalFilePath();
    if (root.isEmpty()) return kCannotWriteFile;

    std::uint64_t total = 0;  // bytes written by this extraction
    for (zip_int64_t i = 0; i < n; ++i) {
        const QString& relative = targets[static_cast<int>(i)];
        const bool folder = relative.endsWith(QLatin1Char('/'));
        const QString target = root + QLatin1Char('/') + (folder ? relative.chopped(1) : relative);
        const QString parent = folder ? target : QFileInfo(target).path();
        if (!QDir().mkpath(parent)) return kCannotWriteFile;
        // A folder of the destination may be a link to somewhere else.
        if (!isInside(QFileInfo(parent).canonicalFilePath(), root)) return kUnsafeEntry;
        if (folder) continue;

        std::unique_ptr<zip_file_t, EntryCloser> entry(
            zipLibrary()->fopen_index(archive, static_cast<zip_uint64_t>(i), 0));
        if (!entry) return kCannotReadEntry;
        // O_NOFOLLOW makes the open fail when the last part of the path is a link; the parent
        // check above covers the folders before it.
        const int fd =
            ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) return kCannotWriteFile;
        applyDataFileMode(fd);
        char buffer[1 << 16];
        int failure = kOk;
        while (failure == kOk) {
            const zip_int64_t got = zipLibrary()->fread(entry.get(), buffer, sizeof buffer);
            if (got < 0) {
                failure = kCannotReadEntry;
                break;
            }
            if (got == 0) break;
            // An entry that expands past what it declared stops at the cap.
            if (static_cast<std::uint64_t>(got) > maxExtractedSize - total) {
                failure = kTooLarge;
                break;
            }
            total += static_cast<std::uint64_t>(got);
            // write may take only part of the buffer, so the rest is offered again.
            for (zip_int64_t done = 0; done < got;) {
                const ssize_t wrote = ::write(fd, buffer + done, static_cast<size_t>(got - done));
                if (wrote <= 0) {
                    failure = kCannotWriteFile;
                    break;
                }
                done += wrote;
            }
        }
        // Closing can report a delayed write error; an earlier failure keeps its own code.
        if (::close(fd) != 0 && failure == kOk) failure = kCannotWriteFile;
        if (failure != kOk) {
            // Only the current file is removed; those finished before it stay.
            QFile::remove(target);  // no half-written file
            return failure;
        }
    }
    return kOk;
}

}  // namespace platform
