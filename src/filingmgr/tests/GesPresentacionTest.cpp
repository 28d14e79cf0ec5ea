// The filing facade over a working database of 2,000 returns of 50
// declarants: its configuration, the selection query with filters and
// order, the filter combos, and the settings kept from one facade to the
// next.
#include "filingmgr/clsGesPresentacion.h"

#include "common/platform/JetFunctions.h"
#include "common/platform/MessageService.h"
#include "common/platform/ProfileIni.h"
#include "common/testing/SentenciaEscrita.h"
#include "common/testing/TestDatabase.h"
#include "filingmgr/BFG_FOR.h"
#include "filingmgr/clsCampoConsulta.h"
#include "filingmgr/clsComboConsulta.h"
#include "filingmgr/tests/PresentacionPrueba.h"

#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

#include <set>

namespace {

using filingmgr::clsCampoConsulta;
using filingmgr::clsComboConsulta;
using filingmgr::clsGesPresentacion;
using platform::ScopedMessageRecorder;
using prueba::EntornoPresentacion;

// The selection list in column-table order, with the Castellano names. IMPORTE is the eighth
// entry, a place that the first test checks again in the rows read.
const QString kColumnas = QStringLiteral(
    "[NIF],[NOMBRE],[EJERCICIO],[PERIODO],[DES_PERIODO_CAS],[MODELO],[CONTADOR],[IMPORTE],[FORMA_PAGO_CAS],"
    "[FECHA],[DESTINO],[PARTIDA37],[PARTIDA39],[ENTIDAD],[SUCURSAL],[DC],[CUENTA],[COMPLEMENTARIA_CAS]");

// Looks a column up by its name. The result of find is dereferenced unchecked, so the name must
// exist in the loaded configuration.
clsCampoConsulta& Campo(clsGesPresentacion& p_ges, const char* p_szNombre) {
    return **p_ges.colCampos.find(QLatin1String(p_szNombre));
}
clsComboConsulta& Combo(clsGesPresentacion& p_ges, const char* p_szNombre) {
    return **p_ges.colCombos.find(QLatin1String(p_szNombre));
}
// The list position (from 0) of the combo entry of a code; -1 when none.
int Posicion(const clsComboConsulta& p_combo, const QString& p_strCodigo) {
    int i = 0;
    for (const auto& fila : p_combo.colValores) {
        // The entry for "all" is an empty row: it is skipped in the comparison but still counted,
        // so the position returned fits lngValorSeleccionado. The key depends on the facade's
        // language, as the code column may have one name for each.
        if (!fila.value.isEmpty() && fila.value.value(p_combo.objCampoCodigo->strCampoTabla()) == p_strCodigo) return i;
        ++i;
    }
    return -1;
}
QStringList Orden(const clsGesPresentacion& p_ges) { return p_ges.colOrden.keys(); }

// Each test has an environment of its own, so changes to its databases or settings file do not
// reach the next test. The usual path is Cargar, then filters or order on the facade, then Listar
// to run the query.
class GesPresentacionTest : public ::testing::Test {
protected:
    // Loads a facade on the environment; no box expected.
    void Cargar(clsGesPresentacion& p_ges, const QString& p_strIdioma = QStringLiteral("C")) {
        // The facade must be configured before the load, which takes the reference database as its
        // argument.
        entorno_.Configurar(p_ges, p_strIdioma);
        ScopedMessageRecorder cajas;
        // An ASSERT in a helper only leaves the helper: the failure is recorded, but the calling
        // test goes on with a facade that did not load.
        ASSERT_TRUE(p_ges.booCargarConfiguracion(entorno_.referencia()));
        ASSERT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
    void Listar(clsGesPresentacion& p_ges) {
        ScopedMessageRecorder cajas;
        ASSERT_TRUE(p_ges.booCargarDeclaraciones());
        ASSERT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }

    EntornoPresentacion entorno_;
};

TEST_F(GesPresentacionTest, LoadsTheShippedConfigurationAndListsEveryReturn) {
    clsGesPresentacion ges;
    Cargar(ges);
    EXPECT_EQ(ges.colCampos.count(), 18);
    EXPECT_EQ(ges.colCombos.keys(), (QStringList{"EJERCICIO", "PERIODO", "MODELO"}));
    // The initial order follows the configured sequence numbers and not the order of the columns,
    // where NIF stands before NOMBRE.
    EXPECT_EQ(Orden(ges), (QStringList{"NOMBRE", "NIF", "EJERCICIO", "PERIODO", "CONTADOR"}));
    EXPECT_EQ(ges.strListaOrdenacion(),
              QStringLiteral("Nombre o razón social del declarante, NIF del declarante, Ejercicio, Código del periodo, "
                             "Número de declaración"));
    EXPECT_EQ(prueba::escrita(ges.strSQL_SELECT()),
              QStringLiteral("SELECT ") + kColumnas +
                  QStringLiteral(" FROM [LST03] ORDER BY [NOMBRE] COLLATE ESNOCASE,[NIF] COLLATE "
                                 "ESNOCASE,[EJERCICIO] COLLATE ESNOCASE,[PERIODO] COLLATE "
                                 "ESNOCASE,[CONTADOR] COLLATE ESNOCASE"));
    Listar(ges);
    ASSERT_EQ(ges.colDeclaraciones.count(), EntornoPresentacion::kDeclaraciones);

    // Every column the host reads is there under its name.
    const FuncColecciones::FilaRegistro& primera = *ges.colDeclaraciones.at(1);
    for (const char* clave : {"NIF", "NOMBRE", "EJERCICIO", "PERIODO", "CONTADOR", "MODELO", "PARTIDA37", "PARTIDA39",
                              "ENTIDAD", "SUCURSAL", "DC", "CUENTA"})
        EXPECT_TRUE(primera.contains(QLatin1String(clave))) << clave;

    // Names in the Spanish order, each declarant's returns together.
    const QStringList nombres = prueba::Columna(ges.colDeclaraciones, QStringLiteral("NOMBRE"));
    // Comparing neighbours is enough to prove the whole list sorted. Equal names are allowed,
    // since a declarant has many returns.
    for (int i = 1; i < nombres.size(); ++i)
        ASSERT_LE(platform::compareSpanish(nombres.at(i - 1), nombres.at(i)), 0) << nombres.at(i).toStdString();
    // A lower-case name comes first because the order ignores case; by character code "a" would
    // follow "Z".
    EXPECT_EQ(nombres.first(), QStringLiteral("alonso, Ane"));
    EXPECT_EQ(nombres.last(), QStringLiteral("Zabala, Íñigo"));
    // The accent on the u makes no difference, but Ñ is a letter of its own between N and O: so
    // "Núñez" comes before "Ñúñez", and both come before "Olano".
    const int nunez = static_cast<int>(nombres.indexOf(QStringLiteral("Núñez, Ane")));
    const int enye = static_cast<int>(nombres.indexOf(QStringLiteral("Ñúñez, Ane")));
    const int olano = static_cast<int>(nombres.indexOf(QStringLiteral("Olano, Ane")));
    EXPECT_TRUE(nunez < enye && enye < olano) << nunez << " " << enye << " " << olano;

    // The amount in its screen form, the box numbers plain.
    for (const auto& fila : ges.colDeclaraciones) {
        // CONTADOR starts at 1 and the generator at 0, hence the subtraction. The counter leads
        // back to the generated data whatever the order of the list.
        const int k = fila.value.value(QStringLiteral("CONTADOR")).toInt() - 1;
        const prueba::DeclaracionGenerada g = prueba::Generada(k, EntornoPresentacion::kDeclarantes);
        ASSERT_EQ(fila.value.value(QStringLiteral("IMPORTE")),
                  filingmgr::BFG_FOR::strCurrencyBAS_PAN(g.partida39, QStringLiteral("E")));
        ASSERT_EQ(fila.value.value(QStringLiteral("PARTIDA39")), g.partida39);
    }
    // This is a QStringList and counts from 0, so 7 is the eighth column: formatting the amount
    // must replace the value without moving its key to the end.
    EXPECT_EQ(ges.colDeclaraciones.at(1)->keys().at(7), QStringLiteral("IMPORTE"));  // in its place
}

// The error tree prints the model in its list's header: the facade gives
// it its own model when the configuration loads.
TEST_F(GesPresentacionTest, TheErrorTreeGetsTheModelWhenTheConfigurationLoads) {
    // The tree keeps its own copy of the model. Setting strModelo on the facade does not reach it
    // until booCargarConfiguracion runs, so the model has to be set before the load.
    clsGesPresentacion ges;
    EXPECT_EQ(ges.objArbolErrores.strModelo(), QString());
    ges.strModelo = QStringLiteral("561");
    EXPECT_EQ(ges.objArbolErrores.strModelo(), QString());
    Cargar(ges);
    EXPECT_EQ(ges.objArbolErrores.strModelo(), QStringLiteral("561"));
}

TEST_F(GesPresentacionTest, FiltersByYearAndPeriodThroughTheCombos) {
    clsGesPresentacion ges;
    Cargar(ges);
    clsComboConsulta& ejercicio = Combo(ges, "EJERCICIO");
    clsComboConsulta& periodo = Combo(ges, "PERIODO");
    // The first entry of the combo is the empty row for "all", which is why two years give three
    // entries and seventeen stands for sixteen periods.
    ASSERT_EQ(ejercicio.colValores.count(), 3);  // all, 2003, 2004
    EXPECT_TRUE(ejercicio.colValores.at(1)->isEmpty());
    ASSERT_EQ(periodo.colValores.count(), 17);  // all, 12 months, 4 quarters
    EXPECT_EQ(periodo.colValores.at(2)->value(QStringLiteral("DES_PERIODO_CAS")), QStringLiteral("Enero"));

    ScopedMessageRecorder cajas;
    // Selecting in the combo writes the code into the filter value of its column; the combo does
    // not run the query, so the list must be loaded again.
    ejercicio.lngValorSeleccionado(Posicion(ejercicio, QStringLiteral("2004")));
    EXPECT_EQ(Campo(ges, "EJERCICIO").strValorSeleccion, QStringLiteral("2004"));
    Listar(ges);
    EXPECT_EQ(ges.colDeclaraciones.count(), 1000);
    const QStringList ejercicios = prueba::Columna(ges.colDeclaraciones, QStringLiteral("EJERCICIO"));
    // Reducing the column to a set shows that one year alone is left, which the count by itself
    // would not prove.
    EXPECT_EQ(std::set<QString>(ejercicios.begin(), ejercicios.end()), std::set<QString>{QStringLiteral("2004")});

    periodo.lngValorSeleccionado(Posicion(periodo, QStringLiteral("1T")));
    Listar(ges);
    // Both filters apply together: the year leaves 1000 of the 2000 returns, and the first quarter
    // is a tenth of those.
    EXPECT_EQ(ges.colDeclaraciones.count(), 100);
    for (const auto& fila : ges.colDeclaraciones) {
        ASSERT_EQ(fila.value.value(QStringLiteral("EJERCICIO")), QStringLiteral("2004"));
        ASSERT_EQ(fila.value.value(QStringLiteral("PERIODO")), QStringLiteral("1T"));
    }
    // The year is a numeric column and goes in bare, while the period is text and is quoted.
    EXPECT_TRUE(prueba::escrita(ges.strSQL_SELECT())
                    .contains(QStringLiteral(" WHERE [EJERCICIO]=2004 AND [PERIODO]='1T' ORDER BY ")));

    // The "all" entry clears the filter; -1 too.
    ejercicio.lngValorSeleccionado(0);
    periodo.lngValorSeleccionado(-1);
    EXPECT_TRUE(Campo(ges, "EJERCICIO").strValorSeleccion.isEmpty());
    Listar(ges);
    EXPECT_EQ(ges.colDeclaraciones.count(), EntornoPresentacion::kDeclaraciones);

    // A position past the end: its box, and no filter.
    ejercicio.lngValorSeleccionado(1);
    ejercicio.lngValorSeleccionado(3);
    EXPECT_TRUE(Campo(ges, "EJERCICIO").strValorSeleccion.isEmpty());
    ASSERT_EQ(cajas.titles(), QStringList{QStringLiteral("Property let Valor Seleccionado")});
}

TEST_F(GesPresentacionTest, OrdersByTwoColumns) {
    clsGesPresentacion ges;
    Cargar(ges);
    // The order is simply the contents of colOrden, in the sequence added. The entries are the
    // column objects from colCampos, so they bring their title and query name along.
    ges.colOrden.clear();
    ges.colOrden.add(*ges.colCampos.find(QStringLiteral("MODELO")), QStringLiteral("MODELO"));
    ges.colOrden.add(*ges.colCampos.find(QStringLiteral("CONTADOR")), QStringLiteral("CONTADOR"));
    EXPECT_EQ(ges.strListaOrdenacion(), QStringLiteral("Modelo, Número de declaración"));
    Listar(ges);
    ASSERT_EQ(ges.colDeclaraciones.count(), EntornoPresentacion::kDeclaraciones);
    QString anteriorModelo;
    int anteriorContador = 0;
    for (const auto& fila : ges.colDeclaraciones) {
        const QString modelo = fila.value.value(QStringLiteral("MODELO"));
        const int contador = fila.value.value(QStringLiteral("CONTADOR")).toInt();
        // The counter must rise strictly within a model, so this also catches a return listed
        // twice.
        ASSERT_TRUE(modelo > anteriorModelo || (modelo == anteriorModelo && contador > anteriorContador))
            << modelo.toStdString() << " " << contador;
        anteriorModelo = modelo;
        anteriorContador = contador;
    }
    // Proves that both models are in the list, so the first key has something to separate: 1200
    // returns of 561 leave 800 of the other.
    EXPECT_EQ(prueba::Columna(ges.colDeclaraciones, QStringLiteral("MODELO")).count(QStringLiteral("561")), 1200);

    // No order at all: the statement ends with its query.
    ges.colOrden.clear();
    EXPECT_EQ(prueba::escrita(ges.strSQL_SELECT()),
              QStringLiteral("SELECT ") + kColumnas + QStringLiteral(" FROM [LST03]"));
}

TEST_F(GesPresentacionTest, EuskeraReadsItsOwnColumns) {
    clsGesPresentacion ges;
    Cargar(ges, QStringLiteral("E"));
    EXPECT_EQ(Campo(ges, "NOMBRE").strTitulo, QStringLiteral("Izena"));
    EXPECT_EQ(Combo(ges, "PERIODO").strDescripcion, QStringLiteral("Aldia"));
    // The period description takes the same place before MODELO as in Castellano; only the query
    // column behind it changes.
    EXPECT_TRUE(prueba::escrita(ges.strSQL_SELECT()).contains(QStringLiteral("[DES_PERIODO_EUS],[MODELO]")));
    EXPECT_EQ(Combo(ges, "PERIODO").colValores.at(2)->value(QStringLiteral("DES_PERIODO_EUS")),
              QStringLiteral("Urtarrila"));
    Listar(ges);
    EXPECT_EQ(ges.colDeclaraciones.count(), EntornoPresentacion::kDeclaraciones);
    EXPECT_EQ(ges.objGestorMensajes.strMensaje(QStringLiteral("(TODOS)")), QStringLiteral("(Guztiak)"));
}

TEST_F(GesPresentacionTest, SettingsSurviveANewFacade) {
    {
        // The inner block destroys this facade before the second one is created, so the settings
        // can only pass through the file.
        clsGesPresentacion ges;
        Cargar(ges);
        Combo(ges, "EJERCICIO").lngValorSeleccionado(Posicion(Combo(ges, "EJERCICIO"), QStringLiteral("2004")));
        ges.colOrden.clear();
        ges.colOrden.add(*ges.colCampos.find(QStringLiteral("MODELO")), QStringLiteral("MODELO"));
        ges.colOrden.add(*ges.colCampos.find(QStringLiteral("CONTADOR")), QStringLiteral("CONTADOR"));
        ScopedMessageRecorder cajas;
        // Saves the settings and then closes the working database; both effects are checked below.
        ges.Cerrar();
        EXPECT_TRUE(cajas.requests().empty());
        EXPECT_FALSE(ges.dtbW.isOpen());
    }
    const QString ini = entorno_.ini();
    const QString seccion = QStringLiteral("Gestion de Presentaciones - PRESENTACION");
    // Reads one key with an empty default, so a missing key and an empty value look the same here;
    // the key list is read further down to tell them apart.
    auto leer = [&](const QString& s, const char* k) {
        return platform::readProfileString(ini, s, QLatin1String(k), {}, 256);
    };
    EXPECT_EQ(leer(seccion, "Numero Campos"), QStringLiteral("18"));
    EXPECT_EQ(leer(seccion, "Numero Campos Ordenacion"), QStringLiteral("2"));
    EXPECT_EQ(leer(seccion, "Campo Ordenacion 1"), QStringLiteral("MODELO"));
    EXPECT_EQ(leer(seccion, "Campo Ordenacion 2"), QStringLiteral("CONTADOR"));
    // Column sections are numbered from 1 in column-table order, and EJERCICIO is the third.
    EXPECT_EQ(leer(QStringLiteral("PRESENTACION - Campo 3"), "Nombre"), QStringLiteral("EJERCICIO"));
    EXPECT_EQ(leer(QStringLiteral("PRESENTACION - Campo 3"), "Valor Seleccion"), QStringLiteral("2004"));
    // NIF has no filter, yet its key is written: an empty value must be stored to overwrite an
    // earlier one.
    EXPECT_TRUE(platform::profileKeys(ini, QStringLiteral("PRESENTACION - Campo 1"))
                    .contains(QStringLiteral("Valor Seleccion")));

    clsGesPresentacion otra;
    Cargar(otra);
    // The saved order replaces the initial one of the configuration instead of being added to it.
    EXPECT_EQ(Orden(otra), (QStringList{"MODELO", "CONTADOR"}));
    EXPECT_EQ(Campo(otra, "EJERCICIO").strValorSeleccion, QStringLiteral("2004"));
    Listar(otra);
    EXPECT_EQ(otra.colDeclaraciones.count(), 1000);
    // The combo shows the restored filter.
    QComboBox combo;
    // Filling the box also selects the entry that matches the column's filter value.
    Combo(otra, "EJERCICIO").CargarComboBox(&combo);
    EXPECT_EQ(combo.currentText(), QStringLiteral("2004"));

    // Cerrar saves once: a second call leaves the file as it is.
    otra.Cerrar();
    // Alters the file by hand after the first save, from 2 to 1. A second save would put the 2
    // back, so unchanged bytes prove that nothing was written.
    ASSERT_TRUE(
        platform::writeProfileString(ini, seccion, QStringLiteral("Numero Campos Ordenacion"), QStringLiteral("1")));
    const QByteArray antes = testsupport::fileBytes(ini);
    otra.Cerrar();
    EXPECT_EQ(testsupport::fileBytes(ini), antes);
}

TEST_F(GesPresentacionTest, AFacadeThatDidNotLoadLeavesTheSavedSettingsAsTheyWere) {
    {
        // Leaves a known settings file behind, with a period filter in it, to compare against in
        // each case.
        clsGesPresentacion ges;
        Cargar(ges);
        Combo(ges, "PERIODO").lngValorSeleccionado(Posicion(Combo(ges, "PERIODO"), QStringLiteral("2T")));
        ges.Cerrar();
    }
    const QByteArray guardado = testsupport::fileBytes(entorno_.ini());
    ASSERT_TRUE(guardado.contains("2T"));

    // A failed load leaves the facade without columns or order. Saving that would wipe the user's
    // filters, so only a facade that loaded may write the file. The third case never calls the
    // load at all.
    const struct {
        const char* caso;
        const char* nombre;  // configuration name
        bool referenciaExiste;
        bool cargar;
    } casos[] = {
        {"tables that are not there", "NOEXISTE", true, true},
        {"no reference database", "PRESENTACION", false, true},
        {"never loaded (a bare facade)", "PRESENTACION", true, false},
    };
    for (const auto& c : casos) {
        // Lives outside the block of the facade, so it also catches a box shown while the facade
        // is destroyed.
        ScopedMessageRecorder cajas;
        {
            clsGesPresentacion ges;
            entorno_.Configurar(ges);
            ges.strNombre = QLatin1String(c.nombre);
            if (c.cargar) {
                const QString referencia = c.referenciaExiste ? entorno_.referencia() : entorno_.referencia() + "X";
                EXPECT_FALSE(ges.booCargarConfiguracion(referencia)) << c.caso;
                EXPECT_FALSE(cajas.requests().empty()) << c.caso;
                // The working database opens all the same, and closes.
                EXPECT_TRUE(ges.dtbW.isOpen()) << c.caso;
            }
            ges.Cerrar();
            EXPECT_FALSE(ges.dtbW.isOpen()) << c.caso;
        }
        // Compared after the facade is gone, so a write from its destructor would be noticed as
        // well as one from Cerrar.
        EXPECT_EQ(testsupport::fileBytes(entorno_.ini()), guardado) << c.caso;
    }
}

TEST_F(GesPresentacionTest, WhatTheSettingsFileHoldsIsCheckedBeforeItFilters) {
    const QString ini = entorno_.ini();
    const QString seccion = QStringLiteral("Gestion de Presentaciones - PRESENTACION");
    // A numeric column drops a stored value that is not a number, and the 2000 returns are listed.
    // A text column keeps any value, which then matches literally: the quoted one finds nothing.
    // Periods compare without regard to case, so "1t" finds 200. A value on a column without a
    // combo is restored but does not filter.
    const struct {
        const char* caso;
        const char* campo;
        const char* valor;
        int filas;
        const char* restaurado;  // the column's filter value after the load
    } casos[] = {
        {"a year", "EJERCICIO", "2003", 1000, "2003"},
        {"a period in lower case with blanks", "PERIODO", " 1t ", 200, "1t"},
        {"a year that is not a number", "EJERCICIO", "2004 OR 1=1", 2000, ""},
        {"a text that tries to close its quotes", "PERIODO", "1T' OR '1'='1", 0, "1T' OR '1'='1"},
        {"a column no filter shows", "NIF", "10000000A", 2000, "10000000A"},
        {"a year no return has", "EJERCICIO", "1999", 0, "1999"},
    };
    for (const auto& c : casos) {
        // The facade of the previous round saved its settings at its end, so the file has to go
        // first.
        QFile::remove(ini);
        // Numero Campos says how many column sections are read, so 1 is enough to restore a single
        // filter.
        platform::writeProfileString(ini, seccion, QStringLiteral("Numero Campos"), QStringLiteral("1"));
        platform::writeProfileString(ini, QStringLiteral("PRESENTACION - Campo 1"), QStringLiteral("Nombre"),
                                     QLatin1String(c.campo));
        platform::writeProfileString(ini, QStringLiteral("PRESENTACION - Campo 1"), QStringLiteral("Valor Seleccion"),
                                     QString::fromUtf8(c.valor));
        clsGesPresentacion ges;
        Cargar(ges);
        EXPECT_EQ(Campo(ges, c.campo).strValorSeleccion, QString::fromUtf8(c.restaurado)) << c.caso;
        Listar(ges);
        EXPECT_EQ(ges.colDeclaraciones.count(), c.filas) << c.caso;
        EXPECT_FALSE(prueba::escrita(ges.strSQL_SELECT()).contains(QStringLiteral("OR 1=1"))) << c.caso;
    }
    // The combo of a period stored in lower case shows its entry.
    {
        QFile::remove(ini);  // the last facade saved all its columns
        clsGesPresentacion ges;
        platform::writeProfileString(ini, seccion, QStringLiteral("Numero Campos"), QStringLiteral("1"));
        platform::writeProfileString(ini, QStringLiteral("PRESENTACION - Campo 1"), QStringLiteral("Nombre"),
                                     QStringLiteral("PERIODO"));
        platform::writeProfileString(ini, QStringLiteral("PRESENTACION - Campo 1"), QStringLiteral("Valor Seleccion"),
                                     QStringLiteral(" 1t "));
        Cargar(ges);
        ASSERT_EQ(Campo(ges, "PERIODO").strValorSeleccion, QStringLiteral("1t"));
        QComboBox combo;
        Combo(ges, "PERIODO").CargarComboBox(&combo);
        EXPECT_EQ(combo.currentText(), QStringLiteral("1er trimestre"));
        // A value no return has selects no entry.
        Campo(ges, "PERIODO").strValorSeleccion = QStringLiteral("13M");
        // Filling the box again replaces the earlier entries, so the count stays at 17, and an
        // unmatched value leaves the box without a selection rather than on "all".
        Combo(ges, "PERIODO").CargarComboBox(&combo);
        EXPECT_EQ(combo.currentIndex(), -1);
        // The rows of the combo do not depend on the filter value: an unknown one adds no entry.
        EXPECT_EQ(combo.count(), 17);
    }
}

TEST_F(GesPresentacionTest, ASavedNameThatIsNoColumnStopsTheRestore) {
    const QString ini = entorno_.ini();
    const QString seccion = QStringLiteral("Gestion de Presentaciones - PRESENTACION");
    // The order entries read before the bad name stay and the rest are dropped: in the first case
    // NIF is a valid column but comes too late.
    const struct {
        const char* caso;
        QStringList orden;
        QStringList esperado;
    } casos[] = {
        {"an unknown column", {"EJERCICIO", "NOEXISTE", "NIF"}, {"EJERCICIO"}},
        {"a column named twice", {"NIF", "NIF"}, {"NIF"}},
    };
    for (const auto& c : casos) {
        QFile::remove(ini);
        platform::writeProfileString(ini, seccion, QStringLiteral("Numero Campos Ordenacion"),
                                     QString::number(c.orden.size()));
        // The keys are numbered from 1, hence i + 1.
        for (int i = 0; i < c.orden.size(); ++i)
            platform::writeProfileString(ini, seccion, QStringLiteral("Campo Ordenacion %1").arg(i + 1), c.orden.at(i));
        platform::writeProfileString(ini, seccion, QStringLiteral("Numero Campos"), QStringLiteral("1"));
        // This filter is valid by itself. It is here to show that the order is read first and that
        // a failure there stops the filters from being read.
        platform::writeProfileString(ini, QStringLiteral("PRESENTACION - Campo 1"), QStringLiteral("Nombre"),
                                     QStringLiteral("EJERCICIO"));
        platform::writeProfileString(ini, QStringLiteral("PRESENTACION - Campo 1"), QStringLiteral("Valor Seleccion"),
                                     QStringLiteral("2004"));
        clsGesPresentacion ges;
        entorno_.Configurar(ges);
        ScopedMessageRecorder cajas;
        // Bad personal settings cost one box but not the load: the result is still true and the
        // facade can be used.
        EXPECT_TRUE(ges.booCargarConfiguracion(entorno_.referencia())) << c.caso;
        EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Cargar Configuracion Personal")}) << c.caso;
        EXPECT_EQ(Orden(ges), c.esperado) << c.caso;
        EXPECT_TRUE(Campo(ges, "EJERCICIO").strValorSeleccion.isEmpty()) << c.caso;  // not read
    }
}

TEST_F(GesPresentacionTest, InitialOrderAndFilterOrderFollowTheColumns) {
    // Moves EJERCICIO to 1 and CONTADOR to 70; both drop out of the initial order, and the other
    // three keep their sequence. Taking ORDEN from 10 turns the order of the combos round. This
    // has to run before the load reads the tables.
    ASSERT_TRUE(
        prueba::booEjecutar(entorno_.referencia(),
                            QStringLiteral("UPDATE PRESENTACION_CAMPOS SET ORDEN_INICIAL = 1 WHERE CAMPO = 'EJERCICIO';"
                                           "UPDATE PRESENTACION_CAMPOS SET ORDEN_INICIAL = 70 WHERE CAMPO = 'CONTADOR';"
                                           "UPDATE PRESENTACION_COMBOS SET ORDEN = 10 - ORDEN;")));
    clsGesPresentacion ges;
    Cargar(ges);
    EXPECT_EQ(Orden(ges), (QStringList{"NOMBRE", "NIF", "PERIODO"}));
    EXPECT_EQ(ges.colCombos.keys(), (QStringList{"MODELO", "PERIODO", "EJERCICIO"}));
    Campo(ges, "MODELO").strValorSeleccion = QStringLiteral("560");
    Campo(ges, "EJERCICIO").strValorSeleccion = QStringLiteral("2003");
    // The combos now stand in reverse, yet the conditions still follow the columns: EJERCICIO
    // comes before MODELO.
    EXPECT_TRUE(prueba::escrita(ges.strSQL_SELECT())
                    .contains(QStringLiteral(" WHERE [EJERCICIO]=2003 AND [MODELO]='560' ORDER BY ")));
    Listar(ges);
    EXPECT_EQ(ges.colDeclaraciones.count(), 400);
}

TEST_F(GesPresentacionTest, NamesFromDataAreCheckedBeforeTheyReachSql) {
    // Names go into the statement between brackets and cannot be bound as values, so the load
    // checks them: a column must exist in the list query, and the query must exist and have a
    // valid name. The two query cases use SELECT 1 as a statement that changes nothing.
    const struct {
        const char* caso;
        const char* sql;       // applied to the reference database copy
        const char* consulta;  // strConsulta
        const char* texto;     // in a box
    } casos[] = {
        {"a column the list query lacks",
         "UPDATE PRESENTACION_CAMPOS SET CAMPO_TABLA_CAS = 'NOEXISTE' WHERE CAMPO = 'NIF'", "LST03",
         "El campo 'NOEXISTE' no está en la consulta 'LST03'."},
        {"a column that would close its brackets",
         "UPDATE PRESENTACION_CAMPOS SET CAMPO_TABLA_CAS = 'NIF] FROM PERSONAS; --' WHERE CAMPO = 'NIF'", "LST03",
         "no está en la consulta"},
        {"a query that is not there", "SELECT 1", "NOEXISTE", "No existe la consulta 'NOEXISTE'"},
        {"a query name that would close its brackets", "SELECT 1", "LST03] WHERE 0 --", "no es un nombre válido"},
    };
    for (const auto& c : casos) {
        // Each case changes its reference database, so it works on an environment of its own; ten
        // returns are enough, as none is listed.
        EntornoPresentacion entorno(10);
        ASSERT_TRUE(prueba::booEjecutar(entorno.referencia(), QLatin1String(c.sql)));
        clsGesPresentacion ges;
        entorno.Configurar(ges);
        ges.strConsulta = QLatin1String(c.consulta);
        ScopedMessageRecorder cajas;
        EXPECT_FALSE(ges.booCargarConfiguracion(entorno.referencia())) << c.caso;
        EXPECT_TRUE(cajas.texts().join(u'|').contains(QString::fromUtf8(c.texto)))
            << c.caso << ": " << cajas.texts().join(u'|').toStdString();
        // Drops the boxes of the load before the facade is used further.
        cajas.clear();
        // After a failed load there is no statement to run, and the list call fails and leaves an
        // empty collection instead of returning earlier rows.
        EXPECT_TRUE(prueba::escrita(ges.strSQL_SELECT()).isEmpty()) << c.caso;
        EXPECT_FALSE(ges.booCargarDeclaraciones()) << c.caso;
        EXPECT_TRUE(ges.colDeclaraciones.isEmpty()) << c.caso;
    }
    // A configuration name with a bracket is refused for every table.
    clsGesPresentacion ges;
    entorno_.Configurar(ges);
    ges.strNombre = QStringLiteral("PRESENTACION]");
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(ges.booCargarConfiguracion(entorno_.referencia()));
    // The name is part of the table names, so when it is refused not even the columns are read.
    EXPECT_TRUE(ges.colCampos.isEmpty());
}

TEST_F(GesPresentacionTest, AFilterValueThatIsNoNumberFailsTheListInsteadOfDroppingTheFilter) {
    clsGesPresentacion ges;
    Cargar(ges);
    // Set straight on the column, so it does not pass the check made when settings are restored.
    // The statement builder must refuse it: leaving the condition out would list every return as
    // if no filter had been asked for.
    Campo(ges, "EJERCICIO").strValorSeleccion = QStringLiteral("2004; DELETE FROM DECLARACION560");
    ScopedMessageRecorder cajas;
    EXPECT_TRUE(prueba::escrita(ges.strSQL_SELECT()).isEmpty());
    EXPECT_FALSE(ges.booCargarDeclaraciones());
    EXPECT_TRUE(ges.colDeclaraciones.isEmpty());
    EXPECT_FALSE(cajas.requests().empty());
}

TEST_F(GesPresentacionTest, CombosWithoutReturnsAndWithoutTheAllEntry) {
    EntornoPresentacion vacio(0);
    {
        clsGesPresentacion ges;
        vacio.Configurar(ges);
        ScopedMessageRecorder cajas;
        ASSERT_TRUE(ges.booCargarConfiguracion(vacio.referencia()));
        // With no returns there are no years, so the entry for "all" is the only one.
        ASSERT_EQ(Combo(ges, "EJERCICIO").colValores.count(), 1);
        QComboBox combo;
        Combo(ges, "EJERCICIO").CargarComboBox(&combo);
        EXPECT_EQ(combo.count(), 1);
        EXPECT_EQ(combo.currentText(), QStringLiteral("(Todos)"));
        EXPECT_EQ(combo.toolTip(), QStringLiteral("Ejercicio"));
        EXPECT_TRUE(cajas.requests().empty());
    }
    // Changes the reference database before the load, because the combos are filled when the
    // configuration loads.
    ASSERT_TRUE(prueba::booEjecutar(entorno_.referencia(),
                                    QStringLiteral("UPDATE PRESENTACION_COMBOS SET OPCION_TODOS = 'N'")));
    clsGesPresentacion ges;
    Cargar(ges);
    clsComboConsulta& ejercicio = Combo(ges, "EJERCICIO");
    ASSERT_EQ(ejercicio.colValores.count(), 2);
    QComboBox combo;
    ejercicio.CargarComboBox(&combo);
    // Without an entry for "all" an empty filter has nothing to match, so the box shows no
    // selection.
    EXPECT_EQ(combo.currentIndex(), -1);
    // Position 0 now stands for the first year and no longer clears the filter: what a position
    // means depends on OPCION_TODOS.
    ejercicio.lngValorSeleccionado(0);  // the first code
    EXPECT_EQ(Campo(ges, "EJERCICIO").strValorSeleccion, QStringLiteral("2003"));
}

TEST_F(GesPresentacionTest, CommonFieldOfASelection) {
    // Builds a selection whose rows have the EJERCICIO column and no other, so asking for PERIODO
    // further down meets a missing column.
    auto filas = [](std::initializer_list<const char*> p_valores) {
        FuncColecciones::ColeccionRegistros col;
        for (const char* v : p_valores) {
            FuncColecciones::FilaRegistro f;
            f.add(QLatin1String(v), QStringLiteral("EJERCICIO"));
            col.add(f);
        }
        return col;
    };
    // No load is needed: the check works only on the rows it is given.
    clsGesPresentacion ges;
    // An empty selection counts as common, and so does a single row, since there is nothing that
    // could differ.
    EXPECT_TRUE(ges.booComprobarCampoComun(QStringLiteral("EJERCICIO"), filas({})));
    EXPECT_TRUE(ges.booComprobarCampoComun(QStringLiteral("EJERCICIO"), filas({"2004"})));
    // Values are compared without outer blanks and, in the next check, without regard to case.
    EXPECT_TRUE(ges.booComprobarCampoComun(QStringLiteral("EJERCICIO"), filas({"2004", "2004 ", " 2004"})));
    EXPECT_TRUE(ges.booComprobarCampoComun(QStringLiteral("EJERCICIO"), filas({"1t", "1T"})));
    EXPECT_FALSE(ges.booComprobarCampoComun(QStringLiteral("EJERCICIO"), filas({"1T", "2T"})));
    ScopedMessageRecorder cajas;
    // The rows are alike, but the column is missing: the answer is false together with a box, so
    // this false does not mean that the values differ.
    EXPECT_FALSE(ges.booComprobarCampoComun(QStringLiteral("PERIODO"), filas({"1T", "1T"})));
    EXPECT_EQ(cajas.titles(), QStringList{QString()});
}

}  // namespace
