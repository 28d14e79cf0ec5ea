/*
 * Loads and saves a record type in an INI file and applies it to records. Loading ends by deriving
 * the record length and the list of key fields from the fields, and identification relies on that
 * list. For a record, the key fields tell whether it belongs to the type, then the values are cut
 * out and checked under their field names. Work on the fields runs in guarded steps, so one
 * failing field does not keep the others from being handled.
 */
#include "filemgr/clsFPFormato.h"

#include "filemgr/FalloFicheros.h"
#include "filemgr/ValoresINI.h"
#include "filemgr/clsMiembroFormato.h"
#include "common/platform/Currency.h"
#include "common/platform/RuntimeFailure.h"

#include <limits>

namespace filemgr {

namespace {

// A count of sections beyond what any record could use is a damaged file,
// not a reason to read millions of absent sections.
void ComprobarNumeroCampos(std::int32_t p_lngCampos) {
    // Only the upper bound is tested. A negative count passes, and the loop in booCargar, which
    // starts at 1, then reads no field.
    if (p_lngCampos > kMaxCamposRegistro)
        throw FalloFicheros(QStringLiteral("El número de campos ") + QString::number(p_lngCampos) +
                            QStringLiteral(" supera el máximo de ") + QString::number(kMaxCamposRegistro) + u'.');
}

}  // namespace

QString clsFPFormato::strClaveFormatoINI() const { return QStringLiteral("Formato") + strDosCifras(lngNumero); }

// Every key and every field is written in a step of its own, so after a failure the rest is still
// written and the section may be left partly updated. The result is false if a single step failed.
bool clsFPFormato::booGuardar(const QString& p_strFichero, std::int32_t p_lngNumero) {
    const QString titulo = QStringLiteral("Guardar Formato Personalizado");
    bool booCorrecto = true;
    auto paso = [&](auto&& p_Paso) {
        if (!platform::guardedRun(titulo, p_Paso)) booCorrecto = false;
    };
    // The number has to be set before the section name is taken, because strClaveFormatoINI builds
    // the name from it: 3 gives "Formato03".
    lngNumero = p_lngNumero;
    const QString seccion = strClaveFormatoINI();
    paso([&] { EscribirValorINI(p_strFichero, seccion, QStringLiteral("NOMBRE"), strNombre); });
    paso([&] { EscribirValorINI(p_strFichero, seccion, QStringLiteral("DES_CAS"), strDescripcionCAS); });
    paso([&] { EscribirValorINI(p_strFichero, seccion, QStringLiteral("DES_EUS"), strDescripcionEUS); });
    paso([&] {
        EscribirValorINI(p_strFichero, seccion, QStringLiteral("NUM_CAMPOS"), QString::number(colCampos.count()));
    });
    for (int j = 1; j <= colCampos.count(); ++j) {
        paso([&] {
            const clsFPCampo& campo = objReferido(*colCampos.at(j));
            // Two kinds of failure clear the flag: a false returned by the field is caught here,
            // an exception by paso.
            if (!campo.booGuardar(p_strFichero, seccion, j)) booCorrecto = false;
        });
    }
    return booCorrecto;
}

// The section comes from the type's current lngNumero and the field's own lngNumero, so both must
// be up to date: after moving fields, GenerarDatosCalculados has to run first.
bool clsFPFormato::booGuardarCampo(const QString& p_strFichero, const clsFPCampo& p_objCampo) const {
    return platform::guardedStep(QStringLiteral("Guardar Campo"), false, [&] {
        return p_objCampo.booGuardar(p_strFichero, strClaveFormatoINI(), p_objCampo.lngNumero);
    });
}

// Reads the type's own keys, then the field count, then the fields one by one, and last refreshes
// the calculated data. It carries on after a failure, so a false result still leaves the type
// holding whatever could be read.
bool clsFPFormato::booCargar(const QString& p_strFichero, std::int32_t p_lngNumero) {
    const QString titulo = QStringLiteral("Cargar Formato Personalizado");
    bool booCorrecto = true;
    auto paso = [&](auto&& p_Paso) {
        if (!platform::guardedRun(titulo, p_Paso)) booCorrecto = false;
    };
    lngNumero = p_lngNumero;
    const QString seccion = strClaveFormatoINI();
    // A new collection takes the place of the old one. Field objects that someone else still holds
    // live on through their shared pointers, but no longer belong to this type.
    colCampos = Campos();
    paso([&] { strNombre = strLeerValorINI(p_strFichero, seccion, QStringLiteral("NOMBRE"), QString()); });
    paso([&] { strDescripcionCAS = strLeerValorINI(p_strFichero, seccion, QStringLiteral("DES_CAS"), QString()); });
    paso([&] {
        strDescripcionEUS = strLeerValorINI(p_strFichero, seccion, QStringLiteral("DES_EUS"), QStringLiteral("@"));
    });
    std::int32_t lngCampos = 0;
    const bool booCuenta = platform::guardedRun(titulo, [&] {
        const std::int32_t n =
            lngEnteroINI(strLeerValorINI(p_strFichero, seccion, QStringLiteral("NUM_CAMPOS"), QStringLiteral("0")));
        ComprobarNumeroCampos(n);
        // Assigned only once the text has been converted and the bound checked, so a failure in
        // either leaves 0 and the loop below does not run.
        lngCampos = n;
    });
    if (!booCuenta) booCorrecto = false;
    for (std::int32_t j = 1; j <= lngCampos; ++j) {
        auto campo = std::make_shared<clsFPCampo>();
        if (!campo->booCargar(p_strFichero, seccion, j)) {
            booCorrecto = false;
            // The numbers after a failed field are still read, and the gap closes: if field 2 of 3
            // fails, GenerarDatosCalculados renumbers field 3 as 2, and a later booGuardar writes
            // it under that number.
            continue;
        }
        paso([&] {
            // Names must be unique because values are stored and validated under them; of two
            // equal names the first read stays.
            if (!colCampos.add(campo, campo->strNombre)) throw FalloFicheros(strTextoClaveDuplicada());
        });
    }
    // Needed even after failures, so that the numbers, the length and the key list describe the
    // fields that were kept.
    GenerarDatosCalculados();
    return booCorrecto;
}

// Nothing is returned about failures: a field that fails, for example by repeating a counter, just
// has no value of its own in the result. When values are taken by counter, fields with counter 0
// are left out.
void clsFPFormato::ObtenerValores(const QString& p_strRegistro, ColeccionTextos& p_colValores,
                                  bool p_booRecuperarNoImportables, bool p_booRecuperarConNombre) const {
    const QString titulo = QStringLiteral("Obtener Valores");
    platform::guardedRun(titulo, [&] { p_colValores.clear(); });
    for (const auto& e : colCampos) {
        platform::guardedRun(titulo, [&] {
            const clsFPCampo& campo = objReferido(e.value);
            // A field that is not importable still gets an entry, with an empty value, so that a
            // lookup by its name finds something.
            const QString valor =
                (campo.booImportable || p_booRecuperarNoImportables) ? campo.strExtraerValor(p_strRegistro) : QString();
            if (p_booRecuperarConNombre) {
                if (!p_colValores.add(valor, campo.strNombre)) throw FalloFicheros(strTextoClaveDuplicada());
            } else if (campo.lngContador > 0) {
                // A field with counter 7 is stored under "K_7".
                if (!p_colValores.add(valor, QStringLiteral("K_") + QString::number(campo.lngContador)))
                    throw FalloFicheros(strTextoClaveDuplicada());
            }
        });
    }
}

bool clsFPFormato::booIdentificarRegistro(const QString& p_strRegistro) const {
    return platform::guardedStep(QStringLiteral("Identificar Registro"), false, [&] {
        // With no key fields the loop below would accept every record, and since the first
        // matching type wins, such a type would hide those after it.
        if (colCamposClave.isEmpty()) return false;
        for (const auto& e : colCamposClave) {
            const clsFPCampo& campo = objReferido(e.value);
            // The field's default value doubles as the value that identifies the type. Both sides
            // go through strValorClave so that they are compared in the same form.
            if (campo.strValorClave(campo.strExtraerValor(p_strRegistro)) != campo.strValorClave(campo.strValorDefecto))
                return false;
        }
        return true;
    });
}

// Starts from zero and an empty key list, so it can be run again after every change to the fields.
// The key list shares the field objects of colCampos.
void clsFPFormato::GenerarDatosCalculados() {
    const QString titulo = QStringLiteral("Crear Indice Campos Clave");
    lnglongitud_ = 0;
    colCamposClave = Campos();
    std::int32_t posicion = 0;
    for (const auto& e : colCampos) {
        // Counted outside the guarded step, so a field that fails still uses up its position and
        // the numbers stay in line with colCampos.
        ++posicion;
        platform::guardedRun(titulo, [&] {
            clsFPCampo& campo = objReferido(e.value);
            campo.lngNumero = posicion;
            if (campo.booClave && !colCamposClave.add(e.value, campo.strNombre))
                throw FalloFicheros(strTextoClaveDuplicada());
            // The last column the field covers: start 11 and length 5 give 15. The sum is made in
            // 64 bits so that it cannot overflow before the check against the 32-bit limit.
            const qint64 ultima = qint64(campo.lngPosicionInicial) + campo.lnglongitud - 1;
            if (ultima > std::numeric_limits<std::int32_t>::max()) throw platform::OverflowError();
            // The maximum is taken rather than a sum of lengths, so gaps, overlaps and fields
            // listed out of column order still give the right record length.
            if (ultima > lnglongitud_) lnglongitud_ = static_cast<std::int32_t>(ultima);
        });
    }
}

bool clsFPFormato::booValidar(const ColeccionTextos& p_colDatos, ColeccionTextos& p_colErrores,
                              bool p_booValidarCamposNoImportables, bool p_booValidarCamposObligatorios) const {
    const QString titulo = QStringLiteral("Validar Registro Tipo '") + strNombre + QStringLiteral("'.");
    bool booCorrecto = true;
    for (const auto& e : colCampos) {
        const bool booPaso = platform::guardedRun(titulo, [&] {
            const clsFPCampo& campo = objReferido(e.value);
            if (!campo.booImportable && !p_booValidarCamposNoImportables) return;
            const QString* valor = p_colDatos.find(campo.strNombre);
            // A missing name is a failure, not an empty value. That is why the collection must
            // have been filled by name: with "K_" keys the lookup would fail.
            if (!valor) throw FalloFicheros(strTextoClaveInexistente());
            bool errorObligatorio = false;
            bool errorTipo = false;
            if (campo.booValidar(*valor, errorObligatorio, errorTipo)) return;
            // The record fails whichever error was found. p_booValidarCamposObligatorios only
            // decides whether the message about an empty mandatory field is added.
            booCorrecto = false;
            if (p_booValidarCamposObligatorios && errorObligatorio)
                p_colErrores.add(QStringLiteral("Campo obligatorio vacío: '") + campo.strNombre + QStringLiteral("'."));
            if (errorTipo)
                p_colErrores.add(QStringLiteral("El campo '") + campo.strNombre +
                                 QStringLiteral("' es númerico, pero tiene contenido alfanumérico: '") + *valor +
                                 QStringLiteral("'."));
        });
        // Reached with false when the step threw; a field skipped or passed by an early return
        // counts as a completed step.
        if (!booPaso) booCorrecto = false;
    }
    return booCorrecto;
}

// The list is not cleared, so the rows of several types can be gathered in one. A row is added
// only when its field's data is complete; a field that fails leaves a gap in the ordinals, because
// n has already advanced.
void clsFPFormato::ObtenerDatosFormato(ListaDatosCampos& p_colDatos) const {
    const QString titulo = QStringLiteral("Obtener datos Formato");
    std::int32_t n = 0;
    for (const auto& e : colCampos) {
        ++n;
        platform::guardedRun(titulo, [&] {
            DatosCampo fila;
            fila.add(strNombre);
            fila.add(n);
            objReferido(e.value).ObtenerDatosCampo(fila);
            p_colDatos.add(std::move(fila));
        });
    }
}

}  // namespace filemgr
