// Writing an implode stream.
//
// The format's codes are fixed, so the price in bits of every literal and
// every copy is known before anything is written. The coder therefore
// weighs each copy by its gain, the bits it saves over sending its bytes as
// literals, rather than by its length alone: a far copy of three common
// letters can cost more than the letters, and a near copy of two bytes can
// beat a far one of three.
//
// Copies come from hash chains over 3 bytes, bounded in depth and limited
// to the dictionary size; copies of 2 bytes (which keep only 2 low distance
// bits, so they reach back 256 bytes at most) from a table of the last place
// of each byte pair. The parse is lazy: before a copy is taken, the copy
// that starts one byte later is looked at, and a literal goes first when
// that later copy gains more than this one together with the copy that
// would follow this one.
//
// Every table is sized to the input, so a record of a few kilobytes (the
// usual input: a barcode's source) costs no setup worth measuring, and the
// output is written into a buffer sized for the worst case, so no byte is
// appended one at a time.
//
// The tables hold positions as 32-bit numbers to stay in the cache. A
// table entry is only a hint: a candidate is used when its distance is
// within reach and its bytes really match, so an entry that is stale or
// wrapped around past 4 GiB costs a comparison, never a wrong copy.

#include "extlibs/clsCompresorPkwareCodes.h"
#include "extlibs/clsCompresorPkwareDcl.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace dcl {
namespace {

using detail::kMaxMatch;
using detail::kMaxShortDistance;
using detail::kMinMatch;

constexpr int kChainDepth = 96;           // candidates looked at per position
constexpr std::size_t kGoodLength = 64;   // ... and a quarter of them more after a copy this long
constexpr std::size_t kNiceLength = 128;  // a copy this long is taken without looking further
constexpr std::size_t kLazyLength = 64;   // below this, the copy one byte later is looked at
// A copy kept for the copy that follows it must win by this many bits: the
// later copy's own end is weighed with literals only, which undervalues it.
constexpr int kFollowMargin = 2;
constexpr std::size_t kPriceBlock = std::size_t{1} << 15;  // positions per block of literal prices

// Each token as the bits it puts into the stream, its flag bit first: one
// put per literal and one per copy.
struct Bits {
    std::uint32_t value;
    std::uint8_t count;
};

struct Codebook {
    Bits literal[2][256];                   // [ascii] flag 0 and the literal
    Bits length[detail::kEndOfStream + 1];  // flag 1, the length code and its extra bits
    std::uint8_t literalPrice[2][256];
    std::uint8_t lengthPrice[detail::kEndOfStream + 1];
    std::uint8_t distanceCodePrice[detail::kDistanceCount];
};

Codebook buildCodebook() {
    const detail::Tables& t = detail::tables();
    Codebook c{};
    for (int b = 0; b < 256; ++b) {
        c.literal[0][b] = {static_cast<std::uint32_t>(b) << 1, 9};
        c.literal[1][b] = {static_cast<std::uint32_t>(t.literal[b].bits) << 1,
                           static_cast<std::uint8_t>(1 + t.literal[b].length)};
        c.literalPrice[0][b] = c.literal[0][b].count;
        c.literalPrice[1][b] = c.literal[1][b].count;
    }
    for (int len = kMinMatch; len <= detail::kEndOfStream; ++len) {
        const int k = t.lengthClassOf[len];
        const detail::Code& code = t.length[k];
        const std::uint32_t extra = static_cast<std::uint32_t>(len - t.lengthClass[k].base);
        c.length[len] = {1u | (std::uint32_t{code.bits} << 1) | (extra << (1 + code.length)),
                         static_cast<std::uint8_t>(1 + code.length + t.lengthClass[k].extraBits)};
        c.lengthPrice[len] = c.length[len].count;
    }
    for (int d = 0; d < detail::kDistanceCount; ++d) c.distanceCodePrice[d] = t.distance[d].length;
    return c;
}

const Codebook& codebook() {
    static const Codebook c = buildCodebook();
    return c;
}

// Little-end bit stream into a buffer the caller sized for the worst case
// plus 4 bytes.
class BitWriter {
public:
    explicit BitWriter(std::uint8_t* out) : start_(out), out_(out) {}
    // n <= 32
    void put(std::uint32_t bits, int n) {
        buffer_ |= std::uint64_t{bits} << count_;
        count_ += n;
        if (count_ >= 32) {
            const auto word = static_cast<std::uint32_t>(buffer_);
            const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                           static_cast<std::uint8_t>(word >> 16),
                                           static_cast<std::uint8_t>(word >> 24)};
            std::memcpy(out_, bytes, 4);
            out_ += 4;
            buffer_ >>= 32;
            count_ -= 32;
        }
    }
    // The bytes written, the last one padded with zero bits.
    std::size_t finish() {
        while (count_ > 0) {
            *out_++ = static_cast<std::uint8_t>(buffer_);
            buffer_ >>= 8;
            count_ -= 8;
        }
        count_ = 0;
        return static_cast<std::size_t>(out_ - start_);
    }

private:
    std::uint8_t* start_;
    std::uint8_t* out_;
    std::uint64_t buffer_ = 0;
    int count_ = 0;
};

