// Error lists over the catalogue of the fixture reference database: what a
// finding must name to be kept, the first error and first warning of lists
// in mixed order, a caller's drain loop, the bilingual message text, and
// the key list.
#include "errmgr/tests/CatalogoPrueba.h"

#include "errmgr/clsIdentificacion.h"
#include "errmgr/clsListaErrores.h"
#include "common/platform/MessageService.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <gtest/gtest.h>

#include <vector>

using errmgr::clsGestorErrores;
using errmgr::clsListaErrores;
using platform::MessageKind;
using platform::ScopedMessageRecorder;
using prueba::q;

namespace {

// The parts of a finding that the cases vary. The remaining arguments of booAgregarError are
// filled in by lista with zeros and empty texts, and most cases leave the complementary text out.
struct Hallazgo {
    int codigo;
    const char* objeto;
    const char* campo;
    const char* texto = "";
};

// Every test starts from a freshly loaded catalogue over its own copy of the database.
class ListaErroresTest : public ::testing::Test {
protected:
    // The load is done here and not in a constructor because a fatal ASSERT needs a void function;
    // when it fails, GoogleTest skips the test's body.
    void SetUp() override {
        catalogo_ = prueba::crearCatalogo(copia_.path());
        ASSERT_TRUE(catalogo_->booInicializar());
    }

    // Builds a list whose findings must all be accepted. The order given is the order kept, so the
    // positions expected in the cases are simply the places of their findings, counted from 1. A
    // refused finding would shift those after it, so it is reported here by its code and names.
    std::shared_ptr<clsListaErrores> lista(const std::vector<Hallazgo>& hallazgos) {
        auto l = catalogo_->objCrearListaErrores();
        EXPECT_TRUE(l);
        // The failure is already recorded; returning avoids adding to a null list.
        if (!l) return l;
        for (const Hallazgo& h : hallazgos)
            EXPECT_TRUE(l->booAgregarError(h.codigo, q(h.objeto), 0, q(h.campo), QString(), 0, 0, QString(), QString(),
                                           q(h.texto)))
                << h.codigo << " " << h.objeto << " " << h.campo;
        return l;
    }

    // The 1-based position of a record in its list; 0 for nothing.
    static int posicion(const clsListaErrores& l, const std::shared_ptr<errmgr::clsRegError>& r) {
        // Records are compared by pointer, not by content, so two equal findings can be told
        // apart. A record that is not in the list gives -1, which matches no expected position.
        if (!r) return 0;
        for (int i = 1; i <= l.colErrores.count(); ++i)
            if (*l.colErrores.at(i) == r) return i;
        return -1;
    }

