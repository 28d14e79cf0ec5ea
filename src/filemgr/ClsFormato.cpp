/*
 * Treats a record as one long text made of the members of colCampos_ in their order, each of them
 * a field or a table whose fields repeat in rows; campo() is null for a table, and the walks
 * branch on that. Records are built, taken apart, checked and recognised by passing each member
 * its share of the work. Members are added first; booAgregar_LngIni_Campos then checks the sizes
 * and gives out start positions, so a member added later has no part in that pass. Guarded steps
 * turn an exception into the method's failure value.
 */
#include "filemgr/ClsFormato.h"

#include "filemgr/FalloFicheros.h"
#include "filemgr/clsInformeErrores.h"

#include <limits>

namespace filemgr {

using namespace texto;

namespace {

// Turns a missing name into an exception, so callers need a guarded step around it. The collection
// stores owning pointers and find returns a pointer to one of them, hence the double dereference;
// the reference is good only while the member stays in the collection.
const clsMiembroFormato& Miembro(const ClsFormato::Miembros& p_Miembros, const QString& p_strNombre) {
    const auto* m = p_Miembros.find(p_strNombre);
    if (!m) throw FalloFicheros(strTextoClaveInexistente());
    return **m;
}

// A table found under the name is an error of type, not a missing key, so the two cases raise
// different texts.
const ClsCampo& CampoDirecto(const ClsFormato::Miembros& p_Miembros, const QString& p_strNombre) {
    const ClsCampo* c = Miembro(p_Miembros, p_strNombre).campo();
    if (!c) throw FalloFicheros(strTextoTiposNoCoinciden());
    return *c;
}

const clsTabla& Tabla(const ClsFormato::Miembros& p_Miembros, const QString& p_strNombre) {
    const clsTabla* t = Miembro(p_Miembros, p_strNombre).tabla();
    if (!t) throw FalloFicheros(strTextoTiposNoCoinciden());
    return *t;
}

void MostrarNombreVacio(const QString& p_strTitulo) {
    platform::showInformation(p_strTitulo, QStringLiteral("Nombre de Campo vacío"));
}

}  // namespace

void ClsFormato::strNombre(const QString& p_strNombre) { strNombre_ = strNormalizar(p_strNombre); }

// A blank table name means a field directly in the format. The misses all end in null and the same
// message: an unknown name, a table asked for as a field, and a field asked for as a table. The
// pointer stays owned by the format.
const ClsCampo* ClsFormato::BuscarCampo(const QString& p_strCampo, const QString& p_strTabla) const {
    const ClsCampo* campo = nullptr;
    if (strRecortar(p_strTabla).isEmpty()) {
        if (const auto* m = colCampos_.find(p_strCampo)) campo = (*m)->campo();
    } else if (const auto* m = colCampos_.find(p_strTabla)) {
        if (const clsTabla* t = (*m)->tabla())
            if (const auto* c = t->colCampos().find(p_strCampo)) campo = c->get();
    }
    if (!campo)
        platform::showInformation(QStringLiteral("Identificar Campo"),
                                  QStringLiteral("El Nombre del Campo ") + p_strCampo +
                                      QStringLiteral(" no existe en el Formato ") + strNombre_);
    return campo;
}

bool ClsFormato::booIdentificarCampo(const QString& p_strCampo, const QString& p_strTabla) const {
    return BuscarCampo(p_strCampo, p_strTabla) != nullptr;
}

// A blank field name, an unknown field, a direct field beyond the end of a short record and an
// exception all come back as an empty text, so the result alone does not tell them apart.
QString ClsFormato::strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo, const QString& p_strTabla,
                                    std::int32_t p_intFila) const {
    const QString titulo = QStringLiteral("Extraer Campo");
    return platform::guardedStep(titulo, QString(), [&] {
        if (strRecortar(p_strCampo).isEmpty()) {
            MostrarNombreVacio(titulo);
            return QString();
        }
        const ClsCampo* campo = BuscarCampo(p_strCampo, p_strTabla);
        if (!campo) return QString();
        if (strRecortar(p_strTabla).isEmpty()) {
            if (p_strRegistro.size() < campo->lngPosicionFinal(0) - 1) return QString();
            return campo->strExtraerValor(p_strRegistro, 0);
        }
        return campo->strExtraerValor(p_strRegistro, p_intFila);
    });
}

