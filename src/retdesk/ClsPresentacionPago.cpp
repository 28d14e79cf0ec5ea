// The payment method of a return with an amount due: the change of it from
// the selection window, the bank-data notice before an internet filing, the
// counts of a selection, and the debt and deferral answers; the error-tree
// group of a return whose declarant fails its checks.
#include "retdesk/ClsPresentacion.h"
#include "retdesk/ClsPresentacionPasos.h"

#include "retdesk/ClsObjGrabarDatosBanco.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/clsDeclaracion.h"
#include "retdesk/clsDeclarante.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/FuncConversionYColecciones.h"
#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "filingmgr/clsGesPresentacion.h"

#include <QCoreApplication>

#include <memory>

namespace retdesk {

namespace {

// The numeric value of a bank-data text (digits only count; "0000" is 0).
std::int64_t lngValorNumerico(const QString& p_strTexto) {
    // A text such as "0049" gives 49; where no whole number results, the answer is 0, the same as
    // for missing bank data.
    return platform::toWholeNumber(platform::leadingNumber(p_strTexto), platform::Rounding::HalfToEven).value_or(0);
}

// The saver a payment-method window stores through; it lives as long as
// the facade points at it, and the facade never keeps a dangling one.
class SaverEnFachada {
public:
    // The facade pointer is set in the body, after both members are built, so a saver that fails
    // to build leaves the facade as it was.
    SaverEnFachada(const ServiciosPrograma& p_Servicios, filingmgr::clsGesPresentacion& p_objGes)
        : ges_(p_objGes),
          saver_(std::make_unique<ClsObjGrabarDatosBanco>(p_Servicios)) {
        ges_.objGrabDatosBanco = saver_.get();
    }
    ~SaverEnFachada() {
        // Clears the pointer only while it still names this saver. Had another saver been
        // registered in the meantime, an unconditional reset would cut that one off.
        if (ges_.objGrabDatosBanco == saver_.get()) ges_.objGrabDatosBanco = nullptr;
    }
    // A copy would mean two destructors answering for one registration, so an instance stays in
    // the scope that created it.
    SaverEnFachada(const SaverEnFachada&) = delete;
    SaverEnFachada& operator=(const SaverEnFachada&) = delete;

private:
    filingmgr::clsGesPresentacion& ges_;
    std::unique_ptr<ClsObjGrabarDatosBanco> saver_;
};

}  // namespace

// Answers true when the window was accepted and also when nothing is due, in which case only a
// message is shown. False stands for a cancelled window or a failed step. The row is only read
// here: its bank data is copied into the window, and a change is stored through the saver, not
// written back to p_Fila.
bool ClsPresentacion::booModificarFormaPago(filingmgr::clsGesPresentacion& p_objGesPresentacion,
                                            FuncColecciones::FilaRegistro& p_Fila) {
    return platform::guardedStep(QStringLiteral("Modificar Forma  Pago"), false, [&] {
        const platform::Currency importe =
            FuncConversionYColecciones::curPAN_MEM(p_Fila.value(QStringLiteral("PARTIDA39")), 2);
        // Zero and negative amounts both skip the window, since there is no payment whose method
        // could be changed.
        if (importe > platform::Currency()) {
            filingmgr::F_CAMBIARFP& ventana = *p_objGesPresentacion.frmCambiarFP;
            // The bank code alone decides the window's starting choice: "0049" starts as direct
            // debit, while "0000" or an empty text does not.
            ventana.booDomiciliacion = lngValorNumerico(p_Fila.value(QStringLiteral("ENTIDAD"))) != 0;
            ventana.strCuenta = p_Fila.value(QStringLiteral("CUENTA"));
            ventana.strEntidad = p_Fila.value(QStringLiteral("ENTIDAD"));
            ventana.strDC = p_Fila.value(QStringLiteral("DC"));
            ventana.strSucursal = p_Fila.value(QStringLiteral("SUCURSAL"));
            ventana.strNif = p_Fila.value(QStringLiteral("NIF"));
            // Must exist before the window is shown and until its answer is read. As a local it is
            // unregistered on every way out of this block, an exception included.
            SaverEnFachada saver(m_Servicios, p_objGesPresentacion);
            ventana.objGesPresentacion = &p_objGesPresentacion;
            p_objGesPresentacion.MostrarFormularioCambiarFP();
            return ventana.booAceptar;
        }
        p_objGesPresentacion.MostrarMensajeSinOpcionCambioFP(QStringLiteral("M_MENSAJE3"));
        return true;
    });
}

namespace presentacion {

// Each row is counted in its own guarded run, so a row that fails is left out of both counts and
// the rest are still counted. The totals therefore need not add up to the number of rows.
void CalcularFormaPago(std::int32_t& p_lngDomiciliacion, std::int32_t& p_lngCartaPago,
                       const FuncColecciones::ColeccionRegistros& p_colDeclaraciones) {
    p_lngDomiciliacion = 0;
    p_lngCartaPago = 0;
    for (const auto& fila : p_colDeclaraciones) {
        platform::guardedRun(QStringLiteral("Calculo Forma Pago"), [&] {
            // This return leaves only the lambda: a row with nothing due is passed over and the
            // loop goes on.
            if (curNumeroInicial(fila.value.value(QStringLiteral("PARTIDA39"))) <= platform::Currency()) return;
            // The test is for blank text, not for the numeric value: "   " counts as a payment
            // document, and "0000" counts as direct debit.
            if (platform::trimBlanks(fila.value.value(QStringLiteral("ENTIDAD"))).isEmpty())
                ++p_lngCartaPago;
            else
                ++p_lngDomiciliacion;
        });
    }
}

// Both answers go into the same declaration instance of the set, the deferral first; if that
// assignment fails, the debt is not assigned either. The caller gets no result, as failures are
// reported within the guarded run.
void AsignarAplazamientoDeuda(const ServiciosPrograma& p_Servicios, objmgr::ConjuntoObjetos& p_Datos,
                              const QString& p_strDeuda, const QString& p_strAplazamiento) {
    platform::guardedRun(QStringLiteral("Asignar Valor Aplazamiento Deuda"), [&] {
        objmgr::InstanciaObjeto* declaracion = p_Datos.find(strObjetoDeclaracion());
        // Thrown inside the guarded run, so a set without a declaration is reported under this
        // step's title and does not reach the caller.
        if (!declaracion) throw FalloPrograma(strTextoNoEnColeccion());
        const objmgr::clsgestorObjetos& gestor = exigir(p_Servicios.goGestorObjetos);
        gestor.AsignarValor(strObjetoDeclaracion(), QStringLiteral("APLAZAMIENTO"), p_strAplazamiento, *declaracion);
        gestor.AsignarValor(strObjetoDeclaracion(), QStringLiteral("DEUDA"), p_strDeuda, *declaracion);
    });
}

void MostrarMensajesError(const ServiciosPrograma& p_Servicios, filingmgr::clsGesPresentacion& p_objGesPresentacion,
                          errmgr::clsListaErrores& p_Lista, const QString& p_strNif, const QString& p_strNombre,
                          std::int32_t p_lngGrupo, const QString& p_strIdioma) {
    platform::guardedRun(QStringLiteral("Mostrar mensajes Error"), [&] {
        // The key ties the findings to their group: group 3 is added as "K_3" and its findings are
        // attached to "K_3" below. Callers need a different number for each return to keep the
        // keys apart.
        const QString clave = QStringLiteral("K_") + QString::number(p_lngGrupo);
        p_objGesPresentacion.objArbolErrores.AgregarGrupo(p_strNif + QLatin1Char(' ') + p_strNombre, clave, QString(),
                                                          true, QStringLiteral("INFORMATIVO"));
        GrupoArbolErrores grupo;
        // The group is already in the tree by now, so a return whose findings cannot be collected
        // still shows its heading, with nothing attached.
        if (!booObtenerColeccion(p_Servicios, p_Lista, p_strIdioma, grupo)) return;
        filingmgr::ColeccionElementosError errores;
        for (const auto& elemento : grupo) {
            filingmgr::ElementoError textos;
            // Flattens each finding to its texts in collection order; their keys are dropped.
            for (const auto& texto : elemento.value) textos << texto.value;
            errores << textos;
        }
        p_objGesPresentacion.objArbolErrores.AgregarColeccionErrores(clave, errores);
    });
}

// Results come back through the two flags. Both stay false when nothing is due or when a step
// fails before the window is answered, so that pair does not prove that the user saw the notice.
// p_booModificado is copied even from a cancelled window, so p_booCancelado has to be looked at
// first.
void booAvisoDatosBancarios(const ServiciosPrograma& p_Servicios, filingmgr::clsGesPresentacion& p_objGesPresentacion,
                            objmgr::ConjuntoObjetos& p_Datos, bool& p_booCancelado, bool& p_booModificado,
                            QWidget* p_frmAvance) {
    // Set outside the guarded run so that each early exit leaves the caller with defined values.
    p_booCancelado = false;
    p_booModificado = false;
    platform::guardedRun(QStringLiteral("Aviso Internet-Datos Bancarios"), [&] {
        const objmgr::clsgestorObjetos& gestor = exigir(p_Servicios.goGestorObjetos);
        objmgr::InstanciaObjeto* declaracion = p_Datos.find(strObjetoDeclaracion());
        objmgr::InstanciaObjeto* declarante = p_Datos.find(strObjetoDeclarante());
        if (!declaracion || !declarante) throw FalloPrograma(strTextoNoEnColeccion());
        const QString d = strObjetoDeclarante();
        platform::Currency importe;
        QString nif;
        gestor.RecuperarValor(strObjetoDeclaracion(), strPartida(39), importe, *declaracion);
        gestor.RecuperarValor(d, QStringLiteral("NIF"), nif, *declarante);
        if (importe <= platform::Currency()) return;
        QString entidad, sucursal, dc, cuenta;
        gestor.RecuperarValor(d, QStringLiteral("ENTIDAD"), entidad, *declarante);
        gestor.RecuperarValor(d, QStringLiteral("SUCURSAL"), sucursal, *declarante);
        gestor.RecuperarValor(d, QStringLiteral("DC"), dc, *declarante);
        gestor.RecuperarValor(d, QStringLiteral("CUENTA"), cuenta, *declarante);
        filingmgr::F_AVISOFORMAPAGO& ventana = *p_objGesPresentacion.frmAvisoCartaPago;
        SaverEnFachada saver(p_Servicios, p_objGesPresentacion);
        ventana.strEntidad = entidad;
        ventana.strSucursal = sucursal;
        ventana.strDC = dc;
        ventana.strCuenta = cuenta;
        ventana.strNif = nif;
        // Here the four parts count together, unlike in booModificarFormaPago: "0000", "0000",
        // "00" and "0" add up to 0 and mean no direct debit, while a single non-zero part is
        // enough to turn it on.
        ventana.booDomiciliacion =
            lngValorNumerico(entidad) + lngValorNumerico(sucursal) + lngValorNumerico(dc) + lngValorNumerico(cuenta) !=
            0;
        ventana.objGesPresentacion = &p_objGesPresentacion;
        p_objGesPresentacion.MostrarFormularioAvisoCartaPago(p_frmAvance);
        // Lets queued events, such as repaints, be handled before the run goes on.
        QCoreApplication::processEvents();
        p_booModificado = ventana.booModificado;
        p_booCancelado = !ventana.booAceptar;
        // Changed bank data reaches the declarant only from an accepted window; after a cancel the
        // set keeps the values read above.
        if (!p_booCancelado && p_booModificado) {
            gestor.AsignarValor(d, QStringLiteral("ENTIDAD"), ventana.strEntidad, *declarante);
            gestor.AsignarValor(d, QStringLiteral("SUCURSAL"), ventana.strSucursal, *declarante);
            gestor.AsignarValor(d, QStringLiteral("DC"), ventana.strDC, *declarante);
            gestor.AsignarValor(d, QStringLiteral("CUENTA"), ventana.strCuenta, *declarante);
        }
    });
}

}  // namespace presentacion

}  // namespace retdesk
