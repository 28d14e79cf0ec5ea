#pragma once
// What the main window's entries "make a backup" and "restore a backup" do
// around the backup manager: exclusive access to the network database, the
// working database closed while its file is read or replaced, the manager
// set up, the outcome reported, a restored database of another version
// converted, and the working database opened again.
//
//     backupmgr::clsMenuCopiaSeguridad menu(host);   // host: InterfazAnfitrionCopia
//     menu.strIdioma = language; menu.strCarpetaTrabajo = work folder;
//     menu.strCarpetaPrincipal = main folder;
//     menu.Guardar();     // mnuHacerCS
//     menu.Restaurar();   // mnuRecuperarCS
//
// A restore is reported finished only when the restored database was put
// in place, converted when it had to be, and opened again; on any failure
// after the replacement the previous database is put back from its safety
// copy, opened again, and the failure reported. A working database that
// cannot be opened again at all is reported in a critical box and in the
// result (booBaseDatosAbierta false), for the main window to end the
// program as it does when the database cannot be reopened elsewhere.

#include "backupmgr/InterfazAnfitrionCopia.h"

#include <QString>

namespace backupmgr {

class clsMenuCopiaSeguridad {
public:
    enum class Resultado {
        Hecha,      // the backup was written, or the restore finished
        Cancelada,  // the user cancelled; nothing changed
        Fallida,    // failed and reported; nothing changed (or put back)
        Denegada,   // no exclusive access (message 6), or already running
    };

    explicit clsMenuCopiaSeguridad(InterfazAnfitrionCopia& p_Anfitrion) : m_Anfitrion(p_Anfitrion) {}

    QString strIdioma = QStringLiteral("C");
    QString strCarpetaTrabajo;    // holds "TD560W04.mdb"
    QString strCarpetaPrincipal;  // holds "TD560R04.MDB", "retdesk.INI", "BDV.mdb"

    Resultado Guardar();
    Resultado Restaurar();

    // After the last call: whether the working database is open again, and
    // the backup file written (for Guardar).
    bool booBaseDatosAbierta() const { return m_booBaseDatosAbierta; }
    QString strFicheroCopia() const { return m_strFichero; }

    static QString strClaveCopia();  // "COP_560/561_2005"

private:
    void Mostrar(int p_intMensaje, const QString& p_strDetalle = QString());
    bool booReabrir();

    InterfazAnfitrionCopia& m_Anfitrion;
    bool m_booEnCurso = false;
    bool m_booBaseDatosAbierta = true;
    QString m_strFichero;
};

}  // namespace backupmgr
