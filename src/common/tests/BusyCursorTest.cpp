// The busy pointer for a scope: shown once however often it is asked for,
// put back when the scope ends, stepping aside and back on request, and
// never stacked on a pointer another piece of work has set.
#include "common/platform/BusyCursor.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The shape of the pointer the program shows over its windows; none when
// nothing overrides it.
std::optional<Qt::CursorShape> puntero() {
    const QCursor* c = QGuiApplication::overrideCursor();
    if (!c) return std::nullopt;
    return c->shape();
}

}  // namespace

TEST(BusyCursor, ShownForItsScopeAndPutBackHoweverTheScopeEnds) {
    ASSERT_EQ(puntero(), std::nullopt);
    {
        platform::BusyCursor ocupado;
        EXPECT_EQ(puntero(), Qt::WaitCursor);
        // Asked again, it is not stacked: one hide puts the pointer back.
        ocupado.show();
        ocupado.hide();
        EXPECT_EQ(puntero(), std::nullopt);
        ocupado.hide();
        EXPECT_EQ(puntero(), std::nullopt);
        ocupado.show();
        EXPECT_EQ(puntero(), Qt::WaitCursor);
    }
    EXPECT_EQ(puntero(), std::nullopt);

    // A pointer another piece of work set stays after this one's scope.
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        platform::BusyCursor ocupado;
        EXPECT_EQ(puntero(), Qt::WaitCursor);
    }
    EXPECT_EQ(puntero(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();

    // A failure that leaves the scope puts the pointer back too.
    try {
        platform::BusyCursor ocupado;
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(puntero(), std::nullopt);
}
