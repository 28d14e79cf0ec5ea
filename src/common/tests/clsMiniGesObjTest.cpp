// The small object registry: definitions, instances, typed accessors and
// the boxes of each failure.
#include "common/clsMiniGesObj.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using platform::Currency;
using platform::ScopedMessageRecorder;
using platform::Value;

namespace {

// Fills a registry with one object that has a property of each type: text, long, boolean and
// currency. Names and types come in mixed case and with stray blanks, so the tests can check both
// the normalising and the lookups against the same data.
class Registro : public ::testing::Test {
protected:
    void SetUp() override {
        // Asserted, not just expected: a fatal failure in `SetUp` makes the framework skip the
        // test body, which could do nothing useful with a half-filled registry.
        ASSERT_TRUE(
            r.booAgregarObjeto(QStringLiteral(" persona "), QStringLiteral("Una persona"), QStringLiteral("PERSONAS")));
        // After the type come the mandatory flag, the default, the database field and the
        // separator. The last two are empty here, so they are filled in: the field takes the
        // property's name and the separator of a text becomes a single quote.
        ASSERT_TRUE(r.booAgregarPropiedad(QStringLiteral("Persona"), QStringLiteral(" nombre"),
                                          QStringLiteral("  Nombre completo "), QStringLiteral("str"), true,
                                          QStringLiteral("  "), QString(), QString()));
        // Field and separator are one blank instead of empty, which keeps them from being filled
        // in.
        ASSERT_TRUE(r.booAgregarPropiedad(QStringLiteral("PERSONA"), QStringLiteral("edad"), QString(),
                                          QStringLiteral("LNG"), false, QString(), QStringLiteral(" "),
                                          QStringLiteral(" ")));
        ASSERT_TRUE(r.booAgregarPropiedad(QStringLiteral("PERSONA"), QStringLiteral("activo"), QString(),
                                          QStringLiteral("BOO"), false, QString(), QString(), QString()));
        ASSERT_TRUE(r.booAgregarPropiedad(QStringLiteral("PERSONA"), QStringLiteral("saldo"), QString(),
                                          QStringLiteral("cur"), false, QStringLiteral("12,5"), QString(), QString()));
    }
    clsMiniGesObj r;
};

TEST_F(Registro, DefinitionsAreNormalisedAndKeepTheirOrder) {
    ASSERT_EQ(r.colObjetos.count(), 1);
    // The lookup ignores case: "persona" finds the object stored as "PERSONA".
    const clsMiniGesObj::clsDefObjeto* o = r.colObjetos.find(QStringLiteral("persona"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->OBJ_NOMBRE, QStringLiteral("PERSONA"));
    EXPECT_EQ(o->OBJ_TABLA, QStringLiteral("PERSONAS"));
    EXPECT_EQ(o->OBJ_PROPIEDADES.keys(), QStringList({QStringLiteral("NOMBRE"), QStringLiteral("EDAD"),
                                                      QStringLiteral("ACTIVO"), QStringLiteral("SALDO")}));
    const auto* nombre = o->OBJ_PROPIEDADES.find(QStringLiteral("NOMBRE"));
    EXPECT_EQ(nombre->PR_DESCRIPCION, QStringLiteral("Nombre completo"));
    EXPECT_EQ(nombre->PR_TIPO, QStringLiteral("STR"));
    EXPECT_EQ(nombre->PR_VDEF, Value(QStringLiteral("  ")));  // a text default keeps its blanks
    EXPECT_EQ(nombre->PR_CAMPO_BD, QStringLiteral("NOMBRE"));
    EXPECT_EQ(nombre->PR_SEPARADOR_BD, QStringLiteral("'"));
    const auto* edad = o->OBJ_PROPIEDADES.find(QStringLiteral("EDAD"));
    EXPECT_EQ(edad->PR_VDEF, Value(std::int32_t{0}));
    EXPECT_EQ(edad->PR_CAMPO_BD, QStringLiteral(" "));  // one blank is not empty
    EXPECT_EQ(edad->PR_SEPARADOR_BD, QStringLiteral(" "));
    EXPECT_EQ(o->OBJ_PROPIEDADES.find(QStringLiteral("ACTIVO"))->PR_VDEF, Value(false));
    // A currency unit is a ten-thousandth, so the default "12,5", with a decimal comma, is 125000
    // units.
    EXPECT_EQ(o->OBJ_PROPIEDADES.find(QStringLiteral("SALDO"))->PR_VDEF, Value(Currency::fromUnits(125000)));
}

// Each case tries one definition that must be refused, then the end of the test checks that the
// registry is as `SetUp` left it. The refused values differ from the stored ones, so an overwrite
// would show.
TEST_F(Registro, RefusedDefinitionsKeepWhatWasThere) {
    struct Caso {
        // `titulos` lists the titles of all the boxes in order. An empty `ultimoTexto` means that
        // the text is not compared.
        const char* nombre;
        std::function<bool()> operacion;
        QStringList titulos;
        QString ultimoTexto;
    };
    const QString app;  // a box without a title of its own
    const Caso casos[] = {
        {"objeto repetido",
         [&] { return r.booAgregarObjeto(QStringLiteral("PERSONA"), QStringLiteral("otra"), QStringLiteral("X")); },
         {QStringLiteral("Agregar Objeto")},
         {}},
        {"propiedad repetida",
         [&] {
             return r.booAgregarPropiedad(QStringLiteral("persona"), QStringLiteral("NOMBRE"), QString(),
                                          QStringLiteral("LNG"), false, QString(), QString(), QString());
         },
         {QStringLiteral("Agregar Propiedad")},
         {}},
        {"objeto sin definir",
         [&] {
             // An undefined object raises two boxes: the first with the title of the operation,
             // the second without a title but with the explanation, where both names appear
             // trimmed and in capitals.
             return r.booAgregarPropiedad(QStringLiteral("coche"), QStringLiteral("marca"), QString(),
                                          QStringLiteral("STR"), false, QString(), QString(), QString());
         },
         {QStringLiteral("Agregar Propiedad"), app},
         QStringLiteral("Antes de agregar la propiedad 'MARCA', debe crear el objeto 'COCHE'.")},
        {"tipo desconocido",
         [&] {
             return r.booAgregarPropiedad(QStringLiteral("persona"), QStringLiteral("alta"), QString(),
                                          QStringLiteral("dat"), false, QString(), QString(), QString());
         },
         {app},
         QStringLiteral("La propiedad 'ALTA' tiene un tipo desconocido: 'DAT'.")},
        {"defecto no numerico",
         [&] {
             return r.booAgregarPropiedad(QStringLiteral("persona"), QStringLiteral("hijos"), QString(),
                                          QStringLiteral("LNG"), false, QStringLiteral("dos"), QString(), QString());
         },
         {QStringLiteral("Agregar Propiedad")},
         {}},
    };
    // The operations are lambdas so that they run here, with the recorder of their own case
    // already in place, and not while the table is being built.
    for (const Caso& c : casos) {
        ScopedMessageRecorder cajas;
        EXPECT_FALSE(c.operacion()) << c.nombre;
        EXPECT_EQ(cajas.titles(), c.titulos) << c.nombre;
        if (!c.ultimoTexto.isEmpty()) {
            EXPECT_EQ(cajas.texts().last(), c.ultimoTexto) << c.nombre;
        }
    }
    const auto* o = r.colObjetos.find(QStringLiteral("PERSONA"));
    // "otra" would appear here if the repeated object had replaced the first one.
    EXPECT_EQ(o->OBJ_DESCRIPCION, QStringLiteral("Una persona"));
    // Still four: neither the unknown type nor the default that is not a number left a half-made
    // property behind.
    EXPECT_EQ(o->OBJ_PROPIEDADES.count(), 4);
    EXPECT_EQ(o->OBJ_PROPIEDADES.find(QStringLiteral("NOMBRE"))->PR_TIPO, QStringLiteral("STR"));
    EXPECT_EQ(r.colObjetos.count(), 1);
}

// Creating an instance empties whatever the collection held and adds the defaults in the order of
// the definition. A set then takes the value out and adds it again at the end, so the order of the
// keys changes with each set.
TEST_F(Registro, InstancesStartWithTheDefaultsAndSetsGoLast) {
    clsMiniGesObj::Instancia p;
    p.add(Value(QStringLiteral("basura")), QStringLiteral("VIEJO"));
    ASSERT_TRUE(r.booCrearObjeto(QStringLiteral(" persona"), p));
    EXPECT_EQ(p.keys(), QStringList({QStringLiteral("NOMBRE"), QStringLiteral("EDAD"), QStringLiteral("ACTIVO"),
                                     QStringLiteral("SALDO")}));
    // The order runs NOMBRE EDAD ACTIVO SALDO, then NOMBRE ACTIVO SALDO EDAD after this set, then
    // ACTIVO SALDO EDAD NOMBRE, then SALDO EDAD NOMBRE ACTIVO, and at last EDAD NOMBRE ACTIVO
    // SALDO.
    r.lngValor(p, QStringLiteral("persona"), QStringLiteral(" edad "), 41);
    r.strValor(p, QStringLiteral("PERSONA"), QStringLiteral("nombre"), QStringLiteral("Miren"));
    r.booValor(p, QStringLiteral("PERSONA"), QStringLiteral("ACTIVO"), true);
    r.curValor(p, QStringLiteral("PERSONA"), QStringLiteral("SALDO"), Currency::fromUnits(-5));
    EXPECT_EQ(p.keys(), QStringList({QStringLiteral("EDAD"), QStringLiteral("NOMBRE"), QStringLiteral("ACTIVO"),
                                     QStringLiteral("SALDO")}));
    EXPECT_EQ(r.lngValor(p, QStringLiteral("persona"), QStringLiteral("EDAD")), 41);
    EXPECT_EQ(r.strValor(p, QStringLiteral("persona"), QStringLiteral("NOMBRE")), QStringLiteral("Miren"));
    EXPECT_TRUE(r.booValor(p, QStringLiteral("persona"), QStringLiteral("ACTIVO")));
    EXPECT_EQ(r.curValor(p, QStringLiteral("persona"), QStringLiteral("SALDO")), Currency::fromUnits(-5));

    ScopedMessageRecorder cajas;
    // An unknown object also empties the instance, so the caller is not left with the values of
    // the earlier one.
    EXPECT_FALSE(r.booCrearObjeto(QStringLiteral("coche"), p));
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(cajas.titles().first(), QStringLiteral("Crear Objeto"));
    EXPECT_EQ(cajas.texts().last(), QStringLiteral("No se encuentra la definición del objeto 'COCHE'"));
}

// The accessors compare their own type with the one in the definition before they touch the
// instance. On a mismatch, or when the property or the object is not defined, a set changes
// nothing and a get returns the zero, false or empty value of its type.
TEST_F(Registro, TypedAccessorsRefuseAnotherType) {
    clsMiniGesObj::Instancia p;
    r.booCrearObjeto(QStringLiteral("PERSONA"), p);
    ScopedMessageRecorder cajas;
    // With a fourth argument the accessor sets, without it it reads. Both are refused here, one
    // box each.
    r.lngValor(p, QStringLiteral("PERSONA"), QStringLiteral("NOMBRE"), 7);
    EXPECT_EQ(*p.find(QStringLiteral("NOMBRE")), Value(QStringLiteral("  ")));
    EXPECT_EQ(r.lngValor(p, QStringLiteral("PERSONA"), QStringLiteral("nombre")), 0);
    ASSERT_EQ(cajas.texts().size(), 2u);
    EXPECT_EQ(cajas.texts()[0],
              QStringLiteral(
                  "El tipo de la propiedad 'NOMBRE' del objeto 'PERSONA' es 'STR' pretende utilizarla como 'LNG'"));
    cajas.clear();
    EXPECT_FALSE(r.booValor(p, QStringLiteral("PERSONA"), QStringLiteral("NADA")));
    EXPECT_EQ(cajas.titles().first(), QStringLiteral("Tipo Correcto"));
    EXPECT_EQ(cajas.texts().last(),
              QStringLiteral("La propiedad 'NADA' del objeto 'PERSONA' no se encuentra definida."));
    cajas.clear();
    EXPECT_EQ(r.strValor(p, QStringLiteral("casa"), QStringLiteral("NOMBRE")), QString());
    EXPECT_EQ(cajas.texts().last(), QStringLiteral("El objeto 'CASA' no se encuentra definido."));
}

// The definition exists and its type matches, but the instance has no such key. A set replaces an
// existing value and does not create one, so an instance has to go through `booCrearObjeto` first.
TEST_F(Registro, ASetOnAnEmptyInstanceAddsNothing) {
    ScopedMessageRecorder cajas;
    clsMiniGesObj::Instancia vacia;
    r.strValor(vacia, QStringLiteral("PERSONA"), QStringLiteral("NOMBRE"), QStringLiteral("x"));
    EXPECT_TRUE(vacia.isEmpty());
    EXPECT_EQ(cajas.titles().first(), QStringLiteral("Property Let strValor"));
    EXPECT_EQ(cajas.texts().last(), QStringLiteral("No se encuentra la propiedad 'NOMBRE' del objeto 'PERSONA'."));
    cajas.clear();
    EXPECT_EQ(r.curValor(vacia, QStringLiteral("PERSONA"), QStringLiteral("SALDO")), Currency());
    EXPECT_EQ(cajas.titles().first(), QStringLiteral("Property get curValor"));
}

// An instance holds values by property name and does not record which object it was made for. The
// object passed to an accessor only selects the definition that is checked, so CLIENTE can write
// EDAD in an instance of PERSONA, since both define it as LNG.
TEST_F(Registro, AnInstanceOfOneObjectServesAnotherWithTheSameProperties) {
    ASSERT_TRUE(r.booAgregarObjeto(QStringLiteral("CLIENTE"), QString(), QString()));
    ASSERT_TRUE(r.booAgregarPropiedad(QStringLiteral("CLIENTE"), QStringLiteral("EDAD"), QString(),
                                      QStringLiteral("LNG"), false, QStringLiteral("-1"), QString(), QString()));
    clsMiniGesObj::Instancia p;
    r.booCrearObjeto(QStringLiteral("PERSONA"), p);
    r.lngValor(p, QStringLiteral("CLIENTE"), QStringLiteral("EDAD"), 30);
    EXPECT_EQ(r.lngValor(p, QStringLiteral("PERSONA"), QStringLiteral("EDAD")), 30);
}

// These getters ignore case but do not trim: "persona" works and " PERSONA" fails, unlike in the
// calls that define or create. A failure gives an empty result and one box with the title of that
// getter.
TEST_F(Registro, DescriptionGettersTakeTheNamesAsPassed) {
    EXPECT_EQ(r.strObjetoTabla(QStringLiteral("persona")), QStringLiteral("PERSONAS"));
    EXPECT_EQ(r.strPropiedadDescripcion(QStringLiteral("PERSONA"), QStringLiteral("nombre")),
              QStringLiteral("Nombre completo"));
    // A number selects the property by position, counted from 1; with four properties, 5 is one of
    // the failures below.
    EXPECT_EQ(r.strPropiedadDescripcion(QStringLiteral("PERSONA"), QVariant(1)), QStringLiteral("Nombre completo"));
    EXPECT_EQ(r.strPropiedadTipo(QStringLiteral("PERSONA"), QStringLiteral("SALDO")), QStringLiteral("CUR"));
    // The result is text, "True" or "False", which leaves the empty string free to signal a
    // failure.
    EXPECT_EQ(r.booPropiedadObligatorio(QStringLiteral("PERSONA"), QStringLiteral("NOMBRE")), QStringLiteral("True"));
    EXPECT_EQ(r.booPropiedadObligatorio(QStringLiteral("PERSONA"), QStringLiteral("EDAD")), QStringLiteral("False"));
    EXPECT_EQ(r.strPropiedadCampoBD(QStringLiteral("PERSONA"), QStringLiteral("NOMBRE")), QStringLiteral("NOMBRE"));
    EXPECT_EQ(r.strPropiedadSeparadorBD(QStringLiteral("PERSONA"), QStringLiteral("NOMBRE")), QStringLiteral("'"));
    const platform::Collection<QString> nombres = r.colPropiedades(QStringLiteral("Persona"));
    ASSERT_EQ(nombres.count(), 4);
    EXPECT_EQ(nombres.valueAt(4), QStringLiteral("SALDO"));
    // The names are added without keys, so this collection can be read by position but not
    // searched by name.
    EXPECT_EQ(nombres.keyAt(1), QString());

    const struct {
        std::function<QString()> leer;
        const char* titulo;
    } fallos[] = {
        {[&] { return r.strObjetoTabla(QStringLiteral(" PERSONA")); }, "Tabla del objeto"},
        {[&] { return r.strPropiedadDescripcion(QStringLiteral("PERSONA"), QStringLiteral(" NOMBRE")); },
         "Descripción de Propiedad"},
        {[&] { return r.strPropiedadDescripcion(QStringLiteral("PERSONA"), QVariant(5)); }, "Descripción de Propiedad"},
        {[&] { return r.strPropiedadCampoBD(QStringLiteral(" PERSONA"), QStringLiteral("NOMBRE")); },
         "Campo BD de Propiedad"},
        {[&] { return r.strPropiedadSeparadorBD(QStringLiteral("PERSONA"), QStringLiteral("X")); },
         "Separador BD de Propiedad"},
        {[&] { return r.booPropiedadObligatorio(QStringLiteral("X"), QStringLiteral("NOMBRE")); },
         "Obligatoriedad de la propiedad"},
        {[&] { return r.strPropiedadTipo(QStringLiteral("PERSONA"), QStringLiteral("EDAD ")); }, "Tipo de Propiedad"},
    };
    for (const auto& f : fallos) {
        ScopedMessageRecorder cajas;
        EXPECT_EQ(f.leer(), QString()) << f.titulo;
        EXPECT_EQ(cajas.titles(), QStringList{QString::fromUtf8(f.titulo)});
    }
    ScopedMessageRecorder cajas;
    EXPECT_TRUE(r.colPropiedades(QStringLiteral(" PERSONA")).isEmpty());
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Obtener colPropiedades")});
}

// Each row adds one property with a default written as text; `nullopt` marks a text that must be
// refused. Comma and point both work as the decimal sign, and ties round to the even number: "2.5"
// gives 2 and "3,5" gives 4. "3000000000" is refused because a 32-bit integer ends at 2147483647.
// As currency, "1.23456" is 12345.6 units and rounds to 12346.
TEST(RegistroDefectos, DefaultsConvertFromText) {
    const struct {
        const char* tipo;
        const char* texto;
        std::optional<Value> esperado;
    } casos[] = {
        {"LNG", "", Value(std::int32_t{0})},
        {"LNG", "-1", Value(std::int32_t{-1})},
        {"LNG", "2.5", Value(std::int32_t{2})},
        {"LNG", "3,5", Value(std::int32_t{4})},
        {"LNG", "3000000000", std::nullopt},
        {"LNG", "uno", std::nullopt},
        {"CUR", " ", Value(Currency())},
        {"CUR", "1.23456", Value(Currency::fromUnits(12346))},
        {"BOO", "", Value(false)},
        {"BOO", "false", Value(false)},
        {"BOO", "Verdadero", Value(true)},
        {"BOO", "-1", Value(true)},
        {"BOO", "0", Value(false)},
        {"BOO", "quizas", std::nullopt},
        {"STR", " a ", Value(QStringLiteral(" a "))},
    };
    int n = 0;
    for (const auto& c : casos) {
        ScopedMessageRecorder cajas;
        // A new registry for each row, so that after a refusal the object must have no properties
        // at all.
        clsMiniGesObj r;
        r.booAgregarObjeto(QStringLiteral("O"), QString(), QString());
        const QString propiedad = QStringLiteral("P%1").arg(++n);
        const bool ok = r.booAgregarPropiedad(QStringLiteral("O"), propiedad, QString(), QString::fromLatin1(c.tipo),
                                              false, QString::fromUtf8(c.texto), QString(), QString());
        EXPECT_EQ(ok, c.esperado.has_value()) << c.tipo << " '" << c.texto << "'";
        // The stored value is compared only when the property was accepted; otherwise there is
        // nothing to look up, and the box and the empty list are checked instead.
        if (ok) {
            EXPECT_EQ(r.colObjetos.find(QStringLiteral("O"))->OBJ_PROPIEDADES.find(propiedad)->PR_VDEF, *c.esperado)
                << c.tipo << " '" << c.texto << "'";
        } else {
            EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Agregar Propiedad")});
            EXPECT_TRUE(r.colObjetos.find(QStringLiteral("O"))->OBJ_PROPIEDADES.isEmpty());
        }
    }
}

}  // namespace
