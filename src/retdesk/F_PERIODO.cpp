/*
 * Asks for the year and period of a return, either for a new one (booAlta) or to move an existing
 * one. The caller sets strPeriodo, lngEjercicio and the other inputs before the first show; Cargar
 * keeps those two as the old values and empties them, and they then carry the result. On accept a
 * new return just gets the chosen values back, while an existing one is first updated through
 * clsDeclaracion. The period combo shows PERIODOS but the code is taken from CODIGOS at the same
 * position, so both lists must keep the same order.
 */
#include "retdesk/F_PERIODO.h"

#include "retdesk/EjercicioPrograma.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/clsDeclaracion.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/WindowFrame.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace retdesk {

namespace {

using platform::ControlAdapter;

}  // namespace

F_PERIODO::F_PERIODO(const ServiciosPrograma& p_Servicios, QWidget* parent)
    : QDialog(parent),
      m_Servicios(p_Servicios) {
    setObjectName(QStringLiteral("F_PERIODO"));
    platform::setDialogFrame(*this, platform::DialogFrame::FixedWithoutClose);
    setProperty("strPantalla", strNombre);
    setModal(true);
    setWindowTitle(QStringLiteral("PERIODO DE LA DECLARACIÓN_"));
    setFixedSize(ControlAdapter::pixelsFromTwips(4350), ControlAdapter::pixelsFromTwips(2010));

    Fra[0] = new QFrame(this);
    Fra[0]->setObjectName(QStringLiteral("Fra"));
    ControlAdapter::setIndex(Fra[0], 0);
    Fra[0]->setFrameShape(QFrame::StyledPanel);
    platform::placeInTwips(Fra[0], 120, 90, 4110, 1200);

    const char* etiquetas[2] = {"Ejercicio_", "Periodo_"};
    for (int i = 0; i < 2; ++i) {
        lbl[i] = new QLabel(QString::fromUtf8(etiquetas[i]), Fra[0]);
        lbl[i]->setObjectName(QStringLiteral("lbl"));
        ControlAdapter::setIndex(lbl[i], i);
        platform::placeInTwips(lbl[i], 180, i == 0 ? 225 : 705, 1080, 285);
    }
    CboEjercicio = new QComboBox(Fra[0]);
    CboEjercicio->setObjectName(QStringLiteral("CboEjercicio"));
    platform::placeInTwips(CboEjercicio, 1320, 180, 1080, 345);
    CboPeriodo = new QComboBox(Fra[0]);
    CboPeriodo->setObjectName(QStringLiteral("CboPeriodo"));
    platform::placeInTwips(CboPeriodo, 1320, 660, 2580, 345);

    const char* textos[2] = {"&Aceptar_", "&Cancelar_"};
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(textos[i]), this);
        Cmd[i]->setObjectName(QStringLiteral("Cmd"));
        ControlAdapter::setIndex(Cmd[i], i);
        Cmd[i]->setAutoDefault(false);
        platform::placeInTwips(Cmd[i], i == 0 ? 780 : 2310, 1440, 1260, 390);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    Cmd[0]->setDefault(true);

    // A failure here is shown in a box without a title or an icon.
    const auto sinTitulo = [](const platform::Failure& p_Fallo) { platform::showPlain(QString(), p_Fallo.text); };
    // If PERIODOS is missing, the failure is shown and construction goes on, leaving colPeriodos
    // without the entries that Cargar puts in the combo.
    platform::guardedRunReported(sinTitulo, [&] {
        const storemgr::ListaCodigos* periodos = exigir(m_Servicios.Listas).find(QStringLiteral("PERIODOS"));
        if (!periodos) throw FalloPrograma(strTextoNoEnColeccion());
        colPeriodos = *periodos;
    });
}

F_PERIODO::~F_PERIODO() = default;

