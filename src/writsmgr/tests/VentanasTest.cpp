// The writs' main windows driven offscreen from end to end: each writ
// written step by step, stored, reopened from the stored-writs list and
// printed to the "PDF" printer in both languages through the real page
// layouts, read back with pdftotext; the text dialog, the print options,
// the paged text report.
//
// The windows are tested here apart from the data-entry dialogs of the
// header, the persons, the appealed act and the suspension request (see
// DialogosTest): the tests register stand-ins in place of the library's own
// dialogs that store each part through the writ class, as those dialogs do
// when accepted.

#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "common/platform/TextFile.h"
#include "common/testing/GuionVentanas.h"
#include "common/testing/PalabrasPdf.h"
#include "common/testing/TempMainFolder.h"
#include "common/testing/WidgetTest.h"
#include "writsmgr/DialogoEscrito.h"
#include "writsmgr/F_ALEG_DOCU.h"
#include "writsmgr/F_ESCRITO.h"
#include "writsmgr/F_IMPRESORA.h"
#include "writsmgr/F_LISTA.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsInformeBase.h"
#include "writsmgr/clsRectificacion.h"
#include "writsmgr/clsRecurso.h"
#include "writsmgr/clsRequerimiento.h"
#include "writsmgr/tests/EscritosPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace {

using namespace writsmgr;
using platform::Currency;
using platform::Value;
using Valores = std::vector<std::pair<QString, Value>>;

// Puts a name under the test build folder. The window grabs and the page images end up there to be
// looked at; no test reads them back, so a failed save changes no result.
QString strSalida(const QString& p_strNombre) { return QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(p_strNombre); }

using testsupport::GuionVentanas;

// Goes through the button itself, and Qt's click() does nothing on a disabled one. A step the
// window has not enabled is therefore not taken here, whereas calling cmd_Click directly does not
// ask the button.
void Pulsar(QPushButton* p_Boton) { p_Boton->click(); }

// Gives null for a widget of another class, and the steps use the result without a check, so call
// it just in steps queued under a writ window's name.
F_ESCRITO* Ventana(QWidget* w) { return dynamic_cast<F_ESCRITO*>(w); }

// Types a text into the text dialog and accepts it.
GuionVentanas::Accion Escribir(const QString& p_strTexto) {
    // The text is captured by value because the action runs later, when the text dialog is open,
    // and the string handed in may be a temporary that is gone by then.
    return [p_strTexto](QWidget& w) {
        // The unchecked cast relies on the step having been queued under the name F_ALEG_DOCU.
        auto* d = static_cast<F_ALEG_DOCU*>(&w);
        d->txtMemo->setPlainText(p_strTexto);
        Pulsar(d->cmd[0]);
    };
}

// Accepts the print options with a locality, the "PDF" printer and the copies.
GuionVentanas::Accion Opciones(const QString& p_strCopias = QStringLiteral("1")) {
    return [p_strCopias](QWidget& w) {
        auto* d = static_cast<F_IMPRESORA*>(&w);
        // The locality is typed in small letters and the printed pages are searched for
        // VITORIA-GASTEIZ, so the checks also cover its change to capitals.
        d->txt[0]->setText(QStringLiteral("vitoria-gasteiz"));
        d->txt[1]->setText(p_strCopias);
        // findText answers -1 when the list lacks the "PDF" printer, which would leave the combo
        // box with nothing chosen. The printer is picked by name so that its place in the list
        // does not matter.
        d->cboImpresoras->setCurrentIndex(d->cboImpresoras->findText(platform::Printer::kPdfPrinterName));
        Pulsar(d->Cmd[0]);
    };
}

Valores Persona(const QString& p_strPrefijo, const char* p_strNif, const char* p_strNombre) {
    // Property names are the prefix plus a fixed ending: "CONT_CON" gives CONT_CON_NIF,
    // CONT_CON_NOM and so on. The NIF and the name go through fromUtf8 because the callers pass
    // plain literals with accented letters. Staircase, floor, door, telephone and e-mail are left
    // unset here; the test of the full boxes sets them.
    return {{p_strPrefijo + QStringLiteral("_NIF"), QString::fromUtf8(p_strNif)},
            {p_strPrefijo + QStringLiteral("_NOM"), QString::fromUtf8(p_strNombre)},
            {p_strPrefijo + QStringLiteral("_VIA"), QStringLiteral("Kale Nagusia")},
            {p_strPrefijo + QStringLiteral("_NUM"), QStringLiteral("12")},
            {p_strPrefijo + QStringLiteral("_CPO"), QStringLiteral("01001")},
            {p_strPrefijo + QStringLiteral("_MUN"), QStringLiteral("Vitoria-Gasteiz")},
            {p_strPrefijo + QStringLiteral("_PRO"), QStringLiteral("ARABA/ÁLAVA")}};
}

