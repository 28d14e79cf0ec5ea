// The writs' data-entry dialogs offscreen over a fresh writs database built
// from data/: the header dialogs of the reply and the rectification, the
// appealed act, the suspension request and the persons dialog, each shown
// modally, typed into, accepted or refused, and read back from the
// database; a screenshot of each in the test's build folder.

#include "common/ctlTextBox.h"
#include "common/platform/ControlAdapter.h"
#include "common/platform/RuntimeFailure.h"
#include "common/testing/RevisionVentanas.h"
#include "common/testing/WidgetTest.h"
#include "writsmgr/F_ALEG_DOCU.h"
#include "writsmgr/F_IMPRESORA.h"
#include "writsmgr/DialogoEscrito.h"
#include "writsmgr/F_CAB_REC.h"
#include "writsmgr/F_CAB_REQ.h"
#include "writsmgr/F_IDENTIFICACION.h"
#include "writsmgr/F_PERSONAS.h"
#include "writsmgr/F_SOL_SUSPENSION.h"
#include "writsmgr/clsRectificacion.h"
#include "writsmgr/clsRecurso.h"
#include "writsmgr/clsRequerimiento.h"
#include "writsmgr/tests/EscritosPrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

using namespace writsmgr;

// The model number inside the text matters: the header dialog offers four quarters for 560 and
// twelve months for 561.
const QString k560 = QStringLiteral("RETENCIONES DE TRABAJO - MODELO 560");
const QString k561 = QStringLiteral("RETENCIONES DE TRABAJO - MODELO 561");

// Puts the pictures in the test's build folder, whatever directory the test is started from.
QString strSalida(const QString& p_strNombre) { return QDir(QStringLiteral(RD_TEST_BINARY_DIR)).filePath(p_strNombre); }

// Shows the dialog modally and runs the steps on it once it is up; a dialog
// the steps leave open is cancelled.
template <typename Dialogo>
void Abrir(Dialogo& p_Dialogo, const std::function<void(Dialogo&)>& p_Pasos) {
    // exec blocks until the dialog closes, so the steps have to be queued beforehand; the zero
    // timer fires once exec runs its event loop. The captured references hold because exec returns
    // before Abrir does.
    QTimer::singleShot(0, &p_Dialogo, [&] {
        p_Pasos(p_Dialogo);
        // Button 1 is Cancel. A failed ASSERT leaves only the steps, so this line is also what
        // ends exec then, instead of leaving the test hanging.
        if (p_Dialogo.isVisible()) p_Dialogo.cmd_Click(1);
    });
    p_Dialogo.exec();
}

// Starts from a new collection, so calling it again with the Euskera texts replaces the concepts
// and does not add to them.
void Conceptos(clsEscrito& p_Escrito, const QString& p_str560 = k560, const QString& p_str561 = k561) {
    p_Escrito.colConceptos = platform::Collection<QString>();
    p_Escrito.colConceptos.add(p_str560);
    p_Escrito.colConceptos.add(p_str561);
    p_Escrito.booVariosModelos = true;
}

// Gives the entries in list order, so one comparison checks both the contents and their order.
QStringList Entradas(const QComboBox* p_Lista) {
    QStringList out;
    for (int i = 0; i < p_Lista->count(); ++i) out << p_Lista->itemText(i);
    return out;
}

// Replaces the current year the header dialogs see by a value of the fixture, so that their
// defaults do not depend on the day the test runs.
class DialogosTest : public prueba::EscritosTest {
protected:
    void SetUp() override {
        prueba::EscritosTest::SetUp();
        // The function reads the member each time it is called, so a test can change intAnoActual
        // after SetUp and the next dialog sees the new year.
        DialogoCabecera::AnoActual() = [this] { return intAnoActual; };
    }
    // The dialogs draw, bind, query and store through everything but the
    // print processor.
    void Iniciar() override {
        prueba::ServiciosEscritos(carpeta_, servicios_).pantallas().objetos().conexiones().mensajes();
    }
    void TearDown() override {
        // The installed function holds this fixture's address and would outlive it, so the real
        // clock is put back before the fixture is gone.
        DialogoCabecera::AnoActual() = [] { return QDate::currentDate().year(); };
        prueba::EscritosTest::TearDown();
    }
    // Takes the expected wording from the database the dialogs read, so a test names a message by
    // its code and not by its text.
    QString Mensaje(int p_lngCodigo) const {
        return Consultar(
                   QStringLiteral("SELECT TXT_CAS FROM MENSAJES WHERE OBJETO = 'GRV' AND CODIGO = %1").arg(p_lngCodigo))
            .value(0);
    }
    // 2004 stands third among the years 2002 to 2005 offered by the lists, the place from which
    // the current year is proposed.
    int intAnoActual = 2004;
};

