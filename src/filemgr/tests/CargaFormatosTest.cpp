// Definition files: the line splitter, loading (good and malformed lines),
// tables and positions, the field definition check and viewer attributes.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// A missing format throws with its name, so the test fails there and does not go on with a null
// pointer. The reference belongs to the processor and must not be used after another load.
const ClsFormato& Formato(const clsProcesadorFicheros& p, const char* nombre) {
    const auto* f = p.colFormatos().find(QString::fromLatin1(nombre));
    if (!f) throw std::runtime_error(std::string("no format ") + nombre);
    return **f;
}

// A format's members are fields or tables under one set of names, so finding the name is not
// enough: campo() is null when the member is a table.
const ClsCampo& Campo(const ClsFormato& f, const char* nombre) {
    const auto* m = f.colCampos().find(QString::fromLatin1(nombre));
    if (!m || !(*m)->campo()) throw std::runtime_error(std::string("no field ") + nombre);
    return *(*m)->campo();
}

const clsTabla& Tabla(const ClsFormato& f, const char* nombre) {
    const auto* m = f.colCampos().find(QString::fromLatin1(nombre));
    if (!m || !(*m)->tabla()) throw std::runtime_error(std::string("no table ") + nombre);
    return *(*m)->tabla();
}

// Lists the direct members in order. A table appears under its own name, and its fields do not
// appear.
QStringList nombresMiembros(const ClsFormato& f) {
    QStringList out;
    for (const auto& e : f.colCampos()) out << e.key;
    return out;
}

}  // namespace

TEST(LineSplitter, SplitsAsTheDefinitionFilesAndPageLayoutsNeedIt) {
    struct Caso {
        const char* linea;
        const char* separador;
        // The least number of items wanted, with 0 for no minimum. It pads and does not cut: "a|b"
        // with 4 gains two empty items, while "a|b|c" with 2 keeps all three.
        int campos;
        // A separator at the very end opens no further item, so "a|b|" gives two, but a blank
        // after it does and gives a third, empty one. Blanks around an item go, blanks inside it
        // stay, and tabs go wherever they are.
        QStringList esperado;
    } casos[] = {
        {"a|b|", "|", 0, {"a", "b"}},
        {"a|b| ", "|", 0, {"a", "b", ""}},
        {"|a", "|", 0, {"", "a"}},
        {" \t1 |x", "|", 0, {"1", "x"}},
        {"a\tb|c\r\n", "|", 0, {"ab", "c"}},
        {"  a  |  b c  ", "|", 0, {"a", "b c"}},
        {"a|b", "|", 4, {"a", "b", "", ""}},
        {"a|b|c", "|", 2, {"a", "b", "c"}},
        {"", "|", 3, {"", "", ""}},
        {"", "|", 0, {}},
        {"a||b", "|", 0, {"a", "", "b"}},
        // Only a one-character separator ends items.
        {"a||b", "||", 0, {"a||b"}},
        {"uno@dos", "@", 0, {"uno", "dos"}},
    };
    for (const Caso& c : casos) {
        ColeccionTextos items;
        // Put in beforehand so that the comparison fails if the splitter appends to the list
        // instead of replacing its contents.
        items.add(QStringLiteral("left over"));
        EXPECT_TRUE(clsProcesadorFicheros::booFSP_COL(QString::fromUtf8(c.linea), items, QString::fromUtf8(c.separador),
                                                      c.campos))
            << c.linea;
        EXPECT_EQ(textos(items), c.esperado) << c.linea;
    }
}

TEST(LineSplitter, PageLayoutLineOfTwoItemsGetsTwentyFiveWithAnInstance) {
    clsProcesadorFicheros p;
    ColeccionTextos items;
    ASSERT_TRUE(p.booDescomponerRegistro(QStringLiteral("TEXTO@100"), items, QStringLiteral("@"), 25));
    // The two items of the line are followed by 23 empty ones. The count is asserted because the
    // checks below read positions up to 25.
    ASSERT_EQ(items.count(), 25);
    EXPECT_EQ(items.valueAt(1), QStringLiteral("TEXTO"));
    EXPECT_EQ(items.valueAt(2), QStringLiteral("100"));
    for (int i = 3; i <= 25; ++i) EXPECT_TRUE(items.valueAt(i).isEmpty()) << i;
}

