// Zip archives written and read on real files, checked with the standard
// tools (unzip, Python's zipfile); hostile archives are refused whole.
#include "extlibs/F_COMPRESOR.h"
#include "extlibs/ZipReader.h"
#include "extlibs/clsCompresorZip.h"

#include "common/platform/MessageService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/testing/QStringPrinter.h"
#include "extlibs/tests/TestFiles.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <functional>
#include <random>

namespace {

// -1 stands for a tool that did not start or crashed, so it cannot match the 0 expected of a
// successful run.
struct ToolRun {
    int exitCode = -1;
    QByteArray out;
};

ToolRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun r;
    if (!process.waitForStarted(10000)) return r;
    // With its input closed, a tool that reads standard input gets end of file instead of waiting
    // out the time limit.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Only standard output is collected; kListEntries sends its per-entry listing to standard
    // error to keep it out of these bytes.
    r.out = process.readAllStandardOutput();
    return r;
}

ToolRun python(const char* script, const QStringList& arguments) {
    return run(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + arguments);
}

// An internet document: text that compresses, plus bytes that do not.
QByteArray documentBytes() {
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i) bytes += "<REG NAME='" + QByteArray::number(i) + "'>Peña & Cía \xF1\xD1</REG>\r\n";
    // The fixed seed makes every call return the same bytes, which lets tests compare extracted
    // files with a fresh call.
    std::mt19937 generator(12);
    for (int i = 0; i < 20000; ++i) bytes += static_cast<char>(generator() & 0xFF);
    return bytes;
}

QStringList filesUnder(const QString& folder) {
    QStringList files;
    // Hidden and System are asked for so that dot files and dangling links are listed too; a link
    // to a folder counts as a folder and is not listed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

// Lists (name, flag bits, method) of every entry and prints the first
// entry's bytes.
const char* const kListEntries =
    "import sys, zipfile\n"
    "z = zipfile.ZipFile(sys.argv[1])\n"
    "assert z.testzip() is None\n"
    "for i in z.infolist(): sys.stderr.write('%s %d %d\\n' % (i.filename, i.flag_bits, i.compress_type))\n"
    "print(len(z.infolist()))\n"
    "print(z.infolist()[0].filename)\n"
    "print(z.infolist()[0].compress_type, z.infolist()[0].flag_bits & 1)\n"
    "sys.stdout.flush()\n"
    "sys.stdout.buffer.write(z.read(z.infolist()[0]))\n";

// Writes an archive whose entries are given as name=content; "@link=target"
// makes a symbolic-link entry.
const char* const kWriteArchive =
    "import sys, zipfile\n"
    "z = zipfile.ZipFile(sys.argv[1], 'w')\n"
    "for spec in sys.argv[2:]:\n"
    "    name, content = spec.split('=', 1)\n"
    "    if name.startswith('@'):\n"
    "        i = zipfile.ZipInfo(name[1:]); i.create_system = 3; i.external_attr = 0o120777 << 16\n"
    "        z.writestr(i, content)\n"
    "    else:\n"
    "        z.writestr(zipfile.ZipInfo(name), content)\n"
    "z.close()\n";

// SetUp gives every test one source document on disk and a path for an archive not yet written;
// boxes_ records message requests so tests can require that none was made.
class ZipTest : public ::testing::Test {
protected:
    void SetUp() override {
        source_ = dir_.filePath("KVO1A2B.TMP");
        writeAll(source_, documentBytes());
        archive_ = dir_.filePath("Internet/envio.zip");
        // Python's zipfile does not create missing folders, so the archive's folder is made up
        // front.
        QDir().mkpath(dir_.filePath("Internet"));
    }

    QTemporaryDir dir_;
    QString source_;
    QString archive_;
    platform::ScopedMessageRecorder boxes_;
};

}  // namespace

