// The return rules over the shipped object dictionary and catalogue (with
// the tests' overlay):
// returns and the exact findings each produces, with their texts in both
// languages; the grouped report and its operations.
#include "formval/tests/ValidadorPrueba.h"

#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using platform::Currency;
using platform::ScopedMessageRecorder;
using platform::Value;
using prueba::con;
using prueba::cur;
using prueba::Hallazgo;
using prueba::q;

namespace {

using prueba::Valores;

// Counts, the year and other whole numbers go in as 32-bit integers, while amounts go through c(),
// so each box holds the kind of value its rule reads.
Value n(std::int32_t numero) { return numero; }
// The amount is given as text, so a case such as 0.0035 never passes through a floating-point
// literal on its way to Currency.
Value c(const char* importe) { return cur(importe); }

// A return that passes: two taxpayers paid 1,000.00 with 150.00 withheld,
// and the result boxes of that.
Valores declaracionValida() {
    // The figures keep clear of every limit tested below: 150 withheld is less than the 1,000
    // paid, box 37 at 150 is above 5 % of box 36 (7.50), and box 39 is not negative. Cases change
    // single boxes of this return, so it must itself give no finding, or every case would show an
    // extra one.
    return {{"EJERCICIO", n(2004)},  {"PERIODO", Value(QStringLiteral("1T"))},
            {"PARTIDA01", n(2)},     {"PARTIDA12", c("1000")},
            {"PARTIDA23", c("150")}, {"PARTIDA36", c("150")},
            {"PARTIDA37", c("150")}, {"PARTIDA39", c("300")}};
}

// Every box of 1 to 39 set to zero.
Valores cajasACero() {
    // Meant to be laid over declaracionValida() with con(): it covers the eleven taxpayer counts
    // and the five amounts which that return fills, and leaves the year and period alone.
    Valores v;
    // The macro turns its argument into text, so the leading zero of the property name survives:
    // RD_P(08) gives "PARTIDA08". The argument is never read as a number, where 08 would be an
    // invalid octal literal.
    static const QByteArray nombres[] = {
#define RD_P(i) "PARTIDA" #i
        RD_P(01), RD_P(02), RD_P(03), RD_P(04), RD_P(05), RD_P(06), RD_P(07), RD_P(08), RD_P(09), RD_P(10), RD_P(11),
#undef RD_P
    };
    // Counts are zeroed as integers and the amounts below as Currency, the same kinds the valid
    // return uses for these boxes.
    for (const QByteArray& nombre : nombres) v.emplace_back(nombre.constData(), n(0));
    static const QByteArray importes[] = {"PARTIDA12", "PARTIDA23", "PARTIDA36", "PARTIDA37", "PARTIDA39"};
    for (const QByteArray& nombre : importes) v.emplace_back(nombre.constData(), c("0"));
    return v;
}

// Adds nothing to the shared fixture, which supplies catalogo_, validador_, listas_ and the
// helpers; it only gives these tests a suite name of their own.
class ReglasDeclaracionTest : public prueba::ValidadorTest {};

// Each case changes a few boxes of the valid return, so whatever is found comes from the change.
// The findings are compared as an ordered list: a finding too many, one missing or two swapped all
// fail the case.
TEST_F(ReglasDeclaracionTest, EachReturnGivesExactlyItsFindings) {
    struct Caso {
        const char* nombre;
        // Properties to set over declaracionValida(); an empty list leaves the valid return as it
        // is.
        Valores cambios;
        // Code, property and shown text of each finding, in the order the validator adds them. An
        // empty list also means that the validation must return true.
        std::vector<Hallazgo> esperados;
    };
    // A row ties three boxes together: count i, amount i + 11 and withholding i + 22, so row 1 is
    // boxes 1, 12 and 23. For box 37 the limit is 5 % of box 36: with 1,000 that is 50, so 49.99
    // fails, 50 passes, and 0 passes as well. A digit count includes two decimals: 11 digits allow
    // up to 999,999,999.99 on either side of zero, 13 digits up to 99,999,999,999.99.
    const Caso casos[] = {
        {"a valid return", {}, {}},
        {"all boxes 0", cajasACero(), {{100, "PARTIDA01", ""}}},
        {"row 3: taxpayers without amount", {{"PARTIDA03", n(2)}}, {{101, "PARTIDA14", ""}}},
        {"row 3: amount without taxpayers", {{"PARTIDA14", c("100")}}, {{102, "PARTIDA03", ""}}},
        {"row 1: withholding alone",
         {{"PARTIDA01", n(0)}, {"PARTIDA12", c("0")}, {"PARTIDA23", c("5")}},
         {{103, "PARTIDA01", ""}, {105, "PARTIDA23", ""}}},
        {"row 2: taxpayers and withholding without amount",
         {{"PARTIDA02", n(1)}, {"PARTIDA24", c("10")}},
         {{101, "PARTIDA13", ""}, {105, "PARTIDA24", ""}}},
        {"withholding equal to the amount",
         {{"PARTIDA12", c("100")}, {"PARTIDA23", c("100")}},
         {{105, "PARTIDA23", ""}}},
        {"withholding just below the amount", {{"PARTIDA12", c("100")}, {"PARTIDA23", c("99.99")}}, {}},
        {"negative counts and amounts are not filled rows' faults", {{"PARTIDA05", n(-1)}, {"PARTIDA16", c("-5")}}, {}},
        {"row 11 counts too", {{"PARTIDA11", n(3)}}, {{101, "PARTIDA22", ""}}},
        {"box 39 below 0", {{"PARTIDA39", c("-0.01")}}, {{106, "PARTIDA38", ""}}},
        {"box 39 at 0", {{"PARTIDA39", c("0")}}, {}},
        {"box 37 below 5 % of box 36", {{"PARTIDA36", c("1000")}, {"PARTIDA37", c("49.99")}}, {{104, "PARTIDA37", ""}}},
        {"box 37 at 5 % of box 36", {{"PARTIDA36", c("1000")}, {"PARTIDA37", c("50")}}, {}},
        // 0.07 / 100 * 5 in floating point lies above 0.0035: compared
        // exactly, 5 % passes wherever it falls.
        {"box 37 at exactly 5 % of a small box 36", {{"PARTIDA36", c("0.07")}, {"PARTIDA37", c("0.0035")}}, {}},
        {"box 37 at 0", {{"PARTIDA36", c("1000")}, {"PARTIDA37", c("0")}}, {}},
        {"box 37 negative with box 36 at 0",
         {{"PARTIDA36", c("0")}, {"PARTIDA37", c("-10")}},
         {{104, "PARTIDA37", ""}}},
        {"an amount of 11 digits at its largest", {{"IMPORTE_COMPLEMENTARIA", c("999999999.99")}}, {}},
        {"an amount of 11 digits at its smallest", {{"IMPORTE_COMPLEMENTARIA", c("-999999999.99")}}, {}},
        {"an amount of 11 digits beyond",
         {{"IMPORTE_COMPLEMENTARIA", c("1000000000")}},
         {{18, "IMPORTE_COMPLEMENTARIA", "1000000000"}}},
        {"a negative amount beyond, with decimals",
         {{"IMPORTE_COMPLEMENTARIA", c("-1000000000.5")}},
         {{18, "IMPORTE_COMPLEMENTARIA", "-1000000000,5"}}},
        {"two amounts beyond: one finding, the first in the dictionary",
         {{"PARTIDA12", c("100000000000")}, {"IMPORTE_COMPLEMENTARIA", c("2000000000")}},
         {{18, "PARTIDA12", "100000000000"}}},
        {"an amount of 13 digits at its largest", {{"PARTIDA12", c("99999999999.99")}}, {}},
        {"findings of the three checks accumulate",
         con(cajasACero(), {{"PERIODO", Value(QString())}, {"IMPORTE_COMPLEMENTARIA", c("1000000000")}}),
         {{1, "PERIODO", ""}, {18, "IMPORTE_COMPLEMENTARIA", "1000000000"}, {100, "PARTIDA01", ""}}},
        {"no year", {{"EJERCICIO", n(0)}}, {{1, "EJERCICIO", ""}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        const auto declaracion = instancia("DEC560", con(declaracionValida(), k.cambios));
        // A new list for each case, because validation adds to the list it is given and findings
        // of an earlier case would otherwise be counted again.
        auto lista = catalogo_->objCrearListaErrores();
        ASSERT_TRUE(lista);
        // Catches the message boxes raised from here to the end of the case. A broken rule has to
        // appear in the list only, so the recorder must still be empty at the end.
        ScopedMessageRecorder cajas;
        // The result and the list must agree: true exactly when nothing was found.
        EXPECT_EQ(validador_.booValidarDeclaracion(declaracion, *lista), k.esperados.empty());
        EXPECT_EQ(hallazgos(*lista), k.esperados);
        for (const auto& e : lista->colErrores) EXPECT_EQ(e.value->strObjeto, q("DEC560"));
        comprobarMensajes(*lista);
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
}

// Calls the row check directly, without the mandatory, digit-limit and result-box checks around
// it. The object name is passed in small letters and gives the same finding as the full validation
// does for row 3.
TEST_F(ReglasDeclaracionTest, BoxRulesAloneOnAnyObjectName) {
    const auto declaracion = instancia("DEC560", con(declaracionValida(), {{"PARTIDA03", n(2)}}));
    auto lista = catalogo_->objCrearListaErrores();
    EXPECT_FALSE(validador_.booValidarFilas(q("dec560"), declaracion, *lista));
    EXPECT_EQ(hallazgos(*lista), (std::vector<Hallazgo>{{101, "PARTIDA14", ""}}));
}

// When no limit can be worked out from the digit count, the validation returns false and shows a
// box, but adds no finding. Each case builds a whole validator over its own altered copy of the
// dictionary.
TEST_F(ReglasDeclaracionTest, AnAmountWhoseDigitCountGivesNoLimitFailsTheCheck) {
    struct Caso {
        int digitos;
        // Text expected in the box; it differs with the digit count, while the title is the same
        // for all three.
        const char* caja;
    };
    const Caso casos[] = {
        {0, "No coinciden los tipos"}, {15, "Desbordamiento"}, {-1, "Llamada a procedimiento o argumento no válidos"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.digitos);
        // The dictionary with that digit count on box 12, the first amount.
        prueba::CopiaFixture copia(QStringLiteral("TD560R04.MDB"));
        {
            // The inner block ends the life of this connection before the store opens the same
            // file, so the changed row is written before the dictionary is loaded.
            platform::Database db;
            ASSERT_TRUE(db.open(copia.path(), false, false));
            ASSERT_TRUE(
                db.execute(QStringLiteral("UPDATE OBJETOS SET NUM = ? WHERE CAMPO = 'PARTIDA12'"), {k.digitos}));
        }
        // The order matters from here on: the store connects, the manager loads its objects from
        // the store, and only then is the validator bound to the manager. The fixture's own
        // validador_ is not used, since it would not see the altered digit count.
        storemgr::clsInterfazAlmacDAO36 almacen;
        ASSERT_TRUE(almacen.booConectar(copia.path(), false, true));
        auto gestor = std::make_shared<objmgr::clsgestorObjetos>();
        ASSERT_TRUE(gestor->booCargarGestorObjetos(almacen));
        formval::clsGesVal560 validador;
        ASSERT_TRUE(validador.booInicializar(gestor, q("DECLARANTE"), q("DEC560"), q("Titulo"), listas_));
        objmgr::InstanciaObjeto declaracion;
        ASSERT_TRUE(gestor->booCrearObjeto(q("DEC560"), declaracion));
        // The 5,000,000,000 lies beyond the 999,999,999.99 allowed for that property and would
        // give finding 18 if it were reached, so an empty list proves that the walk stopped
        // earlier.
        for (const auto& [p, v] : con(declaracionValida(), {{"IMPORTE_COMPLEMENTARIA", c("5000000000")}}))
            ASSERT_TRUE(gestor->AsignarValor(q("DEC560"), q(p), v, declaracion));

        // The walk ends at box 12: the amount beyond its limit further on
        // is not reached.
        auto lista = catalogo_->objCrearListaErrores();
        ScopedMessageRecorder cajas;
        // The result is false although the list stays empty: a caller has to look at the result
        // and cannot take an empty list as a pass.
        EXPECT_FALSE(validador.booValidarDeclaracion(declaracion, *lista));
        EXPECT_TRUE(lista->colErrores.isEmpty());
        EXPECT_EQ(cajas.titles(), QStringList({"Campos obligatorios"}));
        EXPECT_EQ(cajas.texts(), QStringList({q(k.caja)}));
    }
}

// One set of data and one report go through three validations in turn, so the steps depend on each
// other: first the declarant fails, then only the return, then neither.
TEST_F(ReglasDeclaracionTest, GroupedReportOfDeclarantAndReturn) {
    // Messages 1 and 2 are put directly before the model number and the declarant's name, hence
    // their trailing blanks: "Modelo " and "560" give "Modelo 560". Message 3 is used whole, as
    // the heading of the declarant's group.
    validador_.AgregarMsg(q("Modelo "), q("K_1"));
    validador_.AgregarMsg(q("Declarante: "), q("K_2"));
    validador_.AgregarMsg(q("Datos del declarante"), q("K_3"));
    // No message 5: its heading is empty.
    ScopedMessageRecorder cajas;
    validador_.AgregarMsg(q("Otro"), q("k_1"));  // key taken: the older text stays
    EXPECT_EQ(cajas.titles(), QStringList({"Agregar mensaje al Gestor de Validaciones"}));
    // Drops the box just checked, so that the later test for no boxes covers the validations
    // alone.
    cajas.clear();

    // Members of a group are counted from 1: two texts, then the set of findings. std::get throws
    // if a member is of another kind.
    auto texto = [](const formval::GrupoInforme& g, int i) { return std::get<QString>(*g.at(i)); };
    auto registros = [](const formval::GrupoInforme& g) { return std::get<formval::HallazgosInforme>(*g.at(3)); };

    objmgr::ConjuntoObjetos datos;
    datos.add(instancia("DECLARANTE", {{"NIF", Value(q("12345678A"))},
                                       {"NOMBRE", Value(q("GARCIA LOPEZ JUAN"))},
                                       {"SIGLAS", Value(q("CL"))},
                                       {"CALLE", Value(q("MAYOR"))},
                                       {"MUNICIPIO", Value(q("PAMPLONA"))},
                                       {"PROVINCIA", Value(q("NAVARRA"))},
                                       {"PRO_COD", Value(std::int32_t{31})},
                                       {"CP", Value(q("31001"))},
                                       {"ACT_CLA", Value(q("1"))},
                                       {"ACT_EPI", Value(q("5011"))}}),
              q("DECLARANTE"));
    // The return would fail too, with finding 100, so its absence from the first report shows that
    // it is not looked at while the declarant has findings.
    datos.add(instancia("DEC560", con(declaracionValida(), cajasACero())), q("DEC560"));

    // A declarant that fails: the title group and the declarant's group.
    formval::InformeErrores informe;
    EXPECT_FALSE(validador_.booValidarModelo560(datos, informe, q("E")));
    // Groups are keyed by the title name given at set-up and by object name, in the order they are
    // added.
    ASSERT_EQ(informe.keys(), QStringList({"Titulo", "DECLARANTE"}));
    const auto& titulo = *informe.find(q("Titulo"));
    EXPECT_EQ(texto(titulo, 1), q("Modelo 560"));
    EXPECT_EQ(texto(titulo, 2), q("Declarante: GARCIA LOPEZ JUAN"));
    // The title group has the same three members as the others, with a set of findings that is
    // empty.
    EXPECT_EQ(registros(titulo).count(), 0);
    const auto& declarante = *informe.find(q("DECLARANTE"));
    EXPECT_EQ(texto(declarante, 1), q("Datos del declarante"));
    EXPECT_EQ(texto(declarante, 2), q("GARCIA LOPEZ JUAN"));
    const auto hallazgos = registros(declarante);
    ASSERT_EQ(hallazgos.count(), 1);
    const auto& r = *hallazgos.at(1);
    EXPECT_EQ(r.keys(), QStringList({"COD", "OBJ", "CMP1", "CMP2", "TIP"}));
    EXPECT_EQ(r.value(q("COD")).toInt(), 7);
    EXPECT_EQ(r.value(q("OBJ")).toString(), q("DECLARANTE"));
    EXPECT_EQ(r.value(q("CMP1")).toString(), q("NIF"));
    EXPECT_EQ(r.value(q("CMP2")).toString(), QString());
    EXPECT_TRUE(validador_.booExistenErrores(informe));

    // The declarant passes: the return's group follows with its findings.
    validador_.strIdioma = q("C");
    // Changes the stored object in place through the returned pointer, so the next validation of
    // datos sees the right letter.
    datos.find(q("DECLARANTE"))->replace(q("NIF"), Value(q("12345678Z")));
    EXPECT_FALSE(validador_.booValidarModelo560(datos, informe, q("C")));
    // The same report object is passed again and holds each group once: a validation starts the
    // report afresh and does not add to the groups of the last run.
    ASSERT_EQ(informe.keys(), QStringList({"Titulo", "DECLARANTE", "DEC560"}));
    EXPECT_EQ(registros(*informe.find(q("DECLARANTE"))).count(), 0);
    const auto& declaracion = *informe.find(q("DEC560"));
    EXPECT_EQ(texto(declaracion, 1), QString());
    EXPECT_EQ(texto(declaracion, 2), QString());
    ASSERT_EQ(registros(declaracion).count(), 1);
    EXPECT_EQ(registros(declaracion).at(1)->value(q("COD")).toInt(), 100);
    EXPECT_EQ(registros(declaracion).at(1)->value(q("CMP1")).toString(), q("PARTIDA01"));
    EXPECT_TRUE(validador_.booExistenErrores(informe));

    // Both pass.
    datos.replace(q("DEC560"), instancia("DEC560", declaracionValida()));
    EXPECT_TRUE(validador_.booValidarModelo560(datos, informe, q("C")));
    // Groups without findings stay in the report, so the number of groups says nothing about
    // errors; booExistenErrores has to look inside them.
    EXPECT_EQ(informe.count(), 3);
    EXPECT_FALSE(validador_.booExistenErrores(informe));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    // Emptied messages give empty texts.
    validador_.VaciarMsg();
    // The result is ignored, since only the texts matter here. With the messages gone the model
    // number stands without its prefix.
    validador_.booValidarModelo560(datos, informe, q("C"));
    EXPECT_EQ(texto(*informe.find(q("Titulo")), 1), q("560"));
}

// A group whose findings cannot be read counts as having some, so a damaged report is never taken
// for a pass. An empty report and a group with an empty set both count as free of errors.
TEST_F(ReglasDeclaracionTest, ExistenErroresCountsAnUnreadableGroupAsFindings) {
    ScopedMessageRecorder cajas;
    formval::InformeErrores informe;
    EXPECT_FALSE(validador_.booExistenErrores(informe));
    // Built in the order the reader expects, with the set of findings as third member.
    formval::GrupoInforme sinRegistros;
    sinRegistros.add(q("a"));
    sinRegistros.add(q("b"));
    sinRegistros.add(formval::HallazgosInforme());
    informe.add(sinRegistros, q("A"));
    EXPECT_FALSE(validador_.booExistenErrores(informe));
    // With one member only, there is no third to read.
    formval::GrupoInforme incompleto;
    incompleto.add(q("solo un texto"));
    informe.add(incompleto, q("B"));
    EXPECT_TRUE(validador_.booExistenErrores(informe));
    // One box in all, so neither of the two earlier calls raised any.
    EXPECT_EQ(cajas.titles(), QStringList({"Existen Errores"}));
}

}  // namespace
