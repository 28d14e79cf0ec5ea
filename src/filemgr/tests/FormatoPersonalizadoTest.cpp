// Custom-format description files: loading, saving whole and one field at a
// time, replacing a field, and the calculated data.
#include "filemgr/tests/FormatoPersonalizadoPrueba.h"

#include "filemgr/clsFPFichero.h"
#include "common/platform/MessageService.h"
#include "common/platform/ProfileIni.h"

#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

// Drives `clsFPFichero` through real INI files in a scratch folder and checks three things after
// each step: the objects in memory, the text on disk and the message boxes shown. A description is
// a tree, with a file holding record types and each record type holding fields, all kept as shared
// pointers in keyed, ordered collections. Loading fills the tree and remembers the path, saving
// writes it out section by section, and `GenerarDatosCalculados` derives the numbers and record
// lengths from order and columns. Saving or replacing a single field reaches the disk just for an
// object that was loaded from a file, so several tests depend on whether `booCargar` came first.
const QString kNoCoinciden = QStringLiteral("No coinciden los tipos");

// GoogleTest builds a new fixture for each test, so files written to `carpeta_` by one test are
// not shared through this member with another. Within one test, `escribir` reuses FP.INI unless
// given another name, so a second call without a name targets the same path as the first.
class FormatoPersonalizado : public ::testing::Test {
protected:
    QString escribir(const QString& p_strTexto, const QString& p_strNombre = QStringLiteral("FP.INI")) {
        return carpeta_.escribirAnsi(p_strNombre, p_strTexto);
    }

    CarpetaPrueba carpeta_;
};

// Sets just the name and the columns; everything else keeps the defaults of a field made in memory
// (type TXT, maximum -1, not importable), which differ from what a load gives for absent keys. The
// shared pointer lets a test keep its own handle on the object after adding it to a collection.
std::shared_ptr<clsFPCampo> campoNuevo(const QString& p_strNombre, std::int32_t p_lngInicio,
                                       std::int32_t p_lngLongitud) {
    auto c = std::make_shared<clsFPCampo>();
    c->strNombre = p_strNombre;
    c->lngPosicionInicial = p_lngInicio;
    c->lnglongitud = p_lngLongitud;
    return c;
}

}  // namespace

TEST_F(FormatoPersonalizado, TheTestsDescriptionLoadsWithEveryAttributeAndItsCalculatedData) {
    const QString ruta = escribir(strFormatoPersonalizado());
    // Boxes requested while the recorder lives are kept as data for the test to compare. It is
    // declared before the load so that a box shown by `booCargar` is counted.
    platform::ScopedMessageRecorder boxes;
    clsFPFichero f;
    EXPECT_TRUE(f.strFichero().isEmpty());
    ASSERT_TRUE(f.booCargar(ruta));
    EXPECT_EQ(boxes.requests().size(), 0u) << cajas(boxes).join(u'\n').toStdString();
    EXPECT_EQ(descripcion(f), descripcionPrueba());
    EXPECT_EQ(f.strFichero(), ruta);
}

