/*
 * Packs a quoted list of files into a new zip archive through libzip. The list is parsed and every
 * file checked before the archive is opened, so a bad list or unreadable file leaves an existing
 * archive alone. Entries are then registered one by one, and closing the archive does the actual
 * writing. After that the finished file gets its access mode.
 */
#include "extlibs/ZipWriter.h"

#include "extlibs/ZipLibrary.h"

#include "common/platform/DataFileMode.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

// Takes one quoted name per round, with exactly one blank before each but the first. An empty list
// gives no names rather than nullopt; a doubled or trailing blank is malformed.
std::optional<QStringList> ZipWriter::parseItemList(const QString& list) {
    QStringList names;
    int at = 0;
    while (at < list.size()) {
        if (!names.isEmpty()) {
            if (list.at(at) != QLatin1Char(' ')) return std::nullopt;
            ++at;
        }
        if (at >= list.size() || list.at(at) != QLatin1Char('"')) return std::nullopt;
        // There is no escape, so a name cannot itself contain a double quote.
        const int close = list.indexOf(QLatin1Char('"'), at + 1);
        if (close < 0) return std::nullopt;
        names << list.mid(at + 1, close - at - 1);
        at = close + 1;
    }
    return names;
}

int ZipWriter::compress() {
    const std::optional<QStringList> names = parseItemList(itemList);
    if (!names) return kBadNameList;
    if (names->isEmpty()) return kNothingToCompress;

    // Entry name -> the file it stands for; the same file listed twice is
    // stored once.
    QHash<QString, QString> entries;
    // QHash has no fixed order; this list keeps the entries in the order given.
    QStringList order;
    for (const QString& name : *names) {
        const QFileInfo info(name);
        if (!info.isFile() || !info.isReadable()) return kCannotReadFile;
        const QString canonical = info.canonicalFilePath();
        const QString entry = info.fileName();
        const auto it = entries.constFind(entry);
        if (it != entries.constEnd()) {
            // "/a/x.txt" and "/b/x.txt" clash over "x.txt", while two paths resolving to one file
            // do not.
            if (*it != canonical) return kNameClash;
            continue;
        }
        entries.insert(entry, canonical);
        order << entry;
    }

    if (!zipLibrary()) return kCannotWriteArchive;
    int error = 0;
    zip_t* archive = zipLibrary()->open(QFile::encodeName(zipFile).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return kCannotWriteArchive;
    const QByteArray secret = password.toUtf8();
    bool ok = true;
    for (const QString& entry : order) {
        // libzip reads the file's data only at close, so the listed files must remain in place
        // until then.
        zip_source_t* source =
            zipLibrary()->source_file(archive, QFile::encodeName(entries.value(entry)).constData(), 0, -1);
        if (!source) {
            ok = false;
            break;
        }
        const zip_int64_t index = zipLibrary()->file_add(archive, entry.toUtf8().constData(), source, ZIP_FL_ENC_GUESS);
        if (index < 0) {
            // file_add takes over the source only when it succeeds; after a failure it must be
            // freed here.
            zipLibrary()->source_free(source);
            ok = false;
            break;
        }
        if (zipLibrary()->set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) != 0 ||
            (encrypt && !password.isEmpty() &&
             zipLibrary()->file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                               secret.constData()) != 0)) {
            ok = false;
            break;
        }
    }
    if (!ok) {
        zipLibrary()->discard(archive);
        return kCannotWriteArchive;
    }
    if (zipLibrary()->close(archive) != 0) {
        // A failed close leaves the handle open, so it still has to be released.
        zipLibrary()->discard(archive);  // libzip wrote into a temporary file: nothing is left behind
        return kCannotWriteArchive;
    }
    // libzip gives the archive the umask's mode; it holds the run's data.
    const int fd = ::open(QFile::encodeName(zipFile).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const bool moded = fd >= 0 && applyDataFileMode(fd);
    if (fd >= 0) ::close(fd);
    return moded ? kOk : kCannotWriteArchive;
}

}  // namespace platform
