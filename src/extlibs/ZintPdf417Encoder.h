#pragma once
// The PDF417 encoder over zint. What its settings mean:
// - dimension type 0: the symbol's rows and columns are those of the
//   row/column setting (0 = let the encoder choose); no other type exists;
// - row/column setting (rows, columns): rows 3 to 90 or 0, columns 1 to 30 or
//   0. Data that does not fit a symbol of those dimensions is spread over
//   more blocks;
// - error-correction percent p (0 to 100): each symbol gets the lowest PDF417
//   error-correction level whose check words are at least p percent of its
//   data words (level L has 2^(L+1) check words; the data words are counted
//   as byte compaction, an upper bound); 10 percent gives level 5 for a
//   typical barcode record of a few hundred bytes;
// - Macro PDF417: enabled, the data is split into as many equal blocks as it
//   needs (block count -1) or into exactly that many (count >= 1); one block
//   is a plain symbol, several are a Macro PDF417 sequence (structured
//   append: segment index, count and last-segment mark) that readers join;
// - bitmap output (format, 0): the low 16 bits of `format` are the width of
//   one module in pixels, the high 16 bits the resolution in dots per inch
//   recorded in the bitmap. The system passes 0x00640001: one pixel at 100
//   dpi, a module of 0.254 mm, the usual PDF417 X-dimension. Rows are three
//   modules high and a quiet zone of two modules surrounds the symbol.
// The data is always encoded in binary (byte) mode, so every byte survives.

#include "extlibs/DibFile.h"
#include "extlibs/Pdf417Encoder.h"

#include <optional>

namespace platform {

class ZintPdf417Encoder : public Pdf417Encoder {
public:
    int setDimensionType(int type) override;
    int setRowsColumns(int rows, int columns) override;
    int setErrorCorrectionPercent(int percent) override;
    int enableMacro() override;
    int setMacroBlockCount(int count) override;
    int outputAsDibFile(qint32 format, qint32 options) override;
    int bindFile(Pdf417Record& record, int mode, const QString& path) override;
    int encode(Pdf417Record& input, int options) override;
    qint32 queryBlockCount() override;
    int abort(Pdf417Record& record) override;
    int makeImage(Pdf417Record& output, qint32& work) override;

    // The lowest level whose check words are at least `percent` of
    // `dataWords` (0 to 8).
    static int errorCorrectionLevel(int percent, int dataWords);

private:
    // The symbol of `bytes` as block `index` (1-based) of `count`; nullopt
    // when it cannot be made within the row/column setting.
    std::optional<ModuleMatrix> makeSymbol(const QByteArray& bytes, int index, int count) const;
    std::optional<ModuleMatrix> encodeSymbol(const QByteArray& bytes, int index, int count) const;
    bool plan(Pdf417Record& input) const;
    bool fits(const QList<QByteArray>& blocks) const;

    int rows_ = 0;
    int columns_ = 0;
    int percent_ = 10;
    bool macro_ = false;
    int macroCount_ = -1;
    bool bitmapOutput_ = false;
    DibLayout layout_;
    qint32 lastCount_ = 0;
    std::optional<ModuleMatrix> ready_;  // the block made ready by encode
    // The last symbol made and what it was made of: the counting pass, the
    // output pass's plan and its block encode the same bytes in turn.
    struct Made {
        QByteArray bytes;
        int index = 0, count = 0, rows = 0, columns = 0, percent = 0;
        std::optional<ModuleMatrix> symbol;
    };
    mutable std::optional<Made> lastMade_;
};

}  // namespace platform
