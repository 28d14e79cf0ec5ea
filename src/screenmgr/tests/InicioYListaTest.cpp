// The start screen and the modal pick list, driven as a user drives them.

#include "screenmgr/tests/PantallasPrueba.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "screenmgr/F_INICIO.h"
#include "screenmgr/F_LISTA.h"
#include "common/testing/RevisionVentanas.h"
#include "common/testing/WidgetTest.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace prueba {
namespace {

using platform::ControlAdapter;
using platform::ScopedMessageRecorder;
using screenmgr::F_LISTA;

// Opens the real start screen and pick list and checks what they show and return. The pick list
// and the message box block their caller until answered, so a test first sets a timer that will
// act as the user, through AlAbrirse for the list, and then opens the window with Desplegar or
// showMessage. The actions run inside that blocked call and copy what they see into locals, which
// are checked once it returns. Window and column sizes are in twips, font metrics and pictures in
// pixels.
TEST(PantallaInicio, ShowsTheTextsAndEveryProgressLine) {
    screenmgr::clsGestorPantallas gestor;
    std::unique_ptr<screenmgr::F_INICIO> inicio;
    gestor.ObtenerPantallaInicio(inicio);
    ASSERT_NE(inicio, nullptr);
    EXPECT_FALSE(inicio->isVisible());
    EXPECT_EQ(inicio->strCaption, QStringLiteral("Veltranialdea"));
    inicio->strAplicacion = QStringLiteral("Declaración y Liquidación");
    inicio->strEjercicio = QStringLiteral("Modelos 560 - 561");
    inicio->show();
    ASSERT_TRUE(testsupport::showAndWait(inicio.get()));
    EXPECT_TRUE(inicio->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(inicio->lblCaption->text(), QStringLiteral("Veltranialdea"));
    // strAplicacion and strEjercicio share one label, a line each.
    EXPECT_EQ(inicio->lblAplicacion->text(), QStringLiteral("Declaración y Liquidación\nModelos 560 - 561"));
    // The text before any call to strMensaje. That function adds the blank and the three dots
    // itself, as the next message shows.
    EXPECT_EQ(inicio->lblMensaje->text(), QStringLiteral("Iniciando Aplicación ..."));
    EXPECT_EQ(ControlAdapter::width(inicio.get()), 4395);
    const QRect pantalla = inicio->screen()->geometry();
    // Two pixels of tolerance, because the centre of an even width is rounded.
    EXPECT_NEAR(inicio->frameGeometry().center().x(), pantalla.center().x(), 2);
    inicio->strMensaje(QStringLiteral("Abriendo base de datos de lectura"));
    EXPECT_EQ(inicio->lblMensaje->text(), QStringLiteral("Abriendo base de datos de lectura ..."));
    // The longest progress line start-up shows; the screen has one language,
    // it is up before the user's is known.
    inicio->strMensaje(QStringLiteral("Cargando el gestor de conexiones SQL"));
    testsupport::revisarVentana(*inicio, QStringLiteral("capturas"), QStringLiteral("F_INICIO"));
    inicio->Descargar();
    EXPECT_FALSE(inicio->isVisible());
}

// showMessage returns only after an answer, so a timer waits for the box, looks at both windows
// and presses Retry from inside the call.
TEST(PantallaInicio, ABoxShownDuringStartUpIsAboveItAndAnswerable) {
    // The real message boxes, as the program shows them: a Retry/Cancel box
    // opened while the start screen is up must be the window the user sees
    // and answers, never one hidden under the start screen.
    screenmgr::clsGestorPantallas gestor;
    std::unique_ptr<screenmgr::F_INICIO> inicio;
    gestor.ObtenerPantallaInicio(inicio);
    ASSERT_NE(inicio, nullptr);
    inicio->show();
    ASSERT_TRUE(testsupport::showAndWait(inicio.get()));
    // With this hint the start screen would stay above the box.
    EXPECT_FALSE(inicio->windowFlags() & Qt::WindowStaysOnTopHint);

    // qt owns the real service and must outlive its installation. The previous service is put back
    // right after the answer, before the checks and before qt is destroyed.
    const std::unique_ptr<platform::MessageService> qt = platform::makeQtMessageService();
    platform::MessageService* anterior = &platform::messageService();
    platform::installMessageService(qt.get());
    // Each flag starts at the value that fails its check, so a box that does not appear cannot
    // pass.
    bool cajaVisible = false, cajaActiva = false, inicioVisible = true;
    QString ventanaActiva;
    QString texto;
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [&, reloj] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja) return;
        // Stopped first, because the wait for the active window below runs the event loop and the
        // timer would enter this code again. The deletion is deferred because the timer's own
        // signal is still being handled.
        reloj->stop();
        reloj->deleteLater();
        QApplication::setActiveWindow(caja);
        cajaActiva = QTest::qWaitForWindowActive(caja);
        cajaVisible = caja->isVisible();
        texto = caja->text();
        // Sampled while the box is open, since the start screen is visible again after the answer.
        inicioVisible = inicio->isVisible();
        // The window that takes the user's keys is the box.
        ventanaActiva = QApplication::activeWindow() == caja ? QStringLiteral("la caja")
                        : QApplication::activeWindow()       ? QApplication::activeWindow()->objectName()
                                                             : QStringLiteral("ninguna");
        // The click ends the blocked call, so it comes after everything that has to be observed.
        QTest::mouseClick(caja->button(QMessageBox::Retry), Qt::LeftButton);
    });
    reloj->start();
    QPointer<QTimer> guarda(reloj);
    // A box still open after three seconds is rejected: showMessage then returns and the test
    // fails instead of hanging.
    QTimer::singleShot(3000, [guarda] {
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) caja->reject();
    });
    const platform::MessageAnswer respuesta = platform::showMessage(
        platform::MessageKind::Critical, QStringLiteral("Abrir base de datos"),
        QStringLiteral("El programa está bloqueado por otro usuario."), platform::MessageButtons::RetryCancel);
    platform::installMessageService(anterior);
    EXPECT_TRUE(cajaVisible);
    EXPECT_TRUE(cajaActiva);
    EXPECT_EQ(ventanaActiva, QStringLiteral("la caja"));
    EXPECT_FALSE(inicioVisible);  // nothing of the start screen can cover the box
    EXPECT_EQ(texto, QStringLiteral("El programa está bloqueado por otro usuario."));
    EXPECT_EQ(respuesta, platform::MessageAnswer::Retry);
    // Start-up goes on: the start screen is back, with its progress line.
    QTest::qWait(20);
    EXPECT_TRUE(inicio->isVisible());
    inicio->strMensaje(QStringLiteral("Abriendo base de datos"));
    EXPECT_EQ(inicio->lblMensaje->text(), QStringLiteral("Abriendo base de datos ..."));
    inicio->Descargar();
    EXPECT_FALSE(inicio->isVisible());
}

