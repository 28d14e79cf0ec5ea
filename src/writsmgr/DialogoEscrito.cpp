#include "writsmgr/DialogoEscrito.h"

#include "common/platform/Collection.h"
#include "writsmgr/FalloEscritos.h"

namespace writsmgr {

namespace {

platform::Collection<FabricaDialogo>& dialogos() {
    static platform::Collection<FabricaDialogo> d;
    return d;
}

}  // namespace

void RegistrarDialogoEscrito(const QString& p_strDialogo, FabricaDialogo p_Fabrica) {
    dialogos().remove(p_strDialogo);
    if (p_Fabrica) dialogos().add(std::move(p_Fabrica), p_strDialogo);
}

bool booMostrarDialogoEscrito(const QString& p_strDialogo, EntradaDialogo& p_Entrada) {
    const FabricaDialogo* fabrica = dialogos().find(p_strDialogo);
    if (!fabrica || !*fabrica) throw FalloEscritos(QStringLiteral("No se encuentra la ventana '%1'.").arg(p_strDialogo));
    return (*fabrica)(p_Entrada);
}

}  // namespace writsmgr
