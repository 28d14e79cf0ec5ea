// The barcode generator end to end (real compression, real zint, symbols read
// back by an independent decoder and expanded again), and its error paths
// against a scripted encoder.
#include "extlibs/clsPDF.h"

#include "extlibs/clsCompresorPkware.h"
#include "common/testing/Pdf417Reader.h"

#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/testing/QStringPrinter.h"
#include "extlibs/tests/TestFiles.h"

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>

using platform::Pdf417Encoder;
using platform::Pdf417Record;

namespace {

// A barcode source record: one fixed-width line in the OEM code page with
// its line break, as the print module writes it.
QByteArray barcodeRecord(int size) {
    // The loop adds 41-byte groups to a 9-byte head until the size is reached, then cuts and adds
    // CR LF. For 1500 bytes, 37 groups give 1526, cut to 1498 plus 2.
    QByteArray record = "56020241T";
    // The literal is split after \xA5 because a following 'A' would be read as one more
    // hexadecimal digit of the escape.
    for (int box = 1; record.size() < size - 2; ++box)
        record += QByteArray::number(box).rightJustified(2, '0') +
                  QByteArray::number(box * 1234567 % 99999999).rightJustified(17, '0') +
                  "PE\xA5"
                  "A Y ASOCIADOS SL   ";
    record.truncate(size - 2);
    return record + "\r\n";
}

// The standard fixes the output of mt19937 for a given seed, so the payload, and with it the
// number of blocks, is repeatable.
QByteArray randomBytes(int size, unsigned seed) {
    std::mt19937 generator(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// Bare file names without the folder, so results compare directly with names but need the folder
// added before a file is opened or removed.
QStringList tempFiles(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

// Reads every block, joins them in sequence order and expands the stream:
// what a scanner of the printed page gets back.
QByteArray scanAndExpand(const clsPDF& pdf, const QString& scratch) {
    // The map orders parts by the index stored in the symbol, not by the order of reading. Two
    // symbols with the same index would leave one part out, and the result would no longer match.
    std::map<int, QByteArray> parts;
    for (qint16 i = 1; i <= pdf.intNum_Bloques(); ++i) {
        const Pdf417Reading r = readPdf417(pdf.strNF_Bloque(i).toString());
        EXPECT_TRUE(r.valid) << "block " << i;
        // A single block is expected to carry no sequence size, which the reader reports as -1;
        // with more blocks, each symbol carries the total.
        EXPECT_EQ(r.sequenceSize, pdf.intNum_Bloques() > 1 ? pdf.intNum_Bloques() : -1);
        parts[r.sequenceIndex] = r.bytes;
    }
    QByteArray stream;
    for (const auto& [index, bytes] : parts) stream += bytes;
    const QString compressed = scratch + "/scanned.imp";
    const QString expanded = scratch + "/scanned.txt";
    QFile file(compressed);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(stream);
    // Closed before extraction, so the extractor finds the complete stream on disk.
    file.close();
    EXPECT_TRUE(clsCompresorPkware().bPKWExtract(compressed, expanded));
    return readAll(expanded);
}

// An encoder that answers from a script and records what it was asked.
class ScriptedEncoder : public Pdf417Encoder {
public:
    // The defaults describe a run that succeeds. The settings and the bitmap output answer 1 for
    // success and 0 for refusal, but imageResult works the other way round, with 0 as success.
    int dimension = 1, rowsColumns = 1, percent = 1;
    qint32 counted = 1;
    int countingResult = 1;
    int bitmapResult = 1;
    std::deque<int> blockResults;  // one per output-pass encode; 1 when empty
    int imageResult = 0;
    bool throwOnCount = false;
    bool throwOnSettings = false;
    QStringList calls;

    int setDimensionType(int type) override {
        // Thrown before the call is recorded, so a failure at configuration leaves the list of
        // calls empty.
        if (throwOnSettings) throw std::runtime_error("encoder library missing");
        calls << QStringLiteral("dim %1").arg(type);
        return dimension;
    }
    int setRowsColumns(int rows, int columns) override {
        calls << QStringLiteral("rowcol %1 %2").arg(rows).arg(columns);
        return rowsColumns;
    }
    int setErrorCorrectionPercent(int p) override {
        calls << QStringLiteral("ecc %1").arg(p);
        return percent;
    }
    int enableMacro() override {
        calls << "macro";
        return 1;
    }
    int setMacroBlockCount(int count) override {
        calls << QStringLiteral("blocks %1").arg(count);
        return 1;
    }
    int outputAsDibFile(qint32 format, qint32 options) override {
        calls << QStringLiteral("dib %1 %2").arg(format).arg(options);
        // From here on encode() answers for the output pass instead of the counting pass. Nothing
        // sets it back, so one scripted encoder serves one generation.
        output_ = true;
        return bitmapResult;
    }
    int bindFile(Pdf417Record& record, int mode, const QString& path) override {
        calls << QStringLiteral("bind %1").arg(mode);
        // The mode and path are kept in the record because makeImage() later takes the file to
        // write from it.
        record.mode = mode;
        record.path = path;
        return mode == kBindOutput ? 1 : 0;
    }
    int encode(Pdf417Record&, int) override {
        // The same call serves both passes: before the bitmap output is requested it counts,
        // afterwards it takes the next scripted block result.
        if (!output_) {
            calls << "count";
            if (throwOnCount) throw std::runtime_error("boom");
            return countingResult;
        }
        calls << "encode";
        if (blockResults.empty()) return 1;
        const int r = blockResults.front();
        blockResults.pop_front();
        return r;
    }
    qint32 queryBlockCount() override { return counted; }
    int abort(Pdf417Record& record) override {
        calls << "abort";
        // Emptying the record drops its path and mode, so it has to be bound again before further
        // use.
        record = {};
        return 1;
    }
    int makeImage(Pdf417Record& output, qint32&) override {
        calls << "image";
        // Two bytes are enough for tests that look at names and existence; the result is not a
        // readable picture. With a scripted failure nothing is written.
        if (imageResult == 0) {
            QFile file(output.path);
            file.open(QIODevice::WriteOnly);
            file.write("BM");
        }
        return imageResult;
    }

private:
    bool output_ = false;
};

// The origin is in work_ and the generator's own files go to temp_, so counting the files in temp_
// counts what the generator left behind.
class PdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousTemp_ = platform::tempFolder();
        platform::setTempFolder(temp_.path());
        origin_ = work_.filePath("_$$1234.TMP");
    }
    void TearDown() override { platform::setTempFolder(previousTemp_); }

    // A started generator over `content` with the given block limit.
    void start(clsPDF& pdf, qint16 limit, const QByteArray& content) {
        writeAll(origin_, content);
        // The limit is set first and the origin last, since setting the origin is what starts the
        // generator.
        pdf.setIntNum_Maximo_Bloques(limit);
        pdf.setStrNF_Origen(origin_);
    }

    QTemporaryDir temp_;
    QTemporaryDir work_;
    QString previousTemp_;
    QString origin_;
    platform::ScopedMessageRecorder boxes_;
};

}  // namespace

TEST_F(PdfTest, RecordOf1500BytesPrintsAsOneBlockThatScansBackToTheRecord) {
    RD_REQUIRE_PDF417_READER();
    const QByteArray record = barcodeRecord(1500);
    clsPDF pdf;
    pdf.setIntFormato(38);
    start(pdf, 1, record);
    ASSERT_TRUE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), 0);
    ASSERT_EQ(pdf.intNum_Bloques(), 1);
    const QString bitmap = pdf.strNF_Bloque(1).toString();
    EXPECT_TRUE(QFileInfo(bitmap).fileName().startsWith("KVO"));
    const QImage image(bitmap);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.depth(), 1);
    // 38 rows of 3 pixels plus 4 make 118, so the height shows that the format reached the encoder
    // as the number of rows.
    EXPECT_EQ(image.height(), 38 * 3 + 4) << "38 rows as the row/column setting gives";
    EXPECT_EQ(scanAndExpand(pdf, work_.path()), record);
    EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(PdfTest, BinaryPayloadOf1500BytesSpreadsOverAMacroSequenceThatScansBack) {
    RD_REQUIRE_PDF417_READER();
    // Compression cannot shrink random bytes, and 1500 exceed what one PDF417 symbol can hold (a
    // little over 1100), so at least two blocks must result.
    const QByteArray payload = randomBytes(1500, 99);  // does not compress: more than one symbol
    clsPDF pdf;
    pdf.setIntFormato(38);
    start(pdf, 10, payload);
    ASSERT_TRUE(pdf.booGenerar());
    EXPECT_GE(pdf.intNum_Bloques(), 2);
    EXPECT_EQ(scanAndExpand(pdf, work_.path()), payload);
}

