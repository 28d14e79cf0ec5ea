/*
 * Reads and writes whole text files through an 8-bit code page. Both line splitters share one
 * scan, while reading a file by lines goes through TextLineReader instead. The writers encode
 * everything in memory first and share one write routine, where the open mode alone decides
 * between replacing and appending.
 */
#include "common/platform/TextFile.h"

#include "common/platform/TextLineReader.h"

#include <QFile>

namespace platform {
namespace {

std::optional<QByteArray> readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, so only this check tells a broken read from
    // a short or empty file.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

QByteArray linesWithCrlf(const QStringList& lines, CodePage page) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += encode(line, page);
        bytes += "\r\n";
    }
    return bytes;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode) {
    QFile file(path);
    if (!file.open(mode)) return false;
    if (file.write(bytes) != bytes.size()) return false;
    // QFile buffers, so write can accept every byte before the disk does. Closing flushes them,
    // and a full disk may show only in error() afterwards.
    file.close();
    return file.error() == QFileDevice::NoError;
}

}  // namespace

QList<TextLine> splitLinesKeepingEnds(const QString& text) {
    QList<TextLine> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        // In "a\r\nb" the CR at 1 sees the LF and takes both: i moves to 2, start to 3, and no
        // empty line appears between them.
        const qsizetype endLength = (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        lines.append({text.mid(start, i - start), text.mid(i, endLength)});
        i += endLength - 1;
        start = i + 1;
    }
    // After "a\n" start equals n, so nothing is added; an empty line inside the text is kept.
    if (start < n) lines.append({text.mid(start), QString()});
    return lines;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    for (TextLine& line : splitLinesKeepingEnds(text)) lines.append(std::move(line.body));
    return lines;
}

std::optional<QStringList> readTextLines(const QString& path, CodePage page) {
    TextLineReader reader(path, page);
    if (!reader.isOpen()) return std::nullopt;
    QStringList lines;
    while (std::optional<QString> line = reader.next()) lines.append(std::move(*line));
    // next() also ends the loop on a failure, so the lines gathered so far are dropped rather than
    // passed off as the whole file.
    if (reader.failed()) return std::nullopt;
    return lines;
}

std::optional<QString> readText(const QString& path, CodePage page) {
    const std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes) return std::nullopt;
    return decode(*bytes, page);
}

bool writeTextLines(const QString& path, const QStringList& lines, CodePage page) {
    return writeBytes(path, linesWithCrlf(lines, page), QIODevice::WriteOnly | QIODevice::Truncate);
}

bool appendTextLines(const QString& path, const QStringList& lines, CodePage page) {
    return writeBytes(path, linesWithCrlf(lines, page), QIODevice::WriteOnly | QIODevice::Append);
}

bool writeText(const QString& path, const QString& text, CodePage page) {
    return writeBytes(path, encode(text, page), QIODevice::WriteOnly | QIODevice::Truncate);
}

}  // namespace platform
