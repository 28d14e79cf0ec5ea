/*
 * Sets up one batch run, carries it out and takes it down again, turning the driver's result into
 * the exit status. The message service comes first, so that boxes raised while the driver and the
 * window are built or released still find it.
 */
#include "printmod/Main.h"

#include "printmod/EtapasMI560.h"
#include "printmod/MensajesDesatendidos.h"
#include "progressmgr/clsGestorProgreso.h"
#include "common/BFG_FINI.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace printmod {

QString strLineaComandos(const QStringList& p_colArgumentos) { return p_colArgumentos.mid(1).join(u' '); }

int Main(const QStringList& p_colArgumentos, std::unique_ptr<EtapasMI560> p_Etapas, const QString& p_strCarpetaModulo) {
    std::unique_ptr<platform::MessageService> mensajes;
    if (booPlataformaSinPantalla())
        mensajes = std::make_unique<MensajesDesatendidos>();
    else
        mensajes = platform::makeQtMessageService();
    // Only a raw pointer is handed over; ownership stays with the local mensajes.
    platform::installMessageService(mensajes.get());

    const QString carpeta = p_strCarpetaModulo.isEmpty() ? QCoreApplication::applicationDirPath() : p_strCarpetaModulo;
    // The documents and copies it writes get the installation's file mode,
    // which the main program's INI, in the folder above the module's, says.
    BFG_FINI::AplicarTipoInstalacion(QDir::cleanPath(platform::joinPath(carpeta, QStringLiteral("../retdesk.INI"))));
    auto objMain = std::make_unique<clsMain>(strLineaComandos(p_colArgumentos), carpeta, std::move(p_Etapas));
    auto objProgreso = std::make_unique<progressmgr::clsGestorProgreso>();
    objMain->booRealizarDeclaraciones(*objProgreso);
    // Read while the driver still exists; the status comes from here and not from the answer of
    // booRealizarDeclaraciones.
    const ResultadoEjecucion resultado = objMain->Resultado();
    objProgreso.reset();
    objMain.reset();

    // Withdrawn before mensajes is destroyed on return, so no pointer to a dead service stays
    // installed.
    platform::installMessageService(nullptr);
    return static_cast<int>(resultado);
}

}  // namespace printmod