// Builds a code list from triples of code, castellano text and euskera text. The entry is filed
// under K_ and its code, so 48 becomes K_48.
storemgr::ListaCodigos Lista(std::initializer_list<std::array<const char*, 3>> p_Entradas) {
    storemgr::ListaCodigos lista;
    for (const auto& e : p_Entradas) {
        storemgr::EntradaLista entrada;
        entrada.add(QString::fromUtf8(e[0]), QStringLiteral("CODIGO"));
        entrada.add(QString::fromUtf8(e[1]), QStringLiteral("DES_CAS"));
        entrada.add(QString::fromUtf8(e[2]), QStringLiteral("DES_EUS"));
        lista.add(entrada, QStringLiteral("K_") + QString::fromUtf8(e[0]));
    }
    return lista;
}

// Built at the first call and shared. The entries are out of order by code and by description, so
// sorted rows are the work of the screen. The codes 9 and 10 reveal the kind of sort: as text the
// order would be 1, 10, 20, 48, 9.
const storemgr::ListaCodigos& Provincias() {
    static const storemgr::ListaCodigos lista = Lista({{"48", "Bizkaia", "Bizkaia"},
                                                       {"9", "Burgos", "Burgos"},
                                                       {"1", "Álava", "Araba"},
                                                       {"20", "Guipúzcoa", "Gipuzkoa"},
                                                       {"10", "Cáceres", "Kazeres"}});
    return lista;
}

