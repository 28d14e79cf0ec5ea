/*
 * Gathers what the check of one record finds and repairs a working copy of that record along the
 * way. Inicializar must come first, since it sets the copy and empties the notes. Each AgregarNota
 * then starts from the copy as the earlier notes left it, so repairs accumulate and their order
 * counts. The two counting and listing methods change nothing in the report and go by each note's
 * booCorregido, which is set only where the copy was changed too.
 */
#include "filemgr/clsInformeErrores.h"

#include "filemgr/ClsCampo.h"
#include "filemgr/FalloFicheros.h"
#include "filemgr/clsMiembroFormato.h"

namespace filemgr {

using namespace texto;

void clsInformeErrores::Inicializar(const QString&, const QString& p_strRegistro) {
    platform::guardedRunSilent([&] {
        strRegistro_ = p_strRegistro;
        strRegistroCorregido_ = p_strRegistro;
        colNotas_ = Notas();
    });
}

void clsInformeErrores::AgregarNota(const ClsCampo& p_objCampo, std::int32_t p_lngFila, const QString& p_strValor,
                                    std::int32_t p_lngError, const QString& p_strDesCas, const QString& p_strDesEus) {
    clsInformeNota nota;
    platform::guardedRun(QStringLiteral("Agregar Nota"), [&] {
        nota.strCampo = p_objCampo.strNombreCampo();
        nota.strDescripcionCampo = p_objCampo.strCampoDescripcion();
        nota.lngContador = p_objCampo.lngContador();
        nota.lngFila = p_lngFila;
        nota.strValor = p_strValor;
        nota.lngError = p_lngError;
        nota.strDesCas = strRecortar(p_strDesCas);
        nota.strDesEus = strRecortar(p_strDesEus);
    });
    // Kind 1, a missing mandatory field, is only noted and never repaired. The repair has its own
    // guard, so a failure in it still leaves the note filled above.
    if (p_lngError != 1) {
        platform::guardedRun(QStringLiteral("Agregar Nota"), [&] {
            const QString valor = p_objCampo.strValorFichero_ValDefect();
            // The default is tried on a second copy, so a refusal or a failure leaves the repairs
            // made so far untouched.
            QString corregido = strRegistroCorregido_;
            if (!p_objCampo.booSustituirTexto(corregido, valor, p_lngFila)) return;
            // A default that its own field refuses (a width too short for
            // the type, say) repairs nothing: written in, it would change
            // the record's width or put another wrong value there, so the
            // field is left as found.
            ColeccionTextos comprobacion;
            if (!p_objCampo.booVerificarRegistro(corregido, p_lngFila, comprobacion, nullptr)) return;
            strRegistroCorregido_ = corregido;
            nota.strValorCorregido = valor;
            nota.booCorregido = true;
        });
    }
    // Reached after every outcome, so a problem that could not be repaired is still listed.
    colNotas_.add(std::move(nota));
}

std::int32_t clsInformeErrores::lngCorregidos() const {
    return platform::guardedStepSilent(std::int32_t{0}, [&] {
        std::int32_t n = 0;
        for (const auto& e : colNotas_)
            if (e.value.booCorregido) ++n;
        return n;
    });
}

void clsInformeErrores::InformeModificaciones(ListaEntradas& p_colAvisos) const {
    platform::guardedRunSilent([&] {
        auto aviso = [&](const QString& p_strTexto, const QString& p_strDescripcion, const QString& p_strValor) {
            ColeccionTextos a;
            a.add(p_strTexto, QStringLiteral("ERROR_DESCRIPCION"));
            a.add(p_strDescripcion, QStringLiteral("CAMPO_DESCRIPCION"));
            a.add(p_strValor, QStringLiteral("CAMPO_VALOR"));
            p_colAvisos.add(std::move(a));
        };
        for (const auto& e : colNotas_) {
            const clsInformeNota& n = e.value;
            // A repaired field with counter 0 gives no notice, so there can be fewer notices than
            // lngCorregidos counts.
            if (n.booCorregido && n.lngContador != 0)
                aviso(QStringLiteral("Contenido no numérico, se asume '") + n.strValorCorregido + QStringLiteral("'."),
                      n.strDescripcionCampo, n.strValor);
        }
    });
}

}  // namespace filemgr
