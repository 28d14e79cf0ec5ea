// The validation of a return: returns written into data-file records as the
// main program writes them, read, checked and loaded by the per-return
// processor and validated by the program's own stage; each with the exact
// entries it leaves, in order. The cases start from one valid return of a
// natural person (12345678Z, three name words, form 560 of 2005 period 1T,
// activity 1 / 6411, signed in Bilbao on 15 April 2005, one row of boxes:
// 2 recipients, 1500.00 paid, 225.00 withheld, totals to match, box 39
// 225.00) and change what the case names.
#include "printmod/clsDeclaracion560.h"
#include "printmod/tests/ProcesoReglas.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/Snapshot.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TempMainFolder.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace printmod;
using namespace printmod::pruebas;
using platform::ScopedMessageRecorder;

namespace {

struct Caso {
    const char* nombre;
    std::vector<ValorDeclaracion> valores;
    bool internet;
    QStringList codigos;
};

const QString kOk = QStringLiteral("098 MEN");
const QString kNo = QStringLiteral("099 MEN");
QString g(const char* codigo) { return q(codigo) + q(" GRV"); }
QString a(const char* codigo) { return q(codigo) + q(" AVI"); }

// A valid bank account: 0049 1234, control digits 1 (entity and branch)
// and 1 (account), account 0123456789.
std::vector<ValorDeclaracion> banco(const char* entidad, const char* sucursal, const char* dc, const char* cuenta,
                                    std::vector<ValorDeclaracion> mas = {}) {
    std::vector<ValorDeclaracion> v{{"DECLARANTE", "ENTIDAD", q(entidad)},
                                    {"DECLARANTE", "SUCURSAL", q(sucursal)},
                                    {"DECLARANTE", "DC", q(dc)},
                                    {"DECLARANTE", "CUENTA", q(cuenta)}};
    v.insert(v.end(), mas.begin(), mas.end());
    return v;
}

// Boxes 23, 36 and 39 all holding the one amount (box 37 and 38 empty).
std::vector<ValorDeclaracion> retencion(const char* cantidad, std::vector<ValorDeclaracion> mas = {}) {
    std::vector<ValorDeclaracion> v{{"DEC560", "PARTIDA23", importe(cantidad)},
                                    {"DEC560", "PARTIDA36", importe(cantidad)},
                                    {"DEC560", "PARTIDA39", importe(cantidad)}};
    v.insert(v.end(), mas.begin(), mas.end());
    return v;
}

std::vector<ValorDeclaracion> firma(const char* dia, const char* mes, const char* anyo) {
    return {{"OTROS", "DIA", q(dia)}, {"OTROS", "MES", q(mes)}, {"OTROS", "ANYO", q(anyo)}};
}

std::vector<ValorDeclaracion> modelo561(const char* periodo) {
    return {{"OTROS", "MODELO", q("561")}, {"DEC560", "MODELO", q("561")}, {"DEC560", "PERIODO", q(periodo)}};
}

// Eleven rows of 999,999,999 recipients and 1.00 paid each (row 1 keeps
// its 1500.00 and 225.00 withheld): 10,999,999,989 recipients, beyond
// what box 34 (or any 32-bit number) can hold.
std::vector<ValorDeclaracion> perceptoresDesbordados() {
    std::vector<ValorDeclaracion> v;
    for (int i = 1; i <= 11; ++i) {
        v.push_back({"DEC560", QStringLiteral("PARTIDA%1").arg(i, 2, 10, QLatin1Char('0')), std::int32_t{999999999}});
        if (i > 1) v.push_back({"DEC560", QStringLiteral("PARTIDA%1").arg(i + 11), importe("1.00")});
    }
    v.push_back({"DEC560", "PARTIDA34", std::int32_t{999999999}});
    v.push_back({"DEC560", "PARTIDA35", importe("1510.00")});
    return v;
}

const std::vector<Caso>& casos() {
    static const std::vector<Caso> c = {
        {"valida", {}, false, {kOk}},

        // Tax id and name words.
        {"nif con letra erronea: su nombre se cuenta aun",
         {{"DECLARANTE", "NIF", q("12345678A")}},
         false,
         {g("010"), kNo}},
        {"nif erroneo y dos palabras",
         {{"DECLARANTE", "NIF", q("12345678A")}, {"DECLARANTE", "NOMBRE", q("Etxeberria Miren")}},
         false,
         {g("010"), g("012"), kNo}},
        {"nif de ocho caracteres: sin ceros ni nombre",
         {{"DECLARANTE", "NIF", q("1234567Z")}, {"DECLARANTE", "NOMBRE", q("Etxeberria")}},
         false,
         {g("010"), kNo}},
        {"tres palabras, la ultima tras una coma sin blanco",
         {{"DECLARANTE", "NOMBRE", q("Etxeberria Ibáñez,Miren")}},
         false,
         {kOk}},
        {"dos palabras separadas por dos blancos",
         {{"DECLARANTE", "NOMBRE", q("Etxeberria  Miren")}},
         false,
         {g("012"), kNo}},
        {"extranjero con dos palabras",
         {{"DECLARANTE", "NIF", q("X1234567L")}, {"DECLARANTE", "NOMBRE", q("Smith John")}},
         false,
         {kOk}},
        {"extranjero con una palabra",
         {{"DECLARANTE", "NIF", q("X1234567L")}, {"DECLARANTE", "NOMBRE", q("Smith")}},
         false,
         {g("013"), kNo}},
        {"entidad con una palabra",
         {{"DECLARANTE", "NIF", q("B12345674")}, {"DECLARANTE", "NOMBRE", q("Acme")}},
         false,
         {kOk}},

        // Mandatory data: the declarant's first, each blocking its own rules.
        {"sin nif", {{"DECLARANTE", "NIF", q("")}}, false, {g("095"), kNo}},
        {"sin nif ni periodo",
         {{"DECLARANTE", "NIF", q("")}, {"DEC560", "PERIODO", q("")}},
         false,
         {g("095"), g("095"), kNo}},
        {"sin periodo: el declarante se valida aun",
         {{"DECLARANTE", "NIF", q("12345678A")}, {"DEC560", "PERIODO", q("")}},
         false,
         {g("010"), g("095"), kNo}},

        // Model and period: 560 quarters 1 to 4, 561 months 1 to 12.
        {"560 periodo 4T", {{"DEC560", "PERIODO", q("4T")}}, false, {kOk}},
        {"560 periodo 5T", {{"DEC560", "PERIODO", q("5T")}}, false, {g("006"), kNo}},
        {"560 periodo 0T", {{"DEC560", "PERIODO", q("0T")}}, false, {g("006"), kNo}},
        {"561 periodo 12M", modelo561("12M"), false, {kOk}},
        {"561 periodo 01M", modelo561("01M"), false, {kOk}},
        {"561 periodo 13M", modelo561("13M"), false, {g("006"), kNo}},
        {"561 periodo 00M", modelo561("00M"), false, {g("006"), kNo}},
        {"modelo 562, periodo 7 como mes",
         {{"OTROS", "MODELO", q("562")}, {"DEC560", "PERIODO", q("7")}},
         false,
         {g("005"), kNo}},
        {"modelo 562 sin numero de periodo",
         {{"OTROS", "MODELO", q("562")}, {"DEC560", "PERIODO", q("T")}},
         false,
         {g("005"), g("006"), kNo}},
        {"periodo dos y medio", {{"DEC560", "PERIODO", q("2.5")}}, false, {g("006"), kNo}},
        {"560 periodo 1E1, que es 10", {{"DEC560", "PERIODO", q("1E1")}}, false, {g("006"), kNo}},
        {"560 periodo 3E0", {{"DEC560", "PERIODO", q("3E0")}}, false, {kOk}},
        {"561 periodo 1D1, que es 10", modelo561("1D1"), false, {kOk}},
        {"561 periodo 2E1, que es 20", modelo561("2E1"), false, {g("006"), kNo}},

        // Main activity.
        {"seccion 2", {{"DECLARANTE", "ACT_CLA", q("2")}}, false, {kOk}},
        {"seccion 4", {{"DECLARANTE", "ACT_CLA", q("4")}}, false, {g("023"), kNo}},
        {"sin seccion", {{"DECLARANTE", "ACT_CLA", q("")}}, false, {g("023"), kNo}},
        {"epigrafe tras un signo", {{"DECLARANTE", "ACT_EPI", q("+6411")}}, false, {kOk}},
        {"epigrafe de ceros", {{"DECLARANTE", "ACT_EPI", q("0000000")}}, false, {kOk}},
        {"epigrafe con un punto", {{"DECLARANTE", "ACT_EPI", q("64.11")}}, false, {g("217"), kNo}},
        {"sin epigrafe, seccion 9: ni se mira la seccion",
         {{"DECLARANTE", "ACT_EPI", q("")}, {"DECLARANTE", "ACT_CLA", q("9")}},
         false,
         {g("217"), kNo}},
        {"epigrafe de un signo solo", {{"DECLARANTE", "ACT_EPI", q("-")}}, false, {g("217"), kNo}},

        // The direct debit's account.
        {"cuenta valida", banco("0049", "1234", "11", "0123456789"), false, {kOk}},
        {"cuenta sin ceros a la izquierda", banco("49", "1234", "11", "123456789"), false, {kOk}},
        {"digitos de control erroneos", banco("0049", "1234", "12", "0123456789"), false, {g("027"), kNo}},
        {"entidad 0000", banco("0000", "1234", "11", "0123456789"), false, {g("027"), kNo}},
        {"datos bancarios a cero", banco("0000", "0000", "00", "0000000000"), false, {kOk}},
        {"cuenta 1E-9, que es cero: sin domiciliacion", banco("0000", "0000", "00", "1E-9"), false, {kOk}},

        // Deferral and debt.
        {"aplazamiento impreso", {{"OTROS", "APLAZAM", true}}, false, {kOk}},
        {"deuda impresa", {{"OTROS", "DEUDA", true}}, false, {kOk}},
        {"deuda por internet", {{"OTROS", "DEUDA", true}}, true, {g("203"), kNo}},
        {"aplazamiento por internet", {{"OTROS", "APLAZAM", true}}, true, {g("203"), kNo}},

        // Date and place of signature: warnings only.
        {"sin localidad", {{"OTROS", "LOCALIDAD", q("")}}, false, {a("026"), kOk}},
        {"sin dia", firma("", "Abril", "2005"), false, {a("028"), a("026"), kOk}},
        {"31 de enero", firma("31", "Enero", "2005"), false, {kOk}},
        {"31 de febrero", firma("31", "Febrero", "2005"), false, {a("028"), kOk}},
        {"30 de febrero", firma("30", "Febrero", "2004"), false, {a("028"), kOk}},
        {"29 de febrero de 2004", firma("29", "Febrero", "2004"), false, {kOk}},
        {"29 de febrero de 2005", firma("29", "Febrero", "2005"), false, {a("028"), kOk}},
        {"31 de abril", firma("31", "Abril", "2005"), false, {a("028"), kOk}},
        {"5 de marzo, sin cero", firma("5", "Marzo", "2005"), false, {kOk}},
        {"dia 32", firma("32", "Enero", "2005"), false, {a("028"), kOk}},
        {"dia 0", firma("0", "Enero", "2005"), false, {a("028"), kOk}},
        {"año 1500", firma("1", "Enero", "1500"), false, {kOk}},
        {"año 2500", firma("31", "Diciembre", "2500"), false, {kOk}},
        {"año 1499", firma("31", "Diciembre", "1499"), false, {a("028"), kOk}},
        {"año 2501", firma("1", "Enero", "2501"), false, {a("028"), kOk}},
        {"año 05", firma("15", "Abril", "05"), false, {a("028"), kOk}},
        {"mes en euskera", firma("28", "Otsaila", "2005"), false, {kOk}},
        {"30 de otsaila", firma("30", "Otsaila", "2005"), false, {a("028"), kOk}},
        {"mes que no es un mes", firma("15", "Abr", "2005"), false, {a("028"), kOk}},

        // Boxes and totals.
        {"todas las casillas a cero",
         {{"DEC560", "PARTIDA01", std::int32_t{0}},
          {"DEC560", "PARTIDA12", importe("0")},
          {"DEC560", "PARTIDA23", importe("0")},
          {"DEC560", "PARTIDA34", std::int32_t{0}},
          {"DEC560", "PARTIDA35", importe("0")},
          {"DEC560", "PARTIDA36", importe("0")},
          {"DEC560", "PARTIDA39", importe("0")}},
         false,
         {kOk}},
        {"una fila con solo retencion: su numero y su importe",
         {{"DEC560", "PARTIDA24", importe("10.00")},
          {"DEC560", "PARTIDA36", importe("235.00")},
          {"DEC560", "PARTIDA39", importe("235.00")}},
         false,
         {g("095"), g("095"), kNo}},
        {"una fila sin retencion",
         {{"DEC560", "PARTIDA02", std::int32_t{1}},
          {"DEC560", "PARTIDA13", importe("100.00")},
          {"DEC560", "PARTIDA34", std::int32_t{3}},
          {"DEC560", "PARTIDA35", importe("1600.00")}},
         false,
         {kOk}},
        {"casilla 34 uno de mas", {{"DEC560", "PARTIDA34", std::int32_t{3}}}, false, {g("153"), kNo}},
        {"casilla 35 un centimo de mas", {{"DEC560", "PARTIDA35", importe("1500.01")}}, false, {g("154"), kNo}},
        {"casilla 36 distinta, 39 con ella",
         {{"DEC560", "PARTIDA36", importe("226.00")}, {"DEC560", "PARTIDA39", importe("226.00")}},
         false,
         {g("155"), kNo}},
        {"casilla 39 distinta", {{"DEC560", "PARTIDA39", importe("225.01")}}, false, {g("156"), kNo}},
        {"casillas 34, 35, 36 y 39 distintas",
         {{"DEC560", "PARTIDA34", std::int32_t{1}},
          {"DEC560", "PARTIDA35", importe("1.00")},
          {"DEC560", "PARTIDA36", importe("1.00")},
          {"DEC560", "PARTIDA39", importe("2.00")}},
         false,
         {g("153"), g("154"), g("155"), g("156"), kNo}},
        {"perceptores mas alla de 32 bits", perceptoresDesbordados(), false, {g("153"), kNo}},

        // Surcharge: at least 5 % of box 36, to the cent, halves away from
        // zero. 1000.00: 50.00. 0.10: 0.005 goes up to 0.01. 0.50: 0.025
        // goes up to 0.03 (to the even cent it would be 0.02).
        {"recargo 49,99 sobre 1000",
         retencion("1000.00", {{"DEC560", "PARTIDA37", importe("49.99")}, {"DEC560", "PARTIDA39", importe("1049.99")}}),
         false,
         {g("157"), kNo}},
        {"recargo 50 sobre 1000",
         retencion("1000.00", {{"DEC560", "PARTIDA37", importe("50.00")}, {"DEC560", "PARTIDA39", importe("1050.00")}}),
         false,
         {kOk}},
        {"recargo 0,01 sobre 0,10",
         retencion("0.10", {{"DEC560", "PARTIDA37", importe("0.01")}, {"DEC560", "PARTIDA39", importe("0.11")}}),
         false,
         {kOk}},
        {"recargo 0,02 sobre 0,50",
         retencion("0.50", {{"DEC560", "PARTIDA37", importe("0.02")}, {"DEC560", "PARTIDA39", importe("0.52")}}),
         false,
         {g("157"), kNo}},
        {"recargo 0,03 sobre 0,50",
         retencion("0.50", {{"DEC560", "PARTIDA37", importe("0.03")}, {"DEC560", "PARTIDA39", importe("0.53")}}),
         false,
         {kOk}},
        {"sin recargo", retencion("1000.00"), false, {kOk}},

        // Total debt of an internet filing without direct debit: at most
        // 99,999,999.99.
        {"100.000.000 por internet sin banco", retencion("100000000.00"), true, {g("211"), kNo}},
        {"99.999.999,99 por internet sin banco", retencion("99999999.99"), true, {kOk}},
        {"100.000.000 por internet con banco",
         banco("0049", "1234", "11", "0123456789", retencion("100000000.00")),
         true,
         {kOk}},
        {"100.000.000 impresa", retencion("100000000.00"), false, {kOk}},
        {"mayor importe de una casilla, impresa", retencion("99999999999.99"), false, {kOk}},
    };
    return c;
}

class ReglasTest : public ProcesoReglas {};

}  // namespace

