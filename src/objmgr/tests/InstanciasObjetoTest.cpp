// Object instances: defaults, typed reading and writing, the order of an
// instance against the definition order, checks, lists, the dump, copies.
#include "objmgr/tests/GestorPrueba.h"

#include "objmgr/clsgestorObjetos.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCodec.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using objmgr::clsgestorObjetos;
using objmgr::InstanciaObjeto;
using platform::Currency;
using platform::ScopedMessageRecorder;
using platform::Value;
using prueba::Propiedad;

using prueba::cur;
using prueba::q;

namespace {

// An instance as "name=type:value" texts in its own order.
QStringList volcar(const InstanciaObjeto& o) {
    // The type name is part of the text, so a value of the right look but the wrong type still
    // shows as a difference: the number 99 gives "A=LNG:99". The entries come in the instance's
    // own order, which makes a moved property visible too.
    QStringList out;
    for (const auto& e : o)
        out << e.key + u'=' + platform::memoryTypeName(e.value) + u':' + objmgr::strValorComoTexto(e.value);
    return out;
}

// One object with the four memory types: A is LNG, B is CUR, C is BOO, D and E are STR. The names
// run in alphabetical order along with ORDEN, so a property out of its place is easy to see. E is
// the one that is not mandatory, and D has a lower-case type and a padded default.
std::vector<Propiedad> diccionarioOtros() {
    return {
        {.objeto = "OTROS",
         .orden = "1",
         .campo = "A",
         .desCas = "Año",
         .desEus = "Urtea",
         .tipo = "LNG",
         .obligatorio = "S",
         .valDef = "2004"},
        {.objeto = "OTROS",
         .orden = "2",
         .campo = "B",
         .desCas = "Base",
         .desEus = "Oinarria",
         .tipo = "CUR",
         .obligatorio = "S",
         .valDef = "12.5"},
        {.objeto = "OTROS",
         .orden = "3",
         .campo = "C",
         .desCas = "Casilla",
         .desEus = "Laukia",
         .tipo = "BOO",
         .obligatorio = "S",
         .valDef = "S"},
        {.objeto = "OTROS",
         .orden = "4",
         .campo = "D",
         .desCas = "Domicilio",
         .desEus = "Helbidea",
         .tipo = "str",
         .obligatorio = "S",
         .valDef = "  Calle Mayor  "},
        {.objeto = "OTROS",
         .orden = "5",
         .campo = "E",
         .desCas = "Extra",
         .desEus = "Gehigarria",
         .tipo = "STR",
         .obligatorio = "N",
         .valDef = ""},
    };
}

// Gives each test a loaded manager and a new instance of OTROS with its defaults, so changes made
// by one test do not reach the next.
class InstanciasTest : public ::testing::Test {
protected:
    // The steps depend on each other, since an instance can be made once the dictionary is loaded.
    // A fatal failure here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(prueba::cargar(g_, diccionarioOtros()));
        ASSERT_TRUE(g_.booCrearObjeto(q("OTROS"), o_));
    }
    clsgestorObjetos g_;
    // Starts as A=2004, B=12.5, C=true, D="Calle Mayor" without its outer blanks, and E empty.
    InstanciaObjeto o_;
};

}  // namespace

