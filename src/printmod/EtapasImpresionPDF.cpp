// The barcode source record of a return and its PDF417 picture.
#include "printmod/EtapasImpresion.h"

#include "printmod/B_UtilidadesPRN.h"
#include "printmod/FalloPRN.h"
#include "printmod/clsDeclaracion560.h"
#include "printmod/clsMI560.h"
#include "extlibs/clsPDF.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "genval/clsFicheroTemporal.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/Required.h"

#include <memory>

namespace printmod {

namespace {

// The encoder's settings for the tax office's scanners: one symbol of 38
// rows.
constexpr qint16 kBloquesMaximos = 1;
constexpr qint16 kFilasSimbolo = 38;

}  // namespace

bool EtapasImpresion::booObtenerFicheroPDF(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion, bool p_booInternet,
                                           clsPDF& p_PDF, ColeccionTextos& p_colPDF) {
    const QString titulo = QStringLiteral("Obtener Fichero PDF");
    bool fallo = false;
    auto paso = [&](auto&& accion) {
        if (!fallo && !platform::guardedRun(titulo, accion)) fallo = true;
    };
    filemgr::ColeccionDatos mapa;
    QString registro;
    QString fuente;

    // 1
    paso([&] {
        clsDeclaracion560 objDeclaracion;
        if (!objDeclaracion.booObtenerMAC_FIC(platform::required(p_Proceso.clsGestorObjetos), p_Declaracion, mapa))
            fallo = true;
    });
    // 2
    paso([&] {
        registro = platform::required(p_Proceso.clsProcesadorPDF).strMAC_FTO(QStringLiteral("PDF560"), mapa);
        if (!p_booInternet) registro = strCadenaHOST_OEM(registro);
        // The processor answers the empty text when the format is missing or
        // a value could not be placed: such a record carries none of the
        // return's data, and a barcode or a filed return made from it would
        // pass for one that does.
        if (strRecortar(registro).isEmpty()) {
            p_Proceso.booAgregarEntrada(QStringLiteral("231"), QStringLiteral("GRV"));
            fallo = true;
            return;
        }
        if (!p_colPDF.add(registro, QStringLiteral("1")))
            throw FalloPRN(QStringLiteral("Este nombre de clave ya está asociado a un elemento de esta colección"));
    });
    // 3
    paso([&] {
        {
            genval::clsFicheroTemporal temporal;
            fuente = temporal.strCrear();
        }
        if (fuente.isEmpty()) throw FalloPRN(QStringLiteral("No se ha podido crear el fichero temporal."));
        filemgr::clsProcesadorFicheros escritor;
        filemgr::ColeccionTextos lineas;
        lineas.add(registro);
        if (!escritor.booCOL_FTX(fuente, lineas, false)) fallo = true;
    });
    // 4
    paso([&] {
        platform::guardedRunSilent([&] {
            if (m_strFicheroTraza.isEmpty())
                m_strFicheroTraza =
                    platform::resolvePath(platform::joinPath(m_strCarpetaModulo, QStringLiteral("KVOPDF.TXT")));
        });
        CopiarSobre(fuente, m_strFicheroTraza);
    });
    // 5
    paso([&] {
        p_PDF.setIntNum_Maximo_Bloques(kBloquesMaximos);
        p_PDF.setIntFormato(kFilasSimbolo);
        p_PDF.setStrNF_Origen(fuente);
        if (!p_PDF.booGenerar()) return;
        const objmgr::clsgestorObjetos& objetos = platform::required(p_Proceso.clsGestorObjetos);
        objmgr::InstanciaObjeto* otros = p_Declaracion.find(QStringLiteral("OTROS"));
        if (!otros) throw FalloPRN(QStringLiteral("El elemento no existe en la colección: OTROS"));
        for (qint16 i = 1; i <= p_PDF.intNum_Bloques(); ++i)
            objetos.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("PDF_BMP_%1").arg(i, 2, 10, QLatin1Char('0')),
                                 p_PDF.strNF_Bloque(i).toString(), *otros);
    });
    // 6
    BorrarFicheroTemporal(fuente);
    return !fallo;
}

}  // namespace printmod