    // Declared before the catalogue and therefore destroyed after it.
    prueba::CopiaFixture copia_{QStringLiteral("TD560R04.MDB")};
    std::shared_ptr<clsGestorErrores> catalogo_;
};

// Each refused case has one thing wrong, so its single box shows which test turned it down.
TEST_F(ListaErroresTest, KeepsOnlyFindingsTheCatalogueKnows) {
    struct Caso {
        int codigo;
        const char* objeto;
        const char* campo;
        const char* campoAdicional;
        const char* titulo;  // nullptr: kept
        const char* caja;
    };
    // The pseudo-fields need only the object: $AVISO is accepted on RESUMEN, which has no fields
    // at all. They are valid as the first field alone; $GENERAL as the second is looked up like a
    // real field and refused. An empty second field means none was given, whereas an empty first
    // field is refused.
    const Caso casos[] = {
        {7, " declarante ", " nif ", "", nullptr, nullptr},
        {1, "DECLARANTE", "ENTIDAD", " cuenta ", nullptr, nullptr},
        {502, "dec560", " $general ", "", nullptr, nullptr},
        {503, "resumen", "$Aviso", "", nullptr, nullptr},  // an object without fields
        {8, "DECLARANTE", "NIF", "", "Propiedad Obtener Error",
         "No existe el error con código 8 en la tabla de errores LISTA_ERRORES"},
        {1, "presentador", "NIF", "", "Propiedad Obtener Objeto",
         "No existe el objeto PRESENTADOR en la tabla de objetos OBJETOS"},
        {1, "DECLARANTE", "recargo", "", "Propiedad Obtener Campo",
         "No existe el campo RECARGO en el objeto DECLARANTE"},
        {1, "DECLARANTE", "", "", "Propiedad Obtener Campo", "No existe el campo  en el objeto DECLARANTE"},
        {1, "DECLARANTE", "NIF", "$GENERAL", "Propiedad Obtener Campo",
         "No existe el campo $GENERAL en el objeto DECLARANTE"},
        {1, "DECLARANTE", "NIF", " recargo", "Propiedad Obtener Campo",
         "No existe el campo RECARGO en el objeto DECLARANTE"},
        {1, "RESUMEN", "NIF", "", "Propiedad Obtener Campo", "No existe el campo NIF en el objeto RESUMEN"},
    };
    // One list serves all the cases, so a refused finding that got in would upset the count from
    // there on.
    auto l = catalogo_->objCrearListaErrores();
    int guardados = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + " " + c.objeto + "/" + c.campo);
        ScopedMessageRecorder cajas;
        const bool agregado = l->booAgregarError(c.codigo, q(c.objeto), 0, q(c.campo), q(c.campoAdicional));
        EXPECT_EQ(agregado, c.titulo == nullptr);
        if (agregado) ++guardados;
        EXPECT_EQ(l->colErrores.count(), guardados);
        if (c.titulo) {
            ASSERT_EQ(cajas.requests().size(), 1u);
            EXPECT_EQ(cajas.requests()[0].kind, MessageKind::Information);
            EXPECT_EQ(cajas.titles()[0], q(c.titulo));
            EXPECT_EQ(cajas.texts()[0], q(c.caja));
        } else {
            EXPECT_TRUE(cajas.requests().empty());
            // The number kept so far is also the position of the newest record, since findings are
            // appended and positions start at 1.
            const auto& r = *l->colErrores.at(guardados);
            EXPECT_EQ(r->lngCodigo, c.codigo);
            EXPECT_EQ(r->strObjeto, platform::upperCase(platform::trimBlanks(q(c.objeto))));
            EXPECT_EQ(r->objCampo->strNombre, platform::upperCase(platform::trimBlanks(q(c.campo))));
            EXPECT_EQ(r->objCampoAdicional->strNombre, platform::upperCase(platform::trimBlanks(q(c.campoAdicional))));
        }
    }
}

