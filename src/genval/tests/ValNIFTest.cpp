// Tax identifiers. Every control character below was worked out by hand
// from the published rules, not taken from the code:
// - NIF/NIE: the number (the eight digits, or the seven after a type letter)
//   modulo 23 picks a letter of TRWAGMYFPDXBNJZSQVHLCKE, counted from 0.
// - CIF: over the seven digits d1..d7, S = d2 + d4 + d6 + the digit sums of
//   2*d1, 2*d3, 2*d5, 2*d7; the control digit is (10 - S mod 10) mod 10 and
//   the control letter the same position of JABCDEFGHI.
#include "genval/clsValNIF.h"

#include <gtest/gtest.h>

#include <functional>

using genval::clsValNIF;

namespace {

using Flag = bool (clsValNIF::*)() const;

// One text assigned with the kind left to the class, and the full state expected afterwards. The
// row separates three answers: whether the value is valid, which finding was raised, and which
// reading accepted its format.
struct Caso {
    const char* valor;
    bool valido;
    // 0 does not mean valid. A wrong letter in the natural-person reading has no number of its
    // own, so "12345678A" expects 0 and False together.
    qint16 error;
    // This and pj tell which reading accepted the format, not whether the control character
    // matched. Both are False when neither reading did.
    bool pf;
    bool pj;
    // The character the number calls for, not the one typed: "12345678A" expects Z. It is empty
    // when no format was accepted.
    const char* letra;   // strLetra_Control after the analysis
    // Empty for natural persons and for N, which has a control letter only. P, Q and S do report a
    // digit, although their digit form is refused.
    const char* digito;  // strDigito_Control
    Flag tipo;           // the one type flag that must read True, or nullptr
    const char* nota;
};

// The twenty single-type flags, walked in full for each row so that a second flag turned on by
// mistake is caught. booPJOrganismoEstatalLocal stays out because it is True together with another
// flag and would break the rule of one flag at most. A new type flag is checked only once it is
// added here.
const Flag kTodas[] = {
    &clsValNIF::booPFNormal,
    &clsValNIF::booPFMenorDeEdad,
    &clsValNIF::booPFResidenteEnExtranjero,
    &clsValNIF::booPFExtranjeroConNie,
    &clsValNIF::booPFExtranjeroConNieNoResidente,
    &clsValNIF::booPFExtranjeroSinNie,
    &clsValNIF::booPFProvisionalKvo,
    &clsValNIF::booPJSociedadAnonima,
    &clsValNIF::booPJSociedadLimitada,
    &clsValNIF::booPJSociedadColectiva,
    &clsValNIF::booPJSociedadComanditaria,
    &clsValNIF::booPJComunidadDeBienes,
    &clsValNIF::booPJSociedadCooperativa,
    &clsValNIF::booPJAsociacion,
    &clsValNIF::booPJComunidadDePropietarios,
    &clsValNIF::booPJEntidadNoResidente,
    &clsValNIF::booPJCorporacionLocal,
    &clsValNIF::booPJOrganismoAutonomo,
    &clsValNIF::booPJOrganoDeLaAdministracion,
    &clsValNIF::booPJProvisionalKvo,
};

// Tells for which types the combined flag booPJOrganismoEstatalLocal is expected: those of the
// letters P, Q and S.
bool esEstatal(Flag f) {
    return f == &clsValNIF::booPJCorporacionLocal || f == &clsValNIF::booPJOrganismoAutonomo ||
           f == &clsValNIF::booPJOrganoDeLaAdministracion;
}

// Compares the whole visible state of an analysed value with its row. It only reads, so the caller
// must have assigned the value before.
void comprobar(const clsValNIF& v, const Caso& c) {
    // The std::string on the left makes the plus signs join text; with character pointers alone
    // the line would not compile.
    SCOPED_TRACE(std::string(c.valor) + " — " + c.nota);
    EXPECT_EQ(v.booVal_Correcto(), c.valido);
    EXPECT_EQ(v.intError(), c.error);
    EXPECT_EQ(v.booPF(), c.pf);
    EXPECT_EQ(v.booPJ(), c.pj);
    EXPECT_EQ(v.strLetra_Control(), QString::fromLatin1(c.letra));
    EXPECT_EQ(v.strDigito_Control(), QString::fromLatin1(c.digito));
    for (Flag f : kTodas) EXPECT_EQ((v.*f)(), f == c.tipo) << "type flag " << (&f - kTodas);
    // A row without a type expects the combined flag to be False as well, hence the test for
    // nullptr.
    EXPECT_EQ(v.booPJOrganismoEstatalLocal(), c.tipo != nullptr && esEstatal(c.tipo));
}

// The natural-person reading goes first, and once it accepts the format the legal-entity one is
// not tried, even if the letter is wrong. Otherwise the entity reading decides. For 5881850 the
// even places give 8 + 1 + 5 = 14 and the doubled odd ones 1 + 7 + 7 + 0 = 15, so S is 29, the
// digit 1 and the letter A. A wrong control character there leaves finding 4 from the first
// reading beside a True pj.
const Caso kAutomatico[] = {
    // Natural persons.
    {"12345678Z", true, 0, true, false, "Z", "", &clsValNIF::booPFNormal, "12345678 mod 23 = 14, Z"},
    {"00000000T", true, 0, true, false, "T", "", &clsValNIF::booPFNormal, "remainder 0 takes T"},
    {"00000002W", true, 0, true, false, "W", "", &clsValNIF::booPFNormal, "2 mod 23 = 2, W"},
    {"99999999R", true, 0, true, false, "R", "", &clsValNIF::booPFNormal, "99999999 mod 23 = 1, R"},
    {"87654321X", true, 0, true, false, "X", "", &clsValNIF::booPFNormal, "87654321 mod 23 = 10, X"},
    {"12345678A", false, 0, true, false, "Z", "", &clsValNIF::booPFNormal, "wrong letter has no number"},
    // The number 1 takes R like every other number whose remainder is 1.
    {"00000001R", true, 0, true, false, "R", "", &clsValNIF::booPFNormal, "1 mod 23 = 1, R"},
    {"00000001W", false, 0, true, false, "R", "", &clsValNIF::booPFNormal, "1 wants R"},
    {"X0000001R", true, 0, true, false, "R", "", &clsValNIF::booPFExtranjeroConNie, "NIE of number 1"},
    {"K0000001R", true, 0, true, false, "R", "", &clsValNIF::booPFMenorDeEdad, "K of number 1"},
    {"L0000001R", true, 0, true, false, "R", "", &clsValNIF::booPFResidenteEnExtranjero, "L of number 1"},
    {"M0000001R", true, 0, true, false, "R", "", &clsValNIF::booPFExtranjeroConNieNoResidente, "M of number 1"},
    {"123456789", false, 0, true, false, "Z", "", &clsValNIF::booPFNormal,
     "passes the NIF format, fails the letter; the CIF reading is never tried"},
    {"X1234567L", true, 0, true, false, "L", "", &clsValNIF::booPFExtranjeroConNie,
     "NIE: X stands for 0, 01234567 mod 23 = 19, L"},
    {"X0000000T", true, 0, true, false, "T", "", &clsValNIF::booPFExtranjeroConNie, "NIE 0: T"},
    {"K1234567L", true, 0, true, false, "L", "", &clsValNIF::booPFMenorDeEdad, "minor"},
    {"L7654321J", true, 0, true, false, "J", "", &clsValNIF::booPFResidenteEnExtranjero, "7654321 mod 23 = 13, J"},
    {"M1234567L", true, 0, true, false, "L", "", &clsValNIF::booPFExtranjeroConNieNoResidente, "M"},
    {"T1234567L", true, 0, true, false, "L", "", &clsValNIF::booPFExtranjeroSinNie, "T"},
    {"W1234567L", true, 0, true, false, "L", "", &clsValNIF::booPFProvisionalKvo, "W reads as a natural person first"},
    // Only X of the foreigners' prefixes is a type letter: the later Y and Z
    // (which stand for 1 and 2: 11234567 gives X, 21234567 gives R) are not.
    {"Y1234567X", false, 4, false, false, "", "", nullptr, "Y is no type letter of either list"},
    {"Z1234567R", false, 4, false, false, "", "", nullptr, "Z is no type letter of either list"},
    // Legal entities: every entity letter, by control digit and by letter.
    {"A58818501", true, 0, false, true, "A", "1", &clsValNIF::booPJSociedadAnonima, "5881850: S 29, digit 1"},
    {"A5881850A", true, 0, false, true, "A", "1", &clsValNIF::booPJSociedadAnonima, "same, by letter"},
    {"A58818502", false, 4, false, true, "A", "1", &clsValNIF::booPJSociedadAnonima,
     "wrong digit keeps the NIF reading's finding"},
    {"B12345674", true, 0, false, true, "D", "4", &clsValNIF::booPJSociedadLimitada, "1234567: S 26, digit 4"},
    {"B1234567D", true, 0, false, true, "D", "4", &clsValNIF::booPJSociedadLimitada, "letter D"},
    {"C23000003", true, 0, false, true, "C", "3", &clsValNIF::booPJSociedadColectiva, "2300000: S 7, digit 3"},
    {"C2300000C", true, 0, false, true, "C", "3", &clsValNIF::booPJSociedadColectiva, "letter C"},
    {"D47362512", true, 0, false, true, "B", "2", &clsValNIF::booPJSociedadComanditaria, "4736251: S 38, digit 2"},
    {"D4736251B", true, 0, false, true, "B", "2", &clsValNIF::booPJSociedadComanditaria, "letter B"},
    {"E80000086", true, 0, false, true, "F", "6", &clsValNIF::booPJComunidadDeBienes, "8000008: S 14, digit 6"},
    {"E8000008F", true, 0, false, true, "F", "6", &clsValNIF::booPJComunidadDeBienes, "letter F"},
    {"F99999997", true, 0, false, true, "G", "7", &clsValNIF::booPJSociedadCooperativa, "9999999: S 63, digit 7"},
    {"F9999999G", true, 0, false, true, "G", "7", &clsValNIF::booPJSociedadCooperativa, "letter G"},
    {"G11111119", true, 0, false, true, "I", "9", &clsValNIF::booPJAsociacion, "1111111: S 11, digit 9"},
    {"G1111111I", true, 0, false, true, "I", "9", &clsValNIF::booPJAsociacion, "letter I"},
    {"H28000008", true, 0, false, true, "H", "8", &clsValNIF::booPJComunidadDePropietarios, "2800000: S 12, digit 8"},
    {"H2800000H", true, 0, false, true, "H", "8", &clsValNIF::booPJComunidadDePropietarios, "letter H"},
    // N has no control digit; P, Q and S must end in the letter.
    {"N7654321D", true, 0, false, true, "D", "", &clsValNIF::booPJEntidadNoResidente, "7654321: S 26, letter D"},
    {"N76543214", false, 4, false, true, "D", "", &clsValNIF::booPJEntidadNoResidente, "no digit form"},
    {"P0807060I", true, 0, false, true, "I", "9", &clsValNIF::booPJCorporacionLocal, "0807060: S 21, letter I"},
    {"P08070609", false, 4, false, true, "I", "9", &clsValNIF::booPJCorporacionLocal, "digit form refused"},
    {"Q2816003D", true, 0, false, true, "D", "4", &clsValNIF::booPJOrganismoAutonomo, "2816003: S 26, letter D"},
    {"Q28160034", false, 4, false, true, "D", "4", &clsValNIF::booPJOrganismoAutonomo, "digit form refused"},
    {"S3050200I", true, 0, false, true, "I", "9", &clsValNIF::booPJOrganoDeLaAdministracion, "3050200: S 11, letter I"},
    {"S30502009", false, 4, false, true, "I", "9", &clsValNIF::booPJOrganoDeLaAdministracion, "digit form refused"},
    {"W0000000J", false, 0, true, false, "T", "", &clsValNIF::booPFProvisionalKvo,
     "automatic: the NIF reading wins and wants T"},
    // Formats.
    {"12345678\xdf", false, 0, true, false, "Z", "", &clsValNIF::booPFNormal,
     "upper-casing keeps the sharp s one character: nine characters, a wrong letter"},
    {"1234567890", false, 1, false, false, "", "", nullptr, "ten characters"},
    {"12345678", false, 2, false, false, "", "", nullptr, "eight characters"},
    {"B1234567", false, 2, false, false, "", "", nullptr, "eight characters"},
    {"1234567AZ", false, 3, false, false, "", "", nullptr, "NIF finding 5, then CIF finding 3 stays"},
    {"J1234567D", false, 4, false, false, "", "", nullptr, "J is no entity letter here"},
    {"B12A45674", false, 5, false, false, "", "", nullptr, "a letter among the digits"},
    {"X12345A7L", false, 4, false, false, "", "", nullptr, "NIF finding 5, CIF finding 4 (X)"},
};

}  // namespace