TEST_F(ZipTest, ArchiveOfOneDocumentOpensWithTheStandardTools) {
    clsCompresorZip zip;
    zip.AddFile(source_);
    ASSERT_TRUE(zip.booComprimir(archive_));
    EXPECT_EQ(zip.colFiles()->count(), 0) << "a compression empties colFiles";
    EXPECT_EQ(readAll(source_), documentBytes()) << "the added file stays";
    ASSERT_TRUE(QFile::exists(archive_));
    EXPECT_LT(QFileInfo(archive_).size(), documentBytes().size()) << "deflated";

    const ToolRun test = run(QStringLiteral("unzip"), {QStringLiteral("-t"), archive_});
    EXPECT_EQ(test.exitCode, 0) << test.out.toStdString();
    EXPECT_TRUE(test.out.contains("No errors detected")) << test.out.toStdString();

    const ToolRun listed = python(kListEntries, {archive_});
    ASSERT_EQ(listed.exitCode, 0);
    const QList<QByteArray> lines = listed.out.split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "1") << "one entry";
    EXPECT_EQ(lines[1], "KVO1A2B.TMP") << "stored under its own file name";
    EXPECT_EQ(lines[2], "8 0") << "deflate, not encrypted";
    // The three printed lines plus their line ends: 1 + 11 + 3 + 3 = 18, so the document starts at
    // byte 18. Slicing the raw output keeps the document's own line ends intact.
    const int header = lines[0].size() + lines[1].size() + lines[2].size() + 3;
    EXPECT_EQ(listed.out.mid(header), documentBytes());
    EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(ZipTest, AnExistingFileAtTheArchivePathIsReplaced) {
    const QString other = dir_.filePath("other.txt");
    writeAll(other, "old entry");
    // The first round overwrites the older archive with junk; the second leaves it valid with
    // other.txt inside, so an append instead of a replacement would show as two entries.
    for (const QByteArray& before : {QByteArray("not an archive at all"), QByteArray()}) {
        clsCompresorZip old;
        old.AddFile(other);
        ASSERT_TRUE(old.booComprimir(archive_));
        if (!before.isEmpty()) writeAll(archive_, before);
        clsCompresorZip zip;
        zip.AddFile(source_);
        ASSERT_TRUE(zip.booComprimir(archive_));
        const ToolRun listed = python(kListEntries, {archive_});
        ASSERT_EQ(listed.exitCode, 0);
        EXPECT_TRUE(listed.out.startsWith("1\nKVO1A2B.TMP\n")) << "no entry of the older archive";
    }
}

// Adding a name does not need the file: Mixed Case.txt is written only after its name has been
// listed. Quotes around each name let parseItemList keep the blank inside it.
TEST_F(ZipTest, NamesReachTheEngineTrimmedWithBlanksDroppedAndTwiceTwice) {
    F_COMPRESOR window;
    window.AddFile(QStringLiteral("  ") + source_ + QStringLiteral("  "));
    window.AddFile(QStringLiteral("   "));
    window.AddFile(QString());
    window.AddFile(dir_.filePath("Mixed Case.txt"));
    window.AddFile(dir_.filePath("Mixed Case.txt"));
    EXPECT_EQ(window.strListaFiles(),
              QStringLiteral("\"%1\" \"%2\" \"%2\"").arg(source_, dir_.filePath("Mixed Case.txt")))
        << "not upper-cased: on this platform that names another file";
    EXPECT_EQ(platform::ZipWriter::parseItemList(window.strListaFiles()).value(),
              QStringList({source_, dir_.filePath("Mixed Case.txt"), dir_.filePath("Mixed Case.txt")}));

    writeAll(dir_.filePath("Mixed Case.txt"), "twice");
    clsCompresorZip zip;
    zip.AddFile(dir_.filePath("Mixed Case.txt"));
    zip.AddFile(dir_.filePath("Mixed Case.txt"));
    EXPECT_EQ(zip.colFiles()->count(), 2) << "duplicates kept";
    // The duplicate is folded when the archive is written, not when the name is added.
    ASSERT_TRUE(zip.booComprimir(archive_));
    EXPECT_TRUE(python(kListEntries, {archive_}).out.startsWith("1\nMixed Case.txt\n")) << "one file, one entry";
}