// The bits a stream of `n` input bytes can take at most: every byte a
// literal of at most 14 bits (a copy never costs more than 7 bits a byte),
// and the end code.
std::size_t worstCaseBytes(std::size_t n) { return (14 * n + 16 + 7) / 8; }

int bitsFor(std::size_t n) {
    int bits = 0;
    while ((std::size_t{1} << bits) < n) ++bits;
    return bits;
}

struct Match {
    std::uint32_t length = 0;
    std::uint32_t distance = 0;
    int gain = 0;  // bits saved over literals; a match is used only when this is above 0
};

class Imploder {
public:
    Imploder(std::span<const std::uint8_t> in, LiteralMode mode, int dictionaryBits, std::uint8_t* out)
        : in_(in),
          n_(in.size()),
          ascii_(mode == LiteralMode::Ascii ? 1 : 0),
          dictionaryBits_(dictionaryBits),
          window_(std::size_t{64} << dictionaryBits),
          book_(codebook()),
          distance_(detail::tables().distance),
          bits_(out) {
        // Tables sized to the input: a hash of twice as many slots as
        // positions (up to 32768) and a pair table that indexes byte pairs
        // directly once the input is large enough to use many of them.
        hashBits_ = std::clamp(bitsFor(n_) + 1, 8, 15);
        pairBits_ = std::clamp(bitsFor(n_) + 2, 8, 16);
        head_.assign(std::size_t{1} << hashBits_, 0);
        chain_.assign(std::min(window_, std::size_t{1} << std::max(bitsFor(n_), 1)), 0);
        chainMask_ = chain_.size() - 1;
        runStarts_.assign(chain_.size(), 0);
        pairHead_.assign(std::size_t{1} << pairBits_, 0);
        pricePrefix_.resize(std::min(n_, kPriceBlock + kMaxMatch + 2) + 1);
    }

    std::size_t run() {
        std::size_t p = 0;
        Match pending;  // the match already found at p, when carried over
        bool havePending = false;
        while (p < n_) {
            insertUpTo(p);
            const Match m = havePending ? pending : find(p);
            havePending = false;
            insertUpTo(p + 1);
            if (m.gain <= 0) {
                emitLiteral(in_[p]);
                ++p;
                continue;
            }
            // (After a look at where a kept copy would end, the tables may
            // hold positions past p + 1; the copy then found one byte later
            // is taken as it is, since a search must never meet positions
            // ahead of it.)
            if (m.length < kLazyLength && p + 1 < n_ && inserted_ <= p + 1) {
                const Match next = find(p + 1);
                if (next.gain > m.gain) {
                    // The later copy gains more than this one followed by
                    // literals; but this one may be followed by a copy of
                    // its own, found where it ends (when that is not past
                    // the later copy's end).
                    Match after;
                    bool keep = false;
                    if (m.length <= next.length + 1 && p + m.length < n_) {
                        insertUpTo(p + m.length);
                        after = find(p + m.length);
                        keep = next.gain + kFollowMargin <= m.gain + std::max(after.gain, 0);
                    }
                    if (keep) {
                        emitCopy(m.length, m.distance);
                        p += m.length;
                        pending = after;
                    } else {
                        emitLiteral(in_[p]);
                        ++p;
                        pending = next;
                    }
                    havePending = true;
                    continue;
                }
            }
            emitCopy(m.length, m.distance);
            p += m.length;
        }
        // The end code: a copy of length 519.
        bits_.put(book_.length[detail::kEndOfStream].value, book_.length[detail::kEndOfStream].count);
        return bits_.finish();
    }

private:
    std::uint32_t hash3(std::size_t p) const {
        const std::uint32_t v = in_[p] | (std::uint32_t{in_[p + 1]} << 8) | (std::uint32_t{in_[p + 2]} << 16);
        return (v * 2654435761u) >> (32 - hashBits_);
    }
    std::uint32_t pairSlot(std::size_t p) const {
        const std::uint32_t v = in_[p] | (std::uint32_t{in_[p + 1]} << 8);
        return pairBits_ == 16 ? v : (v * 2654435761u) >> (32 - pairBits_);
    }

