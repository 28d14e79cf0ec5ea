// The definition file written back: it loads into the same formats, fields
// and tables, and writing it again gives the same bytes; what would not
// load back is refused and the old file kept.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/AjusteTexto.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <QDir>
#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <sys/resource.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// A definition text made up from a seed: formats of every field type, with
// and without counters (some of six and seven digits), constants, flags,
// objects, viewer attributes, accents, blanks and tabs around items,
// lower-case names, and tables of up to 1,500 rows or 120 fields.
QString strFormatosAlAzar(unsigned p_intSemilla) {
    // The engine gives the same numbers for a seed everywhere, but the distributions below may
    // differ between standard libraries. A seed therefore repeats its text on one platform and not
    // necessarily on another.
    std::mt19937 azar(p_intSemilla);
    // Both ends are included, hence the "size - 1" wherever an index is drawn. The lower end must
    // not pass the upper one.
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    auto uno = [&](const QStringList& l) { return l[entre(0, int(l.size()) - 1)]; };
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÑÁÉÍÓÚÜÇ0123456789_");
    // One name in five comes out in lower case. The alphabet has no separator and no blank, so a
    // name cannot break its line into other items.
    auto nombre = [&](int maximo) {
        QString n;
        const int largo = entre(1, maximo);
        for (int i = 0; i < largo; ++i) n += letras[entre(0, int(letras.size()) - 1)];
        return entre(0, 4) == 0 ? n.toLower() : n;
    };
    const QStringList tipos{"TXT",  "NUM",  "NUM+-", "DEC3+-", "DEC3", "INE+",    "NE+",
                            "NNE+", "NE+-", "NNE+-", "CENT+-", "CENT", "CENT3+-", "CENT3"};
    const QStringList descripciones{
        "",     "Número de la declaración", "Tipo: GRV, AVI; ----- continuación", "Año", "Importe en céntimos (€)",
        "a\tb", "Señal \"x\" & <y>"};
    const QStringList visores{"", "OCULTO,", "oculto, IMPORTACION_OCULTO,", "FILLER,"};
    QStringList lineas;
    // Adds one field line. usados keeps the names in upper case, so "abc" and "ABC" are never both
    // drawn for the same list.
    auto campo = [&](const QString& formato, QStringList& usados, int maxLongitud) {
        QString n;
        do n = nombre(entre(0, 5) == 0 ? 40 : 12);
        while (usados.contains(n.toUpper()));
        usados << n.toUpper();
        const QString tipo = uno(tipos);
        // The length is never below the minimum of the type. The inner max lifts the upper end
        // when that minimum is above maxLongitud, which would otherwise give an empty range; for
        // DEC3, with a minimum of 5, and a maximum of 5 the only choice is 5.
        const int longitud =
            entre(ClsCampo::lngLongitudMinima(tipo), std::max<int>(ClsCampo::lngLongitudMinima(tipo), maxLongitud));
        // The constant has to fit the field: a text is cut to the length and a number is one digit
        // repeated at most that many times. FILLER is given to fields of any type and length.
        QString ciego;
        if (entre(0, 3) == 0)
            ciego = QStringLiteral("FILLER");
        else if (tipo == u"TXT" && entre(0, 1))
            ciego = nombre(longitud).left(longitud);
        else if (tipo == u"NUM" && entre(0, 1))
            ciego = QString::number(entre(0, 9)).repeated(entre(1, longitud));
        // One counter in six is "-" and one in six has six or seven digits, wider than a column of
        // five. The others stay between 1 and 999.
        const int c = entre(0, 5);
        const QString contador = c == 0   ? QStringLiteral("-")
                                 : c == 1 ? QString::number(entre(100000, 9999999))
                                          : QString::number(entre(1, 999));
        // Object and property are filled together or left empty together.
        const bool ligado = entre(0, 1);
        // One line in three names its format in lower case with blanks around it, and one in four
        // has the flag as a small "s". Loading has to bring these to the same format and flag as
        // the plain spelling.
        lineas << QStringList{entre(0, 2) ? formato : QStringLiteral("  ") + formato.toLower() + u' ',
                              contador,
                              n,
                              tipo,
                              QString::number(longitud),
                              ciego,
                              entre(0, 3) ? QString() : QStringLiteral("s"),
                              uno(descripciones),
                              entre(0, 1) ? QStringLiteral("S") : QString(),
                              ligado ? nombre(10) : QString(),
                              ligado ? nombre(10) : QString(),
                              uno(visores)}
                      .join(u'|');
    };
    QStringList formatos;
    const int nFormatos = entre(1, 4);
    // Format names are drawn until they are new, because lines are tied to their format by name: a
    // repeated one would mix the members of two formats.
    for (int f = 0; f < nFormatos; ++f) {
        QString formato;
        do formato = nombre(6).toUpper();
        while (formatos.contains(formato));
        formatos << formato;
        QStringList usados;
        const int miembros = entre(1, 8);
        for (int m = 0; m < miembros; ++m) {
            // About one member in five is a table. Its name goes into the same list as the
            // format's own fields, so neither can take the name of the other.
            if (entre(0, 4) == 0) {
                QString tabla;
                do tabla = nombre(10).toUpper();
                while (usados.contains(tabla));
                usados << tabla;
                // Shape 0 is a wide table of 120 fields and 2 rows, shape 1 a long one of 1,000 to
                // 1,500 rows. The rest are small and may have no rows at all, but each has at
                // least one field, since a table without fields cannot be saved.
                const int forma = entre(0, 5);
                const int campos = forma == 0 ? 120 : entre(1, 3);
                const int filas = forma == 0 ? 2 : forma == 1 ? entre(1000, 1500) : entre(0, 12);
                lineas << QStringList{formato, QStringLiteral("TAB"), tabla, QString::number(filas),
                                      QString::number(campos)}
                              .join(u'|');
                // The table's line says how many of the lines after it are its fields, so exactly
                // that many must follow at once. Their names need to be unique only inside the
                // table, hence the list of its own.
                QStringList usadosTabla;
                for (int c = 0; c < campos; ++c) campo(formato, usadosTabla, forma <= 1 ? 5 : 20);
            } else {
                campo(formato, usados, 80);
            }
        }
        // About half of the formats are followed by an empty line, which loading must pass over.
        if (entre(0, 1)) lineas << QString();
    }
    return lineas.join(u'\n') + u'\n';
}

