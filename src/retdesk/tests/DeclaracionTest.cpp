// The return object over the main folder's working database, with only the
// shared objects it uses and no start-up: the calculation of a quarterly
// and a monthly return as a table of box values and totals in exact
// currency, a box that cannot be read left out of its total; the model
// from the period code; the counter rule over the whole table; loading
// with nothing to load, a missing key; the duplicate key's message and a
// change whose row is gone.
#include "retdesk/testing/ServiciosPrueba.h"

#include "retdesk/clsDeclaracion.h"
#include "retdesk/clsDeclarante.h"

#include "common/platform/Currency.h"
#include "common/platform/Value.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::Currency;

QString q(const char* s) { return QString::fromUtf8(s); }
Currency eur(const char* s) { return Currency::parse(QString::fromLatin1(s)).value(); }

class Declaracion : public retdesk_tests::SinArranque {
protected:
    void SetUp() override {
        SinArranque::SetUp();
        if (HasFatalFailure()) return;
        retdesk_tests::ServiciosPrueba(folder_, servicios_).modelo();
        hechos(retdesk_tests::miembrosModelo());
    }

    const objmgr::clsgestorObjetos& gestor() { return *servicios_.goGestorObjetos; }

    objmgr::InstanciaObjeto nueva(const QString& p_strPeriodo, std::int32_t p_lngEjercicio = 2005) {
        objmgr::InstanciaObjeto d;
        EXPECT_TRUE(objeto_.booNUEVA(d));
        EXPECT_TRUE(gestor().AsignarValor(q("DEC560"), q("PERIODO"), p_strPeriodo, d));
        EXPECT_TRUE(gestor().AsignarValor(q("DEC560"), q("EJERCICIO"), p_lngEjercicio, d));
        return d;
    }
    objmgr::InstanciaObjeto declarante(const QString& p_strNif) {
        objmgr::InstanciaObjeto d;
        retdesk::clsDeclarante objeto{servicios_};
        EXPECT_TRUE(objeto.booNUEVO(d));
        EXPECT_TRUE(gestor().AsignarValor(q("DECLARANTE"), q("NIF"), p_strNif, d));
        return d;
    }
    // A declarant row, so that the returns' foreign key holds.
    void grabarDeclarante(const QString& p_strNif) {
        ejecutar(q("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'DECLARANTE %1')").arg(p_strNif));
        ejecutar(q("INSERT INTO DECLARANTES (NIF) VALUES ('%1')").arg(p_strNif));
    }
    objmgr::ConjuntoObjetos conjunto(const objmgr::InstanciaObjeto& p_Declaracion, const QString& p_strNif) {
        objmgr::ConjuntoObjetos set;
        set.add(p_Declaracion, q("DEC560"));
        set.add(declarante(p_strNif), q("DECLARANTE"));
        return set;
    }
    std::int32_t contador(const objmgr::ConjuntoObjetos& p_Set) {
        std::int32_t n = -1;
        gestor().RecuperarValor(q("DEC560"), q("CONTADOR"), n, *p_Set.find(q("DEC560")));
        return n;
    }
    QStringList filas(const QString& p_strSQL) { return retdesk_tests::filasTrabajo(servicios_, p_strSQL); }
    void ejecutar(const QString& p_strSQL) {
        ASSERT_TRUE(servicios_.goInterfazEscritura->Dtb()->execute(p_strSQL))
            << servicios_.goInterfazEscritura->Dtb()->lastError().description().toStdString();
    }

    retdesk::clsDeclaracion objeto_{servicios_};
};

