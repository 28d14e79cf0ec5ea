// The formatted text box on real widgets: keys typed with QTest, pasting,
// input methods, the focus colours and leaving a number field.
#include "common/B_Utilidades_Comun.h"
#include "common/ctlTextBox.h"
#include "common/platform/ControlAdapter.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/WidgetTest.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDialog>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using platform::ControlAdapter;

namespace {

using testsupport::teclear;

// A window whose key handler turns Enter into Tab, as the data windows do.
class VentanaDatos : public QWidget {
protected:
    // A key press arrives here only after the focused box has ignored it, since Qt offers an
    // ignored key to the parent widget next. Enter tests therefore depend on the box letting that
    // key through.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // 13 is the carriage return code. It sits in a variable because the call changes it:
            // EnterMovesToTheNextField expects to find 0 in it afterwards.
            std::int16_t tecla = 13;
            B_Utilidades_Comun::EnviarTecla_Tab(tecla);
            ultimaTecla = tecla;
            // Accepting ends the key's way up the parents; it has already been turned into a Tab.
            e->accept();
            return;
        }
        // The base class ignores the key, so an event that nobody wanted ends up not accepted. The
        // Alt rows of AltWithALetterTypesNothingAndAltGrTypes check exactly that flag.
        QWidget::keyPressEvent(e);
    }

public:
    // -1 means the handler has not seen Enter yet, which keeps that case apart from the 0 left
    // behind by a key that was handled and dropped.
    std::int16_t ultimaTecla = -1;
};

// A shown, active window with three boxes named as a control array.
class CajaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ventana = std::make_unique<VentanaDatos>();
        ventana->resize(400, 200);
        // Creation order is also Qt's default tab order, so Tab goes from box 0 to 1 to 2 and then
        // to the button. Creating them in another order would break the Enter test.
        for (int i = 0; i < 3; ++i) {
            cajas[i] = new ctlTextBox(ventana.get());
            cajas[i]->setObjectName(QStringLiteral("txtDato"));
            // The three boxes share one object name, so the index is what tells them apart, as in
            // a control array.
            ControlAdapter::setIndex(cajas[i], i);
            cajas[i]->move(10, 10 + 30 * i);
            // A new box has a limit of 0, which refuses typed characters unless they replace a
            // selection. Without this call the tests that set no limit of their own could type
            // nothing.
            cajas[i]->lngMaxLength(20);
        }
        otro = new QPushButton(QStringLiteral("Aceptar"), ventana.get());
        otro->setObjectName(QStringLiteral("cmdAceptar"));
        otro->move(10, 120);
        // A failed ASSERT in SetUp keeps the test body from running. The window has to be active
        // because Qt reports no focus widget for an inactive one, and enfocar would then fail.
        ASSERT_TRUE(testsupport::showAndWait(ventana.get()));
        QApplication::setActiveWindow(ventana.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        // Every test enters its boxes itself.
        otro->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    // Focusing a box that already has the focus does nothing, so in a loop that never leaves the
    // box only the first round is a real entry. A failed ASSERT returns from this helper alone;
    // the calling test goes on.
    void enfocar(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w);
    }

    // Enters the box, types, and leaves it for the next one.
    QString teclearYSalir(ctlTextBox* caja, const QString& texto) {
        enfocar(caja);
        teclear(caja, texto);
        // The focus goes to the button rather than to another box, so just one box runs its
        // leaving step, and the text is read after that step.
        otro->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        return caja->text();
    }

    // The window owns the boxes and the button as their Qt parent. The raw pointers below are
    // valid as long as it lives and must not be deleted.
    std::unique_ptr<VentanaDatos> ventana;
    ctlTextBox* cajas[3] = {};
    QPushButton* otro = nullptr;
};

// One row of the typing table: the box's settings, the keys typed and the text that must remain.
// The strings hold UTF-8 and are converted with fromUtf8, so accented letters arrive as single
// characters.
struct CasoTecleo {
    const char* nombre;
    const char* formato;
    bool signo;
    bool mayusculas;
    // While this is true in a TEXTO row, the accepted set is empty and the next four settings have
    // no say. When false, the set is built from them; if they add nothing it is empty again, and
    // an empty set restricts nothing.
    bool cualquierCaracter;
    bool alfabeticos;
    bool digitos;
    bool espacios;
    const char* otros;
    // Compared after upper-casing and with regard to case. With "A" forbidden and upper case on,
    // "abA" leaves "B"; with "Xy" forbidden and upper case off, "aXbxyY" leaves "abxY".
    const char* prohibidos;
    int maximo;
    const char* tecleado;  // UTF-8
    const char* esperado;
};