void F_PERIODO::showEvent(QShowEvent* event) {
    if (!m_booCargada) {
        m_booCargada = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_PERIODO::Cargar() {
    const QString strTitulo = QStringLiteral("Form Load");
    // Each step is guarded on its own, so a failure in one is reported and the next still runs.
    const auto paso = [&](auto&& p_Paso) { platform::guardedRun(strTitulo, p_Paso); };
    paso([&] {
        const auto* definicion = exigir(m_Servicios.goGestorPantallas).Definiciones.find(strNombre);
        if (!definicion || !*definicion) throw FalloPrograma(strTextoNoEnColeccion());
        (*definicion)->booInicializarPantalla(this, strIdioma, false);
    });
    paso([&] {
        CboEjercicio->clear();
        // Both bounds are the same constant, so the combo offers a single year.
        for (std::int32_t lngAño = kEjercicioPrograma; lngAño <= kEjercicioPrograma; ++lngAño) {
            CboEjercicio->addItem(QString::number(lngAño));
            if (!booAlta && lngAño == lngEjercicio) CboEjercicio->setCurrentIndex(CboEjercicio->count() - 1);
        }
        // A return of another year opens with no year selected, so that it is not shown under a
        // year it does not have; the user must choose one before accepting.
        if (booAlta || lngEjercicio != kEjercicioPrograma) CboEjercicio->setCurrentIndex(-1);
    });
    paso([&] {
        CboPeriodo->clear();
        // A language other than "C" gets the DES_EUS texts.
        const bool booCastellano = strIdioma == QLatin1String("C");
        for (const auto& entrada : colPeriodos)
            CboPeriodo->addItem(
                entrada.value.value(booCastellano ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS")));
        CboPeriodo->setCurrentIndex(-1);
    });
    paso([&] {
        // This step must come after the year combo, which still compares with lngEjercicio, and
        // before the search below, which needs strPeriodoAnterior.
        strPeriodoAnterior = strPeriodo;
        lngEjercicioAnterior = lngEjercicio;
        strPeriodo.clear();
        lngEjercicio = 0;
    });
    if (booAlta) {
        paso([&] {
            // A new return belongs to this edition's year whatever today is.
            CboEjercicio->setCurrentIndex(CboEjercicio->findText(QString::number(kEjercicioPrograma)));
        });
        paso([&] {
            // Combo entries count from 0: March gives index 2, the third entry. A month of 0, or a
            // list too short for the month, fails here instead of silently selecting nothing.
            const int intEntrada = dtmHoy.month() - 1;
            if (intEntrada < 0 || intEntrada >= CboPeriodo->count()) throw FalloPrograma(strTextoArgumentoNoValido());
            CboPeriodo->setCurrentIndex(intEntrada);
        });
    } else {
        paso([&] {
            const storemgr::ListaCodigos* codigos = exigir(m_Servicios.Listas).find(QStringLiteral("CODIGOS"));
            if (!codigos) throw FalloPrograma(strTextoNoEnColeccion());
            for (int i = 1; i <= codigos->count(); ++i) {
                // The old period is compared as it stands, blanks included, which fits Cmd_Click
                // handing back DES_CAS untrimmed. Without a match the combo stays with nothing
                // selected.
                if (codigos->at(i)->value(QStringLiteral("DES_CAS")) == strPeriodoAnterior) {
                    // CODIGOS counts from 1 and the combo from 0, so a match at entry 4 selects
                    // index 3. The test covers a combo with fewer entries than CODIGOS.
                    if (i - 1 < CboPeriodo->count()) CboPeriodo->setCurrentIndex(i - 1);
                    break;
                }
            }
        });
    }
}

bool F_PERIODO::booConfirmar(std::int32_t p_lngMensaje) {
    // An answer other than Yes counts as a refusal.
    return platform::showMessage(platform::MessageKind::Plain, windowTitle(),
                                 strObtenerMensaje(m_Servicios, QStringLiteral("CLS"), p_lngMensaje, strIdioma),
                                 platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

void F_PERIODO::reject() {
    // Whatever closes the dialog without command 0 (the cancel button, the
    // Escape key) leaves nothing chosen.
    booAceptar = false;
    lngEjercicio = 0;
    strPeriodo.clear();
    QDialog::reject();
}

void F_PERIODO::Cmd_Click(int p_intIndice) {
    if (p_intIndice == 1) {
        reject();
        return;
    }
    if (p_intIndice != 0) return;
    platform::guardedRun(QStringLiteral("Cmd Click"), [&] {
        booAceptar = false;
        lngEjercicio = 0;
        strPeriodo.clear();
        booAceptar = true;

        bool booNumero = false;
        // With no year selected the text is empty, toInt reports failure, and the click ends in a
        // failure with the dialog still open.
        const std::int32_t lngAño = platform::trimBlanks(CboEjercicio->currentText()).toInt(&booNumero);
        if (!booNumero) throw FalloPrograma(strTextoTiposDistintos());
        const storemgr::ListaCodigos* codigos = exigir(m_Servicios.Listas).find(QStringLiteral("CODIGOS"));
        if (!codigos) throw FalloPrograma(strTextoNoEnColeccion());
        // With no period selected the index is -1 and entry 0 is asked for, which lies outside a
        // list that counts from 1; the test below turns a missing entry into a failure.
        const storemgr::EntradaLista* entrada = codigos->at(CboPeriodo->currentIndex() + 1);
        if (!entrada) throw FalloPrograma(strTextoArgumentoNoValido());
        const QString strCodigo = entrada->value(QStringLiteral("DES_CAS"));
        // Trimmed for the two suffix tests only; strCodigo itself is what gets saved and returned.
        const QString strCodigoLimpio = platform::trimBlanks(strCodigo);

        // Both questions are warnings the user can override. A code ending in T with
        // booGran_Empresa set asks message 5, one ending in M with it unset asks message 6, and
        // other endings pass without a question. Refusing leaves the dialog open with nothing
        // saved.
        if (strCodigoLimpio.endsWith(QLatin1Char('T')) && booGran_Empresa && !booConfirmar(5)) return;
        if (strCodigoLimpio.endsWith(QLatin1Char('M')) && !booGran_Empresa && !booConfirmar(6)) return;

        // For a new return nothing is written here; the caller receives the year and the code.
        if (booAlta) {
            lngEjercicio = lngAño;
            strPeriodo = strCodigo;
            accept();
            return;
        }
        // The update comes first and the results after it: both were emptied above and stay so if
        // it fails, with the dialog open for another try. There is no shortcut for an unchanged
        // year and period, so the update runs then too.
        if (!booActualizarPeriodoEjercicio(strCodigo, strPeriodoAnterior, lngAño, lngEjercicioAnterior, lngContador,
                                           clsDeclaracion::strModeloDePeriodo(strCodigo), strNif))
            return;
        strPeriodo = strCodigo;
        lngEjercicio = lngAño;
        accept();
    });
}

bool F_PERIODO::booActualizarPeriodoEjercicio(const QString& p_strPeriodoNuevo, const QString& p_strPeriodoAnterior,
                                              std::int32_t p_lngEjercicioNuevo, std::int32_t p_lngEjercicioAnterior,
                                              std::int32_t p_lngContador, const QString& p_strModelo,
                                              const QString& p_strNif) {
    // False covers both a failed step and an update that changed nothing; Cmd_Click treats the two
    // alike.
    return platform::guardedStep(QStringLiteral("Update Periodo Ejercicio"), false, [&] {
        bool booSinFila = false;
        if (clsDeclaracion(m_Servicios)
                .booCambiarPeriodoEjercicio(p_strPeriodoNuevo, p_strPeriodoAnterior, p_lngEjercicioNuevo,
                                            p_lngEjercicioAnterior, p_lngContador, p_strModelo, p_strNif, booSinFila))
            return true;
        // The statement runs without error on a row that is no longer there
        // (deleted or changed meanwhile): the user must not be told the
        // return moved when nothing did.
        if (booSinFila)
            platform::showInformation(windowTitle(),
                                      strObtenerMensaje(m_Servicios, QStringLiteral("CLS"), 20, strIdioma));
        return false;
    });
}

}  // namespace retdesk
