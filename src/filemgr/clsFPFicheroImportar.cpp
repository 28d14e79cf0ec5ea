// Record formats of the record-format processor turned into record types
// of a custom-format file.
#include "filemgr/clsFPFichero.h"

#include "filemgr/ClsCampo.h"
#include "filemgr/ClsFormato.h"
#include "filemgr/FalloFicheros.h"
#include "filemgr/ValoresINI.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/RuntimeFailure.h"

#include <vector>

namespace filemgr {

namespace {

// The processor's format that a list entry names: a text is a name, a
// whole number a position among the processor's formats.
const ClsFormato& FormatoDeLaLista(const clsProcesadorFicheros& p_Procesador, const platform::Value& p_Entrada) {
    // Points at the collection's slot, not at the format, so a missing entry (null pointer) and an
    // entry that holds nothing (empty slot, tested at the end) fail with different texts.
    const std::unique_ptr<ClsFormato>* formato = nullptr;
    // The stored type decides, not the content: the text "3" is looked up as a name, the whole
    // number 3 as a position. An entry of another type is refused.
    if (const QString* nombre = std::get_if<QString>(&p_Entrada)) {
        formato = p_Procesador.colFormatos().find(*nombre);
        if (!formato) throw FalloFicheros(strTextoClaveInexistente());
    } else if (const std::int32_t* posicion = std::get_if<std::int32_t>(&p_Entrada)) {
        formato = p_Procesador.colFormatos().at(*posicion);
        if (!formato) throw FalloFicheros(strTextoPosicionInexistente());
    } else {
        throw FalloFicheros(strTextoTiposNoCoinciden());
    }
    if (!*formato) throw FalloFicheros(strTextoObjetoNoEstablecido());
    // The processor keeps ownership; the reference is good only while its format exists.
    return **formato;
}

}  // namespace

bool clsFPFichero::booImportarFormato(const clsProcesadorFicheros& p_ProcesadorFicheros,
                                      const DatosCampo* p_colFormatos) {
    const QString titulo = QStringLiteral("Importar Formato");
    bool booCorrecto = true;

    // Both ways of choosing formats are reduced to one list of entries, so a single loop serves
    // them.
    std::vector<platform::Value> entradas;
    if (!p_colFormatos) {
        // With three formats the entries are 3, 2, 1. A list that is given but empty is not the
        // same as no list: it imports nothing and answers true.
        for (int i = p_ProcesadorFicheros.colFormatos().count(); i >= 1; --i) entradas.emplace_back(std::int32_t(i));
    } else {
        for (const auto& e : *p_colFormatos) entradas.push_back(e.value);
    }

    for (const platform::Value& entrada : entradas) {
        const ClsFormato* formato = platform::guardedStep(titulo, static_cast<const ClsFormato*>(nullptr), [&] {
            return &FormatoDeLaLista(p_ProcesadorFicheros, entrada);
        });
        if (!formato) {
            booCorrecto = false;
            continue;
        }
        // A deliberate omission, not a failure: the notice is shown and the answer is not
        // affected.
        if (formato->booTieneTabla()) {
            AvisoLibreria(QStringLiteral("No se puede importar el formato '") + formato->strNombre() +
                          QStringLiteral("' ya que contiene tablas."));
            continue;
        }

        auto tipo = std::make_shared<clsFPFormato>();
        tipo->strNombre = formato->strNombre();
        for (const auto& m : formato->colCampos()) {
            // Guarded field by field, so a field that fails is left out while the rest of its
            // format is still imported; the answer is then false.
            const bool booPaso = platform::guardedRun(titulo, [&] {
                // A member that is empty or holds no field gives a null pointer here and is
                // refused as a type mismatch.
                const ClsCampo* origen = m.value ? m.value->campo() : nullptr;
                if (!origen) throw FalloFicheros(strTextoTiposNoCoinciden());
                auto campo = std::make_shared<clsFPCampo>();
                campo->strNombre = origen->strNombreCampo();
                // The same source flag sets the key mark and, inverted, booModificable below.
                campo->booClave = origen->booDefineTipo();
                campo->booObligatorio = origen->booObligatorio();
                campo->lnglongitud = origen->lngLongRealCampo();
                campo->lngPosicionInicial = origen->lngPosicionInicial();
                campo->strDescripcionCAS = origen->strCampoDescripcion();
                campo->strDescripcionEUS = QStringLiteral("@");
                // A field that tells the record type may not be changed.
                campo->booModificable = !origen->booDefineTipo();
                campo->booImportable = origen->booImportable();
                campo->strValorDefecto = origen->strCampoCiego();
                campo->strTag = QString();
                const QString tipoOrigen = origen->strTipoCampo();
                // CENT is merged into NUM, so its values are afterwards held to digits only and
                // zero-filled on the left.
                if (tipoOrigen == QLatin1String("NUM") || tipoOrigen == QLatin1String("CENT")) {
                    campo->strTipo = QStringLiteral("NUM");
                } else if (tipoOrigen == QLatin1String("TXT")) {
                    campo->strTipo = QStringLiteral("TXT");
                } else {
                    // The field is still imported, so this notice leaves the answer as it was.
                    AvisoLibreria(QStringLiteral("Campo de tipo no convertible '") + tipoOrigen +
                                  QStringLiteral("' , se asume TEXTO.") + QStringLiteral("\r\n") +
                                  QStringLiteral(" Formato: ") + formato->strNombre() + QStringLiteral("\r\n") +
                                  QStringLiteral(" Campo: ") + origen->strNombreCampo());
                    campo->strTipo = QStringLiteral("TXT");
                }
                campo->lngContador = origen->lngContador();
                // Fields are keyed by name; the first of two with the same name stays and the
                // second fails its step.
                if (!tipo->colCampos.add(campo, campo->strNombre)) throw FalloFicheros(strTextoClaveDuplicada());
            });
            if (!booPaso) booCorrecto = false;
        }
        // Runs once the fields are in, so the numbers follow what was really added: if the second
        // of three fields failed, the remaining two are 1 and 2.
        tipo->GenerarDatosCalculados();
        if (!platform::guardedRun(titulo, [&] {
                // A record type already held under that name is kept, not replaced, so importing
                // the same format twice fails the second time.
                if (!colFormatos.add(tipo, tipo->strNombre)) throw FalloFicheros(strTextoClaveDuplicada());
            }))
            booCorrecto = false;
    }
    return booCorrecto;
}

}  // namespace filemgr
