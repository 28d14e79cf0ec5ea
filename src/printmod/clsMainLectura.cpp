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

// One reading of the data file: what its steps share, and the steps in
// their order.
struct clsMain::LecturaDatos {
    LecturaDatos(clsMain& p_Main, progressmgr::clsGestorProgreso& p_GestorProgreso)
        : main(p_Main),
          progreso(p_GestorProgreso),
          // The documents the "PDF" printer writes in this run.
          intDocumentosAntes(platform::Printer::instance().outputFilesWritten()) {}

    clsMain& main;
    progressmgr::clsGestorProgreso& progreso;
    const QString titulo = QStringLiteral("Leer Fichero de Datos");
    const int intDocumentosAntes;
    ColeccionErrores colErroresEjecucion;
    ListaDatosInternet colDeclaracionesInternet;
    ColeccionRegistros colLineasDeclaracion;
    bool booFallo = false;
    QString strDatos, strIdioma, strMensajeCancelacion, strTipoCaracteres;
    // Only an internet run reads the returns' internet data after the last
    // return: a print run keeps none of it, so that its memory does not
    // grow with every return printed.
    bool booEjecucionInternet = false;
    // The data file is read a line at a time: the run keeps no line it
    // has handed on, and never holds the whole file.
    std::unique_ptr<platform::TextLineReader> lector;

    // An unexpected failure is shown, fails the run and leaves a grave
    // entry; the reading goes on to its closing, so the error file is
    // always written once the reading has started.
    void informar(const platform::Failure& f) {
        platform::guardedRunSilent([&] { platform::showInformation(titulo, f.text); });
        booFallo = true;
        platform::guardedRunSilent([&] {
            main.booAgregarEntrada(colErroresEjecucion, QStringLiteral("213"), QStringLiteral("GRV"),
                                   main.strMensaje(QStringLiteral("213"), QStringLiteral("GRV")) + f.text,
                                   kReferenciaFichero);
        });
    }
    template <typename F>
    void instruccion(F&& accion) {
        platform::guardedRunReported([this](const platform::Failure& f) { informar(f); }, accion);
    }
    bool cancelado() {
        return platform::guardedStepSilent(false, [&] { return progreso.booCancelado(); });
    }

    void Iniciar();
    void LeerDeclaraciones();
    void GenerarInternet();
    void Cerrar();

private:
    void ilegible();
    void entregar();
    void entrada(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strValor);
};

bool clsMain::booLeerFicheroDatos(progressmgr::clsGestorProgreso& p_GestorProgreso) {
    LecturaDatos lectura(*this, p_GestorProgreso);
    lectura.Iniciar();
    lectura.LeerDeclaraciones();
    if (!lectura.cancelado() && !lectura.booFallo) lectura.GenerarInternet();
    lectura.Cerrar();
    return !lectura.booFallo;
}

// A run's entry of that code with its message, the value after it.
void clsMain::LecturaDatos::entrada(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strValor) {
    main.booAgregarEntrada(colErroresEjecucion, p_strCodigo, p_strTipo,
                           main.strMensaje(p_strCodigo, p_strTipo) + p_strValor, kReferenciaFichero);
}

// The run's parameters, the progress window and the data file opened.
void clsMain::LecturaDatos::Iniciar() {
    instruccion([&] {
        strDatos = main.m_objParametros->strParametro(QStringLiteral("F_DATOS"));
        strIdioma = main.m_objParametros->strParametro(QStringLiteral("IDIOMA"));
        strTipoCaracteres = main.m_objParametros->strParametro(QStringLiteral("TIPO_CARACTERES"));
        strMensajeCancelacion = main.strMensaje(QStringLiteral("112"), QStringLiteral("MEN"));
        booEjecucionInternet = !strRecortar(main.m_objParametros->strParametro(QStringLiteral("F_INTERNET"))).isEmpty();
    });
    instruccion([&] {
        progreso.strIdioma(strIdioma);
        progreso.strTituloProceso(QStringLiteral("KVO"));
        progreso.strIconoAplicacion(main.strRutaModulo(QStringLiteral("kvo.ico")));
        progreso.strMensajeCancelacion(strMensajeCancelacion);
        progreso.curProgreso(platform::Currency());
        progreso.Mostrar();
    });
    instruccion([&] { lector = std::make_unique<platform::TextLineReader>(platform::resolvePath(strDatos)); });
    instruccion([&] {
        entrada(QStringLiteral("094"), QStringLiteral("MEN"),
                u' ' + QLocale().toString(QDate::currentDate(), QLocale::ShortFormat) + u' ' + strDatos);
    });
    instruccion([&] {
        if (!lector || !lector->isOpen()) ilegible();
    });
}

// A data file that cannot be read, from its start or part-way, is a failed
// run, and says so.
void clsMain::LecturaDatos::ilegible() {
    booFallo = true;
    platform::showInformation(titulo, main.strMensaje(QStringLiteral("212"), QStringLiteral("GRV")) + strDatos);
    entrada(QStringLiteral("212"), QStringLiteral("GRV"), strDatos);
}

