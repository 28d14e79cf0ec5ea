#pragma once
// The network manager: what lets several running copies of the program work
// on one shared work folder.
//
// Each running copy holds one user slot, "Usuario_NNNN.TXT" in the users
// folder ("_Usuarios" of the work folder), the lowest number free. Linux
// lets anyone open or delete a file another process holds open, so "held"
// is an exclusive open-file-description lock on the slot file
// (platform::FileLock): the kernel drops it when the holder ends in any
// way, and a slot whose lock can be taken belongs to nobody. Taking a slot
// and deleting a slot file both happen under the users folder's own lock
// ("Usuarios.lock", never deleted), so that nobody can lock a slot file in
// the instant another deletes it and go on holding a file that is no
// longer there.
//
// Record locks are rows of "BLOQUEOS" in the network database (object,
// value, the holder's slot name); the unique key over object and value
// makes the insert the one atomic step of locking. A lock whose holder's
// slot can be locked is stale and is taken over. Every running copy keeps
// the network database open shared, so an exclusive open succeeds only
// while no other copy runs.
//
// User management can be switched off in section "Configuracion Red" of an
// INI file of the main folder. Locks then always succeed and no slot is
// taken, but the network database is still held open (read only, writing
// nothing) and exclusive access is still refused while another copy holds
// it: switching user management off must not let a backup or restore
// replace the data under a copy that is working on it.
//
// Names read back from the lock table are checked to be slot names before
// any file is touched, and no file outside the users folder is ever
// deleted. Releasing a lock releases only this copy's own rows.

#include "common/platform/Database.h"
#include "common/platform/FileLock.h"

#include <QString>

namespace retdesk {

class clsGestorRed {
public:
    clsGestorRed();   // reads the setting of the main folder's INI files
    ~clsGestorRed();  // removes this copy's locks, closes, gives up the slot
    clsGestorRed(const clsGestorRed&) = delete;
    clsGestorRed& operator=(const clsGestorRed&) = delete;

    QString strBD_RED;          // the network database; set before connecting
    QString strUsuarioenLinea;  // the live holder found by the last online test

    // True when user management is off; otherwise while connected / while a
    // slot is held.
    bool booConectado() const;
    bool booActivo() const;

    // Takes the users folder (trimmed in place; empty keeps the one set)
    // and a user slot. True when a slot is held or user management is off.
    bool booInicializar(QString& p_strCarpetaUsuarios);
    bool booConectarAccesoCompartido();
    // True with the network database held exclusively (no other copy runs,
    // the lock table is empty); otherwise false, connected shared again.
    bool booConectarAccesoExclusivo();
    // Takes the lock on (object, value) for this copy. An empty object is
    // refused with a warning; an empty value is "-".
    bool booBloquear(const QString& p_strObjeto, const QString& p_strValor);
    // Releases this copy's locks: the one of (object, value); every one of
    // the object (empty value); every one (both empty).
    void Desbloquear(const QString& p_strObjeto, const QString& p_strValor);

    // What the manager holds, for the start-up's messages and for tests.
    bool booHabilitado() const { return m_booHabilitado; }
    QString strUsuario() const { return m_strUsuario; }  // the slot name, empty when none
    QString strCarpetaUsuarios() const { return m_strCarpetaUsuarios; }
    QString strFicheroConfiguracion() const { return m_strFicheroConfiguracion; }

    // True for a slot file name: "Usuario_", four digits, ".TXT" (without
    // regard to case), nothing else.
    static bool booEsNombreUsuario(const QString& p_strNombre);

private:
    void LeerConfiguracionRed();
    bool booCrearUsuario();
    bool booAbrirFicheroUsuario(const QString& p_strNombre);
    void EliminarUsuario();
    // p_booConservarBloqueos: this copy's lock rows are neither deleted
    // before connecting nor taken for an earlier holder's on a shared
    // connection (an exclusive request and its way back).
    bool booConectar(bool p_booExclusivo, bool p_booConservarBloqueos = false);
    bool booConectarSinGestion(bool p_booExclusivo);
    void Desconectar();
    void BorrarBloqueosUsuario(const QString& p_strUsuario);
    bool booUsuarioEnLinea(const QString& p_strUsuario);
    QString strUsuarioBloqueo(const QString& p_strObjeto, const QString& p_strValor);
    bool booInsertarBloqueo(const QString& p_strObjeto, const QString& p_strValor);
    // The users folder as it is spelt on disk (or as set, when missing).
    QString strCarpetaEnDisco() const;

    bool m_booHabilitado = true;
    QString m_strFicheroConfiguracion;
    QString m_strCarpetaUsuarios;
    QString m_strUsuario;
    QString m_strRutaUsuario;
    platform::FileLock m_objFichero;
    platform::Database m_dbRed;
};

}  // namespace retdesk
