// The form of EU VAT numbers by member state: lengths and, where the state
// uses digits only, digits.
#include "genval/ClsValNifIntra.h"

#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using genval::ClsValNifIntra;

namespace {

struct Caso {
    const char* pais;
    const char* numero;
    bool valido;
};

const Caso kCasos[] = {
    // 8 digits.
    {"DK", "12345678", true},
    {"DK", "1234567", false},
    {"DK", "1234567A", false},
    {"FI", "12345678", true},
    {"LU", "12345678", true},
    {"SI", "12345678", true},
    {"HU", "12345678", true},
    {"MT", "12345678", true},
    {"MT", "123456789", false},
    // 8, 9 or 10 digits.
    {"CZ", "12345678", true},
    {"CZ", "123456789", true},
    {"CZ", "1234567890", true},
    {"CZ", "1234567", false},
    {"CZ", "12345678901", false},
    {"CZ", "12345678X", false},
    // 8 characters of any kind.
    {"IE", "1234567T", true},
    {"IE", "1S23456T", true},
    {"IE", "123456789", false},
    // 9 characters of any kind.
    {"AT", "U12345678", true},
    {"AT", "12345678", false},
    {"CY", "12345678L", true},
    // 9 digits.
    {"DE", "123456789", true},
    {"DE", "12345678A", false},
    {"DE", "1234 5678", false},
    {"DE", "DE123456789", false},
    {"BE", "123456789", true},
    {"EL", "123456789", true},
    {"PT", "123456789", true},
    {"EE", "123456789", true},
    {"EE", "12345678", false},
    // 9 or 10 digits.
    {"SK", "123456789", true},
    {"SK", "1234567890", true},
    {"SK", "12345678901", false},
    // 9 or 12 digits.
    {"LT", "123456789", true},
    {"LT", "123456789012", true},
    {"LT", "1234567890", false},
    {"LT", "12345678901", false},
    // 10 digits.
    {"PL", "1234567890", true},
    {"PL", "123456789", false},
    {"PL", "123456789A", false},
    // 11 characters of any kind.
    {"FR", "AB123456789", true},
    {"FR", "12345678901", true},
    {"FR", "AB12345678", false},
    // 11 digits.
    {"IT", "12345678901", true},
    {"IT", "1234567890A", false},
    {"LV", "12345678901", true},
    // 12 characters of any kind.
    {"NL", "123456789B01", true},
    {"NL", "123456789B0", false},
    // 12 digits.
    {"SE", "123456789001", true},
    {"SE", "12345678900A", false},
    // 5, 9 or 12 characters of any kind.
    {"GB", "GD001", true},
    {"GB", "123456789", true},
    {"GB", "123456789012", true},
    {"GB", "GD0012", false},
    {"GB", "1234567890", false},
    // No row: exact codes only.
    {"ES", "12345678Z", false},
    {"GR", "123456789", false},
    {"de", "123456789", false},
    {"", "12345678", false},
    {"XX", "", false},
    // An empty number fits nothing.
    {"DK", "", false},
    {"GB", "", false},
    {"FR", "", false},
};

}  // namespace

TEST(ValNifIntra, MemberStateTable) {
    platform::ScopedMessageRecorder recorder;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.pais) + " " + c.numero);
        ClsValNifIntra v;
        v.strCodPais(QString::fromLatin1(c.pais));
        v.strNifIntraComunitario(QString::fromLatin1(c.numero));
        EXPECT_EQ(v.booValidarNifIntracomunitario(), c.valido);
    }
    EXPECT_TRUE(recorder.requests().empty());
}

TEST(ValNifIntra, DefaultsAndTrimming) {
    ClsValNifIntra v;
    EXPECT_EQ(v.strCodPais(), "DK");
    EXPECT_EQ(v.strNifIntraComunitario(), QString());
    v.strNifIntraComunitario("12345678");
    EXPECT_TRUE(v.booValidarNifIntracomunitario());

    v.strCodPais(" DE ");
    v.strNifIntraComunitario(" 123456789 ");
    EXPECT_EQ(v.strCodPais(), " DE ");  // stored as given, trimmed only for the check
    EXPECT_EQ(v.strNifIntraComunitario(), " 123456789 ");
    EXPECT_TRUE(v.booValidarNifIntracomunitario());
    v.strNifIntraComunitario("\t123456789");  // only blanks are trimmed
    EXPECT_FALSE(v.booValidarNifIntracomunitario());
}