TEST(LineSplitter, LineOf32767CharactersOrMoreIsRefusedWithItsBox) {
    // The last length accepted, the first refused, and one well beyond.
    for (const int n : {32766, 32767, 40000}) {
        platform::ScopedMessageRecorder boxes;
        ColeccionTextos items;
        // The filler is n - 2 characters and "|y" adds 2, so the line is exactly n long.
        const QString linea = QString(n - 2, u'x') + QStringLiteral("|y");
        const bool ok = clsProcesadorFicheros::booFSP_COL(linea, items, QStringLiteral("|"), 0);
        if (n < 32767) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(boxes.requests().empty());
        } else {
            EXPECT_FALSE(ok) << n;
            ASSERT_EQ(boxes.titles(), QStringList{QStringLiteral("FSP_COL")}) << n;
            // The twin passes the failure on without a second box.
            EXPECT_FALSE(clsProcesadorFicheros::booDescomponerRegistro(linea, items, QStringLiteral("|"), 0));
            // One box from each of the two calls; a box added by the second function itself would
            // make three.
            EXPECT_EQ(boxes.requests().size(), 2u);
        }
    }
}

// Each test gets a folder and a processor of its own. Within a test the processor is reused, so
// consecutive loads also show that nothing remains of the one before.
class CargaFormatos : public ::testing::Test {
protected:
    CarpetaPrueba carpeta_;
    clsProcesadorFicheros proc_;
};

TEST_F(CargaFormatos, TheTestFormatFileLoadsWithEveryTypeAndATable) {
    platform::ScopedMessageRecorder boxes;
    // Asserted, because the checks that follow look up formats that exist only after a good load.
    ASSERT_TRUE(booCargar(proc_, carpeta_, strFormatosPrueba()));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();

    // Formats in the order of the file; "r01" and " R01" are R01.
    ASSERT_EQ(proc_.colFormatos().count(), 4);
    const QStringList nombres{"R01", "R02", "R03", "P00IM"};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(proc_.strNombreFormato(i), nombres[i - 1]);
    // Positions count from 1. Those outside the list answer an empty name and, as the last check
    // on boxes confirms, without a message.
    EXPECT_TRUE(proc_.strNombreFormato(5).isEmpty());
    EXPECT_TRUE(proc_.strNombreFormato(0).isEmpty());

    const ClsFormato& r01 = Formato(proc_, "R01");
    EXPECT_EQ(nombresMiembros(r01), (QStringList{"TIPO_REG", "NIF", "RELLENO", "NOMBRE", "EJERCICIO", "PERIODO"}));
    EXPECT_EQ(r01.lnglongitud(), 45);
    const ClsCampo& nombre = Campo(r01, "NOMBRE");
    EXPECT_EQ(nombre.lngContador(), 2);
    EXPECT_EQ(nombre.intLongCampo(), 25);
    EXPECT_EQ(nombre.lngPosicionInicial(), 15);
    // The final position is the one after the last character: 15 + 25 = 40, where the next field
    // starts.
    EXPECT_EQ(nombre.lngPosicionFinal(), 40);
    EXPECT_EQ(nombre.strObjeto(), QStringLiteral("DECLARANTE"));
    EXPECT_EQ(nombre.strCampoDescripcion(), QStringLiteral("Apellidos y nombre"));
    EXPECT_FALSE(nombre.booObligatorio());
    const ClsCampo& tipo = Campo(r01, "TIPO_REG");
    EXPECT_TRUE(tipo.booDefineTipo());
    EXPECT_TRUE(tipo.booObligatorio());
    // The counter column may hold a dash in place of a number, and it reads as 0.
    EXPECT_EQ(tipo.lngContador(), 0);  // "-"
    EXPECT_EQ(tipo.strCampoCiego(), QStringLiteral("R01"));
    EXPECT_FALSE(Campo(r01, "RELLENO").booImportable());
    EXPECT_TRUE(nombre.booImportable());

    // Every type with its masks, one after the other.
    const ClsFormato& r02 = Formato(proc_, "R02");
    // The twelve fields below take 99 characters and start at position 4, after the 3 of the first
    // member: 3 + 99 = 102.
    EXPECT_EQ(r02.lnglongitud(), 102);
    struct {
        const char* campo;
        const char* tipo;
        // Start and real length. Each start is the previous start plus the previous real length,
        // as in 4 + 5 = 9 and 9 + 9 = 18, so a wrong width in one type shows up in every field
        // after it.
        int inicio, real;
    } r02campos[] = {
        {"ENTERO", "NUM+-", 4, 5},     {"TIPO_A", "DEC3+-", 9, 9},      {"TIPO_B", "DEC3", 18, 8},
        {"INEMAS", "INE+", 26, 7},     {"NEMAS", "NE+", 33, 8},         {"NNEMAS", "NNE+", 41, 8},
        {"NEMASMENOS", "NE+-", 49, 7}, {"NNEMASMENOS", "NNE+-", 56, 7}, {"IMPORTE", "CENT+-", 63, 12},
        {"BASE", "CENT", 75, 11},      {"CUOTA3", "CENT3+-", 86, 10},   {"TASA3", "CENT3", 96, 7},
    };
    for (const auto& c : r02campos) {
        const ClsCampo& f = Campo(r02, c.campo);
        EXPECT_EQ(f.strTipoCampo(), QString::fromLatin1(c.tipo)) << c.campo;
        EXPECT_EQ(f.lngPosicionInicial(), c.inicio) << c.campo;
        EXPECT_EQ(f.lngLongRealCampo(), c.real) << c.campo;
    }
    EXPECT_EQ(Campo(r02, "BASE").lngContador(), 19);  // tabs inside the item vanish

    // The table of R03: 3 rows of 13 characters from position 13.
    const ClsFormato& r03 = Formato(proc_, "R03");
    EXPECT_EQ(r03.lnglongitud(), 63);
    EXPECT_TRUE(r03.booTieneTabla());
    EXPECT_FALSE(r01.booTieneTabla());
    const clsTabla& casillas = Tabla(r03, "CASILLAS");
    EXPECT_EQ(casillas.lngFilas(), 3);
    EXPECT_EQ(casillas.lngCampos(), 2);
    // The count runs down as field lines are taken, so 0 means that the table received both fields
    // it announced.
    EXPECT_EQ(casillas.intCamposEsperados, 0);
    EXPECT_EQ(casillas.lngLongitudFila(), 13);
    EXPECT_EQ(casillas.lngLongRealTabla(), 39);
    const ClsCampo& valor = **casillas.colCampos().find(QStringLiteral("VALOR"));
    // Row 1 starts at 13 and the field before VALOR takes 3 characters. Row 3 lies two rows of 13
    // further on: 16 + 26 = 42, and its 10 characters end before 52.
    EXPECT_EQ(valor.lngPosicionInicial(1), 16);
    EXPECT_EQ(valor.lngPosicionInicial(3), 42);
    EXPECT_EQ(valor.lngPosicionFinal(3), 52);
    // The member after the table starts past all its rows: 13 + 39 = 52.
    EXPECT_EQ(Campo(r03, "TOTAL").lngPosicionInicial(), 52);

    // Format and table names are found whatever their case.
    EXPECT_EQ(proc_.lngNumFilasTabla(QStringLiteral("r03"), QStringLiteral("casillas")), 3);
    EXPECT_EQ(proc_.lngLongitudCampo(QStringLiteral("R03"), QStringLiteral("CASILLAS"), QStringLiteral("VALOR")), 10);
    // An empty table name looks for the field among the format's own members. The result is the
    // declared length, 4, while the same field takes 8 characters in the record.
    EXPECT_EQ(proc_.lngLongitudCampo(QStringLiteral("R02"), QString(), QStringLiteral("NEMAS")), 4);
    EXPECT_EQ(proc_.lngContadorCampo(QStringLiteral("R01"), QStringLiteral("nombre")), 2);
    EXPECT_TRUE(boxes.requests().empty());

    ListaEntradas lista;
    EXPECT_TRUE(r03.booExiste_Si_No_Tabla(lista));
    // The second call adds to the same list, which then holds one entry for each format under its
    // name. For a format without a table the "TAB" value reads as empty.
    EXPECT_TRUE(r01.booExiste_Si_No_Tabla(lista));
    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.find(QStringLiteral("R03"))->value(QStringLiteral("TAB")), QStringLiteral("TAB"));
    EXPECT_EQ(lista.find(QStringLiteral("R03"))->value(QStringLiteral("R03")), QStringLiteral("R03"));
    EXPECT_EQ(lista.find(QStringLiteral("R01"))->value(QStringLiteral("TAB")), QString());
}

