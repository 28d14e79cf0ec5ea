#pragma once
// The zip engine on the compressing side (over libzip): the settings the
// zip window makes, then one action that writes the archive. Every listed
// file becomes one entry under its own file name (no folders), compressed
// with deflate; with encryption on and a password the entries are AES-256
// encrypted. The archive is written whole or not at all.

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

class ZipWriter {
public:
    enum Result {
        kOk = 0,
        kNothingToCompress = 1,  // the name list is empty
        kBadNameList = 2,        // the name list is not quoted names separated by blanks
        kCannotReadFile = 3,     // a listed file is missing, a folder or unreadable
        kNameClash = 4,          // two different files would take one entry name
        kCannotWriteArchive = 5,
    };

    bool encrypt = false;
    QString password;
    // The names to compress: each enclosed in double quotes, separated by
    // one blank.
    QString itemList;
    QString zipFile;

    // Writes zipFile (created or replaced); kOk or the reason it was not.
    int compress();

    // The names of a name list; nullopt when it is malformed.
    static std::optional<QStringList> parseItemList(const QString& list);
};

}  // namespace platform
