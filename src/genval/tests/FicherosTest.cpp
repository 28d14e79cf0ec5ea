// Temporary and numbered files, in one process and across several.
#include "genval/clsFicheroTemporal.h"
#include "genval/clsFicheroUnico.h"

#include "common/platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using genval::clsFicheroTemporal;
using genval::clsFicheroUnico;

namespace {

// The macro must expand to a string literal, because the path is made by joining adjacent literals
// at compile time.
const QString kAyudante = QStringLiteral(RD_GENVAL_HELPERS_DIR "/genval_ficheros");

// A failed ASSERT here leaves only this helper; the calling test goes on with the failure
// recorded. Opening with WriteOnly empties an existing file, and the data is on disk at return
// because the QFile closes as it goes out of scope.
void escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

// A missing file also gives 0, so a check for 0 says nothing about existence by itself.
qint64 tamano(const QString& ruta) { return QFileInfo(ruta).size(); }

// For a child that has already ended: it takes the whole output at once. The empty piece after the
// last newline is dropped, and so would be a blank line printed for a failed claim, which then
// shows up as a short count.
QStringList lineas(QProcess& p) {
    QStringList out;
    for (const QByteArray& l : p.readAllStandardOutput().split('\n'))
        if (!l.isEmpty()) out << QString::fromLocal8Bit(l);
    return out;
}

// Reads `n` lines from a running child, waiting as long as it takes.
QStringList leerLineas(QProcess& p, int n) {
    QStringList out;
    // A read can stop in the middle of a line; the unfinished part waits here until its newline
    // arrives.
    QByteArray resto;
    // A child that ends early also ends the loop, so the list can be shorter than n and callers
    // must check what they got. It can be longer too, since all complete lines at hand are taken.
    while (out.size() < n && p.state() != QProcess::NotRunning) {
        // The 5 seconds are no limit: after a timeout the loop simply turns again while the child
        // runs.
        p.waitForReadyRead(5000);
        resto += p.readAllStandardOutput();
        int fin;
        while ((fin = resto.indexOf('\n')) >= 0) {
            out << QString::fromLocal8Bit(resto.left(fin));
            resto.remove(0, fin + 1);
        }
    }
    return out;
}

// Two separate folders let a test tell whether a name came from the folder it passed or from the
// temporary folder. Both are deleted with the fixture.
class Ficheros : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(tmp_.isValid());
        platform::setTempFolder(tmp_.path());
    }
    // The temporary folder is set for the whole process, so it is put back before tmp_ disappears,
    // or later tests would be left with a deleted folder.
    void TearDown() override { platform::setTempFolder(QString()); }
    QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }

    QTemporaryDir dir_;
    QTemporaryDir tmp_;
};

}  // namespace

TEST_F(Ficheros, TemporalCreatesEmptyFilesAndDeletesOnlyTheLast) {
    clsFicheroTemporal t;
    EXPECT_EQ(t.strNF_Temporal(), QString());
    EXPECT_FALSE(t.booCreado());
    // With no file held there is nothing to empty, so the call reports false instead of creating
    // one.
    EXPECT_FALSE(t.booReCrear());
    t.Borrar();  // nothing held: nothing happens

    const QString primero = t.strCrear(QString(), QStringLiteral("KVO"));
    const QString segundo = t.strCrear(QString(), QStringLiteral("KVO"));
    ASSERT_FALSE(primero.isEmpty());
    ASSERT_FALSE(segundo.isEmpty());
    EXPECT_NE(primero, segundo);
    EXPECT_TRUE(QFileInfo(primero).isFile());
    EXPECT_EQ(tamano(segundo), 0);
    EXPECT_EQ(QFileInfo(primero).absolutePath(), QDir(tmp_.path()).absolutePath());  // the temporary folder
    EXPECT_TRUE(QFileInfo(primero).fileName().startsWith("KVO"));
    EXPECT_TRUE(QFileInfo(primero).fileName().endsWith(".TMP"));
    EXPECT_EQ(t.strNF_Temporal(), segundo);
    EXPECT_TRUE(t.booCreado());

    // Five bytes go in first, so that the size of 0 after booReCrear shows real emptying and not
    // just a file that was empty from the start.
    escribir(segundo, "datos");
    EXPECT_TRUE(t.booReCrear());
    EXPECT_EQ(tamano(segundo), 0);

    t.Borrar();
    EXPECT_FALSE(QFile::exists(segundo));
    EXPECT_TRUE(QFile::exists(primero));  // forgotten, not deleted
    EXPECT_FALSE(t.booCreado());
    EXPECT_EQ(t.strNF_Temporal(), QString());
}

