#include "retdesk/clsGestorRed.h"

#include "retdesk/FalloPrograma.h"

#include "common/BFG_FIC.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace retdesk {
namespace {

const QString kSeccionRed = QStringLiteral("Configuracion Red");
const QString kTablaBloqueos = QStringLiteral("BLOQUEOS");
const QString kCerrojoCarpeta = QStringLiteral("Usuarios.lock");
constexpr int kMaximoUsuarios = 9999;
// The users folder's lock is held for a few system calls at a time; a copy
// that cannot have it within this time takes the answer that risks nothing.
constexpr int kEsperaCerrojoMs = 5000;

// The users folder's own lock, held while a slot is taken or a slot file is
// deleted. Without it a copy could open a slot file, another delete it
// (finding it unlocked) and the first then lock the deleted file: it would
// hold a slot nobody else can see, and the next copy would take the same
// number and delete the first one's locks as stale.
class CerrojoCarpeta {
public:
    explicit CerrojoCarpeta(const QString& p_strCarpeta) {
        const QString ruta = platform::joinPath(p_strCarpeta, kCerrojoCarpeta);
        const QDeadlineTimer limite(kEsperaCerrojoMs);
        while (!m_objCerrojo.acquire(ruta, platform::FileLock::Mode::Exclusive)) {
            if (m_objCerrojo.failure() != platform::FileLock::Failure::Conflict || limite.hasExpired()) return;
            QThread::usleep(200);
        }
    }
    bool booTomado() const { return m_objCerrojo.isHeld(); }
    bool booInseguro() const { return m_objCerrojo.failure() == platform::FileLock::Failure::Unsafe; }

private:
    platform::FileLock m_objCerrojo;
};

QString normalizar(const QString& p_strTexto) { return platform::upperCase(platform::trimBlanks(p_strTexto)); }

// The box of a failure while the configuration is read has no title of its
// own: the message service shows the program's.
const QString kSinTitulo;

}  // namespace

clsGestorRed::clsGestorRed() {
    m_strCarpetaUsuarios = platform::joinPath(platform::mainFolder(), QStringLiteral("_Usuarios"));
    LeerConfiguracionRed();
}

clsGestorRed::~clsGestorRed() {
    platform::guardedRunSilent([&] { Desconectar(); });
    platform::guardedRunSilent([&] { EliminarUsuario(); });
}

bool clsGestorRed::booEsNombreUsuario(const QString& p_strNombre) {
    static const QRegularExpression patron(
        QRegularExpression::anchoredPattern(QStringLiteral("Usuario_[0-9]{4}\\.TXT")),
        QRegularExpression::CaseInsensitiveOption);
    return patron.match(p_strNombre).hasMatch();
}

bool clsGestorRed::booConectado() const { return !m_booHabilitado || m_dbRed.isOpen(); }

bool clsGestorRed::booActivo() const { return !m_booHabilitado || m_objFichero.isHeld(); }

QString clsGestorRed::strCarpetaEnDisco() const { return platform::resolvePath(m_strCarpetaUsuarios); }

// The INI files are read in name order (case ignored): the order in which
// the original's file system listed them, and the same on every machine.
void clsGestorRed::LeerConfiguracionRed() {
    // A failure while reading is a box without an icon.
    const auto sinIcono = [](const platform::Failure& p_Fallo) { platform::showPlain(kSinTitulo, p_Fallo.text); };
    platform::guardedRunReported(sinIcono, [&] {
        QDir carpeta(platform::mainFolder());
        carpeta.setNameFilters({QStringLiteral("*.INI")});
        carpeta.setFilter(QDir::Files | QDir::Readable);
        carpeta.setSorting(QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& fichero : carpeta.entryInfoList()) {
            const QString ruta = fichero.absoluteFilePath();
            const QString habilitado = normalizar(
                platform::readProfileString(ruta, kSeccionRed, QStringLiteral("Habilitado"), QString(), 256));
            if (habilitado != QLatin1String("SI") && habilitado != QLatin1String("NO")) continue;
            m_booHabilitado = habilitado == QLatin1String("SI");
            const QString carpetaUsuarios = platform::trimBlanks(
                platform::readProfileString(ruta, kSeccionRed, QStringLiteral("Carpeta Usuarios"), QString(), 256));
            if (!carpetaUsuarios.isEmpty()) m_strCarpetaUsuarios = platform::toSlashes(carpetaUsuarios);
            m_strFicheroConfiguracion = ruta;
            return;
        }
    });
}

