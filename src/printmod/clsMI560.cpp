// The processing sequence of one return and the stages' entry points.
#include "printmod/clsMI560.h"

#include "printmod/B_UtilidadesPRN.h"
#include "printmod/EtapasMI560.h"
#include "printmod/FalloPRN.h"
#include "printmod/clsDeclaracion560.h"
#include "extlibs/clsPDF.h"
#include "printmodmgr/ClsGestorErrores.h"
#include "printmodmgr/clsGestorMensajes.h"
#include "printmodmgr/clsGestorParametros.h"
#include "progressmgr/clsGestorProgreso.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "common/FuncionesBasicas.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"

#include <QCoreApplication>

#include <memory>

namespace printmod {

// Sets the number that booAgregarEntrada writes into each entry and that step 7 hands on to the
// rules object. It stays 0 until set, so the driver must call this before booProcesarDeclaracion.
void clsMI560::intNumeroDeclaracionProceso(std::int16_t p_intNumero) {
    platform::guardedRun(QStringLiteral("Numero Declaración en Proceso"),
                         [&] { m_intNumeroDeclaracionProceso = p_intNumero; });
}

// The stages are lent, so their absence is a fault and not a finding. Inside the sequence the
// throw fails the current step; the internet entry points at the end have no guard of their own
// and pass it to their caller.
EtapasMI560& clsMI560::etapas() const {
    if (!clsEtapas) throw FalloPRN(QStringLiteral("No se han asignado las etapas de la declaración."));
    return *clsEtapas;
}

// Without a parameter manager the language is the empty text, and strMensaje then asks for its
// message with that.
QString clsMI560::strIdioma() const {
    return clsGestorParametros ? clsGestorParametros->strParametro(QStringLiteral("IDIOMA")) : QString();
}

QString clsMI560::strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const {
    if (!clsGestorMensajes) throw FalloPRN(QStringLiteral("No se ha asignado el gestor de mensajes."));
    return clsGestorMensajes->strMensaje(p_strCodigo, p_strTipo, strIdioma());
}

// The message and p_strTexto are joined first, so strDescripcionEntrada works on the whole
// description together with the code. Needs both the error manager and the message manager, and
// throws when either is not assigned.
bool clsMI560::booAgregarEntrada(ColeccionErrores& p_colErrores, const QString& p_strCodigo, const QString& p_strTipo,
                                 const QString& p_strTexto, const QString& p_strReferencia) const {
    if (!clsGestorErrores) throw FalloPRN(QStringLiteral("No se ha asignado el gestor de errores."));
    return clsGestorErrores->booActualizarColeccionErrores(
        m_intNumeroDeclaracionProceso, p_strCodigo, p_strTipo,
        strDescripcionEntrada(strMensaje(p_strCodigo, p_strTipo) + p_strTexto, p_strCodigo), p_strReferencia,
        p_colErrores);
}

// Spares the stages from carrying the collection and the reference. It works as long as
// m_colErroresEnCurso is set, which is also the case while booImprimirHojaInternet runs; there the
// entries carry the file's reference.
bool clsMI560::booAgregarEntrada(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strTexto) {
    if (!m_colErroresEnCurso) return false;
    return booAgregarEntrada(*m_colErroresEnCurso, p_strCodigo, p_strTipo, p_strTexto, m_strReferenciaEnCurso);
}

// Looks the type up by the record's full text, so two identical records share one identification.
// The cache is used only while m_booTiposEnCurso is set; at other times each call extracts the
// field again.
QString clsMI560::strTipoRegistro(const QString& p_strRegistro) const {
    if (!clsProcesadorFicheros) throw FalloPRN(QStringLiteral("No se ha asignado el procesador de ficheros."));
    if (m_booTiposEnCurso)
        if (const auto it = m_colTiposEnCurso.constFind(p_strRegistro); it != m_colTiposEnCurso.constEnd()) return *it;
    QString tipo = clsProcesadorFicheros->strFTO_ExtraerCampo(p_strRegistro, QStringLiteral("TIPO_REG"), QString(), 0);
    if (m_booTiposEnCurso && !tipo.isEmpty()) m_colTiposEnCurso.insert(p_strRegistro, tipo);
    return tipo;
}

// Runs the numbered steps through small lambdas that share booFallo and strReferencia. Steps under
// "guardado" are skipped after a failure or a cancel, while those under "instruccion" run
// regardless, so the clean-up and the closing entries are reached on each path.
bool clsMI560::booProcesarDeclaracion(ColeccionRegistros& p_Registros, ConjuntoObjetos& p_DatosInternet,
                                      ColeccionErrores& p_colErrores, const QString& p_strReferencia,
                                      progressmgr::clsGestorProgreso* p_GestorProgreso) {
    const QString titulo = QStringLiteral("Procesar Declaración");
    bool booFallo = false;
    QString strReferencia = p_strReferencia;
    // Lets the stages add entries through the short booAgregarEntrada. The pointer refers to the
    // caller's collection, so it is cleared again before returning.
    m_colErroresEnCurso = &p_colErrores;
    m_strReferenciaEnCurso = strReferencia;
    m_colTiposEnCurso.clear();
    m_booTiposEnCurso = true;

    // An unexpected fault shows its text and fails the return; the entry it
    // also leaves makes the failure grave in the error file, so the main
    // program never takes the return for processed.
    const auto informar = [&](const platform::Failure& f) {
        // Showing the text and adding the entry have separate guards, with the flag set between
        // them: trouble with the message window neither hides the failure nor prevents the entry.
        platform::guardedRunSilent([&] { platform::showInformation(titulo, f.text); });
        booFallo = true;
        platform::guardedRunSilent([&] {
            booAgregarEntrada(p_colErrores, QStringLiteral("213"), QStringLiteral("GRV"), f.text, strReferencia);
        });
    };
    auto instruccion = [&](auto&& accion) { platform::guardedRunReported(informar, accion); };
    // Counts as not cancelled when there is no progress window or when asking it fails.
    auto cancelado = [&] {
        return platform::guardedStepSilent(false, [&] { return p_GestorProgreso && p_GestorProgreso->booCancelado(); });
    };
    // The cancel is looked at before a step starts, so one that arrives during a step takes effect
    // at the next.
    auto guardado = [&](auto&& accion) {
        if (!booFallo && !cancelado()) instruccion(accion);
    };
    auto textoProgreso = [&](const char* codigo) {
        if (p_GestorProgreso)
            p_GestorProgreso->strProcesoEnCurso(strMensaje(QString::fromLatin1(codigo), QStringLiteral("MEN")));
    };
    // Does nothing once the return has failed, so a step must report its result through
    // pasoFallido before calling this. Steps 2, 4, 6, 7 and 12 add 15 each and step 13 adds 30.
    auto avanzar = [&](int n) {
        if (!booFallo && p_GestorProgreso)
            p_GestorProgreso->curProgreso(p_GestorProgreso->curProgreso() + platform::Currency::fromInteger(n));
    };
    // Takes the step's success, not its failure. It can only set booFallo, so a later good result
    // never hides an earlier bad one.
    auto pasoFallido = [&](bool correcto) {
        if (!correcto) booFallo = true;
    };

    // Declared outside the steps because each step is its own lambda and these carry results from
    // one to the next.
    ConjuntoObjetos objDeclaracion;
    std::unique_ptr<clsPDF> objPDF;
    std::unique_ptr<ColeccionTextos> colPDF;
    bool booInternet = false;
    bool booKVO = false;

    // 1
    instruccion([&] {
        if (p_GestorProgreso) p_GestorProgreso->curProgreso(platform::Currency());
        QCoreApplication::processEvents();
    });
    // 2
    guardado([&] {
        textoProgreso("115");
        pasoFallido(booComprobarFormatoRegistros(p_Registros, p_colErrores, strReferencia));
        avanzar(15);
    });
    // 3
    guardado([&] {
        // The entries of step 2 still carry the caller's reference. From here on the return's own
        // is used, kept with its blanks; a blank one leaves the caller's in place. The local and
        // the member must change together, as the long and the short booAgregarEntrada read
        // different ones.
        const QString propia =
            strReferenciaDeclaracion(p_Registros, QStringLiteral("R04"), QStringLiteral("REFERENCIA"));
        if (!FuncionesBasicas::strQuitarBlancos(propia).isEmpty()) {
            strReferencia = propia;
            m_strReferenciaEnCurso = strReferencia;
        }
    });
    // 4
    guardado([&] {
        textoProgreso("116");
        pasoFallido(booComprobarCondicionesRegistros(p_Registros, p_colErrores, strReferencia));
        avanzar(15);
    });
    // 5
    guardado([&] {
        // Both sets must be filled before step 6, because booAsignarValorFIC looks for existing
        // instances and throws when an object is not there. The second set is created even if the
        // first one failed.
        clsDeclaracion560 objNuevo;
        if (!clsGestorObjetos) throw FalloPRN(QStringLiteral("No se ha asignado el gestor de objetos."));
        pasoFallido(objNuevo.booNuevo(*clsGestorObjetos, objDeclaracion));
        pasoFallido(objNuevo.booNuevo(*clsGestorObjetos, p_DatosInternet));
    });
    // 6
    guardado([&] {
        textoProgreso("117");
        // The loading removes records from p_Registros, so the steps that read them, 2 to 4, have
        // to come before it.
        pasoFallido(booCargarDeclaracion(p_Registros, objDeclaracion, p_colErrores, strReferencia));
        avanzar(15);
    });
    // 7
    guardado([&] {
        // The rules object starts without services; it is lent this return's number and managers
        // before the validation stage receives it.
        clsDeclaracion560 objReglas;
        objReglas.intNumeroDeclaracionProceso(m_intNumeroDeclaracionProceso);
        objReglas.clsGestorErrores = clsGestorErrores;
        objReglas.clsGestorObjetos = clsGestorObjetos;
        objReglas.clsGestorMensajes = clsGestorMensajes;
        objReglas.clsGestorParametros = clsGestorParametros;
        textoProgreso("118");
        pasoFallido(etapas().booValidar(*this, objReglas, objDeclaracion, p_colErrores));
        avanzar(15);
    });
    // 8
    instruccion([&] { objPDF = std::make_unique<clsPDF>(); });
    // 9
    guardado([&] {
        if (!clsGestorParametros) throw FalloPRN(QStringLiteral("No se han asignado los parámetros."));
        // The run's origin counts as the main program's only when the key
        // holds exactly what that program writes; the version text's kind
        // reads the same key more leniently (BooKvo).
        booKVO = FuncionesBasicas::INI_strLeerString(clsGestorParametros->strFicheroParametros(),
                                                     QStringLiteral("Parametros"), QStringLiteral("KVO"),
                                                     QStringLiteral("N")) == QLatin1String("S");
        // Any non-empty text selects the internet route. Steps 10 and 12 receive this flag.
        booInternet = !clsGestorParametros->strParametro(QStringLiteral("F_INTERNET")).isEmpty();
    });
    // 10
    guardado([&] {
        pasoFallido(etapas().booObtenerValoresCalculados(*this, objDeclaracion, p_DatosInternet, booInternet, booKVO));
    });
    // 11
    instruccion([&] { colPDF = std::make_unique<ColeccionTextos>(); });
    // 12
    guardado([&] {
        // Step 12 dereferences both pointers, which steps 8 and 11 create.
        if (!objPDF || !colPDF) throw FalloPRN(QStringLiteral("No se ha creado el código de barras."));
        textoProgreso("119");
        pasoFallido(booObtenerFicheroPDF(objDeclaracion, booInternet, *objPDF, *colPDF));
        avanzar(15);
    });
    // 13
    guardado([&] {
        // Applies the same test as step 9 to the parameter. The manager needs no check here, since
        // step 9 would have failed the return without it. Only the internet branch receives the
        // barcode texts; printing is handed the objects and the reference.
        if (!clsGestorParametros->strParametro(QStringLiteral("F_INTERNET")).isEmpty()) {
            textoProgreso("120");
            pasoFallido(etapas().booAcumularDeclaracionInternet(*this, objDeclaracion, *colPDF));
        } else {
            textoProgreso("121");
            pasoFallido(etapas().booImprimirDeclaracion(*this, objDeclaracion, strReferencia, p_GestorProgreso));
        }
        avanzar(30);
    });
    // 14
    instruccion([&] {
        // Runs after a failure or a cancel too. Handling the pending events here lets a late click
        // on cancel still count in the closing step.
        colPDF.reset();
        objPDF.reset();
        objDeclaracion.clear();
        QCoreApplication::processEvents();
    });
    // 15, 16
    instruccion([&] {
        // Read once so that both entries agree. A cancel noticed only now, after the last stage,
        // still gives "111" and "099".
        const bool booCancelado = cancelado();
        const QString codigo = !booCancelado && !booFallo ? QStringLiteral("098") : QStringLiteral("099");
        if (booCancelado)
            booAgregarEntrada(p_colErrores, QStringLiteral("111"), QStringLiteral("MEN"), QString(), strReferencia);
        booAgregarEntrada(p_colErrores, codigo, QStringLiteral("MEN"), QString(), strReferencia);
    });
    // The reference may keep its last value, because the short booAgregarEntrada tests this
    // pointer first.
    m_colErroresEnCurso = nullptr;
    m_booTiposEnCurso = false;
    m_colTiposEnCurso.clear();
    // Read after the closing step, so a fault while writing the final entries also makes the
    // answer false.
    return !booFallo;
}

// Step 12 goes through here. The stage receives this object as well, to reach the services,
// messages and entries of the run.
bool clsMI560::booObtenerFicheroPDF(ConjuntoObjetos& p_Declaracion, bool p_booInternet, clsPDF& p_PDF,
                                    ColeccionTextos& p_colPDF) {
    return etapas().booObtenerFicheroPDF(*this, p_Declaracion, p_booInternet, p_PDF, p_colPDF);
}

// Sets the collection in course itself, as it runs outside booProcesarDeclaracion, so that the
// stage can use the short booAgregarEntrada.
bool clsMI560::booImprimirHojaInternet(ListaDatosInternet& p_colDeclaraciones, ColeccionErrores& p_colErrores,
                                       progressmgr::clsGestorProgreso* p_GestorProgreso) {
    // The sheet's findings are the file's, as the cross-return checks' are.
    m_colErroresEnCurso = &p_colErrores;
    m_strReferenciaEnCurso = kReferenciaFichero;
    const bool correcto = etapas().booImprimirHojaInternet(*this, p_colDeclaraciones, p_GestorProgreso);
    m_colErroresEnCurso = nullptr;
    m_strReferenciaEnCurso.clear();
    return correcto;
}

// The collection is handed to the stage explicitly: none is in course here, so the short
// booAgregarEntrada would answer false and add nothing.
bool clsMI560::booGenerarFicheroInternet(const QString& p_strFichero, ListaDatosInternet& p_colDeclaraciones,
                                         ColeccionErrores& p_colErrores, ColeccionTextos& p_colCabeceraXML) {
    return etapas().booGenerarFicheroInternet(*this, p_strFichero, p_colDeclaraciones, p_colErrores, p_colCabeceraXML);
}

// As with the file's generation, the stage gets the error collection as an argument because none
// is in course.
bool clsMI560::booValidarModeloEjercicioPeriodoXML(ListaDatosInternet& p_colDeclaraciones,
                                                   ColeccionErrores& p_colErrores, ColeccionTextos& p_colCabeceraXML) {
    return etapas().booValidarModeloEjercicioPeriodoXML(*this, p_colDeclaraciones, p_colErrores, p_colCabeceraXML);
}

}  // namespace printmod