// Runs `accion` on the pick list as soon as it is open and modal. If the
// action leaves it open, it is cancelled a moment later so that no test
// can wait for ever.
void AlAbrirse(std::function<void(F_LISTA&)> p_Accion) {
    // Has to be set before Desplegar, which does not return while the list is open. The lambda
    // keeps its own copy of the action; the locals the action refers to are still alive, as the
    // test is inside Desplegar when it runs.
    auto* reloj = new QTimer;
    reloj->setInterval(10);
    QObject::connect(reloj, &QTimer::timeout, [reloj, p_Accion] {
        auto* lista = qobject_cast<F_LISTA*>(QApplication::activeModalWidget());
        if (!lista) return;
        // Stopped before the action, because an action that waits for events would let the timer
        // fire again and run it twice.
        reloj->stop();
        reloj->deleteLater();
        p_Accion(*lista);
        // Turns null when the list is destroyed, so the delayed cancel leaves a closed list alone.
        // The two seconds count from the end of the action, however long that took.
        QPointer<F_LISTA> abierta(lista);
        QTimer::singleShot(2000, [abierta] {
            if (abierta && abierta->isVisible()) abierta->reject();
        });
    });
    reloj->start();
}

// Row 0 is already data, as the grid has no header row. An empty list still gives one text, that
// of its placeholder row.
QStringList Columna(const F_LISTA& p_Lista, int p_intColumna) {
    QStringList textos;
    for (int r = 0; r < p_Lista.grdLista->rows(); ++r) textos << p_Lista.grdLista->textMatrix(r, p_intColumna);
    return textos;
}

// Hands the key press straight to the widget, whatever has the focus, and returns once it has been
// handled. The keyboard test uses QTest::keyClick on the focused widget instead.
void Pulsar(QWidget* p_Destino, int p_intTecla) {
    QKeyEvent pulsada(QEvent::KeyPress, p_intTecla, Qt::NoModifier);
    QApplication::sendEvent(p_Destino, &pulsada);
}

// The starting values differ from what a cancelled list gives, false and two empty strings, so a
// call that leaves them untouched is noticed.
struct Resultado {
    bool aceptado = true;
    QString codigo = QStringLiteral("?");
    QString descripcion = QStringLiteral("?");
};

// Blocks until the list closes, so its action must be queued beforehand. The language is C for
// castellano or E for euskera, and a width and height of 0 leave the window its own size.
Resultado Desplegar(const storemgr::ListaCodigos& p_Lista, const QString& p_strIdioma,
                    const QString& p_strTitulo = QStringLiteral("Veltranialdea"), std::int32_t p_lngAncho = 0,
                    std::int32_t p_lngAlto = 0, bool p_booOrdenable = true, const QString& p_strOpcion1 = QString(),
                    const QString& p_strOpcion2 = QString()) {
    screenmgr::clsGestorPantallas gestor;
    Resultado r;
    r.aceptado =
        gestor.booDesplegarListaDescripciones(p_Lista, p_strIdioma, r.codigo, r.descripcion, p_strTitulo, p_lngAncho,
                                              p_lngAlto, p_booOrdenable, p_strOpcion1, p_strOpcion2);
    return r;
}

TEST(ListaDescripciones, ShowsTheCodesSortedAsNumbersAndAcceptsTheSelectedRow) {
    QStringList codigos, descripciones, captions;
    AlAbrirse([&](F_LISTA& l) {
        codigos = Columna(l, 0);
        descripciones = Columna(l, 1);
        // cmd[0] accepts and cmd[1] cancels; opt[0] sorts by code and opt[1] by description.
        captions = {l.windowTitle(), l.cmd[0]->text(), l.cmd[1]->text(), l.opt[0]->text(), l.opt[1]->text()};
        // The user picks the third row and accepts.
        l.grdLista->setCurrentCell(2, 1);
        QTest::mouseClick(l.cmd[0], Qt::LeftButton);
    });
    ScopedMessageRecorder cajas;
    const Resultado r = Desplegar(Provincias(), QStringLiteral("C"));
    EXPECT_EQ(codigos, (QStringList{"1", "9", "10", "20", "48"}));
    EXPECT_EQ(descripciones.at(0), QStringLiteral("Álava"));
    EXPECT_EQ(captions, (QStringList{" Veltranialdea", "&Aceptar", "&Cancelar", "Ordenar por código",
                                     "Ordenar por descripción"}));
    EXPECT_TRUE(r.aceptado);
    // Row 2, counted from 0, of 1, 9, 10, 20, 48.
    EXPECT_EQ(r.codigo, QStringLiteral("10"));
    EXPECT_EQ(r.descripcion, QStringLiteral("Cáceres"));
    EXPECT_TRUE(cajas.requests().empty());
}