TEST_F(FormatoPersonalizado, ADescriptionSavedAndLoadedAgainIsTheSameWithItsKeysInOrder) {
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(escribir(strFormatoPersonalizado())));
    const QString copia = carpeta_.ruta(QStringLiteral("COPIA.INI"));
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(f.booGuardar(copia));
    EXPECT_EQ(f.strFichero(), carpeta_.ruta(QStringLiteral("FP.INI")));  // saving does not change it

    // A second object reads the copy, so the comparison rests on what was written to disk and not
    // on anything `f` still holds in memory.
    clsFPFichero otra;
    ASSERT_TRUE(otra.booCargar(copia));
    EXPECT_EQ(descripcion(otra), descripcionPrueba());
    EXPECT_EQ(boxes.requests().size(), 0u);

    // Pins the order as well as the names: General first, then each record type directly followed
    // by its own fields.
    EXPECT_EQ(
        platform::profileSections(copia),
        QStringList({"General", "Formato01", "Formato01_Campo01", "Formato01_Campo02", "Formato01_Campo03", "Formato02",
                     "Formato02_Campo01", "Formato02_Campo02", "Formato02_Campo03", "Formato02_Campo04",
                     "Formato02_Campo05", "Formato03", "Formato03_Campo01", "Formato03_Campo02"}));
    EXPECT_EQ(platform::profileKeys(copia, QStringLiteral("Formato02")),
              QStringList({"NOMBRE", "DES_CAS", "DES_EUS", "NUM_CAMPOS"}));
    EXPECT_EQ(platform::profileKeys(copia, QStringLiteral("Formato02_Campo02")),
              QStringList({"NOMBRE", "OBLIGATORIO", "CLAVE", "DES_CAS", "DES_EUS", "TIPO", "P_INICIAL", "LONGITUD",
                           "LMAX", "VDEF", "IMPORTABLE", "MODIFICABLE", "TAG", "CONTADOR"}));
    // "007" was held as "7" once loaded, and is written so.
    EXPECT_EQ(platform::readProfileString(copia, QStringLiteral("Formato02_Campo02"), QStringLiteral("VDEF")),
              QStringLiteral("7"));
    EXPECT_EQ(platform::readProfileString(copia, QStringLiteral("Formato01_Campo01"), QStringLiteral("VDEF")),
              QStringLiteral("CAB"));
    // False is written as an explicit N. Leaving the key out would turn it into true on the next
    // load, because an absent IMPORTABLE reads as true.
    EXPECT_EQ(platform::readProfileString(copia, QStringLiteral("Formato02_Campo05"), QStringLiteral("IMPORTABLE")),
              QStringLiteral("N"));
}