TEST_F(Ficheros, TemporalPrefixFolderAndIndex) {
    clsFicheroTemporal t;
    const QString a = t.strCrear(dir_.path());
    ASSERT_FALSE(a.isEmpty());
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith("_$$"));  // the default prefix
    EXPECT_EQ(t.strPath(), dir_.path());

    // The folder stays for later calls, whatever they pass.
    const QString b = t.strCrear(tmp_.path(), QStringLiteral("LARGO"));
    EXPECT_EQ(QFileInfo(b).absolutePath(), QDir(dir_.path()).absolutePath());
    // Three characters of the prefix are used: "LARGO" gives "LAR", and the next check rules out a
    // fourth.
    EXPECT_TRUE(QFileInfo(b).fileName().startsWith("LAR"));
    EXPECT_FALSE(QFileInfo(b).fileName().startsWith("LARG"));

    // A non-zero index names the file from the number and makes nothing.
    const QString c = t.strCrear(QString(), QStringLiteral("KVO"), 0x1A2B);
    // The index is written in hexadecimal after the prefix: KVO, then 1A2B, then .TMP.
    EXPECT_EQ(QFileInfo(c).fileName(), "KVO1A2B.TMP");
    EXPECT_FALSE(QFile::exists(c));
    // True although no file exists: the answer tells that a name is held, not that something is on
    // disk.
    EXPECT_TRUE(t.booCreado());

    // Unlike the argument of a later strCrear, the setter does replace the folder. The failed
    // creation then drops the name held from the call before, so booCreado goes from true to
    // false.
    t.strPath(ruta("no-existe"));
    EXPECT_EQ(t.strCrear(), QString());
    EXPECT_FALSE(t.booCreado());
}

TEST_F(Ficheros, TemporalNamesAreUniqueAcrossProcesses) {
    constexpr int kProcesos = 6;
    constexpr int kPorProceso = 40;
    std::vector<std::unique_ptr<QProcess>> hijos;
    // All children are started before the first is waited for, so that their calls overlap in the
    // same folder.
    for (int i = 0; i < kProcesos; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(kAyudante, {"temporal", dir_.path(), QString::number(kPorProceso)});
        hijos.push_back(std::move(p));
    }
    QSet<QString> nombres;
    int total = 0;
    for (auto& p : hijos) {
        ASSERT_TRUE(p->waitForFinished(60000));
        ASSERT_EQ(p->exitCode(), 0);
        for (const QString& n : lineas(*p)) {
            ASSERT_FALSE(n.isEmpty());
            EXPECT_TRUE(QFileInfo(n).isFile());
            nombres.insert(n);
            ++total;
        }
    }
    // Three counts of 240 are compared: lines printed, distinct names, and files in the folder. A
    // name given twice makes the set smaller, and a name without its file makes the folder count
    // smaller.
    EXPECT_EQ(total, kProcesos * kPorProceso);
    EXPECT_EQ(nombres.size(), total);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), total);
}

