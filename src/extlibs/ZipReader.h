#pragma once
// The zip engine on the extracting side (over libzip): the settings the
// unzip window makes, then one action at a time: count the entries, read one
// entry's name, or extract every entry into the destination folder.
//
// Extraction never writes outside the destination: an archive with an entry
// whose name is absolute, has a drive, climbs with "..", or that is a
// symbolic link or another special file, is refused whole before anything is
// written, and no file is written through a symbolic link already in the
// destination. Existing files of the same name are replaced.

#include <QString>

#include <optional>

namespace platform {

class ZipReader {
public:
    enum Result {
        kOk = 0,
        kCannotOpenArchive = 1,
        kNoSuchEntry = 2,
        kUnsafeEntry = 3,  // an entry would land outside the destination
        kCannotReadEntry = 4,  // damaged, or encrypted without the right password
        kCannotWriteFile = 5,
    };

    QString zipFile;
    bool decrypt = false;
    QString password;

    int count(qint32& entries);
    int entryName(qint32 index, QString& name);
    int extractAll(const QString& destination);

    // The entry's path relative to the destination, with "/" separators;
    // nullopt when it would leave the destination.
    static std::optional<QString> safeRelativePath(const QString& entryName);
};

}  // namespace platform
