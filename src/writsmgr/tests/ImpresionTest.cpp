// The text dialog, the print options and the paged text report of the
// writs, and a reply's long text printed to the "PDF" printer: every word
// of a 65,000-character text with mixed line ends comes out, in order, on
// pages whose footers count them right, in the writ's language.

#include "common/B_Utilidades_Comun.h"
#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "common/testing/GuionVentanas.h"
#include "common/testing/PalabrasPdf.h"
#include "common/testing/TempMainFolder.h"
#include "writsmgr/DialogoEscrito.h"
#include "writsmgr/F_ALEG_DOCU.h"
#include "writsmgr/F_ESCRITO.h"
#include "writsmgr/F_IMPRESORA.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsInformeBase.h"
#include "writsmgr/clsRequerimiento.h"
#include "writsmgr/tests/EscritosPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace writsmgr;

// Runs an external program to its end and returns its standard output decoded as UTF-8. A program
// that does not start, or is still running after 120000 ms, gives an empty string. The exit code
// and standard error are not looked at, so a caller notices a failed run by what is missing from
// the text.
QString strEjecutar(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess p;
    p.start(p_strPrograma, p_Argumentos);
    if (!p.waitForFinished(120000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// strTexto is both the input and the output of the dialog: it is set before show() and read back
// after the click on cmd[0]. Two lone CRs are two line ends, not one, so "a\r\rb\n" grows from 5
// to 8 characters.
TEST(TextoEscrito, EveryLineEndComesBackAsCrLfAndApostrophesAsTyped) {
    const struct {
        const char* guardado;
        const char* aceptado;
    } casos[] = {
        {"a\r\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\nb", "a\r\nb"},
        {"a\r\n\r\nb", "a\r\n\r\nb"},
        {"a\r\rb\n", "a\r\n\r\nb\r\n"},
        {"l'aval d'O'Hara", "l'aval d'O'Hara"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        F_ALEG_DOCU d;
        d.strTexto = QString::fromLatin1(c.guardado);
        d.show();
        d.cmd[0]->click();
        EXPECT_TRUE(d.booAceptar);
        EXPECT_EQ(d.strTexto, QString::fromLatin1(c.aceptado));
    }
}

TEST(TextoEscrito, TakesAtMost65000CharactersCountingALineEndAsTwo) {
    for (const bool booLineas : {false, true}) {
        SCOPED_TRACE(booLineas);
        // Both fillers run past the cap: "palabra " has 8 characters, and "linea de texto\r\n" has
        // 16, which are 14 of text and the CR LF pair.
        QString largo;
        while (largo.size() < 70000)
            largo += booLineas ? QStringLiteral("linea de texto\r\n") : QStringLiteral("palabra ");
        F_ALEG_DOCU d;
        d.strTexto = largo;
        d.show();
        d.cmd[0]->click();
        // With lines, 65000 % 16 is 8, so the expected size is 64992 + min(14, 8) = 65000. The min
        // covers a cap that would fall between CR and LF: a remainder of 15 would count as 14,
        // because half a line end is not kept.
        EXPECT_EQ(d.strTexto.size(), booLineas ? 65000 - 65000 % 16 + std::min(14, 65000 % 16) : 65000);
        // The comparison stops one character short of the end, so the last character of the
        // accepted text is not compared.
        EXPECT_TRUE(largo.startsWith(d.strTexto.left(d.strTexto.size() - 1)));
    }
}

// The edit goes straight into the text box, so strTexto can still be "guardado" after cmd[1]; it
// takes the box's content on acceptance. Language and booAlegacion are set before show(), and the
// captions are read while the window is up.
TEST(TextoEscrito, CancelKeepsNothingAndTheCaptionsFollowTheLanguage) {
    for (const char* idioma : {"C", "E"}) {
        F_ALEG_DOCU d;
        d.strIdioma = QString::fromLatin1(idioma);
        d.booAlegacion = false;
        d.strTexto = QStringLiteral("guardado");
        d.show();
        d.txtMemo->setPlainText(QStringLiteral("cambiado"));
        EXPECT_EQ(d.windowTitle(),
                  QByteArray(idioma) == "E" ? QStringLiteral("Agiria") : QStringLiteral("Documentación"));
        EXPECT_EQ(d.cmd[1]->text(),
                  QByteArray(idioma) == "E" ? QStringLiteral("&Ezeztatu") : QStringLiteral("&Cancelar"));
        d.cmd[1]->click();
        EXPECT_FALSE(d.booAceptar);
        EXPECT_EQ(d.strTexto, QStringLiteral("guardado"));
    }
}

TEST(InformeTexto, ALoneCarriageReturnEndsALineAndKeepsTheNextCharacter) {
    EXPECT_EQ(clsInformeBase::LineasTexto(QStringLiteral("ab\rcd\r\nef\ngh"), 100),
              QStringList({QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef"), QStringLiteral("gh")}));
    // TextoAColeccion must split as LineasTexto does, though it fills a caller's list and returns
    // a string, empty here. ListaLineas counts from 1: with three lines, at(2) is the second one,
    // "cd", and at(3) the last.
    ListaLineas lineas;
    EXPECT_EQ(PRINCIPAL::TextoAColeccion(lineas, QStringLiteral("ab\rcd\r\nef"), 10, 100), QString());
    ASSERT_EQ(lineas.count(), 3);
    EXPECT_EQ(*lineas.at(2), QStringLiteral("cd"));
    EXPECT_EQ(*lineas.at(3), QStringLiteral("ef"));
}

TEST(InformeTexto, CountsThePagesItPrints) {
    // Words of 51 characters: every line holds one, so the text takes
    // twice the lines an every-100-characters estimate gives.
    QString texto;
    // Two words would need 50 + 1 + 50 = 101 characters, one more than a line of 100 holds, so
    // none share a line. The letter changes with i % 26, which keeps neighbouring words distinct.
    for (int i = 0; i < 200; ++i) texto += QString(50, QChar(u'a' + i % 26)) + u' ';
    EXPECT_EQ(clsInformeBase::LineasTexto(texto, 100).size(), 200);
    // 200 lines at 65 to a page fill three pages (195 lines) and leave 5 for a fourth. Dividing
    // the 10200 characters by 100 would give 102 lines and two pages. CalcularNumeroHojas has to
    // agree with this count for the same text.
    EXPECT_EQ(clsInformeBase::intPaginas(texto, 100, 65), 4);
    EXPECT_EQ(F_ESCRITO::CalcularNumeroHojas(texto), 4);
    // An empty text has no pages at all, not one blank page.
    EXPECT_EQ(clsInformeBase::intPaginas(QString(), 100, 65), 0);
}

// Gives each test its own main folder, a recorder that keeps the message boxes for inspection, and
// initialised services printing to the PDF printer. The member order matters: servicios_ is
// declared last and so destroyed first, while the folder and the recorder still exist.
class ImpresionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be valid before the managers are initialised. A failed ASSERT here
        // makes the framework skip the test body, but TearDown still runs, so
        // LiberarObjetosGlobales may be called on services that were initialised in part or not at
        // all.
        ASSERT_TRUE(carpeta_.isValid());
        ASSERT_TRUE(PRINCIPAL::booInicializarGestores(servicios_, false)) << Cajas().join(u'\n').toStdString();
        // The printer is a single shared instance, so the selection is made again for each test
        // and does not depend on what an earlier one chose.
        ASSERT_TRUE(platform::Printer::instance().select(platform::Printer::kPdfPrinterName));
    }
    void TearDown() override { PRINCIPAL::LiberarObjetosGlobales(servicios_); }
    // One "title: text" entry per recorded box, in the order of the requests. It serves both for
    // exact comparison and as the explanation attached to failed checks.
    QStringList Cajas() const {
        QStringList out;
        for (const auto& r : cajas_.requests()) out << r.title + QStringLiteral(": ") + r.text;
        return out;
    }
    testsupport::TempMainFolder carpeta_;
    platform::ScopedMessageRecorder cajas_;
    VARGLOBAL::Servicios servicios_;
};

TEST_F(ImpresionTest, TheDraftMarkIsThereForTestBuildsOnly) {
    EXPECT_TRUE(VARGLOBAL::objImpresion(servicios_).strBorradorWMF().isEmpty());
    // The same services are initialised a second time, now as a test build, and TearDown releases
    // them. The width check then shows that the path leads to a picture that can be read, not just
    // to a well-formed name.
    ASSERT_TRUE(PRINCIPAL::booInicializarGestores(servicios_, true));
    const QString borrador = VARGLOBAL::objImpresion(servicios_).strBorradorWMF();
    EXPECT_TRUE(borrador.endsWith(QStringLiteral("BOR.BMP"))) << borrador.toStdString();
    EXPECT_GT(platform::Printer::pictureSize(borrador).width(), 0) << borrador.toStdString();
}

TEST_F(ImpresionTest, CopiesZeroAreRefusedAndNotSaved) {
    const QString ini = QDir(carpeta_.windowsFolder()).filePath(QStringLiteral("KVO.INI"));
    QString loc, fec, imp;
    // 7 is neither the dialog's initial 1 nor the 0 typed below, so finding it again afterwards
    // proves that a refused dialog leaves the caller's value alone.
    std::int16_t copias = 7;
    testsupport::GuionVentanas guion;
    // The step is queued before booRecuperarDatosImpresion opens the window, because that call
    // does not return until the dialog has been closed. The step therefore has to close it itself
    // on every path.
    guion.paso(QStringLiteral("F_IMPRESORA"), [&](QWidget& w) {
        auto* d = static_cast<F_IMPRESORA*>(&w);
        EXPECT_EQ(d->txt[1]->text(), QStringLiteral("1"));
        EXPECT_FALSE(d->txt[2]->isVisibleTo(d)) << "the writs print no administration copies";
        d->txt[0]->setText(QStringLiteral("Bilbao"));
        d->txt[1]->setText(QStringLiteral("0"));
        // The refused acceptance leaves the dialog open with booAceptarPulsado false. Cmd[1] at
        // the end of the step is what closes it and makes the outer call return false.
        d->Cmd[0]->click();
        EXPECT_FALSE(d->booAceptarPulsado);
        EXPECT_TRUE(d->isVisible());
        d->grab().save(QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("F_IMPRESORA.png")));
        d->Cmd[1]->click();
    });
    EXPECT_FALSE(booRecuperarDatosImpresion(QStringLiteral("C"), loc, fec, imp, copias));
    EXPECT_EQ(copias, 7);
    EXPECT_EQ(Cajas(), QStringList({QStringLiteral("Opciones de Impresión: El número de copias no puede ser 0")}));
    // "nada" is the default handed to strLeerINI, so getting it back means the key was not written
    // to KVO.INI.
    EXPECT_TRUE(B_Utilidades_Comun::strLeerINI(QStringLiteral("($WINDIR)"), QStringLiteral("KVO.INI"),
                                               QStringLiteral("OPCIONES IMPRESION"), QStringLiteral("Interesado"),
                                               QStringLiteral("nada"))
                    .startsWith(QStringLiteral("nada")))
        << ini.toStdString();
}

TEST_F(ImpresionTest, AcceptedOptionsAreRememberedButNotTheDate) {
    QString loc, fec, imp;
    std::int16_t copias = 0;
    testsupport::GuionVentanas guion;
    guion.paso(QStringLiteral("F_IMPRESORA"), [&](QWidget& w) {
        auto* d = static_cast<F_IMPRESORA*>(&w);
        // The spaces and lower case are deliberate: the town comes back trimmed and in capitals,
        // as "BILBAO", both in loc and in the stored option.
        d->txt[0]->setText(QStringLiteral("  bilbao "));
        d->txt[1]->setText(QStringLiteral("2"));
        d->txt[3]->setText(QStringLiteral("2005/02/28"));
        d->Cmd[0]->click();
    });
    ASSERT_TRUE(booRecuperarDatosImpresion(QStringLiteral("E"), loc, fec, imp, copias))
        << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(loc, QStringLiteral("BILBAO"));
    EXPECT_EQ(fec, QStringLiteral("2005/02/28"));
    EXPECT_EQ(copias, 2);
    // The default here is an empty string, so a key that was not stored would fail the comparison.
    EXPECT_EQ(
        B_Utilidades_Comun::strLeerINI(QStringLiteral("($WINDIR)"), QStringLiteral("KVO.INI"),
                                       QStringLiteral("OPCIONES IMPRESION"), QStringLiteral("Localidad"), QString()),
        QStringLiteral("BILBAO"));
}

// A reply stored with its header and persons, through the writ class, over
// the set it is handed.
std::unique_ptr<clsRequerimiento> Requerimiento(VARGLOBAL::Servicios& p_Servicios) {
    // The checks in this function are EXPECT and not ASSERT because a fatal assertion returns
    // without a value, which does not compile in a function that returns a pointer.
    auto e = std::make_unique<clsRequerimiento>();
    e->PasarServicios(p_Servicios);
    auto guardar = [&](const QString& p_strConexion, std::vector<std::pair<QString, platform::Value>> p_Valores,
                       bool p_booAlta, bool p_booPersona) {
        // Each store starts from a new instance, filled value by value and moved into a set of
        // one. All of them use the class name "CONTESTACION"; the connection name and the two
        // flags are what tell the header from the persons.
        InstanciaObjeto i;
        e->booNuevo(i);
        for (const auto& [p, v] : p_Valores)
            VARGLOBAL::objObjetos(p_Servicios).AsignarValor(QStringLiteral("CONTESTACION"), p, v, i);
        ConjuntoObjetos c;
        c.add(std::move(i), QStringLiteral("CONTESTACION"));
        return e->booGuardarConexion(c, QStringLiteral("C"), p_strConexion, p_booAlta, p_booPersona);
    };
    // One list serves two stores, so the taxpayer and the person who answers carry the same data.
    const std::vector<std::pair<QString, platform::Value>> persona = {
        {QStringLiteral("CONT_CON_NIF"), QStringLiteral("12345678Z")},
        {QStringLiteral("CONT_CON_NOM"), QStringLiteral("Etxeberria, Ane")},
        {QStringLiteral("CONT_CON_VIA"), QStringLiteral("Kale Nagusia")},
        {QStringLiteral("CONT_CON_CPO"), QStringLiteral("01001")},
        {QStringLiteral("CONT_CON_MUN"), QStringLiteral("Vitoria-Gasteiz")},
        {QStringLiteral("CONT_CON_PRO"), QStringLiteral("ARABA")}};
    // The header goes in first, then the taxpayer, both with p_booAlta true. The person who
    // answers follows with p_booAlta false, and both persons pass p_booPersona true.
    EXPECT_TRUE(guardar(QStringLiteral("CABECERA_REQUERIMIENTO"),
                        {{QStringLiteral("CONT_ORGANO"), QStringLiteral("Hacienda Foral")},
                         {QStringLiteral("CONT_NUM_REQ"), QStringLiteral("1")},
                         {QStringLiteral("CONT_CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560")},
                         {QStringLiteral("CONT_EJERCICIO"), std::int32_t{2005}},
                         {QStringLiteral("CONT_PERIODO"), QStringLiteral("3")}},
                        true, false));
    EXPECT_TRUE(guardar(QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"), persona, true, true));
    EXPECT_TRUE(guardar(QStringLiteral("CONTESTACION_REQUERIMIENTO"), persona, false, false));
    return e;
}

TEST_F(ImpresionTest, ALongTextWithMixedLineEndsIsPrintedWholeOnCountedPagesInTheWritsLanguage) {
    // The pages can be checked only by extracting their text, so the test is skipped where the
    // tool is absent. pdfinfo, used further down, comes in the same package.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto escrito = Requerimiento(servicios_);
    // Numbered words, paragraphs ended by CR LF, a lone CR or a lone LF,
    // up to the text box's 65,000 characters.
    QString texto;
    const char* fines[] = {"\r\n", "\r", "\n"};
    // Each word takes 7 characters with its space, and every 23rd is followed by the next kind of
    // line end. The loop stops at 64955 characters and 9203 words, so the left() below cuts
    // nothing yet. Turning 266 lone line ends into CR LF then takes the text to 65221, past the
    // cap, so the dialog has to normalise and cut in the same acceptance.
    for (int i = 0; texto.size() < 64950; ++i) {
        texto += QStringLiteral("w%1 ").arg(i, 5, 10, QChar(u'0'));
        if (i % 23 == 22) texto += QString::fromLatin1(fines[(i / 23) % 3]);
    }
    texto = texto.left(65000);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool e = QByteArray(idioma) == "E";
        // A new window is made for each language over the same stored writ, so the second pass
        // finds the text the first one saved and replaces it.
        F_ESCRITO ventana(disenoRequerimiento());
        ventana.PasarClase(*escrito);
        ventana.strIdioma(QString::fromLatin1(idioma));
        // As the text step does: the stored text is read first.
        ventana.RecuperarTexto(false);
        // The writ already has its record, so storing the text updates that record instead of
        // inserting one.
        EXPECT_FALSE(ventana.booAlta());
        // The text goes through the text dialog as the user accepts it.
        F_ALEG_DOCU d;
        d.strTexto = texto;
        d.show();
        d.cmd[0]->click();
        ASSERT_TRUE(ventana.GuardarTexto(d.strTexto, false)) << Cajas().join(u'\n').toStdString();
        ConjuntoObjetos objetos;
        // Read after GuardarTexto, so that the set passed to ImprimirDocumento reflects the text
        // just stored.
        ASSERT_TRUE(escrito->booRecuperarEscrito(objetos));
        testsupport::GuionVentanas guion;
        guion.paso(QStringLiteral("F_IMPRESORA"), [](QWidget& w) {
            auto* o = static_cast<F_IMPRESORA*>(&w);
            o->txt[0]->setText(QStringLiteral("Bilbao"));
            // The printer is picked by name in the dialog's own list, as a user would, and its
            // position in that list does not matter.
            o->cboImpresoras->setCurrentIndex(o->cboImpresoras->findText(platform::Printer::kPdfPrinterName));
            o->Cmd[0]->click();
        });
        ventana.ImprimirDocumento(objetos);
        // Takes one override cursor off Qt's stack in case printing left one there; on an empty
        // stack the call does nothing.
        QApplication::restoreOverrideCursor();
        const QString pdf = platform::Printer::instance().lastOutputFile();
        ASSERT_TRUE(QFile::exists(pdf)) << Cajas().join(u'\n').toStdString();
        const QString info = strEjecutar(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        ASSERT_TRUE(m.hasMatch()) << info.toStdString();
        const int paginas = m.captured(1).toInt();
        // The first page is the writ's form, and the pages after it carry the long text. A PDF of
        // 15 pages has 14 additional ones.
        const int adicionales = paginas - 1;
        EXPECT_GT(adicionales, 10);
        const QString t = strEjecutar(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // Every word, once, in order.
        const QRegularExpression palabra(QStringLiteral("w(\\d{5})"));
        int siguiente = 0;
        bool booOrden = true;
        for (auto it = palabra.globalMatch(t); it.hasNext();) {
            const int n = it.next().captured(1).toInt();
            // siguiente counts the words found and is also the number the next one must have.
            // After 0 and 1, a 3 meets siguiente = 2 and clears booOrden; a repeated word does so
            // too. Words missing at the very end leave the order intact, which is why the count is
            // compared with total as well.
            if (n != siguiente) booOrden = false;
            ++siguiente;
        }
        EXPECT_TRUE(booOrden);
        // The accepted text is the typed one with CR LF for every line
        // end, cut at the box's cap.
        const int total = static_cast<int>(d.strTexto.count(QRegularExpression(QStringLiteral("w\\d{5}"))));
        EXPECT_EQ(d.strTexto.size(), 65000);
        EXPECT_GT(total, 9000);
        EXPECT_EQ(siguiente, total) << "words printed";
        // Each additional page says which it is of how many.
        for (int i = 1; i <= adicionales; ++i)
            EXPECT_TRUE(t.contains(
                (e ? QStringLiteral("Orr. %1 / %2") : QStringLiteral("Pág. %1 / %2")).arg(i).arg(adicionales)))
                << i;
        // The footer word of the other language must not appear anywhere in the document, so a
        // page that ignored the language would be caught.
        EXPECT_FALSE(t.contains(e ? QStringLiteral("Pág. ") : QStringLiteral("Orr. ")));
        EXPECT_TRUE(t.contains(e ? QStringLiteral("Alegazioak: orri gehigarriak")
                                 : QStringLiteral("Alegaciones: hojas adicionales")));
        // The spacing around the label is matched with \s+ because text extraction does not keep
        // it exact.
        EXPECT_TRUE(t.contains(QRegularExpression(e ? QStringLiteral("IFZ:\\s+12345678Z\\s+-\\s+Etxeberria, Ane")
                                                    : QStringLiteral("NIF:\\s+12345678Z\\s+-\\s+Etxeberria, Ane"))))
            << t.mid(t.indexOf(QStringLiteral("adicional")), 200).toStdString();
        // Leaves a picture of the second page, the first additional one, in the test's binary
        // folder. The result is not checked, and one language is enough.
        if (!e)
            strEjecutar(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-f"),
                         QStringLiteral("2"), QStringLiteral("-singlefile"), pdf,
                         QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("hoja_adicional"))});
    }
    // Each print ends saying where its PDF went; nothing else is shown.
    QStringList titulos;
    for (const auto& r : cajas_.requests()) titulos << r.title;
    EXPECT_EQ(titulos, QStringList({QStringLiteral("Documentos PDF"), QStringLiteral("Documentos PDF")}))
        << Cajas().join(u'\n').toStdString();
}

// Codes 33 to 38 group thousands with points and use a decimal comma. 33 rounds halves to the even
// number (12.5 gives 12, 13.5 gives 14) and is blank past 32 bits. An exact zero is blank, but one
// that merely rounds to zero is printed: 0.001 under 34 gives "0,00". Negatives are printed under
// 34 and blank under 33, 35 and 38. Dates are accepted as year-month-day or already formatted.
TEST(InformeTabla, EachValueTypeGivesItsTextAndItsEmptyCases) {
    const struct {
        // The same code that AddCol takes as its fourth argument to format a column.
        std::int32_t tipo;
        const char *valor, *texto;
    } casos[] = {
        {0, "  tal cual ", "  tal cual "},
        {11, "-3", "-3"},
        {32, "2005-03-01", "01/03/2005"},
        {32, "01/03/2005", "01/03/2005"},
        {32, "0", ""},
        {32, "", ""},
        {32, "2005-13-45", ""},
        {33, "1234567", "1.234.567"},
        {33, "12.5", "12"},
        {33, "13.5", "14"},
        {33, "0", ""},
        {33, "-4", ""},
        {33, "abc", ""},
        {33, "99999999999", ""},
        {34, "1234.5", "1.234,50"},
        {34, "-1234.5", "-1.234,50"},
        {34, "0", ""},
        {34, "0.001", "0,00"},
        {35, "1234.56", "1.234,6"},
        {35, "-1", ""},
        {36, "0.0005", "0,001"},
        {37, "1.23456", "1,2346"},
        {38, "1.5", "1,50000"},
        {38, "1.23456", "1,23456"},
        {38, "1234567.000015", "1.234.567,00002"},
        {38, "0.000004", "0,00000"},
        {38, "0.00001", "0,00001"},
        {38, "-0.00001", ""},
        {38, "0", ""},
        {38, "0.000", ""},
        {34, "x", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.valor);
        EXPECT_EQ(clsInformeBase::strFormatearValor(c.tipo, QString::fromLatin1(c.valor)),
                  QString::fromLatin1(c.texto));
    }
}

// A table of rows: "Cliente n", an amount, a count, printed with their
// column totals.
class InformeTablaTest : public ImpresionTest {
protected:
    // Row 7 is "Cliente 07", "7000.25" and "7". The values grow with i so that the column totals
    // can be worked out by formula, and the padded number keeps one row's name from being the
    // start of another's.
    static FilasInforme Filas(int p_intFilas) {
        FilasInforme filas;
        for (int i = 1; i <= p_intFilas; ++i) {
            FilaInforme f;
            f.add(QStringLiteral("Cliente %1").arg(i, 2, 10, QChar(u'0')));
            f.add(QStringLiteral("%1.25").arg(i * 1000));
            f.add(QString::number(i));
            filas.add(std::move(f));
        }
        return filas;
    }
    // Prints the table and answers its pages' words (none when nothing was
    // printed).
    std::vector<testsupport::PaginaPdf> Imprimir(FilasInforme& p_Filas, std::int32_t p_Orientacion,
                                                 std::int16_t p_Pos_Total = 0, bool p_booTotalizarTodo = false) {
        // The shared printer remembers its last file from one print to the next, even across
        // tests. A path equal to the one noted here therefore means that this call printed
        // nothing.
        const QString antes = platform::Printer::instance().lastOutputFile();
        clsInformeBase informe;
        informe.strTitulo = QStringLiteral("Listado de clientes");
        informe.strSubTitulo = QStringLiteral("Importes del ejercicio");
        informe.Literal_Total = QStringLiteral("TOTAL");
        // 0 names no column, and the report then chooses the place of the label itself; other
        // values count the columns from 1.
        informe.Pos_Total = p_Pos_Total;
        informe.Orientacion = p_Orientacion;
        // Opens a header line, and the two items that follow join on it as "Ejercicio: 2005". The
        // numbers 11 and 4 are the lengths of those texts.
        informe.AddLineaCabecera();
        informe.AddItemCabecera(QStringLiteral("Ejercicio: "), 11);
        informe.AddItemCabecera(QStringLiteral("2005"), 4);
        informe.AddCol(QStringLiteral("Cliente"), 20, 11, 0, 0, p_booTotalizarTodo);
        informe.AddCol(QStringLiteral("Importe"), 16, 10, 34, 12, true);
        informe.AddCol(QStringLiteral("Cuenta"), 8, 10, 33, 0, true);
        informe.Datos(p_Filas);
        // Inicializar does the printing, so titles, columns and rows have to be in place before
        // it. The PDF is read as soon as it returns.
        informe.Inicializar();
        const QString pdf = platform::Printer::instance().lastOutputFile();
        if (pdf == antes || !QFile::exists(pdf)) return {};
        // Kept for the caller, which may want to draw the pages; a call that prints nothing leaves
        // the earlier path in place.
        strPdf = pdf;
        return testsupport::palabrasPdf(pdf);
    }
    QString strPdf;
};

TEST_F(InformeTablaTest, ATableWithoutRowsPrintsNothing) {
    FilasInforme filas;
    EXPECT_TRUE(Imprimir(filas, 1).empty());
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

// A portrait page holds 33 rows, a landscape one 20; one row more starts a
// second page, under the same header and column titles, and every footer
// counts the pages. The totals follow the last row, on a page of their own
// when the rows have filled theirs (else they would print over its footer).
TEST_F(InformeTablaTest, RowsFillThePagesTheirOrientationHoldsAndTheTotalsFollowTheLastRow) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const struct {
        std::int32_t orientacion;
        int filas, paginas;
    } casos[] = {{1, 32, 1}, {1, 33, 2}, {1, 34, 2}, {1, 66, 3}, {2, 19, 1}, {2, 20, 2}, {2, 21, 2}, {1, 1, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.orientacion) + " " + std::to_string(c.filas));
        FilasInforme filas = Filas(c.filas);
        const auto paginas = Imprimir(filas, c.orientacion);
        ASSERT_EQ(static_cast<int>(paginas.size()), c.paginas);
        const int porPagina = c.orientacion == 2 ? 20 : 33;
        for (int p = 1; p <= c.paginas; ++p) {
            SCOPED_TRACE(p);
            const QStringList lineas = testsupport::lineasPagina(paginas[static_cast<size_t>(p - 1)]);
            const QString texto = lineas.join(u'\n');
            EXPECT_TRUE(lineas.contains(QStringLiteral("Listado de clientes"))) << texto.toStdString();
            EXPECT_TRUE(lineas.contains(QStringLiteral("Importes del ejercicio")));
            EXPECT_TRUE(lineas.contains(QStringLiteral("Ejercicio: 2005")));
            EXPECT_TRUE(lineas.contains(QStringLiteral("Cliente Importe Cuenta")));
            EXPECT_TRUE(texto.contains(QStringLiteral("Pág. %1 / %2").arg(p).arg(c.paginas)));
            // Each row is followed by its dash rule.
            const int primera = (p - 1) * porPagina + 1;
            const int ultima = std::min(c.filas, p * porPagina);
            // With 33 portrait rows, page 2 would begin at row 34, which does not exist, so that
            // page holds just the totals. The one line with "Cliente " left on it is the column
            // titles.
            if (primera > c.filas) {
                EXPECT_EQ(lineas.filter(QStringLiteral("Cliente ")).size(), 1) << "the totals' page has no rows";
                continue;
            }
            for (int f = primera; f <= ultima; ++f) {
                const QString fila =
                    QStringLiteral("Cliente %1 %2 %3")
                        .arg(f, 2, 10, QChar(u'0'))
                        .arg(clsInformeBase::strFormatearValor(34, QStringLiteral("%1.25").arg(f * 1000)))
                        .arg(f);
                // The whole line has to match, for example "Cliente 07 7.000,25 7", so a value
                // that is missing, shifted to another row or wrongly formatted is not found.
                const qsizetype i = lineas.indexOf(fila);
                ASSERT_GE(i, 0) << fila.toStdString() << "\n" << texto.toStdString();
                EXPECT_TRUE(i + 1 < lineas.size() && lineas.at(i + 1).startsWith(QStringLiteral("-----")));
            }
            EXPECT_FALSE(texto.contains(QStringLiteral("Cliente %1 ").arg(ultima + 1, 2, 10, QChar(u'0'))));
            // The label belongs to the last page alone. The search is case-sensitive, so no other
            // text of the report can pass for it.
            EXPECT_EQ(texto.contains(QStringLiteral("TOTAL")), p == c.paginas);
        }
        // The totals line: the label under the first column without a
        // total, the sums under theirs.
        const int n = c.filas;
        // The sum is kept in whole hundredths to avoid floating-point error, and widened to 64
        // bits before multiplying. For 34 rows it is 595 * 100000 + 34 * 25 = 59500850, that is
        // 595008.50. The remainder is padded to two digits, since 32 rows end in exactly 00.
        const std::int64_t centimos = static_cast<std::int64_t>(n) * (n + 1) / 2 * 100000 + n * 25;
        const QString importe = clsInformeBase::strFormatearValor(
            34, QStringLiteral("%1.%2").arg(centimos / 100).arg(centimos % 100, 2, 10, QChar(u'0')));
        const QString cuenta = clsInformeBase::strFormatearValor(33, QString::number(n * (n + 1) / 2));
        EXPECT_TRUE(
            testsupport::lineasPagina(paginas.back()).contains(QStringLiteral("TOTAL %1 %2").arg(importe, cuenta)))
            << testsupport::lineasPagina(paginas.back()).join(u'\n').toStdString();
        // solapes lists the words that overlap on a page. Comparing with an empty list, instead of
        // testing for emptiness, makes a failure name them.
        for (size_t p = 0; p < paginas.size(); ++p)
            EXPECT_EQ(testsupport::solapes(paginas[p]), QStringList()) << "page " << p + 1;
        if (c.filas == 34)
            strEjecutar(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), strPdf,
                         QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(QStringLiteral("tabla"))});
    }
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

// The label goes where Pos_Total says; with every column totalled and no
// place given there is none; a negative amount is printed, a negative count
// is not, and a total of nothing is blank.
TEST_F(InformeTablaTest, TheTotalsLabelGoesWhereItIsToldOrNowhereAndEmptyTotalsAreBlank) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    FilasInforme filas;
    // The amounts add up to -6.5 and the counts to -2, which puts a negative and a zero in both
    // kinds of place: in a row and in a total.
    for (const auto& [cliente, importe, cuenta] : {std::tuple{"Ane", "-10.5", "-2"}, std::tuple{"Jon", "4", "0"}}) {
        FilaInforme f;
        f.add(QString::fromLatin1(cliente));
        f.add(QString::fromLatin1(importe));
        f.add(QString::fromLatin1(cuenta));
        filas.add(std::move(f));
    }
    // The same rows are printed three times, so printing must leave them usable for the next
    // report.
    auto lineas = [&](std::int16_t p_Pos_Total, bool p_booTodo) {
        const auto paginas = Imprimir(filas, 1, p_Pos_Total, p_booTodo);
        return paginas.empty() ? QStringList() : testsupport::lineasPagina(paginas.front());
    };
    const QStringList primera = lineas(0, false);
    // The list is searched for a whole line, so a match also proves that nothing follows the
    // amount: the -2 of this row and the 0 of the next are blank.
    EXPECT_TRUE(primera.contains(QStringLiteral("Ane -10,50"))) << primera.join(u'\n').toStdString();
    EXPECT_TRUE(primera.contains(QStringLiteral("Jon 4,00"))) << primera.join(u'\n').toStdString();
    // The counts add up to -2: printed blank, as a negative count is.
    EXPECT_TRUE(primera.contains(QStringLiteral("TOTAL -6,50"))) << primera.join(u'\n').toStdString();
    // Place 3 is the last column, so the label comes after the sum of the amounts.
    EXPECT_TRUE(lineas(3, false).contains(QStringLiteral("-6,50 TOTAL")));
    // Here the first column is totalled too, which leaves no free column for the label.
    EXPECT_FALSE(lineas(0, true).join(u'\n').contains(QStringLiteral("TOTAL")));
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

// Five decimals come out on the page as typed, the fifth one too.
TEST_F(InformeTablaTest, AFiveDecimalColumnPrintsItsFifthDecimal) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString antes = platform::Printer::instance().lastOutputFile();
    FilasInforme filas;
    // Each value is printed twice, as plain text under code 0 and as a number under 38, so one
    // line shows what went in and what came out. The third has six decimals and rounds up:
    // 2500.123449 becomes 2.500,12345.
    for (const char* valor : {"1.23456", "0.00001", "2500.123449"}) {
        FilaInforme f;
        f.add(QString::fromLatin1(valor));
        f.add(QString::fromLatin1(valor));
        filas.add(std::move(f));
    }
    clsInformeBase informe;
    informe.strTitulo = QStringLiteral("Coeficientes");
    informe.Orientacion = 1;
    informe.AddCol(QStringLiteral("Dato"), 14, 11, 0, 0, false);
    informe.AddCol(QStringLiteral("Coeficiente"), 16, 10, 38, 0, false);
    informe.Datos(filas);
    informe.Inicializar();
    const QString pdf = platform::Printer::instance().lastOutputFile();
    ASSERT_NE(pdf, antes);
    const auto paginas = testsupport::palabrasPdf(pdf);
    ASSERT_EQ(paginas.size(), 1u);
    const QStringList lineas = testsupport::lineasPagina(paginas.front());
    for (const char* linea : {"1.23456 1,23456", "0.00001 0,00001", "2500.123449 2.500,12345"})
        EXPECT_TRUE(lineas.contains(QString::fromLatin1(linea))) << linea << "\n" << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

TEST_F(ImpresionTest, AFailedStoreOfTheTextKeepsWhatWasTyped) {
    auto escrito = Requerimiento(servicios_);
    // The trigger makes any update of REQUERIMIENTO fail in the database, as a full disk might. It
    // is created after the writ has been stored, so that it does not get in the way of the stores
    // that set the test up.
    prueba::Ejecutar(carpeta_, QStringLiteral("CREATE TRIGGER no_cambiar BEFORE UPDATE ON REQUERIMIENTO "
                                              "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    F_ESCRITO ventana(disenoRequerimiento());
    ventana.PasarClase(*escrito);
    EXPECT_EQ(ventana.RecuperarTexto(false), QString());
    // The trigger reacts to updates, not to inserts. If the window took the writ for a new one,
    // the store below would not meet it and the test would prove nothing.
    ASSERT_FALSE(ventana.booAlta());
    EXPECT_FALSE(ventana.GuardarTexto(QStringLiteral("Lo que escribí"), false));
    EXPECT_FALSE(cajas_.requests().empty()) << "the failed store says so";
    // Nothing was stored, so the text returned here is the one the window kept from the failed
    // attempt. That lets the user try again without retyping.
    EXPECT_EQ(ventana.RecuperarTexto(false), QStringLiteral("Lo que escribí"));
    prueba::Ejecutar(carpeta_, QStringLiteral("DROP TRIGGER no_cambiar"));
    // With the trigger gone the same window stores the same text, which shows that the failure
    // left it in a usable state.
    EXPECT_TRUE(ventana.GuardarTexto(QStringLiteral("Lo que escribí"), false));
    EXPECT_EQ(ventana.RecuperarTexto(false), QStringLiteral("Lo que escribí"));
}

}  // namespace
