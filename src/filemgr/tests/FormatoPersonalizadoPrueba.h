/*
 * Turns a loaded file description into a list of text lines and holds the lines expected for the
 * tests' own description. descripcion walks the formats in order and writes one line for each,
 * followed by one for each of its fields from strDescripcionCampo. A test can load the text given
 * by strFormatoPersonalizado, dump the result and compare it with descripcionPrueba. The
 * comparison is exact, so a change in wording, spacing or order in the dump must be repeated in
 * the expected lines.
 */
#pragma once
// What the custom-format tests share: the description of the tests
// (tests/data/FORMATO_PERSONALIZADO.INI) written as the system's INI files
// are, and a one-line-per-member dump of a description, so that two
// descriptions are equal when their dumps are.

#include "filemgr/clsFPFichero.h"
#include "filemgr/tests/FormatosPrueba.h"

#include <QString>
#include <QStringList>

namespace filemgr::prueba {

inline QString strSN(bool p_boo) { return p_boo ? QStringLiteral("S") : QStringLiteral("N"); }

inline QString strDescripcionCampo(const clsFPCampo& c) {
    // Each arg call fills the lowest numbers still open, so the calls must follow the order of the
    // marks. The call with six strings fills %7 to %12 at once.
    return QStringLiteral(
               "%1#%2 %3 %4+%5 lmax %6 vdef '%7' tag '%8' imp %9 mod %10 obl %11 clave %12 cont %13 | %14 | %15")
        .arg(c.strNombre)
        .arg(c.lngNumero)
        .arg(c.strTipo)
        .arg(c.lngPosicionInicial)
        .arg(c.lnglongitud)
        .arg(c.lngLongitudMaxima)
        .arg(c.strValorDefecto, c.strTag, strSN(c.booImportable), strSN(c.booModificable), strSN(c.booObligatorio),
             strSN(c.booClave))
        .arg(c.lngContador)
        .arg(c.strDescripcionCAS, c.strDescripcionEUS);
}

inline QStringList descripcion(const clsFPFichero& p_Fichero) {
    QStringList out{QStringLiteral("General | ") + p_Fichero.strDescripcionCAS + QStringLiteral(" | ") +
                    p_Fichero.strDescripcionEUS};
    for (const auto& f : p_Fichero.colFormatos) {
        const clsFPFormato& formato = *f.value;
        // The key in the collection is written beside the format's own name, so a format stored
        // under another key shows up. The length is asked of the format and matches the sum of its
        // fields: 3 + 4 + 20 gives 27 for CAB.
        out << QStringLiteral("%1=%2 #%3 %4 longitud %5 | %6 | %7")
                   .arg(f.key, formato.strNombre)
                   .arg(formato.lngNumero)
                   .arg(formato.strClaveFormatoINI())
                   .arg(formato.lnglongitud())
                   .arg(formato.strDescripcionCAS, formato.strDescripcionEUS);
        // Two leading spaces set the fields apart from the line of their format.
        for (const auto& c : formato.colCampos)
            out << QStringLiteral("  ") + c.key + u'=' + strDescripcionCampo(*c.value);
    }
    return out;
}

// The raw text of the description; its loaded form is descripcionPrueba, so a change to the data
// file needs the same change there.
inline QString strFormatoPersonalizado() { return strTextoDatos(QStringLiteral("FORMATO_PERSONALIZADO.INI")); }

// The dump of the tests' description as loaded.
inline QStringList descripcionPrueba() {
    // Positions start at 1 and each field begins where the previous one ends: in DET, RELLENO is
    // 36+5 and closes the record at 40. Literals with no comma between them form a single entry.
    // An empty description leaves two spaces between its bars, which the comparison needs.
    return {
        "General | Fichero de movimientos | Mugimenduen fitxategia",
        "CAB=CAB #1 Formato01 longitud 27 | Cabecera | Goiburua",
        "  TIPO=TIPO#1 TXT 1+3 lmax 3 vdef 'CAB' tag '' imp S mod N obl S clave S cont 1 | Tipo de registro | @",
        "  EJERCICIO=EJERCICIO#2 NUM 4+4 lmax 0 vdef '0' tag '' imp S mod S obl S clave N cont 2 | Ejercicio | @",
        "  TITULAR=TITULAR#3 TXT 8+20 lmax 0 vdef '' tag 'nombre completo' imp S mod S obl N clave N cont 3 | "
        "Titular del fichero | @",
        "DET=DET #2 Formato02 longitud 40 | Movimiento | @",
        "  TIPO=TIPO#1 TXT 1+3 lmax 0 vdef 'DET' tag '' imp S mod S obl N clave S cont 0 |  | @",
        "  CLASE=CLASE#2 NUM 4+2 lmax 0 vdef '7' tag '' imp S mod S obl N clave S cont 4 | Clase de movimiento | @",
        "  IMPORTE=IMPORTE#3 NUM 6+10 lmax 0 vdef '0' tag '' imp S mod S obl S clave N cont 5 | Importe en céntimos | "
        "@",
        "  CONCEPTO=CONCEPTO#4 TXT 16+20 lmax 0 vdef '' tag '' imp S mod S obl S clave N cont 7 | Concepto | @",
        "  RELLENO=RELLENO#5 TXT 36+5 lmax 0 vdef '' tag '' imp N mod S obl N clave N cont 0 | Sin uso | @",
        "FIN=FIN #3 Formato03 longitud 9 | Cierre | @",
        "  TIPO=TIPO#1 TXT 1+3 lmax 0 vdef 'FIN' tag '' imp S mod S obl N clave S cont 0 |  | @",
        "  REGISTROS=REGISTROS#2 NUM 4+6 lmax 0 vdef '0' tag '' imp S mod S obl S clave N cont 9 | Registros de "
        "detalle | @",
    };
}

}  // namespace filemgr::prueba
