// Definition files written to hurt: names of white space that is no blank,
// a table line without a name, characters whose capitals change a text's
// length or leave the code page, white space around numbers, and tables
// far too large for any record. Each is a small definition text written as
// the shipped files are (Windows-1252, CRLF) and loaded for real.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

#include <limits>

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
        ASSERT_TRUE(
            booCargar(proc_, carpeta_,
                      QStringLiteral("A|1|X|TXT|3|||||") + objeto + QStringLiteral("|P\nA|2|Y|TXT|2|||||OBJ|Q\n")));
        ColeccionDatos datos;
        QString nombreFormato;
        ASSERT_TRUE(proc_.booFTO_MAO(QStringLiteral("abcde"), datos, nombreFormato));
        EXPECT_EQ(nombreFormato, QStringLiteral("A"));
        EXPECT_EQ(datos.keys(), (QStringList{objeto, QStringLiteral("OBJ")}));
        const Dato* d = datos.find(objeto);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->coleccion(), nullptr);
        EXPECT_EQ(d->coleccion()->value(QStringLiteral("P")).texto()
                      ? *d->coleccion()->value(QStringLiteral("P")).texto()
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
        {"a table open, a name of blanks", "A|TAB|T|3|3\nA|-|C|NUM|2\nA|TAB|   |1|1\nA|1|X|TXT|3\n", {"T", "X"}, 1, 7},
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
        {u" 3 ", 3},     {u"\t3\t", 3}, {u"3", 3},   {u"\u00A03", 0},
        {u"3\u00A0", 0}, {u"\v3", 0},   {u"3\f", 0}, {u" \u00A03 ", 0},
    };
    for (const Caso& c : casos) {
        const QString item = QString::fromUtf16(c.item);
        SCOPED_TRACE(item.toStdString());
        platform::ScopedMessageRecorder boxes;
        ASSERT_TRUE(booCargar(proc_, carpeta_,
                              QStringLiteral("A|") + item + QStringLiteral("|X|TXT|") + item +
                                  QStringLiteral("\nA|TAB|T|") + item +
                                  QStringLiteral("|1\nA|-|C|TXT|1\nA|9|Y|TXT|1\n")));
        EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
        const ClsCampo& x = *(*formato(QStringLiteral("A")).colCampos().find(QStringLiteral("X")))->campo();
        EXPECT_EQ(x.lngContador(), c.numero);
        EXPECT_EQ(x.intLongCampo(), c.numero);
        EXPECT_EQ((*formato(QStringLiteral("A")).colCampos().find(QStringLiteral("T")))->tabla()->lngFilas(), c.numero);
        EXPECT_EQ(formato(QStringLiteral("A")).lnglongitud(), 2 * c.numero + 1);
    }
}

