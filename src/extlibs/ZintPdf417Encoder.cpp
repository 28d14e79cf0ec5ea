/*
 * Turns the bytes of a bound input file into one or more PDF417 symbols and writes them out as
 * bitmap files. The first encode call on a record fixes how its data is cut into blocks. Without
 * bitmap output, encode only reports the block count. With it, each call puts the next block in
 * ready_, which makeImage then writes to the path of a bound output record. The position in the
 * sequence lives in the input record, while settings, ready_ and the last count live in the
 * encoder.
 */
#include "extlibs/ZintPdf417Encoder.h"

#include <QFile>

#include <zint.h>

#include <memory>

namespace platform {
namespace {

constexpr int kMaxBlocks = 99999;  // the largest Macro PDF417 segment count
// Start and stop patterns and the two row indicators around the data columns.
constexpr int kModulesOutsideColumns = 69;
// A codeword is 17 modules wide, and so are the start pattern and both row indicators; the stop
// pattern has 18, which gives the 69 above as 3 * 17 + 18.
constexpr int kModulesPerColumn = 17;
// Words a Macro PDF417 control block adds to a segment (marker, segment index,
// file id, segment count field, last-segment mark), rounded up.
constexpr int kMacroWords = 10;

// Data words of `bytes` bytes in byte compaction: length descriptor, mode
// latch, five words for every six bytes and one for each byte left over.
int byteCompactionWords(int bytes, bool macro) { return 2 + 5 * (bytes / 6) + bytes % 6 + (macro ? kMacroWords : 0); }

// The first `extra` blocks take one byte more, so sizes differ by at most one: 10 bytes in 3
// blocks become 4, 3 and 3. The count must be from 1 to the data size, or there would be a
// division by zero or an empty block, which makeSymbol refuses.
QList<QByteArray> split(const QByteArray& data, int count) {
    QList<QByteArray> blocks;
    const int base = data.size() / count;
    const int extra = data.size() % count;
    int at = 0;
    for (int i = 0; i < count; ++i) {
        const int size = base + (i < extra ? 1 : 0);
        blocks.append(data.mid(at, size));
        at += size;
    }
    return blocks;
}

}  // namespace

// At 10 percent, 300 data words need 30 check words: level 3 has 16, level 4 has 32, so 4 is
// returned. Level 8 is the top of the scale and is taken when no lower one is enough.
int ZintPdf417Encoder::errorCorrectionLevel(int percent, int dataWords) {
    for (int level = 0; level < 8; ++level)
        if (std::int64_t(2 << level) * 100 >= std::int64_t(percent) * dataWords) return level;
    return 8;
}

// The reset happens for a refused type too. Dimensions, percentage and macro settings keep their
// earlier values.
int ZintPdf417Encoder::setDimensionType(int type) {
    // The configuration of a new encoding starts here: back to counting.
    bitmapOutput_ = false;
    ready_.reset();
    return type == 0 ? 1 : 0;
}

// Both values are checked before either is stored, so a refused call leaves the old pair in force.
int ZintPdf417Encoder::setRowsColumns(int rows, int columns) {
    if (rows != 0 && (rows < 3 || rows > 90)) return 0;
    if (columns != 0 && (columns < 1 || columns > 30)) return 0;
    rows_ = rows;
    columns_ = columns;
    return 1;
}

int ZintPdf417Encoder::setErrorCorrectionPercent(int percent) {
    if (percent < 0 || percent > 100) return 0;
    percent_ = percent;
    return 1;
}

int ZintPdf417Encoder::enableMacro() {
    macro_ = true;
    return 1;
}

int ZintPdf417Encoder::setMacroBlockCount(int count) {
    if (count != -1 && (count < 1 || count > kMaxBlocks)) return 0;
    macroCount_ = count;
    return 1;
}

int ZintPdf417Encoder::outputAsDibFile(qint32 format, qint32 options) {
    const int moduleWidth = format & 0xFFFF;
    // The mask after the shift removes the sign bits that a negative `format` would bring down.
    const int dpi = (format >> 16) & 0xFFFF;
    if (moduleWidth < 1 || moduleWidth > 32 || dpi < 1 || options != 0) return 0;
    layout_.pixelsPerModule = moduleWidth;
    layout_.pixelsPerRow = 3 * moduleWidth;
    layout_.quietModules = 2;
    layout_.dotsPerInch = dpi;
    bitmapOutput_ = true;
    return 1;
}

// Success is 0 for input but 1 for output; an empty output path gives 0 and an unknown mode -1.
int ZintPdf417Encoder::bindFile(Pdf417Record& record, int mode, const QString& path) {
    if (mode == kBindInput) {
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return -1;
        // Clearing the record drops any earlier plan and position, so encoding starts again at
        // block 1. It happens only once the file is open; a failed bind leaves the record as it
        // was.
        record = Pdf417Record{};
        record.mode = kBindInput;
        record.path = path;
        record.data = file.readAll();
        return 0;
    }
    if (mode == kBindOutput) {
        if (path.isEmpty()) return 0;
        record.mode = kBindOutput;
        record.path = path;
        return 1;
    }
    return -1;
}

std::optional<ModuleMatrix> ZintPdf417Encoder::makeSymbol(const QByteArray& bytes, int index, int count) const {
    if (bytes.isEmpty()) return std::nullopt;
    // The key covers every setting encodeSymbol reads; one left out would let a stale symbol be
    // returned after that setting changed. Failures are remembered as well, as an empty symbol.
    if (lastMade_ && lastMade_->index == index && lastMade_->count == count && lastMade_->rows == rows_ &&
        lastMade_->columns == columns_ && lastMade_->percent == percent_ && lastMade_->bytes == bytes)
        return lastMade_->symbol;
    std::optional<ModuleMatrix> symbol = encodeSymbol(bytes, index, count);
    lastMade_ = Made{bytes, index, count, rows_, columns_, percent_, symbol};
    return symbol;
}

std::optional<ModuleMatrix> ZintPdf417Encoder::encodeSymbol(const QByteArray& bytes, int index, int count) const {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) return std::nullopt;
    symbol->symbology = BARCODE_PDF417;
    symbol->input_mode = DATA_MODE;
    // The level depends on the block's own size, so blocks of different length may get different
    // levels.
    symbol->option_1 = errorCorrectionLevel(percent_, byteCompactionWords(bytes.size(), count > 1));
    symbol->option_2 = columns_;
    symbol->option_3 = rows_;
    if (count > 1) {
        symbol->structapp.index = index;
        symbol->structapp.count = count;
    }
    const int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                   static_cast<int>(bytes.size()));
    // Codes below ZINT_ERROR are warnings, and the symbol is still usable.
    if (rc >= ZINT_ERROR) return std::nullopt;
    // zint grows a symbol that is too small for its data; here the data must
    // go to further blocks instead.
    if (rows_ != 0 && symbol->rows != rows_) return std::nullopt;
    // The width shows the column count zint really used: 10 columns must give 69 + 170 = 239
    // modules.
    if (columns_ != 0 && symbol->width != kModulesOutsideColumns + kModulesPerColumn * columns_) return std::nullopt;

    ModuleMatrix matrix;
    matrix.rows = symbol->rows;
    matrix.columns = symbol->width;
    matrix.dark.resize(static_cast<std::size_t>(matrix.rows) * matrix.columns);
    // zint packs eight modules to a byte, lowest bit first: module 10 of a row is bit 2 of byte 1.
    for (int y = 0; y < matrix.rows; ++y)
        for (int x = 0; x < matrix.columns; ++x)
            matrix.dark[static_cast<std::size_t>(y) * matrix.columns + x] =
                (symbol->encoded_data[y][x >> 3] >> (x & 7)) & 1;
    return matrix;
}

