// The internet filing file: each return added to the writer, the returns
// checked against each other, the file made, and its summary sheet with the
// listing of its returns.
#include "printmod/EtapasImpresion.h"

#include "printmod/B_UtilidadesPRN.h"
#include "printmod/FalloPRN.h"
#include "printmod/clsDeclaracion560.h"
#include "printmod/clsMI560.h"
#include "markupmgr/clsGestor_XML.h"
#include "objmgr/clsgestorObjetos.h"
#include "printmodmgr/clsGestorParametros.h"
#include "printproc/ClsProcesadorImpresion.h"
#include "progressmgr/clsGestorProgreso.h"
#include "common/FuncConversionYColecciones.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Paths.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/Required.h"

#include <QDateTime>
#include <QFileInfo>

namespace printmod {

namespace {

// The reference of the cross-return findings.
const QString kReferenciaComprobacion = QStringLiteral("-----------");
// Rows on one page of the listing.
constexpr std::int32_t kFilasListado = 50;

// Taking the set as a template parameter lets one body serve const and non-const returns: the
// listing only reads its element, while the sheet writes file data into it. A return without
// XMLIMP throws here, and callers run this inside a guarded step, so the throw ends that step and
// not the whole run.
template <typename Set>
auto& xmlimp(Set& p_Declaracion) {
    auto* i = p_Declaracion.find(QStringLiteral("XMLIMP"));
    if (!i) throw FalloPRN(QStringLiteral("El elemento no existe en la colección: XMLIMP"));
    return *i;
}

// The key is built from the counter the object manager gives for the property, so a counter of 12
// gives "K_12". The listing rows and the values for the file writer are both keyed this way and
// must keep using the same function.
QString strClave(const objmgr::clsgestorObjetos& p_Objetos, const QString& p_strPropiedad) {
    return QStringLiteral("K_") + QString::number(p_Objetos.lngContador(QStringLiteral("XMLIMP"), p_strPropiedad));
}

}  // namespace

// Flattens the return into a map and hands that map, with the barcode records in p_colPDF, to the
// XML manager. Each step is guarded on its own, and a failure in either makes the answer false.
bool EtapasImpresion::booAcumularDeclaracionInternet(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                                     ColeccionTextos& p_colPDF) {
    const QString titulo = QStringLiteral("Acumular Declaración Internet");
    bool fallo = false;
    objmgr::MapaValores mapa;
    if (!platform::guardedRun(titulo, [&] {
            // A plain false from booObtenerMAC_IMP does not make the guarded run fail, so it has
            // to be noted separately.
            if (!clsDeclaracion560().booObtenerMAC_IMP(platform::required(p_Proceso.clsGestorObjetos), p_Declaracion,
                                                       mapa))
                fallo = true;
        }))
        fallo = true;
    if (!platform::guardedRun(
            titulo, [&] { platform::required(p_Proceso.clsGestorXML).AddDeclaracion(mapa, p_colPDF, false); }))
        fallo = true;
    return !fallo;
}

// Answers true when the tax id is new to the collection and false when it is already there.
// Trimming and upper-casing come first, so " ab1" and "AB1" count as the same id. The collection
// belongs to the caller and must live as long as the set of returns being compared.
bool EtapasImpresion::booAgregarNIF(const QString& p_strNIF, ColeccionTextos& p_colNIF) {
    const QString clave = platform::upperCase(platform::trimBlanks(p_strNIF));
    if (p_colNIF.contains(clave)) return false;
    return p_colNIF.add(clave, clave);
}

// Compares the returns with the first one and records each finding in p_colErrores. p_colXML is
// rebuilt only when there was no finding; otherwise it keeps what the caller passed in. An empty
// list gives true and an empty p_colXML.
bool EtapasImpresion::booValidarModeloEjercicioPeriodoXML(clsMI560& p_Proceso, ListaDatosInternet& p_colDatosInternet,
                                                          ColeccionErrores& p_colErrores, ColeccionTextos& p_colXML) {
    const QString titulo = QStringLiteral("Validar Modelo, Ejercicio y Período");
    bool fallo = false;
    // A failed step sets fallo but does not stop the ones after it, so one unreadable return does
    // not keep the rest from being checked. Code that must not run after a failure has to test
    // fallo itself.
    auto paso = [&](auto&& accion) {
        if (!platform::guardedRun(titulo, accion)) fallo = true;
    };
    auto entrada = [&](const char* p_strCodigo, const QString& p_strTexto = QString()) {
        p_Proceso.booAgregarEntrada(p_colErrores, QString::fromLatin1(p_strCodigo), QStringLiteral("GRV"), p_strTexto,
                                    kReferenciaComprobacion);
    };
    // The manager is looked up at each use and not once at the top, so that the check made by
    // required happens inside a guarded step.
    auto objetos = [&]() -> const objmgr::clsgestorObjetos& { return platform::required(p_Proceso.clsGestorObjetos); };
    const QString objeto = QStringLiteral("XMLIMP");

    bool booPrimera = true;
    QString strModeloPrimera, strPeriodoPrimera;
    std::int32_t lngEjercicioPrimera = 0;
    ColeccionTextos colNIF;
    for (auto&& elemento : p_colDatosInternet) {
        paso([&] {
            const auto& x = xmlimp(elemento.value);
            QString strModelo, strPeriodo, strNIF;
            std::int32_t lngEjercicio = 0;
            objetos().RecuperarValor(objeto, QStringLiteral("XML_MODELO"), strModelo, x);
            objetos().RecuperarValor(objeto, QStringLiteral("XML_EJERCICIO"), lngEjercicio, x);
            objetos().RecuperarValor(objeto, QStringLiteral("XML_PERIODO"), strPeriodo, x);
            objetos().RecuperarValor(objeto, QStringLiteral("XML_NIF"), strNIF, x);
            // colNIF lives outside the loop, so the id is compared with those of all the returns
            // already read. The repeated one is reported, not its first appearance, and its other
            // checks still go on.
            if (!booAgregarNIF(strNIF, colNIF)) {
                entrada("110", QStringLiteral(" -> ") + strNIF);
                fallo = true;
            }
            // The model under test is named: the first return's is not known
            // yet when the first return itself is wrong.
            if (strModelo != u"560" && strModelo != u"561") {
                entrada("005", strModelo);
                fallo = true;
            }
            // The reference values come from the first return that gets this far: one that throws
            // earlier, for lack of XMLIMP for instance, leaves booPrimera set for the next. A
            // model that failed the test above still becomes the reference.
            if (booPrimera) {
                strPeriodoPrimera = strPeriodo;
                lngEjercicioPrimera = lngEjercicio;
                strModeloPrimera = strModelo;
                booPrimera = false;
            }
            // Both models are accepted, but not mixed: a 560 followed by a 561 passes the test
            // above and is reported here with "200".
            if (strModelo != strModeloPrimera) {
                fallo = true;
                entrada("200");
            }
            // fallo is shared by all the returns, so after a finding of any kind the period is no
            // longer compared; the answer is already false by then. With a second return that
            // differs in period and year alone, "109" is recorded here and "108" just below.
            if (!fallo && strPeriodo != strPeriodoPrimera) {
                fallo = true;
                entrada("109");
            }
            if (lngEjercicio != lngEjercicioPrimera) {
                fallo = true;
                entrada("108");
            }
        });
    }
    if (!fallo)
        paso([&] {
            while (!p_colXML.isEmpty()) p_colXML.removeAt(1);
            // The collection has been emptied by now, so values from an earlier call cannot
            // survive or clash with the keys added below.
            if (p_colDatosInternet.isEmpty()) return;
            // Positions count from 1. Model, year and period agree in all the returns at this
            // point, so the first can speak for them; the period code and the origin are simply
            // those of the first.
            const auto& x = xmlimp(*p_colDatosInternet.at(1));
            QString strModelo, strCodigoPeriodo, strOrigen;
            std::int32_t lngEjercicio = 0;
            objetos().RecuperarValor(objeto, QStringLiteral("XML_MODELO"), strModelo, x);
            objetos().RecuperarValor(objeto, QStringLiteral("XML_EJERCICIO"), lngEjercicio, x);
            objetos().RecuperarValor(objeto, QStringLiteral("XML_COD_PERIODO"), strCodigoPeriodo, x);
            objetos().RecuperarValor(objeto, QStringLiteral("XML_ORIGEN"), strOrigen, x);
            p_colXML.add(strModelo, strClave(objetos(), QStringLiteral("XML_MODELO")));
            p_colXML.add(QString::number(lngEjercicio), strClave(objetos(), QStringLiteral("XML_EJERCICIO")));
            p_colXML.add(strCodigoPeriodo, strClave(objetos(), QStringLiteral("XML_COD_PERIODO")));
            p_colXML.add(strOrigen, strClave(objetos(), QStringLiteral("XML_ORIGEN")));
        });
    return !fallo;
}

// A refusal by the writer is an ordinary answer, not an exception: it is turned into an entry in
// p_colErrores and the function answers false. p_colXML is the collection filled by
// booValidarModeloEjercicioPeriodoXML, so that check has to come first.
bool EtapasImpresion::booGenerarFicheroInternet(clsMI560& p_Proceso, const QString& p_strFicheroInternet,
                                                ListaDatosInternet&, ColeccionErrores& p_colErrores,
                                                ColeccionTextos& p_colXML) {
    const QString titulo = QStringLiteral("Generar Fichero Internet");
    bool correcto = false;
    const bool sinFallo = platform::guardedRun(titulo, [&] {
        markupmgr::clsGestor_XML& xml = platform::required(p_Proceso.clsGestorXML);
        if (xml.booGenerarFichero(p_strFicheroInternet, p_colXML, false)) {
            correcto = true;
            return;
        }
        // "E2" is a file that was made and was too large; a file that was
        // never made ("E3" and any other refusal) is not reported as one.
        const QString codigo = xml.strCodigoError;
        const char* entrada = codigo == u"E1" ? "163" : codigo == u"E2" ? "106" : "107";
        p_Proceso.booAgregarEntrada(p_colErrores, QString::fromLatin1(entrada), QStringLiteral("GRV"), QString(),
                                    kReferenciaFichero);
    });
    // Both are needed: after a refusal the guarded run still ends normally, and only correcto
    // tells that the file was made.
    return sinFallo && correcto;
}

// Builds one row per return, in the order of the list, for the pages of the listing. A failure
// part way answers false and leaves the rows already added in p_colFilas, so the caller must not
// print them.
bool EtapasImpresion::booCargarColeccionListado(clsMI560& p_Proceso, const ListaDatosInternet& p_colDatosInternet,
                                                platform::Collection<objmgr::MapaValores>& p_colFilas) {
    return platform::guardedStep(QStringLiteral("Cargar Colección Listado"), false, [&] {
        const objmgr::clsgestorObjetos& objetos = platform::required(p_Proceso.clsGestorObjetos);
        const QString objeto = QStringLiteral("XMLIMP");
        std::int16_t intFila = 0;
        for (const auto& elemento : p_colDatosInternet) {
            const auto& x = xmlimp(elemento.value);
            objmgr::MapaValores fila;
            // The number is the position in the list, starting at 1, and is not read from the
            // return.
            fila.add(QString::number(++intFila), strClave(objetos, QStringLiteral("XML_NUMERACION")));
            for (const char* propiedad :
                 {"XML_NIF", "XML_NOMBRE", "XML_FORMA_PAGO", "XML_RESULTADO", "XML_TIPO_RESULTADO"}) {
                QString valor;
                objetos.RecuperarValor(objeto, QString::fromLatin1(propiedad), valor, x);
                fila.add(valor, strClave(objetos, QString::fromLatin1(propiedad)));
            }
            p_colFilas.add(std::move(fila));
        }
        return true;
    });
}

// Prints the summary sheet of a file that already exists, since its size and date are read from
// disk. One return gives page "02"; several give page "03" followed by the listing on page "04".
// The first return is modified: the file's data are written into its XMLIMP element.
bool EtapasImpresion::booImprimirHojaInternet(clsMI560& p_Proceso, ListaDatosInternet& p_colValores,
                                              progressmgr::clsGestorProgreso* p_GestorProgreso) {
    const QString titulo = QStringLiteral("Imprimir Hoja Internet");
    const QString objeto = QStringLiteral("XMLIMP");
    bool fallo = false;
    auto paso = [&](auto&& accion) {
        if (!platform::guardedRun(titulo, accion)) fallo = true;
    };
    auto objetos = [&]() -> const objmgr::clsgestorObjetos& { return platform::required(p_Proceso.clsGestorObjetos); };
    auto impresora = [&]() -> printproc::ClsProcesadorImpresion& {
        return platform::required(p_Proceso.ClsProcesadorImpresion);
    };

    QString strFichero, strAjustado, strModelo;
    // 1
    paso([&] {
        strFichero = platform::required(p_Proceso.clsGestorParametros).strParametro(QStringLiteral("F_INTERNET"));
        // The number comes from the same property that later receives the adjusted path, so the
        // text is fitted to its own field.
        const std::int32_t ancho = objetos().lngNumero(objeto, QStringLiteral("XML_NOM_FIC_AJUSTADO"));
        strAjustado = strAjustarRuta(strFichero, ancho);
    });
    // 2
    platform::Collection<objmgr::MapaValores> colMapas;
    int intNumero = 0;
    for (auto&& elemento : p_colValores) {
        // Stops at the first failure, including one in step 1, because nothing is printed once
        // fallo is set.
        if (fallo) break;
        ++intNumero;
        paso([&] {
            auto& x = xmlimp(elemento.value);
            objetos().RecuperarValor(objeto, QStringLiteral("XML_MODELO"), strModelo, x);
            // The file's data go only into the first return, whose map is the one printed. They
            // must be assigned before booObtenerMAC_IMP below, which builds the map from the
            // return as it then stands.
            if (intNumero == 1) {
                const QFileInfo info(platform::resolvePath(strFichero));
                // A file that is not there gives a size of 0, and its invalid date turns into an
                // empty text.
                const qint64 tamaño = info.exists() ? info.size() : 0;
                objetos().AsignarValor(objeto, QStringLiteral("XML_FIC_NOM"), strFichero, x);
                objetos().AsignarValor(objeto, QStringLiteral("XML_NOM_FIC_AJUSTADO"), strAjustado, x);
                objetos().AsignarValor(objeto, QStringLiteral("XML_FIC_FECHA"),
                                       info.lastModified().toString(QStringLiteral("dd/MM/yyyy")), x);
                objetos().AsignarValor(objeto, QStringLiteral("XML_FIC_TAM"),
                                       FuncConversionYColecciones::strPonerSeparadoresMiles(QString::number(tamaño)),
                                       x);
                objetos().AsignarValor(objeto, QStringLiteral("XML_NUM_DEC"),
                                       static_cast<std::int32_t>(p_colValores.count()), x);
            }
            objmgr::MapaValores mapa;
            if (!clsDeclaracion560().booObtenerMAC_IMP(objetos(), elemento.value, mapa)) {
                fallo = true;
                return;
            }
            colMapas.add(std::move(mapa));
        });
    }
    // 3
    const bool cancelado =
        platform::guardedStepSilent(false, [&] { return p_GestorProgreso && p_GestorProgreso->booCancelado(); });
    // A cancelled run or an empty list prints nothing and still answers true: neither counts as a
    // failure.
    if (!fallo && !cancelado && !colMapas.isEmpty()) {
        objmgr::MapaValores& primero = *colMapas.at(1);
        const QString hoja = QStringLiteral("Modelo ") + strModelo + QStringLiteral(" - Hoja Internet");
        // The sheet and its listing are one job. A sheet that did not print
        // (its page not in the layout, a job that could not be written or
        // that the printing system refused) is a grave finding, as a copy
        // of a return is: the run must not end as if all went well.
        QString strFallo;
        // Stays false until a page reports that it was drawn, so a step that breaks off before
        // printing is not taken for a printed sheet.
        bool dibujada = false;
        if (colMapas.count() > 1) {
            paso([&] {
                AgregarLiterales(impresora(), strModelo + QStringLiteral("03"), primero);
                dibujada =
                    impresora().ImprimirPagina(primero, strModelo + QStringLiteral("03"), hoja, false, &strFallo);
            });
            platform::Collection<objmgr::MapaValores> colFilas;
            if (booCargarColeccionListado(p_Proceso, p_colValores, colFilas)) {
                paso([&] {
                    AgregarLiterales(impresora(), strModelo + QStringLiteral("04"), primero);
                    QString strFalloListado;
                    if (!impresora().MAC_ImprimirListado(
                            primero, colFilas, strModelo + QStringLiteral("04"), kFilasListado,
                            QStringLiteral("Modelo ") + strModelo + QStringLiteral(" - Listado Internet"),
                            &strFalloListado)) {
                        // The job counts as drawn only if sheet and listing both were. When the
                        // sheet already gave a reason, that one is kept, being the earlier.
                        dibujada = false;
                        if (strFallo.isEmpty()) strFallo = strFalloListado;
                    }
                });
            } else {
                // The rows could not be loaded, so the listing is left out, but the job opened for
                // the sheet is still closed below.
                fallo = true;
            }
        } else {
            paso([&] {
                AgregarLiterales(impresora(), strModelo + QStringLiteral("02"), primero);
                dibujada =
                    impresora().ImprimirPagina(primero, strModelo + QStringLiteral("02"), hoja, false, &strFallo);
            });
        }
        // Runs even after a failed page, so that the document is closed in every case. Success
        // needs three things: the closing worked, the pages were drawn and the document was sent.
        paso([&] {
            QString strFin;
            const bool terminado = impresora().FinalizarDocumento(&strFin);
            if (terminado && dibujada && impresora().booDocumentoEnviado()) return;
            // A failure on closing replaces any earlier reason: if the sheet failed with A and the
            // closing with B, the entry shows B; if the closing went well, it shows A.
            if (!terminado) strFallo = strFin;
            if (strFallo.isEmpty()) strFallo = QStringLiteral("La hoja no ha impreso nada.");
            p_Proceso.booAgregarEntrada(QStringLiteral("233"), QStringLiteral("GRV"), strFallo);
            fallo = true;
        });
    }
    return !fallo;
}

}  // namespace printmod