// Fixture with the folder alone. The processors are made inside the tests, because each load and
// each save is meant to start from a fresh one.
class GuardarFormatos : public ::testing::Test {
protected:
    // Loads the file, saves it, loads the saved file and saves that again:
    // both loads hold the same formats, both saves the same bytes.
    void IdaYVuelta(const QString& p_strNombre, const QString& p_strFichero) {
        // The helper runs in loops, and the trace puts the file or the seed into each failure
        // message. A failed ASSERT in it leaves only the helper, so the caller goes on with the
        // next file.
        SCOPED_TRACE(p_strNombre.toStdString());
        platform::ScopedMessageRecorder boxes;
        clsProcesadorFicheros original;
        ASSERT_TRUE(original.booFormatos_Cargar(p_strFichero)) << cajas(boxes).join(u'\n').toStdString();
        // Two processors without formats would have equal descriptions, and the comparison below
        // would prove nothing.
        ASSERT_FALSE(original.colFormatos().isEmpty());
        const QString primero = carpeta_.ruta(QStringLiteral("PRIMERO.TXT"));
        ASSERT_TRUE(original.booFormatos_Guardar(primero)) << cajas(boxes).join(u'\n').toStdString();
        clsProcesadorFicheros leido;
        ASSERT_TRUE(leido.booFormatos_Cargar(primero)) << cajas(boxes).join(u'\n').toStdString();
        // The two comparisons catch different faults. An attribute dropped by the first save shows
        // in the descriptions, although both saved files could then be the same; a layout that
        // shifts with each save shows only in the bytes.
        EXPECT_EQ(descripcion(leido), descripcion(original));
        const QString segundo = carpeta_.ruta(QStringLiteral("SEGUNDO.TXT"));
        ASSERT_TRUE(leido.booFormatos_Guardar(segundo));
        EXPECT_EQ(carpeta_.bytes(QStringLiteral("SEGUNDO.TXT")), carpeta_.bytes(QStringLiteral("PRIMERO.TXT")));
        EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
    }

    CarpetaPrueba carpeta_;
};

// These files are read where the program keeps them, not from the tests' data, and as they stand,
// without the conversion from UTF-8.
QString strFicheroProcesador(const QString& p_strNombre) {
    return QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN/") + p_strNombre;
}

}  // namespace

