// The control manager of a library names its configuration file after the
// library.
#include "common/clsManejadorControles.h"

#include "common/platform/Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(ManejadorControlesBiblioteca, TheIniFileIsTheLibrarysInTheMainFolder) {
    const clsManejadorControles programa;
    const clsManejadorControles biblioteca(QStringLiteral("screenmgr"));
    QString carpeta = platform::mainFolder();
    if (!carpeta.isEmpty() && !carpeta.endsWith(u'/')) carpeta += u'/';
    EXPECT_EQ(biblioteca.strFicheroConfiguracion, carpeta + QStringLiteral("screenmgr.INI"));
    EXPECT_TRUE(programa.strFicheroConfiguracion.startsWith(carpeta));
    EXPECT_NE(programa.strFicheroConfiguracion, biblioteca.strFicheroConfiguracion);
}

}  // namespace
