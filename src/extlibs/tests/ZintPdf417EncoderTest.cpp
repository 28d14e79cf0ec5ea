// The zint encoder driven as the barcode generator drives it, each symbol
// read back from its bitmap file by an independent decoder.
#include "extlibs/ZintPdf417Encoder.h"

#include "common/testing/Pdf417Reader.h"
#include "extlibs/tests/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <random>

using platform::Pdf417Encoder;
using platform::Pdf417Record;
using platform::ZintPdf417Encoder;

namespace {

// The standard fixes mt19937's output, so one size and seed give the same payload on every run and
// a failure repeats.
QByteArray randomBytes(int size, unsigned seed) {
    std::mt19937 generator(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

struct Encoded {
    int counted = 0;
    QStringList bitmaps;
    bool complete = false;  // every counted block delivered and written
};

// The two passes of the barcode generator over one input file.
Encoded encodeFile(ZintPdf417Encoder& encoder, const QString& input, const QString& folder, int rows, int percent = 10,
                   qint32 format = 0x00640001) {
    Encoded out;
    EXPECT_EQ(encoder.setDimensionType(0), 1);
    EXPECT_EQ(encoder.setRowsColumns(rows, 0), 1);
    EXPECT_EQ(encoder.setErrorCorrectionPercent(percent), 1);
    encoder.enableMacro();
    encoder.setMacroBlockCount(-1);
    Pdf417Record in;
    Pdf417Record outRecord;
    encoder.bindFile(in, Pdf417Encoder::kBindInput, input);
    // The first pass only counts: one encode over the bound input fills queryBlockCount, and abort
    // ends the pass so that the input bound again below delivers from its first block.
    encoder.encode(in, 0);
    out.counted = encoder.queryBlockCount();
    encoder.abort(in);
    encoder.bindFile(in, Pdf417Encoder::kBindInput, input);
    if (encoder.outputAsDibFile(format, 0) != 1) return out;
    int written = 0;
    for (int i = 1; i <= out.counted; ++i) {
        // A positive result means a block is ready for the makeImage below; zero or less before
        // the counted number ends the loop early and leaves written short.
        if (encoder.encode(in, 0) <= 0) break;
        const QString bitmap = folder + QStringLiteral("/block%1.tmp").arg(i);
        qint32 work = 0;
        if (encoder.bindFile(outRecord, Pdf417Encoder::kBindOutput, bitmap) == 1 &&
            encoder.makeImage(outRecord, work) == 0) {
            out.bitmaps << bitmap;
            ++written;
        }
    }
    // After the last block one more encode must give 0, the end of the sequence. With two blocks
    // the second pass calls encode three times: positive, positive, 0. The extra call is made only
    // when every counted block was written.
    out.complete = written == out.counted && encoder.encode(in, 0) == 0;
    encoder.abort(outRecord);
    encoder.abort(in);
    return out;
}

// Joins the blocks by their sequence numbers, as a scanner joins them.
QByteArray readBack(const QStringList& bitmaps) {
    // The map sorts by sequence index, so the delivery order does not matter; two blocks with one
    // index would overwrite each other and the joined bytes would come out short.
    std::map<int, QByteArray> parts;
    for (const QString& bitmap : bitmaps) {
        const Pdf417Reading r = readPdf417(bitmap);
        EXPECT_TRUE(r.valid) << bitmap.toStdString();
        if (bitmaps.size() > 1) {
            EXPECT_EQ(r.sequenceSize, bitmaps.size());
        } else {
            EXPECT_EQ(r.sequenceSize, -1) << "a single block is a plain symbol";
        }
        parts[r.sequenceIndex] = r.bytes;
    }
    QByteArray joined;
    for (const auto& [index, bytes] : parts) joined += bytes;
    return joined;
}

class ZintEncoderTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    ZintPdf417Encoder encoder_;
    // Members are initialised in declaration order, so dir_ must stay above this line.
    QString input_ = dir_.filePath("input.bin");
};

}  // namespace

// A compressed barcode record of 1,500 bytes: every byte value, more than one
// symbol holds, so it becomes a Macro PDF417 sequence.
TEST_F(ZintEncoderTest, BinaryPayloadOf1500BytesReadsBackByteForByte) {
    RD_REQUIRE_PDF417_READER();
    const QByteArray payload = randomBytes(1500, 1500);
    writeAll(input_, payload);
    const Encoded e = encodeFile(encoder_, input_, dir_.path(), 38);
    EXPECT_EQ(e.counted, 2);
    ASSERT_TRUE(e.complete);
    EXPECT_EQ(readBack(e.bitmaps), payload);
}

TEST_F(ZintEncoderTest, PayloadsOfEverySizeReadBackUnderEveryRowSetting) {
    RD_REQUIRE_PDF417_READER();
    struct Case {
        int size;
        int rows;
        int blocks;  // 0: not checked
    } cases[] = {{1, 38, 1},   {6, 38, 1},  {100, 38, 1},  {500, 58, 1},
                 {900, 58, 1}, {300, 6, 0}, {2000, 20, 0}, {700, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " rows " << c.rows);
        const QByteArray payload = randomBytes(c.size, static_cast<unsigned>(c.size));
        writeAll(input_, payload);
        const Encoded e = encodeFile(encoder_, input_, dir_.path(), c.rows);
        if (c.blocks) {
            EXPECT_EQ(e.counted, c.blocks);
        }
        EXPECT_GE(e.counted, 1);
        ASSERT_TRUE(e.complete);
        EXPECT_EQ(readBack(e.bitmaps), payload);
        for (const QString& b : e.bitmaps) {
            // Height is rows times three pixels plus a quiet zone of two one-pixel modules above
            // and below: 38 rows give 118, 6 rows give 22. With 0 rows there is no fixed height to
            // expect.
            if (c.rows) {
                EXPECT_EQ(QImage(b).height(), (c.rows * 3) + 4) << "rows as set, three pixels each";
            }
            // The next case writes the same block names, so a bitmap left here could pass for one
            // of its own.
            QFile::remove(b);
        }
    }
}

// The format value holds the resolution in its upper 16 bits and the pixels per module in the
// lower: 0x00640001 is 100 dpi with one pixel, and (200 << 16) | 2 is 200 dpi with two.
TEST_F(ZintEncoderTest, BitmapIsOneBitDibWithOnePixelModulesAtTheGivenResolution) {
    writeAll(input_, randomBytes(200, 7));
    const Encoded e = encodeFile(encoder_, input_, dir_.path(), 38);
    ASSERT_EQ(e.bitmaps.size(), 1);
    QFile file(e.bitmaps.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(54);
    EXPECT_EQ(header.left(2), "BM");
    EXPECT_EQ(static_cast<quint8>(header[28]), 1) << "one bit a pixel";
    const QImage image(e.bitmaps.first());
    ASSERT_FALSE(image.isNull()) << "QImage finds the format by content, whatever the extension";
    EXPECT_EQ(image.depth(), 1);
    EXPECT_EQ(image.dotsPerMeterX(), 3937);  // 100 dpi
    // The start pattern and the two row indicators take 17 modules each and the stop pattern 18,
    // together 69. Four data columns, for instance, make 4 + 69 + 68 = 141 pixels.
    EXPECT_EQ((image.width() - 4 - 69) % 17, 0) << "data columns of 17 modules, a pixel each, quiet zone 2+2";
    // Corners are quiet zone (white); the start pattern begins dark.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));

    // Two pixels a module at 200 dpi: the same symbol twice as large.
    const Encoded big = encodeFile(encoder_, input_, dir_.path() + "/..", 38, 10, (200 << 16) | 2);
    ASSERT_EQ(big.bitmaps.size(), 1);
    const QImage large(big.bitmaps.first());
    EXPECT_EQ(large.width(), image.width() * 2);
    EXPECT_EQ(large.height(), image.height() * 2);
    // This bitmap was written to the parent of the temporary folder, where the folder's own
    // cleanup does not reach it.
    QFile::remove(big.bitmaps.first());
}

// The bitmap is written into the file that is already there (the empty work
// file the generator claimed): over a larger picture it must leave exactly
// the new one, and the same bytes under another setting must give that
// setting's symbol, not the one made just before.
TEST_F(ZintEncoderTest, APictureWrittenOverAnotherIsExactlyTheNewOne) {
    RD_REQUIRE_PDF417_READER();
    const QByteArray payload = randomBytes(300, 3);
    writeAll(input_, payload);
    const Encoded large = encodeFile(encoder_, input_, dir_.path(), 20, 10, (200 << 16) | 2);
    // A single block at a known path guarantees that the second run writes over this very file.
    ASSERT_EQ(large.bitmaps, QStringList{dir_.filePath("block1.tmp")});
    const qint64 largeSize = QFileInfo(large.bitmaps.first()).size();

    const Encoded small = encodeFile(encoder_, input_, dir_.path(), 38);
    ASSERT_EQ(small.bitmaps, large.bitmaps) << "the same file, written again";
    const QImage image(small.bitmaps.first());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.height(), 38 * 3 + 4) << "the new row setting, not the symbol made before";
    const qint64 stride = (image.width() + 31) / 32 * 4;
    // 62 bytes are the 54 of headers plus a two-colour palette of 4 bytes each, and a line is
    // padded to 32 bits: 141 pixels take 20 bytes. A leftover tail would make the file longer.
    EXPECT_EQ(QFileInfo(small.bitmaps.first()).size(), 62 + stride * image.height())
        << "nothing of the larger one left";
    // Shows that the first picture really was longer; otherwise the size check above would prove
    // nothing about truncation.
    EXPECT_LT(QFileInfo(small.bitmaps.first()).size(), largeSize);
    EXPECT_EQ(readBack(small.bitmaps), payload);
}

// The calls run while the table is being filled, top to bottom on one encoder, and the loop only
// compares results: 1 accepted, 0 refused. Rows 2 and 91 lie just outside the 3 to 90 that PDF417
// allows.
TEST_F(ZintEncoderTest, SettingsOutsideTheirRangeAreRefused) {
    struct Case {
        const char* what;
        int result;
        int expected;
    } cases[] = {
        {"dimension type 0", encoder_.setDimensionType(0), 1},
        {"dimension type 1", encoder_.setDimensionType(1), 0},
        {"rows 38", encoder_.setRowsColumns(38, 0), 1},
        {"rows 2", encoder_.setRowsColumns(2, 0), 0},
        {"rows 91", encoder_.setRowsColumns(91, 0), 0},
        {"columns 30", encoder_.setRowsColumns(0, 30), 1},
        {"columns 31", encoder_.setRowsColumns(0, 31), 0},
        {"rows 58 (the class default)", encoder_.setRowsColumns(58, 0), 1},
        {"percent 10", encoder_.setErrorCorrectionPercent(10), 1},
        {"percent -1", encoder_.setErrorCorrectionPercent(-1), 0},
        {"percent 101", encoder_.setErrorCorrectionPercent(101), 0},
        {"bitmap 0x00640001", encoder_.outputAsDibFile(0x00640001, 0), 1},
        {"bitmap of zero-pixel modules", encoder_.outputAsDibFile(0x00640000, 0), 0},
        {"bitmap at 0 dpi", encoder_.outputAsDibFile(0x00000001, 0), 0},
        {"block count -1", encoder_.setMacroBlockCount(-1), 1},
        {"block count 0", encoder_.setMacroBlockCount(0), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

// Level n carries 2^(n+1) check words. 10% of 320 is 32, which level 4 holds exactly; 321 needs
// 32.1 and moves to level 5. 100% of 900 exceeds the 512 words of level 8, the highest, and stays
// there.
TEST(ZintEncoderLevel, PercentMapsToTheLowestLevelWithEnoughCheckWords) {
    struct Case {
        int percent;
        int dataWords;
        int level;
    } cases[] = {{10, 20, 0}, {10, 21, 1}, {10, 300, 4},  {10, 320, 4},  {10, 321, 5}, {10, 752, 6}, {0, 900, 0},
                 {100, 1, 0}, {100, 3, 1}, {100, 900, 8}, {50, 1000, 8}, {10, 640, 5}, {10, 641, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(ZintPdf417Encoder::errorCorrectionLevel(c.percent, c.dataWords), c.level)
            << c.percent << "% of " << c.dataWords;
}

TEST_F(ZintEncoderTest, DataBeyondOneSymbolWithoutMacroOrUnreadableInputFails) {
    writeAll(input_, randomBytes(1500, 3));
    ZintPdf417Encoder plain;  // Macro PDF417 never enabled
    plain.setDimensionType(0);
    plain.setRowsColumns(38, 0);
    Pdf417Record in;
    // Binding succeeds with 0; the refusal comes from encode, because 1500 bytes do not fit one
    // symbol of 38 rows. The missing file below already fails at binding.
    EXPECT_EQ(plain.bindFile(in, Pdf417Encoder::kBindInput, input_), 0);
    EXPECT_LT(plain.encode(in, 0), 0);
    EXPECT_EQ(plain.queryBlockCount(), 0);

    Pdf417Record missing;
    EXPECT_LT(encoder_.bindFile(missing, Pdf417Encoder::kBindInput, dir_.filePath("none")), 0);
    EXPECT_LT(encoder_.encode(missing, 0), 0);

    writeAll(input_, QByteArray());
    Pdf417Record empty;
    EXPECT_EQ(encoder_.bindFile(empty, Pdf417Encoder::kBindInput, input_), 0);
    EXPECT_LT(encoder_.encode(empty, 0), 0) << "a symbol needs at least one byte";
}

TEST_F(ZintEncoderTest, MakeImageWithoutAReadyBlockWritesNothing) {
    Pdf417Record out;
    qint32 work = 0;
    const QString bitmap = dir_.filePath("never.bmp");
    // Binding accepts the name with no block at hand, yet neither this call nor the failed
    // makeImage may leave a file behind.
    EXPECT_EQ(encoder_.bindFile(out, Pdf417Encoder::kBindOutput, bitmap), 1);
    EXPECT_NE(encoder_.makeImage(out, work), 0);
    EXPECT_FALSE(QFile::exists(bitmap));
}