TEST_F(CajaTest, EachFormatTakesOnlyItsCharacters) {
    // The filter judges one character at a time and drops the bad ones without stopping:
    // "12-3+4,5.6a" loses the minus, the plus and the a and gives "1234,5.6". It does not look at
    // position, so a signed number keeps both signs of "-12-3". Free text has refusals of its own,
    // such as quotes, brackets, bars and asterisks. In the last row the euro sign stays refused
    // although the box names it, while the named accents pass.
    const CasoTecleo casos[] = {
        {"numero sin signo", "NUMERO", false, false, true, false, false, false, "", "", 20, "12-3+4,5.6a", "1234,5.6"},
        {"numero con signo", "NUMERO", true, false, true, false, false, false, "", "", 20, "-12-3+", "-12-3"},
        {"importe", "IMPORTE", false, false, true, false, false, false, "", "", 20, "1.234,56 €x", "1.234,56"},
        {"codigo", "CODIGO", false, true, true, false, false, false, "", "", 20, "12,3.4a-", "1234"},
        {"texto libre", "TEXTO", false, false, true, false, false, false, "", "", 40, "Año <x> [y] 'q' \"z\" |*é",
         "Año x y q z "},
        {"texto en mayusculas", "TEXTO", false, true, true, false, false, false, "", "", 20, "abcñ 1", "ABCÑ 1"},
        {"solo digitos", "TEXTO", false, false, false, false, true, false, "", "", 20, "a1b2 ", "12"},
        {"letras blancos y guion", "TEXTO", false, false, false, true, false, true, "-", "", 20, "aB1ñ -_", "aBñ -"},
        {"conjunto vacio deja pasar", "TEXTO", false, false, false, false, false, false, "", "", 20, "a1 -", "a1 -"},
        {"prohibidos", "TEXTO", false, false, true, false, false, false, "", "Xy", 20, "aXbxyY", "abxY"},
        {"mayusculas antes de prohibir", "TEXTO", false, true, true, false, false, false, "", "A", 20, "abA", "B"},
        {"fecha sin filtro propio", "FECHA", false, false, true, false, false, false, "", "", 20, "12/05/2024a",
         "12/05/2024a"},
        {"hora sin filtro propio", "HORA", false, false, true, false, false, false, "", "", 20, "10:3x", "10:3x"},
        {"longitud maxima", "TEXTO", false, false, true, false, false, false, "", "", 3, "abcd", "abc"},
        {"longitud cero", "TEXTO", false, false, true, false, false, false, "", "", 0, "abc", ""},
        // Accented letters pass only where the box's format names them, as
        // the province box does for the names of its list.
        {"acentos nombrados", "TEXTO", false, true, true, false, false, false, "ÁÉÍÓÚáéíóú", "", 20, "Málaga León çü",
         "MÁLAGA LEÓN "},
        {"acentos no nombrados", "TEXTO", false, true, true, false, false, false, "", "", 20, "Málaga", "MLAGA"},
        {"solo letras nombradas", "TEXTO", false, false, false, true, false, true, "áé€", "", 20, "á é€x", "á éx"},
    };
    for (const CasoTecleo& c : casos) {
        ctlTextBox* caja = cajas[0];
        // Text with an argument sets the value and without one reads it; the other members written
        // this way work alike. Emptying the box first keeps the previous row's text out of this
        // one.
        caja->Text(QString());
        caja->strFormato(QString::fromUtf8(c.formato));
        caja->booSigno(c.signo);
        caja->booMayusculas(c.mayusculas);
        // The rows share one box, so each round assigns all the settings. One left out would carry
        // over from the row before.
        caja->booCualquierCaracter = c.cualquierCaracter;
        caja->booAlfabeticos = c.alfabeticos;
        caja->booDigitos = c.digitos;
        caja->booEspacios = c.espacios;
        caja->strOtrosCaracteres = QString::fromUtf8(c.otros);
        caja->strProhibidos = QString::fromUtf8(c.prohibidos);
        caja->lngMaxLength(c.maximo);
        enfocar(caja);
        teclear(caja, QString::fromUtf8(c.tecleado));
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.esperado)) << c.nombre;
    }
}

TEST_F(CajaTest, TypedKeysThroughQTestReachTheFilter) {
    ctlTextBox* caja = cajas[0];
    caja->strFormato(QStringLiteral("IMPORTE"));
    enfocar(caja);
    // The a and the minus are refused between accepted keys, which shows that a refusal does not
    // disturb the caret or the characters that follow.
    QTest::keyClicks(caja, QStringLiteral("12a,5-"));
    EXPECT_EQ(caja->text(), QStringLiteral("12,5"));
    // Backspace must work although its character is not in the amount's accepted set: editing keys
    // are not subject to that set.
    QTest::keyClick(caja, Qt::Key_Backspace);
    EXPECT_EQ(caja->text(), QStringLiteral("12,"));
    QTest::keyClick(caja, Qt::Key_Home);
    QTest::keyClick(caja, Qt::Key_Delete);  // an editing key, not a character
    EXPECT_EQ(caja->text(), QStringLiteral("2,"));
}