// One row per malformed or unusual description: what the load answers,
// the boxes it shows and what it leaves.
TEST_F(FormatoPersonalizado, LoadingTakesWhatItCanAndReportsTheRest) {
    // `cajas` holds "title|text" for each box in the order shown. `resultado` and `formatos` are
    // independent: a load can answer false and still leave record types behind.
    struct Caso {
        const char* nombre;
        const char* texto;  // nullptr: a path that names no file
        bool resultado;
        QStringList cajas;
        QStringList formatos;  // "name: field field ..." of what loaded
    };
    // An error inside a record type drops that whole type but not the ones after it: with
    // P_INICIAL=abc in its second field, A disappears with its three fields, while B still loads
    // and gives "B: W". A missing section is no error and leaves a nameless type without fields,
    // hence ": ". An absent NUM_CAMPOS means no fields, as in "A: ", whereas an empty one is a
    // type mismatch. For a repeated name the first type stays and the second is refused.
    const Caso casos[] = {
        {"no count of record types", "[General]\nDES_CAS=x\n", false, {"Cargar Formato|No coinciden los tipos"}, {}},
        {"no file", nullptr, false, {"Cargar Formato|No coinciden los tipos"}, {}},
        {"a count that is no number",
         "[General]\nNUM_FORMATOS=dos\n",
         false,
         {"Cargar Formato|No coinciden los tipos"},
         {}},
        {"a count far beyond any use",
         "[General]\nNUM_FORMATOS=100000000\n",
         false,
         {"Cargar Formato|El número de formatos 100000000 supera el máximo de 65536."},
         {}},
        {"a second record type without its section",
         "[General]\nNUM_FORMATOS=2\n[Formato01]\nNOMBRE=A\nNUM_CAMPOS=1\n[Formato01_Campo01]\nNOMBRE=X\n",
         true,
         {},
         {"A: X", ": "}},
        {"a column that holds letters",
         "[General]\nNUM_FORMATOS=2\n[Formato01]\nNOMBRE=A\nNUM_CAMPOS=3\n"
         "[Formato01_Campo01]\nNOMBRE=X\n[Formato01_Campo02]\nNOMBRE=Y\nP_INICIAL=abc\n[Formato01_Campo03]\nNOMBRE=Z\n"
         "[Formato02]\nNOMBRE=B\nNUM_CAMPOS=1\n[Formato02_Campo01]\nNOMBRE=W\n",
         false,
         {"Cargar campo de formato personalizado|No coinciden los tipos"},
         {"B: W"}},
        {"two fields of one name, case aside",
         "[General]\nNUM_FORMATOS=1\n[Formato01]\nNOMBRE=A\nNUM_CAMPOS=2\n"
         "[Formato01_Campo01]\nNOMBRE=Importe\n[Formato01_Campo02]\nNOMBRE=IMPORTE\n",
         false,
         {"Cargar Formato Personalizado|Esta clave ya está asociada a un elemento de esta colección."},
         {}},
        {"two record types of one name",
         "[General]\nNUM_FORMATOS=2\n[Formato01]\nNOMBRE=A\n[Formato02]\nNOMBRE=a\n",
         false,
         {"Cargar Formato|Esta clave ya está asociada a un elemento de esta colección."},
         {"A: "}},
        {"an empty count of fields",
         "[General]\nNUM_FORMATOS=1\n[Formato01]\nNOMBRE=A\nNUM_CAMPOS=\n",
         false,
         {"Cargar Formato Personalizado|No coinciden los tipos"},
         {}},
        {"a width beyond 32 bits",
         "[General]\nNUM_FORMATOS=1\n[Formato01]\nNOMBRE=A\nNUM_CAMPOS=1\n[Formato01_Campo01]\nNOMBRE=X\n"
         "LONGITUD=99999999999\n",
         false,
         {"Cargar campo de formato personalizado|Desbordamiento"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A file loaded before: a failed load keeps its path.
        clsFPFichero f;
        // Goes to a name of its own, because the row's text is written to FP.INI; with one shared
        // path the final check could not tell the old file from the new one.
        const QString previo = escribir(QStringLiteral("[General]\nNUM_FORMATOS=0\n"), QStringLiteral("PREVIO.INI"));
        ASSERT_TRUE(f.booCargar(previo));
        // NADA.INI is never written by this test, so the null row asks for a file that does not
        // exist.
        const QString ruta = c.texto ? escribir(QString::fromUtf8(c.texto)) : carpeta_.ruta(QStringLiteral("NADA.INI"));
        // Created after the earlier load, so the boxes compared below belong to this row alone.
        platform::ScopedMessageRecorder boxes;
        EXPECT_EQ(f.booCargar(ruta), c.resultado);
        EXPECT_EQ(cajas(boxes), c.cajas);
        QStringList formatos;
        // Rebuilds the "name: field field" text from the collections in their stored order, so a
        // wrong order fails as well as a missing field.
        for (const auto& e : f.colFormatos) {
            QStringList campos;
            for (const auto& k : e.value->colCampos) campos << k.value->strNombre;
            formatos << e.value->strNombre + QStringLiteral(": ") + campos.join(u' ');
        }
        EXPECT_EQ(formatos, c.formatos);
        EXPECT_EQ(f.strFichero(), c.resultado ? ruta : previo);
    }
}

TEST_F(FormatoPersonalizado, DefaultsApplyToAbsentKeysOnlyAndOnlyAnUpperCaseSIsTrue) {
    // The text mixes three situations the loader treats differently: a key that is absent, one
    // present but empty, and one with an unusable value. DES_EUS shows the first two: absent from
    // Formato01 it becomes "@", empty in Formato02 it stays empty.
    const QString ruta = escribir(QStringLiteral(
        "[General]\nNUM_FORMATOS=2\n"
        "[Formato01]\nNOMBRE=A\nNUM_CAMPOS=3\n"
        "[Formato01_Campo01]\nNOMBRE=X\nCLAVE=s\nOBLIGATORIO=S\nVDEF= r01 \n"
        "[Formato01_Campo02]\nNOMBRE=Y\nIMPORTABLE=\nMODIFICABLE=x\nTIPO=NUM\nVDEF=007\nCONTADOR=12.5abc\n"
        "[Formato01_Campo03]\nNOMBRE=Z\nTIPO=FEC\nVDEF=abc\nCONTADOR=zz\n"
        "[Formato02]\nNOMBRE=B\nDES_EUS=\n"));
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(ruta));
    // `find` gives a pointer to the stored shared pointer, hence the two dereferences. Keys are
    // matched without regard to case, so "a" finds A.
    const clsFPFormato& a = **f.colFormatos.find(QStringLiteral("a"));
    EXPECT_EQ(a.strDescripcionEUS, QStringLiteral("@"));
    const clsFPCampo& x = **a.colCampos.find(QStringLiteral("X"));
    // CLAVE=s is lower case and therefore false, while OBLIGATORIO=S just below is true.
    EXPECT_FALSE(x.booClave);
    EXPECT_TRUE(x.booObligatorio);
    EXPECT_TRUE(x.booImportable);  // absent
    EXPECT_TRUE(x.booModificable);
    EXPECT_EQ(x.strValorDefecto, QStringLiteral("R01"));
    EXPECT_EQ(x.lngLongitudMaxima, 0);  // absent LMAX reads as 0
    EXPECT_EQ(x.strDescripcionEUS, QStringLiteral("@"));
    const clsFPCampo& y = **a.colCampos.find(QStringLiteral("y"));
    EXPECT_FALSE(y.booImportable);  // present and empty
    EXPECT_FALSE(y.booModificable);
    EXPECT_EQ(y.strValorDefecto, QStringLiteral("7"));
    // The leading number 12.5 is taken and "abc" dropped; rounding a half to the even neighbour
    // gives 12, where rounding halves up would give 13.
    EXPECT_EQ(y.lngContador, 12);  // 12.5 to even
    const clsFPCampo& z = **a.colCampos.find(QStringLiteral("Z"));
    EXPECT_EQ(z.strValorDefecto, QString());  // neither text nor number
    // CONTADOR=zz has no leading number, so it reads as 0 and does not fail the load, unlike
    // letters in P_INICIAL.
    EXPECT_EQ(z.lngContador, 0);
    EXPECT_EQ((*f.colFormatos.find(QStringLiteral("B")))->strDescripcionEUS, QString());

    // A field made in memory, on the other hand.
    const clsFPCampo nuevo;
    // The opposite of the loaded field `x`, whose absent IMPORTABLE became true. Likewise the
    // maximum starts here at -1, where an absent LMAX loads as 0.
    EXPECT_FALSE(nuevo.booImportable);
    EXPECT_TRUE(nuevo.booModificable);
    EXPECT_EQ(nuevo.lngLongitudMaxima, -1);
    EXPECT_EQ(nuevo.strTipo, QStringLiteral("TXT"));
    EXPECT_EQ(nuevo.strDescripcionEUS, QStringLiteral("@"));
}

TEST_F(FormatoPersonalizado, NormalisedValuesByType) {
    struct Caso {
        const char* tipo;
        const char* valor;
        const char* esperado;
    };
    // For NUM, blanks are skipped even between digits ("1 2" gives 12), reading stops at the first
    // letter ("12A" gives 12), and needless zeros and the sign of zero go: "-0012.500" becomes
    // "-12.5" and "-0" becomes "0". The 24-digit row must come back digit for digit, which a
    // 64-bit integer or a double could not hold. Type names are case-sensitive: "txt" is not TXT
    // and gives an empty value.
    const Caso casos[] = {
        {"NUM", "007", "7"},     {"NUM", " 7", "7"},  {"NUM", "12A", "12"},
        {"NUM", "", "0"},        {"NUM", "ABC", "0"}, {"NUM", "-0012.500", "-12.5"},
        {"NUM", "1 2", "12"},    {"NUM", "-0", "0"},  {"NUM", "123456789012345678901234", "123456789012345678901234"},
        {"TXT", " r01 ", "R01"}, {"TXT", "ñu", "ÑU"}, {"TXT", "", ""},
        {"FEC", "abc", ""},      {"txt", "abc", ""},
    };
    for (const Caso& c : casos) {
        clsFPCampo campo;
        campo.strTipo = QString::fromUtf8(c.tipo);
        // Qt compares a null and an empty `QString` as equal, so the rows expecting "" accept
        // either.
        EXPECT_EQ(campo.strValorClave(QString::fromUtf8(c.valor)), QString::fromUtf8(c.esperado))
            << c.tipo << " '" << c.valor << "'";
    }
}

TEST_F(FormatoPersonalizado, SectionNamesHaveAtLeastTwoDigits) {
    clsFPFormato f;
    // Two digits are a minimum and not a fixed width: 9 is padded to 09, while 100 keeps all three
    // digits.
    const std::pair<std::int32_t, const char*> casos[] = {
        {1, "Formato01"}, {9, "Formato09"}, {99, "Formato99"}, {100, "Formato100"}, {0, "Formato00"}};
    for (const auto& [n, nombre] : casos) {
        f.lngNumero = n;
        EXPECT_EQ(f.strClaveFormatoINI(), QString::fromLatin1(nombre));
    }
    f.lngNumero = 9;
    // The field part is appended to the record type's section name, with its own number padded by
    // the same rule.
    EXPECT_EQ(clsFPCampo::strClaveCampoINI(f.strClaveFormatoINI(), 3), QStringLiteral("Formato09_Campo03"));
    EXPECT_EQ(clsFPCampo::strClaveCampoINI(QStringLiteral("Formato100"), 120), QStringLiteral("Formato100_Campo120"));
}

TEST_F(FormatoPersonalizado, AShorterDescriptionSavedOverALongerOneLeavesTheOldSectionsUnread) {
    const QString ruta = escribir(QStringLiteral(
        "[General]\nNUM_FORMATOS=1\n[Formato01]\nNOMBRE=A\nNUM_CAMPOS=5\n"
        "[Formato01_Campo01]\nNOMBRE=C1\n[Formato01_Campo02]\nNOMBRE=C2\n[Formato01_Campo03]\nNOMBRE=C3\n"
        "[Formato01_Campo04]\nNOMBRE=C4\n[Formato01_Campo05]\nNOMBRE=C5\n"));
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(ruta));
    clsFPFormato& a = **f.colFormatos.find(QStringLiteral("A"));
    // Two of five fields remain, so NUEVO is added as the third and takes over the section that
    // belonged to C3.
    for (const char* n : {"C3", "C4", "C5"}) a.colCampos.remove(QString::fromLatin1(n));
    auto nuevo = campoNuevo(QStringLiteral("NUEVO"), 1, 2);
    a.colCampos.add(nuevo, nuevo->strNombre);
    ASSERT_TRUE(f.booGuardar(ruta));

    // Saving rewrites sections 01 to 03 and removes none, so those of C4 and C5 survive on disk.
    // The reload further down stops after three fields and never reaches them.
    EXPECT_TRUE(platform::hasProfileSection(ruta, QStringLiteral("Formato01_Campo05")));
    EXPECT_EQ(platform::readProfileString(ruta, QStringLiteral("Formato01_Campo04"), QStringLiteral("NOMBRE")),
              QStringLiteral("C4"));
    EXPECT_EQ(platform::readProfileString(ruta, QStringLiteral("Formato01_Campo03"), QStringLiteral("NOMBRE")),
              QStringLiteral("NUEVO"));
    // A field never given a maximum is written with -1.
    EXPECT_EQ(platform::readProfileString(ruta, QStringLiteral("Formato01_Campo03"), QStringLiteral("LMAX")),
              QStringLiteral("-1"));
    clsFPFichero otra;
    ASSERT_TRUE(otra.booCargar(ruta));
    EXPECT_EQ((*otra.colFormatos.find(QStringLiteral("A")))->colCampos.keys(), QStringList({"C1", "C2", "NUEVO"}));
    // The explicit -1 survives the round trip because the key is written; had it been left out,
    // the load would have given 0.
    EXPECT_EQ(
        (**(*otra.colFormatos.find(QStringLiteral("A")))->colCampos.find(QStringLiteral("NUEVO"))).lngLongitudMaxima,
        -1);
}

