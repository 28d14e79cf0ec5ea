// The declarant rules over the shipped object dictionary, code lists and
// catalogue (with the tests' overlay): declarants and the exact findings each produces, with their
// texts in both languages; the code-list lookups; the postal-code check; a
// missing code list; the set-up.
#include "formval/tests/ValidadorPrueba.h"

#include "common/platform/MessageService.h"
#include "common/platform/TextTrim.h"

#include <gtest/gtest.h>

using platform::MessageKind;
using platform::ScopedMessageRecorder;
using platform::Value;
using prueba::con;
using prueba::Hallazgo;
using prueba::q;

namespace {

using prueba::Valores;

// Decodes as UTF-8, so accented names and the no-break space in the cases reach the rules as
// single characters.
Value t(const char* texto) { return QString::fromUtf8(texto); }
Value n(std::int32_t numero) { return numero; }

// A declarant that passes every rule: a resident natural person with three
// words of name, an address in province 31 (whose names differ between the
// languages) with a postal code of it and a street type, an activity of
// section 1 with its epigraph, no bank account.
Valores declaranteValido() {
    // The base for every case: a change made over it must be the only source of findings. The tax
    // id is right because 12345678 leaves 14 when divided by 23, which stands for the letter Z.
    return {{"NIF", t("12345678Z")},      {"NOMBRE", t("GARCIA LOPEZ JUAN")},
            {"SIGLAS", t("CL")},          {"CALLE", t("MAYOR")},
            {"MUNICIPIO", t("PAMPLONA")}, {"PROVINCIA", t("NAVARRA")},
            {"PRO_COD", n(31)},           {"CP", t("31001")},
            {"ACT_CLA", t("1")},          {"ACT_EPI", t("5011")}};
}

// Takes everything from the shared fixture. The tests below alter its validador_ and listas_
// directly, so they rely on a fixture object being made anew for each test, as the test library
// does.
class ReglasDeclaranteTest : public prueba::ValidadorTest {};

// Runs the whole declarant validation over one changed declarant at a time and compares the
// complete list of findings in order. The order is fixed: mandatory values, tax id, name,
// province, postal code, street type, activity, bank account.
TEST_F(ReglasDeclaranteTest, EachDeclarantGivesExactlyItsFindings) {
    struct Caso {
        const char* nombre;
        // Put into validador_.strIdioma before the run; "C" and "E" are the languages the rules
        // know, and an empty one makes the province text fail.
        const char* idioma;
        Valores cambios;
        // The third text is the offending value as the finding shows it, with numbers written out,
        // as "20" for the province code.
        std::vector<Hallazgo> esperados;
    };
    // The words needed in a name depend on the tax id: three for a resident natural person, two
    // for a foreigner, one for a legal entity. The province code is compared only once the text
    // names a province, so 13 and 14 never come together here. The postal code need only begin
    // with some listed province: MALAGA with code 29 passes beside 31001. The bank account is
    // checked as soon as one part holds something other than blanks.
    const Caso casos[] = {
        {"every value valid", "C", {}, {}},
        {"every value valid, in Euskera", "E", {{"PROVINCIA", t("NAFARROA")}}, {}},
        {"two empty mandatory properties: one finding 1, the other rules still run",
         "C",
         {{"NIF", t("")}, {"CP", t("")}},
         {{1, "NIF", ""}, {7, "NIF", ""}, {19, "CP", ""}}},
        {"tax id with a wrong letter", "C", {{"NIF", t("12345678A")}}, {{7, "NIF", "12345678A"}}},
        {"tax id in small letters", "C", {{"NIF", t(" 12345678z ")}}, {}},
        {"two words, resident natural person", "C", {{"NOMBRE", t("GARCIA LOPEZ")}}, {{3, "NOMBRE", "GARCIA LOPEZ"}}},
        {"two words, foreigner with a foreigner's number",
         "C",
         {{"NIF", t("X1234567L")}, {"NOMBRE", t("JOHN SMITH")}},
         {}},
        {"one word, foreigner", "C", {{"NIF", t("X1234567L")}, {"NOMBRE", t("SMITH")}}, {{3, "NOMBRE", "SMITH"}}},
        {"two words, foreigner whose tax id fails",
         "C",
         {{"NIF", t("X1234567A")}, {"NOMBRE", t("JOHN SMITH")}},
         {{7, "NIF", "X1234567A"}}},
        {"one word, legal entity", "C", {{"NIF", t("B12345674")}, {"NOMBRE", t("ACME")}}, {}},
        {"empty name, legal entity",
         "C",
         {{"NIF", t("B12345674")}, {"NOMBRE", t("")}},
         {{1, "NOMBRE", ""}, {3, "NOMBRE", ""}}},
        {"three words with two blanks between the first two", "C", {{"NOMBRE", t("GARCIA  LOPEZ JUAN")}}, {}},
        {"two words after a blank count three parts", "C", {{"NOMBRE", t(" GARCIA LOPEZ")}}, {}},
        // A province is its name in either language, read without regard
        // to case or accents: stored in one language, it passes in the other.
        {"a province text of the other language", "E", {}, {}},
        {"a province text in small letters", "C", {{"PROVINCIA", t("navarra")}}, {}},
        {"a province text without its accent", "C", {{"PROVINCIA", t("MALAGA")}, {"PRO_COD", n(29)}}, {}},
        {"a province text that names none", "C", {{"PROVINCIA", t("NAVARA")}}, {{13, "PROVINCIA", "NAVARA"}}},
        {"no language set", "", {}, {{13, "PROVINCIA", "NAVARRA"}}},
        {"a province code that is not the text's", "C", {{"PRO_COD", n(20)}}, {{14, "PRO_COD", "20"}}},
        {"a postal code of four characters", "C", {{"CP", t("4800")}}, {{19, "CP", "4800"}}},
        {"a postal code of province 1", "C", {{"PROVINCIA", t("ÁLAVA")}, {"PRO_COD", n(1)}, {"CP", t("01001")}}, {}},
        {"a postal code of six characters", "C", {{"CP", t("310011")}}, {}},
        {"a postal code of no province", "C", {{"CP", t("53001")}}, {{19, "CP", "53001"}}},
        {"a street type that is no code", "C", {{"SIGLAS", t("ZZ")}}, {{15, "SIGLAS", "ZZ"}}},
        {"a street type without description", "C", {{"SIGLAS", t("XX")}}, {{15, "SIGLAS", "XX"}}},
        {"no street type, which is mandatory", "C", {{"SIGLAS", t("")}}, {{1, "SIGLAS", ""}, {15, "SIGLAS", ""}}},
        {"section 0 with 00000", "C", {{"ACT_CLA", t("0")}, {"ACT_EPI", t("00000")}}, {}},
        {"section 0 with another epigraph", "C", {{"ACT_CLA", t("0")}}, {{17, "ACT_EPI", "5011"}}},
        {"section 2 with an epigraph of section 1", "C", {{"ACT_CLA", t("2")}}, {{17, "ACT_EPI", "5011"}}},
        {"section 2 with an epigraph whose code is 0",
         "C",
         {{"ACT_CLA", t("2")}, {"ACT_EPI", t("0")}},
         {{17, "ACT_EPI", "0"}}},
        {"section 3 with its epigraph", "C", {{"ACT_CLA", t("3")}, {"ACT_EPI", t("031")}}, {}},
        {"section 4 takes any epigraph", "C", {{"ACT_CLA", t("4")}, {"ACT_EPI", t("ZZZ")}}, {}},
        {"a section that is no code: no epigraph check", "C", {{"ACT_CLA", t("9")}}, {{16, "ACT_CLA", "9"}}},
        {"a valid bank account",
         "C",
         {{"ENTIDAD", t("2100")}, {"SUCURSAL", t("0418")}, {"DC", t("45")}, {"CUENTA", t("0200051332")}},
         {}},
        {"a bank account with wrong check digits",
         "C",
         {{"ENTIDAD", t("2100")}, {"SUCURSAL", t("0418")}, {"DC", t("46")}, {"CUENTA", t("0200051332")}},
         {{9, "DC", "46"}}},
        {"only the check digits", "C", {{"DC", t("45")}}, {{9, "DC", "45"}}},
        {"bank parts of blanks only", "C", {{"ENTIDAD", t("  ")}, {"DC", t(" ")}}, {}},
        {"a tab or a no-break space is no blank: the account is checked",
         "C",
         {{"ENTIDAD", t("\t")}, {"CUENTA", t("\u00A0")}},
         {{9, "DC", ""}}},
        {"several rules at once",
         "C",
         {{"NIF", t("12345678A")},
          {"NOMBRE", t("GARCIA")},
          {"PRO_COD", n(48)},
          {"SIGLAS", t("ZZ")},
          {"ACT_CLA", t("2")},
          {"DC", t("1")}},
         {{7, "NIF", "12345678A"},
          {3, "NOMBRE", "GARCIA"},
          {14, "PRO_COD", "48"},
          {15, "SIGLAS", "ZZ"},
          {17, "ACT_EPI", "5011"},
          {9, "DC", "1"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto declarante = instancia("DECLARANTE", con(declaranteValido(), c.cambios));
        // Findings pile up in the list they are given, so each case starts with an empty one.
        auto lista = catalogo_->objCrearListaErrores();
        ASSERT_TRUE(lista);
        // The language stays in the validator from one case to the next, so it has to be set for
        // each, even where it is the usual "C".
        validador_.strIdioma = q(c.idioma);
        // From here a message box counts as a failure of the case: wrong data must lead to
        // findings, not to boxes.
        ScopedMessageRecorder cajas;
        // An empty expectation stands for a pass, so the result is checked against the same data
        // as the list.
        EXPECT_EQ(validador_.booValidarDeclarante(declarante, *lista), c.esperados.empty());
        EXPECT_EQ(hallazgos(*lista), c.esperados);
        // Each finding has to name the object it belongs to, whichever rule added it.
        for (const auto& e : lista->colErrores) EXPECT_EQ(e.value->strObjeto, q("DECLARANTE"));
        comprobarMensajes(*lista);
        EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();
    }
}

// An epigraph is looked up in its own section's list of the shipped
// catalogue: a code several sections share is right in each, and a code of
// one section is wrong in another.
TEST_F(ReglasDeclaranteTest, AnEpigraphBelongsToItsSection) {
    const struct {
        const char* seccion;
        const char* epigrafe;
        // Whether the code is in the list of that section; false means exactly one finding 17 and
        // no other.
        bool vale;
    } casos[] = {
        {"1", "011", true},  {"2", "011", true},   {"3", "011", true},   // in all three sections
        {"1", "611", true},  {"2", "611", true},   {"3", "611", false},  // in sections 1 and 2
        {"1", "031", true},  {"3", "031", true},   {"2", "031", false},  // in sections 1 and 3
        {"1", "6592", true}, {"2", "6592", false},                       // an epigraph
        {"1", "659", false},                                             // its group, divided into epigraphs
        {"1", "641", true},                                              // a group without epigraphs
        {"2", "731", true},  {"2", "012", true},   {"2", "421", true},   // professions
        {"2", "412", true},  {"3", "034", true},   {"3", "060", false},  // one section's codes
        {"1", "913", false}, {"2", "745", false},                        // groups struck from the tariffs
        {"1", "6619", true}, {"1", "6732", true},                        // long and prefixed headings
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.seccion) + " " + c.epigrafe);
        // Only the section and the epigraph change. All sections used here are valid codes, so
        // finding 16 cannot appear and a failure points to the epigraph list alone.
        const auto declarante =
            instancia("DECLARANTE", con(declaranteValido(), {{"ACT_CLA", t(c.seccion)}, {"ACT_EPI", t(c.epigrafe)}}));
        auto lista = catalogo_->objCrearListaErrores();
        ASSERT_TRUE(lista);
        ScopedMessageRecorder cajas;
        EXPECT_EQ(validador_.booValidarDeclarante(declarante, *lista), c.vale);
        // The finding shows the epigraph as text, so a leading zero as in "031" or "060" must be
        // kept.
        const std::vector<Hallazgo> esperados =
            c.vale ? std::vector<Hallazgo>{} : std::vector<Hallazgo>{{17, "ACT_EPI", c.epigrafe}};
        EXPECT_EQ(hallazgos(*lista), esperados);
        EXPECT_TRUE(cajas.requests().empty());
    }
}

// A rule whose code list is absent does not end the validation: it adds its usual finding, shows a
// box, and the rules after it still run. Both removed lists therefore show up, in rule order.
TEST_F(ReglasDeclaranteTest, AMissingCodeListCountsAsAFailedRule) {
    // Taken out after the validator was set up; this works because the validator holds the same
    // collection and not a copy of its own.
    listas_->remove(QStringLiteral("SIGLAS"));
    // The list is chosen by the section number at the end of its name, and the valid declarant has
    // section 1.
    listas_->remove(QStringLiteral("LISTA_EPIGRAFES_1"));
    const auto declarante = instancia("DECLARANTE", declaranteValido());
    auto lista = catalogo_->objCrearListaErrores();
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(validador_.booValidarDeclarante(declarante, *lista));
    EXPECT_EQ(hallazgos(*lista), (std::vector<Hallazgo>{{15, "SIGLAS", "CL"}, {17, "ACT_EPI", "5011"}}));
    // One box for each missing list, even though the values themselves, "CL" and "5011", are
    // valid.
    EXPECT_EQ(cajas.titles(), QStringList({"booValidarDeclarante", "booValidarDeclarante"}));
    for (const auto& r : cajas.requests()) EXPECT_EQ(r.kind, MessageKind::Information);
}

// A validator that has not been set up already owns an object manager, though an empty one, while
// its code lists are null. Set-up replaces both with the shared ones it is given.
TEST_F(ReglasDeclaranteTest, UntilBoundItKnowsNoObject) {
    formval::clsGesVal560 suelto;
    // The manager is dereferenced on the next line, so a null pointer has to end the test here.
    ASSERT_TRUE(suelto.goGestorObjetos);
    EXPECT_TRUE(suelto.goGestorObjetos->Objetos.isEmpty());
    EXPECT_FALSE(suelto.colListas);
    EXPECT_TRUE(suelto.strIdioma.isEmpty());
    EXPECT_TRUE(suelto.booInicializar(gestor_, q("DECLARANTE"), q("DEC560"), q("Titulo"), listas_));
    // Compares pointers: the very manager and lists passed in are kept, so later changes to them
    // are seen by the validator.
    EXPECT_EQ(suelto.goGestorObjetos, gestor_);
    EXPECT_EQ(suelto.colListas, listas_);
    EXPECT_EQ(suelto.strOBJ_TITULO, q("Titulo"));
    EXPECT_TRUE(suelto.strIdioma.isEmpty());  // the caller sets it
}

// Makes one row of a code list with the three fields the lookups read: the code, the Spanish name
// and the Basque name. The code is kept as text even where a lookup returns it as a number.
storemgr::EntradaLista entrada(const char* codigo, const char* cas, const char* eus) {
    storemgr::EntradaLista e;
    e.add(q(codigo), QStringLiteral("CODIGO"));
    e.add(q(cas), QStringLiteral("DES_CAS"));
    e.add(q(eus), QStringLiteral("DES_EUS"));
    return e;
}

// The lookup answers in three ways: its result, whether the text was found, and the code. A
// province may match by either of its names, whatever the language, but the language itself must
// be exactly "C" or "E".
TEST_F(ReglasDeclaranteTest, ProvinceLookupByTextInTheLanguage) {
    // A reference into the shared lists, so the list must not be removed while it is in use.
    const storemgr::ListaCodigos& provincias = *listas_->find(QStringLiteral("PROVINCIAS"));
    struct Caso {
        const char* texto;
        const char* idioma;
        bool resultado;
        // Says only that the text was found. It can be true while the result is false, when the
        // entry found has no usable code.
        bool correcta;
        std::int32_t codigo;  // starting at 77: left as passed when nothing matches
    };
    // The name is compared without case, accents or outer blanks, so " castellon " finds province
    // 12. The language is not treated so leniently: "e" fails where "E" passes.
    const Caso casos[] = {
        {"NAVARRA", "C", true, true, 31},     {"NAFARROA", "E", true, true, 31}, {"NAFARROA", "C", true, true, 31},
        {"NAVARRA", "e", false, false, 77},   {"NAVARRA", "", false, false, 77}, {"Navarra", "C", true, true, 31},
        {"ÁLAVA", "C", true, true, 1},        {"MELILLA", "E", true, true, 52},  {"MALAGA", "C", true, true, 29},
        {"málaga", "E", true, true, 29},      {"ARABA", "C", true, true, 1},     {"ÁLAVA", "E", true, true, 1},
        {" castellon ", "C", true, true, 12}, {"NAVARA", "C", false, false, 77}, {"", "C", false, false, 77},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + "/" + c.idioma);
        // Starts at the opposite of what is expected, so a lookup that forgets to write it fails
        // the check.
        bool correcta = !c.correcta;
        // A marker that is no province's code: finding it unchanged shows that a failed lookup
        // leaves the caller's value alone.
        std::int32_t codigo = 77;
        EXPECT_EQ(validador_.booValidarProvincia(provincias, q(c.texto), correcta, q(c.idioma), codigo), c.resultado);
        EXPECT_EQ(correcta, c.correcta);
        EXPECT_EQ(codigo, c.codigo);
    }

    // Provinces are read by their key "K_1" to "K_<count>": a list with a
    // gap fails at the gap, without a box.
    storemgr::ListaCodigos hueco;
    // Three entries mean that K_1, K_2 and K_3 are read. ALAVA is found at K_1 before the gap
    // matters, but K_2 is missing, so the walk ends there and ALICANTE at K_3 is not reached.
    hueco.add(entrada("1", "ALAVA", "ARABA"), QStringLiteral("K_1"));
    hueco.add(entrada("3", "ALICANTE", "ALACANT"), QStringLiteral("K_3"));
    hueco.add(entrada("4", "ALMERIA", "ALMERIA"), QStringLiteral("K_4"));
    ScopedMessageRecorder cajas;
    bool correcta = true;
    std::int32_t codigo = 0;
    EXPECT_TRUE(validador_.booValidarProvincia(hueco, q("ALAVA"), correcta, q("C"), codigo));
    EXPECT_FALSE(validador_.booValidarProvincia(hueco, q("ALICANTE"), correcta, q("C"), codigo));
    // It was true after the search for ALAVA, so the failed search must have cleared it.
    EXPECT_FALSE(correcta);
    // A code that is 0 or no number is no match.
    storemgr::ListaCodigos raros;
    // Both names can be found, but "0" and "X" give no usable code, so the result is false.
    raros.add(entrada("0", "CERO", "ZERO"), QStringLiteral("K_1"));
    raros.add(entrada("X", "EQUIS", "EKIS"), QStringLiteral("K_2"));
    codigo = 0;
    EXPECT_FALSE(validador_.booValidarProvincia(raros, q("CERO"), correcta, q("C"), codigo));
    // The text did match; only the code was refused. A caller that wants a usable code has to test
    // the result and not this flag.
    EXPECT_TRUE(correcta);
    EXPECT_FALSE(validador_.booValidarProvincia(raros, q("EQUIS"), correcta, q("C"), codigo));
    EXPECT_TRUE(cajas.requests().empty());
}

// The other lookups differ from the province one in small ways that callers depend on: what is
// compared, whether the language counts, and what is left in the code on failure.
TEST_F(ReglasDeclaranteTest, LookupsByPositionAndKey) {
    storemgr::ListaCodigos municipios;
    // The keys follow the codes and do not run from K_1 to K_3, yet GETXO in the last place is
    // found, so this list is walked by position and gaps in the keys do no harm.
    municipios.add(entrada("20", "BILBAO", "BILBO"), QStringLiteral("K_20"));
    municipios.add(entrada("0", "SIN CODIGO", "KODERIK GABE"), QStringLiteral("K_0"));
    municipios.add(entrada("69", "GETXO", "GETXO"), QStringLiteral("K_69"));
    ScopedMessageRecorder cajas;
    struct CasoMunicipio {
        const char* texto;
        const char* idioma;
        bool resultado;
        bool correcta;
        std::int32_t codigo;
    };
    // Here the language picks the one name compared: BILBO is found with "E" and not with "C", and
    // an unknown language finds nothing. SIN CODIGO is found but has code 0, so the result is
    // false while the flag is true.
    for (const CasoMunicipio& c :
         {CasoMunicipio{"BILBO", "E", true, true, 20}, CasoMunicipio{"BILBAO", "C", true, true, 20},
          CasoMunicipio{"GETXO", "C", true, true, 69}, CasoMunicipio{"BILBO", "C", false, false, 0},
          CasoMunicipio{"SIN CODIGO", "C", false, true, 0}, CasoMunicipio{"BILBAO", "X", false, false, 0}}) {
        SCOPED_TRACE(c.texto);
        bool correcta = !c.correcta;
        std::int32_t codigo = 77;  // cleared at the start
        EXPECT_EQ(validador_.booValidarMunicipio(municipios, q(c.texto), correcta, q(c.idioma), codigo), c.resultado);
        EXPECT_EQ(correcta, c.correcta);
        // Unlike the province lookup, a failure leaves 0 and not the caller's earlier value.
        EXPECT_EQ(codigo, c.codigo);
    }

    const storemgr::ListaCodigos& secciones = *listas_->find(QStringLiteral("SECCIONES"));
    // Sections are matched by their code, not by a name, so the language "X" makes no difference.
    // The code comes back as text, which lets section "0" be a proper answer.
    for (const char* s : {"0", "1", "4"}) {
        bool correcta = false;
        QString codigo = q("previo");
        EXPECT_TRUE(validador_.booValidarSeccion(secciones, q(s), correcta, q("X"), codigo)) << s;
        EXPECT_TRUE(correcta);
        EXPECT_EQ(codigo, q(s));
    }
    bool correcta = true;
    QString codigoSeccion = q("previo");
    // The text is compared as it stands: a leading blank is enough to miss section 1.
    EXPECT_FALSE(validador_.booValidarSeccion(secciones, q(" 1"), correcta, q("C"), codigoSeccion));
    EXPECT_FALSE(correcta);
    // A failed search empties the code instead of leaving "previo" in it.
    EXPECT_EQ(codigoSeccion, QString());

    const storemgr::ListaCodigos& epigrafes3 = *listas_->find(QStringLiteral("LISTA_EPIGRAFES_3"));
    std::int32_t codigo = 77;
    // Matched as text and returned as a number: "031" is found and gives 31, while "31" is another
    // text and is not in the list. The empty language does not matter.
    EXPECT_TRUE(validador_.booValidarEpigrafe(epigrafes3, q("031"), correcta, q(""), codigo));
    EXPECT_EQ(codigo, 31);
    EXPECT_FALSE(validador_.booValidarEpigrafe(epigrafes3, q("31"), correcta, q("C"), codigo));
    // The 31 of the search before is cleared, so an old code cannot be taken for the new answer.
    EXPECT_EQ(codigo, 0);

    const storemgr::ListaCodigos& siglas = *listas_->find(QStringLiteral("SIGLAS"));
    // Street types are looked up by key, and an entry counts only if it has a description, so
    // being in the list is not enough.
    EXPECT_TRUE(validador_.booValidarSiglas(siglas, q("AV")));
    EXPECT_TRUE(validador_.booValidarSiglas(siglas, q("pz")));   // keys compare without case
    EXPECT_FALSE(validador_.booValidarSiglas(siglas, q("XX")));  // no description
    EXPECT_FALSE(validador_.booValidarSiglas(siglas, q("ZZ")));
    EXPECT_FALSE(validador_.booValidarSiglas(siglas, q("")));
    EXPECT_TRUE(cajas.requests().empty());
}

// After outer blanks are trimmed, the code needs at least five characters, and its first two must
// give the number of a listed province. Longer codes pass: "480011" is read as province 48.
TEST_F(ReglasDeclaranteTest, PostalCodeAgainstAProvinceList) {
    const storemgr::ListaCodigos& provincias = *listas_->find(QStringLiteral("PROVINCIAS"));
    struct Caso {
        const char* cp;
        bool correcto;
    };
    // "4801 " loses its blank and is too short with four characters, whereas "4801" with a tab
    // after it keeps five and passes.
    const Caso casos[] = {{"48001", true},
                          {"01001", true},
                          {"52080", true},
                          {"480011", true},
                          {"4800", false},
                          {"", false},
                          {"  480", false},
                          {" 4800", false},
                          {"00000", false},
                          {"53000", false},
                          {"1 001", false},
                          {"48", false},
                          // Only blanks are trimmed before the length is counted:
                          // any other character counts as one, as in any code.
                          {"4801 ", false},
                          {"4801\t", true},
                          {"4801\u00A0", true},
                          {"4801\v", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cp);
        // A list for each code, since one refused code would otherwise leave its finding for the
        // next.
        auto lista = catalogo_->objCrearListaErrores();
        ScopedMessageRecorder cajas;
        EXPECT_EQ(validador_.booValidarCodigoPostal(q(c.cp), provincias, *lista), c.correcto);
        // The finding carries the trimmed text, so "  480" is reported as "480".
        if (c.correcto)
            EXPECT_TRUE(lista->colErrores.isEmpty());
        else
            EXPECT_EQ(hallazgos(*lista), (std::vector<Hallazgo>{{19, "CP", platform::trimBlanks(q(c.cp))}}));
        EXPECT_TRUE(cajas.requests().empty());
    }

    // A list with a gap: a box for each missing key, and the answer all the
    // same.
    storemgr::ListaCodigos hueco;
    // Again three entries, so K_1 to K_3 are read. K_2 is missing and gives the one box; K_48 lies
    // outside that range and is not read by its key.
    hueco.add(entrada("1", "ALAVA", "ARABA"), QStringLiteral("K_1"));
    hueco.add(entrada("48", "VIZCAYA", "BIZKAIA"), QStringLiteral("K_48"));
    hueco.add(entrada("20", "GUIPUZCOA", "GIPUZKOA"), QStringLiteral("K_3"));
    auto lista = catalogo_->objCrearListaErrores();
    ScopedMessageRecorder cajas;
    // The code begins with 20, which stands at K_3 behind the gap. It is found, so this walk
    // carries on after a missing key, where the province lookup stops.
    EXPECT_TRUE(validador_.booValidarCodigoPostal(q("20001"), hueco, *lista));
    EXPECT_EQ(cajas.titles(), QStringList({q("Validar Código Postal")}));
    // The box is about the list and not about the postal code, so it must leave no finding against
    // the declarant.
    EXPECT_TRUE(lista->colErrores.isEmpty());
}

}  // namespace