TEST_F(CajaTest, AFullBoxTakesAKeyOnlyToReplaceTheSelection) {
    ctlTextBox* caja = cajas[0];
    caja->lngMaxLength(4);
    caja->Text(QStringLiteral("abcd"));
    enfocar(caja);  // entering selects the whole text
    ASSERT_EQ(caja->selectedText(), QStringLiteral("abcd"));
    teclear(caja, QStringLiteral("xy"));  // x replaces the selection, y fits
    EXPECT_EQ(caja->text(), QStringLiteral("xy"));
    // Two places are free in "xy" with a limit of 4, so z and w go in and v is refused.
    teclear(caja, QStringLiteral("zwv"));
    EXPECT_EQ(caja->text(), QStringLiteral("xyzw"));
    // Selects only the y. Replacing it leaves the length at 4, so a full box may take the key.
    caja->setSelection(1, 1);
    teclear(caja, QStringLiteral("Q"));
    EXPECT_EQ(caja->text(), QStringLiteral("xQzw"));

    caja->lngMaxLength(0);  // nothing but the replacement of a selection
    caja->setCursorPosition(4);
    teclear(caja, QStringLiteral("a"));
    EXPECT_EQ(caja->text(), QStringLiteral("xQzw"));
    // The text already exceeds the limit of 0, and still the a replaces the selected x. What lets
    // the key in is the selection, not the length that results.
    caja->setSelection(0, 1);
    teclear(caja, QStringLiteral("a"));
    EXPECT_EQ(caja->text(), QStringLiteral("aQzw"));
}

// Alt or Meta with a key that carries text is a command, never typed; the
// key goes on to the window (its access keys). Ctrl+Alt is AltGr on some
// keyboards and types its character.
TEST_F(CajaTest, AltWithALetterTypesNothingAndAltGrTypes) {
    // Each row gives the modifiers held, the text the key carries, the box's text afterwards and
    // whether the event ends up accepted.
    const struct {
        Qt::KeyboardModifiers modificadores;
        const char* texto;
        const char* esperado;
        bool aceptada;
    } casos[] = {
        {Qt::AltModifier, "o", "RUIZ", false},  {Qt::AltModifier | Qt::ShiftModifier, "O", "RUIZ", false},
        {Qt::MetaModifier, "x", "RUIZ", false}, {Qt::ControlModifier | Qt::AltModifier, "@", "RUIZ@", true},
        {Qt::NoModifier, "o", "RUIZo", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ctlTextBox* caja = cajas[0];
        caja->strFormato(QStringLiteral("TEXTO"));
        caja->booCualquierCaracter = true;
        caja->Text(QStringLiteral("RUIZ"));
        enfocar(caja);
        // Moves the caret to the end without marking. Entering selected the whole text, and a
        // typed o would otherwise replace RUIZ instead of giving "RUIZo".
        caja->end(false);
        // The key code is left unknown so that the modifiers and the carried text alone decide the
        // outcome.
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, c.modificadores, QString::fromUtf8(c.texto));
        // sendEvent delivers at once and leaves the event with the caller, so its accepted flag
        // can be read right after.
        QApplication::sendEvent(caja, &tecla);
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.esperado));
        EXPECT_EQ(tecla.isAccepted(), c.aceptada);
    }
}

TEST_F(CajaTest, ControlCodesAreRefusedWhereTheAcceptedSetIsNotEmpty) {
    // Ctrl+A reaches the filter as code 1: refused in a number field, so
    // nothing is selected; passed on in free text, where it selects all.
    for (const bool numero : {true, false}) {
        ctlTextBox* caja = cajas[0];
        caja->strFormato(numero ? QStringLiteral("NUMERO") : QStringLiteral("TEXTO"));
        caja->Text(QStringLiteral("123"));
        enfocar(caja);
        // Entering the box selects its text. That selection has to go first, or the check could
        // not tell whether Ctrl+A made it.
        caja->deselect();
        QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(caja->selectedText(), numero ? QString() : QStringLiteral("123")) << numero;
        EXPECT_EQ(caja->text(), QStringLiteral("123")) << numero;
    }
    // A raw control character never ends up in the text.
    cajas[0]->strFormato(QStringLiteral("TEXTO"));
    cajas[0]->Text(QString());
    // Code 22 is what Ctrl+V produces as a character. It is tried in free text, where the accepted
    // set is empty and would not stop it.
    teclear(cajas[0], QString(QChar(22)));
    EXPECT_EQ(cajas[0]->text(), QString());
}

