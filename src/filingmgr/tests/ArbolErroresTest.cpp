// The error tree and its window: groups and their keys, the cap on errors
// and what is told about it, the pruning of empty groups, the tree view and
// the printed list read back from the "PDF" printer.
#include "common/platform/MessageService.h"
#include "common/platform/Printer.h"
#include "common/testing/WidgetTest.h"
#include "filingmgr/F_ARBOL_ERRORES.h"
#include "filingmgr/clsArbolErrores.h"
#include "filingmgr/tests/ServiciosPrueba.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using filingmgr::clsArbolErrores;
using filingmgr::ColeccionElementosError;
using filingmgr::F_ARBOL_ERRORES;
using platform::ScopedMessageRecorder;

// Errors past the cap are dropped, yet booAgregarError still returns true for them. The 600 calls
// all succeed, 500 errors stay in the group, and lngNumErrores stops at 500 too. A caller that
// must know about the loss has to read booDemasiadosErrores, since neither the result nor a
// message box tells it.
TEST(ArbolErrores, TheCapKeepsFiveHundredErrorsAndDropsTheRestSilently) {
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    arbol.AgregarGrupo(QStringLiteral("12345678Z Olano, Ane"), QStringLiteral("K_1"), QString(), true,
                       QStringLiteral("INFORMATIVO"));
    for (int i = 0; i < 600; ++i)
        EXPECT_TRUE(arbol.booAgregarError(QStringLiteral("K_1"), QStringLiteral("Error %1").arg(i),
                                          QStringLiteral("NIF"), QString()));
    EXPECT_EQ(arbol.lngNumErrores, 500);
    EXPECT_TRUE(arbol.booDemasiadosErrores);
    EXPECT_EQ((*arbol.colErrores.find(QStringLiteral("K_1")))->colErrores.count(), 500);
    EXPECT_TRUE(cajas.requests().empty());

    // Inicializar takes the groups away along with their errors and lowers the flag, so the same
    // object can collect again. Any group needed afterwards must be added anew before its errors.
    arbol.Inicializar();
    EXPECT_EQ(arbol.lngNumErrores, 0);
    EXPECT_FALSE(arbol.booDemasiadosErrores);
    EXPECT_TRUE(arbol.colErrores.isEmpty());
    EXPECT_EQ(arbol.lngNumeroMaximoErrores, 500);
}

// AgregarGrupo trims the key and compares it without regard to case, so "  K_A " collides with
// "k_a". The second group is refused with a box and the first keeps its description.
TEST(ArbolErrores, KeysDifferingInCaseOrBlanksAreOneGroup) {
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    arbol.AgregarGrupo(QStringLiteral("primero"), QStringLiteral("k_a"), QString(), false, QStringLiteral("GRUPO"));
    arbol.AgregarGrupo(QStringLiteral("segundo"), QStringLiteral("  K_A "), QString(), false, QStringLiteral("GRUPO"));
    // The box quotes the key after trimming but in the case the caller gave it: "  K_A " is
    // reported as 'K_A', not as the stored 'k_a'. Its title is empty.
    ASSERT_EQ(cajas.texts(), QStringList{QStringLiteral("Ya existe un grupo de errores con la clave 'K_A'")});
    EXPECT_EQ(cajas.titles(), QStringList{QString()});
    EXPECT_EQ(arbol.colErrores.count(), 1);
    // Both spellings reach the one group that was stored, which is why it ends with two errors.
    EXPECT_TRUE(arbol.booAgregarError(QStringLiteral("k_a"), QStringLiteral("uno"), QString(), QString()));
    EXPECT_TRUE(arbol.booAgregarError(QStringLiteral("K_A"), QStringLiteral("dos"), QString(), QString()));
    const auto& grupo = **arbol.colErrores.find(QStringLiteral("K_A"));
    EXPECT_EQ(grupo.strDescripcion, QStringLiteral("primero"));
    EXPECT_EQ(grupo.colErrores.count(), 2);
    // Lookups take the key as given: blanks count.
    cajas.clear();
    // Only AgregarGrupo trims. The lookup for an error ignores case but not the leading blank, so
    // this call returns false and shows a box.
    EXPECT_FALSE(arbol.booAgregarError(QStringLiteral(" K_A"), QStringLiteral("tres"), QString(), QString()));
    EXPECT_EQ(cajas.texts(), QStringList{QStringLiteral("No existe el grupo de errores ' K_A'")});
}

