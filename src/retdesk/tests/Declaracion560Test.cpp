// The return form without the program started, over the shared objects it
// and its filing run use, opened inside a main window as the returns list
// opens it, and typed into with key events: a new 560 and a new 561 typed
// box by box with the totals following each box, stored, reopened from
// their rows; Cancel drops what was typed without asking; the
// complementary mark stored and shown again; a return that fails its
// checks is kept open on the failing box; printing or filing stores the
// screen first (after asking) so the row the run records is the one it
// filed; the form stays in front during its own run.
#include "retdesk/testing/CapturaVentanas.h"
#include "retdesk/testing/ServiciosPrueba.h"

#include "retdesk/F_DECLARACION560.h"
#include "retdesk/Mdi.h"
#include "retdesk/clsDeclaracion.h"
#include "retdesk/clsDeclarante.h"
#include "retdesk/modProcedimientos.h"

#include "common/ctlTextBox.h"
#include "common/testing/GuionVentanas.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/WidgetTest.h"
#include "common/platform/Database.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

using retdesk::F_DECLARACION560;
using testsupport::GuionVentanas;

QString q(const char* s) { return QString::fromUtf8(s); }

const QString kNif = QStringLiteral("12345678Z");

using testsupport::teclear;

class Declaracion560 : public retdesk_tests::SinArranque {
protected:
    void SetUp() override {
        SinArranque::SetUp();
        if (HasFatalFailure()) return;
        retdesk_tests::ServiciosPrueba(folder_, servicios_).presentacion();
        hechos(retdesk_tests::miembrosPresentacion());
        if (HasFatalFailure()) return;
        platform::Database& db = *servicios_.goInterfazEscritura->Dtb();
        ASSERT_TRUE(
            db.execute(q("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, CALLE, CP, MUNICIPIO, PROVINCIA, PRO_COD) "
                         "VALUES ('12345678Z', 'IBAÑEZ MUÑOZ JUAN', 'CL', 'MAYOR', '48001', 'BILBAO', "
                         "'BIZKAIA', 48)")));
        ASSERT_TRUE(
            db.execute(q("INSERT INTO DECLARANTES (NIF, ACT_CLA, ACT_EPI, GRAN_EMPRESA) "
                         "VALUES ('12345678Z', '1', '5011', 'N')")));
        // The main window the returns list lives in, its notice answered.
        guion_.paso(q("F_ESCUDO"), [](QWidget& v) { GuionVentanas::pulsar(v, q("cmd")); });
        mdi_ = new retdesk::Mdi(servicios_);
        mdi_->showMaximized();
        ASSERT_TRUE(retdesk_tests::esperarHasta([&] { return guion_.vistas().contains(q("F_ESCUDO")); }));
        ASSERT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    }
    void TearDown() override {
        // Whatever a test left typed is dropped.
        for (QMdiSubWindow* m : mdi_ ? mdi_->areaHijas()->subWindowList() : QList<QMdiSubWindow*>()) {
            cajas_.script(platform::MessageAnswer::Yes);
            m->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (mdi_) mdi_->close();
        delete mdi_.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The form as the returns list opens it: a new return of the year and
    // period, or the stored row of that counter.
    void abrir(const QString& p_strPeriodo, std::int32_t p_lngContador = 0, const QString& p_strIdioma = q("C")) {
        objmgr::InstanciaObjeto declarante;
        ASSERT_TRUE(retdesk::clsDeclarante(servicios_).booBAS_MEM(declarante, kNif));
        objmgr::InstanciaObjeto declaracion;
        retdesk::clsDeclaracion dec{servicios_};
        if (p_lngContador == 0) {
            ASSERT_TRUE(dec.booNUEVA(declaracion));
            ASSERT_TRUE(
                servicios_.goGestorObjetos->AsignarValor(q("DEC560"), q("EJERCICIO"), std::int32_t{2005}, declaracion));
            ASSERT_TRUE(servicios_.goGestorObjetos->AsignarValor(q("DEC560"), q("PERIODO"), p_strPeriodo, declaracion));
        } else {
            ASSERT_TRUE(dec.booBAS_MEM(declaracion, declarante, 2005, p_strPeriodo, p_lngContador));
        }
        form_ = new F_DECLARACION560(servicios_);
        form_->strIdioma = p_strIdioma;
        form_->booAlta = p_lngContador == 0;
        form_->lngContador = p_lngContador;
        form_->Datos.add(declarante, q("DECLARANTE"));
        form_->Datos.add(declaracion, q("DEC560"));
        QMdiSubWindow* marco = mdi_->areaHijas()->addSubWindow(form_, Qt::FramelessWindowHint);
        marco->setAttribute(Qt::WA_DeleteOnClose);
        marco->showMaximized();
        ASSERT_TRUE(retdesk_tests::esperarHasta([&] { return form_->isVisible(); }));
        QApplication::setActiveWindow(mdi_);
        QCoreApplication::processEvents();
        ASSERT_TRUE(form_->booActivo);
    }

    ctlTextBox* caja(int n) const { return form_->txtPartida[n]; }
    QString texto(int n) const {
        if (form_->lblPartida[n]) return form_->lblPartida[n]->text();
        return caja(n)->Text();
    }
    void entrar(int n) {
        caja(n)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    void salir() {
        form_->cmd[1]->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Enters box n, replaces its text by typing, and leaves it.
    void escribir(int n, const QString& p_strTexto) {
        entrar(n);
        caja(n)->selectAll();
        QTest::keyClick(caja(n), Qt::Key_Delete);
        teclear(caja(n), p_strTexto);
        salir();
    }
    // Clicks a command and reports whether the form closed.
    bool pulsar(int p_intComando) {
        QPointer<QMdiSubWindow> marco = qobject_cast<QMdiSubWindow*>(form_->parentWidget());
        grabado_.reset();
        QTest::mouseClick(form_->cmd[p_intComando], Qt::LeftButton);
        QCoreApplication::processEvents();
        const bool booCerrado = !form_->booActivo;
        if (booCerrado) {
            grabado_ = form_->DatosGrabados;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(form_.isNull());
            EXPECT_TRUE(marco.isNull());
        }
        return booCerrado;
    }

    QStringList filas(const QString& p_strSQL) { return retdesk_tests::filasTrabajo(servicios_, p_strSQL); }
    QStringList fila(std::int32_t p_lngContador) {
        return filas(q("SELECT NIF, EJERCICIO, PERIODO, CONTADOR, MODELO, PARTIDA01, PARTIDA02, PARTIDA12, "
                       "PARTIDA23, PARTIDA34, PARTIDA35, PARTIDA36, PARTIDA37, PARTIDA38, PARTIDA39 "
                       "FROM DECLARACION560 WHERE CONTADOR = %1")
                         .arg(p_lngContador));
    }
    std::int32_t contador(const objmgr::ConjuntoObjetos& p_Datos) {
        std::int32_t lng = -1;
        servicios_.goGestorObjetos->RecuperarValor(q("DEC560"), q("CONTADOR"), lng, *p_Datos.find(q("DEC560")));
        return lng;
    }

    // A valid return typed box by box, each total checked as its box is
    // left.
    void teclearDeclaracion() {
        escribir(1, q("3"));
        EXPECT_EQ(texto(34), q("3"));
        escribir(12, q("1234,5"));
        EXPECT_EQ(texto(12), q("1.234,50"));
        EXPECT_EQ(texto(35), q("1.234,50"));
        escribir(23, q("100"));
        EXPECT_EQ(texto(36), q("100,00"));
        EXPECT_EQ(texto(39), q("100,00"));
        escribir(2, q("2"));
        escribir(13, q("200.5"));
        EXPECT_EQ(texto(13), q("200,50"));
        EXPECT_EQ(texto(34), q("5"));
        EXPECT_EQ(texto(35), q("1.435,00"));
        escribir(37, q("5"));
        EXPECT_EQ(texto(39), q("105,00"));
        escribir(38, q("-20"));
        EXPECT_EQ(texto(38), q("-20,00"));
        EXPECT_EQ(texto(39), q("85,00"));
    }

    GuionVentanas guion_;
    QPointer<retdesk::Mdi> mdi_;
    QPointer<F_DECLARACION560> form_;
    std::optional<objmgr::ConjuntoObjetos> grabado_;
};

TEST_F(Declaracion560, ANewQuarterlyReturnIsTypedWithItsTotalsStoredAndReopened) {
    abrir(q("1T"));
    EXPECT_EQ(form_->txtCab[0]->Text(), kNif);
    EXPECT_EQ(form_->txtCab[1]->Text(), q("IBAÑEZ MUÑOZ JUAN"));
    EXPECT_EQ(form_->txtCab[2]->Text(), q("1er trimestre"));
    EXPECT_EQ(form_->txtCab[3]->Text(), q("1/1/2005"));
    EXPECT_EQ(form_->txtCab[4]->Text(), q("31/3/2005"));
    for (ctlTextBox* c : form_->txtCab) EXPECT_FALSE(c->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), caja(1));
    EXPECT_EQ(texto(34), q("0"));
    EXPECT_EQ(texto(39), q("0,00"));

    teclearDeclaracion();

    // Leaving a box whose text did not change computes nothing.
    form_->lblPartida[34]->setText(q("x"));
    entrar(1);
    salir();
    EXPECT_EQ(texto(34), q("x"));
    escribir(1, q("3"));
    EXPECT_EQ(texto(34), q("5"));

    // Enter moves on as Tab does, across the row as on the paper form.
    entrar(1);
    QTest::keyClick(caja(1), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), caja(12));
    QTest::keyClick(caja(12), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), caja(23));
    salir();

    ASSERT_TRUE(pulsar(0));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(grabado_.has_value());
    // The first return of an empty table.
    EXPECT_EQ(contador(*grabado_), 1);
    EXPECT_EQ(fila(1), QStringList{q("12345678Z|2005|1T|1|560|3|2|1234.5|100|5|1435|100|5|-20|85")});

    // Opened again from its row, as the list opens a stored return.
    abrir(q("1T"), 1);
    EXPECT_FALSE(form_->booAlta);
    EXPECT_EQ(texto(1), q("3"));
    EXPECT_EQ(texto(12), q("1.234,50"));
    EXPECT_EQ(texto(38), q("-20,00"));
    EXPECT_EQ(texto(39), q("85,00"));
    EXPECT_EQ(texto(3), QString());
    escribir(38, q("-10"));
    EXPECT_EQ(texto(39), q("95,00"));
    ASSERT_TRUE(pulsar(0));
    ASSERT_TRUE(grabado_.has_value());
    EXPECT_EQ(contador(*grabado_), 1);
    EXPECT_EQ(fila(1), QStringList{q("12345678Z|2005|1T|1|560|3|2|1234.5|100|5|1435|100|5|-10|95")});
    EXPECT_EQ(filas(q("SELECT COUNT(*) FROM DECLARACION560")), QStringList{q("1")});
}

// What is typed into an amount or a count is read as a Spanish reader
// means it: a point before exactly three digits groups thousands.
TEST_F(Declaracion560, ATypedNumberIsReadAsASpanishReaderMeansIt) {
    abrir(q("1T"));
    const struct {
        int caja;
        const char* tecleado;
        const char* mostrado;
    } casos[] = {
        {12, "2.500", "2.500,00"},
        {12, "1.234.567", "1.234.567,00"},
        {12, "2.500,75", "2.500,75"},
        {12, "2500", "2.500,00"},
        {12, "12.5", "12,50"},
        {12, "2,5", "2,50"},
        {12, "0.500", "0,50"},
        {12, "1.2345", "1,23"},
        {1, "1.234", "1.234"},
        {1, "2.500", "2.500"},
        {1, "12", "12"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        escribir(c.caja, q(c.tecleado));
        EXPECT_EQ(texto(c.caja), q(c.mostrado));
    }
    escribir(1, q("2.500"));
    escribir(12, q("2.500"));
    escribir(23, q("100"));
    ASSERT_TRUE(pulsar(0));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(filas(q("SELECT PARTIDA01, PARTIDA12, PARTIDA23 FROM DECLARACION560")), QStringList{q("2500|2500|100")});
}

TEST_F(Declaracion560, ANewMonthlyReturnIsStoredAsForm561) {
    abrir(q("03M"));
    EXPECT_EQ(form_->txtCab[2]->Text(), q("Marzo"));
    EXPECT_EQ(form_->txtCab[3]->Text(), q("1/3/2005"));
    EXPECT_EQ(form_->txtCab[4]->Text(), q("31/3/2005"));
    teclearDeclaracion();
    ASSERT_TRUE(pulsar(0));
    ASSERT_TRUE(grabado_.has_value());
    const std::int32_t lng = contador(*grabado_);
    EXPECT_EQ(fila(lng), QStringList{q("12345678Z|2005|03M|%1|561|3|2|1234.5|100|5|1435|100|5|-20|85").arg(lng)});

    abrir(q("03M"), lng);
    EXPECT_EQ(texto(13), q("200,50"));
    EXPECT_EQ(texto(35), q("1.435,00"));
}

TEST_F(Declaracion560, AReturnThatFailsItsChecksStaysOpenOnTheFailingBox) {
    abrir(q("2T"));
    escribir(1, q("1"));
    escribir(12, q("100"));
    // Withheld as much as was paid.
    escribir(23, q("100"));
    cajas_.clear();
    EXPECT_FALSE(pulsar(0));
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(QApplication::focusWidget(), caja(23));
    EXPECT_FALSE(form_->DatosGrabados.has_value());
    EXPECT_EQ(filas(q("SELECT COUNT(*) FROM DECLARACION560")), QStringList{q("0")});
    // Nothing typed is lost: corrected, the same return is stored.
    escribir(23, q("10"));
    EXPECT_TRUE(pulsar(0));
    EXPECT_EQ(filas(q("SELECT PARTIDA01, PARTIDA12, PARTIDA23, PARTIDA39 FROM DECLARACION560")),
              QStringList{q("1|100|10|10")});
}

TEST_F(Declaracion560, BecomingTheActiveChildAgainPutsTheFocusOnBoxOne) {
    abrir(q("1T"));
    escribir(12, q("10"));
    entrar(23);
    auto* otra = new QWidget;
    QMdiSubWindow* marcoOtra = mdi_->areaHijas()->addSubWindow(otra);
    marcoOtra->show();
    mdi_->areaHijas()->setActiveSubWindow(marcoOtra);
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), caja(23));
    mdi_->areaHijas()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form_->parentWidget()));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), caja(1));
    marcoOtra->close();
}