TEST_F(CajaTest, PastingFiltersAsTyping) {
    // A selLargo of 0 means a bare caret at selInicio; otherwise the paste replaces that many
    // characters. Replacing makes room: in "abcd" with a limit of 4, selecting "bc" and pasting
    // "xyz" lets x and y in and cuts z, giving "axyd". With only a caret at the end of the same
    // text, nothing fits.
    struct Caso {
        const char* formato;
        bool mayusculas;
        int maximo;
        const char* inicial;
        int selInicio, selLargo;
        const char* portapapeles;
        const char* esperado;
    } casos[] = {
        {"IMPORTE", false, 20, "", 0, 0, "12a,5-€", "12,5"}, {"CODIGO", false, 20, "9", 1, 0, "1.2,3", "9123"},
        {"TEXTO", true, 20, "", 0, 0, "ab\r\ncd<", "ABCD"},  {"TEXTO", false, 4, "", 0, 0, "abcdef", "abcd"},
        {"TEXTO", false, 4, "abcd", 1, 2, "xyz", "axyd"},    {"TEXTO", false, 4, "abcd", 4, 0, "x", "abcd"},
    };
    for (const Caso& c : casos) {
        ctlTextBox* caja = cajas[0];
        caja->strFormato(QString::fromUtf8(c.formato));
        caja->booMayusculas(c.mayusculas);
        caja->lngMaxLength(c.maximo);
        caja->Text(QString::fromUtf8(c.inicial));
        enfocar(caja);
        // Also clears the selection made on entry. Without this the paste would replace the
        // initial text, and "9" plus "1.2,3" would give "123" instead of "9123".
        caja->setCursorPosition(c.selInicio);
        if (c.selLargo) caja->setSelection(c.selInicio, c.selLargo);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.portapapeles));
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(caja->text(), QString::fromUtf8(c.esperado)) << c.formato << " " << c.portapapeles;
    }
}

TEST_F(CajaTest, TheContextMenuPastesThroughTheFilter) {
    ctlTextBox* caja = cajas[0];
    caja->strFormato(QStringLiteral("CODIGO"));
    enfocar(caja);
    QGuiApplication::clipboard()->setText(QStringLiteral("4a5<6"));
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5), caja->mapToGlobal(QPoint(5, 5)));
    // The menu opens without blocking, so the test can go on and look for it while it is visible.
    QApplication::sendEvent(caja, &evento);
    QMenu* menu = nullptr;
    // A popup menu is a window of its own, so it is searched for among the top-level widgets and
    // not among the box's children.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
    ASSERT_NE(menu, nullptr);
    QAction* pegar = nullptr;
    // Only the start of the text is compared, because a menu entry may have its shortcut appended.
    // Looking the word up in QLineEdit's own translations keeps the match working in other
    // languages.
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QLineEdit::tr("&Paste"))) pegar = a;
    ASSERT_NE(pegar, nullptr);
    pegar->trigger();
    menu->close();
    EXPECT_EQ(caja->text(), QStringLiteral("456"));
}

TEST_F(CajaTest, InputMethodsCommitThroughTheFilter) {
    ctlTextBox* caja = cajas[0];
    caja->strFormato(QStringLiteral("TEXTO"));
    caja->booMayusculas(true);
    caja->lngMaxLength(3);
    enfocar(caja);
    QInputMethodEvent evento;
    // Refused characters take up none of the limit of 3. The é and the asterisk are dropped, and
    // ñ, a and b fill the three places as "ÑAB".
    evento.setCommitString(QStringLiteral("ñé*ab"));
    QApplication::sendEvent(caja, &evento);
    EXPECT_EQ(caja->text(), QStringLiteral("ÑAB"));
    EXPECT_FALSE(caja->acceptDrops());  // nothing can be dropped in past the filter
}

TEST_F(CajaTest, LeavingANumberFieldKeepsItsIntegerDigits) {
    // The row's text is typed whole and corrected only on leaving. Surplus decimals are cut, not
    // rounded: "123.456,789" becomes "123456,78", where rounding would give 79. A rewritten number
    // loses its thousands points and gets a zero before a bare comma, so "-,125" becomes "-0,12".
    // A number that needs no cut stays as typed, so "1.234,56" keeps its point and "1.5" is not
    // turned into "1,5".
    struct Caso {
        const char* formato;
        // A digitos of 0 is the initial value and switches the correction off, as in the row that
        // keeps "1,2345". Formats other than NUMERO and IMPORTE are left alone whatever these two
        // say.
        int digitos, decimales;
        const char* tecleado;
        const char* esperado;
    } casos[] = {
        {"IMPORTE", 6, 2, "1.234,56", "1.234,56"},
        {"IMPORTE", 6, 2, "1.234,567", "1234,56"},
        {"IMPORTE", 6, 2, "-,125", "-0,12"},
        // A point before exactly three digits groups thousands, in an
        // amount too; before any other count of digits it is the comma.
        {"IMPORTE", 6, 2, "1.239", "1.239"},
        {"IMPORTE", 12, 2, "2.500", "2.500"},
        {"IMPORTE", 6, 2, "1.2391", "1,23"},
        {"IMPORTE", 6, 2, "0.500", "0,50"},
        {"IMPORTE", 6, 2, "1.5", "1.5"},
        // Too many integer digits: left as typed for the screen's checks,
        // never cut from the left (that would turn 12345 into 2345).
        {"IMPORTE", 6, 2, "12345,5", "12345,5"},
        {"IMPORTE", 6, 2, "123.456,789", "123456,78"},
        {"NUMERO", 5, 0, "123456", "123456"},
        {"NUMERO", 5, 0, "12,7", "12"},
        // A whole number in the grouped form the screen shows keeps its
        // thousands: its points are no decimal point.
        {"NUMERO", 9, 0, "1.234", "1.234"},
        {"NUMERO", 9, 0, "5.000", "5.000"},
        {"NUMERO", 9, 0, "-1.234.567", "-1.234.567"},
        {"IMPORTE", 12, 0, "12.345", "12.345"},
        {"NUMERO", 3, 0, "1.234", "1.234"},  // too long: left for the screen's checks
        // Not the grouped form: a single point is still a decimal point.
        {"NUMERO", 9, 0, "12.5", "12"},
        {"NUMERO", 9, 0, "1.2345", "1"},
        {"NUMERO", 9, 0, "1.234,5", "1234"},
        {"NUMERO", 0, 0, "1,2345", "1,2345"},  // initial values: never reformatted
        {"TEXTO", 5, 2, "1,2345", "1,2345"},
        {"FECHA", 5, 2, "1,2345", "1,2345"},
        {"IMPORTE", 6, 2, "", ""},
    };
    for (const Caso& c : casos) {
        ctlTextBox* caja = cajas[0];
        caja->strFormato(QString::fromUtf8(c.formato));
        // The sign is allowed in all the rows because some of them type a leading minus, which the
        // filter would otherwise drop before the leaving step sees it.
        caja->booSigno(true);
        caja->lngNumeroMaximoDigitos = c.digitos;
        caja->lngDecimales = c.decimales;
        // The box is emptied while the button has the focus. teclearYSalir then makes each row a
        // full entry and exit, which the correction needs in order to run.
        caja->Text(QString());
        EXPECT_EQ(teclearYSalir(caja, QString::fromUtf8(c.tecleado)), QString::fromUtf8(c.esperado))
            << c.formato << " " << c.tecleado;
    }
}