TEST(ValNIF, AutomaticKindTable) {
    for (const Caso& c : kAutomatico) {
        clsValNIF v;
        // Latin-1 turns each byte into one character, which the sharp s row needs: its byte 0xDF
        // alone is not valid UTF-8, and the row counts on nine characters.
        v.strValor(QString::fromLatin1(c.valor));
        comprobar(v, c);
        // The rows are already trimmed and in upper case, so the text must come back unchanged,
        // also when it was refused.
        EXPECT_EQ(v.strValor(), QString::fromLatin1(c.valor));
    }
}

// Blanks and lower case are removed before the length and letters are looked at; "  12345678z "
// would otherwise be too long. The stored text is the normalised one, not what was typed.
TEST(ValNIF, TrimsAndUpperCases) {
    clsValNIF v;
    v.strValor("  12345678z ");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strValor(), "12345678Z");
    // The same object is used again, so the second value also has to replace the type found for
    // the first.
    v.strValor(" x1234567l");
    EXPECT_TRUE(v.booPFExtranjeroConNie());
    EXPECT_EQ(v.strValor(), "X1234567L");
}

// strValorNIF and strValorCIF each allow a single reading, unlike strValor, which may try both.
// The same text can therefore be valid through one and refused through the other.
TEST(ValNIF, KindsRestrictTheReading) {
    struct K {
        const char* valor;
        // The setter the row is assigned through, which is what fixes the kind.
        void (clsValNIF::*asignar)(const QString&);
        bool valido;
        qint16 error;
        bool pf;
        bool pj;
    };
    // For W0000000 the entity reading has S = 0, so it takes the digit (10 - 0) mod 10 = 0 or the
    // letter J, while the natural-person reading has remainder 0 and wants T. In the entity
    // reading a digit in first place gives finding 3, as for "12345678Z"; an unlisted letter there
    // gives 4.
    const K casos[] = {
        {"W0000000J", &clsValNIF::strValorCIF, true, 0, false, true},   // S 0, letter J
        {"W00000000", &clsValNIF::strValorCIF, true, 0, false, true},   // digit 0
        {"W0000000T", &clsValNIF::strValorCIF, false, 0, false, true},  // T is the NIF letter
        {"W0000000T", &clsValNIF::strValorNIF, true, 0, true, false},
        {"B12345674", &clsValNIF::strValorNIF, false, 4, false, false},  // no CIF reading
        {"12345678Z", &clsValNIF::strValorCIF, false, 3, false, false},  // no NIF reading
        {"B12345674", &clsValNIF::strValorCIF, true, 0, false, true},
    };
    for (const K& c : casos) {
        SCOPED_TRACE(c.valor);
        // A new object per row, because the kind chosen by one setter must not influence the next
        // row.
        clsValNIF v;
        (v.*c.asignar)(QString::fromLatin1(c.valor));
        EXPECT_EQ(v.booVal_Correcto(), c.valido);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.booPF(), c.pf);
        EXPECT_EQ(v.booPJ(), c.pj);
    }
    // In the automatic table the same text counts as a natural person with a wrong letter. Here
    // only the legal-entity flag for W may be set.
    clsValNIF w;
    w.strValorCIF("W0000000J");
    EXPECT_TRUE(w.booPJProvisionalKvo());
    EXPECT_FALSE(w.booPFProvisionalKvo());
}