bool clsGestorRed::booInicializar(QString& p_strCarpetaUsuarios) {
    p_strCarpetaUsuarios = platform::trimBlanks(p_strCarpetaUsuarios);
    if (!p_strCarpetaUsuarios.isEmpty()) m_strCarpetaUsuarios = platform::toSlashes(p_strCarpetaUsuarios);
    // An existing folder, the usual case, is no failure.
    BFG_FIC::booCrearCarpeta(m_strCarpetaUsuarios);
    const bool creado =
        platform::guardedStep(QStringLiteral("Crear Usuario"), false, [&] { return booCrearUsuario(); });
    return creado && booActivo();
}

bool clsGestorRed::booCrearUsuario() {
    if (!m_booHabilitado) {
        platform::showMessage(platform::MessageKind::Warning, strTituloPrograma(),
                              QStringLiteral("La Aplicación se ejecutará sin gestión de usuarios en Red.\r\n\r\n"
                                             "Comprobar configuración en: '") +
                                  m_strFicheroConfiguracion + QStringLiteral("'."));
        return true;
    }
    if (m_objFichero.isHeld()) return true;
    const QString carpeta = strCarpetaEnDisco();
    CerrojoCarpeta cerrojo(carpeta);
    if (!cerrojo.booTomado()) {
        QString motivo;
        if (cerrojo.booInseguro())
            motivo = QStringLiteral(" Su archivo de bloqueo '") + platform::joinPath(carpeta, kCerrojoCarpeta) +
                     QStringLiteral(
                         "' es un enlace o no es un archivo corriente: pida a quien administre la carpeta "
                         "que lo borre.");
        throw FalloPrograma(QStringLiteral("No se puede acceder a la carpeta de usuarios '") + carpeta +
                            QStringLiteral("'.") + motivo);
    }
    QStringList rechazados;
    bool tomado = false;
    for (int n = 1; n <= kMaximoUsuarios && !tomado; ++n) {
        const QString nombre = QStringLiteral("Usuario_%1.TXT").arg(n, 4, 10, QLatin1Char('0'));
        tomado = booAbrirFicheroUsuario(nombre);
        if (!tomado && m_objFichero.failure() == platform::FileLock::Failure::Unsafe)
            rechazados << platform::joinPath(carpeta, nombre);
    }
    // A link planted in a slot's place is passed over, never followed; whoever
    // looks after the folder must hear of it.
    if (!rechazados.isEmpty())
        platform::showMessage(platform::MessageKind::Warning, strTituloPrograma(),
                              QStringLiteral("En la carpeta de usuarios hay enlaces o archivos que no son archivos "
                                             "corrientes en el lugar de un archivo de usuario, y el programa no los "
                                             "usa:\r\n") +
                                  rechazados.join(QStringLiteral("\r\n")) +
                                  QStringLiteral("\r\nPida a quien administre la carpeta que los borre."));
    return tomado;
}

bool clsGestorRed::booAbrirFicheroUsuario(const QString& p_strNombre) {
    const QString carpeta = strCarpetaEnDisco();
    // A slot file left in another case by some copy is the same slot.
    QString ruta = platform::findExisting(platform::joinPath(carpeta, p_strNombre));
    if (ruta.isEmpty()) ruta = platform::joinPath(carpeta, p_strNombre);
    if (!m_objFichero.acquire(ruta, platform::FileLock::Mode::Exclusive)) return false;
    m_strUsuario = p_strNombre;
    m_strRutaUsuario = ruta;
    return true;
}

