/*
 * Loads page layouts and their fields from a delimited text file and prints data through them on
 * the process-wide printer. booCargar fills paginas_, attaching each field to the page read last;
 * the print methods then find a page by its code and hand it the values. ImprimirPagina and
 * MAC_ImprimirListado leave preparing the printer to booInicializarImpresora and ending the
 * document to FinalizarDocumento, so those calls go before and after them. Failures are caught in
 * guarded runs, and methods with a p_strFallo argument can also pass the text of a failure back to
 * the caller.
 */
#include "printproc/ClsProcesadorImpresion.h"

#include "printproc/B_Impresion.h"
#include "printproc/FalloImpresion.h"

#include "common/FuncionesBasicas.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/NumberText.h"
#include "common/platform/Paths.h"
#include "common/platform/Printer.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextFile.h"

namespace printproc {

using FuncionesBasicas::strQuitarBlancos;
namespace {

const QString kTituloCarga = QStringLiteral("Carga del procesador de impresión");

// Items of a layout line; the splitter fills up to this many.
constexpr std::int16_t kElementosLinea = 25;

// Both sides of a printer name comparison go through this, so case and surrounding blanks do not
// matter; the record type in a layout line is read the same way.
QString strNormalizar(const QString& p_str) { return platform::upperCase(strQuitarBlancos(p_str)); }

QString strPaginaInexistente(const QString& p_strPagina) {
    return QStringLiteral("No se encuentra la página cuyo código es '") + p_strPagina + u'\'';
}

// Puts the print job's name (the application title) back when it goes.
class TituloTrabajo {
public:
    // The old name is read in the initializer list, before the body replaces it; the other way
    // round the destructor would restore the new title.
    explicit TituloTrabajo(const QString& p_strTitulo) : anterior_(platform::Printer::instance().jobName()) {
        platform::Printer::instance().setJobName(p_strTitulo);
    }
    // Runs during stack unwinding too, so a print that throws still leaves the previous job name
    // in place.
    ~TituloTrabajo() { platform::Printer::instance().setJobName(anterior_); }
    TituloTrabajo(const TituloTrabajo&) = delete;
    TituloTrabajo& operator=(const TituloTrabajo&) = delete;

private:
    QString anterior_;
};

}  // namespace

ClsProcesadorImpresion::ClsProcesadorImpresion()
    : objProcesadorFicheros_(std::make_unique<filemgr::clsProcesadorFicheros>()) {}

// Defined here and not in the header because unique_ptr needs the complete type of
// clsProcesadorFicheros to delete it.
ClsProcesadorImpresion::~ClsProcesadorImpresion() = default;

// A name made only of blanks becomes empty, which booElegirImpresora takes as keeping the current
// printer.
void ClsProcesadorImpresion::strImpresora(const QString& p_strImpresora) {
    strImpresora_ = strQuitarBlancos(p_strImpresora);
}

void ClsProcesadorImpresion::TipoLetra(const QString& p_strTipoLetra) {
    strTipoLetra_ = strQuitarBlancos(p_strTipoLetra);
}

QString ClsProcesadorImpresion::strTipoLetra() const {
    return strTipoLetra_.isEmpty() ? QStringLiteral("COURIER") : strTipoLetra_;
}

// An empty text resets the size to 0, while one that parseNumber cannot read leaves the previous
// size as it was.
void ClsProcesadorImpresion::TamañoLetra(const QString& p_strTamaño) {
    if (p_strTamaño.isEmpty()) {
        dblTamañoLetra_ = 0;
        return;
    }
    // The system's number format writes "," as the decimal point; a "." is
    // taken as one too rather than as thousands, which a size never has.
    QString texto = strQuitarBlancos(p_strTamaño);
    texto.replace(u',', u'.');
    const auto numero = platform::parseNumber(texto);
    if (!numero) return;
    const QString digitos = (numero->integerDigits.isEmpty() ? QStringLiteral("0") : numero->integerDigits) + u'.' +
                            (numero->fractionDigits.isEmpty() ? QStringLiteral("0") : numero->fractionDigits);
    bool ok = false;
    const double valor = digitos.toDouble(&ok);
    if (ok) dblTamañoLetra_ = numero->negative ? -valor : valor;
}

void ClsProcesadorImpresion::strRutaArchivo(const QString& p_strRuta) { strRutaArchivo_ = strQuitarBlancos(p_strRuta); }

// An unknown code gives 0 without a box, so the result alone does not tell a missing page from a
// page with no fields.
std::int32_t ClsProcesadorImpresion::lngNumCampos(const QString& p_strCodigo) const {
    const auto* pagina = paginas_.find(p_strCodigo);
    return pagina ? (*pagina)->Campos.count() : 0;
}

// The position is counted from 1. One without a page throws inside the guarded run, and the caller
// gets the empty text.
QString ClsProcesadorImpresion::strPaginaGrid(std::int16_t p_intPagina) const {
    QString texto;
    platform::guardedRun(QStringLiteral("Grid Página"), [&] {
        const auto* pagina = paginas_.at(p_intPagina);
        if (!pagina) throw FalloImpresion(platform::kErrSubscript);
        texto = (*pagina)->strPropiedadesGrid();
    });
    return texto;
}

QString ClsProcesadorImpresion::strCamposGrid(const QString& p_strPagina, std::int32_t p_lngNumCampo) const {
    QString texto;
    platform::guardedRun(QStringLiteral("Grid Campos"), [&] {
        const auto* pagina = paginas_.find(p_strPagina);
        if (!pagina)
            throw FalloImpresion(QStringLiteral("No se encuentra la página cuyo código es '") + p_strPagina + u'\'');
        texto = (*pagina)->strPropiedadesCampos(p_lngNumCampo);
    });
    return texto;
}

// Unlike strPaginaGrid, a position without a page gives the empty text with no failure raised, so
// a caller can probe positions quietly.
QString ClsProcesadorImpresion::strCodigoPagina(std::int16_t p_intPagina) const {
    const auto* pagina = paginas_.at(p_intPagina);
    return pagina ? (*pagina)->strCodigo : QString();
}

// The page stays owned by paginas_, so the pointer is valid only until booCargar clears the
// collection or this object goes. p_strFallo is written only when the page is missing; on success
// it keeps what it held.
clsPagina* ClsProcesadorImpresion::objPagina(const QString& p_strPagina, QString* p_strFallo) const {
    const auto* pagina = paginas_.find(p_strPagina);
    if (!pagina) {
        const QString texto = strPaginaInexistente(p_strPagina);
        platform::showMessage(platform::MessageKind::Information, QString(), texto);
        if (p_strFallo) *p_strFallo = texto;
        return nullptr;
    }
    return pagina->get();
}

// True means that printing may go on, not that the requested printer was found: an empty name and
// an unknown name both give true. False is left for a failure inside the guarded run, such as a
// change of printer refused because a document is unfinished.
bool ClsProcesadorImpresion::booElegirImpresora() {
    bool elegida = false;
    platform::guardedRun(QStringLiteral("Error Impresora"), [&] {
        if (strImpresora_.isEmpty()) {
            elegida = true;
            return;
        }
        platform::Printer& impresora = platform::Printer::instance();
        const QString buscada = strNormalizar(strImpresora_);
        // The built-in printer is always there: the printing system, which
        // may be a server with many queues, is asked only for one of its own.
        const QString pdf = platform::Printer::kPdfPrinterName;
        if (buscada == strNormalizar(pdf)) {
            if (!impresora.select(pdf))
                throw FalloImpresion(QStringLiteral("No se puede cambiar a la impresora '") + pdf +
                                     QStringLiteral("' con un documento sin terminar."));
            elegida = true;
            return;
        }
        const QStringList impresoras = platform::Printer::deviceNames();
        for (const QString& nombre : impresoras) {
            if (strNormalizar(nombre) != buscada) continue;
            // When the printer is already the current one, select is skipped, so an unfinished
            // document does not stop the run. The system's own spelling of the name is passed on,
            // not the user's.
            if (impresora.deviceName() != nombre && !impresora.select(nombre, impresoras))
                throw FalloImpresion(QStringLiteral("No se puede cambiar a la impresora '") + nombre +
                                     QStringLiteral("' con un documento sin terminar."));
            elegida = true;
            return;
        }
        // The run goes on, on the printer it has: the box says so, since a
        // return printed elsewhere than the user chose must be no surprise.
        platform::showInformation(QStringLiteral("Error Impresora"),
                                  QStringLiteral("No se encuentra la impresora '") + strImpresora_ +
                                      QStringLiteral("'. Se imprime en la impresora '") + impresora.deviceName() +
                                      QStringLiteral("'."));
        elegida = true;
    });
    return elegida;
}

// The order matters: the printer is chosen first, because the check, the page set-up and the
// orientation all act on whichever one is current.
bool ClsProcesadorImpresion::booInicializarImpresora() {
    if (!booElegirImpresora()) return false;
    // A printer that cannot take the document (the "PDF" printer's folder
    // cannot be written) is said now, not after a print that went nowhere.
    if (!platform::guardedRun(QStringLiteral("Error Impresora"), [] { platform::Printer::instance().checkCanPrint(); }))
        return false;
    const QString titulo = QStringLiteral("Inicializar Impresora");
    // Set-up and orientation run separately, so a failure in the first does not skip the second.
    // Neither result is looked at: from here on the method returns true.
    platform::guardedRun(titulo, [] { B_Impresion::InicializarPagina(); });
    platform::guardedRun(titulo, [&] { platform::Printer::instance().setOrientation(lngOrientacion_); });
    return true;
}

// A complete document of its own: it prepares the printer and calls endDoc itself, so no
// FinalizarDocumento is needed. The page is looked up first, so an unknown code leaves the printer
// untouched.
void ClsProcesadorImpresion::ImprimirDePrueba(const QString& p_strPagina) {
    clsPagina* pagina = objPagina(p_strPagina);
    if (!pagina) return;
    platform::guardedRun(QStringLiteral("Impresion de prueba"), [&] {
        if (!booInicializarImpresora()) return;
        pagina->ImprimirPaginaPrueba();
        platform::Printer::instance().endDoc();
    });
}

void ClsProcesadorImpresion::COL_ImprimirAnexo(ListaMapas& p_Datos, const QString& p_strPagina) {
    clsPagina* pagina = objPagina(p_strPagina);
    if (!pagina) return;
    const QString titulo = QStringLiteral("Imprimir Documento");
    platform::guardedRun(titulo, [&] { pagina->ImprimirAnexo(p_Datos); });
    // A guarded run of its own, so the new page is started even when the annex failed and the next
    // print does not land on top of it.
    platform::guardedRun(titulo, [] { B_Impresion::NuevaPagina(); });
}

bool ClsProcesadorImpresion::ImprimirPagina(const MapaValores& p_Datos, const QString& p_strPagina,
                                            const QString& p_strTitulo, bool p_booImprimirSiempre,
                                            QString* p_strFallo) {
    bool impresa = false;
    platform::guardedRunSilent([&] {
        // Lives until the end of the lambda, so the title covers the whole print and the old name
        // is back before the method returns.
        TituloTrabajo titulo(p_strTitulo);
        impresa = MAC_ImprimirPagina(p_Datos, p_strPagina, p_booImprimirSiempre, p_strFallo);
    });
    return impresa;
}

// Prints under whatever job name is set, whereas ImprimirPagina sets one around this call. The
// reason for a false result is in p_strFallo, if given, either from objPagina for a missing page
// or from the handler below for a failed print.
bool ClsProcesadorImpresion::MAC_ImprimirPagina(const MapaValores& p_Datos, const QString& p_strPagina,
                                                bool p_booImprimirSiempre, QString* p_strFallo) {
    clsPagina* pagina = objPagina(p_strPagina, p_strFallo);
    if (!pagina) return false;
    return platform::guardedRunReported(
        [&](const platform::Failure& f) {
            platform::showInformation(QStringLiteral("Imprimir Documento"), f.text);
            if (p_strFallo) *p_strFallo = f.text;
        },
        [&] { pagina->ImprimirPag(p_Datos, p_booImprimirSiempre); });
}

// Prints a list over as many pages as it needs, p_lngMax rows to a page. A step that fails does
// not stop the later ones, but it makes the final result false.
bool ClsProcesadorImpresion::MAC_ImprimirListado(const MapaValores& p_Datos, ListaMapas& p_DatosLista,
                                                 const QString& p_strPagina, std::int32_t p_lngMax,
                                                 const QString& p_strTitulo, QString* p_strFallo) {
    bool impreso = true;
    const bool sinFallo = platform::guardedRunSilent([&] {
        TituloTrabajo titulo(p_strTitulo);
        clsPagina* pagina = objPagina(p_strPagina, p_strFallo);
        if (!pagina) {
            impreso = false;
            return;
        }
        const QString tituloFallo = QStringLiteral("Imprimir Documento");
        // Every failure is shown; the first one is the reason given.
        auto paso = [&](auto&& accion) {
            platform::guardedRunReported(
                [&](const platform::Failure& f) {
                    platform::showInformation(tituloFallo, f.text);
                    // impreso is still true only at the first failure, so this test must come
                    // before the flag is cleared; otherwise no reason would ever be passed back.
                    if (impreso && p_strFallo) *p_strFallo = f.text;
                    impreso = false;
                },
                accion);
        };
        std::int32_t paginas = 0;
        paso([&] {
            // After this throw paginas stays 0, so the loop is skipped and the method returns
            // false.
            if (p_lngMax < 1) throw FalloImpresion(platform::kErrDivisionByZero);
            // Division rounded up: 25 rows at 10 a page give 34 / 10 = 3 pages. An empty list
            // gives 9 / 10 = 0, so nothing is printed and the result is still true.
            paginas = (p_DatosLista.count() + p_lngMax - 1) / p_lngMax;
        });
        for (std::int32_t i = 1; i <= paginas; ++i) {
            paso([&] { pagina->ImprimirListado(p_Datos, p_DatosLista, p_lngMax); });
            // Also runs after the last page and after a failed one, so whatever is printed next
            // starts on a fresh page.
            paso([] { B_Impresion::NuevaPagina(); });
        }
    });
    // sinFallo covers what is thrown outside the steps, such as while setting the title; impreso
    // covers the steps and the missing page.
    return sinFallo && impreso;
}

// True means that endDoc raised no failure; what endDoc itself returned is kept in
// booDocumentoEnviado_ and may be false even then. p_strFallo is always overwritten here, with the
// empty text on success.
bool ClsProcesadorImpresion::FinalizarDocumento(QString* p_strFallo) {
    // A document that could not be written is shown, never taken for printed.
    QString fallo;
    const bool enviado = platform::guardedRunReported(
        [&](const platform::Failure& f) {
            fallo = f.text;
            platform::showInformation(QStringLiteral("Imprimir Documento"), f.text);
        },
        [&] { booDocumentoEnviado_ = platform::Printer::instance().endDoc(); });
    // When endDoc throws, the assignment above does not happen, and the flag would keep the value
    // of an earlier document.
    if (!enviado) booDocumentoEnviado_ = false;
    if (p_strFallo) *p_strFallo = fallo;
    return enviado;
}

// The old pages go first, which ends the life of pointers obtained from objPagina even if the load
// then fails. A load that stops midway returns false but keeps the pages and fields added up to
// that line.
bool ClsProcesadorImpresion::booCargar(const QString& p_strFichero) {
    paginas_.clear();
    // The mismatch of a field's page code has its own box; every other
    // error is shown under the load's title.
    bool fallo = false;
    const bool leido = platform::guardedRun(kTituloCarga, [&] {
        const QString ruta = platform::findExisting(p_strFichero);
        const auto lineas = ruta.isEmpty() ? std::nullopt : platform::readTextLines(ruta);
        if (!lineas) {
            throw FalloImpresion(QStringLiteral("No se puede abrir el fichero '") + p_strFichero + u'\'');
        }
        ColeccionTextos items;
        int numeroLinea = 0;
        for (const QString& linea : *lineas) {
            // Counted before anything can fail, so messages number the lines from 1.
            ++numeroLinea;
            if (!objProcesadorFicheros_->booDescomponerRegistro(linea, items, strSeparadorFicheroCarga_,
                                                                kElementosLinea)) {
                throw FalloImpresion(
                    QStringLiteral("La línea %1 no se puede descomponer en elementos.").arg(numeroLinea));
            }
            // Item 1 is the record type. Lines of a type other than P or C are passed over without
            // a message, though they must still split correctly.
            const QString tipo = strNormalizar(items.valueAt(1));
            if (tipo == QLatin1String("P")) {
                auto pagina = std::make_unique<clsPagina>();
                pagina->AsignarPropiedades(items);
                // The page keeps a plain pointer to this object, so the object must stay at the
                // same address for as long as its pages are in use.
                pagina->Procesador = this;
                // Copied out because the page is moved into the collection below, while the
                // message for a repeated code still needs the text.
                const QString codigo = pagina->strCodigo;
                if (codigo.isEmpty()) {
                    throw FalloImpresion(QStringLiteral("La página de la línea %1 no tiene código.").arg(numeroLinea));
                }
                if (!paginas_.add(std::move(pagina), codigo)) {
                    throw FalloImpresion(QStringLiteral("La página '") + codigo +
                                         QStringLiteral("' de la línea %1 ya está cargada.").arg(numeroLinea));
                }
            } else if (tipo == QLatin1String("C")) {
                if (paginas_.isEmpty()) {
                    throw FalloImpresion(
                        QStringLiteral("El campo de la línea %1 está antes de cualquier página.").arg(numeroLinea));
                }
                // Positions start at 1, so count() is the page added last. A field line must
                // therefore follow its own page's line, before the next page begins.
                clsPagina& pagina = **paginas_.at(paginas_.count());
                auto campo = std::make_unique<clsCampoImpresion>();
                campo->AsignarPropiedades(items);
                // Compared exactly, without strNormalizar, so a difference in case alone counts as
                // a mismatch.
                if (campo->strPagina != pagina.strCodigo) {
                    platform::showMessage(platform::MessageKind::Information, QString(),
                                          QStringLiteral("El Campo tiene codigo del tipo no coincidente '") +
                                              campo->strDescripcion + QStringLiteral(" a la Pagina'"));
                    // The return leaves the lambda normally and guardedRun counts that as success,
                    // so this flag is what makes the load return false. The rest of the file is
                    // not read.
                    fallo = true;
                    return;
                }
                pagina.AgregarCampo(std::move(campo));
            }
        }
    });
    return leido && !fallo;
}

}  // namespace printproc