TEST_F(FormatoPersonalizado, ReplacingAFieldKeepsItsPlaceHoldsTheCallersObjectAndRewritesItsSection) {
    const QString ruta = escribir(strFormatoPersonalizado());
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(ruta));
    auto nuevo = campoNuevo(QStringLiteral("ejercicio"), 4, 5);
    nuevo->strTipo = QStringLiteral("NUM");
    nuevo->strTag = QStringLiteral("cambiado");

    platform::ScopedMessageRecorder boxes;
    // The field to replace is found by the new object's own name, "ejercicio", matched to
    // EJERCICIO without regard to case. As `f` was loaded from `ruta`, the change is also written
    // there, with no call to `booGuardar`.
    ASSERT_TRUE(f.booModificarCampo(QStringLiteral("CAB"), nuevo));
    EXPECT_EQ(boxes.requests().size(), 0u);
    const clsFPFormato& cab = **f.colFormatos.find(QStringLiteral("CAB"));
    EXPECT_EQ(cab.colCampos.keys(), QStringList({"TIPO", "EJERCICIO", "TITULAR"}));
    // Positions count from 1, so this is the middle field. Comparing addresses proves the
    // collection holds the caller's object and not a copy.
    EXPECT_EQ(cab.colCampos.at(2)->get(), nuevo.get());
    EXPECT_EQ(nuevo->lngNumero, 2);
    // The new field ends at column 4 + 5 - 1 = 8, so the record length still comes from a field
    // that reaches further, to column 27.
    EXPECT_EQ(cab.lnglongitud(), 27);
    EXPECT_EQ(platform::readProfileString(ruta, QStringLiteral("Formato01_Campo02"), QStringLiteral("TAG")),
              QStringLiteral("cambiado"));
    EXPECT_EQ(platform::readProfileString(ruta, QStringLiteral("Formato01_Campo02"), QStringLiteral("LONGITUD")),
              QStringLiteral("5"));

    // A later change to the caller's object is the record type's change.
    nuevo->lnglongitud = 30;
    // The cast is legal because `cab` is merely a const reference to an object that is itself not
    // const. After recalculating, the field ends at 4 + 30 - 1 = 33, past the old 27, and sets the
    // new length.
    const_cast<clsFPFormato&>(cab).GenerarDatosCalculados();
    EXPECT_EQ(cab.lnglongitud(), 33);

    struct Caso {
        const char* formato;
        const char* campo;
        QStringList cajas;
    };
    // Each failure shows two boxes: first the collection's error for the missing key, then a
    // message that names the record type or field looked for. The second is the one without an
    // icon, which `mid(1)` checks below.
    const Caso casos[] = {
        {"NINGUNO",
         "TIPO",
         {"Modificar Campo|No existe ningún elemento con esa clave en la colección.",
          "Procesador de ficheros|No se pudo hallar el formato 'NINGUNO'."}},
        {"CAB",
         "NINGUNO",
         {"Modificar Campo|No existe ningún elemento con esa clave en la colección.",
          "Procesador de ficheros|No se pudo encontrar el campo 'NINGUNO' del formato 'CAB'."}},
    };
    for (const Caso& c : casos) {
        // One recorder serves the whole test, so it is emptied before each case; otherwise the
        // boxes of the first would be compared with those of the second.
        boxes.clear();
        EXPECT_FALSE(
            f.booModificarCampo(QString::fromLatin1(c.formato), campoNuevo(QString::fromLatin1(c.campo), 1, 1)));
        EXPECT_EQ(cajas(boxes), c.cajas);
        EXPECT_EQ(cajasSinIcono(boxes), c.cajas.mid(1));
    }
    EXPECT_EQ(cab.colCampos.keys(), QStringList({"TIPO", "EJERCICIO", "TITULAR"}));
}