// The default is stored as text and converted by the memory type of the property. Text that does
// not convert gives the zero value of the type without a box, so a misspelt default goes in
// quietly.
TEST(Instancias, DefaultsByMemoryType) {
    struct Case {
        const char* tipo;
        const char* valDef;
        Value esperado;
    };
    // BOO is true for exactly "S"; a lower-case "s" or "SI" gives false. LNG takes the leading
    // number and sends halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. CUR reads a
    // decimal point and keeps four decimals, so 1.23456 becomes 1.2346, while "0,5" stops at the
    // comma and gives 0. The type itself is trimmed and upper-cased, as " cur " shows.
    const Case cases[] = {
        {"BOO", "S", true},
        {"BOO", "s", false},
        {"BOO", "SI", false},
        {"BOO", "", false},
        {"BOO", "N", false},
        {"LNG", "2.5", std::int32_t{2}},
        {"LNG", "3.5", std::int32_t{4}},
        {"LNG", "12abc", std::int32_t{12}},
        {"LNG", "abc", std::int32_t{0}},
        {"LNG", "", std::int32_t{0}},
        {"LNG", " -7 ", std::int32_t{-7}},
        {"CUR", "0,5", Currency()},
        {"CUR", "", Currency()},
        {"CUR", "12.345", cur("12.345")},
        {"CUR", "1.23456", cur("1.2346")},
        {"CUR", "-0.5x", cur("-0.5")},
        {"STR", "  texto  ", q("texto")},
        {"STR", "", QString()},
        {" cur ", "7", cur("7")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + " '" + c.valDef + "'");
        clsgestorObjetos g;
        // The cases reuse the names O and P, so they need a manager each; a second load of O would
        // be refused.
        ASSERT_TRUE(prueba::cargar(g, {{.objeto = "O", .campo = "P", .tipo = c.tipo, .valDef = c.valDef}}));
        ScopedMessageRecorder boxes;
        // The default is checked by two routes, asked for directly here and found in a new
        // instance below, so the two cannot drift apart.
        EXPECT_EQ(g.varValorDefecto(q("O"), q("P")), c.esperado);
        InstanciaObjeto o;
        ASSERT_TRUE(g.booCrearObjeto(q("O"), o));
        // Fatal, because the next line dereferences the result of find.
        ASSERT_EQ(o.count(), 1);
        EXPECT_EQ(*o.find(q("P")), c.esperado);
        EXPECT_TRUE(boxes.requests().empty());
    }
}

// A default that cannot be used does not stop the creation of an instance, and the two causes end
// differently. A number out of range leaves the property in place with 0, while an unknown type
// leaves the property out.
TEST(Instancias, DefaultsOutOfRangeAndUnknownTypes) {
    clsgestorObjetos g;
    ASSERT_TRUE(
        prueba::cargar(g, {{.objeto = "O", .orden = "1", .campo = "GRANDE", .tipo = "LNG", .valDef = "99999999999"},
                           {.objeto = "O", .orden = "2", .campo = "RARA", .tipo = "XYZ", .valDef = "1"},
                           {.objeto = "O", .orden = "3", .campo = "BIEN", .tipo = "LNG", .valDef = "1"}}));
    ScopedMessageRecorder boxes;
    InstanciaObjeto o;
    EXPECT_TRUE(g.booCrearObjeto(q("O"), o));
    // 99999999999 is above 2147483647, the largest 32-bit integer, so GRANDE gets 0. RARA is
    // missing, and BIEN, which follows it, is still added. The call returns true, so the boxes are
    // the sign that something was skipped.
    EXPECT_EQ(volcar(o), (QStringList{q("GRANDE=LNG:0"), q("BIEN=LNG:1")}));
    EXPECT_EQ(boxes.titles(), (QStringList{q("Valor por defecto"), q("Crear Objeto")}));
    EXPECT_EQ(boxes.texts()[1], q("Propiedad de tipo desconocido 'XYZ'"));
    // An object the dictionary lacks: a box, and the instance stays.
    boxes.clear();
    EXPECT_FALSE(g.booCrearObjeto(q("NINGUNO"), o));
    EXPECT_EQ(o.count(), 2);
    EXPECT_EQ(boxes.titles(), QStringList{q("Crear Objeto")});
    // With no definition there is no memory type to go by, and the result is an empty text.
    EXPECT_EQ(g.varValorDefecto(q("NINGUNO"), q("X")), Value(QString()));
}