TEST_F(CajaTest, NoInputPathBringsInAControlCharacter) {
    // NUL, the other C0 codes and DEL, the C1 codes and the Unicode line
    // and paragraph separators: no field may hold them (a NUL makes every
    // statement that carries the text fail). Each path drops them, as it
    // drops every refused character, and keeps the rest.
    const QString sucios[] = {
        QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
        QStringLiteral("a\tb\x0B\x0C"),
        QStringLiteral("a") + QChar(0x1B) + QChar(0x7F) + QStringLiteral("b"),
        QStringLiteral("a") + QChar(0x85) + QChar(0x9F) + QStringLiteral("b"),
        QStringLiteral("a") + QChar(0x2028) + QChar(0x2029) + QChar(0xFEFF) + QStringLiteral("b"),
    };
    using Via = std::function<void(ctlTextBox*, const QString&)>;
    // Each entry is one way for text to get into the box, with a name to print on failure. The
    // functions only deliver the text; the loop below prepares the box and checks the result.
    const std::pair<const char*, Via> vias[] = {
        {"keys", [](ctlTextBox* c, const QString& t) { teclear(c, t); }},
        {"ctrl+key",
         [](ctlTextBox* c, const QString& t) {
             // Sends the characters one by one with Ctrl held. The a and the b must still be
             // typed, so Ctrl alone does not make a key with printable text a command.
             for (QChar ch : t) {
                 QKeyEvent e(QEvent::KeyPress, Qt::Key_At, Qt::ControlModifier, QString(ch));
                 QApplication::sendEvent(c, &e);
             }
         }},
        {"composed",
         [](ctlTextBox* c, const QString& t) {
             // One event carries the whole string, so the filter has to go through all its
             // characters and not judge the key by the first.
             QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, t);
             QApplication::sendEvent(c, &e);
         }},
        {"ctrl+v",
         [](ctlTextBox* c, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
         }},
        {"shift+insert",
         [](ctlTextBox* c, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QTest::keyClick(c, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"context menu",
         [](ctlTextBox* c, const QString& t) {
             QGuiApplication::clipboard()->setText(t);
             QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5), c->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(c, &evento);
             // The paste entry is triggered while the menu is still open, and the menu is closed
             // at once so that the next round does not find it visible.
             for (QWidget* w : QApplication::topLevelWidgets()) {
                 auto* m = qobject_cast<QMenu*>(w);
                 if (!m || !m->isVisible()) continue;
                 for (QAction* a : m->actions())
                     if (a->text().startsWith(QLineEdit::tr("&Paste"))) a->trigger();
                 m->close();
             }
         }},
        {"middle button",
         [](ctlTextBox* c, const QString& t) {
             // Some platforms have no selection clipboard. Typing the text there instead keeps the
             // common check below valid for this entry.
             if (!QGuiApplication::clipboard()->supportsSelection()) {
                 teclear(c, t);  // no selection clipboard on this platform
                 return;
             }
             // Middle-button pasting reads the selection clipboard, which is separate from the one
             // Ctrl+V uses. The box is empty, so where the click lands does not matter.
             QGuiApplication::clipboard()->setText(t, QClipboard::Selection);
             QTest::mouseClick(c, Qt::MiddleButton);
         }},
        {"input method",
         [](ctlTextBox* c, const QString& t) {
             QInputMethodEvent e;
             e.setCommitString(t);
             QApplication::sendEvent(c, &e);
         }},
    };
    for (const auto& [nombre, via] : vias) {
        // Whatever the path and the string, the same "ab" must remain, since each string is an a
        // and a b with refused characters around or between them.
        for (const QString& sucio : sucios) {
            ctlTextBox* caja = cajas[0];
            caja->strFormato(QStringLiteral("TEXTO"));
            caja->lngMaxLength(20);
            caja->Text(QString());
            QApplication::setActiveWindow(ventana.get());  // the context menu's popup took it
            enfocar(caja);
            via(caja, sucio);
            QCoreApplication::processEvents();
            // The string is printed as hex because control characters would not show in the
            // failure message.
            EXPECT_EQ(caja->text(), QStringLiteral("ab")) << nombre << " " << sucio.toUtf8().toHex().toStdString();
        }
    }
}