    // Positions enter the tables in order, each once, and never ahead of
    // the next search.
    void insertUpTo(std::size_t end) {
        for (; inserted_ < end; ++inserted_) insert(inserted_);
    }

    void insert(std::size_t p) {
        const auto p32 = static_cast<std::uint32_t>(p);
        if (p + 3 <= n_) {
            const std::uint32_t h = hash3(p);
            chain_[p & chainMask_] = head_[h];
            head_[h] = p32;
        }
        if (p + 2 <= n_) pairHead_[pairSlot(p)] = p32;
        if (p == 0 || in_[p] != in_[p - 1]) runStart_ = p32;
        runStarts_[p & chainMask_] = runStart_;
    }

    // How far back the position a table entry names lies from p; 0 when it
    // cannot be a candidate (it would be p itself or before the input).
    static std::size_t distanceTo(std::size_t p, std::uint32_t entry) {
        const std::uint32_t d = static_cast<std::uint32_t>(p) - entry;
        return d <= p ? d : 0;
    }

    // Eight bytes at a time; the first differing byte is the lowest set
    // byte of the difference on this little-end machine.
    std::size_t commonLength(std::size_t a, std::size_t b, std::size_t limit) const {
        const std::uint8_t* pa = in_.data() + a;
        const std::uint8_t* pb = in_.data() + b;
        std::size_t k = 0;
        if constexpr (std::endian::native == std::endian::little) {
            for (; k + 8 <= limit; k += 8) {
                std::uint64_t x;
                std::uint64_t y;
                std::memcpy(&x, pa + k, 8);
                std::memcpy(&y, pb + k, 8);
                if (x != y) return k + static_cast<std::size_t>(std::countr_zero(x ^ y) / 8);
            }
        }
        while (k < limit && pa[k] == pb[k]) ++k;
        return k;
    }

    // The literal price of in_[p, p + length), from running sums kept for
    // a block of positions at a time.
    int literalPrice(std::size_t p, std::size_t length) {
        if (p < priceBase_ || p + length > priceEnd_) {
            priceBase_ = p;
            const std::size_t count = std::min(n_ - p, pricePrefix_.size() - 1);
            priceEnd_ = p + count;
            const std::uint8_t* price = book_.literalPrice[ascii_];
            std::uint32_t sum = 0;
            pricePrefix_[0] = 0;
            for (std::size_t i = 0; i < count; ++i) pricePrefix_[i + 1] = sum += price[in_[p + i]];
        }
        const std::size_t at = p - priceBase_;
        return static_cast<int>(pricePrefix_[at + length] - pricePrefix_[at]);
    }

    int copyPrice(std::size_t length, std::size_t distance) const {
        const int low = length == 2 ? 2 : dictionaryBits_;
        return book_.lengthPrice[length] + book_.distanceCodePrice[(distance - 1) >> low] + low;
    }

