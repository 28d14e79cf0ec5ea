/*
 * Reduces texts to the host's character set and holds small text helpers for versions, paths,
 * flags, amounts and file names. A character travels from its Unicode value to its Windows-1252
 * code, and from that code to a host character, which is written back in its own position. The
 * lookup tables on that path are built at first use and afterwards just read, so callers need no
 * set-up. The line and barcode variants differ in what they pass for asterisks, and they turn a
 * failure into a return value.
 */
#include "printmod/B_UtilidadesPRN.h"

#include "printmod/FalloPRN.h"
#include "printmodmgr/clsGestorParametros.h"
#include "markupmgr/FuncConversionXML.h"
#include "common/FuncConversionYColecciones.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextCodec.h"

#include <QHash>

#include <array>
#include <limits>

namespace printmod {

namespace {

// Windows-1252 code of every character the page holds.
const QHash<char16_t, std::uint8_t>& codigosAnsi() {
    // Decoding all 256 byte values at once inverts the code page: the character found at position
    // i gets code i. This relies on one byte decoding to one character.
    static const QHash<char16_t, std::uint8_t> tabla = [] {
        QHash<char16_t, std::uint8_t> t;
        QByteArray todos(256, '\0');
        for (int i = 0; i < 256; ++i) todos[i] = static_cast<char>(i);
        const QString texto = platform::decode(todos);
        for (int i = 0; i < texto.size() && i < 256; ++i) t.insert(texto[i].unicode(), static_cast<std::uint8_t>(i));
        return t;
    }();
    return tabla;
}

// What each code of the page becomes on the host; 0 stands for "the
// asterisk rule".
const std::array<char16_t, 256>& tablaHOST() {
    static const std::array<char16_t, 256> tabla = [] {
        std::array<char16_t, 256> t{};
        // Blank is the starting value, so a code that no later step names ends as a blank. The
        // steps overwrite one another and their order matters: the printable range is copied
        // first, then its exceptions are cut out.
        for (int c = 0; c < 256; ++c) t[c] = u' ';
        for (int c = 32; c <= 126; ++c) t[c] = static_cast<char16_t>(c);
        for (int c : {34, 39, 91, 93, 94, 96}) t[c] = u' ';
        for (int c = 123; c <= 127; ++c) t[c] = u' ';
        // Zero is a marker, not a character: the choice between "*" and a blank belongs to the
        // caller's flag, which this shared table can't know.
        t[42] = 0;
        // Capitals lie 32 below their small letters: 97 (a) becomes 65 (A).
        for (int c = 97; c <= 122; ++c) t[c] = static_cast<char16_t>(c - 32);
        auto poner = [&](std::initializer_list<int> codigos, char16_t destino) {
            for (int c : codigos) t[c] = destino;
        };
        auto rango = [&](int desde, int hasta, char16_t destino) {
            for (int c = desde; c <= hasta; ++c) t[c] = destino;
        };
        // From here on one code gives exactly one character, even for ligatures and ß, because
        // records are positional and a longer replacement would shift what follows.
        poner({128}, u'E');
        rango(200, 203, u'E');
        rango(232, 235, u'E');
        poner({165, 208, 209, 241}, u'Ñ');
        rango(192, 198, u'A');
        rango(224, 230, u'A');
        rango(204, 207, u'I');
        rango(236, 239, u'I');
        rango(210, 214, u'O');
        poner({240}, u'O');
        rango(242, 246, u'O');
        rango(217, 220, u'U');
        rango(249, 252, u'U');
        poner({162, 169, 199, 231}, u'C');
        poner({163}, u'L');
        poner({174}, u'R');
        poner({215}, u'X');
        poner({216, 248}, u'0');
        poner({221, 253, 255}, u'Y');
        poner({222, 254}, u'P');
        poner({223}, u'B');
        poner({247}, u'/');
        return t;
    }();
    return tabla;
}

// What a character becomes on the host: the host character, 0 for "the
// asterisk rule", a blank for one outside the page. The characters below
// U+0100, nearly all of a record, are looked up in a table of their own.
char16_t destinoHOST(QChar p_c) {
    // Indexed by Unicode value, not by page code. The two differ between 128 and 159: the euro
    // sign has code 128 but is U+20AC, so it takes the hash lookup below and becomes E.
    static const std::array<char16_t, 256> latinos = [] {
        std::array<char16_t, 256> t{};
        const auto& codigos = codigosAnsi();
        for (char16_t c = 0; c < 256; ++c) {
            const auto codigo = codigos.constFind(c);
            t[c] = codigo == codigos.constEnd() ? u' ' : tablaHOST()[*codigo];
        }
        return t;
    }();
    const char16_t u = p_c.unicode();
    if (u < 256) return latinos[u];
    // Each half of a character beyond the page's plane is one more position
    // that is no host character.
    const auto& codigos = codigosAnsi();
    // A surrogate pair therefore yields two blanks, one for each QChar, and the length is kept.
    const auto codigo = p_c.isSurrogate() ? codigos.constEnd() : codigos.constFind(u);
    return codigo == codigos.constEnd() ? u' ' : tablaHOST()[*codigo];
}

}  // namespace

VersionPrograma versionPrograma() { return {RD_VERSION_MAJOR, RD_VERSION_MINOR, RD_VERSION_PATCH}; }

// Each position runs under its own guard, so a failure in one marks the result false while the
// rest are still converted. For example, "Año*5" becomes "AÑO*5", or "AÑO 5" with asterisks
// blanked.
bool booConvertir_Cadena_HOST(QString& p_strCadena, bool p_booBlanquearAsteriscos) {
    const qsizetype longitud = p_strCadena.size();
    bool correcto = true;
    for (qsizetype i = 0; i < p_strCadena.size(); ++i) {
        const bool paso = platform::guardedRun(QStringLiteral("booConvertir_Cadena_HOST"), [&] {
            const char16_t destino = destinoHOST(p_strCadena[i]);
            p_strCadena[i] = destino != 0 ? QChar(destino) : (p_booBlanquearAsteriscos ? QChar(u' ') : QChar(u'*'));
        });
        if (!paso) correcto = false;
    }
    return correcto && p_strCadena.size() == longitud;
}

bool booNormalizarLineaHOST(QString& p_strCadena) {
    return platform::guardedStepSilent(false, [&] { return booConvertir_Cadena_HOST(p_strCadena, true); });
}

bool booNormalizarCadenaHOST(QString& p_strCadena) {
    return platform::guardedStepSilent(false, [&] { return booConvertir_Cadena_HOST(p_strCadena, false); });
}

QString strCadenaHOST_OEM(QString& p_strCadena) {
    return platform::guardedStepSilent(QString(), [&] {
        // The reduction comes first, so the OEM conversion receives host characters alone. When it
        // fails, the argument may already be partly reduced.
        if (!booNormalizarCadenaHOST(p_strCadena)) return QString();
        return FuncionesBasicas::strAnsiToOem(p_strCadena);
    });
}

QString strVersionDeclaracion(const printmodmgr::clsGestorParametros& p_Parametros, const QString& p_strSufijo) {
    return strVersionDeclaracion(p_Parametros, p_strSufijo, versionPrograma());
}

QString strVersionDeclaracion(const printmodmgr::clsGestorParametros& p_Parametros, const QString& p_strSufijo,
                              const VersionPrograma& p_Version) {
    QString sufijo, tipo, resultado;
    platform::guardedRunSilent([&] {
        if (!strRecortar(p_strSufijo).isEmpty()) sufijo = u'-' + p_strSufijo;
        // Read before the result is begun, so a failure here returns the empty text and not half a
        // version.
        tipo = p_Parametros.BooKvo() ? QStringLiteral("1") : QStringLiteral("2");
        resultado = u'V' + QString::number(p_Version.intMayor) + u'.' + QString::number(p_Version.intMenor);
        // Version 3.2 revision 1 with KVO and suffix "AB" gives "V3.2.1 1-AB"; revision 0 gives
        // "V3.2 1-AB".
        if (p_Version.booPrueba()) resultado += u'.' + QString::number(p_Version.intRevision);
        resultado += u' ' + tipo + sufijo;
    });
    return resultado;
}

QString strAjustarRuta(const QString& p_strRuta, std::int32_t p_lngAncho) {
    if (p_strRuta.isEmpty()) throw FalloPRN(QStringLiteral("Argumento o llamada a procedimiento no válida"));
    const QString ruta = QString(p_strRuta).replace(u'\\', u'/');
    const qsizetype primera = ruta.indexOf(u'/');
    const QString strPrimera = primera < 0 ? ruta : ruta.left(primera);
    const QString strNombre = ruta.mid(ruta.lastIndexOf(u'/') + 1);
    // A negative width counts as zero and gives an empty text.
    if (p_lngAncho < strNombre.size()) return QString(std::max<std::int32_t>(p_lngAncho, 0), u'#');
    if (ruta.size() < p_lngAncho) return ruta;
    if (p_lngAncho < strPrimera.size() + 4 + strNombre.size()) return strNombre;
    // The check above leaves room for at least the whole name. "C:\datos\clientes\f.txt" at width
    // 15 keeps "C:", adds "/..." and takes the last 15 - 2 - 4 = 9 characters: "C:/...tes/f.txt".
    return strPrimera + QStringLiteral("/...") + ruta.right(p_lngAncho - strPrimera.size() - 4);
}

// The whole trimmed text must be the single letter; a longer word such as "SI" is false.
bool booEsSi(const QString& p_strTexto) {
    const QString t = platform::upperCase(strRecortar(p_strTexto));
    return t == u"S" || t == u"X";
}

// The number a text begins with, halves to even: the layout reader's
// screen-to-memory conversion.
std::int32_t lngTextoALong(const QString& p_strTexto) { return markupmgr::lngPAN_MEM_Long(p_strTexto); }

QString strRecortar(const QString& p_strTexto) { return FuncionesBasicas::strQuitarBlancos(p_strTexto); }

// With both marks made equal, "12.345" and "12,345" both give 12.35. Thousands separators are not
// recognised: the first mark already starts the decimals.
platform::Currency curTextoACurrency(const QString& p_strTexto) {
    // The print module runs with "," as its decimal separator.
    return FuncConversionYColecciones::curPAN_MEM(QString(p_strTexto).replace(u'.', u','), 2);
}

QString strDescripcionEntrada(const QString& p_strDescripcion, const QString& p_strCodigo) {
    // A blank description with code "231" gives "(231)"; any other description is returned
    // untrimmed.
    return strRecortar(p_strDescripcion).isEmpty() ? u'(' + p_strCodigo + u')' : p_strDescripcion;
}

QString strExtraerExtension(const QString& p_strFichero) {
    QString nombre = strRecortar(p_strFichero);
    nombre.replace(u'\\', u'/');
    // Folders are cut off before the dot is sought, so "a.b/fich" gives "fich" and not "b/fich".
    // Without a separator, lastIndexOf returns -1 and the whole name stays.
    nombre = nombre.mid(nombre.lastIndexOf(u'/') + 1);
    const qsizetype punto = nombre.lastIndexOf(u'.');
    return punto < 0 ? nombre : nombre.mid(punto + 1);
}

}  // namespace printmod