TEST_F(PdfTest, MoreBlocksThanAllowedMakesNoBitmapAndTheCodeStays) {
    writeAll(origin_, randomBytes(1500, 5));
    clsPDF pdf;
    pdf.setIntFormato(38);
    pdf.setStrNF_Origen(origin_);
    // Taken after the origin is set, when the empty compressed copy already exists. A smaller
    // count afterwards therefore means that the copy was deleted and no bitmap took its place.
    const QStringList before = tempFiles(temp_.path());
    EXPECT_FALSE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), 30);
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
    EXPECT_FALSE(pdf.booGenerado());
    EXPECT_FALSE(pdf.strNF_Bloque(1).isValid());
    EXPECT_LT(tempFiles(temp_.path()).size(), before.size()) << "only the compressed copy went, no bitmap came";

    writeAll(origin_, barcodeRecord(300));
    // Setting the origin again starts the same object afresh, but the old code survives even a
    // success. Callers have to judge a run by what booGenerar() returns.
    pdf.setStrNF_Origen(origin_);
    EXPECT_TRUE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), 30) << "never cleared by a later success";
}

TEST_F(PdfTest, WithoutAnOriginNothingRuns) {
    ScriptedEncoder encoder;
    platform::ScopedPdf417Encoder use(encoder);
    clsPDF pdf;
    EXPECT_EQ(pdf.intFormato(), 58);
    EXPECT_EQ(pdf.intNum_Maximo_Bloques(), 1);
    EXPECT_TRUE(pdf.booBorrarBMPsCreados);
    // The origin is trimmed, so blanks count as no origin: the object is not started and no
    // compressed copy is made.
    pdf.setStrNF_Origen(QStringLiteral("   "));
    EXPECT_FALSE(pdf.booIniciado());
    EXPECT_TRUE(tempFiles(temp_.path()).isEmpty());
    // A value other than zero, to show that booGenerar() resets the counter even when it refuses
    // to run.
    pdf.setIntContador(7);
    EXPECT_FALSE(pdf.booGenerar());
    EXPECT_EQ(pdf.intError(), 0);
    EXPECT_EQ(pdf.intContador(), 0) << "reset";
    EXPECT_TRUE(encoder.calls.isEmpty());

    writeAll(origin_, "x");
    pdf.setStrNF_Origen(QStringLiteral("  ") + origin_ + QStringLiteral(" "));
    EXPECT_EQ(pdf.strNF_Origen(), origin_);
    EXPECT_TRUE(pdf.booIniciado());
    EXPECT_EQ(tempFiles(temp_.path()).size(), 1) << "the empty compressed copy";
    // On a started object an empty origin does not stop it, nor does it delete the compressed copy
    // or make another.
    pdf.setStrNF_Origen(QString());
    EXPECT_TRUE(pdf.booIniciado()) << "an empty origin changes nothing else";
    EXPECT_EQ(tempFiles(temp_.path()).size(), 1);
}

