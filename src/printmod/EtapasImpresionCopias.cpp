// The printed copies of a return: the administration's, with the barcode,
// and the taxpayer's.
#include "printmod/EtapasImpresion.h"

#include "printmod/FalloPRN.h"
#include "printmod/clsDeclaracion560.h"
#include "printmod/clsMI560.h"
#include "objmgr/clsgestorObjetos.h"
#include "printmodmgr/clsGestorParametros.h"
#include "printproc/ClsProcesadorImpresion.h"
#include "progressmgr/clsGestorProgreso.h"
#include "common/platform/TextTrim.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/Required.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace printmod {

namespace {

// A number of copies as a 16-bit integer: a whole or decimal number (halves
// to the even neighbour); anything else is a failure.
std::int16_t intCopias(const QString& p_strTexto) {
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+([.,][0-9]*)?$"));
    QString texto = platform::trimBlanks(p_strTexto);
    if (!numero.match(texto).hasMatch()) throw FalloPRN(QStringLiteral("No coinciden los tipos"));
    texto.replace(u',', u'.');
    const double valor = std::nearbyint(texto.toDouble());
    if (valor < std::numeric_limits<std::int16_t>::min() || valor > std::numeric_limits<std::int16_t>::max())
        throw FalloPRN(QStringLiteral("Desbordamiento"));
    return static_cast<std::int16_t>(valor);
}

}  // namespace