TEST_F(CargaFormatos, QueriesOnWhatIsNotThereAnswerZeroAfterTheirBox) {
    ASSERT_TRUE(booCargar(proc_, carpeta_, strFormatosPrueba()));
    struct Caso {
        std::function<std::int32_t()> consulta;
        // The titles differ in small ways, such as a trailing blank, "de" or a capital letter, and
        // those differences tell which check refused the query. They have to be kept exactly.
        const char* titulo;
    } casos[] = {
        {[&] { return proc_.lngNumFilasTabla(QString(), QStringLiteral("CASILLAS")); }, "Número Filas Tabla"},
        {[&] { return proc_.lngNumFilasTabla(QStringLiteral("R09"), QStringLiteral("CASILLAS")); },
         "Número Filas Tabla "},
        {[&] { return proc_.lngNumFilasTabla(QStringLiteral("R03"), QString()); }, "Número de Filas Tabla"},
        {[&] { return proc_.lngNumFilasTabla(QStringLiteral("R03"), QStringLiteral("OTRA")); }, "Número filas Tabla"},
        {[&] { return proc_.lngLongitudCampo(QStringLiteral("R09"), QString(), QStringLiteral("NIF")); },
         "Longitud Campo"},
        {[&] { return proc_.lngLongitudCampo(QStringLiteral("R01"), QString(), QStringLiteral("XX")); },
         "Longitud Campo"},
        {[&] {
             // Here the table exists and only the field is missing, so the failure comes from the
             // table's own lookup.
             return proc_.lngLongitudCampo(QStringLiteral("R03"), QStringLiteral("CASILLAS"), QStringLiteral("XX"));
         },
         "Longitud Campo"},
        {[&] { return proc_.lngContadorCampo(QStringLiteral("R03"), QStringLiteral("CASILLA")); }, "Contador Campo"},
    };
    for (const Caso& c : casos) {
        // A new recorder for each query, so that the count of one box belongs to that query alone.
        platform::ScopedMessageRecorder boxes;
        EXPECT_EQ(c.consulta(), 0) << c.titulo;
        ASSERT_EQ(boxes.requests().size(), 1u) << c.titulo;
        EXPECT_EQ(boxes.requests()[0].title, QString::fromUtf8(c.titulo));
    }
    platform::ScopedMessageRecorder boxes;
    // With both names empty only the format's box appears: the format name is checked first and
    // ends the query.
    EXPECT_EQ(proc_.lngNumFilasTabla(QString(), QString()), 0);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nombre de Formato vácio")});
}