// Passes variables for every text, because the normalised form is written back to the caller as
// well as stored.
TEST_F(ListaErroresTest, StoresEveryTextNormalisedAndHandsItBack) {
    auto l = catalogo_->objCrearListaErrores();
    QString objeto = q(" declarante ");
    QString campo = q("entidad ");
    QString campoAdicional = q(" cuenta");
    QString valor = q(" 2100 ");
    QString valorAdicional = q("   ");  // blank: left as given
    QString texto = q(" revise la cuenta ");
    ScopedMessageRecorder cajas;
    // The three positions 2, 1 and 3 differ, so a mix-up between the object's, the first field's
    // and the second field's would show below.
    ASSERT_TRUE(l->booAgregarError(9, objeto, 2, campo, campoAdicional, 1, 3, valor, valorAdicional, texto));
    EXPECT_TRUE(cajas.requests().empty());
    EXPECT_EQ(objeto, q("DECLARANTE"));
    EXPECT_EQ(campo, q("ENTIDAD"));
    EXPECT_EQ(campoAdicional, q("CUENTA"));
    EXPECT_EQ(valor, q("2100"));
    EXPECT_EQ(valorAdicional, q("   "));
    EXPECT_EQ(texto, q("REVISE LA CUENTA"));

    const auto& r = *l->colErrores.at(1);
    EXPECT_EQ(r->lngCodigo, 9);
    EXPECT_EQ(r->strObjeto, q("DECLARANTE"));
    EXPECT_EQ(r->lngObjetoNdx, 2);
    EXPECT_EQ(r->strTextoComplementario, q("REVISE LA CUENTA"));
    EXPECT_EQ(r->objCampo->strNombre, q("ENTIDAD"));
    EXPECT_EQ(r->objCampo->lngNdx, 1);
    EXPECT_EQ(r->objCampo->strValor, q("2100"));
    EXPECT_EQ(r->objCampoAdicional->strNombre, q("CUENTA"));
    EXPECT_EQ(r->objCampoAdicional->lngNdx, 3);
    // The blank value came back to the caller unchanged, but the record holds an empty text.
    EXPECT_EQ(r->objCampoAdicional->strValor, q(""));

    // Without a second field the record's second field stays empty, and the
    // same finding twice is kept twice.
    ASSERT_TRUE(l->booAgregarError(7, QStringLiteral("DECLARANTE"), 0, QStringLiteral("NIF"), QString(), 4, 5,
                                   QStringLiteral("x"), QStringLiteral("y")));
    ASSERT_TRUE(l->booAgregarError(7, QStringLiteral("DECLARANTE"), 0, QStringLiteral("NIF"), QString(), 4, 5,
                                   QStringLiteral("x"), QStringLiteral("y")));
    ASSERT_EQ(l->colErrores.count(), 3);
    // Position 5 and value "y" were passed for a second field that has no name. They are dropped,
    // and the record keeps the default of its second field.
    const auto& sin = *l->colErrores.at(2);
    EXPECT_EQ(sin->objCampo->strValor, q("X"));
    EXPECT_EQ(sin->objCampoAdicional->strNombre, QString());
    EXPECT_EQ(sin->objCampoAdicional->lngNdx, 0);
    EXPECT_EQ(sin->objCampoAdicional->strValor, QString());
}

// A list's own empty catalogue and no catalogue at all are different states. The first refuses a
// finding as an unknown code, with the lookup's box; the second fails in the test for the code,
// with the box "Existe Error".
TEST_F(ListaErroresTest, AListMadeDirectlyRefusesEverythingUntilGivenACatalogue) {
    clsListaErrores l;
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(l.booAgregarError(1, QStringLiteral("DECLARANTE"), 0, QStringLiteral("NIF")));
    EXPECT_EQ(cajas.titles(), QStringList({"Propiedad Obtener Error"}));
    EXPECT_EQ(cajas.texts(), QStringList({q("No existe el error con código 1 en la tabla de errores ")}));
    // The catalogue is consulted at each call, so setting it takes effect on the very next
    // finding.
    l.objGestorErrores = catalogo_;
    EXPECT_TRUE(l.booAgregarError(1, QStringLiteral("DECLARANTE"), 0, QStringLiteral("NIF")));
    l.objGestorErrores = nullptr;
    cajas.clear();
    EXPECT_FALSE(l.booAgregarError(1, QStringLiteral("DECLARANTE"), 0, QStringLiteral("NIF")));
    EXPECT_EQ(cajas.titles(), QStringList({"Existe Error"}));
    // Taking the catalogue away does not touch the finding already kept.
    EXPECT_EQ(l.colErrores.count(), 1);
}

