/*
 * Moves values between the bound controls of one screen and sets of objects, working through the
 * binding rows in Controles. booTransferir does the set-up, the filling, the reading back and the
 * printed lists, choosing by mode what happens to each binding once its effective format is known.
 * Grid lines take a second path: planMEM_GRID works out the formats once, and the plan then serves
 * for as many lines as needed. In both, a binding that fails is reported and the ones after it
 * still run. GestorPantallas must be set before a binding with a named format is used.
 */
#include "screenmgr/clsInterfazPantalla.h"

#include "common/FuncConversionYColecciones.h"
#include "objmgr/clsgestorObjetos.h"
#include "screenmgr/B_Controles.h"
#include "screenmgr/FalloPantallas.h"
#include "screenmgr/FuncConversionPantalla.h"
#include "screenmgr/clsFormato.h"
#include "screenmgr/clsGestorPantallas.h"

namespace screenmgr {
namespace {

const QString kTransferencia = QStringLiteral("Transferencia");

QString columna(const FilaDatos& p_Fila, int p_intPosicion) { return p_Fila.valueAt(p_intPosicion); }

// "INDICE" read as a number: negative for a control outside an array, and
// an empty text as element 0.
std::int32_t lngIndice(const FilaDatos& p_Fila) {
    return FuncConversionYColecciones::lngBAS_MEM_Long(columna(p_Fila, colPAN_INDICE), 0);
}

// Exact comparison, so the name must be in upper case. Only these two generic formats get a digit
// limit in FormatoEfectivo.
bool booGenericoNumerico(const QString& p_strGenerico) {
    return p_strGenerico == QLatin1String("NUMERO") || p_strGenerico == QLatin1String("IMPORTE");
}

}  // namespace

// Expects a fresh p_Fto, because a binding without a format sets only three fields and leaves the
// rest at their defaults. A format name that is not loaded ends the same way: CopiarFormato
// changes nothing, and the zero length and decimals are then filled from the dictionary. Throws
// without a manager, so callers run it guarded.
void clsInterfazPantalla::FormatoEfectivo(const FilaDatos& p_Fila, const objmgr::clsgestorObjetos& p_GestorObjetos,
                                          clsFormato& p_Fto) const {
    const QString objeto = columna(p_Fila, colPAN_OBJETO);
    const QString propiedad = columna(p_Fila, colPAN_PROPIEDAD);
    const QString formato = columna(p_Fila, colPAN_FORMATO);
    if (!formato.isEmpty()) {
        if (!GestorPantallas) throw FalloPantallas(platform::kErrObjectRequired);
        GestorPantallas->CopiarFormato(formato, p_Fto);
        // Zero means "not given" and is completed from the dictionary. Decimals must be settled
        // before the length, which depends on them: a "NUMERO" format with both at 0, where the
        // dictionary gives 8 and 2, ends with 2 decimals and length 9. A length of 6 in the format
        // would stay 6.
        if (p_Fto.lngDecimales == 0) p_Fto.lngDecimales = p_GestorObjetos.intDecimales(objeto, propiedad);
        if (p_Fto.lngLongitud == 0) {
            p_Fto.lngLongitud = p_GestorObjetos.lngNumero(objeto, propiedad);
            // The decimal comma takes a place of its own in the field.
            if (p_Fto.strFormatoGenerico == QLatin1String("NUMERO") && p_Fto.lngDecimales >= 1) p_Fto.lngLongitud += 1;
        }
        // Counts digits only, so it takes the dictionary's number without the place for the comma:
        // 8 in a field of length 9.
        p_Fto.lngNumeroMaximoDigitos =
            booGenericoNumerico(p_Fto.strFormatoGenerico) ? p_GestorObjetos.lngNumero(objeto, propiedad) : 0;
    } else {
        p_Fto.lngLongitud = p_GestorObjetos.lngNumero(objeto, propiedad);
        p_Fto.lngDecimales = p_GestorObjetos.intDecimales(objeto, propiedad);
        p_Fto.lngNumeroMaximoDigitos = 0;
    }
}

// The mode decides which arguments are needed: a form for all but MEM_LIST_, p_Lectura for MEM_PAN
// and MEM_LIST_, p_Escritura for PAN_MEM. False means that at least one binding failed; nothing is
// rolled back, so values already moved by other bindings stay moved.
bool clsInterfazPantalla::booTransferir(QWidget* p_Form, const objmgr::ConjuntoObjetos* p_Lectura,
                                        objmgr::ConjuntoObjetos* p_Escritura,
                                        const objmgr::clsgestorObjetos& p_GestorObjetos, Modo p_intModo,
                                        QString& p_strLinea, const QString& p_strIdioma,
                                        platform::Collection<QString>* p_colValoresListado) {
    bool booFallo = false;
    p_strLinea.clear();
    int intEnlace = 0;
    for (const auto& entrada : Controles) {
        const FilaDatos& fila = entrada.value;
        bool booFalloFila = false;
        QString strTexto;
        // Once a step has failed, the later steps of the same binding are skipped. booFalloFila
        // starts afresh with the next binding, while booFallo lasts to the end and gives the
        // result.
        auto paso = [&](auto&& p) {
            if (booFalloFila) return;
            if (!platform::guardedRun(kTransferencia, p)) booFalloFila = booFallo = true;
        };

        const QString control = columna(fila, colPAN_CONTROL);
        const QString objeto = columna(fila, colPAN_OBJETO);
        const QString propiedad = columna(fila, colPAN_PROPIEDAD);
        const QString tipo = columna(fila, colPAN_TIPOCONTROL);
        const QString alineacion = columna(fila, colPAN_ALINEACION);
        const std::int32_t indice = lngIndice(fila);

        clsFormato fto;
        paso([&] { FormatoEfectivo(fila, p_GestorObjetos, fto); });

        QObject* objControl = nullptr;
        // A list needs no control, which lets MEM_LIST pass a null form. A control that is not
        // found marks the binding as failed, so the steps below leave the null pointer alone.
        if (p_intModo == PAN_INI || p_intModo == MEM_PAN || p_intModo == PAN_MEM) {
            if (!B_Controles::booAsignarControl(p_Form, control, indice, tipo, objControl))
                booFalloFila = booFallo = true;
        }

        switch (p_intModo) {
        case PAN_INI:
            paso([&] {
                B_Controles::InicializarControl(
                    objControl, tipo, alineacion, fto.strFormatoGenerico, fto.booSigno, fto.booMayusculas,
                    fto.lngLongitud, p_GestorObjetos.strDescripcion(objeto, propiedad, p_strIdioma), fto.lngDecimales,
                    fto.lngNumeroMaximoDigitos, fto.booCualquierCaracter, fto.booAlfabeticos, fto.booDigitos,
                    fto.booEspacios, fto.strOtrosCaracteres, fto.strProhibidos);
            });
            break;
        case MEM_PAN:
        case MEM_LIST_:
            paso([&] { strTexto = strTextoEnlace(objeto, propiedad, fto, p_Lectura); });
            // A binding that could not be read keeps its place empty, so the
            // fields of a grid line and a printed row stay in their columns.
            if (p_intModo == MEM_LIST_) {
                // Added outside a step so that it also runs after a failure: with the second of
                // three bindings unreadable, the list gets A, an empty text and C.
                if (p_colValoresListado) p_colValoresListado->add(strTexto);
            } else {
                // Skipped when the value could not be read, so the control keeps what it was
                // showing.
                paso([&] { B_Controles::AsignarValorControl(objControl, tipo, strTexto); });
            }
            break;
        case PAN_MEM:
            paso([&] {
                B_Controles::RecuperarValorControl(objControl, tipo, strTexto);
                // The dictionary's memory type and the effective format together steer the
                // conversion from text. If it throws, the assignment is not reached and the object
                // keeps its old value.
                const QString tipoMemoria = p_GestorObjetos.strTipoMemoria(objeto, propiedad);
                const platform::Value valor = varPAN_MEM(strTexto, tipoMemoria, fto.lngLongitud, fto.lngDecimales,
                                                         fto.strFormatoGenerico, fto.booPuntoComa, fto.booSigno);
                // The instance must already be in the set: a missing object is an error here and
                // is not created.
                objmgr::InstanciaObjeto* instancia = p_Escritura ? p_Escritura->find(objeto) : nullptr;
                if (!instancia)
                    throw FalloPantallas(
                        QStringLiteral("No se encuentra el objeto '%1' entre los valores.").arg(objeto));
                // The object manager shows its own refusal.
                if (!p_GestorObjetos.AsignarValor(objeto, propiedad, valor, *instancia)) booFalloFila = booFallo = true;
            });
            break;
        }
        ++intEnlace;
    }
    return !booFallo;
}

// A null set and an object missing from it both become a null instance, which the overload below
// turns into the same failure. Both overloads throw, so they must be called from a guarded step.
QString clsInterfazPantalla::strTextoEnlace(const QString& p_strObjeto, const QString& p_strPropiedad,
                                            const clsFormato& p_Fto, const objmgr::ConjuntoObjetos* p_Lectura) {
    return strTextoEnlace(p_strObjeto, p_strPropiedad, p_Fto, p_Lectura ? p_Lectura->find(p_strObjeto) : nullptr);
}

QString clsInterfazPantalla::strTextoEnlace(const QString& p_strObjeto, const QString& p_strPropiedad,
                                            const clsFormato& p_Fto, const objmgr::InstanciaObjeto* instancia) {
    if (!instancia)
        throw FalloPantallas(QStringLiteral("No se encuentra el objeto '%1' entre los valores.").arg(p_strObjeto));
    const platform::Value* valor = instancia->find(p_strPropiedad);
    if (!valor)
        throw FalloPantallas(
            QStringLiteral("No se encuentra la propiedad '%1' del objeto '%2'.").arg(p_strPropiedad, p_strObjeto));
    return strMEM_PAN(*valor, p_Fto.lngLongitud, p_Fto.lngDecimales, p_Fto.booMostrarCero,
                      p_Fto.strFormatoGenerico == QLatin1String("CODIGO"), p_Fto.booSeparadoresMiles,
                      p_Fto.strFormatoGenerico, p_Fto.booCerosIZQ, p_Fto.booCerosDER);
}

// Works out formats once for a whole grid instead of once per line. A binding whose format fails
// is reported here and stays in the plan with booValido false, so position i in the plan is still
// column i. The plan is a snapshot: formats loaded later do not reach it.
clsInterfazPantalla::PlanGrid clsInterfazPantalla::planMEM_GRID(const objmgr::clsgestorObjetos& p_GestorObjetos) {
    PlanGrid plan;
    platform::guardedRunSilent([&] {
        plan.Enlaces.reserve(static_cast<std::size_t>(Controles.count()));
        for (const auto& entrada : Controles) {
            const FilaDatos& fila = entrada.value;
            EnlaceGrid enlace;
            enlace.strObjeto = columna(fila, colPAN_OBJETO);
            enlace.strPropiedad = columna(fila, colPAN_PROPIEDAD);
            enlace.booValido =
                platform::guardedRun(kTransferencia, [&] { FormatoEfectivo(fila, p_GestorObjetos, enlace.Fto); });
            plan.Enlaces.push_back(std::move(enlace));
        }
    });
    return plan;
}

// p_fnInstancia gives the instance for an object name, or null, which is reported and leaves the
// field empty. The vector is reset on each call, so one vector can serve many lines. Three
// bindings with the second unreadable give A, an empty text and C.
template <typename Buscar>
void clsInterfazPantalla::CamposGrid(const PlanGrid& p_Plan, Buscar&& p_fnInstancia,
                                     std::vector<QString>& p_Campos) const {
    // A binding that could not be read keeps its place empty, so the
    // fields of a grid line stay in their columns.
    p_Campos.assign(p_Plan.Enlaces.size(), QString());
    for (std::size_t i = 0; i < p_Plan.Enlaces.size(); ++i) {
        const EnlaceGrid& enlace = p_Plan.Enlaces[i];
        if (!enlace.booValido) continue;
        platform::guardedRun(kTransferencia, [&] {
            p_Campos[i] =
                strTextoEnlace(enlace.strObjeto, enlace.strPropiedad, enlace.Fto, p_fnInstancia(enlace.strObjeto));
        });
    }
}

QString clsInterfazPantalla::strMEM_GRID(const PlanGrid& p_Plan, const objmgr::ConjuntoObjetos& p_Valores) const {
    std::vector<QString> campos;
    CamposGrid(
        p_Plan, [&](const QString& p_strObjeto) { return p_Valores.find(p_strObjeto); }, campos);
    QString linea;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        // Separators go between fields only, so n bindings give n - 1 tabs, even where fields are
        // empty.
        if (i > 0) linea += QLatin1Char('\t');
        linea += campos[i];
    }
    return linea;
}

