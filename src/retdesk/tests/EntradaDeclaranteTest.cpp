// The declarant entry window after a real start-up, typed into with key
// events: a new declarant entered box by box, each box corrected when it is
// left; a change that keeps the tax id locked; every invalid declarant
// refused on Accept with the first error and the focus on its box; a tax id
// already stored refused as soon as its box is left.
#include "retdesk/testing/ArranqueFixture.h"
#include "retdesk/testing/CapturaVentanas.h"
#include "retdesk/testing/MunicipiosPrueba.h"

#include "retdesk/F_DECLARANTE.h"
#include "retdesk/clsDeclarante.h"

#include "common/ctlTextBox.h"
#include "common/platform/FlexGrid.h"
#include "common/platform/JetFunctions.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/WidgetTest.h"
#include "formval/clsGesVal560.h"
#include "screenmgr/F_LISTA.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using retdesk_tests::Arranque;
using testsupport::GuionVentanas;

QString q(const char* s) { return QString::fromUtf8(s); }

using testsupport::teclear;

class EntradaDeclarante : public Arranque {
protected:
    void SetUp() override {
        Arranque::SetUp();
        if (HasFatalFailure()) return;
        retdesk_tests::cargarMunicipiosPrueba(folder_.mainFolder());
        aceptarAviso(*guion_);
        arrancar(*guion_);
        ASSERT_NE(retdesk::Mdi::objVentanaPrincipal(), nullptr);
        // The entry window is driven here directly, not answered.
        guion_.reset();
        ASSERT_TRUE(cajas_.requests().empty()) << cajas_.texts().join(QLatin1Char('\n')).toStdString();
        cajas_.clear();
    }

