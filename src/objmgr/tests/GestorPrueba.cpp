/*
 * Loads managers from rows held in memory and checks how number getters treat text that holds no
 * whole number. A test builds the odd row, loads it and then hands the manager to the check. The
 * check asks for object O and property P by name, so the row and the check must change together.
 */
#include "objmgr/tests/GestorPrueba.h"

#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

#include <functional>

namespace prueba {

bool cargar(objmgr::clsgestorObjetos& gestor, const std::vector<Propiedad>& filas) {
    // The storage ends with this call, so later getters must answer from what the manager itself
    // kept.
    AlmacenMemoria almacen(filas);
    return gestor.booCargarGestorObjetos(almacen);
}

Propiedad filaColumnasNoNumericas() {
    return {.objeto = "O",
            .orden = "1",
            .campo = "P",
            .num = "doce",
            .contador = "",
            .lonExt = "12x",
            .lonSal = "",
            .contadorAlternativo = "1.234,5"};
}

void comprobarColumnasNoNumericas(const objmgr::clsgestorObjetos& g) {
    struct Case {
        const char* getter;
        std::function<std::int32_t()> leer;
        const char* titulo;
    };
    const Case cases[] = {
        {"lngNumero", [&] { return g.lngNumero(q("O"), q("P")); }, "Longitud del campo"},
        {"lngContador", [&] { return g.lngContador(q("O"), q("P")); }, "Contador"},
        {"lngContadorAlternativo", [&] { return g.lngContadorAlternativo(q("O"), q("P")); }, "Contador"},
        {"lngLongitudExterna", [&] { return g.lngLongitudExterna(q("O"), q("P")); }, "Longitud externa del campo"},
        {"lngLongitudSalida", [&] { return g.lngLongitudSalida(q("O"), q("P")); }, "Longitud salida del campo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.getter);
        // A new recorder for each getter: the one expected title then proves exactly one box.
        platform::ScopedMessageRecorder boxes;
        EXPECT_EQ(c.leer(), 0);
        EXPECT_EQ(boxes.titles(), QStringList{q(c.titulo)});
    }
    platform::ScopedMessageRecorder boxes;
    QString clave = q("sin tocar");
    EXPECT_FALSE(g.booContador(q("O"), q("P"), objmgr::InstanciaObjeto(), clave));
    EXPECT_EQ(clave, q("sin tocar"));
    EXPECT_EQ(boxes.titles(), QStringList{q("Contador")});
}

}  // namespace prueba
