// The basic functions, called through the class General without an instance.
#include "genval/General.h"

#include "common/platform/Paths.h"
#include "common/platform/TextCodec.h"
#include "common/platform/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "common/testing/QStringPrinter.h"

#include <memory>

using genval::General;

TEST(General, BlankAndFolderEnd) {
    EXPECT_TRUE(General::booStrVacio("   "));
    EXPECT_TRUE(General::booStrVacio(""));
    EXPECT_FALSE(General::booStrVacio(" a "));
    EXPECT_FALSE(General::booStrVacio("\t"));  // only blanks are trimmed
    // The folder keeps its spelling; "\" reads as "/".
    EXPECT_EQ(General::strAddBS(" c:\\temp "), "c:/temp/");
    EXPECT_EQ(General::strAddBS("/tmp/Datos/"), "/tmp/Datos/");
    // An empty folder becomes the root, not the current folder, so callers must check for blanks
    // beforehand if that matters.
    EXPECT_EQ(General::strAddBS(""), "/");
}

TEST(General, NumberAlignment) {
    struct C {
        // A call through a pointer cannot use default arguments, so the table passes the fill each
        // time and the default is checked separately below the loop.
        QString (*f)(const QString&, qint16, const QString&);
        const char* numero;
        qint16 ancho;
        const char* relleno;
        const char* esperado;
    };
    // The sign stays in front and counts in the width: "-12" in 5 becomes "-", two zeros, "12".
    // Cutting keeps the end when aligned right ("345") and the start when aligned left ("123").
    // Only the first character of the fill is used, width 0 gives an empty text, and a negative
    // width changes nothing.
    const C casos[] = {
        {&General::strAlinNumeroDer, "-12", 5, "0", "-0012"},
        {&General::strAlinNumeroDer, "12345", 3, "0", "345"},
        {&General::strAlinNumeroDer, "+7", 3, " ", "+ 7"},
        {&General::strAlinNumeroDer, "7", 3, "xy", "xx7"},
        {&General::strAlinNumeroDer, "7", 3, "", "7"},
        {&General::strAlinNumeroDer, "1234", 3, "", "234"},  // no fill needed: still cut
        {&General::strAlinNumeroDer, "7", -1, "0", "7"},
        {&General::strAlinNumeroDer, "7", 0, "0", ""},
        {&General::strAlinNumeroIzq, "-12", 5, "0", "-1200"},
        {&General::strAlinNumeroIzq, "12345", 3, "0", "123"},
        {&General::strAlinNumeroIzq, "+5", 1, "0", "+"},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " " + std::to_string(c.ancho));
        EXPECT_EQ(c.f(QString::fromLatin1(c.numero), c.ancho, QString::fromLatin1(c.relleno)),
                  QString::fromLatin1(c.esperado));
    }
    EXPECT_EQ(General::strAlinNumeroDer("5", 3), "005");  // default fill "0"
}

TEST(General, TextAlignment) {
    struct C {
        QString (*f)(const QString&, qint16, const QString&);
        const char* texto;
        qint16 ancho;
        const char* relleno;
        const char* esperado;
    };
    // In centring, the right side gets half the gap, rounded to the even number, and the left side
    // gets the rest: a gap of 5 puts 2 on the right and 3 on the left, a gap of 7 puts 4 and 3.
    // Text that is too long is cut as in left alignment.
    const C casos[] = {
        {&General::strAlinCadenaCen, "ab", 7, "=", "===ab=="},       // gap 5, half 2.5 to 2
        {&General::strAlinCadenaCen, "abc", 10, "=", "===abc===="},  // gap 7, half 3.5 to 4
        {&General::strAlinCadenaCen, "abc", 4, "=", "=abc"},         // gap 1, half 0.5 to 0
        {&General::strAlinCadenaCen, "ab", 6, "=", "==ab=="},
        {&General::strAlinCadenaCen, "abcdef", 4, "=", "abcd"},
        {&General::strAlinCadenaDer, "abcdef", 4, " ", "cdef"},
        {&General::strAlinCadenaIzq, "abcdef", 4, " ", "abcd"},
        {&General::strAlinCadenaIzq, "ab", 4, "xy", "abxx"},
        {&General::strAlinCadenaDer, "ab", 4, "-", "--ab"},
        {&General::strAlinCadenaIzq, "ab", 0, " ", ""},
        {&General::strAlinCadenaDer, "ab", 0, " ", ""},
        {&General::strAlinCadenaCen, "ab", 0, " ", ""},
        {&General::strAlinCadenaIzq, "ab", 4, "", "ab"},
        {&General::strAlinCadenaIzq, "abcdef", 4, "", "abcd"},
        {&General::strAlinCadenaCen, "ab", -1, "=", "ab"},
        {&General::strAlinCadenaDer, "ab", -1, "=", "ab"},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " " + std::to_string(c.ancho) + " " + c.relleno);
        EXPECT_EQ(c.f(QString::fromLatin1(c.texto), c.ancho, QString::fromLatin1(c.relleno)),
                  QString::fromLatin1(c.esperado));
    }
    EXPECT_EQ(General::strAlinCadenaIzq("ab", 4), "ab  ");  // default fill " "
}