    void abrir(const QString& p_strNif = QString(), const QString& p_strIdioma = QStringLiteral("C")) {
        ventana_ = std::make_unique<retdesk::F_DECLARANTE>(servicios_);
        ventana_->strIdioma = p_strIdioma;
        // Driven here directly rather than shown modally by the list: the
        // only modal windows are the pick lists it opens, which a script
        // answers.
        ventana_->setModal(false);
        if (!p_strNif.isEmpty()) {
            objmgr::InstanciaObjeto instancia;
            ASSERT_TRUE(retdesk::clsDeclarante(servicios_).booBAS_MEM(instancia, p_strNif));
            ventana_->Datos.add(instancia, q("DECLARANTE"));
        }
        ASSERT_TRUE(testsupport::showAndWait(ventana_.get()));
        QApplication::setActiveWindow(ventana_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana_.get()));
    }

    void entrar(int i) {
        ventana_->txt[i]->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Enters box i, replaces its text by typing, and leaves it.
    void escribir(int i, const QString& p_strTexto) {
        entrar(i);
        ventana_->txt[i]->selectAll();
        QTest::keyClick(ventana_->txt[i], Qt::Key_Delete);
        teclear(ventana_->txt[i], p_strTexto);
        salir();
    }
    void salir() {
        ventana_->cmd[1]->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    QString caja(int i) const { return ventana_->txt[i]->Text(); }

    // A whole valid declarant typed in.
    void teclearValido(const QString& p_strNif) {
        escribir(0, p_strNif);
        escribir(1, q("Ibañez Muñoz Juan"));
        escribir(2, q("cl"));
        escribir(3, q("Mayor"));
        escribir(4, q("12B"));
        escribir(9, q("bizk"));
        escribir(10, q("Bilbao"));
        escribir(11, q("48001"));
        escribir(13, q("1"));
        escribir(14, q("5011"));
    }

    QStringList filas(const QString& p_strSQL) { return retdesk_tests::filasTrabajo(servicios_, p_strSQL); }

    // Presses the "..." button p_intBoton and picks, in the list it opens,
    // the row whose code (p_booPorCodigo) or description is p_strElegido.
    // The rows the list showed, "code|description", come back.
    // With p_strCaptura the list is rendered under that name first.
    QStringList elegir(int p_intBoton, const QString& p_strElegido, bool p_booPorCodigo = false,
                       const QString& p_strCaptura = QString()) {
        QStringList vistas;
        GuionVentanas g;
        g.paso(q("F_LISTA"), [&](QWidget& v) {
            auto& l = static_cast<screenmgr::F_LISTA&>(v);
            if (!p_strCaptura.isEmpty()) retdesk_tests::capturar(l, p_strCaptura);
            int fila = -1;
            for (int r = 0; r < l.grdLista->rows(); ++r) {
                vistas << l.grdLista->textMatrix(r, 0) + u'|' + l.grdLista->textMatrix(r, 1);
                if (l.grdLista->textMatrix(r, p_booPorCodigo ? 0 : 1) == p_strElegido) fila = r;
            }
            if (fila < 0) {
                ADD_FAILURE() << "not in the list: " << p_strElegido.toStdString();
                l.reject();
                return;
            }
            l.grdLista->setCurrentCell(fila, 1);
            QTest::mouseClick(l.cmd[0], Qt::LeftButton);
        });
        ventana_->cmdL[p_intBoton]->click();
        // The window the list closed over is the active one again.
        QApplication::setActiveWindow(ventana_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana_.get()));
        QCoreApplication::processEvents();
        return vistas;
    }

    // Clicks the "..." button p_intBoton as a user does and picks the row
    // whose code is p_strCodigo; the row's description comes back.
    QString elegirConRaton(int p_intBoton, const QString& p_strCodigo) {
        QString descripcion;
        GuionVentanas g;
        g.paso(q("F_LISTA"), [&](QWidget& v) {
            auto& l = static_cast<screenmgr::F_LISTA&>(v);
            for (int r = 0; r < l.grdLista->rows(); ++r) {
                if (l.grdLista->textMatrix(r, 0) != p_strCodigo) continue;
                descripcion = l.grdLista->textMatrix(r, 1);
                l.grdLista->setCurrentCell(r, 1);
                QTest::mouseClick(l.cmd[0], Qt::LeftButton);
                return;
            }
            ADD_FAILURE() << "not in the list: " << p_strCodigo.toStdString();
            l.reject();
        });
        QTest::mouseClick(ventana_->cmdL[p_intBoton], Qt::LeftButton);
        QApplication::setActiveWindow(ventana_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana_.get()));
        QCoreApplication::processEvents();
        return descripcion;
    }

    void borrarDeclarantes() {
        ASSERT_TRUE(servicios_.goInterfazEscritura->Dtb()->execute(q("DELETE FROM DECLARANTES")));
        ASSERT_TRUE(servicios_.goInterfazEscritura->Dtb()->execute(q("DELETE FROM PERSONAS")));
    }

    // The stored declarant passes the declarant checks of a run in either
    // language, with its province as stored.
    void pasaEnAmbasLenguas(const QString& p_strNif, const QString& p_strProvincia) {
        for (const QString& idioma : {q("C"), q("E")}) {
            SCOPED_TRACE(idioma.toStdString());
            objmgr::InstanciaObjeto instancia;
            ASSERT_TRUE(retdesk::clsDeclarante(servicios_).booBAS_MEM(instancia, p_strNif));
            ASSERT_TRUE(
                servicios_.goGestorObjetos->AsignarValor(q("DECLARANTE"), q("PROVINCIA"), p_strProvincia, instancia));
            auto lista = servicios_.goGestorErrores->objCrearListaErrores();
            ASSERT_NE(lista, nullptr);
            servicios_.goGestorValidaciones->strIdioma = idioma;
            EXPECT_TRUE(servicios_.goGestorValidaciones->booValidarDeclarante(instancia, *lista));
        }
    }

    std::unique_ptr<GuionVentanas> guion_ = std::make_unique<GuionVentanas>();
    std::unique_ptr<retdesk::F_DECLARANTE> ventana_;
};