// Fills a line from a single instance, with no set built around it. Bindings to a different object
// fail as they would with a set lacking that object: a message and an empty field.
void clsInterfazPantalla::CamposMEM_GRID(const PlanGrid& p_Plan, const QString& p_strObjeto,
                                         const objmgr::InstanciaObjeto& p_Instancia,
                                         std::vector<QString>& p_Campos) const {
    // The instance answers to its key as a set's find would.
    using Conjunto = objmgr::ConjuntoObjetos;
    // The name is folded once here, not for each binding. A name that counts as no key matches no
    // binding.
    const bool booConClave = !Conjunto::isNoKey(p_strObjeto);
    const QString clave = booConClave ? Conjunto::fold(p_strObjeto) : QString();
    CamposGrid(
        p_Plan,
        [&](const QString& p_strEnlace) -> const objmgr::InstanciaObjeto* {
            const bool booEsSuyo =
                booConClave && !Conjunto::isNoKey(p_strEnlace) && Conjunto::fold(p_strEnlace) == clave;
            return booEsSuyo ? &p_Instancia : nullptr;
        },
        p_Campos);
}

// Builds a plan for this one line. For many lines, make the plan once and call the other overload.
QString clsInterfazPantalla::strMEM_GRID(const objmgr::ConjuntoObjetos& p_Valores,
                                         const objmgr::clsgestorObjetos& p_GestorObjetos, const clsGestorPantallas*,
                                         const QString&) {
    return strMEM_GRID(planMEM_GRID(p_GestorObjetos), p_Valores);
}