// Every case of the table, with the entries it leaves in order, and no box
// on the way: findings are entries, never boxes.
TEST_F(ReglasTest, EachReturnLeavesItsCodesInOrder) {
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        cargarParametros(c.internet ? internet() : std::vector<std::pair<QString, QString>>{});
        EtapasReglasPrueba etapas;
        const bool correcto = procesar(c.valores, etapas);
        EXPECT_EQ(codigos(), c.codigos);
        EXPECT_EQ(correcto, c.codigos.endsWith(kOk));
        for (const auto& r : cajas.requests()) ADD_FAILURE() << r.title.toStdString() << ": " << r.text.toStdString();
    }
}

// What the findings say: the message in the run's language with the value
// a rule gives after it.
TEST_F(ReglasTest, FindingsCarryTheirValues) {
    ScopedMessageRecorder cajas;
    const QString nbsp = QString(QChar(0x00A0));
    struct Texto {
        const char* nombre;
        std::vector<ValorDeclaracion> valores;
        const char* idioma;
        QStringList descripciones;
    };
    const std::vector<Texto> textos = {
        {"nif",
         {{"DECLARANTE", "NIF", q("12345678A")}},
         "C",
         {q("El NIF del declarante no es válido:") + nbsp + q("12345678A")}},
        {"seccion",
         {{"DECLARANTE", "ACT_CLA", q("4")}},
         "C",
         {q("La sección de la actividad principal debe ser de 0 a 3:") + nbsp + q("4")}},
        {"epigrafe",
         {{"DECLARANTE", "ACT_EPI", q("64.11")}},
         "C",
         {q("El epígrafe de la actividad principal debe ser un número de una a siete cifras:") + nbsp + q("64.11")}},
        {"obligatorio",
         {{"DECLARANTE", "NIF", q("")}},
         "C",
         {q("Falta un dato obligatorio:") + nbsp + q("NIF del declarante")}},
        {"casillas de una retencion sola",
         {{"DEC560", "PARTIDA24", importe("10.00")},
          {"DEC560", "PARTIDA36", importe("235.00")},
          {"DEC560", "PARTIDA39", importe("235.00")}},
         "C",
         {q("Falta un dato obligatorio:") + nbsp + q("Nº de perceptores: retribuciones de consejeros"),
          q("Falta un dato obligatorio:") + nbsp + dic_.objetos.strDescripcion(q("DEC560"), q("PARTIDA13"), q("C"))}},
        {"en euskera",
         {{"DECLARANTE", "NIF", q("")}},
         "E",
         {q("Derrigorrezko datu bat falta da:") + nbsp + q("Aitortzailearen IFZ")}},
    };
    for (const Texto& t : textos) {
        SCOPED_TRACE(t.nombre);
        cargarParametros({{q("IDIOMA"), q(t.idioma)}});
        EtapasReglasPrueba etapas;
        procesar(t.valores, etapas);
        QStringList descripciones;
        for (int i = 1; i < entradas_.count(); ++i) descripciones << descripcion(i);
        EXPECT_EQ(descripciones, t.descripciones);
    }
    EXPECT_TRUE(cajas.requests().empty());
}