TEST_F(EntradaDeclarante, ANewDeclarantIsTypedCorrectedAndStored) {
    abrir();
    EXPECT_TRUE(ventana_->booAlta());
    EXPECT_TRUE(ventana_->txt[0]->isEnabled());
    // An empty epigraph leaves the description open.
    EXPECT_TRUE(ventana_->txt[15]->isEnabled());

    escribir(0, q("12345678z"));
    EXPECT_EQ(caja(0), q("12345678Z"));
    escribir(2, q("zz"));
    EXPECT_EQ(caja(2), QString());
    escribir(9, q("  bizk"));
    EXPECT_EQ(caja(9), q("BIZKAIA"));
    escribir(9, q("nada"));
    EXPECT_EQ(caja(9), QString());
    escribir(11, q("00000"));
    EXPECT_EQ(caja(11), QString());
    escribir(11, q("48"));
    EXPECT_EQ(caja(11), q("48000"));
    // Four digits are the code with its leading zero, shown as stored.
    escribir(11, q("4801"));
    EXPECT_EQ(caja(11), q("04801"));
    escribir(4, q("0"));
    EXPECT_EQ(caja(4), QString());
    escribir(4, q("12B"));
    EXPECT_EQ(caja(4), q("12"));

    escribir(13, q("0"));
    EXPECT_EQ(caja(14), q("00000"));
    EXPECT_FALSE(ventana_->cmdL[3]->isVisibleTo(ventana_.get()));
    escribir(14, q("12345"));
    EXPECT_EQ(caja(14), q("00000"));
    escribir(13, q("1"));
    EXPECT_TRUE(ventana_->cmdL[3]->isVisibleTo(ventana_.get()));
    EXPECT_EQ(caja(14), QString());
    escribir(14, q("5011"));
    EXPECT_TRUE(caja(15).toUpper().startsWith(q("CONSTRUCCIÓN COMPLETA, REPARACIÓN"))) << caja(15).toStdString();
    escribir(14, q("9999"));
    EXPECT_EQ(caja(14), QString());
    EXPECT_EQ(caja(15), QString());

    teclearValido(q("12345678Z"));
    // Enter moves on and never presses Accept.
    entrar(1);
    QTest::keyClick(ventana_->txt[1], Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ventana_->DatosGrabados.has_value());
    EXPECT_TRUE(ventana_->isVisible());

    ventana_->cmd_Click(0);
    ASSERT_TRUE(ventana_->DatosGrabados.has_value()) << cajas_.texts().join('\n').toStdString();
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(filas(q("SELECT P.NIF, P.NOMBRE, P.SIGLAS, P.PORTAL, P.CP, P.PROVINCIA, P.PRO_COD, D.ACT_CLA, D.ACT_EPI, "
                      "D.GRAN_EMPRESA FROM PERSONAS P JOIN DECLARANTES D ON D.NIF = P.NIF")),
              QStringList{q("12345678Z|IBAÑEZ MUÑOZ JUAN|CL|12|48001|BIZKAIA|48|1|5011|N")});
}

TEST_F(EntradaDeclarante, AChangeKeepsTheTaxIdLockedAndTheNameWhole) {
    abrir();
    teclearValido(q("12345678Z"));
    // The keyboard filter of the box takes no accent or apostrophe; a
    // name that holds them (an imported one) goes through the window whole.
    ventana_->txt[1]->Text(q("IBÁÑEZ O'DONNELL MARÍA"));
    ventana_->cmd_Click(0);
    ASSERT_TRUE(ventana_->DatosGrabados.has_value()) << cajas_.texts().join('\n').toStdString();

    abrir(q("12345678Z"));
    EXPECT_FALSE(ventana_->booAlta());
    EXPECT_FALSE(ventana_->txt[0]->isEnabled());
    EXPECT_EQ(caja(1), q("IBÁÑEZ O'DONNELL MARÍA"));
    EXPECT_EQ(caja(11), q("48001"));
    escribir(3, q("Nueva"));
    ventana_->chk[0]->setChecked(true);
    retdesk_tests::capturar(*ventana_, q("F_DECLARANTE"));
    ventana_->cmd_Click(0);
    ASSERT_TRUE(ventana_->DatosGrabados.has_value()) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(filas(q("SELECT P.CALLE, P.PRO_COD, D.GRAN_EMPRESA FROM PERSONAS P JOIN DECLARANTES D ON D.NIF = P.NIF")),
              QStringList{q("NUEVA|48|S")});
}

