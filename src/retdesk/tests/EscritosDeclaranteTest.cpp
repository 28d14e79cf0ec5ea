// The three writs written after a real start-up, from the main menu and from
// the declarant list (filled in with the selected declarant), through every
// data-entry dialog of the writs library, stored, reopened from the
// stored-writs list and printed to the "PDF" printer in both languages; the
// printed copies read back with pdftotext and pdfinfo.
#include "retdesk/testing/ArranqueFixture.h"

#include "retdesk/F_DECLARANTE_LISTA.h"

#include "common/ctlTextBox.h"
#include "common/platform/FlexGrid.h"
#include "common/platform/Printer.h"
#include "common/platform/Snapshot.h"
#include "common/platform/Database.h"
#include "screenmgr/clsControladorGrid.h"
#include "writsmgr/F_ESCRITO.h"
#include "writsmgr/F_LISTA.h"
#include "writsmgr/clsEscrito.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

using platform::ControlAdapter;
using retdesk_tests::ArranqueAbierto;
using testsupport::GuionVentanas;

// Drives the writ windows with scripted steps and compares what was typed with what the database
// and the PDFs then hold. A test queues steps on guion_, each a window name and a callback, and
// then triggers one menu action, during which they run. Steps therefore have to be queued before
// the trigger, in the order the windows appear. The fixture inserts one declarant, opens a writ
// from either place and reads the results back from the database file and the PDF folder. kCasos
// describes the writs and is indexed by position, so its order matters.
QString q(const char* s) { return QString::fromUtf8(s); }