// Writes a value of each type and reads it back into a variable of the matching type, with the
// names in mixed case.
TEST_F(InstanciasTest, EachMemoryTypeIsAcceptedWithItsOwnType) {
    ScopedMessageRecorder boxes;
    // The 32-bit type is spelled out because LNG accepts just that width; a 16-bit integer is
    // refused in the next test.
    EXPECT_TRUE(g_.AsignarValor(q("OTROS"), q("a"), std::int32_t{-42}, o_));
    EXPECT_TRUE(g_.AsignarValor(q("OTROS"), q("B"), cur("-1234.5678"), o_));
    EXPECT_TRUE(g_.AsignarValor(q("OTROS"), q("C"), false, o_));
    EXPECT_TRUE(g_.AsignarValor(q("OTROS"), q("D"), q("Peña ñ"), o_));
    // For a variant the type it holds is what counts, so one holding a text is accepted by a STR
    // property.
    EXPECT_TRUE(g_.AsignarValor(q("OTROS"), q("E"), Value(q("variant")), o_));
    // The variables start with values other than those stored, so a read that returned true
    // without writing would be noticed.
    std::int32_t a = 0;
    Currency b;
    bool c = true;
    QString d;
    Value e;
    EXPECT_TRUE(g_.RecuperarValor(q("OTROS"), q("A"), a, o_));
    EXPECT_TRUE(g_.RecuperarValor(q("OTROS"), q("B"), b, o_));
    EXPECT_TRUE(g_.RecuperarValor(q("OTROS"), q("C"), c, o_));
    EXPECT_TRUE(g_.RecuperarValor(q("otros"), q("d"), d, o_));
    e = QString();  // a variable of any type passes with the type it holds
    EXPECT_TRUE(g_.RecuperarValor(q("OTROS"), q("E"), e, o_));
    EXPECT_EQ(a, -42);
    // An amount is held as a whole number of ten-thousandths, so -1234.5678 is -12345678 units.
    EXPECT_EQ(b.units(), -12345678);
    EXPECT_FALSE(c);
    EXPECT_EQ(d, q("Peña ñ"));
    EXPECT_EQ(e, Value(q("variant")));
    EXPECT_TRUE(boxes.requests().empty());
    // The stored key keeps the dictionary's spelling.
    EXPECT_TRUE(o_.keys().contains(q("A")));
}

