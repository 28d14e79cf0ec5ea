// Expanding an implode stream. The input may be anything: a damaged backup,
// a file that was never compressed, a hostile one. Every read is checked
// against the end of the input and every write against the caller's
// maximum, and each fault ends the expansion with its own result.

#include "extlibs/clsCompresorPkwareCodes.h"
#include "extlibs/clsCompresorPkwareDcl.h"

#include <algorithm>
#include <cstring>

namespace dcl {
namespace {

using detail::DecodeSlot;

// Bits from the least significant end of each byte on. Past the end of the
// input it reads zeros, which `available` makes visible: a code or a field
// is only taken when the input really held all its bits.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    int available() {
        refill();
        return count_;
    }
    // The next `n` (<= 32) bits, not consumed; zeros past the end.
    std::uint32_t peek(int n) {
        refill();
        return static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << n) - 1));
    }
    // Consumes `n` bits; false, consuming nothing, when fewer are left.
    bool skip(int n) {
        refill();
        if (count_ < n) return false;
        buffer_ >>= n;
        count_ -= n;
        return true;
    }
    bool take(int n, std::uint32_t& value) {
        value = peek(n);
        return skip(n);
    }
    bool decode(const DecodeSlot* slots, int maxBits, std::uint32_t& symbol) {
        const DecodeSlot& slot = slots[peek(maxBits)];
        symbol = slot.symbol;
        return skip(slot.length);
    }

private:
    void refill() {
        while (count_ <= 56 && next_ < bytes_.size()) {
            buffer_ |= std::uint64_t{bytes_[next_++]} << count_;
            count_ += 8;
        }
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
    std::uint64_t buffer_ = 0;
    int count_ = 0;
};

// The output grows in steps and never past the caller's maximum.
class Output {
public:
    Output(std::vector<std::uint8_t>& bytes, std::size_t limit) : bytes_(bytes), limit_(limit) {
        bytes_.clear();
    }
    ~Output() { bytes_.resize(size_); }

    std::size_t size() const { return size_; }

    bool room(std::size_t n) {
        if (n > limit_ - size_) return false;
        if (size_ + n > bytes_.size()) {
            std::size_t grown = std::max<std::size_t>({bytes_.size() * 2, size_ + n, 64 * 1024});
            bytes_.resize(std::min(grown, limit_));
        }
        return true;
    }
    void put(std::uint8_t b) { bytes_[size_++] = b; }
    // A copy may overlap what it writes (distance below length): it then
    // repeats the last `distance` bytes, so it goes byte by byte.
    void copy(std::size_t distance, std::size_t length) {
        std::uint8_t* p = bytes_.data();
        const std::uint8_t* from = p + size_ - distance;
        std::uint8_t* to = p + size_;
        if (distance >= length) {
            std::memcpy(to, from, length);
        } else {
            for (std::size_t i = 0; i < length; ++i) to[i] = from[i];
        }
        size_ += length;
    }

private:
    std::vector<std::uint8_t>& bytes_;
    std::size_t limit_;
    std::size_t size_ = 0;
};

}  // namespace

Result explode(std::span<const std::uint8_t> input, std::size_t maxOutput,
               std::vector<std::uint8_t>& output) {
    Output out(output, maxOutput);
    if (input.size() < 2) return Result::TruncatedStream;
    if (input[0] > 1) return Result::InvalidMode;
    if (input[1] < 4 || input[1] > 6) return Result::InvalidDictionarySize;
    const bool ascii = input[0] == 1;
    const int dictionaryBits = input[1];

    const detail::Tables& t = detail::tables();
    BitReader in(input.subspan(2));
    for (;;) {
        std::uint32_t flag = 0;
        if (!in.take(1, flag)) return Result::TruncatedStream;
        if (flag == 0) {
            std::uint32_t literal = 0;
            const bool read = ascii ? in.decode(t.literalSlots, detail::kLiteralMaxBits, literal)
                                    : in.take(8, literal);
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
        const int lowBits = length == 2 ? 2 : dictionaryBits;
        if (!in.decode(t.distanceSlots, detail::kDistanceMaxBits, high)) return Result::TruncatedStream;
        if (!in.take(lowBits, low)) return Result::TruncatedStream;
        const std::size_t distance = ((std::size_t{high} << lowBits) | low) + 1;
        if (distance > out.size()) return Result::CorruptStream;
        if (!out.room(length)) return Result::OutputLimitExceeded;
        out.copy(distance, length);
    }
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
