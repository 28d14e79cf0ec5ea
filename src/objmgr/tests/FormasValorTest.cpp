// Screen, file and box forms of values, and the value maps and box tables
// of merged objects, against golden key/value lists.
#include "objmgr/tests/GestorPrueba.h"

#include "objmgr/clsgestorObjetos.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using objmgr::clsgestorObjetos;
using objmgr::InstanciaObjeto;
using objmgr::MapaValores;
using objmgr::TablaPartidas;
using platform::Currency;
using platform::ScopedMessageRecorder;
using platform::Value;
using prueba::Propiedad;

using prueba::cur;
using prueba::q;

namespace {

using ClaveValor = std::pair<QString, QString>;

// Flattens a value map in the order it is walked, so a comparison with a golden list checks the
// order of the entries as well as their keys and texts.
std::vector<ClaveValor> pares(const MapaValores& m) {
    std::vector<ClaveValor> out;
    for (const auto& e : m) out.emplace_back(e.key, e.value);
    return out;
}

// Each row as key, "PARTIDA" and "VALOR"; also checks the row's own keys.
std::vector<std::array<QString, 3>> filas(const TablaPartidas& t) {
    // A row with wrong keys is reported and still added, because the key check does not stop the
    // walk. The list comparison that follows then shows the whole table.
    std::vector<std::array<QString, 3>> out;
    for (const auto& e : t) {
        EXPECT_EQ(e.value.keys(), (QStringList{q("PARTIDA"), q("VALOR")}));
        out.push_back({e.key, e.value.value(q("PARTIDA")), e.value.value(q("VALOR"))});
    }
    return out;
}

// Holds one loaded dictionary and an instance of each of its two objects. Creation gives the
// defaults first, and then some properties get values chosen to show trimming, rounding, padding
// and sign. The properties left alone keep their defaults, which is where "2004" under K_101 and
// "X" under K_5 come from.
class FormasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The load has to come first, because creating an instance needs the object's definition.
        // A failure here ends the set-up, as nothing after it would mean anything.
        ASSERT_TRUE(prueba::cargar(g_, prueba::diccionarioDeclaracion()));
        ASSERT_TRUE(g_.booCrearObjeto(q("DECLARANTE"), declarante_));
        ASSERT_TRUE(g_.booCrearObjeto(q("DEC560"), dec560_));
        // The assignments below ignore their results. A refused one shows a box, so the check that
        // no box was recorded covers them together.
        ScopedMessageRecorder boxes;
        // Assigning moves a property to the end of its instance, so these instances are no longer
        // in definition order. The golden lists still run K_1, K_2 and so on, which shows that the
        // maps do not follow the order of the instance.
        g_.AsignarValor(q("DECLARANTE"), q("NIF"), q("12345678Z"), declarante_);
        // The outer spaces are deliberate: the golden lists of both maps expect the name without
        // them.
        g_.AsignarValor(q("DECLARANTE"), q("NOMBRE"), q("  Muñoz Ibáñez, Íñigo "), declarante_);
        g_.AsignarValor(q("DECLARANTE"), q("FECHA_ALTA"), q("07-03-2004"), declarante_);
        // The value must be exactly a std::int32_t, the type that answers to a "LNG" property. A
        // platform::Currency or a std::int16_t would be refused with a box.
        g_.AsignarValor(q("DECLARANTE"), q("PROVINCIA"), std::int32_t{48}, declarante_);
        // This text appears in none of the golden lists, so a map or table that let the property
        // through would fail the comparison.
        g_.AsignarValor(q("DECLARANTE"), q("NOTA"), q("no se exporta"), declarante_);
        g_.AsignarValor(q("DEC560"), q("IMPORTE_2"), cur("-1234.5"), dec560_);
        // The third decimal is there to be rounded: 1234567.891 becomes 1234568 with no decimals,
        // and the 12.345 below becomes 12.35 with two.
        g_.AsignarValor(q("DEC560"), q("PERCEPTORES"), cur("1234567.891"), dec560_);
        g_.AsignarValor(q("DEC560"), q("PORCENTAJE"), cur("12.345"), dec560_);
        g_.AsignarValor(q("DEC560"), q("CONCEPTO"), q("Retención ñ"), dec560_);
        // As the print module loads it out of the data file: year first.
        g_.AsignarValor(q("DEC560"), q("FECHA_PRES"), q("20040307"), dec560_);
        ASSERT_TRUE(boxes.requests().empty()) << boxes.texts().join(u'\n').toStdString();
    }

    clsgestorObjetos g_;
    InstanciaObjeto declarante_, dec560_;
};

}  // namespace

