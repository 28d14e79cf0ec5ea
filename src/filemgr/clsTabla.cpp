/*
 * Keeps a group of fields that repeats for a number of rows, and places, reads, checks, lists and
 * saves it. Loading comes first: AsignarPropiedades sets the name, the rows and the expected
 * fields, AgregarCampo takes the field lines while that count lasts, and booAgregar_LngIni_Campos
 * then gives the fields their positions. The methods that read or report walk the rows from 1 on
 * the outside and the fields in order on the inside, and leave the work on one value to ClsCampo.
 * Most failures become a message box and a fallback result at the method where they occur.
 */
#include "filemgr/clsTabla.h"

#include "filemgr/AjusteTexto.h"
#include "filemgr/FalloFicheros.h"
#include "common/platform/NumberText.h"

#include <limits>

namespace filemgr {

using namespace texto;

namespace {

// Throws instead of returning null, so callers run it inside a guarded step that turns the failure
// into their fallback value. The reference points into the collection, which keeps ownership of
// the field.
const ClsCampo& CampoPorNombre(const clsTabla::Campos& p_Campos, const QString& p_strCampo) {
    const auto* c = p_Campos.find(p_strCampo);
    if (!c) throw FalloFicheros(strTextoClaveInexistente());
    return **c;
}

// Totals are reckoned in 64 bits and narrowed here, so a result that does not fit throws instead
// of wrapping. 100000 rows of 30000 characters make 3000000000, above the limit of 2147483647.
std::int32_t lngAjustado(qint64 p_lngValor) {
    if (p_lngValor > std::numeric_limits<std::int32_t>::max() || p_lngValor < std::numeric_limits<std::int32_t>::min())
        throw platform::OverflowError();
    return static_cast<std::int32_t>(p_lngValor);
}

}  // namespace

void clsTabla::strNombre(const QString& p_strNombre) { strNombre_ = strNormalizar(p_strNombre); }

// Adds the real lengths, which can be wider than the declared ones. An overflow throws out of this
// method, as it has no guarded step of its own.
std::int32_t clsTabla::lngLongitudFila() const {
    qint64 total = 0;
    for (const auto& e : colCampos_) total += e.value->lngLongRealCampo();
    return lngAjustado(total);
}

// One factor is widened before multiplying, as a 32-bit product could overflow before the range
// check saw it. A row of 13 characters and 3 rows give 39.
std::int32_t clsTabla::lngLongRealTabla() const { return lngAjustado(qint64(lngLongitudFila()) * lngFilas_); }

std::int32_t clsTabla::lngLongitudCampo(const QString& p_strCampo) const {
    return platform::guardedStep(QStringLiteral("Longitud Campo"), std::int32_t{0}, [&]() -> std::int32_t {
        return CampoPorNombre(colCampos_, p_strCampo).intLongCampo();
    });
}

QString clsTabla::strExtraerCampo(const QString& p_strRegistro, const QString& p_strCampo) const {
    return platform::guardedStep(QStringLiteral("Extraer Campo"), QString(), [&] {
        const ClsCampo& campo = CampoPorNombre(colCampos_, p_strCampo);
        QString texto;
        // Each pass replaces the text of the one before. With 0 rows the loop does not run and the
        // result is empty, without a box.
        for (std::int32_t r = 1; r <= lngFilas_; ++r) texto = campo.strExtraerValor(p_strRegistro, r);
        return texto;
    });
}

// The three items are read in separate guarded steps, so a missing or unusable one shows its box
// and the others are still taken.
void clsTabla::AsignarPropiedades(const ColeccionTextos& p_Datos) {
    const QString titulo = QStringLiteral("Asignar Propiedades");
    auto item = [&](int p_intPosicion) {
        const QString* v = p_Datos.at(p_intPosicion);
        if (!v) throw FalloFicheros(strTextoPosicionInexistente());
        return *v;
    };
    platform::guardedStep(titulo, 0, [&] {
        // Reset first, so that a missing item 4, or one that gives no whole number in range,
        // leaves a table of 0 rows and not the rows of an earlier call.
        lngFilas_ = 0;
        const auto n = lngNumeroEntero(item(4), std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max());
        if (n) lngFilas_ = static_cast<std::int32_t>(*n);
        return 0;
    });
    platform::guardedStep(titulo, 0, [&] {
        strNombre(item(3));
        return 0;
    });
    platform::guardedStep(titulo, 0, [&] {
        // As many as the item's leading numeric characters say: "2 campos"
        // announces 2, a text without digits none.
        const auto n =
            platform::toWholeNumber(platform::leadingNumber(item(5)), platform::Rounding::HalfToEven,
                                    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        // Thrown before the assignment, so a count that does not fit leaves intCamposEsperados as
        // it was.
        if (!n) throw platform::OverflowError();
        intCamposEsperados = static_cast<std::int32_t>(*n);
        return 0;
    });
}

void clsTabla::AgregarCampo(const ColeccionTextos& p_Datos, bool p_booConClave) {
    if (intCamposEsperados <= 0) {
        platform::showInformation(
            QStringLiteral("Gestor Ficheros"),
            QStringLiteral("La tabla '") + strNombre_ + QStringLiteral("' ya tiene los campos que necesita."));
        return;
    }
    auto campo = std::make_unique<ClsCampo>();
    campo->AsignarPropiedades(p_Datos, p_booConClave);
    // Copied before the field is moved into the collection; after the move the pointer is empty
    // and could not be asked for its name.
    const QString nombre = campo->strNombreCampo();
    if (!colCampos_.add(std::move(campo), nombre))
        platform::showInformation(QStringLiteral("Agregar Campo"), strTextoClaveDuplicada());
    // A refused duplicate must count too, or the table would take a later line that belongs to the
    // format. With 2 fields announced and the lines C, C and D, the second C is refused and D
    // stays outside the table.
    --intCamposEsperados;
}

bool clsTabla::booAgregar_LngIni_Campos(std::int32_t& p_lngInicial) {
    // A table without fields takes no characters: the box says why, and the
    // format's other members are still placed.
    bool resultado = true;
    const bool colocada = platform::guardedStep(QStringLiteral("Longitud Inicial Campo"), false, [&] {
        // The row length must be known before any field is placed, because each field needs it to
        // reckon its positions in the later rows.
        const std::int32_t fila = lngLongitudFila();
        // A working copy: the caller's position moves only once the whole table has been placed.
        std::int32_t posicion = p_lngInicial;
        for (auto&& e : colCampos_) {
            if (!e.value->booAgregar_LngIni_Campos(true, posicion, fila)) {
                resultado = false;
                // The step itself ends normally, so no box is added here; the failure travels in
                // resultado.
                return true;
            }
        }
        const auto* primero = colCampos_.at(1);
        if (!primero) throw FalloFicheros(strTextoPosicionInexistente());
        // The end is the first field's position in row 1 plus all the rows. A table starting at 5
        // with 3 rows of 8 characters ends at 5 + 24 = 29, where the next member begins. With 0
        // rows the position stays where it was.
        p_lngInicial = lngAjustado((*primero)->lngPosicionInicial(1) + qint64(lngFilas_) * fila);
        return true;
    });
    // A table without fields has taken no characters and the pass goes on;
    // a table whose end cannot be reckoned (it would lie beyond 32 bits)
    // must fail the pass, or the next member would be placed on top of it.
    if (!colocada && !colCampos_.isEmpty()) resultado = false;
    return resultado;
}

// A field that fails marks the result, but the remaining fields and rows are still read. As empty
// rows add nothing, the place of a collection in p_Datos need not be its row number.
bool clsTabla::booObtenerValorCampo(const QString& p_strRegistro, ColeccionDatos& p_Datos) const {
    return platform::guardedStep(QStringLiteral("Valor Campo"), false, [&] {
        bool ok = true;
        for (std::int32_t r = 1; r <= lngFilas_; ++r) {
            ColeccionDatos fila;
            for (const auto& e : colCampos_)
                if (!e.value->booLlenarColeccion(p_strRegistro, r, fila)) ok = false;
            if (!fila.isEmpty()) p_Datos.add(Dato(std::move(fila)));
        }
        return ok;
    });
}

// The entries go into one flat list, row after row, with no nesting to show where a row ends.
bool clsTabla::booFTO_CamposValoresCOL(const QString& p_strRegistro, ListaEntradas& p_Datos) const {
    return platform::guardedStep(QStringLiteral("FTO CampoValoresCOL"), false, [&] {
        bool ok = true;
        for (std::int32_t r = 1; r <= lngFilas_; ++r)
            for (const auto& e : colCampos_)
                if (!e.value->booFTO_CamposValoresCOL(p_strRegistro, r, p_Datos)) ok = false;
        return ok;
    });
}

bool clsTabla::booCargar_Maestro(const QString& p_strRegistro, ColeccionDatos& p_Maestro,
                                 const QString& p_strMaestro) const {
    return platform::guardedStep(QStringLiteral("Carga Maestro"), false, [&] {
        bool ok = true;
        for (std::int32_t r = 1; r <= lngFilas_; ++r) {
            ColeccionDatos fila;
            for (const auto& e : colCampos_) {
                if (!e.value->booCargar_Maestro(p_strRegistro, r, fila, p_strMaestro)) {
                    ok = false;
                    // Ends this row only. The values gathered before the failing field are still
                    // added below, and the next row is read.
                    break;
                }
            }
            if (!fila.isEmpty()) p_Maestro.add(Dato(std::move(fila)));
        }
        return ok;
    });
}

QString clsTabla::strValorFichero(const ColeccionDatos& p_Datos, const QString& p_strModo) const {
    // Points into p_Datos, which must outlive its use below. It stays null when the table's name
    // is missing or does not hold a collection.
    const ColeccionDatos* filas = nullptr;
    platform::guardedStep(QStringLiteral("Fichero Datos"), 0, [&] {
        const Dato* d = p_Datos.find(strRecortar(strNombre_));
        if (!d) throw FalloFicheros(strTextoClaveInexistente());
        filas = d->coleccion();
        if (!filas) throw FalloFicheros(strTextoTiposNoCoinciden());
        return 0;
    });
    if (!filas) {
        platform::showInformation(QStringLiteral("Valor Fichero"), QStringLiteral("No se encuentra la Tabla '") +
                                                                       strNombre_ + QStringLiteral("' en el objeto '") +
                                                                       strNombre_ + QStringLiteral("'."));
        return QString();
    }
    // Stands in for the rows that were not supplied, so that their fields are still asked for
    // their text. With 3 rows in the table and 1 in the values, rows 2 and 3 are built from this
    // empty collection.
    const ColeccionDatos sinValores;
    QString texto;
    for (std::int32_t r = 1; r <= lngFilas_; ++r) {
        const ColeccionDatos* fila = &sinValores;
        if (filas->count() >= r) {
            fila = filas->at(r)->coleccion();
            // This throw lies outside the guarded step above, so it reaches the caller instead of
            // ending in a box here.
            if (!fila) throw FalloFicheros(strTextoTiposNoCoinciden());
        }
        for (const auto& e : colCampos_) texto += e.value->strValorFichero_PorNombre(*fila);
    }
    return texto;
}

// The row argument is ignored; rows 1 to lngFilas_ are checked.
bool clsTabla::booVerificarRegistro(const QString& p_strRegistro, std::int32_t, ColeccionTextos& p_Errores,
                                    clsInformeErrores* p_objInforme) const {
    return platform::guardedStep(QStringLiteral("Verificar Registro"), false, [&] {
        bool pasa = true;
        for (std::int32_t r = 1; r <= lngFilas_; ++r) {
            for (const auto& e : colCampos_) {
                // Tested before each field and not after each message, so a field may still take
                // the list past the limit. Messages already in p_Errores count as well, and
                // stopping early returns false.
                if (p_Errores.count() > kMaxMensajesVerificacion) return false;
                if (!e.value->booVerificarRegistro(p_strRegistro, r, p_Errores, p_objInforme)) pasa = false;
            }
        }
        return pasa;
    });
}

bool clsTabla::booLstbox_Maestro(ColeccionDatos& p_Maestro, ColeccionTextos& p_Lineas,
                                 QString& p_strObjetoActual) const {
    return platform::guardedStep(QStringLiteral("Listbox_Maestro"), false, [&] {
        bool ok = true;
        for (std::int32_t r = 1; r <= lngFilas_; ++r) {
            // The row's values: the first row collection still in the
            // master; with none left the fields find no values.
            int posicion = 0;
            // Entries with a key, or without a nested collection, are passed over; they are not
            // rows of a table.
            for (int i = 1; i <= p_Maestro.count() && !posicion; ++i)
                if (p_Maestro.keyAt(i).isEmpty() && p_Maestro.at(i)->coleccion()) posicion = i;
            ColeccionDatos sinFila;
            ColeccionDatos& fila = posicion ? *p_Maestro.at(posicion)->coleccion() : sinFila;
            for (const auto& e : colCampos_) {
                if (!e.value->booLstbox_Maestro(fila, p_Lineas, p_strObjetoActual)) {
                    ok = false;
                    break;
                }
            }
            // Removed only after its fields are done, because fila refers into the master. It goes
            // even when a field failed, or the next table row would be listed from the same
            // values.
            if (posicion) p_Maestro.removeAt(posicion);
        }
        return ok;
    });
}

void clsTabla::ObtenerInforme(ColeccionTextos& p_Lineas, std::int32_t& p_intNumero) const {
    platform::guardedRun(QStringLiteral("Obtener Informe"), [&] {
        for (std::int32_t r = 1; r <= lngFilas_; ++r)
            for (const auto& e : colCampos_) e.value->ObtenerInforme(r, p_Lineas, ++p_intNumero);
    });
}

void clsTabla::ObtenerDatosTabla(ListaDatosCampos& p_Datos, std::int32_t& p_intNumero,
                                 const QString& p_strFormato) const {
    platform::guardedRun(QStringLiteral("Obtener Informe"), [&] {
        for (std::int32_t r = 1; r <= lngFilas_; ++r) {
            for (const auto& e : colCampos_) {
                DatosCampo entrada;
                // The format's name must go in before the field adds its data, as it is the first
                // item of the entry.
                entrada.add(p_strFormato);
                e.value->ObtenerDatosCampo(++p_intNumero, r, entrada);
                p_Datos.add(std::move(entrada));
            }
        }
    });
}

bool clsTabla::booFicheroFormato(const QString& p_strFormato, const QString& p_strSeparador,
                                 ColeccionTextos& p_Lineas) const {
    return platform::guardedStep(QStringLiteral("Fichero Formato"), false, [&] {
        if (colCampos_.isEmpty()) {
            platform::showInformation(QStringLiteral("Fichero Formato"),
                                      QStringLiteral("La tabla ") + strNombre_ + QStringLiteral(" del formato ") +
                                          p_strFormato + QStringLiteral(" no tiene campos y no se puede guardar."));
            return false;
        }
        const QString b = QStringLiteral(" ");
        // The last item is the number of fields held, not the number once announced, because on
        // loading it decides how many of the following lines the table takes. The padding does no
        // harm there, as the line splitter trims each item.
        const QStringList items{
            b + strAjustarIzquierda(5, p_strFormato, false), b + strAjustarIzquierda(4, QStringLiteral("TAB"), false),
            b + strAjustarIzquierda(32, strNombre_, false), b + strAjustarDerechaSinCortar(lngFilas_, 3) + b,
            b + strAjustarDerechaSinCortar(lngCampos(), 2)};
        for (const QString& item : items) {
            // A separator inside an item would split it in two on loading and shift the items
            // after it. The items are checked before the line is added, so a refused table leaves
            // no line of its own.
            if (item.contains(p_strSeparador)) {
                platform::showInformation(QStringLiteral("Fichero Formato"),
                                          QStringLiteral("La tabla ") + strNombre_ + QStringLiteral(" del formato ") +
                                              p_strFormato + QStringLiteral(" no se puede guardar: el dato '") +
                                              strRecortar(item) + QStringLiteral("' contiene el separador '") +
                                              p_strSeparador + QStringLiteral("'."));
                return false;
            }
        }
        // The table line must come before its fields, which the loader assigns to the table by
        // their order. If a field then fails, the lines added so far stay in p_Lineas.
        p_Lineas.add(items.join(p_strSeparador));
        for (const auto& e : colCampos_)
            if (!e.value->booFicheroFormato(p_strFormato, p_strSeparador, p_Lineas)) return false;
        return true;
    });
}

}  // namespace filemgr