// Orders of the fixture: objects DECLARANTE 1, DEC560 2, PAGADOR and
// PERCEPTOR 4; fields NIF 1, NOMBRE 2, CP 10 (DECLARANTE), EJERCICIO 1,
// PERIODO 2, PARTIDA37 41 (DEC560), CLAVE and IMPORTE 1, NOTA 5 (PAGADOR);
// errors -7 MENSAJE -3, 501 MENSAJE -2, 500 " aviso " -1, the shipped ones
// (every one GRAVE, its code its order), 502 GRAVE 2000, 503 AVISO 2010,
// 504 " grave " 2020.
TEST_F(ListaErroresTest, ChoosesTheFirstErrorAndTheFirstWarning) {
    // Both choices are asked of the same list, so each case fixes the first error and the first
    // warning together.
    struct Caso {
        const char* nombre;
        std::vector<Hallazgo> hallazgos;
        int primerError;  // position of the record; 0: nothing (and the box)
        int primerAviso;
    };
    // In the second order case DECLARANTE (1) beats DEC560 (2), then NIF (1) beats NOMBRE (2), so
    // record 3 wins although code 1 has the lower error order. In "lowest error order whatever its
    // type", 502 makes the group serious and 500 is taken, its order being -1 against 2000. In the
    // case of equal objects PAGADOR leads because its record 1 is the earliest, and within it
    // CLAVE (1) comes before NOTA (5), which gives record 3; the warning search passes over CLAVE
    // and returns to NOTA, record 1.
    const Caso casos[] = {
        {"empty list", {}, 0, 0},
        {"one serious error", {{7, "DECLARANTE", "NIF"}}, 1, 0},
        {"the object's order, not the adding order",
         {{1, "DEC560", "EJERCICIO"}, {7, "DECLARANTE", "NOMBRE"}, {3, "DECLARANTE", "NIF"}},
         3,
         0},
        {"objects of one order: the earlier record's", {{502, "PERCEPTOR", "NIF"}, {1, "PAGADOR", "CLAVE"}}, 1, 0},
        {"fields of one order: the earlier record's", {{1, "PAGADOR", "IMPORTE"}, {7, "PAGADOR", "CLAVE"}}, 1, 0},
        {"errors of one order: the earlier record", {{7, "DECLARANTE", "NIF"}, {7, "DECLARANTE", "NIF"}}, 1, 0},
        {"a real field before $GENERAL", {{1, "DECLARANTE", "$GENERAL"}, {3, "DECLARANTE", "CP"}}, 2, 0},
        {"pseudo-fields rank alike", {{502, "DEC560", "$AVISO"}, {1, "DEC560", "$GENERAL"}}, 1, 0},
        {"lowest error order whatever its type", {{502, "DEC560", "PARTIDA37"}, {500, "DEC560", "PARTIDA37"}}, 2, 2},
        {"a message of lower order in the group", {{501, "DECLARANTE", "NIF"}, {1, "DECLARANTE", "NIF"}}, 1, 0},
        {"first group without a serious error, a later object with one",
         {{503, "DECLARANTE", "NIF"}, {1, "DEC560", "EJERCICIO"}},
         2,
         1},
        {"first field without a serious error, a later field with one",
         {{501, "DECLARANTE", "NIF"}, {3, "DECLARANTE", "NOMBRE"}},
         2,
         0},
        {"warnings only", {{503, "DECLARANTE", "NIF"}, {500, "DEC560", "PARTIDA37"}}, 0, 1},
        {"the first warning passes over groups without one",
         {{1, "DECLARANTE", "NIF"}, {503, "DEC560", "PERIODO"}},
         1,
         2},
        {"types written in small letters", {{504, "DECLARANTE", "NIF"}, {500, "DEC560", "PERIODO"}}, 1, 2},
        {"equal objects, the first object's first record in a group without one",
         {{503, "PAGADOR", "NOTA"}, {1, "PERCEPTOR", "NIF"}, {7, "PAGADOR", "CLAVE"}},
         3,
         1},
        {"messages and negative codes never block", {{-7, "DECLARANTE", "NIF"}, {501, "DEC560", "$GENERAL"}}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The list is built before the recorder starts, so only boxes of the choice are counted.
        auto l = lista(c.hallazgos);
        ScopedMessageRecorder cajas;
        EXPECT_EQ(posicion(*l, l->objPrimerError()), c.primerError);
        if (c.primerError == 0) {
            // Finding no serious error gives one box, and its title is empty.
            ASSERT_EQ(cajas.requests().size(), 1u);
            EXPECT_EQ(cajas.requests()[0].kind, MessageKind::Information);
            EXPECT_EQ(cajas.requests()[0].title, QString());
            EXPECT_EQ(cajas.requests()[0].text, q("No existe ningún error Grave en la lista de errores"));
        } else {
            EXPECT_TRUE(cajas.requests().empty());
        }
        // Cleared so that the box of the first search is not charged to the second, which stays
        // silent even when it finds nothing.
        cajas.clear();
        EXPECT_EQ(posicion(*l, l->objPrimerAviso()), c.primerAviso);
        EXPECT_TRUE(cajas.requests().empty());
        // Choosing leaves the list as it was.
        EXPECT_EQ(l->colErrores.count(), static_cast<int>(c.hallazgos.size()));
    }
}

// The filing workflow's loop: take the first error, remove it, ask again
// while the list holds records. It must end, having taken every record of
// every group that holds a serious error, in the order of the choice.
TEST_F(ListaErroresTest, ADrainLoopTakesEverySeriousGroupAndEnds) {
    // DECLARANTE/NIF holds just a warning and is passed over. NOMBRE is serious through code 7,
    // and gives 500 first (order -1), then 7. DEC560/EJERCICIO follows with 1 and 502. PERIODO
    // holds a message alone, so 503 and 501 are what remains.
    auto l = lista({{503, "DECLARANTE", "NIF"},
                    {1, "DEC560", "EJERCICIO"},
                    {500, "DECLARANTE", "NOMBRE"},
                    {7, "DECLARANTE", "NOMBRE"},
                    {502, "DEC560", "EJERCICIO"},
                    {501, "DEC560", "PERIODO"}});
    ScopedMessageRecorder cajas;
    std::vector<int> tomados;
    // The limit of 20 rounds is far above the six records; a choice that kept returning something
    // would fail the comparison below rather than hang the run.
    for (int vuelta = 0; vuelta < 20 && !l->colErrores.isEmpty(); ++vuelta) {
        const auto r = l->objPrimerError();
        // Null is the normal end here: records are left, but no group holds a serious error.
        // Testing for an empty list would not be enough to stop.
        if (!r) break;
        tomados.push_back(r->lngCodigo);
        // Removal shifts the later records down, so the position is worked out again in every
        // round.
        ASSERT_TRUE(l->colErrores.removeAt(posicion(*l, r)));
    }
    EXPECT_EQ(tomados, std::vector<int>({500, 7, 1, 502}));
    ASSERT_EQ(l->colErrores.count(), 2);
    EXPECT_EQ((*l->colErrores.at(1))->lngCodigo, 503);
    EXPECT_EQ((*l->colErrores.at(2))->lngCodigo, 501);
    // One box for the whole loop, from the last search.
    EXPECT_EQ(cajas.texts(), QStringList({q("No existe ningún error Grave en la lista de errores")}));
}

// Composes the text of a single finding and checks what the caller's field variable holds
// afterwards.
TEST_F(ListaErroresTest, ComposesTheMessageInBothLanguages) {
    struct Caso {
        Hallazgo hallazgo;
        const char* idioma;
        const char* texto;
        const char* campo;  // what the caller's field text holds afterwards
    };
    // Euskera is chosen by a capital "E" alone; "e" and the empty text give Castellano. The
    // complementary text is shown as the list stored it, so " revise el nombre " appears after ".
    // " as "REVISE EL NOMBRE". Pseudo-fields have no field line, and "$general" works because the
    // list upper-cased it on adding.
    const Caso casos[] = {
        {{7, "DECLARANTE", "NIF"}, "C", "Campo: NIF del declarante\rError: El NIF no es correcto.", "NIF"},
        {{7, "DECLARANTE", "NIF"}, "E", "Eremua: Aitortzailearen IFZ\rAkatsa: IFZ ez da zuzena.", "NIF"},
        {{7, "DECLARANTE", "NIF"}, "e", "Campo: NIF del declarante\rError: El NIF no es correcto.", "NIF"},
        {{7, "DECLARANTE", "NIF"}, "", "Campo: NIF del declarante\rError: El NIF no es correcto.", "NIF"},
        {{502, "declarante", "nombre", " revise el nombre "},
         "C",
         "Campo: Apellidos y nombre o razón social\rError: Grave de orden alto. REVISE EL NOMBRE",
         "NOMBRE"},
        {{502, "declarante", "nombre", "revise"},
         "E",
         "Eremua: Deiturak eta izena edo sozietatearen izena\rAkatsa: Ordena altuko akats larria. REVISE",
         "NOMBRE"},
        {{1, "DEC560", "$general"}, "C", "Error: Falta un dato obligatorio.", "SIN CAMBIO"},
        {{1, "DEC560", "$GENERAL"}, "E", "Akatsa: Derrigorrezko datu bat falta da.", "SIN CAMBIO"},
        {{503, "DECLARANTE", "$AVISO"}, "C", "Aviso: Aviso de orden alto", "SIN CAMBIO"},
        {{503, "DECLARANTE", "$AVISO", "mire"}, "E", "Oharra: Ordena altuko oharra. MIRE", "SIN CAMBIO"},
        // The label follows the pseudo-field, not the catalogue's type.
        {{500, "DEC560", "PARTIDA37"}, "C", "Campo: Recargo\rError: Aviso de orden bajo", "PARTIDA37"},
        {{500, "DEC560", "PARTIDA37"}, "E", "Eremua: Errekargua\rAkatsa: Ordena baxuko oharra", "PARTIDA37"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto));
        auto l = lista({c.hallazgo});
        ScopedMessageRecorder cajas;
        // A text that is no field name, so that "left alone" can be told from "emptied" for the
        // pseudo-fields.
        QString campo = q("SIN CAMBIO");
        EXPECT_EQ((*l->colErrores.at(1))->strMsgBox(catalogo_, q(c.idioma), campo), q(c.texto));
        EXPECT_EQ(campo, q(c.campo));
        EXPECT_TRUE(cajas.requests().empty());
    }
}