// The lines gathered so far, handed over as one return.
void clsMain::LecturaDatos::entregar() {
    ConjuntoObjetos colDatosDeclaracion;
    if (!main.booTratarDeclaracion(colLineasDeclaracion, colDatosDeclaracion, colErroresEjecucion, progreso))
        booFallo = true;
    else if (booEjecucionInternet && !colDatosDeclaracion.isEmpty())
        colDeclaracionesInternet.add(std::move(colDatosDeclaracion));
    colLineasDeclaracion.clear();
}

// The file cut into returns at each "R01" record, each handed over as it
// is complete.
void clsMain::LecturaDatos::LeerDeclaraciones() {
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
                if (main.m_objFicherosEntrada->strFTO_ExtraerCampo(linea, QStringLiteral("TIPO_REG"), QString(), 0) ==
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
}

// The internet phase, when every return succeeded and the run asks for an
// internet file.
void clsMain::LecturaDatos::GenerarInternet() {
    QString strInternet;
    instruccion([&] {
        progreso.curProgreso(platform::Currency());
        strInternet = main.m_objParametros->strParametro(QStringLiteral("F_INTERNET"));
    });
    if (strRecortar(strInternet).isEmpty()) return;
    clsMI560 objXML;
    ColeccionTextos colCabeceraXML;
    // The writer replaces whatever its path names, and only once every
    // check has passed; a path that names one of the run's own files would
    // destroy it, so such a run makes no file at all.
    instruccion([&] {
        for (const QString& propio : {strDatos, main.m_objParametros->strFicheroParametros(),
                                      main.m_objParametros->strParametro(QStringLiteral("F_ERRORES"))}) {
            if (!booMismoFichero(strInternet, propio)) continue;
            booFallo = true;
            entrada(QStringLiteral("235"), QStringLiteral("GRV"), strInternet);
            return;
        }
    });
    // Without a return there is nothing to file, whatever the extension of
    // the file's name says.
    if (!booFallo)
        instruccion([&] {
            if (!colDeclaracionesInternet.isEmpty()) return;
            booFallo = true;
            entrada(QStringLiteral("234"), QStringLiteral("GRV"), strDatos);
        });
    instruccion([&] {
        progreso.strProcesoEnCurso(main.strMensaje(QStringLiteral("113"), QStringLiteral("MEN")));
        main.PrepararProceso(objXML, nullptr);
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
            entrada(QStringLiteral("208"), QStringLiteral("GRV"), QString());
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
            if (!objXML.booImprimirHojaInternet(colDeclaracionesInternet, colErroresEjecucion, &progreso))
                booFallo = true;
        });
    instruccion([&] { progreso.curProgreso(progreso.curProgreso() + platform::Currency::fromInteger(50)); });
}

// The closing entries, and the error file written.
void clsMain::LecturaDatos::Cerrar() {
    const bool booCancelado = cancelado();
    instruccion([&] {
        const QString texto = main.strMensaje(QStringLiteral("114"), QStringLiteral("MEN"));
        if (!booCancelado) progreso.strProcesoEnCurso(texto);
    });
    // The main program stamps every return of a run without a grave entry
    // as filed: a cancelled run, whose later returns were never printed or
    // filed, and a failure that left no finding of its own must say so.
    instruccion([&] {
        if (booCancelado) entrada(QStringLiteral("216"), QStringLiteral("GRV"), QString());
        if (booFallo && !booHayGraveDesde(colErroresEjecucion, 1))
            entrada(QStringLiteral("215"), QStringLiteral("GRV"), QString());
    });
    // Where the documents went, for the user to find them.
    instruccion([&] {
        const platform::Printer& impresora = platform::Printer::instance();
        if (impresora.outputFilesWritten() == intDocumentosAntes) return;
        entrada(QStringLiteral("236"), QStringLiteral("MEN"), QFileInfo(impresora.lastOutputFile()).absolutePath());
    });
    instruccion([&] {
        const QString codigo = booFallo ? QStringLiteral("210") : QStringLiteral("209");
        main.booAgregarEntrada(colErroresEjecucion, codigo, QStringLiteral("MEN"),
                               main.strMensaje(codigo, QStringLiteral("MEN")), QString());
    });
    bool booEscrito = true;
    for (const auto& e : colErroresEjecucion)
        if (!platform::guardedStepSilent(false, [&] { return main.m_objErrores->booGrabarError(e.value); }))
            booEscrito = false;
    if (main.m_objErrores->intPendientes() > 0) booEscrito = false;
    main.m_Resultado =
        booEscrito ? ResultadoEjecucion::FicheroErroresEscrito : ResultadoEjecucion::FicheroErroresIncompleto;
    instruccion([&] {
        if (!booCancelado) progreso.curProgreso(progreso.curProgreso() + platform::Currency::fromInteger(50));
    });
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