TEST_F(EntradaDeclarante, AStoredTaxIdIsRefusedWhenItsBoxIsLeft) {
    abrir();
    teclearValido(q("12345678Z"));
    ventana_->cmd_Click(0);
    ASSERT_TRUE(ventana_->DatosGrabados.has_value());
    // A person row of that tax id without its declarant row is refused too.
    ASSERT_TRUE(servicios_.goInterfazEscritura->Dtb()->execute(q("INSERT INTO PERSONAS (NIF) VALUES ('87654321X')")));
    for (const QString& nif : {q("12345678Z"), q("87654321x")}) {
        abrir();
        cajas_.clear();
        escribir(0, nif);
        ASSERT_EQ(cajas_.requests().size(), 1u) << nif.toStdString();
        EXPECT_EQ(cajas_.requests()[0].title, q("Veltranialdea"));
        EXPECT_EQ(cajas_.requests()[0].text, q("Ya existe un declarante con ese NIF."));
        EXPECT_EQ(caja(0), QString());
        EXPECT_EQ(QApplication::focusWidget(), ventana_->txt[0]);
        // Leaving it empty again says nothing.
        salir();
        EXPECT_EQ(cajas_.requests().size(), 1u);
    }
}

TEST_F(EntradaDeclarante, EveryInvalidBoxIsRefusedOnAcceptWithTheFocusOnIt) {
    const struct {
        int caja;
        const char* valor;
        const char* mensaje;
    } casos[] = {
        {0, "12345678A", "El NIF no es correcto."}, {1, "", "Falta un dato obligatorio."},
        {2, "", "Falta un dato obligatorio."},      {3, "", "Falta un dato obligatorio."},
        {9, "", "Falta un dato obligatorio."},      {10, "", "Falta un dato obligatorio."},
        {11, "", "Falta un dato obligatorio."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caja);
        abrir();
        teclearValido(q("12345678Z"));
        // The tax id's own correction would keep a typed wrong letter.
        if (c.caja == 0)
            ventana_->txt[0]->Text(q(c.valor));
        else
            escribir(c.caja, q(c.valor));
        cajas_.clear();
        ventana_->cmd_Click(0);
        EXPECT_FALSE(ventana_->DatosGrabados.has_value());
        EXPECT_TRUE(ventana_->isVisible());
        ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
        EXPECT_EQ(cajas_.requests()[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(cajas_.requests()[0].title, q("Veltranialdea"));
        EXPECT_TRUE(cajas_.requests()[0].text.contains(q(c.mensaje))) << cajas_.requests()[0].text.toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), ventana_->txt[c.caja]);
        EXPECT_TRUE(filas(q("SELECT NIF FROM PERSONAS")).isEmpty());
    }
}

// A pick list that cannot be offered (its code list missing) says why in
// a box without a title, and the window stays as it was.
TEST_F(EntradaDeclarante, APickListThatFailsSaysWhyInABoxWithoutTitle) {
    ASSERT_TRUE(servicios_.Listas->remove(q("SIGLAS")));
    abrir();
    cajas_.clear();
    QTest::mouseClick(ventana_->cmdL[0], Qt::LeftButton);
    ASSERT_EQ(cajas_.requests().size(), 1u) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(cajas_.requests()[0].title, QString());
    EXPECT_EQ(cajas_.requests()[0].text, q("El elemento no pertenece a la colección"));
    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_EQ(caja(2), QString());
}

TEST_F(EntradaDeclarante, CancelStoresNothing) {
    abrir();
    teclearValido(q("12345678Z"));
    ventana_->cmd_Click(1);
    EXPECT_FALSE(ventana_->DatosGrabados.has_value());
    EXPECT_TRUE(filas(q("SELECT NIF FROM PERSONAS")).isEmpty());
}