// Each malformed or unusual definition: whether the load succeeds, the boxes
// it shows (title and text, in order) and what it leaves.
TEST_F(CargaFormatos, MalformedLinesAreReportedAndNeverCrash) {
    const QString dup = QStringLiteral("Esta clave ya está asociada a un elemento de esta colección.");
    // A box does not by itself mean a failed load. A repeated field, a number that overflows or a
    // table without fields is reported and the file still loads; a repeated format, an unfinished
    // table, a table row of length 0 or a line too long to split refuses the whole file.
    struct Caso {
        const char* nombre;
        // Null stands for the text built in the loop, which is too long to write out here.
        const char* texto;
        bool carga;
        // Each entry is title and text joined by a bar. Where a table announces no fields there
        // are two: one when the field line offered to it is dropped, and one when positions are
        // given and the table has no first field. Where the table's name repeats a field, the
        // table is refused and its field line then finds a plain field under that name, hence the
        // mismatch of types.
        QStringList cajas;
        QStringList formatos;  // a refused file leaves none
    } casos[] = {
        {"empty file", "", true, {}, {}},
        {"blank lines only", "   \n\n \t \n", true, {}, {}},
        {"first item empty", "|1|A|TXT|3\n  | - | B | NUM | 2\nF|1|A|TXT|3\n", true, {}, {"F"}},
        {"format repeated after another",
         "A|1|X|TXT|1\nB|1|X|TXT|1\nA|2|Y|TXT|1\n",
         false,
         {"Error del Formato|Ya hay un formato con el mismo código"},
         {}},
        {"field name repeated", "A|1|X|TXT|1\nA|2|x|NUM|2\nA|3|Y|TXT|1\n", true, {"Agregar Campo|" + dup}, {"A"}},
        {"table unfinished when the next format starts",
         "A|TAB|T|2|2\nA|-|C|NUM|1\nB|1|X|TXT|1\n",
         false,
         {"Preocesador Ficheros|La tablaTno ha sido cargado correctamente"},
         {}},
        {"table unfinished at the end of the file",
         "A|TAB|T|2|2\nA|-|C|NUM|1\n",
         false,
         {"Procesador Ficheros|La tablaTno ha sido cargado correctamente"},
         {}},
        {"table announcing no fields",
         "A|TAB|T|2|0\nA|1|LOST|TXT|1\nA|2|X|TXT|1\n",
         true,
         {"Gestor Ficheros|La tabla 'T' ya tiene los campos que necesita.",
          "Longitud Inicial Campo|No existe ningún elemento en esa posición de la colección."},
         {"A"}},
        {"table field count not a number",
         "A|TAB|T|2|dos\nA|1|LOST|TXT|1\n",
         true,
         {"Gestor Ficheros|La tabla 'T' ya tiene los campos que necesita.",
          "Longitud Inicial Campo|No existe ningún elemento en esa posición de la colección."},
         {"A"}},
        {"table name repeating a field",
         "A|1|T|TXT|1\nA|TAB|T|2|1\nA|-|C|NUM|1\nA|2|X|TXT|1\n",
         true,
         {"Agregar Tabla|" + dup, "Agregar Tabla_Campo |No coinciden los tipos"},
         {"A"}},
        {"table rows of length zero",
         "A|TAB|T|2|1\nA|-|C|NUM|0\n",
         false,
         {"Establecer posiciones iniciales|La longitud de la fila no puede ser 0 en un campo de una tabla."},
         {}},
        {"counter too large", "A|99999999999|X|TXT|1\n", true, {"Asignar Propiedades|Desbordamiento"}, {"A"}},
        {"length too large", "A|1|X|TXT|70000\n", true, {"Asignar Propiedades|Desbordamiento"}, {"A"}},
        {"line too long to split", nullptr, false, {"FSP_COL|Desbordamiento"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        platform::ScopedMessageRecorder boxes;
        // The first line is good and the second has 33000 characters, above the splitter's limit.
        // The expected empty list therefore shows that a format already read is dropped when a
        // later line fails.
        const QString texto =
            c.texto ? QString::fromUtf8(c.texto) : QStringLiteral("A|1|X|TXT|1\n") + QString(33000, u'x') + u'\n';
        // The same processor serves all the cases, so a format left over from the previous one
        // would show in the list compared below.
        EXPECT_EQ(booCargar(proc_, carpeta_, texto), c.carga);
        EXPECT_EQ(cajas(boxes), c.cajas);
        QStringList formatos;
        for (const auto& e : proc_.colFormatos()) formatos << e.key;
        EXPECT_EQ(formatos, c.formatos);
    }
}

TEST_F(CargaFormatos, WhatTheUnusualLinesLeave) {
    platform::ScopedMessageRecorder boxes;
    // Announced 0 fields: the lost line is not in the format, the table
    // takes nothing, the line after is a plain field at position 1.
    ASSERT_TRUE(booCargar(proc_, carpeta_, QStringLiteral("A|TAB|T|2|0\nA|1|LOST|TXT|1\nA|2|X|TXT|3\n")));
    // The empty table stays a member of the format although it takes no characters, and X is
    // placed as if it were not there.
    EXPECT_EQ(nombresMiembros(Formato(proc_, "A")), (QStringList{"T", "X"}));
    EXPECT_EQ(Campo(Formato(proc_, "A"), "X").lngPosicionInicial(), 1);
    EXPECT_EQ(Formato(proc_, "A").lnglongitud(), 3);

    // A table of 0 rows takes no characters either.
    ASSERT_TRUE(booCargar(proc_, carpeta_, QStringLiteral("A|1|P|TXT|2\nA|TAB|T|0|1\nA|-|C|NUM|4\nA|2|X|TXT|3\n")));
    // P takes positions 1 and 2, the table adds 0 rows of 4 characters, and X follows at 3.
    EXPECT_EQ(Campo(Formato(proc_, "A"), "X").lngPosicionInicial(), 3);
    // The table's field still gets a row 1 position, the same one as X, because fields are placed
    // without regard to the number of rows.
    EXPECT_EQ((*Tabla(Formato(proc_, "A"), "T").colCampos().find(QStringLiteral("C")))->lngPosicionInicial(1), 3);

    // "2" fields and three lines: the third is a plain field after the
    // table; a repeated name inside a table is left out but counted.
    boxes.clear();
    ASSERT_TRUE(
        booCargar(proc_, carpeta_, QStringLiteral("R01|TAB|T|3|2\nR01|-|C|NUM|2\nR01|-|C|TXT|6\nR01|9|D|NUM|1\n")));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("Agregar Campo")});
    EXPECT_EQ(Tabla(Formato(proc_, "R01"), "T").lngCampos(), 1);
    EXPECT_EQ(nombresMiembros(Formato(proc_, "R01")), (QStringList{"T", "D"}));
    // The row holds only the first C, 2 characters wide, so three rows take 6 and D starts at 1 +
    // 6 = 7. Had the refused C not been counted, D would have gone into the table.
    EXPECT_EQ(Campo(Formato(proc_, "R01"), "D").lngPosicionInicial(), 7);

    // The positions of the worked example: TXT 4, a table of 3 rows of NUM 2
    // and TXT 6, then NUM 1 at 29.
    ASSERT_TRUE(booCargar(proc_, carpeta_,
                          QStringLiteral("E|1|A|TXT|4\nE|TAB|T|3|2\nE|-|N|NUM|2\nE|-|S|TXT|6\nE|2|Z|NUM|1\n")));
    const clsTabla& t = Tabla(Formato(proc_, "E"), "T");
    const ClsCampo& n = **t.colCampos().find(QStringLiteral("N"));
    const ClsCampo& s = **t.colCampos().find(QStringLiteral("S"));
    // One row is NUM 2 plus TXT 6.
    EXPECT_EQ(t.lngLongitudFila(), 8);
    // For each row: start and end of N, then start and end of S. As an end is the position after
    // the last character, N ends where S starts, and S ends where N starts in the next row. Each
    // line is the one before plus the row length of 8.
    const int filas[][4] = {{5, 7, 7, 13}, {13, 15, 15, 21}, {21, 23, 23, 29}};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(n.lngPosicionInicial(r), filas[r - 1][0]);
        EXPECT_EQ(n.lngPosicionFinal(r), filas[r - 1][1]);
        EXPECT_EQ(s.lngPosicionInicial(r), filas[r - 1][2]);
        EXPECT_EQ(s.lngPosicionFinal(r), filas[r - 1][3]);
    }
    // The table starts at 5, after the 4 characters of A, and takes 3 rows of 8: 5 + 24 = 29. Z
    // has one character, so the format is 29 long as well.
    EXPECT_EQ(Campo(Formato(proc_, "E"), "Z").lngPosicionInicial(), 29);
    EXPECT_EQ(Formato(proc_, "E").lnglongitud(), 29);

    // Row 0 of a table field: its box and 0.
    boxes.clear();
    EXPECT_EQ(n.lngPosicionInicial(0), 0);
    EXPECT_EQ(n.lngPosicionFinal(0), 0);
    // Two boxes with the same title: asking for the end of row 0 reports the start that cannot be
    // reckoned, and no second box of its own.
    EXPECT_EQ(boxes.titles(), (QStringList{"Posición Inicial", "Posición Inicial"}));
}

