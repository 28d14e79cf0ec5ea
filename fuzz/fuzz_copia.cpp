// Backup files (".KVO"): the header read and checked as the restore does
// before anything is extracted.
#include "FuzzSupport.h"

#include "backupmgr/clsGestorCopiaSeguridad.h"

namespace backupmgr {
// The manager's own hook for code outside it that drives its steps.
struct AccesoPruebasGestorCopia {
    static bool booRecuperarCabeceras(clsGestorCopiaSeguridad& g, const QString& copia) {
        return g.booRecuperarCabeceras(copia);
    }
};
}  // namespace backupmgr

void fuzzsupport::prepare() { QDir().mkpath(fuzzsupport::scratch().filePath(QStringLiteral("trabajo"))); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString file = fuzzsupport::asFile(data, size, QStringLiteral("copia.KVO"));
    backupmgr::clsGestorCopiaSeguridad g;
    g.strClave = QStringLiteral("COP_560/561_2005");
    g.strRuta = fuzzsupport::scratch().filePath(QStringLiteral("trabajo"));
    g.strIdioma = QStringLiteral("C");
    g.booAgregarFichero(QString(), QStringLiteral("TD560W04.mdb"));
    backupmgr::AccesoPruebasGestorCopia::booRecuperarCabeceras(g, file);
    return 0;
}