// The ten provinces whose Castellano names carry an accent: typed without
// it, typed with it, and picked from the list, in both languages, for a
// person and for a company; the row is stored with its province and code,
// and passes the checks of a run in either language.
TEST_F(EntradaDeclarante, EveryAccentedProvinceIsTypedOrPickedAndStoredInBothLanguages) {
    const struct {
        int codigo;
        const char* cas;
        const char* eus;
        const char* sinAcento;
    } provincias[] = {
        {1, "ÁLAVA", "ARABA", "alava"},        {5, "ÁVILA", "AVILA", "avila"},
        {4, "ALMERÍA", "ALMERIA", "almeria"},  {10, "CÁCERES", "CACERES", "caceres"},
        {11, "CÁDIZ", "CADIZ", "cadiz"},       {12, "CASTELLÓN", "CASTELLO", "castellon"},
        {14, "CÓRDOBA", "CORDOBA", "cordoba"}, {23, "JAÉN", "JAEN", "jaen"},
        {24, "LEÓN", "LEON", "leon"},          {29, "MÁLAGA", "MALAGA", "malaga"},
    };
    enum Modo { Tecleada, ConAcento, Elegida };
    int n = 0;
    for (const auto& p : provincias) {
        for (const QString& idioma : {q("C"), q("E")}) {
            for (const Modo modo : {Tecleada, ConAcento, Elegida}) {
                // An accented Castellano name typed in Euskera becomes the
                // Basque name when the two read the same without accents,
                // and stays as typed, a name of the province, otherwise.
                const bool booCastellano = idioma == QLatin1String("C") ||
                                           (modo == ConAcento && platform::compareSpanish(q(p.cas), q(p.eus)) != 0);
                const QString nombre = q(booCastellano ? p.cas : p.eus);
                SCOPED_TRACE(nombre.toStdString() + " " + idioma.toStdString() + " " + std::to_string(modo));
                const bool booEmpresa = ++n % 2 == 0;
                const QString nif = booEmpresa ? q("B12345674") : q("12345678Z");
                abrir(QString(), idioma);
                teclearValido(nif);
                if (booEmpresa) escribir(1, q("Veltrania Servicios SL"));
                switch (modo) {
                case Tecleada: escribir(9, q(idioma == QLatin1String("C") ? p.sinAcento : p.eus).toLower()); break;
                case ConAcento: escribir(9, q(p.cas).toLower()); break;
                case Elegida:
                    elegir(1, q(idioma == QLatin1String("C") ? p.cas : p.eus));
                    // The pick fills the box at once, and leaving it keeps it.
                    EXPECT_EQ(caja(9), nombre);
                    salir();
                    break;
                }
                EXPECT_EQ(caja(9), nombre);
                cajas_.clear();
                ventana_->cmd_Click(0);
                ASSERT_TRUE(ventana_->DatosGrabados.has_value()) << cajas_.texts().join('\n').toStdString();
                EXPECT_EQ(filas(q("SELECT PROVINCIA, PRO_COD FROM PERSONAS")),
                          QStringList{nombre + u'|' + QString::number(p.codigo)});
                pasaEnAmbasLenguas(nif, nombre);
                borrarDeclarantes();
            }
        }
    }
}

TEST_F(EntradaDeclarante, ThePickListsFillTheirBoxes) {
    abrir();
    teclearValido(q("12345678Z"));

    elegir(0, q("AV"), true);
    EXPECT_EQ(caja(2), q("AV"));
    EXPECT_EQ(ventana_->txt[2]->strCodigo(), q("AV"));
    EXPECT_EQ(ventana_->focusWidget(), ventana_->txt[2]);

    elegir(1, q("CÁDIZ"));
    EXPECT_EQ(caja(9), q("CÁDIZ"));
    EXPECT_EQ(ventana_->txt[9]->strCodigo(), q("11"));
    escribir(11, q("11001"));

    // Section 0 from the list: "000000" until its box is left, an open
    // description and no epigraph list; "00000" after the refresh.
    elegir(4, q("0"), true);
    EXPECT_EQ(caja(13), q("0"));
    EXPECT_EQ(caja(14), q("000000"));
    EXPECT_TRUE(ventana_->txt[15]->isEnabled());
    EXPECT_FALSE(ventana_->cmdL[3]->isVisibleTo(ventana_.get()));
    salir();
    EXPECT_EQ(caja(14), q("00000"));

    elegir(4, q("1"), true);
    EXPECT_EQ(caja(13), q("1"));
    EXPECT_EQ(caja(14), QString());
    EXPECT_EQ(caja(15), QString());
    EXPECT_TRUE(ventana_->cmdL[3]->isVisibleTo(ventana_.get()));
    salir();

    // The epigraph brings its code and its description, and leaving the
    // epigraph box keeps both.
    const QStringList epigrafes = elegir(3, q("5011"), true);
    EXPECT_FALSE(epigrafes.isEmpty());
    EXPECT_EQ(caja(14), q("5011"));
    const QString descripcion = caja(15);
    EXPECT_TRUE(descripcion.toUpper().startsWith(q("CONSTRUCCIÓN COMPLETA"))) << descripcion.toStdString();
    EXPECT_EQ(ventana_->focusWidget(), ventana_->txt[14]);
    salir();
    EXPECT_EQ(caja(14), q("5011"));
    // The description as the declarant holds it: no longer than its field.
    EXPECT_FALSE(caja(15).isEmpty());
    EXPECT_TRUE(descripcion.startsWith(caja(15))) << caja(15).toStdString();

    ventana_->cmd_Click(0);
    ASSERT_TRUE(ventana_->DatosGrabados.has_value()) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(filas(q("SELECT P.SIGLAS, P.PROVINCIA, P.PRO_COD, P.CP, D.ACT_CLA, D.ACT_EPI FROM PERSONAS P "
                      "JOIN DECLARANTES D ON D.NIF = P.NIF")),
              QStringList{q("AV|CÁDIZ|11|11001|1|5011")});
}

