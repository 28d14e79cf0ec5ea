// Writing an implode stream.
//
// The format's codes are fixed, so the price in bits of every literal and
// every copy is known before anything is written. That allows an optimal
// parse instead of a greedy one: for a block of input the matcher lists, at
// each position, the nearest copy for every length it can reach, and a
// backward pass picks the cheapest way through the block. Far distances and
// long lengths cost more bits, so "nearest for each length" is all the
// parser needs.
//
// Copies of 2 bytes are special in the format: they keep only 2 low
// distance bits, so they reach back 256 bytes at most. They come from a
// table of the last place of each byte pair; longer copies come from hash
// chains over 3 bytes, limited to the dictionary size.
//
// Very long copies (runs of zeros in a database page) are taken at once:
// searching inside them would only find the same copy again.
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

constexpr std::size_t kBlock = std::size_t{1} << 14;  // positions per parse
constexpr int kChainDepth = 64;    // candidates looked at per position
constexpr int kGoodLength = 16;    // ... and a quarter of them after a copy this long
constexpr int kNiceLength = 64;    // a copy this long is taken at once
constexpr int kHashBits = 13;

class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void put(std::uint32_t bits, int n) {
        buffer_ |= std::uint64_t{bits} << count_;
        count_ += n;
        while (count_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(buffer_));
            buffer_ >>= 8;
            count_ -= 8;
        }
    }
    void flush() {
        if (count_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_));
        buffer_ = 0;
        count_ = 0;
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t buffer_ = 0;
    int count_ = 0;
};

// The nearest copy found for the lengths above the previous candidate's up
// to `length`.
struct Candidate {
    std::uint16_t length;
    std::uint16_t distance;
};

class Imploder {
public:
    Imploder(std::span<const std::uint8_t> in, LiteralMode mode, int dictionaryBits, std::vector<std::uint8_t>& out)
        : in_(in), ascii_(mode == LiteralMode::Ascii), dictionaryBits_(dictionaryBits),
          window_(std::size_t{64} << dictionaryBits), windowMask_(window_ - 1), t_(detail::tables()), bits_(out),
          head_(std::size_t{1} << kHashBits, 0), chain_(window_, 0), pairHead_(65536, 0) {
        for (int b = 0; b < 256; ++b)
            literalPrice_[b] = 1 + (ascii_ ? t_.literal[b].length : 8);
        for (int len = kMinMatch; len <= kMaxMatch; ++len) {
            const int c = t_.lengthClassOf[len];
            lengthPrice_[len] = 1 + t_.length[c].length + t_.lengthClass[c].extraBits;
        }
    }

    void run() {
        std::size_t pos = 0;
        const std::size_t n = in_.size();
        while (pos < n) {
            std::size_t end = std::min(n, pos + kBlock);
            Candidate forced{0, 0};
            findBlock(pos, end, forced);
            parseBlock(pos, end);
            emitBlock(pos, end);
            pos = end;
            if (forced.length != 0) {
                emitCopy(forced.length, forced.distance);
                for (std::size_t p = pos + 1; p < pos + forced.length; ++p) insert(p);
                pos += forced.length;
            }
        }
        // The end code: a copy of length 519.
        const int c = t_.lengthClassOf[detail::kEndOfStream];
        bits_.put(1, 1);
        bits_.put(t_.length[c].bits, t_.length[c].length);
        bits_.put(detail::kEndOfStream - t_.lengthClass[c].base, t_.lengthClass[c].extraBits);
        bits_.flush();
    }

private:
    std::uint32_t hash3(std::size_t p) const {
        const std::uint32_t v = in_[p] | (std::uint32_t{in_[p + 1]} << 8) | (std::uint32_t{in_[p + 2]} << 16);
        return (v * 2654435761u) >> (32 - kHashBits);
    }
    std::uint32_t pair(std::size_t p) const { return in_[p] | (std::uint32_t{in_[p + 1]} << 8); }