// There is no conversion between types, not even from a 16-bit integer to LNG or from a double to
// CUR. A refused call shows one box and leaves both the instance and the caller's variable as they
// were.
TEST_F(InstanciasTest, AWrongTypeIsRefusedAndChangesNothing) {
    struct Case {
        const char* nombre;
        std::function<void()> llamada;
        const char* titulo;
        const char* texto;
    };
    // These four are the targets of the refused reads. The lambdas capture them by reference, so
    // the checks after the loop see what the calls did to them.
    std::int16_t entero16 = 99;
    // Holds no value and so has no type, which does not match LNG either.
    std::optional<Value> vacia;
    QString texto = q("sin cambiar");
    Currency importe = cur("5");
    // The type named in the message is that of the property, not that of the variable offered. The
    // last two cases fail earlier, on a name that is not found, and have texts of their own.
    const Case cases[] = {
        {"LNG into a 16-bit integer", [&] { g_.RecuperarValor(q("OTROS"), q("A"), entero16, o_); }, "Recuperar Valor",
         "Intenta recuperar la propiedad 'A' del objeto 'OTROS' una variable que no es del tipo 'LNG'"},
        {"LNG into an empty variable", [&] { g_.RecuperarValor(q("OTROS"), q("A"), vacia, o_); }, "Recuperar Valor",
         "Intenta recuperar la propiedad 'A' del objeto 'OTROS' una variable que no es del tipo 'LNG'"},
        {"CUR into a text", [&] { g_.RecuperarValor(q("OTROS"), q("B"), texto, o_); }, "Recuperar Valor",
         "Intenta recuperar la propiedad 'B' del objeto 'OTROS' una variable que no es del tipo 'CUR'"},
        {"STR into an amount", [&] { g_.RecuperarValor(q("OTROS"), q("D"), importe, o_); }, "Recuperar Valor",
         "Intenta recuperar la propiedad 'D' del objeto 'OTROS' una variable que no es del tipo 'STR'"},
        {"a text to CUR", [&] { g_.AsignarValor(q("OTROS"), q("B"), q("12"), o_); }, "Asignar Valor",
         "Intenta asignar a la propiedad 'B' del objeto 'OTROS' una variable que no es del tipo 'CUR'"},
        {"an amount to LNG", [&] { g_.AsignarValor(q("OTROS"), q("A"), cur("1"), o_); }, "Asignar Valor",
         "Intenta asignar a la propiedad 'A' del objeto 'OTROS' una variable que no es del tipo 'LNG'"},
        {"a 16-bit integer to LNG", [&] { g_.AsignarValor(q("OTROS"), q("A"), std::int16_t{1}, o_); }, "Asignar Valor",
         "Intenta asignar a la propiedad 'A' del objeto 'OTROS' una variable que no es del tipo 'LNG'"},
        {"a double to CUR", [&] { g_.AsignarValor(q("OTROS"), q("B"), 1.5, o_); }, "Asignar Valor",
         "Intenta asignar a la propiedad 'B' del objeto 'OTROS' una variable que no es del tipo 'CUR'"},
        {"a truth value to STR", [&] { g_.AsignarValor(q("OTROS"), q("D"), true, o_); }, "Asignar Valor",
         "Intenta asignar a la propiedad 'D' del objeto 'OTROS' una variable que no es del tipo 'STR'"},
        {"a variant holding a text to BOO", [&] { g_.AsignarValor(q("OTROS"), q("C"), Value(q("S")), o_); },
         "Asignar Valor",
         "Intenta asignar a la propiedad 'C' del objeto 'OTROS' una variable que no es del tipo 'BOO'"},
        {"a property the instance lacks", [&] { g_.AsignarValor(q("OTROS"), q("Z"), q("x"), o_); }, "Asignar Valor",
         "No se encuentra la propiedad 'Z' del objeto 'OTROS'."},
        {"an object the dictionary lacks", [&] { g_.RecuperarValor(q("NINGUNO"), q("A"), texto, o_); },
         "Recuperar Valor", "No se encuentra el objeto 'NINGUNO' en el gestor de objetos."},
    };
    // Move B first so that a refused write can be seen to keep its place.
    ASSERT_TRUE(g_.AsignarValor(q("OTROS"), q("B"), cur("3"), o_));
    // Taken after the write to B, so the order is A, C, D, E, B. It is compared after each refused
    // call, which catches a changed value, a changed type or a moved property.
    const QStringList antes = volcar(o_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder boxes;
        c.llamada();
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].title, q(c.titulo));
        EXPECT_EQ(boxes.requests()[0].text, q(c.texto));
        EXPECT_EQ(volcar(o_), antes);
    }
    EXPECT_EQ(entero16, 99);
    EXPECT_FALSE(vacia.has_value());
    EXPECT_EQ(texto, q("sin cambiar"));
    EXPECT_EQ(importe, cur("5"));
    // Still five properties, so assigning to the unknown Z did not add it.
    EXPECT_EQ(o_.count(), 5);
}

