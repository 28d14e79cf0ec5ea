#pragma once
// The per-return processor: carries one return of the data file through
// the print module's stages, in a fixed sequence of guarded steps: the
// format check of its records and the conditions on their types, the
// creation of its objects, the loading of its records into them, then the
// stages of EtapasMI560 (validation, computed values, barcode source
// record, printing or the internet file). A step runs only while no
// earlier step failed and the user has not cancelled. Every finding is an
// entry of the run's error collection; the answer is one truth value.
//
// The driver makes one instance per return, lends it the run's services
// (it never owns them) and calls booProcesarDeclaracion once; a further
// instance, without the progress window, serves the internet phase.

#include "printmod/TiposPRN.h"

#include "filemgr/Dato.h"

#include <QHash>
#include <QString>

#include <cstdint>

class clsPDF;

namespace filemgr {
class clsProcesadorFicheros;
}
namespace markupmgr {
class clsGestor_XML;
}
namespace objmgr {
class clsgestorObjetos;
}
namespace printmodmgr {
class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorParametros;
}  // namespace printmodmgr
namespace printproc {
class ClsProcesadorImpresion;
}
namespace progressmgr {
class clsGestorProgreso;
}

namespace printmod {

class EtapasMI560;

class clsMI560 {
public:
    // The run's services, borrowed.
    printproc::ClsProcesadorImpresion* ClsProcesadorImpresion = nullptr;
    // The data-file formats of "F_ENT.TXT".
    filemgr::clsProcesadorFicheros* clsProcesadorFicheros = nullptr;
    objmgr::clsgestorObjetos* clsGestorObjetos = nullptr;
    // The barcode formats of "F_PDF.TXT".
    filemgr::clsProcesadorFicheros* clsProcesadorPDF = nullptr;
    printmodmgr::clsGestorParametros* clsGestorParametros = nullptr;
    markupmgr::clsGestor_XML* clsGestorXML = nullptr;
    printmodmgr::ClsGestorErrores* clsGestorErrores = nullptr;
    printmodmgr::clsGestorMensajes* clsGestorMensajes = nullptr;
    // Held only; the sequence uses the progress window it is handed.
    progressmgr::clsGestorProgreso* clsGestorProgreso = nullptr;
    // The stages after loading (validation onwards).
    EtapasMI560* clsEtapas = nullptr;

    // The return's number in the run, the "CORRELATIVO" of its entries.
    void intNumeroDeclaracionProceso(std::int16_t p_intNumero);
    std::int16_t intNumeroDeclaracion() const { return m_intNumeroDeclaracionProceso; }

    // Processes one return. p_Registros: its records in file order (the
    // loading removes those it handles); p_DatosInternet: an empty set that
    // receives the return's internet data set; p_colErrores: the run's
    // findings, only appended to; p_strReferencia: the reference of the
    // entries until the return's own "R04" reference replaces it. Ends with
    // entry "098" (processed), or "099" ("111" before it when the user
    // cancelled). False when a step failed; a cancelled return answers true.
    bool booProcesarDeclaracion(ColeccionRegistros& p_Registros, ConjuntoObjetos& p_DatosInternet,
                                ColeccionErrores& p_colErrores, const QString& p_strReferencia,
                                progressmgr::clsGestorProgreso* p_GestorProgreso);
    // The field p_strClave of the first record of type p_strTipoRegistro,
    // exactly as the record holds it; the empty text when there is none.
    QString strReferenciaDeclaracion(const ColeccionRegistros& p_Registros, const QString& p_strTipoRegistro,
                                     const QString& p_strClave) const;
    // A "P00IM" amount text (sign and cents) with "." before its last two
    // digits; any other type's text unchanged.
    QString strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor) const;
    // The stages of the internet phase (EtapasMI560).
    bool booObtenerFicheroPDF(ConjuntoObjetos& p_Declaracion, bool p_booInternet, clsPDF& p_PDF,
                              ColeccionTextos& p_colPDF);
    // The sheet's entries (a sheet that did not print) go into p_colErrores.
    bool booImprimirHojaInternet(ListaDatosInternet& p_colDeclaraciones, ColeccionErrores& p_colErrores,
                                 progressmgr::clsGestorProgreso* p_GestorProgreso);
    bool booGenerarFicheroInternet(const QString& p_strFichero, ListaDatosInternet& p_colDeclaraciones,
                                   ColeccionErrores& p_colErrores, ColeccionTextos& p_colCabeceraXML);
    bool booValidarModeloEjercicioPeriodoXML(ListaDatosInternet& p_colDeclaraciones, ColeccionErrores& p_colErrores,
                                             ColeccionTextos& p_colCabeceraXML);

