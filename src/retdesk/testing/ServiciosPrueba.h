#pragma once
// The program's shared objects made one by one, as start-up makes them, over
// a test's fresh copy of the main folder, without the start-up itself: no
// installation, no companion tool, no user slot, no main window. A test asks
// for the objects the window or class under test uses, and every other
// member stays unset, so that a use nobody expected fails under the test's
// eyes ("object not set") instead of being served by a started program.
//
//     testsupport::TempMainFolder folder_;
//     retdesk::ServiciosPrograma servicios_;
//     ...
//     retdesk_tests::ServiciosPrueba(folder_, servicios_).pantallas().mensajes();
//
// The reference database is opened for whatever is loaded from it, the
// working database is the main folder's own "TD560W04.mdb". Each loader adds
// a test failure when its object does not load.
#include "retdesk/Mdi.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modMain.h"
#include "retdesk/modProcedimientos.h"

#include "common/platform/MessageService.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/TempMainFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace retdesk_tests {

// The members of the shared objects that are set, by name, in the struct's
// order (the work folder when it is not empty).
inline QStringList miembrosHechos(const retdesk::ServiciosPrograma& p_Servicios) {
    QStringList hechos;
    const auto anotar = [&](bool p_booHecho, const char* p_strNombre) {
        if (p_booHecho) hechos << QString::fromLatin1(p_strNombre);
    };
    anotar(p_Servicios.goGestorPantallas != nullptr, "goGestorPantallas");
    anotar(p_Servicios.goGestorRed != nullptr, "goGestorRed");
    anotar(p_Servicios.goInterfazLectura != nullptr, "goInterfazLectura");
    anotar(p_Servicios.goInterfazEscritura != nullptr, "goInterfazEscritura");
    anotar(p_Servicios.goGestorMensajes != nullptr, "goGestorMensajes");
    anotar(p_Servicios.goGestorObjetos != nullptr, "goGestorObjetos");
    anotar(p_Servicios.Listas != nullptr, "Listas");
    anotar(p_Servicios.goGestorErrores != nullptr, "goGestorErrores");
    anotar(p_Servicios.goGestorValidaciones != nullptr, "goGestorValidaciones");
    anotar(p_Servicios.goGestorConexiones != nullptr, "goGestorConexiones");
    anotar(p_Servicios.goProcesadorFicheros != nullptr, "goProcesadorFicheros");
    anotar(!p_Servicios.gstrCarpetaTrabajo.isEmpty(), "gstrCarpetaTrabajo");
    return hechos;
}

// The members modelo() and presentacion() make, as miembrosHechos names
// them.
inline QStringList miembrosModelo() {
    return {QStringLiteral("goInterfazLectura"),
            QStringLiteral("goInterfazEscritura"),
            QStringLiteral("goGestorMensajes"),
            QStringLiteral("goGestorObjetos"),
            QStringLiteral("Listas"),
            QStringLiteral("goGestorErrores"),
            QStringLiteral("goGestorValidaciones"),
            QStringLiteral("goGestorConexiones")};
}
inline QStringList miembrosPresentacion() {
    QStringList miembros = miembrosModelo();
    miembros.prepend(QStringLiteral("goGestorPantallas"));
    miembros << QStringLiteral("goProcesadorFicheros") << QStringLiteral("gstrCarpetaTrabajo");
    return miembros;
}