TEST(ListaDescripciones, SortsByDescriptionInEuskeraAndReturnsItsDescription) {
    QStringList descripciones, captions;
    AlAbrirse([&](F_LISTA& l) {
        // Aims at the left end of the option instead of its centre, where mouseClick goes by
        // default.
        QTest::mouseClick(l.opt[1], Qt::LeftButton, {}, QPoint(5, 5));
        descripciones = Columna(l, 1);
        captions = {l.cmd[0]->text(), l.cmd[1]->text(), l.opt[0]->text(), l.opt[1]->text()};
        // Accepts the current row, the first one after the sort. The description returned is the
        // euskera one on show, Araba, not the castellano Álava.
        emit l.grdLista->dblClick();
    });
    const Resultado r = Desplegar(Provincias(), QStringLiteral("E"), QStringLiteral("Probintziak"));
    EXPECT_EQ(descripciones, (QStringList{"Araba", "Bizkaia", "Burgos", "Gipuzkoa", "Kazeres"}));
    EXPECT_EQ(captions,
              (QStringList{"&Onartu", "&Utzi", "Ordenatu kodearen arabera", "Ordenatu deskripzioaren arabera"}));
    EXPECT_TRUE(r.aceptado);
    EXPECT_EQ(r.codigo, QStringLiteral("1"));
    EXPECT_EQ(r.descripcion, QStringLiteral("Araba"));
}

// The language is matched exactly, so e counts as castellano. An empty title gives the default
// one, and an option text made of blanks gives the usual text, while the second option keeps the
// text passed in.
TEST(ListaDescripciones, LowerCaseEIsCastellanoAndBlankCaptionsFallBack) {
    QStringList captions, descripciones;
    AlAbrirse([&](F_LISTA& l) {
        captions = {l.windowTitle(), l.opt[0]->text(), l.opt[1]->text()};
        descripciones = Columna(l, 1);
        Pulsar(&l, Qt::Key_Escape);
    });
    const Resultado r = Desplegar(Provincias(), QStringLiteral("e"), QString(), 0, 0, true, QStringLiteral("   "),
                                  QStringLiteral("Por nombre"));
    EXPECT_EQ(captions, (QStringList{" Veltranialdea", "Ordenar por código", "Por nombre"}));
    EXPECT_TRUE(descripciones.contains(QStringLiteral("Álava")));
    EXPECT_FALSE(r.aceptado);
    // Cancelling clears both texts and does not return the row that was current.
    EXPECT_EQ(r.codigo, QString());
    EXPECT_EQ(r.descripcion, QString());
}

TEST(ListaDescripciones, AnEmptyListDisablesAcceptAndEnterDoesNothing) {
    bool abiertaTrasEnter = false, aceptarHabilitado = true, gridHabilitado = true;
    int filas = -1;
    AlAbrirse([&](F_LISTA& l) {
        aceptarHabilitado = l.cmd[0]->isEnabled();
        gridHabilitado = l.grdLista->isEnabled();
        filas = l.grdLista->rows();
        // Return accepts the current row when there is one. Here the grid holds just the
        // placeholder, so the list has to stay open and the test leaves through Cancel.
        Pulsar(&l, Qt::Key_Return);
        abiertaTrasEnter = l.isVisible();
        QTest::mouseClick(l.cmd[1], Qt::LeftButton);
    });
    const Resultado r = Desplegar(storemgr::ListaCodigos(), QStringLiteral("C"));
    EXPECT_FALSE(aceptarHabilitado);
    EXPECT_FALSE(gridHabilitado);
    EXPECT_EQ(filas, 1);  // the empty placeholder
    EXPECT_TRUE(abiertaTrasEnter);
    EXPECT_FALSE(r.aceptado);
    EXPECT_EQ(r.codigo, QString());
}

TEST(ListaDescripciones, WithoutSortOptionsTheRowsAreStillSortedByCode) {
    QStringList codigos;
    bool visibles = true;
    AlAbrirse([&](F_LISTA& l) {
        codigos = Columna(l, 0);
        visibles = l.opt[0]->isVisible() || l.opt[1]->isVisible();
        Pulsar(&l, Qt::Key_Return);  // accepts the first row
    });
    // The last argument hides the two sort options; the rows still come in numeric order of the
    // code.
    const Resultado r = Desplegar(Provincias(), QStringLiteral("C"), QStringLiteral("Provincias"), 0, 0, false);
    EXPECT_FALSE(visibles);
    EXPECT_EQ(codigos, (QStringList{"1", "9", "10", "20", "48"}));
    EXPECT_TRUE(r.aceptado);
    EXPECT_EQ(r.codigo, QStringLiteral("1"));
}

