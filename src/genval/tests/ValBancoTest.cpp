// Spanish bank accounts (CCC). The control digits below were worked out by
// hand: the first from entity and branch against the weights 4, 8, 5, 10,
// 9, 7, 3, 6; the second from the account against 1, 2, 4, 8, 5, 10, 9, 7,
// 3, 6; each digit is 11 minus the sum modulo 11, with 10 written as 1 and
// 11 as 0.
#include "genval/clsValBanco.h"

#include <gtest/gtest.h>

using genval::clsValBanco;

namespace {

struct Cuenta {
    const char* entidad;
    const char* sucursal;
    const char* dc;
    const char* cuenta;
    bool valida;
    const char* nota;
};

const Cuenta kCuentas[] = {
    {"2100", "0418", "45", "0200051332", true, "sums 95 (r 7, 4) and 105 (r 6, 5)"},
    {"1234", "5678", "06", "1234567890", true, "sums 231 (r 0, 11 as 0) and 280 (r 5, 6)"},
    {"1234", "5678", "6", "1234567890", true, "6 is stored as 06"},
    {"1234", "5678", "60", "1234567890", false, "digits swapped"},
    {"0001", "0000", "11", "0000000002", true, "sums 10 (1) and 12 (r 1, 10 as 1)"},
    {"12", "5", "02", "123", true, "stored as 0012, 0005, 0000000123: sums 55 (0) and 31 (2)"},
    // Ten-digit accounts above what a 32-bit integer holds.
    {"0049", "1500", "03", "2710123456", true, "sums 154 (0) and 151 (r 8, 3)"},
    {"0049", "1500", "04", "2710123456", false, "second digit wrong"},
    {"0182", "0100", "20", "9999999999", true, "sums 75 (r 9, 2) and 495 (0)"},
    {"2085", "9252", "02", "3000000001", true, "sums 220 (0) and 9 (2)"},
    {"0075", "0001", "85", "8765432109", true, "sums 91 (r 3, 8) and 215 (r 6, 5)"},
    {"0075", "0001", "58", "8765432109", false, "digits swapped"},
    // Zeros.
    {"0", "1234", "00", "1234567890", false, "entity 0"},
    {"0000", "1234", "00", "1234567890", false, "entity 0000"},
    {"1234", "5678", "00", "0000000000", false, "account of zeros"},
    // Not numbers: kept as given, letters count as 0.
    {"12A4", "5678", "46", "1234567890", true, "the letter counts as 0: sums 216 (r 7, 4) and 280 (6)"},
};

}  // namespace

TEST(ValBanco, AccountTable) {
    for (const Cuenta& c : kCuentas) {
        SCOPED_TRACE(std::string(c.entidad) + " " + c.sucursal + " " + c.dc + " " + c.cuenta + " — " + c.nota);
        clsValBanco b;
        b.strEntidad(QString::fromLatin1(c.entidad));
        b.strSucursal(QString::fromLatin1(c.sucursal));
        b.strDC(QString::fromLatin1(c.dc));
        b.strCuenta(QString::fromLatin1(c.cuenta));
        EXPECT_EQ(b.booValidar(), c.valida);
    }
}

TEST(ValBanco, ZeroFillOnSet) {
    struct R {
        const char* entrada;
        const char* entidad;  // as stored in the 4-digit entity
        const char* cuenta;   // as stored in the 10-digit account
    };
    const R casos[] = {
        {"5", "0005", "0000000005"},
        {"00012", "0012", "0000000012"},
        {"12345", "12345", "0000012345"},
        {"0", "0000", "0000000000"},
        {"", "", ""},
        {"12A4", "12A4", "12A4"},
        {"-5", "-5", "-5"},
        {" 12 ", "0012", "0000000012"},
        {"2710123456", "2710123456", "2710123456"},
        {"9999999999", "9999999999", "9999999999"},
        {"000000000004294967296", "4294967296", "4294967296"},
        {"123456789012", "123456789012", "123456789012"},
    };
    for (const R& c : casos) {
        SCOPED_TRACE(c.entrada);
        clsValBanco b;
        b.strEntidad(QString::fromLatin1(c.entrada));
        b.strCuenta(QString::fromLatin1(c.entrada));
        EXPECT_EQ(b.strEntidad(), QString::fromLatin1(c.entidad));
        EXPECT_EQ(b.strCuenta(), QString::fromLatin1(c.cuenta));
    }
    clsValBanco d;
    d.strDC("7");
    d.strSucursal("418");
    EXPECT_EQ(d.strDC(), "07");
    EXPECT_EQ(d.strSucursal(), "0418");
}

TEST(ValBanco, NewObjectReadsZerosAndFails) {
    clsValBanco b;
    EXPECT_EQ(b.strEntidad(), "0000");
    EXPECT_EQ(b.strSucursal(), "0000");
    EXPECT_EQ(b.strDC(), "00");
    EXPECT_EQ(b.strCuenta(), "0000000000");
    EXPECT_FALSE(b.booValidar());
}

TEST(ValBanco, EachCallComputesAfresh) {
    clsValBanco b;
    b.strEntidad("2100");
    b.strSucursal("0418");
    b.strDC("45");
    b.strCuenta("0200051332");
    EXPECT_TRUE(b.booValidar());
    b.strCuenta("0200051333");  // +6 on the second sum: 111, r 1, 10 as 1
    EXPECT_FALSE(b.booValidar());
    b.strDC("41");
    EXPECT_TRUE(b.booValidar());
}
