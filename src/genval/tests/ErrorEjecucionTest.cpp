// The validators' error box as the report of the guarded runner: every kind
// of failure reads as "[number]:text" of the runtime's table, and the number
// comes back to the class that records it.
#include "genval/ErrorEjecucion.h"

#include "common/platform/Currency.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

#include <new>

TEST(ErrorEjecucion, TheBoxShowsTheNumberAndTheTableText) {
    struct Caso {
        const char* nombre;
        void (*lanzar)();
        qint32 numero;
        const char* caja;
    };
    const Caso casos[] = {
        {"overflow", [] { throw platform::OverflowError(); }, 6, "[6]:Desbordamiento"},
        {"out of memory", [] { throw std::bad_alloc(); }, 7, "[7]:Memoria insuficiente"},
        {"not a standard failure", [] { throw 42; }, 5, "[5]:Error inesperado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        platform::ScopedMessageRecorder cajas;
        qint32 registrado = 0;
        const auto mostrar = [&](const platform::Failure& f) {
            registrado = genval::mostrarErrorValidacion(QStringLiteral("Get_intDia"), f);
        };
        EXPECT_EQ(platform::guardedStepReported(qint16(-1), mostrar, [&] { return c.lanzar(), qint16(1); }), -1);
        EXPECT_EQ(registrado, c.numero);
        ASSERT_EQ(cajas.requests().size(), 1u);
        EXPECT_EQ(cajas.requests()[0].kind, platform::MessageKind::Information);
        EXPECT_EQ(cajas.titles(), QStringList{QStringLiteral("Get_intDia")});
        EXPECT_EQ(cajas.texts(), QStringList{QString::fromUtf8(c.caja)});
    }
}