// Entries are stored under the bare file name, so KVO1A2B.TMP from two folders would collide. The
// cases hold only paths, which is why sub and its file can be created after the table.
TEST_F(ZipTest, CompressionFailuresLeaveNoArchive) {
    struct Case {
        const char* what;
        QStringList files;
    } cases[] = {
        {"nothing added", {}},
        {"a missing file", {dir_.filePath("missing.txt")}},
        {"a folder", {dir_.path()}},
        {"two files that would take one entry name", {source_, dir_.filePath("sub/KVO1A2B.TMP")}},
    };
    QDir().mkpath(dir_.filePath("sub"));
    writeAll(dir_.filePath("sub/KVO1A2B.TMP"), "another file of the same name");
    for (const Case& c : cases) {
        // A file is put there for each case so that its disappearance proves a failure removes the
        // old archive, not merely that it writes no new one.
        writeAll(archive_, "previous archive");
        clsCompresorZip zip;
        for (const QString& f : c.files) zip.AddFile(f);
        EXPECT_FALSE(zip.booComprimir(archive_)) << c.what;
        EXPECT_FALSE(QFile::exists(archive_)) << c.what;
    }
    // A second compression on the same object passes an empty name list.
    clsCompresorZip zip;
    zip.AddFile(source_);
    ASSERT_TRUE(zip.booComprimir(archive_));
    EXPECT_FALSE(zip.booComprimir(archive_));
    EXPECT_TRUE(boxes_.requests().empty()) << "a refusal is reported by the result only";
}

// colFiles numbers its entries from 1, and strArchivo joins the extraction folder to the name at
// that number, giving empty text for the numbers tried outside 1 to count.
TEST_F(ZipTest, ExtractionRoundTripAndNumberedPaths) {
    clsCompresorZip zip;
    zip.AddFile(source_);
    ASSERT_TRUE(zip.booComprimir(archive_));
    const QString folder = dir_.filePath("out");
    EXPECT_EQ(zip.strArchivo(1), "") << "nothing listed";
    ASSERT_TRUE(zip.booDescomprimir(archive_, folder));
    ASSERT_EQ(zip.colFiles()->count(), 1);
    EXPECT_EQ(zip.colFiles()->valueAt(1), "KVO1A2B.TMP");
    EXPECT_EQ(zip.strArchivo(1), folder + "/KVO1A2B.TMP");
    EXPECT_EQ(readAll(zip.strArchivo(1)), documentBytes());
    for (int n : {0, -1, 2}) EXPECT_EQ(zip.strArchivo(n), "") << n;

    // Replaced on a second extraction.
    writeAll(folder + "/KVO1A2B.TMP", "changed");
    ASSERT_TRUE(zip.booDescomprimir(archive_, folder));
    EXPECT_EQ(readAll(folder + "/KVO1A2B.TMP"), documentBytes());
}

// With no extraction folder set there is nothing to put before the name. Trimming happens in
// strArchivo, while colFiles keeps the blanks.
TEST_F(ZipTest, BeforeAnyExtractionTheNumberedPathIsTheNameTrimmed) {
    clsCompresorZip zip;
    zip.AddFile(QStringLiteral("  KVONET.TXT "));
    EXPECT_EQ(zip.colFiles()->valueAt(1), "  KVONET.TXT ") << "stored unchanged";
    EXPECT_EQ(zip.strArchivo(1), "KVONET.TXT");
}

TEST_F(ZipTest, ArchiveWithoutEntriesSucceedsAndSetsTheFolder) {
    // With no entry arguments the script still writes a valid archive of zero entries.
    ASSERT_EQ(python(kWriteArchive, {archive_}).exitCode, 0);
    clsCompresorZip zip;
    const QString folder = dir_.filePath("empty-out");
    ASSERT_TRUE(zip.booDescomprimir(archive_, folder));
    EXPECT_EQ(zip.colFiles()->count(), 0);
    // filesUnder lists files only, so this does not say whether the folder itself was created.
    EXPECT_TRUE(filesUnder(dir_.path()).filter("empty-out").isEmpty());
    // A name added after the extraction is joined to its folder, which outlives the call even when
    // nothing was extracted.
    zip.AddFile(QStringLiteral("x"));
    EXPECT_EQ(zip.strArchivo(1), folder + "/x") << "the extraction folder is the destination";
}

