#pragma once
// What the main window does for its backup and restore menus: the backup
// library's entry (clsMenuCopiaSeguridad) does the work, and this object
// lends it the program's shared objects: the network manager for exclusive
// and shared access, the storage object of the working database to close
// and open it, the database converter for a restored database of another
// version, the open child windows, the "PAN" messages and the main
// window's caption.
//
// One per main window, made at the first use of either entry and released
// with the window, so that an entry chosen again while its operation waits
// is refused by the one entry object.
//
// After a restore every open child window that declares an invokable
// method "Refrescar()" is asked to read the working database again; the
// others keep what they show.
//
// When the working database cannot be opened again after a backup or a
// restore (the library has said so in its critical box), the program ends:
// the child windows are closed and the main window closes, which releases
// the shared objects.

#include "backupmgr/InterfazAnfitrionCopia.h"
#include "backupmgr/clsMenuCopiaSeguridad.h"

#include <QObject>
#include <QString>

namespace retdesk {

class Mdi;

class AnfitrionCopia : public QObject, public backupmgr::InterfazAnfitrionCopia {
    Q_OBJECT

public:
    // The main window's host, made the first time it is asked for.
    static AnfitrionCopia& de(Mdi& p_Ventana);

    // The entries "make a backup" and "restore a backup".
    backupmgr::clsMenuCopiaSeguridad::Resultado HacerCopia();
    backupmgr::clsMenuCopiaSeguridad::Resultado RecuperarCopia();

    bool booConectarAccesoExclusivo() override;
    void ConectarAccesoCompartido() override;
    void CerrarBaseDatosTrabajo() override;
    bool booAbrirBaseDatosTrabajo(const QString& p_strRuta) override;
    bool booConvertirBaseDatos(const QString& p_strOrigen, const QString& p_strDestino) override;
    void RefrescarVentanas() override;
    QString strMensaje(int p_intCodigo) override;
    QString strTitulo() override;

private:
    explicit AnfitrionCopia(Mdi& p_Ventana);
    void PrepararMenu();
    // The end of the program after the working database was lost.
    void TerminarSiBaseCerrada();

    Mdi& m_Ventana;
    backupmgr::clsMenuCopiaSeguridad m_Menu{*this};
};

}  // namespace retdesk
