#pragma once
// The stages that turn a checked, loaded and computed return into what
// leaves the print module: its barcode source record and the PDF417
// picture made from it, the printed copies (the administration's, which
// carries the barcode, and the taxpayer's), or, in an internet run, its
// block of the internet filing file; and, once every return succeeded, the
// cross-return check of the internet file, the file itself and its summary
// sheet with the listing of its returns.
//
// The validation and the computed values come before these stages and are
// another set's (p_EtapasPrevias); this class hands them over unchanged.
//
// Every stage traps its own unexpected failures: the failure's text in an
// information box titled with the stage's name, the stage marked failed,
// the next step run, false at the end. Findings are error entries.
//
// Page fields whose counter is kPrimerContadorLiteral or above are the
// form's own captions: their text is the field's description in the page
// layout, put into the value map of the page before it is printed, so that
// captions print as text like the values beside them (a picture's own text
// reaches a PDF as glyph outlines, many times larger and slower).

#include "printmod/EtapasMI560.h"
#include "printmod/TiposPRN.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace printproc {
class ClsProcesadorImpresion;
}

namespace printmod {

class EtapasImpresion : public EtapasMI560 {
public:
    // The first counter of a caption field in the page layout.
    static constexpr std::int32_t kPrimerContadorLiteral = 1000;

    // p_strCarpetaModulo: the print module folder, where the evidence copy
    // "KVOPDF.TXT" is written. p_EtapasPrevias: the validation and the
    // computed values (EtapasPendientes when null).
    explicit EtapasImpresion(const QString& p_strCarpetaModulo, std::unique_ptr<EtapasMI560> p_EtapasPrevias = nullptr);
    ~EtapasImpresion() override;

    bool booValidar(clsMI560& p_Proceso, clsDeclaracion560& p_Reglas, ConjuntoObjetos& p_Declaracion,
                    ColeccionErrores& p_colErrores) override;
    bool booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                     ConjuntoObjetos& p_DatosInternet, bool p_booInternet, bool p_booKVO) override;

    // The barcode source record "PDF560" of "F_PDF.TXT" from the return's
    // file-form map, reduced to the host set and read in the OEM code page
    // for paper (unchanged for the internet), put under "1" into p_colPDF,
    // written with its line break to a temporary file that is copied to
    // "KVOPDF.TXT" and encoded into one PDF417 block, whose picture goes to
    // "OTROS" "PDF_BMP_01". An empty record is a grave finding ("231"): a
    // barcode or a filed record without the return's data reads as nothing.
    bool booObtenerFicheroPDF(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion, bool p_booInternet, clsPDF& p_PDF,
                              ColeccionTextos& p_colPDF) override;
    // The return's print-form map and its barcode texts into the internet
    // file writer.
    bool booAcumularDeclaracionInternet(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                        ColeccionTextos& p_colPDF) override;
    // Page model + "01": one administration copy ("COP_ADM" above zero)
    // with the barcode picture, then "COP_INT" taxpayer copies without it,
    // each a print job of its own. An administration copy whose barcode
    // picture was not made is not printed: the grave finding "230" instead.
    bool booImprimirDeclaracion(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion, const QString& p_strReferencia,
                                progressmgr::clsGestorProgreso* p_GestorProgreso) override;

    // Tax ids, model, period and year of the returns against each other and
    // the first one; on success the internet header values of the first.
    bool booValidarModeloEjercicioPeriodoXML(clsMI560& p_Proceso, ListaDatosInternet& p_colDatosInternet,
                                             ColeccionErrores& p_colErrores, ColeccionTextos& p_colXML) override;
    // The writer's file; a refusal becomes "163", "106" or "107".
    bool booGenerarFicheroInternet(clsMI560& p_Proceso, const QString& p_strFicheroInternet,
                                   ListaDatosInternet& p_colDatosInternet, ColeccionErrores& p_colErrores,
                                   ColeccionTextos& p_colXML) override;
    // Page model + "02" for one return, or "03" and the listing "04".
    bool booImprimirHojaInternet(clsMI560& p_Proceso, ListaDatosInternet& p_colValores,
                                 progressmgr::clsGestorProgreso* p_GestorProgreso) override;

    // A file copied over the target, the owner's alone (the record holds
    // taxpayers' data); a failure passes without a word.
    static void CopiarFicheroTraza(const QString& p_strOrigen, const QString& p_strDestino);
    // A file deleted; a failure, an empty or a missing path pass without a
    // word.
    static void BorrarFicheroTemporal(const QString& p_strFichero);
    // Puts into the value map, under "K_" and its counter, the description
    // of every caption field of the page.
    static void AgregarLiterales(const printproc::ClsProcesadorImpresion& p_Procesador, const QString& p_strPagina,
                                 objmgr::MapaValores& p_MAC);

private:
    // CopiarFicheroTraza onto a target already resolved.
    static void CopiarSobre(const QString& p_strOrigen, const QString& p_strDestino);
    bool booCargarColeccionListado(clsMI560& p_Proceso, const ListaDatosInternet& p_colDatosInternet,
                                   platform::Collection<objmgr::MapaValores>& p_colFilas);
    bool booAgregarNIF(const QString& p_strNIF, ColeccionTextos& p_colNIF);

    QString m_strCarpetaModulo;
    // "KVOPDF.TXT" in the module folder as found on disk: looked for once,
    // at the first return (the copy then keeps that spelling).
    QString m_strFicheroTraza;
    std::unique_ptr<EtapasMI560> m_objPrevias;
};

}  // namespace printmod
