// Loading the connections of "INTERFACES_BAS" through the database storage,
// the design list and its check against the working database, and the
// column of a property.
#include "querymgr/tests/ConexionesPrueba.h"

#include "common/platform/DatabaseError.h"

#include <gtest/gtest.h>

using platform::ScopedMessageRecorder;
using prueba::ConexionesTest;
using querymgr::clsGestorConexSQL;
using storemgr::ListaDiseño;

namespace {

// Every connection as "NAME:TABLE(COLUMN*=OBJECT.PROPERTY/TYPE,...)",
// a "*" marking key columns.
QString volcar(const clsGestorConexSQL& gestor) {
    // The text is built from the inside out: columns joined by commas, tables by a blank,
    // connections by a line break. Each level follows the order of its own collection, so
    // comparing the result checks the order as well as the content. DATOS_DOS_TABLAS, for
    // instance, gives one line with A_SALDOS(...) before B_NOTAS(...).
    QStringList conexiones;
    for (const auto& c : gestor.Conexiones()) {
        QStringList tablas;
        for (const auto& t : c.value.Tablas()) {
            QStringList campos;
            for (const auto& f : t.value.Campos())
                campos << f.value.strNombre + (f.value.booClave ? QStringLiteral("*") : QString()) + u'=' +
                              f.value.strObjeto + u'.' + f.value.strPropiedad + u'/' + f.value.strTipo;
            tablas << t.value.strNombre + u'(' + campos.join(u',') + u')';
        }
        conexiones << c.value.strNombre + u':' + tablas.join(u' ');
    }
    return conexiones.join(u'\n');
}

// Writes one entry as TABLA(column,column) and joins the entries with a blank, keeping the list's
// order. The square brackets in the expected texts belong to the entries themselves, as nothing is
// added here.
QString volcar(const ListaDiseño& lista) {
    QStringList campos;
    for (const auto& e : lista) {
        QStringList c;
        for (const auto& n : e.value.CAMPOS) c << n.value;
        campos << e.value.TABLA + u'(' + c.join(u',') + u')';
    }
    return campos.join(u' ');
}

// The fixture has already loaded conexiones_ when the body starts: the first comparison comes
// before the load made here. In TIPOS the property CUENTA.NOTA feeds two columns, NOTA_NUM as a
// number and NOTA_TXT as a text key, so a property does not identify a column.
TEST_F(ConexionesTest, LoadsEveryConnectionInNameTableAndColumnOrder) {
    const QString esperado = QStringLiteral(
        "DATOS_CLIENTE:CLIENTES(ACTIVO=CLIENTE.ACTIVO/TXT,ALTA=CLIENTE.ALTA/FEC,EJERCICIO*=CLIENTE.EJERCICIO/NUM,"
        "IMPORTE=CUENTA.IMPORTE/NUM,NIF*=CLIENTE.NIF/TXT,NOMBRE=CLIENTE.NOMBRE/TXT,PERIODO*=CUENTA.PERIODO/NUM,"
        "SALDO=CUENTA.SALDO/NUM)\n"
        "DATOS_DOS_TABLAS:A_SALDOS(NIF*=CLIENTE.NIF/TXT,SALDO=CUENTA.SALDO/NUM) "
        "B_NOTAS(NIF*=CLIENTE.NIF/TXT,NOTA=CUENTA.NOTA/TXT)\n"
        "DATOS_PERSONA:PERSONAS(NIF*=CLIENTE.NIF/TXT,NOMBRE=CLIENTE.NOMBRE/TXT)\n"
        "LISTA_CLIENTES:CLIENTES(NIF*=CLIENTE.NIF/TXT,NOMBRE=CLIENTE.NOMBRE/TXT)\n"
        "SIN_CLAVE:NOTAS_LIBRES(NOTA=CUENTA.NOTA/TXT)\n"
        "SOLO_CLAVES:MARCAS(EJERCICIO*=CLIENTE.EJERCICIO/NUM,NIF*=CLIENTE.NIF/TXT)\n"
        "TIPOS:TIPOS(FECHA=CLIENTE.ALTA/FEC,IMP0=CUENTA.IMP0/NUM,IMP4=CUENTA.IMP4/NUM,NOTA_NUM=CUENTA.NOTA/NUM,"
        "NOTA_TXT*=CUENTA.NOTA/TXT,SALDO=CUENTA.SALDO/NUM)");
    EXPECT_EQ(volcar(conexiones_), esperado);
    ScopedMessageRecorder cajas;
    ASSERT_TRUE(conexiones_.booCargarConexiones(&referencia_));
    EXPECT_EQ(volcar(conexiones_), esperado) << "loading twice is loading once";
    EXPECT_TRUE(cajas.requests().empty());
}

// Each case reads its definitions from a different table and compares the result, the boxes shown
// and what stays loaded. A failed load is not undone: with INTERFACES_MAL_TIPO the connection
// A_BIEN is still there after B_MAL has been refused.
TEST_F(ConexionesTest, LoadVariantsAndFailures) {
    struct Caso {
        const char* tabla;
        bool correcto;
        QStringList titulos;
        const char* texto;  // of the first box
        const char* cargado;
    };
    const Caso casos[] = {
        {"INTERFACES_VACIA", true, {}, nullptr, ""},
        {"INTERFACES_MINUSCULAS", true, {}, nullptr, "DATOS:CLIENTES(NIF*=CLIENTE.NIF/TXT,NOMBRE=CLIENTE.NOMBRE/TXT)"},
        {"INTERFACES_MAL_TIPO",
         false,
         {QStringLiteral("Carga de Campo")},
         "Tipo de campo de conexión incorrecto: B_MAL,T,C de tipo 'DAT'",
         "A_BIEN:T(C*=CLIENTE.NIF/TXT)"},
        {"INTERFACES_DUPLICADA", false, {QStringLiteral("Cargar Tabla")}, nullptr, ""},
        {"INTERFACES_NOMBRE", false, {QStringLiteral("Cargar Propiedades")}, nullptr, ""},
        {"NO_HAY_TABLA", false, {QStringLiteral("Consulta SQL")}, nullptr, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabla);
        ScopedMessageRecorder cajas;
        clsGestorConexSQL gestor;
        // Emptied first, so that the table of the case is the one source of definitions.
        gestor.CARGA_Conexiones_Tablas.clear();
        gestor.CARGA_Conexiones_Tablas.add(QString::fromUtf8(c.tabla));
        EXPECT_EQ(gestor.booCargarConexiones(&referencia_), c.correcto);
        EXPECT_EQ(cajas.titles(), c.titulos);
        // A null text means that the wording of the box is left open; its title has been compared
        // above in any case.
        if (c.texto) {
            EXPECT_EQ(cajas.texts().value(0), QString::fromUtf8(c.texto));
        }
        EXPECT_EQ(volcar(gestor), QString::fromUtf8(c.cargado));
    }
    ScopedMessageRecorder cajas;
    clsGestorConexSQL gestor;
    // With no database to read from, the load has to answer false and show its own box, with a
    // title different from that of a table that cannot be read.
    EXPECT_FALSE(gestor.booCargarConexiones(nullptr));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Cargar Conexiones")});
}

TEST_F(ConexionesTest, DesignListLeavesExternalTablesOutAndPassesTheWorkingDatabase) {
    ScopedMessageRecorder cajas;
    ListaDiseño lista;
    conexiones_.DiseñoBaseDatos(lista);
    EXPECT_FALSE(trabajo_.booValidarDiseñoBaseDatos(lista).toBool()) << "PERSONAS is not in the working database";
    EXPECT_EQ(cajas.texts(),
              QStringList{QStringLiteral("No existe la tabla ni la consulta '[PERSONAS]' en la base de datos.")});
    // The check takes entries off the list as it goes. Eight were built, one for each table of
    // each connection; CLIENTES, A_SALDOS, B_NOTAS and the failing PERSONAS are gone, which leaves
    // 8 - 4 = 4.
    EXPECT_EQ(lista.count(), 4) << "the entries after the failed one stay";

    cajas.clear();
    // The same table is named twice, once in lower case with blanks around it. The repetition must
    // do no harm, and PERSONAS has to drop out of the design.
    conexiones_.colTablasExternas.add(QStringLiteral(" personas "));
    conexiones_.colTablasExternas.add(QStringLiteral("PERSONAS"));
    conexiones_.DiseñoBaseDatos(lista);  // emptied first
    // Seven entries, without the four left over from the failed check. CLIENTES appears twice
    // because two connections use it with different columns, and the design list does not merge
    // them.
    EXPECT_EQ(volcar(lista),
              QStringLiteral("[CLIENTES]([ACTIVO],[ALTA],[EJERCICIO],[IMPORTE],[NIF],[NOMBRE],[PERIODO],[SALDO]) "
                             "[A_SALDOS]([NIF],[SALDO]) [B_NOTAS]([NIF],[NOTA]) [CLIENTES]([NIF],[NOMBRE]) "
                             "[NOTAS_LIBRES]([NOTA]) [MARCAS]([EJERCICIO],[NIF]) "
                             "[TIPOS]([FECHA],[IMP0],[IMP4],[NOTA_NUM],[NOTA_TXT],[SALDO])"));
    EXPECT_TRUE(trabajo_.booValidarDiseñoBaseDatos(lista).toBool());
    // A check that passes uses up the whole list, so the list has to be built again before the
    // next check.
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_TRUE(cajas.requests().empty());

    // Once a column is dropped the check fails, naming it.
    ASSERT_TRUE(trabajo_.booEjecutarSQL(QStringLiteral("ALTER TABLE CLIENTES DROP COLUMN SALDO"), true, true));
    // The design comes from the loaded definitions and not from the database, so it still asks for
    // SALDO after the column has been dropped.
    conexiones_.DiseñoBaseDatos(lista);
    EXPECT_FALSE(trabajo_.booValidarDiseñoBaseDatos(lista).toBool());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("Comprobación del diseño de la Base de Datos"));
    EXPECT_EQ(cajas.requests()[0].text,
              QStringLiteral("No existe el campo '[SALDO]' en la Tabla '[CLIENTES]' de la base de datos."));
}

