#pragma once
// A text file in an 8-bit code page read one line at a time, so that a
// large file is never held whole. Lines end where readTextLines ends them
// (CR, LF or CRLF, no empty line after a final end) and decode the same.

#include "common/platform/TextCodec.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QFile;

namespace platform {

class TextLineReader {
public:
    explicit TextLineReader(const QString& path, CodePage page = CodePage::Ansi1252);
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // False when the file could not be opened.
    bool isOpen() const { return file_ != nullptr; }
    // The next line without its end; nullopt at the end of the file, or
    // when reading failed (failed()).
    std::optional<QString> next();
    // Reading stopped at a fault of the file before its end.
    bool failed() const { return failed_; }

private:
    // Appends the file's next bytes to the buffer; false at its end or on
    // a fault.
    bool fill();

    std::unique_ptr<QFile> file_;
    CodePage page_;
    QByteArray buffer_;
    qsizetype pos_ = 0;  // where the next line starts in the buffer
    bool atEnd_ = false;
    bool failed_ = false;
};

}  // namespace platform