bool ZintPdf417Encoder::fits(const QList<QByteArray>& blocks) const {
    for (int i = 0; i < blocks.size(); ++i)
        if (!makeSymbol(blocks[i], i + 1, static_cast<int>(blocks.size()))) return false;
    return true;
}

// Blocks and the planned mark are stored only when every block has been shown to fit; on failure
// the record is unchanged.
bool ZintPdf417Encoder::plan(Pdf417Record& input) const {
    const QByteArray& data = input.data;
    if (data.isEmpty()) return false;
    const int n = static_cast<int>(data.size());
    if (macroCount_ >= 1) {
        // More blocks than bytes would leave some empty, and several blocks can only be joined
        // again as a macro sequence.
        if ((macroCount_ > 1 && !macro_) || macroCount_ > n) return false;
        const QList<QByteArray> blocks = split(data, macroCount_);
        if (!fits(blocks)) return false;
        input.blocks = blocks;
        input.planned = true;
        return true;
    }
    QList<QByteArray> blocks{data};
    if (!fits(blocks)) {
        if (!macro_) return false;
        // The largest segment that fits gives the first guess of the count;
        // equal blocks are then tried with one more block at a time, since a
        // block's words also depend on what its bytes are.
        int good = 0;
        int low = 1;
        // The whole data has already failed as one block, so the search stops one byte short of
        // it. A single byte leaves no range, and `good` stays 0.
        int high = n - 1;
        while (low <= high) {
            const int mid = low + (high - low) / 2;
            // A count of 2 makes the trial symbol carry the macro control block, as a real segment
            // will.
            if (makeSymbol(data.left(mid), 1, 2)) {
                good = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        if (good == 0) return false;
        // Division rounded up: 1000 bytes with 400 fitting start at 3 blocks, of 334, 333 and 333
        // bytes.
        int count = (n + good - 1) / good;
        for (;; ++count) {
            if (count > kMaxBlocks || count > n) return false;
            blocks = split(data, count);
            if (fits(blocks)) break;
        }
    }
    input.blocks = blocks;
    input.planned = true;
    return true;
}

// Returns the block count while counting. With bitmap output it returns 1 when a block is ready
// and 0 when none is left. Negative results are failures: -1 wrong record or options, -2 no
// possible plan, -3 a block that could not be made.
int ZintPdf417Encoder::encode(Pdf417Record& input, int options) {
    if (input.mode != kBindInput || options != 0) return -1;
    if (!input.planned) {
        if (!plan(input)) {
            lastCount_ = 0;
            return -2;
        }
        lastCount_ = static_cast<qint32>(input.blocks.size());
        if (!bitmapOutput_) return lastCount_;
    } else if (!bitmapOutput_) {
        return lastCount_;
    }
    // Dropped before the end test, so that makeImage cannot write the previous block again once
    // the sequence is over.
    ready_.reset();
    if (input.next >= input.blocks.size()) return 0;
    ready_ = makeSymbol(input.blocks[input.next], input.next + 1, static_cast<int>(input.blocks.size()));
    if (!ready_) return -3;
    // Advanced only after success, so a failed block remains the next one.
    ++input.next;
    return 1;
}

qint32 ZintPdf417Encoder::queryBlockCount() { return lastCount_; }

int ZintPdf417Encoder::abort(Pdf417Record& record) {
    record = Pdf417Record{};
    return 1;
}

// Here 0 means success, unlike in the setters. The ready block is not used up, and `work` is
// touched only on success.
int ZintPdf417Encoder::makeImage(Pdf417Record& output, qint32& work) {
    if (output.mode != kBindOutput || !ready_) return 1;
    if (!writeDibFile(output.path, *ready_, layout_)) return 2;
    work = 0;
    return 0;
}

}  // namespace platform
