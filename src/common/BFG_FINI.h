#pragma once
// INI values by the file's full path, and the data folder of another of the
// tax body's help programs.

#include "common/platform/ProfileIni.h"

#include <QString>

#include <vector>

namespace BFG_FINI {

// The key's value in the section, trimmed, at most 255 characters; the
// trimmed default when the file, section or key is missing.
QString strLeerValorINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                        const QString& p_strDefecto);
// Writes the key, creating the file and the section as needed. A failed
// write is silent, as the callers expect.
void EscribirValorINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                      const QString& p_strValor);
// Several keys in one rewrite of the file, which ends as writing them one
// after the other would leave it; silent as EscribirValorINI.
void EscribirValoresINI(const QString& p_strFichero, const std::vector<platform::ProfileEntry>& p_colValores);

// The data folder of the help program registered under `p_strPrograma`
// ("QX03", "QJ04", "QH04") in section "PROGRAMAS DE AYUDA" of "KVO.INI" in
// the Windows folder: that program's shared folder ("CarpetaRed") when its
// own INI file `p_strFicheroINI` says it is a network installation, else the
// folder of the program ("/" at the end). "" when it is not registered.
QString strCarpetaProgramaAyuda(const QString& p_strPrograma, const QString& p_strFicheroINI);

// Takes the installation type of the program INI `p_strFicheroINI`
// (section "Instalacion": "TipoInstalacion" "RED" with its "CarpetaRed",
// the main folder when missing) as the rule for the files holding taxpayer
// data (platform/DataFileMode.h): the work folder's group for a network
// installation, owner-only for any other or a missing file.
void AplicarTipoInstalacion(const QString& p_strFicheroINI);

}  // namespace BFG_FINI