TEST_F(Ficheros, UnicoSettersAndGuards) {
    clsFicheroUnico u;
    EXPECT_EQ(u.intLongitud, 0);
    EXPECT_EQ(u.strCrear(dir_.path()), QString());  // length 0 of a new object
    u.strPrefijo = "AB";
    // The length covers prefix and digits together: 2 less the two letters of "AB" leaves none,
    // while "U" with 5 leaves four.
    u.intLongitud = 2;
    EXPECT_EQ(u.strCrear(), QString());  // no digits left

    // The setter adds the missing dot. Blanks, a lone dot and a text with a second dot are ignored
    // and leave the earlier extension in place.
    u.strFileExt("TXT");
    EXPECT_EQ(u.strFileExt(), ".TXT");
    u.strFileExt("  ");
    u.strFileExt(".");
    u.strFileExt(".a.b");
    EXPECT_EQ(u.strFileExt(), ".TXT");
    u.strFileExt(".dat");
    EXPECT_EQ(u.strFileExt(), ".dat");

    // Paths keep their spelling (never upper-cased); "\" is read as "/".
    u.strPath(" c:\\work ");
    EXPECT_EQ(u.strPath(), "c:/work/");
    u.strPath("   ");
    EXPECT_EQ(u.strPath(), "c:/work/");

    escribir(ruta("fichero"), "x");
    EXPECT_EQ(u.strCrear(ruta("fichero"), "U", 5), QString());  // a file, not a folder
    EXPECT_EQ(u.strCrear(ruta("falta"), "U", 5), QString());
    // The arguments are stored before the folder is found unusable, so even a failed call replaces
    // the "AB" and 2 set above.
    EXPECT_EQ(u.strPrefijo, "U");  // what was given stays set
    EXPECT_EQ(u.intLongitud, 5);
}

// The object lives behind a pointer so that the test can choose the moment of its destruction and
// look at the disk afterwards.
TEST_F(Ficheros, UnicoClaimsHoldsAndDeletes) {
    auto u = std::make_unique<clsFicheroUnico>();
    const QString nombre = u->strCrear(dir_.path(), QStringLiteral("U"), 5, QStringLiteral("TXT"));
    EXPECT_EQ(nombre, ruta("U0000.TXT"));
    EXPECT_TRUE(u->booAbierto());
    EXPECT_EQ(u->strCodigo(), "0000");
    EXPECT_EQ(u->strFileName(), "U0000.TXT");
    EXPECT_EQ(u->strCrear(), QString());  // held: no second claim
    EXPECT_TRUE(u->booAbierto());

    clsFicheroUnico otro;  // the same folder and pattern: the held number is skipped
    EXPECT_EQ(otro.strCrear(dir_.path(), QStringLiteral("U"), 5, QStringLiteral("TXT")), ruta("U0001.TXT"));

    // Closing ends the hold but keeps both the file and its name; deletion waits for the
    // destructor. Whoever needs the file must therefore keep the object alive.
    EXPECT_TRUE(u->booCerrar());
    EXPECT_FALSE(u->booAbierto());
    EXPECT_TRUE(QFile::exists(nombre));
    EXPECT_EQ(u->strFileName(), "U0000.TXT");
    u.reset();  // releasing deletes the file closed earlier
    EXPECT_FALSE(QFile::exists(nombre));

    clsFicheroUnico desde;
    // The search starts at the number given, padded to the four digits left by the prefix: 42
    // becomes 0042, though lower numbers are free.
    EXPECT_EQ(desde.strCrear(dir_.path(), QStringLiteral("U"), 5, QStringLiteral("TXT"), 42), ruta("U0042.TXT"));
    EXPECT_TRUE(desde.booBorrar());
    EXPECT_FALSE(QFile::exists(ruta("U0042.TXT")));
    EXPECT_FALSE(desde.booAbierto());
}

TEST_F(Ficheros, UnicoReclaimsAFileNobodyHoldsAndEmptiesIt) {
    // A file that merely exists does not block its number; a live hold does. The content is there
    // to show that the claim empties the file.
    escribir(ruta("U0000.TXT"), "left behind");
    clsFicheroUnico u;
    EXPECT_EQ(u.strCrear(dir_.path(), QStringLiteral("U"), 5, QStringLiteral("TXT")), ruta("U0000.TXT"));
    EXPECT_EQ(tamano(ruta("U0000.TXT")), 0);
}