// Gives the program's standard output, or an empty string if it did not finish within 60 seconds.
// The exit code is not looked at, so callers judge by the text.
QString strEjecutar(const QString& p_strPrograma, const QStringList& p_Argumentos) {
    QProcess p;
    p.start(p_strPrograma, p_Argumentos);
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number after the six characters of "Pages:", so "Pages:   3" gives 3. Without such a
// line the result is -1, which fails the caller's "more pages than the form" check.
int intPaginas(const QString& p_strPdf) {
    for (const QString& l : strEjecutar(QStringLiteral("pdfinfo"), {p_strPdf}).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// A control without a readable text gives an empty string, so an expectation of filled text fails
// with a message and the test goes on.
QString strTexto(QWidget& v, const char* p_strControl, int p_intIndice) {
    return ControlAdapter::text(ControlAdapter::find(&v, QString::fromLatin1(p_strControl), p_intIndice))
        .value_or(QString());
}
// Returns void because the ASSERT macros need it. A failed assertion leaves only this function;
// the step that called it carries on with its next line.
void Escribir(QWidget& v, const char* p_strControl, int p_intIndice, const QString& p_strTexto) {
    QObject* c = ControlAdapter::find(&v, QString::fromLatin1(p_strControl), p_intIndice);
    ASSERT_NE(c, nullptr) << p_strControl << p_intIndice;
    ASSERT_TRUE(ControlAdapter::setText(c, p_strTexto));
}
bool booHabilitado(QWidget& v, const char* p_strControl, int p_intIndice) {
    return ControlAdapter::enabled(ControlAdapter::find(&v, QString::fromLatin1(p_strControl), p_intIndice))
        .value_or(false);
}

// One writ and what differs in testing it: how it is opened, its windows, where it is stored and
// how long its blank form is.
struct Caso {
    const char* nombre;
    int intMenu;  // mnuDAdjuntos(i)
    // A pointer to member, because this table is built before any main window exists; it is
    // applied to the running test's mdi_ when the writ is opened.
    QAction* retdesk::Mdi::*entrada;
    const char* ventana;
    const char* cabecera;  // "" for the appeal
    const char* tabla;
    // Prefix of the person columns in the writ's table: "CON" leads to CON_NIF, CON_NOM and
    // CON_CPO.
    const char* persona;
    bool booRecurso;
    int intPaginasForma;
};

// Row i must have intMenu i + 1, since the list test looks a writ up as kCasos[menu - 1]. The
// parameter values 0 to 2 and the test names rely on the same order.
const Caso kCasos[] = {
    {"rectification", 1, &retdesk::Mdi::mnuEscribir, "F_RECTIF", "F_CAB_REC", "RECTIFICACION", "CON", false, 1},
    {"reply", 2, &retdesk::Mdi::mnuContestacion, "F_REQUER", "F_CAB_REQ", "REQUERIMIENTO", "CON", false, 1},
    {"appeal", 3, &retdesk::Mdi::mnuRecurso, "F_RECURSO", "", "RECURSO", "REC", true, 2},
};

// A long text that overflows the form onto additional pages.
QString strLargo() {
    // This line and "Parrafo 120" are the marks looked for in the PDF, so they must change
    // together with those checks. The apostrophe also has to survive being stored and reopened.
    QString t = QStringLiteral("Primera linea de las alegaciones de O'Connor\r\n");
    for (int i = 1; i <= 120; ++i)
        t += QStringLiteral("Parrafo %1 de las alegaciones, con texto suficiente para ocupar una linea.\r\n").arg(i);
    return t;
}

// The parameter is the index in kCasos and whether the writ is opened from the declarant list
// (true) or from the main menu (false).
class EscritosDeclarante : public ArranqueAbierto, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    void SetUp() override {
        ArranqueAbierto::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before going on with a start-up that did not succeed.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(platform::Printer::instance().select(platform::Printer::kPdfPrinterName));
    }
    void declarante() {
        // Inserts through the application's own writing connection. It has to run before lista(),
        // which expects this declarant in row 1. The doubled apostrophe in the SQL is stored as a
        // single one: O'CONNOR.
        platform::Database& db = *servicios_.goInterfazEscritura->Dtb();
        ASSERT_TRUE(
            db.execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, CALLE, PORTAL, PISO, CP, MUNICIPIO, "
                                      "PROVINCIA, PRO_COD, TELEFONO) VALUES ('12345678Z', 'O''CONNOR NUÑEZ MARIA', "
                                      "'CL', 'MAYOR', '12', '3', '48001', 'BILBAO', 'BIZKAIA', 48, '944000000')")));
        ASSERT_TRUE(db.execute(QStringLiteral(
            "INSERT INTO DECLARANTES (NIF, ACT_CLA, ACT_EPI, GRAN_EMPRESA) VALUES ('12345678Z', '1', '5011', 'N')")));
    }
    retdesk::F_DECLARANTE_LISTA* lista() {
        // Closes whatever child windows an earlier opening left, so that the one found after the
        // trigger can only be the new list.
        for (QMdiSubWindow* m : mdi_->areaHijas()->subWindowList()) m->close();
        // Closed windows that are deleted later stay among the children until their deferred
        // delete is handled; without this the count below could exceed one and the result would be
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdi_->MnuDec[1]->trigger();
        const auto hijas = mdi_->areaHijas()->subWindowList();
        if (hijas.size() != 1) return nullptr;
        auto* l = qobject_cast<retdesk::F_DECLARANTE_LISTA*>(hijas[0]->widget());
        if (l) l->Grid().SeleccionarFilaGrid(l->grdDeclarantes, 1);
        return l;
    }
    // Opens the writ from where the case says.
    void abrir(const Caso& c, bool p_booLista) {
        // The caller must have queued the steps for the writ's window already, because the trigger
        // opens it. From the list, the action works on the row that lista() selected.
        if (p_booLista) {
            retdesk::F_DECLARANTE_LISTA* l = lista();
            ASSERT_NE(l, nullptr);
            l->mnuDAdjuntos[c.intMenu]->trigger();
        } else {
            (mdi_->*c.entrada)->trigger();
        }
    }
    QStringList pdfs() const {
        QStringList out;
        // QDir::Time puts the newest first and Reversed turns that round, so index 0 is the first
        // copy printed, the Castellano one, and index 1 the Euskera one.
        for (const QFileInfo& f :
             QDir(folder_.pdfFolder())
                 .entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
            out << f.absoluteFilePath();
        return out;
    }
    QStringList consultar(const QString& p_strSQL) {
        // Uses a connection of its own, so the rows come from the database file and not from
        // anything the writ window still holds in memory.
        platform::Database db;
        EXPECT_TRUE(db.open(folder_.path("_DA/DA.MDB"), false, true));
        platform::Snapshot s = db.openSnapshot(p_strSQL);
        QStringList out;
        // A query that could not be opened gives an empty list, which then fails the caller's
        // comparison.
        for (; s.isOpen() && !s.eof(); s.moveNext()) {
            QStringList fila;
            for (int i = 0; i < s.fieldCount(); ++i) fila << s.value(i);
            // One string per row, for example "S|S|5000" for three fields.
            out << fila.join(u'|');
        }
        return out;
    }
    void opciones(GuionVentanas& g) {
        // Queues one answer to the print dialog, so it is called once per print, right after the
        // step that presses the print button.
        g.paso(QStringLiteral("F_IMPRESORA"), [](QWidget& v) {
            Escribir(v, "txt", 0, QStringLiteral("Bilbao"));
            Escribir(v, "txt", 1, QStringLiteral("1"));
            auto* cbo = qobject_cast<QComboBox*>(ControlAdapter::find(&v, QStringLiteral("cboImpresoras")));
            ASSERT_NE(cbo, nullptr);
            // The dialog is told the printer explicitly, so the copy goes to the PDF folder
            // whatever entry it had preselected.
            cbo->setCurrentIndex(cbo->findText(platform::Printer::kPdfPrinterName));
            GuionVentanas::pulsar(v, QStringLiteral("Cmd"), 0);
        });
    }
};

// Two rounds share one script queue: the first types and prints the writ, the second reopens the
// stored one and prints it without typing anything, so the second PDF can only show what was
// saved.
TEST_P(EscritosDeclarante, IsWrittenThroughEveryDialogStoredReopenedAndPrintedInBothLanguages) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    const Caso& c = kCasos[std::get<0>(GetParam())];
    const bool booLista = std::get<1>(GetParam());
    declarante();
    const QString ventana = QString::fromLatin1(c.ventana);
    const QString largo = strLargo();
    // The appeal has one more data-entry button (4, the suspension), which moves print, exit and
    // stored writs up by one: 5, 6 and 7 instead of 4, 5 and 6.
    const int imprimir = c.booRecurso ? 5 : 4, salir = c.booRecurso ? 6 : 5, guardados = c.booRecurso ? 7 : 6;
    const QString nombre =
        QString::fromLatin1(c.nombre) + (booLista ? QStringLiteral("_lista") : QStringLiteral("_menu"));

    // Persons: from the list the declarant is there, locked; from the menu
    // the user types the taxpayer.
    auto personas = [&](QWidget& v) {
        if (booLista) {
            EXPECT_EQ(strTexto(v, "txt", 4), QStringLiteral("12345678Z"));
            EXPECT_FALSE(booHabilitado(v, "txt", 4));
            EXPECT_EQ(strTexto(v, "txt", 5), q("O'CONNOR NUÑEZ MARIA"));
            EXPECT_EQ(strTexto(v, "txt", 6), QStringLiteral("CL MAYOR"));
            EXPECT_EQ(strTexto(v, "txt", 9), QStringLiteral("48001"));
            // The telephone is handed over to the rectification only; the other two writs leave
            // the box empty.
            EXPECT_EQ(strTexto(v, "txt", 12), c.intMenu == 1 ? QStringLiteral("944000000") : QString());
        } else {
            // The typed values equal those of the inserted declarant, so one expected database row
            // serves both ways of opening.
            EXPECT_TRUE(booHabilitado(v, "txt", 4));
            EXPECT_EQ(strTexto(v, "txt", 4), QString());
            Escribir(v, "txt", 4, QStringLiteral("12345678Z"));
            Escribir(v, "txt", 5, q("O'CONNOR NUÑEZ MARIA"));
            Escribir(v, "txt", 6, QStringLiteral("CL MAYOR"));
            Escribir(v, "txt", 9, QStringLiteral("48001"));
            Escribir(v, "txt", 10, QStringLiteral("BILBAO"));
            Escribir(v, "txt", 11, QStringLiteral("BIZKAIA"));
        }
        // Keeps a picture of the filled dialog for looking at; no check depends on it.
        if (c.booRecurso && booLista) v.grab().save(QStringLiteral(RD_TEST_BINARY_DIR "/F_PERSONAS_declarante.png"));
        GuionVentanas::pulsar(v, QStringLiteral("cmd"), 0);
    };
    auto cabecera = [&](QWidget& v) {
        // The header dialog is opened only in the first round, before the language changes, so the
        // Castellano office name is the one expected.
        EXPECT_EQ(strTexto(v, "txt", 0), QStringLiteral("SERVICIO DE TRIBUTOS DIRECTOS"));
        if (!c.booRecurso && QLatin1String(c.cabecera) == QLatin1String("F_CAB_REQ"))
            Escribir(v, "txt", 2, QStringLiteral("2005/0042"));
        GuionVentanas::pulsar(v, QStringLiteral("cmd"), 0);
    };
    auto identificacion = [&](QWidget& v) {
        // The box ticked here, the one ticked in the suspension dialog and the amount typed there
        // are read back from RECURSO as S|S|5000.
        qobject_cast<QCheckBox*>(ControlAdapter::find(&v, QStringLiteral("chk"), 2))->setChecked(true);
        Escribir(v, "txt", 0, q("Servicio de Recaudación"));
        Escribir(v, "txt", 1, QStringLiteral("L-77"));
        Escribir(v, "txt", 4, QStringLiteral("1234,50"));
        GuionVentanas::pulsar(v, QStringLiteral("cmd"), 0);
    };
    auto suspension = [&](QWidget& v) {
        qobject_cast<QCheckBox*>(ControlAdapter::find(&v, QStringLiteral("chk"), 1))->setChecked(true);
        Escribir(v, "txt", 0, QStringLiteral("5000"));
        GuionVentanas::pulsar(v, QStringLiteral("cmd"), 0);
    };
    auto texto = [&](const QString& p_strTexto) {
        // The text is captured by value because the step runs after texto() has returned and its
        // parameter is gone. boton() copies its index for the same reason.
        return [p_strTexto](QWidget& v) {
            qobject_cast<QPlainTextEdit*>(ControlAdapter::find(&v, QStringLiteral("txtMemo"), 0))
                ->setPlainText(p_strTexto);
            GuionVentanas::pulsar(v, QStringLiteral("cmd"), 0);
        };
    };
    auto boton = [&](int i) { return [i](QWidget& v) { GuionVentanas::pulsar(v, QStringLiteral("cmd"), i); }; };

    // Written step by step and printed in Castellano.
    {
        // Steps go in pairs: a button pressed in the writ's window, then the dialog that button
        // opens.
        GuionVentanas& g = guion_;
        if (c.booRecurso) {
            g.paso(ventana, boton(0)).paso(QStringLiteral("F_PERSONAS"), personas);
            g.paso(ventana, boton(1)).paso(QStringLiteral("F_IDENTIFICACION"), identificacion);
            g.paso(ventana, boton(4)).paso(QStringLiteral("F_SOL_SUSPENSION"), suspension);
        } else {
            g.paso(ventana, boton(0)).paso(QString::fromLatin1(c.cabecera), cabecera);
            g.paso(ventana, boton(1)).paso(QStringLiteral("F_PERSONAS"), personas);
        }
        // Buttons 2 and 3 open a window of the same name, so only the order of the steps decides
        // which text goes where.
        g.paso(ventana, boton(2)).paso(QStringLiteral("F_ALEG_DOCU"), texto(largo));
        g.paso(ventana, boton(3)).paso(QStringLiteral("F_ALEG_DOCU"), texto(QStringLiteral("Copia del contrato")));
        g.paso(ventana, [&](QWidget& v) {
            // Checked at this point because the data-entry dialogs have been filled in by now.
            EXPECT_TRUE(booHabilitado(v, "cmd", imprimir));
            GuionVentanas::pulsar(v, QStringLiteral("cmd"), imprimir);
        });
        opciones(g);
        g.paso(ventana, boton(salir));
        // Runs the whole queue above; the database is read only after the exit step has closed the
        // writ.
        abrir(c, booLista);
    }
    // %1 is replaced in all three places, giving for the appeal SELECT REC_NIF, REC_NOM, REC_CPO
    // FROM RECURSO.
    const QString fila = QStringLiteral("SELECT %1_NIF, %1_NOM, %1_CPO FROM %2")
                             .arg(QString::fromLatin1(c.persona), QString::fromLatin1(c.tabla));
    // The comparison is with a list of exactly one row, so a writ stored twice fails as well as
    // one not stored. The texts of the message boxes shown are added to explain a failure.
    EXPECT_EQ(consultar(fila), QStringList({q("12345678Z|O'CONNOR NUÑEZ MARIA|48001")}))
        << cajas_.texts().join('\n').toStdString();
    if (c.booRecurso)
        EXPECT_EQ(consultar(QStringLiteral("SELECT EMBARGOS, AVAL, IMP_GARAN FROM RECURSO")),
                  QStringList({"S|S|5000"}));
    else
        EXPECT_EQ(
            consultar(QStringLiteral("SELECT ORGANO, EJERCICIO FROM %1").arg(QString::fromLatin1(c.tabla))).size(), 1);

    // Reopened from the stored-writs list and printed in Euskera.
    mdi_->mnuIdEus->trigger();
    {
        GuionVentanas& g = guion_;
        // A new, empty writ window is opened again and its contents are replaced from the
        // stored-writs list.
        g.paso(ventana, boton(guardados));
        g.paso(QStringLiteral("F_LISTA"), [](QWidget& v) {
            auto& l = static_cast<writsmgr::F_LISTA&>(v);
            // Guards the selection of row 1: with no stored writ the step ends here with a
            // failure.
            ASSERT_GE(l.Controlador().lngFilas(), 1);
            l.Controlador().SeleccionarFilaGrid(l.grdLista, 1);
            GuionVentanas::pulsar(v, QStringLiteral("cmd"), 2);
        });
        g.paso(ventana, boton(imprimir));
        opciones(g);
        g.paso(ventana, boton(salir));
        abrir(c, booLista);
    }
    const QStringList impresos = pdfs();
    // Exactly one PDF per round; the loop below relies on both being there.
    ASSERT_EQ(impresos.size(), 2) << cajas_.texts().join('\n').toStdString();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i ? "E" : "C");
        const QString pdf = impresos.at(i);
        // The "-" sends the text to standard output, where strEjecutar reads it.
        const QString t =
            strEjecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const int paginas = intPaginas(pdf);
        // The blank form has one page, or two for the appeal, so the long text must bring the
        // total to at least two, or three.
        EXPECT_GT(paginas, c.intPaginasForma) << "the long text takes additional pages";
        EXPECT_TRUE(t.contains(QStringLiteral("Primera linea de las alegaciones de O'Connor")))
            << t.left(3000).toStdString();
        // The last paragraph shows that the text was not cut off where the form's own space ends.
        EXPECT_TRUE(t.contains(QStringLiteral("Parrafo 120 de las alegaciones"))) << "the long text whole";
        EXPECT_TRUE(t.contains(QStringLiteral("12345678Z"))) << t.left(2000).toStdString();
        EXPECT_TRUE(t.contains(i ? QStringLiteral("Orr. ") : q("Pág. "))) << "the footer's language";
        // The other language's page mark must be absent too, so a footer mixing both languages
        // fails.
        EXPECT_FALSE(t.contains(i ? q("Pág. ") : QStringLiteral("Orr. ")));
        EXPECT_FALSE(t.contains(q("Ejemplar no válido"))) << "a release (revision 0) prints no draft mark";
        // One sample picture is enough: the reply from the list, in Castellano. The 1 is a
        // position in kCasos, not the menu index, which for the reply is 2.
        if (std::get<0>(GetParam()) == 1 && booLista && i == 0)
            strEjecutar(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-f"),
                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                         QStringLiteral(RD_TEST_BINARY_DIR "/escrito_declarante")});
    }
    // Each print ends saying where its PDF went, and nothing else is asked.
    QStringList titulos;
    for (const auto& r : cajas_.requests()) titulos << r.title;
    // Exactly two boxes, one per print. The title is expected in Castellano for the Euskera print
    // as well.
    EXPECT_EQ(titulos, QStringList({q("Documentos PDF"), q("Documentos PDF")}))
        << cajas_.texts().join('\n').toStdString();
    (void)nombre;
}