// The field receives p_strRegistro by reference and writes into it. A blank name or an unknown
// field gives false before the record is touched.
bool ClsFormato::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, const QString& p_strCampo,
                                 const QString& p_strTabla, std::int32_t p_intFila) const {
    const QString titulo = QStringLiteral("Asignar Valor");
    return platform::guardedStep(titulo, false, [&] {
        if (strRecortar(p_strCampo).isEmpty()) {
            MostrarNombreVacio(titulo);
            return false;
        }
        const ClsCampo* campo = BuscarCampo(p_strCampo, p_strTabla);
        if (!campo) return false;
        return campo->BooAsignarValor(p_strRegistro, p_strValor, p_intFila);
    });
}

bool ClsFormato::booTieneTabla() const {
    return platform::guardedStep(QStringLiteral("booTieneTabla"), false, [&] {
        for (const auto& e : colCampos_)
            if (!e.value->campo()) return true;
        return false;
    });
}

bool ClsFormato::booExiste_Si_No_Tabla(ListaEntradas& p_Datos) const {
    return platform::guardedStep(QStringLiteral("Formato-Tabla"), false, [&] {
        if (colCampos_.isEmpty()) return false;
        ColeccionTextos entrada;
        entrada.add(strNombre_, strNombre_);
        // The entry already holds the format's name as a key, so a format called TAB clashes here
        // and the result is false.
        if (!entrada.add(booTieneTabla() ? QStringLiteral("TAB") : QString(), QStringLiteral("TAB")))
            throw FalloFicheros(strTextoClaveDuplicada());
        if (!p_Datos.add(std::move(entrada), strNombre_)) throw FalloFicheros(strTextoClaveDuplicada());
        return true;
    });
}

// Adds up in 64 bits and throws when the total passes 2147483647, instead of wrapping. It has no
// guarded step of its own, so callers provide one, as strConstruirRegistro and
// booVerificarRegistro do.
std::int32_t ClsFormato::lnglongitud() const {
    qint64 total = 0;
    for (const auto& e : colCampos_) {
        if (const ClsCampo* c = e.value->campo())
            total += c->lngLongRealCampo();
        else
            total += e.value->tabla()->lngLongRealTabla();
    }
    if (total > std::numeric_limits<std::int32_t>::max()) throw platform::OverflowError();
    return static_cast<std::int32_t>(total);
}

// The table comes first here and the field second, the reverse of BuscarCampo; both are QString,
// so a swap compiles. The table name is tested untrimmed: one made of blanks is looked up as a
// table instead of meaning none.
std::int32_t ClsFormato::lngLongitudCampo(const QString& p_strTabla, const QString& p_strCampo) const {
    return platform::guardedStep(QStringLiteral("Longitud Campo"), std::int32_t{0}, [&]() -> std::int32_t {
        if (!p_strTabla.isEmpty()) return Tabla(colCampos_, p_strTabla).lngLongitudCampo(p_strCampo);
        return CampoDirecto(colCampos_, p_strCampo).intLongCampo();
    });
}

// Only direct fields are searched. An unknown name and the name of a table both give 0, the same
// value that the field views show as a dash.
std::int32_t ClsFormato::lngContadorCampo(const QString& p_strCampo) const {
    return platform::guardedStep(QStringLiteral("Contador Campo"), std::int32_t{0},
                                 [&] { return CampoDirecto(colCampos_, p_strCampo).lngContador(); });
}

std::int32_t ClsFormato::lngNumFilasTabla(const QString& p_strTabla) const {
    if (p_strTabla.isEmpty()) {
        platform::showInformation(QStringLiteral("Número de Filas Tabla"), QStringLiteral("Nombre de Tabla vácio"));
        return 0;
    }
    return platform::guardedStep(QStringLiteral("Número filas Tabla"), std::int32_t{0},
                                 [&] { return Tabla(colCampos_, p_strTabla).lngFilas(); });
}