TEST_F(ZipTest, PasswordEncryptsAndIsNeededToExtract) {
    clsCompresorZip zip;
    zip.strPassword = QStringLiteral("secreto");
    zip.AddFile(source_);
    ASSERT_TRUE(zip.booComprimir(archive_));
    // Bit 0 of an entry's general purpose flags marks it as encrypted.
    const ToolRun flags =
        python("import sys, zipfile\nprint(zipfile.ZipFile(sys.argv[1]).infolist()[0].flag_bits & 1)\n", {archive_});
    EXPECT_EQ(flags.out.trimmed(), "1") << "encrypted";

    clsCompresorZip without;
    EXPECT_FALSE(without.booDescomprimir(archive_, dir_.filePath("nopass")));
    EXPECT_EQ(without.colFiles()->count(), 0);
    EXPECT_EQ(without.strArchivo(1), "");
    clsCompresorZip with;
    with.strPassword = QStringLiteral("secreto");
    ASSERT_TRUE(with.booDescomprimir(archive_, dir_.filePath("pass")));
    EXPECT_EQ(readAll(with.strArchivo(1)), documentBytes());
}

// good.txt stands before the offending entry so that the refusal must come before the first write:
// extracting entry by entry would leave it on disk.
TEST_F(ZipTest, HostileArchivesAreRefusedAndWriteNothingAnywhere) {
    const QString outside = dir_.filePath("outside");
    QDir().mkpath(outside);
    const QString absolute = outside + "/x";
    struct Case {
        const char* what;
        QStringList entries;
    } cases[] = {
        {"parent folder", {"good.txt=fine", "../evil=pwned"}},
        {"absolute path", {"good.txt=fine", absolute + "=pwned"}},
        {"/tmp/x", {"/tmp/x=pwned"}},
        {"climbing after a folder", {"a/b/../../../evil=pwned"}},
        {"backslashes", {"..\\evil=pwned"}},
        {"drive letter", {"C:\\evil=pwned"}},
        {"symbolic link", {"good.txt=fine", "@link=" + outside}},
    };
    // The destination is dest/in and the search covers dest: ../evil and a/b/../../../evil both
    // resolve to dest/evil, one level above the destination but still within the search.
    const QString parent = dir_.filePath("dest");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString hostile = dir_.filePath("hostile.zip");
        QFile::remove(hostile);
        ASSERT_EQ(python(kWriteArchive, QStringList{hostile} + c.entries).exitCode, 0);
        const QString folder = parent + "/in";
        clsCompresorZip zip;
        EXPECT_FALSE(zip.booDescomprimir(hostile, folder));
        EXPECT_EQ(zip.colFiles()->count(), 0);
        EXPECT_EQ(zip.strArchivo(1), "");
        EXPECT_TRUE(filesUnder(parent).isEmpty()) << filesUnder(parent).join(' ').toStdString();
        EXPECT_TRUE(filesUnder(outside).isEmpty());
        EXPECT_FALSE(QFile::exists(dir_.filePath("evil")));
        // A link to a folder is not listed by filesUnder, so it needs its own check.
        EXPECT_FALSE(QFileInfo(folder + "/link").isSymLink());
    }
    EXPECT_TRUE(boxes_.requests().empty());
}

// The entry names are ordinary and stay inside the destination; what must stop the extraction is
// what already lies on disk, a linked folder for sub/evil.txt and a linked file for file.txt.
TEST_F(ZipTest, ALinkAlreadyInTheDestinationIsNotFollowed) {
    const QString outside = dir_.filePath("outside");
    const QString folder = dir_.filePath("dest");
    QDir().mkpath(outside);
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::link(outside, folder + "/sub"));
    ASSERT_TRUE(QFile::link(outside + "/target.txt", folder + "/file.txt"));
    for (const char* entry : {"sub/evil.txt=pwned", "file.txt=pwned"}) {
        const QString hostile = dir_.filePath("hostile.zip");
        QFile::remove(hostile);
        ASSERT_EQ(python(kWriteArchive, {hostile, QString::fromLatin1(entry)}).exitCode, 0);
        clsCompresorZip zip;
        EXPECT_FALSE(zip.booDescomprimir(hostile, folder)) << entry;
        // Writing through either link would create a file in outside, which starts out empty;
        // target.txt does not exist, so the second link dangles.
        EXPECT_TRUE(filesUnder(outside).isEmpty()) << entry;
    }
}

