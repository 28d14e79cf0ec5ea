// Printing a writ: per copy its form page (the appeal: two pages) from the
// writs' page layouts, and the additional pages of the texts that do not
// fit on the form. One copy is one print document: the additional pages go
// out in the document of their form page.

#include "common/DocumentosPdf.h"
#include "common/platform/Printer.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "writsmgr/BFG_FOR.h"
#include "writsmgr/F_ESCRITO.h"
#include "writsmgr/F_IMPRESORA.h"
#include "writsmgr/PRINCIPAL.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/clsEscrito.h"
#include "writsmgr/clsInformeBase.h"

#include <QApplication>
#include <QFileInfo>

namespace writsmgr {

namespace {

using printproc::ListaMapas;
using printproc::MapaValores;

// What ImprimirDocumento needs to tell the three writs apart on paper: the property that takes
// place and date, the two that hold the texts, the form pages, the map keys of the two text
// columns and the report titles. strPagina2 is empty except for the appeal, the one writ with a
// second form page.
struct ImpresionEscrito {
    QString strFirma, strAleg, strDoc;
    QString strPagina1, strPagina2;  // Castellano
    QString strKeyAleg, strKeyDoc;
    QString strTituloCas, strTituloEus;
};

// The values are positional, so they must keep the order in which ImpresionEscrito declares its
// members. An object name that is neither the rectification nor the appeal gets the reply's data.
ImpresionEscrito Datos(const QString& p_strObjeto) {
    if (p_strObjeto == QLatin1String("RECTIFICACION"))
        return {QStringLiteral("RECT_FIRMA_FEC"),
                QStringLiteral("RECT_CON_ALEG"),
                QStringLiteral("RECT_CON_DOC"),
                QStringLiteral("2"),
                QString(),
                QStringLiteral("K_26"),
                QStringLiteral("K_27"),
                QStringLiteral("Escrito de Rectificación"),
                QStringLiteral("Zuzentze idazkia")};
    if (p_strObjeto == QLatin1String("RECURSO"))
        return {QStringLiteral("RECU_FIRMA_FEC"),
                QStringLiteral("RECU_ALEGACION"),
                QStringLiteral("RECU_DOC"),
                QStringLiteral("3"),
                QStringLiteral("4"),
                QStringLiteral("K_103"),
                QStringLiteral("K_111"),
                QStringLiteral("Recurso de Reposición"),
                QStringLiteral("Berraztertzeko errekurtsoa")};
    return {QStringLiteral("CONT_FIRMA_FEC"),
            QStringLiteral("CONT_CON_ALEG"),
            QStringLiteral("CONT_CON_DOC"),
            QStringLiteral("1"),
            QString(),
            QStringLiteral("K_58"),
            QStringLiteral("K_59"),
            QStringLiteral("Contestación a Requerimiento"),
            QStringLiteral("Agindei erantzuna")};
}

// The Euskera page number is the Castellano one with a 1 put before it as text: the appeal's pages
// 3 and 4 become 13 and 14.
QString strPaginaIdioma(const QString& p_strPagina, const QString& p_strIdioma) {
    return p_strIdioma == QLatin1String("E") ? QStringLiteral("1") + p_strPagina : p_strPagina;
}

// The result starts empty, so a property for which the lookup assigns nothing counts as blank text
// and the callers take the path without a listing.
QString strTexto(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strObjeto, const QString& p_strPropiedad,
                 const InstanciaObjeto& p_Instancia) {
    QString t;
    VARGLOBAL::objObjetos(p_Servicios).RecuperarValor(p_strObjeto, p_strPropiedad, t, p_Instancia);
    return t;
}

// A form page printed without its listing still has its table fields,
// whose keys no property of the writ gives: they print empty instead of
// failing as values that are missing.
void FilasVacias(MapaValores& p_Mapa, const QStringList& p_Claves) {
    // A key already present keeps its value. This matters from the second copy on, because the map
    // is shared by the copies and the first one has already added these keys.
    for (const QString& clave : p_Claves)
        if (!p_Mapa.contains(clave)) p_Mapa.add(QString(), clave);
}

// The additional pages of one text, in the open print document.
void PrepararHojasAdicionales(QString& p_strResto, bool p_booDocumentacion, const QString& p_strNIF,
                              const QString& p_strNombre, const ImpresionEscrito& p_Datos, const QString& p_strIdioma) {
    platform::guardedRun(QStringLiteral("Imprimir listado"), [&] {
        // Ends the rest text with a carriage return in the caller's own string. The appeal counts
        // its additional pages on a copy ended the same way, so the count printed on the form and
        // the pages printed here come from the same text.
        if (!p_strResto.endsWith(QChar(13))) p_strResto += QChar(13);
        const bool e = p_strIdioma == QLatin1String("E");
        clsInformeBase informe;
        informe.m_Texto = p_strResto;
        informe.Orientacion = 1;
        informe.strTitulo = e ? p_Datos.strTituloEus : p_Datos.strTituloCas;
        informe.strSubTitulo =
            e ? (p_booDocumentacion ? QStringLiteral("Agiria") : QStringLiteral("Alegazioak")) +
                    QStringLiteral(": orri gehigarriak")
              : (p_booDocumentacion ? QStringLiteral("Documentación") : QStringLiteral("Alegaciones")) +
                    QStringLiteral(": hojas adicionales");
        informe.Literal_Total = QString();
        // The pages of a writ printed in Euskera are Euskera to the end.
        informe.strIdioma = e ? QStringLiteral("EUS") : QString();
        informe.AddLineaCabecera();
        informe.AddItemCabecera(e ? QStringLiteral("IFZ: ") : QStringLiteral("NIF: "), 5);
        informe.AddItemCabecera(p_strNIF, 10);
        informe.AddItemCabecera(QStringLiteral(" - "), 3);
        informe.AddItemCabecera(p_strNombre, 40);
        informe.ModoTexto = true;
        // The document stays open after the report, because a second text or the appeal's second
        // form page may still follow. ImprimirDocumento closes it with FinalizarDocumento.
        informe.booTerminarDocumento = false;
        // The report starts on a page of its own, after the form page.
        platform::Printer::instance().newPage();
        informe.Inicializar();
    });
}

// The name a printed writ goes by (the PDF's file name, the print queue's
// job): the writ, then whose it is.
QString strTituloDocumento(const QString& p_strEscrito, const QString& p_strNIF, const QString& p_strNombre) {
    // Blank parts are left out before joining, so a writ without a NIF gives "writ name" and not
    // two blanks in a row.
    QStringList partes;
    for (const QString& parte : {p_strEscrito, p_strNIF, p_strNombre})
        if (!platform::isBlankText(parte)) partes << platform::trimBlanks(parte);
    return partes.join(u' ');
}

// Where the PDF documents of this print went, when the "PDF" printer
// wrote any.
void MostrarDocumentos(const VARGLOBAL::Servicios& p_Servicios, int p_intDocumentosAntes, const QString& p_strIdioma) {
    const platform::Printer& impresora = platform::Printer::instance();
    // An unchanged count means that this print wrote no file, and lastOutputFile could then only
    // tell of an earlier one.
    if (impresora.outputFilesWritten() == p_intDocumentosAntes) return;
    // The folder is taken from the last file written and stands for the whole print, however many
    // copies there were.
    const QString carpeta = QFileInfo(impresora.lastOutputFile()).absolutePath();
    const QString texto =
        VARGLOBAL::objMensajes(p_Servicios).strMensaje(QStringLiteral("CON"), 3, p_strIdioma) + u' ' + carpeta;
    // The box asks a question: the pointer is not the one of the wait.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    DocumentosPdf::MostrarDocumentos(p_strIdioma, texto, carpeta);
    // Override cursors are stacked: this takes off the arrow alone and brings back the wait cursor
    // set by ImprimirDocumento.
    QApplication::restoreOverrideCursor();
}

}  // namespace

// Used by the appeal alone, whose form states the number of additional pages. A result of 0 leaves
// that field blank.
std::int16_t F_ESCRITO::CalcularNumeroHojas(const QString& p_strTexto) {
    return platform::guardedStep(QStringLiteral("Calcular nº Hojas"), std::int16_t{0}, [&] {
        // The pages the report will print, counted as it breaks the text.
        return clsInformeBase::intPaginas(p_strTexto, 100, 65);
    });
}

// Prints every copy from one value map built before the loop; the texts are read and divided again
// for each copy. Nothing is printed when the collection has no instance of this writ, when the
// print data dialog returns false or when the number of copies is below 1.
void F_ESCRITO::ImprimirDocumento(ConjuntoObjetos& p_colObjetos) {
    const QString titulo = QStringLiteral("Imprimir Documento");
    // Guards each step by itself under one title, instead of the whole print under a single guard.
    auto paso = [&](auto&& p) { platform::guardedRun(titulo, p); };
    const ImpresionEscrito datos = Datos(m_Diseno.strObjeto);
    InstanciaObjeto* instancia = p_colObjetos.find(m_Diseno.strObjeto);
    if (!instancia) return;
    QString nif, nombre, localidad, fecha, impresora;
    std::int16_t copias = 0;
    paso([&] { m_objEscrito->RecuperarDatosIdentificativos(p_colObjetos, nif, nombre); });
    // Needs the NIF and name fetched just before. It is passed with every form page of every copy,
    // so all of them go by the same name.
    const QString strTitulo = strTituloDocumento(windowTitle(), nif, nombre);
    // Fills in place, date, printer and copies. It must come before the wait cursor and before the
    // signature is assigned, so that leaving here changes neither.
    if (!booRecuperarDatosImpresion(m_strIdioma, localidad, fecha, impresora, copias, this)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Place and date go into the instance before the map is read from it, or the form would print
    // the previous signature. The outer trim serves a blank place: "" + " " + date comes out as
    // the date alone.
    paso([&] {
        VARGLOBAL::objObjetos(m_objEscrito->objServicios())
            .AsignarValor(m_Diseno.strObjeto, datos.strFirma,
                          platform::trimBlanks((platform::trimBlanks(localidad) + u' ' + fecha)), *instancia);
    });
    // Shared by all copies, so keys added or replaced while printing one copy are still there for
    // the next.
    MapaValores mapa;
    paso([&] {
        VARGLOBAL::objObjetos(m_objEscrito->objServicios()).booObtenerMAC_IMP(*instancia, m_Diseno.strObjeto, mapa);
    });
    printproc::ClsProcesadorImpresion& proc = VARGLOBAL::objImpresion(m_objEscrito->objServicios());
    paso([&] { proc.strImpresora(impresora); });
    // Must be read before the first copy, since MostrarDocumentos compares it with the count after
    // the last one.
    const int documentosAntes = platform::Printer::instance().outputFilesWritten();
    for (int copia = 1; copia <= copias; ++copia) {
        // The reply and the rectification carry both texts side by side on a single form page, so
        // one listing serves the two.
        if (!m_Diseno.booRecurso) {
            ListaMapas listado;
            QString restoAleg, restoDoc;
            bool booListado = false;
            platform::guardedRun(QStringLiteral("Cargar listado"), [&] {
                const QString doc =
                    strTexto(m_objEscrito->objServicios(), m_Diseno.strObjeto, datos.strDoc, *instancia);
                const QString aleg =
                    strTexto(m_objEscrito->objServicios(), m_Diseno.strObjeto, datos.strAleg, *instancia);
                // One text is enough for the listing. With both blank the page is printed without
                // it and the two columns are filled in by FilasVacias.
                booListado = !platform::isBlankText(doc) || !platform::isBlankText(aleg);
                if (!booListado) return;
                ListaLineas la, ld;
                // TextoAColeccion fills the list with the lines for the form and returns the rest,
                // which goes to the additional pages. Each text has its own limit, 17 for the
                // allegations and 6 for the documentation.
                if (!platform::isBlankText(aleg)) restoAleg = PRINCIPAL::TextoAColeccion(la, aleg, 17, 100);
                if (!platform::isBlankText(doc)) restoDoc = PRINCIPAL::TextoAColeccion(ld, doc, 6, 100);
                // The longer text sets the number of rows and the shorter one is padded with empty
                // strings. With 3 lines of allegations and 5 of documentation there are 5 rows,
                // and rows 4 and 5 have an empty allegations column. The lists count from 1.
                const int n = std::max(la.count(), ld.count());
                for (int i = 1; i <= n; ++i) {
                    MapaValores fila;
                    fila.add(i <= la.count() ? *la.at(i) : QString(), datos.strKeyAleg);
                    fila.add(i <= ld.count() ? *ld.at(i) : QString(), datos.strKeyDoc);
                    listado.add(std::move(fila));
                }
            });
            paso([&] { proc.booInicializarImpresora(); });
            const QString pagina = strPaginaIdioma(datos.strPagina1, m_strIdioma);
            if (booListado) {
                paso([&] { proc.MAC_ImprimirListado(mapa, listado, pagina, 18, strTitulo); });
                // The additional pages follow their form page, allegations before documentation,
                // and must come before FinalizarDocumento to stay in this copy's document.
                if (!platform::isBlankText(restoAleg))
                    PrepararHojasAdicionales(restoAleg, false, nif, nombre, datos, m_strIdioma);
                if (!platform::isBlankText(restoDoc))
                    PrepararHojasAdicionales(restoDoc, true, nif, nombre, datos, m_strIdioma);
            } else {
                paso([&] { FilasVacias(mapa, {datos.strKeyAleg, datos.strKeyDoc}); });
                paso([&] { proc.ImprimirPagina(mapa, pagina, strTitulo, false); });
            }
            paso([&] { proc.FinalizarDocumento(); });
            continue;
        }
        // Once per copy and not per page: the appeal's two form pages and their additional pages
        // share one document.
        paso([&] { proc.booInicializarImpresora(); });
        // The first pass prints the allegations page, the second the documentation page. The
        // additional pages of the allegations therefore come out between the two form pages.
        for (const bool booPrimera : {true, false}) {
            ListaMapas listado;
            QString resto;
            bool booListado = false;
            platform::guardedRun(QStringLiteral("Cargar listado"), [&] {
                const QString texto = strTexto(m_objEscrito->objServicios(), m_Diseno.strObjeto,
                                               booPrimera ? datos.strAleg : datos.strDoc, *instancia);
                booListado = !platform::isBlankText(texto);
                if (!booListado) return;
                ListaLineas lineas;
                resto = PRINCIPAL::TextoAColeccion(lineas, texto, booPrimera ? 14 : 16, 95);
                for (int i = 1; i <= lineas.count(); ++i) {
                    MapaValores fila;
                    fila.add(*lineas.at(i), booPrimera ? datos.strKeyAleg : datos.strKeyDoc);
                    listado.add(std::move(fila));
                }
                // The ending is added to a copy, as PrepararHojasAdicionales ends the rest text
                // itself when it prints it.
                QString conRetorno = resto;
                if (!platform::isBlankText(conRetorno) && !conRetorno.endsWith(QChar(13))) conRetorno += QChar(13);
                const std::int16_t hojas = platform::isBlankText(resto) ? 0 : CalcularNumeroHojas(conRetorno);
                const QString texto_hojas = hojas > 0 ? BFG_FOR::strLongBAS_PAN(QString::number(hojas)) : QString();
                // The count of additional pages goes under one key on the first page and under two
                // on the second, both with the same value.
                const QStringList claves = booPrimera ? QStringList{QStringLiteral("K_104")}
                                                      : QStringList{QStringLiteral("K_112"), QStringLiteral("K_113")};
                for (const QString& clave : claves) {
                    // The key is removed before it is added because the map may already hold it:
                    // with two copies, the second finds K_104 left by the first. A blank text
                    // returns before this point and leaves these keys as they were.
                    mapa.remove(clave);
                    mapa.add(texto_hojas, clave);
                }
            });
            const QString pagina = strPaginaIdioma(booPrimera ? datos.strPagina1 : datos.strPagina2, m_strIdioma);
            if (booListado) {
                paso([&] { proc.MAC_ImprimirListado(mapa, listado, pagina, booPrimera ? 15 : 17, strTitulo); });
                if (!platform::isBlankText(resto))
                    PrepararHojasAdicionales(resto, !booPrimera, nif, nombre, datos, m_strIdioma);
            } else {
                // Only the column of this pass's text is filled in; the other one belongs to the
                // other form page.
                paso([&] { FilasVacias(mapa, {booPrimera ? datos.strKeyAleg : datos.strKeyDoc}); });
                paso([&] { proc.ImprimirPagina(mapa, pagina, strTitulo, false); });
            }
        }
        paso([&] { proc.FinalizarDocumento(); });
    }
    // Runs once, after the last copy, so several PDF files give a single message.
    paso([&] { MostrarDocumentos(m_objEscrito->objServicios(), documentosAntes, m_strIdioma); });
}

}  // namespace writsmgr