TEST_F(Declaracion560, APeriodInNoListShowsNoDescriptionAndIsNotStored) {
    abrir(q("9X"));
    for (int i : {2, 3, 4}) EXPECT_EQ(form_->txtCab[i]->Text(), QString()) << i;
    escribir(1, q("1"));
    escribir(12, q("100"));
    cajas_.clear();
    EXPECT_FALSE(pulsar(0));
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(filas(q("SELECT COUNT(*) FROM DECLARACION560")), QStringList{q("0")});
}

// Cancel closes at once: nothing is asked, and what was typed and not
// stored is dropped.
TEST_F(Declaracion560, CancelClosesAtOnceWithoutAQuestion) {
    abrir(q("1T"));
    teclearDeclaracion();
    cajas_.clear();
    EXPECT_TRUE(pulsar(1));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(grabado_.has_value());
    EXPECT_EQ(filas(q("SELECT COUNT(*) FROM DECLARACION560")), QStringList{q("0")});

    abrir(q("1T"));
    teclearDeclaracion();
    ASSERT_TRUE(pulsar(0));
    const std::int32_t lng = contador(*grabado_);
    const QStringList antes = fila(lng);
    abrir(q("1T"), lng);
    escribir(12, q("5000"));
    form_->chk[0]->click();
    cajas_.clear();
    EXPECT_TRUE(pulsar(1));
    EXPECT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(grabado_.has_value());
    EXPECT_EQ(fila(lng), antes);
}