// A date of signature that is incomplete or no date is printed blank: the
// four values are emptied before the computed values read them.
TEST_F(ReglasTest, AnIncompleteOrImpossibleSignatureIsBlanked) {
    ScopedMessageRecorder cajas;
    cargarParametros({});
    for (const auto& valores :
         {std::vector<ValorDeclaracion>{{"OTROS", "LOCALIDAD", q("")}}, firma("31", "Febrero", "2005")}) {
        EtapasReglasPrueba etapas;
        ASSERT_TRUE(procesar(valores, etapas));
        ASSERT_EQ(etapas.colCalculadas.size(), 1u);
        const ConjuntoObjetos& d = etapas.colCalculadas[0];
        for (const char* p : {"DIA", "MES", "ANYO", "LOCALIDAD"})
            EXPECT_EQ(valor(d, q("OTROS"), q(p)), platform::Value(q(""))) << p;
        EXPECT_EQ(valor(d, q("OTROS"), q("IMP_FECHA")), platform::Value(q("  ")));
    }
}

// The month names the main program writes (its list "MESES", in both
// languages) are the ones the date rule knows: a month it did not know
// would blank every date of signature.
TEST_F(ReglasTest, TheMonthNamesAreTheMainProgramsOwn) {
    testsupport::TempMainFolder carpeta;
    ASSERT_TRUE(carpeta.isValid());
    platform::Database db;
    ASSERT_TRUE(db.open(carpeta.path(q("TD560R04.MDB")), false, true));
    platform::Snapshot s = db.openSnapshot(q("SELECT CODIGO, TXT_CAS, TXT_EUS FROM LISTA_MESES ORDER BY CODIGO"));
    ASSERT_TRUE(s.isOpen());
    ASSERT_EQ(s.recordCount(), 12);
    ScopedMessageRecorder cajas;
    cargarParametros({});
    for (int mes = 1; !s.eof(); s.moveNext(), ++mes) {
        EXPECT_EQ(s.value(0).toInt(), mes);
        for (int idioma : {1, 2}) {
            SCOPED_TRACE(s.value(idioma).toStdString());
            EtapasReglasPrueba etapas;
            EXPECT_TRUE(procesar(firma("28", s.value(idioma).toUtf8().constData(), "2005"), etapas));
            EXPECT_EQ(codigos(), QStringList{kOk});
            // Day 31 of the month's own length: valid exactly for the months
            // of 31 days.
            const bool largo = QDate(2005, mes, 1).daysInMonth() == 31;
            procesar(firma("31", s.value(idioma).toUtf8().constData(), "2005"), etapas);
            EXPECT_EQ(codigos(), largo ? QStringList{kOk} : (QStringList{a("028"), kOk}));
        }
    }
    EXPECT_TRUE(cajas.requests().empty());
}

