// INI values by full path and the data folder of another help program.
#include "common/BFG_FINI.h"
#include "common/platform/MessageService.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/TextFile.h"
#include "common/testing/TempMainFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class FiniTest : public testsupport::MainFolderTest {};

TEST_F(FiniTest, ValuesComeBackTrimmed) {
    const QString ini = folder_.path(QStringLiteral("Prueba.INI"));
    // The quotes and the blanks inside them are part of what is written, and both must be gone on
    // reading. Section and key are then asked for in lower case, so neither may depend on its
    // spelling.
    BFG_FINI::EscribirValorINI(ini, QStringLiteral("Instalacion"), QStringLiteral("CarpetaRed"),
                               QStringLiteral("\"  /srv/datos  \""));
    EXPECT_EQ(BFG_FINI::strLeerValorINI(ini, QStringLiteral("instalacion"), QStringLiteral("carpetared"), QString()),
              QStringLiteral("/srv/datos"));
    // The default is trimmed like a stored value, unlike the one of
    // B_Utilidades_Comun::strLeerINI, which comes back with its blanks.
    EXPECT_EQ(BFG_FINI::strLeerValorINI(ini, QStringLiteral("Instalacion"), QStringLiteral("Falta"),
                                        QStringLiteral("  palabra  ")),
              QStringLiteral("palabra"));
    EXPECT_EQ(BFG_FINI::strLeerValorINI(folder_.path(QStringLiteral("NoHay.INI")), QStringLiteral("S"),
                                        QStringLiteral("K"), QStringLiteral("def")),
              QStringLiteral("def"));
    // A value comes back with at most 255 characters: the 400 written here lose their last 145,
    // and nothing in the result says so.
    BFG_FINI::EscribirValorINI(ini, QStringLiteral("Instalacion"), QStringLiteral("Largo"),
                               QString(400, QLatin1Char('z')));
    EXPECT_EQ(BFG_FINI::strLeerValorINI(ini, QStringLiteral("Instalacion"), QStringLiteral("Largo"), QString()),
              QString(255, QLatin1Char('z')));
    // A null text writes the key with nothing behind it and does not remove it. The key is
    // therefore found, and its empty value wins over the default "d".
    BFG_FINI::EscribirValorINI(ini, QStringLiteral("Instalacion"), QStringLiteral("Vacia"), QString());
    EXPECT_EQ(
        BFG_FINI::strLeerValorINI(ini, QStringLiteral("Instalacion"), QStringLiteral("Vacia"), QStringLiteral("d")),
        QString());
}

TEST_F(FiniTest, TheDataFolderOfAnotherHelpProgram) {
    // The other programs as KVO.INI registers them; the common INI is found
    // whatever the case of its name on disk.
    const QString local = folder_.root() + QStringLiteral("/Otros Programas/TD560 2003");
    const QString red = folder_.root() + QStringLiteral("/Kpa");
    ASSERT_TRUE(QDir().mkpath(local));
    ASSERT_TRUE(QDir().mkpath(red));
    // Three kinds of entry: a path with slashes, one with a backslash before the program name, and
    // one of blanks, which must count as not registered. ZZ99, asked for below, has no entry at
    // all.
    ASSERT_TRUE(platform::writeTextLines(
        folder_.windowsFolder() + QStringLiteral("/kvo.ini"),
        {QStringLiteral("[PROGRAMAS DE AYUDA]"), QStringLiteral("QX03=") + local + QStringLiteral("/TD560.exe"),
         QStringLiteral("QH04=") + red + QStringLiteral("\\TDKPA.exe"), QStringLiteral("QJ04=   ")}));
    platform::writeProfileString(local + QStringLiteral("/TD560_2003.INI"), QStringLiteral("Instalacion"),
                                 QStringLiteral("TipoInstalacion"), QStringLiteral("LOCAL"));
    // Neither the blanks nor the lower case of " red " may matter. This type makes the answer the
    // value of CarpetaRed, as it stands there, in place of the folder of the registered program,
    // which comes back with a closing slash.
    platform::writeProfileString(red + QStringLiteral("/TDKPA04.INI"), QStringLiteral("Instalacion"),
                                 QStringLiteral("TipoInstalacion"), QStringLiteral(" red "));
    platform::writeProfileString(red + QStringLiteral("/TDKPA04.INI"), QStringLiteral("Instalacion"),
                                 QStringLiteral("CarpetaRed"), QStringLiteral("/srv/kpa"));

    platform::ScopedMessageRecorder cajas;
    EXPECT_EQ(BFG_FINI::strCarpetaProgramaAyuda(QStringLiteral("QX03"), QStringLiteral("TD560_2003.INI")),
              local + QLatin1Char('/'));
    EXPECT_EQ(BFG_FINI::strCarpetaProgramaAyuda(QStringLiteral("QH04"), QStringLiteral("TDKPA04.INI")),
              QStringLiteral("/srv/kpa"));
    EXPECT_EQ(BFG_FINI::strCarpetaProgramaAyuda(QStringLiteral("QJ04"), QStringLiteral("TD590_2004.INI")), QString());
    EXPECT_EQ(BFG_FINI::strCarpetaProgramaAyuda(QStringLiteral("ZZ99"), QStringLiteral("X.INI")), QString());
    // A registered program without its INI file: a local installation.
    EXPECT_EQ(BFG_FINI::strCarpetaProgramaAyuda(QStringLiteral("QX03"), QStringLiteral("NOHAY.INI")),
              local + QLatin1Char('/'));
    // Even the two look-ups that find no program stay silent, so a caller has to test for the
    // empty text itself.
    EXPECT_TRUE(cajas.requests().empty());
}

}  // namespace