TEST_F(PdfTest, TheEncoderIsAskedWhatTheSystemHasAlwaysAsked) {
    ScriptedEncoder encoder;
    // Two blocks, so the repeated part of the sequence can be told from the steps done once.
    encoder.counted = 2;
    platform::ScopedPdf417Encoder use(encoder);
    clsPDF pdf;
    pdf.setIntFormato(38);
    start(pdf, 2, barcodeRecord(200));
    ASSERT_TRUE(pdf.booGenerar());
    // First the settings, then a counting pass whose record is released, then the output pass.
    // There, encode, bind 2 and image repeat per block, and two aborts release the records at the
    // end. The order is part of the check, and the format arrives as the row count.
    EXPECT_EQ(encoder.calls, QStringList({"dim 0", "rowcol 38 0", "ecc 10", "macro", "blocks -1", "bind 1", "count",
                                          "abort", "bind 1", "dib 6553601 0", "encode", "bind 2", "image", "encode",
                                          "bind 2", "image", "abort", "abort"}));
}

TEST_F(PdfTest, ErrorCodesOfTheEncodingPath) {
    // Codes are not unique: 30 stands for a refused percentage and for too many blocks, 20 for
    // refused rows and for a negative encoding step. Several failures leave 0, so the false result
    // is the reliable sign. The block count is already 1 when the first block fails, and a failed
    // picture can leave one file behind.
    struct Case {
        const char* what;
        std::function<void(ScriptedEncoder&)> script;
        qint16 error;
        qint16 blocks;  // intNum_Bloques afterwards
        int bitmaps;    // bitmap files left
    } cases[] = {
        {"dimension type refused", [](ScriptedEncoder& e) { e.dimension = 0; }, 10, 0, 0},
        {"rows and columns refused", [](ScriptedEncoder& e) { e.rowsColumns = 0; }, 20, 0, 0},
        {"correction percent refused", [](ScriptedEncoder& e) { e.percent = 0; }, 30, 0, 0},
        {"two blocks, limit one", [](ScriptedEncoder& e) { e.counted = 2; }, 30, 0, 0},
        {"an encoding step answered negative", [](ScriptedEncoder& e) { e.blockResults = {-5}; }, 20, 1, 0},
        {"fewer blocks than counted",
         [](ScriptedEncoder& e) {
             e.counted = 1;
             e.blockResults = {0};
         },
         0, 1, 0},
        {"a run-time failure while encoding", [](ScriptedEncoder& e) { e.throwOnCount = true; }, 200, 0, 0},
        {"a run-time failure of the library at configuration", [](ScriptedEncoder& e) { e.throwOnSettings = true; }, 0,
         0, 0},
        {"bitmap output refused", [](ScriptedEncoder& e) { e.bitmapResult = 0; }, 0, 0, 0},
        {"the last picture not written", [](ScriptedEncoder& e) { e.imageResult = 3; }, 0, 1, 1},
    };
    writeAll(origin_, barcodeRecord(200));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own encoder, because the output flag and the queue of results are
        // used up by a run.
        ScriptedEncoder encoder;
        c.script(encoder);
        platform::ScopedPdf417Encoder use(encoder);
        {
            // The generator goes out of scope before the files are cleared, and while the scripted
            // encoder still exists. The limit stays at its default of 1, which the case with two
            // blocks relies on.
            clsPDF pdf;
            pdf.setStrNF_Origen(origin_);
            EXPECT_FALSE(pdf.booGenerar());
            EXPECT_EQ(pdf.intError(), c.error);
            EXPECT_EQ(pdf.intNum_Bloques(), c.blocks);
            EXPECT_FALSE(pdf.booGenerado());
            // Index 0 is not a block, so there is a name to ask for only when one was started.
            if (c.blocks) {
                EXPECT_TRUE(pdf.strNF_Bloque(c.blocks).isValid());
            }
            EXPECT_EQ(tempFiles(temp_.path()).size(), c.bitmaps) << "the compressed copy is deleted after compression";
            // Once counting has begun, the last call must be an abort, also when the encoder
            // threw. Cases that fail earlier have no record to release and pass.
            EXPECT_FALSE(encoder.calls.contains("count") && !encoder.calls.endsWith("abort")) << "records released";
        }
        // A failed run can leave a bitmap file that the generator does not delete when released;
        // left here, it would spoil the next case's count.
        for (const QString& f : tempFiles(temp_.path())) QFile::remove(temp_.filePath(f));
    }
    EXPECT_TRUE(boxes_.requests().empty()) << "the encoding path shows no box";
}

