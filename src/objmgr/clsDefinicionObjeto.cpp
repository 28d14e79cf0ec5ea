/*
 * Reads the dictionary rows of one object, builds instances of it with their default values, and
 * writes an instance's values as text for PAN, for FIC and for the box table. Rows must first be
 * loaded with booCargarPropiedad, which keys them by colCAMPO. A row's colTIPO settles how a value
 * is held in memory, while colTIPO_DATO settles how it is written. The walks over the whole
 * definition read rows by position through lectura, which keeps the parsed columns in lecturas_,
 * while the getters look a row up by name. Const methods change lecturas_ and claves_, so even two
 * reading calls share state.
 */
#include "objmgr/clsDefinicionObjeto.h"

#include "common/FuncConversionYColecciones.h"
#include "objmgr/FalloObjetos.h"
#include "common/platform/NumberText.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace objmgr {

using namespace FuncConversionYColecciones;
using platform::Currency;
using platform::MemoryType;
using platform::Rounding;
using platform::Value;

namespace {

QString strTextoNoEsNumero(const QString& p_strTexto) {
    return QStringLiteral("No coinciden los tipos: '%1' no es un número entero.").arg(p_strTexto);
}

// Shown when a text does read as a number but the number does not fit the type it is wanted in; a
// text that is no number gets strTextoNoEsNumero in lngColumna.
const QString kDesbordamiento = QStringLiteral("Desbordamiento");

// A value read as an amount; only numbers are amounts.
Currency comoCurrency(const Value& v) {
    if (const auto* c = std::get_if<Currency>(&v)) return *c;
    if (const auto* l = std::get_if<std::int32_t>(&v)) return Currency::fromInteger(*l);
    // A text ends here even when it reads as a number, and so does a truth value. The guarded step
    // of the form that asked catches the failure and shows its text.
    throw FalloObjetos(
        QStringLiteral("No coinciden los tipos: el valor '%1' no es un importe.").arg(strValorComoTexto(v)));
}

// A value read as a truth value.
bool comoVerdad(const Value& v) {
    // For numbers anything other than 0 is true, negatives included. A text is refused, even "S".
    if (const auto* b = std::get_if<bool>(&v)) return *b;
    if (const auto* l = std::get_if<std::int32_t>(&v)) return *l != 0;
    if (const auto* c = std::get_if<Currency>(&v)) return !c->isZero();
    throw FalloObjetos(
        QStringLiteral("No coinciden los tipos: el valor '%1' no es un valor lógico.").arg(strValorComoTexto(v)));
}

// Whether a value counts as 0 for the "empty when 0" forms. A text counts
// as 0 when it is blank or reads as the number 0.
bool esCero(const Value& v) {
    if (const auto* l = std::get_if<std::int32_t>(&v)) return *l == 0;
    if (const auto* c = std::get_if<Currency>(&v)) return c->isZero();
    if (const auto* b = std::get_if<bool>(&v)) return !*b;
    // The three tests above leave the text as the remaining case. A new alternative in Value would
    // make std::get throw here, so it needs its own test first.
    const QString t = platform::trimBlanks(std::get<QString>(v));
    if (t.isEmpty()) return true;
    const auto n = platform::parseNumber(t);
    if (!n) return false;
    // The number is rounded to an amount before the test, so one too small to survive the rounding
    // counts as 0. One too large for an amount gives no value and counts as not 0.
    const auto c = platform::toCurrency(*n, Rounding::HalfToEven);
    return c && c->isZero();
}

// A code written with `digitos` digits, zeros in front ("00007").
QString strCodigoConCeros(const Value& v, std::int32_t digitos) {
    // Stays empty when the value has no number to offer. 64 bits are used so that the lowest
    // 32-bit value can change sign below without overflowing.
    std::optional<std::int64_t> numero;
    if (const auto* l = std::get_if<std::int32_t>(&v))
        numero = *l;
    else if (const auto* c = std::get_if<Currency>(&v))
        numero = c->toInteger(Rounding::HalfAwayFromZero);
    else if (const auto* s = std::get_if<QString>(&v)) {
        if (const auto n = platform::parseNumber(*s)) numero = platform::toWholeNumber(*n, Rounding::HalfAwayFromZero);
    }
    // Truth values, and texts that are not numbers or do not fit, come out as they are, without
    // zeros in front.
    if (!numero) return platform::trimBlanks(strValorComoTexto(v));
    const bool negativo = *numero < 0;
    // The sign is kept out of the padding: with 5 digits, 7 gives "00007" and -7 gives "-00007",
    // six characters. A longer number is not cut, so 123456 stays whole. A negative width is taken
    // as 0 and adds nothing.
    QString digitosTexto = QString::number(negativo ? -*numero : *numero).rightJustified(std::max(digitos, 0), u'0');
    return negativo ? u'-' + digitosTexto : digitosTexto;
}

// The date a value holds, normalised "DD-MM-YYYY", or the empty text. A
// text of eight digits is the exchange-file form, year first, which is what
// the print module loads out of its data file; read day first, 20040307
// would become the 20th of April of the year 307. Only when it is no date
// year first is it read day first, as a date typed without separators.
QString strFechaDeValor(const Value& v) {
    const QString texto = platform::trimBlanks(strValorComoTexto(v));
    if (texto.size() == 8 && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        // The pieces are put in day, month, year order for strNormalizarFecha: "20040307" is
        // passed as "07-03-2004".
        const QString anyoPrimero = strNormalizarFecha(texto.mid(6, 2) + u'-' + texto.mid(4, 2) + u'-' + texto.left(4));
        // The year that comes back must be the four digits that went in. If the normaliser took
        // the pieces another way, the result is dropped and the text goes on to the day-first
        // reading.
        if (!anyoPrimero.isEmpty() && anyoPrimero.right(4) == texto.left(4)) return anyoPrimero;
    }
    return strNormalizarFecha(texto);
}

// A column's text trimmed of blanks, shared when it has none at its ends
// (nearly every column): the readings of a row are asked for once per
// property of every return.
QString strRecortado(const QString& p_strTexto) {
    // The empty test must come first, since front and back need at least one character. Returning
    // the text itself shares its buffer instead of making a new one.
    if (p_strTexto.isEmpty() || (p_strTexto.front() != u' ' && p_strTexto.back() != u' ')) return p_strTexto;
    return platform::trimBlanks(p_strTexto);
}

// A position the row does not hold reads as an empty column. The reference points into the row, or
// to the static empty text, so it must not outlive the row.
const QString& strCelda(const FilaPropiedad& p_Fila, int p_intColumna) {
    static const QString kVacia;
    const QString* t = p_Fila.at(p_intColumna);
    return t ? *t : kVacia;
}

// Expects the "DD-MM-YYYY" that strFechaDeValor gives and cuts by position without checking:
// "07-03-2004" becomes "20040307". The empty text stays empty.
QString strFechaAAAAMMDDDeNormalizada(const QString& f) {
    return f.isEmpty() ? QString() : f.mid(6, 4) + f.mid(3, 2) + f.left(2);
}

// Forms that are numbers give "0" in a file when they come out empty.
bool esTipoNumericoFIC(const QString& tipo) {
    // The comparison is exact, so the type must arrive trimmed and in upper case. FECHA, LOGICO
    // and the text types are left out and stay empty when they have no value.
    return tipo == QLatin1String("IMPORTE") || tipo == QLatin1String("ENTERO_EDIT") || tipo == QLatin1String("REAL") ||
           tipo == QLatin1String("PORCENTAJE") || tipo == QLatin1String("ENTERO") || tipo == QLatin1String("CODIGO");
}

}  // namespace

