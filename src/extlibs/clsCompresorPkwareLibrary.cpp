#include "extlibs/clsCompresorPkwareLibrary.h"

#include "common/platform/DataFileMode.h"
#include "common/platform/TempFileName.h"
#include "common/platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

namespace dcl {
namespace {

class HandleTable {
public:
    Handle add(std::unique_ptr<QFile> file) {
        std::lock_guard lock(mutex_);
        do {
            next_ = next_ == std::numeric_limits<Handle>::max() ? 1 : next_ + 1;
        } while (files_.count(next_) != 0);
        files_.emplace(next_, std::move(file));
        return next_;
    }
    QFile* find(Handle h) {
        std::lock_guard lock(mutex_);
        const auto it = files_.find(h);
        return it == files_.end() ? nullptr : it->second.get();
    }
    void remove(Handle h) {
        std::unique_ptr<QFile> file;
        {
            std::lock_guard lock(mutex_);
            const auto it = files_.find(h);
            if (it == files_.end()) return;
            file = std::move(it->second);
            files_.erase(it);
        }
        file->close();
    }
    int size() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(files_.size());
    }

private:
    std::mutex mutex_;
    std::map<Handle, std::unique_ptr<QFile>> files_;
    Handle next_ = 0;
};

HandleTable& handles() {
    static HandleTable table;
    return table;
}

std::int32_t code(Result r) { return static_cast<std::int32_t>(r); }

std::int32_t capped(std::size_t n) {
    return static_cast<std::int32_t>(std::min<std::size_t>(n, std::numeric_limits<std::int32_t>::max()));
}

std::span<const std::uint8_t> bytesOf(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()), static_cast<std::size_t>(a.size())};
}

// A file that is there under the exact spelling is the one the search
// without regard to case would find first; asking for it once spares a look
// at every folder of the path (the work files, named when they were made,
// always are).
bool existsAsSpelled(const QString& path) { return QFileInfo::exists(platform::toSlashes(path)); }

// An existing file is found without regard to case; a new one keeps the
// caller's spelling.
QString existingOrGiven(const QString& path) {
    if (existsAsSpelled(path)) return platform::toSlashes(path);
    const QString found = platform::findExisting(path);
    return found.isEmpty() ? platform::toSlashes(path) : found;
}

}  // namespace

Handle createFile(const QString& path) {
    if (path.isEmpty()) return -1;
    auto file =
        std::make_unique<QFile>(existsAsSpelled(path) ? platform::toSlashes(path) : platform::resolvePath(path));
    // The target is nearly always the empty work file just claimed for it:
    // emptying such a file again is no change, but on ext4 it would make
    // the close wait to write the file's pages out.
    if (!file->open(QIODevice::ReadWrite)) return -1;
    if (file->size() != 0 && !file->resize(0)) return -1;
    return handles().add(std::move(file));
}

Handle openFile(const QString& path) {
    if (path.isEmpty()) return -1;
    // Never through a link: what it names may be a file of another user's
    // that we can read and they chose to have compressed into a file of ours.
    const int fd = ::open(QFile::encodeName(existingOrGiven(path)).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return -1;
    }
    return handles().add(std::move(file));
}

std::int32_t compressHandleToHandle(Handle input, Handle output, std::int32_t dictionarySize, std::int32_t type,
                                    std::int32_t& bytesRead, std::int32_t& bytesWritten) {
    bytesRead = 0;
    bytesWritten = 0;
    if (!isValidDictionarySize(dictionarySize)) return code(Result::InvalidDictionarySize);
    if (type != 0 && type != 1) return code(Result::InvalidMode);
    QFile* in = handles().find(input);
    QFile* out = handles().find(output);
    if (in == nullptr || out == nullptr || !in->isReadable() || !out->isWritable()) return code(Result::InvalidHandle);

    const QByteArray data = in->readAll();
    if (in->error() != QFileDevice::NoError) return code(Result::ReadFailed);
    bytesRead = capped(static_cast<std::size_t>(data.size()));

    std::vector<std::uint8_t> packed;
    const Result r = implode(bytesOf(data), static_cast<LiteralMode>(type), dictionarySize, packed);
    if (r != Result::Ok) return code(r);
    const qint64 written = out->write(reinterpret_cast<const char*>(packed.data()), static_cast<qint64>(packed.size()));
    if (written != static_cast<qint64>(packed.size()) || !out->flush()) return code(Result::WriteFailed);
    bytesWritten = capped(packed.size());
    return code(Result::Ok);
}

void closeFile(Handle handle) { handles().remove(handle); }

std::int32_t extractFileToFile(const QString& source, const QString& destination, std::int32_t& bytesWritten,
                               std::size_t maxSize, Target kind) {
    bytesWritten = 0;
    if (source.isEmpty() || destination.isEmpty()) return code(Result::InvalidHandle);
    QFile in(existingOrGiven(source));
    if (!in.open(QIODevice::ReadOnly)) return code(Result::ReadFailed);

    const QString target = platform::resolvePath(destination);
    // Either file would write wherever a link in the target's place points.
    if (QFileInfo(target).isSymLink()) return code(Result::WriteFailed);
    // Expanded straight into a file written aside and renamed over the
    // destination in one step once the whole stream expanded, so a failure
    // midway never leaves a half-written database behind, and memory stays
    // small whatever the stream claims to hold. A scratch file is written
    // in place.
    QSaveFile aside(target);
    QFile inPlace(target);
    QFileDevice& out = kind == Target::Durable ? static_cast<QFileDevice&>(aside) : inPlace;
    const bool opened =
        kind == Target::Durable ? aside.open(QIODevice::WriteOnly) : platform::openWorkFileForWriting(inPlace);
    if (!opened || !platform::keepDataFileMode(out, target)) return code(Result::WriteFailed);
    const ReadFn read = [&](std::uint8_t* buffer, std::size_t size) -> std::ptrdiff_t {
        const qint64 got = in.read(reinterpret_cast<char*>(buffer), static_cast<qint64>(size));
        return got < 0 ? -1 : static_cast<std::ptrdiff_t>(got);
    };
    const WriteFn write = [&](const std::uint8_t* data, std::size_t size) {
        return out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size);
    };
    std::size_t expanded = 0;
    const Result r = explode(read, maxSize, write, expanded);
    if (r != Result::Ok) {
        if (kind == Target::Durable)
            aside.cancelWriting();
        else
            inPlace.resize(0);
        return code(r);
    }
    if (kind == Target::Durable ? !aside.commit() : !inPlace.flush()) return code(Result::WriteFailed);
    bytesWritten = capped(expanded);
    return code(Result::Ok);
}

int openHandleCount() { return handles().size(); }

}  // namespace dcl
