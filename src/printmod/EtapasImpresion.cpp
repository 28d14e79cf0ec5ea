// The stages' construction, the stages handed over to the earlier set, the
// evidence copy and the deletion of work files, and the form's captions.
#include "printmod/EtapasImpresion.h"

#include "printproc/ClsProcesadorImpresion.h"
#include "common/platform/DataFileMode.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"

#include <QFile>

namespace printmod {

EtapasImpresion::EtapasImpresion(const QString& p_strCarpetaModulo, std::unique_ptr<EtapasMI560> p_EtapasPrevias)
    : m_strCarpetaModulo(p_strCarpetaModulo),
      m_objPrevias(std::move(p_EtapasPrevias)) {
    if (!m_objPrevias) m_objPrevias = std::make_unique<EtapasPendientes>();
}

EtapasImpresion::~EtapasImpresion() = default;

bool EtapasImpresion::booValidar(clsMI560& p_Proceso, clsDeclaracion560& p_Reglas, ConjuntoObjetos& p_Declaracion,
                                 ColeccionErrores& p_colErrores) {
    return m_objPrevias->booValidar(p_Proceso, p_Reglas, p_Declaracion, p_colErrores);
}

bool EtapasImpresion::booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                                  ConjuntoObjetos& p_DatosInternet, bool p_booInternet, bool p_booKVO) {
    return m_objPrevias->booObtenerValoresCalculados(p_Proceso, p_Declaracion, p_DatosInternet, p_booInternet,
                                                     p_booKVO);
}

void EtapasImpresion::CopiarFicheroTraza(const QString& p_strOrigen, const QString& p_strDestino) {
    platform::guardedRunSilent([&] { CopiarSobre(p_strOrigen, platform::resolvePath(p_strDestino)); });
}

void EtapasImpresion::CopiarSobre(const QString& p_strOrigen, const QString& p_strDestino) {
    platform::guardedRunSilent([&] {
        QFile origen(p_strOrigen);
        if (!origen.open(QIODevice::ReadOnly)) return;
        const QByteArray contenido = origen.readAll();
        if (origen.error() != QFileDevice::NoError) return;
        // Written in place: the copy is made for every return, and a copy
        // that syncs to disk each time costs more than the rest of the
        // record. Overwritten and then, when it was longer, cut to its
        // length rather than emptied first: the record has the same length
        // every time, and emptying a file makes ext4 write its pages out
        // when it is closed. One that could not be written whole is removed.
        const auto soloPropietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QFile destino(p_strDestino);
        if (!destino.open(QIODevice::ReadWrite, soloPropietario)) return;
        const bool largo = destino.size() > contenido.size();
        const bool escrito = platform::applyDataFileMode(destino) && destino.write(contenido) == contenido.size() &&
                             (!largo || destino.resize(contenido.size())) && destino.flush();
        destino.close();
        if (!escrito || destino.error() != QFileDevice::NoError) QFile::remove(destino.fileName());
    });
}

void EtapasImpresion::BorrarFicheroTemporal(const QString& p_strFichero) {
    platform::guardedRunSilent([&] {
        if (platform::trimBlanks(p_strFichero).isEmpty()) return;
        QFile::remove(p_strFichero);
    });
}

void EtapasImpresion::AgregarLiterales(const printproc::ClsProcesadorImpresion& p_Procesador,
                                       const QString& p_strPagina, objmgr::MapaValores& p_MAC) {
    const auto* pagina = p_Procesador.colPaginas().find(p_strPagina);
    if (!pagina || !*pagina) return;
    for (const auto& entrada : (*pagina)->Campos) {
        const printproc::clsCampoImpresion& campo = *entrada.value;
        if (campo.lngContador < kPrimerContadorLiteral) continue;
        // One map may serve several pages (the sheet and its listing): each
        // page's captions replace those of the page before.
        const QString clave = QStringLiteral("K_") + QString::number(campo.lngContador);
        if (QString* valor = p_MAC.find(clave))
            *valor = campo.strDescripcion;
        else
            p_MAC.add(campo.strDescripcion, clave);
    }
}

}  // namespace printmod
