// A text brought to a width: cut or filled, aligned.
#include "common/BFG_STR.h"

#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

namespace {

using BFG_STR::strJustificar;

TEST(Justificar, CutsAndFillsToTheWidth) {
    const struct {
        const char* texto;
        std::int16_t tipo, alineacion;
        std::int32_t ancho;
        const char* resultado;
    } casos[] = {
        {"abc", 31, 10, 6, "   abc"},    {"abc", 31, 11, 6, "abc   "},
        {"abc", 31, 12, 6, " abc  "},  // the smaller half in front
        {"abcdefgh", 31, 10, 4, "abcd"}, {"abc", 31, 10, 0, ""},
        {"  abc  ", 31, 11, 3, "abc"},   {"ab cd", 31, 11, 3, "ab "},    // cut, trimmed, then filled again
        {"abc", 31, 99, 6, "abc"},                                       // another alignment fills nothing
        {"-42", 33, 10, 5, "00042"},                                     // numeric: sign dropped, zeros
        {"+42", 33, 11, 5, "42000"},     {"123456", 33, 10, 4, "3456"},  // numeric keeps the end
        {"7", 33, 12, 4, "0700"},        {"Ñúñez", 31, 10, 7, "  Ñúñez"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(strJustificar(QString::fromUtf8(c.texto), c.tipo, c.alineacion, c.ancho),
                  QString::fromUtf8(c.resultado))
            << c.texto << " " << c.tipo << " " << c.alineacion << " " << c.ancho;
}

TEST(Justificar, ANegativeWidthIsReported) {
    platform::ScopedMessageRecorder cajas;
    EXPECT_EQ(strJustificar(QStringLiteral(" abc "), 31, 10, -1), QStringLiteral("abc"));
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Funciones generales de cadenas de caracteres:strJustificar"));
}

}  // namespace