// Stops at the first member that fails; what earlier members loaded stays in p_Maestro, which is
// not emptied here either. Tables are loaded only for MAO: under another type they are passed over
// and do not affect the result.
bool ClsFormato::booCargar_Maestro(const QString& p_strRegistro, ColeccionDatos& p_Maestro,
                                   const QString& p_strTipoMaestro) const {
    return platform::guardedStep(QStringLiteral("Cargar Maestro"), false, [&] {
        const bool porObjeto = strNormalizar(p_strTipoMaestro) == u"MAO";
        for (const auto& e : colCampos_) {
            bool ok = true;
            if (const ClsCampo* c = e.value->campo())
                ok = c->booCargar_Maestro(p_strRegistro, 0, p_Maestro, p_strTipoMaestro);
            else if (porObjeto)
                ok = e.value->tabla()->booCargar_Maestro(p_strRegistro, p_Maestro, p_strTipoMaestro);
            if (!ok) return false;
        }
        return true;
    });
}

// Unlike in booCargar_Maestro, a failing member does not end the walk: the others are still read
// and the result is false at the end. p_Datos is emptied first, so it holds this record's values
// alone.
bool ClsFormato::booObtenerValorCampoTabla(const QString& p_strRegistro, ColeccionDatos& p_Datos) const {
    return platform::guardedStep(QStringLiteral("Llenar_Campo_Tabla "), false, [&] {
        p_Datos.clear();
        bool ok = true;
        for (const auto& e : colCampos_) {
            if (const ClsCampo* c = e.value->campo()) {
                if (!c->booLlenarColeccion(p_strRegistro, 0, p_Datos)) ok = false;
            } else if (!e.value->tabla()->booObtenerValorCampo(p_strRegistro, p_Datos)) {
                ok = false;
            }
        }
        return ok;
    });
}

// Same walk as booObtenerValorCampoTabla, but p_Datos is not emptied, so entries from earlier
// calls remain.
bool ClsFormato::booFTO_CamposValoresCOL(const QString& p_strRegistro, ListaEntradas& p_Datos) const {
    return platform::guardedStep(QStringLiteral("FTO_Campos ValoresCOL "), false, [&] {
        bool ok = true;
        for (const auto& e : colCampos_) {
            if (const ClsCampo* c = e.value->campo()) {
                if (!c->booFTO_CamposValoresCOL(p_strRegistro, 0, p_Datos)) ok = false;
            } else if (!e.value->tabla()->booFTO_CamposValoresCOL(p_strRegistro, p_Datos)) {
                ok = false;
            }
        }
        return ok;
    });
}

// The mode picks where a field's value comes from: MAC by counter, COL by position, MAO by object
// and property, and another text the default value. Pieces are appended in member order, which is
// what puts each value in its place.
QString ClsFormato::strConstruirRegistro(const ColeccionDatos& p_Datos, const QString& p_strModo) const {
    const QString modo = strNormalizar(p_strModo);
    QString registro;
    // Reserving only saves reallocations, so a length that cannot be worked out falls back to 0
    // silently.
    registro.reserve(platform::guardedStepSilent(std::int32_t{0}, [&] { return lnglongitud(); }));
    bool fallo = false;
    std::int32_t posicion = 0;
    for (const auto& e : colCampos_) {
        // Counts from 1 and includes tables: with a field, a table and a field, the last one is
        // read as position 3. It is raised outside the guarded step, so a failing member still
        // uses up its number.
        ++posicion;
        // A member that fails is reported; the others are still built, so
        // that every missing value is named in one run.
        const bool ok = platform::guardedStep(QStringLiteral("Construir Registro"), false, [&] {
            if (const ClsCampo* c = e.value->campo()) {
                if (modo == u"MAC")
                    registro += c->strValorFichero_PorContador(p_Datos);
                else if (modo == u"COL")
                    registro += c->strValorFichero_Col(p_Datos, posicion);
                else if (modo == u"MAO")
                    registro += c->strValorFichero_PorObjetoyPropiedad(p_Datos);
                else
                    registro += c->strValorFichero_ValDefect();
            } else {
                registro += e.value->tabla()->strValorFichero(p_Datos, modo);
            }
            return true;
        });
        if (!ok) fallo = true;
    }
    // One missing piece would move the later values to the left, so a record with a failed member
    // is dropped whole.
    return fallo ? QString() : registro;
}

// The third parameter has no name because its value is not used. An exception gives false
// silently, so false alone does not prove that p_Errores has an entry.
bool ClsFormato::booValidarCampo(const ColeccionTextos& p_Datos, ListaEntradas& p_Errores, const QString&) const {
    // The check reads the description only, so the format's own field of
    // that name and a new field give the same answer.
    return platform::guardedStepSilent(false, [&] { return ClsCampo::booValidarCampo(p_Datos, p_Errores); });
}

