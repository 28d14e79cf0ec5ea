// The control adapter on real widgets: lookup by name and index, the
// members the system's code uses, twips and colour numbers.
#include "common/ctlTextBox.h"
#include "common/platform/ControlAdapter.h"

#include <QAction>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <memory>

using platform::ControlAdapter;

namespace {

// Makes a widget the way the tests need it: the parent owns it and deletes it, and the object name
// is what the adapter searches by. With the default index of -1 no index is set, so the widget
// counts as a lone control and not as an element of a control array.
template <typename W>
W* control(QWidget* parent, const char* name, int index = -1) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    // Zero is a real index, the first of an array, so the comparison must let it through.
    if (index >= 0) ControlAdapter::setIndex(w, index);
    return w;
}

// A small form with the kinds of control the adapter tells apart, built afresh for each test, so a
// test may change a control without putting it back. The raw pointers are borrowed: the form owns
// the widgets through their parents, and they are valid as long as it lives. Adding, renaming or
// reordering a control here also changes the list expected by the first test.
class AdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<QMainWindow>();
        form->setObjectName(QStringLiteral("F_PRUEBA"));
        // Left without an object name on purpose of the lookup tests: it holds the controls but
        // must not be listed as one.
        auto* central = new QWidget(form.get());
        form->setCentralWidget(central);
        texto = control<QLineEdit>(central, "txtNombre");
        marco = control<QGroupBox>(central, "fraDatos");
        // Three boxes under one name, told apart by the indexes 0 to 2 alone.
        for (int i = 0; i < 3; ++i) array[i] = control<ctlTextBox>(marco, "txtImporte", i);
        etiqueta = control<QLabel>(marco, "lblTitulo");
        combo = control<QComboBox>(central, "cboProvincia");
        casilla = control<QCheckBox>(central, "chkCopia");
        opcionA = control<QRadioButton>(central, "optSi");
        opcionB = control<QRadioButton>(central, "optNo");
        spin = control<QSpinBox>(central, "spnCopias");
        boton = control<QPushButton>(central, "cmdAceptar");
        // The menu itself gets no object name, so just the entry named below is expected among the
        // controls.
        QMenu* menu = form->menuBar()->addMenu(QStringLiteral("&Archivo"));
        accion = menu->addAction(QStringLiteral("&Salir"));
        accion->setObjectName(QStringLiteral("mnuSalir"));
        dialogo = control<QDialog>(form.get(), "dlgOtro");  // another window: not a control
        // By parentage this box descends from the form too, so a search through all descendants
        // would wrongly reach it; the lookup has to stop at the dialog.
        control<QLineEdit>(dialogo, "txtDelDialogo");
    }

    std::unique_ptr<QMainWindow> form;
    QLineEdit* texto = nullptr;
    QGroupBox* marco = nullptr;
    ctlTextBox* array[3] = {};
    QLabel* etiqueta = nullptr;
    QComboBox* combo = nullptr;
    QCheckBox* casilla = nullptr;
    QRadioButton* opcionA = nullptr;
    QRadioButton* opcionB = nullptr;
    QSpinBox* spin = nullptr;
    QPushButton* boton = nullptr;
    QAction* accion = nullptr;
    QDialog* dialogo = nullptr;
};

// Compares the whole list at once, so an extra control fails the test as much as a lost one, for
// instance the line edit Qt puts inside a spin box.
TEST_F(AdapterTest, ControlsAreTheNamedWidgetsAndMenuEntriesOfTheForm) {
    QStringList nombres;
    for (QObject* c : ControlAdapter::controls(form.get())) {
        QString n = c->objectName();
        // The condition asks whether there is an index, not whether it is non-zero, so the first
        // box of the array still comes out as "txtImporte(0)".
        if (auto i = ControlAdapter::index(c)) n += QStringLiteral("(%1)").arg(*i);
        nombres << n;
    }
    // Order counts: a frame comes before the controls inside it, and the menu entry comes after
    // the widgets.
    const QStringList esperados = {
        QStringLiteral("txtNombre"),     QStringLiteral("fraDatos"),      QStringLiteral("txtImporte(0)"),
        QStringLiteral("txtImporte(1)"), QStringLiteral("txtImporte(2)"), QStringLiteral("lblTitulo"),
        QStringLiteral("cboProvincia"),  QStringLiteral("chkCopia"),      QStringLiteral("optSi"),
        QStringLiteral("optNo"),         QStringLiteral("spnCopias"),     QStringLiteral("cmdAceptar"),
        QStringLiteral("mnuSalir")};
    EXPECT_EQ(nombres, esperados);
}

