// Record formats of the record-format processor imported as record types
// of a custom-format file: the mapping of their fields and types, the
// order, the formats left out, and the shipped format files imported,
// saved and used on the processor's own records.
#include "filemgr/tests/FormatoPersonalizadoPrueba.h"

#include "filemgr/ClsCampo.h"
#include "filemgr/ClsFormato.h"
#include "filemgr/clsFPFichero.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"
#include "common/platform/ProfileIni.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// Columns are split by bars: format, counter, field name, type, length, constant, an S for a
// type-defining field, description, an S for a mandatory one, and OCULTO in the twelfth. Between
// them the formats cover types with and without a direct equivalent, a table (R03) and a short
// two-field record (R02). The expected texts, positions and lengths in the tests below are worked
// out from these rows, so a change here must be carried into them.
const QString kDefinicion = QStringLiteral(
    "R01|-|TIPO|TXT|3|R01|S|Tipo de registro|S|||\n"
    "R01|10|FECHA|NUM|8|||Fecha||||\n"
    "R01|11|IMPORTE|NUM+-|10|||Importe con signo|S|||\n"
    "R01|12|TOTAL|CENT|9|||||||\n"
    "R01|13|CANTIDAD|NE+|10|||||||\n"
    "R01|14|NOTA|TXT|5|||Nota||||OCULTO,\n"
    "R02|-|TIPO|TXT|3|R02|S\n"
    "R02|1|X|TXT|2\n"
    "R03|-|TIPO|TXT|3|R03|S\n"
    "R03|TAB|LINEAS|2|1\n"
    "R03|-|L|NUM|3\n"
    "R04|-|TIPO|TXT|3|R04|S\n"
    "R04|2|N|DEC3|6\n");

// The places are filled in the order type, format, field. The field is still imported, as text, so
// this notice does not make an import return false.
const QString kNoConvertible = QStringLiteral(
    "Procesador de ficheros|Campo de tipo no convertible '%1' , se asume "
    "TEXTO.\r\n Formato: %2\r\n Campo: %3");
// R03 is the one format above with a TAB row. It is left out whole, and leaving it out does not
// fail the import either.
const QString kConTablas =
    QStringLiteral("Procesador de ficheros|No se puede importar el formato 'R03' ya que contiene tablas.");
const QString kDuplicada =
    QStringLiteral("Importar Formato|Esta clave ya está asociada a un elemento de esta colección.");

// RD_PROGRAM_DIR must be a string literal macro, because it is joined to the rest of the path at
// compile time.
QString strFicheroProcesador(const QString& p_strNombre) {
    return QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN/") + p_strNombre;
}

// Gives each test a freshly loaded processor holding R01 to R04 and a folder of its own for the
// files it saves.
class ImportarFormato : public ::testing::Test {
protected:
    void SetUp() override {
        // Takes the boxes shown while loading, so that they stay apart from those each test
        // records for itself. If the load fails, the fatal assertion keeps the test body from
        // running.
        platform::ScopedMessageRecorder boxes;
        ASSERT_TRUE(booCargar(proc_, carpeta_, kDefinicion));
    }

    CarpetaPrueba carpeta_;
    clsProcesadorFicheros proc_;
};

// A record of the processor's format with a value for every field: the
// constant of a type-defining field, else a number or a text of the
// field's position.
QString strRegistroDelProcesador(const clsProcesadorFicheros& p_Proc, const ClsFormato& p_Formato) {
    // The values carry no names: they are added in field order, one for each field, so none may be
    // skipped or the later ones would shift.
    ColeccionTextos valores;
    int i = 0;
    for (const auto& m : p_Formato.colCampos()) {
        const ClsCampo& c = *m.value->campo();
        ++i;
        // A type-defining field must carry its constant, or the record could not be recognised
        // later. Elsewhere the position makes neighbouring values differ, so a field cut at the
        // wrong place shows: the fifth field gets 5 if it is NUM, else "T5", cut to the field's
        // length so that it fits.
        if (c.booDefineTipo())
            valores.add(c.strCampoCiego());
        else if (c.strTipoCampo() == QLatin1String("NUM"))
            valores.add(QString::number(i));
        else
            valores.add(QStringLiteral("T%1").arg(i).left(c.intLongCampo()));
    }
    return p_Proc.strCOL_FTO(p_Formato.strNombre(), valores);
}

}  // namespace