// Box values in, totals out. Amounts are four-decimal currency: the sums
// must come out to the ten-thousandth, where a binary sum of 0.1 + 0.2
// would not.
TEST_F(Declaracion, CalculationOfA560AndA561GivesExactTotals) {
    struct Caso {
        const char* periodo;
        std::map<int, std::int32_t> cuentas;
        std::map<int, const char*> importes;
        const char* modelo;
        std::int32_t total34;
        const char* total35;
        const char* total36;
        const char* total39;
    };
    const Caso casos[] = {
        {"1T",
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}},
         {{12, "1000.10"},
          {13, "0.20"},
          {22, "99999999999.99"},
          {23, "0.1"},
          {24, "0.2"},
          {33, "99.70"},
          {37, "5.00"},
          {38, "20.00"}},
         "560",
         11,
         "100000001000.29",
         "100.00",
         "125.00"},
        {"12M",
         {{1, 3}, {11, 40}},
         {{12, "12345.67"}, {23, "1851.85"}, {25, "0.01"}, {38, "-1851.87"}},
         "561",
         43,
         "12345.67",
         "1851.86",
         "-0.01"},
        {"4T", {}, {{37, "0.50"}}, "560", 0, "0", "0", "0.50"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.periodo);
        objmgr::InstanciaObjeto d = nueva(q(caso.periodo));
        for (const auto& [casilla, valor] : caso.cuentas)
            ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(casilla), valor, d));
        for (const auto& [casilla, valor] : caso.importes)
            ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(casilla), eur(valor), d));
        ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), q("DEUDA"), q("S"), d));
        ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), q("APLAZAMIENTO"), q("S"), d));
        objeto_.CALCULAR(d);
        EXPECT_EQ(d.value(q("MODELO")), platform::Value(q(caso.modelo)));
        EXPECT_EQ(d.value(q("PARTIDA34")), platform::Value(caso.total34));
        EXPECT_EQ(d.value(q("PARTIDA35")), platform::Value(eur(caso.total35)));
        EXPECT_EQ(d.value(q("PARTIDA36")), platform::Value(eur(caso.total36)));
        EXPECT_EQ(d.value(q("PARTIDA39")), platform::Value(eur(caso.total39)));
        EXPECT_EQ(d.value(q("DEUDA")), platform::Value(q("N")));
        EXPECT_EQ(d.value(q("APLAZAMIENTO")), platform::Value(q("N")));
    }
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

// A box that holds a value of another type than its property's cannot be
// read: the object manager says so in its box, and the other boxes still
// make the total, over whatever total the return held before.
TEST_F(Declaracion, ABoxThatCannotBeReadIsLeftOutOfItsTotal) {
    const struct {
        int ilegible;
        std::int32_t total34;
        const char* total35;
        const char* total36;
        const char* total39;
    } casos[] = {
        {5, 10, "11.00", "22.00", "47.00"},
        {13, 11, "10.00", "22.00", "47.00"},
        {30, 11, "11.00", "20.00", "45.00"},
        {37, 11, "11.00", "22.00", "42.00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ilegible);
        objmgr::InstanciaObjeto d = nueva(q("1T"));
        for (int casilla = 1; casilla <= 11; ++casilla)
            ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(casilla), std::int32_t(1), d));
        for (int casilla = 12; casilla <= 33; ++casilla)
            ASSERT_TRUE(
                gestor().AsignarValor(q("DEC560"), retdesk::strPartida(casilla), eur(casilla <= 22 ? "1" : "2"), d));
        ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(37), eur("5"), d));
        ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(38), eur("20"), d));
        ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(34), std::int32_t(999), d));
        for (int total : {35, 36, 39})
            ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(total), eur("999"), d));
        d.replace(retdesk::strPartida(caso.ilegible), platform::Value(q("no es un importe")));
        cajas_.clear();
        objeto_.CALCULAR(d);
        EXPECT_EQ(d.value(q("PARTIDA34")), platform::Value(caso.total34));
        EXPECT_EQ(d.value(q("PARTIDA35")), platform::Value(eur(caso.total35)));
        EXPECT_EQ(d.value(q("PARTIDA36")), platform::Value(eur(caso.total36)));
        EXPECT_EQ(d.value(q("PARTIDA39")), platform::Value(eur(caso.total39)));
        ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
        EXPECT_EQ(cajas_.requests()[0].title, q("Recuperar Valor"));
    }
}

