// The backup file byte for byte, its verification, a restore that gives the
// same rows back, and backup files that must be refused.
#include "backupmgr/clsGestorCopiaSeguridad.h"
#include "backupmgr/tests/PruebasCopia.h"

#include "extlibs/clsCompresorPkwareDcl.h"

#include "common/platform/Database.h"
#include "common/platform/TextCodec.h"
#include "common/testing/TempMainFolder.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <vector>

namespace backupmgr_tests {
namespace {

using backupmgr::AccesoPruebasGestorCopia;
using backupmgr::clsGestorCopiaSeguridad;

// Expands one whole image with the library itself, so the tests judge the backup by what comes out
// of it. A failed expansion is recorded with EXPECT because ASSERT needs a void function; the
// caller then compares whatever was expanded, which makes it report a difference too.
std::vector<std::uint8_t> explotar(const QByteArray& p_Imagen) {
    std::vector<std::uint8_t> salida;
    const auto* datos = reinterpret_cast<const std::uint8_t*>(p_Imagen.constData());
    EXPECT_EQ(dcl::explode({datos, static_cast<std::size_t>(p_Imagen.size())}, std::size_t{1} << 30, salida),
              dcl::Result::Ok);
    return salida;
}

// Copies the data, so the result stays valid after the vector is gone and can be compared with
// what was read from disk.
QByteArray bytes(const std::vector<std::uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

using CopiaTest = CarpetaCopiaTest;

// ---------------------------------------------------------------- the file

TEST_F(CopiaTest, OneFileBackupHasTheHeaderFieldByFieldAndTheImageExplodesToTheDatabase) {
    // Read before the backup is made, so the expanded image is compared with the database as it
    // was beforehand.
    const QByteArray original = leer(base_);
    const QString fichero = hacerCopia();
    EXPECT_EQ(fichero, trabajo_ + QStringLiteral("/Copia Seguridad 560 2005.KVO"));
    const QByteArray copia = leer(fichero);
    // The fixed part takes 10+40+12+10+40+6+2 = 120 bytes and each file's entry 30+15+9+9+2 = 65,
    // so one file gives a header of 185. The check is fatal because the fixed offsets below need
    // those bytes to exist.
    ASSERT_GT(copia.size(), 185);

    // The header opens with its own total length, as text padded with blanks on the right like the
    // other fields.
    EXPECT_EQ(copia.mid(0, 10), QByteArray("185       "));
    EXPECT_EQ(copia.mid(10, 40), QByteArray("COP_560/561_2005").leftJustified(40, ' '));
    // The clock decides the date and the time, so just their shape is checked: ten characters and
    // two blanks fill the field of 12, and below eight and two fill the field of 10.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}  $"))
                    .match(QString::fromLatin1(copia.mid(50, 12)))
                    .hasMatch())
        << copia.mid(50, 12).constData();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  $"))
                    .match(QString::fromLatin1(copia.mid(62, 10)))
                    .hasMatch())
        << copia.mid(62, 10).constData();
    EXPECT_EQ(copia.mid(72, 40), QByteArray("Comentario").leftJustified(40, ' '));
    EXPECT_EQ(copia.mid(112, 6), QByteArray("1     "));
    EXPECT_EQ(copia.mid(118, 2), QByteArray("\r\n"));

    // The entry of the file starts at 120. Its subfolder is blank because the database lies in the
    // working folder itself, and the name carries no leading separator.
    EXPECT_EQ(copia.mid(120, 30), QByteArray(30, ' '));
    EXPECT_EQ(copia.mid(150, 15), QByteArray("TD560W04.mdb   "));
    const QByteArray tamComp = copia.mid(165, 9);
    // The size before compression comes last in the entry, after the compressed size at 165.
    EXPECT_EQ(copia.mid(174, 9), QByteArray::number(original.size()).leftJustified(9, ' '));
    EXPECT_EQ(copia.mid(183, 2), QByteArray("\r\n"));