// Every format file the program ships (the data file, error file and
// barcode source formats, as far as they are there) and every one of the
// tests' corpus.
TEST_F(GuardarFormatos, TheShippedFilesAndTheCorpusComeBackAsTheyWere) {
    int ficheros = 0;
    // QFileInfo gives size 0 for a file that does not exist as well, so the same check passes over
    // a missing file and an empty one. The counter makes sure that at least one was really tried.
    for (const QString& nombre :
         {QStringLiteral("F_ENT.TXT"), QStringLiteral("F_LOG.TXT"), QStringLiteral("F_PDF.TXT")}) {
        // A file shipped empty holds no format yet.
        if (QFileInfo(strFicheroProcesador(nombre)).size() == 0) continue;
        IdaYVuelta(nombre, strFicheroProcesador(nombre));
        ++ficheros;
    }
    EXPECT_GE(ficheros, 1);  // F_LOG.TXT at least
    // The pattern takes in FORMATOS_GUARDADOS.TXT too, so the form the processor writes is itself
    // loaded and saved again.
    const QStringList corpus =
        QDir(QStringLiteral(RD_FILEMGR_TEST_DATA)).entryList({QStringLiteral("FORMATOS*.TXT")}, QDir::Files);
    // An empty list, from a wrong folder for instance, would let the loop below pass without
    // testing a file.
    ASSERT_FALSE(corpus.isEmpty());
    for (const QString& nombre : corpus) IdaYVuelta(nombre, carpeta_.escribirAnsi(nombre, strTextoDatos(nombre)));
}

TEST_F(GuardarFormatos, FormatsMadeUpFromASeedComeBackAsTheyWere) {
    // What the seeds reach, so that the property covers the wide numbers.
    std::int32_t contador = 0, filas = 0, campos = 0;
    for (unsigned semilla = 1; semilla <= 60; ++semilla) {
        const QString fichero = carpeta_.escribirAnsi(QStringLiteral("AZAR.TXT"), strFormatosAlAzar(semilla));
        IdaYVuelta(QStringLiteral("semilla %1").arg(semilla), fichero);
        // The processors of the round trip are gone once it returns, so the file is loaded once
        // more to measure what the seed produced.
        clsProcesadorFicheros p;
        platform::ScopedMessageRecorder boxes;
        ASSERT_TRUE(p.booFormatos_Cargar(fichero));
        // Only the direct members of a format are looked at. Counters of fields inside tables do
        // not go into the maximum.
        for (const auto& f : p.colFormatos())
            for (const auto& m : f.value->colCampos()) {
                if (const ClsCampo* c = m.value->campo()) contador = std::max(contador, c->lngContador());
                if (const clsTabla* t = m.value->tabla()) {
                    filas = std::max(filas, t->lngFilas());
                    campos = std::max(campos, t->lngCampos());
                }
            }
    }
    // These limits guard the generator, not the processor. Should a change to it stop producing
    // counters of seven digits, long tables or wide ones, the round trips would still pass, and
    // these lines would tell.
    EXPECT_GE(contador, 1000000);
    EXPECT_GE(filas, 1000);
    EXPECT_GE(campos, 100);
}

// The lines as they are written: a line of one blank before each format,
// items padded into columns, a counter of six digits and the viewer
// attributes kept whole.
TEST_F(GuardarFormatos, TheLinesOfTheTestFormatsAsWritten) {
    clsProcesadorFicheros p;
    ASSERT_TRUE(booCargar(p, carpeta_, strFormatosPrueba()));
    ASSERT_TRUE(p.booFormatos_Guardar(carpeta_.ruta(QStringLiteral("GUARDADO.TXT"))));
    // Compared byte for byte, so column widths, padding and line ends all count. The round trips
    // accept whatever layout loads back and stays stable; this test is the one that fixes the
    // layout itself.
    EXPECT_EQ(carpeta_.bytes(QStringLiteral("GUARDADO.TXT")),
              bytesAnsi(platform::splitLines(strTextoDatos(QStringLiteral("FORMATOS_GUARDADOS.TXT")))));
}

