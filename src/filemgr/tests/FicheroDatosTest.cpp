// A data file listed record by record as the record sequence allows:
// blocks of "INI", one data record, and "FIR" or the next "INI".
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/FalloFicheros.h"
#include "filemgr/TransicionRegistro.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// Each format starts with a three-character TIPO that holds the format's own name, and a line is
// cut by position: DEC takes 3 + 9 characters and then two table rows of one three-character
// field, 18 in all.
const QString kFormatos = QStringLiteral(
    "INI|-|TIPO|TXT|3|INI|S\n"
    "INI|-|FECHA|TXT|8\n"
    "DEC|-|TIPO|TXT|3|DEC|S\n"
    "DEC|-|NIF|TXT|9\n"
    "DEC|TAB|LINEAS|2|1\n"
    "DEC|-|IMPORTE|NUM|3\n"
    "OTR|-|TIPO|TXT|3|OTR|S\n"
    "OTR|-|NIF|TXT|9\n"
    "FIR|-|TIPO|TXT|3|FIR|S\n"
    "FIR|-|TOTAL|NUM|3\n");

const QString kIni = QStringLiteral("INI20240131");
const QString kDec = QStringLiteral("DEC12345678Z001002");
const QString kOtr = QStringLiteral("OTRX1234567L");
const QString kFir = QStringLiteral("FIR003");
const QString kIni2 = QStringLiteral("INI20240229");
const QString kDec2 = QStringLiteral("DEC87654321X004005");

class FicheroDatos : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(booCargar(proc_, carpeta_, kFormatos)); }

    // The records listed, each by its heading's record type and its first
    // value after the type; checks that every record is a rule, its
    // heading, a rule and its values.
    QStringList listado(const QStringList& p_Lineas) {
        const QString fichero = carpeta_.escribirAnsi(QStringLiteral("DATOS.TXT"), p_Lineas.join(u'\n'));
        ColeccionDatos contenedor;
        contenedor.add(Dato(QStringLiteral("de antes")));  // emptied
        proc_.TratarFicheroDatos(fichero, contenedor);
        QStringList out;
        const QString regla(100, u'-');
        EXPECT_EQ(contenedor.count() % 4, 0);
        // Positions count from 1 and a record takes four of them, so two records start at 1 and 5.
        // The bound keeps the reads inside the container when the count is not a multiple of four.
        for (int i = 1; i + 3 <= contenedor.count(); i += 4) {
            EXPECT_EQ(strTextoDato(*contenedor.at(i)), regla);
            EXPECT_EQ(strTextoDato(*contenedor.at(i + 2)), regla);
            const ColeccionDatos* valores = contenedor.at(i + 3)->coleccion();
            // This method returns a value, so it cannot use the ASSERT macros; the failure is
            // noted and the record skipped to avoid reading through null.
            if (!valores) {
                ADD_FAILURE() << "no values";
                continue;
            }
            const QString tipo = strTextoDato(*valores->at(1));
            EXPECT_EQ(strTextoDato(*contenedor.at(i + 1)), QStringLiteral("    Formato: ") + tipo);
            out << tipo + u' ' + strTextoDato(*valores->at(2));
        }
        return out;
    }

    CarpetaPrueba carpeta_;
    clsProcesadorFicheros proc_;
};

}  // namespace

TEST(TransicionRegistro, EveryStateAndRecordType) {
    struct Caso {
        char16_t estado;
        const char* tipo;
        bool aceptado;
        char16_t nuevo;
    } casos[] = {
        {u' ', "INI", true, u'I'},  {u' ', "DEC", false, u' '},  {u' ', "FIR", false, u' '}, {u' ', "ini", false, u' '},
        {u'I', "INI", false, u'I'}, {u'I', "FIR", false, u'I'},  {u'I', "DEC", true, u'D'},  {u'I', "OTR", true, u'D'},
        {u'I', "", true, u'D'},     {u'D', "INI", true, u'I'},   {u'D', "FIR", true, u' '},  {u'D', "DEC", false, u'D'},
        {u'D', "OTR", false, u'D'}, {u'D', "FIR ", false, u'D'}, {u'X', "INI", false, u'X'}, {u'X', "FIR", false, u'X'},
    };
    for (const Caso& c : casos) {
        QChar estado(c.estado);
        EXPECT_EQ(booTransicionRegistro(QString::fromLatin1(c.tipo), estado), c.aceptado)
            << char(c.estado) << " '" << c.tipo << "'";
        EXPECT_EQ(estado, QChar(c.nuevo)) << char(c.estado) << " '" << c.tipo << "'";
    }
}

