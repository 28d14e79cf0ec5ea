// The print module's data files: each line taken apart, checked and read
// field by field with the shipped record formats of the data file.
#include "FuzzSupport.h"

#include "common/platform/TextFile.h"
#include "filemgr/clsProcesadorFicheros.h"

namespace {
std::unique_ptr<filemgr::clsProcesadorFicheros> g_formatos;
}

void fuzzsupport::prepare() {
    g_formatos = std::make_unique<filemgr::clsProcesadorFicheros>();
    if (!g_formatos->booFormatos_Cargar(QStringLiteral(RD_SOURCE_DIR "/data/ModImp/_PRN/F_ENT.TXT"))) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzzsupport::asFile(data, size, QStringLiteral("KVODAT.TXT"));
    const std::optional<QStringList> lineas = platform::readTextLines(file);
    if (!lineas) return 0;
    int n = 0;
    for (const QString& linea : *lineas) {
        if (++n > 64) break;
        filemgr::ColeccionDatos datos;
        g_formatos->booDescomponerRegistroDatos(linea, datos);
        filemgr::ColeccionTextos errores;
        g_formatos->booFTO_Validar(linea, errores);
        (void)g_formatos->strFormato(linea);
    }
    return 0;
}