// Both openings work on the same writ object. The first leaves its sequence number in it, and
// through that number the second finds the stored row and updates it.
TEST_F(DialogosTest, TheReplysHeaderProposesItsDefaultsStoresAndIsUpdatedInTheOtherLanguage) {
    clsRequerimiento escrito;
    escrito.PasarServicios(servicios_);
    escrito.strOrgano = QStringLiteral("SERVICIO DE TRIBUTOS DIRECTOS");
    Conceptos(escrito);
    {
        F_CAB_REQ d;
        d.strIdioma = QStringLiteral("C");
        d.booAlta = true;
        d.strModelo = QStringLiteral("560/561");
        d.PasarClase(escrito);
        Abrir<F_CAB_REQ>(d, [&](F_CAB_REQ& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Datos del requerimiento"));
            EXPECT_EQ(d.lbl[2]->text(), QString::fromUtf8("Nº requerimiento"));
            // The proposed organ, not editable; the first concept; the
            // current year as the third of four; the first quarter.
            EXPECT_EQ(d.txt[0]->Text(), QStringLiteral("SERVICIO DE TRIBUTOS DIRECTOS"));
            // The organ was handed over with the writ, so its box is locked; the appeal, which
            // gets none, leaves it open for typing.
            EXPECT_FALSE(d.txt[0]->isEnabled());
            EXPECT_EQ(d.txt[2]->Text(), QString());
            EXPECT_EQ(Entradas(d.cbo[0]), QStringList({k560, k561}));
            EXPECT_EQ(d.cbo[0]->currentText(), k560);
            EXPECT_EQ(Entradas(d.cbo[1]), QStringList({"2002", "2003", "2004", "2005"}));
            EXPECT_EQ(d.cbo[1]->currentText(), QStringLiteral("2004"));
            EXPECT_EQ(d.cbo[2]->count(), 4);
            EXPECT_EQ(d.cbo[2]->currentText(), QStringLiteral("Primer trimestre"));
            // The period is kept as a code: in these tests the quarters take 2 to 5, so the first
            // gives "2", and March is stored as 8.
            EXPECT_EQ(d.strPeriodoRetenido(), QStringLiteral("2"));
            d.grab().save(strSalida(QStringLiteral("F_CAB_REQ.png")));

            // The requirement number is mandatory: nothing is stored.
            QTest::mouseClick(d.cmd[0], Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(d.booAceptar);
            // Only the beginning is compared, as the box may go on after the message's own text.
            EXPECT_EQ(cajas_.texts().value(0).left(Mensaje(1).size()), Mensaje(1)) << Cajas().join(u'\n').toStdString();
            EXPECT_TRUE(Consultar(QStringLiteral("SELECT * FROM REQUERIMIENTO")).isEmpty());

            // Another concept offers its own model's months.
            d.cbo[0]->setCurrentIndex(1);
            // The index is set by the program and not by a user, so the test calls the handler
            // itself to have the dialog take the new choice.
            d.cbo_Click(0);
            EXPECT_EQ(d.cbo[2]->count(), 12);
            EXPECT_EQ(d.cbo[2]->currentText(), QStringLiteral("Enero"));
            // Index 2 is the third month, which the row below shows as code 8 and the name
            // "Marzo".
            d.cbo[2]->setCurrentIndex(2);
            d.cbo_Click(2);
            d.txt[2]->Text(QStringLiteral("2005/0042"));
            QTest::mouseClick(d.cmd[0], Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_TRUE(d.booAceptar) << Cajas().join(u'\n').toStdString();
    }
    // The stored header has given the writ a sequence number; before the first store it is 0.
    EXPECT_GT(escrito.lngSecuencia, 0);
    EXPECT_EQ(
        Consultar(QStringLiteral("SELECT ORGANO, NUM_REQ, CONC_IMP, EJERCICIO, PERIODO, PER_DES FROM REQUERIMIENTO")),
        QStringList({"SERVICIO DE TRIBUTOS DIRECTOS|2005/0042|" + k561 + "|2004|8|Marzo"}));

    // Opened again in Euskera, with the Euskera concepts: the stored concept
    // is found by its model, and the next Accept updates the header.
    cajas_.clear();
    // The Euskera texts share only the number with the stored Spanish one, and they carry it in
    // another place. A search for the whole text would find nothing.
    Conceptos(escrito, QStringLiteral("LANAREN ATXIKIPENA - 560 EREDUA"),
              QStringLiteral("LANAREN ATXIKIPENA - 561 EREDUA"));
    escrito.strOrgano = QStringLiteral("ZUZENEKO ZERGEN ZERBITZUAK");
    F_CAB_REQ d;
    d.strIdioma = QStringLiteral("E");
    d.booAlta = false;
    d.PasarClase(escrito);
    Abrir<F_CAB_REQ>(d, [&](F_CAB_REQ& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Agindeiaren datuak"));
        EXPECT_EQ(d.txt[0]->Text(), QStringLiteral("SERVICIO DE TRIBUTOS DIRECTOS")) << "a stored organ stays";
        EXPECT_EQ(d.txt[2]->Text(), QStringLiteral("2005/0042"));
        EXPECT_EQ(d.cbo[0]->currentText(), QStringLiteral("LANAREN ATXIKIPENA - 561 EREDUA"));
        EXPECT_EQ(d.cbo[1]->currentText(), QStringLiteral("2004"));
        EXPECT_EQ(d.cbo[2]->currentText(), QStringLiteral("Martxoa"));
        // Index 3 of 2002 to 2005 is 2005, the only choice changed by hand in this opening.
        d.cbo[1]->setCurrentIndex(3);
        d.cbo_Click(1);
        QTest::mouseClick(d.cmd[0], Qt::LeftButton);
    });
    EXPECT_TRUE(d.booAceptar) << Cajas().join(u'\n').toStdString();
    // A single row shows that the header was updated and not inserted again. The concept and the
    // period's name are now in Euskera, while the code 8 is the same as before.
    EXPECT_EQ(
        Consultar(QStringLiteral("SELECT ORGANO, NUM_REQ, CONC_IMP, EJERCICIO, PERIODO, PER_DES FROM REQUERIMIENTO")),
        QStringList({QStringLiteral(
            "SERVICIO DE TRIBUTOS DIRECTOS|2005/0042|LANAREN ATXIKIPENA - 561 EREDUA|2005|8|Martxoa")}));
    EXPECT_TRUE(cajas_.requests().empty()) << Cajas().join(u'\n').toStdString();
}

// With nothing stored, 2004 and 2005 stand third and fourth in the list and are proposed
// themselves. 2002 and 2003 stand before the third entry and 2006 is not in the list, so all three
// give the last one, 2005. A stored year wins wherever it stands: 2003 is shown when the row holds
// it, though as the current year it would give 2005.
TEST_F(DialogosTest, TheYearListPrefersTheHeldYearThenTheCurrentOneFromTheThirdEntryThenTheLast) {
    const struct {
        int actual;
        int almacenado;  // 0: nothing stored
        const char* esperado;
    } casos[] = {{2004, 0, "2004"}, {2005, 0, "2005"},    {2003, 0, "2005"},   {2002, 0, "2005"},
                 {2006, 0, "2005"}, {2004, 2002, "2002"}, {2003, 2003, "2003"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.actual) + " " + std::to_string(c.almacenado));
        intAnoActual = c.actual;
        clsRequerimiento escrito;
        escrito.PasarServicios(servicios_);
        Conceptos(escrito);
        if (c.almacenado) {
            // The cases share one database and two of them use sequence 7, so the earlier row has
            // to go first.
            Ejecutar(QStringLiteral("DELETE FROM REQUERIMIENTO"));
            Ejecutar(
                QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA, ORGANO, NUM_REQ, CONC_IMP, EJERCICIO, PERIODO) "
                               "VALUES (7, 'X', '1', '%1', %2, '3')")
                    .arg(k560)
                    .arg(c.almacenado));
            // Points the writ at the row just inserted, as if it had been stored by an earlier
            // dialog.
            escrito.lngSecuencia = 7;
        }
        F_CAB_REQ d;
        d.PasarClase(escrito);
        // The steps press no button, so Abrir cancels the dialog, and the test expects it
        // unaccepted.
        Abrir<F_CAB_REQ>(d, [&](F_CAB_REQ& d) {
            EXPECT_EQ(d.cbo[1]->currentText(), QString::fromLatin1(c.esperado));
            EXPECT_EQ(d.strEjercicioRetenido(), QString::fromLatin1(c.esperado));
            if (c.almacenado) {
                EXPECT_EQ(d.cbo[2]->currentText(), QStringLiteral("Segundo trimestre"));
            }
        });
        EXPECT_FALSE(d.booAceptar) << "cancelled";
    }
}

// The header must come from its own row even when the writ as a whole cannot be recovered.
// Otherwise the dialog would show its defaults, and Accept would write them over the stored
// values.
TEST_F(DialogosTest, ARectificationWhoseWritDoesNotLoadWholeShowsAndKeepsItsStoredHeader) {
    clsRectificacion escrito;
    escrito.PasarServicios(servicios_);
    escrito.strOrgano = QStringLiteral("SERVICIO DE TRIBUTOS DIRECTOS");
    Conceptos(escrito);
    {
        F_CAB_REC d;
        d.booAlta = true;
        d.PasarClase(escrito);
        Abrir<F_CAB_REC>(d, [&](F_CAB_REC& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Datos de la rectificación"));
            // Index 0 is 2002 and index 3 the fourth quarter, both away from the defaults. The row
            // therefore reads 2002, code 5 and "Cuarto trimestre", and could not come from an
            // untouched dialog.
            d.cbo[1]->setCurrentIndex(0);
            d.cbo_Click(1);
            d.cbo[2]->setCurrentIndex(3);
            d.cbo_Click(2);
            d.grab().save(strSalida(QStringLiteral("F_CAB_REC.png")));
            QTest::mouseClick(d.cmd[0], Qt::LeftButton);
        });
        ASSERT_TRUE(d.booAceptar) << Cajas().join(u'\n').toStdString();
    }
    const QString cabecera = QStringLiteral("SELECT CONC_IMP, EJERCICIO, PERIODO, PER_DES FROM RECTIFICACION");
    const QStringList guardada = Consultar(cabecera);
    ASSERT_EQ(guardada, QStringList({k560 + QStringLiteral("|2002|5|Cuarto trimestre")}));
    // A taxpayer the address book does not hold: the writ no longer loads
    // whole.
    Ejecutar(QStringLiteral("UPDATE RECTIFICACION SET CON_NIF = '12345678Z'"));
    ConjuntoObjetos objetos;
    // The test rests on this failure: if the writ loaded whole, the checks below would not reach
    // the case meant here.
    ASSERT_FALSE(escrito.booRecuperarEscrito(objetos));

    // Another current year than the stored 2002, so a dialog that fell back on its default would
    // show 2005 and fail the check.
    intAnoActual = 2005;
    F_CAB_REC d;
    d.booAlta = false;
    d.PasarClase(escrito);
    Abrir<F_CAB_REC>(d, [&](F_CAB_REC& d) {
        EXPECT_EQ(d.cbo[1]->currentText(), QStringLiteral("2002"));
        EXPECT_EQ(d.cbo[2]->currentText(), QStringLiteral("Cuarto trimestre"));
        QTest::mouseClick(d.cmd[0], Qt::LeftButton);
    });
    EXPECT_TRUE(d.booAceptar) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(Consultar(cabecera), guardada) << "Accept stored what was shown: the stored header";
}

TEST_F(DialogosTest, TheAppealedActWantsExactlyOneKindAndStoresItsMarksAmountAndApostrophes) {
    clsRecurso recurso;
    recurso.PasarServicios(servicios_);
    Conceptos(recurso);
    F_IDENTIFICACION d;
    d.booAlta = true;
    d.PasarClase(recurso);
    // Declared outside the steps because the year is picked inside them and compared with the
    // stored row after the dialog has closed.
    QString ano;
    Abrir<F_IDENTIFICACION>(d, [&](F_IDENTIFICACION& d) {
        EXPECT_TRUE(d.txt[0]->isEnabled()) << "the appeal gets no organ: it is typed";
        EXPECT_EQ(d.txt[0]->Text(), QString());
        for (QCheckBox* c : d.chk) EXPECT_FALSE(c->isChecked());
        EXPECT_TRUE(d.lbl[0]->text().startsWith(QStringLiteral("El abajo firmante")));
        d.txt[0]->Text(QStringLiteral("Servicio de Recaudación d'Araba"));
        d.txt[1]->Text(QStringLiteral("L-77"));
        // Typed with a decimal comma. Leaving the box shows it as "1.234,50", and the database
        // gets 1234.5, so the formatting does not reach the stored value.
        d.txt[4]->Text(QStringLiteral("1234,5"));
        d.txt[4]->LostFocus();
        EXPECT_EQ(d.txt[4]->Text(), QStringLiteral("1.234,50"));
        d.grab().save(strSalida(QStringLiteral("F_IDENTIFICACION.png")));
        const QString kind =
            Consultar(QStringLiteral("SELECT TXT_CAS FROM MENSAJES WHERE OBJETO = 'GRV' AND CODIGO = 4")).value(0);
        // No mark and two marks are the two ways to miss exactly one kind. The second round leaves
        // boxes 0 and 2 checked, and the steps after the loop go on from there.
        for (const std::vector<int>& marcas : {std::vector<int>{}, std::vector<int>{0, 2}}) {
            for (int i = 0; i < 7; ++i)
                d.chk[i]->setChecked(std::find(marcas.begin(), marcas.end(), i) != marcas.end());
            cajas_.clear();
            QTest::mouseClick(d.cmd[0], Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(cajas_.texts().value(0).startsWith(kind)) << Cajas().join(u'\n').toStdString();
        }
        EXPECT_TRUE(Consultar(QStringLiteral("SELECT * FROM RECURSO")).isEmpty());
        // Unmarked and picked as a user does: a click on the mark, the
        // year list moved one entry with the keyboard.
        QTest::mouseClick(d.chk[0], Qt::LeftButton, {}, QPoint(8, d.chk[0]->height() / 2));
        EXPECT_FALSE(d.chk[0]->isChecked());
        const QString antes = d.cbo[1]->currentText();
        d.cbo[1]->setFocus();
        // Goes up when the list already stands on its last entry, so that the key press changes
        // the year in either case.
        QTest::keyClick(d.cbo[1], d.cbo[1]->currentIndex() + 1 < d.cbo[1]->count() ? Qt::Key_Down : Qt::Key_Up);
        ano = d.cbo[1]->currentText();
        EXPECT_NE(ano, antes);
        cajas_.clear();
        QTest::mouseClick(d.cmd[0], Qt::LeftButton);
    });
    EXPECT_TRUE(d.booAceptar) << Cajas().join(u'\n').toStdString();
    // Of boxes 0 and 2 the first was unmarked, which leaves the third column, EMBARGOS, as the
    // only "S". The apostrophe in the organ shows that the text passes into the statement
    // unharmed.
    EXPECT_EQ(Consultar(QStringLiteral("SELECT LIQ_ING_DEV, PROV_APRE, EMBARGOS, VALORACION, COMPENSA, SANCION, OTROS, "
                                       "ORGANO, NUM_LIQ, IMPORTE, EJERCICIO FROM RECURSO")),
              QStringList({QString::fromUtf8("N|N|S|N|N|N|N|Servicio de Recaudación d'Araba|L-77|1234.5|") + ano}));
}

// A new appeal's data dialog in the language, over the set: drawn and
// checked, then cancelled by its button, which closes it unaccepted.
template <typename Dialogo>
void DibujadoYCancelado(VARGLOBAL::Servicios& p_Servicios, const QString& p_strIdioma, const QString& p_strNombre) {
    // A new writ for each call, so nothing set by one dialog carries over to the next.
    clsRecurso recurso;
    recurso.PasarServicios(p_Servicios);
    Conceptos(recurso);
    Dialogo d;
    d.strIdioma = p_strIdioma;
    d.booAlta = true;
    d.PasarClase(recurso);
    Abrir<Dialogo>(d, [&](Dialogo& d) {
        testsupport::revisarVentana(d, QStringLiteral("capturas"), p_strNombre + p_strIdioma);
        QTest::mouseClick(d.cmd[1], Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    // Read after exec has returned, when the cancelled dialog has settled its answer.
    EXPECT_FALSE(d.booAceptar);
}

// The appealed act, the suspension request, the text box and the print
// options of a writ as a user first finds them, in each language: drawn to
// "capturas/", every caption fitting and no access key shared; each one's
// cancel button, pressed, closes it and keeps nothing.
TEST_F(DialogosTest, TheWritsSmallDialogsAreDrawnWholeInBothLanguagesAndCancelCloses) {
    for (const char* idioma : {"C", "E"}) {
        const QString i = QString::fromLatin1(idioma);
        SCOPED_TRACE(idioma);
        DibujadoYCancelado<F_IDENTIFICACION>(servicios_, i, QStringLiteral("F_IDENTIFICACION_"));
        DibujadoYCancelado<F_SOL_SUSPENSION>(servicios_, i, QStringLiteral("F_SOL_SUSPENSION_"));
        // The same window serves both texts, so it is drawn once for each, with exactly one of the
        // two flags set.
        for (const bool alegacion : {true, false}) {
            F_ALEG_DOCU d;
            d.strIdioma = i;
            d.booAlegacion = alegacion;
            d.booDocumentacion = !alegacion;
            QTimer::singleShot(0, &d, [&] {
                testsupport::revisarVentana(
                    d, QStringLiteral("capturas"),
                    QStringLiteral("F_ALEG_DOCU_%1_")
                            .arg(alegacion ? QStringLiteral("alegaciones") : QStringLiteral("documentacion")) +
                        i);
                // Something is typed before Cancel, so that the button has a change to discard.
                d.txtMemo->setPlainText(QStringLiteral("nada"));
                QTest::mouseClick(d.cmd[1], Qt::LeftButton);
                if (d.isVisible()) d.reject();
            });
            d.exec();
            EXPECT_FALSE(d.booAceptar);
        }
        {
            F_IMPRESORA d;
            d.strIdioma = i;
            d.booAdministracion = false;
            QTimer::singleShot(0, &d, [&] {
                testsupport::revisarVentana(d, QStringLiteral("capturas"), QStringLiteral("F_IMPRESORA_") + i);
                QTest::mouseClick(d.Cmd[1], Qt::LeftButton);
                EXPECT_FALSE(d.isVisible());
                // Reached with the window still open only when the check above has failed; it lets
                // exec return so that the test can go on.
                if (d.isVisible()) d.reject();
            });
            d.exec();
            EXPECT_FALSE(d.booAceptarPulsado);
        }
    }
    // No cancelled appeal, in either language, has left a row behind.
    EXPECT_EQ(Consultar(QStringLiteral("SELECT COUNT(*) FROM RECURSO")), QStringList({QStringLiteral("0")}));
}

// Starts from a row that holds only its sequence number. The first round, in Spanish, fills it in
// and accepts; the second, in Euskera, shows what was stored and is cancelled.
TEST_F(DialogosTest, TheSuspensionRequestShowsWhatIsStoredAndRefusesAGuaranteeWithoutAmount) {
    Ejecutar(QStringLiteral("INSERT INTO RECURSO (SECUENCIA) VALUES (3)"));
    clsRecurso recurso;
    recurso.PasarServicios(servicios_);
    recurso.lngSecuencia = 3;
    for (int vez = 0; vez < 2; ++vez) {
        F_SOL_SUSPENSION d;
        d.strIdioma = vez ? QStringLiteral("E") : QStringLiteral("C");
        d.booAlta = false;
        d.PasarClase(recurso);
        Abrir<F_SOL_SUSPENSION>(d, [&](F_SOL_SUSPENSION& d) {
            if (vez == 0) {
                EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Solicitud de suspensión"));
                for (QCheckBox* c : d.chk) EXPECT_FALSE(c->isChecked());
                // The click lands near the left edge at half height, where the check mark is,
                // because a check box does not react over its whole width.
                QTest::mouseClick(d.chk[1], Qt::LeftButton, {}, QPoint(8, d.chk[1]->height() / 2));
                EXPECT_TRUE(d.chk[1]->isChecked());
                QTest::mouseClick(d.cmd[0], Qt::LeftButton);
                EXPECT_TRUE(d.isVisible()) << "a guarantee without amount";
                // The refused dialog keeps its mark, so only the amount has to be added before
                // Accept is pressed again.
                d.txt->Text(QStringLiteral("5000"));
                d.txt->LostFocus();
                EXPECT_EQ(d.txt->Text(), QStringLiteral("5.000,00"));
                EXPECT_TRUE(d.chk[1]->isChecked());
                d.grab().save(strSalida(QStringLiteral("F_SOL_SUSPENSION.png")));
                cajas_.clear();
                QTest::mouseClick(d.cmd[0], Qt::LeftButton);
            } else {
                EXPECT_EQ(d.windowTitle(), QStringLiteral("Etetea eskatzea"));
                EXPECT_TRUE(d.chk[1]->isChecked());
                EXPECT_FALSE(d.chk[0]->isChecked());
                EXPECT_EQ(d.txt->Text(), QStringLiteral("5.000,00"));
            }
        });
        // Only the first round presses Accept with valid data; Abrir cancels the second.
        EXPECT_EQ(d.booAceptar, vez == 0) << Cajas().join(u'\n').toStdString();
    }
    // Box 1 is AVAL, the second column. The amount is stored as the plain number 5000, without the
    // separators shown on the screen.
    EXPECT_EQ(Consultar(QStringLiteral("SELECT DEPOSITO, AVAL, FIANZA, SEGURO, IMP_GARAN FROM RECURSO")),
              QStringList({QStringLiteral("N|S|N|N|5000")}));
}

// What differs between the three kinds of writ in the persons dialog. The writ is made by a
// function because each test needs a new object of its own.
struct CasoPersonas {
    const char* tipo;
    std::function<std::unique_ptr<clsEscrito>()> crear;
    const char* tabla;
    const char* persona;  // the taxpayer's columns: "CON" or "REC"
    bool booBanco;
};

// Runs each test once per kind of writ. The parameter is an index into Casos, so the order there
// has to agree with the names given at the instantiation.
class PersonasTest : public DialogosTest, public ::testing::WithParamInterface<int> {
protected:
    static std::vector<CasoPersonas> Casos() {
        return {{"REQUERIMIENTO", [] { return std::make_unique<clsRequerimiento>(); }, "REQUERIMIENTO", "CON", false},
                {"RECTIFICACION", [] { return std::make_unique<clsRectificacion>(); }, "RECTIFICACION", "CON", false},
                {"RECURSO", [] { return std::make_unique<clsRecurso>(); }, "RECURSO", "REC", true}};
    }
    // Does what the main program does before it shows a writ. The apostrophe and the accented
    // letters in the name try the quoting and the encoding on the way to the database.
    static void Declarante(clsEscrito& p_Escrito, const QString& p_strNIF) {
        p_Escrito.AsignarNIF(p_strNIF);
        p_Escrito.AsignarNombre(QStringLiteral("O'Connor Núñez, María"));
        p_Escrito.AsignarDomicilio(QStringLiteral("CL MAYOR"));
        p_Escrito.AsignarNumero(QStringLiteral("12"));
        p_Escrito.AsignarCPO(QStringLiteral("48001"));
        p_Escrito.AsignarMunicipio(QStringLiteral("BILBAO"));
        p_Escrito.AsignarProvincia(QStringLiteral("BIZKAIA"));
    }
    // Hides the template of the same name, which is why it calls that one with the global
    // qualifier. The dialog gets pointers to the writ's two person collections, so the writ has to
    // outlive it; the tests declare the writ first.
    static void Abrir(F_PERSONAS& p_Dialogo, clsEscrito& p_Escrito, const CasoPersonas& p_Caso, bool p_booAlta,
                      const std::function<void(F_PERSONAS&)>& p_Pasos) {
        p_Dialogo.booAlta = p_booAlta;
        p_Dialogo.PasarClase(p_Escrito, QString::fromLatin1(p_Caso.tipo));
        p_Dialogo.colRecurrente = &p_Escrito.colContribuyente();
        p_Dialogo.colRepresentante = &p_Escrito.colRepresentante();
        ::Abrir<F_PERSONAS>(p_Dialogo, p_Pasos);
    }
};

TEST_P(PersonasTest, ShowsTheHandedOverTaxpayerStoresBothPersonsAndTheWritThenWhatIsStored) {
    const CasoPersonas caso = Casos().at(static_cast<size_t>(GetParam()));
    auto escrito = caso.crear();
    escrito->PasarServicios(servicios_);
    Declarante(*escrito, QStringLiteral("12345678Z"));
    {
        F_PERSONAS d;
        Abrir(d, *escrito, caso, true, [&](F_PERSONAS& d) {
            EXPECT_EQ(d.txt[0]->isVisible(), caso.booBanco);
            EXPECT_EQ(d.lbl20->isVisible(), caso.booBanco);
            // Without the bank boxes the window is 450 twips lower: 5760 - 450 = 5310, converted
            // to pixels in the same way.
            EXPECT_EQ(d.height(), platform::ControlAdapter::pixelsFromTwips(caso.booBanco ? 5760 : 5760 - 450));
            EXPECT_EQ(d.txt[4]->Text(), QStringLiteral("12345678Z"));
            EXPECT_FALSE(d.txt[4]->isEnabled()) << "the handed-over tax id is not edited";
            EXPECT_EQ(d.txt[5]->Text(), QString::fromUtf8("O'Connor Núñez, María"));
            EXPECT_EQ(d.txt[9]->Text(), QStringLiteral("48001"));
            EXPECT_EQ(d.txt[14]->Text(), QString());
            // Leaving the representative's tax id formats it.
            d.txt[14]->Text(QStringLiteral(" 1234567l "));
            d.txt[14]->LostFocus();
            // The blanks are gone, the letter is a capital and a zero fills the number up to eight
            // digits.
            EXPECT_EQ(d.txt[14]->Text(), QStringLiteral("01234567L"));
            d.txt[15]->Text(QStringLiteral("Asesoría & Cía"));
            d.txt[16]->Text(QStringLiteral("KALE NAGUSIA"));
            d.txt[19]->Text(QStringLiteral("01001"));
            d.txt[20]->Text(QStringLiteral("VITORIA-GASTEIZ"));
            d.txt[21]->Text(QString::fromUtf8("ARABA/ÁLAVA"));
            if (caso.booBanco) d.grab().save(strSalida(QStringLiteral("F_PERSONAS.png")));
            QTest::mouseClick(d.cmd[0], Qt::LeftButton);
        });
        ASSERT_TRUE(d.booAceptar) << Cajas().join(u'\n').toStdString();
    }
    // The flag drops with the first store, which tells the writ that its persons are no longer
    // just the handed-over ones.
    EXPECT_FALSE(escrito->booPrimeraVez);
    EXPECT_EQ(Consultar(QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF")),
              QStringList(
                  {QStringLiteral("01234567L|Asesoría & Cía"), QString::fromUtf8("12345678Z|O'Connor Núñez, María")}));
    // %1 is the prefix of the taxpayer's columns and %2 the table, so the appeal reads REC_NIF
    // from RECURSO and the reply CON_NIF from REQUERIMIENTO. The representative's column is called
    // REP_NIF in all three.
    const QString fila = QStringLiteral("SELECT %1_NIF, %1_NOM, %1_CPO, REP_NIF FROM %2")
                             .arg(QString::fromLatin1(caso.persona), QString::fromLatin1(caso.tabla));
    EXPECT_EQ(Consultar(fila), QStringList({QString::fromUtf8("12345678Z|O'Connor Núñez, María|48001|01234567L")}));

    // The next opening shows what is stored, the tax id still locked; a
    // changed name updates the address book, no second row.
    F_PERSONAS d;
    Abrir(d, *escrito, caso, false, [&](F_PERSONAS& d) {
        EXPECT_EQ(d.txt[15]->Text(), QStringLiteral("Asesoría & Cía"));
        EXPECT_FALSE(d.txt[4]->isEnabled());
        // Only the name changes. The tax id stays, and by it the address book finds the row to
        // update.
        d.txt[15]->Text(QStringLiteral("Asesores d'Ibarra"));
        QTest::mouseClick(d.cmd[0], Qt::LeftButton);
    });
    EXPECT_TRUE(d.booAceptar) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF")).value(0),
              QStringLiteral("01234567L|Asesores d'Ibarra"));
}

// The persons and the writ's own row are written one after the other, and here only the second
// step fails. The test follows what is left behind and whether the user can go on from there.
TEST_P(PersonasTest, AStoreTheDatabaseRefusesLeavesTheDialogOpenAndTheNextOpeningCanStillBeAccepted) {
    const CasoPersonas caso = Casos().at(static_cast<size_t>(GetParam()));
    auto escrito = caso.crear();
    escrito->PasarServicios(servicios_);
    Declarante(*escrito, QStringLiteral("12345678Z"));
    // The writ's own row cannot be written: the persons go into the address
    // book, the main record does not.
    Ejecutar(QStringLiteral("CREATE TRIGGER NO_ESCRITO BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                 .arg(QString::fromLatin1(caso.tabla)));
    {
        F_PERSONAS d;
        Abrir(d, *escrito, caso, true, [&](F_PERSONAS& d) {
            QTest::mouseClick(d.cmd[0], Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
        });
        EXPECT_FALSE(d.booAceptar);
        EXPECT_FALSE(cajas_.requests().empty());
    }
    // The taxpayer stays in the address book although the writ was refused. No representative was
    // typed, so there is one row and not two.
    EXPECT_EQ(Consultar(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")).value(0), QStringLiteral("1"));
    // The flag is already down although no writ row exists, so the flag alone cannot tell the next
    // opening whether there is something stored to show.
    EXPECT_FALSE(escrito->booPrimeraVez);
    // From here on the insert succeeds, so the second opening tests the dialog and not the
    // database.
    Ejecutar(QStringLiteral("DROP TRIGGER NO_ESCRITO"));

    // Nothing of the writ is stored: the handed-over taxpayer is shown
    // again, so that the locked tax id is not left blank.
    cajas_.clear();
    F_PERSONAS d;
    Abrir(d, *escrito, caso, true, [&](F_PERSONAS& d) {
        EXPECT_EQ(d.txt[4]->Text(), QStringLiteral("12345678Z"));
        EXPECT_FALSE(d.txt[4]->isEnabled());
        EXPECT_EQ(d.txt[5]->Text(), QString::fromUtf8("O'Connor Núñez, María"));
        QTest::mouseClick(d.cmd[0], Qt::LeftButton);
    });
    EXPECT_TRUE(d.booAceptar) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("SELECT %1_NIF FROM %2")
                            .arg(QString::fromLatin1(caso.persona), QString::fromLatin1(caso.tabla))),
              QStringList({QStringLiteral("12345678Z")}));
}

// The check letter goes with the remainder of the number divided by 23: 12345678 leaves 14, which
// stands for Z, so the A is wrong. A locked box would leave the user no way to correct it.
TEST_P(PersonasTest, AHandedOverTaxIdThatIsNotValidStaysEditable) {
    const CasoPersonas caso = Casos().at(static_cast<size_t>(GetParam()));
    auto escrito = caso.crear();
    escrito->PasarServicios(servicios_);
    Declarante(*escrito, QStringLiteral("12345678A"));
    F_PERSONAS d;
    Abrir(d, *escrito, caso, true, [&](F_PERSONAS& d) {
        EXPECT_TRUE(d.txt[4]->isEnabled());
        QTest::mouseClick(d.cmd[0], Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "the validation refuses it";
        d.txt[4]->Text(QStringLiteral("12345678Z"));
        // Drops the boxes of the refused attempt, so a failure below prints only those of the
        // second Accept.
        cajas_.clear();
        QTest::mouseClick(d.cmd[0], Qt::LeftButton);
    });
    EXPECT_TRUE(d.booAceptar) << Cajas().join(u'\n').toStdString();
}

// The user types both persons from the first box to the last, moving on
// with Tab and Enter by turns, and accepts with the keyboard: each person's
// data is stored in its own row, the bank account with the appellant.
TEST_P(PersonasTest, TypedThroughWithTabAndEnterEachPersonsDataLandsInItsOwnFields) {
    const CasoPersonas caso = Casos().at(static_cast<size_t>(GetParam()));
    auto escrito = caso.crear();
    escrito->PasarServicios(servicios_);
    // The values follow both the order of the boxes and the order of the columns queried below.
    // Those of the two persons all differ, so one that lands in the wrong field shows up.
    const QStringList contribuyente = {QStringLiteral("12345678Z"),
                                       QStringLiteral("ETXEBERRIA GOIKOETXEA, ANE"),
                                       QStringLiteral("KALE NAGUSIA"),
                                       QStringLiteral("12"),
                                       QStringLiteral("A"),
                                       QStringLiteral("3"),
                                       QStringLiteral("IZQ"),
                                       QStringLiteral("01001"),
                                       QStringLiteral("VITORIA-GASTEIZ"),
                                       QStringLiteral("ARABA"),
                                       QStringLiteral("945000001"),
                                       QStringLiteral("ANE@EXAMPLE.COM")};
    // The control digits have to fit or the account is refused. For 2100 0418 the weighted sum is
    // 95, which leaves 7 modulo 11, and 11 - 7 = 4. For 0200051332 it is 105, which leaves 6, and
    // 11 - 6 = 5.
    const QStringList banco = {QStringLiteral("2100"), QStringLiteral("0418"), QStringLiteral("45"),
                               QStringLiteral("0200051332")};
    const QStringList representante = {QStringLiteral("87654321X"),   QStringLiteral("ASESORES DEL NORTE SL"),
                                       QStringLiteral("CALLE MAYOR"), QStringLiteral("5"),
                                       QStringLiteral("B"),           QStringLiteral("1"),
                                       QStringLiteral("DCH"),         QStringLiteral("48001"),
                                       QStringLiteral("BILBAO"),      QStringLiteral("BIZKAIA"),
                                       QStringLiteral("944000002"),   QStringLiteral("ASESOR@EXAMPLE.COM")};
    // The bank boxes come between the two persons, as in the dialog: 12 + 4 + 12 = 28 entries for
    // the appeal and 24 for the other writs.
    QStringList tecleado = contribuyente;
    if (caso.booBanco) tecleado += banco;
    tecleado += representante;
    F_PERSONAS d;
    Abrir(d, *escrito, caso, true, [&](F_PERSONAS& d) {
        d.activateWindow();
        // Box 4 is the taxpayer's tax id. No taxpayer was handed over in this test, so it is open
        // for typing.
        d.txt[4]->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < tecleado.size(); ++i) {
            // Types into whatever box has the focus and not into one chosen by index, so a wrong
            // step in the tab order puts a value in the wrong field and is found.
            QWidget* caja = QApplication::focusWidget();
            ASSERT_NE(caja, nullptr);
            testsupport::teclear(caja, tecleado.at(i));
            // Even entries move on with Tab and odd ones with Enter, so both keys are tried
            // throughout the dialog.
            QTest::keyClick(caja, i % 2 ? Qt::Key_Return : Qt::Key_Tab);
            // The change of focus has to be handled before the next round asks which box has it.
            QApplication::processEvents();
        }
        ASSERT_EQ(QApplication::focusWidget(), d.cmd[0]) << "after the last box comes Accept";
        // The space bar presses the focused button, so the dialog is accepted without the mouse.
        QTest::keyClick(d.cmd[0], Qt::Key_Space);
    });
    ASSERT_TRUE(d.booAceptar) << Cajas().join(u'\n').toStdString();
    // The postal codes are stored as typed, their leading zero with them.
    auto fila = [](const QStringList& p) { return p.join(u'|'); };
    const QString columnas = QStringLiteral("NIF, NOMBRE, VIA, NUM, ESC, PISO, PTA, CPO, MUN, PRO, TEL, EMAIL");
    // Sorted by tax id, the taxpayer's 12345678Z comes before the representative's 87654321X.
    EXPECT_EQ(Consultar(QStringLiteral("SELECT %1 FROM PERSONAS ORDER BY NIF").arg(columnas)),
              QStringList({fila(contribuyente), fila(representante)}));
    QString propias;
    // Turns the address book's column names into the writ's own by putting the prefix before each:
    // "CON_NIF, CON_NOM, CON_VIA" and so on. NOMBRE is the one that does not carry over unchanged,
    // being NOM in the writ.
    for (const QString& c : columnas.split(QStringLiteral(", ")))
        propias += (propias.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromLatin1(caso.persona) + u'_' +
                   (c == QLatin1String("NOMBRE") ? QStringLiteral("NOM") : c);
    EXPECT_EQ(Consultar(QStringLiteral("SELECT %1 FROM %2").arg(propias, QString::fromLatin1(caso.tabla))),
              QStringList({fila(contribuyente)}));
    if (caso.booBanco) {
        EXPECT_EQ(Consultar(QStringLiteral("SELECT REC_CODENT, REC_CODSUC, REC_DIGCON, REC_NUMCTA FROM RECURSO")),
                  QStringList({banco.join(u'|')}));
    }

    // Opened again, the boxes show the codes as typed. A database of an
    // earlier version kept them as numbers, without the leading zero, and
    // an empty one as 0: they come back as the codes they were.
    for (const auto& [guardado, contribuyenteVisto, representanteVisto] :
         {std::tuple{"", "01001", "48001"}, std::tuple{"1001", "01001", ""}, std::tuple{"7", "00007", ""}}) {
        SCOPED_TRACE(guardado);
        // The first round has no number to plant and reads the row as it was stored. The others
        // overwrite the codes: 1001 has to come back as "01001", 7 as "00007", and the
        // representative's 0 as an empty box.
        if (*guardado)
            Ejecutar(QStringLiteral("UPDATE %1 SET %2_CPO = %3, REP_CPO = 0")
                         .arg(QString::fromLatin1(caso.tabla), QString::fromLatin1(caso.persona),
                              QString::fromLatin1(guardado)));
        F_PERSONAS otra;
        Abrir(otra, *escrito, caso, false, [&](F_PERSONAS& d) {
            EXPECT_EQ(d.txt[9]->Text(), QString::fromLatin1(contribuyenteVisto));
            EXPECT_EQ(d.txt[19]->Text(), QString::fromLatin1(representanteVisto));
            // Cancelled, so the code shown does not go back into the row and the next round plants
            // its own.
            QTest::mouseClick(d.cmd[1], Qt::LeftButton);
        });
    }
}

// Every caption of the persons dialog fits its label and no access key is
// shared, in both languages; a screenshot of each in the test's build
// folder; its cancel button closes it.
TEST_P(PersonasTest, EveryCaptionFitsItsLabelInBothLanguages) {
    const CasoPersonas caso = Casos().at(static_cast<size_t>(GetParam()));
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        auto escrito = caso.crear();
        escrito->PasarServicios(servicios_);
        F_PERSONAS d;
        d.strIdioma = QString::fromLatin1(idioma);
        Abrir(d, *escrito, caso, true, [&](F_PERSONAS& d) {
            const auto etiquetas = d.findChildren<QLabel*>();
            // Twelve captions for each of the two persons make 24. The count keeps the check below
            // from passing over a window whose labels are not there.
            EXPECT_GE(std::count_if(etiquetas.begin(), etiquetas.end(), [](const QLabel* l) { return l->isVisible(); }),
                      24);
            testsupport::revisarVentana(
                d, QStringLiteral("capturas"),
                QStringLiteral("F_PERSONAS_%1_%2").arg(QString::fromLatin1(caso.tipo), QString::fromLatin1(idioma)));
            // Cancel closes it and stores no person.
            QTest::mouseClick(d.cmd[1], Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        // Both languages use the same database, so the second count also covers the first round.
        EXPECT_EQ(Consultar(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), QStringList({QStringLiteral("0")}));
    }
}

// The values are the positions in Casos. A kind added there needs its index here and a name of its
// own below, because the test names must be unique.
INSTANTIATE_TEST_SUITE_P(Escritos, PersonasTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "reply" : i.param == 1 ? "rectification" : "appeal");
                         });

TEST_F(DialogosTest, TheLibrarysOwnDialogsAnswerTheirNamesAndAStandInGivesWayAgain) {
    clsRectificacion escrito;
    escrito.PasarServicios(servicios_);
    EntradaDialogo entrada;
    // A rectification is handed over on purpose, to be refused by the reply's header and shown by
    // its own.
    entrada.objEscrito = &escrito;
    // The reply's header refuses another writ's object.
    EXPECT_FALSE(platform::guardedStep(QStringLiteral("t"), false,
                                       [&] { return booMostrarDialogoEscrito(QStringLiteral("F_CAB_REQ"), entrada); }));
    // The refusal reaches the user as a box that names the dialog asked for.
    EXPECT_TRUE(cajas_.texts().value(0).contains(QStringLiteral("F_CAB_REQ"))) << Cajas().join(u'\n').toStdString();
    int veces = 0;
    // The registered function takes the place of the library's dialog under that name. It counts
    // its calls and, the count being above 0, answers true.
    RegistrarDialogoEscrito(QStringLiteral("F_CAB_REC"), [&](EntradaDialogo&) { return ++veces > 0; });
    EXPECT_TRUE(booMostrarDialogoEscrito(QStringLiteral("F_CAB_REC"), entrada));
    RegistrarDialogoEscrito(QStringLiteral("F_CAB_REC"), nullptr);
    QString visto;
    // The dialog is created inside the call, so the test has no variable for it and looks it up as
    // the active modal window. The timer has to be set first, because the call returns only when
    // the dialog has closed.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            visto = w->objectName();
            static_cast<QDialog*>(w)->reject();
        }
    });
    EXPECT_FALSE(booMostrarDialogoEscrito(QStringLiteral("F_CAB_REC"), entrada));
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(visto, QStringLiteral("F_CAB_REC"));
}

// Refusal and success happen in one opening of the dialog, so the test shows that a failed store
// leaves it able to store later.
TEST_F(DialogosTest, AHeaderTheDatabaseRefusesStaysOpenUnacceptedAndIsStoredOnceItIsTaken) {
    clsRequerimiento escrito;
    escrito.PasarServicios(servicios_);
    escrito.strOrgano = QStringLiteral("SERVICIO DE TRIBUTOS DIRECTOS");
    Conceptos(escrito);
    Ejecutar(QStringLiteral(
        "CREATE TRIGGER NO_CABECERA BEFORE INSERT ON REQUERIMIENTO BEGIN SELECT RAISE(ABORT, 'no'); END"));
    F_CAB_REQ d;
    d.booAlta = true;
    d.PasarClase(escrito);
    Abrir<F_CAB_REQ>(d, [&](F_CAB_REQ& d) {
        d.txt[2]->Text(QStringLiteral("R-1"));
        QTest::mouseClick(d.cmd[0], Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.booAceptar);
        EXPECT_FALSE(cajas_.requests().empty());
        EXPECT_EQ(escrito.lngSecuencia, 0) << "a failed store gives its number back";
        EXPECT_EQ(d.txt[2]->Text(), QStringLiteral("R-1")) << "what was typed stays";
        // Dropped while the dialog is still open, so the second Accept sends the same typed data
        // without a new opening.
        Ejecutar(QStringLiteral("DROP TRIGGER NO_CABECERA"));
        QTest::mouseClick(d.cmd[0], Qt::LeftButton);
    });
    EXPECT_TRUE(d.booAceptar);
    EXPECT_EQ(Consultar(QStringLiteral("SELECT NUM_REQ FROM REQUERIMIENTO")), QStringList({QStringLiteral("R-1")}));
}

// Enter moves on as Tab does, Escape does nothing, and closing from the
// title bar accepts nothing, in every dialog.
TEST_F(DialogosTest, EnterMovesOnEscapeDoesNothingAndTheTitleBarAcceptsNothing) {
    clsRequerimiento requerimiento;
    requerimiento.PasarServicios(servicios_);
    clsRecurso recurso;
    recurso.PasarServicios(servicios_);
    Conceptos(requerimiento);
    Conceptos(recurso);
    // The order matters: Escape is tried while the dialog is fresh, then Enter, and closing comes
    // last. A plain QDialog would close on Escape, so staying visible shows that the key is
    // intercepted.
    auto teclas = [&](QDialog& d, QWidget* p_Caja) {
        d.activateWindow();
        p_Caja->setFocus();
        QApplication::processEvents();
        QTest::keyClick(p_Caja, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(p_Caja, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        // The focus must have gone to another widget of the dialog; still being on the same one,
        // or on none, would mean that Enter did not move on.
        EXPECT_NE(QApplication::focusWidget(), p_Caja);
        EXPECT_NE(QApplication::focusWidget(), nullptr);
        // Sends the close event that the title bar's button sends, without pressing Accept or
        // Cancel.
        d.close();
    };
    {
        F_CAB_REQ d;
        d.PasarClase(requerimiento);
        Abrir<F_CAB_REQ>(d, [&](F_CAB_REQ& d) { teclas(d, d.txt[2]); });
        EXPECT_FALSE(d.booAceptar);
    }
    {
        F_IDENTIFICACION d;
        d.PasarClase(recurso);
        // A check box this time, to show that Enter moves on from widgets other than text boxes
        // too.
        Abrir<F_IDENTIFICACION>(d, [&](F_IDENTIFICACION& d) { teclas(d, d.chk[3]); });
        EXPECT_FALSE(d.booAceptar);
    }
    {
        F_SOL_SUSPENSION d;
        d.PasarClase(recurso);
        Abrir<F_SOL_SUSPENSION>(d, [&](F_SOL_SUSPENSION& d) { teclas(d, d.txt); });
        EXPECT_FALSE(d.booAceptar);
    }
    {
        F_PERSONAS d;
        d.PasarClase(recurso, QStringLiteral("RECURSO"));
        d.colRecurrente = &recurso.colContribuyente();
        d.colRepresentante = &recurso.colRepresentante();
        Abrir<F_PERSONAS>(d, [&](F_PERSONAS& d) { teclas(d, d.txt[5]); });
        EXPECT_FALSE(d.booAceptar);
    }
    // Four dialogs were closed this way, and neither table has got a row.
    EXPECT_TRUE(Consultar(QStringLiteral("SELECT * FROM RECURSO")).isEmpty());
    EXPECT_TRUE(Consultar(QStringLiteral("SELECT * FROM REQUERIMIENTO")).isEmpty());
}

TEST_F(DialogosTest, PersonsWithoutAKnownKindOpenEmptyAndCanOnlyBeCancelled) {
    clsRecurso recurso;
    recurso.PasarServicios(servicios_);
    F_PERSONAS d;
    // The kind is compared as written, so "Recurso" is not "RECURSO": the dialog finds no screen
    // for it, and Accept is refused with a box.
    d.PasarClase(recurso, QStringLiteral("Recurso"));
    Abrir<F_PERSONAS>(d, [&](F_PERSONAS& d) {
        EXPECT_TRUE(d.strPantalla().isEmpty());
        QTest::mouseClick(d.cmd[0], Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_FALSE(d.booAceptar);
    EXPECT_FALSE(cajas_.requests().empty());
}

// A writ handed no services, or a set nobody started, makes its dialog
// report the missing object in its boxes: nothing crashes, nothing is
// stored, and the dialog still closes.
TEST_F(DialogosTest, ADialogWhoseWritHasNoServicesReportsTheMissingObjectAndCloses) {
    // Declared outside the loop because the writ is handed a reference to it, and never started,
    // which is the point of the second case.
    VARGLOBAL::Servicios vacio;
    const struct {
        const char* what;
        VARGLOBAL::Servicios* servicios;
        const char* texto;
    } casos[] = {
        {"no set handed", nullptr, "Variable de objeto o bloque With no establecida"},
        {"a set nobody started", &vacio, "El gestor de pantallas de los escritos no está iniciado."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.what);
        cajas_.clear();
        clsRequerimiento escrito;
        // In the first case the call is left out altogether, so the writ has no set, not even an
        // empty one.
        if (caso.servicios) escrito.PasarServicios(*caso.servicios);
        Conceptos(escrito);
        F_CAB_REQ d;
        d.booAlta = true;
        d.PasarClase(escrito);
        Abrir<F_CAB_REQ>(d, [&](F_CAB_REQ& d) {
            QTest::mouseClick(d.cmd[0], Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            // Accept has been refused, but Cancel needs none of the services and has to close the
            // dialog all the same.
            QTest::mouseClick(d.cmd[1], Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_FALSE(d.booAceptar);
        EXPECT_TRUE(cajas_.texts().contains(QString::fromUtf8(caso.texto))) << Cajas().join(u'\n').toStdString();
        // Read through the fixture's own connection, which works whatever the writ was handed.
        EXPECT_TRUE(Consultar(QStringLiteral("SELECT * FROM REQUERIMIENTO")).isEmpty());
    }
}

}  // namespace
