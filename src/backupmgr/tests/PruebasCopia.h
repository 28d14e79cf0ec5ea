#pragma once
// What the backup library's tests share: a script that answers the windows
// the code under test opens, working databases with declarants and returns
// made from the shipped one, a reading of a database's rows, and the
// private operations of the manager the tests look at directly.

#include "backupmgr/clsGestorCopiaSeguridad.h"

#include "common/platform/MessageService.h"
#include "common/testing/GuionVentanas.h"
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace backupmgr {

// The manager's private operations, for the tests.
struct AccesoPruebasGestorCopia {
    static QString strAjustar(const QString& t, int w) { return clsGestorCopiaSeguridad::strAjustar(t, w); }
    static QString strComponerRutaCopia(const QString& a, const QString& b) {
        return clsGestorCopiaSeguridad::strComponerRutaCopia(a, b);
    }
    static QString strExtraerNombreBase(const QString& p) { return clsGestorCopiaSeguridad::strExtraerNombreBase(p); }
    static bool booCompararFicheros(clsGestorCopiaSeguridad& g, const QString& a, const QString& b) {
        return g.booCompararFicheros(a, b);
    }
    static bool booCompararBD(clsGestorCopiaSeguridad& g, QIODevice& copia, std::int64_t tamComp, const QString& fuente,
                              std::int64_t tamOrig) {
        return g.booCompararBD(copia, tamComp, fuente, tamOrig);
    }
};

}  // namespace backupmgr

namespace backupmgr_tests {

using backupmgr::clsGestorCopiaSeguridad;

inline const QString kClave = QStringLiteral("COP_560/561_2005");

// The windows of the code under test answered one after another, as a
// person would (common/testing/GuionVentanas.h).
using Guion = testsupport::GuionVentanas;

// Steps for the library's windows.
Guion::Accion aceptarGuardar(const QString& p_strNombre = QString());  // F_GUARDAR: optional name, then accept
Guion::Accion cancelar();                                              // cmd(1) / Cmd(1)
Guion::Accion elegirCopia(const QString& p_strFichero);  // F_ELEGIR: go to the folder, click the file, accept
Guion::Accion aceptarInforme();                          // F_INFORME_CS: Cmd(0)

// The shipped working database copied to p_strRuta, with declarants and
// returns: p_intDeclarantes persons, each with p_intDeclaraciones returns.
bool crearBaseTrabajo(const QString& p_strRuta, int p_intDeclarantes, int p_intDeclaraciones);
// Every row of the database's user tables as text, table by table in name
// order, rows in key order: what "equal row for row" compares.
QStringList filasDe(const QString& p_strBase);
QByteArray leer(const QString& p_strRuta);
bool escribir(const QString& p_strRuta, const QByteArray& p_Datos);
// The window drawn to "<test binary dir>/<name>.png"; false when it could
// not be saved.
bool guardarImagen(QWidget* p_Ventana, const QString& p_strNombre);

// The recorder the test main installed.
platform::MessageRecorder& mensajes();

// A main folder of the test's own and a work folder in it, "Datos de
// trabajo" (blanks and lower case: upper-casing it, as the original did,
// would name nothing), holding a working database of 3 declarants with 2
// returns each.
class CarpetaCopiaTest : public ::testing::Test {
protected:
    void SetUp() override {
        mensajes().clear();
        trabajo_ = folder_.root() + QStringLiteral("/Datos de trabajo");
        ASSERT_TRUE(QDir().mkpath(trabajo_));
        base_ = trabajo_ + QStringLiteral("/TD560W04.mdb");
        ASSERT_TRUE(crearBaseTrabajo(base_, 3, 2));
    }

    void preparar(clsGestorCopiaSeguridad& g, const QString& p_strRuta) {
        g.strIdioma = QStringLiteral("C");
        g.strClave = kClave;
        g.strModelo = QStringLiteral("560");
        g.intEjercicio = 2005;
        g.strRuta = p_strRuta;
        g.strBDLectura = folder_.path(QStringLiteral("TD560R04.MDB"));
        g.strFIni = folder_.path(QStringLiteral("retdesk.INI"));
    }

    // A backup of the working folder's files through the save road, the
    // dialog answered with the default name; its path.
    QString hacerCopia(const QStringList& p_colFicheros = {QStringLiteral("|TD560W04.mdb")}) {
        clsGestorCopiaSeguridad g;
        preparar(g, trabajo_);
        for (const QString& f : p_colFicheros)
            g.booAgregarFichero(f.section(QLatin1Char('|'), 0, 0), f.section(QLatin1Char('|'), 1));
        QString fichero;
        bool cancelado = true;
        {
            Guion guion;
            guion.paso(QStringLiteral("F_GUARDAR"), aceptarGuardar());
            EXPECT_TRUE(g.booSalvar(fichero, cancelado)) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_FALSE(cancelado);
        return fichero;
    }

    // Restores p_strCopia into p_strRuta, answering the choice and the
    // preview; the result and the cancelled flag.
    bool restaurar(const QString& p_strRuta, const QString& p_strCopia, bool& p_booCancelado, bool p_booPrevia = true,
                   const QStringList& p_colFicheros = {QStringLiteral("|TD560W04.mdb")}) {
        clsGestorCopiaSeguridad g;
        preparar(g, p_strRuta);
        g.colConsultas = {QStringLiteral("RESUMEN_DECLARANTES")};
        for (const QString& f : p_colFicheros)
            g.booAgregarFichero(f.section(QLatin1Char('|'), 0, 0), f.section(QLatin1Char('|'), 1));
        Guion guion;
        guion.paso(QStringLiteral("F_ELEGIR"), elegirCopia(p_strCopia));
        if (p_booPrevia) guion.paso(QStringLiteral("F_INFORME_CS"), aceptarInforme());
        p_booCancelado = false;
        return g.booRestaurar(p_booCancelado);
    }

    // Files left in the folder that the operation should not have left.
    QStringList restos(const QString& p_strCarpeta) {
        QStringList encontrados;
        QDirIterator it(p_strCarpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (QFileInfo(f).fileName().startsWith(QLatin1Char('.'))) encontrados << f;
        }
        return encontrados;
    }

    testsupport::TempMainFolder folder_;
    QString trabajo_;
    QString base_;
};

}  // namespace backupmgr_tests