// The "Complementaria" mark is the return's own: ticked, it is stored with
// it, shown again when the return is opened, and counts as a change that
// a print or internet file stores first.
TEST_F(Declaracion560, TheComplementaryMarkIsTickedStoredAndShownAgain) {
    abrir(q("1T"));
    ASSERT_TRUE(form_->chk[0]->isEnabled());
    EXPECT_EQ(form_->chk[0]->text(), q("Complementaria"));
    EXPECT_FALSE(form_->chk[0]->isChecked());
    teclearDeclaracion();
    QTest::mouseClick(form_->chk[0], Qt::LeftButton, {}, QPoint(8, form_->chk[0]->height() / 2));
    EXPECT_TRUE(form_->chk[0]->isChecked());
    ASSERT_TRUE(pulsar(0));
    const std::int32_t lng = contador(*grabado_);
    EXPECT_EQ(filas(q("SELECT COMPLEMENTARIA FROM DECLARACION560 WHERE CONTADOR = %1").arg(lng)), QStringList{q("S")});

    abrir(q("1T"), lng);
    EXPECT_TRUE(form_->chk[0]->isChecked());
    // Untouched: leaving stores nothing.
    EXPECT_TRUE(pulsar(1));
    EXPECT_EQ(filas(q("SELECT COMPLEMENTARIA FROM DECLARACION560 WHERE CONTADOR = %1").arg(lng)), QStringList{q("S")});

    // Only the mark changed: a print stores the return first (declined
    // here, so nothing is stored), and Accept stores it.
    abrir(q("1T"), lng);
    form_->chk[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->chk[0], Qt::Key_Space);
    EXPECT_FALSE(form_->chk[0]->isChecked());
    cajas_.clear();
    cajas_.script(platform::MessageAnswer::No);
    EXPECT_FALSE(pulsar(2));
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajas_.requests()[0].text, retdesk::strObtenerMensaje(servicios_, q("DEC560"), 1, q("C")));
    EXPECT_EQ(filas(q("SELECT COMPLEMENTARIA FROM DECLARACION560 WHERE CONTADOR = %1").arg(lng)), QStringList{q("S")});
    ASSERT_TRUE(pulsar(0));
    EXPECT_EQ(filas(q("SELECT COMPLEMENTARIA FROM DECLARACION560 WHERE CONTADOR = %1").arg(lng)), QStringList{q("N")});
}

