/*
 * Builds the tree of error groups, counts the errors against a cap and prunes empty groups before
 * showing the window. Groups live in one flat collection by key; a parent lists its children by
 * key, and a child names its parent. A parent must therefore be added before its children, and a
 * group before its errors. Pruning has to update both the collection and the parents' lists.
 */
#include "filingmgr/clsArbolErrores.h"

#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/MessageService.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/F_ARBOL_ERRORES.h"
#include "filingmgr/F_AVANCE.h"
#include "filingmgr/FalloPresentacion.h"
#include "filingmgr/clsGesMSG.h"
#include "common/platform/BusyCursor.h"

#include <QCoreApplication>

#include <vector>

namespace filingmgr {
namespace {

// Without a message manager the text is empty, so the progress window can still be used.
QString strMensajeDe(const clsGesMSG* p_objGesMensajes, const QString& p_strCodigo) {
    return p_objGesMensajes ? p_objGesMensajes->strMensaje(p_strCodigo) : QString();
}

}  // namespace

clsArbolErrores::clsArbolErrores() { Inicializar(); }

clsArbolErrores::~clsArbolErrores() {
    // Guarded because an exception leaving a destructor would end the program.
    platform::guardedRunSilent([&] {
        colErrores.clear();
        QCoreApplication::processEvents();
    });
}

// Resets the groups, the count and the cap flag; the model and the maximum stay as the caller set
// them.
void clsArbolErrores::Inicializar() {
    colErrores.clear();
    lngNumErrores = 0;
    booDemasiadosErrores = false;
}

// Normalises both keys, so " a1 " is stored as "A1", and then links the group to its parent. A
// duplicate key is reported and the existing group stays untouched.
void clsArbolErrores::AgregarGrupo(const QString& p_strTexto, const QString& p_strClave, const QString& p_strClavePadre,
                                   bool p_booDesplegado, const QString& p_strTipoGrupo) {
    platform::guardedRunSilent([&] {
        auto grupo = std::make_shared<clsGrupoErrores>();
        grupo->strClave = platform::upperCase(platform::trimBlanks(p_strClave));
        grupo->strClavePadre = platform::upperCase(platform::trimBlanks(p_strClavePadre));
        grupo->booDesplegado = p_booDesplegado;
        grupo->strDescripcion = p_strTexto;
        grupo->strTipoGrupo = p_strTipoGrupo;
        if (colErrores.contains(grupo->strClave) || !colErrores.add(grupo, grupo->strClave)) {
            platform::showInformation(QString(), QStringLiteral("Ya existe un grupo de errores con la clave '") +
                                                     grupo->strClave + QLatin1Char('\''));
            return;
        }
        // An empty parent key makes this a top-level group, with nothing to link.
        if (grupo->strClavePadre.isEmpty()) return;
        std::shared_ptr<clsGrupoErrores>* padre = colErrores.find(grupo->strClavePadre);
        // The group is already in the collection here, so a missing parent is reported but the
        // group stays, unlinked.
        if (!padre || !*padre) {
            platform::showInformation(QString(), QStringLiteral("No se encuentra el grupo padre '") +
                                                     grupo->strClavePadre + QStringLiteral("'."));
            return;
        }
        (*padre)->colHijos.add(grupo->strClave, grupo->strClave);
    });
}

void clsArbolErrores::AgregarColeccionErrores(const QString& p_strClaveGrupo, ColeccionElementosError& p_colErrores) {
    platform::guardedRun(QStringLiteral("AgregarColeccionErrores"), [&] {
        for (ElementoError& elemento : p_colErrores) {
            while (elemento.count() < 3) elemento.append(QString());
            // Errors dropped by the cap count as success, so the loop runs on through the
            // remaining items; only a missing group or a failed add stops it.
            if (!booAgregarError(p_strClaveGrupo, elemento.at(0), elemento.at(1), elemento.at(2))) return;
        }
    });
}

bool clsArbolErrores::booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion,
                                      const QString& p_strCampo, const QString& p_strValor) {
    // Tested before the group is looked up, so once the cap is reached even an unknown key answers
    // true without a message. With a maximum of 500, the 501st error sets the flag.
    if (lngNumErrores >= lngNumeroMaximoErrores) {
        booDemasiadosErrores = true;
        return true;
    }
    std::shared_ptr<clsGrupoErrores>* grupo = colErrores.find(p_strClaveGrupo);
    if (!grupo || !*grupo) {
        platform::showInformation(
            QString(), QStringLiteral("No existe el grupo de errores '") + p_strClaveGrupo + QLatin1Char('\''));
        return false;
    }
    return platform::guardedRun(QStringLiteral("booAgregarError"), [&] {
        (*grupo)->AgregarError(p_strDescripcion, p_strCampo, p_strValor);
        // Counted after the add, so an error that could not be added takes no place under the cap.
        ++lngNumErrores;
    });
}

