#pragma once
// Programs run as other users of the machine, for the tests of an office
// that shares one folder: the test (run as root) starts each child through
// setpriv with the user's numeric ids (no passwd entry needed), the
// office's group for its members only, and umask 022, the usual default.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <sys/types.h>

namespace testsupport {

struct UsuarioPrueba {
    uid_t uid;       // also the user's own group
    bool enOficina;  // a member of the office's group
};

inline constexpr gid_t kGrupoOficina = 4242;
inline constexpr UsuarioPrueba kAna{4301, true};
inline constexpr UsuarioPrueba kBenat{4302, true};
inline constexpr UsuarioPrueba kCarlos{4303, false};

// Runs `orden` (program and arguments) as `usuario` with `entorno`, from
// "/", and waits for it; killed by SIGKILL after `matarTrasMs` ms when that
// is not negative. Its standard output and error.
QString ejecutarComo(const UsuarioPrueba& usuario, const QProcessEnvironment& entorno, const QStringList& orden,
                     int matarTrasMs = -1);

// The files of `ficheros` that `usuario` can open for reading.
QStringList legiblesPara(const UsuarioPrueba& usuario, const QStringList& ficheros);

// Every file below `carpeta` (hidden ones too), links aside, sorted.
QStringList ficherosBajo(const QString& carpeta);

// Gives `ruta` and everything below it to `uid` (user and group). False on
// the first refusal.
bool darA(const QString& ruta, uid_t uid);

// The status of `ruta` itself (a link's own, never its target's): its
// owner, group, mode and kind. A path that cannot be read fails the test
// and gives all zeros.
struct stat estado(const QString& ruta);

}  // namespace testsupport