// Lets a plain TEST_F use the fixture's helpers under a suite name of its own. GetParam() has no
// value here, which is why abrir() takes its case as arguments.
class EscritosDeLaLista : public EscritosDeclarante {};

// What each writ receives from the list, in both languages: the concepts
// (their blanks differ by writ in Euskera), the office (not for the
// appeal) and the declarant, its telephone for the rectification only; a
// declarant without street type gets the street alone.
TEST_F(EscritosDeLaLista, EachWritGetsTheConceptsTheOfficeAndTheDeclarant) {
    declarante();
    platform::Database& db = *servicios_.goInterfazEscritura->Dtb();
    // With no street type the street must arrive as "MAYOR" alone, where the other test expects
    // "CL MAYOR". The staircase and the hand are set so that ESC and PTA have something to show.
    ASSERT_TRUE(db.execute(
        QStringLiteral("UPDATE PERSONAS SET SIGLAS = NULL, ESCALERA = 'B', MANO = 'IZ' WHERE NIF = '12345678Z'")));
    const struct {
        int menu;
        const char* ventana;
        const char* eus560;
        const char* eus561;
        bool organo, telefono;
    } casos[] = {
        {1, "F_RECTIF", "LANAREN ATXIKIPENA - 560 EREDUA", "LANAREN ATXIKIPENA - 561 EREDUA", true, true},
        {2, "F_REQUER", "LANAREN ATXIKIPENA  - 560 EREDUA", "LANAREN ATXIKIPENA  - 561 EREDUA", true, false},
        {3, "F_RECURSO", "LANAREN ATXIKIPENA  - 560 EREDUA", "LANAREN ATXIKIPENA - 561 EREDUA", false, false},
    };
    // Castellano goes first because the switch to Euskera is not undone within the test.
    for (const bool e : {false, true}) {
        if (e) mdi_->mnuIdEus->trigger();
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.ventana) + (e ? " E" : " C"));
            QStringList conceptos;
            QString organo;
            writsmgr::ColeccionPersona persona;
            // Both start as the opposite of what is expected, so a step that never ran cannot
            // pass.
            bool varios = false, representante = true;
            guion_.paso(QString::fromLatin1(c.ventana), [&](QWidget& w) {
                auto* v = dynamic_cast<writsmgr::F_ESCRITO*>(&w);
                ASSERT_NE(v, nullptr);
                writsmgr::clsEscrito* escrito = v->objEscrito();
                // The collection counts from 1, so the loop runs up to and including count().
                for (int i = 1; i <= escrito->colConceptos.count(); ++i) conceptos << *escrito->colConceptos.at(i);
                organo = escrito->strOrgano;
                varios = escrito->booVariosModelos;
                // Taken out while the window is open, since the checks run after it has been
                // closed.
                persona = escrito->colContribuyente();
                representante = escrito->booDatosRepresentante();
                v->close();
            });
            // Menu 3 picks kCasos[2], the appeal.
            abrir(kCasos[c.menu - 1], true);
            EXPECT_EQ(conceptos, e ? QStringList({QString::fromLatin1(c.eus560), QString::fromLatin1(c.eus561)})
                                   : QStringList({QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560"),
                                                  QStringLiteral("RETENCIONES DE TRABAJO - MODELO 561")}));
            EXPECT_EQ(organo, !c.organo ? QString()
                              : e       ? QStringLiteral("ZUZENEKO ZERGEN ZERBITZUAK")
                                        : QStringLiteral("SERVICIO DE TRIBUTOS DIRECTOS"));
            EXPECT_TRUE(varios);
            EXPECT_FALSE(representante) << "no representative is handed over";
            EXPECT_EQ(persona.valueAt(persona.indexOf(QStringLiteral("NIF"))), QStringLiteral("12345678Z"));
            EXPECT_EQ(persona.valueAt(persona.indexOf(QStringLiteral("VIA"))), QStringLiteral("MAYOR"));
            EXPECT_EQ(persona.valueAt(persona.indexOf(QStringLiteral("ESC"))), QStringLiteral("B"));
            EXPECT_EQ(persona.valueAt(persona.indexOf(QStringLiteral("PTA"))), QStringLiteral("IZ"));
            EXPECT_EQ(persona.valueAt(persona.indexOf(QStringLiteral("CPO"))), QStringLiteral("48001"));
            EXPECT_EQ(persona.valueAt(persona.indexOf(QStringLiteral("TEL"))),
                      c.telefono ? QStringLiteral("944000000") : QString());
            // The recorder is not cleared between cases, so a box shown in an earlier one is
            // reported here again.
            EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join('\n').toStdString();
        }
    }
}

// Three writs by two ways of opening give six tests.
INSTANTIATE_TEST_SUITE_P(Escritos, EscritosDeclarante,
                         ::testing::Combine(::testing::Values(0, 1, 2), ::testing::Values(false, true)),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& i) {
                             // Gives names such as reply_fromTheDeclarantList. Test names admit
                             // only letters, digits and underscores, so the names in kCasos must
                             // keep to those.
                             return std::string(kCasos[std::get<0>(i.param)].nombre) +
                                    (std::get<1>(i.param) ? "_fromTheDeclarantList" : "_fromTheMenu");
                         });

}  // namespace