void clsGestorRed::EliminarUsuario() {
    if (!m_objFichero.isHeld()) return;
    {
        CerrojoCarpeta cerrojo(strCarpetaEnDisco());
        // Deleted while still locked, and only under the folder's lock, so
        // that no one can be about to lock it.
        if (cerrojo.booTomado()) QFile::remove(m_strRutaUsuario);
        m_objFichero.release();
    }
    m_strUsuario.clear();
    m_strRutaUsuario.clear();
}

bool clsGestorRed::booConectarAccesoCompartido() { return booConectar(false); }

// This copy's own locks stay in the table until exclusive access is
// granted: a refused request must not leave the declarant whose returns
// are open here free for another copy to lock. Its slot file is held
// throughout, so nobody takes them over meanwhile.
bool clsGestorRed::booConectarAccesoExclusivo() {
    if (booConectar(true, true)) return true;
    booConectar(false, true);
    return false;
}

bool clsGestorRed::booConectar(bool p_booExclusivo, bool p_booConservarBloqueos) {
    if (!m_booHabilitado) return booConectarSinGestion(p_booExclusivo);
    if (!m_objFichero.isHeld()) {
        platform::showInformation(QString(),
                                  QStringLiteral("No se puede conectar si el usuario no está dado de alta."));
        return false;
    }
    const auto desconectar = [&] {
        if (p_booConservarBloqueos)
            m_dbRed.close();
        else
            Desconectar();
    };
    desconectar();
    if (platform::trimBlanks(strBD_RED).isEmpty()) {
        platform::showPlain(
            QString(),
            QStringLiteral("Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"));
        desconectar();
        return false;
    }
    if (!m_dbRed.open(platform::trimBlanks(strBD_RED), p_booExclusivo, false)) {
        desconectar();
        return false;
    }
    if (p_booExclusivo) {
        // Nobody else has the database open, so every row is a dead copy's
        // or this copy's own, which it gives up with the database.
        m_dbRed.execute(QStringLiteral("DELETE FROM \"BLOQUEOS\""));
    } else if (!p_booConservarBloqueos) {
        // Rows under this slot's name were left by an earlier holder of the
        // slot, which is no longer running: the slot is ours.
        BorrarBloqueosUsuario(m_strUsuario);
    }
    return true;
}

// Without user management nothing is written, but the database is held
// open read-only so that another copy's exclusive request sees this one.
// A missing database leaves nothing to coordinate; only another copy's
// conflicting hold refuses.
bool clsGestorRed::booConectarSinGestion(bool p_booExclusivo) {
    m_dbRed.close();
    const QString ruta = platform::trimBlanks(strBD_RED);
    if (ruta.isEmpty() || platform::findExisting(ruta).isEmpty()) return true;
    if (m_dbRed.open(ruta, p_booExclusivo, true)) return true;
    const int numero = m_dbRed.lastError().number();
    return numero != platform::DatabaseError::kFileInUse && numero != platform::DatabaseError::kOpenedExclusively;
}

void clsGestorRed::Desconectar() {
    if (m_dbRed.isOpen() && !m_dbRed.isReadOnly() && !m_strUsuario.isEmpty())
        platform::guardedRunSilent([&] { BorrarBloqueosUsuario(m_strUsuario); });
    m_dbRed.close();
}

void clsGestorRed::BorrarBloqueosUsuario(const QString& p_strUsuario) {
    platform::guardedRunSilent([&] {
        if (p_strUsuario.isEmpty())
            m_dbRed.execute(QStringLiteral("DELETE FROM \"BLOQUEOS\""));
        else
            m_dbRed.execute(QStringLiteral("DELETE FROM \"BLOQUEOS\" WHERE \"USUARIO\" = ?"), {p_strUsuario});
    });
}

bool clsGestorRed::booInsertarBloqueo(const QString& p_strObjeto, const QString& p_strValor) {
    return m_dbRed.execute(
        QStringLiteral("INSERT INTO \"BLOQUEOS\" (\"OBJETO\", \"VALOR\", \"USUARIO\") VALUES (?, ?, ?)"),
        {p_strObjeto, p_strValor, m_strUsuario});
}