// Appends one text per binding to p_colValoresListado without emptying it first. Failures show up
// as messages and empty texts, since no result is returned.
void clsInterfazPantalla::MEM_LIST(const objmgr::ConjuntoObjetos& p_Valores,
                                   const objmgr::clsgestorObjetos& p_GestorObjetos, const clsGestorPantallas*,
                                   const QString& p_strIdioma, platform::Collection<QString>* p_colValoresListado) {
    QString linea;
    platform::guardedRunSilent([&] {
        booTransferir(nullptr, &p_Valores, nullptr, p_GestorObjetos, MEM_LIST_, linea, p_strIdioma,
                      p_colValoresListado);
    });
}

bool clsInterfazPantalla::booPAN_INI(QWidget* p_Form, const objmgr::clsgestorObjetos& p_GestorObjetos,
                                     const QString& p_strIdioma) {
    bool resultado = false;
    QString linea;
    platform::guardedRunSilent([&] {
        resultado = booTransferir(p_Form, nullptr, nullptr, p_GestorObjetos, PAN_INI, linea, p_strIdioma, nullptr);
    });
    return resultado;
}

bool clsInterfazPantalla::booMEM_PAN(QWidget* p_Form, const objmgr::ConjuntoObjetos& p_Valores,
                                     const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma) {
    bool resultado = false;
    QString linea;
    platform::guardedRunSilent([&] {
        resultado = booTransferir(p_Form, &p_Valores, nullptr, p_GestorObjetos, MEM_PAN, linea, p_strIdioma, nullptr);
    });
    return resultado;
}