// What no data-file record can carry (its fields are too narrow, or the
// loading trims them): the rules straight on an object set.
TEST_F(ReglasTest, RulesOnValuesTheDataFileCannotCarry) {
    cargarParametros({});
    struct Directo {
        const char* nombre;
        std::vector<ValorDeclaracion> valores;
        QStringList codigos;
    };
    const std::vector<Directo> directos = {
        // Eight significant digits.
        {"epigrafe de ocho cifras", {{"DECLARANTE", "ACT_EPI", q("12345678")}}, {g("217")}},
        // Seven significant digits behind two leading zeros.
        {"siete cifras tras dos ceros", {{"DECLARANTE", "ACT_EPI", q("001234567")}}, {}},
        // The class is compared as it stands: a leading blank is no class.
        {"seccion con un blanco delante", {{"DECLARANTE", "ACT_CLA", q(" 2")}}, {g("023")}},
        {"epigrafe de blancos",
         {{"DECLARANTE", "ACT_EPI", q("   ")}, {"DECLARANTE", "ACT_CLA", q("9")}},
         {g("023"), g("217")}},
    };
    for (const Directo& c : directos) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        ConjuntoObjetos d = declaracion(dic_.objetos, c.valores);
        clsDeclaracion560 reglas;
        reglas.clsGestorErrores = &errores_;
        reglas.clsGestorMensajes = mensajes_.get();
        reglas.clsGestorObjetos = &dic_.objetos;
        reglas.clsGestorParametros = &parametros_;
        reglas.intNumeroDeclaracionProceso(7);
        entradas_.clear();
        EXPECT_EQ(reglas.booValidar(dic_.objetos, d, entradas_), c.codigos.isEmpty());
        EXPECT_EQ(codigos(), c.codigos);
        for (const auto& e : entradas_) EXPECT_EQ(e.value.value(q("CORRELATIVO")).toInt(), 7);
        EXPECT_TRUE(cajas.requests().empty());
    }
}

// An unexpected failure inside a rule (here: the return form's object is
// missing) shows its box, fails the return and leaves a grave entry that
// names the rule; the declarant's rules still ran.
TEST_F(ReglasTest, AFailureInsideARuleIsGrave) {
    cargarParametros({});
    ScopedMessageRecorder cajas;
    ConjuntoObjetos d = declaracion(dic_.objetos, {{"DECLARANTE", "NIF", q("12345678A")}});
    d.remove(q("DEC560"));
    clsDeclaracion560 reglas;
    reglas.clsGestorErrores = &errores_;
    reglas.clsGestorMensajes = mensajes_.get();
    reglas.clsGestorParametros = &parametros_;
    entradas_.clear();
    EXPECT_FALSE(reglas.booValidar(dic_.objetos, d, entradas_));
    EXPECT_EQ(codigos(), (QStringList{g("010"), g("213")}));
    EXPECT_EQ(descripcion(2), msg("213", "GRV") + q("Validar Declaración"));
    ASSERT_FALSE(cajas.requests().empty());
    EXPECT_EQ(cajas.requests()[0].title, q("Validar Declaración"));
    EXPECT_TRUE(cajas.requests()[0].text.contains(q("DEC560")));
}
