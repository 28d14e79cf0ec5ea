/*
 * Runs one filing configuration from load to close: definitions read from the reference database
 * become columns, filter combos and an order, from which a parameterised SELECT is built over the
 * list query in the working database. The columns in colCampos are shared objects: colOrden points
 * to the same ones, and the filter values stored in them feed both the WHERE clause and the
 * settings file. Helpers raise FalloPresentacion, and guardedRun at the method level turns that
 * into a false result. Loading must come before selecting, because SQL names are checked against
 * the column list read during the load. Closing saves the user's choices before it empties the
 * collections.
 */
#include "filingmgr/clsGesPresentacion.h"

#include "common/BFG_FINI.h"
#include "common/platform/JetDialect.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/NumberText.h"
#include "common/platform/Paths.h"
#include "common/platform/ProfileIni.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "filingmgr/BFG_FOR.h"
#include "filingmgr/DisenoVentanas.h"
#include "filingmgr/F_SELECCION.h"
#include "filingmgr/FalloPresentacion.h"
#include "filingmgr/FuncCargaFilas.h"
#include "filingmgr/clsCampoConsulta.h"
#include "filingmgr/clsComboConsulta.h"
#include "common/platform/BusyCursor.h"

#include <QEventLoop>

#include <limits>

namespace filingmgr {
namespace {

using FuncColecciones::ColeccionRegistros;
using FuncColecciones::FilaRegistro;

// Turns a refused name into an exception, so no caller has to test for an empty result before
// joining the name into SQL.
QString strNombreBracket(const QString& p_strNombre) {
    const std::optional<QString> nombre = platform::bracketedSqlName(p_strNombre);
    if (!nombre) throw FalloPresentacion(QStringLiteral("'%1' no es un nombre válido.").arg(p_strNombre));
    return *nombre;
}

// The whole number a setting begins with (none is 0).
std::int64_t lngNumeroINI(const QString& p_strValor) {
    // A half goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. When the conversion
    // yields no value the result is 0, which makes the loops that use it as a count run no turn.
    return platform::toWholeNumber(platform::leadingNumber(p_strValor), platform::Rounding::HalfToEven,
                                   std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())
        .value_or(0);
}

// Raises on a failed write, so a save made of several calls stops at the first failure; keys
// written before it stay in the file.
void EscribirINI(const QString& p_strFichero, const QString& p_strSeccion, const QString& p_strClave,
                 const QString& p_strValor) {
    if (!platform::writeProfileString(platform::resolvePath(p_strFichero), p_strSeccion, p_strClave, p_strValor))
        throw FalloPresentacion(QStringLiteral("No se pudo guardar '%1' de la sección '%2' en el fichero '%3'.")
                                    .arg(p_strClave, p_strSeccion, p_strFichero));
}

}  // namespace

// The error tree gets the model here and again during the load, because strModelo is public and
// may be set in between.
clsGesPresentacion::clsGesPresentacion() : strFicConfiguracion(strFicheroConfiguracionBiblioteca()) {
    objArbolErrores.strModelo(strModelo);
}

// An owner that never called Cerrar still gets the settings saved and the connection closed; after
// an explicit Cerrar this repeats only the closing of the connection.
clsGesPresentacion::~clsGesPresentacion() { Cerrar(); }

QString clsGesPresentacion::strFicheroConfiguracionBiblioteca() {
    return platform::joinPath(platform::mainFolder(), QStringLiteral("filingmgr.INI"));
}

// The leading blank lets the text be appended straight to a bracketed column name in ORDER BY.
QString clsGesPresentacion::strOrdenEspanol() {
    return QStringLiteral(" COLLATE ") + QLatin1String(platform::kSpanishCollation);
}

void clsGesPresentacion::Cerrar() {
    // The flag starts true and drops on the first pass, so a second call goes straight to closing
    // the database.
    if (m_booColecciones) {
        // Must run while colCampos and colOrden are still filled: after the clearing below it
        // would write counts of 0 over the user's settings.
        if (m_booConfiguracionCargada) GuardarConfiguracionPersonal();
        m_booColecciones = false;
        m_booConfiguracionCargada = false;
        // A window still open may be running the handler that called this:
        // it is cut loose from the facade now and destroyed once that
        // handler has returned (which also ends the wait for it).
        for (F_SELECCION* ventana : {frmSeleccionActiva.data(), frmSeleccion.data()}) {
            // Both pointers may name the same window. The second pass then repeats harmless steps,
            // since Qt destroys an object once however often deleteLater is called.
            if (!ventana) continue;
            platform::guardedRunSilent([&] {
                ventana->objGesPresentacion = nullptr;
                ventana->hide();
                ventana->deleteLater();
            });
        }
        // frmSeleccionActiva is not reset here; as a QPointer it becomes null by itself when the
        // window is destroyed, which the code after the wait relies on.
        frmSeleccion = nullptr;
        colCombos.clear();
        colOrden.clear();
        colCampos.clear();
        colDeclaraciones.clear();
        // These host pointers are not owned, so they are dropped, not deleted; a caller that loads
        // the facade again has to set them again.
        objPresentacion = nullptr;
        objGrabDatosBanco = nullptr;
        objGestorMensajes.colMensajes.clear();
        m_lstCamposConsulta.clear();
    }
    dtbW.close();
}

// The reference database is needed only during the load and is closed before the working one is
// opened, while dtbW stays open for the later selections. Cerrar must run between two loads,
// because definitions are added to those already held and a repeated name makes the load fail.
bool clsGesPresentacion::booCargarConfiguracion(const QString& p_strBDL) {
    const QString titulo = QStringLiteral("Cargar Configuracion Gestor de Presentacion");
    platform::BusyCursor reloj;
    // Set again so that a facade loaded after Cerrar is also released by the next Cerrar.
    m_booColecciones = true;
    // Stays false until the last step, so a load that fails halfway can never lead to overwriting
    // the saved settings.
    m_booConfiguracionCargada = false;
    bool booCorrecto = true;

    platform::Database referencia;
    const bool booReferencia = platform::guardedRun(titulo, [&] {
        if (!referencia.open(p_strBDL, false, true)) throw FalloPresentacion(referencia.lastError().description());
    });
    booCorrecto = booReferencia;
    if (booReferencia) {
        booCorrecto = platform::guardedRun(titulo, [&] {
            objGestorMensajes.strIdioma = strIdioma;
            // With the default strNombre this gives "PRESENTACION_MENSAJES".
            objGestorMensajes.strTabla = strNombre + QStringLiteral("_MENSAJES");
            objGestorMensajes.strCampoCas = QStringLiteral("DES_CAS");
            objGestorMensajes.strCampoEus = QStringLiteral("DES_EUS");
            if (!objGestorMensajes.booCargar(referencia))
                throw FalloPresentacion(QStringLiteral("No se pudieron cargar los mensajes de la tabla '%1'.")
                                            .arg(objGestorMensajes.strTabla));
        });
        // From here each step runs only if the ones before it succeeded. The columns come first
        // because the initial order and the restored settings both pick from colCampos.
        if (booCorrecto) booCorrecto = booCargarCampos(referencia);
        if (booCorrecto) booCorrecto = booCargarCombos(referencia);
        if (booCorrecto) objArbolErrores.strModelo(strModelo);
        if (booCorrecto) {
            // The initial order goes first, since the personal settings may replace it. Neither
            // call reports back, so a bad settings file does not make the load fail.
            CargarOrdenacionInicial();
            CargarConfiguracionPersonal();
        }
        referencia.close();
    }

    // Tried even when the reference database failed, so one load can report the problems of both.
    const bool booTrabajo = platform::guardedRun(titulo, [&] {
        if (!dtbW.open(strBD, booExclusivo, false)) throw FalloPresentacion(dtbW.lastError().description());
    });
    // A failure in either database makes the whole load fail; opening the working one cannot
    // cancel an earlier error.
    booCorrecto = booTrabajo && booCorrecto;
    // The columns are checked against the list query once, here, so that a
    // configuration naming a column the query lacks is refused at once
    // instead of failing every list it would build.
    if (booTrabajo) booCorrecto = platform::guardedRun(titulo, [&] { ComprobarConsulta(); }) && booCorrecto;

    // Runs after the working database has been tried, and also when an earlier step failed; its
    // outcome does not count in booCorrecto.
    for (const auto& entrada : colCombos) entrada.value->CargarValores();

    if (!objGestorMensajes.colMensajes.isEmpty()) {
        strMensajePregunta = objGestorMensajes.strMensaje(QStringLiteral("M_TRAMIGUNE_PREGUNTA"));
        strMensajeCheck = objGestorMensajes.strMensaje(QStringLiteral("M_TRAMIGUNE_CHECK"));
        strMensajeAviso = objGestorMensajes.strMensaje(QStringLiteral("M_TRAMIGUNE_AVISO"));
    }
    m_booConfiguracionCargada = booCorrecto;
    return booCorrecto;
}

// Reports by raising, so it needs a guarded caller. If the query name is blank, refused or
// unknown, the column list stays empty, which strNombreConsultaSQL takes as "not available".
void clsGesPresentacion::ComprobarConsulta() {
    m_lstCamposConsulta.clear();
    if (platform::trimBlanks(strConsulta).isEmpty())
        throw FalloPresentacion(QStringLiteral("No se ha indicado la consulta."));
    // Called only for its exception: the result is dropped, but a name that cannot be bracketed is
    // refused before the database is asked about it.
    strNombreBracket(strConsulta);
    const std::optional<QStringList> campos = dtbW.fieldNames(strConsulta);
    if (!campos)
        throw FalloPresentacion(
            QStringLiteral("No existe la consulta '%1' en la base de datos '%2'.").arg(strConsulta, strBD));
    // Must be filled before the loop below, because strNombreCampoSQL looks each column up in this
    // list.
    m_lstCamposConsulta = *campos;
    for (const auto& entrada : colCampos) strNombreCampoSQL(*entrada.value);
}

QString clsGesPresentacion::strNombreConsultaSQL() const {
    if (m_lstCamposConsulta.isEmpty())
        throw FalloPresentacion(QStringLiteral("La consulta '%1' no está disponible.").arg(strConsulta));
    return strNombreBracket(strConsulta);
}

// The comparison ignores case, so a configured "nif" matches a query column "NIF"; the SQL then
// carries the configuration's spelling, "[nif]".
QString clsGesPresentacion::strNombreCampoSQL(const clsCampoConsulta& p_objCampo) const {
    const QString nombre = p_objCampo.strCampoTabla();
    if (!m_lstCamposConsulta.contains(nombre, Qt::CaseInsensitive))
        throw FalloPresentacion(QStringLiteral("El campo '%1' no está en la consulta '%2'.").arg(nombre, strConsulta));
    return strNombreBracket(nombre);
}

namespace {

// The rows of the definition table "<list>_<p_strSufijo>" in "ORDEN" order,
// each loaded into a new T and kept under its name; a row that does not
// load, or a name already taken, fails the load but not the rows after it.
template <typename T, typename Coleccion>
bool booCargarDefiniciones(clsGesPresentacion& p_Ges, platform::Database& p_Dtb, const QString& p_strTitulo,
                           const QString& p_strSufijo, Coleccion& p_Coleccion) {
    QString sql;
    if (!platform::guardedRun(p_strTitulo, [&] {
            // This order becomes the order of the collection and so, for the columns, the order of
            // the SELECT list and of the saved sections.
            sql = QStringLiteral("SELECT * FROM ") + strNombreBracket(p_Ges.strNombre + p_strSufijo) +
                  QStringLiteral(" ORDER BY [ORDEN]");
        }))
        return false;
    ColeccionRegistros filas;
    if (!booBAS_CargarColeccion(p_Dtb, filas, sql, 0)) return false;
    bool booCorrecto = true;
    for (const auto& entrada : filas) {
        auto definicion = std::make_shared<T>();
        // Set before booCargar so that the definition already knows its facade while it loads.
        definicion->objGesPresentacion = &p_Ges;
        if (!definicion->booCargar(entrada.value)) {
            booCorrecto = false;
            continue;
        }
        // The guarded call stands to the left of &&, so the definition is still added after an
        // earlier row has failed; the other way round, short-circuiting would skip it.
        booCorrecto = platform::guardedRun(p_strTitulo,
                                           [&] {
                                               if (!p_Coleccion.add(definicion, definicion->strNombre))
                                                   throw FalloPresentacion(FuncColecciones::strTextoClaveDuplicada());
                                           }) &&
                      booCorrecto;
    }
    return booCorrecto;
}

}  // namespace

bool clsGesPresentacion::booCargarCampos(platform::Database& p_Dtb) {
    return booCargarDefiniciones<clsCampoConsulta>(*this, p_Dtb, QStringLiteral("Cargar Campos"),
                                                   QStringLiteral("_CAMPOS"), colCampos);
}

bool clsGesPresentacion::booCargarCombos(platform::Database& p_Dtb) {
    return booCargarDefiniciones<clsComboConsulta>(*this, p_Dtb, QStringLiteral("Cargar Combos"),
                                                   QStringLiteral("_COMBOS"), colCombos);
}

// Looks for position 1, then 2, and so on up to the number of columns. With A=2, B=0 and C=1 the
// order becomes C, A: B stays out because no turn looks for 0, and a position above the column
// count is left out likewise.
void clsGesPresentacion::CargarOrdenacionInicial() {
    const QString titulo = QStringLiteral("Cargar Ordenacion Inicial");
    colOrden.clear();
    for (int p = 1; p <= colCampos.count(); ++p) {
        platform::guardedRun(titulo, [&] {
            for (const auto& entrada : colCampos) {
                if (entrada.value->intOrdenInicial != p) continue;
                if (!colOrden.add(entrada.value, entrada.value->strNombre))
                    throw FalloPresentacion(FuncColecciones::strTextoClaveDuplicada());
                // When two columns claim the same position, the first in colCampos takes it and
                // the other is left out of the order.
                break;
            }
        });
    }
}

// One guarded run covers both the order and the filters, so an unknown or repeated name ends the
// restoring at that point; what was already restored stays in place.
void clsGesPresentacion::CargarConfiguracionPersonal() {
    platform::guardedRun(QStringLiteral("Cargar Configuracion Personal"), [&] {
        const QString seccion = QStringLiteral("Gestion de Presentaciones - ") + strNombre;
        const std::int64_t n = lngNumeroINI(BFG_FINI::strLeerValorINI(
            strFicConfiguracion, seccion, QStringLiteral("Numero Campos Ordenacion"), QStringLiteral("0")));
        // A count of 0, as when the key is missing, keeps the initial order.
        if (n > 0) {
            colOrden.clear();
            for (std::int64_t i = 1; i <= n; ++i) {
                const QString nombre = BFG_FINI::strLeerValorINI(
                    strFicConfiguracion, seccion, QStringLiteral("Campo Ordenacion ") + QString::number(i), QString());
                const std::shared_ptr<clsCampoConsulta>* campo = colCampos.find(nombre);
                if (!campo)
                    throw FalloPresentacion(QStringLiteral("El campo de ordenación '%1' no existe.").arg(nombre));
                // Adds the shared pointer itself, so the order and colCampos refer to one and the
                // same column object.
                if (!colOrden.add(*campo, (*campo)->strNombre))
                    throw FalloPresentacion(FuncColecciones::strTextoClaveDuplicada());
            }
        }
        const std::int64_t m = lngNumeroINI(BFG_FINI::strLeerValorINI(
            strFicConfiguracion, seccion, QStringLiteral("Numero Campos"), QStringLiteral("0")));
        // The section number only walks the file; the column is found by the saved "Nombre", so
        // values still reach the right column after the configuration's order changes.
        for (std::int64_t i = 1; i <= m; ++i) {
            const QString seccionCampo = strNombre + QStringLiteral(" - Campo ") + QString::number(i);
            const QString nombre =
                BFG_FINI::strLeerValorINI(strFicConfiguracion, seccionCampo, QStringLiteral("Nombre"), QString());
            const QString valor = BFG_FINI::strLeerValorINI(strFicConfiguracion, seccionCampo,
                                                            QStringLiteral("Valor Seleccion"), QString());
            const std::shared_ptr<clsCampoConsulta>* campo = colCampos.find(nombre);
            if (!campo) throw FalloPresentacion(QStringLiteral("El campo '%1' no existe.").arg(nombre));
            // The settings file is anyone's to edit: a value that cannot be a
            // number is not restored on a column that is not text, so it can
            // never reach the statement and the filter shows as none.
            const bool booValido = (*campo)->strTipo == QLatin1String("STR") || platform::trimBlanks(valor).isEmpty() ||
                                   clsCampoConsulta::booNumeroPlano(platform::trimBlanks(valor));
            (*campo)->strValorSeleccion = booValido ? valor : QString();
        }
    });
}

void clsGesPresentacion::GuardarConfiguracionPersonal() {
    platform::guardedRun(QStringLiteral("Guardar Configuracion Personal"), [&] {
        const QString seccion = QStringLiteral("Gestion de Presentaciones - ") + strNombre;
        // This count tells the next load how many sections to read. If there were five columns
        // before and three now, sections 4 and 5 may stay in the file but are not read.
        EscribirINI(strFicConfiguracion, seccion, QStringLiteral("Numero Campos"), QString::number(colCampos.count()));
        int i = 0;
        for (const auto& entrada : colCampos) {
            const QString seccionCampo = strNombre + QStringLiteral(" - Campo ") + QString::number(++i);
            EscribirINI(strFicConfiguracion, seccionCampo, QStringLiteral("Nombre"), entrada.value->strNombre);
            EscribirINI(strFicConfiguracion, seccionCampo, QStringLiteral("Valor Seleccion"),
                        entrada.value->strValorSeleccion);
        }
        // An empty order is saved as 0, which the next load reads as "use the initial order".
        EscribirINI(strFicConfiguracion, seccion, QStringLiteral("Numero Campos Ordenacion"),
                    QString::number(colOrden.count()));
        // The numbering starts again at 1 for the order keys, independent of the column sections
        // above.
        i = 0;
        for (const auto& entrada : colOrden)
            EscribirINI(strFicConfiguracion, seccion, QStringLiteral("Campo Ordenacion ") + QString::number(++i),
                        entrada.value->strNombre);
    });
}

// Columns A and B with suffix " X" give "[A] X,[B] X". An empty collection gives an empty text and
// still counts as correct, so a caller that needs columns must check for that itself.
QString clsGesPresentacion::strListaCampos(const ColeccionCampos& p_colCampos, const QString& p_strSufijo,
                                           bool& p_booCorrecto) {
    QString lista;
    p_booCorrecto = platform::guardedRun(QStringLiteral("Lista Campos"), [&] {
        QString texto;
        for (const auto& entrada : p_colCampos) {
            if (!texto.isEmpty()) texto += u',';
            texto += strNombreCampoSQL(*entrada.value) + p_strSufijo;
        }
        // Assigned only once the whole list is built, so a failure midway returns an empty text
        // and not a shortened list.
        lista = texto;
    });
    return lista;
}

// With a value on A and none on B, both shown by combos, the result is " WHERE [A]=?" with one
// parameter. On failure p_Valores may already hold some values, so the caller must discard it
// together with the clause.
QString clsGesPresentacion::strClausulaWhere(bool& p_booCorrecto, platform::SqlParameters& p_Valores) {
    QString clausula;
    // Kept apart because leaving the lambda by return looks like success to guardedRun.
    bool booValorCorrecto = true;
    p_booCorrecto = platform::guardedRun(QStringLiteral("Clausula Where"), [&] {
        // Only a filter the window shows may filter: a value left on a column
        // that no combo offers (an older configuration's, or one typed into
        // the settings file) would hide returns without the user seeing why.
        QList<const clsCampoConsulta*> filtros;
        // Columns are matched by address, not by name: a combo's objCampoCodigo has to be the very
        // object held in colCampos for its filter to count.
        for (const auto& entrada : colCombos)
            if (entrada.value->objCampoCodigo) filtros << entrada.value->objCampoCodigo.get();
        QString texto;
        for (const auto& entrada : colCampos) {
            const clsCampoConsulta& campo = *entrada.value;
            if (!filtros.contains(&campo)) continue;
            const std::optional<platform::SqlValue> valor = campo.ValorSQL();
            if (!valor) {
                booValorCorrecto = false;  // ValorSQL said why
                return;
            }
            // A null value means no filter on this column, so it adds neither a condition nor a
            // parameter.
            if (valor->isNull()) continue;
            if (!texto.isEmpty()) texto += QStringLiteral(" AND ");
            texto += strNombreCampoSQL(campo) + QStringLiteral("=?");
            // Added in the same turn as its "=?", so the values keep the order of the
            // placeholders; splitting the two steps could bind a value to the wrong column.
            p_Valores.add(*valor);
        }
        if (!texto.isEmpty()) clausula = QStringLiteral(" WHERE ") + texto;
    });
    p_booCorrecto = p_booCorrecto && booValorCorrecto;
    return p_booCorrecto ? clausula : QString();
}

// Builds columns, filter and order in turn and gives up at the first that fails. Columns A and B,
// a filter on A and an order by B give SELECT [A],[B] FROM the list query WHERE [A]=? ORDER BY [B]
// with the Spanish collation.
SentenciaSQL clsGesPresentacion::strSQL_SELECT() {
    QString sql;
    bool booCorrecto = true;
    const QString columnas = strListaCampos(colCampos, QString(), booCorrecto);
    if (!booCorrecto) return SentenciaSQL();
    platform::SqlParameters valores;
    const QString where = strClausulaWhere(booCorrecto, valores);
    if (!booCorrecto) return SentenciaSQL();
    QString orden;
    if (!colOrden.isEmpty()) {
        orden = strListaCampos(colOrden, strOrdenEspanol(), booCorrecto);
        if (!booCorrecto) return SentenciaSQL();
    }
    // A statement missing a part it should have is never run in its
    // place: an unfiltered list would offer returns the user filtered out.
    platform::guardedRun(QStringLiteral("strSQL_SELECT"), [&] {
        // Failures have already returned above, so an empty list here means that colCampos itself
        // is empty.
        if (columnas.isEmpty()) throw FalloPresentacion(QStringLiteral("La configuración no tiene campos."));
        sql = QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + strNombreConsultaSQL() + where;
        if (!orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orden;
    });
    if (sql.isEmpty()) return SentenciaSQL();
    return {sql, std::move(valores)};
}

// The old rows go first, so when no statement can be built the list is empty instead of showing an
// outdated selection.
bool clsGesPresentacion::booCargarDeclaraciones() {
    colDeclaraciones.clear();
    const SentenciaSQL sql = strSQL_SELECT();
    // The empty text is the failure signal of strSQL_SELECT, which has already reported the
    // reason.
    if (sql.strTexto.isEmpty()) return false;
    if (!booBAS_CargarColeccion(dtbW, colDeclaraciones, sql.strTexto, 0, sql.Parametros)) {
        // Part of a list is never offered for filing.
        colDeclaraciones.clear();
        return false;
    }
    return platform::guardedRun(QStringLiteral("Cargar Declaraciones"), [&] {
        for (const auto& entrada : colCampos) {
            if (entrada.value->strFormateo != QLatin1String("IMPORTE")) continue;
            // Every row has the statement's columns in one order: the
            // amount's place is found once.
            const int posicion =
                colDeclaraciones.isEmpty() ? 0 : colDeclaraciones.at(1)->indexOf(entrada.value->strCampoTabla());
            // Positions count from 1, so 0 stands for a column not found, and also for an empty
            // list, where there is no first row to search.
            if (posicion == 0) continue;
            // Changes the stored text in place: later readers of colDeclaraciones get the amount
            // as shown on screen, not as the database returned it.
            for (auto&& fila : colDeclaraciones)
                if (QString* valor = fila.value.at(posicion))
                    *valor = BFG_FOR::strCurrencyBAS_PAN(*valor, QStringLiteral("E"));
        }
    });
}

bool clsGesPresentacion::booMostrarPantallaSeleccion() {
    // Handlers of the window run inside the wait; a second window opened
    // from one of them would wait inside the first one's wait.
    if (m_booMostrando) return false;
    // Cleared at the end, outside the guarded run, so an exception while showing the window does
    // not block later calls.
    m_booMostrando = true;
    const bool booCorrecto = platform::guardedRun(QStringLiteral("Mostrar Pantalla Seleccion"), [&] {
        // Removes a window left from before, so that at most one exists; deleting a null pointer
        // does nothing.
        delete frmSeleccionActiva.data();
        frmSeleccion = nullptr;
        auto* ventana = new F_SELECCION();
        ventana->objGesPresentacion = this;
        frmSeleccion = ventana;
        // A second, private pointer, because Cerrar resets frmSeleccion while the window may still
        // exist; the clean-up after the wait goes by this one.
        frmSeleccionActiva = ventana;
        QEventLoop espera;
        // Connected before show, so an unloading from then on is not missed.
        QObject::connect(ventana, &F_SELECCION::Descargada, &espera, &QEventLoop::quit);
        // A window destroyed without unloading (Cerrar from one of its
        // handlers) ends the wait too.
        QObject::connect(ventana, &QObject::destroyed, &espera, &QEventLoop::quit);
        ventana->show();
        // The window may already have unloaded during show. Its quit would then have come before
        // exec, where it has no effect, and the wait would not end.
        if (ventana->booActivo) espera.exec();
    });
    // Also reached when the guarded run failed. If the window was already destroyed during the
    // wait, the QPointer is null and nothing is deleted twice.
    platform::guardedRunSilent([&] { delete frmSeleccionActiva.data(); });
    frmSeleccion = nullptr;
    frmSeleccionActiva = nullptr;
    m_booMostrando = false;
    return booCorrecto;
}

QString clsGesPresentacion::strListaOrdenacion() const {
    QStringList descripciones;
    for (const auto& entrada : colOrden) descripciones << entrada.value->strDescripcion;
    return descripciones.join(QStringLiteral(", "));
}

// Compares trimmed upper-case texts, so " ab" and "AB" count as common. A field missing from a row
// raises and gives false, but with fewer than two rows the field is not looked up at all and the
// answer is true.
bool clsGesPresentacion::booComprobarCampoComun(const QString& p_strCampo,
                                                const ColeccionRegistros& p_colDeclaraciones) const {
    bool booComun = false;
    const bool booCorrecto = platform::guardedRun(kSinTitulo, [&] {
        if (p_colDeclaraciones.count() < 2) {
            booComun = true;
            return;
        }
        auto valor = [&](const FilaRegistro& p_Fila) {
            const QString* v = p_Fila.find(p_strCampo);
            if (!v) throw FalloPresentacion(QStringLiteral("No se encuentra el campo '%1'.").arg(p_strCampo));
            return platform::upperCase(platform::trimBlanks(*v));
        };
        const QString primero = valor(*p_colDeclaraciones.at(1));
        // The first differing row leaves the lambda with booComun still false; guardedRun reports
        // success, and the result is false without any failure having been raised.
        for (const auto& entrada : p_colDeclaraciones)
            if (valor(entrada.value) != primero) return;
        booComun = true;
    });
    return booCorrecto && booComun;
}

}  // namespace filingmgr
