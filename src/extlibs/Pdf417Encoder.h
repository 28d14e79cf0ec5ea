#pragma once
// The PDF417 encoder the barcode generator drives, as a library with
// library-wide settings and data objects that the caller only passes around:
// settings first, then an input object bound to a file is encoded once to
// count the symbols (blocks) the data needs, and once more, block by block,
// with each block's picture written through an output object bound to a
// bitmap file. Results are plain integers, as an outside library gives them;
// nothing is thrown.
//
// The encoder in force is a process-wide service, like the settings it keeps:
// ZintPdf417Encoder unless a test installs another one.

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// A data object of the encoder. The caller zero-fills it (assigns {}) before
// an encoding and hands it to the encoder; only the encoder reads or fills
// its fields.
struct Pdf417Record {
    int mode = 0;              // 0 unbound, 1 input file, 2 output bitmap
    QString path;              // the file it is bound to
    QByteArray data;           // input: the bytes of the file
    bool planned = false;      // input: the data has been split into blocks
    QList<QByteArray> blocks;  // input: the bytes of each block, in order
    int next = 0;              // input: blocks already delivered
};

class Pdf417Encoder {
public:
    // What bindFile's `mode` takes.
    static constexpr int kBindInput = 1;
    static constexpr int kBindOutput = 2;

    virtual ~Pdf417Encoder() = default;

    // Settings, made anew before every encoding. Nonzero = accepted.
    virtual int setDimensionType(int type) = 0;
    virtual int setRowsColumns(int rows, int columns) = 0;
    virtual int setErrorCorrectionPercent(int percent) = 0;
    virtual int enableMacro() = 0;
    virtual int setMacroBlockCount(int count) = 0;
    // Selects bitmap-file output for the following encodings: 1 = selected.
    virtual int outputAsDibFile(qint32 format, qint32 options) = 0;

    // Binds a record to a file. Input (mode 1): negative when the file cannot
    // be read. Output (mode 2): 1 = bound.
    virtual int bindFile(Pdf417Record& record, int mode, const QString& path) = 0;
    // Without bitmap output: encodes the whole input and answers the number of
    // blocks (negative on failure). With bitmap output: prepares the next
    // block; positive = one more block is ready, 0 = none left, negative =
    // failure.
    virtual int encode(Pdf417Record& input, int options) = 0;
    // Blocks the last counting encode found (0 when it failed).
    virtual qint32 queryBlockCount() = 0;
    // Ends the use of a record.
    virtual int abort(Pdf417Record& record) = 0;
    // Writes the block made ready by the last encode into the bitmap file of
    // the output record. 0 = written.
    virtual int makeImage(Pdf417Record& output, qint32& work) = 0;
};

// The encoder in force (the zint one unless another is installed).
Pdf417Encoder& pdf417Encoder();
// Installs an encoder; the caller keeps it alive while installed. nullptr
// goes back to the zint one.
void installPdf417Encoder(Pdf417Encoder* encoder);

// Installs an encoder for a scope and restores the previous one after.
class ScopedPdf417Encoder {
public:
    explicit ScopedPdf417Encoder(Pdf417Encoder& encoder);
    ~ScopedPdf417Encoder();
    ScopedPdf417Encoder(const ScopedPdf417Encoder&) = delete;
    ScopedPdf417Encoder& operator=(const ScopedPdf417Encoder&) = delete;

private:
    Pdf417Encoder* previous_;
};

}  // namespace platform
