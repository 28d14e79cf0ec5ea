// The driver's set-up, data-file check, last-run copies and run.
#include "printmod/clsMain.h"

#include "printmod/EtapasImpresion.h"
#include "printmod/EtapasMI560.h"
#include "printmod/EtapasMI560Reglas.h"
#include "printmod/FalloPRN.h"
#include "printmod/clsMI560.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "markupmgr/clsGestor_XML.h"
#include "objmgr/clsgestorObjetos.h"
#include "printmodmgr/ClsGestorErrores.h"
#include "printmodmgr/clsGestorMensajes.h"
#include "printmodmgr/clsGestorParametros.h"
#include "printmodmgr/clsInterfazAlmac.h"
#include "printproc/ClsProcesadorImpresion.h"
#include "progressmgr/clsGestorProgreso.h"
#include "common/BFG_FIC.h"
#include "common/platform/DataFileMode.h"
#include "common/platform/FileReplace.h"
#include "common/platform/MessageService.h"
#include "common/platform/Paths.h"
#include "common/platform/QtTranslations.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/UserInterfaceThread.h"

#include <QFile>

#include <functional>
#include <vector>

namespace printmod {

namespace {

// Copies the file over the target, or answers false without a word. The
// copies hold taxpayers' data, so the target is the owner's alone; it is
// replaced only by a complete copy. Every run makes them again from files
// the main program keeps: they are not forced to the disk, which held the
// end of every run up by a wait for it.
bool booCopiarSinAviso(const QString& p_strOrigen, const QString& p_strDestino) {
    // The guard turns a thrown failure into the same false as the ordinary exits below.
    return platform::guardedStepSilent(false, [&] {
        const QString origen = platform::findExisting(p_strOrigen);
        if (origen.isEmpty()) return false;
        QFile entrada(origen);
        if (!entrada.open(QIODevice::ReadOnly)) return false;
        // The source is held whole in memory before the target is touched, so reading and
        // replacing never overlap.
        const QByteArray bytes = entrada.readAll();
        // readAll returns what it got before an error, so without this test a cut-off read would
        // replace the last good copy.
        if (entrada.error() != QFileDevice::NoError) return false;
        // Mode 0600 gives reading and writing to the owner alone, and the callback sets the
        // data-file mode on the open descriptor.
        return platform::replaceFileUnsynced(platform::resolvePath(p_strDestino), bytes, 0600,
                                             [](int fd) { return platform::applyDataFileMode(fd); });
    });
}

// The copy is skipped when source and target are the same path text; a
// copy that fails is not reported.
void CopiarSiOtroSinAviso(const QString& p_strOrigen, const QString& p_strDestino) {
    if (p_strOrigen != p_strDestino) booCopiarSinAviso(p_strOrigen, p_strDestino);
}

// The answer does not tell whether a copy was made, since the helper drops that result. Its guard
// can show a box, so it is used for the error file, while the background copies call the helper
// directly.
bool booRealizarCopia(const QString& p_strOrigen, const QString& p_strDestino) {
    return platform::guardedStep(QStringLiteral("Realizar Copia"), false, [&] {
        CopiarSiOtroSinAviso(p_strOrigen, p_strDestino);
        return true;
    });
}

}  // namespace

// Creates the services and takes over the stages; booInicializarAplicacion loads them later, once
// a run is asked for.
clsMain::clsMain(const QString& p_strLineaComandos, const QString& p_strCarpetaModulo,
                 std::unique_ptr<EtapasMI560> p_Etapas, const VersionPrograma& p_Version)
    : m_objEtapas(std::move(p_Etapas)),
      m_Version(p_Version),
      m_strLineaComandos(p_strLineaComandos),
      m_strCarpetaModulo(p_strCarpetaModulo) {
    // Without stages from the caller, the default ones are built here, with the rules given the
    // same version that the title and the draft picture use.
    if (!m_objEtapas) {
        auto reglas = std::make_unique<EtapasMI560Reglas>();
        reglas->Version = p_Version;
        m_objEtapas = std::make_unique<EtapasImpresion>(p_strCarpetaModulo, std::move(reglas));
    }
    m_objParametros = std::make_unique<printmodmgr::clsGestorParametros>();
    m_objFicherosEntrada = std::make_unique<filemgr::clsProcesadorFicheros>();
    m_objImpresion = std::make_unique<printproc::ClsProcesadorImpresion>();
    // Every page a test build prints carries the draft picture.
    if (m_Version.booPrueba()) m_objImpresion->strBorradorWMF(strRutaModulo(QStringLiteral("_WMF/QX03560Borr.bmp")));
    m_objAlmacen = std::make_unique<printmodmgr::clsInterfazAlmac>();
    m_objObjetos = std::make_unique<objmgr::clsgestorObjetos>();
    m_objErrores = std::make_unique<printmodmgr::ClsGestorErrores>();
    m_objFicherosPDF = std::make_unique<filemgr::clsProcesadorFicheros>();
    m_objXML = std::make_unique<markupmgr::clsGestor_XML>();
    m_objMensajes = std::make_unique<printmodmgr::clsGestorMensajes>();
}

// Defined here because the header only declares the service types, and unique_ptr needs them
// complete to delete them. Members go in reverse order of declaration, so the stages are destroyed
// before the services.
clsMain::~clsMain() = default;

// Only joins the names; whether the file exists is left to whoever opens it.
QString clsMain::strRutaModulo(const QString& p_strNombre) const {
    return platform::joinPath(m_strCarpetaModulo, p_strNombre);
}

// The language is read from the parameters at each call. The texts come from the table that the
// last set-up step loads, so the earlier steps use literal texts in their boxes.
QString clsMain::strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const {
    return m_objMensajes->strMensaje(p_strCodigo, p_strTipo, m_objParametros->strParametro(QStringLiteral("IDIOMA")));
}

// The 0 stands where booTratarDeclaracion passes a return's number: these entries belong to the
// run as a whole, not to one return.
bool clsMain::booAgregarEntrada(ColeccionErrores& p_colErrores, const QString& p_strCodigo, const QString& p_strTipo,
                                const QString& p_strDescripcion, const QString& p_strReferencia) {
    return m_objErrores->booActualizarColeccionErrores(
        0, p_strCodigo, p_strTipo, strDescripcionEntrada(p_strDescripcion, p_strCodigo), p_strReferencia, p_colErrores);
}

// Version 3.1 revision 4 ends in "V.3.1)" normally and in "V.3.1.4)" for a test build.
QString clsMain::strTituloAplicacion() const {
    QString titulo = QStringLiteral("Veltranialdea 560, 561 - 2005 (Test V.") + QString::number(m_Version.intMayor) +
                     u'.' + QString::number(m_Version.intMenor);
    if (m_Version.booPrueba()) titulo += u'.' + QString::number(m_Version.intRevision);
    return titulo + u')';
}

// Runs set-up, data-file check, reading and copies in that order. m_Resultado is set ahead of the
// work or at each early exit, so it is right wherever the run stops.
bool clsMain::booRealizarDeclaraciones(progressmgr::clsGestorProgreso& p_GestorProgreso) {
    m_Resultado = ResultadoEjecucion::FalloInicializacion;
    // Silent because the set-up reports its own thrown failures with the step's name; the box
    // below then follows for a thrown failure and for a step that answered false alike.
    if (!platform::guardedStepSilent(false, [&] { return booInicializarAplicacion(); })) {
        platform::showMessage(platform::MessageKind::Warning, QStringLiteral("Inicializar Objetos"),
                              QStringLiteral("Error en la inicialización de objetos"));
        return false;
    }
    // A cancelled dialog is not a set-up failure: booInicializarAplicacion answers true for it, so
    // this flag has to be tested separately and before the parameters are used.
    if (!m_booContinuar) {
        m_Resultado = ResultadoEjecucion::DialogoCancelado;
        return false;
    }
    // The check shows its own message, so nothing is added here. A failure thrown inside it ends
    // the run with the same result as a missing file.
    if (!platform::guardedStepSilent(false, [&] { return booComprobarFicheroDatos(); })) {
        m_Resultado = ResultadoEjecucion::SinFicheroDatos;
        return false;
    }
    // The worst case is assumed before the reading starts. Cerrar changes it to
    // FicheroErroresEscrito once all entries are written; if the reading breaks off before that,
    // this value stands.
    m_Resultado = ResultadoEjecucion::FicheroErroresIncompleto;
    {
        // The last-run copies of the parameter and the data file are made
        // while the returns are processed: neither file changes during the
        // run, and a copy is silent whatever becomes of it. The run waits
        // for them before it copies its error file.
        QString strParametros, strDatos;
        // The parameters are read on this thread, before the background work begins, so that work
        // never touches the parameter manager.
        platform::guardedRunSilent([&] {
            strParametros = m_objParametros->strFicheroParametros();
            strDatos = m_objParametros->strParametro(QStringLiteral("F_DATOS"));
        });
        const QString strCopiaParametros = strRutaModulo(QStringLiteral("KVOPAR.TXT"));
        const QString strCopiaDatos = strRutaModulo(QStringLiteral("KVODAT.TXT"));
        // Captures the four paths by value and uses no member of this object. The braces around it
        // matter: copias is destroyed at their end, and that is where the run waits for the
        // copies.
        const platform::BackgroundWork copias([=] {
            // As booRealizarCopia, with nothing to show from this thread.
            CopiarSiOtroSinAviso(strParametros, strCopiaParametros);
            // The helper drops the result of the first copy, so a parameter file that cannot be
            // copied does not hold back the data file.
            CopiarSiOtroSinAviso(strDatos, strCopiaDatos);
            return true;
        });
        // The answer is not needed: the reading leaves its outcome in the error file and in
        // m_Resultado.
        platform::guardedRunSilent([&] { booLeerFicheroDatos(p_GestorProgreso); });
    }
    // Has to come after the reading, because Cerrar writes the error file as its last task.
    platform::guardedRunSilent([&] {
        booRealizarCopia(m_objParametros->strParametro(QStringLiteral("F_ERRORES")),
                         strRutaModulo(QStringLiteral("KVOERR.TXT")));
    });
    return false;
}

// Runs a table of steps until one answers false or the parameter dialog is cancelled. The order is
// binding: paths first, then configuration, then parameters, and only then the steps that ask for
// a parameter.
bool clsMain::booInicializarAplicacion() {
    QString strPaso;
    // Filled by the first step and read by later ones through their reference captures, so they
    // are still empty while the table is being built.
    QString strConfiguracion, strFormatosEntrada, strFormatosErrores, strFormatosPDF;
    bool booFallo = false;
    // Each step records its text first; the text is shown only when an
    // unexpected failure interrupts the set-up.
    const std::vector<std::pair<QString, std::function<bool()>>> pasos = {
        {QStringLiteral("Inicializando variables ..."),
         [&] {
             strConfiguracion = strRutaModulo(QStringLiteral("_PRN/PAR_ENTRADA.TXT"));
             strFormatosEntrada = strRutaModulo(QStringLiteral("_PRN/F_ENT.TXT"));
             strFormatosErrores = strRutaModulo(QStringLiteral("_PRN/F_LOG.TXT"));
             strFormatosPDF = strRutaModulo(QStringLiteral("_PRN/F_PDF.TXT"));
             return true;
         }},
        {QStringLiteral("Cargando fichero de configuración ..."),
         [&] {
             // Qt's own texts (the boxes' buttons, the parameter dialog's)
             // in Castellano until the run's language is known.
             platform::installQtTranslationsForLanguage(QStringLiteral("C"));
             return m_objParametros->booCargar_FicConfiguracion(strConfiguracion);
         }},
        {QStringLiteral("Cargando fichero de parámetros ..."),
         [&] {
             // Two different outcomes: a false answer from the load fails the set-up, while
             // aceptado false only stops the remaining steps and leaves the set-up without
             // failure.
             bool aceptado = true;
             if (!m_objParametros->booCargar_FicParametros(m_strLineaComandos, aceptado)) return false;
             m_booContinuar = aceptado;
             // The run's language is known only now that the parameters are loaded; this takes the
             // place of the provisional Castellano texts.
             platform::installQtTranslationsForLanguage(m_objParametros->strParametro(QStringLiteral("IDIOMA")));
             return true;
         }},
        {QStringLiteral("Validando Fichero de parámetros ..."),
         [&] {
             QString texto;
             // The validation hands back its explanation in texto, which is shown only when it
             // fails.
             if (m_objParametros->booValidarParametros(texto)) return true;
             platform::showMessage(platform::MessageKind::Warning, QStringLiteral("Fichero INI"), texto);
             return false;
         }},
        {QStringLiteral("Obteniendo nombre del fichero de datos ..."),
         [&] {
             m_strFicheroDatos = m_objParametros->strParametro(QStringLiteral("F_DATOS"));
             return true;
         }},
        {QStringLiteral("Configurando el interfaz de almacenamiento ..."),
         [&] {
             // Only the file names are set here; the next step loads the objects through this
             // store, so it cannot come earlier.
             m_objAlmacen->strFicheroObjetos(strRutaModulo(QStringLiteral("_PRN/OBJ_OBJ.TXT")));
             m_objAlmacen->strFicheroPropiedades(strRutaModulo(QStringLiteral("_PRN/OBJ_PRO.TXT")));
             return true;
         }},
        {QStringLiteral("Cargando el gestor de Objetos ..."),
         [&] { return m_objObjetos->booCargarGestorObjetos(*m_objAlmacen); }},
        {QStringLiteral("Cargando el gestor de Ficheros ..."),
         [&] { return m_objFicherosEntrada->booFormatos_Cargar(strFormatosEntrada); }},
        {QStringLiteral("Cargando el procesador del PDF ..."),
         [&] { return m_objFicherosPDF->booFormatos_Cargar(strFormatosPDF); }},
        {QStringLiteral("Cargando el gestor XML ..."),
         [&] {
             m_objXML->strKVONET = strRutaModulo(QStringLiteral("KVONET.TXT"));
             m_objXML->lngMaxDeclaraciones = 25;
             m_objXML->lngMaxTamaño = 5000000;
             // A print run needs no element formats: their load stops nothing.
             m_objXML->booCargarFormato(strRutaModulo(QStringLiteral("_PRN/F_XML_560.TXT")));
             return true;
         }},
        {QStringLiteral("Cargando el gestor de Errores ..."),
         [&] {
             const QString fichero = m_objParametros->strParametro(QStringLiteral("F_ERRORES"));
             m_objErrores->strFicheroErrores(fichero);
             // An error file left by an earlier run is removed before the first entry is written,
             // since the caller reads this run's outcome from that file.
             if (BFG_FIC::booExisteFichero(fichero)) BFG_FIC::booBorrarFichero(fichero);
             return m_objErrores->booInicializar(strFormatosErrores);
         }},
        {QStringLiteral("Cargando definición de impresos ..."),
         [&] {
             // The form definitions must load or the set-up fails. The answer of the printer's own
             // set-up is not used, so it does not by itself end the run here.
             if (!m_objImpresion->booCargar(strRutaModulo(QStringLiteral("_PRN/DEF_IMP.TXT")))) return false;
             m_objImpresion->strImpresora(m_objParametros->strParametro(QStringLiteral("IMPRESORA")));
             m_objImpresion->booInicializarImpresora();
             return true;
         }},
        {QString(),
         [&] {
             // This step has no text of its own, so a failure here is shown under the form
             // definitions' text.
             m_objImpresion->strRutaArchivo(strRutaModulo(QStringLiteral("_WMF")));
             return true;
         }},
        {QStringLiteral("Cargando gestor de mensajes ..."),
         [&] {
             // The table's file has to be named before the load. From this step on strMensaje has
             // its texts, which booComprobarFicheroDatos is the first to need.
             m_objMensajes->strFicheroMensajes(strRutaModulo(QStringLiteral("_PRN/MENSAJES.TXT")));
             return m_objMensajes->booCargarTabla();
         }},
    };
    // A failure's box names the step that was under way.
    const auto informar = [&](const platform::Failure& f) {
        platform::showInformation(QStringLiteral("Inicializando Aplicación"),
                                  strPaso + QStringLiteral("\r\n") + f.text);
    };
    // Only a thrown failure reaches informar. A step that answers false gets no box from here,
    // just the false result.
    return platform::guardedStepReported(false, informar, [&] {
        for (const auto& [texto, accion] : pasos) {
            // Tested before each step, so the step that failed or saw the cancel is the last one
            // to run.
            if (booFallo || !m_booContinuar) break;
            // Recorded before the action starts, so a failure thrown in the middle names this step
            // and not the one before.
            if (!texto.isEmpty()) strPaso = texto;
            if (!accion()) booFallo = true;
        }
        // True after a cancel as well, which is why the caller looks at m_booContinuar next.
        return !booFallo;
    });
}

// Either way of failing shows message "534"; only a path that was given but does not exist is
// added to it, so that the user can see which file was sought.
bool clsMain::booComprobarFicheroDatos() {
    const QString datos = m_objParametros->strParametro(QStringLiteral("F_DATOS"));
    // The trimmed text serves the blank test only; existence is tested on the path exactly as the
    // parameter gives it.
    const QString recortado = strRecortar(datos);
    QString sufijo;
    bool correcto = true;
    // A lone "-" counts as no file named, the same as a blank value.
    if (recortado.isEmpty() || recortado == u"-") {
        correcto = false;
    } else if (!BFG_FIC::booExisteFichero(datos)) {
        correcto = false;
        // For a missing "D560.TXT" the message ends in " (D560.TXT)".
        sufijo = QStringLiteral(" (") + datos + u')';
    }
    if (!correcto)
        platform::showInformation(strTituloAplicacion(),
                                  strMensaje(QStringLiteral("534"), QStringLiteral("MEN")) + sufijo);
    return correcto;
}

// Lends plain pointers and keeps ownership, so a processor must not outlive this object. It has to
// be called before the processor does any work: its record checks, for one, throw without a file
// processor.
void clsMain::PrepararProceso(clsMI560& p_Proceso, progressmgr::clsGestorProgreso* p_GestorProgreso) {
    // The same services go to each processor, so what they hold, such as loaded formats, carries
    // over from one return to the next.
    p_Proceso.clsGestorObjetos = m_objObjetos.get();
    p_Proceso.clsProcesadorFicheros = m_objFicherosEntrada.get();
    p_Proceso.ClsProcesadorImpresion = m_objImpresion.get();
    p_Proceso.clsProcesadorPDF = m_objFicherosPDF.get();
    p_Proceso.clsGestorParametros = m_objParametros.get();
    p_Proceso.clsGestorXML = m_objXML.get();
    p_Proceso.clsGestorErrores = m_objErrores.get();
    p_Proceso.clsGestorMensajes = m_objMensajes.get();
    // The one service not owned here. The internet phase passes null and hands the progress window
    // to booImprimirHojaInternet as an argument instead.
    p_Proceso.clsGestorProgreso = p_GestorProgreso;
    p_Proceso.clsEtapas = m_objEtapas.get();
}

}  // namespace printmod