// The import walks the processor's formats from the last to the first, so both the record types
// and the notices come out as R04, R03 (notice only), R02, R01. Within a format the fields keep
// their own order.
TEST_F(ImportarFormato, AllFormatsAreImportedLastFirstWithTheirFieldsMapped) {
    clsFPFichero f;
    platform::ScopedMessageRecorder boxes;
    EXPECT_TRUE(f.booImportarFormato(proc_));
    EXPECT_EQ(cajas(boxes), QStringList({kNoConvertible.arg("DEC3", "R04", "N"), kConTablas,
                                         kNoConvertible.arg("NUM+-", "R01", "IMPORTE"),
                                         kNoConvertible.arg("NE+", "R01", "CANTIDAD")}));
    EXPECT_EQ(cajasSinIcono(boxes), cajas(boxes));
    // Each position is the previous one plus its length: in R01, 1+3, 4+8, 12+10, 22+9, 31+14 and
    // 45+5 give a length of 49. CENT becomes NUM without a notice, while NUM+-, NE+ and DEC3
    // become TXT with one. A counter of "-" becomes 0, OCULTO turns imp to N, and the
    // type-defining field is the one with mod N and clave S.
    EXPECT_EQ(
        descripcion(f),
        QStringList({
            "General |  | ",
            "R04=R04 #0 Formato00 longitud 9 |  | ",
            "  TIPO=TIPO#1 TXT 1+3 lmax -1 vdef 'R04' tag '' imp S mod N obl N clave S cont 0 |  | @",
            "  N=N#2 TXT 4+6 lmax -1 vdef '' tag '' imp S mod S obl N clave N cont 2 |  | @",
            "R02=R02 #0 Formato00 longitud 5 |  | ",
            "  TIPO=TIPO#1 TXT 1+3 lmax -1 vdef 'R02' tag '' imp S mod N obl N clave S cont 0 |  | @",
            "  X=X#2 TXT 4+2 lmax -1 vdef '' tag '' imp S mod S obl N clave N cont 1 |  | @",
            "R01=R01 #0 Formato00 longitud 49 |  | ",
            "  TIPO=TIPO#1 TXT 1+3 lmax -1 vdef 'R01' tag '' imp S mod N obl S clave S cont 0 | Tipo de registro | @",
            "  FECHA=FECHA#2 NUM 4+8 lmax -1 vdef '' tag '' imp S mod S obl N clave N cont 10 | Fecha | @",
            "  IMPORTE=IMPORTE#3 TXT 12+10 lmax -1 vdef '' tag '' imp S mod S obl S clave N cont 11 | "
            "Importe con signo | @",
            "  TOTAL=TOTAL#4 NUM 22+9 lmax -1 vdef '' tag '' imp S mod S obl N clave N cont 12 |  | @",
            // A "NE+" field takes its masks: 10 digits and 4 marks.
            "  CANTIDAD=CANTIDAD#5 TXT 31+14 lmax -1 vdef '' tag '' imp S mod S obl N clave N cont 13 |  | @",
            "  NOTA=NOTA#6 TXT 45+5 lmax -1 vdef '' tag '' imp N mod S obl N clave N cont 14 | Nota | @",
        }));
    // Importing ties the object to no file; it has no file name until it gets one some other way.
    EXPECT_TRUE(f.strFichero().isEmpty());
}

TEST_F(ImportarFormato, AFormatImportedAloneShowsOnlyItsOwnNotices) {
    clsFPFichero f;
    DatosCampo lista;
    // Written in lower case on purpose: the name is matched to R04 without regard to case.
    lista.add(QStringLiteral("r04"));
    platform::ScopedMessageRecorder boxes;
    EXPECT_TRUE(f.booImportarFormato(proc_, &lista));
    EXPECT_EQ(cajas(boxes), QStringList({kNoConvertible.arg("DEC3", "R04", "N")}));
    EXPECT_EQ((**(*f.colFormatos.find(QStringLiteral("R04")))->colCampos.find(QStringLiteral("N"))).strTipo,
              QStringLiteral("TXT"));
}