// Two ways to fail, both giving an empty text and leaving the field variable alone.
TEST_F(ListaErroresTest, AMessageTheCatalogueCannotComposeIsEmpty) {
    auto l = lista({{7, "DECLARANTE", "NIF"}});
    // Refers to the list's own element, so the list must stay unchanged while it is used.
    const auto& r = *l->colErrores.at(1);
    ScopedMessageRecorder cajas;
    QString campo = q("SIN CAMBIO");
    EXPECT_EQ(r->strMsgBox(std::make_shared<clsGestorErrores>(), q("C"), campo), QString());
    // The empty catalogue first reports the unknown code with the lookup's box; the null it
    // returns then makes strMsgBox fail with its own. Without a catalogue there is no lookup, so
    // the second box comes alone.
    EXPECT_EQ(cajas.titles(), QStringList({"Propiedad Obtener Error", "strMsgBox"}));
    cajas.clear();
    EXPECT_EQ(r->strMsgBox(nullptr, q("C"), campo), QString());
    EXPECT_EQ(cajas.titles(), QStringList({"strMsgBox"}));
    EXPECT_EQ(campo, q("SIN CAMBIO"));
}

// Keys and values are both trimmed and upper-cased, and a caller's variables are left in that
// form.
TEST(IdentificacionTest, KeepsTextsUnderTheirKeys) {
    errmgr::clsIdentificacion claves;
    ScopedMessageRecorder cajas;
    QString campo = q(" nif ");
    QString valor = q(" 12345678z ");
    EXPECT_TRUE(claves.booAgregarClave(campo, valor));
    EXPECT_EQ(campo, q("NIF"));
    EXPECT_EQ(valor, q("12345678Z"));
    // "Nif" is the key already held. The call is refused, and the next lookup shows that the first
    // value was not replaced.
    EXPECT_FALSE(claves.booAgregarClave(QStringLiteral("Nif"), QStringLiteral("otro")));
    QString buscada = q(" nif");
    EXPECT_EQ(claves.strValorClave(buscada), q("12345678Z"));
    EXPECT_EQ(buscada, q("NIF"));
    // An unknown key gives an empty text, and the box is what marks it as missing.
    EXPECT_EQ(claves.strValorClave(QStringLiteral("cp")), QString());
    EXPECT_EQ(cajas.titles(), QStringList({"Agregar Clave", "Valor Clave"}));
    EXPECT_EQ(cajas.texts(), QStringList({q("La clave NIF ya existe en la lista de claves"),
                                          q("La clave CP no existe en la lista de claves")}));
}

}  // namespace