// A field of every attribute: its line read back item by item.
TEST_F(GuardarFormatos, OneFieldItemByItem) {
    clsProcesadorFicheros p;
    // The first line fills its items up to the property, the second has only a viewer attribute,
    // the twelfth item, and the third stops after its length.
    ASSERT_TRUE(booCargar(p, carpeta_,
                          QStringLiteral("R01|12|NIF|TXT|9||S|Identificador|S|DECLARANTE|NIF\n"
                                         "R01|-|RESTO|TXT|3||||||| OCULTO,\n"
                                         "R01|123456|GRANDE|NUM|2\n")));
    ASSERT_TRUE(p.booFormatos_Guardar(carpeta_.ruta(QStringLiteral("R01.TXT"))));
    const auto lineas = platform::readTextLines(carpeta_.ruta(QStringLiteral("R01.TXT")));
    ASSERT_TRUE(lineas);
    // One blank line for the single format and one line for each of its three fields.
    ASSERT_EQ(lineas->size(), 4);
    EXPECT_EQ((*lineas)[0], QStringLiteral(" "));
    // Trimming takes off the column padding, so this test looks at the items and does not depend
    // on the widths.
    auto items = [](const QString& l) {
        QStringList out;
        for (const QString& i : l.split(u'|')) out << i.trimmed();
        return out;
    };
    EXPECT_EQ(items((*lineas)[1]),
              (QStringList{"R01", "12", "NIF", "TXT", "9", "", "S", "Identificador", "S", "DECLARANTE", "NIF"}));
    // The twelfth item is written only when there is a viewer attribute; the other two lines end
    // at eleven. Empty items in between are kept, or OCULTO, would be read as something else.
    EXPECT_EQ(items((*lineas)[2]), (QStringList{"R01", "-", "RESTO", "TXT", "3", "", "", "", "", "", "", "OCULTO,"}));
    EXPECT_EQ(items((*lineas)[3]), (QStringList{"R01", "123456", "GRANDE", "NUM", "2", "", "", "", "", "", ""}));

    clsProcesadorFicheros leido;
    ASSERT_TRUE(leido.booFormatos_Cargar(carpeta_.ruta(QStringLiteral("R01.TXT"))));
    EXPECT_EQ(descripcion(leido), descripcion(p));
    // Cut to a column of five, the counter would have come back as 12345.
    EXPECT_EQ(leido.lngContadorCampo(QStringLiteral("R01"), QStringLiteral("GRANDE")), 123456);
}