Valores operator+(Valores a, const Valores& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Stores one part as an accepted dialog does.
bool booGuardar(clsEscrito& p_objEscrito, const QString& p_strConexion, const Valores& p_Valores, bool p_booAlta,
                bool p_booPersona) {
    InstanciaObjeto instancia;
    if (!p_objEscrito.booNuevo(instancia)) return false;
    const QString objeto = p_objEscrito.Definicion().strObjeto;
    // Values are set by property name through the object's definitions. The first one refused ends
    // the function before the save below, so a half-filled instance is not stored.
    for (const auto& [propiedad, valor] : p_Valores)
        if (!VARGLOBAL::objObjetos(p_objEscrito.objServicios()).AsignarValor(objeto, propiedad, valor, instancia))
            return false;
    ConjuntoObjetos conjunto;
    // The instance is moved into the set and must not be used after this line.
    conjunto.add(std::move(instancia), objeto);
    return p_objEscrito.booGuardarConexion(conjunto, QStringLiteral("C"), p_strConexion, p_booAlta, p_booPersona);
}

// One row per kind of writ, holding what differs between them so that one test body serves the
// three. The prefix and the person's code make up property names: "RECU" and "REC" give
// RECU_REC_NIF. The flag booRecurso stands for the appeal's extra button 4, which moves print,
// exit and list one place on, and for its second form page.
struct CasoVentana {
    const char* nombre;
    // Makes a fresh writ at each call. Tests that reopen a writ depend on it, since what the new
    // object shows can then come from the database alone.
    std::function<std::unique_ptr<clsEscrito>()> crear;
    // Takes the writ, the language ("C" or "E") and the models. It casts the writ down without a
    // check, so it must be given one made by crear of the same row.
    std::function<void(clsEscrito&, const QString&, const QString&)> mostrar;
    QString strVentana, strPrefijo, strPersona;
    bool booRecurso;
    QString strTituloCas, strTituloEus;
    int intPaginasForma;  // form pages of one copy
};

std::vector<CasoVentana> Casos() {
    // The order counts: the tests' parameter is the index into this list, the table of menus in
    // the Euskera name test follows the same order, and index 0 is the one whose page is saved as
    // an image. A new kind of writ needs its row here, its menus there and its index in the
    // instantiation at the end.
    return {
        {"reply", [] { return std::make_unique<clsRequerimiento>(); },
         [](clsEscrito& e, const QString& i, const QString& m) {
             static_cast<clsRequerimiento&>(e).MostrarRequerimiento(i, m, false);
         },
         QStringLiteral("F_REQUER"), QStringLiteral("CONT"), QStringLiteral("CON"), false,
         QStringLiteral("Contestación a Requerimiento"), QStringLiteral("Agindei erantzuna"), 1},
        {"rectification", [] { return std::make_unique<clsRectificacion>(); },
         [](clsEscrito& e, const QString& i, const QString& m) {
             static_cast<clsRectificacion&>(e).MostrarRectificacion(i, m, false);
         },
         QStringLiteral("F_RECTIF"), QStringLiteral("RECT"), QStringLiteral("CON"), false,
         QStringLiteral("Escrito de Rectificación"), QStringLiteral("Zuzentze idazkia"), 1},
        {"appeal", [] { return std::make_unique<clsRecurso>(); },
         [](clsEscrito& e, const QString& i, const QString& m) {
             static_cast<clsRecurso&>(e).MostrarRecurso(i, m, false);
         },
         QStringLiteral("F_RECURSO"), QStringLiteral("RECU"), QStringLiteral("REC"), true,
         QStringLiteral("Recurso de Reposición"), QStringLiteral("Berraztertzeko errekurtsoa"), 2},
    };
}

// The stand-ins of the data-entry dialogs.
void RegistrarDialogos() {
    RegistrarDialogoEscrito(QStringLiteral("F_CAB_REQ"), [](EntradaDialogo& e) {
        return booGuardar(*e.objEscrito, QStringLiteral("CABECERA_REQUERIMIENTO"),
                          {{QStringLiteral("CONT_ORGANO"), QStringLiteral("Hacienda Foral")},
                           {QStringLiteral("CONT_NUM_REQ"), QStringLiteral("2005/0042")},
                           {QStringLiteral("CONT_CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560")},
                           {QStringLiteral("CONT_EJERCICIO"), std::int32_t{2005}},
                           {QStringLiteral("CONT_PERIODO"), QStringLiteral("3")},
                           {QStringLiteral("CONT_PER_DES"), QStringLiteral("Segundo trimestre")}},
                          e.booAlta, false);
    });
    RegistrarDialogoEscrito(QStringLiteral("F_CAB_REC"), [](EntradaDialogo& e) {
        return booGuardar(*e.objEscrito, QStringLiteral("CABECERA_RECTIFICACION"),
                          {{QStringLiteral("RECT_ORGANO"), QStringLiteral("Hacienda Foral")},
                           {QStringLiteral("RECT_CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 561")},
                           {QStringLiteral("RECT_EJERCICIO"), std::int32_t{2004}},
                           {QStringLiteral("RECT_PERIODO"), QStringLiteral("8")},
                           {QStringLiteral("RECT_PER_DES"), QStringLiteral("Marzo")}},
                          e.booAlta, false);
    });
    RegistrarDialogoEscrito(QStringLiteral("F_PERSONAS"), [](EntradaDialogo& e) {
        const QString p = e.objEscrito->Definicion().strPrefijo;
        const QString t = e.objEscrito->Definicion().strPersona;
        // An apostrophe, accented letters, a comma and, in the representative's name, an ampersand
        // travel with these persons through storage and printing.
        const Valores con = Persona(p + u'_' + t, "12345678Z", "O'Connor Núñez, María");
        const Valores rep = Persona(p + QStringLiteral("_REP"), "87654321X", "Asesoría & Cía");
        const QStringList& c = e.objEscrito->Definicion().colConexiones;
        // The last two connections are the persons'; the main record's
        // connection of the persons step is the one before the texts.
        const QString principal = p == QLatin1String("CONT")   ? QStringLiteral("CONTESTACION_REQUERIMIENTO")
                                  : p == QLatin1String("RECT") ? QStringLiteral("ESCRITO_RECTIFICACION")
                                                               : QStringLiteral("RECURSO_REPOSICION");
        // The persons are saved as new persons whatever booAlta says; the main record, which
        // repeats the values of both, follows the flag. The && keeps the order and stops at the
        // first failure, so the main record is not written when a person could not be.
        return booGuardar(*e.objEscrito, c.at(c.size() - 2), con, true, true) &&
               booGuardar(*e.objEscrito, c.at(c.size() - 1), rep, true, true) &&
               booGuardar(*e.objEscrito, principal, con + rep, e.booAlta, false);
    });
    RegistrarDialogoEscrito(QStringLiteral("F_IDENTIFICACION"), [](EntradaDialogo& e) {
        // Stores the appealed act in its own connection. Of the marks it sets RECU_LIQ_ING_DEV to
        // N and RECU_EMBARGOS to S, and leaves the other kinds of act unset.
        return booGuardar(*e.objEscrito, QStringLiteral("RECURSO_IDENTIFICACION"),
                          {{QStringLiteral("RECU_LIQ_ING_DEV"), QStringLiteral("N")},
                           {QStringLiteral("RECU_EMBARGOS"), QStringLiteral("S")},
                           {QStringLiteral("RECU_ORGANO"), QStringLiteral("Servicio de Recaudación")},
                           {QStringLiteral("RECU_NUM_LIQ"), QStringLiteral("L-77")},
                           {QStringLiteral("RECU_IMPORTE"), Currency::fromUnits(12345000)},
                           {QStringLiteral("RECU_CONC_IMP"), QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560")},
                           {QStringLiteral("RECU_EJERCICIO"), std::int32_t{2003}},
                           {QStringLiteral("RECU_PERIODO"), QStringLiteral("5")}},
                          e.booAlta, false);
    });
    RegistrarDialogoEscrito(QStringLiteral("F_SOL_SUSPENSION"), [](EntradaDialogo& e) {
        // Stores one guarantee, RECU_AVAL, with its amount. It is a separate connection from the
        // identification's, so the two steps can be stored independently.
        return booGuardar(*e.objEscrito, QStringLiteral("RECURSO_SOLICITUD"),
                          {{QStringLiteral("RECU_AVAL"), QStringLiteral("S")},
                           {QStringLiteral("RECU_IMP_GARAN"), Currency::fromUnits(5000000)}},
                          e.booAlta, false);
    });
}

QString strEjecutar(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess p;
    p.start(p_strPrograma, p_Argumentos);
    // Waits up to 60 seconds and answers an empty string when the program does not start or does
    // not end in time; leaving the function then destroys the QProcess, which kills what still
    // runs. Exit code and error output are not looked at, so callers notice a failure as text that
    // is missing.
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int intPaginasPdf(const QString& p_strPdf) {
    const QString info = strEjecutar(QStringLiteral("pdfinfo"), {p_strPdf});
    // pdfinfo prints a line such as "Pages:          2"; the six characters of "Pages:" are cut,
    // the blanks trimmed and the rest read as 2.
    for (const QString& l : info.split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    // No page count can equal -1, so a PDF that pdfinfo could not read fails the comparison in the
    // test.
    return -1;
}

class VentanasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can take the
        // folder and the layouts for granted.
        ASSERT_TRUE(carpeta_.isValid());
        ASSERT_TRUE(QFile::exists(carpeta_.path(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT"))));
        RegistrarVentanasEscritos();
        RegistrarDialogos();
        // The current printer belongs to the one Printer instance of the process, so each test
        // selects it again and does not depend on what an earlier one left chosen.
        ASSERT_TRUE(platform::Printer::instance().select(platform::Printer::kPdfPrinterName));
    }
    // The registrations outlive the fixture, so they are taken back here, also after a failed
    // assertion. One test registers an F_PERSONAS that refers to its own local variables; it must
    // not be called once that test is over.
    void TearDown() override {
        for (const char* d : {"F_CAB_REQ", "F_CAB_REC", "F_PERSONAS", "F_IDENTIFICACION", "F_SOL_SUSPENSION"})
            RegistrarDialogoEscrito(QString::fromLatin1(d), nullptr);
    }
    QStringList Cajas() const {
        QStringList out;
        // Each box becomes "title: text". The tests print this list when a count is wrong, because
        // an unexpected box usually tells why a window did not go on.
        for (const auto& r : cajas_.requests()) out << r.title + QStringLiteral(": ") + r.text;
        return out;
    }
    // The boxes but the one that ends every print to the "PDF" printer.
    QStringList CajasSalvoDocumentos() const {
        QStringList out;
        for (const auto& r : cajas_.requests())
            if (r.title != QLatin1String("Documentos PDF")) out << r.title + QStringLiteral(": ") + r.text;
        return out;
    }
    QStringList Pdfs() const {
        // Sorted by time and reversed, which puts the oldest first. The tests rely on this to take
        // last() as the PDF just printed.
        QDir d(carpeta_.pdfFolder());
        QStringList out;
        for (const QFileInfo& f : d.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
            out << f.absoluteFilePath();
        return out;
    }
    // Runs the show operation while the script acts on the windows.
    static void Mostrar(const CasoVentana& p_Caso, clsEscrito& p_Escrito, const QString& p_strIdioma) {
        // The steps must have been queued before this call, since they act on the windows opened
        // inside it.
        p_Caso.mostrar(p_Escrito, p_strIdioma, QStringLiteral("560/561"));
    }

    // Writes a new writ through its window (the texts typed into the text
    // dialog; an empty one is left out), prints it in the language and
    // answers the PDF it printed.
    QString EscribirEImprimir(const CasoVentana& p_Caso, const QString& p_strIdioma, const QString& p_strAleg,
                              const QString& p_strDoc, const GuionVentanas::Accion& p_Opciones = Opciones()) {
        // Buttons 0 to 3 mean the same in the three windows. The appeal has one more step at 4, so
        // its print and exit are 5 and 6 instead of 4 and 5.
        const size_t imprimir = p_Caso.booRecurso ? 5 : 4;
        const size_t salir = p_Caso.booRecurso ? 6 : 5;
        // Counted beforehand because a test may print several times into the same folder.
        const qsizetype antes = Pdfs().size();
        auto escrito = p_Caso.crear();
        {
            GuionVentanas g;
            // The steps form a chain in which each one ends by pressing the button that opens the
            // next window. The lambdas capture by reference, which holds because they run inside
            // Mostrar, before this block ends.
            g.paso(p_Caso.strVentana, [&](QWidget& w) {
                F_ESCRITO* v = Ventana(&w);
                v->cmd_Click(0);
                v->cmd_Click(1);
                if (p_Caso.booRecurso) v->cmd_Click(4);
                // Goes to the first text there is to type, or straight to print: with allegations
                // button 2, with documentation alone button 3, with neither the print button.
                Pulsar(v->cmd[!p_strAleg.isEmpty() ? 2 : !p_strDoc.isEmpty() ? 3 : imprimir]);
            });
            if (!p_strAleg.isEmpty()) {
                g.paso(QStringLiteral("F_ALEG_DOCU"), Escribir(p_strAleg));
                // Back from the allegations, the window goes on to the documentation, or to print
                // if that one is empty. The condition must match the next if: otherwise the script
                // would wait for a dialog that was not opened.
                g.paso(p_Caso.strVentana,
                       [&](QWidget& w) { Pulsar(Ventana(&w)->cmd[p_strDoc.isEmpty() ? imprimir : 3]); });
            }
            if (!p_strDoc.isEmpty()) {
                g.paso(QStringLiteral("F_ALEG_DOCU"), Escribir(p_strDoc));
                g.paso(p_Caso.strVentana, [&](QWidget& w) { Pulsar(Ventana(&w)->cmd[imprimir]); });
            }
            g.paso(QStringLiteral("F_IMPRESORA"), p_Opciones);
            // Printing leaves the writ window open, so it has to be closed for the show operation
            // to end.
            g.paso(p_Caso.strVentana, [&](QWidget& w) { Pulsar(Ventana(&w)->cmd[salir]); });
            Mostrar(p_Caso, *escrito, p_strIdioma);
        }
        const QStringList pdfs = Pdfs();
        // EXPECT is used because the ASSERT macros cannot stand in a function that returns a
        // value. The next line answers an empty path when nothing was printed, and the caller's
        // checks on the pages then fail.
        EXPECT_EQ(pdfs.size(), antes + 1) << Cajas().join(u'\n').toStdString();
        return pdfs.size() > antes ? pdfs.last() : QString();
    }

    // Each test has its own fixture object and with it its own folder, so the stored writs and the
    // PDFs counted are those of that test.
    testsupport::TempMainFolder carpeta_;
    // Records the boxes in place of a user and gives the answers scripted beforehand, so no box
    // holds up a window being driven.
    platform::ScopedMessageRecorder cajas_;
};

// Numbered lines, CR LF between them: "<p_strTexto> <prefix>001".
QString strLineas(const QString& p_strTexto, const QString& p_strPrefijo, int p_intLineas) {
    QStringList l;
    // The number is padded to three digits, so the tags have one width: "Alegación", "A" and 2
    // give "Alegación A001", CR LF, "Alegación A002". Each tag is a word of its own, which lets a
    // test ask on which sheet a given line landed.
    for (int i = 1; i <= p_intLineas; ++i)
        l << p_strTexto + u' ' + p_strPrefijo + QStringLiteral("%1").arg(i, 3, 10, QChar(u'0'));
    // No line end follows the last line, so the text has exactly the number of lines asked for.
    return l.join(QStringLiteral("\r\n"));
}

// Every page of the PDF without a word printed over another.
void SinSolapes(const std::vector<testsupport::PaginaPdf>& p_Paginas) {
    for (size_t i = 0; i < p_Paginas.size(); ++i)
        EXPECT_EQ(testsupport::solapes(p_Paginas[i]), QStringList()) << "page " << i + 1;
}

bool booPalabra(const testsupport::PaginaPdf& p_Pagina, const QString& p_strPalabra) {
    // Looks for a whole word with the same capitals, so a tag is not found inside a longer word.
    return std::any_of(p_Pagina.begin(), p_Pagina.end(), [&](const auto& p) { return p.texto == p_strPalabra; });
}

// The parameter is an index into Casos(), not the case itself; each test fetches its own copy of
// the row.
class VentanaEscritoTest : public VentanasTest, public ::testing::WithParamInterface<int> {};

TEST_P(VentanaEscritoTest, IsWrittenStepByStepStoredReopenedAndPrintedInBothLanguages) {
    // Asked before any window opens. The other tools used here, pdfinfo and pdftoppm, come in the
    // same poppler-utils package, so the one question covers them.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const CasoVentana caso = Casos().at(static_cast<size_t>(GetParam()));
    const QString aleg = QStringLiteral("Primera línea de las alegaciones\r\nSegunda, con 'comillas'");
    const QString doc = QStringLiteral("Copia del contrato");
    // The table of the main record, used below to count how many writs the window stored.
    const QString tabla = caso.booRecurso                            ? QStringLiteral("RECURSO")
                          : caso.strPrefijo == QLatin1String("CONT") ? QStringLiteral("REQUERIMIENTO")
                                                                     : QStringLiteral("RECTIFICACION");
    const int texto = caso.booRecurso ? 2 : 2;
    // The appeal's step 4 moves print, exit and list one place on from the other two windows.
    const int imprimir = caso.booRecurso ? 5 : 4;
    const int salir = caso.booRecurso ? 6 : 5;
    const int lista = caso.booRecurso ? 7 : 6;

    {
        auto escrito = caso.crear();
        GuionVentanas g;
        g.paso(caso.strVentana, [&](QWidget& w) {
            F_ESCRITO* v = Ventana(&w);
            EXPECT_EQ(v->windowTitle(), caso.strTituloCas);
            // A new writ starts with its first step and the list open to the user; the persons and
            // the print wait for the first part to be stored.
            EXPECT_TRUE(v->cmd[0]->isEnabled());
            EXPECT_FALSE(v->cmd[1]->isEnabled());
            EXPECT_FALSE(v->cmd[static_cast<size_t>(imprimir)]->isEnabled());
            EXPECT_TRUE(v->cmd[static_cast<size_t>(lista)]->isEnabled());
            v->grab().save(strSalida(caso.strVentana + QStringLiteral(".png")));
            // The steps run in order; each accepted step enables the next.
            v->cmd_Click(0);
            // Once the first part is stored the window stops treating the writ as new, so the
            // following steps add to the same record instead of creating another.
            EXPECT_FALSE(v->booAlta());
            EXPECT_TRUE(v->cmd[1]->isEnabled());
            v->cmd_Click(1);
            if (caso.booRecurso) v->cmd_Click(4);
            // Asked before any text is typed: the texts are not needed for printing, and a writ
            // without them can be printed after a question.
            EXPECT_TRUE(v->cmd[static_cast<size_t>(imprimir)]->isEnabled());
            Pulsar(v->cmd[static_cast<size_t>(texto)]);
        });
        g.paso(QStringLiteral("F_ALEG_DOCU"), [&](QWidget& w) {
            w.grab().save(strSalida(QStringLiteral("F_ALEG_DOCU.png")));
            // Builds the action and runs it on the spot, since the grab had to be taken first,
            // with the dialog still empty.
            Escribir(aleg)(w);
        });
        g.paso(caso.strVentana, [&](QWidget& w) { Pulsar(Ventana(&w)->cmd[3]); });
        g.paso(QStringLiteral("F_ALEG_DOCU"), Escribir(doc));
        // Leaves without printing, so the prints below can take their texts from nowhere but the
        // database.
        g.paso(caso.strVentana, [&](QWidget& w) { Pulsar(Ventana(&w)->cmd[static_cast<size_t>(salir)]); });
        Mostrar(caso, *escrito, QStringLiteral("C"));
    }
    const QStringList filas = prueba::Consultar(carpeta_, QStringLiteral("SELECT SECUENCIA FROM ") + tabla);
    // One row after all the steps shows that they wrote to one writ. It has to hold before going
    // on, because the reopening below picks the list's first writ.
    ASSERT_EQ(filas.size(), 1) << Cajas().join(u'\n').toStdString();

    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool e = QByteArray(idioma) == "E";
        const int antes = static_cast<int>(Pdfs().size());
        // A new writ object for each language, with nothing left in it from the writing above or
        // the other round.
        auto escrito = caso.crear();
        {
            GuionVentanas g;
            g.paso(caso.strVentana, [&](QWidget& w) { Pulsar(Ventana(&w)->cmd[static_cast<size_t>(lista)]); });
            g.paso(QStringLiteral("F_LISTA"), [&](QWidget& w) {
                auto* l = static_cast<F_LISTA*>(&w);
                // Row 1 is the one stored writ, as the count above has made sure.
                l->Controlador().SeleccionarFilaGrid(l->grdLista, 1);
                Pulsar(l->cmd[2]);
            });
            // The window is back on top as soon as the list closes; the
            // picked writ is its own only once every step is enabled.
            g.pasoCuando(
                caso.strVentana, QStringLiteral("the picked writ enables every step"),
                [&](QWidget& w) { return Ventana(&w)->cmd[static_cast<size_t>(imprimir)]->isEnabled(); },
                [&](QWidget& w) {
                    F_ESCRITO* v = Ventana(&w);
                    EXPECT_GT(v->lngSecuencia, 0);
                    // The stored text comes back with its line end and its
                    // apostrophes.
                    EXPECT_EQ(v->RecuperarTexto(false), aleg);
                    Pulsar(v->cmd[static_cast<size_t>(imprimir)]);
                });
            g.paso(QStringLiteral("F_IMPRESORA"), Opciones());
            g.paso(caso.strVentana, [&](QWidget& w) { Pulsar(Ventana(&w)->cmd[static_cast<size_t>(salir)]); });
            Mostrar(caso, *escrito, QString::fromLatin1(idioma));
        }
        const QStringList pdfs = Pdfs();
        ASSERT_EQ(pdfs.size(), antes + 1) << Cajas().join(u'\n').toStdString();
        const QString pdf = pdfs.last();
        // The texts are short enough for the form's own lines, so no additional page may appear:
        // one page for the reply and the rectification, two for the appeal.
        EXPECT_EQ(intPaginasPdf(pdf), caso.intPaginasForma);
        SinSolapes(testsupport::palabrasPdf(pdf));
        // With -layout pdftotext keeps words of one printed line together, so whole phrases can be
        // searched; the final "-" sends the text to the standard output, where strEjecutar reads
        // it.
        const QString t =
            strEjecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(t.contains(QStringLiteral("Primera línea de las alegaciones"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Segunda, con 'comillas'"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Copia del contrato"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("VITORIA-GASTEIZ"))) << "the signature: " << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("12345678Z"))) << t.toStdString();
        // The print job is named after the window's caption, in the language.
        EXPECT_TRUE(strEjecutar(QStringLiteral("pdfinfo"), {pdf}).contains(e ? caso.strTituloEus : caso.strTituloCas))
            << strEjecutar(QStringLiteral("pdfinfo"), {pdf}).toStdString();
        // An image of one case in one language is enough to look at, and limiting it keeps the
        // fixed name pagina_1 from being overwritten by the others.
        if (GetParam() == 0 && !e) {
            strEjecutar(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), pdf, strSalida(QStringLiteral("pagina_1"))});
        }
    }
    // Printing stores nothing: the signature stays empty in the database.
    EXPECT_EQ(prueba::Consultar(carpeta_, QStringLiteral("SELECT COUNT(*) FROM ") + tabla).value(0),
              QStringLiteral("1"));
    // No warning or error came up in writing, reopening or printing; the box that ends a print is
    // left out of the list.
    EXPECT_EQ(CajasSalvoDocumentos(), QStringList());
}

// Allegations and documentation longer than the form's lines: each form
// page and each run of additional pages comes out on sheets of its own, in
// order, with no text printed over another, in both languages.
TEST_P(VentanaEscritoTest, OverflowingTextsPrintEveryPageOnASheetOfItsOwnWithNoTextOverAnother) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const CasoVentana caso = Casos().at(static_cast<size_t>(GetParam()));
    // Both lengths exceed what the forms hold, 17 lines of allegations at most and 16 of
    // documentation, so additional pages are needed for both.
    const QString aleg = strLineas(QStringLiteral("Alegación"), QStringLiteral("A"), 100);
    const QString doc = strLineas(QStringLiteral("Documento"), QStringLiteral("D"), 30);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool e = QByteArray(idioma) == "E";
        // Each language writes a writ of its own here, instead of reopening one as the test above
        // does.
        const QString pdf = EscribirEImprimir(caso, QString::fromLatin1(idioma), aleg, doc);
        strEjecutar(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf,
             strSalida(
                 QStringLiteral("desborde_%1_%2").arg(QString::fromLatin1(caso.nombre), QString::fromLatin1(idioma)))});
        const auto paginas = testsupport::palabrasPdf(pdf);
        const QString titulo = e ? caso.strTituloEus : caso.strTituloCas;
        // Per page: the first and the last line it holds, and whether it is
        // an additional page.
        struct Hoja {
            const char *primera, *ultima;
            bool booAdicional;
        };
        // The form takes the first lines and each additional page up to 65. Appeal: 14 lines on
        // the first form page, then A015 to A079 (65) and A080 to A100 (21); its second form page
        // takes 16 of the documentation and 14 go over. Reply and rectification: 17, then 65 and
        // 18; six documentation lines fit on the same form page, so D007 to D030 (24) go over.
        const std::vector<Hoja> hojas =
            caso.booRecurso
                ? std::vector<Hoja>{{"A001", "A014", false},
                                    {"A015", "A079", true},
                                    {"A080", "A100", true},
                                    {"D001", "D016", false},
                                    {"D017", "D030", true}}
                : std::vector<Hoja>{
                      {"A001", "A017", false}, {"A018", "A082", true}, {"A083", "A100", true}, {"D007", "D030", true}};
        // Must stop the test when it fails, because the loop indexes both lists with the same
        // number.
        ASSERT_EQ(paginas.size(), hojas.size()) << pdf.toStdString();
        for (size_t i = 0; i < hojas.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const auto& pagina = paginas[i];
            // The first and the last line on their sheet fix where the breaks fall: a line lost or
            // moved at a break would leave one of these words on another page.
            EXPECT_TRUE(booPalabra(pagina, QString::fromLatin1(hojas[i].primera)));
            EXPECT_TRUE(booPalabra(pagina, QString::fromLatin1(hojas[i].ultima)));
            const QString texto = testsupport::textoPagina(paginas, static_cast<int>(i) + 1);
            // The search minds capitals and small letters. The title as the window spells it has
            // to head the additional pages and must not appear so spelled on a form page.
            EXPECT_EQ(texto.contains(titulo), hojas[i].booAdicional) << texto.toStdString();
        }
        SinSolapes(paginas);
        // The reply and the rectification have the documentation's form
        // lines on their one form page.
        if (!caso.booRecurso) {
            EXPECT_TRUE(booPalabra(paginas[0], QStringLiteral("D001")));
            EXPECT_TRUE(booPalabra(paginas[0], QStringLiteral("D006")));
        }
        // The signature has its box with room to sign below the place and
        // date: 2 cm free of any print.
        const auto& firma = paginas[caso.booRecurso ? 3 : 0];
        const auto lugar = std::find_if(firma.begin(), firma.end(),
                                        [](const auto& p) { return p.texto == QLatin1String("VITORIA-GASTEIZ"); });
        ASSERT_NE(lugar, firma.end());
        // Positions are in points and grow downwards; 2 * 72 / 2.54 is about 56.7. With the place
        // ending at 700, a word whose top lies between 700 and 756.7 fails, while the rest of the
        // place's own line, starting higher, does not count.
        for (const auto& p : firma)
            EXPECT_FALSE(p.caja.top() > lugar->caja.bottom() && p.caja.top() < lugar->caja.bottom() + 2 * 72 / 2.54)
                << "'" << p.texto.toStdString() << "' in the signature's room";
    }
    EXPECT_EQ(CajasSalvoDocumentos(), QStringList());
}