TEST_F(CargaFormatos, ASecondLoadReplacesTheFirstAndAMissingFileFails) {
    ASSERT_TRUE(booCargar(proc_, carpeta_, strFormatosPrueba()));
    ASSERT_TRUE(booCargar(proc_, carpeta_, QStringLiteral("Z|1|A|TXT|1\n"), QStringLiteral("OTRO.TXT")));
    // Only the format of the second file is left, although the two files have different names: a
    // load replaces and does not add.
    ASSERT_EQ(proc_.colFormatos().count(), 1);
    EXPECT_EQ(proc_.strNombreFormato(1), QStringLiteral("Z"));

    platform::ScopedMessageRecorder boxes;
    EXPECT_FALSE(proc_.booFormatos_Cargar(carpeta_.ruta(QStringLiteral("NO_EXISTE.TXT"))));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("Carga Formatos")});
    // The formats are gone even though nothing could be read in their place, so after a failed
    // load the previous definitions are not available.
    EXPECT_EQ(proc_.colFormatos().count(), 0);

    // The file is found whatever the case of its name.
    carpeta_.escribirAnsi(QStringLiteral("F_ENT.TXT"), QStringLiteral("Z|1|A|TXT|1\n"));
    EXPECT_TRUE(proc_.booFormatos_Cargar(carpeta_.ruta(QStringLiteral("f_ent.txt"))));
    EXPECT_EQ(proc_.colFormatos().count(), 1);
}