// The towns offered are those of the province in its box, by its code, in
// Spanish order; two provinces that share a town's name keep it apart.
TEST_F(EntradaDeclarante, TheMunicipalityListOffersTheTownsOfTheProvinceInItsBox) {
    const auto enOrden = [](const QStringList& p_Vistas, const QStringList& p_Esperadas) {
        QStringList vistas;
        for (const QString& v : p_Vistas)
            if (p_Esperadas.contains(v)) vistas << v;
        return vistas;
    };
    abrir();
    teclearValido(q("12345678Z"));
    // A province typed in part and not yet left counts as the one it
    // completes to.
    entrar(9);
    teclear(ventana_->txt[9], q("bizk"));
    const QStringList bizkaia = elegir(2, q("Getxo"), false, q("F_LISTA_MUNICIPIOS"));
    const QStringList esperadas = {q("001|Abadiño"), q("911|Ajangiz"), q("912|Alonsotegi"),    q("020|Bilbao"),
                                   q("028|Ea"),      q("044|Getxo"),   q("074|Urduña/Orduña"), q("913|Zierbena")};
    EXPECT_EQ(enOrden(bizkaia, esperadas), esperadas);
    EXPECT_FALSE(bizkaia.join(u' ').contains(q("Castejón")));
    EXPECT_EQ(caja(10), q("GETXO"));
    EXPECT_EQ(ventana_->txt[10]->strCodigo(), q("044"));

    for (const auto& [provincia, codigo] : {std::pair{"navarra", "070"}, std::pair{"cuenca", "067"}}) {
        escribir(9, q(provincia));
        escribir(11, q(provincia[0] == 'n' ? "31500" : "16000"));
        const QStringList vistas = elegir(2, q(codigo), true);
        EXPECT_EQ(vistas.filter(q("Castejón")), QStringList{q(codigo) + q("|Castejón")});
        EXPECT_EQ(caja(10), q("CASTEJÓN"));
        EXPECT_EQ(ventana_->txt[10]->strCodigo(), q(codigo));
    }
    salir();
    ventana_->cmd_Click(0);
    ASSERT_TRUE(ventana_->DatosGrabados.has_value()) << cajas_.texts().join('\n').toStdString();
    EXPECT_EQ(filas(q("SELECT MUNICIPIO, PROVINCIA, PRO_COD FROM PERSONAS")), QStringList{q("CASTEJÓN|CUENCA|16")});

    // In Euskera the Basque form of a double name; a town typed by hand
    // stays.
    borrarDeclarantes();
    abrir(QString(), q("E"));
    teclearValido(q("12345678Z"));
    elegir(2, q("Urduña"));
    EXPECT_EQ(caja(10), q("URDUÑA"));
    escribir(10, q("Otro pueblo"));
    EXPECT_EQ(caja(10), q("OTRO PUEBLO"));
    // With no province in its box there is nothing to offer: the province
    // box gets the focus.
    escribir(9, QString());
    ventana_->cmdL[2]->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ventana_->focusWidget(), ventana_->txt[9]);
}

TEST_F(EntradaDeclarante, TheWindowInBothLanguages) {
    for (const QString& idioma : {q("C"), q("E")}) {
        abrir(QString(), idioma);
        teclearValido(q("12345678Z"));
        escribir(9, q("malaga"));
        retdesk_tests::capturar(*ventana_, q("F_DECLARANTE_") + idioma);
        ventana_->cmd_Click(1);
    }
}