TEST_F(AdapterTest, FindByNameAndIndexWithoutRegardToCase) {
    EXPECT_EQ(ControlAdapter::find(form.get(), QStringLiteral("TXTNOMBRE")), texto);
    EXPECT_EQ(ControlAdapter::find(form.get(), QStringLiteral("txtimporte"), 2), array[2]);
    EXPECT_EQ(ControlAdapter::find(form.get(), QStringLiteral("txtImporte"), 0), array[0]);
    EXPECT_EQ(ControlAdapter::find(form.get(), QStringLiteral("txtImporte")), nullptr);  // an array needs its index
    EXPECT_EQ(ControlAdapter::find(form.get(), QStringLiteral("txtImporte"), 3), nullptr);
    // The reverse also holds: a control outside an array is not found when an index is given, not
    // even 0.
    EXPECT_EQ(ControlAdapter::find(form.get(), QStringLiteral("txtNombre"), 0), nullptr);
    EXPECT_EQ(ControlAdapter::find(form.get(), QStringLiteral("mnuSALIR")), accion);
    EXPECT_EQ(ControlAdapter::find(form.get(), QStringLiteral("txtDelDialogo")), nullptr);
    // The central widget has an empty name, so an empty search must be turned down and not matched
    // against it.
    EXPECT_EQ(ControlAdapter::find(form.get(), QString()), nullptr);
}

TEST_F(AdapterTest, TypeNamesAsTheDataNamesThem) {
    // The pairs hold QObject pointers because a menu entry is a QAction, which is not a widget.
    const std::pair<QObject*, const char*> casos[] = {
        {texto, "TextBox"},    {array[0], "ctlTextBox"},  {etiqueta, "Label"},      {combo, "ComboBox"},
        {casilla, "CheckBox"}, {opcionA, "OptionButton"}, {boton, "CommandButton"}, {marco, "Frame"},
        {accion, "Menu"},      {form.get(), "Form"},
    };
    for (const auto& [c, nombre] : casos) EXPECT_EQ(ControlAdapter::typeName(c), QLatin1String(nombre)) << nombre;
}

TEST_F(AdapterTest, TextCaptionAndTheControlsThatLackThem) {
    EXPECT_TRUE(ControlAdapter::setText(texto, QStringLiteral("Ana")));
    EXPECT_EQ(ControlAdapter::text(texto), QStringLiteral("Ana"));
    // The formatted box answers through its own Text: trimmed both ways.
    EXPECT_TRUE(ControlAdapter::setText(array[1], QStringLiteral("  12 ")));
    // Read from the box itself, which shows that the trimmed text is what it holds and not
    // something the adapter made on reading.
    EXPECT_EQ(array[1]->text(), QStringLiteral("12"));
    EXPECT_FALSE(ControlAdapter::text(casilla).has_value());  // a check box has no Text
    EXPECT_FALSE(ControlAdapter::setText(casilla, QStringLiteral("x")));
    EXPECT_FALSE(ControlAdapter::text(etiqueta).has_value());

    // The list type is spelled out because the pointers are of different classes and the compiler
    // could not deduce a common one.
    for (QObject* c : std::initializer_list<QObject*>{etiqueta, casilla, opcionA, boton, marco, accion, form.get()}) {
        EXPECT_TRUE(ControlAdapter::setCaption(c, QStringLiteral("Título"))) << c->objectName().toStdString();
        EXPECT_EQ(ControlAdapter::caption(c), QStringLiteral("Título")) << c->objectName().toStdString();
    }
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Título"));
    EXPECT_FALSE(ControlAdapter::caption(texto).has_value());
    EXPECT_FALSE(ControlAdapter::setCaption(combo, QStringLiteral("x")));
}

TEST_F(AdapterTest, CombosListsAndTheirNumbers) {
    combo->addItem(QStringLiteral("Álava"), 1);
    combo->addItem(QStringLiteral("Bizkaia"), 48);
    combo->addItem(QStringLiteral("Gipuzkoa"), 20);
    EXPECT_EQ(ControlAdapter::listCount(combo), 3);
    // Qt selects the first entry by itself when a list-only combo gets its first item, so choosing
    // position 1 shows that the setter really moves the selection.
    EXPECT_TRUE(ControlAdapter::setListIndex(combo, 1));
    EXPECT_EQ(ControlAdapter::listIndex(combo), 1);
    EXPECT_EQ(ControlAdapter::itemData(combo, 1), 48);
    EXPECT_TRUE(ControlAdapter::setItemData(combo, 2, 21));
    EXPECT_EQ(ControlAdapter::itemData(combo, 2), 21);
    // Positions run from 0 to 2 here; past the end the answer is no value, which a caller can tell
    // from an entry whose number is 0.
    EXPECT_FALSE(ControlAdapter::itemData(combo, 3).has_value());
    EXPECT_FALSE(ControlAdapter::setListIndex(combo, 3));
    // The refused index 3 has left the earlier selection, position 1, in place.
    EXPECT_EQ(ControlAdapter::text(combo), QStringLiteral("Bizkaia"));
    EXPECT_TRUE(ControlAdapter::setText(combo, QStringLiteral("gipuzkoa")));  // a list-only combo selects
    EXPECT_EQ(ControlAdapter::listIndex(combo), 2);
    EXPECT_FALSE(ControlAdapter::setText(combo, QStringLiteral("Navarra")));
    EXPECT_TRUE(ControlAdapter::setText(combo, QString()));  // no entry selected
    EXPECT_EQ(ControlAdapter::listIndex(combo), -1);
    EXPECT_FALSE(ControlAdapter::listIndex(texto).has_value());
}