TEST(General, Splitting) {
    struct C {
        const char* linea;
        const char* separador;
        QStringList trozos;
    };
    // A separator at the end opens no further piece, so "a;b;" gives two, but one at the start
    // does give an empty first piece.
    const C casos[] = {
        {"a;;b", ";", {"a", "", "b"}},
        {"a;b;", ";", {"a", "b"}},
        {";a", ";", {"", "a"}},
        {"abc", ";", {"abc"}},
        {"a::b::c", "::", {"a", "b", "c"}},
        {"aXbxc", "x", {"aXb", "c"}},  // case counts
        {";", ";", {""}},
        {"", ";", {}},
        // An empty separator cuts nothing (and ends).
        {"abc", "", {"abc"}},
        {"", "", {}},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.linea) + " / " + c.separador);
        // Old entries are put in first, to show that the list is replaced and not added to.
        QStringList destino{"old", "list"};
        const qint16 n = General::intTrocear(QString::fromLatin1(c.linea), QString::fromLatin1(c.separador), destino);
        EXPECT_EQ(n, c.trozos.size());
        // With no pieces the list still holds one empty entry. The lists for ";" and for an empty
        // line look the same; the returned count, 1 or 0, tells them apart.
        EXPECT_EQ(destino, c.trozos.isEmpty() ? QStringList{QString()} : c.trozos);
    }
    // Long lines split like any other.
    QStringList destino;
    // 40,000 characters put the separator beyond the largest 16-bit position, 32,767.
    const QString larga = QString(40000, QLatin1Char('a')) + ";b";
    EXPECT_EQ(General::intTrocear(larga, ";", destino), 2);
    EXPECT_EQ(destino.value(1), "b");
}

