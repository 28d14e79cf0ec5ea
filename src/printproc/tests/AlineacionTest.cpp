// Alignment of a text in a width of characters, the test value of a field
// and a field's value taken from a value map.
#include "printproc/B_Impresion.h"
#include "printproc/clsCampoImpresion.h"

#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

namespace printproc {
namespace {

// One row of the alignment table: the code, the text, the width in characters and the text
// strAlinear must give for them. The strings are read as UTF-8.
struct CasoAlineacion {
    const char* codigo;
    const char* texto;
    int ancho;
    const char* esperado;
};

// A text that is too long loses its start under "D" and its end under "I" or "C": "123456" in 5
// gives "23456", "12345", and "ABCDEF" centred in 4 gives "ABCD". The code counts without regard
// to case or blanks around it. An unknown or empty code gives the empty text, not the text
// unaligned.
TEST(AlineacionTest, AlignsCutsAndPadsByTheCode) {
    const CasoAlineacion casos[] = {
        {"D", "123", 5, "  123"},  {"D", "123456", 5, "23456"}, {"I", "123456", 5, "12345"}, {"I", "12", 5, "12   "},
        {"C", "AB", 5, " AB  "},   {"C", "ABCD", 5, " ABCD"},   {"C", "AB", 3, " AB"},       {"C", "A", 6, "   A  "},
        {"C", "A", 8, "   A    "}, {"C", "ABCDEF", 4, "ABCD"},  {"C", "", 4, "    "},        {" d ", "7", 3, "  7"},
        {"c", "7", 2, " 7"},       {"i", "7", 2, "7 "},         {"D", "123", 0, ""},         {"C", "123", 0, ""},
        {"I", "123", 0, ""},       {"X", "123", 5, ""},         {"", "123", 5, ""},          {"D", "123", 3, "123"},
    };
    for (const CasoAlineacion& c : casos) {
        EXPECT_EQ(B_Impresion::strAlinear(QString::fromUtf8(c.codigo), QString::fromUtf8(c.texto), c.ancho),
                  QString::fromUtf8(c.esperado))
            << "code '" << c.codigo << "', text '" << c.texto << "', width " << c.ancho;
    }
}

// The blanks after the text are half the spare width, a half going to the even neighbour, and the
// rest stand before it. Spare 5 gives 2.5, so 2 after and 3 before; spare 7 gives 3.5, so 4 after
// and 3 before.
TEST(AlineacionTest, CentringPutsTheEvenHalfOfTheSpareWidthAfterTheText) {
    // spare width -> blanks before, blanks after
    const int casos[][3] = {{1, 1, 0}, {2, 1, 1}, {3, 1, 2}, {4, 2, 2}, {5, 3, 2}, {6, 3, 3}, {7, 3, 4}, {9, 5, 4}};
    for (const auto& c : casos) {
        const QString centrado = B_Impresion::strCentrar(QStringLiteral("X"), 1 + c[0]);
        EXPECT_EQ(centrado, QString(c[1], u' ') + u'X' + QString(c[2], u' ')) << "spare " << c[0];
    }
}

TEST(AlineacionTest, AWidthOutsideTheRangeIsShownAndGivesNothing) {
    for (int ancho : {-1, B_Impresion::kAnchoMaximo + 1}) {
        // A recorder for each width, so that the count of one box belongs to that width alone.
        platform::ScopedMessageRecorder cajas;
        EXPECT_EQ(B_Impresion::strAlinearDerecha(QStringLiteral("123"), ancho), QString()) << ancho;
        ASSERT_EQ(cajas.requests().size(), 1u) << ancho;
        EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("Alinear"));
    }
    // The largest width itself is still accepted; only the next one is refused.
    EXPECT_EQ(B_Impresion::strAlinearIzquierda(QStringLiteral("1"), B_Impresion::kAnchoMaximo).size(),
              B_Impresion::kAnchoMaximo);
}

// A counter shorter than the length is filled up with X behind it, and one that does not fit is
// replaced by X throughout, not cut: 123 in 2 gives "XX". The minus sign takes a place, so -3 just
// fits in 2.
TEST(AlineacionTest, TestValueIsTheCounterFittedToTheLengthWithX) {
    struct Caso {
        int contador, longitud;
        const char* esperado;
    };
    const Caso casos[] = {{15, 2, "15"}, {123, 2, "XX"}, {5, 12, "5XXXXXXXXXXX"}, {15, 5, "15XXX"}, {7, 0, ""},
                          {0, 1, "0"},   {-3, 2, "-3"},  {-3, 4, "-3XX"},         {100, 1, "X"}};
    for (const Caso& c : casos) {
        clsCampoImpresion campo;
        campo.lngContador = c.contador;
        campo.lngLongitud = c.longitud;
        EXPECT_EQ(campo.StrDatoPrueba(), QString::fromUtf8(c.esperado)) << c.contador << " in " << c.longitud;
    }
}

TEST(AlineacionTest, FieldValueIsAlignedByTheFieldAndPicturesAreLeftAlone) {
    MapaValores mapa;
    // The map takes the value first and the key second; a field looks for "K_" followed by its
    // counter.
    mapa.add(QStringLiteral("123"), QStringLiteral("K_7"));
    mapa.add(QStringLiteral("/tmp/Un Dibujo.bmp"), QStringLiteral("K_8"));
    struct Caso {
        int contador;
        const char* tipo;
        const char* alineacion;
        int longitud;
        const char* esperado;
    };
    // With an empty or unknown alignment the field gives its whole value, even beyond its length,
    // where strAlinear would give nothing. A "BMP" value ignores alignment and length, as a path
    // cut to 3 characters would name no file.
    const Caso casos[] = {
        {7, "TXT", "D", 5, "  123"}, {7, "NUM", "C", 6, " 123  "}, {7, "IMP", "I", 2, "12"},
        {7, "TXT", "", 1, "123"},    {7, "TXT", "Z", 9, "123"},    {8, "BMP", "D", 3, "/tmp/Un Dibujo.bmp"},
        {7, "", "D", 4, " 123"},
    };
    for (const Caso& c : casos) {
        clsCampoImpresion campo;
        campo.lngContador = c.contador;
        campo.strTipo = QString::fromUtf8(c.tipo);
        campo.strAlineacion = QString::fromUtf8(c.alineacion);
        campo.lngLongitud = c.longitud;
        EXPECT_EQ(campo.strValor(mapa), QString::fromUtf8(c.esperado)) << c.tipo << " " << c.alineacion;
    }
}

// A key that is not in the map differs from an empty value: it shows one box that ends with the
// counter, and the field's value is the empty text.
TEST(AlineacionTest, AFieldWithoutValueIsShownWithItsCounter) {
    platform::ScopedMessageRecorder cajas;
    clsCampoImpresion campo;
    campo.lngContador = 42;
    campo.strAlineacion = QStringLiteral("D");
    campo.lngLongitud = 5;
    EXPECT_EQ(campo.strValor(MapaValores()), QString());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("Valor Campo"));
    EXPECT_TRUE(cajas.requests()[0].text.endsWith(QStringLiteral(" Contador '42'")))
        << cajas.requests()[0].text.toStdString();
    EXPECT_EQ(cajas.requests()[0].kind, platform::MessageKind::Information);
}

}  // namespace
}  // namespace printproc