// A record is one line of at most 65,536 characters and 65,536 field
// places (a table's fields counted once per row). A format beyond that, a
// length that does not fit 32 bits, a negative length or a negative number
// of rows is refused at load: the position pass shows why and the load
// fails, so no record is ever built, parsed or verified with it.
TEST_F(FormatosHostiles, AFormatTooLongForARecordIsRefusedAtLoad) {
    const QString titulo = QStringLiteral("Longitud Inicial Campo");
    struct Caso {
        const char* nombre;
        QString texto;
        bool carga;
        QString caja;  // the text of the one box, when refused
    } casos[] = {
        {"exactly the bound", "A|1|X|TXT|32767\nA|2|Y|TXT|32767\nA|3|Z|TXT|2\n", true, {}},
        {"one character more", "A|1|X|TXT|32767\nA|2|Y|TXT|32767\nA|3|Z|TXT|3\n", false,
         "El formato 'A' ocupa 65537 caracteres; un registro no puede pasar de 65536."},
        {"a table of 30 million rows", "A|-|T|TXT|1|A|S\nA|TAB|F|30000000|1\nA|1|C|TXT|1||||S\n", false,
         "El formato 'A' ocupa 30000001 caracteres; un registro no puede pasar de 65536."},
        {"2^31 - 1 rows of one character", "A|TAB|F|2147483647|1\nA|1|C|TXT|1\n", false,
         "El formato 'A' ocupa 2147483647 caracteres; un registro no puede pasar de 65536."},
        {"a length that overflows 32 bits", "A|TAB|F|2147483647|1\nA|1|C|TXT|2\nA|2|D|TXT|1\n", false,
         "El formato 'A' ocupa 4294967295 caracteres; un registro no puede pasar de 65536."},
        {"too many field places", "A|TAB|F|40000|2\nA|1|C|TXT|1\nA|2|D|TXT|0\n", false,
         "El formato 'A' tiene 80000 campos contando cada fila de sus tablas; un registro no puede tener más de "
         "65536."},
        {"a negative length", "A|1|X|TXT|-3\nA|2|Y|TXT|2\n", false,
         "El campo 'X' del formato 'A' tiene una longitud negativa."},
        {"a negative number of rows", "A|TAB|T|-5|1\nA|-|C|TXT|3\nA|1|X|TXT|2\n", false,
         "La tabla 'T' del formato 'A' tiene un número de filas negativo."},
        // The next format is never placed after a refused one.
        {"the second format refused", "A|1|X|TXT|1\nB|TAB|F|70000|1\nB|-|C|TXT|1\n", false,
         "El formato 'B' ocupa 70000 caracteres; un registro no puede pasar de 65536."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        platform::ScopedMessageRecorder boxes;
        EXPECT_EQ(booCargar(proc_, carpeta_, c.texto), c.carga);
        if (c.carga)
            EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
        else
            EXPECT_EQ(cajas(boxes), QStringList{titulo + u'|' + c.caja});
    }
    ASSERT_TRUE(booCargar(proc_, carpeta_, casos[0].texto));
    EXPECT_EQ(formato(QStringLiteral("A")).lnglongitud(), 65536);
    EXPECT_EQ(proc_.strMAVAC_FTO(QStringLiteral("A")).size(), 65536);
}

// One verification gives at most 100 messages, then one that says there
// are more: a record of one character against a table of 60,000 mandatory
// fields gives 102 messages, not 60,001.
TEST_F(FormatosHostiles, OneVerificationGivesABoundedNumberOfMessages) {
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(booCargar(proc_, carpeta_, QStringLiteral("A|-|T|TXT|1|A|S\nA|TAB|F|60000|1\nA|1|C|TXT|1||||S\n")));
    ColeccionTextos errores;
    errores.add(QStringLiteral("de antes"));  // nothing already there is removed
    EXPECT_FALSE(proc_.booVerificarRegistro(QStringLiteral("A"), errores));
    ASSERT_EQ(errores.count(), 1 + 100 + 1);
    EXPECT_EQ(errores.valueAt(1), QStringLiteral("de antes"));
    EXPECT_EQ(errores.valueAt(2),
              QStringLiteral("El registro es más corto que su formato A: tiene 1 caracteres y el formato 60001."));
    for (int i = 3; i <= 101; ++i)
        ASSERT_EQ(errores.valueAt(i), QStringLiteral("El campo C es obligatorio. No tiene valor.")) << i;
    EXPECT_EQ(errores.valueAt(102),
              QStringLiteral("El registro tiene más errores; sólo se muestran los 100 primeros."));

    // At the bound itself nothing is left out.
    ASSERT_TRUE(booCargar(proc_, carpeta_, QStringLiteral("A|-|T|TXT|1|A|S\nA|TAB|F|99|1\nA|1|C|TXT|1||||S\n")));
    errores.clear();
    EXPECT_FALSE(proc_.booVerificarRegistro(QStringLiteral("A"), errores));
    EXPECT_EQ(errores.count(), 100);
    EXPECT_EQ(errores.valueAt(100), QStringLiteral("El campo C es obligatorio. No tiene valor."));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// A table whose end lies beyond 32 bits fails its placing rather than
// leaving the running position where the next member would overlap it.
TEST(TablaHostil, ATableThatEndsBeyond32BitsFailsItsPlacing) {
    ColeccionTextos linea;
    ASSERT_TRUE(clsProcesadorFicheros::booFSP_COL(QStringLiteral("A|TAB|T|100|1"), linea, QStringLiteral("|"), 14));
    clsTabla tabla;
    tabla.AsignarPropiedades(linea);
    ASSERT_TRUE(clsProcesadorFicheros::booFSP_COL(QStringLiteral("A|-|C|TXT|5"), linea, QStringLiteral("|"), 14));
    tabla.AgregarCampo(linea, false);
    platform::ScopedMessageRecorder boxes;
    std::int32_t posicion = std::numeric_limits<std::int32_t>::max() - 100;
    EXPECT_FALSE(tabla.booAgregar_LngIni_Campos(posicion));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("Longitud Inicial Campo")});
    posicion = 1;
    EXPECT_TRUE(tabla.booAgregar_LngIni_Campos(posicion));
    EXPECT_EQ(posicion, 501);
}
