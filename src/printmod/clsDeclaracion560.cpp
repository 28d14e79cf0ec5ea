/*
 * Builds a return as a keyed set of four object instances, and later reads such a set back into
 * value maps. booNuevo fills the set through booAgregarObjeto; booObtenerMAC_FIC and
 * booObtenerMAC_IMP look the same four keys up again, so they need a set that booNuevo completed.
 * The file form is gathered in a local map and box table and copied to the caller near the end,
 * while the screen form is written straight into the caller's map.
 */
#include "printmod/clsDeclaracion560.h"

#include "printmod/FalloPRN.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Required.h"

namespace printmod {

namespace {

// The order matters: booObtenerMAC_FIC takes the first three by position, edits a counter, and
// then takes the fourth.
const QString kObjetos[] = {QStringLiteral("DECLARANTE"), QStringLiteral("DEC560"), QStringLiteral("OTROS"),
                            QStringLiteral("XMLIMP")};

QString strTextoClaveDuplicada() {
    return QStringLiteral("Este nombre de clave ya está asociado a un elemento de esta colección");
}

}  // namespace

void clsDeclaracion560::intNumeroDeclaracionProceso(std::int16_t p_intNumero) {
    platform::guardedRun(QStringLiteral("Numero Declaración en Proceso"),
                         [&] { m_intNumeroDeclaracionProceso = p_intNumero; });
}

bool clsDeclaracion560::booNuevo(const objmgr::clsgestorObjetos& p_GestorObjetos, ConjuntoObjetos& p_Declaracion) {
    return platform::guardedStep(QStringLiteral("Nuevo"), false, [&] {
        // Every return holds the same objects: the sets share one index of
        // their names instead of each keeping its own.
        static const ConjuntoObjetos forma = [] {
            // Only the keys of this set count; its instances stay empty. The keys are trimmed and
            // upper-cased as in booAgregarObjeto, so both sides agree on them.
            ConjuntoObjetos f;
            for (const QString& objeto : kObjetos)
                f.add(objmgr::InstanciaObjeto(), platform::upperCase(platform::trimBlanks(objeto)));
            return f;
        }();
        p_Declaracion.shareKeysWith(forma);
        // On a false answer the objects added before the failing one remain in the set.
        for (const QString& objeto : kObjetos)
            if (!booAgregarObjeto(p_GestorObjetos, objeto, p_Declaracion)) return false;
        return true;
    });
}

bool clsDeclaracion560::booAgregarObjeto(const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                         ConjuntoObjetos& p_Declaracion) {
    return platform::guardedStep(QStringLiteral("Agregar Objeto"), false, [&] {
        const QString clave = platform::upperCase(platform::trimBlanks(p_strObjeto));
        objmgr::InstanciaObjeto nuevo;
        // A refused creation is a plain false, whereas a refused key below is raised as a failure
        // with its own text.
        if (!p_GestorObjetos.booCrearObjeto(clave, nuevo)) return false;
        if (!p_Declaracion.add(std::move(nuevo), clave)) throw FalloPRN(strTextoClaveDuplicada());
        return true;
    });
}

bool clsDeclaracion560::booObtenerMAC_FIC(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                          const ConjuntoObjetos& p_Declaracion, filemgr::ColeccionDatos& p_MAC) {
    const QString titulo = QStringLiteral("Obtener MAC FIC");
    // Once set, this flag makes paso skip the steps that follow. A step that answers false sets it
    // just as one that throws does.
    bool fallo = false;
    objmgr::MapaValores mapa;
    objmgr::TablaPartidas tabla;
    auto paso = [&](auto&& accion) {
        if (!fallo && !platform::guardedStep(titulo, false, accion)) fallo = true;
    };
    paso([&] {
        p_MAC.clear();
        return true;
    });
    for (const QString& objeto : {kObjetos[0], kObjetos[1], kObjetos[2]})
        paso([&] {
            return p_GestorObjetos.booObtenerMAC_FIC(platform::requiredItem(p_Declaracion, objeto), objeto, mapa);
        });
    paso([&] {
        const QString otros = QStringLiteral("OTROS");
        QString clave;
        // No counter for this property is not a failure: the step ends well and the map stays as
        // it is.
        if (!p_GestorObjetos.booContador(otros, QStringLiteral("PDF_RESULTADO"),
                                         platform::requiredItem(p_Declaracion, otros), clave))
            return true;
        const QString* texto = mapa.find(clave);
        if (!texto) throw FalloPRN(QStringLiteral("El elemento no existe en la colección: ") + clave);
        // "1.234" becomes "1234". The new text is complete before SustituirValor removes the entry
        // that texto points into. The entry then lies after the values of the first three objects
        // and before those of "XMLIMP".
        SustituirValor(mapa, clave, strEliminarCaracter(*texto, QStringLiteral(".")));
        return true;
    });
    paso([&] {
        return p_GestorObjetos.booObtenerMAC_FIC(platform::requiredItem(p_Declaracion, kObjetos[3]), kObjetos[3], mapa);
    });
    for (const QString& objeto : kObjetos)
        paso([&] {
            return p_GestorObjetos.booObtenerTablaPartidas(platform::requiredItem(p_Declaracion, objeto), objeto,
                                                           tabla);
        });
    // What was gathered reaches the caller's map whatever happened; the box
    // table only when every step succeeded.
    platform::guardedRun(titulo, [&] {
        p_MAC.reserve(p_MAC.count() + mapa.count() + 1);  // and the box table
        for (const auto& e : mapa) p_MAC.add(filemgr::Dato(e.value), e.key);
    });
    paso(
        [&] { return p_MAC.add(filemgr::Dato(filemgr::colDatosDeEntradas(tabla)), QStringLiteral("TABLA_PARTIDAS")); });
    return !fallo;
}

bool clsDeclaracion560::booObtenerMAC_IMP(const objmgr::clsgestorObjetos& p_GestorObjetos,
                                          const ConjuntoObjetos& p_Declaracion, objmgr::MapaValores& p_MAC) {
    return platform::guardedStep(QStringLiteral("Obtener MAC IMP"), false, [&] {
        p_MAC.clear();
        // A stop here leaves the values of the earlier objects in the caller's map.
        for (const QString& objeto : kObjetos)
            if (!p_GestorObjetos.booObtenerMAC_IMP(platform::requiredItem(p_Declaracion, objeto), objeto, p_MAC))
                return false;
        return true;
    });
}

void clsDeclaracion560::SustituirValor(objmgr::MapaValores& p_Coleccion, const QString& p_strClave,
                                       const QString& p_strNuevo) {
    platform::guardedRun(QStringLiteral("Sustituir Valor "), [&] {
        // The removal has to come first, because a key still present would make the add below
        // fail.
        p_Coleccion.remove(p_strClave);
        if (!p_Coleccion.add(p_strNuevo, p_strClave)) throw FalloPRN(strTextoClaveDuplicada());
    });
}

QString clsDeclaracion560::strEliminarCaracter(const QString& p_strTexto, const QString& p_strCaracter) {
    QString resultado;
    platform::guardedRun(QStringLiteral("Eliminar Caracter"), [&] {
        // A blank given as the character is trimmed to an empty text, which equals no character,
        // so nothing is removed. A text of several characters matches nothing either.
        const QString caracter = platform::trimBlanks(p_strCaracter);
        for (const QChar c : p_strTexto)
            if (QString(c) != caracter) resultado += c;
    });
    return resultado;
}

}  // namespace printmod
