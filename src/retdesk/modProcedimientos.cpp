/*
 * Loads the program's code lists and works on them and on the other shared objects that the caller
 * passes in as ServiciosPrograma. A constant table drives the load, and the lists must be in place
 * before a text can be completed or a province name turned into its code. Error lists are drained
 * by taking the first error, making an item of it and removing its record by position. A
 * connection is read by generating its SELECT, fetching the first row and copying that row into
 * the object set by a plan. Most procedures run inside a guard that turns a thrown FalloPrograma
 * into a fixed fallback result.
 */
#include "retdesk/modProcedimientos.h"

#include "retdesk/FalloPrograma.h"

#include "common/ctlTextBox.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <limits>
#include <optional>

namespace retdesk {
namespace {

// booBuscarCampo puts both sides of its comparison through this, so typed text and list text
// differ neither in case nor in outer blanks.
QString strMayusculas(const QString& p_strTexto) { return platform::trimBlanks(platform::upperCase(p_strTexto)); }

// One row of kListas, passed field by field to booAgregarLista. Several rows may read the same
// table through different columns: LISTA_PERIODOS feeds four lists.
struct FuenteLista {
    // The name a list is looked up by later: lngCodigoProvincia asks for "PROVINCIAS", so renaming
    // a row breaks such lookups.
    const char* nombre;
    const char* tabla;
    const char* codigo;
    // True for PROVINCIAS alone, the other lists having text codes.
    bool codigoNumerico;
    // Column names, not texts. The pair does not always hold two languages: CODIGOS names the same
    // column twice, and INI_PER puts DIAS here and MESINI in desEus.
    const char* desCas;
    const char* desEus;
    const char* orden;
};

// The code lists, in the order they load.
constexpr FuenteLista kListas[] = {
    {"SIGLAS", "LISTA_SIGLAS", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO"},
    {"SECCIONES", "LISTA_SECCIONES", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO"},
    {"LISTA_EPIGRAFES_0", "CONSULTA_EPI_0", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO"},
    {"LISTA_EPIGRAFES_1", "CONSULTA_EPI_1", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO"},
    {"LISTA_EPIGRAFES_2", "CONSULTA_EPI_2", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO"},
    {"LISTA_EPIGRAFES_3", "CONSULTA_EPI_3", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO"},
    {"EPIGRAFES", "CONSULTA_EPIGRAFES", "CODIGO", false, "DES_CAS", "DES_EUS", "CODIGO"},
    {"PROVINCIAS", "LISTA_PROVINCIAS", "CODIGO", true, "TXT_CAS", "TXT_EUS", "CODIGO"},
    {"MESES", "LISTA_MESES", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO"},
    {"ERRORES", "LISTA_ERRORES", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO"},
    {"CODIGOS", "LISTA_PERIODOS", "ORDEN", false, "CODIGO", "CODIGO", "ORDEN"},
    {"PERIODOS", "LISTA_PERIODOS", "ORDEN", false, "TXTCAS", "TXTEUS", "ORDEN"},
    {"INI_PER", "LISTA_PERIODOS", "CODIGO", false, "DIAS", "MESINI", "MESINI"},
    {"FIN_PER", "LISTA_PERIODOS", "CODIGO", false, "DIAS", "MESFIN", "MESFIN"},
};

}  // namespace

bool booCargarListas(const ServiciosPrograma& p_Servicios) {
    // The two exigir calls run before the inner overload enters its own guard, so this outer guard
    // is what turns their failure into false.
    return platform::guardedStepSilent(
        false, [&] { return booCargarListas(exigir(p_Servicios.goInterfazLectura), exigir(p_Servicios.Listas)); });
}

// Fills a private collection and hands it over only after a complete load without boxes, so the
// caller gets either the full set or null, not a partial one.
std::shared_ptr<storemgr::ColeccionListas> colListasLeidasAntes(const QString& p_strBDReferencia) {
    std::shared_ptr<storemgr::ColeccionListas> listas;
    platform::guardedRunSilent([&] {
        // Declared before the storage, so it is destroyed after it and also captures a box raised
        // while the database closes.
        const platform::ThreadMessageCapture cajas;
        storemgr::clsInterfazAlmacDAO36 almacen;
        auto leidas = std::make_shared<storemgr::ColeccionListas>();
        // The order matters: the box count comes last because it must cover both the connection
        // and the load. A single box discards the lists even when both steps returned true.
        if (almacen.booConectar(p_strBDReferencia, false, true) && booCargarListas(almacen, *leidas) &&
            cajas.boxes() == 0)
            listas = std::move(leidas);
        // Reached after a failed connection or load as well; only an exception skips it.
        almacen.CerrarBD();
    });
    return listas;
}

// Nothing here takes back lists added before a failure. If PROVINCIAS, the eighth row, fails, the
// seven rows before it have already been handed to the collection and the six after it are not
// tried.
bool booCargarListas(storemgr::clsInterfazAlmacDAO36& almacen, storemgr::ColeccionListas& listas) {
    return platform::guardedStepSilent(false, [&] {
        for (const FuenteLista& f : kListas) {
            if (!almacen
                     .booAgregarLista(QString::fromLatin1(f.nombre), QString::fromLatin1(f.codigo), f.codigoNumerico,
                                      QString::fromLatin1(f.desCas), QString::fromLatin1(f.desEus),
                                      QString::fromLatin1(f.orden), QString::fromLatin1(f.tabla), listas)
                     .toBool())
                return false;
        }
        return true;
    });
}

// The text is changed in place even when nothing matches: it comes back trimmed and upper-cased,
// and the result is still true. The entries are tried in list order and the first match wins, so
// "ma" becomes "MADRID" if that entry stands before "MÁLAGA".
bool booBuscarCampo(const ServiciosPrograma& p_Servicios, QString& p_strTexto, const QString& p_strLista,
                    const QString& p_strIdioma) {
    return platform::guardedStep(QStringLiteral("booBuscarCampo"), false, [&] {
        // Any language other than "E" reads the DES_CAS text.
        const QString strCampo =
            p_strIdioma == QLatin1String("E") ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS");
        p_strTexto = strMayusculas(p_strTexto);
        const QString strTexto = p_strTexto;
        // An empty text is a prefix of every description, so without this exit an empty field
        // would be filled with the first entry.
        if (strTexto.isEmpty()) return true;
        const storemgr::ListaCodigos* lista = exigir(p_Servicios.Listas).find(p_strLista);
        if (!lista) throw FalloPrograma(strTextoNoEnColeccion());
        // Without regard to accents: "malaga" is typed for "MÁLAGA".
        for (const auto& entrada : *lista) {
            const QString strDescripcion = strMayusculas(entrada.value.value(strCampo));
            // Only as many characters as were typed are compared. A description shorter than the
            // text is compared whole and so does not match a longer text that starts with it.
            if (platform::compareSpanish(strDescripcion.left(strTexto.size()), strTexto) == 0) {
                // The whole description replaces the text, with the accents of the list: "malaga"
                // becomes "MÁLAGA".
                p_strTexto = strDescripcion;
                break;
            }
        }
        return true;
    });
}

bool booBuscarCampo(const ServiciosPrograma& p_Servicios, ctlTextBox& p_Caja, const QString& p_strLista,
                    const QString& p_strIdioma) {
    QString strTexto = p_Caja.Text();
    const bool booCorrecto = booBuscarCampo(p_Servicios, strTexto, p_strLista, p_strIdioma);
    // Written back whatever the result, so after a failed search the box still shows the text as
    // far as the search had normalised it.
    p_Caja.Text(strTexto);
    return booCorrecto;
}

std::int32_t lngCodigoProvincia(const ServiciosPrograma& p_Servicios, const QString& p_strProvincia,
                                const QString& p_strIdioma) {
    const storemgr::ListaCodigos* provincias = exigir(p_Servicios.Listas).find(QStringLiteral("PROVINCIAS"));
    if (!provincias) throw FalloPrograma(strTextoNoEnColeccion());
    bool booCorrecta = false;
    std::int32_t lngCodigo = 0;
    // Both the call's own result and booCorrecta must be true. Either one false gives 0, so a
    // caller cannot tell a failed check from an unknown name.
    if (!exigir(p_Servicios.goGestorValidaciones)
             .booValidarProvincia(*provincias, p_strProvincia, booCorrecta, p_strIdioma, lngCodigo) ||
        !booCorrecta)
        return 0;
    return lngCodigo;
}

// Up to three characters are filled on the right, four on the left: "48" gives "48000", "480"
// gives "48000" and "1234" gives "01234". An empty code stays empty.
QString strFormatearCodigoPostal(const QString& p_strCodigo) {
    QString strCodigo = platform::trimBlanks(p_strCodigo);
    // The trimmed code is also the fallback, so a code of six characters comes back unpadded after
    // the failure.
    return platform::guardedStep(QStringLiteral("Formatear Código Postal"), strCodigo, [&] {
        if (strCodigo.isEmpty()) return strCodigo;
        // A single digit first gets its leading zero and then falls into the next case: "1"
        // becomes "01" and then "01000".
        if (strCodigo.size() == 1) strCodigo.prepend(QLatin1Char('0'));
        if (strCodigo.size() < 4) return strCodigo.leftJustified(5, QLatin1Char('0'));
        // The fill count of a code longer than five would be negative.
        if (strCodigo.size() > 5) throw FalloPrograma(strTextoArgumentoNoValido());
        return strCodigo.rightJustified(5, QLatin1Char('0'));
    });
}

void MostrarError(const ServiciosPrograma& p_Servicios, errmgr::clsListaErrores& p_Lista, const QString& p_strIdioma,
                  const QString& p_strTitulo, QString& p_strCampo) {
    platform::guardedRun(QStringLiteral("Mostrar Error"), [&] {
        const std::shared_ptr<errmgr::clsRegError> objError = p_Lista.objPrimerError();
        // Without a first error this procedure shows no warning and leaves p_strCampo as the
        // caller set it.
        if (!objError) return;
        const QString strMensaje = objError->strMsgBox(p_Servicios.goGestorErrores, p_strIdioma, p_strCampo);
        platform::showMessage(platform::MessageKind::Warning, p_strTitulo, strMensaje);
    });
}

std::int16_t intClaveError(const errmgr::clsListaErrores& p_Lista, const QString& p_strObjeto,
                           const QString& p_strCampo, std::int32_t p_lngCodigo) {
    return platform::guardedStep(QStringLiteral("Clave Error"), std::int16_t(-1), [&] {
        int intPosicion = 0;
        for (const auto& entrada : p_Lista.colErrores) {
            // Null records are counted before they are skipped, because the result must be the
            // position that removeAt expects in booObtenerColeccion.
            ++intPosicion;
            const auto& registro = entrada.value;
            if (!registro) continue;
            // A record without a field counts as having an empty field name. booObtenerColeccion
            // builds its search name by the same rule, and the two must stay alike or its records
            // would not be found again.
            const QString strCampo = registro->objCampo ? registro->objCampo->strNombre : QString();
            if (registro->strObjeto == p_strObjeto && strCampo == p_strCampo && registro->lngCodigo == p_lngCodigo) {
                // Position 32767 is the last that fits the result; a match beyond it throws and
                // ends as -1, the same as no match.
                if (intPosicion > std::numeric_limits<std::int16_t>::max())
                    throw FalloPrograma(strTextoDesbordamiento());
                return static_cast<std::int16_t>(intPosicion);
            }
        }
        return std::int16_t(-1);
    });
}

bool booObtenerColeccion(const ServiciosPrograma& p_Servicios, errmgr::clsListaErrores& p_Lista,
                         const QString& p_strIdioma, GrupoArbolErrores& p_Coleccion) {
    const QString strTitulo = QStringLiteral("booObtenerColeccion");
    bool booCorrecto = true;
    // Read once, as the limit of passes, because the list shrinks during the loop. The fallback -1
    // keeps a failed count apart from an empty list, which returns true with no items.
    const int intRegistros = platform::guardedStep(strTitulo, -1, [&] { return p_Lista.colErrores.count(); });
    if (intRegistros < 0) return false;
    const bool booEuskera = p_strIdioma == QLatin1String("E");
    for (int i = 0; i < intRegistros; ++i) {
        // The list answers with its own box when no serious error is left;
        // the records it still holds cannot be ranked, so the drain ends
        // here instead of taking the same nothing again.
        const std::shared_ptr<errmgr::clsRegError> objError = platform::guardedStep(
            strTitulo, std::shared_ptr<errmgr::clsRegError>(), [&] { return p_Lista.objPrimerError(); });
        if (!objError) return false;

        const QString strObjeto = objError->strObjeto;
        const QString strCampo = objError->objCampo ? objError->objCampo->strNombre : QString();
        const QString strValor = objError->objCampo ? objError->objCampo->strValor : QString();
        // A failure in here costs only this record's item: the result becomes false, but the drain
        // goes on with the next record.
        if (!platform::guardedRun(strTitulo, [&] {
                errmgr::clsGestorErrores& catalogo = exigir(p_Servicios.goGestorErrores);
                const std::shared_ptr<errmgr::clsDefError> objDef = catalogo.objDefError(objError->lngCodigo);
                if (!objDef) throw FalloPrograma(strTextoSinObjeto());
                // A finding about the object as a whole names no field of
                // the catalogue: it has no label to show.
                QString strEtiqueta;
                if (!errmgr::booEsPseudoCampo(strCampo)) {
                    // The catalogue gets copies, so strObjeto and strCampo keep the record's own
                    // spelling for the intClaveError search below.
                    QString strObjetoCatalogo = strObjeto;
                    QString strCampoCatalogo = strCampo;
                    const std::shared_ptr<errmgr::clsDefCampo> objDefCampo =
                        catalogo.objDefCampo(strObjetoCatalogo, strCampoCatalogo);
                    if (!objDefCampo) throw FalloPrograma(strTextoSinObjeto());
                    strEtiqueta = booEuskera ? objDefCampo->strDesEus : objDefCampo->strDesCas;
                }
                ElementoArbolErrores elemento;
                // Empty texts are skipped, so a position in the item does not tell what the text
                // is: without a label, the value comes second.
                for (const QString& texto : {booEuskera ? objDef->strDesEus : objDef->strDesCas, strEtiqueta, strValor})
                    if (!texto.isEmpty()) elemento.add(texto);
                p_Coleccion.add(std::move(elemento));
            }))
            booCorrecto = false;

        // The record leaves the list whether or not its item could be made,
        // so every pass takes another record and the drain ends.
        const std::int16_t intPosicion = intClaveError(p_Lista, strObjeto, strCampo, objError->lngCodigo);
        // Stops when the record cannot be found or removed, since the next pass could otherwise
        // take the same error and add its item twice.
        if (intPosicion < 1 || !p_Lista.colErrores.removeAt(intPosicion)) return false;
    }
    return booCorrecto;
}

namespace {

// The first row of the connection for the object set's key values; none
// when the key matches no row. A bound text equal to the trimmed key is
// bound as the storage spells it.
std::optional<FilaDatos> filaConexion(const ServiciosPrograma& p_Servicios, const QString& p_strConexion,
                                      const objmgr::ConjuntoObjetos& p_Datos,
                                      storemgr::clsInterfazAlmacDAO36& p_Almacen, const QString& p_strClaveOrigen) {
    const querymgr::clsGestorConexSQL& conexiones = exigir(p_Servicios.goGestorConexiones);
    const objmgr::clsgestorObjetos& gestor = exigir(p_Servicios.goGestorObjetos);
    querymgr::ListaSQL colSQL;
    if (!conexiones.booGenerarSELECT(p_strConexion, p_Datos, gestor, colSQL)) return std::nullopt;
    if (colSQL.isEmpty()) return std::nullopt;
    // Collection positions start at 1. Only the first generated statement is run.
    SentenciaSQL sentencia = colSQL.valueAt(1);
    const QString strClave = platform::trimBlanks(p_strClaveOrigen);
    if (!strClave.isEmpty() && strClave != p_strClaveOrigen) {
        // Replaces a bound text only when the whole of it equals the trimmed key, ignoring case;
        // other values pass unchanged. With the key " 12345678z ", a bound "12345678Z" becomes "
        // 12345678z ".
        const auto origen = [&](const platform::SqlValue& v) {
            return v.type() == platform::SqlValue::Type::Text &&
                           platform::upperCase(v.text()) == platform::upperCase(strClave)
                       ? platform::SqlValue(p_strClaveOrigen)
                       : v;
        };
        // Positional values are added again in their old order, which ties them to their places in
        // the statement; named ones keep their names.
        platform::SqlParameters parametros;
        for (const platform::SqlValue& v : sentencia.Parametros.positional()) parametros.add(origen(v));
        for (const QString& nombre : sentencia.Parametros.names())
            parametros.set(nombre, origen(*sentencia.Parametros.named(nombre)));
        sentencia.Parametros = parametros;
    }
    ColeccionFilas colFilas;
    if (!p_Almacen.booRecuperarDatosSQL(sentencia, colFilas)) return std::nullopt;
    if (colFilas.isEmpty()) return std::nullopt;
    return colFilas.valueAt(1);
}

}  // namespace

bool booRecuperarDatosConexion(const ServiciosPrograma& p_Servicios, const QString& p_strConexion,
                               objmgr::ConjuntoObjetos& p_Datos, storemgr::clsInterfazAlmacDAO36* p_Almacen,
                               const QString& p_strClaveOrigen, QString* p_strNoCabe) {
    // Cleared before anything can fail, so after a false result a name in it means a text that was
    // too long, and an empty one means another failure.
    if (p_strNoCabe) p_strNoCabe->clear();
    return platform::guardedStep(QStringLiteral("Recuperar datos conexion"), false, [&] {
        storemgr::clsInterfazAlmacDAO36& almacen = p_Almacen ? *p_Almacen : exigir(p_Servicios.goInterfazEscritura);
        const std::optional<FilaDatos> fila =
            filaConexion(p_Servicios, p_strConexion, p_Datos, almacen, p_strClaveOrigen);
        if (!fila) return false;
        const querymgr::clsGestorConexSQL& conexiones = exigir(p_Servicios.goGestorConexiones);
        const objmgr::clsgestorObjetos& gestor = exigir(p_Servicios.goGestorObjetos);
        querymgr::PlanBAS_MEM plan;
        if (!conexiones.booPlanBAS_MEM(p_strConexion, gestor, plan)) return false;
        // Checked before the row is copied, so a row that does not fit leaves p_Datos as it was.
        if (p_strNoCabe) {
            int posicion = 0;
            for (const querymgr::CampoBAS_MEM& campo : plan.Campos) {
                // The plan's fields run parallel to the row's columns, from 1. The position must
                // advance for skipped fields too, or later fields would be measured against the
                // wrong column.
                const QString* texto = fila->at(++posicion);
                // A limit of zero or less means the length is not checked.
                if (!texto || campo.strTipoMemoria != QLatin1String("STR") || campo.lngNumero <= 0) continue;
                // Outer blanks do not count: "AB  " fits a limit of 2.
                if (platform::trimBlanks(*texto).size() > campo.lngNumero) {
                    *p_strNoCabe = campo.strPropiedad;
                    return false;
                }
            }
        }
        return conexiones.booBAS_MEM_Plan(plan, *fila, p_Datos, gestor).toBool();
    });
}

QString strObtenerMensaje(const ServiciosPrograma& p_Servicios, const QString& p_strObjeto, std::int32_t p_lngCodigo,
                          const QString& p_strIdioma) {
    // The manager is fetched inside the guard, so its absence also ends in the empty text.
    return platform::guardedStep(QStringLiteral("Obtener Mensaje"), QString(), [&] {
        return exigir(p_Servicios.goGestorMensajes).strMensaje(p_strObjeto, p_lngCodigo, p_strIdioma);
    });
}

}  // namespace retdesk