// The one wrapper that passes a set to write to. The result stays false if the transfer throws.
bool clsInterfazPantalla::booPAN_MEM(QWidget* p_Form, objmgr::ConjuntoObjetos& p_Valores,
                                     const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strIdioma) {
    bool resultado = false;
    QString linea;
    platform::guardedRunSilent([&] {
        resultado =
            booTransferir(p_Form, &p_Valores, &p_Valores, p_GestorObjetos, PAN_MEM, linea, p_strIdioma, nullptr);
    });
    return resultado;
}

bool clsInterfazPantalla::booObtenerControl(QWidget* p_Form, const QString& p_strObjeto, const QString& p_strPropiedad,
                                            QObject*& p_Control) {
    p_Control = nullptr;
    const FilaDatos* fila = nullptr;
    const bool booEncontrada = platform::guardedRun(QStringLiteral("Obtener Control"), [&] {
        if (!GestorPantallas) throw FalloPantallas(platform::kErrObjectRequired);
        // Built by the same method that keyed the row at load time, so case and outer blanks in
        // the names make no difference.
        fila = Controles.find(GestorPantallas->strClaveCampoInterfaz(p_strObjeto, p_strPropiedad));
        if (!fila)
            throw FalloPantallas(
                QStringLiteral("La pantalla '%1' no tiene el control de la propiedad '%2' del objeto '%3'.")
                    .arg(strPantalla, p_strPropiedad, p_strObjeto));
    });
    if (!booEncontrada) return false;
    return B_Controles::booAsignarControl(p_Form, columna(*fila, colPAN_CONTROL), lngIndice(*fila),
                                          columna(*fila, colPAN_TIPOCONTROL), p_Control);
}

}  // namespace screenmgr