// Lets events run until the condition holds; false when it still does not
// after p_intMs.
inline bool esperarHasta(const std::function<bool()>& p_Condicion, int p_intMs = 10000) {
    QElapsedTimer reloj;
    reloj.start();
    while (!p_Condicion()) {
        if (reloj.elapsed() > p_intMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

// The rows of a query on the working database, each row its fields joined
// by "|".
inline QStringList filasTrabajo(const retdesk::ServiciosPrograma& p_Servicios, const QString& p_strSQL) {
    ColeccionFilas colFilas;
    EXPECT_TRUE(p_Servicios.goInterfazEscritura->booRecuperarDatosSQL(p_strSQL, colFilas));
    QStringList resultado;
    for (const auto& fila : colFilas) {
        QStringList campos;
        for (const auto& c : fila.value) campos << c.value;
        resultado << campos.join('|');
    }
    return resultado;
}

class ServiciosPrueba {
public:
    ServiciosPrueba(const testsupport::TempMainFolder& p_Carpeta, retdesk::ServiciosPrograma& p_Servicios)
        : carpeta_(p_Carpeta),
          servicios_(p_Servicios) {}

    // The reference database, read only.
    ServiciosPrueba& lectura() {
        if (servicios_.goInterfazLectura) return *this;
        servicios_.goInterfazLectura = std::make_shared<storemgr::clsInterfazAlmacDAO36>();
        EXPECT_TRUE(servicios_.goInterfazLectura->booConectar(referencia(), false, true));
        return *this;
    }
    // The working database, shared and writable.
    ServiciosPrueba& escritura() {
        servicios_.goInterfazEscritura = std::make_shared<storemgr::clsInterfazAlmacDAO36>();
        EXPECT_TRUE(servicios_.goInterfazEscritura->booConectar(carpeta_.path("TD560W04.mdb"), false, false));
        return *this;
    }
    ServiciosPrueba& mensajes() {
        servicios_.goGestorMensajes = std::make_shared<msgmgr::clsGestorMensajes>();
        EXPECT_TRUE(servicios_.goGestorMensajes->booInicializar(referencia(), "CON", "CON").toBool());
        return *this;
    }
    ServiciosPrueba& pantallas() {
        lectura();
        servicios_.goGestorPantallas = std::make_shared<screenmgr::clsGestorPantallas>();
        EXPECT_TRUE(servicios_.goGestorPantallas->booCargarGestorPantallas(servicios_.goInterfazLectura.get()));
        return *this;
    }
    ServiciosPrueba& objetos() {
        lectura();
        servicios_.goGestorObjetos = std::make_shared<objmgr::clsgestorObjetos>();
        EXPECT_TRUE(servicios_.goGestorObjetos->booCargarGestorObjetos(*servicios_.goInterfazLectura));
        return *this;
    }
    // The fourteen code lists.
    ServiciosPrueba& listas() {
        lectura();
        servicios_.Listas = std::make_shared<storemgr::ColeccionListas>();
        EXPECT_TRUE(retdesk::booCargarListas(servicios_));
        return *this;
    }
    ServiciosPrueba& errores() {
        servicios_.goGestorErrores = std::make_shared<errmgr::clsGestorErrores>();
        servicios_.goGestorErrores->strTablaErrores = QStringLiteral("LISTA_ERRORES");
        servicios_.goGestorErrores->strTablaMaestroObjetos = QStringLiteral("MAESTRO_OBJETOS");
        servicios_.goGestorErrores->strTablaObjetos = QStringLiteral("OBJETOS");
        servicios_.goGestorErrores->strBDL = referencia();
        EXPECT_TRUE(servicios_.goGestorErrores->booInicializar());
        return *this;
    }
    // The SQL connections, with "PERSONAS" as the table the working
    // database shares with the other programs.
    ServiciosPrueba& conexiones() {
        lectura();
        servicios_.goGestorConexiones = std::make_shared<querymgr::clsGestorConexSQL>();
        EXPECT_TRUE(servicios_.goGestorConexiones->booCargarConexiones(servicios_.goInterfazLectura.get()));
        servicios_.goGestorConexiones->colTablasExternas.add(QStringLiteral("PERSONAS"));
        return *this;
    }

    // The return-form validator, over the object manager and the code
    // lists it is given (loaded here when the test has not).
    ServiciosPrueba& validaciones() {
        if (!servicios_.goGestorObjetos) objetos();
        if (!servicios_.Listas) listas();
        servicios_.goGestorValidaciones = std::make_shared<formval::clsGesVal560>();
        EXPECT_TRUE(servicios_.goGestorValidaciones->booInicializar(
            servicios_.goGestorObjetos, QStringLiteral("DECLARANTE"), QStringLiteral("DEC560"),
            QStringLiteral("Titulo"), servicios_.Listas));
        return *this;
    }
    // The record formats of the print module's data file, from the main
    // folder's own format file.
    ServiciosPrueba& ficheros() {
        servicios_.goProcesadorFicheros = std::make_shared<filemgr::clsProcesadorFicheros>();
        EXPECT_TRUE(servicios_.goProcesadorFicheros->booFormatos_Cargar(carpeta_.path("ModImp/_PRN/F_ENT.TXT")));
        return *this;
    }

    // The work folder: the main folder itself, as in a single-user
    // installation.
    ServiciosPrueba& trabajo() {
        servicios_.gstrCarpetaTrabajo = carpeta_.mainFolder();
        return *this;
    }

    // What the declarant and return objects use: the object manager, the
    // code lists, the validator, the errors, the SQL connections, the
    // messages and the working database (miembrosModelo()).
    ServiciosPrueba& modelo() {
        return objetos().listas().validaciones().errores().conexiones().mensajes().escritura();
    }
    // What the return form and its filing run use besides: the screens, the
    // print module's record formats and the work folder
    // (miembrosPresentacion()).
    ServiciosPrueba& presentacion() { return modelo().pantallas().ficheros().trabajo(); }

    // The program's INI file, named after this test program (not
    // "retdesk"): a copy of the shipped one, its first run done.
    ServiciosPrueba& ini() {
        const QString ini = retdesk::strFicheroINIPrograma();
        EXPECT_NE(QFileInfo(ini).fileName(), QStringLiteral("retdesk.INI"));
        QFile::remove(ini);
        EXPECT_TRUE(QFile::copy(carpeta_.path("retdesk.INI"), ini));
        EXPECT_TRUE(platform::writeProfileString(ini, QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                                                 QStringLiteral("N")));
        return *this;
    }

private:
    QString referencia() const { return carpeta_.path("TD560R04.MDB"); }

    const testsupport::TempMainFolder& carpeta_;
    retdesk::ServiciosPrograma& servicios_;
};

// The fixture of a class tested without the program started: a fresh main
// folder, the shared objects the test makes with ServiciosPrueba, and the
// message recorder. hechos() checks that exactly the members named were
// made, that no main window is open and that no box was shown.
class SinArranque : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    void hechos(const QStringList& p_Miembros) {
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(miembrosHechos(servicios_), p_Miembros);
        EXPECT_EQ(retdesk::Mdi::objVentanaPrincipal(), nullptr);
        ASSERT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    }

    testsupport::TempMainFolder folder_;
    retdesk::ServiciosPrograma servicios_;
    platform::ScopedMessageRecorder cajas_;
};

}  // namespace retdesk_tests
