// The backup and restore entries of the main window after a real
// start-up: a backup of the working database, a change, and a restore
// through the menus bring the database back as it was, open again for the
// program's storage and its open windows; a backup the library refuses
// leaves the database open and unchanged; a working database that cannot
// be opened again ends the program.
#include "retdesk/testing/ArranqueFixture.h"
#include "retdesk/testing/CapturaVentanas.h"
#include "retdesk/tests/HijaRefrescable.h"

#include "retdesk/modProcedimientos.h"

#include "backupmgr/clsGestorCopiaSeguridad.h"
#include "backupmgr/clsMenuCopiaSeguridad.h"

#include "common/platform/Database.h"
#include "common/platform/JetConversion.h"
#include "common/platform/Snapshot.h"
#include "common/testing/JetWriter.h"
#include "common/testing/TestDatabase.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using retdesk_tests::ArranqueAbierto;
using retdesk_tests::HijaDeclarantes;
using retdesk_tests::leerConAlmacen;
using testsupport::GuionVentanas;

class MenusCopia : public ArranqueAbierto {
protected:
    void SetUp() override {
        ArranqueAbierto::SetUp();
        if (HasFatalFailure()) return;
        trabajo_ = servicios_.gstrCarpetaTrabajo;
        base_ = platform::findExisting(platform::joinPath(trabajo_, "TD560W04.mdb"));
        ASSERT_FALSE(base_.isEmpty());
        // Three declarants with two returns each, written by the program's
        // storage.
        int contador = 0;
        for (int d = 0; d < 3; ++d) {
            const QString nif = QString::number(11111110 + d) + QLatin1Char('H');
            ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, CALLE, CP, MUNICIPIO) VALUES ('%1', "
                                    "'Declarante Núñez %2', 'Kale Nagusia', '48001', 'Bilbao')")
                         .arg(nif)
                         .arg(d + 1));
            ejecutar(QStringLiteral("INSERT INTO DECLARANTES (NIF, ACT_EPI) VALUES ('%1', '6512')").arg(nif));
            for (int r = 0; r < 2; ++r)
                ejecutar(QStringLiteral("INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, "
                                        "PARTIDA01, PARTIDA12, FECHA) VALUES ('%1', 2005, '%2', %3, '561', 3, "
                                        "1234.56, '20/01/2005')")
                             .arg(nif, QStringLiteral("0%1M").arg(r + 1))
                             .arg(++contador));
        }
        respaldadas_ = filas();
        ASSERT_EQ(respaldadas_.size(), 3 + 3 + 6);
    }

    void ejecutar(const QString& p_strSQL) {
        ASSERT_TRUE(servicios_.goInterfazEscritura->booEjecutarSQL(p_strSQL, true, true)) << p_strSQL.toStdString();
    }

    // The declarants and returns, as the program reads them.
    QStringList filas() {
        QStringList todas;
        for (const char* consulta :
             {"SELECT 'P', NIF, NOMBRE, CP FROM PERSONAS ORDER BY NIF",
              "SELECT 'D', NIF, ACT_EPI FROM DECLARANTES ORDER BY NIF",
              "SELECT 'R', NIF, PERIODO, CONTADOR, PARTIDA12 FROM DECLARACION560 ORDER BY CONTADOR"}) {
            const auto leidas = leerConAlmacen(servicios_, QString::fromUtf8(consulta));
            if (!leidas) {
                ADD_FAILURE() << "the program's storage cannot read: " << consulta;
                return {};
            }
            todas << *leidas;
        }
        return todas;
    }

    QString copia() const { return platform::joinPath(trabajo_, "Copia Seguridad 560 2005.KVO"); }
    QString texto(int p_intCodigo) {
        return retdesk::strObtenerMensaje(servicios_, QStringLiteral("PAN"), p_intCodigo, "C");
    }

    // The entry "make a backup", its file dialog accepted with the name it
    // offers (in the work folder).
    void hacerCopia() {
        guion_.paso(QStringLiteral("F_GUARDAR"),
                    [](QWidget& v) { GuionVentanas::pulsar(v, QStringLiteral("cmd"), 0); });
        mdi_->mnuHacerCS->trigger();
    }

    // The entry "restore a backup": the file clicked in the work folder's
    // list, the warning answered Yes (the recorder's default), the preview
    // accepted when one is expected.
    void restaurar(const QString& p_strFichero, bool p_booPrevia) {
        const QString nombre = QFileInfo(p_strFichero).fileName();
        guion_.paso(QStringLiteral("F_ELEGIR"), [nombre](QWidget& v) {
            auto* lista = v.findChild<QListWidget*>(QStringLiteral("Archivo"));
            ASSERT_NE(lista, nullptr);
            const QList<QListWidgetItem*> encontrados = lista->findItems(nombre, Qt::MatchExactly);
            ASSERT_EQ(encontrados.size(), 1) << nombre.toStdString() << " is not listed";
            lista->scrollToItem(encontrados.first());
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                              lista->visualItemRect(encontrados.first()).center());
            GuionVentanas::pulsar(v, QStringLiteral("cmd"), 0);
        });
        if (p_booPrevia)
            guion_.paso(QStringLiteral("F_INFORME_CS"),
                        [](QWidget& v) { GuionVentanas::pulsar(v, QStringLiteral("Cmd"), 0); });
        mdi_->mnuRecuperarCS->trigger();
    }

    // A Jet copy of the working database, as the Windows editions kept it.
    QByteArray imagenJet() {
        QTemporaryDir carpetaJet;
        const QString imagen = carpetaJet.filePath(QStringLiteral("TD560W04.mdb"));
        QString error;
        EXPECT_TRUE(testsupport::writeJetCopy(base_, imagen, testsupport::JetVersion::Jet4, &error))
            << error.toStdString();
        return testsupport::fileBytes(imagen);
    }

    // A backup such as the Windows editions made, in the work folder under
    // the name the restore lists: the backup writer over a Jet copy of the
    // working database (cut short inside its last page when `p_booDanada`).
    void copiaConImagenJet(bool p_booDanada) {
        const QByteArray imagen = imagenJet();
        ASSERT_FALSE(imagen.isEmpty());
        copiaConImagen(p_booDanada ? imagen.left(imagen.size() - 100) : imagen);
    }

    // The same backup over the image `p_Imagen`.
    void copiaConImagen(const QByteArray& p_Imagen) {
        QTemporaryDir carpetaJet;
        ASSERT_TRUE(carpetaJet.isValid());
        QFile f(carpetaJet.filePath(QStringLiteral("TD560W04.mdb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(p_Imagen), p_Imagen.size());
        f.close();
        backupmgr::clsGestorCopiaSeguridad escritor;
        escritor.strIdioma = QStringLiteral("C");
        escritor.strClave = backupmgr::clsMenuCopiaSeguridad::strClaveCopia();
        escritor.strModelo = QStringLiteral("560");
        escritor.intEjercicio = 2005;
        escritor.strRuta = carpetaJet.path();
        ASSERT_TRUE(escritor.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb")));
        guion_.paso(QStringLiteral("F_GUARDAR"),
                    [](QWidget& v) { GuionVentanas::pulsar(v, QStringLiteral("cmd"), 0); });
        QString fichero;
        bool cancelado = false;
        ASSERT_TRUE(escritor.booSalvar(fichero, cancelado));
        ASSERT_FALSE(cancelado);
        QFile::remove(copia());
        ASSERT_TRUE(QFile::copy(fichero, copia()));
    }

    HijaDeclarantes* abrirHija() {
        auto* hija = new HijaDeclarantes(servicios_);
        QMdiSubWindow* marco = mdi_->areaHijas()->addSubWindow(hija);
        marco->setAttribute(Qt::WA_DeleteOnClose);
        marco->show();
        return hija;
    }

    void cerrarHijas() {
        for (QMdiSubWindow* marco : mdi_->areaHijas()->subWindowList()) marco->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString trabajo_, base_;
    QStringList respaldadas_;
};

TEST_F(MenusCopia, ABackupAndARestoreThroughTheMenusBringTheWorkingDatabaseBack) {
    HijaDeclarantes* hija = abrirHija();
    EXPECT_EQ(hija->lblCuenta->text(), QStringLiteral("Declarantes en la base de trabajo: 3"));

    hacerCopia();
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, mdi_->windowTitle());
    EXPECT_EQ(cajas_.requests()[0].text, texto(15) + QStringLiteral(" ") + copia());
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Information);
    ASSERT_TRUE(QFileInfo::exists(copia()));
    // Open again after the backup: the program goes on writing.
    ejecutar(QStringLiteral("DELETE FROM DECLARACION560 WHERE CONTADOR > 2"));
    ejecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'Cambiado' WHERE NIF = '11111110H'"));
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('99999999R', 'Nuevo')"));
    const QStringList cambiadas = filas();
    ASSERT_NE(cambiadas, respaldadas_);
    hija->Refrescar();
    EXPECT_EQ(hija->lblCuenta->text(), QStringLiteral("Declarantes en la base de trabajo: 4"));
    const int lecturas = hija->intLecturas;

    cajas_.clear();
    restaurar(copia(), true);
    EXPECT_EQ(guion_.vistas().mid(1), (QStringList{"F_GUARDAR", "F_ELEGIR", "F_INFORME_CS"}));
    ASSERT_FALSE(cajas_.requests().empty());
    EXPECT_EQ(cajas_.requests().back().text, texto(16)) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests().back().title, mdi_->windowTitle());
    // The warning of the file choice and the end; nothing failed.
    EXPECT_EQ(cajas_.requests().size(), 2u) << cajas_.texts().join('\n').toStdString();

    EXPECT_EQ(filas(), respaldadas_);
    // The open window read the restored database.
    EXPECT_EQ(hija->intLecturas, lecturas + 1);
    EXPECT_EQ(hija->lblCuenta->text(), QStringLiteral("Declarantes en la base de trabajo: 3"));
    // Writable again, the previous database kept as its safety copy, the
    // copy for the conversion gone, and shared access back: the network
    // database takes record locks again.
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('88888888Y', 'Tras recuperar')"));
    EXPECT_TRUE(QFileInfo::exists(platform::joinPath(trabajo_, "_bak/TD560W041.BAK")));
    EXPECT_TRUE(QDir(folder_.tempFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty())
        << QDir(folder_.tempFolder()).entryList(QDir::Files).join(' ').toStdString();
    EXPECT_TRUE(servicios_.goGestorRed->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H")));
    servicios_.goGestorRed->Desbloquear(QStringLiteral("DECLARANTE"), QStringLiteral("11111111H"));

    retdesk_tests::capturar(*mdi_, QStringLiteral("MDI_tras_recuperar"));
    cerrarHijas();
}

// A backup the Windows editions made holds a Jet image of the working
// database: the backup writer over a Jet copy of it. Its preview and its
// restore bring it into this program's form, with its declarants and
// returns, and nothing is left in the temporary folder.
TEST_F(MenusCopia, ABackupHoldingAJetImageIsRestoredIntoOurForm) {
    copiaConImagenJet(false);
    ejecutar(QStringLiteral("DELETE FROM DECLARACION560"));
    ejecutar(QStringLiteral("DELETE FROM PERSONAS"));
    ASSERT_NE(filas(), respaldadas_);

    cajas_.clear();
    restaurar(copia(), true);
    EXPECT_EQ(guion_.vistas().mid(1), (QStringList{"F_GUARDAR", "F_ELEGIR", "F_INFORME_CS"}));
    ASSERT_FALSE(cajas_.requests().empty());
    EXPECT_EQ(cajas_.requests().back().text, texto(16)) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(filas(), respaldadas_);
    // Our own form now: the program's saved queries are there.
    EXPECT_TRUE(leerConAlmacen(servicios_, QStringLiteral("SELECT COUNT(*) FROM RESUMEN_DECLARANTES")).has_value());
    EXPECT_FALSE(platform::looksLikeJet(base_));
    EXPECT_TRUE(QDir(folder_.tempFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty())
        << QDir(folder_.tempFolder()).entryList(QDir::Files).join(' ').toStdString();
}

// A Jet image that cannot be read is said plainly and nothing is restored.
TEST_F(MenusCopia, ABackupHoldingADamagedJetImageRestoresNothing) {
    copiaConImagenJet(true);
    ejecutar(QStringLiteral("DELETE FROM PERSONAS"));
    const QStringList cambiadas = filas();
    cajas_.clear();
    restaurar(copia(), false);
    const QString textos = cajas_.texts().join('\n');
    EXPECT_TRUE(textos.contains(QStringLiteral("Puede que el archivo esté dañado"))) << textos.toStdString();
    EXPECT_FALSE(cajas_.texts().contains(texto(16))) << textos.toStdString();
    EXPECT_EQ(filas(), cambiadas);
    EXPECT_FALSE(QFileInfo::exists(platform::joinPath(trabajo_, "_bak/TD560W041.BAK")));
    EXPECT_TRUE(QDir(folder_.tempFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty())
        << QDir(folder_.tempFolder()).entryList(QDir::Files).join(' ').toStdString();
}

// Jet images damaged as a failing disk leaves them (bytes changed in the
// catalogue, the property data, a table definition; cut at a few pages):
// the preview says, naming the backup the user chose, that the file is
// damaged, within the conversion's bound; nothing is restored and nothing
// is left in the temporary folder.
TEST_F(MenusCopia, ADamagedJetImageIsSaidToBeDamagedNamingTheBackup) {
    const QByteArray buena = imagenJet();
    ASSERT_FALSE(buena.isEmpty());
    std::vector<testsupport::DamagedJet> danadas =
        testsupport::damagedJetFiles(buena, testsupport::JetVersion::Jet4, false);
    for (const int paginas : {1, 3, 6})
        danadas.push_back({QStringLiteral("cut after %1 pages").arg(paginas), buena.left(paginas * 4096)});
    ejecutar(QStringLiteral("DELETE FROM PERSONAS WHERE NIF = '11111110H'"));
    const QStringList cambiadas = filas();
    for (const testsupport::DamagedJet& d : danadas) {
        SCOPED_TRACE(d.name.toStdString());
        copiaConImagen(d.bytes);
        const QByteArray antes = testsupport::fileBytes(copia());
        cajas_.clear();
        QElapsedTimer reloj;
        reloj.start();
        restaurar(copia(), false);
        EXPECT_LT(reloj.elapsed(), platform::jetConversionBounds(d.bytes.size()).milliseconds + 5000);
        QStringList danos;
        for (const QString& t : cajas_.texts())
            if (t.contains(QStringLiteral("Puede que el archivo esté dañado"))) danos << t;
        ASSERT_EQ(danos.size(), 1) << cajas_.texts().join('\n').toStdString();
        EXPECT_TRUE(danos[0].contains(QStringLiteral("'") + copia() + QStringLiteral("'"))) << danos[0].toStdString();
        EXPECT_FALSE(danos[0].contains(QStringLiteral("ORIGEN.MDB")));
        // The warning of the file choice, then that one box.
        EXPECT_EQ(cajas_.requests().size(), 2u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(cajas_.texts().join('\n').contains(QStringLiteral("no ser una copia de seguridad")));
        EXPECT_EQ(filas(), cambiadas);
        EXPECT_EQ(testsupport::fileBytes(copia()), antes);
        EXPECT_TRUE(QDir(folder_.tempFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            << QDir(folder_.tempFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
        ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    }
    EXPECT_FALSE(QFileInfo::exists(platform::joinPath(trabajo_, "_bak/TD560W041.BAK")));
}

// A backup of an earlier version of the working database comes back in the
// current design, with its declarants and returns.
TEST_F(MenusCopia, ARestoredDatabaseOfAnEarlierVersionIsConverted) {
    const auto version = leerConAlmacen(servicios_, QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION"));
    ASSERT_TRUE(version && !version->isEmpty());
    ejecutar(QStringLiteral("DELETE FROM T_VERSION WHERE NUMERO = ") + version->first());
    ASSERT_NE(leerConAlmacen(servicios_, QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION")), version);
    hacerCopia();
    ASSERT_EQ(cajas_.texts(), QStringList{texto(15) + QStringLiteral(" ") + copia()});
    ejecutar(QStringLiteral("DELETE FROM PERSONAS"));
    ejecutar(QStringLiteral("INSERT INTO T_VERSION (NUMERO) VALUES (") + version->first() + QStringLiteral(")"));

    cajas_.clear();
    restaurar(copia(), true);
    EXPECT_EQ(cajas_.texts().last(), texto(16)) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(filas(), respaldadas_);
    EXPECT_EQ(leerConAlmacen(servicios_, QStringLiteral("SELECT MAX(NUMERO) FROM T_VERSION")), version);
    EXPECT_TRUE(QDir(folder_.tempFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty())
        << QDir(folder_.tempFolder()).entryList(QDir::Files).join(' ').toStdString();
}

// A backup the library refuses (its check comes before anything is
// replaced): message 18, the working database open and as it was.
TEST_F(MenusCopia, ARefusedRestoreLeavesTheDatabaseOpenAndUnchanged) {
    hacerCopia();
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    QFile f(copia());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray buena = f.readAll();
    f.close();
    ejecutar(QStringLiteral("DELETE FROM DECLARACION560 WHERE CONTADOR = 1"));
    const QStringList actuales = filas();

    const struct {
        const char* nombre;
        std::function<void(QByteArray&)> estropear;
        const char* motivo;
    } casos[] = {
        {"corrupt_image",
         [](QByteArray& c) {
             for (qsizetype i = 300; i < c.size() - 10; i += 97) c[i] = static_cast<char>(c[i] ^ 0x5A);
         },
         "dañada_corrupt_image.KVO' está dañada"},
        {"wrong_key", [](QByteArray& c) { c.replace(10, 16, "COP_560/561_2004"); }, "La clave no coincide"},
        {"truncated", [](QByteArray& c) { c.chop(c.size() / 3); }, "le faltan datos al final"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QByteArray datos = buena;
        caso.estropear(datos);
        const QString fichero = platform::joinPath(trabajo_, QStringLiteral("dañada_%1.KVO").arg(caso.nombre));
        QFile g(fichero);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly) && g.write(datos) == datos.size());
        g.close();
        cajas_.clear();
        restaurar(fichero, false);
        const QString textos = cajas_.texts().join('\n');
        EXPECT_TRUE(textos.contains(QString::fromUtf8(caso.motivo))) << textos.toStdString();
        ASSERT_FALSE(cajas_.requests().empty());
        EXPECT_EQ(cajas_.requests().back().text, texto(18));
        EXPECT_FALSE(cajas_.texts().contains(texto(16)));
        EXPECT_EQ(filas(), actuales);
        EXPECT_FALSE(QFileInfo::exists(platform::joinPath(trabajo_, "_bak")));
    }
    ejecutar(QStringLiteral("DELETE FROM DECLARACION560 WHERE CONTADOR = 2"));
    EXPECT_TRUE(mdi_->isVisible());
}

// Another copy of the program running on the same work folder: both
// entries say so (message 6) and change nothing.
TEST_F(MenusCopia, WithAnotherCopyRunningBothEntriesAreRefused) {
    QProcess otra;
    otra.setProgram(QStringLiteral(RD_RETDESK_HELPERS_DIR "/gestorred_par"));
    otra.setArguments({folder_.mainFolder(), platform::joinPath(trabajo_, "_Usuarios"),
                       platform::findExisting(platform::joinPath(trabajo_, "QX56004_RED.MDB"))});
    otra.start();
    ASSERT_TRUE(otra.waitForStarted(10000));
    ASSERT_TRUE(otra.waitForReadyRead(10000));
    ASSERT_TRUE(QString::fromUtf8(otra.readLine()).trimmed().endsWith(QStringLiteral("|1|1")));

    for (QAction* entrada : {mdi_->mnuHacerCS, mdi_->mnuRecuperarCS}) {
        SCOPED_TRACE(entrada->objectName().toStdString());
        cajas_.clear();
        entrada->trigger();
        ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
        EXPECT_EQ(cajas_.requests()[0].text, texto(6));
        EXPECT_EQ(cajas_.requests()[0].title, mdi_->windowTitle());
        EXPECT_EQ(filas(), respaldadas_);
    }
    EXPECT_EQ(guion_.vistas(), QStringList{QStringLiteral("F_ESCUDO")}) << "no dialog opened";
    EXPECT_FALSE(QFileInfo::exists(copia()));
    otra.write("fin\n");
    EXPECT_TRUE(otra.waitForFinished(10000));
}

// The working database cannot be opened again after the backup (its file
// gave way to a folder while the file dialog was open): after the
// library's critical box the program ends, child windows and all.
TEST_F(MenusCopia, AWorkingDatabaseThatCannotBeOpenedAgainEndsTheProgram) {
    abrirHija();
    guion_.paso(QStringLiteral("F_GUARDAR"), [this](QWidget& v) {
        ASSERT_TRUE(QFile::rename(base_, base_ + QStringLiteral(".aparte")));
        ASSERT_TRUE(QDir().mkdir(base_));
        GuionVentanas::pulsar(v, QStringLiteral("cmd"), 0);
    });
    mdi_->mnuHacerCS->trigger();
    ASSERT_FALSE(cajas_.requests().empty());
    EXPECT_EQ(cajas_.requests().back().kind, platform::MessageKind::Critical)
        << cajas_.texts().join('\n').toStdString();
    EXPECT_TRUE(cajas_.texts().join('\n').contains(texto(17))) << cajas_.texts().join('\n').toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal(), nullptr);
    globalesLiberados();
    QDir().rmdir(base_);
    QFile::rename(base_ + QStringLiteral(".aparte"), base_);
    // Nothing of the program holds the working database any more.
    platform::Database libre;
    EXPECT_TRUE(libre.open(base_, true, false)) << libre.lastError().description().toStdString();
}

}  // namespace
