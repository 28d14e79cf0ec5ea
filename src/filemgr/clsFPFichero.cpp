// Loading and saving a custom-format file, single fields and the
// calculated data.
#include "filemgr/clsFPFichero.h"

#include "filemgr/FalloFicheros.h"
#include "filemgr/ValoresINI.h"
#include "filemgr/clsMiembroFormato.h"
#include "common/platform/RuntimeFailure.h"

namespace filemgr {

namespace {

const QString kGeneral = QStringLiteral("General");

// As for the fields of a record type: a count far beyond any use is a
// damaged file.
void ComprobarNumeroFormatos(std::int32_t p_lngFormatos) {
    // Only the upper end is tested, and the maximum itself is accepted. A count of 0 passes, and
    // the load then succeeds with no record types.
    if (p_lngFormatos > kMaxCamposRegistro)
        throw FalloFicheros(QStringLiteral("El número de formatos ") + QString::number(p_lngFormatos) +
                            QStringLiteral(" supera el máximo de ") + QString::number(kMaxCamposRegistro) + u'.');
}

}  // namespace

// Fails in two ways: no entry under the name, or an entry that holds no object. The result refers
// to the object held by the collection, so it must not be used once that entry is replaced or
// dropped and nothing else owns the object.
clsFPFormato& clsFPFichero::FormatoPorNombre(const QString& p_strFormato) const {
    const std::shared_ptr<clsFPFormato>* formato = colFormatos.find(p_strFormato);
    if (!formato) throw FalloFicheros(strTextoClaveInexistente());
    return objReferido(*formato);
}

bool clsFPFichero::booCargar(const QString& p_strFichero) {
    const QString titulo = QStringLiteral("Cargar Formato");
    bool booCorrecto = true;
    // The old record types go before anything is read, so a failed load does not bring them back.
    colFormatos = Formatos();
    std::int32_t lngFormatos = 0;
    const bool booCuenta = platform::guardedRun(titulo, [&] {
        strDescripcionCAS = strLeerValorINI(p_strFichero, kGeneral, QStringLiteral("DES_CAS"), QString());
        strDescripcionEUS = strLeerValorINI(p_strFichero, kGeneral, QStringLiteral("DES_EUS"), QString());
        const std::int32_t n =
            lngEnteroINI(strLeerValorINI(p_strFichero, kGeneral, QStringLiteral("NUM_FORMATOS"), QString()));
        ComprobarNumeroFormatos(n);
        lngFormatos = n;
    });
    if (!booCuenta) return false;
    for (std::int32_t i = 1; i <= lngFormatos; ++i) {
        auto formato = std::make_shared<clsFPFormato>();
        // Going on after a failure lets one load report the problems of all the record types. With
        // three types and the second failing, the first and third stay in the collection, but the
        // answer is false.
        if (!formato->booCargar(p_strFichero, i)) {
            booCorrecto = false;
            continue;
        }
        if (!platform::guardedRun(titulo, [&] {
                // The collection reports a repeated name by its answer; throwing turns that into
                // the same box as other failures.
                if (!colFormatos.add(formato, formato->strNombre)) throw FalloFicheros(strTextoClaveDuplicada());
            }))
            booCorrecto = false;
    }
    if (!booCorrecto) return false;
    GenerarDatosCalculados();
    strFichero_ = p_strFichero;
    return true;
}

bool clsFPFichero::booGuardar(const QString& p_strFichero) {
    const QString titulo = QStringLiteral("Guardar Formato");
    bool booCorrecto = true;
    if (!platform::guardedRun(titulo, [&] {
            EscribirValorINI(p_strFichero, kGeneral, QStringLiteral("DES_CAS"), strDescripcionCAS);
            EscribirValorINI(p_strFichero, kGeneral, QStringLiteral("DES_EUS"), strDescripcionEUS);
            EscribirValorINI(p_strFichero, kGeneral, QStringLiteral("NUM_FORMATOS"),
                             QString::number(colFormatos.count()));
        }))
        booCorrecto = false;
    for (int i = 1; i <= colFormatos.count(); ++i) {
        if (!platform::guardedRun(titulo, [&] {
                // The section number is the position in the collection, not lngNumero, so record
                // types that were never numbered are saved in the right order.
                if (!objReferido(*colFormatos.at(i)).booGuardar(p_strFichero, i)) booCorrecto = false;
            }))
            booCorrecto = false;
    }
    return booCorrecto;
}

bool clsFPFichero::booGuardarCampo(const QString& p_strFormato, const QString& p_strCampo) {
    const QString titulo = QStringLiteral("Guadar Campo: '") + p_strCampo + QStringLiteral("' del Formato '") +
                           p_strFormato + QStringLiteral("'.");
    if (strFichero_.isEmpty()) {
        platform::showInformation(titulo,
                                  QStringLiteral("No se puede guardar un campo sin haber cargado antes el fichero."));
        return false;
    }
    // Must come before the write: the field's lngNumero picks the section, and a field added since
    // the last calculation does not have its number yet.
    GenerarDatosCalculados();
    return platform::guardedStep(titulo, false, [&] {
        const clsFPFormato& formato = FormatoPorNombre(p_strFormato);
        const std::shared_ptr<clsFPCampo>* campo = formato.colCampos.find(p_strCampo);
        if (!campo) throw FalloFicheros(strTextoClaveInexistente());
        return objReferido(*campo).booGuardar(strFichero_, formato.strClaveFormatoINI(), objReferido(*campo).lngNumero);
    });
}

bool clsFPFichero::booModificarCampo(const QString& p_strFormato, std::shared_ptr<clsFPCampo> p_objCampo) {
    const QString titulo = QStringLiteral("Modificar Campo");
    // Works with a pointer because the guarded step needs a value to give back on failure, and a
    // null pointer can be tested afterwards.
    clsFPFormato* formato = platform::guardedStep(titulo, static_cast<clsFPFormato*>(nullptr),
                                                  [&] { return &FormatoPorNombre(p_strFormato); });
    if (!formato) {
        AvisoLibreria(QStringLiteral("No se pudo hallar el formato '") + p_strFormato + QStringLiteral("'."));
        return false;
    }
    // Declared outside the step so that the notice below can name the field; it stays empty when
    // the caller passed no object.
    QString strNombre;
    const bool booEncontrado = platform::guardedRun(titulo, [&] {
        strNombre = objReferido(p_objCampo).strNombre;
        if (!formato->colCampos.contains(strNombre)) throw FalloFicheros(strTextoClaveInexistente());
    });
    if (!booEncontrado) {
        AvisoLibreria(QStringLiteral("No se pudo encontrar el campo '") + strNombre +
                      QStringLiteral("' del formato '") + p_strFormato + QStringLiteral("'."));
        return false;
    }
    bool booCorrecto = true;
    // Same place, same key: the key is what found the field.
    if (!platform::guardedRun(titulo, [&] { formato->colCampos.replace(strNombre, p_objCampo); })) booCorrecto = false;
    // The new object needs its number before it is written, so this runs between the replacement
    // and the save.
    formato->GenerarDatosCalculados();
    // The dereference relies on the earlier step, which has already turned away an empty
    // p_objCampo. If the write fails, the answer is false but the new field stays in memory; with
    // no file loaded, the write is skipped and does not count as a failure.
    if (!strFichero_.isEmpty() && !formato->booGuardarCampo(strFichero_, *p_objCampo)) booCorrecto = false;
    return booCorrecto;
}

void clsFPFichero::GenerarDatosCalculados() {
    const QString titulo = QStringLiteral("Crear Indice Formatos");
    std::int32_t posicion = 0;
    for (const auto& e : colFormatos) {
        // Counted outside the guarded step, so an entry without an object still uses up its
        // number: with the second of three empty, the others get 1 and 3, the same numbers
        // booGuardar uses for their sections.
        ++posicion;
        platform::guardedRun(titulo, [&] {
            clsFPFormato& formato = objReferido(e.value);
            formato.lngNumero = posicion;
            formato.GenerarDatosCalculados();
        });
    }
}

void clsFPFichero::ObtenerDatosFormato(const QString& p_strFormato, ListaDatosCampos& p_colDatos) const {
    // The name is resolved first, so an unknown record type leaves p_colDatos as it was.
    platform::guardedRun(QStringLiteral("Obtener datos Formato"),
                         [&] { FormatoPorNombre(p_strFormato).ObtenerDatosFormato(p_colDatos); });
}

}  // namespace filemgr