TEST_F(ZipTest, ArchivesThatCannotBeRead) {
    // The bytes open with the signature of a local file header but have no central directory, so a
    // look at the start alone would take them for an archive.
    writeAll(dir_.filePath("junk.zip"), "PK\x03\x04 this is not a zip archive");
    for (const QString& path : {dir_.filePath("missing.zip"), dir_.filePath("junk.zip")}) {
        clsCompresorZip zip;
        // The name added here must vanish: a failed extraction clears colFiles too, so
        // strArchivo(1) is empty rather than a path for x.
        zip.AddFile("x");
        EXPECT_FALSE(zip.booDescomprimir(path, dir_.filePath("o")));
        EXPECT_EQ(zip.colFiles()->count(), 0);
        EXPECT_EQ(zip.strArchivo(1), "");
    }
}

// How many times `path` is opened while `step` runs, as inotify sees it.
int opensDuring(const QString& path, const std::function<void()>& step) {
    // Non-blocking, so that the read loop below ends once the queue is empty instead of waiting
    // for more events.
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // -1 fails the caller's check for at least one open, so a missing inotify is not mistaken for
    // zero opens.
    if (fd < 0) return -1;
    // Opens and closes alternate, so no two events in a row are alike and
    // none is merged with the one before.
    if (::inotify_add_watch(fd, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE) < 0) {
        ::close(fd);
        return -1;
    }
    step();
    int opens = 0;
    // The events are read in place through a cast, so the buffer needs the alignment of
    // inotify_event.
    alignas(inotify_event) char buffer[1 << 16];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_OPEN) ++opens;
            // Events vary in length: the fixed part is followed by len bytes of name, and stepping
            // by anything less would land inside a record.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(fd);
    return opens;
}

// Listing an archive asks for every entry's name one step at a time: the
// archive is opened once for all the steps, not once for each.
TEST_F(ZipTest, ListingAndExtractingOpenTheArchiveOnce) {
    QStringList entries;
    // arg replaces both %1, so entry 7 becomes E7.TXT holding contenido 7; the names run from E0
    // to E399.
    for (int i = 0; i < 400; ++i) entries << QStringLiteral("E%1.TXT=contenido %1").arg(i);
    ASSERT_EQ(python(kWriteArchive, QStringList{archive_} + entries).exitCode, 0);
    clsCompresorZip zip;
    bool ok = false;
    const int opens = opensDuring(archive_, [&] { ok = zip.booDescomprimir(archive_, dir_.filePath("out")); });
    ASSERT_TRUE(ok);
    ASSERT_EQ(zip.colFiles()->count(), 400);
    EXPECT_EQ(zip.colFiles()->valueAt(400), "E399.TXT");
    EXPECT_EQ(readAll(zip.strArchivo(400)), "contenido 399");
    EXPECT_GE(opens, 1) << "inotify saw the archive opened";
    EXPECT_LE(opens, 2) << "opened " << opens << " times for 400 entries";

    // A file replaced at the same path between two steps is read afresh.
    platform::ZipReader reader;
    reader.zipFile = archive_;
    qint32 count = 0;
    ASSERT_EQ(reader.count(count), platform::ZipReader::kOk);
    EXPECT_EQ(count, 400);
    QFile::remove(archive_);
    ASSERT_EQ(python(kWriteArchive, {archive_, "A.TXT=a", "B.TXT=b"}).exitCode, 0);
    // The same reader answered 400 just before; 2 shows that it noticed the replaced file instead
    // of answering from what it had read earlier.
    ASSERT_EQ(reader.count(count), platform::ZipReader::kOk);
    EXPECT_EQ(count, 2);
    QString name;
    // entryName counts from 0, unlike colFiles: index 1 is the second entry.
    ASSERT_EQ(reader.entryName(1, name), platform::ZipReader::kOk);
    EXPECT_EQ(name, "B.TXT");
}