// What cannot be written so that it loads back is refused with a box that
// says why, and the file keeps what it held.
TEST_F(GuardarFormatos, WhatWouldNotLoadBackIsRefusedAndTheFileKept) {
    const QString antes = QStringLiteral("lo que había");
    // preparar changes the processor after loading, for states the definition text cannot bring
    // in. It is left empty where the text is enough: the type FECHA, the short DEC3 and the
    // counter -3 all load and are refused only on saving.
    struct Caso {
        const char* nombre;
        QString definicion;
        std::function<void(clsProcesadorFicheros&)> preparar;
        QStringList cajas;
    } casos[] = {
        {"an empty field inserted",
         QStringLiteral("A|1|X|TXT|2\nA|2|Y|TXT|2\n"),
         [](clsProcesadorFicheros& p) { p.InsertarCampoVacio(QStringLiteral("A"), QStringLiteral("Y")); },
         {"Campo|CPO_NOM - Falta Dato Obligatorio"}},
        {"a type outside the catalogue",
         QStringLiteral("A|1|X|FECHA|8\n"),
         {},
         {"Campo|CPO_TIP - No se encuentra el tipo del campo 'FECHA'"}},
        {"a decimal field too short for its type",
         QStringLiteral("A|1|X|DEC3|4\n"),
         {},
         {"Campo|CPO_LON - La longitud del campo no puede ser inferior a 5"}},
        {"a negative counter", QStringLiteral("A|-3|X|TXT|4\n"), {}, {"Campo|CPO_CON - Dato No Numérico, Ni Guión"}},
        {"the separator in a description",
         QStringLiteral("A|1|X|TXT|2\n"),
         [](clsProcesadorFicheros& p) {
             // All the attributes of the field are passed, and only the description carries the
             // separator. Written as it is, "uno | dos" would load back as two items and push
             // every later attribute one place on.
             ColeccionTextos d;
             for (const auto& [k, v] :
                  std::initializer_list<std::pair<const char*, const char*>>{{"CPO_CON", "1"},
                                                                             {"CPO_NOM", "X"},
                                                                             {"CPO_TIP", "TXT"},
                                                                             {"CPO_LON", "2"},
                                                                             {"CPO_CIE", ""},
                                                                             {"CPO_DEF", ""},
                                                                             {"CPO_DES", "uno | dos"},
                                                                             {"CPO_OBL", ""},
                                                                             {"CPO_OBJ", ""},
                                                                             {"CPO_PRO", ""},
                                                                             {"CPO_VIS", ""}})
                 d.add(QString::fromUtf8(v), QString::fromUtf8(k));
             ASSERT_TRUE(p.booABM_Campo(QStringLiteral("A"), QStringLiteral("X"), d, false));
         },
         {"Campo|El campo X del formato A no se puede guardar: el dato 'uno | dos' contiene el separador '|', un "
          "tabulador o un salto de línea."}},
        {"a table without fields, whose line would claim the next field",
         QStringLiteral("A|TAB|T|3|0\nA|1|P|TXT|1\nA|2|X|TXT|2\n"),
         {},
         {"Fichero Formato|La tabla T del formato A no tiene campos y no se puede guardar."}},
        {"a blank separator",
         QStringLiteral("A|1|X|TXT|2\n"),
         [](clsProcesadorFicheros& p) { p.strSeparador(QStringLiteral(" ")); },
         {"Guardar Formatos|El separador ' ' no sirve para guardar los formatos: debe ser un solo carácter que no sea "
          "un blanco."}},
        {"a separator of two characters",
         QStringLiteral("A|1|X|TXT|2\n"),
         [](clsProcesadorFicheros& p) { p.strSeparador(QStringLiteral("||")); },
         {"Guardar Formatos|El separador '||' no sirve para guardar los formatos: debe ser un solo carácter que no sea "
          "un blanco."}},
    };
    for (const Caso& c : casos) {
        clsProcesadorFicheros p;
        platform::ScopedMessageRecorder boxes;
        ASSERT_TRUE(booCargar(p, carpeta_, c.definicion)) << c.nombre;
        // An empty std::function throws when called, hence the test before it.
        if (c.preparar) c.preparar(p);
        // Drops the boxes of loading and preparing, so that the comparison covers the save alone.
        boxes.clear();
        // The old file is written anew for each case, so one case cannot hide behind what another
        // left there.
        const QString fichero = carpeta_.escribirAnsi(QStringLiteral("VIEJO.TXT"), antes);
        EXPECT_FALSE(p.booFormatos_Guardar(fichero)) << c.nombre;
        EXPECT_EQ(cajas(boxes), c.cajas) << c.nombre;
        EXPECT_EQ(carpeta_.bytes(QStringLiteral("VIEJO.TXT")), bytesAnsi({antes})) << c.nombre;
    }

    // A folder that is not there: the writer's box.
    clsProcesadorFicheros p;
    // This definition is valid, so the refusal comes from writing the file and not from checking
    // the formats.
    ASSERT_TRUE(booCargar(p, carpeta_, QStringLiteral("A|1|X|TXT|2\n")));
    platform::ScopedMessageRecorder boxes;
    EXPECT_FALSE(p.booFormatos_Guardar(carpeta_.ruta(QStringLiteral("no/hay/A.TXT"))));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("COL_FXT")});
}

