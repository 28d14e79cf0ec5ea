#pragma once
// Reading and writing whole text files in an 8-bit code page. On read a line
// ends at CR, LF or CRLF; on write every line ends with CRLF.

#include "common/platform/TextCodec.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The file's lines without their line ends; nullopt when it cannot be read.
// A final line end does not produce an empty last line.
std::optional<QStringList> readTextLines(const QString& path, CodePage page = CodePage::Ansi1252);
// The whole file decoded, line ends untouched; nullopt when unreadable.
std::optional<QString> readText(const QString& path, CodePage page = CodePage::Ansi1252);

// Writes (replaces) the file: each line followed by CRLF. False on failure.
bool writeTextLines(const QString& path, const QStringList& lines, CodePage page = CodePage::Ansi1252);
// Appends lines, each followed by CRLF; creates the file when missing.
bool appendTextLines(const QString& path, const QStringList& lines, CodePage page = CodePage::Ansi1252);
// Writes the text as it is (no line-end conversion).
bool writeText(const QString& path, const QString& text, CodePage page = CodePage::Ansi1252);

// Splits text into lines at CR, LF or CRLF (no empty line after a final end).
QStringList splitLines(const QString& text);

// A line with the line end that closed it: "\r\n", "\n", "\r", or empty
// for a last line without one. Joining body and end of every line of
// splitLinesKeepingEnds gives the text back unchanged.
struct TextLine {
    QString body;
    QString end;
};
QList<TextLine> splitLinesKeepingEnds(const QString& text);

}  // namespace platform