// One extraction writes at most the cap: an archive that declares more is
// refused before a file is written; one that declares less but expands
// further (its sizes patched down) stops at the cap, its last file removed.
TEST_F(ZipTest, ExtractionIsCappedInTotal) {
    // An extra argument makes the script overwrite the uncompressed size with 1000 in each local
    // header (offset 22) and each central directory record (offset 24), so the archive declares
    // 3000 bytes and expands to 1,200,000.
    const char* const kWriteLarge =
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)\n"
        "for i in range(3): z.writestr('P%d.BIN' % i, bytes([65 + i]) * 400000)\n"
        "z.close()\n"
        "if len(sys.argv) > 2:\n"
        "    data = bytearray(open(sys.argv[1], 'rb').read())\n"
        "    for sig, at in ((b'PK\\x03\\x04', 22), (b'PK\\x01\\x02', 24)):\n"
        "        i = data.find(sig)\n"
        "        while i >= 0:\n"
        "            data[i + at:i + at + 4] = (1000).to_bytes(4, 'little')\n"
        "            i = data.find(sig, i + 4)\n"
        "    open(sys.argv[1], 'wb').write(bytes(data))\n";
    // Three files of 400,000 bytes make 1,200,000, and a cap of exactly that passes. In the
    // patched case two files fit under 1,000,000 and the third would cross it after 200,000 bytes.
    struct Case {
        const char* what;
        bool patched;
        std::uint64_t cap;
        int expected;
    } cases[] = {
        {"declared over the cap", false, 1000000, platform::ZipReader::kTooLarge},
        {"declared exactly the cap", false, 1200000, platform::ZipReader::kOk},
        {"expands past what it declares", true, 1000000, platform::ZipReader::kTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(archive_);
        QStringList arguments{archive_};
        if (c.patched) arguments << "patch";
        ASSERT_EQ(python(kWriteLarge, arguments).exitCode, 0);
        const QString folder = dir_.filePath(QStringLiteral("capped"));
        // The cases share this folder, so what an earlier one left would be added to the total
        // below.
        QDir(folder).removeRecursively();
        platform::ZipReader reader;
        reader.zipFile = archive_;
        reader.maxExtractedSize = c.cap;
        const int result = reader.extractAll(folder);
        qint64 written = 0;
        for (const QString& f : filesUnder(folder)) written += QFileInfo(f).size();
        EXPECT_EQ(result, c.expected);
        EXPECT_LE(written, static_cast<qint64>(c.cap));
        // The patched archive passes on its declared sizes and fails while expanding, so files
        // finished before the cap may remain.
        if (result == platform::ZipReader::kTooLarge && !c.patched) {
            EXPECT_TRUE(filesUnder(folder).isEmpty());
        }
        if (result == platform::ZipReader::kOk) {
            EXPECT_EQ(written, 1200000);
        }
        // Every file left is whole.
        for (const QString& f : filesUnder(folder)) EXPECT_EQ(QFileInfo(f).size(), 400000) << f.toStdString();
    }
    EXPECT_EQ(platform::ZipReader().maxExtractedSize, std::uint64_t{1} << 30) << "1 GiB unless set";
}

// A backslash counts as a separator, so \evil is refused like an absolute path. Only a whole ..
// segment is refused: a..b passes, while a/../b is refused even though it would end up inside. A
// leading ./ is dropped, which leaves nothing of a bare ./ and refuses it like the empty name.
TEST(ZipReaderNames, OnlyNamesInsideTheDestinationPass) {
    struct Case {
        const char* name;
        const char* relative;  // nullptr: refused
    } cases[] = {
        {"a.txt", "a.txt"},
        {"dir/a.txt", "dir/a.txt"},
        {"./a.txt", "a.txt"},
        {"dir/", "dir/"},
        {"dir\\a.txt", "dir/a.txt"},
        {"a..b", "a..b"},
        {"..", nullptr},
        {"../a", nullptr},
        {"a/../b", nullptr},
        {"/etc/passwd", nullptr},
        {"\\evil", nullptr},
        {"C:/evil", nullptr},
        {"", nullptr},
        {"./", nullptr},
    };
    for (const Case& c : cases) {
        const auto relative = platform::ZipReader::safeRelativePath(QString::fromLatin1(c.name));
        if (c.relative)
            EXPECT_EQ(relative.value_or("<refused>"), QLatin1String(c.relative)) << c.name;
        else
            EXPECT_FALSE(relative.has_value()) << c.name;
    }
}