    const qsizetype comprimido = tamComp.trimmed().toLongLong();
    // Writing the number out again catches a field that is not one: toLongLong gives 0 for such
    // text, and "0" padded to nine would not equal the field.
    EXPECT_EQ(tamComp, QByteArray::number(comprimido).leftJustified(9, ' '));
    EXPECT_EQ(copia.size(), 185 + comprimido) << "no separator, padding or trailer";
    const QByteArray imagen = copia.mid(185);
    EXPECT_EQ(imagen.left(2), QByteArray("\x01\x06", 2)) << "ASCII literals, 4096-byte dictionary";
    EXPECT_LT(imagen.size(), original.size());
    EXPECT_EQ(bytes(explotar(imagen)), original);
    EXPECT_TRUE(restos(trabajo_).isEmpty()) << restos(trabajo_).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QDir(folder_.tempFolder()).isEmpty(QDir::Files)) << "work files are removed";
}

// The second entry repeats the layout of the first 65 bytes further on: subfolder at 120+65 = 185,
// name at 215, compressed size at 230. The header therefore ends at 120+2*65 = 250, and the two
// images follow in the order of their entries.
TEST_F(CopiaTest, TwoFilesFollowEachOtherAfterAHeaderOf250Bytes) {
    ASSERT_TRUE(QDir().mkpath(trabajo_ + QStringLiteral("/Sub")));
    QByteArray texto;
    // Two thousand similar lines give the compressor repeats to find, and the accented letters put
    // bytes above 127 into the data.
    for (int i = 0; i < 2000; ++i) texto += "Línea de datos número " + QByteArray::number(i) + "\r\n";
    ASSERT_TRUE(escribir(trabajo_ + QStringLiteral("/Sub/datos.txt"), texto));
    // Each item is "subfolder|name"; nothing before the bar means the working folder itself.
    const QString fichero = hacerCopia({QStringLiteral("|TD560W04.mdb"), QStringLiteral("Sub|datos.txt")});
    const QByteArray copia = leer(fichero);
    EXPECT_EQ(copia.mid(0, 10), QByteArray("250       "));
    EXPECT_EQ(copia.mid(112, 6), QByteArray("2     "));
    EXPECT_EQ(copia.mid(185, 30), QByteArray("Sub").leftJustified(30, ' '));
    EXPECT_EQ(copia.mid(215, 15), QByteArray("datos.txt").leftJustified(15, ' '));
    const qsizetype primera = copia.mid(165, 9).trimmed().toLongLong();
    const qsizetype segunda = copia.mid(230, 9).trimmed().toLongLong();
    // Fatal, because the two cuts below rely on the images filling the rest of the file exactly.
    ASSERT_EQ(copia.size(), 250 + primera + segunda);
    EXPECT_EQ(bytes(explotar(copia.mid(250, primera))), leer(base_));
    // Taken up to the end of the file, so a stray byte between the images or a wrong first size
    // would spoil this expansion.
    EXPECT_EQ(bytes(explotar(copia.mid(250 + primera))), texto);
}