TEST_F(FicheroDatos, RecordsInOrderOutOfOrderMissingAndRepeated) {
    struct Caso {
        const char* nombre;
        QStringList lineas;
        QStringList listado;
    } casos[] = {
        {"in order", {kIni, kDec, kFir}, {"INI 20240131", "DEC 12345678Z", "FIR 003"}},
        {"two blocks, the second starting right after a data record",
         {kIni, kDec, kIni2, kOtr, kFir},
         {"INI 20240131", "DEC 12345678Z", "INI 20240229", "OTR X1234567L", "FIR 003"}},
        {"a data record repeated", {kIni, kDec, kDec2, kFir}, {"INI 20240131", "DEC 12345678Z", "FIR 003"}},
        {"another data record after one", {kIni, kDec, kOtr, kFir}, {"INI 20240131", "DEC 12345678Z", "FIR 003"}},
        {"a start repeated", {kIni, kIni2, kDec, kFir}, {"INI 20240131", "DEC 12345678Z", "FIR 003"}},
        {"a data record before any start",
         {kDec, kFir, kIni, kDec2, kFir},
         {"INI 20240131", "DEC 87654321X", "FIR 003"}},
        {"the data record missing", {kIni, kFir}, {"INI 20240131"}},
        {"the data record missing, then there", {kIni, kFir, kDec, kFir}, {"INI 20240131", "DEC 12345678Z", "FIR 003"}},
        {"the end missing", {kIni, kDec}, {"INI 20240131", "DEC 12345678Z"}},
        {"blank lines anywhere", {"", kIni, "   ", kDec, "", kFir, ""}, {"INI 20240131", "DEC 12345678Z", "FIR 003"}},
        // Identified without regard to case, but the sequence compares
        // record types exactly.
        {"a start in lower case",
         {"ini20240131", kDec, kIni, kDec, kFir},
         {"INI 20240131", "DEC 12345678Z", "FIR 003"}},
        {"a line of no format ends the listing",
         {kIni, kDec, kFir, "XYZ", kIni2, kDec2, kFir},
         {"INI 20240131", "DEC 12345678Z", "FIR 003"}},
        {"nothing", {}, {}},
    };
    // Neither a refused record nor a line of no format shows a box.
    platform::ScopedMessageRecorder boxes;
    // The rows share one processor, so a listing has to start from the blank state: the row INI,
    // FIR ends in state I, and the next row's INI would be refused if that state were carried
    // over.
    for (const Caso& c : casos) EXPECT_EQ(listado(c.lineas), c.listado) << c.nombre;
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// A record's values in the shape position parsing gives them: the texts of
// its fields and one nested collection per table row.
TEST_F(FicheroDatos, EachRecordCarriesItsValues) {
    const QString fichero = carpeta_.escribirAnsi(QStringLiteral("DATOS.TXT"), QStringList{kIni, kDec}.join(u'\n'));
    ColeccionDatos contenedor;
    proc_.TratarFicheroDatos(fichero, contenedor);
    // Two records of four entries; the values of DEC are the last entry.
    ASSERT_EQ(contenedor.count(), 8);
    const ColeccionDatos& dec = *contenedor.at(8)->coleccion();
    // TIPO, NIF and one nested collection for each of the two rows of LINEAS.
    ASSERT_EQ(dec.count(), 4);
    EXPECT_EQ(strTextoDato(*dec.at(2)), QStringLiteral("12345678Z"));
    // Values stay texts, with their leading zeros, even for a field declared NUM.
    EXPECT_EQ(strTextoDato(*dec.at(3)->coleccion()->at(1)), QStringLiteral("001"));
    EXPECT_EQ(strTextoDato(*dec.at(4)->coleccion()->at(1)), QStringLiteral("002"));
}

TEST_F(FicheroDatos, AFileThatCannotBeReadGivesOneBoxAndNothing) {
    platform::ScopedMessageRecorder boxes;
    ColeccionDatos contenedor;
    contenedor.add(Dato(QStringLiteral("de antes")));
    proc_.TratarFicheroDatos(carpeta_.ruta(QStringLiteral("NO_HAY.TXT")), contenedor);
    // The container is emptied although the read fails, so the caller is not left with an earlier
    // listing.
    EXPECT_TRUE(contenedor.isEmpty());
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("Tratamiento Datos")});
}