    // What the stages use while booProcesarDeclaracion runs.
    // The run's language ("IDIOMA").
    QString strIdioma() const;
    // The message of the code and type in the run's language, trimmed.
    QString strMensaje(const QString& p_strCodigo, const QString& p_strTipo) const;
    // Appends an entry of this return: its number, the code and type, the
    // message followed by p_strTexto, the reference.
    bool booAgregarEntrada(ColeccionErrores& p_colErrores, const QString& p_strCodigo, const QString& p_strTipo,
                           const QString& p_strTexto, const QString& p_strReferencia) const;
    // The same into the collection and with the reference of the return in
    // process; false outside booProcesarDeclaracion.
    bool booAgregarEntrada(const QString& p_strCodigo, const QString& p_strTipo, const QString& p_strTexto = QString());
    // The record type of a record: its field "TIPO_REG" as it stands; the
    // empty text for a record no format recognises. While a return is
    // processed each of its records is identified once: its checks, its
    // reference and its loading all ask.
    QString strTipoRegistro(const QString& p_strRegistro) const;

private:
    struct CondicionRegistro {
        QString strTipoRegistro;
        std::int16_t intPosicion = 0;
        std::int16_t intNumero = 0;
        QString strMensaje;
    };
    using ListaCondiciones = platform::Collection<CondicionRegistro>;

    // Record checks.
    bool booComprobarFormatoRegistros(const ColeccionRegistros& p_Registros, ColeccionErrores& p_colErrores,
                                      const QString& p_strReferencia);
    bool booComprobarCondicionesRegistros(const ColeccionRegistros& p_Registros, ColeccionErrores& p_colErrores,
                                          const QString& p_strReferencia);
    bool booAnadirCondicion(const QString& p_strTipoRegistro, std::int16_t p_intPosicion, std::int16_t p_intNumero,
                            const QString& p_strMensaje, ListaCondiciones& p_colCondiciones);
    bool booVerificarCondiciones(const ColeccionRegistros& p_Registros, const ListaCondiciones& p_colCondiciones,
                                 const QString& p_strReferencia, ColeccionErrores& p_colErrores);

    // Loading.
    bool booCargarDeclaracion(ColeccionRegistros& p_Registros, ConjuntoObjetos& p_Declaracion,
                              ColeccionErrores& p_colErrores, const QString& p_strReferencia);
    bool booAsignarValorFIC(const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                            const QString& p_strPropiedad, const QString& p_strValor, ConjuntoObjetos& p_Declaracion);
    bool booValidarTopesImportes(const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                 const QString& p_strPropiedad, const QString& p_strPartida, const QString& p_strValor,
                                 const QString& p_strTipo, ColeccionTextos& p_colNotas);
    bool booValidarTipoPartidas(const QString& p_strTipo, const QString& p_strPartida, const QString& p_strTipoExterno,
                                ColeccionTextos& p_colNotas);

    EtapasMI560& etapas() const;

    std::int16_t m_intNumeroDeclaracionProceso = 0;
    // Set while booProcesarDeclaracion runs.
    ColeccionErrores* m_colErroresEnCurso = nullptr;
    QString m_strReferenciaEnCurso;
    // The types found for the records of the return in process, by record
    // text; only a type found is kept, so that a record that could not be
    // identified is tried (and reported) again as before.
    mutable QHash<QString, QString> m_colTiposEnCurso;
    bool m_booTiposEnCurso = false;
};

}  // namespace printmod
