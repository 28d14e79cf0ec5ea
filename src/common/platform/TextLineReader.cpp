#include "common/platform/TextLineReader.h"

#include <QFile>

namespace platform {

TextLineReader::TextLineReader(const QString& path, CodePage page) : file_(std::make_unique<QFile>(path)), page_(page) {
    if (!file_->open(QIODevice::ReadOnly)) file_.reset();
}

TextLineReader::~TextLineReader() = default;

bool TextLineReader::fill() {
    constexpr qsizetype kChunk = 64 * 1024;
    const qsizetype held = buffer_.size();
    buffer_.resize(held + kChunk);
    const qint64 got = file_->read(buffer_.data() + held, kChunk);
    buffer_.resize(held + (got > 0 ? got : 0));
    if (got < 0 || file_->error() != QFileDevice::NoError) {
        failed_ = true;
        return false;
    }
    if (got == 0) atEnd_ = true;
    return got > 0;
}

std::optional<QString> TextLineReader::next() {
    if (!file_ || failed_) return std::nullopt;
    qsizetype from = pos_;
    for (;;) {
        const qsizetype n = buffer_.size();
        qsizetype i = from;
        while (i < n && buffer_[i] != '\r' && buffer_[i] != '\n') ++i;
        // A CR that ends the bytes read so far may be the first half of a
        // CRLF: read on before taking the line.
        if (i < n && (buffer_[i] == '\n' || i + 1 < n || atEnd_)) {
            QString line = decode(buffer_.sliced(pos_, i - pos_), page_);
            pos_ = i + (buffer_[i] == '\r' && i + 1 < n && buffer_[i + 1] == '\n' ? 2 : 1);
            return line;
        }
        if (atEnd_) {
            if (pos_ >= n) return std::nullopt;
            QString line = decode(buffer_.sliced(pos_), page_);
            pos_ = n;
            return line;
        }
        // Keep only the line being read, then read on.
        buffer_.remove(0, pos_);
        from = i - pos_;
        pos_ = 0;
        if (!fill() && failed_) return std::nullopt;
    }
}

}  // namespace platform