// The order inside an instance follows the writes, not the dictionary. Lists, dumps and copies go
// by the definition order, so code that depends on the order should use those and not walk the
// instance.
TEST_F(InstanciasTest, AStoredValueMovesToTheEndButWalksKeepTheDefinitionOrder) {
    ASSERT_TRUE(g_.AsignarValor(q("OTROS"), q("A"), std::int32_t{7}, o_));
    ASSERT_TRUE(g_.AsignarValor(q("OTROS"), q("C"), false, o_));
    // From A, B, C, D, E, the write to A gives B, C, D, E, A, and the write to C then gives B, D,
    // E, A, C.
    EXPECT_EQ(o_.keys(), (QStringList{q("B"), q("D"), q("E"), q("A"), q("C")}));

    platform::Collection<objmgr::FilaTextos> lista;
    // The last argument is the language of the descriptions; with E the rows carry the Basque
    // texts.
    g_.ListaValores(q("OTROS"), o_, lista, q("E"));
    QStringList nombres, descripciones, valores;
    for (const auto& e : lista) {
        nombres << e.value.value(q("PROPIEDAD"));
        descripciones << e.value.value(q("DESCRIPCION"));
        valores << e.value.value(q("VALOR"));
    }
    EXPECT_EQ(nombres, (QStringList{q("A"), q("B"), q("C"), q("D"), q("E")}));
    EXPECT_EQ(descripciones, (QStringList{q("Urtea"), q("Oinarria"), q("Laukia"), q("Helbidea"), q("Gehigarria")}));
    // Values are listed as text: the truth value false as "N", the amount with a decimal point,
    // and an empty text as an empty string and not as a missing row.
    EXPECT_EQ(valores, (QStringList{q("7"), q("12.5"), q("N"), q("Calle Mayor"), q("")}));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is named after the object, KVO_OTROS.TXT in the given folder. It has one name=value
    // line for each property, ended by CR and LF.
    g_.MostrarValoresObjeto(dir.path(), o_, q("OTROS"));
    QFile volcado(dir.filePath(q("KVO_OTROS.TXT")));
    ASSERT_TRUE(volcado.open(QIODevice::ReadOnly));
    EXPECT_EQ(volcado.readAll(), QByteArray("A=7\r\nB=12.5\r\nC=N\r\nD=Calle Mayor\r\nE=\r\n"));

    InstanciaObjeto copia;
    // The copy is built from the definition, so its order is A to E again although the origin has
    // A and C at the end.
    ASSERT_TRUE(g_.booCopiarObjeto(q("OTROS"), o_, copia));
    EXPECT_EQ(copia.keys(), (QStringList{q("A"), q("B"), q("C"), q("D"), q("E")}));
    EXPECT_EQ(*copia.find(q("A")), Value(std::int32_t{7}));
    EXPECT_EQ(*copia.find(q("C")), Value(false));
}

TEST_F(InstanciasTest, TheDumpReplacesTheFileAndStopsAtAMissingProperty) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile previo(dir.filePath(q("KVO_OTROS.TXT")));
    ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
    // Longer than the new dump on purpose: if the file were overwritten without being cut, the
    // rest of this text would still be there.
    previo.write("contenido anterior mucho más largo que el nuevo\r\n");
    previo.close();
    ASSERT_TRUE(g_.AsignarValor(q("OTROS"), q("D"), q("Plaza Dorrezábal"), o_));
    // C comes third in the definition, so the dump writes A and B and ends there. D and E are not
    // written although the instance has them, and D's new value does not show until C is back.
    o_.remove(q("C"));
    ScopedMessageRecorder boxes;
    g_.MostrarValoresObjeto(dir.path(), o_, q("OTROS"));
    QFile volcado(dir.filePath(q("KVO_OTROS.TXT")));
    ASSERT_TRUE(volcado.open(QIODevice::ReadOnly));
    EXPECT_EQ(volcado.readAll(), QByteArray("A=2004\r\nB=12.5\r\n"));
    // Closed here because the same QFile is opened again below to read the next dump.
    volcado.close();
    // No box, also for a folder that does not exist.
    g_.MostrarValoresObjeto(dir.filePath(q("no/existe")), o_, q("OTROS"));
    EXPECT_TRUE(boxes.requests().empty());
    // Text is written in Windows-1252.
    o_.add(Value(false), q("C"));
    // C is now the last entry of the instance, but the dump looks it up by name in its defined
    // place, so it gets past C and reaches D.
    g_.MostrarValoresObjeto(dir.path(), o_, q("OTROS"));
    ASSERT_TRUE(volcado.open(QIODevice::ReadOnly));
    // The expected text goes through the same encoding, where the á takes one byte and not the two
    // of UTF-8.
    EXPECT_TRUE(volcado.readAll().contains(platform::encode(q("D=Plaza Dorrezábal\r\n"))));
}

