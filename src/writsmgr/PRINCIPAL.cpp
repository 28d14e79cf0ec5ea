/*
 * Starts and stops the managers that the dialogs and writs work with, and offers small helpers on
 * top of them. The caller owns the Servicios object; booInicializarGestores fills it step by step,
 * and LiberarObjetosGlobales empties it again. The helpers reach database, messages and object
 * definitions through that same object, so they need a start that succeeded. Most turn a failure
 * into a neutral result, false or an empty string, so callers have to read that result as "nothing
 * obtained" too.
 */
#include "writsmgr/PRINCIPAL.h"

#include "common/BFG_FIC.h"
#include "common/platform/MessageService.h"
#include "common/platform/NumberText.h"
#include "common/platform/Paths.h"
#include "common/platform/TextTrim.h"
#include "writsmgr/FalloEscritos.h"
#include "writsmgr/VARGLOBAL.h"

#include <limits>
#include <optional>

namespace writsmgr::PRINCIPAL {

namespace {

// These paths are relative to the main folder and are joined to it by strRutaBiblioteca.
const QString kRutaBaseDatos = QStringLiteral("\\_DA\\DA.MDB");
const QString kRutaDefiniciones = QStringLiteral("\\_DA\\_PRN\\DEF_IMP_DA");
const QString kExtensionDefiniciones = QStringLiteral(".TXT");
const QString kRutaBorrador = QStringLiteral("\\_DA\\_WMF\\BOR.BMP");
const QString kRutaImagenes = QStringLiteral("\\_DA\\_WMF");
const QString kObjetoMensajes = QStringLiteral("CON");

}  // namespace

QString strCarpetaBiblioteca() { return platform::mainFolder(); }

QString strRutaBiblioteca(const QString& p_strRelativa) {
    return BFG_FIC::strComponerRuta(strCarpetaBiblioteca(), p_strRelativa);
}

// Creates the managers in a fixed order, stopping at the first that fails. The result is true only
// with all six loaded; otherwise the services are left empty.
bool booInicializarGestores(VARGLOBAL::Servicios& p_Servicios, bool p_booPruebas) {
    const QString titulo = QStringLiteral("Inicializar");
    // One set of services at a time: a set left from an earlier start is
    // replaced, never kept beside the new one.
    LiberarObjetosGlobales(p_Servicios);
    VARGLOBAL::Servicios& s = p_Servicios;
    bool booFallo = false;
    // A step fails by returning false or by raising, as guardedStep then gives the false passed to
    // it. After the first failure the remaining steps are skipped, so a later one can rely on what
    // an earlier one made.
    auto paso = [&](auto&& p_Paso) {
        if (!booFallo && !platform::guardedStep(titulo, false, p_Paso)) booFallo = true;
    };

    const QString strBaseDatos = strRutaBiblioteca(kRutaBaseDatos);
    // The storage comes first because the screen, object and query managers load themselves
    // through it.
    paso([&] {
        s.objInterfazAlmacenamiento = std::make_unique<storemgr::clsInterfazAlmacDAO36>();
        return s.objInterfazAlmacenamiento->booConectar(strBaseDatos, false, false);
    });
    paso([&] {
        s.objGestorMensajes = std::make_unique<msgmgr::clsGestorMensajes>();
        // The messages manager is given the path of the database instead of the open storage.
        return s.objGestorMensajes->booInicializar(strBaseDatos, kObjetoMensajes, kObjetoMensajes).toBool();
    });
    paso([&] {
        s.objGestorPantallas = std::make_unique<screenmgr::clsGestorPantallas>();
        return s.objGestorPantallas->booCargarGestorPantallas(s.objInterfazAlmacenamiento.get());
    });
    paso([&] {
        s.objGestorObjetos = std::make_unique<objmgr::clsgestorObjetos>();
        return s.objGestorObjetos->booCargarGestorObjetos(*s.objInterfazAlmacenamiento);
    });
    paso([&] {
        s.objGestorConexionesSQL = std::make_unique<querymgr::clsGestorConexSQL>();
        return s.objGestorConexionesSQL->booCargarConexiones(s.objInterfazAlmacenamiento.get());
    });
    paso([&] {
        s.objProcesadorImpresion = std::make_unique<printproc::ClsProcesadorImpresion>();
        return s.objProcesadorImpresion->booCargar(strRutaBiblioteca(kRutaDefiniciones + kExtensionDefiniciones));
    });
    // The draft picture and the picture folder are settings: a failure to
    // set one is shown and the start-up goes on.
    if (!booFallo) {
        platform::guardedRun(titulo, [&] {
            // Outside test mode an empty path is set, so no draft picture is named.
            s.objProcesadorImpresion->strBorradorWMF(p_booPruebas ? strRutaBiblioteca(kRutaBorrador) : QString());
        });
        platform::guardedRun(titulo,
                             [&] { s.objProcesadorImpresion->strRutaArchivo(strRutaBiblioteca(kRutaImagenes)); });
    }

    // A failed start takes nothing with it: the database stays unheld (a
    // backup or a restore may need it alone) and no half-loaded manager is
    // left for a later call to work on.
    if (booFallo) LiberarObjetosGlobales(p_Servicios);
    return !booFallo;
}

// The three managers that were loaded through the storage go before it. Each reset has its own
// silent guard, so a failure in one does not keep the others alive. Resetting an empty pointer
// does nothing, which lets this run before a first start and after a partial one.
void LiberarObjetosGlobales(VARGLOBAL::Servicios& p_Servicios) {
    VARGLOBAL::Servicios& s = p_Servicios;
    platform::guardedRunSilent([&] { s.objGestorPantallas.reset(); });
    platform::guardedRunSilent([&] { s.objGestorObjetos.reset(); });
    platform::guardedRunSilent([&] { s.objGestorConexionesSQL.reset(); });
    platform::guardedRunSilent([&] { s.objInterfazAlmacenamiento.reset(); });
    platform::guardedRunSilent([&] { s.objProcesadorImpresion.reset(); });
    platform::guardedRunSilent([&] { s.objGestorMensajes.reset(); });
}

// Generates the connection's SELECT from the values already in the objects, runs it, and copies
// the row found back into those same objects.
bool booRecuperarDatosConexion(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strConexion,
                               ConjuntoObjetos& p_colObjetos) {
    return platform::guardedStep(QStringLiteral("Recuperar datos conexion"), false, [&] {
        querymgr::ListaSQL sentencias;
        if (!VARGLOBAL::objConexiones(p_Servicios)
                 .booGenerarSELECT(p_strConexion, p_colObjetos, VARGLOBAL::objObjetos(p_Servicios), sentencias))
            return false;
        // A connection that yields no statement is raised as a failure with its name, while a
        // query that finds no row just gives false.
        if (sentencias.isEmpty())
            throw FalloEscritos(QStringLiteral("La conexión '%1' no genera ninguna consulta.").arg(p_strConexion));
        ColeccionFilas filas;
        // Positions count from 1 here: the first statement is run, and below the first row is
        // used; further ones are ignored.
        if (!VARGLOBAL::objAlmacen(p_Servicios).booRecuperarDatosSQL(sentencias.valueAt(1), filas)) return false;
        if (filas.isEmpty()) return false;
        VARGLOBAL::objConexiones(p_Servicios)
            .booBAS_MEM(p_strConexion, filas.valueAt(1), p_colObjetos, VARGLOBAL::objObjetos(p_Servicios));
        return true;
    });
}

// Shows the first error of the list and returns the name of the field it concerns. An empty result
// means that the error names no field or that showing it failed.
QString MostrarError(const VARGLOBAL::Servicios& p_Servicios, const ListaErrores& p_colErrores,
                     const QString& p_strObjeto, const QString& p_strIdioma, const QString& p_strTitulo,
                     bool p_booPregunta, bool& p_booSi) {
    // Cleared outside the guard, so the answer is no whenever the question is not reached.
    p_booSi = false;
    return platform::guardedStep(QStringLiteral("Mostrar Error"), QString(), [&] {
        const ItemError* item = p_colErrores.at(1);
        if (!item) throw FalloEscritos(QStringLiteral("La lista de errores está vacía."));
        const auto texto = [&](const QString& p_strClave) {
            const platform::Value* v = item->find(p_strClave);
            if (!v) throw FalloEscritos(QStringLiteral("El error no tiene el elemento '%1'.").arg(p_strClave));
            return objmgr::strValorComoTexto(*v);
        };
        const QString tipo = texto(QStringLiteral("TIP"));
        const platform::Value* codigo = item->find(QStringLiteral("COD"));
        // The number must be held as a 32-bit integer; a missing element and a value of another
        // type both end as a null pointer and are raised below.
        const std::int32_t* numero = codigo ? std::get_if<std::int32_t>(codigo) : nullptr;
        if (!numero) throw FalloEscritos(QStringLiteral("El número del error no es un número."));
        const QString campo = texto(QStringLiteral("CMP1"));

        QString mensaje = VARGLOBAL::objMensajes(p_Servicios).strMensaje(tipo, *numero, p_strIdioma);
        // With a field the text becomes the message, a colon, a line feed and the field's
        // description in the same language.
        if (!campo.isEmpty())
            mensaje += u':' + QString(QChar(10)) +
                       VARGLOBAL::objObjetos(p_Servicios).strDescripcion(p_strObjeto, campo, p_strIdioma);
        if (p_booPregunta) {
            p_booSi = platform::showMessage(platform::MessageKind::Question, p_strTitulo, mensaje,
                                            platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
        } else {
            platform::showInformation(p_strTitulo, mensaje);
        }
        return campo;
    });
}

// Cuts a text into lines of at most p_intAncho characters and returns what did not fit. With a
// width of 10, "Calle Mayor 5" gives "Calle " and then "Mayor 5", and nothing is left over. On a
// failure the lines added so far stay in the list.
QString TextoAColeccion(ListaLineas& p_colLineas, const QString& p_strTexto, std::int16_t p_intMaximo,
                        std::int16_t p_intAncho) {
    return platform::guardedStep(QStringLiteral("Texto a colección"), QString(), [&] {
        const QChar cr(13);
        QString trabajo = p_strTexto;
        // The closing carriage return lets the last line end in the same branch as the others.
        if (!trabajo.endsWith(cr)) trabajo += cr;
        const qsizetype ancho = p_intAncho;
        // Lines already in the list count towards the maximum. This limit also ends the loop for a
        // width of 0, where no character is ever taken off.
        while (p_colLineas.count() < p_intMaximo && !platform::isBlankText(trabajo)) {
            const QString candidato = trabajo.left(ancho);
            QString linea;
            if (const qsizetype p = candidato.indexOf(cr); p >= 0) {
                // The line ends before the carriage return; it goes, and
                // the line feed of a pair with it. Any other character
                // after a lone carriage return is text and stays.
                linea = trabajo.left(p);
                trabajo.remove(0, p + (p + 1 < trabajo.size() && trabajo.at(p + 1) == QChar(10) ? 2 : 1));
            } else if (const qsizetype i = candidato.lastIndexOf(u' '); i >= 0) {
                // The break comes after the last space within the width, and that space stays at
                // the end of the line.
                linea = trabajo.left(i + 1);
                trabajo.remove(0, i + 1);
            } else {
                // One word fills the whole width, so it is cut in the middle.
                linea = candidato;
                trabajo.remove(0, std::max<qsizetype>(ancho, 0));
            }
            p_colLineas.add(linea);
        }
        return platform::trimBlanks(trabajo);
    });
}

// The id is bound as a parameter, so its characters cannot change the statement. False covers a
// query that could not be run as well as an id not found.
bool booExistePersona(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strNIF) {
    return platform::guardedStep(QStringLiteral("Existe persona"), false, [&] {
        ColeccionFilas filas;
        if (!VARGLOBAL::objAlmacen(p_Servicios)
                 .booRecuperarDatosSQL(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = ?"), {p_strNIF}, filas))
            return false;
        return !filas.isEmpty();
    });
}

// Adds the missing keys with an empty text and leaves the values present alone. The list matches
// the keys that the persons dialog reads, so a new key has to be added in both places.
void InicializarColPersona(ColeccionPersona& p_colPersona) {
    for (const char* clave : {"NIF", "NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"}) {
        platform::guardedRunSilent([&] {
            const QString k = QString::fromLatin1(clave);
            if (!p_colPersona.contains(k)) p_colPersona.add(QString(), k);
        });
    }
}

// Trims the caller's own text and returns its digits run together: " Mod. 303 " gives "303", and
// "1-2" gives "12". Only the characters 0 to 9 count, not digits of other scripts.
QString strObtenerModelo(QString& p_strTexto) {
    return platform::guardedStep(QStringLiteral("Obtener modelo"), QString(), [&] {
        p_strTexto = platform::trimBlanks(p_strTexto);
        QString modelo;
        for (const QChar c : p_strTexto)
            if (c >= u'0' && c <= u'9') modelo += c;
        return modelo;
    });
}

QString strObtenerModelo(const QString& p_strTexto) {
    QString copia = p_strTexto;
    // The copy is not const, so this calls the overload above and the caller's text stays
    // untouched. With a const copy the method would call itself.
    return strObtenerModelo(copia);
}

QString strDescripcionPeriodo(const VARGLOBAL::Servicios& p_Servicios, const QString& p_strOrden,
                              const QString& p_strIdioma) {
    return platform::guardedStep(QStringLiteral("Descripción período"), QString(), [&] {
        // The order is the number the text begins with, as the runtime's
        // Val reads it; a text that begins with no number is 0.
        const platform::DecimalText numero = platform::leadingNumber(p_strOrden);
        // Decimals are accepted only when all of them are zero: "3.0" looks up order 3, while
        // "3.5" gives no order. The test comes before the conversion, so a fraction is not rounded
        // to a neighbouring period.
        const std::optional<std::int64_t> orden = numero.fractionDigits.count(u'0') == numero.fractionDigits.size()
                                                      ? platform::toWholeNumber(numero, platform::Rounding::HalfToEven)
                                                      : std::nullopt;
        if (!orden) return QString();  // no period has an order with decimals or beyond 64 bits
        // A column name cannot be bound as a parameter, so it is put into the statement from these
        // two fixed names; the order itself is bound. Any language other than "E" gets TXTCAS.
        const QString columna = p_strIdioma == QLatin1String("E") ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
        ColeccionFilas filas;
        if (!VARGLOBAL::objAlmacen(p_Servicios)
                 .booRecuperarDatosSQL(QStringLiteral("SELECT %1 FROM LISTA_PERIODOS WHERE ORDEN = ?").arg(columna),
                                       {*orden}, filas))
            return QString();
        const FilaDatos* fila = filas.at(1);
        // No row with that order gives an empty description, not a failure.
        return fila ? fila->valueAt(1) : QString();
    });
}

}  // namespace writsmgr::PRINCIPAL