// During its own print run, and after it, the form stays the active child
// in front of the returns list that opened it.
TEST_F(Declaracion560, TheFormStaysInFrontDuringItsOwnRun) {
    auto* lista = new QWidget;
    lista->setObjectName(q("lista_detras"));
    auto* rejilla = new QPushButton(q("fila"), lista);
    QMdiSubWindow* marcoLista = mdi_->areaHijas()->addSubWindow(lista, Qt::FramelessWindowHint);
    marcoLista->showMaximized();
    QCoreApplication::processEvents();
    rejilla->setFocus();
    abrir(q("1T"));
    teclearDeclaracion();
    QMdiSubWindow* marco = qobject_cast<QMdiSubWindow*>(form_->parentWidget());
    ASSERT_NE(marco, nullptr);
    const auto delante = [&] {
        const auto orden = mdi_->areaHijas()->subWindowList(QMdiArea::StackingOrder);
        return !orden.isEmpty() && orden.last() == marco && mdi_->areaHijas()->activeSubWindow() == marco;
    };
    ASSERT_TRUE(delante());
    bool booDelanteEnOpciones = false;
    bool booVistas = false;
    cajas_.script(platform::MessageAnswer::Yes);
    guion_.paso(q("F_IMPRESORA"), [&](QWidget& v) {
        booVistas = true;
        // The window system gives the main window back its activation
        // while the run goes on (as when a window of the run closes).
        QApplication::setActiveWindow(mdi_);
        QCoreApplication::processEvents();
        booDelanteEnOpciones = delante();
        QApplication::setActiveWindow(&v);
        QCoreApplication::processEvents();
        GuionVentanas::pulsar(v, q("Cmd"), 1);
    });
    pulsar(2);
    EXPECT_TRUE(booVistas);
    EXPECT_TRUE(booDelanteEnOpciones);
    QCoreApplication::processEvents();
    EXPECT_TRUE(delante());
    EXPECT_EQ(QApplication::focusWidget(), caja(1));
    marcoLista->close();
}