TEST(General, Replacing) {
    struct C {
        const char* donde;
        const char* origen;
        const char* destino;
        bool cs;
        // A positive number is the most replacements made, -1 replaces all occurrences, and 0
        // leaves the text alone.
        qint16 veces;
        const char* esperado;
    };
    // In "aabb" with "ab" to "a", the match at position 1 gives "aab"; the search resumes at that
    // same position, finds the new "ab" and gives "aa". With a limit of 1 it stops at "aab".
    const C casos[] = {
        {"aXbXc", "x", "+", true, 1, "aXbXc"},
        {"aXbXc", "x", "+", false, 1, "a+bXc"},
        {"aXbXc", "x", "+", false, -1, "a+b+c"},
        {"aXbXc", "X", "+", true, 2, "a+b+c"},
        {"aXbXcX", "X", "+", true, 2, "a+b+cX"},
        {"", "x", "+", true, -1, ""},
        {"abc", "", "+", true, -1, "abc"},
        {"abc", "b", "+", true, 0, "abc"},
        {"abc", "b", "", true, -1, "ac"},
        // The search goes on from the inserted text: what it forms with the
        // text after it is found again.
        {"aabb", "ab", "a", true, -1, "aa"},
        {"abb", "ab", "a", true, -1, "a"},
        {"aabb", "ab", "a", true, 1, "aab"},
        {"aabb", "ab", "a", true, 2, "aa"},
        {"aXbb", "xb", "x", false, -1, "ax"},
        {"abcbc", "bc", "b", true, -1, "abb"},
        {"xay", "ay", "x", true, -1, "xx"},  // the insertion itself is not a match
        // A replacement that holds the sought text would be found again for
        // ever: the search then goes on after it.
        {"axb", "x", "xx", true, -1, "axxb"},
        {"xyx", "x", "yx", true, -1, "yxyyx"},
        {"ax", "x", "xx", true, 2, "axx"},  // one occurrence, one replacement
        {"aXb", "x", "xX", false, -1, "axXb"},
        {"abab", "ab", "abab", true, -1, "abababab"},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(std::string(c.donde) + " " + c.origen + "->" + c.destino + " " + std::to_string(c.veces));
        EXPECT_EQ(General::strSustituirString(QString::fromLatin1(c.donde), QString::fromLatin1(c.origen),
                                              QString::fromLatin1(c.destino), c.cs, c.veces),
                  QString::fromLatin1(c.esperado));
    }
    EXPECT_EQ(General::strSustituirString("aXbXc", "X", "+"), "a+bXc");  // defaults: exact, once
    // More occurrences than a 16-bit count would take, far along the text.
    const QString muchas = QString(40000, QLatin1Char('x'));
    // The replacement holds the sought "x", so the search must go on after it; here that happens
    // 40,000 times, past the 16-bit range.
    EXPECT_EQ(General::strSustituirString(muchas, "x", "xy", true, -1), QString("xy").repeated(40000));
    EXPECT_EQ(General::strSustituirString(muchas, "x", "y", true, -1), QString(40000, QLatin1Char('y')));
    // Each replacement forms the next occurrence with what follows it.
    const QString escalera = QString(20000, QLatin1Char('a')) + QString(20000, QLatin1Char('b'));
    // Each step uses up one "b" and leaves the last "a" ready for the next, so all 20,000 go. With
    // a limit of 3, as below, 19,997 remain.
    EXPECT_EQ(General::strSustituirString(escalera, "ab", "a", true, -1), QString(20000, QLatin1Char('a')));
    EXPECT_EQ(General::strSustituirString(escalera, "ab", "a", true, 3),
              QString(20000, QLatin1Char('a')) + QString(19997, QLatin1Char('b')));
}

namespace {

// The replacing rule written the plain way: rebuild the text after every
// replacement and search again from the inserted text. It ends whenever the
// replacement does not hold the sought text.
QString sustituirPasoAPaso(QString texto, const QString& origen, const QString& destino, Qt::CaseSensitivity cs,
                           int veces) {
    qsizetype desde = 0;
    for (;;) {
        const qsizetype p = texto.indexOf(origen, desde, cs);
        if (p < 0) break;
        texto = texto.left(p) + destino + texto.mid(p + origen.size());
        // The search resumes at the start of the insertion, not after it and not before it.
        // Removing "ab" from "aabb" leaves "ab", which stays because its "a" lies before this
        // position.
        desde = p;
        // A negative count never runs down and so means all. Zero would also mean all here, unlike
        // in strSustituirString; the comparison below passes just -1 and 2.
        if (veces > 0 && --veces == 0) break;
    }
    return texto;
}

// Lists the words over the alphabet from the empty one up to the given length, shortest first.
// Three letters and length 6 give 1 + 3 + 9 + 27 + 81 + 243 + 729 = 1,093.
QStringList todas(const QString& alfabeto, int maximo) {
    QStringList out{QString()};
    // Holds just the words of the last length, since the next ones are made by adding one letter
    // to these.
    QStringList nivel{QString()};
    for (int l = 1; l <= maximo; ++l) {
        QStringList siguiente;
        for (const QString& t : nivel)
            for (const QChar c : alfabeto) siguiente << t + c;
        out += siguiente;
        nivel = siguiente;
    }
    return out;
}

}  // namespace