// An error is a list of three texts in fixed order: description, field and value.
// AgregarColeccionErrores takes the caller's collection by reference and pads each short item to
// three, so callers see their own lists changed.
TEST(ArbolErrores, ItemsAreCompletedInPlaceAndAMissingGroupStopsTheCollection) {
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    arbol.AgregarGrupo(QStringLiteral("g"), QStringLiteral("G"), QString(), true, QStringLiteral("INFORMATIVO"));
    ColeccionElementosError errores = {{QStringLiteral("  Solo descripción ")},
                                       {QStringLiteral("d"), QStringLiteral("Campo")},
                                       {QStringLiteral("d"), QStringLiteral("f"), QStringLiteral(" v ")}};
    arbol.AgregarColeccionErrores(QStringLiteral("G"), errores);
    // These are the caller's items, not the group's copies: lists of one and two texts went in and
    // each now has three.
    for (const auto& e : errores) EXPECT_EQ(e.count(), 3);
    const auto& grupo = **arbol.colErrores.find(QStringLiteral("G"));
    ASSERT_EQ(grupo.colErrores.count(), 3);
    // The texts are trimmed when stored and the missing field and value become empty strings, so
    // readers of a group can index 0 to 2 without checking the length.
    EXPECT_EQ(grupo.colErrores.at(0), (QStringList{QStringLiteral("Solo descripción"), QString(), QString()}));
    EXPECT_EQ(grupo.colErrores.at(2).at(2), QStringLiteral("v"));
    EXPECT_TRUE(cajas.requests().empty());

    ColeccionElementosError otros = {{QStringLiteral("a")}, {QStringLiteral("b")}};
    // With an unknown key the first item already fails, and the loop ends there. That gives one
    // box instead of one per item, leaves the second item unpadded and adds nothing to the count
    // of 3.
    arbol.AgregarColeccionErrores(QStringLiteral("NO_HAY"), otros);
    EXPECT_EQ(cajas.texts(), QStringList{QStringLiteral("No existe el grupo de errores 'NO_HAY'")});
    EXPECT_EQ(otros.at(1).count(), 1);  // the collection stopped at its first item
    EXPECT_EQ(arbol.lngNumErrores, 3);
}

// The kind of a group is plain text, and intImagen derives the picture from it: INFORMATIVO gives
// 3, GRUPO 2, ERROR 1 and a text it does not know 0. The kind is trimmed and compared without
// case, as " informativo " shows.
TEST(ArbolErrores, PicturesCountsAndChildren) {
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    arbol.AgregarGrupo(QStringLiteral("raíz"), QStringLiteral("R"), QString(), true, QStringLiteral(" informativo "));
    // The parent is named by "r" while the group was added as "R": parent keys are matched without
    // case too. A parent has to be added before its children, or AgregarGrupo reports it as not
    // found.
    arbol.AgregarGrupo(QStringLiteral("hijo"), QStringLiteral("H"), QStringLiteral("r"), true, QStringLiteral("GRUPO"));
    arbol.AgregarGrupo(QStringLiteral("nieto"), QStringLiteral("N"), QStringLiteral("H"), true,
                       QStringLiteral("ERROR"));
    arbol.AgregarGrupo(QStringLiteral("otro"), QStringLiteral("O"), QString(), true, QStringLiteral("OTRO"));
    arbol.booAgregarError(QStringLiteral("R"), QStringLiteral("r1"), QString(), QString());
    arbol.booAgregarError(QStringLiteral("N"), QStringLiteral("n1"), QString(), QString());
    arbol.booAgregarError(QStringLiteral("N"), QStringLiteral("n2"), QString(), QString());
    const auto& raiz = **arbol.colErrores.find(QStringLiteral("R"));
    EXPECT_EQ(raiz.intImagen(), 3);
    EXPECT_EQ((*arbol.colErrores.find(QStringLiteral("H")))->intImagen(), 2);
    EXPECT_EQ((*arbol.colErrores.find(QStringLiteral("N")))->intImagen(), 1);
    EXPECT_EQ((*arbol.colErrores.find(QStringLiteral("O")))->intImagen(), 0);
    // The count goes down the whole branch: 1 error in R, none in H and 2 in N make 3. It needs
    // the full collection as an argument because a group holds only the keys of its children.
    EXPECT_EQ(raiz.lngNumeroErrores(arbol.colErrores), 3);
    // Positions in colHijos start at 1, so this is the first child of R.
    EXPECT_EQ(raiz.colHijos.valueAt(1), QStringLiteral("H"));
    EXPECT_TRUE(cajas.requests().empty());

    auto& hijo = **arbol.colErrores.find(QStringLiteral("H"));
    // EliminarHijo trims the key and ignores case, so " n " removes N. Removing it a second time
    // finds nothing and is reported in a box.
    hijo.EliminarHijo(QStringLiteral(" n "));
    EXPECT_TRUE(hijo.colHijos.isEmpty());
    hijo.EliminarHijo(QStringLiteral("N"));
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Eliminar Hijo")});

    // A child key naming no group: the count's box, and 0.
    cajas.clear();
    hijo.colHijos.add(QStringLiteral("FANTASMA"), QStringLiteral("FANTASMA"));
    // R still holds its own error r1, yet the result is 0 and not 1. One unresolved key deeper in
    // the branch discards the whole sum, so a 0 can mean a broken tree as well as an empty one.
    EXPECT_EQ(raiz.lngNumeroErrores(arbol.colErrores), 0);
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("lngNumeroErrores")});
}