TEST_F(Declaracion, TheModelFollowsTheLastLetterOfThePeriodExactly) {
    const struct {
        const char* periodo;
        const char* modelo;
    } casos[] = {{"1T", "560"}, {" 3T ", "560"}, {"01M", "561"}, {"12M", "561"}, {"1t", ""},
                 {"05m", ""},   {"1S", ""},      {"", ""},       {"T1", ""}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.periodo);
        objmgr::InstanciaObjeto d = nueva(q(caso.periodo));
        ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), q("MODELO"), q("999"), d));
        objeto_.CALCULAR(d);
        EXPECT_EQ(d.value(q("MODELO")), platform::Value(q(caso.modelo)));
    }
}

TEST_F(Declaracion, ANewReturnTakesTheLargestCounterOfTheWholeTablePlusOne) {
    grabarDeclarante(q("11111111H"));
    grabarDeclarante(q("22222222J"));
    // An empty table gives 1, the next return (another declarant, year and
    // period) 2.
    objmgr::ConjuntoObjetos primera = conjunto(nueva(q("1T")), q("11111111H"));
    ASSERT_TRUE(objeto_.booMEM_BAS(primera, true, q("C"))) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(contador(primera), 1);
    objmgr::ConjuntoObjetos segunda = conjunto(nueva(q("05M"), 2004), q("22222222J"));
    ASSERT_TRUE(objeto_.booMEM_BAS(segunda, true, q("C")));
    EXPECT_EQ(contador(segunda), 2);
    // 41 belongs to the other declarant: the next return still gets 42.
    ejecutar(q("UPDATE DECLARACION560 SET CONTADOR = 41 WHERE NIF = '22222222J'"));
    objmgr::ConjuntoObjetos tercera = conjunto(nueva(q("2T")), q("11111111H"));
    ASSERT_TRUE(objeto_.booMEM_BAS(tercera, true, q("C")));
    EXPECT_EQ(contador(tercera), 42);
    EXPECT_EQ(filas(q("SELECT NIF, EJERCICIO, PERIODO, CONTADOR FROM DECLARACION560 ORDER BY CONTADOR")),
              (QStringList{q("11111111H|2005|1T|1"), q("22222222J|2004|05M|41"), q("11111111H|2005|2T|42")}));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

TEST_F(Declaracion, StoredBoxesReadBackExactlyAndNothingIsReadWithoutAKey) {
    grabarDeclarante(q("11111111H"));
    objmgr::InstanciaObjeto d = nueva(q("1T"));
    ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(3), std::int32_t(7), d));
    ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(38), eur("-0.05"), d));
    ASSERT_TRUE(gestor().AsignarValor(q("DEC560"), retdesk::strPartida(23), eur("1234.56"), d));
    objeto_.CALCULAR(d);
    objmgr::ConjuntoObjetos set = conjunto(d, q("11111111H"));
    ASSERT_TRUE(objeto_.booMEM_BAS(set, true, q("C")));

    objmgr::InstanciaObjeto leida;
    objmgr::InstanciaObjeto persona = declarante(q("11111111H"));
    ASSERT_TRUE(objeto_.booBAS_MEM(leida, persona, 2005, q(" 1t "), 1));
    EXPECT_EQ(leida.value(q("PARTIDA03")), platform::Value(std::int32_t(7)));
    EXPECT_EQ(leida.value(q("PARTIDA39")), platform::Value(eur("1234.51")));
    EXPECT_EQ(leida.value(q("MODELO")), platform::Value(q("560")));

    // Year 0 or an empty period: true, defaults, the table not read (a
    // request for the row just stored gets none of its values).
    objmgr::InstanciaObjeto vacia;
    for (const auto& [ejercicio, periodo] : {std::pair{0, "1T"}, std::pair{2005, "  "}}) {
        ASSERT_TRUE(objeto_.booBAS_MEM(vacia, persona, ejercicio, q(periodo), 1));
        objmgr::InstanciaObjeto porDefecto;
        ASSERT_TRUE(objeto_.booNUEVA(porDefecto));
        EXPECT_EQ(vacia.value(q("PARTIDA39")), porDefecto.value(q("PARTIDA39")));
        EXPECT_EQ(vacia.value(q("EJERCICIO")), porDefecto.value(q("EJERCICIO")));
    }
    // A key with no row: false, without a box.
    EXPECT_FALSE(objeto_.booBAS_MEM(vacia, persona, 2005, q("1T"), 2));
    EXPECT_FALSE(objeto_.booBAS_MEM(vacia, persona, 2004, q("1T"), 1));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

