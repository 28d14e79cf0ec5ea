// Records through the file processor: building, identifying, extracting,
// taking apart and verifying.
#include "filemgr/clsProcesadorFicheros.h"

#include "filemgr/FalloFicheros.h"

namespace filemgr {

using namespace texto;

namespace {

// Added to the caller's error list in two places: when no format can be identified from the
// record, and as the closing message of booFTO_VerificarRegistro whenever that method fails.
const QString kNoPertenece = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles.");

// The texts of a fill, keys kept.
void CopiarTextos(const ColeccionDatos& p_Origen, ColeccionTextos& p_Destino) {
    // Entries are appended: what p_Destino already holds stays, so a caller that wants only the
    // new texts clears it first, as booFTO_MAC does. With 2 texts there and 3 arriving, room is
    // reserved for 5.
    p_Destino.reserve(p_Destino.count() + p_Origen.count());
    for (const auto& e : p_Origen) p_Destino.add(strTextoDato(e.value), e.key);
}

// The entries of a fill, each a collection of texts.
void CopiarEntradas(const ColeccionDatos& p_Origen, ListaEntradas& p_Destino) {
    p_Destino.reserve(p_Destino.count() + p_Origen.count());
    for (const auto& e : p_Origen) {
        // A new collection for each entry, since it is moved into the list below. An item that is
        // not itself a collection still gets its place, as an empty entry under its key, so it is
        // not silently dropped.
        ColeccionTextos entrada;
        if (const ColeccionDatos* c = e.value.coleccion()) CopiarTextos(*c, entrada);
        p_Destino.add(std::move(entrada), e.key);
    }
}

}  // namespace

// --- Building

QString clsProcesadorFicheros::strConstruir(const QString& p_strTipo, const ColeccionDatos& p_Datos,
                                            const QString& p_strModo, const QString& p_strTitulo) const {
    // All the strM..., strCOL_FTO and strGenerarRegistro methods end here and differ only in the
    // mode and the box title. Every refusal returns an empty string, so callers test for empty to
    // know that no record was built.
    return platform::guardedStep(p_strTitulo, QString(), [&] {
        // booModificarFormato stores a renamed format under its normalised name, so the name asked
        // for goes through the same strNormalizar before the lookup.
        const QString nombre = strNormalizar(p_strTipo);
        const bool sinValores = p_strModo == u"VAC";
        // Only mode VAC may come without data. This check precedes the lookup, so an unknown type
        // with no data is reported as lacking data, not as an unknown format.
        if (!sinValores && p_Datos.isEmpty()) {
            platform::showInformation(
                QStringLiteral("Generar Registro"),
                QStringLiteral("Intenta generar un registro del tipo '") + nombre + QStringLiteral("' sin datos."));
            return QString();
        }
        const auto* f = colFormatos_.find(nombre);
        if (!f) {
            platform::showInformation(p_strTitulo, strTextoClaveInexistente());
            platform::showInformation(QStringLiteral("Generar registro"),
                                      QStringLiteral("No se encuentra el formato '") + nombre + QStringLiteral("'."));
            return QString();
        }
        const ClsFormato& formato = **f;
        // In mode VAC an empty fill is passed whatever p_Datos holds, so data given by mistake
        // cannot reach the record.
        const QString registro = formato.strConstruirRegistro(sinValores ? ColeccionDatos() : p_Datos, p_strModo);
        const std::int32_t longitud = formato.lnglongitud();
        // The record must be exactly as long as its format says, neither shorter nor longer. With
        // a format of 80 characters, a record of 79 or 81 shows the box with both figures and
        // gives back an empty string.
        if (registro.size() != longitud) {
            // The caller writes what it is given: an unbuilt record must not
            // pass unnoticed as an empty line of the file.
            platform::showInformation(QStringLiteral("Generar Registro"),
                                      QStringLiteral("No se ha podido generar el registro del tipo '") + nombre +
                                          QStringLiteral("': tiene ") + QString::number(registro.size()) +
                                          QStringLiteral(" caracteres y su formato ") + QString::number(longitud) +
                                          u'.');
            return QString();
        }
        return registro;
    });
}

// p_strRegistro is the name of the format to build, not the text of a record: it goes on as the
// type to strMAC_FTO and from there to the lookup in strConstruir.
QString clsProcesadorFicheros::strGenerarRegistro(const QString& p_strRegistro, const ColeccionDatos& p_Datos) const {
    return strMAC_FTO(p_strRegistro, p_Datos);
}

QString clsProcesadorFicheros::strGenerarRegistro(const QString& p_strRegistro, const ColeccionTextos& p_Datos) const {
    return strMAC_FTO(p_strRegistro, p_Datos);
}

QString clsProcesadorFicheros::strGenerarRegistroValDefecto(const QString& p_strTipo) const {
    return strMAVAC_FTO(p_strTipo);
}

QString clsProcesadorFicheros::strMAVAC_FTO(const QString& p_strTipo) const {
    // The empty collection passes the check for missing data in strConstruir only because the mode
    // is VAC; with any other mode this call would be refused.
    return strConstruir(p_strTipo, ColeccionDatos(), QStringLiteral("VAC"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAO_FTO(const QString& p_strTipo, const ColeccionDatos& p_Datos) const {
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("MAO"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAO_FTO(const QString& p_strTipo, const ListaEntradas& p_Datos) const {
    // The entries are turned into a general fill first, so both overloads share the same checks
    // and the same mode.
    return strMAO_FTO(p_strTipo, colDatosDeEntradas(p_Datos));
}

QString clsProcesadorFicheros::strMAC_FTO(const QString& p_strTipo, const ColeccionDatos& p_Datos) const {
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("MAC"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAC_FTO(const QString& p_strTipo, const ColeccionTextos& p_Datos) const {
    return strMAC_FTO(p_strTipo, colDatosDeTextos(p_Datos));
}

QString clsProcesadorFicheros::strCOL_FTO(const QString& p_strTipo, const ColeccionDatos& p_Datos) const {
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("COL"), QStringLiteral("strCOL_FTO"));
}

QString clsProcesadorFicheros::strCOL_FTO(const QString& p_strTipo, const ColeccionTextos& p_Datos) const {
    return strCOL_FTO(p_strTipo, colDatosDeTextos(p_Datos));
}

// --- Fields of a record

QString clsProcesadorFicheros::strFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                   const QString& p_strTabla, std::int16_t p_intNumFila,
                                                   const QString& p_strFormato) const {
    return platform::guardedStep(QStringLiteral("FTO_ExtraerCampo"), QString(), [&] {
        // An empty format name means that the format is worked out from the record itself;
        // otherwise the named one is used without checking here that the record belongs to it.
        const ClsFormato* formato =
            p_strFormato.isEmpty() ? objFormato(p_strRegistro) : &FormatoPorNombre(p_strFormato);
        // Only objFormato can give null here, since the other branch takes the address of a
        // reference. The caller then gets an empty string.
        if (!formato) return QString();
        return formato->strExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
    });
}

bool clsProcesadorFicheros::booFTO_AsignarValor(QString& p_strRegistro, const QString& p_strValor,
                                                const QString& p_strNombreCampo, const QString& p_strTabla,
                                                std::int16_t p_intNumFila, const QString& p_strFormato) const {
    return platform::guardedStep(QStringLiteral("FTO_AsignarValor"), false, [&] {
        // The format is settled from the record as it arrives, before the assignment. A value that
        // alters what identifies the record therefore does not change the format used in this
        // call.
        const ClsFormato* formato =
            p_strFormato.isEmpty() ? objFormato(p_strRegistro) : &FormatoPorNombre(p_strFormato);
        if (!formato) return false;
        return formato->BooAsignarValor(p_strRegistro, p_strValor, p_strNombreCampo, p_strTabla, p_intNumFila);
    });
}

// --- Taking a record apart

bool clsProcesadorFicheros::booFTO_COL(const QString& p_strRegistro, ColeccionDatos& p_Datos) const {
    return platform::guardedStep(QStringLiteral("FTO_COL"), false, [&] {
        // Cleared before the format is sought, so that a record without one leaves an empty
        // collection and not the values of the previous record.
        p_Datos.clear();
        const ClsFormato* formato = objFormato(p_strRegistro);
        if (!formato) return false;
        return formato->booObtenerValorCampoTabla(p_strRegistro, p_Datos);
    });
}

bool clsProcesadorFicheros::booDescomponerRegistroDatos(const QString& p_strRegistro, ColeccionDatos& p_Datos) const {
    // booFTO_COL has its own guard, with its title, and turns a failure into false; the silent
    // guard around it brings no second title.
    return platform::guardedStepSilent(false, [&] { return booFTO_COL(p_strRegistro, p_Datos); });
}

bool clsProcesadorFicheros::booFTO_CamposValoresCOL(const QString& p_strRegistro, ListaEntradas& p_Datos,
                                                    const QString& p_strFormato) const {
    return platform::guardedStep(QStringLiteral("FTO_Campos ValoresCOL"), false, [&] {
        const ClsFormato* formato =
            p_strFormato.isEmpty() ? objFormato(p_strRegistro) : &FormatoPorNombre(p_strFormato);
        // Unlike booFTO_COL, nothing has been cleared at this point: for an unidentified record
        // the caller's list stays as it was, and only the false result tells.
        if (!formato) return false;
        return formato->booFTO_CamposValoresCOL(p_strRegistro, p_Datos);
    });
}

bool clsProcesadorFicheros::booFTO_MAO(const QString& p_strRegistro, ColeccionDatos& p_Datos,
                                       QString& p_strFormato) const {
    return platform::guardedStep(QStringLiteral("FTO_MAO"), false, [&] {
        p_Datos.clear();
        // The name is output only: whatever the caller passed is dropped and the format always
        // comes from the record.
        p_strFormato.clear();
        const ClsFormato* formato = objFormato(p_strRegistro);
        if (!formato) return false;
        // Set before the load, so a false result with a name means that the format was found but
        // the load failed, while an empty name means that none was identified.
        p_strFormato = formato->strNombre();
        return formato->booCargar_Maestro(p_strRegistro, p_Datos, QStringLiteral("MAO"));
    });
}

// p_strFormato works both ways: a name given is used and left untouched, an empty one is filled
// with the format found. A caller that reuses the variable for the next record thereby fixes the
// format of the first; it must empty it to have each record identified.
bool clsProcesadorFicheros::booFTO_MAC(const QString& p_strRegistro, ColeccionTextos& p_Datos,
                                       QString& p_strFormato) const {
    return platform::guardedStep(QStringLiteral("FTO_MAC"), false, [&] {
        p_Datos.clear();
        const ClsFormato* formato =
            p_strFormato.isEmpty() ? objFormato(p_strRegistro) : &FormatoPorNombre(p_strFormato);
        if (!formato) return false;
        if (p_strFormato.isEmpty()) p_strFormato = formato->strNombre();
        ColeccionDatos maestro;
        const bool ok = formato->booCargar_Maestro(p_strRegistro, maestro, QStringLiteral("MAC"));
        // Copied even when the load returns false, so the caller receives whatever was read up to
        // then. If the load throws, this line is skipped and p_Datos stays empty from the clear
        // above.
        CopiarTextos(maestro, p_Datos);
        return ok;
    });
}

bool clsProcesadorFicheros::booFTO_MAP(const QString& p_strRegistro, ListaEntradas& p_Datos) const {
    return platform::guardedStep(QStringLiteral("FTO_MAP"), false, [&] {
        p_Datos.clear();
        const ClsFormato* formato = objFormato(p_strRegistro);
        if (!formato) return false;
        // The load fills a general collection, while the caller wants a list of entries; the local
        // one is converted afterwards, also when the load returns false.
        ColeccionDatos maestro;
        const bool ok = formato->booCargar_Maestro(p_strRegistro, maestro, QStringLiteral("MAP"));
        CopiarEntradas(maestro, p_Datos);
        return ok;
    });
}

// --- Verification

bool clsProcesadorFicheros::booVerificarContra(const ClsFormato& p_Formato, const QString& p_strRegistro,
                                               ColeccionTextos& p_Errores) const {
    // The one step shared by the checks with an identified format and those with a named one.
    // p_Errores is not cleared here or in the methods that call this, so messages add up over
    // several records unless the caller empties it.
    return p_Formato.booVerificarRegistro(p_strRegistro, p_Errores);
}

bool clsProcesadorFicheros::booFTO_Validar_Extendida(const QString& p_strRegistro, ColeccionTextos& p_Errores,
                                                     QString& p_strFormato) const {
    return platform::guardedStep(QStringLiteral("FTO_Validar"), false, [&] {
        p_strFormato.clear();
        const ClsFormato* formato = objFormato(p_strRegistro);
        if (!formato) {
            p_Errores.add(kNoPertenece);
            return false;
        }
        // Handed over before verifying, so the caller knows the format even when the record turns
        // out to have errors.
        p_strFormato = formato->strNombre();
        return booVerificarContra(*formato, p_strRegistro, p_Errores);
    });
}

bool clsProcesadorFicheros::booFTO_Validar(const QString& p_strRegistro, ColeccionTextos& p_Errores) const {
    return platform::guardedStep(QStringLiteral("FTO_Validar"), false, [&] {
        // Receives the name that the extended check gives back, which this caller has no use for.
        QString formato;
        return booFTO_Validar_Extendida(p_strRegistro, p_Errores, formato);
    });
}

bool clsProcesadorFicheros::booVerificarRegistro(const QString& p_strRegistro, ColeccionTextos& p_Errores) const {
    return platform::guardedStepSilent(false, [&] { return booFTO_Validar(p_strRegistro, p_Errores); });
}

bool clsProcesadorFicheros::booVerificarRegistro_Extendida(const QString& p_strRegistro, ColeccionTextos& p_Errores,
                                                           QString& p_strFormato) const {
    // Built before the guarded step because p_strFormato may be cleared and rewritten inside it:
    // the title keeps the name as the caller gave it, empty quotes if there was none.
    const QString titulo = QStringLiteral("booVerificarRegistro_Extendida: '") + p_strFormato + u'\'';
    return platform::guardedStep(titulo, false, [&] {
        // Only an empty name leads to identification, and then the name found is written back to
        // the caller; a given name is left as it is.
        if (p_strFormato.isEmpty()) return booFTO_Validar_Extendida(p_strRegistro, p_Errores, p_strFormato);
        return booVerificarContra(FormatoPorNombre(p_strFormato), p_strRegistro, p_Errores);
    });
}

bool clsProcesadorFicheros::booFTO_VerificarRegistro(const QString& p_strRegistro, ColeccionTextos& p_Errores,
                                                     const QString& p_strFormato) const {
    const bool pasa = platform::guardedStep(QStringLiteral("FTO_VerificarRegistro"), false, [&] {
        return booVerificarContra(FormatoPorNombre(p_strFormato), p_strRegistro, p_Errores);
    });
    // Placed outside the guard so that it also runs when the step ended in a throw. It follows any
    // failure, not just a wrong format: if the verification adds 2 errors and returns false, the
    // list grows by 3, this message last.
    if (!pasa) p_Errores.add(kNoPertenece);
    return pasa;
}

}  // namespace filemgr