bool clsGestorRed::booBloquear(const QString& p_strObjeto, const QString& p_strValor) {
    if (!m_booHabilitado) return true;
    const QString objeto = normalizar(p_strObjeto);
    QString valor = normalizar(p_strValor);
    if (objeto.isEmpty()) {
        // Nothing was locked, so nothing may pass for locked.
        platform::showMessage(platform::MessageKind::Warning, QStringLiteral("Red"),
                              QStringLiteral("Debe especificar el Objeto que desea bloquear."));
        return false;
    }
    if (valor.isEmpty()) valor = QStringLiteral("-");
    if (m_strUsuario.isEmpty()) return false;
    if (booInsertarBloqueo(objeto, valor)) return true;

    const QString titular = strUsuarioBloqueo(objeto, valor);
    if (normalizar(titular) == normalizar(m_strUsuario)) return true;
    if (platform::trimBlanks(titular).isEmpty()) return false;
    if (booUsuarioEnLinea(titular)) return false;
    return booInsertarBloqueo(objeto, valor);
}

QString clsGestorRed::strUsuarioBloqueo(const QString& p_strObjeto, const QString& p_strValor) {
    platform::Snapshot fila = m_dbRed.openSnapshot(
        QStringLiteral("SELECT \"USUARIO\" FROM \"BLOQUEOS\" WHERE \"OBJETO\" = ? AND \"VALOR\" = ?"),
        {p_strObjeto, p_strValor});
    if (!fila.isOpen() || fila.eof()) return QString();
    return fila.value(0);
}

bool clsGestorRed::booUsuarioEnLinea(const QString& p_strUsuario) {
    strUsuarioenLinea.clear();
    const QString nombre = platform::trimBlanks(p_strUsuario);
    // A name that is no slot name can belong to no running copy: its rows
    // go, and no file is looked for under a name that could lead anywhere.
    if (!booEsNombreUsuario(nombre)) {
        BorrarBloqueosUsuario(p_strUsuario);
        return false;
    }
    {
        const QString carpeta = strCarpetaEnDisco();
        CerrojoCarpeta cerrojo(carpeta);
        if (!cerrojo.booTomado()) {
            // Unable to tell: the holder is taken to be running.
            strUsuarioenLinea = p_strUsuario;
            return true;
        }
        const QString ruta = platform::findExisting(platform::joinPath(carpeta, nombre));
        if (!ruta.isEmpty()) {
            platform::FileLock prueba;
            if (!prueba.acquire(ruta, platform::FileLock::Mode::Exclusive)) {
                strUsuarioenLinea = p_strUsuario;
                return true;
            }
            QFile::remove(ruta);
        }
    }
    BorrarBloqueosUsuario(p_strUsuario);
    return false;
}

void clsGestorRed::Desbloquear(const QString& p_strObjeto, const QString& p_strValor) {
    if (!m_booHabilitado || m_strUsuario.isEmpty()) return;
    const QString objeto = normalizar(p_strObjeto);
    const QString valor = normalizar(p_strValor);
    platform::guardedRunSilent([&] {
        if (objeto.isEmpty() && valor.isEmpty()) {
            BorrarBloqueosUsuario(m_strUsuario);
        } else if (!valor.isEmpty()) {
            // Only this copy's row: a copy that failed to take a lock and
            // releases it afterwards must not free another copy's lock.
            m_dbRed.execute(QStringLiteral("DELETE FROM \"BLOQUEOS\" WHERE \"OBJETO\" = ? AND \"VALOR\" = ? "
                                           "AND \"USUARIO\" = ?"),
                            {objeto, valor, m_strUsuario});
        } else {
            m_dbRed.execute(QStringLiteral("DELETE FROM \"BLOQUEOS\" WHERE \"OBJETO\" = ? AND \"USUARIO\" = ?"),
                            {objeto, m_strUsuario});
        }
    });
}

}  // namespace retdesk