// Two questions on the same value: whether it is empty, and whether that is an error. The error
// needs both an empty value and a property marked as mandatory.
TEST_F(InstanciasTest, EmptyAndMandatory) {
    struct Case {
        const char* propiedad;
        Value valor;
        bool vacio;
        bool error;
    };
    // Zero counts as empty for LNG and CUR, and so does a text made of blanks. 0.0001, the
    // smallest amount CUR can hold, does not. A truth value is not empty even when it is false, so
    // the mandatory C gives no error in either state.
    const Case cases[] = {
        {"A", std::int32_t{0}, true, true}, {"A", std::int32_t{-1}, false, false},
        {"B", Currency(), true, true},      {"B", cur("0.0001"), false, false},
        {"C", false, false, false},         {"C", true, false, false},
        {"D", q("   "), true, true},        {"D", q(" x "), false, false},
        {"E", QString(), true, false},  // not mandatory ("N")
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.propiedad) + "=" + objmgr::strValorComoTexto(c.valor).toStdString());
        ScopedMessageRecorder boxes;
        // The cases share one instance, but each sets its own property first, so their order does
        // not matter.
        ASSERT_TRUE(g_.AsignarValor(q("OTROS"), q(c.propiedad), c.valor, o_));
        EXPECT_EQ(g_.booVacio(q("OTROS"), q(c.propiedad), o_), c.vacio);
        EXPECT_EQ(g_.booErrorDatoObligatorio(q("OTROS"), q(c.propiedad), o_), c.error);
        EXPECT_TRUE(boxes.requests().empty());
    }
    ScopedMessageRecorder boxes;
    // A missing object also gives false, with a box. False without looking at the boxes therefore
    // does not mean that the value was checked.
    EXPECT_FALSE(g_.booErrorDatoObligatorio(q("NINGUNO"), q("A"), o_));
    EXPECT_EQ(boxes.titles(), QStringList{q("Comprobar campo vacío")});
}

// The type is looked at before the value: the instance is empty, yet the one box is about the
// unknown type and not about a missing property.
TEST_F(InstanciasTest, UnknownMemoryTypeInEmptyCheck) {
    clsgestorObjetos g;
    ASSERT_TRUE(prueba::cargar(g, {{.objeto = "O", .campo = "RARA", .tipo = "XYZ", .obligatorio = "S"}}));
    InstanciaObjeto o;
    ScopedMessageRecorder boxes;
    EXPECT_FALSE(g.booVacio(q("O"), q("RARA"), o));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, q("Gestor de Objetos"));
    EXPECT_EQ(boxes.requests()[0].text, q("La propiedad 'RARA' del objeto 'O' tiene un tipo desconocido 'XYZ'"));
}