bool ClsFormato::booMedidasValidas() const {
    const QString titulo = QStringLiteral("Longitud Inicial Campo");
    const QString formato = QStringLiteral(" del formato '") + strNombre_ + QStringLiteral("' ");
    // 64-bit sums with an early stop: no 32-bit length can wrap before the
    // bound is seen, however many rows a table announces.
    qint64 caracteres = 0;
    // Fields are counted once per row: a table with fields of 5 and 10 characters and 20 rows adds
    // 40 places here and 15 * 20 = 300 characters to the other sum.
    qint64 plazas = 0;
    for (const auto& e : colCampos_) {
        if (const ClsCampo* c = e.value->campo()) {
            // A negative length would lower the sum and could hide a format that is too long.
            if (c->lngLongRealCampo() < 0) {
                platform::showInformation(titulo, QStringLiteral("El campo '") + c->strNombreCampo() + u'\'' + formato +
                                                      QStringLiteral("tiene una longitud negativa."));
                return false;
            }
            caracteres += c->lngLongRealCampo();
            plazas += 1;
        } else {
            const clsTabla& t = *e.value->tabla();
            if (t.lngFilas() < 0) {
                platform::showInformation(titulo, QStringLiteral("La tabla '") + t.strNombre() + u'\'' + formato +
                                                      QStringLiteral("tiene un número de filas negativo."));
                return false;
            }
            qint64 fila = 0;
            for (const auto& f : t.colCampos()) {
                if (f.value->lngLongRealCampo() < 0) {
                    platform::showInformation(titulo, QStringLiteral("El campo '") + f.value->strNombreCampo() + u'\'' +
                                                          formato + QStringLiteral("tiene una longitud negativa."));
                    return false;
                }
                fila += f.value->lngLongRealCampo();
            }
            caracteres += fila * t.lngFilas();
            plazas += qint64(t.lngCampos()) * t.lngFilas();
        }
    }
    if (caracteres > kMaxLongitudRegistro) {
        platform::showInformation(titulo, QStringLiteral("El formato '") + strNombre_ + QStringLiteral("' ocupa ") +
                                              QString::number(caracteres) +
                                              QStringLiteral(" caracteres; un registro no puede pasar de ") +
                                              QString::number(kMaxLongitudRegistro) + u'.');
        return false;
    }
    // Needed besides the character limit, since fields of length 0 add no characters but still
    // take a place each. A format that exactly reaches either limit is accepted.
    if (plazas > kMaxCamposRegistro) {
        platform::showInformation(titulo, QStringLiteral("El formato '") + strNombre_ + QStringLiteral("' tiene ") +
                                              QString::number(plazas) +
                                              QStringLiteral(" campos contando cada fila de sus tablas; un registro "
                                                             "no puede tener más de ") +
                                              QString::number(kMaxCamposRegistro) + u'.');
        return false;
    }
    return true;
}

bool ClsFormato::booAgregar_LngIni_Campos() {
    return platform::guardedStep(QStringLiteral("Longitud Inicial Campo"), false, [&] {
        // Comes before any position is given out, so a format that is refused keeps the ones it
        // had.
        if (!booMedidasValidas()) return false;
        // Positions count from 1. The loop does not move posicion itself: it goes by reference to
        // each member, which has to leave it where the next one starts. A failure midway ends the
        // pass with the earlier members already placed.
        std::int32_t posicion = 1;
        for (auto&& e : colCampos_) {
            const bool ok = e.value->campo() ? e.value->campo()->booAgregar_LngIni_Campos(false, posicion, 0)
                                             : e.value->tabla()->booAgregar_LngIni_Campos(posicion);
            if (!ok) return false;
        }
        return true;
    });
}

