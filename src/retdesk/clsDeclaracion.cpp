/*
 * Moves a declaration between an object instance in memory and its database row, and checks and
 * totals it while it is in memory. The statements come from one connection definition, except the
 * counter query and the change of period, which are written out here. Everything shared is reached
 * through m_Servicios, where a missing member becomes a failure of the guarded step and the method
 * gives false. CALCULAR touches only the instance, so its totals reach the database only when
 * booMEM_BAS runs after it.
 */
#include "retdesk/clsDeclaracion.h"

#include "retdesk/FalloPrograma.h"
#include "retdesk/clsDeclarante.h"
#include "retdesk/ServiciosPrograma.h"
#include "retdesk/modProcedimientos.h"

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <limits>

namespace retdesk {

namespace {

// Both the object's name for the object manager and its key in a ConjuntoObjetos, so the sets
// built here and those handed in by callers must use this same name.
const QString kObjeto = QStringLiteral("DEC560");
// The one definition behind the read, INSERT, UPDATE and DELETE of a declaration.
const QString kConexion = QStringLiteral("DATOS_DEC560");

// Puts the declaration and its declarant together under the names they are looked up by, for the
// calls that start from two separate instances. booMEM_BAS and booValidar receive the set ready
// made instead.
objmgr::ConjuntoObjetos colConjunto(const objmgr::InstanciaObjeto& p_Declaracion,
                                    const objmgr::InstanciaObjeto& p_Declarante) {
    objmgr::ConjuntoObjetos colDatos;
    colDatos.add(p_Declaracion, kObjeto);
    colDatos.add(p_Declarante, strObjetoDeclarante());
    return colDatos;
}

// The largest counter of the whole table plus one; an empty table gives 1.
std::int32_t lngSiguienteContador(storemgr::clsInterfazAlmacDAO36& p_Almacen) {
    ColeccionFilas colFilas;
    // A query that fails must not pass for an empty table: that would restart the numbering at 1.
    if (!p_Almacen.booRecuperarDatosSQL(QStringLiteral("SELECT MAX(CONTADOR) FROM DECLARACION560"), colFilas))
        throw FalloPrograma(QStringLiteral("No se ha podido leer el último número de declaración."));
    qint64 lngMaximo = 0;
    if (colFilas.count() > 0 && colFilas.valueAt(1).count() > 0) {
        const QString strMaximo = platform::trimBlanks(colFilas.valueAt(1).valueAt(1));
        // MAX over an empty table still returns one row, with a null in it, so an empty text
        // leaves the maximum at 0 and the first counter is 1.
        if (!strMaximo.isEmpty()) {
            bool booNumero = false;
            lngMaximo = strMaximo.toLongLong(&booNumero);
            if (!booNumero) throw FalloPrograma(strTextoTiposDistintos());
        }
    }
    // Checked in 64 bits before adding one, so the narrowing below cannot wrap: a maximum of 41
    // gives 42, 2147483646 gives 2147483647, and 2147483647 is refused.
    if (lngMaximo >= std::numeric_limits<std::int32_t>::max()) throw FalloPrograma(strTextoDesbordamiento());
    return static_cast<std::int32_t>(lngMaximo + 1);
}

}  // namespace

bool clsDeclaracion::booNUEVA(objmgr::InstanciaObjeto& p_Declaracion) {
    return platform::guardedStep(QStringLiteral("Declaración NUEVA"), false, [&] {
        // Whatever the instance held is dropped first, so a failed creation does not leave the
        // previous declaration in it.
        p_Declaracion.clear();
        exigir(m_Servicios.goGestorObjetos).booCrearObjeto(kObjeto, p_Declaracion);
        return true;
    });
}

// Always starts from a new instance, so the caller's earlier contents are lost even when the read
// then fails. The year, period and counter are put in it as the key of the row to read, with the
// declarant supplied through the set.
bool clsDeclaracion::booBAS_MEM(objmgr::InstanciaObjeto& p_Declaracion, objmgr::InstanciaObjeto& p_Declarante,
                                qint32 p_lngEjercicio, const QString& p_strPeriodo, qint32 p_lngContador) {
    return platform::guardedStep(QStringLiteral("(cabecera declaración) BAS->MEM"), false, [&] {
        // The period is normalised before it serves as a key: " 1t " is searched as "1T".
        const QString strPeriodo = platform::trimBlanks(platform::upperCase(p_strPeriodo));
        if (!booNUEVA(p_Declaracion)) return false;
        // Without a period or a year there is no key to read by. The result is a new declaration
        // and success, not a failed read.
        if (strPeriodo.isEmpty() || p_lngEjercicio == 0) return true;
        const objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        std::int32_t lngEjercicio = p_lngEjercicio;
        std::int32_t lngContador = p_lngContador;
        gestor.AsignarValor(kObjeto, QStringLiteral("EJERCICIO"), lngEjercicio, p_Declaracion);
        gestor.AsignarValor(kObjeto, QStringLiteral("PERIODO"), strPeriodo, p_Declaracion);
        gestor.AsignarValor(kObjeto, QStringLiteral("CONTADOR"), lngContador, p_Declaracion);
        objmgr::ConjuntoObjetos colDatos = colConjunto(p_Declaracion, p_Declarante);
        const bool booLeida = booRecuperarDatosConexion(m_Servicios, kConexion, colDatos);
        // The read works on the set, so the declaration is taken back from it, also when the read
        // returned false. p_Declarante is not assigned back.
        p_Declaracion = colDatos.value(kObjeto);
        return booLeida;
    });
}

// Stores the declaration of the set, as a new row or over the existing one. True means that the
// statement ran and, for a change, that exactly one row was affected.
bool clsDeclaracion::booMEM_BAS(objmgr::ConjuntoObjetos& p_Datos, bool p_booNueva, const QString& p_strIdioma) {
    return platform::guardedStep(QStringLiteral("(cabecera declaración) MEM->BAS"), false, [&] {
        const objmgr::clsgestorObjetos& gestor = exigir(m_Servicios.goGestorObjetos);
        const querymgr::clsGestorConexSQL& conexiones = exigir(m_Servicios.goGestorConexiones);
        storemgr::clsInterfazAlmacDAO36& almacen = exigir(m_Servicios.goInterfazEscritura);
        objmgr::InstanciaObjeto* declaracion = p_Datos.find(kObjeto);
        if (!declaracion) throw FalloPrograma(strTextoNoEnColeccion());

        querymgr::ListaSQL colSQL;
        bool booGenerado;
        if (p_booNueva) {
            const std::int32_t lngContador = lngSiguienteContador(almacen);
            // The counter must be in the instance before the INSERT is generated from the set. It
            // stays there if the INSERT then fails, and a new attempt with p_booNueva overwrites
            // it with a freshly read one.
            if (!gestor.AsignarValor(kObjeto, QStringLiteral("CONTADOR"), lngContador, *declaracion)) return false;
            booGenerado = conexiones.booGenerarINSERT(kConexion, p_Datos, gestor, colSQL);
        } else {
            booGenerado = conexiones.booGenerarUPDATE(kConexion, p_Datos, gestor, colSQL);
        }
        // One declaration is one row, so anything but a single statement is given up before the
        // database is touched.
        if (!booGenerado || colSQL.count() != 1) return false;

        if (!almacen.booEjecutarSQL(colSQL.valueAt(1), true, false)) {
            // Only a duplicated key gets its own message here; other failures of the statement
            // just return false.
            if (almacen.booClaveDuplicada())
                platform::showInformation(strTituloPrograma(),
                                          strObtenerMensaje(m_Servicios, QStringLiteral("CLS"), 2, p_strIdioma));
            return false;
        }
        // A change that finds no row (deleted meanwhile, or its key changed
        // elsewhere) stored nothing.
        if (!p_booNueva && exigir(almacen.Dtb()).rowsChanged() != 1) {
            platform::showInformation(QStringLiteral("(cabecera declaración) MEM->BAS"),
                                      QStringLiteral("La declaración ya no está grabada en la base de datos; no se "
                                                     "ha guardado nada."));
            return false;
        }
        return true;
    });
}

bool clsDeclaracion::booELIMINAR(objmgr::InstanciaObjeto& p_Declaracion, objmgr::InstanciaObjeto& p_Declarante,
                                 const QString& p_strIdioma) {
    Q_UNUSED(p_strIdioma);
    return platform::guardedStep(QStringLiteral("(cabecera declaración) ELIMINAR"), false, [&] {
        objmgr::ConjuntoObjetos colDatos = colConjunto(p_Declaracion, p_Declarante);
        querymgr::ListaSQL colSQL;
        if (!exigir(m_Servicios.goGestorConexiones)
                 .booGenerarDELETE(kConexion, colDatos, exigir(m_Servicios.goGestorObjetos), colSQL) ||
            colSQL.count() != 1)
            return false;
        // Unlike a change in booMEM_BAS, the number of rows is not looked at: the result is that
        // of the statement alone.
        return exigir(m_Servicios.goInterfazEscritura).booEjecutarSQL(colSQL.valueAt(1), true, false);
    });
}

// Runs the validator over the declaration of the set and, when it objects, shows the errors it
// gathered. p_strCampo is handed on only in that case, so after a valid declaration it keeps the
// caller's value.
bool clsDeclaracion::booValidar(objmgr::ConjuntoObjetos& p_Datos, QString& p_strCampo, QString& p_strIdioma) {
    return platform::guardedStep(QStringLiteral("(Declaración) Validar"), false, [&] {
        std::shared_ptr<errmgr::clsListaErrores> lista = exigir(m_Servicios.goGestorErrores).objCrearListaErrores();
        if (!lista) throw FalloPrograma(strTextoSinObjeto());
        formval::clsGesVal560& validador = exigir(m_Servicios.goGestorValidaciones);
        // The validator is shared by the program, so this language stays set in it after the call.
        validador.strIdioma = p_strIdioma;
        const objmgr::InstanciaObjeto* declaracion = p_Datos.find(kObjeto);
        if (!declaracion) throw FalloPrograma(strTextoNoEnColeccion());
        if (validador.booValidarDeclaracion(*declaracion, *lista)) return true;
        MostrarError(m_Servicios, *lista, p_strIdioma, strTituloPrograma(), p_strCampo);
        return false;
    });
}

// The last letter of the period decides the model: "1T" gives "560", "03M" gives "561", and any
// other ending, an empty text included, gives an empty model. Blanks are trimmed but case counts,
// so "1t" gives an empty model too.
QString clsDeclaracion::strModeloDePeriodo(const QString& p_strPeriodo) {
    const QString strPeriodo = platform::trimBlanks(p_strPeriodo);
    if (strPeriodo.endsWith(QLatin1Char('M'))) return QStringLiteral("561");
    if (strPeriodo.endsWith(QLatin1Char('T'))) return QStringLiteral("560");
    return QString();
}

// Derives the model, the totals and two flags from what the instance already holds, and overwrites
// their earlier values. It returns nothing, so a caller cannot tell from the call whether a step
// failed.
void clsDeclaracion::CALCULAR(objmgr::InstanciaObjeto& p_Declaracion) {
    const QString strTitulo = QStringLiteral("CALCULAR");
    const objmgr::clsgestorObjetos* gestor = m_Servicios.goGestorObjetos.get();
    if (!gestor) {
        // Thrown inside a guarded run so that the missing object manager is handled like the other
        // failures instead of escaping to the caller.
        platform::guardedRun(strTitulo, [] { throw FalloPrograma(strTextoSinObjeto()); });
        return;
    }
    // Each step on its own: a failed one leaves its result as it was and
    // the next one still runs. A box that cannot be read (the object
    // manager shows why) adds nothing, and the others still make the total.
    platform::guardedRun(strTitulo, [&] {
        QString strPeriodo;
        gestor->RecuperarValor(kObjeto, QStringLiteral("PERIODO"), strPeriodo, p_Declaracion);
        gestor->AsignarValor(kObjeto, QStringLiteral("MODELO"), strModeloDePeriodo(strPeriodo), p_Declaracion);
    });
    platform::guardedRun(strTitulo, [&] {
        // Boxes 1 to 11 are added as whole numbers, while the later ones are amounts in Currency.
        // On overflow the throw comes before the assignment, so box 34 keeps its earlier value.
        std::int32_t lngTotal = 0;
        for (int i = 1; i <= 11; ++i) {
            std::int32_t lngCasilla = 0;
            if (!gestor->RecuperarValor(kObjeto, strPartida(i), lngCasilla, p_Declaracion)) continue;
            if (__builtin_add_overflow(lngTotal, lngCasilla, &lngTotal)) throw FalloPrograma(strTextoDesbordamiento());
        }
        gestor->AsignarValor(kObjeto, strPartida(34), lngTotal, p_Declaracion);
    });
    const auto sumar = [&](int p_intDesde, int p_intHasta, int p_intTotal) {
        platform::guardedRun(strTitulo, [&] {
            platform::Currency curTotal;
            for (int i = p_intDesde; i <= p_intHasta; ++i) {
                platform::Currency curCasilla;
                if (!gestor->RecuperarValor(kObjeto, strPartida(i), curCasilla, p_Declaracion)) continue;
                curTotal = curTotal + curCasilla;
            }
            gestor->AsignarValor(kObjeto, strPartida(p_intTotal), curTotal, p_Declaracion);
        });
    };
    // The order matters: box 36 is the total of 23 to 33 and also the first addend of box 39. With
    // 23 to 33 adding up to 100, and 37 and 38 holding 20 and 5, box 39 becomes 125; run earlier,
    // it would add the old box 36.
    sumar(12, 22, 35);
    sumar(23, 33, 36);
    sumar(36, 38, 39);
    platform::guardedRun(strTitulo, [&] {
        // Both flags go back to "N" at every calculation, so a value that must last has to be set
        // after calling CALCULAR.
        gestor->AsignarValor(kObjeto, QStringLiteral("DEUDA"), QStringLiteral("N"), p_Declaracion);
        gestor->AsignarValor(kObjeto, QStringLiteral("APLAZAMIENTO"), QStringLiteral("N"), p_Declaracion);
    });
}

// Changes period, year and model directly in the stored row, found by its previous key; an
// instance in memory is not updated. p_booSinFila tells the two kinds of false apart: true when
// the statement ran but did not affect exactly one row, false when the statement itself failed.
bool clsDeclaracion::booCambiarPeriodoEjercicio(const QString& p_strPeriodoNuevo, const QString& p_strPeriodoAnterior,
                                                qint32 p_lngEjercicioNuevo, qint32 p_lngEjercicioAnterior,
                                                qint32 p_lngContador, const QString& p_strModelo,
                                                const QString& p_strNif, bool& p_booSinFila) {
    // Set before the guarded step, so the caller reads a defined value even if the step fails at
    // once.
    p_booSinFila = false;
    return platform::guardedStep(QStringLiteral("Update Periodo Ejercicio"), false, [&] {
        storemgr::clsInterfazAlmacDAO36& almacen = exigir(m_Servicios.goInterfazEscritura);
        if (!almacen.booEjecutarSQL(
                QStringLiteral("UPDATE DECLARACION560 SET PERIODO = ?, EJERCICIO = ?, MODELO = ? WHERE NIF = ? AND "
                               "PERIODO = ? AND EJERCICIO = ? AND CONTADOR = ?"),
                {p_strPeriodoNuevo, p_lngEjercicioNuevo, p_strModelo, p_strNif, p_strPeriodoAnterior,
                 p_lngEjercicioAnterior, p_lngContador},
                true, true))
            return false;
        const std::shared_ptr<platform::Database> dtb = almacen.Dtb();
        // Without a database object the row count cannot be confirmed, which is reported as no row
        // changed.
        p_booSinFila = !dtb || dtb->rowsChanged() != 1;
        return !p_booSinFila;
    });
}

}  // namespace retdesk