    // The copy at p that gains most: along the chain (nearest first) every
    // candidate longer than all before it is priced; the pair table offers
    // a near copy of two bytes.
    Match find(std::size_t p) {
        Match best;
        const std::size_t limit = std::min<std::size_t>(kMaxMatch, n_ - p);
        if (limit < 2) return best;
        std::size_t longest = 2;
        if (limit >= 3) {
            // A run of one byte value at p (blanks of a padded field, zeros
            // of a database page) would meet every position of every
            // earlier run of that byte along the chain. Of each such run
            // only one place can give the longest copy: where as many of
            // the byte remain as p has, or the run's start when it is
            // shorter. That place is tried, and the chain goes on from
            // before the run.
            const std::uint8_t c = in_[p];
            const std::size_t run = in_[p + 1] == c && in_[p + 2] == c ? 1 + commonLength(p, p + 1, limit - 1) : 0;
            std::size_t d = distanceTo(p, head_[hash3(p)]);
            int budget = kChainDepth;
            for (int depth = 0; depth < budget && d != 0 && d <= window_; ++depth) {
                std::size_t q = p - d;
                std::size_t resume = q;  // the chain goes on from this position's entry
                const bool inRun = run != 0 && in_[q] == c && in_[q + 1] == c && in_[q + 2] == c;
                if (inRun) {
                    resume = runStarts_[q & chainMask_];
                    const std::size_t ahead = 1 + commonLength(q, q + 1, run);  // of c from q on, at most run + 1
                    if (ahead < run) q = q - resume > run - ahead ? q - (run - ahead) : resume;
                    d = p - q;
                    if (d > window_) break;
                }
                if (in_[q + longest] == in_[p + longest] && in_[q] == in_[p]) {
                    const std::size_t len = commonLength(q, p, limit);
                    if (len > longest) {
                        longest = len;
                        const int gain = literalPrice(p, len) - copyPrice(len, d);
                        if (gain > best.gain)
                            best = {static_cast<std::uint32_t>(len), static_cast<std::uint32_t>(d), gain};
                        if (len >= limit || len >= kNiceLength) break;
                        if (len >= kGoodLength) budget = std::min(budget, depth + kChainDepth / 4);
                    }
                }
                // Each step goes further back; anything else is a stale
                // entry and ends the chain.
                if (p - resume > window_) break;
                const std::size_t next = distanceTo(p, chain_[resume & chainMask_]);
                if (next <= p - resume) break;
                d = next;
            }
        }
        if (best.length <= 3) {
            const std::size_t d = distanceTo(p, pairHead_[pairSlot(p)]);
            if (d != 0 && d <= kMaxShortDistance && in_[p - d] == in_[p] && in_[p - d + 1] == in_[p + 1]) {
                const int gain = literalPrice(p, 2) - copyPrice(2, d);
                if (gain > best.gain) best = {2, static_cast<std::uint32_t>(d), gain};
            }
        }
        return best;
    }

    void emitLiteral(std::uint8_t b) {
        const Bits& code = book_.literal[ascii_][b];
        bits_.put(code.value, code.count);
    }

    void emitCopy(std::size_t length, std::size_t distance) {
        const Bits& len = book_.length[length];
        const int low = length == 2 ? 2 : dictionaryBits_;
        const std::size_t d = distance - 1;
        const detail::Code& code = distance_[d >> low];
        const auto lowBits = static_cast<std::uint32_t>(d & ((std::size_t{1} << low) - 1));
        bits_.put(len.value, len.count);
        bits_.put(code.bits | (lowBits << code.length), code.length + low);
    }

    std::span<const std::uint8_t> in_;
    std::size_t n_;
    int ascii_;
    int dictionaryBits_;
    std::size_t window_;
    const Codebook& book_;
    const detail::Code* distance_;
    BitWriter bits_;
    int hashBits_ = 0;
    int pairBits_ = 0;
    std::vector<std::uint32_t> head_;
    std::vector<std::uint32_t> chain_;
    std::size_t chainMask_ = 0;
    std::vector<std::uint32_t> pairHead_;
    std::vector<std::uint32_t> runStarts_;  // where the run of equal bytes that holds each position began
    std::uint32_t runStart_ = 0;
    std::size_t inserted_ = 0;  // positions below this are in the tables
    std::vector<std::uint32_t> pricePrefix_;
    std::size_t priceBase_ = 0;
    std::size_t priceEnd_ = 0;  // the sums cover [priceBase_, priceEnd_)
};

}  // namespace

Result implode(std::span<const std::uint8_t> input, LiteralMode mode, int dictionarySize,
               std::vector<std::uint8_t>& output) {
    output.clear();
    if (mode != LiteralMode::Binary && mode != LiteralMode::Ascii) return Result::InvalidMode;
    if (!isValidDictionarySize(dictionarySize)) return Result::InvalidDictionarySize;
    const int dictionaryBits = dictionarySize == 1024 ? 4 : dictionarySize == 2048 ? 5 : 6;
    output.resize(2 + worstCaseBytes(input.size()) + 4);
    output[0] = static_cast<std::uint8_t>(mode);
    output[1] = static_cast<std::uint8_t>(dictionaryBits);
    const std::size_t written = Imploder(input, mode, dictionaryBits, output.data() + 2).run();
    output.resize(2 + written);
    return Result::Ok;
}

}  // namespace dcl