TEST_F(PdfTest, ThreeBlocksWithALimitOfThree) {
    ScriptedEncoder encoder;
    // As many blocks as the limit allows: the limit is inclusive.
    encoder.counted = 3;
    platform::ScopedPdf417Encoder use(encoder);
    clsPDF pdf;
    start(pdf, 3, barcodeRecord(200));
    ASSERT_TRUE(pdf.booGenerar());
    ASSERT_EQ(pdf.intNum_Bloques(), 3);
    QSet<QString> names;
    // Blocks are numbered from 1; 0 and one past the last give an invalid QVariant instead of an
    // empty name.
    for (qint16 i = 1; i <= 3; ++i) {
        const QVariant name = pdf.strNF_Bloque(i);
        ASSERT_EQ(name.typeId(), QMetaType::QString);
        EXPECT_TRUE(QFile::exists(name.toString()));
        names.insert(name.toString());
    }
    EXPECT_EQ(names.size(), 3);
    EXPECT_FALSE(pdf.strNF_Bloque(0).isValid());
    EXPECT_FALSE(pdf.strNF_Bloque(4).isValid());
    EXPECT_EQ(tempFiles(temp_.path()).size(), 3) << "the compressed copy is gone";
}

TEST_F(PdfTest, ReleaseDeletesTheBitmapsOfASuccessOnlyWhenAsked) {
    for (bool erase : {true, false}) {
        writeAll(origin_, barcodeRecord(400));
        QString bitmap;
        {
            clsPDF pdf;
            pdf.booBorrarBMPsCreados = erase;
            pdf.setStrNF_Origen(origin_);
            ASSERT_TRUE(pdf.booGenerar());
            // The name is copied out while the generator exists, because the check on the file
            // comes after its release.
            bitmap = pdf.strNF_Bloque(1).toString();
            EXPECT_EQ(tempFiles(temp_.path()), QStringList{QFileInfo(bitmap).fileName()}) << "compressed copy gone";
        }
        EXPECT_EQ(QFile::exists(bitmap), !erase);
        // Clears the bitmap left when erasing was off; when it was on, there is nothing to remove.
        QFile::remove(bitmap);
    }
}

