// The data file of a filing run, the stamping of the returns it filed and
// the last-run copies of its working files.
#include "retdesk/ClsPresentacionPasos.h"

#include "retdesk/CopiaFichero.h"
#include "retdesk/FalloPrograma.h"
#include "retdesk/clsDeclaracion.h"
#include "retdesk/clsDeclarante.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/FuncConversionYColecciones.h"
#include "common/platform/NumberText.h"
#include "common/platform/SqlParameters.h"
#include "common/platform/TextCodec.h"
#include "common/platform/BusyCursor.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Transaction.h"

#include <QDateTime>
#include <QFile>

namespace retdesk::presentacion {

namespace {

const QString kDEC560 = QStringLiteral("DEC560");
const QString kOTROS = QStringLiteral("OTROS");

// Hands back the instance inside the set, not a copy, so values that booCrearFichero assigns
// through it stay in p_Datos for the later steps. A missing object throws FalloPrograma, so
// callers need no null test but must run inside a guarded step.
objmgr::InstanciaObjeto& objObjeto(objmgr::ConjuntoObjetos& p_Datos, const QString& p_strObjeto) {
    objmgr::InstanciaObjeto* objeto = p_Datos.find(p_strObjeto);
    if (!objeto) throw FalloPrograma(strTextoNoEnColeccion());
    return *objeto;
}

// The result of RecuperarValor is not consulted here: valor starts out empty, and if the manager
// leaves it untouched the caller gets an empty text.
QString strTexto(const ServiciosPrograma& p_Servicios, const objmgr::InstanciaObjeto& p_Objeto,
                 const QString& p_strObjeto, const QString& p_strPropiedad) {
    QString valor;
    exigir(p_Servicios.goGestorObjetos).RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_Objeto);
    return valor;
}

// Pads on the left with zeros after trimming: "49" at width 4 gives "0049", and an empty text
// gives "0000". A text already as long as the width or longer comes back whole, never cut.
QString strRellenar(const QString& p_strTexto, int p_intAncho) {
    const QString texto = platform::trimBlanks(p_strTexto);
    return texto.size() >= p_intAncho ? texto : QString(p_intAncho - texto.size(), QLatin1Char('0')) + texto;
}

// ENTIDAD alone decides whether the declarant has bank details. booCrearFichero asks this for the
// account line of the footer and again for record R03, so both depend on the same test.
bool booDatosBancarios(const ServiciosPrograma& p_Servicios, objmgr::ConjuntoObjetos& p_Datos) {
    return platform::guardedStep(QStringLiteral("Datos Bancarios"), false, [&] {
        return !exigir(p_Servicios.goGestorObjetos)
                    .booVacio(strObjetoDeclarante(), QStringLiteral("ENTIDAD"),
                              objObjeto(p_Datos, strObjetoDeclarante()));
    });
}

// Merges the values of three objects into the one map from which the R records are generated. It
// must run after booCrearFichero has filled "OTROS", or the footer, model and marks would be
// missing from the map.
bool booCargarMAC(const ServiciosPrograma& p_Servicios, objmgr::ConjuntoObjetos& p_Datos, objmgr::MapaValores& p_MAC) {
    bool booCorrecto = true;
    for (const QString& objeto : {kDEC560, strObjetoDeclarante(), kOTROS}) {
        // The guard sits inside the loop, and the step runs before its result is combined with the
        // earlier ones. An object that fails therefore does not keep the following ones from being
        // loaded, though the whole load still counts as failed.
        const bool paso = platform::guardedStep(QStringLiteral("Cargar MAC"), false, [&] {
            return exigir(p_Servicios.goGestorObjetos).booObtenerMAC_FIC(objObjeto(p_Datos, objeto), objeto, p_MAC);
        });
        booCorrecto = booCorrecto && paso;
    }
    return booCorrecto;
}

// A record the file processor could not build comes back empty: written as
// an empty line it would hand the print module a return without its header
// or a box without its value, so the run stops instead.
void ExigirRegistro(const ServiciosPrograma& p_Servicios, const QString& p_strRegistro, const QString& p_strTipo,
                    const QString& p_strIdioma) {
    if (!p_strRegistro.isEmpty()) return;
    // The record type is appended to the message, so the user sees which record stopped the run,
    // for instance a text ending in "R04" or "P00IM".
    throw FalloPrograma(strObtenerMensaje(p_Servicios, QStringLiteral("VAL"), 19, p_strIdioma) + QLatin1Char(' ') +
                        p_strTipo);
}

// Walks the property list of the object and appends one record for each box to the lines already
// in p_colRegistros. Amounts, whole numbers and percentages each have a record type of their own;
// properties of other data types are passed over. Records are added one by one, so after a failure
// the list may hold some of them and has to be dropped, as booCrearFichero does.
bool booRecuperarPartidas(const ServiciosPrograma& p_Servicios, const QString& p_strObjeto,
                          objmgr::ConjuntoObjetos& p_Datos, QStringList& p_colRegistros, const QString& p_strIdioma) {
    return platform::guardedStep(QStringLiteral("Recuperar partidas"), false, [&] {
        const objmgr::clsgestorObjetos& gestor = exigir(p_Servicios.goGestorObjetos);
        const filemgr::clsProcesadorFicheros& procesador = exigir(p_Servicios.goProcesadorFicheros);
        const objmgr::InstanciaObjeto& objeto = objObjeto(p_Datos, p_strObjeto);
        objmgr::ListaTextos propiedades;
        gestor.ObtenerListaPropiedades(p_strObjeto, propiedades);
        for (const auto& entrada : propiedades) {
            const QString& propiedad = entrada.value;
            const std::int32_t lngPartida = gestor.lngPartida(p_strObjeto, propiedad);
            // A property without a positive box number belongs to no box of the form and gives no
            // record.
            if (lngPartida <= 0) continue;
            const QString tipoDato = gestor.strTipoDato(p_strObjeto, propiedad);
            filemgr::ColeccionTextos valores;
            QString tipo;
            if (tipoDato == QLatin1String("IMPORTE")) {
                platform::Currency importe;
                if (!gestor.RecuperarValor(p_strObjeto, propiedad, importe, objeto))
                    throw FalloPrograma(strTextoTiposDistintos());
                // A box with a zero amount is left out of the file, and the same goes for a zero
                // percentage below.
                if (importe.isZero()) continue;
                // Whole cents: an amount of the form holds at most two
                // decimals, and the reader puts the point back before the
                // last two digits.
                platform::Currency centimos = importe * 100;
                // Sign and digits are separate fields of the record, so the sign is taken first
                // and the amount made positive afterwards. For box 7, -12.34 becomes -1234 cents
                // and is stored as "P00IM", "7", "-", "1234".
                const QString signo = centimos.isNegative() ? QStringLiteral("-") : QStringLiteral("+");
                if (centimos.isNegative()) centimos = -centimos;
                tipo = QStringLiteral("P00IM");
                for (const QString& v : {tipo, QString::number(lngPartida), signo,
                                         QString::number(centimos.toInteger(platform::Rounding::HalfAwayFromZero))})
                    valores.add(v);
            } else if (tipoDato == QLatin1String("ENTERO")) {
                std::int32_t lngValor = 0;
                if (!gestor.RecuperarValor(p_strObjeto, propiedad, lngValor, objeto))
                    throw FalloPrograma(strTextoTiposDistintos());
                tipo = QStringLiteral("P00N0");
                for (const QString& v :
                     {tipo, QString::number(lngPartida), lngValor > 0 ? QStringLiteral("+") : QStringLiteral("-"),
                      QString::number(lngValor)})
                    valores.add(v);
            } else if (tipoDato == QLatin1String("PORCENTAJE")) {
                platform::Currency porcentaje;
                if (!gestor.RecuperarValor(p_strObjeto, propiedad, porcentaje, objeto))
                    throw FalloPrograma(strTextoTiposDistintos());
                if (porcentaje.isZero()) continue;
                const QString texto = FuncConversionYColecciones::strMEM_FIC_Currency(porcentaje, 2);
                tipo = QStringLiteral("P00P2");
                // The cuts rely on a text that ends in one separator character and two decimals.
                // From "12,50", left gives "12" and right gives "50", and the point is written as
                // a field of its own whatever the separator was.
                for (const QString& v : {tipo, QString::number(lngPartida), texto.left(texto.size() - 3),
                                         QStringLiteral("."), texto.right(2)})
                    valores.add(v);
            } else {
                continue;
            }
            // The type serves twice: it names the layout to build and is also the first value in
            // the list, so the order in which the values were added matters.
            const QString registro = procesador.strCOL_FTO(tipo, valores);
            ExigirRegistro(p_Servicios, registro, tipo, p_strIdioma);
            p_colRegistros << registro;
        }
        return true;
    });
}

// Appends the lines to the file, creating it if it does not exist. Content already there is kept,
// so several returns can be written one after another to the same file; emptying it before a run
// is up to the caller.
bool booGuardarRegistros(QStringList& p_colRegistros, const QString& p_strFichero) {
    return platform::guardedStep(QStringLiteral("Guardar Registros"), false, [&] {
        QFile fichero(p_strFichero);
        if (!fichero.open(QIODevice::WriteOnly | QIODevice::Append))
            throw FalloPrograma(QStringLiteral("No se puede abrir el fichero '") + p_strFichero +
                                QStringLiteral("': ") + fichero.errorString());
        QByteArray bloque;
        // Lines are encoded before anything is written, so the length compared after the write is
        // in bytes and not in characters.
        for (const QString& registro : p_colRegistros) bloque += platform::encode(registro) + "\r\n";
        // One write for the return's lines: a failure leaves none of them.
        const qint64 antes = fichero.size();
        // QFile buffers its writes, so write can report the full length before the system has
        // taken the data. The flush brings out a failure such as a full disk while the file can
        // still be cut back.
        if (fichero.write(bloque) != bloque.size() || !fichero.flush()) {
            // The reason is kept before resize, which can change the error text of the file. If
            // the file held 1200 bytes and the write stopped halfway, it is cut back to 1200.
            const QString motivo = fichero.errorString();
            fichero.resize(antes);
            throw FalloPrograma(QStringLiteral("No se ha podido escribir el fichero '") + p_strFichero +
                                QStringLiteral("': ") + motivo);
        }
        // Emptied only after a successful write, so the same list passed again cannot write its
        // lines twice.
        p_colRegistros.clear();
        return true;
    });
}

}  // namespace