TEST_F(CopiaTest, FixedWidthRuleAndPathJoining) {
    // Blanks around the text go first and the width is applied afterwards: "  1  " becomes "1" and
    // then five blanks. Longer text is cut on the right, and a null string gives a field full of
    // blanks.
    EXPECT_EQ(AccesoPruebasGestorCopia::strAjustar(QStringLiteral("  1  "), 6), QStringLiteral("1     "));
    EXPECT_EQ(AccesoPruebasGestorCopia::strAjustar(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(AccesoPruebasGestorCopia::strAjustar(QString(), 2), QStringLiteral("  "));
    struct Caso {
        const char* a;
        const char* b;
        const char* ruta;
    };
    // The joined path has exactly one slash between its parts, whichever side brought one. A
    // leading backslash counts as that separator, outer blanks are dropped from both parts, and an
    // empty folder still leaves the slash in front of the name.
    for (const Caso& c :
         {Caso{"/w/Datos", "\\TD560W04.mdb", "/w/Datos/TD560W04.mdb"},
          Caso{" /w/Datos/ ", " sub/x.mdb ", "/w/Datos/sub/x.mdb"}, Caso{"", "TD560W04.mdb", "/TD560W04.mdb"}})
        EXPECT_EQ(AccesoPruebasGestorCopia::strComponerRutaCopia(QString::fromUtf8(c.a), QString::fromUtf8(c.b)),
                  QString::fromUtf8(c.ruta))
            << c.a << " + " << c.b;
}

TEST_F(CopiaTest, ByteComparisonFindsSizesAndLastPartialBlock) {
    clsGestorCopiaSeguridad g;
    const QString a = folder_.root() + QStringLiteral("/a");
    const QString b = folder_.root() + QStringLiteral("/b");
    // The length is odd, so no even block size divides it and the last read of a comparison by
    // blocks comes back short.
    QByteArray grande(200'001, 'x');
    struct Caso {
        QByteArray a, b;
        bool iguales;
    };
    // Equal in size and in all but the very last byte: a comparison that skipped the short final
    // block would call these files equal.
    QByteArray ultimo = grande;
    ultimo[ultimo.size() - 1] = 'y';
    // Two empty files are equal, a common beginning is not enough when the sizes differ, and "abc"
    // against "abC" shows that letter case counts.
    for (const Caso& c : {Caso{{}, {}, true}, Caso{"abc", "abcd", false}, Caso{grande, grande, true},
                          Caso{grande, ultimo, false}, Caso{"abc", "abC", false}}) {
        ASSERT_TRUE(escribir(a, c.a));
        ASSERT_TRUE(escribir(b, c.b));
        EXPECT_EQ(AccesoPruebasGestorCopia::booCompararFicheros(g, a, b), c.iguales) << c.a.size() << " " << c.b.size();
    }
}

// Checks the comparison that reads an image from an open device, expands it and holds it against
// the source file. It has to respect both sizes it is given, since in a backup another image may
// follow directly.
TEST_F(CopiaTest, VerificationExpandsTheImageAgainstTheSource) {
    QByteArray original;
    // The text repeats after 977 rows, which makes it long and easy to compress while neighbouring
    // rows still differ.
    for (int i = 0; i < 30000; ++i) original += "fila " + QByteArray::number(i % 977) + ";";
    std::vector<std::uint8_t> imagen;
    ASSERT_EQ(dcl::implode({reinterpret_cast<const std::uint8_t*>(original.constData()),
                            static_cast<std::size_t>(original.size())},
                           dcl::LiteralMode::Ascii, 4096, imagen),
              dcl::Result::Ok);
    // The extra bytes play the part of a following image; the size passed for this one does not
    // include them.
    const QByteArray img = bytes(imagen) + "IMAGEN SIGUIENTE";
    const QString fuente = folder_.root() + QStringLiteral("/fuente");
    QByteArray ultimo = original;
    // The original ends in ';', so this changes one byte at the far end and leaves the size alone.
    ultimo[ultimo.size() - 1] = 'X';
    struct Caso {
        QByteArray fuente;
        std::int64_t tamComp, tamOrig;
        bool iguales;
    };
    const std::int64_t n = static_cast<std::int64_t>(imagen.size());
    // After the matching case come a source with a changed last byte, a declared original size one
    // byte short, a source and size of 100 bytes for an image that expands to far more, and a
    // compressed size cut by 5 so that the image ends early. Each of these must count as
    // different.
    for (const Caso& c : {Caso{original, n, original.size(), true}, Caso{ultimo, n, original.size(), false},
                          Caso{original, n, original.size() - 1, false}, Caso{original.left(100), n, 100, false},
                          Caso{original, n - 5, original.size(), false}}) {
        ASSERT_TRUE(escribir(fuente, c.fuente));
        // A new buffer for each case starts reading at position 0. The data is set before opening,
        // because QBuffer ignores setData while it is open.
        QBuffer copia;
        copia.setData(img);
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
        clsGestorCopiaSeguridad g;
        EXPECT_EQ(AccesoPruebasGestorCopia::booCompararBD(g, copia, c.tamComp, fuente, c.tamOrig), c.iguales)
            << c.fuente.size() << " " << c.tamComp << " " << c.tamOrig;
        // Holds for the failing cases as well: with n - 5, reading must stop five bytes before the
        // real end of the image.
        EXPECT_LE(copia.pos(), c.tamComp) << "nothing of the next image is read";
    }
}

// ---------------------------------------------------------------- restore

TEST_F(CopiaTest, RestoreIntoAFreshFolderGivesTheSameRows) {
    const QStringList filas = filasDe(base_);
    // Guards the comparison below: without a minimum of 14 rows, two empty lists would agree and
    // prove nothing.
    ASSERT_GE(filas.size(), 3 + 3 + 6 + 2);
    const QString fichero = hacerCopia();

    const QString otra = folder_.root() + QStringLiteral("/otro puesto");
    ASSERT_TRUE(QDir().mkpath(otra));
    // The other folder already has a database of that name, so the restore has to replace it and
    // keep the replaced one under "_bak".
    ASSERT_TRUE(crearBaseTrabajo(otra + QStringLiteral("/TD560W04.mdb"), 0, 0));
    // Starts as the opposite of the expected value, which shows that the restore really sets it.
    bool cancelado = true;
    EXPECT_TRUE(restaurar(otra, fichero, cancelado)) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(filasDe(otra + QStringLiteral("/TD560W04.mdb")), filas);
    // Stricter than the rows: the restored file is the same byte for byte.
    EXPECT_EQ(leer(otra + QStringLiteral("/TD560W04.mdb")), leer(base_));
    EXPECT_TRUE(QFileInfo::exists(otra + QStringLiteral("/_bak/TD560W041.BAK")));
    EXPECT_TRUE(restos(otra).isEmpty()) << restos(otra).join(QLatin1Char(' ')).toStdString();
}

TEST_F(CopiaTest, DateTimeAndCommentAreNeverReadBack) {
    const QString fichero = hacerCopia();
    QByteArray copia = leer(fichero);
    // Overwrites date, time and comment together, 12+10+40 = 62 bytes from offset 50 up to the
    // file count at 112. The padding counts bytes, so letters that take two still leave the length
    // at 62 and move nothing behind them.
    copia.replace(50, 62, QByteArray("lo que sea: ¿?").leftJustified(62, '#'));
    ASSERT_TRUE(escribir(fichero, copia));
    // The rows are noted before the database is replaced by a different one; finding them again
    // afterwards is what proves the restore.
    const QStringList filas = filasDe(base_);
    ASSERT_TRUE(crearBaseTrabajo(base_, 1, 0));
    bool cancelado = true;
    EXPECT_TRUE(restaurar(trabajo_, fichero, cancelado)) << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(filasDe(base_), filas);
}

// A hostile or damaged backup file: refused with its message before
// anything in the working folder changes.
struct CasoHostil {
    const char* nombre;
    // Changes the bytes of a good backup in place, so each case differs from a valid file just in
    // the damage it names.
    std::function<void(QByteArray&)> estropear;
    const char* mensaje;  // part of the text of one of the boxes
};

// Found by the test framework through the namespace of the type; without it a failing case would
// be printed as raw bytes instead of its name.
void PrintTo(const CasoHostil& c, std::ostream* os) { *os << c.nombre; }

class CopiaHostilTest : public CopiaTest, public ::testing::WithParamInterface<CasoHostil> {};

// Pads a value to the width of its field. Longer text is not cut, so it has to fit, or the
// replacement would push the following fields out of place.
QByteArray campo(const char* p_strTexto, int p_intAncho) {
    return QByteArray(p_strTexto).leftJustified(p_intAncho, ' ');
}

// Most cases overwrite a field with text of the same width, so the other offsets stay right: 120
// subfolder, 150 name, 165 compressed size, 174 original size. Cutting a third off the end leaves
// the header whole and the image short, while keeping 100 bytes ends inside the fixed 120.
const CasoHostil kCasosHostiles[] = {
    {"truncated_in_the_image", [](QByteArray& c) { c.chop(c.size() / 3); }, "le faltan datos al final"},
    {"truncated_in_the_header", [](QByteArray& c) { c.truncate(100); }, "su cabecera está dañada"},
    {"name_climbing_out", [](QByteArray& c) { c.replace(150, 15, campo("../x", 15)); }, "contiene el fichero '../x'"},
    {"subfolder_climbing_out", [](QByteArray& c) { c.replace(120, 30, campo("../..", 30)); },
     "contiene el fichero '../../"},
    {"subfolder_of_its_own", [](QByteArray& c) { c.replace(120, 30, campo("datos", 30)); },
     "contiene el fichero 'datos/"},
    {"absolute_subfolder", [](QByteArray& c) { c.replace(120, 30, campo("/etc", 30)); },
     "que no es un fichero de datos"},
    {"reference_database", [](QByteArray& c) { c.replace(150, 15, campo("TD560R04.MDB", 15)); }, "'TD560R04.MDB'"},
    {"compressed_size_beyond_the_file", [](QByteArray& c) { c.replace(165, 9, campo("999999999", 9)); },
     "le faltan datos al final"},
    {"compressed_size_not_a_number", [](QByteArray& c) { c.replace(165, 9, campo("12a", 9)); },
     "su cabecera está dañada"},
    {"header_length_wrong", [](QByteArray& c) { c.replace(0, 10, campo("186", 10)); }, "su cabecera está dañada"},
    {"no_file",
     [](QByteArray& c) {
         // Count and length change together, because a header without entries is 120 bytes long.
         // Otherwise the length would be refused before the missing files were noticed.
         c.replace(112, 6, campo("0", 6));
         c.replace(0, 10, campo("120", 10));
     },
     "no contiene ningún fichero"},
    {"corrupt_image",
     [](QByteArray& c) {
         // XOR with a value other than 0 changes every byte it touches. The header, the start of
         // the image and the length of the file stay as they were, so the damage shows up when the
         // image is expanded.
         for (qsizetype i = 300; i < c.size() - 10; i += 97) c[i] = static_cast<char>(c[i] ^ 0x5A);
     },
     "No se ha podido descomprimir el fichero: la copia de seguridad '"},
    {"original_size_smaller_than_the_image", [](QByteArray& c) { c.replace(174, 9, campo("1000", 9)); },
     "/hostil.KVO' está dañada"},
    {"wrong_key", [](QByteArray& c) { c.replace(10, 40, campo("COP_560/561_2004", 40)); },
     "La clave no coincide con la de ésta copia de seguridad (COP_560/561_2005)"},
    {"not_a_backup", [](QByteArray& c) { c = QByteArray(4000, 'Z'); }, "La clave no coincide"},
};

TEST_P(CopiaHostilTest, IsRefusedWithAClearMessageAndTheWorkingDatabaseUntouched) {
    const CasoHostil& caso = GetParam();
    const QString fichero = hacerCopia();
    QByteArray copia = leer(fichero);
    caso.estropear(copia);
    const QString hostil = trabajo_ + QStringLiteral("/hostil.KVO");
    // The damaged copy is written into the working folder before the folder is listed, so it
    // belongs to both listings and does not count as a change.
    ASSERT_TRUE(escribir(hostil, copia));
    const QByteArray antes = leer(base_);
    // Hidden entries are listed too, so a leftover whose name starts with a dot would also be
    // noticed.
    const QStringList carpetaAntes = QDir(trabajo_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Drops any boxes from making the backup; the text searched for below must come from the
    // restore.
    mensajes().clear();

    bool cancelado = false;
    EXPECT_FALSE(restaurar(trabajo_, hostil, cancelado, false));
    // A refusal is a failure and must not be reported as the user having cancelled.
    EXPECT_FALSE(cancelado);
    const QString textos = mensajes().texts().join(QLatin1Char('\n'));
    EXPECT_TRUE(textos.contains(QString::fromUtf8(caso.mensaje))) << textos.toStdString();
    EXPECT_EQ(leer(base_), antes);
    EXPECT_EQ(QDir(trabajo_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), carpetaAntes)
        << "no safety copy, no file beside the database";
    // Where the '../x' case would end up if its name were followed from a working folder directly
    // under the root.
    EXPECT_FALSE(QFileInfo::exists(folder_.root() + QStringLiteral("/x")));
    EXPECT_TRUE(QDir(folder_.tempFolder()).isEmpty(QDir::Files | QDir::Hidden));
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Hostiles, CopiaHostilTest, ::testing::ValuesIn(kCasosHostiles),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The images are all expanded before any database is replaced, so a fault in the last one must
// leave even the first file as it was.
TEST_F(CopiaTest, ARestoreWhoseSecondImageIsCorruptLeavesThePreviousDatabasesInPlace) {
    const QString sub = trabajo_ + QStringLiteral("/Anterior");
    ASSERT_TRUE(QDir().mkpath(sub));
    ASSERT_TRUE(crearBaseTrabajo(sub + QStringLiteral("/TD560W04.mdb"), 1, 1));
    const QStringList ficheros{QStringLiteral("|TD560W04.mdb"), QStringLiteral("Anterior|TD560W04.mdb")};
    const QString fichero = hacerCopia(ficheros);
    QByteArray copia = leer(fichero);
    // The second image begins at 250 plus the size of the first. The damage starts 50 bytes into
    // it, so the first image still expands correctly.
    const qsizetype primera = copia.mid(165, 9).trimmed().toLongLong();
    for (qsizetype i = 250 + primera + 50; i < copia.size() - 10; i += 61)
        copia[i] = static_cast<char>(copia[i] ^ 0x33);
    ASSERT_TRUE(escribir(fichero, copia));

    // The working databases now differ from the backup.
    ASSERT_TRUE(crearBaseTrabajo(base_, 5, 1));
    ASSERT_TRUE(crearBaseTrabajo(sub + QStringLiteral("/TD560W04.mdb"), 2, 2));
    // Taken after the databases were rewritten: had the first one been restored, its bytes would
    // now differ from these.
    const QByteArray antes = leer(base_);
    const QByteArray antesSub = leer(sub + QStringLiteral("/TD560W04.mdb"));
    mensajes().clear();
    bool cancelado = false;
    // The first image is previewed and accepted; the second does not expand.
    EXPECT_FALSE(restaurar(trabajo_, fichero, cancelado, true, ficheros));
    EXPECT_TRUE(mensajes().texts().contains(
        QStringLiteral("No se ha podido descomprimir el fichero: la copia de seguridad '%1' está dañada. No se ha "
                       "recuperado nada.")
            .arg(fichero)))
        << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(leer(base_), antes);
    EXPECT_EQ(leer(sub + QStringLiteral("/TD560W04.mdb")), antesSub);
    // No safety copy was made either, so the replacement had not begun.
    EXPECT_FALSE(QFileInfo::exists(trabajo_ + QStringLiteral("/_bak")));
    EXPECT_TRUE(restos(trabajo_).isEmpty()) << restos(trabajo_).join(QLatin1Char(' ')).toStdString();
}

// Here both images expand and the failure comes during the replacement, after the first file has
// already been exchanged. That file must then be undone.
TEST_F(CopiaTest, AReplacementThatFailsHalfWayPutsTheFirstFileBack) {
    const QString sub = trabajo_ + QStringLiteral("/Anterior");
    ASSERT_TRUE(QDir().mkpath(sub));
    ASSERT_TRUE(crearBaseTrabajo(sub + QStringLiteral("/TD560W04.mdb"), 1, 1));
    const QStringList ficheros{QStringLiteral("|TD560W04.mdb"), QStringLiteral("Anterior|TD560W04.mdb")};
    const QString fichero = hacerCopia(ficheros);
    // Makes the first database differ from its image, so that putting it back can be told apart
    // from leaving it restored.
    ASSERT_TRUE(crearBaseTrabajo(base_, 5, 1));
    const QByteArray antes = leer(base_);
    const QByteArray antesSub = leer(sub + QStringLiteral("/TD560W04.mdb"));
    // The second file's safety copy cannot be made: "_bak" is a file there.
    ASSERT_TRUE(escribir(sub + QStringLiteral("/_bak"), "no es una carpeta"));
    mensajes().clear();

    // The manager is driven directly here because its list of restored files is examined after the
    // restore.
    clsGestorCopiaSeguridad g;
    preparar(g, trabajo_);
    // Splits at the bar: "|TD560W04.mdb" gives an empty subfolder and the name,
    // "Anterior|TD560W04.mdb" gives both parts.
    for (const QString& f : ficheros)
        g.booAgregarFichero(f.section(QLatin1Char('|'), 0, 0), f.section(QLatin1Char('|'), 1));
    bool cancelado = false;
    {
        Guion guion;
        guion.paso(QStringLiteral("F_ELEGIR"), elegirCopia(fichero));
        EXPECT_FALSE(g.booRestaurar(cancelado));
    }
    EXPECT_TRUE(mensajes().titles().contains(QStringLiteral("Descomprimir fichero")))
        << mensajes().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(leer(base_), antes) << "the first file is put back";
    EXPECT_EQ(leer(sub + QStringLiteral("/TD560W04.mdb")), antesSub);
    // This copy holds the bytes from before the restore, which shows that the first file did reach
    // its replacement.
    EXPECT_EQ(leer(trabajo_ + QStringLiteral("/_bak/TD560W041.BAK")), antes) << "its safety copy stays";
    // A file that was put back must not be listed as restored.
    EXPECT_TRUE(g.colRestaurados().empty());
    EXPECT_TRUE(restos(trabajo_).isEmpty()) << restos(trabajo_).join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace backupmgr_tests
