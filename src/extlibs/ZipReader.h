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
//
// What one extraction writes is capped, as the compressor's extraction is:
// an archive whose entries declare more than maxExtractedSize bytes in all
// is refused before anything is written, and one that expands past what it
// declared stops at the cap, its last file removed.
//
// The archive is opened once and kept open for the steps that follow (the
// count, every entry's name, the extraction), as long as the archive path,
// the password and the file itself stay the same.

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

struct zip;

namespace platform {

class ZipReader {
public:
    enum Result {
        kOk = 0,
        kCannotOpenArchive = 1,
        kNoSuchEntry = 2,
        kUnsafeEntry = 3,      // an entry would land outside the destination
        kCannotReadEntry = 4,  // damaged, or encrypted without the right password
        kCannotWriteFile = 5,
        kTooLarge = 6,  // the entries together pass maxExtractedSize
    };

    // The default cap of one extraction: 1 GiB, as for the compressor.
    static constexpr std::uint64_t kDefaultMaxExtractedSize = std::uint64_t{1} << 30;

    QString zipFile;
    bool decrypt = false;
    QString password;
    std::uint64_t maxExtractedSize = kDefaultMaxExtractedSize;

    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    int count(qint32& entries);
    int entryName(qint32 index, QString& name);
    int extractAll(const QString& destination);

    // The entry's path relative to the destination, with "/" separators;
    // nullopt when it would leave the destination.
    static std::optional<QString> safeRelativePath(const QString& entryName);

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    // The archive named by the settings, opened or kept from before; null
    // when it cannot be opened.
    zip* archive();

    std::unique_ptr<zip, Closer> archive_;
    QString openedFile_;
    bool openedDecrypt_ = false;
    QString openedPassword_;
    QString openedIdentity_;  // device, inode, size and time of the opened file
};

}  // namespace platform