// Filling puts zeros in front of the digits, after a type letter if there is one, and the analysis
// then runs on the filled text. It never works out a control character: whatever was typed last is
// taken as the control.
TEST(ValNIF, AutoFormatFillsWithZeros) {
    struct F {
        const char* entrada;
        // What strValor returns after filling. The validity and the finding refer to this text,
        // not to the one typed.
        const char* valor;
        bool valido;
        qint16 error;
    };
    // A text with digits at both ends is filled to 8 only, which leaves the place of the letter
    // open and keeps finding 2. With a letter at either end the target is 9. That can move a typed
    // digit into the control place: "b1234567" becomes B, 0123456 and control 7, where 6 is
    // needed.
    const F casos[] = {
        {"1234567L", "01234567L", true, 0},  // digits in front up to 9
        {"5M", "00000005M", true, 0},        // 5 mod 23 = 5, M
        {"K123P", "K0000123P", true, 0},     // zeros after the type letter; 123 mod 23 = 8, P
        {"K123L", "K0000123L", false, 0},     {"12345678", "12345678", false, 2},  // digits at both ends: up to 8 only
        {"5", "00000005", false, 2},          {"A", "A00000000", true, 0},         // legal entity, control digit 0
        {"b1234567", "B01234567", false, 4},                                       // 0123456: S 24, digit 6, not 7
        {"123456789", "123456789", false, 0},                                      // nine characters are never filled
    };
    for (const F& c : casos) {
        SCOPED_TRACE(c.entrada);
        clsValNIF v;
        // Has to come before the value, since a later change of this setting does not touch a text
        // already stored.
        v.booAutoFormato(true);
        v.strValor(QString::fromLatin1(c.entrada));
        EXPECT_EQ(v.strValor(), QString::fromLatin1(c.valor));
        EXPECT_EQ(v.booVal_Correcto(), c.valido);
        EXPECT_EQ(v.intError(), c.error);
    }
    // Filling is off by default: the text that the first row completes stays one character short
    // here.
    clsValNIF sin;
    sin.strValor("1234567L");
    EXPECT_EQ(sin.intError(), 2);
    EXPECT_EQ(sin.strValor(), "1234567L");
}

