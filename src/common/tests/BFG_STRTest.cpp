// A character sought from the end of a text.
#include "common/BFG_STR.h"

#include <gtest/gtest.h>

namespace {

TEST(BuscarDesdeElFinal, LastPositionOfTheFirstCharacter) {
    // Positions count from 1, and 0 means not found. Just the first character sought counts, and
    // its case matters: ".x" in "a.b.c" gives 4, "A" in "aAa" gives 2.
    const struct {
        const char* cadena;
        const char* caracter;
        std::int32_t posicion;
    } casos[] = {
        {"C:/A/b.txt", "/", 5}, {"a.b.c", ".x", 4}, {"abc", "", 0}, {"abc", "z", 0},
        {"", "a", 0},           {"aAa", "A", 2},    {"x", "x", 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(
            BFG_STR::strBurcarCaracterDesdeElFinal(QString::fromLatin1(c.cadena), QString::fromLatin1(c.caracter)),
            c.posicion)
            << c.cadena << " " << c.caracter;
}

}  // namespace