bool EtapasImpresion::booImprimirDeclaracion(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion, const QString&,
                                             progressmgr::clsGestorProgreso* p_GestorProgreso) {
    const QString titulo = QStringLiteral("Imprimir Declaración");
    const QString otros = QStringLiteral("OTROS");
    const QString bmp = QStringLiteral("PDF_BMP_01");
    bool fallo = false;
    std::int16_t intAdministracion = 0;
    std::int16_t intInteresado = 0;
    QString strModelo, strEjemplar;
    objmgr::MapaValores mapa;
    auto paso = [&](auto&& accion) {
        if (!platform::guardedRun(titulo, accion)) fallo = true;
    };
    auto cancelado = [&] {
        return platform::guardedStepSilent(false, [&] { return p_GestorProgreso && p_GestorProgreso->booCancelado(); });
    };
    auto objetos = [&]() -> const objmgr::clsgestorObjetos& { return platform::required(p_Proceso.clsGestorObjetos); };
    auto impresora = [&]() -> printproc::ClsProcesadorImpresion& {
        return platform::required(p_Proceso.ClsProcesadorImpresion);
    };
    // The picture of the barcode leaves the return and its file goes.
    auto quitarCodigoBarras = [&] {
        QString fichero;
        objetos().RecuperarValor(otros, bmp, fichero, platform::requiredItem(p_Declaracion, otros));
        if (!platform::trimBlanks(fichero).isEmpty()) BorrarFicheroTemporal(fichero);
        objetos().AsignarValor(otros, bmp, QString(), platform::requiredItem(p_Declaracion, otros));
    };
    // Each copy is a job of its own, and it is printed only when the
    // printer took a document with its page on it. A page the layout lacks,
    // a page that printed nothing, a job that could not be written (the
    // folder of the "PDF" printer gone, the disk full) or that the printing
    // system refused fail the return with the reason, so that the main
    // program never takes it for printed.
    auto anotarFallo = [&](const QString& p_strFallo) {
        p_Proceso.booAgregarEntrada(QStringLiteral("232"), QStringLiteral("GRV"), p_strFallo);
        fallo = true;
    };
    auto terminarDocumento = [&] {
        QString strFallo;
        if (impresora().FinalizarDocumento(&strFallo)) return true;
        anotarFallo(strFallo);
        return false;
    };
    auto imprimirEjemplar = [&](const QString& p_strPagina, const QString& p_strTitulo) {
        QString strFallo;
        const bool dibujada = impresora().ImprimirPagina(mapa, p_strPagina, p_strTitulo, false, &strFallo);
        if (!terminarDocumento()) return false;
        if (dibujada && impresora().booDocumentoEnviado()) return true;
        anotarFallo(strFallo.isEmpty()
                        ? QStringLiteral("La página '") + p_strPagina + QStringLiteral("' no ha impreso nada.")
                        : strFallo);
        return false;
    };
    // The job's name says what the document is: model, year and period,
    // the declarant's tax id and the copy, as its caption reads in the run's
    // language; a PDF's file name and a print queue show it.
    auto tituloTrabajo = [&](const QString& p_strEjemplar, int p_intNumero, int p_intCopias) {
        std::int32_t ejercicio = 0;
        QString periodo, nif;
        platform::guardedRunSilent([&] {
            objetos().RecuperarValor(QStringLiteral("DEC560"), QStringLiteral("EJERCICIO"), ejercicio,
                                     platform::requiredItem(p_Declaracion, QStringLiteral("DEC560")));
            objetos().RecuperarValor(QStringLiteral("DEC560"), QStringLiteral("PERIODO"), periodo,
                                     platform::requiredItem(p_Declaracion, QStringLiteral("DEC560")));
            objetos().RecuperarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), nif,
                                     platform::requiredItem(p_Declaracion, QStringLiteral("DECLARANTE")));
        });
        QStringList partes{QStringLiteral("Mod.") + strModelo};
        if (ejercicio > 0) partes << QString::number(ejercicio);
        for (const QString& parte : {periodo, nif, p_strEjemplar})
            if (!platform::trimBlanks(parte).isEmpty()) partes << platform::trimBlanks(parte);
        if (p_intCopias > 1) partes << QString::number(p_intNumero);
        return partes.join(u' ');
    };

    // 1
    paso([&] {
        const auto& parametros = platform::required(p_Proceso.clsGestorParametros);
        intAdministracion = intCopias(parametros.strParametro(QStringLiteral("COP_ADM")));
    });
    paso([&] {
        const auto& parametros = platform::required(p_Proceso.clsGestorParametros);
        intInteresado = intCopias(parametros.strParametro(QStringLiteral("COP_INT")));
    });

    // 2: one administration copy, whatever the count above zero.
    if (intAdministracion > 0) {
        bool impreso = false;
        paso([&] {
            strEjemplar = p_Proceso.strMensaje(QStringLiteral("122"), QStringLiteral("MEN"));
            objetos().AsignarValor(otros, QStringLiteral("EJEMPLAR"), strEjemplar,
                                   platform::requiredItem(p_Declaracion, otros));
            objetos().RecuperarValor(otros, QStringLiteral("MODELO"), strModelo,
                                     platform::requiredItem(p_Declaracion, otros));
        });
        paso([&] {
            if (!clsDeclaracion560().booObtenerMAC_IMP(objetos(), p_Declaracion, mapa)) fallo = true;
        });
        // The administration's copy is read by the tax office's scanner: one
        // without its barcode would be taken in by hand or not at all, so it
        // is never printed; the return fails instead.
        if (!fallo)
            paso([&] {
                QString fichero;
                objetos().RecuperarValor(otros, bmp, fichero, platform::requiredItem(p_Declaracion, otros));
                if (!platform::trimBlanks(fichero).isEmpty() && QFileInfo(platform::trimBlanks(fichero)).isFile())
                    return;
                p_Proceso.booAgregarEntrada(QStringLiteral("230"), QStringLiteral("GRV"));
                fallo = true;
            });
        if (!fallo && !cancelado()) {
            paso([&] {
                AgregarLiterales(impresora(), strModelo + QStringLiteral("01"), mapa);
                imprimirEjemplar(strModelo + QStringLiteral("01"), tituloTrabajo(strEjemplar, 1, 1));
            });
            impreso = true;
        }
        if (impreso) paso(quitarCodigoBarras);
    }

    // 3
    if (!fallo && !cancelado() && intInteresado > 0) {
        // 4
        paso([&] {
            strEjemplar = p_Proceso.strMensaje(QStringLiteral("123"), QStringLiteral("MEN"));
            objetos().AsignarValor(otros, QStringLiteral("EJEMPLAR"), strEjemplar,
                                   platform::requiredItem(p_Declaracion, otros));
            objetos().RecuperarValor(otros, QStringLiteral("MODELO"), strModelo,
                                     platform::requiredItem(p_Declaracion, otros));
        });
        paso(quitarCodigoBarras);
        paso([&] {
            if (!clsDeclaracion560().booObtenerMAC_IMP(objetos(), p_Declaracion, mapa)) fallo = true;
        });
        paso([&] { AgregarLiterales(impresora(), strModelo + QStringLiteral("01"), mapa); });
        // After a copy that could not be printed the next ones would go the
        // same way: one entry for the return is enough.
        bool impreso = true;
        for (int i = 1; i <= intInteresado && impreso; ++i)
            paso([&] {
                impreso =
                    imprimirEjemplar(strModelo + QStringLiteral("01"), tituloTrabajo(strEjemplar, i, intInteresado));
            });
    }

    // 5
    paso([&] { terminarDocumento(); });
    return !fallo;
}

}  // namespace printmod