// The appeal's form says by name which act is appealed and which guarantee
// is offered: on each form page of either language, every mark the layout
// prints has its check box on the page's picture and, right of it on its
// line, the label the user ticked it by in the dialog.
TEST_F(VentanasTest, EveryMarkOfTheAppealsFormHasItsBoxAndItsLabelInBothLanguages) {
    // Joins each check box of the dialogs to the property it is bound to and to its captions, so
    // the form is compared with the words the user sees. Each row comes back as
    // "counter|Castilian|Euskera", and the counter is what the layout uses to name a property.
    const QStringList etiquetas = prueba::Consultar(
        carpeta_, QStringLiteral("SELECT O.CONTADOR, D.DES_CAS, D.DES_EUS FROM OBJETOS O "
                                 "JOIN INTERFACES_PAN I ON I.OBJETO = O.OBJETO AND I.PROPIEDAD = O.CAMPO "
                                 "JOIN DEFINICIONES_PAN D ON D.PANTALLA = I.PANTALLA AND D.CONTROL = I.CONTROL "
                                 "AND D.INDICE = I.INDICE "
                                 "WHERE O.OBJETO = 'RECURSO' AND I.TIPOCONTROL = 'CHECK' ORDER BY O.CONTADOR"));
    ASSERT_EQ(etiquetas.size(), 11) << "seven kinds of act, four guarantees";
    QFile f(carpeta_.path(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The layout is read as Latin-1, and the split accepts lines ending with or without a carriage
    // return.
    const QStringList lineas = QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    int marcas = 0;
    // The appeal's two form pages, each in both languages: a second digit in front marks the
    // Euskera page, so 3 and 13 are the same page. The length of the number tells the language
    // below.
    for (const char* pagina : {"3", "13", "4", "14"}) {
        SCOPED_TRACE(pagina);
        const bool booEuskera = QByteArray(pagina).size() == 2;
        QString dibujo;
        for (const QString& l : lineas) {
            const QStringList r = l.split(u'@');
            // A "P" record names the picture drawn behind a page; the test needs it because boxes
            // and labels are in the picture, while the marks are in the layout.
            if (r.size() > 3 && r[0] == QLatin1String("P") && r[1] == QLatin1String(pagina)) dibujo = r[3];
        }
        ASSERT_FALSE(dibujo.isEmpty());
        // The picture's texts (baseline) and boxes, in twips.
        struct Texto {
            double x, y;
            QString texto;
        };
        std::vector<Texto> textos;
        std::vector<QRectF> cajas;
        QFile svg(carpeta_.path(QStringLiteral("_DA/_WMF/") + dibujo));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << dibujo.toStdString();
        QXmlStreamReader xml(&svg);
        // The loop also ends on badly formed XML, with what was read so far; the boxes or labels
        // not reached are then reported as missing.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QXmlStreamAttributes a = xml.attributes();
            // An attribute that is absent or not a plain number reads as 0.
            auto n = [&](const char* p_strNombre) { return a.value(QLatin1String(p_strNombre)).toDouble(); };
            if (xml.name() == QLatin1String("rect"))
                cajas.emplace_back(n("x"), n("y"), n("width"), n("height"));
            else if (xml.name() == QLatin1String("text"))
                textos.push_back({n("x"), n("y"), xml.readElementText()});
        }
        for (const QString& l : lineas) {
            const QStringList r = l.split(u'@');
            // A "C" record places a field: page in 1, top in 2, left edge in 3, counter of its
            // property in 5.
            if (r.size() < 6 || r[0] != QLatin1String("C") || r[1] != QLatin1String(pagina)) continue;
            const auto fila = std::find_if(etiquetas.begin(), etiquetas.end(),
                                           [&](const QString& e) { return e.section(u'|', 0, 0) == r[5]; });
            // Fields whose counter is not among the check boxes are ordinary data and have no box
            // to look for.
            if (fila == etiquetas.end()) continue;
            ++marcas;
            const QString etiqueta = fila->section(u'|', booEuskera ? 2 : 1, booEuskera ? 2 : 1);
            SCOPED_TRACE(etiqueta.toStdString());
            const double y = r[2].toDouble(), x = r[3].toDouble();
            // The mark is one character of the layout's 8 points: about
            // 100 twips wide and 160 high from its top.
            EXPECT_TRUE(std::any_of(cajas.begin(), cajas.end(), [&](const QRectF& c) {
                // The box must enclose the whole mark, and the limit of 400 twips keeps a frame
                // around a section of the page from passing for a check box.
                return c.contains(QRectF(x, y, 100, 160)) && c.width() < 400 && c.height() < 400;
            })) << "its check box";
            EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [&](const Texto& t) {
                // The label starts 100 to 600 twips right of the mark's left edge, and its
                // baseline lies up to 250 below the mark's top. A mark at x 1000, y 2000 needs its
                // label between x 1100 and 1600 and y 2000 and 2250, which excludes the line
                // below.
                return t.texto == etiqueta && t.x > x + 100 && t.x < x + 600 && t.y > y && t.y < y + 250;
            })) << "its label";
        }
    }
    // Eleven marks in two languages. Without this count the test would pass if the layout printed
    // no marks, since the checks run just for those found.
    EXPECT_EQ(marcas, 22);
}