TEST_F(PdfTest, NewOriginOrBorrarClearsThePreviousGeneration) {
    writeAll(origin_, barcodeRecord(400));
    clsPDF pdf;
    pdf.setStrNF_Origen(origin_);
    ASSERT_TRUE(pdf.booGenerar());
    const QString first = pdf.strNF_Bloque(1).toString();
    // Giving the same path again counts as a new origin: the earlier bitmap is deleted from disk,
    // even though a caller may still hold its name.
    pdf.setStrNF_Origen(origin_);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_FALSE(pdf.booGenerado());
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
    ASSERT_TRUE(pdf.booGenerar());
    // Does the same clearing without starting again, so the temporary folder ends up empty.
    pdf.Borrar();
    EXPECT_TRUE(tempFiles(temp_.path()).isEmpty());
    EXPECT_FALSE(pdf.strNF_Bloque(1).isValid());
}

TEST_F(PdfTest, FailedCompressionLeavesTheCompressedCopyUntilBorrar) {
    QStringList left;
    {
        clsPDF pdf;
        // A missing origin is accepted at this point and the compressed copy is created; the
        // failure appears when booGenerar() tries to compress.
        pdf.setStrNF_Origen(work_.filePath("missing.txt"));
        EXPECT_FALSE(pdf.booGenerar());
        EXPECT_EQ(pdf.intError(), 0) << "a failed compression has no code of its own";
        left = tempFiles(temp_.path());
        EXPECT_EQ(left.size(), 1);
    }
    // Release deletes files after a success; after a failure the copy stays until Borrar() is
    // called on the object that made it.
    EXPECT_EQ(tempFiles(temp_.path()), left) << "releasing after a failure deletes nothing";
    clsPDF pdf;
    // The second generator makes its own copy beside the one left over. Comparing the names, not
    // just the number, shows that Borrar() removed its own file and not the older one.
    pdf.setStrNF_Origen(work_.filePath("missing.txt"));
    pdf.booGenerar();
    pdf.Borrar();
    EXPECT_EQ(tempFiles(temp_.path()), left) << "only its own copy went";
}
