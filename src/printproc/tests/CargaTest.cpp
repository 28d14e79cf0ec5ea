// Loading page-layout files: records, items, pages and fields as read, and
// every malformed file reported as it should be, never a crash.
#include "printproc/ClsProcesadorImpresion.h"

#include "printproc/tests/PaginasPrueba.h"

#include "common/platform/MessageService.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextFile.h"

#include <QTemporaryDir>

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace printproc {
namespace {

// The title of the boxes for faults of the file as a whole; a fault in a single number comes under
// "Asignar Propiedades".
const QString kTituloCarga = QStringLiteral("Carga del procesador de impresión");

// Each test gets a new folder and a new processor, so no pages are left over from another test.
class CargaTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Writes the lines as a layout and returns its path. Calls without a name share one file, so
    // each call's lines take the place of the ones before.
    QString Escribir(const QStringList& p_Lineas, const QString& p_strNombre = QStringLiteral("DEF_IMP.TXT")) {
        const QString ruta = dir_.filePath(p_strNombre);
        prueba::EscribirDiseño(ruta, p_Lineas);
        return ruta;
    }
    // The field at that position of the page, 1 being the first. The page must be loaded: find
    // gives a null pointer for an unknown code, and it is dereferenced here without a check.
    const clsCampoImpresion& Campo(const QString& p_strPagina, int p_intCampo) const {
        return **(*procesador_.colPaginas().find(p_strPagina))->Campos.at(p_intCampo);
    }

    // Removed with everything in it when the test ends.
    QTemporaryDir dir_;
    ClsProcesadorImpresion procesador_;
};

TEST_F(CargaTest, ThePagesAndFieldsOfTheTestLayoutAreRead) {
    const QString ruta = dir_.filePath(QStringLiteral("PRUEBA.TXT"));
    prueba::CopiarDiseño(QStringLiteral("PRUEBA.TXT"), ruta);
    platform::ScopedMessageRecorder cajas;
    ASSERT_TRUE(procesador_.booCargar(ruta));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(u'|').toStdString();

    // An assertion and not an expectation, because the lines below dereference these pages and
    // fields.
    ASSERT_EQ(procesador_.lngNumPaginas(), 4);
    const QStringList codigos = {"01", "02", "L", "A"};
    for (int i = 0; i < codigos.size(); ++i) EXPECT_EQ(procesador_.strCodigoPagina(i + 1), codigos[i]);
    EXPECT_EQ(procesador_.lngNumCampos(QStringLiteral("01")), 12);
    EXPECT_EQ(procesador_.lngNumCampos(QStringLiteral("02")), 3);
    // The page's code is "L"; a lower-case code finds it too.
    EXPECT_EQ(procesador_.lngNumCampos(QStringLiteral("l")), 3);
    EXPECT_EQ(procesador_.lngNumCampos(QStringLiteral("A")), 0);

    const clsPagina& pagina = **procesador_.colPaginas().find(QStringLiteral("01"));
    EXPECT_EQ(pagina.strDescripcion, QStringLiteral("Página con todos los tipos"));
    EXPECT_EQ(pagina.strFichero, QStringLiteral("FONDO1.SVG"));
    EXPECT_TRUE(pagina.booVital);
    EXPECT_EQ(pagina.strTag, QStringLiteral("UNO"));
    // The processor and page pointers are set during the load; printing needs them to get from a
    // field to its page and from there to the processor.
    EXPECT_EQ(pagina.Procesador, &procesador_);
    EXPECT_FALSE((*procesador_.colPaginas().find(QStringLiteral("02")))->booVital);

    const clsCampoImpresion& campo = Campo(QStringLiteral("01"), 1);
    EXPECT_EQ(campo.strPagina, QStringLiteral("01"));
    // A field record gives the vertical position before the horizontal one: item 3 is lngPy and
    // item 4 is lngPx.
    EXPECT_EQ(campo.lngPy, 1000);
    EXPECT_EQ(campo.lngPx, 1440);
    EXPECT_EQ(campo.lngContador, 1);
    EXPECT_EQ(campo.strTipo, QStringLiteral("TXT"));
    EXPECT_EQ(campo.strAlineacion, QStringLiteral("D"));
    EXPECT_FALSE(campo.booVital);
    EXPECT_EQ(campo.lngLongitud, 10);
    EXPECT_EQ(campo.strDescripcion, QStringLiteral("Texto a la derecha"));
    EXPECT_FALSE(campo.booTabla);
    EXPECT_EQ(campo.Pagina, &pagina);

    // "c" and "n" count as "C" and "N"; every type gets its name.
    EXPECT_EQ(Campo(QStringLiteral("01"), 6).strTipo, QStringLiteral("NUM"));
    EXPECT_EQ(Campo(QStringLiteral("01"), 6).strAlineacion, QStringLiteral("C"));
    EXPECT_EQ(Campo(QStringLiteral("01"), 8).strTipo, QStringLiteral("IMP"));
    EXPECT_EQ(Campo(QStringLiteral("01"), 12).strTipo, QStringLiteral("BMP"));
    EXPECT_TRUE(Campo(QStringLiteral("02"), 1).booVital);
    EXPECT_TRUE(Campo(QStringLiteral("L"), 2).booTabla);
    EXPECT_FALSE(Campo(QStringLiteral("L"), 1).booTabla);
}

// The items of a field record, as these tests use them: 2 page, 3 and 4 position, 6 counter, 9
// type, 10 alignment, 11 vital, 14 length, 15 description, 16 list column. The letters count in
// either case, and a tab vanishes even inside a number, so "1<tab>00" is read as 100.
TEST_F(CargaTest, ItemsAreTrimmedTabsVanishAndMissingItemsAreEmpty) {
    platform::ScopedMessageRecorder cajas;
    ASSERT_TRUE(procesador_.booCargar(Escribir({
        QStringLiteral("  p @ 01 @ Primera @ a.svg @ s @ t"),
        QStringLiteral(" C @ 01 @ 1\t00 @ 2\t00 @ @ 7 @ @ @ t @ d @ s @ @ @ 5 @ Con \ttabulador @ s"),
        // Only nine items: no alignment, not vital, not a list column, length 0.
        QStringLiteral("C@01@300@400@@8@@@N"),
    })));
    const clsCampoImpresion& campo = Campo(QStringLiteral("01"), 1);
    EXPECT_EQ(campo.lngPy, 100);
    EXPECT_EQ(campo.lngPx, 200);
    EXPECT_EQ(campo.strDescripcion, QStringLiteral("Con tabulador"));
    EXPECT_TRUE(campo.booVital);
    EXPECT_TRUE(campo.booTabla);
    EXPECT_EQ(campo.strAlineacion, QStringLiteral("D"));

    // The record stops after its type, so every later item is taken as empty, which means "no" for
    // the two flags and no alignment.
    const clsCampoImpresion& corto = Campo(QStringLiteral("01"), 2);
    EXPECT_EQ(corto.strTipo, QStringLiteral("NUM"));
    EXPECT_EQ(corto.strAlineacion, QString());
    EXPECT_FALSE(corto.booVital);
    EXPECT_FALSE(corto.booTabla);
    EXPECT_EQ(corto.lngLongitud, 0);
    // The empty length is no whole number: one box, and the load goes on.
    ASSERT_EQ(cajas.requests().size(), 1u) << cajas.texts().join(u'|').toStdString();
    EXPECT_EQ(cajas.requests()[0].title, QStringLiteral("Asignar Propiedades"));
    // The lower-case "s" of the page record counts as "S".
    EXPECT_TRUE((*procesador_.colPaginas().find(QStringLiteral("01")))->booVital);
}

// Empty lines, remarks and records of an unknown letter are passed over without a box. A file with
// nothing else in it is a successful load of no pages.
TEST_F(CargaTest, AnEmptyFileAndRemarksLoadNoPages) {
    for (const QStringList& lineas : {QStringList(), QStringList{QString(), QStringLiteral("; remark"),
                                                                 QStringLiteral("X @ 01 @ no record"), QString()}}) {
        platform::ScopedMessageRecorder cajas;
        EXPECT_TRUE(procesador_.booCargar(Escribir(lineas)));
        EXPECT_EQ(procesador_.lngNumPaginas(), 0);
        EXPECT_TRUE(cajas.requests().empty());
    }
}

// The second load leaves only its own page. Asking for the fields of a page that is gone gives 0,
// and "tres" is kept in upper case but found in any.
TEST_F(CargaTest, LoadingAgainReplacesThePagesAndCodesIgnoreCase) {
    ASSERT_TRUE(procesador_.booCargar(Escribir({QStringLiteral("P@UNO@@@S"), QStringLiteral("P@DOS@@@N")}, "a.txt")));
    ASSERT_TRUE(procesador_.booCargar(Escribir({QStringLiteral("P@tres@@@S")}, "b.txt")));
    EXPECT_EQ(procesador_.lngNumPaginas(), 1);
    EXPECT_EQ(procesador_.strCodigoPagina(1), QStringLiteral("TRES"));
    EXPECT_EQ(procesador_.lngNumCampos(QStringLiteral("uno")), 0);
    EXPECT_NE(procesador_.colPaginas().find(QStringLiteral("Tres")), nullptr);
}

// Each malformed file: the box it shows (title, start of the text), whether
// the load still succeeds, and the pages and fields it leaves loaded.
struct CasoMalformado {
    // The name appears only in the trace of a failed case.
    const char* nombre;
    QStringList lineas;
    QString titulo;
    QString comienzo;
    bool cargado;
    int paginas;
    // Fields of the first page loaded; not looked at when the case leaves no page.
    int camposPrimera;
};

// Faults of structure stop the load and keep what was read before them; a bad number or an unknown
// type is shown and the load goes on. So "field of another page" keeps one field and never reaches
// "Perdido", while "bad numbers" keeps all three fields.
TEST_F(CargaTest, MalformedLayoutsAreReportedAsTheySay) {
    // The message goes on with the field's description, so the expected start includes "Importe"
    // and the words after it.
    const QString noCoincide = QStringLiteral("El Campo tiene codigo del tipo no coincidente '");
    // The second page code is written " 01 " and still counts as repeated, since items are trimmed
    // before the codes are compared. In the first case the page record after the stray field is
    // not read, which leaves no pages.
    const std::vector<CasoMalformado> casos = {
        {"field before any page",
         {QStringLiteral("C@01@100@100@@1@@@T@I@N@@@5@Suelto@N"), QStringLiteral("P@01@@@S")},
         kTituloCarga,
         QStringLiteral("El campo de la línea 1 está antes"),
         false,
         0,
         0},
        {"page code repeated",
         {QStringLiteral("P@01@@@S"), QStringLiteral("C@01@1@1@@1@@@T@I@N@@@5@A@N"), QStringLiteral("P@ 01 @@@N"),
          QStringLiteral("C@01@1@1@@2@@@T@I@N@@@5@B@N")},
         kTituloCarga,
         QStringLiteral("La página '01'"),
         false,
         1,
         1},
        {"page without code",
         {QStringLiteral("P@@Sin código@@S")},
         kTituloCarga,
         QStringLiteral("La página"),
         false,
         0,
         0},
        {"field of another page",
         {QStringLiteral("P@01@@@S"), QStringLiteral("C@01@1@1@@1@@@T@I@N@@@5@Bueno@N"),
          QStringLiteral("C@02@1@1@@2@@@T@I@N@@@5@Importe@N"), QStringLiteral("C@01@1@1@@3@@@T@I@N@@@5@Perdido@N")},
         QString(),
         noCoincide + QStringLiteral("Importe a la Pagina'"),
         false,
         1,
         1},
        {"bad numbers",
         {QStringLiteral("P@01@@@S"), QStringLiteral("C@01@mil@100@@1@@@T@I@N@@@5@A@N"),
          QStringLiteral("C@01@100@1,5@@2@@@T@I@N@@@5@B@N"), QStringLiteral("C@01@100@100@@3@@@T@I@N@@@5@C@N")},
         QStringLiteral("Asignar Propiedades"),
         QStringLiteral("No coinciden los tipos"),
         true,
         1,
         3},
        {"number too large",
         {QStringLiteral("P@01@@@S"), QStringLiteral("C@01@99999999999@100@@1@@@T@I@N@@@5@A@N")},
         QStringLiteral("Asignar Propiedades"),
         QStringLiteral("Desbordamiento"),
         true,
         1,
         1},
        {"unknown type",
         {QStringLiteral("P@01@@@S"), QStringLiteral("C@01@100@100@@1@@@ q @I@N@@@5@A@N")},
         QString(),
         QStringLiteral("El fichero tiene un campo de tipo no tratable 'q'"),
         true,
         1,
         1},
        {"line too long to split",
         {QStringLiteral("P@01@@@S"), QString(40000, u'x')},
         kTituloCarga,
         QStringLiteral("La línea 2"),
         false,
         1,
         0},
    };
    // The cases share one processor. "page without code" follows a case that leaves a page and
    // must end with none, so a load that fails has still dropped the earlier pages.
    for (const CasoMalformado& c : casos) {
        SCOPED_TRACE(c.nombre);
        platform::ScopedMessageRecorder cajas;
        EXPECT_EQ(procesador_.booCargar(Escribir(c.lineas)), c.cargado);
        // Looks for one matching box among them all, because a case may show several: "bad
        // numbers" has two unreadable items.
        bool visto = false;
        for (const auto& caja : cajas.requests())
            if (caja.title == c.titulo && caja.text.startsWith(c.comienzo)) visto = true;
        EXPECT_TRUE(visto) << cajas.titles().join(u'|').toStdString() << " / "
                           << cajas.texts().join(u'|').toStdString();
        for (const auto& caja : cajas.requests()) EXPECT_EQ(caja.kind, platform::MessageKind::Information);
        EXPECT_EQ(procesador_.lngNumPaginas(), c.paginas);
        // Only with a page loaded is there a first code to ask for.
        if (c.paginas > 0) {
            EXPECT_EQ(procesador_.lngNumCampos(procesador_.strCodigoPagina(1)), c.camposPrimera);
        }
    }
}

// A number that cannot be read leaves its member at 0 and does not end the record: the items after
// it, here the length 12 and the type "B", are still taken.
TEST_F(CargaTest, ABadNumberStaysZeroAndTheTypeIsReadAfterIt) {
    platform::ScopedMessageRecorder cajas;
    ASSERT_TRUE(procesador_.booCargar(
        Escribir({QStringLiteral("P@01@@@S"), QStringLiteral("C@01@mil@150@@x@@@B@D@N@@@12@Dibujo@N")})));
    const clsCampoImpresion& campo = Campo(QStringLiteral("01"), 1);
    EXPECT_EQ(campo.lngPy, 0);
    EXPECT_EQ(campo.lngPx, 150);
    EXPECT_EQ(campo.lngContador, 0);
    EXPECT_EQ(campo.lngLongitud, 12);
    EXPECT_EQ(campo.strTipo, QStringLiteral("BMP"));
    // One box for each bad item, in the order of the record: item 3 first, then item 6.
    EXPECT_EQ(cajas.titles(),
              QStringList({QStringLiteral("Asignar Propiedades"), QStringLiteral("Asignar Propiedades")}));
    // Each box names the item and the text it could not read.
    ASSERT_EQ(cajas.texts().size(), 2);
    EXPECT_TRUE(cajas.texts()[0].endsWith(QStringLiteral(": el elemento 3 ('mil') no es un número entero.")))
        << cajas.texts()[0].toStdString();
    EXPECT_TRUE(cajas.texts()[1].endsWith(QStringLiteral(": el elemento 6 ('x') no es un número entero.")))
        << cajas.texts()[1].toStdString();
}

// The whole 32-bit range is accepted, down to -2147483648. One above the upper limit, 2147483648,
// is refused and leaves 0; it is neither wrapped nor held at the limit.
TEST_F(CargaTest, AWholeNumberIsASignAndDigitsWithBlanksAround) {
    struct Caso {
        const char* texto;
        std::int32_t valor;
        bool leido;
    };
    // A sign alone, two signs, a sign behind the digits or a blank between digits make the text no
    // number; leading zeros do not.
    const Caso casos[] = {{"+12", 12, true},
                          {"-5", -5, true},
                          {" 7 ", 7, true},
                          {"0042", 42, true},
                          {"-2147483648", std::numeric_limits<std::int32_t>::min(), true},
                          {"+", 0, false},
                          {"-", 0, false},
                          {"1 2", 0, false},
                          {"+-3", 0, false},
                          {"3-", 0, false},
                          {"2147483648", 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        platform::ScopedMessageRecorder cajas;
        // The text goes in as item 4, so the value read shows up in lngPx; every other item is
        // valid and adds no box of its own.
        ASSERT_TRUE(procesador_.booCargar(
            Escribir({QStringLiteral("P@01@@@S"), QStringLiteral("C@01@100@") + QString::fromLatin1(c.texto) +
                                                      QStringLiteral("@@1@@@T@I@N@@@5@A@N")})));
        EXPECT_EQ(Campo(QStringLiteral("01"), 1).lngPx, c.valor);
        // A box appears exactly when the number was not read.
        EXPECT_EQ(cajas.requests().empty(), c.leido) << cajas.texts().join(u'|').toStdString();
    }
}

// The load gives false and a single box that names the file, so a caller can tell this from a file
// without pages, which loads with true.
TEST_F(CargaTest, AMissingFileIsReported) {
    platform::ScopedMessageRecorder cajas;
    EXPECT_FALSE(procesador_.booCargar(dir_.filePath(QStringLiteral("NO_EXISTE.TXT"))));
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests()[0].title, kTituloCarga);
    EXPECT_TRUE(cajas.requests()[0].text.contains(QStringLiteral("NO_EXISTE.TXT")));
}

TEST_F(CargaTest, TheFileIsFoundWithoutRegardToCaseAndReadAsWindows1252) {
    const QString ruta = Escribir({QStringLiteral("P@01@Señal Ñ@@S")}, QStringLiteral("Def_Imp.txt"));
    // "Ñ" takes one byte in the platform's encoding, where UTF-8 would need two; without this the
    // description below would prove nothing about Windows-1252.
    ASSERT_EQ(platform::encode(QStringLiteral("Ñ")).size(), 1);
    ASSERT_TRUE(procesador_.booCargar(dir_.filePath(QStringLiteral("DEF_IMP.TXT"))));
    EXPECT_EQ((*procesador_.colPaginas().at(1))->strDescripcion, QStringLiteral("Señal Ñ"));
    // The file keeps the name it was written under; the load only looks it up in another case.
    EXPECT_TRUE(QFile::exists(ruta));
}

// A line end that was not recognised would run the three records into one line, and the counts of
// two pages and one field would not come out.
TEST_F(CargaTest, LinesEndAtCarriageReturnLineFeedOrBoth) {
    for (const char* fin : {"\r\n", "\r", "\n"}) {
        const QString ruta = dir_.filePath(QStringLiteral("FINES.TXT"));
        const QString texto = QStringLiteral("P@01@@@S") + QString::fromLatin1(fin) +
                              QStringLiteral("C@01@1@2@@3@@@T@I@N@@@4@A@N") + QString::fromLatin1(fin) +
                              QStringLiteral("P@02@@@N") + QString::fromLatin1(fin);
        // Written directly, because Escribir takes lines and leaves no say in how they end.
        ASSERT_TRUE(platform::writeText(ruta, texto));
        platform::ScopedMessageRecorder cajas;
        ASSERT_TRUE(procesador_.booCargar(ruta));
        EXPECT_TRUE(cajas.requests().empty());
        EXPECT_EQ(procesador_.lngNumPaginas(), 2);
        EXPECT_EQ(procesador_.lngNumCampos(QStringLiteral("01")), 1);
    }
}

TEST_F(CargaTest, AnotherSeparatorCanBeChosenBeforeLoading) {
    // Each record is split with the separator in force while it is read, so the call must come
    // before booCargar. With "|" chosen, "@" is an ordinary character of the description.
    procesador_.strSeparadorFicheroCarga(QStringLiteral("|"));
    ASSERT_TRUE(procesador_.booCargar(Escribir({QStringLiteral("P|01|Una @ página||S")})));
    EXPECT_EQ((*procesador_.colPaginas().at(1))->strDescripcion, QStringLiteral("Una @ página"));
}

}  // namespace
}  // namespace printproc
