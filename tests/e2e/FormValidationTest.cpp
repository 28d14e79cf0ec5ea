// The return-form validator bound as the main program binds it (object
// manager, code lists and error catalogue all from the reference database):
// a complete declarant and a complete return pass, and the data the windows
// store (upper-case provinces, codes of the lists) is what the rules accept.
#include "StartupCatalogue.h"
#include "errmgr/clsGestorErrores.h"
#include "errmgr/clsListaErrores.h"
#include "formval/clsGesVal560.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/MessageService.h"
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "common/testing/TempMainFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using objmgr::InstanciaObjeto;
using platform::Currency;

// Binds the return-form validator to objects, code lists and error catalogue loaded from a copy of
// the reference database, then feeds it declarants and returns. SetUp has to load all of these
// before it initialises the validator, which receives the objects and the lists as shared
// pointers. Each declarant case starts from one complete declarant, changes a few fields and
// compares the codes of the findings with an exact list. The return test fills a single object and
// moves one amount across its upper limit. Both tests end by requiring that no message box was
// asked for.
class FormValidation : public testsupport::MainFolderTest {
protected:
    void SetUp() override {
        // Needed only while loading: it is local to SetUp and closes its scope before a test body
        // runs, so the tests work from the objects and lists already filled.
        storemgr::clsInterfazAlmacDAO36 store;
        ASSERT_TRUE(store.booConectar(folder_.path("TD560R04.MDB"), false, true));
        objects_ = std::make_shared<objmgr::clsgestorObjetos>();
        ASSERT_TRUE(objects_->booCargarGestorObjetos(store));
        lists_ = std::make_shared<storemgr::ColeccionListas>();
        // Each row gives the list's name, its table or query, the code column, the Castilian and
        // Basque text columns, and the code column once more. The call below takes them in another
        // order, with the table last.
        for (const auto& l : std::initializer_list<std::array<const char*, 6>>{
                 {"SIGLAS", "LISTA_SIGLAS", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO"},
                 {"SECCIONES", "LISTA_SECCIONES", "CODIGO", "DES_CAS", "DES_EUS", "CODIGO"},
                 {"LISTA_EPIGRAFES_1", "CONSULTA_EPI_1", "CODIGO", "DES_CAS", "DES_EUS", "CODIGO"},
                 {"LISTA_EPIGRAFES_2", "CONSULTA_EPI_2", "CODIGO", "DES_CAS", "DES_EUS", "CODIGO"},
                 {"LISTA_EPIGRAFES_3", "CONSULTA_EPI_3", "CODIGO", "DES_CAS", "DES_EUS", "CODIGO"},
                 {"PROVINCIAS", "LISTA_PROVINCIAS", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO"}}) {
            // Province codes are the only numeric ones, in step with PRO_COD, which the declarants
            // below hold as a 32-bit integer; the codes of the other lists are text.
            const bool numeric = QLatin1String(l[0]) == QLatin1String("PROVINCIAS");
            ASSERT_TRUE(store.booAgregarLista(l[0], l[2], numeric, l[3], l[4], l[5], l[1], *lists_).toBool()) << l[0];
        }
        catalogue_ = e2e::startupCatalogue(folder_.path("TD560R04.MDB"));
        ASSERT_TRUE(catalogue_->booInicializar());
        // Comes last because it takes the objects and lists filled above. The two names are the
        // object types that the tests create and validate.
        ASSERT_TRUE(validator_.booInicializar(objects_, "DECLARANTE", "DEC560", "Titulo", lists_));
    }

    // Builds a declarant that passes every rule as it stands, so that a finding in a test can only
    // come from the change. Altering a value here affects all the cases that do not set that field
    // themselves.
    InstanciaObjeto declarant(const std::function<void(InstanciaObjeto&)>& change = nullptr) {
        InstanciaObjeto d;
        objects_->booCrearObjeto("DECLARANTE", d);
        const auto text = [&](const char* p, const char* v) {
            objects_->AsignarValor("DECLARANTE", p, QString::fromUtf8(v), d);
        };
        text("NIF", "12345678Z");
        text("NOMBRE", "GARCÍA LÓPEZ ANA");
        text("SIGLAS", "CL");
        text("CALLE", "GRAN VÍA");
        text("CP", "48001");
        text("MUNICIPIO", "BILBAO");
        text("PROVINCIA", "BIZKAIA");
        // Assigned directly because the helper above only stores text. The code 48 belongs to
        // BIZKAIA and matches the first two digits of the postal code 48001.
        objects_->AsignarValor("DECLARANTE", "PRO_COD", std::int32_t{48}, d);
        text("ACT_CLA", "1");
        text("ACT_EPI", "6731");
        // Applied last, so that it overrides the values above; a null change leaves the complete
        // declarant as it is.
        if (change) change(d);
        return d;
    }

    // The codes of the findings, in the order they were added.
    std::vector<int> findings(const std::function<bool(errmgr::clsListaErrores&)>& validate, bool& passed) {
        // A new list for each validation keeps the findings of an earlier call out of the codes
        // returned.
        auto list = catalogue_->objCrearListaErrores();
        passed = validate(*list);
        std::vector<int> codes;
        // The error collection is numbered from 1, and at() gives a pointer to the stored element,
        // hence the extra dereference.
        for (int i = 1; i <= list->colErrores.count(); ++i) codes.push_back((*list->colErrores.at(i))->lngCodigo);
        return codes;
    }

    std::shared_ptr<objmgr::clsgestorObjetos> objects_;
    std::shared_ptr<storemgr::ColeccionListas> lists_;
    std::shared_ptr<errmgr::clsGestorErrores> catalogue_;
    formval::clsGesVal560 validator_;
    platform::ScopedMessageRecorder boxes_;
};

TEST_F(FormValidation, DeclarantsAgainstTheShippedLists) {
    const struct {
        const char* what;
        const char* language;
        std::function<void(InstanciaObjeto&)> change;
        // The exact codes in the order they are reported; an empty list means that the declarant
        // must pass.
        std::vector<int> expected;
    } cases[] = {
        {"a complete declarant", "C", nullptr, {}},
        {"a province of one-digit code, in Euskera",
         "E",
         [&](InstanciaObjeto& d) {
             // The code is the number 1 while the postal code starts with 01, so a comparison of
             // the bare digits as text would not match them.
             objects_->AsignarValor("DECLARANTE", "PROVINCIA", QStringLiteral("ARABA"), d);
             objects_->AsignarValor("DECLARANTE", "PRO_COD", std::int32_t{1}, d);
             objects_->AsignarValor("DECLARANTE", "CP", QStringLiteral("01001"), d);
         },
         {}},
        // A province is its name in either language, without regard to
        // case or accents: a declarant stored in one language passes in
        // the other.
        {"the Castilian province text in Euskera",
         "E",
         [&](InstanciaObjeto& d) {
             // The accented capital needs fromUtf8. The language of this case is Euskera, so the
             // text comes from the other language's column of the province list.
             objects_->AsignarValor("DECLARANTE", "PROVINCIA", QString::fromUtf8("ÁLAVA"), d);
             objects_->AsignarValor("DECLARANTE", "PRO_COD", std::int32_t{1}, d);
             objects_->AsignarValor("DECLARANTE", "CP", QStringLiteral("01001"), d);
         },
         {}},
        {"the Basque province text in Castellano",
         "C",
         [&](InstanciaObjeto& d) {
             objects_->AsignarValor("DECLARANTE", "PROVINCIA", QStringLiteral("ARABA"), d);
             objects_->AsignarValor("DECLARANTE", "PRO_COD", std::int32_t{1}, d);
             objects_->AsignarValor("DECLARANTE", "CP", QStringLiteral("01001"), d);
         },
         {}},
        {"a province without its accent",
         "C",
         [&](InstanciaObjeto& d) {
             // The code and the postal code move to 29 together with the name, which leaves the
             // missing accent as the only thing that could cause a finding.
             objects_->AsignarValor("DECLARANTE", "PROVINCIA", QStringLiteral("MALAGA"), d);
             objects_->AsignarValor("DECLARANTE", "PRO_COD", std::int32_t{29}, d);
             objects_->AsignarValor("DECLARANTE", "CP", QStringLiteral("29001"), d);
         },
         {}},
        {"a province typed in small letters",
         "C",
         [&](InstanciaObjeto& d) { objects_->AsignarValor("DECLARANTE", "PROVINCIA", QStringLiteral("Bizkaia"), d); },
         {}},
        {"a province text of no province",
         "C",
         [&](InstanciaObjeto& d) { objects_->AsignarValor("DECLARANTE", "PROVINCIA", QStringLiteral("BIZKAI"), d); },
         {13}},
        {"a province code of another province",
         "C",
         [&](InstanciaObjeto& d) { objects_->AsignarValor("DECLARANTE", "PRO_COD", std::int32_t{20}, d); },
         {14}},
        {"a postal code of no province",
         "C",
         [&](InstanciaObjeto& d) { objects_->AsignarValor("DECLARANTE", "CP", QStringLiteral("60001"), d); },
         {19}},
        {"a street type of no list entry",
         "C",
         [&](InstanciaObjeto& d) { objects_->AsignarValor("DECLARANTE", "SIGLAS", QStringLiteral("XX"), d); },
         {15}},
        {"an epigraph of another section",
         "C",
         [&](InstanciaObjeto& d) { objects_->AsignarValor("DECLARANTE", "ACT_CLA", QStringLiteral("2"), d); },
         {17}},
        {"a professional's epigraph",
         "C",
         [&](InstanciaObjeto& d) {
             // Section and epigraph are judged as a pair: the case before sets section 2 but keeps
             // epigraph 6731 and gets finding 17, while 2 with 731 passes.
             objects_->AsignarValor("DECLARANTE", "ACT_CLA", QStringLiteral("2"), d);
             objects_->AsignarValor("DECLARANTE", "ACT_EPI", QStringLiteral("731"), d);
         },
         {}},
        {"no activity",
         "C",
         [&](InstanciaObjeto& d) {
             // Zeros in both fields stand for no activity and must give neither finding 16 nor 17,
             // although the fields are filled.
             objects_->AsignarValor("DECLARANTE", "ACT_CLA", QStringLiteral("0"), d);
             objects_->AsignarValor("DECLARANTE", "ACT_EPI", QStringLiteral("00000"), d);
         },
         {}},
        {"a mandatory text left empty",
         "C",
         [&](InstanciaObjeto& d) { objects_->AsignarValor("DECLARANTE", "CALLE", QString(), d); },
         {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstanciaObjeto d = declarant(c.change);
        // The validator is shared by all the cases, so the language is set on each pass; otherwise
        // a case would run in that of the one before.
        validator_.strIdioma = QString::fromLatin1(c.language);
        bool passed = false;
        const auto codes =
            findings([&](errmgr::clsListaErrores& l) { return validator_.booValidarDeclarante(d, l); }, passed);
        // Compares the whole list, so an additional finding fails the case just as a missing one
        // does.
        EXPECT_EQ(codes, c.expected);
        // The returned flag must agree with the list: true exactly when no finding is expected.
        EXPECT_EQ(passed, c.expected.empty());
    }
    EXPECT_TRUE(boxes_.requests().empty());
}

TEST_F(FormValidation, ACompleteReturnPasses) {
    InstanciaObjeto r;
    // The one return object serves all three validations below, and each later step changes a
    // single amount in it.
    ASSERT_TRUE(objects_->booCrearObjeto("DEC560", r));
    objects_->AsignarValor("DEC560", "EJERCICIO", std::int32_t{2005}, r);
    objects_->AsignarValor("DEC560", "PERIODO", QStringLiteral("1T"), r);
    objects_->AsignarValor("DEC560", "PARTIDA01", std::int32_t{1}, r);
    objects_->AsignarValor("DEC560", "PARTIDA12", Currency::parse("1000").value(), r);
    objects_->AsignarValor("DEC560", "PARTIDA23", Currency::parse("150").value(), r);
    objects_->AsignarValor("DEC560", "PARTIDA34", std::int32_t{1}, r);
    objects_->AsignarValor("DEC560", "PARTIDA35", Currency::parse("1000").value(), r);
    objects_->AsignarValor("DEC560", "PARTIDA36", Currency::parse("150").value(), r);
    objects_->AsignarValor("DEC560", "PARTIDA39", Currency::parse("150").value(), r);
    bool passed = false;
    EXPECT_TRUE(
        findings([&](errmgr::clsListaErrores& l) { return validator_.booValidarDeclaracion(r, l); }, passed).empty());
    EXPECT_TRUE(passed);

    // The largest amount the boxes' 13 digits allow passes; a cent more is
    // finding 18.
    objects_->AsignarValor("DEC560", "PARTIDA35", Currency::parse("99999999999.99").value(), r);
    EXPECT_TRUE(
        findings([&](errmgr::clsListaErrores& l) { return validator_.booValidarDeclaracion(r, l); }, passed).empty());
    // Twelve digits before the point and two after make 14, one too many. Finding 18 must be the
    // only one, which shows that the limit alone is at fault.
    objects_->AsignarValor("DEC560", "PARTIDA35", Currency::parse("100000000000.00").value(), r);
    EXPECT_EQ(findings([&](errmgr::clsListaErrores& l) { return validator_.booValidarDeclaracion(r, l); }, passed),
              std::vector<int>{18});
    EXPECT_TRUE(boxes_.requests().empty());
}

}  // namespace