// A writ printed without allegations and documentation, after the
// program has asked whether to: its pages come out with their text lines
// empty, and no box about a missing value follows the question.
TEST_P(VentanaEscritoTest, AWritWithoutTextsPrintsAfterTheQuestionWithoutAnyOtherBox) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const CasoVentana caso = Casos().at(static_cast<size_t>(GetParam()));
    // The answer has to be ready before the window runs, because the question comes up in the
    // middle of the print step.
    cajas_.script(platform::MessageAnswer::Yes);
    const QString pdf = EscribirEImprimir(caso, QStringLiteral("C"), QString(), QString());
    // The question and the closing box, nothing else. It also guards front() and back() below.
    ASSERT_EQ(cajas_.requests().size(), 2u) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(cajas_.requests().front().kind, platform::MessageKind::Question);
    EXPECT_EQ(cajas_.requests().back().title, QStringLiteral("Documentos PDF"));
    const auto paginas = testsupport::palabrasPdf(pdf);
    // Compared fatally so that back() has a page to answer; the last form page is the one with the
    // signature.
    ASSERT_EQ(static_cast<int>(paginas.size()), caso.intPaginasForma);
    EXPECT_TRUE(booPalabra(paginas.back(), QStringLiteral("VITORIA-GASTEIZ")));
    SinSolapes(paginas);
}

