// INI files and the print module's parameter files (an INI the main program
// writes and a user can edit): the profile functions reading and writing
// one, and the parameter load over the shipped parameter configuration.
#include "FuzzSupport.h"

#include "common/platform/ProfileIni.h"
#include "printmodmgr/clsGestorParametros.h"

namespace {
std::unique_ptr<printmodmgr::clsGestorParametros> g_parametros;
}

void fuzzsupport::prepare() {
    g_parametros = std::make_unique<printmodmgr::clsGestorParametros>();
    if (!g_parametros->booCargar_FicConfiguracion(QStringLiteral(RD_SOURCE_DIR "/data/ModImp/_PRN/PAR_ENTRADA.TXT")))
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzzsupport::asFile(data, size, QStringLiteral("retdesk.INI"));
    for (const char* seccion : {"Instalacion", "Configuracion Red", "Opciones", "PROGRAMAS DE AYUDA"}) {
        const QString s = QString::fromLatin1(seccion);
        (void)platform::hasProfileSection(file, s);
        for (const char* clave : {"PrimeraVez", "TipoInstalacion", "CarpetaRed", "Habilitado", "Idioma"})
            (void)platform::readProfileString(file, s, QString::fromLatin1(clave), QStringLiteral("x"), 256);
    }
    platform::writeProfileString(file, QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"),
                                 QStringLiteral("N"));
    platform::deleteProfileKey(file, QStringLiteral("Opciones"), QStringLiteral("Idioma"));
    bool aceptado = false;
    g_parametros->booCargar_FicParametros(file, aceptado);
    return 0;
}