TEST_F(FormatoPersonalizado, SavingOneFieldNeedsALoadedFileAndWritesOnlyThatSection) {
    const QString ruta = escribir(strFormatoPersonalizado());
    {
        // This object has no record types either, yet the box speaks of the file not loaded and
        // not of a missing key: the path is checked before the names are looked up.
        clsFPFichero enMemoria;
        platform::ScopedMessageRecorder boxes;
        EXPECT_FALSE(enMemoria.booGuardarCampo(QStringLiteral("CAB"), QStringLiteral("TIPO")));
        EXPECT_EQ(cajas(boxes), QStringList({"Guadar Campo: 'TIPO' del Formato 'CAB'.|No se puede guardar un campo "
                                             "sin haber cargado antes el fichero."}));
    }
    clsFPFichero f;
    ASSERT_TRUE(f.booCargar(ruta));
    clsFPFormato& det = **f.colFormatos.find(QStringLiteral("DET"));
    // Changed in memory: a field more and a new description of another.
    auto extra = campoNuevo(QStringLiteral("EXTRA"), 41, 2);
    // Added to the collection in memory alone. Memory now holds six fields while the file still
    // describes five, and the checks below rely on that difference.
    det.colCampos.insertAt(1, extra, extra->strNombre);
    (**det.colCampos.find(QStringLiteral("CONCEPTO"))).strDescripcionCAS = QStringLiteral("Concepto nuevo");
    platform::ScopedMessageRecorder boxes;
    ASSERT_TRUE(f.booGuardarCampo(QStringLiteral("det"), QStringLiteral("concepto")));
    EXPECT_EQ(boxes.requests().size(), 0u);
    // Renumbered by position first: CONCEPTO is now the fifth field.
    EXPECT_EQ(platform::readProfileString(ruta, QStringLiteral("Formato02_Campo05"), QStringLiteral("DES_CAS")),
              QStringLiteral("Concepto nuevo"));
    // Still five, because NUM_CAMPOS lies in the record type's own section and saving one field
    // does not touch it. A whole save is what brings the count up to date.
    EXPECT_EQ(platform::readProfileString(ruta, QStringLiteral("Formato02"), QStringLiteral("NUM_CAMPOS")),
              QStringLiteral("5"));
    EXPECT_EQ(platform::readProfileString(ruta, QStringLiteral("Formato02_Campo01"), QStringLiteral("NOMBRE")),
              QStringLiteral("TIPO"));

    boxes.clear();
    EXPECT_FALSE(f.booGuardarCampo(QStringLiteral("DET"), QStringLiteral("NINGUNO")));
    EXPECT_EQ(cajas(boxes), QStringList({"Guadar Campo: 'NINGUNO' del Formato 'DET'.|No existe ningún elemento con "
                                         "esa clave en la colección."}));
}