// Every pick list leaves its boxes as picked, whichever box the user was
// in when the "..." was clicked, that box's own text typed again (a change
// its leave check sees), and after the picked box is left with Tab; in
// both languages.
TEST_F(EntradaDeclarante, EveryPickStaysWhicheverBoxHadTheFocus) {
    enum Muestra { Codigo, Descripcion, Mayusculas };
    const struct {
        int boton;
        const char* codigo;
        int caja;
        Muestra muestra;
        bool epigrafe;
    } elecciones[] = {
        {0, "AV", 2, Codigo, false}, {1, "20", 9, Descripcion, false}, {2, "044", 10, Mayusculas, false},
        {4, "2", 13, Codigo, false}, {3, "5011", 14, Codigo, true},
    };
    // Every pick button of the window has its row.
    abrir();
    const auto botones = ventana_->findChildren<QPushButton*>(q("cmdL"));
    ASSERT_EQ(static_cast<size_t>(botones.size()), std::size(elecciones));
    for (const QString& idioma : {q("C"), q("E")}) {
        for (const auto& e : elecciones) {
            abrir(QString(), idioma);
            teclearValido(q("12345678Z"));
            for (int f = 0; f < retdesk::F_DECLARANTE::kCajas; ++f) {
                ctlTextBox* foco = ventana_->txt[f];
                if (!foco->isEnabled() || !foco->isVisible()) continue;
                SCOPED_TRACE(idioma.toStdString() + " pick " + std::to_string(e.boton) + " from box " +
                             std::to_string(f));
                QTest::mouseClick(foco, Qt::LeftButton);
                QCoreApplication::processEvents();
                ASSERT_EQ(QApplication::focusWidget(), foco);
                const QString texto = foco->Text();
                foco->selectAll();
                QTest::keyClick(foco, Qt::Key_Delete);
                teclear(foco, texto);
                const QString descripcion = elegirConRaton(e.boton, q(e.codigo));
                ASSERT_FALSE(descripcion.isEmpty());
                const QString esperado = e.muestra == Codigo        ? q(e.codigo)
                                         : e.muestra == Descripcion ? descripcion
                                                                    : descripcion.toUpper();
                EXPECT_EQ(QApplication::focusWidget(), ventana_->txt[e.caja]);
                EXPECT_EQ(caja(e.caja), esperado);
                if (e.epigrafe) {
                    EXPECT_TRUE(descripcion.startsWith(caja(15))) << caja(15).toStdString();
                }
                // Leaving the picked box keeps the pick (a description as
                // long as its field holds).
                QTest::keyClick(ventana_->txt[e.caja], Qt::Key_Tab);
                QCoreApplication::processEvents();
                EXPECT_EQ(caja(e.caja), esperado);
                if (e.epigrafe) {
                    EXPECT_FALSE(caja(15).isEmpty());
                    EXPECT_TRUE(descripcion.startsWith(caja(15))) << caja(15).toStdString();
                }
            }
        }
    }
}

// Alt with a letter that is no access key of the window types nothing; the
// window's own access keys still press their buttons.
TEST_F(EntradaDeclarante, AnAltLetterThatIsNoAccessKeyTypesNothing) {
    abrir();
    entrar(1);
    teclear(ventana_->txt[1], q("RUIZ"));
    for (const Qt::Key tecla : {Qt::Key_O, Qt::Key_X, Qt::Key_Z})
        QTest::keyClick(ventana_->txt[1], tecla, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(ventana_->txt[1]->text(), q("RUIZ"));
    teclear(ventana_->txt[1], q("ABA"));
    EXPECT_EQ(ventana_->txt[1]->text(), q("RUIZABA"));
    // "&Cancelar" closes the window and stores nothing.
    QTest::keyClick(ventana_->txt[1], Qt::Key_C, Qt::AltModifier);
    for (int i = 0; i < 200 && ventana_->isVisible(); ++i) QTest::qWait(5);
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(ventana_->txt[1]->text(), q("RUIZABA"));
    EXPECT_FALSE(ventana_->DatosGrabados.has_value());
}

}  // namespace
