// Definition files written to hurt: names of white space that is no blank,
// a table line without a name, characters whose capitals change a text's
// length or leave the code page, white space around numbers, and tables
// far too large for any record. Each is a small definition text written as
// the shipped files are (Windows-1252, CRLF) and loaded for real.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

class FormatosHostiles : public ::testing::Test {
protected:
    const ClsFormato& formato(const QString& nombre) const {
        const auto* f = proc_.colFormatos().find(nombre);
        if (!f) throw std::runtime_error("no format " + nombre.toStdString());
        return **f;
    }
    QStringList miembros(const QString& nombre) const {
        QStringList out;
        for (const auto& e : formato(nombre).colCampos()) out << e.key;
        return out;
    }

    CarpetaPrueba carpeta_;
    clsProcesadorFicheros proc_;
};

}  // namespace

// A no-break space, a vertical tab or a form feed is no blank: an object
// named by one of them is a name like any other, kept by the collection
// under it and found there again.
TEST_F(FormatosHostiles, AnObjectNamedByWhiteSpaceThatIsNoBlankIsAName) {
    for (const char16_t* nombre : {u"\u00A0", u"\v", u"\f"}) {
        const QString objeto = QString::fromUtf16(nombre);
        SCOPED_TRACE(int(objeto[0].unicode()));
        platform::ScopedMessageRecorder boxes;
        ASSERT_TRUE(booCargar(proc_, carpeta_,
                              QStringLiteral("A|1|X|TXT|3|||||") + objeto + QStringLiteral("|P\nA|2|Y|TXT|2|||||OBJ|Q\n")));
        ColeccionDatos datos;
        QString nombreFormato;
        ASSERT_TRUE(proc_.booFTO_MAO(QStringLiteral("abcde"), datos, nombreFormato));
        EXPECT_EQ(nombreFormato, QStringLiteral("A"));
        EXPECT_EQ(datos.keys(), (QStringList{objeto, QStringLiteral("OBJ")}));
        const Dato* d = datos.find(objeto);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->coleccion(), nullptr);
        EXPECT_EQ(d->coleccion()->value(QStringLiteral("P")).texto() ? *d->coleccion()->value(QStringLiteral("P")).texto()
                                                                     : QString(),
                  QStringLiteral("abc"));
        // And back: the record is built from the same collection.
        EXPECT_EQ(proc_.strMAO_FTO(QStringLiteral("A"), datos), QStringLiteral("abcde"));
        ListaEntradas entradas;
        ASSERT_TRUE(proc_.booFTO_MAP(QStringLiteral("abcde"), entradas));
        ASSERT_EQ(entradas.count(), 2);
        EXPECT_EQ(entradas.at(1)->value(QStringLiteral("OBJETO")), objeto);
        EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
    }
}

