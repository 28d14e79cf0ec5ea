// The validator's text procedures: cutting at the first separator and
// splitting into parts.
#include "formval/BFG_STR.h"

#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

#include <QStringList>

using platform::ScopedMessageRecorder;

namespace {

QString q(const char* texto) { return QString::fromUtf8(texto); }

TEST(CadenasTest, DividirCadenaCutsAtTheFirstSeparator) {
    struct Caso {
        const char* texto;
        const char* separador;
        bool recortar;
        bool resultado;
        const char* cabeza;
        const char* resto;
    };
    const Caso casos[] = {
        {"A|B|C", "|", false, true, "A", "B|C"},
        {"A|B", "", false, true, "A", "B"},        // an empty separator is "|"
        {"A;B|C", ";|", false, true, "A", "B|C"},  // only its first character counts
        {"A|B", ";|", false, true, "A|B", ""},     // ... so "|" does not cut
        {"|", "|", false, true, "", ""},           // just the separator
        {"|AB", "|", false, true, "", "AB"},
        {"AB|", "|", false, true, "AB", ""},
        {"AB", "|", false, true, "AB", ""},  // no separator: all head
        {"", "|", false, false, "", ""},
        {" A | B ", "|", false, true, " A ", " B "},
        {" A | B ", "|", true, true, "A", "B"},
        {"GARCIA  LOPEZ", " ", false, true, "GARCIA", " LOPEZ"},
        {" \tA\u00A0 | B\t ", "|", true, true, "\tA\u00A0", "B\t"},  // blanks only are trimmed
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " / " + c.separador);
        QString cabeza = q("previa");
        QString resto = q("previo");
        EXPECT_EQ(BFG_STR::DividirCadena(q(c.texto), q(c.separador), cabeza, resto, c.recortar), c.resultado);
        EXPECT_EQ(cabeza, q(c.cabeza));
        EXPECT_EQ(resto, q(c.resto));
    }
}

TEST(CadenasTest, DescomponerCadenaSplitsIntoParts) {
    struct Caso {
        const char* texto;
        const char* separador;
        std::int16_t minimo;
        bool recortar;
        QStringList partes;
    };
    const Caso casos[] = {
        {"A|B|", "|", 4, false, {"A", "B", "", ""}},
        {"A|B|C", "|", 0, false, {"A", "B", "C"}},
        {"", "|", 0, false, {}},
        {"", "|", 2, false, {"", ""}},
        {"|", "|", 0, false, {""}},
        {"GARCIA LOPEZ JUAN", " ", 0, true, {"GARCIA", "LOPEZ", "JUAN"}},
        {"GARCIA  LOPEZ   JUAN", " ", 0, true, {"GARCIA", "LOPEZ", "JUAN"}},  // runs of blanks: one separator
        {" GARCIA LOPEZ", " ", 0, true, {"", "GARCIA", "LOPEZ"}},             // a leading blank: an empty part
        {"GARCIA LOPEZ ", " ", 0, true, {"GARCIA", "LOPEZ"}},                 // a trailing blank: none
        {"GARCIA  LOPEZ", " ", 0, false, {"GARCIA", "", "LOPEZ"}},
        {"   ", " ", 0, true, {""}},
        {"A | B", "|", 0, true, {"A", "B"}},
        // A tab or a no-break space is no blank: it stays, and makes a part.
        {"GARCIA LOPEZ \t", " ", 0, true, {"GARCIA", "LOPEZ", "\t"}},
        {"GARCIA\u00A0LOPEZ JUAN\u00A0", " ", 0, true, {"GARCIA\u00A0LOPEZ", "JUAN\u00A0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        platform::Collection<QString> partes;
        partes.add(q("antes"));
        BFG_STR::DescomponerCadena(q(c.texto), q(c.separador), partes, c.minimo, c.recortar, false);
        QStringList obtenidas;
        for (const auto& e : partes) {
            obtenidas << e.value;
            EXPECT_TRUE(e.key.isEmpty());
        }
        EXPECT_EQ(obtenidas, c.partes);
    }
}

TEST(CadenasTest, DescomponerCadenaWithKeys) {
    ScopedMessageRecorder cajas;
    platform::Collection<QString> partes;
    BFG_STR::DescomponerCadena(q("NIF|CP|nif|"), q("|"), partes, 5, false, true);
    // The repeated part is left out after its box; empty parts carry no key.
    EXPECT_EQ(partes.keys(), QStringList({"NIF", "CP", "", "", ""}));
    EXPECT_EQ(*partes.find(q("cp")), q("CP"));
    EXPECT_EQ(cajas.titles(), QStringList({"Funciones generales de cadenas de caracteres:DescomponerCadena"}));
}

}  // namespace