TEST_F(GuardarFormatos, AnotherSeparatorAndAFormatWithoutMembers) {
    clsProcesadorFicheros p;
    ASSERT_TRUE(booCargar(p, carpeta_, QStringLiteral("A|1|X|TXT|2\nA|TAB|T|12|1\nA|-|C|NUM|3\n")));
    // The format is added by a call because every definition line describes a field or a table: a
    // format without members has no line that could name it.
    ASSERT_TRUE(p.booAgregarFormato(QStringLiteral("VACIO")));
    // The separator serves both loading and saving. It is changed only after the definition, which
    // is written with "|", has been read.
    p.strSeparador(QStringLiteral(";"));
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(p.booFormatos_Guardar(carpeta_.ruta(QStringLiteral("PUNTOYCOMA.TXT"))));
    const auto lineas = platform::readTextLines(carpeta_.ruta(QStringLiteral("PUNTOYCOMA.TXT")));
    ASSERT_TRUE(lineas);
    // Blank, X, the table, its field C, and the blank of VACIO make five. C belongs to T, since
    // the table's line claims one field.
    ASSERT_EQ(lineas->size(), 5);
    // The format without members is its blank line alone.
    EXPECT_EQ((*lineas)[0], QStringLiteral(" "));
    EXPECT_EQ((*lineas)[4], QStringLiteral(" "));
    auto items = [](const QString& l) {
        QStringList out;
        for (const QString& i : l.split(u';')) out << i.trimmed();
        return out;
    };
    EXPECT_EQ(items((*lineas)[1]), (QStringList{"A", "1", "X", "TXT", "2", "", "", "", "", "", ""}));
    EXPECT_EQ(items((*lineas)[2]), (QStringList{"A", "TAB", "T", "12", "1"}));
    EXPECT_EQ(items((*lineas)[3]), (QStringList{"A", "-", "C", "NUM", "3", "", "", "", "", "", ""}));
    EXPECT_FALSE(lineas->join(QString()).contains(u'|'));
    clsProcesadorFicheros leido;
    // The reader must be given the separator before it loads, as the file does not say which one
    // it uses.
    leido.strSeparador(QStringLiteral(";"));
    ASSERT_TRUE(leido.booFormatos_Cargar(carpeta_.ruta(QStringLiteral("PUNTOYCOMA.TXT"))));
    // A blank line holds no name, so VACIO does not come back and only A is there.
    ASSERT_EQ(leido.colFormatos().count(), 1);
    // The description of p has five lines: format A, field X, table T, field C and format VACIO.
    // The first four are what the file can give back.
    EXPECT_EQ(descripcion(leido), descripcion(p).mid(0, 4));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// The padding procedures of the columns: a number wider than its column
// is cut to it, except in the definition file, where a counter of six
// digits cut to five would read back as another; a text is cut only when
// asked.
TEST(AjusteTexto, ColumnsPadAndCutWhereAsked) {
    // Each row has the number, the width, the text when cut and the text when not. Zero is written
    // as blanks in both. A cut keeps the leading characters, sign included, so -123456 in five
    // gives "-1234".
    const std::tuple<int, int, const char*, const char*> derecha[] = {
        {0, 5, "     ", "     "},
        {12, 5, "   12", "   12"},
        {-5, 5, "   -5", "   -5"},
        {12345, 5, "12345", "12345"},
        {123456, 5, "12345", "123456"},
        {-123456, 5, "-1234", "-123456"},
        {7, 0, "", "7"},
    };
    for (const auto& [valor, ancho, cortado, entero] : derecha) {
        EXPECT_EQ(strAjustarDerecha(valor, static_cast<std::int16_t>(ancho)), QString::fromLatin1(cortado)) << valor;
        EXPECT_EQ(strAjustarDerechaSinCortar(valor, static_cast<std::int16_t>(ancho)), QString::fromLatin1(entero))
            << valor;
    }
    // With cutting off, a text wider than its column is written whole and pushes the rest of the
    // line along: "NUM+-" in two stays as it is, and becomes "NU" only when asked.
    const std::tuple<int, const char*, bool, const char*> izquierda[] = {
        {5, "R01", false, "R01  "}, {3, "R01", true, "R01"}, {2, "NUM+-", false, "NUM+-"},
        {2, "NUM+-", true, "NU"},   {0, "", true, ""},
    };
    for (const auto& [ancho, t, cortar, texto] : izquierda)
        EXPECT_EQ(strAjustarIzquierda(static_cast<std::int16_t>(ancho), QString::fromLatin1(t), cortar),
                  QString::fromLatin1(texto))
            << t;
}

// A save that the disk refuses half-way (here a file-size limit of the
// process) keeps the old file whole.
TEST_F(GuardarFormatos, ASaveThatFailsHalfWayKeepsTheOldFile) {
    clsProcesadorFicheros p;
    ASSERT_TRUE(booCargar(p, carpeta_, strFormatosPrueba()));
    const QString antes = QStringLiteral("lo que había");
    // The old file has to be written before the limit is set.
    const QString fichero = carpeta_.escribirAnsi(QStringLiteral("VIEJO.TXT"), antes);
    // Going over the file-size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write fails with an error instead, and the processor can report it.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit viejo{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &viejo), 0);
    rlimit corto = viejo;
    // Only the soft limit is lowered, because a process may raise that again up to its hard limit
    // without privileges. The 512 bytes must stay below the size of the saved test formats, or the
    // save would succeed.
    corto.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
    platform::ScopedMessageRecorder boxes;
    // The result is kept and checked later, so that the limit is lifted first. It holds for every
    // file the process writes, which would include the test's own output when that goes to a file.
    const bool guardado = p.booFormatos_Guardar(fichero);
    setrlimit(RLIMIT_FSIZE, &viejo);
    EXPECT_FALSE(guardado);
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("COL_FXT")});
    EXPECT_EQ(carpeta_.bytes(QStringLiteral("VIEJO.TXT")), bytesAnsi({antes}));
    // Nothing is left beside it.
    EXPECT_EQ(QDir(QFileInfo(fichero).path()).entryList({QStringLiteral("VIEJO.TXT*")}, QDir::Files),
              QStringList{QStringLiteral("VIEJO.TXT")});
}
