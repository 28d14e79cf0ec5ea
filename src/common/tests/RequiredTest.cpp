// What a procedure cannot go on without: the object behind any kind of
// pointer, and the item a keyed collection must hold; either missing is a
// RuntimeFailure the procedure's edge reports, never a crash.
#include "common/platform/Required.h"

#include "common/testing/QStringPrinter.h"

#include <QObject>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// The failure a call raised: its number and text; number 0 when none.
template <typename F>
std::pair<int, QString> fallo(F&& llamada) {
    try {
        llamada();
    } catch (const RuntimeFailure& f) {
        return {f.number(), f.text()};
    }
    return {0, QString()};
}

}  // namespace

TEST(Required, TheObjectBehindEveryKindOfPointerOrTheObjectNotSetFailure) {
    int valor = 7;
    auto compartido = std::make_shared<int>(8);
    auto propio = std::make_unique<int>(9);
    QObject objeto;
    objeto.setObjectName(QStringLiteral("objeto"));
    QPointer<QObject> vigilado(&objeto);

    EXPECT_EQ(&required(&valor), &valor);
    EXPECT_EQ(required(compartido), 8);
    EXPECT_EQ(required(propio), 9);
    EXPECT_EQ(required(vigilado).objectName(), QStringLiteral("objeto"));
    // Through the reference the caller changes the object itself.
    required(compartido) = 80;
    EXPECT_EQ(*compartido, 80);

    int* nulo = nullptr;
    std::shared_ptr<int> compartidoNulo;
    std::unique_ptr<int> propioNulo;
    QPointer<QObject> borrado;
    {
        QObject breve;
        borrado = &breve;
    }
    const auto sinObjeto = std::pair<int, QString>{kErrObjectNotSet, runtimeErrorText(kErrObjectNotSet)};
    EXPECT_EQ(fallo([&] { required(nulo); }), sinObjeto);
    EXPECT_EQ(fallo([&] { required(compartidoNulo); }), sinObjeto);
    EXPECT_EQ(fallo([&] { required(propioNulo); }), sinObjeto);
    EXPECT_EQ(fallo([&] { required(borrado); }), sinObjeto);
}

TEST(Required, TheItemUnderItsKeyOrAFailureNamingTheKey) {
    Collection<int> elementos;
    ASSERT_TRUE(elementos.add(1, QStringLiteral("UNO")));
    ASSERT_TRUE(elementos.add(2, QStringLiteral("Ñandú")));
    // Keys compare as the collection compares them.
    EXPECT_EQ(requiredItem(elementos, QStringLiteral("uno")), 1);
    EXPECT_EQ(requiredItem(elementos, QStringLiteral("ÑANDÚ")), 2);
    requiredItem(elementos, QStringLiteral("UNO")) = 10;
    EXPECT_EQ(*elementos.find(QStringLiteral("UNO")), 10);
    const Collection<int>& soloLectura = elementos;
    EXPECT_EQ(requiredItem(soloLectura, QStringLiteral("UNO")), 10);

    for (const QString& clave : {QStringLiteral("TRES"), QString()}) {
        SCOPED_TRACE(clave.toStdString());
        const auto [numero, texto] = fallo([&] { requiredItem(elementos, clave); });
        EXPECT_NE(numero, 0);
        EXPECT_EQ(texto, QStringLiteral("El elemento no existe en la colección: ") + clave);
        EXPECT_EQ(fallo([&] { requiredItem(soloLectura, clave); }).second, texto);
    }
}