    void insert(std::size_t p) {
        const auto p32 = static_cast<std::uint32_t>(p);
        if (p + 3 <= in_.size()) {
            const std::uint32_t h = hash3(p);
            chain_[p & windowMask_] = head_[h];
            head_[h] = p32;
        }
        if (p + 2 <= in_.size()) pairHead_[pair(p)] = p32;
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

    // Fills the candidates of [pos, end); when a copy of at least the nice
    // length turns up, the block ends there and that copy is `forced`.
    void findBlock(std::size_t pos, std::size_t& end, Candidate& forced) {
        firstCandidate_.assign(end - pos + 1, 0);
        shortDistance_.assign(end - pos, 0);
        candidates_.clear();
        for (std::size_t p = pos; p < end; ++p) {
            firstCandidate_[p - pos] = static_cast<std::uint32_t>(candidates_.size());
            const std::size_t limit = std::min<std::size_t>(kMaxMatch, in_.size() - p);
            if (limit >= 2) {
                const std::size_t d = distanceTo(p, pairHead_[pair(p)]);
                if (d != 0 && d <= kMaxShortDistance && in_[p - d] == in_[p] && in_[p - d + 1] == in_[p + 1])
                    shortDistance_[p - pos] = static_cast<std::uint16_t>(d);
            }
            std::size_t best = 2;
            if (limit >= 3) {
                std::size_t d = distanceTo(p, head_[hash3(p)]);
                int budget = kChainDepth;
                for (int depth = 0; depth < budget && d != 0 && d <= window_; ++depth) {
                    const std::size_t q = p - d;
                    if (in_[q + best] == in_[p + best]) {
                        const std::size_t len = commonLength(q, p, limit);
                        if (len > best) {
                            best = len;
                            candidates_.push_back({static_cast<std::uint16_t>(len), static_cast<std::uint16_t>(d)});
                            if (len >= limit) break;
                            if (len >= kGoodLength) budget = std::min(budget, kChainDepth / 4);
                        }
                    }
                    // Each step goes further back; anything else is a
                    // stale entry and ends the chain.
                    const std::size_t next = distanceTo(p, chain_[q & windowMask_]);
                    if (next <= d) break;
                    d = next;
                }
            }
            insert(p);
            if (best >= kNiceLength) {
                forced = candidates_.back();
                candidates_.pop_back();
                end = p;
                firstCandidate_.resize(end - pos + 1);
                break;
            }
        }
        firstCandidate_[end - pos] = static_cast<std::uint32_t>(candidates_.size());
    }

    int distancePrice(std::size_t length, std::size_t distance) const {
        const int low = length == 2 ? 2 : dictionaryBits_;
        return t_.distance[(distance - 1) >> low].length + low;
    }

    // Backward pass: price_[i] is the fewest bits from position pos+i to the
    // end of the block, choice_[i] the first step of that way (length 0 for
    // a literal).
    void parseBlock(std::size_t pos, std::size_t end) {
        const std::size_t size = end - pos;
        price_.assign(size + 1, 0);
        choice_.assign(size, Candidate{0, 0});
        for (std::size_t i = size; i-- > 0;) {
            std::uint32_t best = literalPrice_[in_[pos + i]] + price_[i + 1];
            Candidate pick{0, 0};
            const std::size_t room = size - i;
            if (shortDistance_[i] != 0 && room >= 2) {
                const std::uint32_t c = lengthPrice_[2] + distancePrice(2, shortDistance_[i]) + price_[i + 2];
                if (c <= best) {
                    best = c;
                    pick = {2, shortDistance_[i]};
                }
            }
            std::size_t from = 3;
            for (std::uint32_t k = firstCandidate_[i]; k < firstCandidate_[i + 1]; ++k) {
                const Candidate& cand = candidates_[k];
                const std::size_t to = std::min<std::size_t>(cand.length, room);
                const int dp = distancePrice(3, cand.distance);
                for (std::size_t len = from; len <= to; ++len) {
                    const std::uint32_t c = lengthPrice_[len] + dp + price_[i + len];
                    if (c <= best) {
                        best = c;
                        pick = {static_cast<std::uint16_t>(len), cand.distance};
                    }
                }
                from = std::max<std::size_t>(from, std::size_t{cand.length} + 1);
            }
            price_[i] = best;
            choice_[i] = pick;
        }
    }

    void emitBlock(std::size_t pos, std::size_t end) {
        std::size_t i = 0;
        while (pos + i < end) {
            const Candidate c = choice_[i];
            if (c.length == 0) {
                emitLiteral(in_[pos + i]);
                ++i;
            } else {
                emitCopy(c.length, c.distance);
                i += c.length;
            }
        }
    }

    void emitLiteral(std::uint8_t b) {
        bits_.put(0, 1);
        if (ascii_)
            bits_.put(t_.literal[b].bits, t_.literal[b].length);
        else
            bits_.put(b, 8);
    }

    void emitCopy(std::size_t length, std::size_t distance) {
        const int c = t_.lengthClassOf[length];
        bits_.put(1, 1);
        bits_.put(t_.length[c].bits, t_.length[c].length);
        bits_.put(static_cast<std::uint32_t>(length - t_.lengthClass[c].base), t_.lengthClass[c].extraBits);
        const int low = length == 2 ? 2 : dictionaryBits_;
        const std::size_t d = distance - 1;
        const detail::Code& code = t_.distance[d >> low];
        bits_.put(code.bits, code.length);
        bits_.put(static_cast<std::uint32_t>(d & ((std::size_t{1} << low) - 1)), low);
    }

    std::span<const std::uint8_t> in_;
    bool ascii_;
    int dictionaryBits_;
    std::size_t window_;
    std::size_t windowMask_;  // the window is a power of two
    const detail::Tables& t_;
    BitWriter bits_;
    std::vector<std::uint32_t> head_;
    std::vector<std::uint32_t> chain_;
    std::vector<std::uint32_t> pairHead_;
    int literalPrice_[256];
    int lengthPrice_[kMaxMatch + 1] = {};
    std::vector<std::uint32_t> firstCandidate_;
    std::vector<std::uint16_t> shortDistance_;
    std::vector<Candidate> candidates_;
    std::vector<std::uint32_t> price_;
    std::vector<Candidate> choice_;
};

}  // namespace

Result implode(std::span<const std::uint8_t> input, LiteralMode mode, int dictionarySize,
               std::vector<std::uint8_t>& output) {
    output.clear();
    if (mode != LiteralMode::Binary && mode != LiteralMode::Ascii) return Result::InvalidMode;
    if (!isValidDictionarySize(dictionarySize)) return Result::InvalidDictionarySize;
    const int dictionaryBits = dictionarySize == 1024 ? 4 : dictionarySize == 2048 ? 5 : 6;
    output.reserve(input.size() / 2 + 16);
    output.push_back(static_cast<std::uint8_t>(mode));
    output.push_back(static_cast<std::uint8_t>(dictionaryBits));
    Imploder(input, mode, dictionaryBits, output).run();
    return Result::Ok;
}

}  // namespace dcl
