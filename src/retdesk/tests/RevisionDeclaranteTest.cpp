// The checks of the declarant window's boxes without the window and
// without the program started, on the code lists of the main folder: each
// case is the texts of the boxes and the flags before a box is left, and
// what the checks make of them. Then the municipality list of a province,
// by its code.
#include "retdesk/testing/MunicipiosPrueba.h"
#include "retdesk/testing/ServiciosPrueba.h"

#include "retdesk/clsRevisionDeclarante.h"
#include "retdesk/modProcedimientos.h"

#include "common/platform/Database.h"
#include "common/platform/RuntimeFailure.h"
#include "common/testing/QStringPrinter.h"
#include "formval/clsGesVal560.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

using retdesk::clsRevisionDeclarante;

QString q(const char* s) { return QString::fromUtf8(s); }

class RevisionDeclarante : public retdesk_tests::SinArranque {
protected:
    void SetUp() override {
        SinArranque::SetUp();
        if (HasFatalFailure()) return;
        retdesk_tests::cargarMunicipiosPrueba(folder_.mainFolder());
        retdesk_tests::ServiciosPrueba(folder_, servicios_).objetos().listas().validaciones().mensajes().escritura();
        hechos({q("goInterfazLectura"), q("goInterfazEscritura"), q("goGestorMensajes"), q("goGestorObjetos"),
                q("Listas"), q("goGestorValidaciones")});
    }
};

struct Caso {
    const char* nombre;
    const char* idioma;
    int caja;
    std::map<int, const char*> antes;
    bool cambiado;
    std::map<int, const char*> despues;  // the boxes that change
    std::optional<bool> descripcion;
    bool enfocar = false;
};