TEST_F(FormatoPersonalizado, CalculatedDataNumbersEverythingAndTakesTheLastColumnReached) {
    clsFPFichero f;
    auto a = std::make_shared<clsFPFormato>();
    a->strNombre = QStringLiteral("A");
    auto b = std::make_shared<clsFPFormato>();
    b->strNombre = QStringLiteral("B");
    // The columns are chosen so that simpler rules would fail: C1 covers 1 to 5, C2 10 to 12 and
    // C3 2 to 3. The length must be 12, neither the sum of the widths (10) nor the end of the last
    // field added (3).
    auto c1 = campoNuevo(QStringLiteral("C1"), 1, 5);
    auto c2 = campoNuevo(QStringLiteral("C2"), 10, 3);
    auto c3 = campoNuevo(QStringLiteral("C3"), 2, 2);  // overlapping, inside
    c2->booClave = true;
    for (const auto& c : {c1, c2, c3}) a->colCampos.add(c, c->strNombre);
    f.colFormatos.add(b, b->strNombre);
    f.colFormatos.add(a, a->strNombre);
    f.GenerarDatosCalculados();
    // Numbers follow the order of adding and not the names: B went in first, so it is 1 and A is
    // 2.
    EXPECT_EQ(b->lngNumero, 1);
    EXPECT_EQ(a->lngNumero, 2);
    EXPECT_EQ(a->lnglongitud(), 12);
    // A record type without fields has length 0.
    EXPECT_EQ(b->lnglongitud(), 0);
    EXPECT_EQ(c3->lngNumero, 3);
    EXPECT_EQ(c2->lngPosicionFinal(), 12);
    // A last column beyond 32 bits: the final column reads 0 and the
    // record length refuses it with a box.
    auto enorme = campoNuevo(QStringLiteral("ENORME"), 2147483647, 10);
    a->colCampos.add(enorme, enorme->strNombre);
    platform::ScopedMessageRecorder boxes;
    a->GenerarDatosCalculados();
    EXPECT_EQ(enorme->lngPosicionFinal(), 0);
    EXPECT_EQ(cajas(boxes), QStringList({"Crear Indice Campos Clave|Desbordamiento"}));
    // The overflowing field adds nothing to the length, which stays at the 12 reached by C2.
    EXPECT_EQ(a->lnglongitud(), 12);
    // A key field identifies records only through the calculated data.
    EXPECT_TRUE(a->booIdentificarRegistro(QStringLiteral("           ")));  // blank key value, "" both sides
}