TEST_F(ConexionesTest, EmptyDefinitionsGiveAnEmptyDesignList) {
    ScopedMessageRecorder cajas;
    clsGestorConexSQL gestor;
    gestor.CARGA_Conexiones_Tablas.clear();
    gestor.CARGA_Conexiones_Tablas.add(QStringLiteral("INTERFACES_VACIA"));
    ASSERT_TRUE(gestor.booCargarConexiones(&referencia_));
    ListaDiseño lista;
    // A leftover entry shows that the list is emptied even when there is no connection to put into
    // it.
    lista.add(storemgr::EntradaDiseño{QStringLiteral("[VIEJA]"), {}});
    gestor.DiseñoBaseDatos(lista);
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_TRUE(cajas.requests().empty());
}

// The lookup goes through the first table of the connection in column order and takes the first
// match. In TIPOS both NOTA_NUM and NOTA_TXT map CUENTA.NOTA, and NOTA_NUM comes first. The name
// of the connection is found whatever its case, unlike those of the object and the property.
TEST_F(ConexionesTest, ColumnOfAPropertyInTheFirstTable) {
    struct Caso {
        const char* conexion;
        const char* objeto;
        const char* propiedad;
        const char* columna;
    };
    const Caso casos[] = {
        {"DATOS_CLIENTE", "CLIENTE", "NOMBRE", "NOMBRE"},
        {"datos_cliente", "CUENTA", "PERIODO", "PERIODO"},
        {"DATOS_CLIENTE", "cliente", "NOMBRE", ""},  // object and property compare exactly
        {"DATOS_CLIENTE", "CLIENTE", "Nombre", ""},
        {"DATOS_DOS_TABLAS", "CUENTA", "SALDO", "SALDO"},
        {"DATOS_DOS_TABLAS", "CUENTA", "NOTA", ""},  // only in the second table
        {"TIPOS", "CUENTA", "NOTA", "NOTA_NUM"},     // the first mapping
        {"NO_HAY", "CLIENTE", "NIF", ""},
    };
    ScopedMessageRecorder cajas;
    for (const Caso& c : casos)
        EXPECT_EQ(conexiones_.strNombreCampoBas(QString::fromUtf8(c.conexion), QString::fromUtf8(c.objeto),
                                                QString::fromUtf8(c.propiedad)),
                  QString::fromUtf8(c.columna))
            << c.conexion << ' ' << c.objeto << '.' << c.propiedad;
    // An unknown connection or property is no error for the user: the lookup shows no box, so the
    // caller has to look at the result.
    EXPECT_TRUE(cajas.requests().empty());
}

}  // namespace