TEST(ListaDescripciones, TheKeyboardReachesEveryControlAndArrowsMoveBetweenRows) {
    // Tab runs grid, the chosen sort option, Accept, Cancel and back to the
    // grid (the arrows move between the two options, as in any group of
    // options); Shift+Tab runs it backwards; in the grid the arrows move
    // between rows.
    QList<QWidget*> recorrido, vuelta;
    QWidget* alAbrir = nullptr;
    QWidget* trasFlechaOpcion = nullptr;
    QStringList descripciones;
    int filaTrasFlecha = -1;
    std::vector<QWidget*> c;
    AlAbrirse([&](F_LISTA& l) {
        // The pointers are compared after the list has closed, but not used to reach the widgets,
        // which may be gone by then.
        c = {l.grdLista, l.opt[0], l.opt[1], l.cmd[0], l.cmd[1]};
        QApplication::setActiveWindow(&l);
        // Tab and focus need an active window. Without one the action gives up, AlAbrirse cancels
        // the list and the checks fail on the empty results.
        if (!QTest::qWaitForWindowActive(&l)) return;
        alAbrir = QApplication::focusWidget();
        // Four steps close the circle of five controls because the two options count as one stop.
        for (int i = 0; i < 4; ++i) {
            if (!QApplication::focusWidget()) break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            recorrido << QApplication::focusWidget();
        }
        for (int i = 0; i < 4; ++i) {
            if (!QApplication::focusWidget()) break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            vuelta << QApplication::focusWidget();
        }
        // Sort by description from the keyboard.
        l.grdLista->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l.grdLista, Qt::Key_Tab);
        // Down moves from the first option to the second and selects it, which sorts the rows at
        // once.
        QTest::keyClick(l.opt[0], Qt::Key_Down);
        trasFlechaOpcion = QApplication::focusWidget();
        descripciones = Columna(l, 1);
        // Back to the grid, one row down, then Accept.
        l.grdLista->setFocus(Qt::BacktabFocusReason);
        QTest::keyClick(l.grdLista, Qt::Key_Down);
        filaTrasFlecha = l.grdLista->row();
        // Limited to five steps, so that a changed tab order cannot keep the loop running for
        // ever.
        for (int i = 0; i < 5 && QApplication::focusWidget() && QApplication::focusWidget() != l.cmd[0]; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == l.cmd[0]) QTest::keyClick(l.cmd[0], Qt::Key_Space);
    });
    const Resultado r = Desplegar(Provincias(), QStringLiteral("C"));
    // The vector is empty if the action did not run, and the checks below index into it.
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(alAbrir, c[0]);
    EXPECT_EQ(recorrido, (QList<QWidget*>{c[1], c[3], c[4], c[0]}));
    EXPECT_EQ(vuelta, (QList<QWidget*>{c[4], c[3], c[1], c[0]}));
    EXPECT_EQ(trasFlechaOpcion, c[2]);
    EXPECT_EQ(descripciones, (QStringList{"Álava", "Bizkaia", "Burgos", "Cáceres", "Guipúzcoa"}));
    EXPECT_EQ(filaTrasFlecha, 1);
    EXPECT_TRUE(r.aceptado);
    EXPECT_EQ(r.codigo, QStringLiteral("48"));  // Bizkaia, the row the arrow moved to
}