// Each pass notes the groups that are empty, unlinks them from their parents and then removes
// them. If A holds only B and B is empty, the first pass removes B, the second finds A empty and
// removes it, and the next finds nothing and ends the loop.
void clsArbolErrores::EliminarNodosVacios(const clsGesMSG* p_objGesMensajes) {
    F_AVANCE avance;
    platform::guardedRunSilent([&] {
        avance.strCancelar(strMensajeDe(p_objGesMensajes, QStringLiteral("M_CANCELAR")));
        avance.strTitulo(strMensajeDe(p_objGesMensajes, QStringLiteral("M_GENERANDO_INFORME")));
        avance.lngIncremento = 1;
        avance.lngMaximo = 100000;
        avance.lngMinimo = 1;
        avance.booAutoReverse = true;
        avance.show();
    });
    const QString strEspere = strMensajeDe(p_objGesMensajes, QStringLiteral("M_ESPERE"));
    bool booOtraPasada = true;
    while (booOtraPasada) {
        struct Anotado {
            const clsGrupoErrores* grupo;
            QString clave;
            QString padre;
        };
        // Noted first and removed later, because removing from the collection while iterating over
        // it would upset the loop. The keys are copied, since the group may be destroyed on
        // removal.
        std::vector<Anotado> anotados;
        for (const auto& entrada : colErrores) {
            const clsGrupoErrores& grupo = *entrada.value;
            if (grupo.colHijos.isEmpty() && grupo.colErrores.isEmpty())
                anotados.push_back({&grupo, grupo.strClave, grupo.strClavePadre});
            avance.Avanzar(strEspere);
        }
        if (anotados.empty()) break;
        // A parent that cannot be found is reported; the groups noted still
        // go, and no other pass starts, since this one could not tidy up.
        bool booCorrecto = true;
        for (const Anotado& a : anotados) {
            if (a.padre.isEmpty()) continue;
            // The guarded run stands left of the && so that it is still executed after an earlier
            // failure.
            booCorrecto =
                platform::guardedRun(
                    QStringLiteral("Eliminar Nodos Vacios"),
                    [&] {
                        std::shared_ptr<clsGrupoErrores>* padre = colErrores.find(a.padre);
                        if (!padre || !*padre)
                            throw FalloPresentacion(QStringLiteral("No existe el grupo de errores '%1'.").arg(a.padre));
                        (*padre)->EliminarHijo(a.clave);
                    }) &&
                booCorrecto;
            avance.Avanzar(strEspere);
        }
        for (const Anotado& a : anotados) {
            // The position is searched afresh for each group because every removal shifts the ones
            // behind it; comparing pointers picks out exactly the group noted.
            for (int i = 1; i <= colErrores.count(); ++i)
                if (colErrores.at(i)->get() == a.grupo) {
                    colErrores.removeAt(i);
                    break;
                }
            avance.Avanzar(strEspere);
        }
        booOtraPasada = booCorrecto;
    }
    avance.Descargar(false);
}

void clsArbolErrores::MostrarVentana(const clsGesMSG* p_objGesMensajes, bool p_booEliminarNodosVacios) {
    platform::guardedRunSilent([&] {
        if (colErrores.isEmpty()) return;
        if (p_booEliminarNodosVacios) {
            // Confined to this block so that the busy cursor ends before the modal window opens.
            platform::BusyCursor reloj;
            EliminarNodosVacios(p_objGesMensajes);
        }
        F_ARBOL_ERRORES ventana;
        ventana.objGestorMensajes = p_objGesMensajes;
        // The window works on this object's own collection, not a copy; exec blocks, so the
        // collection outlives the window's use of it.
        ventana.colErrores = &colErrores;
        ventana.strModelo(m_strModelo);
        ventana.exec();
    });
}

}  // namespace filingmgr