// ---------------------------------------------------------------- reading

const FilaPropiedad* clsDefinicionObjeto::fila(const QString& p_strPropiedad, const QString& p_strTitulo) const {
    // Shows the box itself when the property is missing, so callers just test for null and return
    // a neutral value. The pointer is into Propiedades and is good while that collection is not
    // changed.
    const FilaPropiedad* f = Propiedades.find(p_strPropiedad);
    if (!f) platform::showInformation(p_strTitulo, strTextoPropiedadNoEncontrada(p_strPropiedad, strNombre));
    return f;
}

// Gives the column as the dictionary holds it, with its blanks and its case, which is what a
// description needs. Codes go through strColumnaMayusculas instead.
QString clsDefinicionObjeto::strColumna(const QString& p_strPropiedad, int p_intColumna,
                                        const QString& p_strTitulo) const {
    const FilaPropiedad* f = fila(p_strPropiedad, p_strTitulo);
    return f ? f->valueAt(p_intColumna) : QString();
}

QString clsDefinicionObjeto::strColumnaMayusculas(const QString& p_strPropiedad, int p_intColumna,
                                                  const QString& p_strTitulo) const {
    const FilaPropiedad* f = fila(p_strPropiedad, p_strTitulo);
    return f ? strColumnaMayusculas(*f, p_intColumna) : QString();
}

// Trimming and upper-casing here is what lets the rest of the code compare codes with plain
// literals such as "S" or "IMPORTE".
QString clsDefinicionObjeto::strColumnaMayusculas(const FilaPropiedad& p_Fila, int p_intColumna) {
    return platform::upperCase(strRecortado(strCelda(p_Fila, p_intColumna)));
}

// The 0 for a missing property looks the same to the caller as a column holding 0; the box is the
// one difference.
std::int32_t clsDefinicionObjeto::lngColumna(const QString& p_strPropiedad, int p_intColumna,
                                             const QString& p_strTitulo, bool p_booVacioEsCero) const {
    const FilaPropiedad* f = fila(p_strPropiedad, p_strTitulo);
    return f ? lngColumna(*f, p_intColumna, p_strTitulo, p_booVacioEsCero) : 0;
}