// A group counts as empty only when its whole branch holds no error. A and A1 have none and both
// go, while B has none of its own but stays because B1 below it has one. Dropping B would leave B1
// without its parent.
TEST(ArbolErrores, PruningTakesEmptyChainsAwayAndKeepsTheParentsOfErrors) {
    prueba_servicios::Entorno entorno;
    auto ges = entorno.Facade();
    ASSERT_TRUE(ges);
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    arbol.AgregarGrupo(QStringLiteral("vacío"), QStringLiteral("A"), QString(), true, QStringLiteral("GRUPO"));
    arbol.AgregarGrupo(QStringLiteral("vacío hijo"), QStringLiteral("A1"), QStringLiteral("A"), true,
                       QStringLiteral("GRUPO"));
    arbol.AgregarGrupo(QStringLiteral("padre"), QStringLiteral("B"), QString(), true, QStringLiteral("GRUPO"));
    arbol.AgregarGrupo(QStringLiteral("con errores"), QStringLiteral("B1"), QStringLiteral("B"), true,
                       QStringLiteral("ERROR"));
    arbol.booAgregarError(QStringLiteral("B1"), QStringLiteral("e"), QString(), QString());
    arbol.EliminarNodosVacios(&ges->objGestorMensajes);
    QStringList claves;
    for (const auto& e : arbol.colErrores) claves << e.value->strClave;
    EXPECT_EQ(claves, (QStringList{QStringLiteral("B"), QStringLiteral("B1")}));
    EXPECT_TRUE(cajas.requests().empty());
}

// A missing parent is reported but does not stop the group from being added. The tree can
// therefore hold a group whose parent key leads nowhere, and later steps have to cope with it.
TEST(ArbolErrores, AGroupWhoseParentIsMissingStaysAndIsPrunedWithTheBox) {
    prueba_servicios::Entorno entorno;
    auto ges = entorno.Facade();
    ASSERT_TRUE(ges);
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    arbol.AgregarGrupo(QStringLiteral("huérfano"), QStringLiteral("X"), QStringLiteral("NO_EXISTE"), true,
                       QStringLiteral("GRUPO"));
    EXPECT_EQ(cajas.texts(), QStringList{QStringLiteral("No se encuentra el grupo padre 'NO_EXISTE'.")});
    EXPECT_EQ(arbol.colErrores.count(), 1);
    // The box shown while adding is cleared here so that the next check sees the one from pruning
    // alone. Pruning reports the broken group under its own title and still removes it.
    cajas.clear();
    arbol.EliminarNodosVacios(&ges->objGestorMensajes);
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Eliminar Nodos Vacios")});
    EXPECT_TRUE(arbol.colErrores.isEmpty());
}

// Whether to open is decided on the groups present before pruning. One empty group is enough to
// open the window, and since pruning then removes it, the tree shows no node at all.
TEST(ArbolErrores, TheWindowOpensOnlyWithGroupsAndAfterPruningMayBeEmpty) {
    prueba_servicios::Entorno entorno;
    auto ges = entorno.Facade();
    ASSERT_TRUE(ges);
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    bool abierta = false;
    arbol.MostrarVentana(&ges->objGestorMensajes, true);  // no group: no window, returns at once
    arbol.AgregarGrupo(QStringLiteral("vacío"), QStringLiteral("A"), QString(), true, QStringLiteral("GRUPO"));
    // Starting at -1 keeps a handler that never ran apart from a tree that was really empty, which
    // gives 0.
    int nodos = -1;
    // The handler has to be registered before MostrarVentana, because that call does not return
    // while the modal window is open. Its last step clicks the exit button, which lets the call
    // return.
    prueba_servicios::AlAbrirModal([&](QDialog* d) {
        abierta = true;
        nodos = prueba_servicios::Control<QTreeWidget>(d, QStringLiteral("Arbol"))->topLevelItemCount();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Lista de errores"));
        QTest::mouseClick(prueba_servicios::Control<QPushButton>(d, QStringLiteral("cmd"), 4), Qt::LeftButton);
    });
    arbol.MostrarVentana(&ges->objGestorMensajes, true);
    EXPECT_TRUE(abierta);
    EXPECT_EQ(nodos, 0);
    EXPECT_TRUE(cajas.requests().empty());
}