// Every small case against the plain rule: texts up to 6 characters over
// "abA", sought texts of 1 to 3, replacements of 0 to 2 that do not hold the
// sought text, both comparisons, all occurrences and two.
TEST(General, ReplacingAgreesWithThePlainRule) {
    const QStringList textos = todas(QStringLiteral("abA"), 6);
    const QStringList buscados = todas(QStringLiteral("abA"), 3);
    const QStringList reemplazos = todas(QStringLiteral("abA"), 2);
    int comparados = 0;
    for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (const QString& origen : buscados) {
            // An empty sought text matches everywhere, and the plain rule would not end.
            if (origen.isEmpty()) continue;
            for (const QString& destino : reemplazos) {
                // The same comparison must be used here as in the replacing: "A" holds "a" when
                // case is ignored, and the plain rule would then find its own insertion for ever.
                if (destino.contains(origen, cs)) continue;
                for (const QString& donde : textos) {
                    if (donde.isEmpty()) continue;
                    for (const int veces : {-1, 2}) {
                        const QString esperado = sustituirPasoAPaso(donde, origen, destino, cs, veces);
                        const QString real = General::strSustituirString(
                            donde, origen, destino, cs == Qt::CaseSensitive, static_cast<qint16>(veces));
                        // The first difference ends the test, as a broken rule could otherwise
                        // print a great many messages.
                        if (real != esperado) {
                            ADD_FAILURE() << donde.toStdString() << " " << origen.toStdString() << "->"
                                          << destino.toStdString() << " x" << veces << ": " << real.toStdString()
                                          << " instead of " << esperado.toStdString();
                            return;
                        }
                        ++comparados;
                    }
                }
            }
        }
    }
    // Guards the test itself: if the skips above left out too much, the loops would pass without
    // having compared anything. The loops allow at most 2,214,576 comparisons.
    EXPECT_GT(comparados, 100000);
}

TEST(General, RoundingAndTruncating) {
    struct R {
        double x;
        qint16 d;
        double redondeo;
        double truncado;
    };
    // Rounding sends a half upward, so 2.5 gives 3 but -2.5 gives -2. Truncating goes down and not
    // toward zero: -2.5 gives -3 and -2.567 gives -2.57. With negative digits rounding works on
    // tens and hundreds (1250 is 12.5 hundreds, so 1300), while truncating returns the number as
    // it was.
    const R casos[] = {
        {2.5, 0, 3, 2},
        {-2.5, 0, -2, -3},
        {-2.6, 0, -3, -3},
        {1250, -2, 1300, 1250},
        {1234, -2, 1200, 1234},
        {1.005, 2, 1, 1},
        {-2.567, 2, -2.57, -2.57},
        {7, 0, 7, 7},
        // 1.005 * 100 is held just below 100.5, 2.345 * 100 just above 234.5.
        {2.345, 2, 2.35, 2.34},
        {0.125, 2, 0.13, 0.12},
    };
    for (const R& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.d));
        EXPECT_DOUBLE_EQ(General::dblRound(c.x, c.d), c.redondeo);
        EXPECT_DOUBLE_EQ(General::dblTruncar(c.x, c.d), c.truncado);
    }
    EXPECT_DOUBLE_EQ(General::dblRound(0.5, 400), 0);      // 10^400 overflows: 0
    EXPECT_DOUBLE_EQ(General::dblTruncar(0.5, 400), 0.5);  // unchanged
    EXPECT_DOUBLE_EQ(General::dblMax(1, 2), 2);
    EXPECT_DOUBLE_EQ(General::dblMax(2, 1), 2);
    EXPECT_DOUBLE_EQ(General::dblMin(1, 2), 1);
    EXPECT_DOUBLE_EQ(General::dblMin(-1, -2), -2);

    using platform::Currency;
    // The parsed result is taken without a check, so pass only texts that are valid amounts.
    const auto cur = [](const char* t) { return *Currency::parse(QString::fromLatin1(t)); };
    // Currency holds 1.005 exactly, so the half goes up to 1.01, where the double in the table
    // above gives 1.
    EXPECT_EQ(General::curRound(cur("1.005"), 2), cur("1.01"));
    EXPECT_EQ(General::curRound(cur("-1.005"), 2), cur("-1"));
    EXPECT_EQ(General::curRound(cur("2.5")), cur("3"));
    EXPECT_EQ(General::curRound(cur("-2.5")), cur("-2"));
    EXPECT_EQ(General::curRound(cur("1250"), -2), cur("1300"));
    EXPECT_EQ(General::curRound(cur("12"), 2), cur("12"));
    EXPECT_EQ(General::curRound(cur("123.4567"), 3), cur("123.457"));
    // A whole amount of this size comes back unchanged, but with .5 added the same request gives
    // 0. A result of 0 therefore need not mean a small amount.
    EXPECT_EQ(General::curRound(cur("900000000000000"), 4), cur("900000000000000"));
    EXPECT_EQ(General::curRound(cur("900000000000000.5"), 4), cur("0"));  // overflow gives 0
}