TEST_F(FormatoPersonalizado, ADescriptionBuiltInMemoryIsChangedWithoutWritingAnything) {
    clsFPFichero f;
    auto t = std::make_shared<clsFPFormato>();
    t->strNombre = QStringLiteral("A");
    t->colCampos.add(campoNuevo(QStringLiteral("X"), 1, 2), QStringLiteral("X"));
    t->colCampos.add(campoNuevo(QStringLiteral("Y"), 3, 2), QStringLiteral("Y"));
    f.colFormatos.add(t, t->strNombre);
    platform::ScopedMessageRecorder boxes;
    // Replacing works without a loaded file: the change is made in memory and the answer is true.
    // The new X ends at column 9, beyond Y at 4, so the record length becomes 9.
    EXPECT_TRUE(f.booModificarCampo(QStringLiteral("a"), campoNuevo(QStringLiteral("x"), 1, 9)));
    EXPECT_EQ(t->lnglongitud(), 9);
    EXPECT_TRUE(boxes.requests().empty());
    // The folder was never written to in this test, so a single file here would mean the
    // replacement had saved something.
    EXPECT_TRUE(QDir(carpeta_.ruta(QString())).entryList(QDir::Files).isEmpty());
    // Saved, it must be loaded from that file before single fields can be.
    const QString ruta = carpeta_.ruta(QStringLiteral("NUEVO.INI"));
    ASSERT_TRUE(f.booGuardar(ruta));
    // `booGuardar` does not adopt the path it wrote to. The object still counts as not loaded,
    // which is why the `booGuardarCampo` that follows is refused until `booCargar` has run.
    EXPECT_TRUE(f.strFichero().isEmpty());
    EXPECT_FALSE(f.booGuardarCampo(QStringLiteral("A"), QStringLiteral("X")));
    ASSERT_TRUE(f.booCargar(ruta));
    // The 9 comes from disk, which shows that the field replaced in memory was the one saved.
    EXPECT_EQ((**(*f.colFormatos.find(QStringLiteral("A")))->colCampos.find(QStringLiteral("X"))).lnglongitud, 9);
}
