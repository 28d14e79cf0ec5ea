// The data-file reading loop: the file cut into returns at each "R01"
// record, each return handed to its own processor, the internet phase when
// every return succeeded, and the error file written at the end.
#include "printmod/clsMain.h"

#include "printmod/B_UtilidadesPRN.h"
#include "printmod/FalloPRN.h"
#include "printmod/clsMI560.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "printmodmgr/ClsGestorErrores.h"
#include "printmodmgr/clsGestorMensajes.h"
#include "printmodmgr/clsGestorParametros.h"
#include "progressmgr/clsGestorProgreso.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextLineReader.h"
#include "common/platform/TextTrim.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <limits>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace printmod {

namespace {

// Both paths name one file on disk (the same file through another
// spelling, a link or another case of its name).
bool booMismoFichero(const QString& p_strUno, const QString& p_strOtro) {
    if (strRecortar(p_strUno).isEmpty() || strRecortar(p_strOtro).isEmpty()) return false;
    const QString uno = platform::findExisting(p_strUno);
    const QString otro = platform::findExisting(p_strOtro);
    if (uno.isEmpty() || otro.isEmpty()) return false;
    struct stat a {
    }, b{};
    if (::stat(QFile::encodeName(uno).constData(), &a) != 0 || ::stat(QFile::encodeName(otro).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool booHayGraveDesde(const ColeccionErrores& p_colErrores, int p_intDesde) {
    for (int i = p_intDesde; i <= p_colErrores.count(); ++i) {
        const QString tipo = platform::trimBlanks(p_colErrores.at(i)->value(QStringLiteral("TIPO")).toString());
        if (platform::upperCase(tipo) == u"GRV") return true;
    }
    return false;
}

}  // namespace

bool clsMain::booLeerFicheroDatos(progressmgr::clsGestorProgreso& p_GestorProgreso) {
    const QString titulo = QStringLiteral("Leer Fichero de Datos");
    ColeccionErrores colErroresEjecucion;
    ListaDatosInternet colDeclaracionesInternet;
    ColeccionRegistros colLineasDeclaracion;
    bool booFallo = false;

    // An unexpected failure is shown, fails the run and leaves a grave
    // entry; the loop goes on to its closing, so the error file is always
    // written once the loop has started.
    const auto informar = [&](const platform::Failure& f) {
        platform::guardedRunSilent([&] { platform::showInformation(titulo, f.text); });
        booFallo = true;
        platform::guardedRunSilent([&] {
            booAgregarEntrada(colErroresEjecucion, QStringLiteral("213"), QStringLiteral("GRV"),
                              strMensaje(QStringLiteral("213"), QStringLiteral("GRV")) + f.text, kReferenciaFichero);
        });
    };
    auto instruccion = [&](auto&& accion) { platform::guardedRunReported(informar, accion); };
    auto cancelado = [&] {
        return platform::guardedStepSilent(false, [&] { return p_GestorProgreso.booCancelado(); });
    };

    // The documents the "PDF" printer writes in this run.
    const int intDocumentosAntes = platform::Printer::instance().outputFilesWritten();
    QString strDatos, strIdioma, strMensajeCancelacion, strTipoCaracteres;
    // Only an internet run reads the returns' internet data after the last
    // return: a print run keeps none of it, so that its memory does not
    // grow with every return printed.
    bool booEjecucionInternet = false;
    // The data file is read a line at a time: the run keeps no line it
    // has handed on, and never holds the whole file.
    std::unique_ptr<platform::TextLineReader> lector;
    instruccion([&] {
        strDatos = m_objParametros->strParametro(QStringLiteral("F_DATOS"));
        strIdioma = m_objParametros->strParametro(QStringLiteral("IDIOMA"));
        strTipoCaracteres = m_objParametros->strParametro(QStringLiteral("TIPO_CARACTERES"));
        strMensajeCancelacion = strMensaje(QStringLiteral("112"), QStringLiteral("MEN"));
        booEjecucionInternet = !strRecortar(m_objParametros->strParametro(QStringLiteral("F_INTERNET"))).isEmpty();
    });
    instruccion([&] {
        p_GestorProgreso.strIdioma(strIdioma);
        p_GestorProgreso.strTituloProceso(QStringLiteral("KVO"));
        p_GestorProgreso.strIconoAplicacion(strRutaModulo(QStringLiteral("kvo.ico")));
        p_GestorProgreso.strMensajeCancelacion(strMensajeCancelacion);
        p_GestorProgreso.curProgreso(platform::Currency());
        p_GestorProgreso.Mostrar();
    });
    instruccion([&] { lector = std::make_unique<platform::TextLineReader>(platform::resolvePath(strDatos)); });
    instruccion([&] {
        booAgregarEntrada(colErroresEjecucion, QStringLiteral("094"), QStringLiteral("MEN"),
                          strMensaje(QStringLiteral("094"), QStringLiteral("MEN")) + u' ' +
                              QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + u' ' + strDatos,
                          kReferenciaFichero);
    });
    // A data file that cannot be read, from its start or part-way, is a
    // failed run, and says so.
    const auto ilegible = [&] {
        booFallo = true;
        platform::showInformation(titulo, strMensaje(QStringLiteral("212"), QStringLiteral("GRV")) + strDatos);
        booAgregarEntrada(colErroresEjecucion, QStringLiteral("212"), QStringLiteral("GRV"),
                          strMensaje(QStringLiteral("212"), QStringLiteral("GRV")) + strDatos, kReferenciaFichero);
    };
    instruccion([&] {
        if (!lector || !lector->isOpen()) ilegible();
    });

    auto entregar = [&] {
        ConjuntoObjetos colDatosDeclaracion;
        if (!booTratarDeclaracion(colLineasDeclaracion, colDatosDeclaracion, colErroresEjecucion, p_GestorProgreso))
            booFallo = true;
        else if (booEjecucionInternet && !colDatosDeclaracion.isEmpty())
            colDeclaracionesInternet.add(std::move(colDatosDeclaracion));
        colLineasDeclaracion.clear();
    };

    if (lector && lector->isOpen()) {
        for (;;) {
            std::optional<QString> leida;
            instruccion([&] { leida = lector->next(); });
            if (!leida || cancelado() || booFallo) break;
            instruccion([&] {
                QString linea = std::move(*leida);
                if (platform::upperCase(strTipoCaracteres) == u"ASCII") linea = FuncionesBasicas::strOemToAnsi(linea);
                if (!booNormalizarLineaHOST(linea)) booFallo = true;
                if (booFallo || strRecortar(linea).isEmpty()) return;
                if (m_objFicherosEntrada->strFTO_ExtraerCampo(linea, QStringLiteral("TIPO_REG"), QString(), 0) ==
                    u"R01")
                    entregar();
                if (!booFallo) colLineasDeclaracion.add(linea);
            });
            if (cancelado()) break;
        }
        instruccion([&] {
            if (lector->failed()) ilegible();
        });
    }
    // The last return. Lines gathered when the reading failed are not a
    // whole return and are never processed.
    instruccion([&] {
        if (!cancelado() && !booFallo) entregar();
        colLineasDeclaracion.clear();
    });

    // The internet phase.
    if (!cancelado() && !booFallo) {
        QString strInternet;
        instruccion([&] {
            p_GestorProgreso.curProgreso(platform::Currency());
            strInternet = m_objParametros->strParametro(QStringLiteral("F_INTERNET"));
        });
        if (!strRecortar(strInternet).isEmpty()) {
            clsMI560 objXML;
            ColeccionTextos colCabeceraXML;
            // The writer replaces whatever its path names, and only once
            // every check has passed; a path that names one of the run's own
            // files would destroy it, so such a run makes no file at all.
            instruccion([&] {
                for (const QString& propio : {strDatos, m_objParametros->strFicheroParametros(),
                                              m_objParametros->strParametro(QStringLiteral("F_ERRORES"))}) {
                    if (!booMismoFichero(strInternet, propio)) continue;
                    booFallo = true;
                    booAgregarEntrada(colErroresEjecucion, QStringLiteral("235"), QStringLiteral("GRV"),
                                      strMensaje(QStringLiteral("235"), QStringLiteral("GRV")) + strInternet,
                                      kReferenciaFichero);
                    return;
                }
            });
            // Without a return there is nothing to file, whatever the
            // extension of the file's name says.
            if (!booFallo)
                instruccion([&] {
                    if (!colDeclaracionesInternet.isEmpty()) return;
                    booFallo = true;
                    booAgregarEntrada(colErroresEjecucion, QStringLiteral("234"), QStringLiteral("GRV"),
                                      strMensaje(QStringLiteral("234"), QStringLiteral("GRV")) + strDatos,
                                      kReferenciaFichero);
                });
            instruccion([&] {
                p_GestorProgreso.strProcesoEnCurso(strMensaje(QStringLiteral("113"), QStringLiteral("MEN")));
                PrepararProceso(objXML, nullptr);
                QCoreApplication::processEvents();
            });
            if (!cancelado() && !booFallo)
                instruccion([&] {
                    if (!objXML.booValidarModeloEjercicioPeriodoXML(colDeclaracionesInternet, colErroresEjecucion,
                                                                    colCabeceraXML))
                        booFallo = true;
                });
            instruccion([&] { QCoreApplication::processEvents(); });
            if (!cancelado() && !booFallo)
                instruccion([&] {
                    if (strExtraerExtension(strInternet) == colCabeceraXML.valueAt(1)) return;
                    booFallo = true;
                    booAgregarEntrada(colErroresEjecucion, QStringLiteral("208"), QStringLiteral("GRV"),
                                      strMensaje(QStringLiteral("208"), QStringLiteral("GRV")), kReferenciaFichero);
                });
            if (!cancelado() && !booFallo)
                instruccion([&] {
                    if (!objXML.booGenerarFicheroInternet(strInternet, colDeclaracionesInternet, colErroresEjecucion,
                                                          colCabeceraXML))
                        booFallo = true;
                    colCabeceraXML.clear();
                    QCoreApplication::processEvents();
                });
            if (!cancelado() && !booFallo)
                instruccion([&] {
                    if (!objXML.booImprimirHojaInternet(colDeclaracionesInternet, colErroresEjecucion,
                                                        &p_GestorProgreso))
                        booFallo = true;
                });
            instruccion([&] {
                p_GestorProgreso.curProgreso(p_GestorProgreso.curProgreso() + platform::Currency::fromInteger(50));
            });
        }
    }

    // The closing.
    const bool booCancelado = cancelado();
    instruccion([&] {
        const QString texto = strMensaje(QStringLiteral("114"), QStringLiteral("MEN"));
        if (!booCancelado) p_GestorProgreso.strProcesoEnCurso(texto);
    });
    // The main program stamps every return of a run without a grave entry
    // as filed: a cancelled run, whose later returns were never printed or
    // filed, and a failure that left no finding of its own must say so.
    instruccion([&] {
        if (booCancelado)
            booAgregarEntrada(colErroresEjecucion, QStringLiteral("216"), QStringLiteral("GRV"),
                              strMensaje(QStringLiteral("216"), QStringLiteral("GRV")), kReferenciaFichero);
        if (booFallo && !booHayGraveDesde(colErroresEjecucion, 1))
            booAgregarEntrada(colErroresEjecucion, QStringLiteral("215"), QStringLiteral("GRV"),
                              strMensaje(QStringLiteral("215"), QStringLiteral("GRV")), kReferenciaFichero);
    });
    // Where the documents went, for the user to find them.
    instruccion([&] {
        const platform::Printer& impresora = platform::Printer::instance();
        if (impresora.outputFilesWritten() == intDocumentosAntes) return;
        booAgregarEntrada(colErroresEjecucion, QStringLiteral("236"), QStringLiteral("MEN"),
                          strMensaje(QStringLiteral("236"), QStringLiteral("MEN")) +
                              QFileInfo(impresora.lastOutputFile()).absolutePath(),
                          kReferenciaFichero);
    });
    instruccion([&] {
        const QString codigo = booFallo ? QStringLiteral("210") : QStringLiteral("209");
        booAgregarEntrada(colErroresEjecucion, codigo, QStringLiteral("MEN"), strMensaje(codigo, QStringLiteral("MEN")),
                          QString());
    });
    bool booEscrito = true;
    for (const auto& e : colErroresEjecucion)
        if (!platform::guardedStepSilent(false, [&] { return m_objErrores->booGrabarError(e.value); }))
            booEscrito = false;
    if (m_objErrores->intPendientes() > 0) booEscrito = false;
    m_Resultado = booEscrito ? ResultadoEjecucion::FicheroErroresEscrito : ResultadoEjecucion::FicheroErroresIncompleto;
    instruccion([&] {
        if (!booCancelado)
            p_GestorProgreso.curProgreso(p_GestorProgreso.curProgreso() + platform::Currency::fromInteger(50));
    });
    return !booFallo;
}

bool clsMain::booTratarDeclaracion(ColeccionRegistros& p_colLineas, ConjuntoObjetos& p_colDatosDeclaracion,
                                   ColeccionErrores& p_colErrores, progressmgr::clsGestorProgreso& p_GestorProgreso) {
    const QString titulo = QStringLiteral("Tratar Declaración");
    bool correcto = true;
    const int intPrimeraEntrada = p_colErrores.count() + 1;
    std::int16_t intNumero = 0;
    QString strReferencia;
    // Every failure while a return is handed over fails the return: one
    // that was never processed is not one that succeeded.
    const auto informar = [&](const platform::Failure& f) {
        platform::guardedRunSilent([&] { platform::showInformation(titulo, f.text); });
        correcto = false;
        platform::guardedRunSilent([&] {
            m_objErrores->booActualizarColeccionErrores(
                intNumero, QStringLiteral("213"), QStringLiteral("GRV"),
                strMensaje(QStringLiteral("213"), QStringLiteral("GRV")) + f.text,
                strReferencia.isEmpty() ? kReferenciaFichero : strReferencia, p_colErrores);
        });
    };
    auto instruccion = [&](auto&& accion) { platform::guardedRunReported(informar, accion); };

    clsMI560 objProceso;
    instruccion([&] { PrepararProceso(objProceso, &p_GestorProgreso); });
    if (!correcto) return false;
    if (p_colLineas.isEmpty() || p_GestorProgreso.booCancelado()) return true;
    instruccion([&] {
        if (m_intContadorDeclaraciones == std::numeric_limits<std::int16_t>::max())
            throw FalloPRN(QStringLiteral("Desbordamiento"));
        intNumero = ++m_intContadorDeclaraciones;
        strReferencia = QStringLiteral("REF") + QStringLiteral("%1").arg(intNumero, 7, 10, QLatin1Char('0'));
        p_GestorProgreso.strProcesoGeneral(strRecortar(strMensaje(QStringLiteral("201"), QStringLiteral("MEN"))) +
                                           u' ' + QString::number(intNumero));
        objProceso.intNumeroDeclaracionProceso(intNumero);
        const QString propia =
            objProceso.strReferenciaDeclaracion(p_colLineas, QStringLiteral("R04"), QStringLiteral("REFERENCIA"));
        if (!strRecortar(propia).isEmpty()) strReferencia = propia;
    });
    if (correcto)
        instruccion([&] {
            if (!objProceso.booProcesarDeclaracion(p_colLineas, p_colDatosDeclaracion, p_colErrores, strReferencia,
                                                   &p_GestorProgreso))
                correcto = false;
        });
    // A failed return must be grave in the error file, whatever stopped it.
    if (!correcto && !booHayGraveDesde(p_colErrores, intPrimeraEntrada))
        platform::guardedRunSilent([&] {
            m_objErrores->booActualizarColeccionErrores(
                intNumero, QStringLiteral("215"), QStringLiteral("GRV"),
                strDescripcionEntrada(strMensaje(QStringLiteral("215"), QStringLiteral("GRV")), QStringLiteral("215")),
                strReferencia, p_colErrores);
        });
    platform::guardedRunSilent([] { QCoreApplication::processEvents(); });
    return correcto;
}

}  // namespace printmod
