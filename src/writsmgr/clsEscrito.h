#pragma once
// The design the three public writ classes share (clsRequerimiento,
// clsRectificacion, clsRecurso): the fields the main program sets, the
// person records it hands over, and the operations the library's windows
// and dialogs use to create, number, store, load, prepare and validate the
// writ through its named SQL connections.
//
// Numbering. A writ is numbered when its first part is stored, not when
// its window opens: the first insertion of a writ that has no number yet
// takes the highest "SECUENCIA" of the writ's table plus 1 inside the same
// transaction (the database's write lock held from before the highest
// number is read until the row is in), so two windows, in this process or
// in another, never get one number. Until then lngSecuencia is 0, which no
// stored writ has, so loading a new writ finds nothing and shows the
// defaults, never another writ's rows.
//
// Storing. A part is stored by one statement. A change (UPDATE) that finds
// no row to change is a failed store, reported with the message "CLS" 2: a
// part is never taken for stored when nothing was written.
//
// Persons. A writ's own row keeps its persons as they were stored; the
// address book "PERSONAS" is written too, but loading a writ reads its
// persons from its own row, so a person changed for a later writ leaves the
// earlier writs as they were filed. The person connections are still read
// when a writ is loaded (a writ whose person the address book lacks does
// not load), into a copy that is then dropped.
//
// Every operation catches its own failures, shows them under its title and
// answers failure.

#include "writsmgr/DefinicionEscrito.h"
#include "writsmgr/TiposEscritos.h"
#include "writsmgr/VARGLOBAL.h"

#include <QString>
#include <QWidget>

#include <cstdint>

namespace writsmgr {

class clsEscrito {
public:
    virtual ~clsEscrito();
    clsEscrito(const clsEscrito&) = delete;
    clsEscrito& operator=(const clsEscrito&) = delete;

    // Public fields, set by the main program and by the library's windows.
    bool booPrimeraVez = true;
    std::int32_t lngSecuencia = 0;
    platform::Collection<QString> colConceptos;
    QString strOrgano;
    bool booVariosModelos = false;

    // The persons the main program hands over: the taxpayer's record, or
    // the representative's with p_booRepre.
    void AsignarNIF(const QString& p_strValor, bool p_booRepre = false);
    void AsignarNombre(const QString& p_strValor, bool p_booRepre = false);
    void AsignarDomicilio(const QString& p_strValor, bool p_booRepre = false);
    void AsignarNumero(const QString& p_strValor, bool p_booRepre = false);
    void AsignarPiso(const QString& p_strValor, bool p_booRepre = false);
    void AsignarEscalera(const QString& p_strValor, bool p_booRepre = false);
    void AsignarPuerta(const QString& p_strValor, bool p_booRepre = false);
    void AsignarCPO(const QString& p_strValor, bool p_booRepre = false);
    void AsignarMunicipio(const QString& p_strValor, bool p_booRepre = false);
    void AsignarProvincia(const QString& p_strValor, bool p_booRepre = false);
    void AsignarTelefono(const QString& p_strValor, bool p_booRepre = false);
    void AsignarEmail(const QString& p_strValor, bool p_booRepre = false);

    // ---- Library-internal: the library's windows and dialogs.

    const DefinicionEscrito& Definicion() const { return m_Definicion; }

    // The services the writ, its windows and its dialogs work with: the set
    // the show operation started, for as long as the writ's window is open,
    // or the one a caller handed in (a test). Without one it raises the
    // runtime's "object not set" failure of the procedure that needed it.
    VARGLOBAL::Servicios& objServicios() const;
    void PasarServicios(VARGLOBAL::Servicios& p_Servicios) { m_pServicios = &p_Servicios; }

    // p_colObjeto emptied and filled with a new instance of the writ's
    // object, every property at its default.
    bool booNuevo(InstanciaObjeto& p_colObjeto);
    // Stores one connection from the writ instance of the object set:
    // inserted (p_booAlta) or updated. A person record's duplicate key on
    // insertion is no failure; another duplicate shows "CLS" 1 under "KVO".
    bool booGuardarConexion(ConjuntoObjetos& p_colObjetos, const QString& p_strIdioma, const QString& p_strConexion,
                            bool p_booAlta, bool p_booPersona);
    // Loads the stored writ lngSecuencia into p_colObjetos under the
    // object name, connection by connection; true when everything stored
    // was loaded (a blank tax id ends the load without failure).
    bool booRecuperarEscrito(ConjuntoObjetos& p_colObjetos);
    // The taxpayer's (appellant's) tax id and name in the writ instance.
    void RecuperarDatosIdentificativos(const ConjuntoObjetos& p_colObjetos, QString& p_strNIF, QString& p_strNombre);
    // Adds a person entry (the first value of a key stays) and marks the
    // record as given.
    void AsignarCampo(bool p_booRepre, const QString& p_strClave, const QString& p_strValor);
    // lngSecuencia := the highest stored number plus 1. False, with 0 left,
    // when the highest number cannot be read: a failed read never numbers
    // a writ.
    bool CalcularSecuencia();
    // The values derived for printing: the period's description in the
    // language (the appeal first turns its marks into print marks).
    virtual void TratarDatos(ConjuntoObjetos& p_colObjetos, const QString& p_strIdioma);
    // Validates the writ instance for one screen (or the whole writ, with
    // an empty screen name), shows the first finding and gives the focus to
    // its field on p_frmVentana; true when it may be accepted or printed.
    bool booValidarEscrito(const InstanciaObjeto& p_colDatos, const QString& p_strIdioma, QWidget* p_frmVentana,
                           const QString& p_strPantalla);

    // The person records and whether each was given.
    ColeccionPersona& colContribuyente() { return m_colContribuyente; }
    ColeccionPersona& colRepresentante() { return m_colRepresentante; }
    bool booDatosContribuyente() const { return m_booDatosContribuyente; }
    bool booDatosRepresentante() const { return m_booDatosRepresentante; }

protected:
    explicit clsEscrito(const DefinicionEscrito& p_Definicion);
    // The show operation: starts a set of services of its own, shows the
    // writ's main window with the records given over that set, releases it.
    void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas);

private:
    void Asignar(const QString& p_strTitulo, const char* p_strClave, const QString& p_strValor, bool p_booRepre);

    const DefinicionEscrito& m_Definicion;
    ColeccionPersona m_colContribuyente;
    ColeccionPersona m_colRepresentante;
    bool m_booDatosContribuyente = false;
    bool m_booDatosRepresentante = false;
    VARGLOBAL::Servicios* m_pServicios = nullptr;
};

}  // namespace writsmgr
