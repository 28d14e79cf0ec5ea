#pragma once
// The "implode" stream of the PKWARE Data Compression Library, written and
// read by our own coder: the backups and the barcodes carry this stream, and
// the library itself does not exist on this platform.
//
// Stream layout: byte 0 is the literal mode (0 binary, 1 ASCII), byte 1 the
// dictionary size as a number of bits (4, 5 or 6 for 1024, 2048 or 4096
// bytes), then a bit stream read from the least significant bit of each byte
// on. Each token starts with one bit: 0 a literal (8 plain bits in binary
// mode, a code of the fixed literal table in ASCII mode), 1 a copy (a length
// code with its extra bits, then a distance code for the distance's high
// bits followed by its low bits in plain). The copy of length 519 ends the
// stream. All code tables are fixed by the format.
//
// No Qt here: this part is also built alone under the sanitizers and the
// fuzzer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace dcl {

enum class LiteralMode : std::uint8_t { Binary = 0, Ascii = 1 };

// Outcomes of the coder and of the file operations built on it (see
// clsCompresorPkwareLibrary.h). 0 is success, as the library reports it.
enum class Result : std::int32_t {
    Ok = 0,
    InvalidDictionarySize = 1,  // not 1024, 2048 or 4096 (or a header byte not 4, 5, 6)
    InvalidMode = 2,            // not binary or ASCII (or a header byte not 0, 1)
    CorruptStream = 3,          // a copy that reaches before the start of the output
    TruncatedStream = 4,        // the input ends before the end-of-stream code
    OutputLimitExceeded = 5,    // the expanded data would pass the caller's maximum
    InvalidHandle = 6,
    ReadFailed = 7,
    WriteFailed = 8,
};

// A short English description of a result, for diagnostics.
const char* describe(Result result);

// The dictionary sizes the format knows: 1024, 2048, 4096.
bool isValidDictionarySize(int dictionarySize);

// Compresses `input` into a complete stream (header, tokens, end code),
// replacing the contents of `output`. Fails only on an invalid mode or
// dictionary size, leaving `output` empty.
Result implode(std::span<const std::uint8_t> input, LiteralMode mode, int dictionarySize,
               std::vector<std::uint8_t>& output);

// Reads up to `size` bytes of a stream into `buffer`: the count read, 0 at
// the end of the stream, -1 when reading failed.
using ReadFn = std::function<std::ptrdiff_t(std::uint8_t* buffer, std::size_t size)>;
// Takes the next piece of expanded data; false when it could not be kept.
using WriteFn = std::function<bool(const std::uint8_t* data, std::size_t size)>;

// Expands a stream read through `read`, handing the expanded data to
// `write` in order, in pieces of at most 64 KiB, as it is produced: the
// memory taken is a few buffers of fixed size, whatever the stream holds.
// Never hands on more than `maxOutput` bytes; on a failure what was
// expanded before the fault (a prefix of the original data) has been
// handed on. `written` receives the bytes handed on. A refusal by `write`
// gives WriteFailed, a failed read ReadFailed.
Result explode(const ReadFn& read, std::size_t maxOutput, const WriteFn& write, std::size_t& written);

// Expands a complete stream into `output` (replaced). Never reads outside
// `input`, never writes more than `maxOutput` bytes, and answers a failure
// for every input that is not a whole stream: then `output` holds what was
// expanded before the fault (a prefix of the original data), never more
// than `maxOutput` bytes. Bytes after the end code are ignored, as the
// library ignores them.
Result explode(std::span<const std::uint8_t> input, std::size_t maxOutput, std::vector<std::uint8_t>& output);

}  // namespace dcl
