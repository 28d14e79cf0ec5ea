// Expanding an implode stream. The input may be anything: a damaged backup,
// a file that was never compressed, a hostile one. Every read is checked
// against the end of the input and every write against the caller's
// maximum, and each fault ends the expansion with its own result. Input
// and output pass through buffers of a fixed size, so what a stream claims
// to hold never decides how much memory the expansion takes.

#include "extlibs/clsCompresorPkwareCodes.h"
#include "extlibs/clsCompresorPkwareDcl.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace dcl {
namespace {

using detail::DecodeSlot;

// Bits from the least significant end of each byte on, the bytes read a
// piece at a time. Past the end of the input it reads zeros, which
// `available` makes visible: a code or a field is only taken when the
// input really held all its bits.
class BitReader {
public:
    BitReader(const ReadFn& read, std::span<std::uint8_t> piece) : read_(read), piece_(piece) {}

    bool failed() const { return failed_; }
    // The next `n` (<= 32) bits, not consumed; zeros past the end.
    std::uint32_t peek(int n) {
        refill();
        return low(n);
    }
    // Consumes `n` bits; false, consuming nothing, when fewer are left.
    bool skip(int n) {
        refill();
        return drop(n);
    }
    // The next `n` bits, consumed; false, consuming nothing, when fewer are
    // left (`value` then holds what there is, zeros past the end).
    bool take(int n, std::uint32_t& value) {
        refill();
        value = low(n);
        return drop(n);
    }
    bool decode(const DecodeSlot* slots, int maxBits, std::uint32_t& symbol) {
        refill();
        const DecodeSlot& slot = slots[low(maxBits)];
        symbol = slot.symbol;
        return drop(slot.length);
    }

private:
    std::uint32_t low(int n) const { return static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << n) - 1)); }
    bool drop(int n) {
        if (count_ < n) return false;
        buffer_ >>= n;
        count_ -= n;
        return true;
    }
    // Fills the buffer to at least 57 bits while the input lasts. With eight
    // bytes of the piece at hand they are taken in one load: the bits above
    // `count_` then already hold the bytes that follow, as the next fill
    // puts them there again.
    void refill() {
        if (count_ > 56) return;
        if (end_ - next_ >= 8) {
            const std::uint8_t* p = piece_.data() + next_;
            std::uint64_t word = 0;
            for (int i = 0; i < 8; ++i) word |= std::uint64_t{p[i]} << (8 * i);
            buffer_ |= word << count_;
            const int bytes = (63 - count_) >> 3;
            next_ += static_cast<std::size_t>(bytes);
            count_ += bytes * 8;
            return;
        }
        while (count_ <= 56) {
            if (next_ == end_ && !fetch()) return;
            buffer_ |= std::uint64_t{piece_[next_++]} << count_;
            count_ += 8;
        }
    }
    bool fetch() {
        if (ended_) return false;
        const std::ptrdiff_t got = read_(piece_.data(), piece_.size());
        if (got <= 0) {
            ended_ = true;
            failed_ = got < 0;
            return false;
        }
        next_ = 0;
        end_ = static_cast<std::size_t>(got);
        return true;
    }

    const ReadFn& read_;
    std::span<std::uint8_t> piece_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    bool failed_ = false;
    std::uint64_t buffer_ = 0;
    int count_ = 0;
};

// The expanded data: the dictionary's worth of history that copies reach
// back into, and what was expanded since it was last handed on. When the
// buffer fills, its new bytes go to the writer and the history moves to
// the front, so memory stays the same however much the stream expands.
class Output {
public:
    static constexpr std::size_t kHistory = 4096;  // the largest dictionary
    static constexpr std::size_t kPiece = std::size_t{1} << 16;

    Output(const WriteFn& write, std::size_t limit)
        : write_(write),
          limit_(limit),
          bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(kHistory + kPiece)) {}

    std::size_t total() const { return total_; }
    bool writeFailed() const { return writeFailed_; }

    // Room for n more bytes (n <= the longest copy): false when they would
    // pass the caller's maximum or the writer refused the data before.
    bool room(std::size_t n) {
        if (n > limit_ - total_) return false;
        if (size_ - handed_ + n > kPiece) {
            if (!flush()) return false;
            const std::size_t keep = std::min(size_, kHistory);
            std::memmove(bytes_.get(), bytes_.get() + size_ - keep, keep);
            size_ = keep;
            handed_ = keep;
        }
        return true;
    }
    void put(std::uint8_t b) {
        bytes_[size_++] = b;
        ++total_;
    }
    // A copy may overlap what it writes (distance below length): it then
    // repeats the last `distance` bytes.
    void copy(std::size_t distance, std::size_t length) {
        std::uint8_t* to = bytes_.get() + size_;
        const std::uint8_t* from = to - distance;
        if (distance >= length) {
            std::memcpy(to, from, length);
        } else if (distance == 1) {
            std::memset(to, *from, length);
        } else {
            // The repeated bytes, then what is written so far, doubled:
            // each piece starts a whole number of repeats on.
            std::memcpy(to, from, distance);
            for (std::size_t done = distance; done < length;) {
                const std::size_t n = std::min(done, length - done);
                std::memcpy(to + done, to, n);
                done += n;
            }
        }
        size_ += length;
        total_ += length;
    }
    // Hands on everything not handed on yet.
    bool flush() {
        if (writeFailed_) return false;
        if (size_ > handed_ && !write_(bytes_.get() + handed_, size_ - handed_)) {
            writeFailed_ = true;
            return false;
        }
        handed_ = size_;
        return true;
    }