TEST_F(AdapterTest, ValuesOfCheckAndOptionButtons) {
    for (const int v : {1, 2, 0}) {
        EXPECT_TRUE(ControlAdapter::setValue(casilla, v));
        // Value 2 is a state of its own and must not be read back as 1; ending with 0 checks the
        // way back from a set state.
        EXPECT_EQ(ControlAdapter::value(casilla)->toInt(), v);
    }
    EXPECT_FALSE(ControlAdapter::setValue(casilla, 3));
    EXPECT_TRUE(ControlAdapter::setValue(opcionA, true));
    // Both options have the same parent, which is what makes Qt treat them as one exclusive set.
    EXPECT_TRUE(ControlAdapter::setValue(opcionB, true));
    EXPECT_FALSE(ControlAdapter::value(opcionA)->toBool());  // the other of the set
    // Unticking the ticked option of a set leaves none ticked, as the
    // original allowed.
    EXPECT_TRUE(ControlAdapter::setValue(opcionB, false));
    EXPECT_FALSE(opcionB->isChecked());
    EXPECT_FALSE(opcionA->isChecked());
    // Qt does not let the ticked button of an exclusive set be unticked directly, so this checks
    // that the set is still exclusive after the adapter has done it.
    EXPECT_TRUE(opcionB->autoExclusive());
}

TEST_F(AdapterTest, DefaultValueMemberOfEachKind) {
    // What is written as text and what is read back can differ: "0" goes into an option button and
    // returns as "False", and " 5 " returns trimmed from the formatted box. The "0" row comes
    // after "True" so that it unticks an option that is ticked.
    const struct {
        QObject* c;
        const char* escrito;
        const char* leido;
    } casos[] = {
        {texto, "Bilbao", "Bilbao"},        {casilla, "1", "1"}, {opcionA, "True", "True"}, {opcionA, "0", "False"},
        {etiqueta, "Etiqueta", "Etiqueta"}, {spin, "7", "7"},    {array[0], " 5 ", "5"},
    };
    for (const auto& k : casos) {
        EXPECT_TRUE(ControlAdapter::setDefaultValue(k.c, QString::fromUtf8(k.escrito))) << k.escrito;
        EXPECT_EQ(ControlAdapter::defaultValue(k.c), QString::fromUtf8(k.leido)) << k.escrito;
    }
    EXPECT_FALSE(ControlAdapter::setDefaultValue(casilla, QStringLiteral("sí")));
    EXPECT_FALSE(ControlAdapter::defaultValue(marco).has_value());
}

TEST_F(AdapterTest, EnabledIsTheControlsOwnState) {
    EXPECT_TRUE(ControlAdapter::setEnabled(marco, false));
    EXPECT_EQ(ControlAdapter::enabled(marco), false);
    // Inside a disabled frame a control keeps its own state.
    EXPECT_EQ(ControlAdapter::enabled(etiqueta), true);
    // Qt's own isEnabled also counts the disabled frame around the label, so it cannot serve as
    // the control's own state.
    EXPECT_FALSE(etiqueta->isEnabled());
    EXPECT_TRUE(ControlAdapter::setEnabled(accion, false));
    EXPECT_EQ(ControlAdapter::enabled(accion), false);
    EXPECT_TRUE(ControlAdapter::setVisible(boton, false));
    EXPECT_EQ(ControlAdapter::visible(boton), false);
    EXPECT_EQ(ControlAdapter::visible(texto), true);  // form not shown: still visible by its own flag
}

