#pragma once
// The page-layout print processor: loads a page-layout file, holds the
// print settings (printer, orientation, font, picture folder, draft
// picture) and prints the layout's pages by code on the process's printer:
// a page from a value map, a listing over as many pages as its rows need,
// an annex page of free texts, and a test page.
//
// Layout file (Windows-1252, one record a line, items separated by
// strSeparadorFicheroCarga, "@", always read as at least 25 items):
//   page:  P @ code @ description @ picture @ vital "S" @ tag
//   field: C @ page code @ y @ x @ - @ counter @ tag @ - @ type T/N/I/B @
//          alignment D/C/I @ vital "S" @ object @ property @ length @
//          description @ list column "S"
// A page record is followed by its fields in printing order. Positions are
// twips from the top-left corner of the printable area; a field prints the
// value map's entry "K_" and its counter.
//
// Printing goes to platform::Printer, whose current printer, page, font and
// orientation belong to the process, not to one processor. Every page
// operation that prints ends by starting a new page; FinalizarDocumento
// sends the document, and a last page on which nothing was drawn is not
// printed.
//
// Nothing is thrown to a caller: failures are shown in information boxes
// and only booInicializarImpresora and booCargar answer false. A document
// that cannot be written is drawn into nothing and shown once, when it ends.

#include "printproc/TiposImpresion.h"
#include "printproc/clsPagina.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace filemgr {
class clsProcesadorFicheros;
}

namespace printproc {

class ClsProcesadorImpresion {
public:
    using Paginas = platform::Collection<std::unique_ptr<clsPagina>>;

    ClsProcesadorImpresion();
    ~ClsProcesadorImpresion();
    ClsProcesadorImpresion(const ClsProcesadorImpresion&) = delete;
    ClsProcesadorImpresion& operator=(const ClsProcesadorImpresion&) = delete;

    QString strSeparadorFicheroCarga() const { return strSeparadorFicheroCarga_; }
    void strSeparadorFicheroCarga(const QString& p_strSeparador) { strSeparadorFicheroCarga_ = p_strSeparador; }
    // Full path of the draft picture painted on every page; empty = none.
    QString strBorradorWMF() const { return strBorradorWMF_; }
    void strBorradorWMF(const QString& p_strRuta) { strBorradorWMF_ = p_strRuta; }

    // Chooses the printer (its device name compared trimmed and without
    // regard to case; an empty name keeps the current printer), sets the
    // page up and the orientation. A name that no printer has, or a printer
    // that cannot take a document (the "PDF" printer's folder cannot be
    // written), is shown in a box titled "Error Impresora" and answers
    // false: printing on some other printer than the one asked for, or
    // into nowhere, is never done quietly.
    bool booInicializarImpresora();
    // Sets the printer up and prints the test page of that code, then ends
    // the document.
    void ImprimirDePrueba(const QString& p_strPagina);
    // One annex page; p_Datos is emptied.
    void COL_ImprimirAnexo(ListaMapas& p_Datos, const QString& p_strPagina);
    // One page under the job title p_strTitulo (the title is put back after).
    // False when the page is not in the layout or its drawing failed (both
    // shown in a box); p_strFallo, when given, then gets the reason.
    bool ImprimirPagina(const MapaValores& p_Datos, const QString& p_strPagina, const QString& p_strTitulo,
                        bool p_booImprimirSiempre = false, QString* p_strFallo = nullptr);
    bool MAC_ImprimirPagina(const MapaValores& p_Datos, const QString& p_strPagina, bool p_booImprimirSiempre = false,
                            QString* p_strFallo = nullptr);
    // A listing of p_DatosLista (one value map a row) at p_lngMax rows a
    // page; the printed rows are removed from p_DatosLista. False as for
    // ImprimirPagina.
    bool MAC_ImprimirListado(const MapaValores& p_Datos, ListaMapas& p_DatosLista, const QString& p_strPagina,
                             std::int32_t p_lngMax, const QString& p_strTitulo, QString* p_strFallo = nullptr);
    // Ends the print document and sends it. A document that could not be
    // written (no file could be made, the disk is full) is shown in a box
    // titled "Imprimir Documento"; no file is left under its name. The
    // answer is false for such a document and p_strFallo, when given, gets
    // its reason; true when the document was sent or none was open. Callers
    // that print one job per item (a return's copies) fail that item on it.
    bool FinalizarDocumento(QString* p_strFallo = nullptr);
    // Whether the last FinalizarDocumento sent a document: something was
    // drawn and the printer (for a system printer, the printing system)
    // took it. A page that printed nothing (not in the layout, without a
    // vital value) sends none.
    bool booDocumentoEnviado() const { return booDocumentoEnviado_; }

    void strImpresora(const QString& p_strImpresora);
    QString strImpresora() const { return strImpresora_; }
    // 1 portrait, 2 landscape.
    std::int32_t lngOrientacion() const { return lngOrientacion_; }
    void lngOrientacion(std::int32_t p_lngOrientacion) { lngOrientacion_ = p_lngOrientacion; }
    void TipoLetra(const QString& p_strTipoLetra);
    // The font name, or "COURIER" when none is set.
    QString strTipoLetra() const;
    // A decimal number ("," or "." as the point); a text that is no number
    // leaves the size as it was, an empty text sets 0.
    void TamañoLetra(const QString& p_strTamaño);
    double dblTamañoLetra() const { return dblTamañoLetra_; }
    // The folder of the pages' background pictures.
    void strRutaArchivo(const QString& p_strRuta);
    QString strRutaArchivo() const { return strRutaArchivo_; }
    std::int32_t lngNumPaginas() const { return paginas_.count(); }
    // 0 when there is no such page.
    std::int32_t lngNumCampos(const QString& p_strCodigo) const;
    // The description texts of the page at that position (1 = first in
    // file order) and of a page's field; empty when there is none.
    QString strPaginaGrid(std::int16_t p_intPagina) const;
    QString strCamposGrid(const QString& p_strPagina, std::int32_t p_lngNumCampo) const;
    // The code of the page at that position; empty when there is none.
    QString strCodigoPagina(std::int16_t p_intPagina) const;
    // Loads a layout file, replacing every page loaded before. False after
    // the first error, which is shown; the pages read before it stay.
    bool booCargar(const QString& p_strFichero);

    const Paginas& colPaginas() const { return paginas_; }

private:
    // The page of that code; nullptr after the not-found box (its text in
    // p_strFallo, when given).
    clsPagina* objPagina(const QString& p_strPagina, QString* p_strFallo = nullptr) const;
    bool booElegirImpresora();

    QString strSeparadorFicheroCarga_ = QStringLiteral("@");
    QString strBorradorWMF_;
    QString strImpresora_;
    std::int32_t lngOrientacion_ = 1;
    QString strTipoLetra_ = QStringLiteral("COURIER NEW");
    double dblTamañoLetra_ = 8;
    QString strRutaArchivo_;
    Paginas paginas_;
    bool booDocumentoEnviado_ = false;
    // Cuts the layout's lines.
    std::unique_ptr<filemgr::clsProcesadorFicheros> objProcesadorFicheros_;
};

}  // namespace printproc