TEST_F(CajaTest, TheHostSeesTheFormattedTextWhenTheBoxLosesTheFocus) {
    ctlTextBox* caja = cajas[0];
    caja->strFormato(QStringLiteral("NUMERO"));
    caja->lngNumeroMaximoDigitos = 5;
    QString visto;
    // The text is read inside the signal, not after it. This fixes the order on leaving: the box
    // corrects its number first and announces the lost focus second, so a host's handler works
    // with "12" and not "12,7".
    QObject::connect(caja, &ctlTextBox::LostFocus, [&] { visto = caja->Text(); });
    QSignalSpy cambios(caja, &ctlTextBox::Change);
    teclearYSalir(caja, QStringLiteral("12,7"));
    EXPECT_EQ(visto, QStringLiteral("12"));
    EXPECT_EQ(cambios.count(), 5);  // four keys and the trimming
    // Text set by the program is trimmed before it is stored, and the trimming causes no second
    // Change: the count goes up by just one.
    caja->Text(QStringLiteral("  7 "));
    EXPECT_EQ(cambios.count(), 6);
    EXPECT_EQ(caja->text(), QStringLiteral("7"));
    EXPECT_EQ(caja->Text(), QStringLiteral("7"));
}

TEST_F(CajaTest, FocusColoursAndTheValueOnEntry) {
    ctlTextBox* caja = cajas[0];
    caja->Text(QStringLiteral("hola"));
    // These colour numbers hold blue in the high byte and red in the low one, the reverse of the
    // usual RGB notation. 0xFF0000 is thus blue, as the QColor(0, 0, 255) below confirms.
    EXPECT_EQ(caja->lngBackColor(), 0xFFFFFF);
    enfocar(caja);
    EXPECT_EQ(caja->strValorGotFocus, QStringLiteral("hola"));
    EXPECT_EQ(caja->selectedText(), QStringLiteral("hola"));
    EXPECT_EQ(caja->lngBackColor(), 0xFF0000);
    EXPECT_EQ(caja->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(caja->palette().color(QPalette::Text), QColor(255, 255, 255));
    // Moving straight to another box checks both sides of the change: the one left goes back to
    // white with black text and no selection, and the one entered turns blue.
    cajas[1]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(caja->lngBackColor(), 0xFFFFFF);
    EXPECT_EQ(caja->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_FALSE(caja->hasSelectedText());
    EXPECT_EQ(cajas[1]->lngBackColor(), 0xFF0000);

    // Enfocar runs the entry itself.
    caja->Text(QStringLiteral("adiós"));
    // No events are processed after this call, so the focus, the stored entry value and the colour
    // must be in place when it returns.
    caja->Enfocar();
    EXPECT_EQ(QApplication::focusWidget(), caja);
    EXPECT_EQ(caja->strValorGotFocus, QStringLiteral("adiós"));
    EXPECT_EQ(caja->lngBackColor(), 0xFF0000);
}

TEST_F(CajaTest, TheFocusMovedOnWhileAPickListWasOpenLeavesTheBoxWhite) {
    ctlTextBox* caja = cajas[0];
    enfocar(caja);
    ASSERT_EQ(caja->lngBackColor(), 0xFF0000);
    int perdidas = 0;
    QObject::connect(caja, &ctlTextBox::LostFocus, [&] { ++perdidas; });
    // A pick list over the window: what is picked goes to the next box,
    // which the program focuses before the list has gone.
    QDialog lista(ventana.get());
    lista.setObjectName(QStringLiteral("F_LISTA"));
    bool booActiva = false;
    // exec blocks, so the steps are queued beforehand and run inside the dialog's own event loop.
    QTimer::singleShot(0, &lista, [&] {
        QApplication::setActiveWindow(&lista);
        // The result is carried out in a variable and asserted later. A failed ASSERT in here
        // would leave only the lambda, skip accept and keep exec waiting.
        booActiva = QTest::qWaitForWindowActive(&lista);
        // The main window is inactive at this point, so Qt just notes which box is to get the
        // focus when the window is active again. The first box must turn white although the focus
        // did not pass directly from it to the next.
        cajas[1]->setFocus(Qt::OtherFocusReason);
        lista.accept();
    });
    lista.exec();
    ASSERT_TRUE(booActiva);
    QApplication::setActiveWindow(ventana.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), cajas[1]);
    EXPECT_EQ(caja->lngBackColor(), 0xFFFFFF);
    EXPECT_EQ(caja->palette().color(QPalette::Text), QColor(0, 0, 0));
    // The whole detour through the list counts as one departure: LostFocus must neither be missing
    // nor come twice.
    EXPECT_EQ(perdidas, 1);
    EXPECT_EQ(cajas[1]->lngBackColor(), 0xFF0000);

    // The list closed with the focus where it was: the visit goes on.
    QDialog otraLista(ventana.get());
    QTimer::singleShot(0, &otraLista, [&] { otraLista.accept(); });
    otraLista.exec();
    QApplication::setActiveWindow(ventana.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(cajas[1]->lngBackColor(), 0xFF0000);
    // The counter listens to the first box only, so it must not move while the visit to the second
    // goes on.
    EXPECT_EQ(perdidas, 1);
}

TEST_F(CajaTest, EnablingPaintsWhiteAndTheScreenManagersYellowStays) {
    ctlTextBox* caja = cajas[0];
    // The screen manager's disabling: Enabled false, then light yellow.
    ASSERT_TRUE(ControlAdapter::setEnabled(caja, false));
    // The colour is set after disabling, and the box must keep it. 0xC0FFFF has blue in its high
    // byte, which gives red FF, green FF and blue C0.
    ASSERT_TRUE(ControlAdapter::setMember(caja, "lngBackColor", 0xC0FFFF));
    EXPECT_FALSE(caja->Enabled());
    EXPECT_FALSE(caja->isEnabled());
    EXPECT_EQ(caja->lngBackColor(), 0xC0FFFF);
    EXPECT_EQ(caja->palette().color(QPalette::Disabled, QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    ASSERT_TRUE(ControlAdapter::setEnabled(caja, true));
    EXPECT_TRUE(caja->Enabled());
    // Enabling alone brings the white back; nobody sets the colour here, and the yellow does not
    // survive.
    EXPECT_EQ(caja->lngBackColor(), 0xFFFFFF);
}

TEST_F(CajaTest, EnterMovesToTheNextField) {
    enfocar(cajas[0]);
    QTest::keyClicks(cajas[0], QStringLiteral("ab"));
    // The box types nothing for Return and lets it go up to the window, whose handler sends the
    // Tab that moves the focus.
    QTest::keyClick(cajas[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cajas[1]);
    EXPECT_EQ(cajas[0]->text(), QStringLiteral("ab"));  // Enter inserted nothing
    EXPECT_EQ(ventana->ultimaTecla, 0);                 // and was dropped
    // The keypad's Enter has a key code of its own and must behave like Return.
    QTest::keyClick(cajas[1], Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), cajas[2]);
}

TEST_F(CajaTest, MembersSetByName) {
    ctlTextBox* caja = cajas[0];
    // The values go in by member name as variants. setMember answers whether the box took the
    // member, so a renamed or lost one fails here with its name printed.
    const struct {
        const char* miembro;
        QVariant valor;
    } miembros[] = {
        {"lngMaxLength", 2},
        {"strFormato", QStringLiteral("codigo")},
        {"booSigno", true},
        {"booMayusculas", true},
        {"lngDecimales", 1},
        {"lngNumeroMaximoDigitos", 4},
        {"strToolTipText", QStringLiteral("Ayuda")},
        {"intAlineacion", 1},
        {"booCualquierCaracter", false},
        {"booAlfabeticos", true},
        {"booDigitos", true},
        {"booEspacios", true},
        {"strOtrosCaracteres", QStringLiteral("-")},
        {"strProhibidos", QStringLiteral("9")},
    };
    for (const auto& m : miembros) EXPECT_TRUE(ControlAdapter::setMember(caja, m.miembro, m.valor)) << m.miembro;
    EXPECT_EQ(caja->lngMaxLength(), 2);
    EXPECT_EQ(caja->strFormato(), QStringLiteral("CODIGO"));
    EXPECT_EQ(caja->toolTip(), QStringLiteral("Ayuda"));
    EXPECT_EQ(caja->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(caja->strProhibidos, QStringLiteral("9"));
    EXPECT_EQ(ControlAdapter::typeName(caja).toUpper(), QStringLiteral("CTLTEXTBOX"));
    // The box answers no language.
    EXPECT_FALSE(ControlAdapter::setMember(caja, "strIdioma", QStringLiteral("E")));

    // An alignment out of range leaves the earlier value in place: it stays at 1 and does not fall
    // back to 0.
    caja->intAlineacion(QVariant(7));  // outside 0..2: ignored
    EXPECT_EQ(caja->intAlineacion(), 1);
    // A number given as text is converted, so "2" works like 2.
    caja->intAlineacion(QVariant(QStringLiteral("2")));
    EXPECT_EQ(caja->intAlineacion(), 2);

    caja->booTabStop(false);
    EXPECT_FALSE(caja->booTabStop());
    // The tab stop is kept in the widget's focus policy, so switching it off must really take the
    // box out of the Tab chain and not just change a stored flag.
    EXPECT_FALSE(caja->focusPolicy() & Qt::TabFocus);
    caja->booTabStop(true);
    EXPECT_TRUE(caja->booTabStop());
}

TEST(CajaFormato, FormatNamesAndAcceptedSets) {
    ctlTextBox caja;
    EXPECT_EQ(caja.strFormato(), QStringLiteral("TEXTO"));
    const struct {
        const char* dado;
        const char* guardado;
    } formatos[] = {{"fecha ", "FECHA"},  {" Hora", "HORA"},  {"numero", "NUMERO"}, {"IMPORTE", "IMPORTE"},
                    {"codigo", "CODIGO"}, {"texto", "TEXTO"}, {"moneda", "TEXTO"},  {"", "TEXTO"}};
    // The name is trimmed and upper-cased before it is compared: "fecha " is stored as FECHA. A
    // name that is not a known format, such as "moneda" or an empty one, becomes TEXTO.
    for (const auto& f : formatos) {
        caja.strFormato(QString::fromUtf8(f.dado));
        EXPECT_EQ(caja.strFormato(), QString::fromUtf8(f.guardado)) << f.dado;
    }

    // The Ñ stands between N and O. The whole string is compared further down, so its position
    // counts.
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");
    caja.strFormato(QStringLiteral("NUMERO"));
    EXPECT_EQ(caja.strCaracteresAceptados(), QStringLiteral("0123456789,."));
    caja.booSigno(true);
    EXPECT_EQ(caja.strCaracteresAceptados(), QStringLiteral("0123456789,.-"));
    // The sign is still switched on from the step before, yet a code accepts digits only: the
    // minus belongs to NUMERO here.
    caja.strFormato(QStringLiteral("CODIGO"));
    EXPECT_EQ(caja.strCaracteresAceptados(), QStringLiteral("0123456789"));
    caja.strFormato(QStringLiteral("FECHA"));
    EXPECT_EQ(caja.strCaracteresAceptados(), QString());
    caja.strFormato(QStringLiteral("TEXTO"));
    EXPECT_EQ(caja.strCaracteresAceptados(), QString());
    // With the free mode off, the set is put together in a fixed order: digits, capitals, small
    // letters, the blank and last the box's own characters.
    caja.booCualquierCaracter = false;
    caja.booDigitos = true;
    caja.booAlfabeticos = true;
    caja.booEspacios = true;
    caja.strOtrosCaracteres = QStringLiteral("-/");
    EXPECT_EQ(caja.strCaracteresAceptados(),
              QStringLiteral("0123456789") + letras + letras.toLower() + QStringLiteral(" -/"));
}

TEST(CajaFormato, TheCodeHeldBesideTheText) {
    ctlTextBox caja;
    // The code is stored trimmed and in capitals, and its number is read from the leading digits:
    // "12x" gives 12 and "AB1" gives 0. Halves round to the even neighbour, so 2.5 gives 2 and 3.5
    // gives 4. A number too large for 32 bits, like 99999999999, gives 0 while the text is kept
    // whole.
    const struct {
        const char* dado;
        const char* guardado;
        std::int32_t numero;
    } codigos[] = {{" ab1 ", "AB1", 0}, {"12x", "12X", 12}, {"2.5", "2.5", 2},
                   {"3.5", "3.5", 4},   {"-7", "-7", -7},   {"99999999999", "99999999999", 0},
                   {"", "", 0}};
    for (const auto& c : codigos) {
        caja.strCodigo(QString::fromUtf8(c.dado));
        EXPECT_EQ(caja.strCodigo(), QString::fromUtf8(c.guardado)) << c.dado;
        EXPECT_EQ(caja.lngCodigo(), c.numero) << c.dado;
    }
}

TEST(CajaFormato, InitialStateAndResizing) {
    ctlTextBox caja;
    EXPECT_EQ(ControlAdapter::width(&caja), 2760);
    EXPECT_EQ(ControlAdapter::height(&caja), 345);
    EXPECT_EQ(caja.lngNumeroMaximoDigitos, 0);
    EXPECT_EQ(caja.lngDecimales, 0);
    // A new box starts in free mode with its own sets off, so filtering by set begins only when
    // the host asks for it.
    EXPECT_TRUE(caja.booCualquierCaracter);
    EXPECT_FALSE(caja.booAlfabeticos || caja.booDigitos || caja.booEspacios);
    EXPECT_FALSE(caja.booSigno());
    EXPECT_FALSE(caja.booMayusculas());
    // The limit starts at 0, so a host that wants typing must set one first.
    EXPECT_EQ(caja.lngMaxLength(), 0);
    EXPECT_TRUE(caja.Enabled());
    EXPECT_EQ(caja.lngBackColor(), 0xFFFFFF);
    // Text set by the program is never cut to the typing limit.
    caja.lngMaxLength(3);
    caja.Text(QStringLiteral("abcdef"));
    EXPECT_EQ(caja.Text(), QStringLiteral("abcdef"));
}

}  // namespace
