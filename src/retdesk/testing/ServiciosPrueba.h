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
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/testing/TempMainFolder.h"

#include <QStringList>
#include <gtest/gtest.h>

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

private:
    QString referencia() const { return carpeta_.path("TD560R04.MDB"); }

    const testsupport::TempMainFolder& carpeta_;
    retdesk::ServiciosPrograma& servicios_;
};

}  // namespace retdesk_tests
