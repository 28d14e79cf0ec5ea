#include "common/platform/RuntimeFailure.h"

#include <gtest/gtest.h>

#include <new>

using platform::guardedRun;
using platform::guardedStep;
using platform::RuntimeFailure;

TEST(RuntimeFailure, AFailedStepShowsItsTextUnderTheTitleAndGivesTheFallback) {
    platform::ScopedMessageRecorder boxes;
    EXPECT_EQ(guardedStep(QStringLiteral("Paso"), -1, [] { return 7; }), 7);
    EXPECT_EQ(guardedStep(QStringLiteral("Paso"), -1, []() -> int { throw RuntimeFailure(QStringLiteral("Año ñ")); }), -1);
    EXPECT_FALSE(guardedRun(QStringLiteral("Otro"), [] { throw std::bad_alloc(); }, QStringLiteral(" (fila 2)")));
    EXPECT_FALSE(guardedRun(QStringLiteral("Raro"), [] { throw 42; }));
    EXPECT_TRUE(guardedRun(QStringLiteral("Bien"), [] {}));
    EXPECT_EQ(boxes.titles(), (QStringList{"Paso", "Otro", "Raro"}));
    EXPECT_EQ(boxes.texts(), (QStringList{"Año ñ", "Memoria insuficiente (fila 2)", "Error inesperado"}));
}

TEST(RuntimeFailure, AnEmptyTitleFailsSilently) {
    platform::ScopedMessageRecorder boxes;
    EXPECT_EQ(guardedStep(QString(), 5, []() -> int { throw RuntimeFailure(QStringLiteral("x")); }), 5);
    EXPECT_TRUE(boxes.requests().empty());
}
