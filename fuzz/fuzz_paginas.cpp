// Page-layout files (the print module's "DEF_IMP.TXT"): loading one and
// asking for its pages and fields.
#include "FuzzSupport.h"

#include "printproc/ClsProcesadorImpresion.h"

void fuzzsupport::prepare() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzzsupport::asFile(data, size, QStringLiteral("DEF_IMP.TXT"));
    printproc::ClsProcesadorImpresion p;
    p.booCargar(file);
    for (std::int16_t i = 1; i <= 3; ++i) {
        const QString pagina = p.strPaginaGrid(i);
        for (std::int32_t c = 1; c <= 3; ++c) (void)p.strCamposGrid(pagina, c);
        (void)p.strCodigoPagina(i);
    }
    return 0;
}
