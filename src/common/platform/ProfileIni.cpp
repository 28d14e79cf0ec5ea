#include "common/platform/ProfileIni.h"

#include "common/platform/FileLock.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextFile.h"

#include <QFile>
#include <QMutex>
#include <QSaveFile>
#include <QSet>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

// Layout choices where the profile functions leave room (kept here so that
// every writer of an INI file in the system produces the same shape):
// - a new key goes after the last line of its section that is neither blank
//   nor a comment, so blank separators and a comment heading the next
//   section stay where they are;
// - a new section goes at the end of the file, after one blank line unless
//   the file is empty or already ends with a blank line;
// - a replaced key keeps the spelling of its name and the line end it had;
//   the line becomes "name=value" with the value exactly as given;
// - new lines end with CRLF; a last line without a line end gets one before
//   anything is added after it.
// Lines are kept as decoded text with their own line ends; Windows-1252
// decodes every byte to a distinct character, so untouched lines are
// written back byte for byte.

namespace platform {
namespace {

using IniLines = QList<TextLine>;

const QString kCrlf = QStringLiteral("\r\n");

enum class LineKind { Blank, Comment, Section, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QString name;   // section or key name, trimmed
    QString value;  // key value, trimmed, quotes removed
};

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; }

// Trims the blanks the profile functions trim; unlike QString::trimmed it
// leaves a no-break space (0xA0 in the file) alone.
QString trimBlanks(QStringView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    return text.sliced(from, to - from).toString();
}

QString unquoted(const QString& value) {
    if (value.size() >= 2) {
        const QChar q = value.front();
        if ((q == u'"' || q == u'\'') && value.back() == q) return value.sliced(1, value.size() - 2);
    }
    return value;
}

ParsedLine parseLine(const QString& body) {
    ParsedLine parsed;
    const QString line = trimBlanks(body);
    if (line.isEmpty()) {
        parsed.kind = LineKind::Blank;
    } else if (line.front() == u';') {
        parsed.kind = LineKind::Comment;
    } else if (line.front() == u'[') {
        parsed.kind = LineKind::Section;
        qsizetype close = line.indexOf(u']', 1);
        if (close < 0) close = line.size();  // a header without "]" still names its section
        parsed.name = trimBlanks(QStringView(line).sliced(1, close - 1));
    } else if (const qsizetype eq = line.indexOf(u'='); eq >= 0) {
        parsed.kind = LineKind::Key;
        parsed.name = trimBlanks(QStringView(line).first(eq));
        parsed.value = unquoted(trimBlanks(QStringView(line).sliced(eq + 1)));
    }
    return parsed;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QByteArray joinLines(const IniLines& lines) {
    QString text;
    for (const TextLine& line : lines) {
        text += line.body;
        text += line.end;
    }
    return encode(text, CodePage::Ansi1252);
}

// The file's lines; nullopt when it is missing or cannot be read.
std::optional<IniLines> loadLines(const QString& path) {
    const std::optional<QString> text = readText(path, CodePage::Ansi1252);
    if (!text) return std::nullopt;
    return splitLinesKeepingEnds(*text);
}

// Lines [header, end) of the first section named `section`; header is -1
// when there is none.
struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;
    bool found() const { return header >= 0; }
};

SectionRange findSection(const IniLines& lines, const QString& section) {
    const QString wanted = trimBlanks(section);
    SectionRange range;
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        const ParsedLine parsed = parseLine(lines[i].body);
        if (parsed.kind != LineKind::Section) continue;
        if (range.found()) {
            range.end = i;
            return range;
        }
        if (sameName(parsed.name, wanted)) range.header = i;
    }
    if (range.found()) range.end = n;
    return range;
}

// Index of the first line of the section that holds `key`, or -1.
qsizetype findKey(const IniLines& lines, const SectionRange& range, const QString& key) {
    if (!range.found()) return -1;
    const QString wanted = trimBlanks(key);
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const ParsedLine parsed = parseLine(lines[i].body);
        if (parsed.kind == LineKind::Key && sameName(parsed.name, wanted)) return i;
    }
    return -1;
}

void ensureLastLineEnded(IniLines& lines) {
    if (!lines.isEmpty() && lines.last().end.isEmpty()) lines.last().end = kCrlf;
}

bool hasLineBreak(const QString& text) { return text.contains(u'\r') || text.contains(u'\n'); }

// A link or anything but a plain file with one name in the lock file's
// place keeps every write of that INI file from happening: said once a run
// for each file, so that the user learns why settings do not stick.
void reportRefusedLock(const QString& iniPath, const QString& lockPath) {
    static QMutex mutex;
    static QSet<QString> reported;
    {
        QMutexLocker locker(&mutex);
        if (reported.contains(lockPath)) return;
        reported.insert(lockPath);
    }
    showMessage(MessageKind::Warning, QString(),
                QStringLiteral("No se puede guardar la configuración en '") + iniPath +
                    QStringLiteral("': su archivo de bloqueo '") + lockPath +
                    QStringLiteral("' es un enlace o no es un archivo corriente. Pida a quien administre la "
                                   "carpeta que lo borre."));
}

