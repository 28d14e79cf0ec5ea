// The entry of the main window's backup and restore menus, with a host of
// the test's own standing in for the main window: exclusive access, the
// working database closed around the operation and opened again (and that
// checked), the conversion, the messages, and the previous database put
// back whenever a restore cannot be finished.
#include "backupmgr/clsMenuCopiaSeguridad.h"
#include "backupmgr/tests/PruebasCopia.h"

#include "common/platform/Database.h"
#include "common/platform/Snapshot.h"
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace backupmgr_tests {
namespace {

using backupmgr::clsMenuCopiaSeguridad;
using Resultado = clsMenuCopiaSeguridad::Resultado;

// Records each call the menu makes and fails on demand, while opening and closing a real database,
// so the tests can check both the order of steps and the state of the files.
class AnfitrionPrueba : public backupmgr::InterfazAnfitrionCopia {
public:
    // Takes the path of the reference database, from which strMensaje reads the message texts.
    explicit AnfitrionPrueba(QString p_strReferencia) : m_strReferencia(std::move(p_strReferencia)) {}

    // Calls are logged before their outcome is decided, so refused and failed ones appear too.
    // Tests compare the whole list, which makes an extra or misplaced step fail.
    QStringList llamadas;
    bool booExclusivo = true;
    bool booCerrar = true;
    int intFallosApertura = 0;  // the next openings that fail
    bool booConversionFalla = false;
    // Kept so that a test can check, after the restore, that the file handed to the conversion is
    // gone.
    QString strOrigenConversion;
    platform::Database base;

    bool booConectarAccesoExclusivo() override {
        llamadas << QStringLiteral("exclusivo");
        return booExclusivo;
    }
    void ConectarAccesoCompartido() override { llamadas << QStringLiteral("compartido"); }
    void CerrarBaseDatosTrabajo() override {
        llamadas << QStringLiteral("cerrar");
        // With booCerrar false the call is logged but the database stays open, like a host that
        // could not let go of it.
        if (booCerrar) base.close();
    }
    bool booAbrirBaseDatosTrabajo(const QString& p_strRuta) override {
        // Only the file name is logged, since the folder is a temporary one that differs between
        // runs.
        llamadas << QStringLiteral("abrir ") + QFileInfo(p_strRuta).fileName();
        // Counts down one failure per opening: with 1, the first opening fails and the next one
        // really opens the file.
        if (intFallosApertura > 0) {
            --intFallosApertura;
            return false;
        }
        return base.open(p_strRuta, false, false);
    }
    // A database of the current version: copied back unchanged.
    bool booConvertirBaseDatos(const QString& p_strOrigen, const QString& p_strDestino) override {
        llamadas << QStringLiteral("convertir");
        strOrigenConversion = p_strOrigen;
        EXPECT_TRUE(QFileInfo::exists(p_strOrigen));
        if (booConversionFalla) return false;
        // QFile::copy does not overwrite, so the destination goes first. If there is no file at
        // the destination, remove returns false and the conversion counts as failed.
        return QFile::remove(p_strDestino) && QFile::copy(p_strOrigen, p_strDestino);
    }
    void RefrescarVentanas() override { llamadas << QStringLiteral("refrescar"); }
    QString strMensaje(int p_intCodigo) override {
        // Opened anew for each message, apart from the working database, so texts can be read
        // while that one is closed. A reference that cannot be opened or a code without a row
        // gives an empty string.
        platform::Database referencia;
        if (!referencia.open(m_strReferencia, false, true)) return QString();
        platform::Snapshot s = referencia.openSnapshot(
            QStringLiteral("SELECT TXT_CAS FROM MENSAJES WHERE OBJETO = 'PAN' AND CODIGO = ?"), {p_intCodigo});
        return s.isOpen() && !s.eof() ? s.value(0) : QString();
    }
    QString strTitulo() override { return QStringLiteral("Veltranialdea - 560 - 2005"); }

private:
    QString m_strReferencia;
};

// The tests drive menu_ as the main window would, with a Guion answering the dialogs, and judge
// the result by the host's log, the messages and the database on disk.
class MenuCopiaTest : public ::testing::Test {
protected:
    void SetUp() override {
        mensajes().clear();
        trabajo_ = folder_.mainFolder();
        // The database must exist before the host opens it below, because the menu expects to
        // start with the working database open.
        base_ = trabajo_ + QStringLiteral("/TD560W04.mdb");
        ASSERT_TRUE(crearBaseTrabajo(base_, 3, 2));
        menu_.strIdioma = QStringLiteral("C");
        menu_.strCarpetaTrabajo = trabajo_;
        menu_.strCarpetaPrincipal = folder_.mainFolder();
        ASSERT_TRUE(anfitrion_.base.open(base_, false, false));
    }
    // The path a backup is expected to take when the save dialog is accepted as it stands.
    QString copia() const { return trabajo_ + QStringLiteral("/Copia Seguridad 560 2005.KVO"); }
    Resultado guardar() {
        // The steps are laid down before the call, since Guardar does not return until its dialog
        // has been answered.
        Guion guion;
        guion.paso(QStringLiteral("F_GUARDAR"), aceptarGuardar());
        return menu_.Guardar();
    }
    // Pass false for p_booPrevia when the backup is refused before the F_INFORME_CS dialog, so
    // that no answer is prepared for a window that never appears.
    Resultado restaurar(const QString& p_strCopia, bool p_booPrevia = true) {
        Guion guion;
        guion.paso(QStringLiteral("F_ELEGIR"), elegirCopia(p_strCopia));
        if (p_booPrevia) guion.paso(QStringLiteral("F_INFORME_CS"), aceptarInforme());
        return menu_.Restaurar();
    }
    // The working database moves on after the backup.
    void cambiarBase() {
        // Emptying PERSONAS makes the current database differ from the backup, so a test can tell
        // which of the two is in place afterwards.
        ASSERT_TRUE(anfitrion_.base.execute(QStringLiteral("DELETE FROM PERSONAS")));
        // The rows and the bytes of the state a failed restore has to bring back; the safety copy
        // is compared with the same bytes.
        despues_ = filasDe(base_);
        bytesDespues_ = leer(base_);
        // Forgets what the backup logged, so the checks that follow see the restore alone.
        mensajes().clear();
        anfitrion_.llamadas.clear();
    }
    // Expected texts come from the same source the menu is given, so the tests hold codes and not
    // wording.
    QString texto(int n) { return anfitrion_.strMensaje(n); }

    // The order of these members matters: the host takes its reference path from folder_, and
    // menu_ is built on the host, so each must be declared after what it uses.
    testsupport::TempMainFolder folder_;
    QString trabajo_, base_;
    AnfitrionPrueba anfitrion_{folder_.path(QStringLiteral("TD560R04.MDB"))};
    clsMenuCopiaSeguridad menu_{anfitrion_};
    QStringList despues_;
    QByteArray bytesDespues_;
};

TEST_F(MenuCopiaTest, WithoutExclusiveAccessNothingIsClosed) {
    anfitrion_.booExclusivo = false;
    // No Guion is needed, because access is refused before a dialog opens.
    EXPECT_EQ(menu_.Guardar(), Resultado::Denegada);
    EXPECT_EQ(menu_.Restaurar(), Resultado::Denegada);
    // There is no "compartido" either: shared access is given back only after exclusive access was
    // obtained.
    EXPECT_EQ(anfitrion_.llamadas, (QStringList{"exclusivo", "exclusivo"}));
    ASSERT_EQ(mensajes().requests().size(), 2u);
    EXPECT_EQ(mensajes().requests()[0].title, QStringLiteral("Veltranialdea - 560 - 2005"));
    EXPECT_EQ(mensajes().requests()[0].text, texto(6));
    EXPECT_TRUE(anfitrion_.base.isOpen());
}

TEST_F(MenuCopiaTest, ABackupClosesTheDatabaseAndOpensItAgain) {
    EXPECT_EQ(guardar(), Resultado::Hecha) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(anfitrion_.llamadas, (QStringList{"exclusivo", "cerrar", "abrir TD560W04.mdb", "compartido"}));
    EXPECT_EQ(menu_.strFicheroCopia(), copia());
    EXPECT_EQ(mensajes().texts(), QStringList{texto(15) + QStringLiteral(" ") + copia()});
    // The key occupies 16 bytes from offset 10 of the backup file.
    EXPECT_EQ(leer(copia()).mid(10, 16), QByteArray("COP_560/561_2005"));
    EXPECT_TRUE(anfitrion_.base.isOpen());
    EXPECT_TRUE(menu_.booBaseDatosAbierta());
}

TEST_F(MenuCopiaTest, AMenuChosenAgainWhileItsOperationWaitsIsRefused) {
    Guion guion;
    // This step runs while the outer Guardar is still waiting on its dialog, so both inner calls
    // arrive in the middle of an operation.
    guion.paso(QStringLiteral("F_GUARDAR"), [this](QWidget& v) {
        EXPECT_EQ(menu_.Guardar(), Resultado::Denegada);
        EXPECT_EQ(menu_.Restaurar(), Resultado::Denegada);
        // Without this the dialog would stay open and the outer call would go on waiting.
        cancelar()(v);
    });
    EXPECT_EQ(menu_.Guardar(), Resultado::Cancelada);
    // A single "exclusivo" shows that the inner calls were turned away before the host was asked
    // for anything.
    EXPECT_EQ(anfitrion_.llamadas, (QStringList{"exclusivo", "cerrar", "abrir TD560W04.mdb", "compartido"}));
}

TEST_F(MenuCopiaTest, ACancelledBackupSaysNothingAndReopens) {
    Guion guion;
    guion.paso(QStringLiteral("F_GUARDAR"), cancelar());
    EXPECT_EQ(menu_.Guardar(), Resultado::Cancelada);
    EXPECT_TRUE(mensajes().requests().empty());
    EXPECT_TRUE(anfitrion_.base.isOpen());
}

TEST_F(MenuCopiaTest, ARestoreConvertsRefreshesAndReportsOnlyWhenItFinished) {
    // Taken before the backup, as the rows the restore must bring back.
    const QStringList respaldadas = filasDe(base_);
    ASSERT_EQ(guardar(), Resultado::Hecha);
    cambiarBase();
    EXPECT_EQ(restaurar(copia()), Resultado::Hecha) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    // The conversion comes while the database is closed, and the windows are refreshed only after
    // it has opened again, since they would otherwise have nothing to read.
    EXPECT_EQ(anfitrion_.llamadas,
              (QStringList{"exclusivo", "cerrar", "convertir", "abrir TD560W04.mdb", "refrescar", "compartido"}));
    EXPECT_EQ(mensajes().texts().last(), texto(16));
    EXPECT_FALSE(QFileInfo::exists(anfitrion_.strOrigenConversion)) << "the copy for the conversion is removed";
    EXPECT_EQ(filasDe(base_), respaldadas);
    EXPECT_TRUE(anfitrion_.base.isOpen());
    // The safety copy holds the database as it was just before the restore, with PERSONAS emptied,
    // and not the state that was backed up.
    EXPECT_EQ(leer(trabajo_ + QStringLiteral("/_bak/TD560W041.BAK")), bytesDespues_);
}

TEST_F(MenuCopiaTest, AFailedConversionPutsThePreviousDatabaseBack) {
    ASSERT_EQ(guardar(), Resultado::Hecha);
    cambiarBase();
    anfitrion_.booConversionFalla = true;
    EXPECT_EQ(restaurar(copia()), Resultado::Fallida);
    EXPECT_EQ(mensajes().texts().last(), texto(18));
    EXPECT_FALSE(mensajes().texts().contains(texto(16)));
    EXPECT_FALSE(anfitrion_.llamadas.contains(QStringLiteral("refrescar")));
    EXPECT_TRUE(anfitrion_.base.isOpen());
    // Closed before its bytes are read, so the comparison is made on a file the host no longer
    // holds open.
    anfitrion_.base.close();
    EXPECT_EQ(leer(base_), bytesDespues_);
}

TEST_F(MenuCopiaTest, ARestoredDatabaseThatCannotBeOpenedIsReplacedByThePreviousOne) {
    ASSERT_EQ(guardar(), Resultado::Hecha);
    cambiarBase();
    // One failure hits the restored database; the second opening, of the previous one put back
    // under the same name, succeeds. That is why "abrir" appears twice in the log and "refrescar"
    // not at all.
    anfitrion_.intFallosApertura = 1;
    EXPECT_EQ(restaurar(copia()), Resultado::Fallida);
    EXPECT_EQ(anfitrion_.llamadas, (QStringList{"exclusivo", "cerrar", "convertir", "abrir TD560W04.mdb",
                                                "abrir TD560W04.mdb", "compartido"}));
    EXPECT_EQ(mensajes().texts().last(), texto(18));
    EXPECT_TRUE(menu_.booBaseDatosAbierta());
    EXPECT_EQ(filasDe(base_), despues_);
}

TEST_F(MenuCopiaTest, ADatabaseThatCannotBeOpenedAgainIsReported) {
    // More failures than one, so that a repeated attempt would not open the database either.
    anfitrion_.intFallosApertura = 5;
    // The backup file itself was made, so the result is still Hecha; the lost database is told by
    // booBaseDatosAbierta and by a critical box.
    EXPECT_EQ(guardar(), Resultado::Hecha);
    EXPECT_FALSE(menu_.booBaseDatosAbierta());
    ASSERT_FALSE(mensajes().requests().empty());
    EXPECT_EQ(mensajes().requests().back().kind, platform::MessageKind::Critical);
    EXPECT_TRUE(mensajes().requests().back().text.startsWith(
        QStringLiteral("No se ha podido abrir la base de datos de trabajo")));
}

TEST_F(MenuCopiaTest, ADatabaseTheHostLeftOpenIsNotReplaced) {
    ASSERT_EQ(guardar(), Resultado::Hecha);
    cambiarBase();
    // The host logs "cerrar" but keeps the file open, and the restore must notice this itself
    // before replacing anything.
    anfitrion_.booCerrar = false;
    EXPECT_EQ(restaurar(copia()), Resultado::Fallida);
    EXPECT_TRUE(mensajes().texts().join(QLatin1Char('\n')).contains(QStringLiteral("está abierto")));
    EXPECT_EQ(mensajes().texts().last(), texto(18));
    EXPECT_EQ(filasDe(base_), despues_);
}

TEST_F(MenuCopiaTest, ABackupOfAnotherYearIsRefusedByItsKey) {
    ASSERT_EQ(guardar(), Resultado::Hecha);
    QByteArray otra = leer(copia());
    // Puts the year 2004 in the key. The new text has the same 16 bytes as the old, so nothing
    // after it in the file moves.
    otra.replace(10, 16, "COP_560/561_2004");
    ASSERT_TRUE(escribir(copia(), otra));
    cambiarBase();
    EXPECT_EQ(restaurar(copia(), false), Resultado::Fallida);
    // Asserted, not just expected, because the texts at positions 1 and 2 are read next.
    ASSERT_GE(mensajes().texts().size(), 3);
    EXPECT_EQ(mensajes().texts()[1],
              QStringLiteral("La clave no coincide con la de ésta copia de seguridad (COP_560/561_2005)"));
    EXPECT_EQ(mensajes().texts()[2], texto(18));
    EXPECT_EQ(filasDe(base_), despues_);
}

}  // namespace
}  // namespace backupmgr_tests