// Each writ has one Euskera name wherever the user meets it: the
// main program's menus (the main window's and the declarant list's), the
// writ's window and the title of its printed pages.
TEST_P(VentanaEscritoTest, HasOneEuskeraNameInTheMenusTheWindowAndThePrintout) {
    const CasoVentana caso = Casos().at(static_cast<size_t>(GetParam()));
    struct Menu {
        const char *pantalla, *control;
        int indice;
    };
    // First index in the order of Casos(). The main window has a menu of its own for each writ,
    // while the declarant list has one menu array told apart by its index.
    const Menu menus[3][2] = {{{"MDI", "mnuContestacion", 0}, {"F_DECLARANTE_LISTA", "mnuDAdjuntos", 2}},
                              {{"MDI", "mnuEscribir", 0}, {"F_DECLARANTE_LISTA", "mnuDAdjuntos", 1}},
                              {{"MDI", "mnuRecurso", 0}, {"F_DECLARANTE_LISTA", "mnuDAdjuntos", 3}}};
    // The window's caption from the writs' database is the reference for the other places; without
    // such a row value(0) is empty and the comparison below fails.
    const QString ventana = prueba::Consultar(carpeta_, QStringLiteral("SELECT DES_EUS FROM DEFINICIONES_PAN "
                                                                       "WHERE PANTALLA = '%1' AND TIPOCONTROL = 'FORM'")
                                                            .arg(caso.strVentana))
                                .value(0);
    EXPECT_EQ(ventana, caso.strTituloEus);
    for (const Menu& m : menus[GetParam()]) {
        const QString sql = QStringLiteral(
                                "SELECT DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = '%1' AND CONTROL = '%2' "
                                "AND INDICE = %3")
                                .arg(QString::fromLatin1(m.pantalla), QString::fromLatin1(m.control))
                                .arg(m.indice);
        // The menus are read from the main program's database, not the writs'. Comparing whole
        // lists also requires that exactly one row describes the menu.
        EXPECT_EQ(prueba::Consultar(carpeta_.path(QStringLiteral("TD560R04.MDB")), sql), QStringList({ventana}))
            << m.pantalla << " " << m.control;
    }
    // The printed form's title is the name in capitals.
    QFile svg(carpeta_.path(QStringLiteral("_DA/_WMF/") + (caso.booRecurso ? QStringLiteral("RECU1_EUS.svg")
                                                           : caso.strPrefijo == QLatin1String("CONT")
                                                               ? QStringLiteral("REQ_EUS.svg")
                                                               : QStringLiteral("RECT_EUS.svg"))));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    // With the > and < around it, the name must be the whole text of an element of the picture and
    // not part of a longer one.
    EXPECT_TRUE(QString::fromUtf8(svg.readAll()).contains(u'>' + ventana.toUpper() + u'<'));
}