// Reads the number at the start of a text. When the conversion yields no value the result is zero,
// so a caller cannot tell an unusable text from a real 0.
platform::Currency curNumeroInicial(const QString& p_strTexto) {
    return platform::toCurrency(platform::leadingNumber(p_strTexto), platform::Rounding::HalfAwayFromZero)
        .value_or(platform::Currency());
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t lngNumeroInicial(const QString& p_strTexto) {
    return curNumeroInicial(p_strTexto).toInt32(platform::Rounding::HalfToEven);
}

// Adds one return to the data file in stages: complete "OTROS", load the value map, generate the R
// records, add the box records and write everything at once. Each stage uses what the one before
// left behind, and the first failure ends the function with false. Lines gather in a local list
// until the final write, so a failure in an earlier stage leaves the file as it was. p_Datos keeps
// the values assigned to "OTROS".
bool booCrearFichero(const ServiciosPrograma& p_Servicios, objmgr::ConjuntoObjetos& p_Datos,
                     const QString& p_strFichero, const QString& p_strIdioma) {
    const QString titulo = QStringLiteral("Crear Fichero");
    bool booCorrecto = true;
    // Only ever turns booCorrecto to false, so it has to be tested after each stage before going
    // on.
    const auto paso = [&](auto&& p_Paso) {
        if (!platform::guardedRun(titulo, p_Paso)) booCorrecto = false;
    };
    QStringList registros;
    bool booBanco = false;
    paso([&] {
        const objmgr::clsgestorObjetos& gestor = exigir(p_Servicios.goGestorObjetos);
        booBanco = booDatosBancarios(p_Servicios, p_Datos);
        QString pie;
        if (booBanco) {
            const objmgr::InstanciaObjeto& declarante = objObjeto(p_Datos, strObjetoDeclarante());
            const QString d = strObjetoDeclarante();
            // The parts have fixed widths of 4, 4, 2 and 10 digits. Values 49, 1500, 5 and 123456
            // are printed after the message as "0049-1500-05-0000123456".
            pie = strObtenerMensaje(p_Servicios, QStringLiteral("IMP"), 1, p_strIdioma) + QLatin1Char(' ') +
                  strRellenar(strTexto(p_Servicios, declarante, d, QStringLiteral("ENTIDAD")), 4) + QLatin1Char('-') +
                  strRellenar(strTexto(p_Servicios, declarante, d, QStringLiteral("SUCURSAL")), 4) + QLatin1Char('-') +
                  strRellenar(strTexto(p_Servicios, declarante, d, QStringLiteral("DC")), 2) + QLatin1Char('-') +
                  strRellenar(strTexto(p_Servicios, declarante, d, QStringLiteral("CUENTA")), 10);
        }
        // Assigned even when empty, so without bank details the footer is set to an empty text
        // instead of keeping an earlier one.
        gestor.AsignarValor(kOTROS, QStringLiteral("PIE_PAG"), pie, objObjeto(p_Datos, kOTROS));
        // The print module checks and prints each return by the model in
        // its header record; a print run may hold returns of both forms.
        gestor.AsignarValor(kOTROS, QStringLiteral("MODELO"),
                            strTexto(p_Servicios, objObjeto(p_Datos, kDEC560), kDEC560, QStringLiteral("MODELO")),
                            objObjeto(p_Datos, kOTROS));
        // The print module reads the deferral and debt answers and the
        // complementary mark as the run's marks of "OTROS"; the return
        // keeps them as its own "S"/"N" texts.
        const objmgr::InstanciaObjeto& declaracion = objObjeto(p_Datos, kDEC560);
        // Pairs the property of "OTROS" with the property of the return it is read from; the names
        // differ in two of the three.
        const struct {
            const char* otros;
            const char* declaracion;
        } marcas[] = {{"APLAZAM", "APLAZAMIENTO"}, {"DEUDA", "DEUDA"}, {"COMPLEM", "COMPLEMENTARIA"}};
        // The comparison is exact: "S" sets the mark, while "N", an empty text or a lower-case "s"
        // clears it.
        for (const auto& m : marcas)
            gestor.AsignarValor(
                kOTROS, QString::fromLatin1(m.otros),
                strTexto(p_Servicios, declaracion, kDEC560, QString::fromLatin1(m.declaracion)) == QLatin1String("S"),
                objObjeto(p_Datos, kOTROS));
    });
    if (!booCorrecto) return false;
    objmgr::MapaValores mapa;
    if (!booCargarMAC(p_Servicios, p_Datos, mapa)) return false;
    paso([&] {
        const filemgr::clsProcesadorFicheros& procesador = exigir(p_Servicios.goProcesadorFicheros);
        // The list fixes the order of the lines in the file: R01, R02, R03 when there are bank
        // details, then R04 to R06, with the box records after them.
        QStringList tipos = {QStringLiteral("R01"), QStringLiteral("R02")};
        if (booDatosBancarios(p_Servicios, p_Datos)) tipos << QStringLiteral("R03");
        tipos << QStringLiteral("R04") << QStringLiteral("R05") << QStringLiteral("R06");
        for (const QString& tipo : tipos) {
            const QString registro = procesador.strGenerarRegistro(tipo, mapa);
            ExigirRegistro(p_Servicios, registro, tipo, p_strIdioma);
            registros << registro;
        }
    });
    if (!booCorrecto) return false;
    if (!booRecuperarPartidas(p_Servicios, kDEC560, p_Datos, registros, p_strIdioma)) return false;
    return booGuardarRegistros(registros, p_strFichero);
}

// Stamps one return with the date, time and destination of its filing. The four key values come
// from the row as text; year and counter are turned into integers before they are bound. It does
// not commit, which is left to booActualizarTablas.
bool booActualizarTabla(const ServiciosPrograma& p_Servicios, const FuncColecciones::FilaRegistro& p_Clave,
                        const QString& p_strTipo) {
    return platform::guardedStep(QStringLiteral("Actualizar Tabla"), false, [&] {
        const QString nif = p_Clave.value(QStringLiteral("NIF"));
        const std::int32_t ejercicio = lngNumeroInicial(p_Clave.value(QStringLiteral("EJERCICIO")));
        const QString periodo = p_Clave.value(QStringLiteral("PERIODO"));
        const std::int32_t contador = lngNumeroInicial(p_Clave.value(QStringLiteral("CONTADOR")));
        // Read once, so that date and time belong to the same moment; two readings around midnight
        // could pair one day's date with the next day's time.
        const QDateTime ahora = QDateTime::currentDateTime();
        platform::SqlParameters parametros;
        parametros.set(QStringLiteral("FECHA"), ahora.date().toString(QStringLiteral("dd/MM/yyyy")));
        parametros.set(QStringLiteral("HORA"), ahora.time().toString(QStringLiteral("HH:mm:ss")));
        parametros.set(QStringLiteral("DESTINO"), p_strTipo);
        parametros.set(QStringLiteral("NIF"), nif);
        parametros.set(QStringLiteral("EJERCICIO"), ejercicio);
        parametros.set(QStringLiteral("PERIODO"), periodo);
        parametros.set(QStringLiteral("CONTADOR"), contador);
        // A statement the database refuses, or one that matches no row,
        // changes nothing; the run's outcome does not depend on it.
        exigir(exigir(p_Servicios.goInterfazEscritura).Dtb())
            .execute(QStringLiteral("UPDATE DECLARACION560 SET FECHA = :FECHA, HORA = :HORA, DESTINO = :DESTINO "
                                    "WHERE NIF = :NIF AND EJERCICIO = :EJERCICIO AND PERIODO = :PERIODO "
                                    "AND CONTADOR = :CONTADOR"),
                     parametros);
        return true;
    });
}

bool booActualizarTablas(const ServiciosPrograma& p_Servicios,
                         const std::vector<FuncColecciones::FilaRegistro>& p_colClaves, const QString& p_strTipo) {
    return platform::guardedStep(QStringLiteral("Actualizar Tabla"), false, [&] {
        // One commit for the whole run: a program stopped while stamping
        // leaves the run unstamped rather than half of it, and a large run
        // takes one write to the disk instead of one a return.
        platform::BusyCursor reloj;
        platform::Database& db = exigir(exigir(p_Servicios.goInterfazEscritura).Dtb());
        platform::Transaction t(db);
        if (!t.isActive()) throw FalloPrograma(t.error().description());
        // The step for one return has its own guard and reports failure as false instead of
        // throwing. Leaving here skips the commit that would have covered the returns already
        // stamped in this loop.
        for (const FuncColecciones::FilaRegistro& clave : p_colClaves)
            if (!booActualizarTabla(p_Servicios, clave, p_strTipo)) return false;
        if (!t.commit()) throw FalloPrograma(t.error().description());
        return true;
    });
}

// Copies first and removes the source afterwards, so a copy that fails leaves the original in
// place. True means that the copy succeeded; whether the source could be removed is not reported.
bool booMoverFichero(const QString& p_strOrigen, const QString& p_strDestino) {
    bool booMovido = false;
    // booMovido is set as the last step, so an exception on the way also ends in false.
    platform::guardedRunSilent([&] {
        if (!booCopiarFicheroEntero(p_strOrigen, p_strDestino)) return;
        QFile::remove(p_strOrigen);
        booMovido = true;
    });
    return booMovido;
}

}  // namespace retdesk::presentacion
