// Display formats: what each generic format takes from its row, the fixed
// values it sets, the flag texts, and the messages of a row in conflict.

#include "screenmgr/tests/PantallasPrueba.h"

#include "common/platform/MessageService.h"
#include "screenmgr/clsFormato.h"

#include <utility>
#include <vector>

namespace prueba {
namespace {

using platform::ScopedMessageRecorder;
using screenmgr::clsFormato;

// A full row: every column present, overridden by the case's own values.
using Valores = std::vector<std::pair<const char*, const char*>>;

// Builds a row as a keyed collection. All 17 columns are added first with null texts, then the
// case's pairs replace the ones it names, so a case lists just the columns that matter to it and
// no column is ever missing. A test about a missing column must therefore build its row by hand.
platform::Collection<QString> Fila(const Valores& p_Valores) {
    static const char* columnas[] = {"FORMATO",     "FORMATO_GENERICO", "SEPARADORES_MILES", "SIGNO",
                                     "LONGITUD",    "DECIMALES",        "CEROS_IZQUIERDA",   "CEROS_DERECHA",
                                     "MAYUSCULAS",  "MOSTRAR_CERO",     "PUNTO_COMA",        "CUALQUIER_CARACTER",
                                     "ALFABETICOS", "DIGITOS",          "ESPACIOS",          "OTROS_CARACTERES",
                                     "PROHIBIDOS"};
    platform::Collection<QString> fila;
    // The value comes first and the key second in add, while replace below takes the key first.
    for (const char* c : columnas) fila.add(QString(), QString::fromLatin1(c));
    // Column names are plain ASCII, but the values may hold letters such as ñ, so they are decoded
    // as UTF-8.
    for (const auto& [columna, valor] : p_Valores) fila.replace(QString::fromLatin1(columna), QString::fromUtf8(valor));
    return fila;
}

// These defaults are the baseline for the other tests: a column that a generic format ignores is
// recognised by its field still holding the value checked here. Sign is the flag to watch, because
// it starts true and not false.
TEST(Formato, ANewFormatAllowsSignAndAnyCharacterAndNothingElse) {
    const clsFormato f;
    EXPECT_TRUE(f.booSigno);
    EXPECT_TRUE(f.booCualquierCaracter);
    EXPECT_FALSE(f.booSeparadoresMiles || f.booCerosIZQ || f.booCerosDER || f.booAlfabeticos || f.booDigitos ||
                 f.booEspacios || f.booPuntoComa || f.booMostrarCero || f.booMayusculas);
    EXPECT_TRUE(f.strFormato.isEmpty() && f.strFormatoGenerico.isEmpty() && f.strOtrosCaracteres.isEmpty() &&
                f.strProhibidos.isEmpty());
    EXPECT_EQ(f.lngLongitud + f.lngDecimales + f.lngNumeroMaximoDigitos, 0);
}

// One row to load and the fields expected after it. The cases are filled by position, so the order
// of the members must match the tables below. The seven flags at the end share one type, and
// swapping two of them would still compile.
struct CasoFormato {
    const char* nombre;
    Valores fila;
    const char* generico;
    std::int32_t longitud;
    std::int32_t decimales;
    bool separadores, signo, puntoComa, mostrarCero, cerosIzq, cerosDer, mayusculas;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. A failed case then prints its name instead of its raw bytes.
void PrintTo(const CasoFormato& c, std::ostream* os) { *os << c.nombre; }

class FormatoGenerico : public ::testing::TestWithParam<CasoFormato> {};

// Loads one row into a fresh format and compares every field the case describes. The row must load
// without a message box, so the recorder has to exist before booCargar runs.
TEST_P(FormatoGenerico, TakesItsColumnsAndItsFixedValues) {
    const CasoFormato& caso = GetParam();
    clsFormato f;
    ScopedMessageRecorder cajas;
    EXPECT_TRUE(f.booCargar(Fila(caso.fila)));
    // The recorded texts go into the failure output, which tells why a row was refused.
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u',').toStdString();
    // Every case names its format "uno" in some spelling. The first one passes " uno " with
    // blanks, so this also checks that the name is trimmed and put in upper case.
    EXPECT_EQ(f.strFormato, QStringLiteral("UNO"));
    EXPECT_EQ(f.strFormatoGenerico, QString::fromLatin1(caso.generico));
    EXPECT_EQ(f.lngLongitud, caso.longitud);
    EXPECT_EQ(f.lngDecimales, caso.decimales);
    EXPECT_EQ(f.booSeparadoresMiles, caso.separadores);
    EXPECT_EQ(f.booSigno, caso.signo);
    EXPECT_EQ(f.booPuntoComa, caso.puntoComa);
    EXPECT_EQ(f.booMostrarCero, caso.mostrarCero);
    EXPECT_EQ(f.booCerosIZQ, caso.cerosIzq);
    EXPECT_EQ(f.booCerosDER, caso.cerosDer);
    EXPECT_EQ(f.booMayusculas, caso.mayusculas);
}

// Every row marks every flag "S" and gives LONGITUD 30 and DECIMALES 3, so
// a field that its generic format does not read keeps its default.
#define TODO_S                                                                                                    \
    {"SEPARADORES_MILES", "S"}, {"SIGNO", "N"}, {"LONGITUD", "30"}, {"DECIMALES", "3"}, {"CEROS_IZQUIERDA", "S"}, \
        {"CEROS_DERECHA", "S"}, {"MAYUSCULAS", "S"}, {"MOSTRAR_CERO", "S"}, {                                     \
        "PUNTO_COMA", "S"                                                                                         \
    }

// SIGNO is "N" in the shared values because its default is true: FECHA ignores the column and
// stays true, while IMPORTE reads it and becomes false. FECHA and HORA fix the length at 10 and 8
// whatever the row says. IMPORTE takes 30 from the row, or 21 when no length is given, but its
// decimals are 2 even if the row says 3 or 4. NUMERO takes both numbers and turns a length of -4
// into 0. CODIGO reads the zero flags, and TEXTO reads MAYUSCULAS but no length.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoGenerico,
    ::testing::Values(
        CasoFormato{"fecha",
                    {{"FORMATO", " uno "}, {"FORMATO_GENERICO", "FECHA"}, TODO_S},
                    "FECHA",
                    10,
                    0,
                    false,
                    true,
                    false,
                    false,
                    false,
                    false,
                    false},
        CasoFormato{"hora",
                    {{"FORMATO", "uno"}, {"FORMATO_GENERICO", "HORA"}, TODO_S},
                    "HORA",
                    8,
                    0,
                    false,
                    true,
                    false,
                    false,
                    false,
                    false,
                    false},
        CasoFormato{"importe",
                    {{"FORMATO", "uno"}, {"FORMATO_GENERICO", "IMPORTE"}, TODO_S},
                    "IMPORTE",
                    30,
                    2,
                    true,
                    false,
                    true,
                    true,
                    false,
                    false,
                    false},
        CasoFormato{"importe_sin_longitud",
                    {{"FORMATO", "uno"}, {"FORMATO_GENERICO", "IMPORTE"}, {"LONGITUD", ""}, {"DECIMALES", "4"}},
                    "IMPORTE",
                    21,
                    2,
                    false,
                    false,
                    false,
                    false,
                    false,
                    false,
                    false},
        CasoFormato{"numero",
                    {{"FORMATO", "uno"}, {"FORMATO_GENERICO", "NUMERO"}, TODO_S},
                    "NUMERO",
                    30,
                    3,
                    true,
                    false,
                    true,
                    true,
                    false,
                    false,
                    false},
        CasoFormato{"numero_longitud_negativa",
                    {{"FORMATO", "uno"}, {"FORMATO_GENERICO", "NUMERO"}, {"SIGNO", "S"}, {"LONGITUD", "-4"}},
                    "NUMERO",
                    0,
                    0,
                    false,
                    true,
                    false,
                    false,
                    false,
                    false,
                    false},
        CasoFormato{"codigo",
                    {{"FORMATO", "uno"}, {"FORMATO_GENERICO", "CODIGO"}, TODO_S},
                    "CODIGO",
                    30,
                    3,
                    false,
                    true,
                    false,
                    true,
                    true,
                    true,
                    false},
        CasoFormato{"texto",
                    {{"FORMATO", "uno"}, {"FORMATO_GENERICO", "TEXTO"}, {"CUALQUIER_CARACTER", "S"}, TODO_S},
                    "TEXTO",
                    0,
                    0,
                    false,
                    true,
                    false,
                    false,
                    false,
                    false,
                    true},
        // The generic name in lower case with a trailing blank.
        CasoFormato{"generico_en_minusculas",
                    {{"FORMATO", "uno"}, {"FORMATO_GENERICO", "importe "}, {"LONGITUD", "9"}},
                    "IMPORTE",
                    9,
                    2,
                    false,
                    false,
                    false,
                    false,
                    false,
                    false,
                    false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// With CUALQUIER_CARACTER off, TEXTO reads the character classes one by one. The flags are given
// as "s" and " S " to show that case and surrounding blanks do not matter.
TEST(Formato, TextWithoutAnyCharacterTakesTheClasses) {
    clsFormato f;
    ScopedMessageRecorder cajas;
    f.booCargar(Fila({{"FORMATO", "NIF"},
                      {"FORMATO_GENERICO", "TEXTO"},
                      {"CUALQUIER_CARACTER", "N"},
                      {"ALFABETICOS", "s"},
                      {"DIGITOS", " S "},
                      {"ESPACIOS", "N"},
                      {"OTROS_CARACTERES", " -/ "},
                      {"PROHIBIDOS", " ñ"}}));
    EXPECT_TRUE(cajas.requests().empty());
    EXPECT_FALSE(f.booCualquierCaracter);
    EXPECT_TRUE(f.booAlfabeticos);
    EXPECT_TRUE(f.booDigitos);
    EXPECT_FALSE(f.booEspacios);
    // The extra characters are trimmed, so " -/ " becomes "-/" and a blank at either end does not
    // count as an allowed character here. A blank among the forbidden ones, just below, is kept.
    EXPECT_EQ(f.strOtrosCaracteres, QStringLiteral("-/"));
    EXPECT_EQ(f.strProhibidos, QStringLiteral(" ñ"));  // not trimmed
}

// Any character and a single class exclude each other. The row marks both, and any character wins:
// it stays on, DIGITOS is dropped and one box explains why. The load goes on after the box, which
// is why PROHIBIDOS is still read.
TEST(Formato, AnyCharacterWithAClassShowsTheConflictAndKeepsTheClassesOff) {
    clsFormato f;
    ScopedMessageRecorder cajas;
    f.booCargar(Fila({{"FORMATO", "libre"},
                      {"FORMATO_GENERICO", "TEXTO"},
                      {"CUALQUIER_CARACTER", "S"},
                      {"DIGITOS", "S"},
                      {"PROHIBIDOS", "|"}}));
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Cargar Formato"));
    // The message shows 'LIBRE' although the row says "libre", so it uses the name already put in
    // upper case. The two sentences are split by a carriage return and a line feed.
    EXPECT_EQ(cajas.texts().at(0),
              QStringLiteral("Error al cargar el formato de pantalla 'LIBRE'\r\nEn un campo del tipo 'TEXTO' si ha "
                             "marcado la opción 'Cualquier Caracter', no puede utilizar ninguna de las siguientes "
                             "opciones: 'Alfabetico', 'Digitos', 'Espacios', 'Otros Caracteres'."));
    EXPECT_TRUE(f.booCualquierCaracter);
    EXPECT_FALSE(f.booDigitos);
    EXPECT_EQ(f.strProhibidos, QStringLiteral("|"));
}

// The name is stored before the generic format is looked up, so "raro" is already "RARO" when the
// load fails. Nothing after that point is taken: LONGITUD 30 leaves the length at 0, and SIGNO "N"
// leaves the sign on.
TEST(Formato, AnUnknownGenericFormatIsReportedAndKeepsTheDefaults) {
    clsFormato f;
    ScopedMessageRecorder cajas;
    EXPECT_FALSE(f.booCargar(Fila({{"FORMATO", "raro"}, {"FORMATO_GENERICO", "MONEDA"}, TODO_S})));
    ASSERT_EQ(cajas.requests().size(), 1u);
    // The title is in the plural here, unlike the singular "Cargar Formato" of the conflict
    // between character options.
    EXPECT_EQ(cajas.titles().at(0), QStringLiteral("Cargar Formatos"));
    EXPECT_EQ(cajas.texts().at(0), QStringLiteral("Formato Genérico desconocido: 'MONEDA'"));
    EXPECT_EQ(f.strFormato, QStringLiteral("RARO"));
    EXPECT_EQ(f.lngLongitud, 0);
    EXPECT_TRUE(f.booSigno);
}

// A column that is absent differs from one that is present without text: Fila gives the second, so
// this row is built by hand with three columns.
TEST(Formato, AMissingColumnIsReportedAndItsFieldKeepsItsDefault) {
    platform::Collection<QString> fila;
    fila.add(QStringLiteral("X"), QStringLiteral("FORMATO"));
    fila.add(QStringLiteral("NUMERO"), QStringLiteral("FORMATO_GENERICO"));
    fila.add(QStringLiteral("12"), QStringLiteral("LONGITUD"));
    clsFormato f;
    ScopedMessageRecorder cajas;
    // One missing column is enough to make the result false, but the load does not stop there.
    // LONGITUD is still taken as 12, and the sign keeps its default of true.
    EXPECT_FALSE(f.booCargar(fila));
    EXPECT_EQ(f.lngLongitud, 12);
    EXPECT_TRUE(f.booSigno);
    // NUMERO reads six columns and the row has one of them, which leaves five boxes, one per
    // missing column. CEROS_IZQUIERDA, MAYUSCULAS and the rest are absent too, but NUMERO never
    // asks for them, so they raise nothing. A new column read by NUMERO changes this count.
    EXPECT_EQ(cajas.requests().size(), 5u);  // SIGNO, SEPARADORES_MILES, PUNTO_COMA, MOSTRAR_CERO, DECIMALES
    for (const QString& t : cajas.titles()) EXPECT_EQ(t, QStringLiteral("Cargar"));
}

// Tells which texts switch a flag on: S, X, 1, -1 and True, with case and outer blanks ignored for
// the spellings tried. A text outside that list, such as "quizá", counts as off and is not an
// error.
TEST(Formato, FlagTexts) {
    const struct {
        const char* texto;
        bool valor;
    } casos[] = {{"S", true},  {" S ", true},    {"x", true},      {"X", true},   {"1", true},
                 {"-1", true}, {"True", true},   {"", false},      {"n", false},  {"N", false},
                 {"0", false}, {"quizá", false}, {"False", false}, {"0.0", false}};
    // The text is added to the failure output because all the cases share this one line.
    for (const auto& c : casos) EXPECT_EQ(clsFormato::booValorSN(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

}  // namespace
}  // namespace prueba