TEST_F(RevisionDeclarante, EachBoxIsCorrectedAsTheRulesSay) {
    const Caso casos[] = {
        {"siglas validas", "C", 2, {{2, "CL"}}, false, {}, {}},
        {"siglas que no estan", "C", 2, {{2, "ZZ"}}, false, {{2, ""}}, {}},
        {"provincia completada", "C", 9, {{9, "bizk"}}, false, {{9, "BIZKAIA"}}, {}},
        {"provincia sin acento", "C", 9, {{9, "malaga"}}, false, {{9, "MÁLAGA"}}, {}},
        {"provincia con acento", "C", 9, {{9, "Córdoba"}}, false, {{9, "CÓRDOBA"}}, {}},
        {"provincia en la otra lengua", "C", 9, {{9, "ARABA"}}, false, {}, {}},
        {"provincia en euskera", "E", 9, {{9, "arab"}}, false, {{9, "ARABA"}}, {}},
        {"provincia con acento en euskera", "E", 9, {{9, "Ávila"}}, false, {{9, "AVILA"}}, {}},
        {"provincia que no esta", "C", 9, {{9, "nada"}}, false, {{9, ""}}, {}},
        {"codigo postal cero", "C", 11, {{11, "00000"}}, false, {{11, ""}}, {}},
        {"codigo postal", "C", 11, {{11, "48"}}, false, {}, {}},
        // Its own "00000" is a change, so the epigraph is emptied again: the
        // refresh brings it back.
        {"seccion cero", "C", 13, {{13, "0"}, {14, "12345"}, {15, "X"}}, false, {{14, ""}, {15, ""}}, true},
        {"seccion cambiada", "C", 13, {{13, "2"}, {14, "011"}, {15, "X"}}, true, {{14, ""}, {15, ""}}, false},
        {"seccion sin cambios", "C", 13, {{13, "2"}, {14, "011"}, {15, "X"}}, false, {}, false},
        {"seccion que no esta", "C", 13, {{13, "7"}, {14, "011"}}, false, {{13, ""}}, {}},
        {"epigrafe de la seccion", "C", 14, {{13, "1"}, {14, "5011"}}, false, {{15, "*"}}, {}},
        // Code 011 is in sections 1 and 2: each section gives its own.
        {"codigo de dos secciones en la 1",
         "C",
         14,
         {{13, "1"}, {14, "011"}},
         false,
         {{15, "Explotación extensiva de ganado bovino"}},
         {}},
        {"codigo de dos secciones en la 2",
         "C",
         14,
         {{13, "2"}, {14, "011"}},
         false,
         {{15, "Doctores y Licenciados en Ciencias Biológicas"}},
         {}},
        // No Basque text is published for the epigraphs: the Castellano one.
        {"codigo de dos secciones en euskera",
         "E",
         14,
         {{13, "1"}, {14, "011"}},
         false,
         {{15, "Explotación extensiva de ganado bovino"}},
         {}},
        {"epigrafe de otra seccion", "C", 14, {{13, "3"}, {14, "5011"}, {15, "X"}}, false, {{14, ""}, {15, ""}}, {}},
        {"epigrafe de la seccion cero",
         "C",
         14,
         {{13, "0"}, {14, "12345"}, {15, "X"}},
         false,
         {{14, ""}, {15, ""}},
         {}},
        {"epigrafe cero", "C", 14, {{13, "0"}, {14, "000000"}, {15, "X"}}, false, {{15, ""}}, {}},
        {"otra seccion sin comprobar", "C", 14, {{13, "9"}, {14, "1"}, {15, "X"}}, false, {}, {}},
        {"caja sin comprobacion", "C", 3, {{3, "lo que sea"}}, false, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const clsRevisionDeclarante revision(servicios_, servicios_.goInterfazEscritura->Dtb().get(), q(c.idioma));
        clsRevisionDeclarante::Cajas cajas;
        for (const auto& [i, t] : c.antes) cajas[i] = q(t);
        clsRevisionDeclarante::Cajas esperadas = cajas;
        for (const auto& [i, t] : c.despues) esperadas[i] = q(t);
        bool booCambiado = c.cambiado;
        bool booNif = false;
        const auto peticiones = revision.Revisar(c.caja, cajas, booCambiado, booNif);
        for (int i = 0; i < clsRevisionDeclarante::kCajas; ++i) {
            // "*": any description, as long as there is one.
            if (esperadas[i] == QLatin1String("*"))
                EXPECT_FALSE(cajas[i].isEmpty()) << i;
            else
                EXPECT_EQ(cajas[i], esperadas[i]) << i;
        }
        EXPECT_EQ(booCambiado, c.cambiado || !c.despues.empty());
        EXPECT_EQ(peticiones.booDescripcionHabilitada, c.descripcion);
        EXPECT_EQ(peticiones.booEnfocar, c.enfocar);
    }
    EXPECT_TRUE(cajas_.requests().empty());
}

TEST_F(RevisionDeclarante, ATaxIdIsFormattedAndOneAlreadyHeldIsHandedBackOnce) {
    ASSERT_TRUE(
        servicios_.goInterfazEscritura->Dtb()->execute(q("INSERT INTO PERSONAS (NIF) VALUES (?)"), {q("12345678Z")}));
    const clsRevisionDeclarante revision(servicios_, servicios_.goInterfazEscritura->Dtb().get(), q("C"));
    const struct {
        const char* tecleado;
        bool cambiado;
        const char* queda;
        bool aviso;
    } casos[] = {
        {"12345678z", true, "", true},
        {"1234567l", true, "01234567L", false},
        // A quote cannot change the lookup: it is a value, not SQL text.
        {"X' OR 'A'='A", true, nullptr, false},
        // Not changed since its last check: not looked up again.
        {"12345678Z", false, "12345678Z", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        cajas_.clear();
        clsRevisionDeclarante::Cajas cajas;
        cajas[0] = q(c.tecleado);
        bool booCambiado = false;
        bool booNif = c.cambiado;
        const auto peticiones = revision.Revisar(0, cajas, booCambiado, booNif);
        if (c.queda) {
            EXPECT_EQ(cajas[0], q(c.queda));
        }
        EXPECT_FALSE(booNif);
        EXPECT_EQ(peticiones.booEnfocar, c.aviso);
        // The message is handed back for the window to show: the checks
        // show no box.
        EXPECT_EQ(peticiones.strAviso, c.aviso ? q("Ya existe un declarante con ese NIF.") : QString());
        EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    }
}

// The one rule of a province's code, which the window, the checks and the
// import store: a name of the list in either language, without regard to
// case or accents; nothing else.
TEST_F(RevisionDeclarante, AProvinceNameGivesItsCodeInEitherLanguage) {
    const struct {
        const char* provincia;
        const char* idioma;
        std::int32_t codigo;
    } casos[] = {
        {"BIZKAIA", "C", 48}, {"ÁLAVA", "C", 1}, {"ARABA", "C", 1}, {"alava", "E", 1}, {"Málaga", "E", 29},
        {"ALACANT", "C", 3},  {"BIZK", "C", 0},  {"nada", "C", 0},  {"", "C", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.provincia);
        EXPECT_EQ(retdesk::lngCodigoProvincia(servicios_, q(c.provincia), q(c.idioma)), c.codigo);
        const clsRevisionDeclarante revision(servicios_, nullptr, q(c.idioma));
        EXPECT_EQ(revision.lngCodigoProvincia(q(c.provincia)), c.codigo);
    }
    // Without the validator the rule cannot be asked: a failure for the
    // caller, and 0 for the checks, which never refuse a box.
    servicios_.goGestorValidaciones.reset();
    EXPECT_THROW(retdesk::lngCodigoProvincia(servicios_, q("BIZKAIA"), q("C")), platform::RuntimeFailure);
    EXPECT_EQ(clsRevisionDeclarante(servicios_, nullptr, q("C")).lngCodigoProvincia(q("BIZKAIA")), 0);
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RevisionDeclarante, TheMunicipalitiesOfAProvinceComeByItsCodeInSpanishOrder) {
    platform::Database& bd = *servicios_.goInterfazLectura->Dtb();
    const auto nombres = [&](std::int32_t p_lngProvincia, const char* p_szIdioma) {
        storemgr::ListaCodigos lista;
        QStringList n;
        if (!clsRevisionDeclarante::booListaMunicipios(bd, p_lngProvincia, q(p_szIdioma), lista)) return n;
        const QString campo = q(p_szIdioma) == QLatin1String("E") ? q("DES_EUS") : q("DES_CAS");
        for (const auto& e : lista) n << e.value.value(q("CODIGO")) + u' ' + e.value.value(campo);
        return n;
    };
    // The shipped list may hold every town; the rows of the fixture are
    // among them, in this order.
    const auto contiene = [](const QStringList& p_Todos, const QStringList& p_Esperados) {
        QStringList vistos;
        for (const QString& t : p_Todos)
            if (p_Esperados.contains(t)) vistos << t;
        return vistos;
    };
    EXPECT_EQ(contiene(nombres(48, "C"), {q("001 Abadiño"), q("911 Ajangiz"), q("912 Alonsotegi"), q("020 Bilbao"),
                                          q("028 Ea"), q("044 Getxo"), q("074 Urduña/Orduña"), q("913 Zierbena")}),
              (QStringList{q("001 Abadiño"), q("911 Ajangiz"), q("912 Alonsotegi"), q("020 Bilbao"), q("028 Ea"),
                           q("044 Getxo"), q("074 Urduña/Orduña"), q("913 Zierbena")}));
    EXPECT_TRUE(nombres(48, "E").contains(q("074 Urduña")));
    // The same name in two provinces: each province has its own code.
    EXPECT_TRUE(nombres(16, "C").contains(q("067 Castejón")));
    EXPECT_TRUE(nombres(31, "C").contains(q("070 Castejón")));
    EXPECT_FALSE(nombres(31, "C").contains(q("067 Castejón")));
    EXPECT_TRUE(nombres(0, "C").isEmpty());
    EXPECT_TRUE(nombres(99, "C").isEmpty());
}

TEST(ValorNumerico, IsTheNumberATextBeginsWith) {
    const struct {
        const char* texto;
        const char* valor;
    } casos[] = {
        {"", "0"},     {"0", "0"},        {"00000", "0"}, {"abc", "0"}, {"12B", "12"}, {" 1 2 ", "12"},
        {"012", "12"}, {"12.50", "12.5"}, {"-7", "-7"},   {"-0", "0"},  {".5", "0.5"}, {"48", "48"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(retdesk::strValorNumerico(q(c.texto)), q(c.valor)) << c.texto;
        EXPECT_EQ(retdesk::booValorNumericoCero(q(c.texto)), QLatin1String(c.valor) == QLatin1String("0")) << c.texto;
    }
}

}  // namespace