// A list is followed in its own order, not last first. An entry that cannot be resolved shows a
// box and makes the result false, but the entries after it are still imported.
TEST_F(ImportarFormato, AListOfNamesAndPositionsIsImportedInItsOrder) {
    clsFPFichero f;
    DatosCampo lista;
    lista.add(QStringLiteral("R02"));
    // Positions count from 1 in the processor's own order, so 1 is R01 and 4 is R04; 9 is past the
    // end of the four formats.
    lista.add(std::int32_t{1});
    lista.add(QStringLiteral("NINGUNO"));
    lista.add(std::int32_t{9});
    // A boolean is neither a name nor a position, and is answered with the type mismatch box
    // instead of being taken as 1.
    lista.add(true);
    // Placed after the three bad entries to show that they do not stop the import.
    lista.add(std::int32_t{4});
    platform::ScopedMessageRecorder boxes;
    EXPECT_FALSE(f.booImportarFormato(proc_, &lista));
    EXPECT_EQ(f.colFormatos.keys(), QStringList({"R02", "R01", "R04"}));
    EXPECT_EQ(cajas(boxes),
              QStringList({kNoConvertible.arg("NUM+-", "R01", "IMPORTE"), kNoConvertible.arg("NE+", "R01", "CANTIDAD"),
                           "Importar Formato|No existe ningún elemento con esa clave en la colección.",
                           "Importar Formato|No existe ningún elemento en esa posición de la colección.",
                           "Importar Formato|No coinciden los tipos", kNoConvertible.arg("DEC3", "R04", "N")}));
}

TEST_F(ImportarFormato, ImportingTwiceKeepsTheFirstPassAndFails) {
    clsFPFichero f;
    // A record type already in the file must survive both passes and stay ahead of the imported
    // ones.
    auto propio = std::make_shared<clsFPFormato>();
    propio->strNombre = QStringLiteral("PROPIO");
    f.colFormatos.add(propio, propio->strNombre);
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(f.booImportarFormato(proc_));
    // Kept to compare identity and not just the key: the second pass must leave this very object
    // in place, not swap it for an equal one.
    const clsFPFormato* primero = f.colFormatos.find(QStringLiteral("R01"))->get();
    boxes.clear();
    EXPECT_FALSE(f.booImportarFormato(proc_));
    EXPECT_EQ(f.colFormatos.keys(), QStringList({"PROPIO", "R04", "R02", "R01"}));
    EXPECT_EQ(f.colFormatos.find(QStringLiteral("R01"))->get(), primero);
    // Each format is converted before it is added, so its conversion notices come up again ahead
    // of the duplicate key box. R03 gets only its table notice, since it never reaches the adding
    // step.
    EXPECT_EQ(cajas(boxes), QStringList({kNoConvertible.arg("DEC3", "R04", "N"), kDuplicada, kConTablas, kDuplicada,
                                         kNoConvertible.arg("NUM+-", "R01", "IMPORTE"),
                                         kNoConvertible.arg("NE+", "R01", "CANTIDAD"), kDuplicada}));
    // The processor is as it was.
    EXPECT_EQ(proc_.colFormatos().keys(), QStringList({"R01", "R02", "R03", "R04"}));
}