private:
    const WriteFn& write_;
    std::size_t limit_;
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t size_ = 0;    // bytes in the buffer
    std::size_t handed_ = 0;  // bytes_[0, handed_) went to the writer
    std::size_t total_ = 0;   // bytes expanded so far
    bool writeFailed_ = false;
};

Result expand(BitReader& in, Output& out) {
    std::uint32_t mode = 0;
    std::uint32_t dictionaryBits = 0;
    if (!in.take(8, mode) || !in.take(8, dictionaryBits)) return Result::TruncatedStream;
    if (mode > 1) return Result::InvalidMode;
    if (dictionaryBits < 4 || dictionaryBits > 6) return Result::InvalidDictionarySize;
    const bool ascii = mode == 1;

    const detail::Tables& t = detail::tables();
    for (;;) {
        std::uint32_t flag = 0;
        if (!in.take(1, flag)) return Result::TruncatedStream;
        if (flag == 0) {
            std::uint32_t literal = 0;
            const bool read = ascii ? in.decode(t.literalSlots, detail::kLiteralMaxBits, literal) : in.take(8, literal);
            if (!read) return Result::TruncatedStream;
            if (!out.room(1)) return Result::OutputLimitExceeded;
            out.put(static_cast<std::uint8_t>(literal));
            continue;
        }

        std::uint32_t lengthSymbol = 0;
        std::uint32_t extra = 0;
        if (!in.decode(t.lengthSlots, detail::kLengthMaxBits, lengthSymbol)) return Result::TruncatedStream;
        const detail::LengthClass& cls = t.lengthClass[lengthSymbol];
        if (!in.take(cls.extraBits, extra)) return Result::TruncatedStream;
        const std::size_t length = cls.base + extra;
        if (length == detail::kEndOfStream) return Result::Ok;

        std::uint32_t high = 0;
        std::uint32_t low = 0;
        const int lowBits = length == 2 ? 2 : static_cast<int>(dictionaryBits);
        if (!in.decode(t.distanceSlots, detail::kDistanceMaxBits, high)) return Result::TruncatedStream;
        if (!in.take(lowBits, low)) return Result::TruncatedStream;
        const std::size_t distance = ((std::size_t{high} << lowBits) | low) + 1;
        if (distance > out.total()) return Result::CorruptStream;
        if (!out.room(length)) return Result::OutputLimitExceeded;
        out.copy(distance, length);
    }
}

}  // namespace

Result explode(const ReadFn& read, std::size_t maxOutput, const WriteFn& write, std::size_t& written) {
    const auto piece = std::make_unique_for_overwrite<std::uint8_t[]>(Output::kPiece);
    BitReader in(read, {piece.get(), Output::kPiece});
    Output out(write, maxOutput);
    Result r = expand(in, out);
    // What was expanded before a fault is handed on too: it is a prefix of
    // the original data.
    const bool flushed = out.flush();
    if (out.writeFailed() || !flushed)
        r = Result::WriteFailed;
    else if (r == Result::TruncatedStream && in.failed())
        r = Result::ReadFailed;
    written = out.total();
    return r;
}

Result explode(std::span<const std::uint8_t> input, std::size_t maxOutput, std::vector<std::uint8_t>& output) {
    output.clear();
    std::size_t position = 0;
    const ReadFn read = [&](std::uint8_t* buffer, std::size_t size) -> std::ptrdiff_t {
        const std::size_t n = std::min(size, input.size() - position);
        if (n > 0) std::memcpy(buffer, input.data() + position, n);
        position += n;
        return static_cast<std::ptrdiff_t>(n);
    };
    const WriteFn write = [&](const std::uint8_t* data, std::size_t size) {
        output.insert(output.end(), data, data + size);
        return true;
    };
    std::size_t written = 0;
    return explode(read, maxOutput, write, written);
}

const char* describe(Result result) {
    switch (result) {
    case Result::Ok: return "no error";
    case Result::InvalidDictionarySize: return "invalid dictionary size";
    case Result::InvalidMode: return "invalid compression type";
    case Result::CorruptStream: return "the compressed data is damaged";
    case Result::TruncatedStream: return "the compressed data ends too early";
    case Result::OutputLimitExceeded: return "the expanded data is larger than allowed";
    case Result::InvalidHandle: return "invalid file handle";
    case Result::ReadFailed: return "the file could not be read";
    case Result::WriteFailed: return "the file could not be written";
    }
    return "unknown error";
}

bool isValidDictionarySize(int dictionarySize) {
    return dictionarySize == 1024 || dictionarySize == 2048 || dictionarySize == 4096;
}

}  // namespace dcl