// An exclusive lock on "<ini>.lock", held for the lifetime of the object.
// Open-file-description locks, so that two threads of one process exclude
// each other as two processes do. The lock file stays: removing it would let
// a waiter lock a file that is no longer the one others open.
class IniLock {
public:
    explicit IniLock(const QString& iniPath) {
        LockFileOpen opened;
        const QString lockPath = iniPath + QStringLiteral(".lock");
        fd_ = openLockFile(lockPath, true, opened);
        if (fd_ < 0) {
            if (opened.refused) reportRefusedLock(iniPath, lockPath);
            return;
        }
        struct flock request {};
        request.l_type = F_WRLCK;
        request.l_whence = SEEK_SET;
        int rc;
        do {
            rc = ::fcntl(fd_, F_OFD_SETLKW, &request);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~IniLock() {
        if (fd_ >= 0) ::close(fd_);  // closing the description releases the lock
    }
    IniLock(const IniLock&) = delete;
    IniLock& operator=(const IniLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Runs `edit` on the file's current lines (none for a missing file) under
// the lock and replaces the file when the text changed. Re-reading inside
// the lock is what keeps a concurrent writer's key: the lines edited are
// those the last writer left.
template <typename Edit>
bool modifyFile(const QString& path, Edit edit) {
    const IniLock lock(path);
    if (!lock.held()) return false;
    const bool existed = QFile::exists(path);
    IniLines lines;
    if (existed) {
        std::optional<IniLines> current = loadLines(path);
        if (!current) return false;
        lines = std::move(*current);
    }
    const QByteArray before = joinLines(lines);
    edit(lines);
    const QByteArray after = joinLines(lines);
    if (after == before) return true;  // nothing to write; a missing file stays missing

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(after) != after.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Puts `key` = `value` into the lines: replaced in place when present, else
// after the section's last key, else in a new section at the end.
void putKey(IniLines& lines, const QString& sectionName, const QString& keyName, const QString& value) {
    const SectionRange range = findSection(lines, sectionName);
    if (const qsizetype at = findKey(lines, range, keyName); at >= 0) {
        lines[at].body = parseLine(lines[at].body).name + u'=' + value;
        return;
    }
    const TextLine keyLine{keyName + u'=' + value, kCrlf};
    if (range.found()) {
        qsizetype after = range.header;
        for (qsizetype i = range.header + 1; i < range.end; ++i) {
            const LineKind kind = parseLine(lines[i].body).kind;
            if (kind != LineKind::Blank && kind != LineKind::Comment) after = i;
        }
        if (lines[after].end.isEmpty()) lines[after].end = kCrlf;
        lines.insert(after + 1, keyLine);
        return;
    }
    ensureLastLineEnded(lines);
    if (!lines.isEmpty() && parseLine(lines.last().body).kind != LineKind::Blank) lines.append({QString(), kCrlf});
    lines.append({u'[' + sectionName + u']', kCrlf});
    lines.append(keyLine);
}

}  // namespace

QString readProfileString(const QString& path, const QString& section, const QString& key, const QString& fallback,
                          int maxLength) {
    QString result = fallback;
    if (const std::optional<IniLines> lines = loadLines(path)) {
        const qsizetype at = findKey(*lines, findSection(*lines, section), key);
        if (at >= 0) result = parseLine((*lines)[at].body).value;
    }
    if (maxLength > 0 && result.size() > maxLength - 1) result.truncate(maxLength - 1);
    return result;
}

QStringList profileKeys(const QString& path, const QString& section) {
    QStringList keys;
    const std::optional<IniLines> lines = loadLines(path);
    if (!lines) return keys;
    const SectionRange range = findSection(*lines, section);
    if (!range.found()) return keys;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const ParsedLine parsed = parseLine((*lines)[i].body);
        // A repeated key is listed once: reading it gives the first anyway.
        if (parsed.kind == LineKind::Key && !parsed.name.isEmpty() && !keys.contains(parsed.name, Qt::CaseInsensitive))
            keys.append(parsed.name);
    }
    return keys;
}

QStringList profileSections(const QString& path) {
    QStringList sections;
    const std::optional<IniLines> lines = loadLines(path);
    if (!lines) return sections;
    for (const TextLine& line : *lines) {
        const ParsedLine parsed = parseLine(line.body);
        if (parsed.kind == LineKind::Section && !parsed.name.isEmpty() &&
            !sections.contains(parsed.name, Qt::CaseInsensitive))
            sections.append(parsed.name);
    }
    return sections;
}

bool hasProfileSection(const QString& path, const QString& section) {
    const std::optional<IniLines> lines = loadLines(path);
    return lines && findSection(*lines, section).found();
}

bool writeProfileString(const QString& path, const QString& section, const QString& key, const QString& value) {
    return writeProfileStrings(path, {{section, key, value}});
}

bool writeProfileStrings(const QString& path, const std::vector<ProfileEntry>& entries) {
    std::vector<ProfileEntry> trimmed;
    trimmed.reserve(entries.size());
    for (const ProfileEntry& e : entries) {
        // A line break would end the line early and put the rest of the text
        // in the file as lines of their own (a forged key or section).
        if (trimBlanks(e.key).isEmpty() || hasLineBreak(e.section) || hasLineBreak(e.key) || hasLineBreak(e.value))
            return false;
        trimmed.push_back({trimBlanks(e.section), trimBlanks(e.key), e.value});
    }
    return modifyFile(path, [&](IniLines& lines) {
        for (const ProfileEntry& e : trimmed) putKey(lines, e.section, e.key, e.value);
    });
}

bool deleteProfileKey(const QString& path, const QString& section, const QString& key) {
    if (trimBlanks(key).isEmpty()) return deleteProfileSection(path, section);
    if (!QFile::exists(path)) return true;
    return modifyFile(path, [&](IniLines& lines) {
        const qsizetype at = findKey(lines, findSection(lines, section), key);
        if (at >= 0) lines.removeAt(at);
    });
}

bool deleteProfileSection(const QString& path, const QString& section) {
    if (!QFile::exists(path)) return true;
    return modifyFile(path, [&](IniLines& lines) {
        const SectionRange range = findSection(lines, section);
        if (range.found()) lines.remove(range.header, range.end - range.header);
    });
}

}  // namespace platform