// A table line without a name opens no table: a table that was open is
// closed, and the lines after it are plain fields of the format.
TEST_F(FormatosHostiles, ATableLineWithoutANameClosesTheOpenTable) {
    struct Caso {
        const char* nombre;
        const char* texto;
        QStringList miembros;
        int camposTabla;
        int posicionX;
    } casos[] = {
        {"no table open", "A|TAB| |2|2\nA|-|C|NUM|1\nA|1|X|TXT|3\n", {"C", "X"}, 0, 2},
        {"a table open", "A|TAB|T|2|2\nA|-|C|NUM|1\nA|TAB||1|1\nA|1|X|TXT|3\n", {"T", "X"}, 1, 3},
        {"a table open, a name of blanks", "A|TAB|T|3|3\nA|-|C|NUM|2\nA|TAB|   |1|1\nA|1|X|TXT|3\n", {"T", "X"}, 1,
         7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        platform::ScopedMessageRecorder boxes;
        ASSERT_TRUE(booCargar(proc_, carpeta_, QString::fromUtf8(c.texto)));
        EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
        EXPECT_EQ(miembros(QStringLiteral("A")), c.miembros);
        if (c.camposTabla > 0) {
            EXPECT_EQ((*formato(QStringLiteral("A")).colCampos().find(QStringLiteral("T")))->tabla()->lngCampos(),
                      c.camposTabla);
        }
        const auto* x = formato(QStringLiteral("A")).colCampos().find(QStringLiteral("X"));
        ASSERT_NE(x, nullptr);
        ASSERT_NE((*x)->campo(), nullptr);
        EXPECT_EQ((*x)->campo()->lngPosicionInicial(), c.posicionX);
    }
}

// Names and constants are upper-cased one character at a time within the
// code page: "ß" stays one character (the full rules make it "SS", a
// constant one character wider than its field) and "µ" stays "µ" (its
// Greek capital cannot be written to a Windows-1252 file).
TEST_F(FormatosHostiles, UpperCasingKeepsEveryTextsLengthAndCodePage) {
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(booCargar(proc_, carpeta_,
                          QStringLiteral("straße|-|tipo|TXT|6|straße|S\nstraße|1|maß|TXT|3|5µm\n"
                                         "µ|-|tipo|TXT|3|µœÿ|S\n")));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
    EXPECT_EQ(proc_.strNombreFormato(1), QStringLiteral("STRAßE"));
    EXPECT_EQ(proc_.strNombreFormato(2), QStringLiteral("µ"));
    EXPECT_EQ(miembros(QStringLiteral("STRAßE")), (QStringList{"TIPO", "MAß"}));
    const ClsCampo& maz = *(*formato(QStringLiteral("STRAßE")).colCampos().find(QStringLiteral("MAß")))->campo();
    EXPECT_EQ(maz.strCampoCiego(), QStringLiteral("5µM"));

    // The constants build records of the format's own length, and the
    // records they build are identified and written to a 1252 file intact.
    const QString r1 = proc_.strMAVAC_FTO(QStringLiteral("straße"));
    EXPECT_EQ(r1, QStringLiteral("STRAßE5µM"));
    const QString r2 = proc_.strMAVAC_FTO(QStringLiteral("µ"));
    EXPECT_EQ(r2, QStringLiteral("µŒŸ"));
    EXPECT_EQ(proc_.strFormato(QStringLiteral("straße5µm")), QStringLiteral("STRAßE"));
    EXPECT_EQ(proc_.strFormato(QStringLiteral("µœÿ")), QStringLiteral("µ"));
    EXPECT_EQ(proc_.strFormato(QStringLiteral("STRASSE5µ")), QString());
    ASSERT_TRUE(proc_.booCOL_FTX(carpeta_.ruta(QStringLiteral("SALIDA.TXT")), coleccion({r1, r2})));
    EXPECT_EQ(carpeta_.bytes(QStringLiteral("SALIDA.TXT")), bytesAnsi({r1, r2}));
    EXPECT_FALSE(carpeta_.bytes(QStringLiteral("SALIDA.TXT")).contains('?'));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// The numbers of a definition line (counter, length, rows) are trimmed of
// blanks like every other item; a no-break space, a vertical tab or a form
// feed beside the digits makes the item no number (0). Tabs never reach
// the item: the splitter drops them wherever they stand.
TEST_F(FormatosHostiles, NumbersAreTrimmedOfBlanksOnly) {
    struct Caso {
        const char16_t* item;
        int numero;
    } casos[] = {
        {u" 3 ", 3}, {u"\t3\t", 3}, {u"3", 3}, {u"\u00A03", 0}, {u"3\u00A0", 0},
        {u"\v3", 0}, {u"3\f", 0},  {u" \u00A03 ", 0},
    };
    for (const Caso& c : casos) {
        const QString item = QString::fromUtf16(c.item);
        SCOPED_TRACE(item.toStdString());
        platform::ScopedMessageRecorder boxes;
        ASSERT_TRUE(booCargar(proc_, carpeta_,
                              QStringLiteral("A|") + item + QStringLiteral("|X|TXT|") + item +
                                  QStringLiteral("\nA|TAB|T|") + item + QStringLiteral("|1\nA|-|C|TXT|1\nA|9|Y|TXT|1\n")));
        EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
        const ClsCampo& x = *(*formato(QStringLiteral("A")).colCampos().find(QStringLiteral("X")))->campo();
        EXPECT_EQ(x.lngContador(), c.numero);
        EXPECT_EQ(x.intLongCampo(), c.numero);
        EXPECT_EQ((*formato(QStringLiteral("A")).colCampos().find(QStringLiteral("T")))->tabla()->lngFilas(), c.numero);
        EXPECT_EQ(formato(QStringLiteral("A")).lnglongitud(), 2 * c.numero + 1);
    }
}
