/*
 * Google Test fixture that opens a reference and a working database before each test, then loads
 * the object dictionary and the connections from the reference one. Tests derived from it start
 * with both managers loaded and can call conjunto() for a filled object set to generate statements
 * from. A failed step in the set-up keeps the test body from running.
 */
#pragma once
// The SQL connection manager's tests stand on real databases: the
// reference fixture (object dictionary and connections) read through one
// database storage, the working fixture written through another.

#include "objmgr/clsgestorObjetos.h"
#include "querymgr/clsGestorConexSQL.h"
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "common/testing/AlmacenPrueba.h"

#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

namespace prueba {

class ConexionesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lives only as long as SetUp, so a test that wants to examine boxes needs a recorder of
        // its own.
        platform::ScopedMessageRecorder cajas;
        ASSERT_TRUE(referencia_.booConectar(copiaReferencia_.path(), false, true));
        ASSERT_TRUE(trabajo_.booConectar(copiaTrabajo_.path(), false, false));
        ASSERT_TRUE(objetos_.booCargarGestorObjetos(referencia_));
        ASSERT_TRUE(conexiones_.booCargarConexiones(&referencia_));
        // Catches a load that returned true but still showed a box; the titles are printed to tell
        // which step it was.
        ASSERT_TRUE(cajas.requests().empty()) << cajas.titles().join(u',').toStdString();
    }

    // An object set with a CLIENTE and a CUENTA holding the values of a row
    // that tests every kind of value.
    objmgr::ConjuntoObjetos conjunto() const {
        // The checks below are EXPECT and not ASSERT because a fatal assertion can only be used in
        // a function that returns void.
        objmgr::ConjuntoObjetos datos;
        objmgr::InstanciaObjeto cliente, cuenta;
        EXPECT_TRUE(objetos_.booCrearObjeto(QStringLiteral("CLIENTE"), cliente));
        EXPECT_TRUE(objetos_.booCrearObjeto(QStringLiteral("CUENTA"), cuenta));
        EXPECT_TRUE(objetos_.AsignarValor(QStringLiteral("CLIENTE"), QStringLiteral("NIF"), QStringLiteral("12345678Z"),
                                          cliente));
        // The apostrophe would end a quoted SQL text early if the value were pasted into the
        // statement, and the accented letters show whether the text survives unchanged.
        EXPECT_TRUE(objetos_.AsignarValor(QStringLiteral("CLIENTE"), QStringLiteral("NOMBRE"),
                                          QStringLiteral("O'Connor Ñúñez, Íñigo"), cliente));
        // Day first; 15 cannot be a month, so the date has only one reading.
        EXPECT_TRUE(objetos_.AsignarValor(QStringLiteral("CLIENTE"), QStringLiteral("ALTA"),
                                          QStringLiteral("15-03-2004"), cliente));
        EXPECT_TRUE(objetos_.AsignarValor(QStringLiteral("CLIENTE"), QStringLiteral("ACTIVO"), true, cliente));
        EXPECT_TRUE(
            objetos_.AsignarValor(QStringLiteral("CLIENTE"), QStringLiteral("EJERCICIO"), std::int32_t{2004}, cliente));
        EXPECT_TRUE(
            objetos_.AsignarValor(QStringLiteral("CUENTA"), QStringLiteral("IMPORTE"), platform::Currency(), cuenta));
        EXPECT_TRUE(objetos_.AsignarValor(QStringLiteral("CUENTA"), QStringLiteral("SALDO"),
                                          platform::Currency::fromUnits(-12345000), cuenta));
        EXPECT_TRUE(
            objetos_.AsignarValor(QStringLiteral("CUENTA"), QStringLiteral("PERIODO"), std::int32_t{3}, cuenta));
        EXPECT_TRUE(
            objetos_.AsignarValor(QStringLiteral("CUENTA"), QStringLiteral("NOTA"), QStringLiteral("nota"), cuenta));
        // IMP0 and IMP4 receive the same amount, so any difference between their results comes
        // from the fields and not from the value.
        EXPECT_TRUE(objetos_.AsignarValor(QStringLiteral("CUENTA"), QStringLiteral("IMP0"),
                                          platform::Currency::fromUnits(12345000), cuenta));
        EXPECT_TRUE(objetos_.AsignarValor(QStringLiteral("CUENTA"), QStringLiteral("IMP4"),
                                          platform::Currency::fromUnits(12345000), cuenta));
        // Each instance is keyed by its object's name.
        datos.add(cliente, QStringLiteral("CLIENTE"));
        datos.add(cuenta, QStringLiteral("CUENTA"));
        return datos;
    }

    // Declared before the storages because members are destroyed in reverse order: the storages go
    // first, while the files they opened still have their owners.
    CopiaFixture copiaReferencia_{QStringLiteral("REFERENCIA.mdb")};
    CopiaFixture copiaTrabajo_{QStringLiteral("TRABAJO.mdb")};
    storemgr::clsInterfazAlmacDAO36 referencia_;
    storemgr::clsInterfazAlmacDAO36 trabajo_;
    objmgr::clsgestorObjetos objetos_;
    querymgr::clsGestorConexSQL conexiones_;
};

}  // namespace prueba
