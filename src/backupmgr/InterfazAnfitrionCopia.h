#pragma once
// What the main window does for its backup and restore menus
// (clsMenuCopiaSeguridad): the network database's exclusive access, its
// own connection to the working database, the conversion of a restored
// database of another version, its windows, its messages.

#include <QString>

namespace backupmgr {

class InterfazAnfitrionCopia {
public:
    virtual ~InterfazAnfitrionCopia() = default;

    // Exclusive access to the network database (the network manager's
    // booConectarAccesoExclusivo): false while another copy of the program
    // works on the same folder.
    virtual bool booConectarAccesoExclusivo() = 0;
    // Shared access back (booConectarAccesoCompartido).
    virtual void ConectarAccesoCompartido() = 0;
    // Closes the program's connection to the working database (CerrarBD of
    // its storage object).
    virtual void CerrarBaseDatosTrabajo() = 0;
    // Opens it again, shared and writable, from p_strRuta (booConectar):
    // true when it is open.
    virtual bool booAbrirBaseDatosTrabajo(const QString& p_strRuta) = 0;
    // Brings a restored working database to the current version: the
    // database converter with the new table "T_VERSION", the tables
    // "PERSONAS", "DECLARANTES", "DECLARACION560", the empty database
    // "BDV.mdb" of the main folder, and booTranspasarDatos(p_strOrigen, the
    // copy of the restored database; p_strDestino, the working database;
    // version check on). True when it ended well.
    virtual bool booConvertirBaseDatos(const QString& p_strOrigen, const QString& p_strDestino) = 0;
    // After a restore: the open windows read the working database again.
    virtual void RefrescarVentanas() = 0;
    // The text of a message of owner "PAN" in the current language.
    virtual QString strMensaje(int p_intCodigo) = 0;
    // The main window's current caption, the title of the menus' boxes.
    virtual QString strTitulo() = 0;
};

}  // namespace backupmgr
