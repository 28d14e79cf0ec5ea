#pragma once
// The error tree of a print or filing run: named groups (clsGrupoErrores),
// each with its error items, collected by the filing host and shown in the
// error tree window.
//
// The filing host, once per run:
//     arbol.Inicializar(); arbol.strModelo("560");
//     for every return that fails:
//         arbol.AgregarGrupo(nif + " " + nombre, clave, "", true, "INFORMATIVO");
//         arbol.AgregarColeccionErrores(clave, errores);
//     if any failed: arbol.MostrarVentana(&ges.objGestorMensajes, true);
//
// Keys are stored trimmed and upper-cased; lookups compare without regard
// to case but take the caller's key as given, blanks included. At most
// lngNumeroMaximoErrores errors are kept (500 unless set): the ones beyond
// are dropped silently and set booDemasiadosErrores.

#include "filingmgr/clsGesMSG.h"
#include "filingmgr/clsGrupoErrores.h"

#include <QString>

#include <cstdint>

namespace filingmgr {

class clsArbolErrores {
public:
    clsArbolErrores();
    ~clsArbolErrores();
    clsArbolErrores(const clsArbolErrores&) = delete;
    clsArbolErrores& operator=(const clsArbolErrores&) = delete;

    std::int32_t lngNumErrores = 0;             // errors kept since the last Inicializar
    std::int32_t lngNumeroMaximoErrores = 500;  // not reset by Inicializar
    ColeccionGrupos colErrores;                 // the groups, parents before children
    bool booDemasiadosErrores = false;          // an error was refused by the cap

    void strModelo(const QString& p_strModelo) { m_strModelo = p_strModelo; }
    QString strModelo() const { return m_strModelo; }

    void Inicializar();
    void AgregarGrupo(const QString& p_strTexto, const QString& p_strClave, const QString& p_strClavePadre,
                      bool p_booDesplegado, const QString& p_strTipoGrupo);
    // Completes each item to three texts in place and adds it; stops at the
    // first item that could not be added.
    void AgregarColeccionErrores(const QString& p_strClaveGrupo, ColeccionElementosError& p_colErrores);
    // True when added or refused by the cap; false when the group does not
    // exist (its box shown) or adding failed.
    bool booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion, const QString& p_strCampo,
                         const QString& p_strValor);
    // Shows the window modally when there is a group; removes the empty
    // groups first when asked.
    void MostrarVentana(const clsGesMSG* p_objGesMensajes, bool p_booEliminarNodosVacios = false);
    // Removes every group without child groups and without errors, pass
    // after pass, so that a parent left empty goes too.
    void EliminarNodosVacios(const clsGesMSG* p_objGesMensajes);

private:
    QString m_strModelo;
};

}  // namespace filingmgr
