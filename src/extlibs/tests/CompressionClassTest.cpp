// clsCompresorPkware on real files, and the file operations it calls.

#include "extlibs/clsCompresorPkware.h"
#include "extlibs/clsCompresorPkwareLibrary.h"
#include "common/testing/CompressionCorpus.h"
#include "common/platform/MessageService.h"
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

using dcltest::Bytes;

QByteArray asArray(const Bytes& b) {
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}
Bytes asBytes(const QByteArray& a) { return Bytes(a.begin(), a.end()); }

QByteArray readAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(data), data.size());
}

class CompresorPkware : public testsupport::MainFolderTest {
protected:
    QString path(const QString& name) const { return folder_.tempFolder() + "/" + name; }
    // A text like a record's and the system's stream of it (ASCII literals,
    // 4096-byte dictionary), for the extraction cases.
    const Bytes muestra_ = dcltest::spanishText(20000, 8);
    QByteArray flujoDeMuestra() const {
        Bytes stream;
        EXPECT_EQ(dcl::implode(muestra_, dcl::LiteralMode::Ascii, 4096, stream), dcl::Result::Ok);
        return asArray(stream);
    }
    clsCompresorPkware compresor_;
    platform::ScopedMessageRecorder boxes_;
};

// The file is exactly the stream the library writes with the system's
// settings (ASCII literals, 4096-byte dictionary), and it expands back.
TEST_F(CompresorPkware, CompressedFileIsTheAscii4096StreamAndExpandsBack) {
    const struct {
        const char* name;
        Bytes data;
    } cases[] = {
        {"empty", {}},
        {"record", dcltest::spanishText(1500, 3)},
        {"database", dcltest::sqliteImage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString origen = path(QStringLiteral("origen.bin"));
        const QString comprimido = path(QStringLiteral("comprimido.kvo"));
        const QString destino = path(QStringLiteral("destino.bin"));
        writeAll(origen, asArray(c.data));

        ASSERT_TRUE(compresor_.bPKWCompress(origen, comprimido));
        const QByteArray packed = readAll(comprimido);
        Bytes expected;
        ASSERT_EQ(dcl::implode(c.data, dcl::LiteralMode::Ascii, 4096, expected), dcl::Result::Ok);
        EXPECT_TRUE(asBytes(packed) == expected);
        ASSERT_GE(packed.size(), 2);
        EXPECT_EQ(packed[0], 1);
        EXPECT_EQ(packed[1], 6);

        ASSERT_TRUE(compresor_.bPKWExtract(comprimido, destino));
        EXPECT_TRUE(asBytes(readAll(destino)) == c.data);
    }
    EXPECT_EQ(dcl::openHandleCount(), 0);
    EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(CompresorPkware, ExtractionReplacesAnExistingDestination) {
    const QString origen = path(QStringLiteral("origen.txt"));
    const QString comprimido = path(QStringLiteral("c.kvo"));
    const QString destino = path(QStringLiteral("TD560W04.mdb"));
    writeAll(origen, QByteArrayLiteral("nuevo contenido"));
    writeAll(destino, QByteArray(5000, 'x'));
    ASSERT_TRUE(compresor_.bPKWCompress(origen, comprimido));
    ASSERT_TRUE(compresor_.bPKWExtract(comprimido, destino));
    EXPECT_EQ(readAll(destino), QByteArrayLiteral("nuevo contenido"));
}

// Existing files are found without regard to case.
TEST_F(CompresorPkware, SourcesAreFoundWithoutRegardToCase) {
    writeAll(path(QStringLiteral("datos.txt")), QByteArrayLiteral("Declaración 560"));
    ASSERT_TRUE(compresor_.bPKWCompress(path(QStringLiteral("DATOS.TXT")), path(QStringLiteral("copia.kvo"))));
    ASSERT_TRUE(compresor_.bPKWExtract(path(QStringLiteral("COPIA.KVO")), path(QStringLiteral("vuelta.txt"))));
    EXPECT_EQ(readAll(path(QStringLiteral("vuelta.txt"))), QByteArrayLiteral("Declaración 560"));
}

// Refusals by the library give False and no box. A destination that cannot
// be created stops before compressing, and both handles are closed all the
// same; a missing source only shows in the compression's result.
TEST_F(CompresorPkware, CompressRefusalsGiveFalseWithoutABox) {
    const QString origen = path(QStringLiteral("origen.txt"));
    writeAll(origen, QByteArrayLiteral("datos"));
    const struct {
        const char* name;
        QString source;
        QString destination;
        bool destinationMade;
    } cases[] = {
        {"destinationFolderMissing", origen, path(QStringLiteral("no/existe/c.kvo")), false},
        {"destinationIsAFolder", origen, folder_.tempFolder(), false},
        {"emptyDestination", origen, QString(), false},
        {"sourceMissing", path(QStringLiteral("falta.txt")), path(QStringLiteral("c1.kvo")), true},
        {"sourceIsAFolder", folder_.tempFolder(), path(QStringLiteral("c2.kvo")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = dcl::openHandleCount();
        EXPECT_FALSE(compresor_.bPKWCompress(c.source, c.destination));
        EXPECT_EQ(dcl::openHandleCount(), before);
        if (c.destinationMade) {
            EXPECT_EQ(QFile(c.destination).size(), 0);
        }
    }
    EXPECT_TRUE(boxes_.requests().empty());
}

// Whatever is wrong with the compressed file, extraction answers False
// without a box and leaves the destination as it was: a restore from a
// damaged backup must not destroy the database it was meant to replace.
TEST_F(CompresorPkware, FailedExtractionLeavesTheDestinationUntouched) {
    const QByteArray good = flujoDeMuestra();
    ASSERT_FALSE(good.isEmpty());
    const struct {
        const char* name;
        QByteArray compressed;  // null: no source file at all
    } cases[] = {
        {"missing", QByteArray()},
        {"empty", QByteArray("")},
        {"plainText", QByteArrayLiteral("esto no es un fichero comprimido")},
        {"truncated", good.left(good.size() / 2)},
        {"lastByteCut", good.left(good.size() - 1)},
        {"badHeader", QByteArray(1, '\x07') + good.mid(1)},
        {"random", asArray(dcltest::randomBytes(4000, 2))},
    };
    const QString destino = path(QStringLiteral("TD560W04.mdb"));
    const QByteArray previous = QByteArrayLiteral("la base de datos de antes");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(destino, previous);
        const QString origen = path(QStringLiteral("imagen.kvo"));
        QFile::remove(origen);
        if (!c.compressed.isNull()) writeAll(origen, c.compressed);
        EXPECT_FALSE(compresor_.bPKWExtract(origen, destino));
        EXPECT_EQ(readAll(destino), previous);
    }
    // No stray files beside the destination either.
    EXPECT_EQ(QDir(folder_.tempFolder()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(boxes_.requests().empty());
}

// A scratch file (a temporary copy read once and deleted) is written in
// place: a whole stream leaves the data in it, one that fails to expand
// leaves it empty, and nothing else appears beside it either way.
TEST_F(CompresorPkware, AScratchExtractionWritesInPlaceAndAFailedOneLeavesItEmpty) {
    const QByteArray good = flujoDeMuestra();
    ASSERT_FALSE(good.isEmpty());
    const struct {
        const char* name;
        QByteArray compressed;
        bool expands;
    } cases[] = {
        {"whole", good, true},
        {"truncated", good.left(good.size() / 2), false},
        {"plainText", QByteArrayLiteral("esto no es un fichero comprimido"), false},
    };
    const QString origen = path(QStringLiteral("imagen.kvo"));
    const QString borrador = path(QStringLiteral("previa.tmp"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(origen, c.compressed);
        writeAll(borrador, QByteArrayLiteral("lo que tenía antes, más largo que nada"));
        std::int32_t written = -1;
        const int result =
            dcl::extractFileToFile(origen, borrador, written, dcl::kMaxExtractedSize, dcl::Target::Scratch);
        EXPECT_EQ(result == static_cast<int>(dcl::Result::Ok), c.expands);
        EXPECT_EQ(readAll(borrador), c.expands ? asArray(muestra_) : QByteArray());
        EXPECT_EQ(written, c.expands ? static_cast<std::int32_t>(muestra_.size()) : 0);
        EXPECT_EQ(QDir(folder_.tempFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

// A stream of `copies` copies of 518 bytes at distance 1 after one
// literal, in binary mode with the largest dictionary: each copy is the
// same 24 bits, so 3 bytes of file claim 518 bytes of output. No end code:
// the cap must stop it first.
QByteArray claimingStream(std::size_t copies) {
    QByteArray out("\x00\x06", 2);
    std::uint64_t buffer = 0;
    int count = 0;
    auto put = [&](std::uint32_t bits, int n) {
        buffer |= std::uint64_t{bits} << count;
        for (count += n; count >= 8; count -= 8, buffer >>= 8) out.append(static_cast<char>(buffer & 0xFF));
    };
    put(0, 9);  // flag 0, the byte 0
    for (std::size_t i = 0; i < copies; ++i) {
        put(1, 1);          // flag 1
        put(0, 7);          // the length class 264..519
        put(518 - 264, 8);  // the length within it
        put(0b11, 2);       // distance high bits 0
        put(0, 6);          // distance low bits: distance 1
    }
    return out;
}

// How far the resident memory of a child process rose above what it had
// at its start while it ran `step`: its peak from getrusage (through
// wait4) less its resident size when it began, which it sends through a
// pipe with the step's result.
long childPeakGrowthKiB(const std::function<int()>& step, int& childResult) {
    int channel[2];
    if (::pipe(channel) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        long report[2] = {-1, -1};
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:")) report[0] = line.mid(6).trimmed().split(' ').first().toLong();
            status.close();
        }
        report[1] = step();
        const bool sent = ::write(channel[1], report, sizeof report) == static_cast<ssize_t>(sizeof report);
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    long report[2] = {-1, -1};
    const bool received = child > 0 && ::read(channel[0], report, sizeof report) == static_cast<ssize_t>(sizeof report);
    ::close(channel[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !received || report[0] < 0)
        return -1;
    childResult = static_cast<int>(report[1]);
    return usage.ru_maxrss - report[0];
}

// A few megabytes of stream that claim hundreds of megabytes: the
// expansion goes to the temporary file as it is made, so memory stays the
// same however far the stream claims to reach; the cap refuses it and
// nothing is left behind.
TEST_F(CompresorPkware, ExpansionMemoryStaysSmallWhateverTheStreamClaims) {
    const QString origen = path(QStringLiteral("hostil.kvo"));
    const QString destino = path(QStringLiteral("TD560W04.mdb"));
    writeAll(origen, claimingStream(512 * 1024));  // 1.5 MB claiming 265 MB
    writeAll(destino, QByteArrayLiteral("la base de datos de antes"));
    constexpr std::size_t kCap = std::size_t{64} << 20;
    int result = -1;
    const long growth = childPeakGrowthKiB(
        [&] {
            std::int32_t written = 0;
            return dcl::extractFileToFile(origen, destino, written, kCap);
        },
        result);
    ASSERT_GE(growth, 0) << "the child process did not finish";
    EXPECT_EQ(result, static_cast<int>(dcl::Result::OutputLimitExceeded));
    EXPECT_LT(growth, 16 * 1024) << "KiB of resident memory for a capped expansion of 64 MiB";
    EXPECT_EQ(readAll(destino), QByteArrayLiteral("la base de datos de antes"));
    EXPECT_EQ(QDir(folder_.tempFolder()).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

TEST_F(CompresorPkware, ExtractionIntoAMissingFolderFails) {
    const QString origen = path(QStringLiteral("o.txt"));
    writeAll(origen, QByteArrayLiteral("abc"));
    ASSERT_TRUE(compresor_.bPKWCompress(origen, path(QStringLiteral("c.kvo"))));
    EXPECT_FALSE(compresor_.bPKWExtract(path(QStringLiteral("c.kvo")), path(QStringLiteral("no/existe/d.txt"))));
    EXPECT_TRUE(boxes_.requests().empty());
}

// A link planted where the extraction goes (one pointing nowhere
// included) is refused: nothing is written where it points.
TEST_F(CompresorPkware, ExtractionNeverWritesThroughALinkInTheDestinationsPlace) {
    const QString origen = path(QStringLiteral("o.txt"));
    writeAll(origen, QByteArrayLiteral("datos del contribuyente"));
    ASSERT_TRUE(compresor_.bPKWCompress(origen, path(QStringLiteral("c.kvo"))));
    const QString victima = path(QStringLiteral("victima.txt"));
    writeAll(victima, QByteArrayLiteral("de otro"));
    const QString nuevo = path(QStringLiteral("nuevo.txt"));
    for (const QString& apunta : {victima, nuevo}) {
        const QString enlace = path(QStringLiteral("enlace.txt"));
        QFile::remove(enlace);
        ASSERT_TRUE(QFile::link(apunta, enlace));
        for (const dcl::Target destino : {dcl::Target::Durable, dcl::Target::Scratch}) {
            std::int32_t written = 0;
            EXPECT_NE(
                dcl::extractFileToFile(path(QStringLiteral("c.kvo")), enlace, written, std::size_t{1} << 20, destino),
                static_cast<int>(dcl::Result::Ok));
        }
    }
    EXPECT_EQ(readAll(victima), QByteArrayLiteral("de otro"));
    EXPECT_FALSE(QFileInfo::exists(nuevo));
}

// The file operations themselves: every dictionary size and type the
// library knows, refusals of the others and of unknown handles, and the
// sizes given back.
TEST_F(CompresorPkware, HandleCompressionAcceptsTheLibrarysSettingsOnly) {
    const Bytes data = dcltest::spanishText(5000, 1);
    const QString origen = path(QStringLiteral("origen.txt"));
    writeAll(origen, asArray(data));
    const struct {
        std::int32_t dictionary;
        std::int32_t type;
        dcl::Result expected;
    } cases[] = {
        {1024, 0, dcl::Result::Ok},
        {2048, 0, dcl::Result::Ok},
        {4096, 0, dcl::Result::Ok},
        {1024, 1, dcl::Result::Ok},
        {2048, 1, dcl::Result::Ok},
        {4096, 1, dcl::Result::Ok},
        {3000, 1, dcl::Result::InvalidDictionarySize},
        {8192, 0, dcl::Result::InvalidDictionarySize},
        {4096, 2, dcl::Result::InvalidMode},
        {4096, -1, dcl::Result::InvalidMode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dictionary) + "/" + std::to_string(c.type));
        const QString salida = path(QStringLiteral("salida.kvo"));
        const dcl::Handle out = dcl::createFile(salida);
        const dcl::Handle in = dcl::openFile(origen);
        ASSERT_NE(out, 0);
        ASSERT_NE(out, -1);
        ASSERT_NE(in, -1);
        std::int32_t read = -5;
        std::int32_t written = -5;
        EXPECT_EQ(dcl::compressHandleToHandle(in, out, c.dictionary, c.type, read, written),
                  static_cast<std::int32_t>(c.expected));
        dcl::closeFile(out);
        dcl::closeFile(in);
        if (c.expected == dcl::Result::Ok) {
            EXPECT_EQ(read, static_cast<std::int32_t>(data.size()));
            const QByteArray packed = readAll(salida);
            EXPECT_EQ(written, packed.size());
            Bytes back;
            ASSERT_EQ(dcl::explode(asBytes(packed), data.size(), back), dcl::Result::Ok);
            EXPECT_TRUE(back == data);
        } else {
            EXPECT_EQ(read, 0);
            EXPECT_EQ(written, 0);
        }
    }
    std::int32_t read = 0;
    std::int32_t written = 0;
    EXPECT_EQ(dcl::compressHandleToHandle(0, -1, 4096, 1, read, written),
              static_cast<std::int32_t>(dcl::Result::InvalidHandle));
    const dcl::Handle in = dcl::openFile(origen);
    // The source opened for reading is no output.
    EXPECT_EQ(dcl::compressHandleToHandle(in, in, 4096, 1, read, written),
              static_cast<std::int32_t>(dcl::Result::InvalidHandle));
    dcl::closeFile(in);
    dcl::closeFile(in);  // a second close is ignored
    dcl::closeFile(0);
    dcl::closeFile(-1);
    EXPECT_EQ(dcl::openHandleCount(), 0);
}

}  // namespace
