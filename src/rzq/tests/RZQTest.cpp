// The companion tool as the main program starts it: the built RZQ.exe of
// the main folder, given an INI's path, on working databases that are
// sound, cut short, garbage, missing, held elsewhere or of another design.
#include "rzq/ComprobacionRZQ.h"

#include "common/platform/Database.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const QString kHerramienta = QStringLiteral(RD_PROGRAM_DIR "/RZQ.exe");
const QString kTrabajoVacia = QStringLiteral(RD_PROGRAM_DIR "/TD560W04.mdb");

// A copy of the shipped working database holding `p_intDeclaraciones`
// returns of 10 per declarant.
bool baseConDeclaraciones(const QString& p_strRuta, int p_intDeclaraciones) {
    QFile::remove(p_strRuta);
    if (!QFile::copy(kTrabajoVacia, p_strRuta)) return false;
    QFile::setPermissions(p_strRuta, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(p_strRuta).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* persona = nullptr;
    sqlite3_stmt* declarante = nullptr;
    sqlite3_stmt* declaracion = nullptr;
    ok = ok && sqlite3_prepare_v2(db,
                                  "INSERT INTO PERSONAS (NIF, NOMBRE, CALLE, CP, MUNICIPIO) VALUES (?1, ?2, 'Kale "
                                  "Nagusia', '48001', 'Bilbao')",
                                  -1, &persona, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO DECLARANTES (NIF, ACT_EPI) VALUES (?1, '6512')", -1, &declarante,
                                  nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db,
                                  "INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, "
                                  "PARTIDA01, PARTIDA12, PARTIDA37) VALUES (?1, 2005, ?2, ?3, '561', 3, 1234.56, "
                                  "99.5)",
                                  -1, &declaracion, nullptr) == SQLITE_OK;
    for (int i = 0; ok && i < p_intDeclaraciones; ++i) {
        const QByteArray nif = QByteArray::number(10000000 + i / 10) + 'X';
        if (i % 10 == 0) {
            const QByteArray nombre = "Declarante Núñez " + QByteArray::number(i / 10);
            sqlite3_bind_text(persona, 1, nif.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(persona, 2, nombre.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(declarante, 1, nif.constData(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(persona) == SQLITE_DONE && sqlite3_step(declarante) == SQLITE_DONE;
            sqlite3_reset(persona);
            sqlite3_reset(declarante);
        }
        const QByteArray periodo = QByteArray::number(i % 10 + 1).rightJustified(2, '0') + 'M';
        sqlite3_bind_text(declaracion, 1, nif.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(declaracion, 2, periodo.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(declaracion, 3, i + 1);
        ok = ok && sqlite3_step(declaracion) == SQLITE_DONE;
        sqlite3_reset(declaracion);
    }
    sqlite3_finalize(persona);
    sqlite3_finalize(declarante);
    sqlite3_finalize(declaracion);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

struct Salida {
    int codigo = -1;
    QString resultado, estado, integridad, baseDatos, detalle1;
};

class RZQ : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QFileInfo::exists(kHerramienta)) << kHerramienta.toStdString();
    }
    QString ruta(const QString& p_strNombre) const { return dir_.filePath(p_strNombre); }
    // The INI as the start-up writes it before starting the tool.
    QString ini(const QString& p_strBase, const QString& p_strResultado) {
        const QString fichero = ruta("retdesk.INI");
        QFile::remove(fichero);
        platform::writeProfileString(fichero, "Opciones", "Idioma", "C");
        platform::writeProfileString(fichero, "RZQ", "ArchivoRZQ", p_strResultado);
        if (!p_strBase.isNull()) platform::writeProfileString(fichero, "RZQ_AGREGAR", "Archivo", p_strBase);
        return fichero;
    }
    Salida ejecutar(const QStringList& p_colArgumentos, const QString& p_strResultado) {
        QFile::remove(p_strResultado);
        QProcess p;
        p.start(kHerramienta, p_colArgumentos);
        EXPECT_TRUE(p.waitForFinished(30000));
        Salida s;
        s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        s.resultado = platform::readProfileString(p_strResultado, "RZQ", "Resultado", "<none>");
        s.estado = platform::readProfileString(p_strResultado, "RZQ", "Estado");
        s.integridad = platform::readProfileString(p_strResultado, "RZQ", "Integridad");
        s.baseDatos = platform::readProfileString(p_strResultado, "RZQ", "BaseDatos");
        s.detalle1 = platform::readProfileString(p_strResultado, "Detalles", "1");
        return s;
    }

    QTemporaryDir dir_;
};

TEST_F(RZQ, ASoundDatabaseOfTenThousandReturns) {
    const QString base = ruta("TD560W04.mdb");
    ASSERT_TRUE(baseConDeclaraciones(base, 10000));
    const QString resultado = ruta("retdesk.RZQ");
    const Salida s = ejecutar({ini(base, resultado)}, resultado);
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.resultado, "0");
    EXPECT_EQ(s.estado, "CORRECTA");
    EXPECT_EQ(s.integridad, "ok");
    EXPECT_EQ(s.baseDatos, base);
    EXPECT_EQ(s.detalle1, "");
    // The file is Windows-1252 with CRLF line ends, as every text file.
    EXPECT_TRUE(testsupport::fileBytes(resultado).startsWith("[RZQ]\r\nResultado=0\r\n"));
}

TEST_F(RZQ, DamagedAndMissingDatabases) {
    const QString grande = ruta("grande.mdb");
    ASSERT_TRUE(baseConDeclaraciones(grande, 10000));
    const QByteArray entera = testsupport::fileBytes(grande);
    ASSERT_GT(entera.size(), 1 << 20);

    const auto escribir = [&](const QString& p_strNombre, const QByteArray& p_Bytes) {
        QFile f(ruta(p_strNombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p_Bytes);
        return ruta(p_strNombre);
    };
    QByteArray basura(200000, '\0');
    for (char& c : basura) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    // Pages of a table overwritten in the middle of the file.
    QByteArray pisada = entera;
    for (int i = entera.size() / 2; i < entera.size() / 2 + 8192; ++i) pisada[i] = '\x7f';

    const struct {
        const char* caso;
        QString base;
        int codigo;
        const char* estado;
    } casos[] = {
        {"cut short", escribir("cortada.mdb", entera.left(entera.size() / 2)), 3, "DAÑADA"},
        {"overwritten pages", escribir("pisada.mdb", pisada), 3, "DAÑADA"},
        {"garbage", escribir("basura.mdb", basura), 3, "DAÑADA"},
        {"empty", escribir("vacia.mdb", QByteArray()), 3, "DAÑADA"},
        {"missing", ruta("no_esta.mdb"), 2, "NO ACCESIBLE"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QString resultado = ruta("retdesk.RZQ");
        const Salida s = ejecutar({ini(caso.base, resultado)}, resultado);
        EXPECT_EQ(s.codigo, caso.codigo);
        EXPECT_EQ(s.resultado, QString::number(caso.codigo));
        EXPECT_EQ(s.estado, QString::fromUtf8(caso.estado));
        EXPECT_FALSE(s.detalle1.isEmpty());
    }
}

TEST_F(RZQ, ADatabaseOfAnotherDesign) {
    const QString base = ruta("otra.mdb");
    ASSERT_TRUE(baseConDeclaraciones(base, 10));
    // A column the connections map, gone.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(base).constData(), &db), SQLITE_OK);
    // The views name the program's collation, which the change reads again.
    ASSERT_TRUE(platform::registerJetFunctions(db));
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE PERSONAS DROP COLUMN PORTAL", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    const QString resultado = ruta("retdesk.RZQ");
    const Salida s = ejecutar({ini(base, resultado)}, resultado);
    EXPECT_EQ(s.codigo, 4);
    EXPECT_EQ(s.estado, "DISEÑO INCORRECTO");
    EXPECT_EQ(s.integridad, "ok");
    EXPECT_EQ(s.detalle1,
              "Comprobación del diseño de la Base de Datos: No existe el campo '[PORTAL]' en la Tabla "
              "'[PERSONAS]' de la base de datos.");
}

TEST_F(RZQ, ADatabaseHeldExclusivelyElsewhere) {
    const QString base = ruta("TD560W04.mdb");
    ASSERT_TRUE(baseConDeclaraciones(base, 10));
    platform::Database exclusiva;
    ASSERT_TRUE(exclusiva.open(base, true, false));
    const QString resultado = ruta("retdesk.RZQ");
    const Salida s = ejecutar({ini(base, resultado)}, resultado);
    EXPECT_EQ(s.codigo, 2);
    EXPECT_EQ(s.estado, "NO ACCESIBLE");
}

TEST_F(RZQ, ArgumentsAndTheResultFile) {
    const QString base = ruta("TD560W04.mdb");
    ASSERT_TRUE(baseConDeclaraciones(base, 10));
    const QString resultado = ruta("retdesk.RZQ");
    // No argument, or more than one: nothing to go on.
    EXPECT_EQ(ejecutar({}, resultado).codigo, 1);
    EXPECT_EQ(ejecutar({ini(base, resultado), "otro"}, resultado).codigo, 1);
    // An INI that names no database: said in the result file.
    const Salida sinBase = ejecutar({ini(QString(), resultado)}, resultado);
    EXPECT_EQ(sinBase.codigo, 1);
    EXPECT_EQ(sinBase.estado, "SIN DATOS");
    // A missing INI: no result file can be named.
    EXPECT_EQ(ejecutar({ruta("no_esta.INI")}, resultado).codigo, 1);
    EXPECT_FALSE(QFileInfo::exists(resultado));
    // A sound database whose result cannot be written is not a success.
    const Salida sinFichero = ejecutar({ini(base, ruta("no/hay/carpeta/retdesk.RZQ"))}, resultado);
    EXPECT_EQ(sinFichero.codigo, 5);
}

// A new result takes the place of the last one whole, keeps its
// permissions and leaves nothing beside it.
TEST_F(RZQ, TheResultReplacesTheLastOne) {
    const QString base = ruta("TD560W04.mdb");
    ASSERT_TRUE(baseConDeclaraciones(base, 10));
    const QString resultado = ruta("retdesk.RZQ");
    const QString fichero = ini(base, resultado);
    {
        QFile viejo(resultado);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("[RZQ]\r\nResultado=3\r\nEstado=ANTERIOR\r\n");
    }
    const QFile::Permissions permisos = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(resultado, permisos));
    QProcess p;
    p.start(kHerramienta, {fichero});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(platform::readProfileString(resultado, "RZQ", "Estado"), "CORRECTA");
    EXPECT_EQ(platform::readProfileString(resultado, "RZQ", "Resultado"), "0");
    // Owner, group and others; the "user" bits repeat the owner's for its owner.
    // The new file takes the rights of the folder, which every user of a
    // shared installation writes in (here the owner's only), not the old
    // file's.
    EXPECT_EQ(QFileInfo(resultado).permissions() & QFile::Permissions(0x7077), QFile::ReadOwner | QFile::WriteOwner);
    // No temporary file of the write stays beside the result.
    EXPECT_EQ(QDir(dir_.path())
                  .entryList({QStringLiteral("retdesk.RZQ*")}, QDir::Files | QDir::Hidden, QDir::Name)
                  .join(QLatin1Char(' '))
                  .toStdString(),
              "retdesk.RZQ");
}

// The check in this process, on the shipped working database.
TEST(ComprobacionRZQ, TheShippedWorkingDatabaseIsSound) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("retdesk.INI");
    platform::writeProfileString(ini, "RZQ_AGREGAR", "Archivo", kTrabajoVacia);
    platform::writeProfileString(ini, "RZQ", "ArchivoRZQ", dir.filePath("r.RZQ"));
    const rzq::ResultadoComprobacion r = rzq::Comprobar(ini, QStringLiteral(RD_PROGRAM_DIR));
    EXPECT_EQ(r.intCodigo, rzq::kCorrecta) << r.colDetalles.join("; ").toStdString();
    EXPECT_EQ(r.strIntegridad, "ok");
    EXPECT_TRUE(rzq::booEscribirResultado(r));
    EXPECT_EQ(platform::readProfileString(dir.filePath("r.RZQ"), "RZQ", "Estado"), "CORRECTA");
}

}  // namespace