TEST(General, Between) {
    EXPECT_TRUE(General::booBetween(5, 1, 5));
    EXPECT_TRUE(General::booBetween(1, 1, 5));
    EXPECT_FALSE(General::booBetween(0, 1, 5));
    // The limits are included but not put in order: with the larger one first, even a number
    // between them gives false.
    EXPECT_FALSE(General::booBetween(3, 5, 1));
}

TEST(General, FilesAndFolders) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(General::booExisteFile(dir.path()));  // a folder counts
    EXPECT_FALSE(General::booExisteFile(dir.filePath("nada")));
    EXPECT_FALSE(General::booExisteFile("   "));
    // Created in mixed case and looked up in lower case below, which a plain lookup on a
    // case-sensitive file system would miss.
    QFile f(dir.filePath("Datos.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(General::booExisteFile(dir.filePath("datos.txt")));  // found without regard to case

    platform::setTempFolder(dir.path());
    EXPECT_EQ(General::strGetTempPath(), dir.path() + "/");
    // The setting belongs to the whole process and must not outlive the folder of this test.
    platform::setTempFolder(QString());

    platform::setWindowsFolder(dir.filePath("win"));
    platform::setSystemFolder(dir.filePath("sys"));
    // Both sides go through QDir so that a slash at the end of the folder makes no difference.
    EXPECT_EQ(QDir(General::strGetWindowsDirectory()).absolutePath(), QDir(dir.filePath("win")).absolutePath());
    EXPECT_EQ(QDir(General::strGetSystemDirectory()).absolutePath(), QDir(dir.filePath("sys")).absolutePath());

    // A blank name gives an invalid QVariant rather than an empty text; an existing file gives its
    // path back unshortened.
    EXPECT_FALSE(General::strGetShortFileName("  ").isValid());
    EXPECT_EQ(General::strGetShortFileName(dir.filePath("Datos.TXT")), QVariant(dir.filePath("Datos.TXT")));
    EXPECT_FALSE(General::strGetComputerName().isEmpty());

    QElapsedTimer t;
    t.start();
    General::Parar(30);
    // The limit is 5 ms below the pause asked for, which leaves room for coarse timers.
    EXPECT_GE(t.elapsed(), 25);
}

TEST(General, IniFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath("prueba.ini");
    EXPECT_EQ(General::INI_strLeerString(ini, "Opciones", "Idioma", "C"), "C");  // no file
    EXPECT_EQ(General::INI_intEscribirString(ini, "Opciones", "Idioma", "E"), 1);
    EXPECT_EQ(General::INI_intEscribirString(ini, "Opciones", "Carpeta", "c:\\datos"), 1);
    // Section and key are found without regard to case, although the file keeps them as written.
    EXPECT_EQ(General::INI_strLeerString(ini, "opciones", "IDIOMA", "C"), "E");
    EXPECT_EQ(General::INI_strLeerString(ini, "Opciones", "Falta", "def"), "def");

    QStringList claves{"x"};
    EXPECT_EQ(General::INI_intLeerSeccion(ini, "Opciones", claves), 2);
    // The names come back in the order they were written, and the earlier "x" is gone.
    EXPECT_EQ(claves, (QStringList{"Idioma", "Carpeta"}));
    EXPECT_EQ(General::INI_intLeerSeccion(ini, "Nada", claves), 0);
    // As with splitting, nothing found leaves one empty entry, so the returned 0 is what counts.
    EXPECT_EQ(claves, QStringList{QString()});

    // A value longer than the 255-character buffer comes back cut to 254.
    EXPECT_EQ(General::INI_intEscribirString(ini, "Opciones", "Largo", QString(300, QLatin1Char('v'))), 1);
    EXPECT_EQ(General::INI_strLeerString(ini, "Opciones", "Largo", ""), QString(254, QLatin1Char('v')));

    // Key names beyond what a 4,096-character buffer takes are cut off.
    const QString grande = dir.filePath("grande.ini");
    QStringList contenido{"[S]"};
    // Each name is "Clave" and five digits, 11 characters with its NUL; 400 of them need 4,400,
    // more than the buffer takes.
    for (int i = 0; i < 400; ++i) contenido << QStringLiteral("Clave%1=1").arg(i, 5, 10, QLatin1Char('0'));
    ASSERT_TRUE(platform::writeTextLines(grande, contenido));
    QStringList todas;
    const qint16 n = General::INI_intLeerSeccion(grande, "S", todas);
    // 372 whole names of 10 characters and a NUL fill 4,092; the 373rd is cut
    // to the 2 characters left.
    EXPECT_EQ(n, 373);
    EXPECT_EQ(todas.value(0), "Clave00000");
    EXPECT_EQ(todas.value(371), "Clave00371");
    // The list ends in two NULs, so 4,094 of the 4,096 characters are usable; 4,092 are taken and
    // two remain for "Cl".
    EXPECT_EQ(todas.value(372), "Cl");
}

TEST(General, CodePages) {
    // OEM 850 byte 0xA4 is "ñ", which is byte 0xF1 in Windows-1252.
    const QString oem = platform::decode(QByteArray("\xA4", 1), platform::CodePage::Ansi1252);
    // The OEM text carries one character per byte, so byte 0xA4 arrives as the Windows-1252
    // character of that value and is read again as OEM 850.
    const QString ansi = General::strOemToAnsi(oem);
    EXPECT_EQ(platform::encode(ansi), QByteArray("\xF1", 1));
    EXPECT_EQ(General::strAnsiToOem(ansi), oem);
    EXPECT_EQ(General::strOemToAnsi("abc"), "abc");
    // The length is checked apart from the text, so that an added terminator would not go
    // unnoticed.
    EXPECT_EQ(General::strOemToAnsi("abc").size(), 3);
}

TEST(General, EmptyingCollections) {
    auto col = std::make_unique<platform::Collection<int>>();
    col->add(1, "a");
    // An item without a key counts and is removed like the others.
    col->add(2);
    col->add(3, "c");
    EXPECT_EQ(General::lngBorrarColeccion(col), 3);
    // The owning pointer itself is passed by reference and left null, so the collection is gone
    // and not merely empty; a second call finds nothing and returns 0.
    EXPECT_EQ(col, nullptr);
    EXPECT_EQ(General::lngBorrarColeccion(col), 0);

    platform::Collection<QString> otra;
    otra.add("x", "x");
    otra.add("y");
    // Here a plain pointer is passed: the items go, but the collection stays with its owner and
    // can be used again.
    EXPECT_EQ(General::lngClearColeccion(&otra), 2);
    EXPECT_EQ(otra.count(), 0);
    // A bare nullptr gives the compiler nothing to deduce the item type from, so it is named.
    EXPECT_EQ(General::lngClearColeccion<int>(nullptr), 0);
}

// Our own top-level window is found by our process identifier; any other
// process, and a process without a window, gives 0.
TEST(General, WindowOfAProcess) {
    const auto propio = static_cast<qint32>(QCoreApplication::applicationPid());
    // Windows left open by earlier tests would be found under the same process identifier and
    // spoil the checks for 0.
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    {
        QWidget nunca;  // never shown: it has no window yet
        EXPECT_EQ(General::lngGetWinHandle(propio), 0);
        EXPECT_FALSE(General::booIsAppRunning(propio));
    }
    QWidget ventana;
    ventana.show();
    const qint32 h = General::lngGetWinHandle(propio);
    EXPECT_NE(h, 0);
    // The window identifier can be wider than 32 bits, so the comparison uses its low 32 bits, as
    // the function returns them.
    EXPECT_EQ(h, static_cast<qint32>(static_cast<quint32>(ventana.winId())));
    EXPECT_TRUE(General::booIsAppRunning(propio));

    QProcess otro;
    // A live process with no window, which separates "no window" from "no such process". Five
    // seconds is ample for the two checks, and it is killed instead of waited out.
    otro.start("sleep", {"5"});
    ASSERT_TRUE(otro.waitForStarted());
    EXPECT_EQ(General::lngGetWinHandle(static_cast<qint32>(otro.processId())), 0);
    EXPECT_FALSE(General::booIsAppRunning(static_cast<qint32>(otro.processId())));
    otro.kill();
    // The child is collected here, so that the QProcess is not destroyed while it still runs.
    otro.waitForFinished();
    EXPECT_EQ(General::lngGetWinHandle(0), 0);
}
