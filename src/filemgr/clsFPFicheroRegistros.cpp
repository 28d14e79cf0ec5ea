// Records of a custom-format file: finding a record's type, its values and
// their validation, and building a record.
#include "filemgr/clsFPFichero.h"

#include "filemgr/FalloFicheros.h"
#include "filemgr/ValoresINI.h"
#include "filemgr/clsMiembroFormato.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <algorithm>

namespace filemgr {

// Asks for the values by counter, so p_colValores comes back keyed "K_" plus the field's counter
// instead of by field name. Everything else, including how p_strFormato is filled in, works as in
// booRecuperarValoresRegistro.
bool clsFPFichero::booFTO_MAC(const QString& p_strRegistro, ColeccionTextos& p_colValores, QString& p_strFormato,
                              bool p_booValidar, bool p_booRecuperarValoresNoImportables,
                              ColeccionTextos* p_colErrores) {
    return booRecuperarValoresRegistro(p_strRegistro, p_colValores, p_strFormato, p_booValidar,
                                       p_booRecuperarValoresNoImportables, p_colErrores, true);
}

// An empty p_strFormato makes the record identify its own type, whose name is then written back
// into it. A caller that loops over mixed records with one variable must empty it each time, or
// the next record is read with the previous type. False can mean that no type was found or that
// validation failed; in the second case p_colValores is filled all the same.
bool clsFPFichero::booRecuperarValoresRegistro(const QString& p_strRegistro, ColeccionTextos& p_colValores,
                                               QString& p_strFormato, bool p_booValidar,
                                               bool p_booRecuperarValoresNoImportables, ColeccionTextos* p_colErrores,
                                               bool p_booPorContador) {
    const QString titulo = QStringLiteral("Validar Registro");
    ColeccionTextos colErroresPropios;
    // Without a list from the caller the messages go to a local one, so the code below adds them
    // without testing the pointer.
    ColeccionTextos& colErrores = p_colErrores ? *p_colErrores : colErroresPropios;

    const clsFPFormato* formato = nullptr;
    if (p_strFormato.isEmpty()) {
        // The first type that matches wins, so the order of colFormatos decides when a record fits
        // several. An entry that yields no object is passed over and the search goes on.
        for (const auto& e : colFormatos) {
            const clsFPFormato* candidato = platform::guardedStep(titulo, static_cast<const clsFPFormato*>(nullptr),
                                                                  [&] { return &objReferido(e.value); });
            if (candidato && candidato->booIdentificarRegistro(p_strRegistro)) {
                formato = candidato;
                break;
            }
        }
        if (!formato) {
            colErrores.add(QStringLiteral("El registro no pertenece a ninguno de los formatos posibles"));
            return false;
        }
        p_strFormato = formato->strNombre;
    } else {
        formato = platform::guardedStep(titulo, static_cast<const clsFPFormato*>(nullptr),
                                        [&] { return &FormatoPorNombre(p_strFormato); });
        // A named type that cannot be obtained ends the call before p_colValores is touched, and
        // no message is added to colErrores here.
        if (!formato) return false;
    }

    bool booCorrecto = true;
    // The last argument asks for names, hence the negation of the counter flag. ObtenerValores
    // clears the collection first, so values of an earlier record do not survive.
    formato->ObtenerValores(p_strRegistro, p_colValores, p_booRecuperarValoresNoImportables, !p_booPorContador);
    if (p_booValidar) {
        // Validation reads each value under its field's name; values wanted
        // by counter are validated from the same record taken by name, so
        // that asking for counters does not make every record fail.
        if (p_booPorContador) {
            ColeccionTextos colPorNombre;
            formato->ObtenerValores(p_strRegistro, colPorNombre, p_booRecuperarValoresNoImportables, true);
            if (!formato->booValidar(colPorNombre, colErrores, false, true)) booCorrecto = false;
        } else if (!formato->booValidar(p_colValores, colErrores, false, true)) {
            // The false passed to booValidar leaves fields that are not importable unchecked. They
            // may hold the empty text that ObtenerValores gives them without failing the record.
            booCorrecto = false;
        }
    }
    return booCorrecto;
}

// Starts from a record of blanks and lays each field's text over its columns. The type name is
// trimmed and put in upper case before the lookup, which reading a record does not do. A failing
// field does not stop the others, but the result is then the empty text, never a half-filled
// record.
QString clsFPFichero::strGenerarRegistro(const QString& p_strFormato, const ColeccionTextos& p_colValores) const {
    const QString titulo = QStringLiteral("Generar Registro");
    const clsFPFormato* formato = platform::guardedStep(titulo, static_cast<const clsFPFormato*>(nullptr), [&] {
        return &FormatoPorNombre(platform::upperCase(platform::trimBlanks(p_strFormato)));
    });
    if (!formato) return QString();

    QString strRegistro;
    if (!platform::guardedRun(titulo, [&] {
            // The same bound the record-format processor puts on a record:
            // a damaged description must not make a record of gigabytes.
            if (formato->lnglongitud() > kMaxLongitudRegistro)
                throw FalloFicheros(QStringLiteral("El registro de ") + QString::number(formato->lnglongitud()) +
                                    QStringLiteral(" posiciones supera el máximo de ") +
                                    QString::number(kMaxLongitudRegistro) + u'.');
            // Columns that no field covers, or that a short value leaves over, stay blank because
            // of this fill.
            strRegistro = texto::strRepetir(u' ', formato->lnglongitud());
        }))
        return QString();

    bool booCorrecto = true;
    for (const auto& e : formato->colCampos) {
        const bool booPaso = platform::guardedRun(titulo, [&] {
            const clsFPCampo& campo = objReferido(e.value);
            QString texto;
            if (!campo.booObtenerValorSalida(p_colValores, texto)) {
                booCorrecto = false;
                // Leaves only this field's step; the loop goes on with the next field.
                return;
            }
            // Columns count from 1. The record has the length of the last GenerarDatosCalculados,
            // so a field moved since then can start beyond its end and is refused here.
            if (campo.lngPosicionInicial < 1 || campo.lngPosicionInicial > strRegistro.size())
                throw FalloFicheros(strTextoArgumentoNoValido());
            const qsizetype inicio = campo.lngPosicionInicial - 1;
            // The smallest of field width, text length and room left in the record. With width 10,
            // a text of 4 gives n = 4 and leaves 6 blanks, and a text of 12 is cut to 10. Since n
            // characters replace n characters, the record keeps its length.
            const qsizetype n = std::min<qsizetype>(
                {qsizetype(std::max(campo.lnglongitud, 0)), texto.size(), strRegistro.size() - inicio});
            strRegistro.replace(inicio, n, texto.left(n));
        });
        if (!booPaso) booCorrecto = false;
    }
    return booCorrecto ? strRegistro : QString();
}

}  // namespace filemgr
