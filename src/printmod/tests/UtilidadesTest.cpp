// The print module's text procedures: the host character set, typed
// values from data-file texts, the version text, shortened paths and
// extensions.
#include "printmod/B_UtilidadesPRN.h"

#include "printmodmgr/clsGestorParametros.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace printmod;
using platform::Currency;
using platform::ScopedMessageRecorder;

namespace {

// Reads the source literals as UTF-8, so accented test texts such as "José" arrive as single
// characters and not as pairs of bytes.
QString q(const char* t) { return QString::fromUtf8(t); }

// The character of a Windows-1252 code.
QString ansi(int codigo) { return platform::decode(QByteArray(1, static_cast<char>(codigo))); }

}  // namespace

// Texts through the host reduction, with asterisks blanked and kept.
TEST(Utilidades, HostCharacterSet) {
    // The two expected results belong to booNormalizarLineaHOST, which blanks an asterisk, and
    // booNormalizarCadenaHOST, which keeps it. They differ in the "asterisco" row alone.
    struct Caso {
        const char* nombre;
        QString texto;
        QString blanqueados;
        QString conservados;
    };
    // The counts follow the "acentos" row letter by letter: 7 capitals and 7 small letters give 14
    // A, and ð joins the ten accented O to make 11. Æ counts as one A, not as "AE".
    const QString acentos =
        QString(14, u'A') + QString(8, u'E') + QString(8, u'I') + QString(11, u'O') + QString(8, u'U');
    // The replacement goes character by character, so a character with no host equivalent leaves a
    // blank and does not vanish: "3º" becomes "3 ". In "otros" both ¥ and Ð end as Ñ; they are
    // what Ñ looks like when its byte is read in the wrong one of the pages 850 and 1252 (A5 and
    // D1).
    const Caso casos[] = {
        {"direccion", q("José Ñúñez, c/ Mayor 3º"), q("JOSE ÑUÑEZ, C/ MAYOR 3 "), q("JOSE ÑUÑEZ, C/ MAYOR 3 ")},
        {"asterisco", q("A*B"), q("A B"), q("A*B")},
        {"controles", q("a\tb\rc\x01"), q("A B C "), q("A B C ")},
        {"letras", q("ñÑçßÛ€|"), q("ÑÑCBUE "), q("ÑÑCBUE ")},
        {"signos", q("!#$%&()+,-./:;<=>?@\\_"), q("!#$%&()+,-./:;<=>?@\\_"), q("!#$%&()+,-./:;<=>?@\\_")},
        {"fuera", q("\"'[]^`{}~"), QString(9, u' '), QString(9, u' ')},
        {"acentos", q("ÀÁÂÃÄÅÆàáâãäåæÈÉÊËèéêëÌÍÎÏìíîïÒÓÔÕÖðòóôõöÙÚÛÜùúûü"), acentos, acentos},
        {"otros", q("¢©£®×Øø¥ÐÝýÿÞþ÷"), q("CCLRX00ÑÑYYYPP/"), q("CCLRX00ÑÑYYYPP/")},
        {"sin_pagina", q("Łx"), q(" X"), q(" X")},
        {"fuera_del_plano", q("a\U0001F600b"), q("A  B"), q("A  B")},   // each half a blank
        {"controles_c1", q("\u0080\u009F\u00A0"), q("   "), q("   ")},  // no codes of the page
        {"vacio", QString(), QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both procedures rewrite their argument in place, so each gets its own copy of the text.
        QString a = c.texto, b = c.texto;
        EXPECT_TRUE(booNormalizarLineaHOST(a));
        EXPECT_TRUE(booNormalizarCadenaHOST(b));
        EXPECT_EQ(a, c.blanqueados);
        EXPECT_EQ(b, c.conservados);
        // The length must hold because a text that shrank or grew would shift whatever follows it
        // in a fixed-width record.
        EXPECT_EQ(a.size(), c.texto.size());
    }
}

// Every code of the page lands in the host set, and the set itself comes
// through unchanged.
TEST(Utilidades, EveryCodeBecomesAHostCharacter) {
    // The asterisk is left out on purpose: this test uses the procedure that blanks it, and code
    // 42 must therefore come back as a blank.
    const QString host = q(" !#$%&()+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ\\_Ñ");
    for (int codigo = 0; codigo < 256; ++codigo) {
        SCOPED_TRACE(codigo);
        QString t = ansi(codigo);
        ASSERT_TRUE(booNormalizarLineaHOST(t));
        EXPECT_TRUE(host.contains(t)) << t.toStdString();
    }
    QString t = host;
    ASSERT_TRUE(booNormalizarLineaHOST(t));
    // With the loop above, this means a second pass changes nothing: any result is already made of
    // characters that map to themselves.
    EXPECT_EQ(t, host);
}

TEST(Utilidades, HostTextInTheOemPage) {
    QString t = q("Ibáñez*");
    // The call has two effects: the argument itself is left normalized, asterisk included, and the
    // return value holds the page 850 bytes read as Windows-1252 text. The expected bytes below
    // are split in two literals because "\xA5E" would be taken as one longer hexadecimal escape.
    const QString oem = strCadenaHOST_OEM(t);
    EXPECT_EQ(t, q("IBAÑEZ*"));
    // Ñ is byte A5 in code page 850; re-read as Windows-1252 that is "¥".
    EXPECT_EQ(platform::encode(oem, platform::CodePage::Ansi1252), QByteArray("IBA\xA5"
                                                                              "EZ*"));
}

TEST(Utilidades, TypedValuesOfDataFileTexts) {
    ScopedMessageRecorder cajas;
    // One letter, s or x in either case, counts as yes once the blanks around it are trimmed; "SI"
    // fails for having two.
    for (const char* si : {"s", "S", "x", "X", " S ", "x "}) EXPECT_TRUE(booEsSi(q(si))) << si;
    for (const char* no : {"SI", "", "N", "1", "XX"}) EXPECT_FALSE(booEsSi(q(no))) << no;

    struct Importe {
        const char* texto;
        const char* valor;
    };
    // Point and comma both serve as decimal sign, blank text is zero, and a stray letter is
    // skipped, so "12a3.4" gives 123.4. Halves of a cent go away from zero: 0.125 gives 0.13,
    // where rounding to even would give 0.12.
    const Importe importes[] = {{"12.50", "12.5"},
                                {"12,5", "12.5"},
                                {"0.125", "0.13"},
                                {"-0.125", "-0.13"},
                                {"", "0"},
                                {"   ", "0"},
                                {"+0000001234.56", "1234.56"},
                                {"-1.23", "-1.23"},
                                {"+0.00", "0"},
                                {"1.23456", "1.23"},
                                {"12a3.4", "123.4"}};
    for (const Importe& i : importes) EXPECT_EQ(curTextoACurrency(q(i.texto)), *Currency::parse(q(i.valor))) << i.texto;

    EXPECT_EQ(lngTextoALong(q("000000007")), 7);
    EXPECT_EQ(lngTextoALong(q(" 2005")), 2005);
    EXPECT_EQ(lngTextoALong(q("2.5")), 2);  // halves to even
    EXPECT_EQ(lngTextoALong(q("3.5")), 4);
    EXPECT_EQ(lngTextoALong(q("R01")), 0);
    // This check has to come before the next call: text that is no number gives 0 silently, while
    // a number too large for 32 bits gives 0 and also shows a box.
    EXPECT_TRUE(cajas.requests().empty());
    EXPECT_EQ(lngTextoALong(q("99999999999")), 0);
    EXPECT_EQ(cajas.titles(), QStringList{q("PAN->MEM (long)")});

    EXPECT_EQ(strRecortar(q("  a b  ")), q("a b"));
    // Trimming removes blanks only; a leading tab stays.
    EXPECT_EQ(strRecortar(q("\ta ")), q("\ta"));
}

TEST(Utilidades, ShortenedPathsAndExtensions) {
    struct Ruta {
        const char* ruta;
        int ancho;
        const char* resultado;
    };
    // The path has 29 characters and is kept whole only at width 30, so it must be shorter than
    // the width. Otherwise the root and "..." take 6 places and the tail fills the rest: at 20,
    // the last 14 characters, "os/fichero.txt". If the name with its slash does not fit after
    // them, the name stands alone (12); if even the name is too long, the width is filled with "#"
    // (5).
    const Ruta rutas[] = {
        {"C:/Archivos/Datos/fichero.txt", 20, "C:/...os/fichero.txt"},
        {"C:\\Archivos\\Datos\\fichero.txt", 20, "C:/...os/fichero.txt"},
        {"C:/Archivos/Datos/fichero.txt", 29, "C:/...hivos/Datos/fichero.txt"},
        {"C:/Archivos/Datos/fichero.txt", 30, "C:/Archivos/Datos/fichero.txt"},
        {"C:/Archivos/Datos/fichero.txt", 5, "#####"},
        {"C:/Archivos/Datos/fichero.txt", 12, "fichero.txt"},
        {"/tmp/internet.560", 12, "internet.560"},
        {"/tmp/x/internet.560", 17, "/.../internet.560"},
    };
    for (const Ruta& r : rutas) {
        const QString resultado = strAjustarRuta(q(r.ruta), r.ancho);
        EXPECT_EQ(resultado, q(r.resultado)) << r.ruta << " " << r.ancho;
        // Only a shortened path fills the width exactly; a bare name or a whole path may be
        // shorter.
        if (resultado.contains(q("/..."))) {
            EXPECT_EQ(resultado.size(), r.ancho);
        }
    }
    EXPECT_THROW(strAjustarRuta(QString(), 10), platform::RuntimeFailure);

    // The rows agree with one rule: after trimming, the result is what follows the last dot or
    // separator. Hence a name without a dot comes back whole, and the dot in the folder "tmp.d"
    // does not count.
    EXPECT_EQ(strExtraerExtension(q("/tmp/x/KVOPAR.TXT")), q("TXT"));
    EXPECT_EQ(strExtraerExtension(q(" C:\\Datos\\internet.560 ")), q("560"));
    EXPECT_EQ(strExtraerExtension(q("/tmp/sinpunto")), q("sinpunto"));
    EXPECT_EQ(strExtraerExtension(q("/tmp/acaba.")), QString());
    EXPECT_EQ(strExtraerExtension(q("/tmp.d/")), QString());
}

// "V" major.minor[.revision] kind[-suffix], the kind from KVO of the
// parameter file.
TEST(Utilidades, VersionText) {
    ScopedMessageRecorder cajas;
    QTemporaryDir dir;
    const QString conKvo = dir.filePath(q("kvo.ini"));
    const QString sinKvo = dir.filePath(q("sin.ini"));
    ASSERT_TRUE(platform::writeTextLines(conKvo, {q("[Parametros]"), q("KVO=s")}));
    ASSERT_TRUE(platform::writeTextLines(sinKvo, {q("[Parametros]"), q("FICHERODATOS=x")}));
    printmodmgr::clsGestorParametros p;
    p.strFicheroParametros(conKvo);
    // KVO=s gives kind 1 and a file without KVO gives kind 2. A revision of 0 is left out, and a
    // blank suffix takes its hyphen with it.
    EXPECT_EQ(strVersionDeclaracion(p, q("A"), {1, 0, 0}), q("V1.0 1-A"));
    EXPECT_EQ(strVersionDeclaracion(p, q("  "), {4, 2, 0}), q("V4.2 1"));
    // The same object is pointed at a second file, so the KVO read from the first must not linger.
    p.strFicheroParametros(sinKvo);
    EXPECT_EQ(strVersionDeclaracion(p, QString(), {1, 0, 3}), q("V1.0.3 2"));
    const VersionPrograma v = versionPrograma();
    // Here the revision is compared even when it is 0, unlike in the version text.
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(v.intMayor).arg(v.intMenor).arg(v.intRevision), q(RD_PROJECT_VERSION));
    EXPECT_TRUE(cajas.requests().empty());
}