namespace {

// A number column read without a box: nullopt for a text that is no whole
// number of 32 bits (the reading with a box then says which).
std::optional<std::int32_t> lngNumeroDeTexto(const QString& p_strTexto, bool p_booVacioEsCero) {
    // With p_booVacioEsCero an empty column is a plain 0. Without it the empty text is handed to
    // parseNumber like any other.
    const QString texto = strRecortado(p_strTexto);
    if (texto.isEmpty() && p_booVacioEsCero) return 0;
    const auto numero = platform::parseNumber(texto);
    if (!numero) return std::nullopt;
    // The limits are given to the conversion so that a number outside 32 bits comes back empty and
    // the cast below cannot lose digits. Halves go to the even neighbour: 2.5 gives 2 and 3.5
    // gives 4.
    const auto v = platform::toWholeNumber(*numero, Rounding::HalfToEven, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max());
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

// A reading kept with the text it came from is the reading of any row
// that holds that text: the row's own (shared) text is known at a glance,
// and the others (empty columns, short codes) are compared.
bool booMismoTexto(const QString& p_strA, const QString& p_strB) {
    // Equal buffers settle the question without reading a character. That is the usual case
    // because lectura keeps a copy of the row's own QString, which shares its buffer until one of
    // them changes.
    return p_strA.size() == p_strB.size() && (p_strA.constData() == p_strB.constData() || p_strA == p_strB);
}

}  // namespace

std::int32_t clsDefinicionObjeto::lngColumna(const FilaPropiedad& p_Fila, int p_intColumna, const QString& p_strTitulo,
                                             bool p_booVacioEsCero) {
    // The quiet reading is tried first. If it fails, the text is parsed again just to choose the
    // box: 3000000000 is a number outside 32 bits and shows the overflow text, while "AB" shows
    // that it is no whole number. Both give 0.
    if (const auto n = lngNumeroDeTexto(strCelda(p_Fila, p_intColumna), p_booVacioEsCero)) return *n;
    const QString texto = strRecortado(strCelda(p_Fila, p_intColumna));
    const auto numero = platform::parseNumber(texto);
    platform::showInformation(p_strTitulo, numero ? kDesbordamiento : strTextoNoEsNumero(texto));
    return 0;
}

const clsDefinicionObjeto::LecturaFila& clsDefinicionObjeto::lectura(std::size_t p_intIndice,
                                                                     const FilaPropiedad& p_Fila) const {
    // Grows to the size of the whole definition at once. Callers keep references into lecturas_
    // during a walk, and growing it row by row would move the entries under them.
    if (lecturas_.size() <= p_intIndice)
        lecturas_.resize(std::max<std::size_t>(p_intIndice + 1, static_cast<std::size_t>(Propiedades.count())));
    LecturaFila& l = lecturas_[p_intIndice];
    // A new entry has empty source texts, which would match an empty column and pass for already
    // read. This flag forces the first parse of every column.
    const bool nueva = !l.booLeida;
    l.booLeida = true;
    // Tells whether a column has to be parsed again, and if so stores its present text as the new
    // source. The entry thus follows the row: a changed text, or another row at the same position,
    // is noticed on the next call.
    auto texto = [&](QString& p_strFuente, int p_intColumna) {
        const QString& actual = strCelda(p_Fila, p_intColumna);
        if (!nueva && booMismoTexto(p_strFuente, actual)) return false;
        p_strFuente = actual;
        return true;
    };
    if (texto(l.fuenteTipo, colTIPO)) {
        l.strTipo = platform::upperCase(strRecortado(l.fuenteTipo));
        l.tipoMemoria = platform::memoryTypeFromName(l.strTipo);
        // The default depends on both colTIPO and colVAL_DEF, so a change in either one discards
        // it. The flag lets it be worked out once below even when both change.
        l.booDefectoLeido = false;
    }
    if (texto(l.fuenteValorDefecto, colVAL_DEF)) l.booDefectoLeido = false;
    if (!l.booDefectoLeido) {
        // No value here means the default overflows. That outcome is kept too, without a box, and
        // booCrearObjeto shows the box when it needs the value.
        l.defecto = varValorDefectoSinAviso(p_Fila);
        l.booDefectoLeido = true;
    }
    if (texto(l.fuenteTipoDato, colTIPO_DATO)) l.strTipoDato = platform::upperCase(strRecortado(l.fuenteTipoDato));
    // Both counters are read with an empty column not taken as 0, while the box number further
    // down takes it as 0, meaning no box. A failed reading stays as nullopt, and the caller then
    // repeats it with lngColumna to show why.
    if (texto(l.fuenteContador, colCONTADOR)) l.contador = lngNumeroDeTexto(l.fuenteContador, false);
    if (texto(l.fuenteContadorAlternativo, colCONTADOR_ALTERNATIVO))
        l.contadorAlternativo = lngNumeroDeTexto(l.fuenteContadorAlternativo, false);
    if (texto(l.fuentePartida, colPARTIDA)) l.partida = lngNumeroDeTexto(l.fuentePartida, true);
    return l;
}

// Returns the empty text so that a form can hand it straight back as its result. It raises
// nothing, so an unknown type does not make the map and table methods return false.
QString clsDefinicionObjeto::strTipoDesconocido(const QString& p_strPropiedad, const QString& p_strTipo,
                                                const QString& p_strTitulo) const {
    platform::showInformation(p_strTitulo,
                              QStringLiteral("La propiedad '%1' del objeto '%2' tiene un tipo desconocido '%3'")
                                  .arg(p_strPropiedad, strNombre, p_strTipo));
    return QString();
}

// ----------------------------------------------------------- instances

bool clsDefinicionObjeto::booCrearObjeto(InstanciaObjeto& p_Objeto) const {
    return platform::guardedStep(QStringLiteral("Crear Objeto"), false, [&] {
        p_Objeto.clear();
        // Every instance of the object holds the same property names: it
        // looks them up in the key index the last instance made, and they
        // all share that one index.
        p_Objeto.shareKeysWith(claves_);
        // Sizes the instance for the full definition up front, since nearly one value per row is
        // about to be added.
        p_Objeto.reserve(Propiedades.count());
        std::size_t indice = 0;
        for (const auto& entrada : Propiedades) {
            // The walk has the row at hand: read it, rather than look it up
            // again by its name for each column.
            const LecturaFila& l = lectura(indice++, entrada.value);
            const QString& campo = strCelda(entrada.value, colCAMPO);
            // A row whose type is unknown is left out and the walk goes on, so the method can
            // return true with that property missing. A form asked for it later fails with the
            // property not found.
            if (!l.tipoMemoria) {
                platform::showInformation(QStringLiteral("Crear Objeto"),
                                          QStringLiteral("Propiedad de tipo desconocido '%1'").arg(l.strTipo));
                continue;
            }
            // When the quiet default had overflowed, varValorDefecto is called to show the box and
            // supply a 0 of the right type.
            p_Objeto.add(l.defecto ? *l.defecto : varValorDefecto(entrada.value), campo);
        }
        // Done after the fill, when the instance holds its full set of names; the next call starts
        // from this index. A failure earlier in the step leaves claves_ as it was.
        claves_.clear();
        claves_.shareKeysWith(p_Objeto);
        return true;
    });
}

bool clsDefinicionObjeto::booCargarPropiedad(const FilaPropiedad& p_Propiedad) {
    const QString campo = p_Propiedad.valueAt(colCAMPO);
    // The name is the key that the lookups depend on, so a row without a usable one is refused
    // before it reaches the collection.
    if (Propiedades.isNoKey(campo)) {
        platform::showInformation(QStringLiteral("Cargar Propiedad"),
                                  QStringLiteral("El objeto '%1' tiene una propiedad sin nombre.").arg(strNombre));
        return false;
    }
    // The add fails when the name is already loaded. The caller learns of it through the false,
    // and the box names the repeated key.
    if (!Propiedades.add(p_Propiedad, campo)) {
        platform::showInformation(QStringLiteral("Cargar Propiedad"), strTextoClaveRepetida(campo));
        return false;
    }
    return true;
}

// --------------------------------------------------------------- getters

std::int32_t clsDefinicionObjeto::lngNumero(const QString& p_strPropiedad) const {
    // This is also the width to which strValorPAN pads a CODIGO with zeros.
    return lngColumna(p_strPropiedad, colNUM, QStringLiteral("Longitud del campo"), false);
}

std::int32_t clsDefinicionObjeto::lngLongitudExterna(const QString& p_strPropiedad) const {
    return lngColumna(p_strPropiedad, colLON_EXT, QStringLiteral("Longitud externa del campo"), false);
}

std::int32_t clsDefinicionObjeto::lngLongitudSalida(const QString& p_strPropiedad) const {
    return lngColumna(p_strPropiedad, colLON_SAL, QStringLiteral("Longitud salida del campo"), false);
}

std::int32_t clsDefinicionObjeto::lngContador(const QString& p_strPropiedad) const {
    return lngColumna(p_strPropiedad, colCONTADOR, QStringLiteral("Contador"), false);
}

std::int32_t clsDefinicionObjeto::lngContadorAlternativo(const QString& p_strPropiedad) const {
    return lngColumna(p_strPropiedad, colCONTADOR_ALTERNATIVO, QStringLiteral("Contador"), false);
}

QString clsDefinicionObjeto::strTipoMemoria(const QString& p_strPropiedad) const {
    return strColumnaMayusculas(p_strPropiedad, colTIPO, QStringLiteral("Tipo Memoria"));
}

QString clsDefinicionObjeto::strTipoDato(const QString& p_strPropiedad) const {
    // The form methods compare this result with literals, so it has to come trimmed and in upper
    // case.
    return strColumnaMayusculas(p_strPropiedad, colTIPO_DATO, QStringLiteral("Tipo Dato"));
}

QString clsDefinicionObjeto::strTipoExterno(const QString& p_strPropiedad) const {
    return strColumnaMayusculas(p_strPropiedad, colTIPO_EXT, QStringLiteral("Tipo Externo"));
}

QString clsDefinicionObjeto::strTipoSalida(const QString& p_strPropiedad) const {
    return strColumnaMayusculas(p_strPropiedad, colTIPO_SAL, QStringLiteral("Tipo Salida"));
}

QString clsDefinicionObjeto::strModalidad(const QString& p_strPropiedad) const {
    return strColumnaMayusculas(p_strPropiedad, colMODALIDAD, QStringLiteral("Modalidad"));
}

QString clsDefinicionObjeto::strTag(const QString& p_strPropiedad) const {
    return strColumnaMayusculas(p_strPropiedad, colTAG, QStringLiteral("Tag"));
}

QString clsDefinicionObjeto::strPropiedad(std::int16_t p_intNdx) const {
    // A position outside the definition gives null, which ends in a box and the empty text. The
    // name of a valid one is returned trimmed and in upper case, so it can differ from the
    // spelling that keys the row.
    const FilaPropiedad* f = Propiedades.at(p_intNdx);
    if (!f) {
        platform::showInformation(
            QStringLiteral("Propiedad"),
            QStringLiteral("El objeto '%1' no tiene propiedad en la posición %2.").arg(strNombre).arg(p_intNdx));
        return QString();
    }
    return platform::upperCase(platform::trimBlanks(f->valueAt(colCAMPO)));
}

bool clsDefinicionObjeto::booObligatorio(const QString& p_strPropiedad) const {
    // Just "S" counts, once trimmed and upper-cased. An empty column or a missing property
    // therefore reads as not obligatory.
    return strColumnaMayusculas(p_strPropiedad, colOBLIGATORIO, QStringLiteral("Obligatorio")) == QLatin1String("S");
}

bool clsDefinicionObjeto::booAdmiteNegativo(const QString& p_strPropiedad) const {
    return strColumnaMayusculas(p_strPropiedad, colADMITE_NEG, QStringLiteral("Admite Negativo")) == QLatin1String("S");
}

QString clsDefinicionObjeto::strDescripcion(const QString& p_strPropiedad, const QString& p_strIdioma) const {
    // "E", in either case and with blanks around it, picks colDES_EUS. Anything else, the empty
    // text included, falls to colDES_CAS.
    const int columna =
        platform::upperCase(platform::trimBlanks(p_strIdioma)) == QLatin1String("E") ? colDES_EUS : colDES_CAS;
    return strColumna(p_strPropiedad, columna, QStringLiteral("Descripcion"));
}

Value clsDefinicionObjeto::varValorDefecto(const QString& p_strPropiedad) const {
    const FilaPropiedad* f = fila(p_strPropiedad, QStringLiteral("Valor por defecto"));
    // With no row there is no memory type to go by, so a missing property gives an empty text even
    // if the caller expects a number.
    return f ? varValorDefecto(*f) : Value(QString());
}

std::optional<Value> clsDefinicionObjeto::varValorDefectoSinAviso(const FilaPropiedad& p_Fila) {
    const QString texto = platform::trimBlanks(strCelda(p_Fila, colVAL_DEF));
    // An unknown type becomes a value that no case matches and falls out of the switch to the
    // empty text. booCrearObjeto skips such rows before it uses their default.
    switch (platform::memoryTypeFromName(strCelda(p_Fila, colTIPO)).value_or(MemoryType(-1))) {
    case MemoryType::CUR: {
        // An empty column is a zero of the property's own type, here an amount and below a whole
        // number, so the alternative held in Value agrees with colTIPO.
        if (texto.isEmpty()) return Currency();
        const auto v = platform::toCurrency(platform::leadingNumber(texto), Rounding::HalfToEven);
        if (!v) return std::nullopt;
        return *v;
    }
    case MemoryType::LNG: {
        if (texto.isEmpty()) return std::int32_t{0};
        const auto v =
            platform::toWholeNumber(platform::leadingNumber(texto), Rounding::HalfToEven,
                                    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        if (!v) return std::nullopt;
        return static_cast<std::int32_t>(*v);
    }
    // The column is compared as written, without upper-casing. Any text but "S", and the empty
    // one, gives false.
    case MemoryType::BOO: return texto == QLatin1String("S");
    case MemoryType::STR: return texto;
    }
    return QString();
}

Value clsDefinicionObjeto::varValorDefecto(const FilaPropiedad& p_Fila) {
    if (auto v = varValorDefectoSinAviso(p_Fila)) return std::move(*v);
    // Only an amount or a whole number can overflow.
    platform::showInformation(QStringLiteral("Valor por defecto"), kDesbordamiento);
    // The replacement 0 keeps the property's memory type, so an overflowing amount still leaves an
    // amount in the instance.
    if (platform::memoryTypeFromName(strCelda(p_Fila, colTIPO)) == MemoryType::CUR) return Currency();
    return std::int32_t{0};
}

void clsDefinicionObjeto::ObtenerListaPropiedades(ListaTextos& p_Lista) const {
    p_Lista.clear();
    // Names are added without a key, in the order the rows were loaded, so the list is read by
    // position.
    for (const auto& entrada : Propiedades) p_Lista.add(entrada.value.valueAt(colCAMPO));
}

std::int32_t clsDefinicionObjeto::lngPartida(const QString& p_strPropiedad) const {
    // An empty column gives 0 without a box, and booObtenerTablaPartidas takes 0 as a property
    // that has no place in the table.
    return lngColumna(p_strPropiedad, colPARTIDA, QStringLiteral("Partida"), true);
}

bool clsDefinicionObjeto::booSubPartida(const QString& p_strPropiedad) const {
    // The mark in this column is "X", unlike the "S" of the columns read by booObligatorio and
    // booAdmiteNegativo.
    return strColumnaMayusculas(p_strPropiedad, colSUBPARTIDA, QStringLiteral("SubPartida")) == QLatin1String("X");
}

std::int16_t clsDefinicionObjeto::intDecimales(const QString& p_strPropiedad) const {
    const QString titulo = QStringLiteral("Decimales");
    const FilaPropiedad* f = fila(p_strPropiedad, titulo);
    if (!f) return 0;
    const QString texto = platform::trimBlanks(f->valueAt(colDECIMALES));
    if (texto.isEmpty()) return 0;
    const auto v =
        platform::toWholeNumber(platform::leadingNumber(texto), Rounding::HalfToEven,
                                std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    if (!v) {
        platform::showInformation(titulo, kDesbordamiento);
        return 0;
    }
    return static_cast<std::int16_t>(*v);
}

// ---------------------------------------------------------------- forms

QString clsDefinicionObjeto::strValorPAN(const QString& p_strPropiedad, const InstanciaObjeto& p_ValoresObjeto) const {
    return strValorPAN(p_strPropiedad, nullptr, p_ValoresObjeto);
}

QString clsDefinicionObjeto::strTipoDatoDe(const QString& p_strPropiedad, const QString* p_strTipoDato) const {
    // A null pointer means the type has to be looked up by name. The walks pass the one lectura
    // has already parsed, which spares a second lookup. A type passed in is used as it is, so it
    // must be trimmed and in upper case.
    return p_strTipoDato ? *p_strTipoDato : strTipoDato(p_strPropiedad);
}

QString clsDefinicionObjeto::strValorPAN(const QString& p_strPropiedad, const QString* p_strTipoDato,
                                         const InstanciaObjeto& p_ValoresObjeto) const {
    const QString titulo = QStringLiteral("Valor PAN");
    // A failure raised inside, such as a text where an amount is needed, shows a box titled with
    // this form and gives the empty text. The caller cannot tell that from a value that is empty.
    return platform::guardedStep(titulo, QString(), [&] {
        const Value* valor = p_ValoresObjeto.find(p_strPropiedad);
        if (!valor) throw FalloObjetos(strTextoPropiedadNoEncontrada(p_strPropiedad, strNombre));
        const QString tipo = strTipoDatoDe(p_strPropiedad, p_strTipoDato);
        if (tipo == QLatin1String("IMPORTE")) return strMEM_PAN_Currency(comoCurrency(*valor), true, 2, false);
        if (tipo == QLatin1String("ENTERO_EDIT")) return strMEM_PAN_Currency(comoCurrency(*valor), true, 0, false);
        if (tipo == QLatin1String("FECHA")) return strFechaDeValor(*valor);
        if (tipo == QLatin1String("REAL") || tipo == QLatin1String("PORCENTAJE"))
            return strMEM_PAN_Currency(comoCurrency(*valor), false, intDecimales(p_strPropiedad), false);
        if (tipo == QLatin1String("TEXTO") || tipo == QLatin1String("EPIGRAFE") || tipo == QLatin1String("MARCA"))
            return platform::trimBlanks(strValorComoTexto(*valor));
        if (tipo == QLatin1String("LOGICO")) return comoVerdad(*valor) ? QStringLiteral("X") : QString();
        // A zero is written in full here, so 0 with width 5 gives "00000", while ENTERO below
        // leaves a zero blank.
        if (tipo == QLatin1String("CODIGO")) return strCodigoConCeros(*valor, lngNumero(p_strPropiedad));
        if (tipo == QLatin1String("ENTERO"))
            return esCero(*valor) ? QString() : platform::trimBlanks(strValorComoTexto(*valor));
        return strTipoDesconocido(p_strPropiedad, tipo, titulo);
    });
}

QString clsDefinicionObjeto::strValorFIC(const QString& p_strPropiedad, const InstanciaObjeto& p_ValoresObjeto) const {
    return strValorFIC(p_strPropiedad, nullptr, p_ValoresObjeto);
}

QString clsDefinicionObjeto::strValorFIC(const QString& p_strPropiedad, const QString* p_strTipoDato,
                                         const InstanciaObjeto& p_ValoresObjeto) const {
    const QString titulo = QStringLiteral("Valor FIC");
    // Declared outside the guarded step so that the type is still known after a failure. It is set
    // once the value has been found, so a property missing from the instance leaves it empty and
    // the result is the empty text.
    QString tipo;
    using Texto = std::optional<QString>;
    // The optional separates a failure, which has no value, from a form that came out empty. The
    // two are handled at different places below.
    const Texto resultado = platform::guardedStep(titulo, Texto(), [&]() -> Texto {
        const Value* valor = p_ValoresObjeto.find(p_strPropiedad);
        if (!valor) throw FalloObjetos(strTextoPropiedadNoEncontrada(p_strPropiedad, strNombre));
        tipo = strTipoDatoDe(p_strPropiedad, p_strTipoDato);
        QString texto;
        // Unlike on PAN, a CODIGO goes out without zeros in front, so 7 is "7", and an ENTERO of 0
        // is written "0" instead of being left blank.
        if (tipo == QLatin1String("IMPORTE"))
            texto = strMEM_FIC_Currency(comoCurrency(*valor), 2);
        else if (tipo == QLatin1String("ENTERO_EDIT"))
            texto = strMEM_FIC_Currency(comoCurrency(*valor), 0);
        else if (tipo == QLatin1String("FECHA"))
            texto = strFechaAAAAMMDDDeNormalizada(strFechaDeValor(*valor));
        else if (tipo == QLatin1String("REAL") || tipo == QLatin1String("PORCENTAJE"))
            texto = strMEM_FIC_Currency(comoCurrency(*valor), intDecimales(p_strPropiedad));
        else if (tipo == QLatin1String("TEXTO") || tipo == QLatin1String("EPIGRAFE") || tipo == QLatin1String("MARCA"))
            texto = platform::trimBlanks(strValorComoTexto(*valor));
        else if (tipo == QLatin1String("LOGICO"))
            texto = comoVerdad(*valor) ? QStringLiteral("X") : QString();
        else if (tipo == QLatin1String("CODIGO") || tipo == QLatin1String("ENTERO"))
            texto = platform::trimBlanks(strValorComoTexto(*valor));
        else
            return strTipoDesconocido(p_strPropiedad, tipo, titulo);
        // Reached by the known types alone, since an unknown one has already returned. A CODIGO
        // held as a blank text, for example, is written "0".
        if (texto.isEmpty() && esTipoNumericoFIC(tipo)) texto = QStringLiteral("0");
        return texto;
    });
    // A failure leaves a numeric field 0, as an empty one is written.
    if (resultado) return *resultado;
    return esTipoNumericoFIC(tipo) ? QStringLiteral("0") : QString();
}

QString clsDefinicionObjeto::strValorTablaPartidas(const QString& p_strPropiedad,
                                                   const InstanciaObjeto& p_ValoresObjeto, bool p_booValorRenta) const {
    return strValorTablaPartidas(p_strPropiedad, nullptr, p_ValoresObjeto, p_booValorRenta);
}

QString clsDefinicionObjeto::strValorTablaPartidas(const QString& p_strPropiedad, const QString* p_strTipoDato,
                                                   const InstanciaObjeto& p_ValoresObjeto, bool p_booValorRenta) const {
    const QString titulo = QStringLiteral("Valor Tabla Partidas");
    return platform::guardedStep(titulo, QString(), [&] {
        const Value* valor = p_ValoresObjeto.find(p_strPropiedad);
        if (!valor) throw FalloObjetos(strTextoPropiedadNoEncontrada(p_strPropiedad, strNombre));
        const QString tipo = strTipoDatoDe(p_strPropiedad, p_strTipoDato);
        // The amount is written with two decimals and then loses the point, so 12.34 goes into the
        // table as "1234", a count of hundredths.
        if (tipo == QLatin1String("IMPORTE"))
            return strQuitarPuntoDecimal(strMEM_FIC_Currency(comoCurrency(*valor), 2));
        if (tipo == QLatin1String("ENTERO_EDIT")) return strMEM_FIC_Currency(comoCurrency(*valor), 0);
        if (tipo == QLatin1String("FECHA")) {
            // Only an eight-character text is a box date, as the box table
            // has always taken it; it comes out year first.
            if (!p_booValorRenta || platform::trimBlanks(strValorComoTexto(*valor)).size() != 8) return QString();
            return strFechaAAAAMMDDDeNormalizada(strFechaDeValor(*valor));
        }
        if (tipo == QLatin1String("REAL") || tipo == QLatin1String("PORCENTAJE")) {
            const int decimales = intDecimales(p_strPropiedad);
            // The table takes whole numbers, so the value is scaled by its decimals first: 12.5
            // with 2 decimals becomes 1250. With -1 decimals 120 becomes 12. At most one of the
            // two loops runs.
            Currency escalado = comoCurrency(*valor);
            for (int i = 0; i < decimales; ++i) escalado = escalado * std::int64_t{10};
            for (int i = 0; i > decimales; --i) escalado = escalado.dividedBy(Currency::fromInteger(10));
            return strMEM_FIC_Currency(escalado, 0);
        }
        if (tipo == QLatin1String("TEXTO") || tipo == QLatin1String("EPIGRAFE") || tipo == QLatin1String("MARCA"))
            return platform::trimBlanks(strValorComoTexto(*valor));
        // The table marks true with "1", where the other two forms use "X". False is empty, so the
        // property gets no row.
        if (tipo == QLatin1String("LOGICO")) return comoVerdad(*valor) ? QStringLiteral("1") : QString();
        // A zero comes out empty, and booObtenerTablaPartidas leaves empty values out of the
        // table.
        if (tipo == QLatin1String("CODIGO") || tipo == QLatin1String("ENTERO"))
            return esCero(*valor) ? QString() : platform::trimBlanks(strValorComoTexto(*valor));
        return strTipoDesconocido(p_strPropiedad, tipo, titulo);
    });
}

// ----------------------------------------------------------- maps, table

namespace {

// Walks the definition's properties for a value map: one entry per
// property with a counter, under "K_" and the counter.
template <typename Contador, typename Forma>
bool booLlenarMapa(const clsDefinicionObjeto& d, MapaValores& mapa, const QString& titulo, Contador&& contadorDe,
                   Forma&& forma) {
    // The map is not cleared, so what it already holds stays and its keys count as taken. False
    // means that at least one property failed, though the others were still added.
    bool correcto = true;
    std::size_t indice = 0;
    for (const auto& entrada : d.Propiedades) {
        const std::size_t i = indice++;
        const QString& campo = strCelda(entrada.value, colCAMPO);
        // The guard is placed around one property at a time so that a failure does not stop the
        // walk. Failures inside a form are caught by the form itself: they leave a substitute text
        // in the map and do not turn the result false.
        const bool booLlenada = platform::guardedRun(titulo, [&] {
            const std::int32_t contador = contadorDe(i, entrada.value);
            // A counter of 0 keeps the property out of the map and is no failure. A negative one
            // is not filtered and gives a key such as "K_-3".
            if (contador == 0) return;
            const QString clave = QStringLiteral("K_") + QString::number(contador);
            // Two properties with the same counter clash here: the second raises the repeated key,
            // and the walk then goes on with the next row.
            if (!mapa.add(forma(i, entrada.value, campo), clave)) throw FalloObjetos(strTextoClaveRepetida(clave));
        });
        if (!booLlenada) correcto = false;
    }
    return correcto;
}

}  // namespace

std::int32_t clsDefinicionObjeto::lngContadorDeFila(std::size_t p_intIndice, const FilaPropiedad& p_Fila,
                                                    bool p_booAlternativo) const {
    const LecturaFila& l = lectura(p_intIndice, p_Fila);
    const std::optional<std::int32_t>& leido = p_booAlternativo ? l.contadorAlternativo : l.contador;
    // Without a kept number the column is read once more, this time with its box. That reading
    // gives 0, so booLlenarMapa skips the property.
    if (leido) return *leido;
    return lngColumna(p_Fila, p_booAlternativo ? colCONTADOR_ALTERNATIVO : colCONTADOR, QStringLiteral("Contador"),
                      false);
}

bool clsDefinicionObjeto::booObtenerMAC_IMP(const InstanciaObjeto& p_ValoresObjeto, MapaValores& p_MAC_IMP,
                                            bool p_booUtilizarContadorAlternativo) const {
    // The type is passed as a pointer into lecturas_. It stays good for the call because lectura
    // sized that vector for the full definition at the start of the walk.
    return booLlenarMapa(
        *this, p_MAC_IMP, QStringLiteral("Obtener MAC"),
        [&](std::size_t i, const FilaPropiedad& f) {
            return lngContadorDeFila(i, f, p_booUtilizarContadorAlternativo);
        },
        [&](std::size_t i, const FilaPropiedad& filaPropiedad, const QString& campo) {
            return strValorPAN(campo, &lectura(i, filaPropiedad).strTipoDato, p_ValoresObjeto);
        });
}

bool clsDefinicionObjeto::booObtenerMAC_FIC(const InstanciaObjeto& p_ValoresObjeto, MapaValores& p_MAC_FIC,
                                            bool p_booUtilizarContadorAlternativo) const {
    // Same walk and counters as booObtenerMAC_IMP; the difference lies in strValorFIC, which puts
    // "0" where a numeric value is empty or fails to convert.
    return booLlenarMapa(
        *this, p_MAC_FIC, QStringLiteral("Obtener MAC FIC"),
        [&](std::size_t i, const FilaPropiedad& f) {
            return lngContadorDeFila(i, f, p_booUtilizarContadorAlternativo);
        },
        [&](std::size_t i, const FilaPropiedad& filaPropiedad, const QString& campo) {
            return strValorFIC(campo, &lectura(i, filaPropiedad).strTipoDato, p_ValoresObjeto);
        });
}

bool clsDefinicionObjeto::booObtenerTablaPartidas(const InstanciaObjeto& p_ValoresObjeto,
                                                  TablaPartidas& p_TablaPartidas, bool p_booTexto) const {
    bool correcto = true;
    std::size_t indice = 0;
    for (const auto& entrada : Propiedades) {
        const LecturaFila& l = lectura(indice++, entrada.value);
        const QString& campo = strCelda(entrada.value, colCAMPO);
        const bool booLeida = platform::guardedRun(QStringLiteral("Obtener Tabla de Partidas"), [&] {
            const std::int32_t partida =
                l.partida ? *l.partida : lngColumna(entrada.value, colPARTIDA, QStringLiteral("Partida"), true);
            // Negative numbers are dropped along with 0, which is stricter than the counters of
            // the maps.
            if (partida <= 0) return;
            // Without p_booTexto, properties held as text are left out. The same flag goes to
            // strValorTablaPartidas, where it also empties the dates, so they get no row either.
            if (!p_booTexto && l.strTipo == QLatin1String("STR")) return;
            const QString valor = strValorTablaPartidas(campo, &l.strTipoDato, p_ValoresObjeto, p_booTexto);
            // Leaving here before the key is used lets several properties share one box number,
            // provided that no more than one of them has a value.
            if (valor.isEmpty()) return;
            FilaTextos fila;
            fila.reserve(2);
            fila.add(QString::number(partida), QStringLiteral("PARTIDA"));
            fila.add(valor, QStringLiteral("VALOR"));
            const QString clave = QStringLiteral("K_") + QString::number(partida);
            // The box number is both the key and a column: box 15 is stored under "K_15" with "15"
            // in "PARTIDA". As with the maps, the table is not cleared first, so a key from an
            // earlier call counts as repeated.
            if (!p_TablaPartidas.add(std::move(fila), clave)) throw FalloObjetos(strTextoClaveRepetida(clave));
        });
        if (!booLeida) correcto = false;
    }
    return correcto;
}

// ------------------------------------------------------------ value text

QString strValorComoTexto(const Value& p_varValor) {
    if (const auto* l = std::get_if<std::int32_t>(&p_varValor)) return QString::number(*l);
    if (const auto* c = std::get_if<Currency>(&p_varValor)) return c->toPlainText();
    if (const auto* b = std::get_if<bool>(&p_varValor)) return strMEM_PAN_Boolean(*b);
    // What is left must be a text, returned with its blanks; the forms trim it themselves.
    // std::get throws if Value gains an alternative that is not tested above.
    return std::get<QString>(p_varValor);
}

}  // namespace objmgr
