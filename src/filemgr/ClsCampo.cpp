// Attributes, positions, the definition check and the viewer attributes of
// a field.
#include "filemgr/ClsCampo.h"

#include "filemgr/FalloFicheros.h"

#include <limits>

namespace filemgr {

using namespace texto;

namespace {

// ObtenerListaTipos hands these out in this order and spelling.
const char* const kTipos[] = {"TXT",  "NUM",  "NUM+-", "DEC3+-", "DEC3", "INE+",    "NE+",
                              "NNE+", "NE+-", "NNE+-", "CENT+-", "CENT", "CENT3+-", "CENT3"};

// Item `p_intPosicion` of a split line, or the item under `p_strClave`;
// FalloFicheros when it is not there.
QString strItem(const ColeccionTextos& p_Datos, bool p_booConClave, int p_intPosicion, const char* p_strClave) {
    // Both lookups give a null pointer for an absent item; turning that into an exception here
    // lets the callers use the text without checking it.
    const QString* v = p_booConClave ? p_Datos.find(QString::fromLatin1(p_strClave)) : p_Datos.at(p_intPosicion);
    if (!v) throw FalloFicheros(p_booConClave ? strTextoClaveInexistente() : strTextoPosicionInexistente());
    return *v;
}

// One step of the attribute assignment: a failure is shown and the next
// step runs.
template <typename F>
void Paso(F&& p_Paso) {
    // guardedStep has to return something, so the step yields a 0 that nobody reads. Wrapping each
    // attribute on its own keeps one bad item from stopping the ones after it.
    platform::guardedStep(QStringLiteral("Asignar Propiedades"), 0, [&] {
        p_Paso();
        return 0;
    });
}

// The empty text passes too, so callers for whom empty is an error must test it apart.
bool booTodoDigitos(const QString& p_str) {
    for (const QChar c : p_str)
        if (!booEsDigito(c)) return false;
    return true;
}

bool booSigno(QChar c) { return c == u'+' || c == u'-'; }

}  // namespace

// Fills the attributes from a split definition line, by positions 2 to 12, or from a collection
// keyed by the CPO_ names. Each attribute is its own step, so after a failure the object may hold
// a mix of new values and earlier ones: a step that sets no default first leaves its member as it
// was.
void ClsCampo::AsignarPropiedades(const ColeccionTextos& p_Datos, bool p_booConClave) {
    Paso([&] {
        // The defaults go in before the item is read, so a missing item or one that yields no
        // number leaves 0 and "K_0", not the counter of an earlier assignment. The two members
        // must change together: counter 7 goes with key "K_7".
        lngContador_ = 0;
        strClaveContador_ = QStringLiteral("K_0");
        const auto n =
            lngNumeroEntero(strItem(p_Datos, p_booConClave, 2, "CPO_CON"), std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max());
        if (n) {
            lngContador_ = static_cast<std::int32_t>(*n);
            strClaveContador_ = QStringLiteral("K_") + QString::number(lngContador_);
        }
    });
    Paso([&] { strNombreCampo_ = strNormalizar(strItem(p_Datos, p_booConClave, 3, "CPO_NOM")); });
    Paso([&] {
        strTipoCampo_ = strNormalizar(strItem(p_Datos, p_booConClave, 4, "CPO_TIP"));
        // Must follow the assignment of the type text. When the type item is missing, the
        // exception skips this call as well.
        LeerTipo();
    });
    Paso([&] {
        const auto n =
            lngNumeroEntero(strItem(p_Datos, p_booConClave, 5, "CPO_LON"), std::numeric_limits<std::int16_t>::min(),
                            std::numeric_limits<std::int16_t>::max());
        // Unlike the counter, a length that is no number or does not fit 16 bits leaves the
        // previous length standing.
        if (n) intLongCampo_ = static_cast<std::int16_t>(*n);
    });
    Paso([&] {
        strCampoCiego_ = strNormalizar(strItem(p_Datos, p_booConClave, 6, "CPO_CIE"));
        strCiegoNormalizado_ = strNormalizar(strCampoCiego_);
    });
    Paso([&] {
        // Cleared first so that a missing item ends as false; after that only "S" gives true. The
        // mandatory flag below works the same way.
        booDefineTipo_ = false;
        booDefineTipo_ = strNormalizar(strItem(p_Datos, p_booConClave, 7, "CPO_DEF")) == u"S";
    });
    Paso([&] { strCampoDescripcion_ = strItem(p_Datos, p_booConClave, 8, "CPO_DES"); });
    Paso([&] {
        booObligatorio_ = false;
        booObligatorio_ = strNormalizar(strItem(p_Datos, p_booConClave, 9, "CPO_OBL")) == u"S";
    });
    Paso([&] { strObjeto_ = strNormalizar(strItem(p_Datos, p_booConClave, 10, "CPO_OBJ")); });
    Paso([&] { strPropiedad_ = strNormalizar(strItem(p_Datos, p_booConClave, 11, "CPO_PRO")); });
    Paso([&] { strTipoVisor_ = strNormalizar(strItem(p_Datos, p_booConClave, 12, "CPO_VIS")); });
}

// Places the field at p_lngInicial and moves that variable on by the field's real length, so
// calling this for the fields in order lays them end to end: a field at 1 with length 10 leaves 11
// for the next. In a table the start is that of the first row, and p_lngLongitudFila is the
// distance between rows.
bool ClsCampo::booAgregar_LngIni_Campos(bool p_booTrue, std::int32_t& p_lngInicial, std::int32_t p_lngLongitudFila) {
    return platform::guardedStep(QStringLiteral("lngPosicionInicial"), false, [&] {
        bool ok = true;
        booEnTabla = p_booTrue;
        lngPosicionInicial_ = p_lngInicial;
        if (booEnTabla) {
            lngLongitudFila = p_lngLongitudFila;
            if (lngLongitudFila == 0) {
                // A zero row length would put all rows at the same position. The result becomes
                // false, but the start is still stored and p_lngInicial still advances.
                platform::showInformation(
                    QStringLiteral("Establecer posiciones iniciales"),
                    QStringLiteral("La longitud de la fila no puede ser 0 en un campo de una tabla."));
                ok = false;
            }
        } else {
            lngLongitudFila = 0;
        }
        // Added in 64 bits so that the overflow is seen before narrowing. When it throws,
        // p_lngInicial keeps its value and the caller gets false.
        const qint64 siguiente = qint64(p_lngInicial) + lngLongRealCampo();
        if (siguiente > std::numeric_limits<std::int32_t>::max()) throw platform::OverflowError();
        p_lngInicial = static_cast<std::int32_t>(siguiente);
        return ok;
    });
}

namespace {
void MostrarFilaNoIndicada() {
    platform::showInformation(QStringLiteral("Posición Inicial"),
                              QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."));
}
}  // namespace

// The row counts from 1 and matters only for a field in a table; elsewhere any value gives the
// stored start. A row of 0 or less shows a box and gives 0.
std::int32_t ClsCampo::lngPosicionInicial(std::int32_t p_lngFila) const {
    return platform::guardedStep(QStringLiteral("lngPosicionInicial"), std::int32_t{0}, [&]() -> std::int32_t {
        if (!booEnTabla) return lngPosicionInicial_;
        if (p_lngFila <= 0) {
            MostrarFilaNoIndicada();
            return 0;
        }
        // Row 1 is the stored start itself. With start 5 and rows of 20, row 3 gives 5 + 2 * 20 =
        // 45. The product is taken in 64 bits so that the range check sees the true value.
        const qint64 v = lngPosicionInicial_ + qint64(p_lngFila - 1) * lngLongitudFila;
        if (v > std::numeric_limits<std::int32_t>::max()) throw platform::OverflowError();
        return static_cast<std::int32_t>(v);
    });
}

// The end is start plus real length, thus one past the field's last character, and for the first
// row the same number booAgregar_LngIni_Campos passes on as the next start.
std::int32_t ClsCampo::lngPosicionFinal(std::int32_t p_lngFila) const {
    // Checked here as well as in lngPosicionInicial: without this exit, the 0 that call returns
    // would have the length added to it and look like a real end.
    if (booEnTabla && p_lngFila <= 0) {
        MostrarFilaNoIndicada();
        return 0;
    }
    const std::int32_t inicio = lngPosicionInicial(p_lngFila);
    return platform::guardedStep(QStringLiteral("lngPosicionFinal"), std::int32_t{0}, [&] {
        const qint64 v = qint64(inicio) + lngLongRealCampo();
        if (v > std::numeric_limits<std::int32_t>::max()) throw platform::OverflowError();
        return static_cast<std::int32_t>(v);
    });
}

void ClsCampo::ObtenerListaTipos(ColeccionTextos& p_Col) {
    p_Col.clear();
    for (const char* t : kTipos) p_Col.add(QString::fromLatin1(t));
}

// An error is a small collection of its own, with the field's key under "CAMPO" and the text to
// show under "MENSAJE".
void ClsCampo::AgregarErrorCampo(const QString& p_strCampo, const QString& p_strMensaje, ListaEntradas& p_Errores) {
    ColeccionTextos e;
    e.add(p_strCampo, QStringLiteral("CAMPO"));
    e.add(p_strMensaje, QStringLiteral("MENSAJE"));
    p_Errores.add(std::move(e));
}

// Checks the raw texts of a definition, keyed by the CPO_ names, and touches no attribute of the
// object. The checks collect their errors instead of stopping at the first, except the blind
// value's, which wait for the others to pass. True means an empty list; a missing key gives false
// with the list empty too, because the keys are read before any check.
bool ClsCampo::booValidarCampo(const ColeccionTextos& p_Datos, ListaEntradas& p_Errores) {
    return platform::guardedStep(QStringLiteral("Validar Campo"), false, [&] {
        p_Errores.clear();
        const QString con = strItem(p_Datos, true, 0, "CPO_CON");
        const QString nom = strItem(p_Datos, true, 0, "CPO_NOM");
        const QString tip = strItem(p_Datos, true, 0, "CPO_TIP");
        const QString lon = strItem(p_Datos, true, 0, "CPO_LON");
        const QString cie = strItem(p_Datos, true, 0, "CPO_CIE");
        // The value is not used; the call is there to fail when the key is absent.
        strItem(p_Datos, true, 0, "CPO_DEF");
        const QString pro = strItem(p_Datos, true, 0, "CPO_PRO");
        const QString obj = strItem(p_Datos, true, 0, "CPO_OBJ");
        const QString falta = QStringLiteral("Falta Dato Obligatorio");

        const QString contador = strNormalizar(con);
        // "-" and "TAB" are accepted in place of a number, so this branch is empty on purpose and
        // keeps them from the digit test.
        if (contador == u"-" || contador == u"TAB") {
        } else if (contador.isEmpty()) {
            AgregarErrorCampo(QStringLiteral("CPO_CON"), falta, p_Errores);
        } else if (!booTodoDigitos(con)) {
            AgregarErrorCampo(QStringLiteral("CPO_CON"), QStringLiteral("Dato No Numérico, Ni Guión"), p_Errores);
        }

        if (strRecortar(nom).isEmpty()) AgregarErrorCampo(QStringLiteral("CPO_NOM"), falta, p_Errores);

        const bool hayObjeto = !strRecortar(obj).isEmpty();
        const bool hayPropiedad = !strRecortar(pro).isEmpty();
        // Object and property go together: both filled or both blank. The error is put on the
        // blank one.
        if (hayPropiedad && !hayObjeto) AgregarErrorCampo(QStringLiteral("CPO_OBJ"), falta, p_Errores);
        if (hayObjeto && !hayPropiedad) AgregarErrorCampo(QStringLiteral("CPO_PRO"), falta, p_Errores);

        bool conocido = false;
        const QString clase = strClaseDeTipo(tip, &conocido);
        if (!conocido)
            AgregarErrorCampo(QStringLiteral("CPO_TIP"),
                              QStringLiteral("No se encuentra el tipo del campo '") + tip + u'\'', p_Errores);

        // A length too long for any number is long enough for every rule.
        qint64 longitud = std::numeric_limits<qint64>::max();
        // An empty length passes the digit test and counts as 0 below, so it is reported by the
        // length rules rather than as non-numeric.
        if (!booTodoDigitos(lon)) {
            AgregarErrorCampo(QStringLiteral("CPO_LON"), QStringLiteral("Dato no Numérico"), p_Errores);
        } else {
            bool ok = false;
            const qint64 n = lon.isEmpty() ? 0 : lon.toLongLong(&ok);
            if (lon.isEmpty() || ok) longitud = n;
            // The fewest characters the type's own form takes: a shorter
            // decimal or cents field cannot even hold its zero.
            const std::int32_t minimo = lngLongitudMinima(tip);
            // Only one of the two messages can appear: a type with a minimum above 1 already
            // rejects 0 through that minimum, and the zero test serves the rest.
            if (minimo > 1) {
                if (longitud < minimo)
                    AgregarErrorCampo(
                        QStringLiteral("CPO_LON"),
                        QStringLiteral("La longitud del campo no puede ser inferior a ") + QString::number(minimo),
                        p_Errores);
            } else if (longitud == 0) {
                AgregarErrorCampo(QStringLiteral("CPO_LON"), QStringLiteral("La longitud de un campo no puede ser 0"),
                                  p_Errores);
            }
        }

        // The blind value is judged by the type's class and the length, so it is looked at only
        // once both are known to be good. Empty and "FILLER" need no check.
        if (p_Errores.isEmpty()) {
            const QString ciego = strNormalizar(cie);
            if (!ciego.isEmpty() && ciego != u"FILLER") {
                const qsizetype n = ciego.size();
                const qsizetype punto = n - 4;  // "." stands fourth from the end
                // Tests for digits from `desde` to the end, skipping index `salvo`, where the
                // point stands; -1 skips none.
                auto digitosSalvo = [&](qsizetype desde, qsizetype salvo) {
                    for (qsizetype i = desde; i < n; ++i)
                        if (i != salvo && !booEsDigito(ciego[i])) return false;
                    return true;
                };
                if (clase == u"FTO_NUM") {
                    if (!booTodoDigitos(ciego))
                        AgregarErrorCampo(QStringLiteral("CPO_CIE"), QStringLiteral("Dato no Numérico"), p_Errores);
                } else if (clase == u"FTO_NUM+-") {
                    if (!(n >= 2 && booSigno(ciego[0]) && digitosSalvo(1, -1)))
                        AgregarErrorCampo(QStringLiteral("CPO_CIE"), QStringLiteral("Dato no Numérico con signo"),
                                          p_Errores);
                } else if (clase == u"FTO_DEC3") {
                    // A sign, any number of digits, a point and three digits. "+12.345" has 7
                    // characters, so the point must be at 3; the shortest form, "+.345", has it at
                    // 1. Testing `punto` first keeps the indexing within the text.
                    if (!(punto >= 1 && booSigno(ciego[0]) && ciego[punto] == u'.' && digitosSalvo(1, punto)))
                        AgregarErrorCampo(QStringLiteral("CPO_CIE"), QStringLiteral("Dato no Numérico con 3 decimales"),
                                          p_Errores);
                } else if (clase == u"FTO_DEC3+") {
                    // The same form without the sign, so the point may even be at 0, as in ".345".
                    if (!(punto >= 0 && ciego[punto] == u'.' && digitosSalvo(0, punto)))
                        AgregarErrorCampo(QStringLiteral("CPO_CIE"), QStringLiteral("Dato no Numérico con 3 decimales"),
                                          p_Errores);
                }
                // Applies to all classes, so a value of the wrong form that is also too long gives
                // two errors.
                if (longitud < n)
                    AgregarErrorCampo(
                        QStringLiteral("CPO_CIE"),
                        QStringLiteral("La longitud del valor ciego no puede superar la longitud del campo"),
                        p_Errores);
            }
        }
        return p_Errores.isEmpty();
    });
}

// Splits the viewer text at its commas and adds the words to the collection, which is not emptied
// first. A comma closes each word: "OCULTO,FILLER," gives both, and an empty word, as in ",,", is
// skipped.
void ClsCampo::ObtenerAtributosTipoVisor(ColeccionTextos& p_colAtributos) const {
    QString resto = strNormalizar(strTipoVisor_);
    qsizetype coma;
    while ((coma = resto.indexOf(u',')) >= 0) {
        const QString palabra = strRecortar(resto.left(coma));
        // The word is its own key, which is what lets booTieneAtributo find it by name. A repeated
        // word is shown in a box and the loop goes on with the rest.
        if (!palabra.isEmpty() && !p_colAtributos.add(palabra, palabra)) {
            platform::showInformation(
                QStringLiteral("Obtener Atributos Tipo Visor"),
                strTextoClaveDuplicada() + u'\n' + strNombreCampo_ + u'(' + strTipoVisor_ + u'|' + palabra + u')');
        }
        resto = strRecortar(resto.mid(coma + 1));
    }
}

bool ClsCampo::booTieneAtributo(const ColeccionTextos& p_colAtributos, const QString& p_strAtributo) {
    return p_colAtributos.contains(p_strAtributo);
}

// Any one of the three words rules the field out, and so does a failure, through the false
// fallback. The viewer text is split anew at each call, so a repeated word shows its box each
// time.
bool ClsCampo::booImportable() const {
    return platform::guardedStep(QStringLiteral("booImportable"), false, [&] {
        ColeccionTextos atributos;
        ObtenerAtributosTipoVisor(atributos);
        return !(booTieneAtributo(atributos, QStringLiteral("FILLER")) ||
                 booTieneAtributo(atributos, QStringLiteral("OCULTO")) ||
                 booTieneAtributo(atributos, QStringLiteral("IMPORTACION_OCULTO")));
    });
}

}  // namespace filemgr