TEST(DefinicionCampo, TheDefinitionCheckFindsWhatADescriptionLacks) {
    struct Caso {
        // Counter, name, type, length, blind value, property and object, in the order of the keys
        // given in the loop. The values stay as text because the check has to judge malformed
        // ones, such as a length of "1a" or a counter with a leading blank.
        const char *con, *nom, *tip, *lon, *cie, *pro, *obj;
        // In the order in which they are found; an empty list means that the description is
        // accepted. The signed form of a type needs one character more than the unsigned one: 6
        // against 5 for DEC3, 3 against 2 for CENT and 4 against 3 for CENT3. Property and object
        // go together: when only one is given, the finding names the other.
        QStringList hallazgos;  // "CAMPO:MENSAJE"
    } casos[] = {
        {"-", "NIF", "TXT", "9", "", "", "", {}},
        {"12", "NIF", "TXT", "9", "", "NIF", "DECLARANTE", {}},
        {"TAB", "T", "TXT", "1", "", "", "", {}},
        {"", "", "TXT", "1", "", "", "", {"CPO_CON:Falta Dato Obligatorio", "CPO_NOM:Falta Dato Obligatorio"}},
        {" 12", "X", "TXT", "1", "", "", "", {"CPO_CON:Dato No Numérico, Ni Guión"}},
        {"1", "X", "DEC3+-", "5", "abc", "", "", {"CPO_LON:La longitud del campo no puede ser inferior a 6"}},
        {"1", "X", "NUM+-", "1", "", "", "", {"CPO_LON:La longitud del campo no puede ser inferior a 2"}},
        // The shortest widths that hold each type's own form.
        {"1", "X", "DEC3", "4", "", "", "", {"CPO_LON:La longitud del campo no puede ser inferior a 5"}},
        {"1", "X", "DEC3", "5", "", "", "", {}},
        {"1", "X", "CENT", "1", "", "", "", {"CPO_LON:La longitud del campo no puede ser inferior a 2"}},
        {"1", "X", "CENT", "2", "", "", "", {}},
        {"1", "X", "CENT+-", "2", "", "", "", {"CPO_LON:La longitud del campo no puede ser inferior a 3"}},
        {"1", "X", "CENT3", "2", "", "", "", {"CPO_LON:La longitud del campo no puede ser inferior a 3"}},
        {"1", "X", "CENT3+-", "3", "", "", "", {"CPO_LON:La longitud del campo no puede ser inferior a 4"}},
        {"1", "X", "CENT3+-", "4", "", "", "", {}},
        {"1", "X", "NNE+-", "1", "", "", "", {"CPO_LON:La longitud del campo no puede ser inferior a 2"}},
        {"1", "X", "TXT", "0", "", "", "", {"CPO_LON:La longitud de un campo no puede ser 0"}},
        {"1", "X", "TXT", "", "", "", "", {"CPO_LON:La longitud de un campo no puede ser 0"}},
        {"1", "X", "TXT", "1a", "", "", "", {"CPO_LON:Dato no Numérico"}},
        {"1", "X", "NUM+-", "3", "+12", "", "", {}},
        {"1", "X", "NUM+-", "3", "12", "", "", {"CPO_CIE:Dato no Numérico con signo"}},
        {"1",
         "X",
         "NUM+-",
         "3",
         "+123",
         "",
         "",
         {"CPO_CIE:La longitud del valor ciego no puede superar la longitud del campo"}},
        {"1", "X", "DEC3", "6", "12.345", "", "", {}},
        {"1", "X", "DEC3", "6", "12.3", "", "", {"CPO_CIE:Dato no Numérico con 3 decimales"}},
        {"1", "X", "DEC3+-", "7", "+12.345", "", "", {}},
        {"1", "X", "DEC3+-", "7", "012.345", "", "", {"CPO_CIE:Dato no Numérico con 3 decimales"}},
        {"1", "X", "NUM", "3", "1a", "", "", {"CPO_CIE:Dato no Numérico"}},
        {"1", "X", "NUM", "3", "filler", "", "", {}},
        {"1", "X", "txt", "3", "", "", "", {"CPO_TIP:No se encuentra el tipo del campo 'txt'"}},
        {"1", "X", "TXT", "3", "", "NIF", "", {"CPO_OBJ:Falta Dato Obligatorio"}},
        {"1", "X", "TXT", "3", "", "", "DECLARANTE", {"CPO_PRO:Falta Dato Obligatorio"}},
    };
    platform::ScopedMessageRecorder boxes;
    for (const Caso& c : casos) {
        ColeccionTextos d;
        d.add(QStringLiteral("A"), QStringLiteral("FOR_NOM"));
        d.add(QString::fromUtf8(c.con), QStringLiteral("CPO_CON"));
        d.add(QString::fromUtf8(c.nom), QStringLiteral("CPO_NOM"));
        // Passed on as written: the type is compared with its case, so "txt" is reported as
        // unknown while "TXT" is accepted.
        d.add(QString::fromUtf8(c.tip), QStringLiteral("CPO_TIP"));
        d.add(QString::fromUtf8(c.lon), QStringLiteral("CPO_LON"));
        d.add(QString::fromUtf8(c.cie), QStringLiteral("CPO_CIE"));
        // Left empty in every case; the key must be there, but no finding depends on its text
        // here.
        d.add(QString(), QStringLiteral("CPO_DEF"));
        d.add(QString::fromUtf8(c.pro), QStringLiteral("CPO_PRO"));
        d.add(QString::fromUtf8(c.obj), QStringLiteral("CPO_OBJ"));
        ListaEntradas hallazgos;
        hallazgos.add(ColeccionTextos());  // emptied by every call
        const bool ok = ClsCampo::booValidarCampo(d, hallazgos);
        QStringList obtenido;
        for (const auto& e : hallazgos)
            obtenido << e.value.value(QStringLiteral("CAMPO")) + u':' + e.value.value(QStringLiteral("MENSAJE"));
        EXPECT_EQ(obtenido, c.hallazgos) << c.tip << " " << c.lon << " " << c.cie;
        // The return value and the list must agree: true exactly when there are no findings.
        EXPECT_EQ(ok, c.hallazgos.isEmpty());
    }
    // Findings go into the list only. A box is kept for a description that cannot be checked, as
    // in the case below.
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();

    // A description without one of its keys: a box and false.
    ColeccionTextos incompleta;
    incompleta.add(QStringLiteral("1"), QStringLiteral("CPO_CON"));
    ListaEntradas hallazgos;
    EXPECT_FALSE(ClsCampo::booValidarCampo(incompleta, hallazgos));
    // The recorder is the one used for all the cases above and was still empty, so this single
    // title comes from the incomplete description.
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("Validar Campo")});
}