// What the form does before it hands the return over to the filing host
// (the run itself is the end-to-end road's).
TEST_F(Declaracion560, PrintingOrFilingStoresTheScreenFirst) {
    abrir(q("1T"));
    teclearDeclaracion();

    // Declined: nothing stored, nothing handed to the host.
    cajas_.clear();
    cajas_.script(platform::MessageAnswer::No);
    EXPECT_FALSE(pulsar(2));
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Question);
    EXPECT_EQ(cajas_.requests()[0].title, form_->windowTitle());
    EXPECT_EQ(filas(q("SELECT COUNT(*) FROM DECLARACION560")), QStringList{q("0")});
    EXPECT_TRUE(form_->booAlta);

    // Accepted: stored as a new row, then handed to the host, whose print
    // options are cancelled here.
    cajas_.clear();
    cajas_.script(platform::MessageAnswer::Yes);
    guion_.paso(q("F_IMPRESORA"), [](QWidget& v) { GuionVentanas::pulsar(v, q("Cmd"), 1); });
    EXPECT_FALSE(pulsar(2));
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(guion_.vistas().contains(q("F_IMPRESORA")));
    EXPECT_FALSE(form_->booAlta);
    ASSERT_TRUE(form_->DatosGrabados.has_value());
    const std::int32_t lng = contador(*form_->DatosGrabados);
    EXPECT_EQ(form_->lngContador, lng);
    EXPECT_EQ(fila(lng), QStringList{q("12345678Z|2005|1T|%1|560|3|2|1234.5|100|5|1435|100|5|-20|85").arg(lng)});
    // The form stays open and usable after a filing command.
    EXPECT_TRUE(form_->booActivo);
    EXPECT_TRUE(caja(1)->isEnabled());
    EXPECT_TRUE(form_->cmd[3]->isEnabled());

    // Unchanged since stored: straight to the host, which refuses an
    // internet file of a return with a surcharge (box 37).
    cajas_.clear();
    EXPECT_FALSE(pulsar(3));
    ASSERT_EQ(cajas_.requests().size(), 1u);
    EXPECT_EQ(cajas_.requests()[0].title, form_->windowTitle());
    EXPECT_EQ(cajas_.requests()[0].text, retdesk::strObtenerMensaje(servicios_, q("VAL"), 14, q("C")));

    // Changed: stored over the same row before the host sees it.
    escribir(38, q("10"));
    cajas_.clear();
    cajas_.script(platform::MessageAnswer::Yes);
    EXPECT_FALSE(pulsar(3));
    ASSERT_EQ(cajas_.requests().size(), 2u);
    EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Question);
    EXPECT_EQ(cajas_.requests()[1].text, retdesk::strObtenerMensaje(servicios_, q("VAL"), 14, q("C")));
    EXPECT_EQ(filas(q("SELECT COUNT(*) FROM DECLARACION560")), QStringList{q("1")});
    EXPECT_EQ(fila(lng), QStringList{q("12345678Z|2005|1T|%1|560|3|2|1234.5|100|5|1435|100|5|10|115").arg(lng)});
    // Stored already: leaving asks nothing and the list gets the row back.
    cajas_.clear();
    EXPECT_TRUE(pulsar(1));
    EXPECT_TRUE(cajas_.requests().empty());
    ASSERT_TRUE(grabado_.has_value());
    EXPECT_EQ(contador(*grabado_), lng);
}