// Accents do not count in the order, so ÉCIJA comes before ELCHE, C being before L. Ñ is a letter
// of its own after N, which puts ÑORA between NOÁIN and OÑATI. By character code the words
// starting with Á, É, Ñ or Ú would come after ZUIA.
TEST(ListaDescripciones, DescriptionsSortTheSpanishWayAndAccentedCapitalsAreDrawnWhole) {
    const storemgr::ListaCodigos municipios = Lista({{"1", "OÑATI", "Oñati"},
                                                     {"2", "NOÁIN", "Noain"},
                                                     {"3", "ÑORA", "Ñora"},
                                                     {"4", "NÁJERA", "Najera"},
                                                     {"5", "ÚBEDA", "Ubeda"},
                                                     {"6", "ZUIA", "Zuia"},
                                                     {"7", "ÁVILA", "Avila"},
                                                     {"8", "ELCHE", "Elx"},
                                                     {"9", "ÉCIJA", "Ecija"}});
    QStringList descripciones;
    QImage imagen;
    int pad = -1, primeraTinta = -1, arribaCelda = -1;
    AlAbrirse([&](F_LISTA& l) {
        QTest::mouseClick(l.opt[1], Qt::LeftButton, {}, QPoint(5, 5));
        descripciones = Columna(l, 1);
        // Taken after the sort, so that row 1 is ÉCIJA, whose accent the scan below looks for.
        imagen = l.grab().toImage();
        // The first inked row of the second row's description: below the
        // cell's top edge, so the mark of its capital is whole.
        const QRect celda = l.grdLista->visualItemRect(l.grdLista->item(1, 1));
        // The cell is measured from the grid's viewport and the picture from the window's corner,
        // so the origin is converted before pixels are read.
        const QPoint origen = l.grdLista->viewport()->mapTo(&l, celda.topLeft());
        arribaCelda = origen.y();
        // Goes down the cell and stops at the first row with a pixel darker than mid grey, passing
        // over two pixels at each side. If there is no ink, primeraTinta stays at -1 and the last
        // check fails.
        for (int y = origen.y(); y < origen.y() + celda.height() && primeraTinta < 0; ++y)
            for (int x = origen.x() + 2; x < origen.x() + celda.width() - 2; ++x)
                if (qGray(imagen.pixel(x, y)) < 128) {
                    primeraTinta = y;
                    break;
                }
        pad = platform::FlexGrid::topPadding(l.grdLista->fontMetrics());
        l.reject();
    });
    Desplegar(municipios, QStringLiteral("C"), QStringLiteral("Municipios"));
    EXPECT_EQ(descripciones,
              (QStringList{"ÁVILA", "ÉCIJA", "ELCHE", "NÁJERA", "NOÁIN", "ÑORA", "OÑATI", "ÚBEDA", "ZUIA"}));
    ASSERT_FALSE(imagen.isNull());
    if (const QString copia = qEnvironmentVariable("RD_LISTA_PNG"); !copia.isEmpty()) imagen.save(copia);
    EXPECT_GT(pad, 0);
    EXPECT_GT(primeraTinta, arribaCelda) << "the mark of É touches the row above";
}

TEST(ListaDescripciones, ALongDescriptionWidensItsColumnAndShortOnesKeep3500) {
    const storemgr::ListaCodigos larga =
        Lista({{"1", "Corto", "Laburra"},
               {"2", "una descripción muy larga que no cabe en la columna de la lista", "deskribapen oso luzea"}});
    std::int32_t anchoLargo = 0, esperado = 0, anchoCorto = 0;
    AlAbrirse([&](F_LISTA& l) {
        anchoLargo = l.grdLista->colWidth(1);
        // The column is measured on the text in capitals, although the rows keep their own case,
        // and in the grid's own font.
        esperado = ControlAdapter::twipsFromPixels(l.grdLista->fontMetrics().horizontalAdvance(
            QStringLiteral("UNA DESCRIPCIÓN MUY LARGA QUE NO CABE EN LA COLUMNA DE LA LISTA")));
        l.reject();
    });
    Desplegar(larga, QStringLiteral("C"));
    // Without this the next check could hold with no widening at all.
    EXPECT_GT(esperado, 3500);
    EXPECT_EQ(anchoLargo, esperado);
    AlAbrirse([&](F_LISTA& l) {
        anchoCorto = l.grdLista->colWidth(1);
        l.reject();
    });
    // The same entries in the other language: the width follows the descriptions on show, and the
    // euskera ones fit in 3500.
    Desplegar(larga, QStringLiteral("E"));
    EXPECT_EQ(anchoCorto, 3500);
}