TEST_F(Ficheros, UnicoEndsWhenEveryNumberIsHeld) {
    // All three objects stay in scope, so the claims of a and b still stand when c looks for a
    // number.
    clsFicheroUnico a, b, c;
    // Length 2 less the letter leaves one digit, so 9 is the last number. From 8 the search takes
    // 8, then 9, then gives up without going back to 0.
    EXPECT_EQ(a.strCrear(dir_.path(), QStringLiteral("N"), 2, QStringLiteral("TXT"), 8), ruta("N8.TXT"));
    EXPECT_EQ(b.strCrear(dir_.path(), QStringLiteral("N"), 2, QStringLiteral("TXT"), 8), ruta("N9.TXT"));
    EXPECT_EQ(c.strCrear(dir_.path(), QStringLiteral("N"), 2, QStringLiteral("TXT"), 8), QString());
    // A width past what a 32-bit number holds stops at its largest value.
    EXPECT_EQ(c.strCrear(dir_.path(), QStringLiteral("W"), 12, QStringLiteral("TXT"), 2147483647),
              ruta("W02147483647.TXT"));
}

// Another process holds a number; it is skipped. When that process dies
// (killed: it deletes nothing) its file is left behind and claimed again.
TEST_F(Ficheros, UnicoHeldByAnotherProcessIsSkippedThenReclaimed) {
    QProcess hijo;
    hijo.start(kAyudante, {"unico", dir_.path(), "U", "5", "1"});
    ASSERT_TRUE(hijo.waitForStarted());
    // Reading the name proves that the child has made its claim; starting our own before that
    // would be a race for U0000.
    const QStringList suyos = leerLineas(hijo, 1);
    ASSERT_EQ(suyos, QStringList{ruta("U0000.TXT")});

    {
        clsFicheroUnico u;
        EXPECT_EQ(u.strCrear(dir_.path(), QStringLiteral("U"), 5, QStringLiteral("TXT")), ruta("U0001.TXT"));
    }
    // Linux would let us delete the held file; the claim does not depend on it.
    ASSERT_TRUE(QFile::exists(ruta("U0000.TXT")));

    hijo.kill();
    // The wait matters: the claim lasts until the process is really gone, and kill() returns
    // before that.
    ASSERT_TRUE(hijo.waitForFinished());
    ASSERT_TRUE(QFile::exists(ruta("U0000.TXT")));
    escribir(ruta("U0000.TXT"), "stale");

    clsFicheroUnico u;
    EXPECT_EQ(u.strCrear(dir_.path(), QStringLiteral("U"), 5, QStringLiteral("TXT")), ruta("U0000.TXT"));
    EXPECT_EQ(tamano(ruta("U0000.TXT")), 0);
}

TEST_F(Ficheros, UnicoNamesAreUniqueAcrossProcesses) {
    constexpr int kProcesos = 6;
    constexpr int kPorProceso = 15;
    std::vector<std::unique_ptr<QProcess>> hijos;
    for (int i = 0; i < kProcesos; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(kAyudante, {"unico", dir_.path(), "P", "6", QString::number(kPorProceso)});
        hijos.push_back(std::move(p));
    }
    QSet<QString> nombres;
    for (auto& p : hijos) {
        ASSERT_TRUE(p->waitForStarted());
        // The children are still running while their names are collected. If one ended early, its
        // numbers could rightly be claimed again and the count of distinct names would fall short.
        const QStringList suyos = leerLineas(*p, kPorProceso);
        ASSERT_EQ(suyos.size(), kPorProceso);
        for (const QString& n : suyos) {
            ASSERT_FALSE(n.isEmpty());
            nombres.insert(n);
        }
    }
    EXPECT_EQ(nombres.size(), kProcesos * kPorProceso);  // every claim is its own file
    for (auto& p : hijos) {
        // Input is closed in a second loop, after all names are compared. Closing it lets the
        // child end normally, and that normal end, unlike a kill, deletes its files.
        p->closeWriteChannel();
        ASSERT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());  // released, so deleted
}