TEST(DefinicionCampo, TheProcessorChecksInTheFormatNamedByTheDescription) {
    CarpetaPrueba carpeta;
    clsProcesadorFicheros proc;
    ASSERT_TRUE(booCargar(proc, carpeta, strFormatosPrueba()));
    ColeccionTextos d;
    // Every key is added with an empty text first, because a missing key makes the check fail for
    // a reason other than the one tested here.
    for (const char* k : {"CPO_CON", "CPO_NOM", "CPO_TIP", "CPO_LON", "CPO_CIE", "CPO_DEF", "CPO_PRO", "CPO_OBJ"})
        d.add(QString(), QString::fromLatin1(k));
    d.replace(QStringLiteral("CPO_CON"), QStringLiteral("-"));
    d.replace(QStringLiteral("CPO_NOM"), QStringLiteral("NIF"));
    d.replace(QStringLiteral("CPO_TIP"), QStringLiteral("TXT"));
    d.replace(QStringLiteral("CPO_LON"), QStringLiteral("9"));
    ListaEntradas hallazgos;
    platform::ScopedMessageRecorder boxes;
    EXPECT_FALSE(proc.booValidarCampo(d, hallazgos, QStringLiteral("NIF")));  // no "FOR_NOM"
    d.add(QStringLiteral("R09"), QStringLiteral("FOR_NOM"));
    // R09 is not in the loaded file, so the description names a format that the processor does not
    // have.
    EXPECT_FALSE(proc.booValidarCampo(d, hallazgos, QStringLiteral("NIF")));
    d.replace(QStringLiteral("FOR_NOM"), QStringLiteral("R01"));
    // The field description has not changed since the two refusals; only the format name has, so
    // that name alone decided them.
    EXPECT_TRUE(proc.booValidarCampo(d, hallazgos, QStringLiteral("NIF")));
    // Covers all three calls: a missing or unknown format name is answered with false and no
    // message.
    EXPECT_TRUE(boxes.requests().empty());

    ColeccionTextos tipos;
    proc.ListaTiposDeCampo(tipos);
    // The order is checked too, so a new type has to be added here at its place in the list.
    EXPECT_EQ(textos(tipos), (QStringList{"TXT", "NUM", "NUM+-", "DEC3+-", "DEC3", "INE+", "NE+", "NNE+", "NE+-",
                                          "NNE+-", "CENT+-", "CENT", "CENT3+-", "CENT3"}));
}