// A copy starts from the defaults of the definition and then takes over what the origin has. A and
// D come from the origin, B, C and E keep 12.5, true and the empty text, and RESTO, which the
// destination held before, is gone. Gaps in the origin show boxes but the copy still returns true.
TEST_F(InstanciasTest, CopiesKeepDefaultsForWhatTheOriginLacks) {
    InstanciaObjeto origen;
    origen.add(Value(std::int32_t{99}), q("A"));
    origen.add(Value(q("solo D")), q("D"));
    InstanciaObjeto destino;
    destino.add(Value(true), q("RESTO"));
    ScopedMessageRecorder boxes;
    EXPECT_TRUE(g_.booCopiarObjeto(q("OTROS"), origen, destino));
    EXPECT_EQ(volcar(destino),
              (QStringList{q("A=LNG:99"), q("B=CUR:12.5"), q("C=BOO:S"), q("D=STR:solo D"), q("E=STR:")}));
    // One "Recuperar Valor" box for each of B, C and E.
    EXPECT_EQ(boxes.titles().count(q("Recuperar Valor")), 3);

    // The origin may be the destination itself.
    boxes.clear();
    ASSERT_TRUE(g_.AsignarValor(q("OTROS"), q("A"), std::int32_t{5}, o_));
    // The write has moved A to the end, so getting A to E back shows that the instance was
    // rebuilt. Its values have to be read before the destination is replaced, or A would fall back
    // to 2004.
    EXPECT_TRUE(g_.booCopiarObjeto(q("OTROS"), o_, o_));
    EXPECT_EQ(o_.keys(), (QStringList{q("A"), q("B"), q("C"), q("D"), q("E")}));
    EXPECT_EQ(*o_.find(q("A")), Value(std::int32_t{5}));
    EXPECT_TRUE(boxes.requests().empty());

    EXPECT_FALSE(g_.booCopiarObjeto(q("NINGUNO"), origen, destino));
    // An object that is not in the dictionary leaves the destination empty. booCrearObjeto differs
    // here: in the same case it leaves the instance as it was.
    EXPECT_TRUE(destino.isEmpty());
    ASSERT_EQ(boxes.requests().size(), 2u);
    EXPECT_EQ(boxes.requests()[0].title, q("Copiar Objeto"));
    EXPECT_EQ(boxes.requests()[1].text, q("No se encuentra el objeto 'NINGUNO' en la lista de objetos."));
}

// A set holds instances under their object names. Adding takes the instance out of one set by name
// and puts a copy of it into another.
TEST_F(InstanciasTest, AddingAnObjectToASet) {
    objmgr::ConjuntoObjetos origen, destino;
    ASSERT_TRUE(g_.AsignarValor(q("OTROS"), q("B"), cur("7.25"), o_));
    origen.add(o_, q("OTROS"));
    ScopedMessageRecorder boxes;
    // The lower-case name finds OTROS in the origin, and the destination then keeps the key as the
    // caller wrote it.
    EXPECT_TRUE(g_.booAgregarObjeto_Col(q("otros"), origen, destino));
    ASSERT_EQ(destino.count(), 1);
    EXPECT_EQ(destino.keyAt(1), q("otros"));
    EXPECT_EQ(*destino.find(q("OTROS"))->find(q("B")), Value(cur("7.25")));
    // B was written last and stood at the end in the origin. In the destination it is second
    // again, since the instance was copied by the definition.
    EXPECT_EQ(destino.find(q("OTROS"))->keys(), (QStringList{q("A"), q("B"), q("C"), q("D"), q("E")}));
    EXPECT_TRUE(boxes.requests().empty());

    // "OTROS" clashes with the "otros" added before, because keys are compared without regard to
    // case. The earlier instance is kept, and the failure shows two boxes, the second with the
    // explanation.
    EXPECT_FALSE(g_.booAgregarObjeto_Col(q("OTROS"), origen, destino));
    EXPECT_EQ(destino.count(), 1);
    ASSERT_EQ(boxes.requests().size(), 2u);
    EXPECT_EQ(boxes.titles(), (QStringList{q("Agregar Objeto"), q("Agregar Objeto")}));
    EXPECT_EQ(boxes.requests()[1].text, q("No se puedo agregar el objeto 'OTROS' a la colección destino de objetos.\r\n"
                                          "Compruebe que no le ha agregado antes."));

    // Drops the two boxes of the clash, so the count below covers the next call alone.
    boxes.clear();
    // This time the origin set lacks the object. The text names the origin collection and the key
    // to use, where the clash above names the destination.
    EXPECT_FALSE(g_.booAgregarObjeto_Col(q("DECLARANTE"), origen, destino));
    ASSERT_EQ(boxes.requests().size(), 2u);
    EXPECT_EQ(boxes.requests()[1].text,
              q("No se encuentra el objeto 'DECLARANTE' en la colección origen de objetos.\r\n"
                "Compruebe que lo ha insertado con la clave correspondiente: 'DECLARANTE'"));
}
