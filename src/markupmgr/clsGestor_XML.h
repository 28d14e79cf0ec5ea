#pragma once
// The internet filing document and its archive. The writer collects the
// returns of a run (AddDeclaracion appends each return's block to a work
// file of its own), then builds the "ENVIO" document around them: the
// envelope section "RC" whose element "HASH" carries the keyed digest of
// the body, and the body itself (header section "R0", the returns' blocks
// inside <RD NUMERO='n'>, and every return's barcode texts inside
// <DATOS>). The completed document is copied to the evidence file and
// compressed into the internet filing file.
//
// The sections' elements are data: the layout file "F_XML_560.TXT", one
// element a line of "|"-separated items (section, name, counter, default,
// object, property, processable flag, printable flag, format, length).
// Lines of one section stand together; a section may not come back after
// another. An element takes its default, or the date ("FCREAC"), the time
// ("HCREAC") or the digest ("HASH") by its exact name, or the value map's
// entry "K_" + its counter. Plain form: <N>v</N>; field form:
// <CMP ID='N' IMP='i' PRC='p'>v</CMP>; an empty or blank value gives the
// element's empty form (<N /> and <CMP ... />).
//
// Values reach the document with their markup characters escaped (&amp;,
// &lt;, &gt;, &apos;, &quot;), so that any name, address or barcode text
// leaves the document well formed; the digest is taken over the escaped
// body as written.
//
// Failures are reported in information boxes titled by the step and the
// writer goes on; booGenerarFichero tells its refusals apart in
// strCodigoError: "E1" more returns than lngMaxDeclaraciones, "E2" an
// archive larger than lngMaxTamaño (deleted), "E3" no archive was made.

#include "markupmgr/clsCampo_XML.h"

#include "common/platform/Collection.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QFile;

namespace markupmgr {

// Texts keyed "K_" and a counter.
using MapaValores = platform::Collection<QString>;
// The barcode texts of one return, in order.
using ColeccionTextos = platform::Collection<QString>;
// The elements of one section, in layout order.
using SeccionXML = std::vector<clsCampo_XML>;

class clsGestor_XML {
public:
    clsGestor_XML();
    ~clsGestor_XML();
    clsGestor_XML(const clsGestor_XML&) = delete;
    clsGestor_XML& operator=(const clsGestor_XML&) = delete;

    // Elements without a value are written empty without a box.
    bool booDesarrollo = false;
    // The most returns one document may hold.
    std::int32_t lngMaxDeclaraciones = 100;
    // The most bytes the internet filing file may have.
    std::int32_t lngMaxTamaño = 10000;
    // The section written for every return in field form (under the tag
    // "RP" when its name begins with "RP").
    QString strNomRegistroP = QStringLiteral("RP");
    // Why the last booGenerarFichero failed ("E1", "E2", "E3"); other
    // failures leave it as it was.
    QString strCodigoError;
    // The evidence copy of the last completed document.
    QString strKVONET;

    // Loads the layout file, replacing the layout held.
    bool booCargarFormato(const QString& p_strNF);
    // Appends one return's block (numbered from 1, or from 0 for the
    // filer's own return) and keeps its barcode texts.
    void AddDeclaracion(const MapaValores& p_Datos, const ColeccionTextos& p_colPDF, bool p_booPresentador = false);
    // Builds the document from the returns added so far and writes the
    // internet filing file at p_strFichero. Any file already at that path is
    // removed first, so that after a failure nothing there can pass for
    // this run's file.
    bool booGenerarFichero(const QString& p_strFichero, const MapaValores& p_colDatos, bool p_booPresentador = false);

    // The layout's operations, public for the reader of a layout.
    // Splits a layout line at "|" into at least p_intCampos trimmed items
    // (tab, CR and LF dropped; an empty last item is not added).
    static bool DescomponerRegistro(const QString& p_strRegistro, QStringList& p_colItems,
                                    const QString& p_strSeparador, int p_intCampos);
    // The lines of a section (one per element) appended to p_colLineas.
    bool booGenerarSeccion(const QString& p_strSeccion, const MapaValores* p_Datos, QStringList& p_colLineas,
                           bool p_booPlano, const std::optional<QString>& p_strResumen = std::nullopt) const;
    // The value map's entry for the counter; false and an empty value when
    // there is no map or no entry.
    static bool booBuscarValor(const MapaValores* p_Datos, std::int32_t p_lngContador, QString& p_strValor);
    static QString strEtiquetaApertura(const QString& p_strNombre);
    static QString strEtiquetaCierre(const QString& p_strNombre);
    // The plain form without flags, the field form with them.
    static QString strFormarLineaXML(const QString& p_strNombre, const QString& p_strValor,
                                     std::optional<bool> p_booImprimible = std::nullopt,
                                     std::optional<bool> p_booTratable = std::nullopt);
    // The text with "&", "<", ">", "'" and '"' written as entities.
    static QString strEscaparXML(const QString& p_strTexto);

    const platform::Collection<SeccionXML>& colSecciones() const { return m_colSecciones; }
    int intNumeroDeclaraciones() const { return static_cast<int>(m_colDeclaraciones.size()); }

private:
    void AgregarElementoFormato(SeccionXML& p_Seccion, const QStringList& p_colItems) const;
    void EscribirSeccion(const QString& p_strSeccion, QFile& p_Fichero, const MapaValores* p_Datos, bool p_booPlano,
                         const std::optional<QString>& p_strResumen = std::nullopt) const;
    std::unique_ptr<QFile> AbrirFichero(const QString& p_strFichero) const;
    void EscribirLinea(QFile* p_Fichero, const QString& p_strTexto, bool p_booSaltoLinea) const;
    void CerrarFichero(std::unique_ptr<QFile>& p_Fichero) const;
    bool booConcatenarFicheros(const QString& p_strDestino, const QString& p_strOrigen) const;
    bool booCrearFicheroEnvio(const QString& p_strCuerpo, const QString& p_strFichero);
    void CopiarFicheroEvidencia(const QString& p_strOrigen, const QString& p_strDestino) const;

    platform::Collection<SeccionXML> m_colSecciones;
    std::vector<ColeccionTextos> m_colDeclaraciones;
    QString m_strAcumulado;  // the returns' blocks, one after another
    // Failed opens, writes, closes and sections so far: a document any of
    // them touched is not complete and is never filed.
    mutable int m_intFallos = 0;
    // A return's block that could not be written whole.
    bool m_booDeclaracionIncompleta = false;
};

}  // namespace markupmgr
