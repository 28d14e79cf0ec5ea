/*
 * Keeps one table of window factories by name for the whole library, and calls the one asked for
 * to build a new window.
 */
#include "writsmgr/VentanaEscrito.h"

#include "common/platform/Collection.h"

namespace writsmgr {

namespace {

platform::Collection<FabricaVentanaEscrito>& fabricas() {
    static platform::Collection<FabricaVentanaEscrito> f;
    return f;
}

}  // namespace

void RegistrarVentanaEscrito(const QString& p_strVentana, FabricaVentanaEscrito p_Fabrica) {
    // The old entry goes first, because a keyed add fails on a key already held.
    fabricas().remove(p_strVentana);
    if (p_Fabrica) fabricas().add(std::move(p_Fabrica), p_strVentana);
}

std::unique_ptr<VentanaEscrito> CrearVentanaEscrito(const QString& p_strVentana) {
    const FabricaVentanaEscrito* fabrica = fabricas().find(p_strVentana);
    return fabrica && *fabrica ? (*fabrica)() : nullptr;
}

}  // namespace writsmgr