// Follows the imported types through saving and loading, then uses the loaded copy on records
// built by the processor.
TEST_F(ImportarFormato, ImportedTypesSaveWithTheLastFormatFirstAndRecogniseTheProcessorsRecords) {
    clsFPFichero f;
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(f.booImportarFormato(proc_));
    const QString ruta = carpeta_.ruta(QStringLiteral("IMPORTADO.INI"));
    ASSERT_TRUE(f.booGuardar(ruta));
    // Sections are numbered in collection order, so Formato01 is R04, the processor's last format.
    // The count is 3 because R03 was left out.
    EXPECT_EQ(platform::readProfileString(ruta, QStringLiteral("Formato01"), QStringLiteral("NOMBRE")),
              QStringLiteral("R04"));
    EXPECT_EQ(platform::readProfileString(ruta, QStringLiteral("General"), QStringLiteral("NUM_FORMATOS")),
              QStringLiteral("3"));

    clsFPFichero cargado;
    ASSERT_TRUE(cargado.booCargar(ruta));
    // Loading numbers the record types and holds identifying values
    // normalised (a number field's empty one as "0"); nothing else changes.
    f.GenerarDatosCalculados();
    for (const auto& t : f.colFormatos)
        for (const auto& c : t.value->colCampos)
            c.value->strValorDefecto = c.value->strValorClave(c.value->strValorDefecto);
    EXPECT_EQ(descripcion(cargado), descripcion(f));

    // R03 is not in the list because it has no record type to recognise it.
    for (const char* nombre : {"R01", "R02", "R04"}) {
        const ClsFormato& formato = **proc_.colFormatos().find(QString::fromLatin1(nombre));
        const QString registro = strRegistroDelProcesador(proc_, formato);
        ASSERT_FALSE(registro.isEmpty()) << nombre;
        // Left empty so that the type has to be found from the record's own key field; the call
        // writes the name it found here.
        QString tipo;
        ColeccionTextos valores;
        EXPECT_TRUE(cargado.booRecuperarValoresRegistro(registro, valores, tipo, false, true));
        EXPECT_EQ(tipo, QString::fromLatin1(nombre));
        for (const auto& m : formato.colCampos()) {
            const QString campo = m.value->campo()->strNombreCampo();
            // Both sides cut the same record, each by its own field table, so a position or length
            // that was mapped wrongly shows up as a different value.
            EXPECT_EQ(valores.value(campo),
                      proc_.strFTO_ExtraerCampo(registro, campo, QString(), 0, formato.strNombre()))
                << nombre << "/" << campo.toStdString();
        }
    }
}