TEST_F(Declaracion, ACounterTakenMeanwhileIsRefusedWithTheDuplicateKeyMessage) {
    grabarDeclarante(q("11111111H"));
    grabarDeclarante(q("22222222J"));
    objmgr::ConjuntoObjetos primera = conjunto(nueva(q("1T")), q("11111111H"));
    ASSERT_TRUE(objeto_.booMEM_BAS(primera, true, q("C")));
    // Another workstation's row with counter 2 arrives between this one's
    // reading of the largest counter and its insert: a trigger stands in for
    // it, inserting that row just before this insert lands (the failed
    // statement takes the trigger's row away with it).
    ejecutar(
        q("CREATE TEMP TRIGGER otro_puesto BEFORE INSERT ON DECLARACION560 WHEN NEW.NIF = '11111111H' "
          "BEGIN INSERT INTO DECLARACION560 (NIF, EJERCICIO, PERIODO, CONTADOR) "
          "VALUES ('22222222J', 2005, '2T', NEW.CONTADOR); END"));
    objmgr::ConjuntoObjetos segunda = conjunto(nueva(q("3T")), q("11111111H"));
    EXPECT_FALSE(objeto_.booMEM_BAS(segunda, true, q("C")));
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, q("Veltranialdea"));
    EXPECT_EQ(cajas_.requests()[0].text,
              q("Ya existe una declaración con la misma clave. No se ha grabado; vuelva a grabarla."));
    EXPECT_EQ(contador(segunda), 2);
    ejecutar(q("DROP TRIGGER otro_puesto"));
    // Storing it again reads the largest counter anew.
    cajas_.clear();
    ejecutar(q("UPDATE DECLARACION560 SET CONTADOR = 5"));
    ASSERT_TRUE(objeto_.booMEM_BAS(segunda, true, q("C")));
    EXPECT_EQ(contador(segunda), 6);
    EXPECT_TRUE(cajas_.requests().empty());
}

TEST_F(Declaracion, AChangeThatMatchesNoRowIsRefusedAndADeletionRemovesTheRow) {
    grabarDeclarante(q("11111111H"));
    objmgr::ConjuntoObjetos set = conjunto(nueva(q("1T")), q("11111111H"));
    ASSERT_TRUE(objeto_.booMEM_BAS(set, true, q("C")));
    ejecutar(q("DELETE FROM DECLARACION560"));
    EXPECT_FALSE(objeto_.booMEM_BAS(set, false, q("C")));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, q("(cabecera declaración) MEM->BAS"));
    EXPECT_TRUE(filas(q("SELECT NIF FROM DECLARACION560")).isEmpty());
    cajas_.clear();

    ASSERT_TRUE(objeto_.booMEM_BAS(set, true, q("C")));
    objmgr::InstanciaObjeto d = *set.find(q("DEC560"));
    objmgr::InstanciaObjeto persona = declarante(q("11111111H"));
    ASSERT_TRUE(objeto_.booELIMINAR(d, persona, q("C")));
    EXPECT_TRUE(filas(q("SELECT NIF FROM DECLARACION560")).isEmpty());
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
}

}  // namespace