TEST_F(Declaracion560, TheFormAtTheProgramsDefaultSizeInBothLanguages) {
    for (const QString& idioma : {q("C"), q("E")}) {
        abrir(q("1T"), 0, idioma);
        teclearDeclaracion();
        // Every box inside the window, none over another.
        const QRect ventana = form_->rect();
        QList<QRect> ocupados;
        for (int n = 1; n <= F_DECLARACION560::kCasillas; ++n) {
            QWidget* w = form_->txtPartida[n] ? static_cast<QWidget*>(form_->txtPartida[n]) : form_->lblPartida[n];
            ASSERT_NE(w, nullptr) << n;
            const QRect r(w->mapTo(form_, QPoint(0, 0)), w->size());
            EXPECT_TRUE(ventana.contains(r)) << n;
            for (const QRect& o : ocupados) EXPECT_FALSE(o.intersects(r)) << n;
            ocupados << r;
        }
        retdesk_tests::capturar(*mdi_, q("F_DECLARACION560_") + idioma);
        // The main window on the smallest screen the program is used on:
        // the whole form still shows.
        mdi_->showNormal();
        mdi_->resize(800, 600);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form_->rect().contains(form_->Fra[0]->geometry()))
            << form_->width() << "x" << form_->height() << " " << form_->Fra[0]->width() << "x"
            << form_->Fra[0]->height();
        retdesk_tests::capturar(*mdi_, q("F_DECLARACION560_800x600_") + idioma);
        mdi_->showMaximized();
        cajas_.script(platform::MessageAnswer::Yes);
        EXPECT_TRUE(pulsar(1));
    }
}

}  // namespace