TEST_F(AdapterTest, GeometryInTwips) {
    EXPECT_TRUE(ControlAdapter::setLeft(texto, 150));
    EXPECT_TRUE(ControlAdapter::setTop(texto, 300));
    EXPECT_TRUE(ControlAdapter::setWidth(texto, 1500));
    EXPECT_TRUE(ControlAdapter::setHeight(texto, 285));
    // At 15 twips to the pixel, 150, 300, 1500 and 285 become 10, 20, 100 and 19. The central
    // widget has no layout that could move the box afterwards.
    EXPECT_EQ(texto->geometry(), QRect(10, 20, 100, 19));
    EXPECT_EQ(ControlAdapter::left(texto), 150);
    EXPECT_EQ(ControlAdapter::width(texto), 1500);
    EXPECT_EQ(ControlAdapter::height(texto), 285);
    EXPECT_TRUE(ControlAdapter::setWidth(texto, 1507));  // 100.47 px
    EXPECT_EQ(texto->width(), 100);
    EXPECT_TRUE(ControlAdapter::setWidth(texto, 1508));  // 100.53 px
    EXPECT_EQ(texto->width(), 101);
    EXPECT_FALSE(ControlAdapter::width(accion).has_value());
    form->resize(600, 400);
    EXPECT_EQ(ControlAdapter::width(form.get()), 9000);
    EXPECT_EQ(ControlAdapter::height(form.get()), 6000);
}

TEST(AdapterMdi, AFormInsideTheMdiAreaIsAChildAndMeasuresItsSubWindow) {
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    // Created without a parent because addSubWindow wraps it in a subwindow that takes it over;
    // the main window then deletes them all.
    auto* hija = new QWidget;
    QMdiSubWindow* sub = area->addSubWindow(hija);
    // The subwindow is resized, not the form: its frame and title bar make it larger than the form
    // inside, so measuring the wrong one would give other numbers.
    sub->resize(300, 200);
    EXPECT_TRUE(ControlAdapter::isMdiChild(hija));
    EXPECT_FALSE(ControlAdapter::isMdiChild(&principal));
    EXPECT_EQ(ControlAdapter::width(hija), 300 * 15);
    EXPECT_EQ(ControlAdapter::height(hija), 200 * 15);
    ControlAdapter::setCaption(hija, QStringLiteral("Declarantes"));
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Declarantes"));
}

TEST_F(AdapterTest, ColoursAreTheToolkitsNumbers) {
    // Red sits in the lowest byte and blue in the highest of the three: 0xC0FFFF is red 255, green
    // 255 and blue 192.
    EXPECT_EQ(ControlAdapter::colorFromNumber(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ControlAdapter::colorFromNumber(0xC0FFFF), QColor(255, 255, 192));
    EXPECT_EQ(ControlAdapter::numberFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    // With the top bit set the number names a system colour, looked up in the palette. The cast is
    // needed because the value does not fit a signed 32-bit integer and becomes negative.
    EXPECT_EQ(ControlAdapter::colorFromNumber(static_cast<std::int32_t>(0x80000005u)),
              QGuiApplication::palette().color(QPalette::Base));
    EXPECT_TRUE(ControlAdapter::setBackColor(texto, 0x00FF00));
    EXPECT_EQ(texto->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(ControlAdapter::backColor(texto), 0x00FF00);
    EXPECT_TRUE(ControlAdapter::setForeColor(etiqueta, 0x0000FF));
    // A label's text is drawn with the WindowText role, while the background of a text box is
    // Base, so the adapter must choose the role by kind of control.
    EXPECT_EQ(etiqueta->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(ControlAdapter::setBackColor(accion, 0));
}

TEST_F(AdapterTest, TabStopAlignmentAndMaxLength) {
    EXPECT_TRUE(ControlAdapter::setTabStop(texto, false));
    EXPECT_EQ(ControlAdapter::tabStop(texto), false);
    // Without a tab stop the box is skipped by the Tab key but can still be entered with the
    // mouse.
    EXPECT_EQ(texto->focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(ControlAdapter::setTabStop(texto, true));
    EXPECT_EQ(ControlAdapter::tabStop(texto), true);
    EXPECT_FALSE(ControlAdapter::tabStop(etiqueta).has_value());  // a label takes no focus
    EXPECT_FALSE(ControlAdapter::setTabStop(etiqueta, true));

    for (const int a : {1, 2, 0}) {
        EXPECT_TRUE(ControlAdapter::setAlignment(texto, a));
        EXPECT_EQ(ControlAdapter::alignment(texto), a);
    }
    EXPECT_FALSE(ControlAdapter::setAlignment(texto, 3));

    // Zero stands for no limit. A new QLineEdit has a large limit of its own, which has to be
    // reported as 0.
    EXPECT_EQ(ControlAdapter::maxLength(texto), 0);
    EXPECT_TRUE(ControlAdapter::setMaxLength(texto, 9));
    EXPECT_EQ(texto->maxLength(), 9);
    // Passing 0 straight to Qt would leave a box that accepts no text, so it has to be turned back
    // into the unlimited state.
    EXPECT_TRUE(ControlAdapter::setMaxLength(texto, 0));
    EXPECT_EQ(ControlAdapter::maxLength(texto), 0);
    EXPECT_FALSE(ControlAdapter::setMaxLength(casilla, 3));
}

}  // namespace