// Unlike booDesconocido(false), this setter leaves the stored text, the finding and the flags
// alone. The new setting counts from the next analysis on.
TEST(ValNIF, AutoFormatChangeDoesNotAnalyseAgain) {
    clsValNIF v;
    v.strValor("1234567L");
    v.booAutoFormato(true);
    EXPECT_EQ(v.strValor(), "1234567L");
    EXPECT_EQ(v.intError(), 2);
}

// While undetermined, any text given counts as valid without its format being read, so no person,
// entity or type flag may be set. Turning the setting off starts a full analysis of the stored
// text.
TEST(ValNIF, UndeterminedAcceptsAnyValueAndReanalyses) {
    clsValNIF v;
    v.booDesconocido(true);
    v.booAutoFormato(true);  // no filling while undetermined
    // Upper-casing still applies although the format is not checked.
    v.strValor("hola");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strValor(), "HOLA");
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPJ());
    for (Flag f : kTodas) EXPECT_FALSE((v.*f)());

    // The filling requested earlier takes effect now: H, five zeros and OLA make nine characters.
    v.booDesconocido(false);  // analysed again at once, now filled and refused
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.strValor(), "H00000OLA");
    EXPECT_EQ(v.intError(), 5);  // the legal-entity reading meets the O

    // The reverse order: the value is analysed first and declared undetermined afterwards.
    clsValNIF w;
    w.strValor("12345678A");
    ASSERT_FALSE(w.booVal_Correcto());
    // Changes the validity only; the flags from the earlier analysis stay, so a type flag can be
    // True beside an undetermined value.
    w.booDesconocido(true);
    EXPECT_TRUE(w.booVal_Correcto());
    EXPECT_TRUE(w.booPFNormal());  // its analysis did accept the format
    // The analysis runs again and A is refused once more, because 12345678 calls for Z.
    w.booDesconocido(false);
    EXPECT_FALSE(w.booVal_Correcto());
    EXPECT_TRUE(w.booPF());
}

TEST(ValNIF, EmptyValueIsNotStarted) {
    clsValNIF v;
    v.strValor("12345678Z");
    // Blanks alone are trimmed to nothing and count as no value. A valid one was set before, so
    // the checks show that the letter, the flags and the validity are all cleared.
    v.strValor("   ");
    EXPECT_EQ(v.strValor(), QString());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPJ());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strLetra_Control(), QString());
    for (Flag f : kTodas) EXPECT_FALSE((v.*f)());
    // A new object, never given a value, must show the same blank flags as the cleared one.
    clsValNIF nuevo;
    for (Flag f : kTodas) EXPECT_FALSE((nuevo.*f)());
}