TEST(DefinicionCampo, ViewerAttributesAreCommaEndedWords) {
    struct Caso {
        // Only a word closed by a comma counts: "OCULTO" alone gives no word and leaves the field
        // importable, while "oculto," gives OCULTO and does not. Words are trimmed and
        // upper-cased, and empty ones between commas are skipped.
        const char* visor;
        QStringList palabras;
        bool importable;
    } casos[] = {
        {"oculto,", {"OCULTO"}, false},
        {"OCULTO", {}, true},
        {",,OCULTO,", {"OCULTO"}, false},
        {" filler , x ,", {"FILLER", "X"}, false},
        {"IMPORTACION_OCULTO,", {"IMPORTACION_OCULTO"}, false},
        {"VISIBLE,", {"VISIBLE"}, true},
        {"", {}, true},
    };
    for (const Caso& c : casos) {
        ColeccionTextos items;
        // The attributes stand near the end of a definition line, behind a run of empty items, and
        // the minimum of 14 makes sure that all positions exist even when the text is empty. The
        // blank before the text is trimmed by the splitter.
        ASSERT_TRUE(clsProcesadorFicheros::booFSP_COL(
            QStringLiteral("A|1|X|TXT|1||||||| ") + QString::fromUtf8(c.visor), items, QStringLiteral("|"), 14));
        ClsCampo campo;
        campo.AsignarPropiedades(items, false);
        ColeccionTextos palabras;
        campo.ObtenerAtributosTipoVisor(palabras);
        EXPECT_EQ(textos(palabras), c.palabras) << c.visor;
        EXPECT_EQ(campo.booImportable(), c.importable) << c.visor;
    }
    // A repeated word: one box naming the field, the words still gathered.
    ColeccionTextos items;
    clsProcesadorFicheros::booFSP_COL(QStringLiteral("A|1|X|TXT|1|||||||OCULTO,OCULTO,"), items, QStringLiteral("|"),
                                      14);
    ClsCampo campo;
    campo.AsignarPropiedades(items, false);
    platform::ScopedMessageRecorder boxes;
    ColeccionTextos palabras;
    campo.ObtenerAtributosTipoVisor(palabras);
    // The repeated word is kept once.
    EXPECT_EQ(textos(palabras), QStringList{"OCULTO"});
    ASSERT_EQ(boxes.titles(), QStringList{QStringLiteral("Obtener Atributos Tipo Visor")});
    // The text ends with the field's name, then the attributes as they were written, a bar and the
    // word that was repeated.
    EXPECT_TRUE(boxes.texts()[0].endsWith(QStringLiteral("\nX(OCULTO,OCULTO,|OCULTO)")));
}