void ClsFormato::AgregarCampoTabla(const QString& p_strTabla, const ColeccionTextos& p_Datos,
                                   std::int16_t& p_intRestantes) {
    const bool ok = platform::guardedStep(QStringLiteral("Agregar Tabla_Campo "), false, [&] {
        auto* m = colCampos_.find(p_strTabla);
        if (!m) throw FalloFicheros(strTextoClaveInexistente());
        clsTabla* tabla = (*m)->tabla();
        if (!tabla) throw FalloFicheros(strTextoTiposNoCoinciden());
        tabla->AgregarCampo(p_Datos, false);
        // Tells the caller how many fields the table still expects, read after AgregarCampo in
        // case adding one changes the count. A negative count is raised to 0 before the cast: -1
        // gives 0, 3 stays 3.
        p_intRestantes = static_cast<std::int16_t>(std::max(tabla->intCamposEsperados, 0));
        return true;
    });
    // A line that no table can take closes the table it was meant for.
    if (!ok) p_intRestantes = 0;
}

// Takes ownership and needs a non-null table, as its name is read at once. A table without a name
// is dropped, and one whose name is taken raises an error inside the step. The step's result is
// discarded, so the caller gets no answer either way.
void ClsFormato::AgregarTabla(std::unique_ptr<clsTabla> p_Tabla) {
    platform::guardedStep(QStringLiteral("Agregar Tabla"), false, [&] {
        const QString nombre = p_Tabla->strNombre();
        if (nombre.isEmpty()) return false;
        if (!colCampos_.add(std::move(p_Tabla), nombre)) throw FalloFicheros(strTextoClaveDuplicada());
        return true;
    });
}

bool ClsFormato::booVerificarRegistro(const QString& p_strRegistro, ColeccionTextos& p_Errores,
                                      clsInformeErrores* p_objInforme) const {
    // Findings are gathered apart from p_Errores, so that the limit applies to this record and not
    // to messages the caller already had. The list lives outside the guarded step: findings made
    // before an exception are still handed over.
    ColeccionTextos hallazgos;
    const bool pasa = platform::guardedStep(QStringLiteral("Verificar Registro"), false, [&] {
        bool ok = true;
        // The field checks cannot see a record cut short: an empty or
        // shortened value passes the digit and decimal rules, and a field
        // that is not mandatory may go missing altogether.
        const std::int32_t longitud = lnglongitud();
        if (p_strRegistro.size() < longitud) {
            hallazgos.add(QStringLiteral("El registro es más corto que su formato ") + strNombre_ +
                          QStringLiteral(": tiene ") + QString::number(p_strRegistro.size()) +
                          QStringLiteral(" caracteres y el formato ") + QString::number(longitud) + u'.');
            ok = false;
        }
        // Once there are more messages than are shown, the rest of the
        // record is not looked at.
        for (const auto& e : colCampos_) {
            // The test is for more than the limit, not for reaching it: one extra finding is
            // needed to know that there are more. With exactly kMaxMensajesVerificacion findings
            // the closing line is not added.
            if (hallazgos.count() > kMaxMensajesVerificacion) break;
            const bool campoOk =
                e.value->campo() ? e.value->campo()->booVerificarRegistro(p_strRegistro, 0, hallazgos, p_objInforme)
                                 : e.value->tabla()->booVerificarRegistro(p_strRegistro, 0, hallazgos, p_objInforme);
            if (!campoOk) ok = false;
        }
        return ok;
    });
    int n = 0;
    for (const auto& e : hallazgos) {
        if (++n > kMaxMensajesVerificacion) break;
        p_Errores.add(e.value);
    }
    // This line comes on top of the limit, so one call adds at most kMaxMensajesVerificacion + 1
    // entries to p_Errores.
    if (hallazgos.count() > kMaxMensajesVerificacion) {
        p_Errores.add(QStringLiteral("El registro tiene más errores; sólo se muestran los ") +
                      QString::number(kMaxMensajesVerificacion) + QStringLiteral(" primeros."));
    }
    return pasa;
}

void ClsFormato::EliminarErroresTipo(const QString&, ListaEntradas&) const {}

// The record matches when every direct field marked as defining the type holds its constant; one
// mismatch decides. Tables are passed over. A format without such fields gives true for any
// record, so a caller trying several formats has to mind their order.
bool ClsFormato::booIdentificarRegistro(const QString& p_strRegistro) const {
    return platform::guardedStep(QStringLiteral("Identificar Registro"), false, [&] {
        for (const auto& e : colCampos_) {
            const ClsCampo* c = e.value->campo();
            if (!c || !c->booDefineTipo()) continue;
            if (!c->booTieneSuConstante(p_strRegistro)) return false;
        }
        return true;
    });
}

}  // namespace filemgr