// The description column is as wide as the widest description, whichever
// it is: not always the one of most characters, nor the first or last.
TEST(ListaDescripciones, TheColumnTakesTheWidestDescriptionWhereverItStands) {
    const QString anchas = QStringLiteral("W").repeated(90);      // few, wide characters
    const QString estrechas = QStringLiteral("i").repeated(140);  // many narrow ones
    const QString mezcla = QStringLiteral("Servicios en restaurantes: De cinco tenedores ").repeated(3);
    // Widths depend on the font, so the cases give the texts and the loop works out the width to
    // expect.
    const struct {
        const char* caso;
        std::vector<QString> textos;
    } casos[] = {
        {"wide before narrow", {estrechas.left(10), anchas, estrechas}},
        {"narrow before wide", {estrechas, anchas, mezcla}},
        {"the longest is the widest", {anchas.left(5), mezcla, estrechas.left(20)}},
        {"one a little wider than the first width",
         {QStringLiteral("a"), QStringLiteral("Comercio al por menor de frutas y verduras")}},
        {"all below the first width", {QStringLiteral("a"), QStringLiteral("b")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        storemgr::ListaCodigos lista;
        // Codes 1, 2, 3 keep the rows in the order of textos, because the list opens sorted by
        // code.
        for (std::size_t i = 0; i < c.textos.size(); ++i) {
            storemgr::EntradaLista entrada;
            entrada.add(QString::number(i + 1), QStringLiteral("CODIGO"));
            entrada.add(c.textos[i], QStringLiteral("DES_CAS"));
            entrada.add(c.textos[i], QStringLiteral("DES_EUS"));
            lista.add(entrada, QStringLiteral("K_%1").arg(i + 1));
        }
        // Starts at 3500, the least width of the column, and rises to the widest text in capitals
        // without the blanks at its ends.
        std::int32_t ancho = 0, esperado = 3500;
        AlAbrirse([&](F_LISTA& l) {
            ancho = l.grdLista->colWidth(1);
            for (const QString& t : c.textos)
                esperado = std::max(esperado, ControlAdapter::twipsFromPixels(
                                                  l.grdLista->fontMetrics().horizontalAdvance(t.toUpper().trimmed())));
            l.reject();
        });
        Desplegar(lista, QStringLiteral("C"));
        EXPECT_EQ(ancho, esperado);
    }
}

// The window is 5460 by 3540 by itself, so 8460 by 5040 adds 3000 and 1500. The grid grows by
// both, to 8265 by 4305; Accept moves right to 5970 and the second option down to 4680.
TEST(ListaDescripciones, AGivenSizeResizesTheWindowAndRelaysItsControls) {
    std::int32_t ancho = 0, alto = 0, anchoGrid = 0, altoGrid = 0, izquierdaAceptar = 0, arribaOpcion = 0;
    AlAbrirse([&](F_LISTA& l) {
        // A measure that cannot be had becomes 0, which the checks below reject.
        ancho = ControlAdapter::width(&l).value_or(0);
        alto = ControlAdapter::height(&l).value_or(0);
        anchoGrid = ControlAdapter::width(l.grdLista).value_or(0);
        altoGrid = ControlAdapter::height(l.grdLista).value_or(0);
        izquierdaAceptar = ControlAdapter::left(l.cmd[0]).value_or(0);
        arribaOpcion = ControlAdapter::top(l.opt[1]).value_or(0);
        l.reject();
    });
    Desplegar(Provincias(), QStringLiteral("C"), QStringLiteral("x"), 8460, 5040);
    // 15 twips are one pixel at 96 dpi. The measures inside the window are allowed two.
    EXPECT_NEAR(ancho, 8460, 15);
    EXPECT_NEAR(alto, 5040, 15);
    EXPECT_NEAR(anchoGrid, 5265 + (ancho - 5460), 30);
    EXPECT_NEAR(altoGrid, 2805 + (alto - 3540), 30);
    EXPECT_NEAR(izquierdaAceptar, 2970 + (ancho - 5460), 30);
    EXPECT_NEAR(arribaOpcion, 3180 + (alto - 3540), 30);

    // Opened again without a size, the list has its own measures: the size given before does not
    // carry over.
    AlAbrirse([&](F_LISTA& l) {
        ancho = ControlAdapter::width(&l).value_or(0);
        anchoGrid = ControlAdapter::width(l.grdLista).value_or(0);
        l.reject();
    });
    Desplegar(Provincias(), QStringLiteral("C"));
    EXPECT_NEAR(ancho, 5460, 15);
    EXPECT_NEAR(anchoGrid, 5265, 15);
}

}  // namespace
}  // namespace prueba
