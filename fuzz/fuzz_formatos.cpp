// Record-format files (the print module's and the editor's "F_*.TXT"):
// loading one, then taking a record apart and checking it with what loaded.
#include "FuzzSupport.h"

#include "filemgr/clsProcesadorFicheros.h"

void fuzzsupport::prepare() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzzsupport::asFile(data, size, QStringLiteral("F_FUZZ.TXT"));
    filemgr::clsProcesadorFicheros p;
    if (!p.booFormatos_Cargar(file)) return 0;
    for (std::int16_t i = 1; i <= p.colFormatos().count() && i <= 4; ++i) {
        const QString nombre = p.strNombreFormato(i);
        const QString registro = nombre + QString(64, QLatin1Char('0'));
        filemgr::ColeccionDatos datos;
        p.booDescomponerRegistroDatos(registro, datos);
        filemgr::ColeccionTextos errores;
        p.booFTO_Validar(registro, errores);
    }
    return 0;
}