// A tree as the filing host builds it: one informative group per return.
void Llenar(clsArbolErrores& p_Arbol, int p_intGrupos, int p_intErroresPorGrupo) {
    // Keys run from K_1 and the values from 48001, so expected texts can be worked out from the
    // arguments. With 2 groups of 2 errors, K_2 is "10000002A Núñez, Íñigo 2" and holds the values
    // 48001 and 48002. In the window this makes p_intGrupos * (1 + p_intErroresPorGrupo) nodes.
    for (int g = 1; g <= p_intGrupos; ++g) {
        const QString clave = QStringLiteral("K_%1").arg(g);
        p_Arbol.AgregarGrupo(QStringLiteral("%1A Núñez, Íñigo %2").arg(10000000 + g).arg(g), clave, QString(), true,
                             QStringLiteral("INFORMATIVO"));
        ColeccionElementosError errores;
        for (int e = 1; e <= p_intErroresPorGrupo; ++e)
            errores.append({QStringLiteral("El código postal no corresponde a la provincia"),
                            QStringLiteral("Código postal"), QStringLiteral("%1").arg(48000 + e)});
        p_Arbol.AgregarColeccionErrores(clave, errores);
    }
}

// Each test gets its own facade, and the windows are shown without being modal, so that a test can
// go on driving them. Boxes are caught only in tests that declare a ScopedMessageRecorder, which
// must exist before the step that may show one.
class VentanaArbol : public ::testing::Test {
protected:
    void SetUp() override {
        // The language is read here and not in a constructor, so a derived fixture can still
        // change idioma_ in its own constructor.
        ges_ = entorno_.Facade(idioma_);
        ASSERT_TRUE(ges_);
    }
    // Shows the window on the tree (not modally), as MostrarVentana sets it.
    std::unique_ptr<F_ARBOL_ERRORES> Ventana(clsArbolErrores& p_Arbol) {
        // The window receives the addresses of the facade's message manager and of the tree's
        // groups, so both must outlive it. Tests declare the tree before the window for this
        // reason. The pointers are set before showing because the nodes are built while the window
        // loads.
        auto v = std::make_unique<F_ARBOL_ERRORES>();
        v->objGestorMensajes = &ges_->objGestorMensajes;
        v->colErrores = &p_Arbol.colErrores;
        v->strModelo(QStringLiteral("560"));
        // EXPECT_TRUE is needed here because the ASSERT macros return without a value, which does
        // not compile in a function that returns one.
        EXPECT_TRUE(testsupport::showAndWait(v.get()));
        return v;
    }
    static QTreeWidget* Arbol(QWidget* v) { return prueba_servicios::Control<QTreeWidget>(v, QStringLiteral("Arbol")); }
    // Prints the window's list and gives the PDF's text.
    QString Imprimir(QWidget* v, int* p_paginas = nullptr) {
        // The printer is chosen through the window's own combo box, as a user would, so the button
        // prints to the "PDF" entry whatever was selected before.
        auto* impresoras = prueba_servicios::Control<QComboBox>(v, QStringLiteral("cboImpresoras"));
        impresoras->setCurrentIndex(impresoras->findText(QStringLiteral("PDF")));
        // ImprimirEnPdf has to be called before the click to prepare the output. What it returns
        // is called after the click and gives the path of the printed file.
        const auto pdf = prueba_servicios::ImprimirEnPdf();
        QTest::mouseClick(prueba_servicios::Control<QPushButton>(v, QStringLiteral("cmdImprimir")), Qt::LeftButton);
        const QString fichero = pdf();
        EXPECT_FALSE(fichero.isEmpty());
        // Kept beside the screenshots, to be looked at.
        const QString copia = QStringLiteral(RD_TEST_BINARY_DIR "/capturas/") +
                              QLatin1String(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                              QStringLiteral(".pdf");
        // QFile::copy refuses to overwrite, so a copy from an earlier run must go first. The name
        // is that of the running test, so a test that prints twice keeps only its last PDF.
        QFile::remove(copia);
        QFile::copy(fichero, copia);
        if (p_paginas) *p_paginas = prueba_servicios::PaginasPdf(fichero);
        return prueba_servicios::TextoPdf(fichero);
    }

    QString idioma_ = QStringLiteral("C");
    // Members are destroyed in reverse order, so ges_ goes before the environment that made it.
    // Keep entorno_ declared first.
    prueba_servicios::Entorno entorno_;
    std::unique_ptr<filingmgr::clsGesPresentacion> ges_;
};

// An error becomes one line, "field: description 'value'", and the colon or the quotes are left
// out when their part is empty. Within a group its error lines come before its subgroups, and the
// fourth argument of AgregarGrupo decides whether the node starts expanded.
TEST_F(VentanaArbol, GroupsAndTheirErrorLinesAreNodesAndPrintUnderPageHeaders) {
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    Llenar(arbol, 2, 2);
    arbol.AgregarGrupo(QStringLiteral("Subgrupo"), QStringLiteral("K_1_1"), QStringLiteral("K_1"), false,
                       QStringLiteral("GRUPO"));
    arbol.booAgregarError(QStringLiteral("K_1_1"), QStringLiteral("Falta el dato"), QString(), QStringLiteral("x"));
    // All three texts are empty, so the group holds two errors but shows one child.
    arbol.booAgregarError(QStringLiteral("K_1_1"), QString(), QString(), QString());  // no node
    auto v = Ventana(arbol);
    QTreeWidget* a = Arbol(v.get());
    ASSERT_EQ(a->topLevelItemCount(), 2);
    QTreeWidgetItem* primero = a->topLevelItem(0);
    EXPECT_EQ(primero->text(0), QStringLiteral("10000001A Núñez, Íñigo 1"));
    EXPECT_TRUE(primero->isExpanded());
    // Two error lines and then the subgroup, which is why the subgroup is child 2.
    ASSERT_EQ(primero->childCount(), 3);
    EXPECT_EQ(primero->child(0)->text(0),
              QStringLiteral("Código postal: El código postal no corresponde a la provincia '48001'"));
    QTreeWidgetItem* sub = primero->child(2);
    EXPECT_EQ(sub->text(0), QStringLiteral("Subgrupo"));
    EXPECT_FALSE(sub->isExpanded());
    ASSERT_EQ(sub->childCount(), 1);
    EXPECT_EQ(sub->child(0)->text(0), QStringLiteral("Falta el dato 'x'"));
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Lista de errores"));
    EXPECT_EQ(prueba_servicios::Control<QPushButton>(v.get(), QStringLiteral("cmd"), 4)->text(),
              QStringLiteral("&Salir"));
    prueba_servicios::Capturar(v.get(), QStringLiteral("F_ARBOL_ERRORES_C"));

    // The list follows the order in which groups were added, not the shape of the tree. Subgrupo
    // was added last and so comes after K_2, although it hangs from K_1; only its indentation of 2
    // per level shows its depth. The blank line comes before the second top-level group and none
    // comes before Subgrupo.
    const QStringList lineas = v->colLineasListado();
    EXPECT_EQ(lineas,
              (QStringList{QStringLiteral("10000001A Núñez, Íñigo 1"),
                           QStringLiteral("  Código postal: El código postal no corresponde a la provincia '48001'"),
                           QStringLiteral("  Código postal: El código postal no corresponde a la provincia '48002'"),
                           QStringLiteral(" "),  // a group after error lines
                           QStringLiteral("10000002A Núñez, Íñigo 2"),
                           QStringLiteral("  Código postal: El código postal no corresponde a la provincia '48001'"),
                           QStringLiteral("  Código postal: El código postal no corresponde a la provincia '48002'"),
                           QStringLiteral("  Subgrupo"), QStringLiteral("    Falta el dato 'x'")}));
    int paginas = 0;
    const QString texto = Imprimir(v.get(), &paginas);
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("Fecha ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 1/1")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Modelo 560")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Lista de errores")));
    // Only the label is checked, because the time of printing is not known beforehand.
    EXPECT_TRUE(texto.contains(QStringLiteral("Hora ")));
    EXPECT_TRUE(
        texto.contains(QStringLiteral("Código postal: El código postal no corresponde a la provincia '48002'")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Falta el dato 'x'")));
    EXPECT_TRUE(cajas.requests().empty()) << cajas.texts().join(QLatin1Char('|')).toStdString();
}

// A line longer than the tree is wide is read whole: the tree scrolls to
// its end instead of cutting it with "...", at the window's own size and
// widened as well.
TEST_F(VentanaArbol, ALongLineIsShownWholeAndTheTreeScrollsToItsEnd) {
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    arbol.AgregarGrupo(QStringLiteral("10000001A Núñez, Íñigo"), QStringLiteral("K_1"), QString(), true,
                       QStringLiteral("GRUPO"));
    const QString descripcion = QStringLiteral(
        "El importe de las retenciones e ingresos a cuenta no puede ser superior al de las percepciones dinerarias y "
        "en especie declaradas en las casillas anteriores");
    arbol.booAgregarError(QStringLiteral("K_1"), descripcion, QStringLiteral("Casilla 03"), QStringLiteral("123,45"));
    auto v = Ventana(arbol);
    QTreeWidget* a = Arbol(v.get());
    ASSERT_EQ(a->topLevelItemCount(), 1);
    QTreeWidgetItem* linea = a->topLevelItem(0)->child(0);
    ASSERT_NE(linea, nullptr);
    const QString texto = QStringLiteral("Casilla 03: ") + descripcion + QStringLiteral(" '123,45'");
    EXPECT_EQ(linea->text(0), texto);
    // Both widths are worked out before the loop starts, so the second is the original width plus
    // 200 and does not depend on the first resize.
    for (const int ancho : {v->width(), v->width() + 200}) {
        v->resize(ancho, v->height());
        // The resize takes effect in the layout and the scroll bar range only once events have
        // run. Measuring before that would use the old geometry.
        QCoreApplication::processEvents();
        prueba_servicios::Capturar(v.get(), QStringLiteral("F_ARBOL_ERRORES_linea_larga_%1").arg(ancho));
        // Scrolled to its end, the line's last letter is in view.
        a->horizontalScrollBar()->setValue(a->horizontalScrollBar()->maximum());
        QCoreApplication::processEvents();
        const QRect celda = a->visualItemRect(linea);
        // A cell at least as wide as its text has no reason to be shortened with "...". The
        // rectangle is in viewport coordinates, so after scrolling its right edge must also fall
        // inside the viewport, give or take a pixel.
        EXPECT_GE(celda.width(), a->fontMetrics().horizontalAdvance(texto)) << ancho;
        EXPECT_LE(celda.right(), a->viewport()->width() + 1) << ancho;
    }
    EXPECT_TRUE(cajas.requests().empty());
}

TEST_F(VentanaArbol, LongLinesAreCutAtBlanksAndContinueUnderTheirColon) {
    // The result is the number of characters to keep, with the blank included. The blanks are at
    // indexes 3 and 7, the last one within 9 is at 7, and so 8 characters stay: "abc def ". With
    // no blank at all the full width is returned, as the next line shows.
    EXPECT_EQ(F_ARBOL_ERRORES::lngCalcularPosicionCorte(QStringLiteral("abc def ghi"), 9), 8);
    EXPECT_EQ(F_ARBOL_ERRORES::lngCalcularPosicionCorte(QString(20, QLatin1Char('x')), 10), 10);
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    arbol.AgregarGrupo(QStringLiteral("G"), QStringLiteral("G"), QString(), true, QStringLiteral("INFORMATIVO"));
    // Under the group each line is indented by 2; "Campo: " puts the text
    // at column 10 (the colon at 7).
    const QString exacta = QString(108, QLatin1Char('a'));                       // 2 + 108 = 110: whole
    const QString palabras = QStringLiteral("palabra ").repeated(20).trimmed();  // 159 characters
    const QString sinBlancos = QString(150, QLatin1Char('b'));
    arbol.booAgregarError(QStringLiteral("G"), exacta, QString(), QString());
    arbol.booAgregarError(QStringLiteral("G"), palabras, QStringLiteral("Campo"), QString());
    arbol.booAgregarError(QStringLiteral("G"), sinBlancos, QString(), QString());
    arbol.booAgregarError(QStringLiteral("G"), QString(110, QLatin1Char('c')) + QStringLiteral(":d"), QString(),
                          QString());
    auto v = Ventana(arbol);
    const QStringList lineas = v->colLineasListado();
    ASSERT_GE(lineas.count(), 8);
    EXPECT_EQ(lineas.at(1), QStringLiteral("  ") + exacta);
    // "  Campo: palabra palabra ...": cut after the last blank within 110.
    const QString larga = QStringLiteral("  Campo: ") + palabras;
    // The prefix takes 9 characters and each word with its blank takes 8. Twelve words reach 9 +
    // 96 = 105, and a thirteenth would end beyond 110, so corte is 105 and the other 63 characters
    // go to the next line.
    const int corte = larga.left(110).lastIndexOf(QLatin1Char(' ')) + 1;
    EXPECT_EQ(lineas.at(2), larga.left(corte));
    EXPECT_EQ(lineas.at(3), QString(9, QLatin1Char(' ')) + larga.mid(corte).trimmed());
    // No blank within the width: cut after 110 characters, continued under
    // the node's indentation.
    EXPECT_EQ(lineas.at(4), QStringLiteral("  ") + sinBlancos.left(108));
    EXPECT_EQ(lineas.at(5), QStringLiteral("  ") + sinBlancos.mid(108));
    // A colon beyond column 104 does not set the continuation column.
    EXPECT_EQ(lineas.at(6), QStringLiteral("  ") + QString(108, QLatin1Char('c')));
    EXPECT_EQ(lineas.at(7), QStringLiteral("  ") + QStringLiteral("cc:d"));
    // The limit holds for continuation lines as well, with their indentation included.
    for (const QString& l : lineas) EXPECT_LE(l.size(), 110) << l.toStdString();
}

// A page takes 78 lines, so 78 groups fill one page and the 79th opens another. The groups have no
// errors, which keeps separator lines out and makes the number of lines equal the number of
// groups. The total in "Página 2/2" must be known when the headers are drawn.
TEST_F(VentanaArbol, SeventyNineLinesPrintOnTwoPages) {
    ScopedMessageRecorder cajas;
    for (int grupos : {78, 79}) {
        clsArbolErrores arbol;
        for (int g = 1; g <= grupos; ++g)
            arbol.AgregarGrupo(QStringLiteral("Grupo %1").arg(g), QStringLiteral("K%1").arg(g), QString(), true,
                               QStringLiteral("INFORMATIVO"));
        auto v = Ventana(arbol);
        EXPECT_EQ(v->colLineasListado().count(), grupos);
        int paginas = 0;
        const QString texto = Imprimir(v.get(), &paginas);
        EXPECT_EQ(paginas, grupos == 78 ? 1 : 2);
        EXPECT_TRUE(texto.contains(grupos == 78 ? QStringLiteral("Página 1/1") : QStringLiteral("Página 2/2")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Grupo %1").arg(grupos)));
    }
    EXPECT_TRUE(cajas.requests().empty());
}

// The window shows the first 1,000 groups and nothing after them; the
// list stops after 5,000 nodes with its truncation line alone; errors the
// tree refused beyond its maximum are not told.
TEST_F(VentanaArbol, TheWindowAndTheListStopAtTheirLimits) {
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    // The cap has to be raised before filling: 1,001 groups of 5 make 5,005 errors, and the usual
    // 500 would run out at the 100th group.
    arbol.lngNumeroMaximoErrores = 6000;
    Llenar(arbol, 1001, 5);  // 6,006 nodes, the last group beyond the window's 1,000
    auto v = Ventana(arbol);
    QTreeWidget* a = Arbol(v.get());
    ASSERT_EQ(a->topLevelItemCount(), 1000);
    EXPECT_EQ(a->topLevelItem(999)->text(0), QStringLiteral("10001000A Núñez, Íñigo 1000"));
    // 6,000 nodes shown: the list ends with the truncation line after the
    // 5,000th.
    const QStringList lineas = v->colLineasListado();
    // The limit counts nodes, not lines. The separators between groups are extra, for if they
    // counted as well each group would use seven and the cut would come long before group 834.
    ASSERT_GE(lineas.count(), 2);
    EXPECT_EQ(lineas.last(), F_ARBOL_ERRORES::kLineaTruncado);
    EXPECT_EQ(lineas.count(F_ARBOL_ERRORES::kLineaTruncado), 1);
    // 833 groups of six nodes, then the 834th group and its first error.
    EXPECT_EQ(lineas.at(lineas.count() - 2),
              QStringLiteral("  Código postal: El código postal no corresponde a la provincia '48001'"));
    EXPECT_EQ(lineas.at(lineas.count() - 3), QStringLiteral("10000834A Núñez, Íñigo 834"));
    EXPECT_TRUE(cajas.requests().empty());

    clsArbolErrores recortado;
    Llenar(recortado, 3, 200);  // 600 errors, 500 kept
    ASSERT_TRUE(recortado.booDemasiadosErrores);
    auto w = Ventana(recortado);
    ASSERT_EQ(Arbol(w.get())->topLevelItemCount(), 3);
    // The first two groups use up 400 of the 500 errors, so the third keeps 100 of its 200. The
    // cap is shared by the whole tree and not set per group.
    EXPECT_EQ(Arbol(w.get())->topLevelItem(2)->childCount(), 100);
    EXPECT_FALSE(Imprimir(w.get()).contains(QStringLiteral("Errores no recogidos")));
}

// A group whose parent key names no group shown cannot be added: the box
// says so and the group and its error lines are left out.
TEST_F(VentanaArbol, AGroupWhoseParentIsNotShownIsReportedAndLeftOut) {
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    {
        // This inner recorder takes the box shown while adding and is gone before the window
        // opens. The outer one then holds nothing but the box from loading the window.
        ScopedMessageRecorder alAgregar;
        arbol.AgregarGrupo(QStringLiteral("Huérfano"), QStringLiteral("H"), QStringLiteral("NADIE"), true,
                           QStringLiteral("GRUPO"));
    }
    // The tree accepts the error because the group does exist in it. Only the window, which needs
    // a parent node to hang the group from, leaves both out.
    arbol.booAgregarError(QStringLiteral("H"), QStringLiteral("No se ve"), QString(), QString());
    Llenar(arbol, 1, 1);
    auto v = Ventana(arbol);
    EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Form Load")});
    EXPECT_EQ(cajas.texts(), QStringList{QStringLiteral("No se encuentra el grupo padre 'NADIE' del grupo 'H'.")});
    QTreeWidget* a = Arbol(v.get());
    ASSERT_EQ(a->topLevelItemCount(), 1);
    EXPECT_EQ(a->topLevelItem(0)->text(0), QStringLiteral("10000001A Núñez, Íñigo 1"));
    // The printed list leaves the group out too, so what is printed matches what is shown.
    EXPECT_EQ(v->colLineasListado(),
              (QStringList{QStringLiteral("10000001A Núñez, Íñigo 1"),
                           QStringLiteral("  Código postal: El código postal no corresponde a la provincia '48001'")}));
}

TEST_F(VentanaArbol, ThePrinterListHoldsTheInstalledPrintersWithTheCurrentOne) {
    clsArbolErrores arbol;
    Llenar(arbol, 1, 1);
    // The selection has to come before the window is created, since the combo box takes the
    // current printer while loading.
    ASSERT_TRUE(platform::Printer::instance().select(platform::Printer::kPdfPrinterName));
    auto v = Ventana(arbol);
    auto* impresoras = prueba_servicios::Control<QComboBox>(v.get(), QStringLiteral("cboImpresoras"));
    EXPECT_EQ(impresoras->count(), platform::Printer::deviceNames().count());
    EXPECT_EQ(impresoras->currentText(), QStringLiteral("PDF"));
    EXPECT_TRUE(prueba_servicios::Control<QPushButton>(v.get(), QStringLiteral("cmdImprimir"))->isEnabled());
}

// The tree is anchored to all four edges and grows with the window, while the exit button keeps
// its size and moves with the bottom right corner. One pixel of tolerance absorbs rounding when
// positions are scaled.
TEST_F(VentanaArbol, ResizingKeepsTheControlsAtTheirDistanceToTheEdges) {
    clsArbolErrores arbol;
    Llenar(arbol, 1, 1);
    auto v = Ventana(arbol);
    QTreeWidget* a = Arbol(v.get());
    auto* salir = prueba_servicios::Control<QPushButton>(v.get(), QStringLiteral("cmd"), 4);
    const QSize antes = a->size();
    const QPoint lugar = salir->pos();
    v->resize(v->width() + 90, v->height() + 60);
    QCoreApplication::processEvents();
    EXPECT_NEAR(a->width(), antes.width() + 90, 1);
    EXPECT_NEAR(a->height(), antes.height() + 60, 1);
    EXPECT_NEAR(salir->x(), lugar.x() + 90, 1);
    EXPECT_NEAR(salir->y(), lugar.y() + 60, 1);
}

class VentanaArbolEuskera : public VentanaArbol {
protected:
    // The constructor runs before SetUp, which reads idioma_ to create the facade. Setting it
    // later would leave the window in the other language.
    VentanaArbolEuskera() { idioma_ = QStringLiteral("E"); }
};

TEST_F(VentanaArbolEuskera, LabelsAndCaptionsAreEuskera) {
    ScopedMessageRecorder cajas;
    clsArbolErrores arbol;
    Llenar(arbol, 2, 3);
    auto v = Ventana(arbol);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Erroreen zerrenda"));
    EXPECT_EQ(prueba_servicios::Control<QPushButton>(v.get(), QStringLiteral("cmd"), 4)->text(),
              QStringLiteral("&Irten"));
    prueba_servicios::Capturar(v.get(), QStringLiteral("F_ARBOL_ERRORES_E"));
    const QString texto = Imprimir(v.get());
    // The labels drawn on the page come from the facade's language as well as the captions. The
    // check after the loop makes sure no Spanish label is mixed in.
    for (const char* etiqueta : {"Data ", "Ordua ", "Orria 1/1", "Eredua 560"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(etiqueta))) << etiqueta;
    EXPECT_FALSE(texto.contains(QStringLiteral("Fecha")));
    EXPECT_TRUE(cajas.requests().empty());
}

}  // namespace
