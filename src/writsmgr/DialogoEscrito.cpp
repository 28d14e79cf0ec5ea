/*
 * Finds and shows the data-entry dialog asked for by name. booMostrarDialogoEscrito prefers a
 * factory registered through RegistrarDialogoEscrito and otherwise turns to the built-in dialogs,
 * where the name picks both the dialog class and the writ class it needs. Each built-in dialog is
 * a local object: it gets its input, runs modally, and its booAceptar becomes the answer before it
 * is destroyed.
 */
#include "writsmgr/DialogoEscrito.h"

#include "common/platform/Collection.h"
#include "writsmgr/F_CAB_REC.h"
#include "writsmgr/F_CAB_REQ.h"
#include "writsmgr/F_IDENTIFICACION.h"
#include "writsmgr/F_PERSONAS.h"
#include "writsmgr/F_SOL_SUSPENSION.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/clsRectificacion.h"
#include "writsmgr/clsRecurso.h"
#include "writsmgr/clsRequerimiento.h"

namespace writsmgr {

namespace {

// A local static is built at the first call, so a registration made during the start-up of another
// source file finds the registry ready.
platform::Collection<FabricaDialogo>& dialogos() {
    static platform::Collection<FabricaDialogo> d;
    return d;
}

// The writ object as the dialog's own class; a window that hands another
// writ's object gets a box instead of a dialog working on the wrong writ.
template <typename Clase>
Clase& Escrito(const EntradaDialogo& p_Entrada, const QString& p_strDialogo) {
    // The cast gives null both for a writ of another class and for no writ at all, so one test
    // covers both.
    auto* escrito = dynamic_cast<Clase*>(p_Entrada.objEscrito);
    if (!escrito) throw FalloEscritos(QStringLiteral("El escrito no corresponde a la ventana '%1'.").arg(p_strDialogo));
    return *escrito;
}

// Serves dialogs that have strIdioma, booAlta, strModelo and PasarClase. The input is set before
// exec(), which returns once the dialog has closed.
template <typename Dialogo, typename Clase>
bool booCabecera(EntradaDialogo& p_Entrada, const QString& p_strDialogo) {
    Clase& escrito = Escrito<Clase>(p_Entrada, p_strDialogo);
    Dialogo dialogo(p_Entrada.frmPadre);
    dialogo.strIdioma = p_Entrada.strIdioma;
    dialogo.booAlta = p_Entrada.booAlta;
    dialogo.strModelo = p_Entrada.strModelo;
    dialogo.PasarClase(escrito);
    dialogo.exec();
    return dialogo.booAceptar;
}

// The library's own dialogs, shown when no other is registered.
bool booDialogoPropio(const QString& p_strDialogo, EntradaDialogo& p_Entrada) {
    if (p_strDialogo == QLatin1String("F_CAB_REQ"))
        return booCabecera<F_CAB_REQ, clsRequerimiento>(p_Entrada, p_strDialogo);
    if (p_strDialogo == QLatin1String("F_CAB_REC"))
        return booCabecera<F_CAB_REC, clsRectificacion>(p_Entrada, p_strDialogo);
    if (p_strDialogo == QLatin1String("F_IDENTIFICACION"))
        return booCabecera<F_IDENTIFICACION, clsRecurso>(p_Entrada, p_strDialogo);
    if (p_strDialogo == QLatin1String("F_SOL_SUSPENSION")) {
        // The same steps as booCabecera, except that strModelo is not handed on.
        clsRecurso& recurso = Escrito<clsRecurso>(p_Entrada, p_strDialogo);
        F_SOL_SUSPENSION dialogo(p_Entrada.frmPadre);
        dialogo.strIdioma = p_Entrada.strIdioma;
        dialogo.booAlta = p_Entrada.booAlta;
        dialogo.PasarClase(recurso);
        dialogo.exec();
        return dialogo.booAceptar;
    }
    if (p_strDialogo == QLatin1String("F_PERSONAS")) {
        // Any class of writ is accepted here, so no cast catches a null pointer and it is tested
        // before it is dereferenced. strTipo tells the dialog the kind of writ.
        if (!p_Entrada.objEscrito) throw FalloEscritos(QStringLiteral("No se ha indicado el escrito."));
        F_PERSONAS dialogo(p_Entrada.frmPadre);
        dialogo.strIdioma = p_Entrada.strIdioma;
        dialogo.booAlta = p_Entrada.booAlta;
        dialogo.PasarClase(*p_Entrada.objEscrito, p_Entrada.strTipo);
        dialogo.colRecurrente = p_Entrada.colRecurrente;
        dialogo.colRepresentante = p_Entrada.colRepresentante;
        dialogo.exec();
        return dialogo.booAceptar;
    }
    throw FalloEscritos(QStringLiteral("No se encuentra la ventana '%1'.").arg(p_strDialogo));
}

}  // namespace

void RegistrarDialogoEscrito(const QString& p_strDialogo, FabricaDialogo p_Fabrica) {
    // Removing first makes a second registration replace the earlier one; an empty function stops
    // after the removal.
    dialogos().remove(p_strDialogo);
    if (p_Fabrica) dialogos().add(std::move(p_Fabrica), p_strDialogo);
}

bool booMostrarDialogoEscrito(const QString& p_strDialogo, EntradaDialogo& p_Entrada) {
    const FabricaDialogo* fabrica = dialogos().find(p_strDialogo);
    if (!fabrica || !*fabrica) return booDialogoPropio(p_strDialogo, p_Entrada);
    return (*fabrica)(p_Entrada);
}

}  // namespace writsmgr