// Every field of the writs' page layouts prints all that its property
// takes (the boxes' and the database's length), and no field of a line
// runs into the next one at the layouts' font.
TEST_F(VentanasTest, EveryLayoutFieldIsAsWideAsItsPropertyAndNoneRunsIntoTheNext) {
    const auto lineas = platform::readTextLines(carpeta_.path(QStringLiteral("_DA/_PRN/DEF_IMP_DA.TXT")));
    ASSERT_TRUE(lineas.has_value());
    // Keyed by the last digit of the page number, so 1 and 11 share an object, and the appeal has
    // two pages. A page ending in another digit makes at() throw, so a new page needs its entry
    // here.
    const std::map<QString, QString> objetos = {{QStringLiteral("1"), QStringLiteral("CONTESTACION")},
                                                {QStringLiteral("2"), QStringLiteral("RECTIFICACION")},
                                                {QStringLiteral("3"), QStringLiteral("RECURSO")},
                                                {QStringLiteral("4"), QStringLiteral("RECURSO")}};
    // The width of one character of the layouts' font, in twips.
    platform::Printer& impresora = platform::Printer::instance();
    impresora.setFontName(QStringLiteral("Courier New"));
    impresora.setFontSize(8);
    // Measured over ten letters and divided, which spreads the rounding of a single width; the
    // font has one width for each letter, so any letter would do.
    const double ancho = impresora.textWidth(QStringLiteral("MMMMMMMMMM")) / 10;
    struct Campo {
        QString descripcion;
        int y, x, fin;
    };
    std::map<QString, std::vector<Campo>> paginas;
    QStringList estrechos;
    int comparados = 0;
    for (const QString& l : *lineas) {
        const QStringList r = l.split(u'@');
        if (r.size() < 16 || r[0] != QLatin1String("C")) continue;
        const QString pagina = r[1];
        const QString objeto = objetos.at(pagina.right(1));
        const int anchura = r[13].toInt();
        // The field's end is its left edge plus its width in characters times one character,
        // rounded up. At 96 twips a character, a field of 9 at x 1000 ends at 1864.
        paginas[pagina].push_back({r[14], r[2].toInt(), r[3].toInt(), r[3].toInt() + int(std::ceil(anchura * ancho))});
        const QStringList propiedad = prueba::Consultar(
            carpeta_, QStringLiteral("SELECT CAMPO, LON_EXT FROM OBJETOS WHERE OBJETO = '%1' AND CONTADOR = %2")
                          .arg(objeto, r[5]));
        // The table fields of the listings and their counts have no
        // property of their own.
        if (propiedad.isEmpty()) continue;
        ++comparados;
        const int longitud = propiedad.front().section(u'|', 1).toInt();
        // The narrow fields are gathered and compared at the end, so one run names them together
        // instead of stopping at the first.
        if (anchura < longitud)
            estrechos << QStringLiteral("page %1 %2: %3 < %4")
                             .arg(pagina, propiedad.front().section(u'|', 0, 0))
                             .arg(anchura)
                             .arg(longitud);
    }
    EXPECT_EQ(estrechos, QStringList());
    EXPECT_GT(comparados, 200) << "every page of the three writs in both languages";
    for (auto& [pagina, campos] : paginas) {
        // By line and then from left to right, so that neighbours on the paper are neighbours in
        // the list and comparing each field with the one before it is enough.
        std::sort(campos.begin(), campos.end(),
                  [](const Campo& a, const Campo& b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
        for (size_t i = 1; i < campos.size(); ++i) {
            // Fields count as being on one line when their tops are exactly equal.
            if (campos[i].y != campos[i - 1].y) continue;
            // Strictly less: a field ending where the next begins fails too, since two full values
            // would print as one word.
            EXPECT_LT(campos[i - 1].fin, campos[i].x)
                << "page " << pagina.toStdString() << ": " << campos[i - 1].descripcion.toStdString() << " runs into "
                << campos[i].descripcion.toStdString();
        }
        // The limit to the right, which the comparison between neighbours does not give for the
        // last field of a line.
        for (const Campo& c : campos)
            EXPECT_LE(c.fin, 10500) << "page " << pagina.toStdString() << ": " << c.descripcion.toStdString();
    }

    // House number, staircase, floor and door are printed bare: the page's
    // picture gives each the persons dialog's label in the page's
    // language, just left of it on its line, and they follow one another
    // in the dialog's order.
    std::map<QString, QString> dibujos;
    // Collects the picture of each page first, because the loop below goes by page and not in the
    // order of the layout's lines.
    for (const QString& l : *lineas) {
        const QStringList r = l.split(u'@');
        if (r.size() > 3 && r[0] == QLatin1String("P")) dibujos[r[1]] = r[3];
    }
    // The dialog's order from left to right; the check that x grows depends on it.
    const char* const claves[] = {"NUM", "ESC", "PISO", "PTA"};
    int etiquetados = 0;
    for (const auto& [pagina, campos] : paginas) {
        if (pagina.right(1) == QLatin1String("4")) continue;  // the appeal's second page has no persons
        SCOPED_TRACE(pagina.toStdString());
        const bool booEuskera = pagina.size() == 2;
        struct Texto {
            double x, y;
            QString texto;
        };
        std::vector<Texto> textos;
        QFile svg(carpeta_.path(QStringLiteral("_DA/_WMF/") + dibujos.at(pagina)));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&svg);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) continue;
            const QXmlStreamAttributes a = xml.attributes();
            const double x = a.value(QLatin1String("x")).toDouble(), y = a.value(QLatin1String("y")).toDouble();
            textos.push_back({x, y, xml.readElementText()});
        }
        const QString objeto = objetos.at(pagina.right(1));
        const QString pantalla = objeto == QLatin1String("CONTESTACION")    ? QStringLiteral("F_REQ_PERSONAS")
                                 : objeto == QLatin1String("RECTIFICACION") ? QStringLiteral("F_REC_PERSONAS")
                                                                            : QStringLiteral("F_RECU_PERSONAS");
        for (const char* persona : {"CON", "REP"}) {
            // The first four letters of the object begin its property names, and the appeal calls
            // its person REC where the others say CON: CONT_CON_, RECT_REP_, RECU_REC_. The key is
            // added to this, as in RECU_REC_PISO.
            const QString prefijo =
                objeto.left(4) + u'_' +
                (objeto == QLatin1String("RECURSO") && persona == QLatin1String("CON") ? QStringLiteral("REC")
                                                                                       : persona) +
                u'_';
            // Reset for each person, as the two have their own lines on the page.
            int anterior = -1, fila = -1;
            for (const char* clave : claves) {
                SCOPED_TRACE((prefijo + QLatin1String(clave)).toStdString());
                // The field of the property, and the caption of the box
                // the dialog binds it to.
                const QStringList contador = prueba::Consultar(
                    carpeta_, QStringLiteral("SELECT CONTADOR FROM OBJETOS WHERE OBJETO = '%1' AND CAMPO = '%2%3'")
                                  .arg(objeto, prefijo, QLatin1String(clave)));
                // A box and its caption share the index within the screen, so the binding of the
                // property leads to the lblPer label with that same index.
                const QStringList etiqueta = prueba::Consultar(
                    carpeta_, QStringLiteral("SELECT D.%1 FROM INTERFACES_PAN I JOIN DEFINICIONES_PAN D ON "
                                             "D.PANTALLA = I.PANTALLA AND D.CONTROL = 'lblPer' AND D.INDICE = I.INDICE "
                                             "WHERE I.PANTALLA = '%2' AND I.PROPIEDAD = '%3%4'")
                                  .arg(booEuskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS"), pantalla,
                                       prefijo, QLatin1String(clave)));
                // One row exactly: front() needs it, and two would leave in doubt which field or
                // label is meant.
                ASSERT_EQ(contador.size(), 1);
                ASSERT_EQ(etiqueta.size(), 1);
                int x = -1, y = -1;
                for (const QString& l : *lineas) {
                    const QStringList r = l.split(u'@');
                    if (r.size() > 5 && r[0] == QLatin1String("C") && r[1] == pagina && r[5] == contador.front()) {
                        y = r[2].toInt();
                        x = r[3].toInt();
                    }
                }
                // Still -1 when the layout has no field for the property on this page.
                ASSERT_GE(x, 0);
                // The first key sets the line and the other three must have the same top.
                EXPECT_TRUE(fila < 0 || fila == y) << "on the street's line";
                EXPECT_GT(x, anterior) << "in the dialog's order";
                fila = y;
                anterior = x;
                EXPECT_TRUE(std::any_of(textos.begin(), textos.end(),
                                        [&](const Texto& t) {
                                            // The label starts less than 750 twips left of the
                                            // value, with its baseline at most 200 below the
                                            // value's top; farther off it would belong to another
                                            // field.
                                            return t.texto == etiqueta.front() && t.x < x && t.x > x - 750 && t.y > y &&
                                                   t.y < y + 200;
                                        }))
                    << "its label '" << etiqueta.front().toStdString() << "'";
                ++etiquetados;
            }
        }
    }
    // Six pages (three with persons, in two languages), two persons on each, four labelled fields
    // for each person: 48.
    EXPECT_EQ(etiquetados, 6 * 2 * 4);
}