// The shipped data-file formats: every one imported (none has a table or a
// type that needs converting), saved, loaded back, and recognising the
// records the processor builds.
TEST_F(ImportarFormato, TheShippedDataFileFormatsImportAndRecogniseTheirRecords) {
    const QString origen = strFicheroProcesador(QStringLiteral("F_ENT.TXT"));
    // Checked apart from the load, so that a missing file is told from one that does not parse.
    ASSERT_TRUE(QFile::exists(origen));
    clsProcesadorFicheros ent;
    ASSERT_TRUE(ent.booFormatos_Cargar(origen));
    clsFPFichero f;
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(f.booImportarFormato(ent));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
    // Equal counts mean that no format was left out, which the empty list of boxes alone would say
    // less directly.
    ASSERT_EQ(f.colFormatos.count(), ent.colFormatos().count());
    QStringList alReves = ent.colFormatos().keys();
    std::reverse(alReves.begin(), alReves.end());
    EXPECT_EQ(f.colFormatos.keys(), alReves);

    const QString ruta = carpeta_.ruta(QStringLiteral("F_ENT.INI"));
    ASSERT_TRUE(f.booGuardar(ruta));
    clsFPFichero cargado;
    ASSERT_TRUE(cargado.booCargar(ruta));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();

    const clsFPFormato& r01 = **cargado.colFormatos.find(QStringLiteral("R01"));
    EXPECT_EQ(r01.lngNumero, cargado.colFormatos.count());  // the first format, saved last
    // These lines do not name their format, so the filter finds the first field of every record
    // type that begins this way. R01 is the last type in the file, hence last() below, which needs
    // the list not to be empty.
    const QStringList r01Campos = descripcion(cargado).filter(QStringLiteral("  TIPO_REG=TIPO_REG#1 TXT 1+3"));
    ASSERT_FALSE(r01Campos.isEmpty());
    EXPECT_EQ(r01Campos.last(),
              QStringLiteral("  TIPO_REG=TIPO_REG#1 TXT 1+3 lmax -1 vdef 'R01' tag '' imp S mod N "
                             "obl S clave S cont 0 | Tipo de registro: cabecera de la declaración | @"));
    // The default value '0' comes from loading, which normalises the empty one of a number field.
    EXPECT_EQ(strDescripcionCampo(**r01.colCampos.find(QStringLiteral("EJERCICIO"))),
              QStringLiteral("EJERCICIO#4 NUM 10+4 lmax -1 vdef '0' tag '' imp S mod S obl N clave N cont 201 | "
                             "Ejercicio | @"));
    EXPECT_EQ(r01.lnglongitud(), ent.colFormatos().find(QStringLiteral("R01"))->get()->lnglongitud());

    for (const auto& e : ent.colFormatos()) {
        const ClsFormato& formato = *e.value;
        SCOPED_TRACE(formato.strNombre().toStdString());
        const QString registro = strRegistroDelProcesador(ent, formato);
        ASSERT_FALSE(registro.isEmpty());
        QString tipo;
        ColeccionTextos valores;
        ColeccionTextos errores;
        // The collected errors are printed if the record is refused, and the trace above names the
        // format being tried.
        EXPECT_TRUE(cargado.booRecuperarValoresRegistro(registro, valores, tipo, true, false, &errores))
            << textos(errores).join(u'\n').toStdString();
        EXPECT_EQ(tipo, formato.strNombre());
        EXPECT_EQ((**cargado.colFormatos.find(tipo)).lnglongitud(), formato.lnglongitud());
        for (const auto& m : formato.colCampos()) {
            const QString campo = m.value->campo()->strNombreCampo();
            EXPECT_EQ(valores.value(campo), ent.strFTO_ExtraerCampo(registro, campo, QString(), 0, formato.strNombre()))
                << campo.toStdString();
        }
    }
    // The recorder has been active since before the import, so this covers recognising the records
    // as well as importing, saving and loading.
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

// The error-file format has no type-defining field: its record type takes
// a record only when named.
TEST_F(ImportarFormato, TheShippedErrorFileFormatIsATypeWithoutKeys) {
    clsProcesadorFicheros log;
    ASSERT_TRUE(log.booFormatos_Cargar(strFicheroProcesador(QStringLiteral("F_LOG.TXT"))));
    clsFPFichero f;
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(f.booImportarFormato(log));
    ASSERT_EQ(f.colFormatos.keys(), QStringList({"ERROR"}));
    const clsFPFormato& error = **f.colFormatos.find(QStringLiteral("ERROR"));
    EXPECT_EQ(error.lnglongitud(), 110);
    const QString registro = strRegistroDelProcesador(log, **log.colFormatos().find(QStringLiteral("ERROR")));
    // The built record must fill the whole length of the format, 110 characters, before it is used
    // to test recognition.
    ASSERT_EQ(registro.size(), 110);
    EXPECT_FALSE(error.booIdentificarRegistro(registro));

    QString tipo;
    ColeccionTextos valores;
    ColeccionTextos errores;
    // With an empty type and no key field to go by, the record is refused; the reason goes into
    // the error collection and no box is shown.
    EXPECT_FALSE(f.booRecuperarValoresRegistro(registro, valores, tipo, false, false, &errores));
    EXPECT_EQ(textos(errores), QStringList({"El registro no pertenece a ninguno de los formatos posibles"}));
    tipo = QStringLiteral("ERROR");
    EXPECT_TRUE(f.booRecuperarValoresRegistro(registro, valores, tipo, true, false, &errores));
    EXPECT_EQ(valores.keys(), QStringList({"CORRELATIVO", "SEPARADOR1", "REFERENCIA", "SEPARADOR2", "CODIGO",
                                           "SEPARADOR3", "TIPO_ERROR", "SEPARADOR4", "DESCRIPCION_ERROR"}));
    // CORRELATIVO is the first field, a number filled with zeros on the left to five digits.
    // CODIGO is the fifth, so its text is "T5", filled with a blank on the right to three
    // characters.
    EXPECT_EQ(valores.value(QStringLiteral("CORRELATIVO")), QStringLiteral("00001"));
    EXPECT_EQ(valores.value(QStringLiteral("CODIGO")), QStringLiteral("T5 "));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}