// Both objects go into the same map, so the second call must append after the first one's entries
// and leave them as they were.
TEST_F(FormasTest, PrintingMapOfTwoMergedObjects) {
    MapaValores mapa;
    ScopedMessageRecorder boxes;
    EXPECT_TRUE(g_.booObtenerMAC_IMP(declarante_, q("DECLARANTE"), mapa));
    EXPECT_TRUE(g_.booObtenerMAC_IMP(dec560_, q("DEC560"), mapa));
    // Screen forms use "." between thousands and "," before decimals. The province 48 is padded to
    // "00048", and the date held as "20040307" comes out day first. A property with an empty form
    // still has its entry, as K_102 does.
    const std::vector<ClaveValor> esperado = {
        {q("K_1"), q("12345678Z")},   {q("K_2"), q("Muñoz Ibáñez, Íñigo")},
        {q("K_3"), q("07-03-2004")},  {q("K_4"), q("00048")},
        {q("K_5"), q("X")},           {q("K_101"), q("2004")},
        {q("K_102"), q("")},          {q("K_103"), q("-1.234,50")},
        {q("K_104"), q("1.234.568")}, {q("K_105"), q("12,35")},
        {q("K_106"), q("")},          {q("K_107"), q("Retención ñ")},
        {q("K_108"), q("")},          {q("K_109"), q("07-03-2004")},
    };
    EXPECT_EQ(pares(mapa), esperado);
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(FormasTest, FileMapOfTwoMergedObjects) {
    MapaValores mapa;
    ScopedMessageRecorder boxes;
    EXPECT_TRUE(g_.booObtenerMAC_FIC(declarante_, q("DECLARANTE"), mapa));
    EXPECT_TRUE(g_.booObtenerMAC_FIC(dec560_, q("DEC560"), mapa));
    // The same values in file form: no thousands separators, "." before decimals, dates year first
    // and no padding, so the province is "48". Where the printing map has an empty K_102 and
    // K_108, the file map has "0", but K_106 is empty in both.
    const std::vector<ClaveValor> esperado = {
        {q("K_1"), q("12345678Z")}, {q("K_2"), q("Muñoz Ibáñez, Íñigo")},
        {q("K_3"), q("20040307")},  {q("K_4"), q("48")},
        {q("K_5"), q("X")},         {q("K_101"), q("2004")},
        {q("K_102"), q("0")},       {q("K_103"), q("-1234.50")},
        {q("K_104"), q("1234568")}, {q("K_105"), q("12.35")},
        {q("K_106"), q("")},        {q("K_107"), q("Retención ñ")},
        {q("K_108"), q("0")},       {q("K_109"), q("20040307")},
    };
    EXPECT_EQ(pares(mapa), esperado);
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(FormasTest, BoxTableOfTwoMergedObjects) {
    using Fila = std::array<QString, 3>;
    ScopedMessageRecorder boxes;
    TablaPartidas tabla;
    EXPECT_TRUE(g_.booObtenerTablaPartidas(declarante_, q("DECLARANTE"), tabla));
    EXPECT_TRUE(g_.booObtenerTablaPartidas(dec560_, q("DEC560"), tabla));
    // Keys come from the box number, not from the counter the maps use: IMPORTE_2 is K_103 there
    // and K_3 here. Amounts lose their decimal point, so -1234.50 is written "-123450". Without
    // the last argument, text and date boxes are left out.
    const std::vector<Fila> sinTextos = {
        {q("K_91"), q("91"), q("1")},     {q("K_1"), q("1"), q("2004")}, {q("K_3"), q("3"), q("-123450")},
        {q("K_4"), q("4"), q("1234568")}, {q("K_5"), q("5"), q("1235")},
    };
    EXPECT_EQ(filas(tabla), sinTextos);

    // A fresh table is needed, because gathering the same objects into the first one would repeat
    // its keys and be refused.
    TablaPartidas conTextos;
    EXPECT_TRUE(g_.booObtenerTablaPartidas(declarante_, q("DECLARANTE"), conTextos, true));
    EXPECT_TRUE(g_.booObtenerTablaPartidas(dec560_, q("DEC560"), conTextos, true));
    // FECHA_ALTA is held as "07-03-2004": ten characters give no box date.
    const std::vector<Fila> esperado = {
        {q("K_91"), q("91"), q("1")},      {q("K_1"), q("1"), q("2004")}, {q("K_3"), q("3"), q("-123450")},
        {q("K_4"), q("4"), q("1234568")},  {q("K_5"), q("5"), q("1235")}, {q("K_7"), q("7"), q("Retención ñ")},
        {q("K_9"), q("9"), q("20040307")},
    };
    EXPECT_EQ(filas(conTextos), esperado);
    EXPECT_TRUE(boxes.requests().empty());
}

// Asks each of the three gathering methods for an object the dictionary lacks. The call must give
// false, show one box under its own title and leave what the target already held.
TEST_F(FormasTest, TargetsAreAppendedToAndUnknownObjectsLeaveThemAlone) {
    struct Case {
        const char* nombre;
        std::function<bool(MapaValores&, TablaPartidas&)> llamada;
        const char* titulo;
    };
    const Case cases[] = {
        {"printing map", [&](MapaValores& m, TablaPartidas&) { return g_.booObtenerMAC_IMP(dec560_, q("NINGUNO"), m); },
         "Obtener MAC_IMP"},
        {"file map", [&](MapaValores& m, TablaPartidas&) { return g_.booObtenerMAC_FIC(dec560_, q("NINGUNO"), m); },
         "Obtener MAC_FIC"},
        {"box table",
         [&](MapaValores&, TablaPartidas& t) { return g_.booObtenerTablaPartidas(dec560_, q("NINGUNO"), t); },
         "Obtener Tabla de Partidas"},
    };
    // Each case gets both targets, although its call fills just one. The count of the other stays
    // at 1 in any event.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        MapaValores mapa;
        mapa.add(q("previo"), q("K_1"));
        TablaPartidas tabla;
        tabla.add(objmgr::FilaTextos(), q("K_1"));
        ScopedMessageRecorder boxes;
        EXPECT_FALSE(c.llamada(mapa, tabla));
        EXPECT_EQ(boxes.titles(), QStringList{q(c.titulo)});
        EXPECT_EQ(mapa.count(), 1);
        EXPECT_EQ(tabla.count(), 1);
    }
}

// Two objects may share a counter: the load accepts it, unlike a repeated box number. The clash
// appears when both are gathered into one map, where "A" and "B" each ask for K_1.
TEST(Formas, ASharedCounterRefusesTheSecondEntryOnly) {
    clsgestorObjetos g;
    ASSERT_TRUE(prueba::cargar(g, {{.objeto = "A", .orden = "1", .campo = "X", .contador = "1", .partida = "1"},
                                   {.objeto = "B", .orden = "1", .campo = "Y", .contador = "1", .partida = "2"},
                                   {.objeto = "B", .orden = "2", .campo = "Z", .contador = "2", .partida = "3"}}));
    InstanciaObjeto a, b;
    ASSERT_TRUE(g.booCrearObjeto(q("A"), a));
    ASSERT_TRUE(g.booCrearObjeto(q("B"), b));
    g.AsignarValor(q("A"), q("X"), q("de A"), a);
    g.AsignarValor(q("B"), q("Y"), q("de B"), b);
    g.AsignarValor(q("B"), q("Z"), q("zeta"), b);
    for (const bool fichero : {false, true}) {
        SCOPED_TRACE(fichero ? "file map" : "printing map");
        MapaValores mapa;
        ScopedMessageRecorder boxes;
        auto obtener = [&](const InstanciaObjeto& o, const char* nombre) {
            return fichero ? g.booObtenerMAC_FIC(o, q(nombre), mapa) : g.booObtenerMAC_IMP(o, q(nombre), mapa);
        };
        EXPECT_TRUE(obtener(a, "A"));
        // False does not mean that nothing was added. The entry for Y is refused because K_1 is
        // taken, the walk goes on, and Z still enters as K_2. K_1 keeps the text of "A".
        EXPECT_FALSE(obtener(b, "B"));
        EXPECT_EQ(pares(mapa), (std::vector<ClaveValor>{{q("K_1"), q("de A")}, {q("K_2"), q("zeta")}}));
        // A repeated key has its own titles, "Obtener MAC" and "Obtener MAC FIC", different from
        // the "Obtener MAC_IMP" and "Obtener MAC_FIC" shown for an unknown object.
        EXPECT_EQ(boxes.titles(), QStringList{fichero ? q("Obtener MAC FIC") : q("Obtener MAC")});
    }
    // The same object gathered twice into one box table.
    TablaPartidas tabla;
    ScopedMessageRecorder boxes;
    EXPECT_TRUE(g.booObtenerTablaPartidas(b, q("B"), tabla, true));
    // Both rows of "B" are already in the table, so each is refused with its own box and the count
    // stays at 2.
    EXPECT_FALSE(g.booObtenerTablaPartidas(b, q("B"), tabla, true));
    EXPECT_EQ(tabla.count(), 2);
    EXPECT_EQ(boxes.titles(), (QStringList{q("Obtener Tabla de Partidas"), q("Obtener Tabla de Partidas")}));
}

TEST(Formas, TheAlternativeCounter) {
    clsgestorObjetos g;
    // Each property covers one combination: X has both counters, Y just the normal one and Z just
    // the alternative one. A counter of 0 means that the property has no entry in that map.
    ASSERT_TRUE(
        prueba::cargar(g, {{.objeto = "A", .orden = "1", .campo = "X", .contador = "1", .contadorAlternativo = "31"},
                           {.objeto = "A", .orden = "2", .campo = "Y", .contador = "2", .contadorAlternativo = "0"},
                           {.objeto = "A", .orden = "3", .campo = "Z", .contador = "0", .contadorAlternativo = "33"}}));
    InstanciaObjeto a;
    ASSERT_TRUE(g.booCrearObjeto(q("A"), a));
    MapaValores normal, alternativo, alternativoFic;
    EXPECT_TRUE(g.booObtenerMAC_IMP(a, q("A"), normal));
    EXPECT_TRUE(g.booObtenerMAC_IMP(a, q("A"), alternativo, true));
    EXPECT_TRUE(g.booObtenerMAC_FIC(a, q("A"), alternativoFic, true));
    EXPECT_EQ(normal.keys(), (QStringList{q("K_1"), q("K_2")}));
    // Y is left out instead of falling back to its normal counter 2, and Z, absent from the normal
    // map, now appears. Leaving a property out this way is no failure, so the calls still give
    // true.
    EXPECT_EQ(alternativo.keys(), (QStringList{q("K_31"), q("K_33")}));
    EXPECT_EQ(alternativoFic.keys(), (QStringList{q("K_31"), q("K_33")}));
}

TEST(Formas, EachFormattingType) {
    // One property and one value, with the three texts expected for the screen, the file and the
    // box. The value must hold the memory type named in `tipo`, or the assignment is refused
    // before any form is computed.
    struct Case {
        const char* tipo;
        const char* tipoDato;
        const char* num;
        const char* decimales;
        Value valor;
        const char* pantalla;
        const char* fichero;
        const char* casilla;
    };
    // Halves round away from zero: 1234.5 gives "1.235" and -7.25 with one decimal gives "-7,3".
    // An exact zero amount is empty on screen and in the box and "0" in the file, but -0.004 is no
    // zero: it rounds to "0,00" without its sign. "CODIGO" pads to the width in `num` on screen
    // only, so 42 with width 3 is "042". Lower case "importe" works as "IMPORTE" does.
    const Case cases[] = {
        {"CUR", "IMPORTE", "13", "", cur("1234.5"), "1.234,50", "1234.50", "123450"},
        {"CUR", "importe", "13", "", Currency(), "", "0", ""},
        {"CUR", "IMPORTE", "13", "", cur("-1234.5"), "-1.234,50", "-1234.50", "-123450"},
        {"CUR", "IMPORTE", "13", "", cur("-0.004"), "0,00", "0.00", "000"},
        {"LNG", "IMPORTE", "13", "", std::int32_t{5}, "5,00", "5.00", "500"},
        {"CUR", "ENTERO_EDIT", "9", "", cur("1234.5"), "1.235", "1235", "1235"},
        {"CUR", "ENTERO_EDIT", "9", "", Currency(), "", "0", ""},
        {"CUR", "REAL", "5", "2", cur("12.345"), "12,35", "12.35", "1235"},
        {"CUR", "PORCENTAJE", "5", "1", cur("-7.25"), "-7,3", "-7.3", "-73"},
        {"CUR", "REAL", "5", "2", Currency(), "", "0", ""},
        {"LNG", "CODIGO", "5", "", std::int32_t{0}, "00000", "0", ""},
        {"LNG", "CODIGO", "5", "", std::int32_t{7}, "00007", "7", "7"},
        {"STR", "CODIGO", "3", "", q("42"), "042", "42", "42"},
        {"LNG", "ENTERO", "5", "", std::int32_t{0}, "", "0", ""},
        {"LNG", "ENTERO", "5", "", std::int32_t{-12}, "-12", "-12", "-12"},
        {"STR", "ENTERO", "5", "", QString(), "", "0", ""},
        {"BOO", "LOGICO", "1", "", true, "X", "X", "1"},
        {"BOO", "LOGICO", "1", "", false, "", "", ""},
        {"STR", "TEXTO", "9", "", q("  Ñandú  "), "Ñandú", "Ñandú", "Ñandú"},
        {"STR", "TEXTO", "9", "", QString(), "", "", ""},
        {"STR", "EPIGRAFE", "9", "", q(" 123 "), "123", "123", "123"},
        {"STR", "MARCA", "9", "", q(" M "), "M", "M", "M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tipoDato) + " " + objmgr::strValorComoTexto(c.valor).toStdString());
        // A manager loads its dictionary once, so each case needs a new one.
        clsgestorObjetos g;
        ASSERT_TRUE(prueba::cargar(g, {{.objeto = "O",
                                        .campo = "P",
                                        .tipo = c.tipo,
                                        .num = c.num,
                                        .tipoDato = c.tipoDato,
                                        .decimales = c.decimales}}));
        InstanciaObjeto o;
        ASSERT_TRUE(g.booCrearObjeto(q("O"), o));
        ScopedMessageRecorder boxes;
        ASSERT_TRUE(g.AsignarValor(q("O"), q("P"), c.valor, o));
        // The forms are asked of the definition itself, so the row needs neither a counter nor a
        // box number. The reference is into the manager's own definition and is used while `g`
        // lives.
        const objmgr::clsDefinicionObjeto& d = **g.Objetos.find(q("O"));
        EXPECT_EQ(d.strValorPAN(q("P"), o), q(c.pantalla));
        EXPECT_EQ(d.strValorFIC(q("P"), o), q(c.fichero));
        EXPECT_EQ(d.strValorTablaPartidas(q("P"), o, true), q(c.casilla));
        EXPECT_TRUE(boxes.requests().empty()) << boxes.texts().join(u'\n').toStdString();
    }
}

// Dates are held as the screen and the database give them (day first,
// "-" between) or as the print module loads them from its data file (the
// file form, year first). An eight-digit text used to be read day first
// whatever it was: 20040307 came out as the 20th of April of the year 307.
TEST(Formas, DatesInEveryFormTheyAreHeld) {
    struct Case {
        const char* guardada;
        const char* pantalla;
        const char* fichero;
        const char* casilla;
    };
    // Eight digits are read year first when that makes a date: "20041231" is 31 December 2004,
    // although 20-04-1231 would be one too. "07032004" has no month 20, so it is read day first.
    // "7/3/2004" and "07-03-04" are eight characters long and do get a box date. 31 April and
    // month 13 give empty forms throughout.
    const Case cases[] = {
        {"20040307", "07-03-2004", "20040307", "20040307"},
        {"20041231", "31-12-2004", "20041231", "20041231"},
        {"07032004", "07-03-2004", "20040307", "20040307"},  // typed day first, no separators
        {"07-03-04", "07-03-2004", "20040307", "20040307"},
        {"07-03-2004", "07-03-2004", "20040307", ""},  // ten characters: no box date
        {"7/3/2004", "07-03-2004", "20040307", "20040307"},
        {"", "", "", ""},
        {"31-04-2004", "", "", ""},
        {"19991301", "", "", ""},
    };
    // One manager serves all the cases, because just the instance changes. The box number 5 is
    // there so that the table at the end can have a row.
    clsgestorObjetos g;
    ASSERT_TRUE(prueba::cargar(
        g, {{.objeto = "O", .campo = "F", .tipo = "STR", .num = "10", .partida = "5", .tipoDato = "FECHA"}}));
    const objmgr::clsDefinicionObjeto& d = **g.Objetos.find(q("O"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guardada);
        InstanciaObjeto o;
        ASSERT_TRUE(g.booCrearObjeto(q("O"), o));
        ASSERT_TRUE(g.AsignarValor(q("O"), q("F"), q(c.guardada), o));
        EXPECT_EQ(d.strValorPAN(q("F"), o), q(c.pantalla));
        EXPECT_EQ(d.strValorFIC(q("F"), o), q(c.fichero));
        EXPECT_EQ(d.strValorTablaPartidas(q("F"), o, true), q(c.casilla));
        // Without the text argument a date has no box form, even when it is a good one.
        EXPECT_EQ(d.strValorTablaPartidas(q("F"), o, false), QString());
        TablaPartidas tabla;
        EXPECT_TRUE(g.booObtenerTablaPartidas(o, q("O"), tabla, true));
        // A row exists exactly when the box form is not empty. An empty expected text starts with
        // its terminator, which selects 0.
        EXPECT_EQ(tabla.count(), *c.casilla ? 1 : 0);
    }
}

TEST(Formas, ValuesThatCannotBeConvertedAndUnlistedTypes) {
    struct Case {
        const char* tipo;
        const char* tipoDato;
        Value valor;
        const char* fichero;  // the file form after its box
        const char* texto;    // the box text, when fixed
    };
    // The file form after a failure depends on the formatting type: "0" for the numeric ones,
    // empty for "LOGICO" and for an unknown type. "1,5" fails because a decimal comma is not read,
    // although the screen form writes one.
    const Case cases[] = {
        {"STR", "IMPORTE", q("abc"), "0", nullptr},
        {"STR", "REAL", q("1,5"), "0", nullptr},
        {"STR", "LOGICO", q("S"), "", nullptr},
        {"LNG", "RARO", std::int32_t{1}, "", "La propiedad 'P' del objeto 'O' tiene un tipo desconocido 'RARO'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipoDato);
        clsgestorObjetos g;
        ASSERT_TRUE(prueba::cargar(g, {{.objeto = "O",
                                        .campo = "P",
                                        .tipo = c.tipo,
                                        .contador = "1",
                                        .partida = "1",
                                        .tipoDato = c.tipoDato,
                                        .decimales = "2"}}));
        InstanciaObjeto o;
        ASSERT_TRUE(g.booCrearObjeto(q("O"), o));
        // The assignment succeeds because it compares memory types alone. "abc" is a good "STR"
        // value, and the failure comes later, when a form has to read it as an amount.
        ASSERT_TRUE(g.AsignarValor(q("O"), q("P"), c.valor, o));
        const objmgr::clsDefinicionObjeto& d = **g.Objetos.find(q("O"));
        struct Forma {
            const char* titulo;
            std::function<QString()> calcular;
            const char* esperado;
        };
        // The calls are held back as functions so that each runs under its own recorder, and its
        // single box can be tied to the form that showed it.
        const Forma formas[] = {
            {"Valor PAN", [&] { return d.strValorPAN(q("P"), o); }, ""},
            {"Valor FIC", [&] { return d.strValorFIC(q("P"), o); }, c.fichero},
            {"Valor Tabla Partidas", [&] { return d.strValorTablaPartidas(q("P"), o, true); }, ""},
        };
        for (const Forma& f : formas) {
            SCOPED_TRACE(f.titulo);
            ScopedMessageRecorder boxes;
            EXPECT_EQ(f.calcular(), q(f.esperado));
            // This has to stop the test when it fails, since the lines below read the first box.
            ASSERT_EQ(boxes.requests().size(), 1u);
            EXPECT_EQ(boxes.requests()[0].title, q(f.titulo));
            if (c.texto) {
                EXPECT_EQ(boxes.requests()[0].text, q(c.texto));
            }
        }
        // In a value map the property still has its entry; in the box table
        // it has no row.
        ScopedMessageRecorder boxes;
        MapaValores mapa;
        // A value that cannot be converted does not fail the gathering: the call gives true and
        // the trouble is visible just in the box shown.
        EXPECT_TRUE(g.booObtenerMAC_IMP(o, q("O"), mapa));
        EXPECT_EQ(pares(mapa), (std::vector<ClaveValor>{{q("K_1"), q("")}}));
        TablaPartidas tabla;
        EXPECT_TRUE(g.booObtenerTablaPartidas(o, q("O"), tabla, true));
        EXPECT_TRUE(tabla.isEmpty());
        EXPECT_EQ(boxes.titles(), (QStringList{q("Valor PAN"), q("Valor Tabla Partidas")}));
    }
}

TEST(Formas, APropertyMissingFromTheInstance) {
    clsgestorObjetos g;
    ASSERT_TRUE(prueba::cargar(g, {{.objeto = "O", .campo = "P", .contador = "1"}}));
    const objmgr::clsDefinicionObjeto& d = **g.Objetos.find(q("O"));
    // This instance never went through booCrearObjeto, so it lacks "P" altogether, which is not
    // the same as holding an empty text. Each form answers with an empty text and a box under its
    // own title.
    InstanciaObjeto vacia;
    ScopedMessageRecorder boxes;
    EXPECT_EQ(d.strValorPAN(q("P"), vacia), QString());
    EXPECT_EQ(d.strValorFIC(q("P"), vacia), QString());
    EXPECT_EQ(d.strValorTablaPartidas(q("P"), vacia, true), QString());
    EXPECT_EQ(boxes.titles(), (QStringList{q("Valor PAN"), q("Valor FIC"), q("Valor Tabla Partidas")}));
}

TEST(Formas, WalksReadTheRowsAsTheyAreNow) {
    // The definitions' rows are open to their holders: a row changed
    // between two walks is read as it is at the second, and a counter that
    // is no number is shown at every walk, not only at the first.
    clsgestorObjetos g;
    // The load accepts "dos" as a counter without complaint. It is when a walk reads it that the
    // box appears and the property is skipped.
    ASSERT_TRUE(prueba::cargar(
        g, {{.objeto = "A", .orden = "1", .campo = "X", .valDef = "uno", .contador = "1", .partida = "5"},
            {.objeto = "A", .orden = "2", .campo = "Y", .contador = "dos", .partida = "6"}}));
    objmgr::clsDefinicionObjeto& d = **g.Objetos.find(q("A"));
    auto mapa = [&](const InstanciaObjeto& a) {
        MapaValores m;
        g.booObtenerMAC_FIC(a, q("A"), m);
        return pares(m);
    };
    InstanciaObjeto a;
    ScopedMessageRecorder boxes;
    ASSERT_TRUE(g.booCrearObjeto(q("A"), a));
    EXPECT_EQ(mapa(a), (std::vector<ClaveValor>{{q("K_1"), q("uno")}}));
    EXPECT_EQ(mapa(a), (std::vector<ClaveValor>{{q("K_1"), q("uno")}}));
    // One box for each of the two walks, and none from creating the instance, which does not read
    // the counter.
    EXPECT_EQ(boxes.titles(), (QStringList{q("Contador"), q("Contador")}));

    // The lookups give pointers into the definition's own row, so these writes change what the
    // manager itself reads, with no new load.
    objmgr::FilaPropiedad& x = *d.Propiedades.find(q("X"));
    *x.at(objmgr::colCONTADOR) = q("7");
    *x.at(objmgr::colVAL_DEF) = q("siete");
    *x.at(objmgr::colPARTIDA) = q("0");
    *x.at(objmgr::colTIPO_DATO) = q(" logico ");
    *d.Propiedades.find(q("Y"))->at(objmgr::colCONTADOR) = q("2");
    // Creating again over a filled instance brings in the new default, "siete" in place of "uno".
    ASSERT_TRUE(g.booCrearObjeto(q("A"), a));
    EXPECT_EQ(a.value(q("X")), Value(q("siete")));
    ASSERT_TRUE(g.AsignarValor(q("A"), q("Y"), q("ye"), a));
    // "siete" is no truth value: the file form of a failed logical value.
    boxes.clear();
    // K_7 comes before K_2 because the walk follows the order of the definition, not that of the
    // counters.
    EXPECT_EQ(mapa(a), (std::vector<ClaveValor>{{q("K_7"), QString()}, {q("K_2"), q("ye")}}));
    EXPECT_EQ(boxes.titles(), QStringList{q("Valor FIC")});
    TablaPartidas tabla;
    EXPECT_TRUE(g.booObtenerTablaPartidas(a, q("A"), tabla, true));
    // X was loaded with box 5, but its row now says 0, which means no box, so just Y is left with
    // K_6.
    EXPECT_EQ(tabla.keys(), QStringList{q("K_6")});
}