// A writ whose persons fill every box: the street and the e-mail print
// whole, the house number, staircase, floor and door each after its label
// in the order the dialog asks them, the postal code with its leading
// zero, and the place of signature whole, a blank before the date. The PDF
// is named after the writ and whose it is, and the print ends saying where
// it went.
TEST_P(VentanaEscritoTest, FullBoxesPrintWholeAndThePdfSaysWhoseItIsAndWhereItWent) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const CasoVentana caso = Casos().at(static_cast<size_t>(GetParam()));
    const QString via = QStringLiteral("PASEO DE LA SENDA DEL RIO ZADORRA Y DE LOS HUERTOS VIEJOS 55");
    const QString correo = QString(48, u'a') + QStringLiteral("@ejemplo.com");
    // The two lengths are checked because the test means to fill these boxes: 48 letters and the
    // 12 of "@ejemplo.com" also make 60. A shorter text would still pass below without proving
    // that a full one fits.
    ASSERT_EQ(via.size(), 60);
    ASSERT_EQ(correo.size(), 60);
    const auto persona = [&](const QString& p_strPrefijo, const char* p_strNif, const char* p_strNombre) {
        return Valores{{p_strPrefijo + QStringLiteral("_NIF"), QString::fromLatin1(p_strNif)},
                       {p_strPrefijo + QStringLiteral("_NOM"), QString::fromLatin1(p_strNombre)},
                       {p_strPrefijo + QStringLiteral("_VIA"), via},
                       {p_strPrefijo + QStringLiteral("_NUM"), QStringLiteral("12")},
                       {p_strPrefijo + QStringLiteral("_ESC"), QStringLiteral("A")},
                       {p_strPrefijo + QStringLiteral("_PISO"), QStringLiteral("3")},
                       {p_strPrefijo + QStringLiteral("_PTA"), QStringLiteral("IZQ")},
                       {p_strPrefijo + QStringLiteral("_CPO"), QStringLiteral("01010")},
                       {p_strPrefijo + QStringLiteral("_MUN"), QStringLiteral("Vitoria-Gasteiz")},
                       {p_strPrefijo + QStringLiteral("_PRO"), QStringLiteral("ARABA/ÁLAVA")},
                       {p_strPrefijo + QStringLiteral("_TEL"), QStringLiteral("945000001")},
                       {p_strPrefijo + QStringLiteral("_EMAIL"), correo}};
    };
    RegistrarDialogoEscrito(QStringLiteral("F_PERSONAS"), [&](EntradaDialogo& e) {
        const DefinicionEscrito& d = e.objEscrito->Definicion();
        // The writ's own person and the representative have different names, so the file name
        // checked below shows which of the two it is taken from.
        const Valores con = persona(d.strPrefijo + u'_' + d.strPersona, "12345678Z", "IBARRA GOIKOETXEA ANE");
        const Valores rep = persona(d.strPrefijo + QStringLiteral("_REP"), "87654321X", "ASESORES DEL NORTE SL");
        const QStringList& c = d.colConexiones;
        const QString principal = d.strPrefijo == QLatin1String("CONT")   ? QStringLiteral("CONTESTACION_REQUERIMIENTO")
                                  : d.strPrefijo == QLatin1String("RECT") ? QStringLiteral("ESCRITO_RECTIFICACION")
                                                                          : QStringLiteral("RECURSO_REPOSICION");
        return booGuardar(*e.objEscrito, c.at(c.size() - 2), con, true, true) &&
               booGuardar(*e.objEscrito, c.at(c.size() - 1), rep, true, true) &&
               booGuardar(*e.objEscrito, principal, con + rep, e.booAlta, false);
    });
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool e = QByteArray(idioma) == "E";
        // The closing box is counted in each language, so the one from the round before must go.
        cajas_.clear();
        // Filled in while the options dialog is open and read after the print: the expected
        // signature takes the date the dialog showed instead of working it out again.
        QString fecha;
        // The locality typed as a user types it, over what the options
        // remembered.
        const GuionVentanas::Accion opciones = [&](QWidget& w) {
            auto* d = static_cast<F_IMPRESORA*>(&w);
            fecha = d->txt[3]->text();
            d->txt[0]->setFocus();
            // In the second round the field may come with the locality remembered from the first;
            // with it selected, the typed text replaces it instead of being added.
            d->txt[0]->selectAll();
            testsupport::teclear(d->txt[0], QStringLiteral("donostia-san sebastián"));
            d->cboImpresoras->setCurrentIndex(d->cboImpresoras->findText(platform::Printer::kPdfPrinterName));
            // A mouse click on the button, as a user gives it, where the other tests call click().
            QTest::mouseClick(d->Cmd[0], Qt::LeftButton);
        };
        const QString pdf = EscribirEImprimir(caso, QString::fromLatin1(idioma), QStringLiteral("Alegamos."),
                                              QStringLiteral("Copia."), opciones);
        ASSERT_FALSE(pdf.isEmpty());
        const QString titulo = e ? caso.strTituloEus : caso.strTituloCas;
        // Blanks become underscores, as in
        // "Berraztertzeko_errekurtsoa_12345678Z_IBARRA_GOIKOETXEA_ANE-". What follows the hyphen
        // is left open, so the check does not depend on how files are told apart.
        EXPECT_TRUE(QFileInfo(pdf).fileName().startsWith(
            QString(titulo + QStringLiteral(" 12345678Z IBARRA GOIKOETXEA ANE-")).replace(u' ', u'_')))
            << pdf.toStdString();
        const auto paginas = testsupport::palabrasPdf(pdf);
        ASSERT_FALSE(paginas.empty());
        SinSolapes(paginas);
        strEjecutar(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-png"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
             strSalida(
                 QStringLiteral("llenos_%1_%2").arg(QString::fromLatin1(caso.nombre), QString::fromLatin1(idioma)))});
        const QStringList lineas = testsupport::lineasPagina(paginas.front());
        const QString texto = lineas.join(u'\n');
        // Number, staircase, floor and door in the dialog's order (their
        // labels are the page picture's: see the layouts' test).
        EXPECT_EQ(lineas.filter(via + QStringLiteral(" 12 A 3 IZQ")).size(), 2)
            << "both persons' street: " << texto.toStdString();
        EXPECT_EQ(lineas.filter(correo).size(), 2) << texto.toStdString();
        // Anchored at the line's start with a blank after it, so a code printed as 1010 or run
        // into the municipality is not accepted.
        EXPECT_EQ(lineas.filter(QRegularExpression(QStringLiteral("^01010 "))).size(), 2) << texto.toStdString();
        const QString firma = QStringLiteral("DONOSTIA-SAN SEBASTIÁN ") + fecha;
        // The list must hold a line equal to the place, one blank and the date, so a cut name or a
        // missing blank fails. The texts are short here, so the appeal's signature is on its
        // second sheet and not the fourth.
        EXPECT_TRUE(testsupport::lineasPagina(paginas.at(caso.booRecurso ? 1 : 0)).contains(firma))
            << firma.toStdString() << "\n"
            << testsupport::lineasPagina(paginas.back()).join(u'\n').toStdString();
        // The one box after the print: where the document went, offering
        // to open its folder, in the writ's language; No leaves it closed.
        const QString carpeta = QFileInfo(pdf).absolutePath();
        ASSERT_EQ(cajas_.requests().size(), 1u) << Cajas().join(u'\n').toStdString();
        const auto& caja = cajas_.requests().front();
        EXPECT_EQ(caja.title, QStringLiteral("Documentos PDF"));
        EXPECT_EQ(caja.kind, platform::MessageKind::Question);
        // The second button, No, is the one preset, so the folder is not opened unless the user
        // chooses to.
        EXPECT_EQ(caja.defaultButton, 2);
        // The folder compared is the one the PDF was really found in, so the message has to name
        // the true place and not just some folder.
        EXPECT_EQ(caja.text, e ? QStringLiteral("PDF dokumentuak karpeta honetan gorde dira: ") + carpeta +
                                     QStringLiteral("\r\n\r\nKarpeta ireki nahi duzu?")
                               : QStringLiteral("Los documentos PDF se han guardado en la carpeta ") + carpeta +
                                     QStringLiteral("\r\n\r\n¿Desea abrir la carpeta?"));
    }
}

// The values are the indices of Casos() and must cover its rows; an index beyond them makes at()
// throw.
INSTANTIATE_TEST_SUITE_P(Escritos, VentanaEscritoTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                             // The case's name replaces the number in the test's name. GoogleTest
                             // wants these names unique and made of letters, digits and
                             // underscores, which limits what a row may be called.
                             return std::string(Casos().at(i.param).nombre);
                         });

}  // namespace
