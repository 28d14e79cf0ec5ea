#include "common/platform/Currency.h"
#include "common/platform/RuntimeFailure.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

using platform::Failure;
using platform::RuntimeFailure;

namespace {

// A body's own failure, as the bodies name theirs.
class FalloDePrueba : public RuntimeFailure {
public:
    using RuntimeFailure::RuntimeFailure;
};

struct Case {
    const char* name;
    std::function<void()> raise;
    int number;
    QString text;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table{
        {"ours", [] { throw FalloDePrueba(QStringLiteral("Año ñ & <x>")); }, platform::kErrInvalidCall, "Año ñ & <x>"},
        {"ours_numbered", [] { throw FalloDePrueba(platform::kErrSubscript); }, 9,
         "El subíndice está fuera del intervalo"},
        {"standard", [] { throw std::runtime_error("disco lleno"); }, 5, "disco lleno"},
        {"out_of_memory", [] { throw std::bad_alloc(); }, 7, "Memoria insuficiente"},
        {"overflow", [] { throw platform::OverflowError(); }, 6, "Desbordamiento"},
        {"division_by_zero", [] { (void)platform::Currency::fromInteger(1).dividedBy(platform::Currency()); }, 11,
         "División por cero"},
        {"out_of_range", [] { throw std::out_of_range("vector::_M_range_check"); }, 9,
         "El subíndice está fuera del intervalo"},
        {"invalid_argument", [] { throw std::invalid_argument("stoi"); }, 13, "No coinciden los tipos"},
        {"not_standard", [] { throw 42; }, 5, "Error inesperado"},
    };
    return table;
}

}  // namespace

// Every member of the family, for every kind of failure: the boxed ones show
// exactly one information box with the procedure's title and the table's
// text and give the fallback; the silent ones show none; the reported one
// hands the worded failure to its procedure and shows nothing itself.
TEST(RuntimeFailure, EveryKindOfFailureIsWordedByTheOneTable) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        platform::ScopedMessageRecorder boxes;
        EXPECT_EQ(platform::guardedStep(QStringLiteral("Paso"), -1, [&] { return c.raise(), 7; }), -1);
        EXPECT_FALSE(platform::guardedRun(QStringLiteral("Otro"), c.raise, QStringLiteral(" (fila 2)")));
        ASSERT_EQ(boxes.requests().size(), 2u);
        for (const auto& box : boxes.requests()) EXPECT_EQ(box.kind, platform::MessageKind::Information);
        EXPECT_EQ(boxes.titles(), (QStringList{"Paso", "Otro"}));
        EXPECT_EQ(boxes.texts(), (QStringList{c.text, c.text + " (fila 2)"}));

        boxes.clear();
        EXPECT_EQ(platform::guardedStepSilent(-1, [&] { return c.raise(), 7; }), -1);
        EXPECT_FALSE(platform::guardedRunSilent(c.raise));
        Failure reported;
        EXPECT_FALSE(platform::guardedRunReported([&](const Failure& f) { reported = f; }, c.raise));
        EXPECT_TRUE(boxes.requests().empty());
        EXPECT_EQ(reported.number, c.number);
        EXPECT_EQ(reported.text, c.text);
    }
}

TEST(RuntimeFailure, AStepThatEndsGivesItsOwnResultAndNoBox) {
    platform::ScopedMessageRecorder boxes;
    EXPECT_EQ(platform::guardedStep(QStringLiteral("Paso"), -1, [] { return 7; }), 7);
    EXPECT_TRUE(platform::guardedRun(QStringLiteral("Paso"), [] {}));
    EXPECT_EQ(platform::guardedStepSilent(-1, [] { return 8; }), 8);
    EXPECT_TRUE(platform::guardedRunSilent([] {}));
    bool called = false;
    EXPECT_EQ(platform::guardedStepReported(
                  -1, [&](const Failure&) { called = true; }, [] { return 9; }),
              9);
    EXPECT_FALSE(called);
    EXPECT_TRUE(boxes.requests().empty());
}

// An empty title is a box without a title, never silence: a procedure that
// wants no box says so with a Silent runner.
TEST(RuntimeFailure, AnEmptyTitleIsABoxWithoutATitle) {
    platform::ScopedMessageRecorder boxes;
    EXPECT_EQ(platform::guardedStep(QString(), 5, []() -> int { throw RuntimeFailure(QStringLiteral("x")); }), 5);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, QString());
    EXPECT_EQ(boxes.requests()[0].text, QStringLiteral("x"));
}

// A failure inside the procedure's own report, or inside the box, does not
// leave the runner.
TEST(RuntimeFailure, AFailingReportIsPassedOver) {
    platform::ScopedMessageRecorder boxes;
    const auto failingReport = [](const Failure&) { throw std::runtime_error("otra"); };
    EXPECT_EQ(platform::guardedStepReported(1, failingReport, []() -> int { throw 1; }), 1);

    struct Throwing : platform::MessageService {
        platform::MessageAnswer show(const platform::MessageBoxRequest&) override { throw std::bad_alloc(); }
    } throwing;
    platform::installMessageService(&throwing);
    const bool ran = platform::guardedRun(QStringLiteral("Paso"), [] { throw 1; });
    platform::installMessageService(&boxes);
    EXPECT_FALSE(ran);
}

TEST(RuntimeFailure, TheTableHasTheRuntimesTexts) {
    EXPECT_EQ(platform::runtimeErrorText(platform::kErrTypeMismatch), QStringLiteral("No coinciden los tipos"));
    EXPECT_EQ(platform::runtimeErrorText(platform::kErrObjectNotSet),
              QStringLiteral("Variable de objeto o bloque With no establecida"));
    EXPECT_EQ(platform::runtimeErrorText(12345), QStringLiteral("Error 12345"));
    EXPECT_EQ(RuntimeFailure(platform::kErrOverflow).text(), QStringLiteral("Desbordamiento"));
    EXPECT_EQ(RuntimeFailure(platform::kErrOverflow).number(), 6);
}
