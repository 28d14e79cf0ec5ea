// Loading the definition file, the line splitter, the format queries and
// the typed conversions of the file processor.
#include "filemgr/clsProcesadorFicheros.h"

#include "filemgr/FalloFicheros.h"
#include "common/platform/Paths.h"
#include "common/platform/TextFile.h"

#include <limits>

namespace filemgr {

using namespace texto;

namespace {

// An unfinished table when its format ends: the text has no blanks between
// its pieces, and the two places that show it spell their titles apart.
void MostrarTablaIncompleta(const QString& p_strTitulo, const QString& p_strTabla) {
    platform::showInformation(
        p_strTitulo, QStringLiteral("La tabla") + p_strTabla + QStringLiteral("no ha sido cargado correctamente"));
}

}  // namespace

// Splits in one of two ways that must give the same items: a fast path for ordinary lines, and a
// character loop for lines with control characters or a separator that is not one character long.
// A change to the rules for trimming, empty items or padding has to be made in both.
bool clsProcesadorFicheros::booFSP_COL(const QString& p_strRegistro, ColeccionTextos& p_Datos,
                                       const QString& p_strSeparador, std::int16_t p_intCampos) {
    return platform::guardedStep(QStringLiteral("FSP_COL"), false, [&] {
        // Emptied before the length test, so a refused line leaves no items of an earlier line
        // behind.
        p_Datos.clear();
        // The character counter of the format files has always been 16 bits.
        if (p_strRegistro.size() >= std::numeric_limits<std::int16_t>::max()) throw platform::OverflowError();
        // An empty or longer separator turns this off; the whole line, less its control
        // characters, then becomes a single item.
        const bool separadorSimple = p_strSeparador.size() == 1;
        // Control characters must vanish from inside an item, which cutting whole pieces cannot
        // do, so one of them is enough to send the line to the loop below.
        const bool sinControles =
            !p_strRegistro.contains(u'\t') && !p_strRegistro.contains(u'\n') && !p_strRegistro.contains(u'\r');
        if (separadorSimple && sinControles) {
            // The usual line: its items are its pieces between separators,
            // each taken out whole rather than a character at a time.
            const QStringView linea(p_strRegistro);
            qsizetype inicio = 0;
            // Each separator closes the piece that began at inicio, even an empty one: "A| B||C"
            // gives "A", "B" and "" here, and leaves "C" for the next step.
            for (qsizetype fin; (fin = linea.indexOf(p_strSeparador[0], inicio)) >= 0; inicio = fin + 1)
                p_Datos.add(strRecortar(linea.sliced(inicio, fin - inicio).toString()));
            // The test looks at the text before trimming: "A|" ends with one item, but "A| " gets
            // a second, empty one.
            if (inicio < linea.size()) p_Datos.add(strRecortar(linea.sliced(inicio).toString()));
            if (p_intCampos > 0)
                while (p_Datos.count() < p_intCampos) p_Datos.add(QString());
            return true;
        }
        QString item;
        for (const QChar c : p_strRegistro) {
            if (c == u'\t' || c == u'\n' || c == u'\r') continue;
            if (separadorSimple && c == p_strSeparador[0]) {
                p_Datos.add(strRecortar(item));
                item.clear();
            } else {
                item += c;
            }
        }
        // As in the fast path, the rest is tested untrimmed, so a tail of blanks still counts as
        // an item.
        if (!item.isEmpty()) p_Datos.add(strRecortar(item));
        if (p_intCampos > 0)
            while (p_Datos.count() < p_intCampos) p_Datos.add(QString());
        return true;
    });
}

bool clsProcesadorFicheros::booDescomponerRegistro(const QString& p_strRegistro, ColeccionTextos& p_Datos,
                                                   const QString& p_strSeparador, std::int16_t p_intCampos) {
    return platform::guardedStepSilent(false,
                                       [&] { return booFSP_COL(p_strRegistro, p_Datos, p_strSeparador, p_intCampos); });
}

bool clsProcesadorFicheros::booAgregarFormato(const QString& p_strFormato) {
    const QString titulo = QStringLiteral("Error del Formato");
    return platform::guardedStep(titulo, false, [&] {
        // The normalised name is both the format's name and its key, so names that differ only in
        // outer blanks or case collide in the test below. An empty name is refused without a box.
        const QString nombre = strNormalizar(p_strFormato);
        if (nombre.isEmpty()) return false;
        if (colFormatos_.contains(nombre)) {
            platform::showInformation(titulo, QStringLiteral("Ya hay un formato con el mismo código"));
            return false;
        }
        auto formato = std::make_unique<ClsFormato>();
        formato->strNombre(nombre);
        colFormatos_.add(std::move(formato), nombre);
        return true;
    });
}

// Builds the formats line by line, with two pieces of state carried between lines: the last format
// added, and whether a table still waits for fields. Both the formats and the remembered file name
// are dropped at the start, so a failed load leaves no earlier file on record as loaded.
bool clsProcesadorFicheros::booFormatos_Cargar(const QString& p_strFichero) {
    strFicheroFormatos.clear();
    colFormatos_.clear();
    bool fallo = false;
    bool tablaAbierta = false;
    QString strTabla;
    const bool leido = platform::guardedStep(QStringLiteral("Carga Formatos"), false, [&] {
        const auto lineas = platform::readTextLines(platform::resolvePath(p_strFichero));
        if (!lineas) throw FalloFicheros(QStringLiteral("No se puede leer el fichero '") + p_strFichero + u'\'');
        for (const QString& linea : *lineas) {
            if (fallo) break;
            if (strRecortar(linea).isEmpty()) continue;
            ColeccionTextos items;
            // Asking for 14 items pads a short line with empty ones, so the code that reads the
            // items by position finds each of them present. A refused line has already shown its
            // box.
            if (!booFSP_COL(linea, items, strSeparador_, 14)) {
                fallo = true;
                break;
            }
            const QString nombre = strNormalizar(items.valueAt(1));
            // A line without a format name is passed over, even between a table and its fields,
            // and does not count as one of them.
            if (nombre.isEmpty()) continue;

            // Only the last format is compared, which is why the lines of one format must stand
            // together. With lines for A, B and A again, the third is taken for a new format,
            // booAgregarFormato finds the name in use, and the whole load fails.
            ClsFormato* formato = colFormatos_.isEmpty() ? nullptr : colFormatos_.at(colFormatos_.count())->get();
            if (!formato || formato->strNombre() != nombre) {
                // A new format name while a table still lacks fields means that the table was cut
                // short, so the load stops before its fields could be taken from another format's
                // lines.
                if (tablaAbierta) {
                    MostrarTablaIncompleta(QStringLiteral("Preocesador Ficheros"), strTabla);
                    tablaAbierta = false;
                    fallo = true;
                    break;
                }
                if (!booAgregarFormato(items.valueAt(1))) {
                    fallo = true;
                    break;
                }
                formato = colFormatos_.at(colFormatos_.count())->get();
            }

            // The second item decides the kind of line: "TAB" stands where a field line has its
            // counter.
            if (strNormalizar(items.valueAt(2)) == u"TAB") {
                auto tabla = std::make_unique<clsTabla>();
                tabla->AsignarPropiedades(items);
                // The name is copied before the table is handed over, because tabla is null after
                // the move.
                const QString nombreTabla = tabla->strNombre();
                formato->AgregarTabla(std::move(tabla));
                // A table line without a name opens nothing, so the table
                // that was open is closed too: the lines after it are plain
                // fields of the format.
                strTabla = nombreTabla;
                tablaAbierta = !nombreTabla.isEmpty();
            } else if (tablaAbierta) {
                // AgregarCampoTabla reports here how many fields the table still lacks; the line
                // that brings this to 0 closes the table, and the next field line belongs to the
                // format itself.
                std::int16_t restantes = 0;
                formato->AgregarCampoTabla(strTabla, items, restantes);
                if (restantes <= 0) tablaAbierta = false;
            } else {
                formato->booAgregarCampo(items, false);
            }
        }
        // The last table has no following format name to reveal that it is short, so the end of
        // the file needs its own test.
        if (!fallo && tablaAbierta) {
            MostrarTablaIncompleta(QStringLiteral("Procesador Ficheros"), strTabla);
            fallo = true;
        }
        // Positions are worked out once all lines are in, and one format that cannot be laid out
        // refuses the whole file.
        if (!fallo) {
            for (auto&& e : colFormatos_) {
                if (!e.value->booAgregar_LngIni_Campos()) {
                    fallo = true;
                    break;
                }
            }
        }
        // This true says only that nothing was thrown; faults found on the way are carried by
        // fallo, and both are joined below.
        return true;
    });
    if (!leido) fallo = true;
    // A refused file leaves no formats behind: what it had added so far
    // (a field of millions of places, say) is nothing to build records from.
    if (fallo)
        colFormatos_.clear();
    else
        strFicheroFormatos = p_strFichero;
    return !fallo;
}

const ClsFormato& clsProcesadorFicheros::FormatoPorNombre(const QString& p_strFormato) const {
    const auto* f = colFormatos_.find(p_strFormato);
    // The throw is meant for the guarded step of the calling query, which shows it under that
    // query's own title and answers 0.
    if (!f) throw FalloFicheros(strTextoClaveInexistente());
    return **f;
}

const ClsFormato* clsProcesadorFicheros::objFormato(const QString& p_strRegistro) const {
    return platform::guardedStep(QStringLiteral("objFormato"), static_cast<const ClsFormato*>(nullptr),
                                 [&]() -> const ClsFormato* {
                                     // The order of loading decides: when two formats accept the
                                     // same record, the one loaded first wins.
                                     for (const auto& e : colFormatos_)
                                         if (e.value->booIdentificarRegistro(p_strRegistro)) return e.value.get();
                                     return nullptr;
                                 });
}

QString clsProcesadorFicheros::strFormato(const QString& p_strReg) const {
    return platform::guardedStepSilent(QString(), [&] {
        const ClsFormato* f = objFormato(p_strReg);
        return f ? f->strNombre() : QString();
    });
}

QString clsProcesadorFicheros::strNombreFormato(std::int16_t p_intFormato) const {
    // Positions count from 1; one with no format gives a null pointer and so the empty text, with
    // no guard and no box.
    const auto* f = colFormatos_.at(p_intFormato);
    return f ? (*f)->strNombre() : QString();
}

std::int32_t clsProcesadorFicheros::lngLongitudCampo(const QString& p_strFormato, const QString& p_strTabla,
                                                     const QString& p_strCampo) const {
    return platform::guardedStep(QStringLiteral("Longitud Campo"), std::int32_t{0}, [&] {
        return FormatoPorNombre(p_strFormato).lngLongitudCampo(p_strTabla, p_strCampo);
    });
}

std::int32_t clsProcesadorFicheros::lngContadorCampo(const QString& p_strFormato, const QString& p_strCampo) const {
    return platform::guardedStep(QStringLiteral("Contador Campo"), std::int32_t{0},
                                 [&] { return FormatoPorNombre(p_strFormato).lngContadorCampo(p_strCampo); });
}

std::int32_t clsProcesadorFicheros::lngNumFilasTabla(const QString& p_strFormato, const QString& p_strTabla) const {
    // An empty name gets a box of its own here, before the lookup could report it as a missing
    // key.
    if (p_strFormato.isEmpty()) {
        platform::showInformation(QStringLiteral("Número Filas Tabla"), QStringLiteral("Nombre de Formato vácio"));
        return 0;
    }
    return platform::guardedStep(QStringLiteral("Número Filas Tabla "), std::int32_t{0},
                                 [&] { return FormatoPorNombre(p_strFormato).lngNumFilasTabla(p_strTabla); });
}

void clsProcesadorFicheros::ListaTiposDeCampo(ColeccionTextos& p_Col) const { ClsCampo::ObtenerListaTipos(p_Col); }

bool clsProcesadorFicheros::booValidarCampo(const ColeccionTextos& p_Datos, ListaEntradas& p_Errores,
                                            const QString& p_strCampo) const {
    return platform::guardedStepSilent(false, [&] {
        // A description without "FOR_NOM" is answered like an unknown format: false, with nothing
        // added to p_Errores.
        const QString* formato = p_Datos.find(QStringLiteral("FOR_NOM"));
        if (!formato) return false;
        const auto* f = colFormatos_.find(strRecortar(*formato));
        if (!f) return false;
        return (*f)->booValidarCampo(p_Datos, p_Errores, p_strCampo);
    });
}

QString clsProcesadorFicheros::strCUR_FIC(platform::Currency p_curValor, std::int16_t p_intDecimal,
                                          const QString& p_strSeparadorDecimales, bool) const {
    return platform::guardedStep(QStringLiteral("strCUR_FIC"), QString(), [&] {
        if (p_intDecimal < 0) throw FalloFicheros(strTextoArgumentoNoValido());
        const bool negativo = p_curValor.isNegative();
        // Digits are made from the amount without its sign, and the sign is put back last. For
        // -12.345 with two decimals and "," this gives "12.35", then "12,35", then "-12,35".
        const platform::Currency absoluto = negativo ? -p_curValor : p_curValor;
        // An amount has four decimals: beyond them the digits are zeros.
        QString texto =
            absoluto.toFixedText(std::min<int>(p_intDecimal, 4), u'.', platform::Rounding::HalfAwayFromZero);
        // With six decimals, 1.5 becomes "1.5000" and then "1.500000".
        if (p_intDecimal > 4) texto += QString(p_intDecimal - 4, u'0');
        const QChar punto = p_strSeparadorDecimales.isEmpty() ? QChar(u'.') : p_strSeparadorDecimales[0];
        // Text without decimals has no point to replace, so one is added at the end. Otherwise the
        // point sits just before the last p_intDecimal digits: in "12.35" that is index 5 - 2 - 1
        // = 2.
        if (p_intDecimal == 0)
            texto += punto;
        else
            texto[texto.size() - p_intDecimal - 1] = punto;
        if (negativo) texto.prepend(u'-');
        return texto;
    });
}

QString clsProcesadorFicheros::strLNG_FIC(std::int32_t p_lngValor) const { return QString::number(p_lngValor); }

QString clsProcesadorFicheros::strBOO_FIC_SN(bool p_booValor) const {
    return p_booValor ? QStringLiteral("S") : QStringLiteral("N");
}

QString clsProcesadorFicheros::strBOO_FIC_X(bool p_booValor) const {
    return p_booValor ? QStringLiteral("X") : QStringLiteral(" ");
}

namespace {

// "[+-]digits" as a whole number; FalloFicheros for anything else.
qint64 lngEnteroConSigno(const QString& p_str) {
    qsizetype i = 0;
    bool negativo = false;
    if (i < p_str.size() && (p_str[i] == u'+' || p_str[i] == u'-')) negativo = p_str[i++] == u'-';
    // Catches both the empty text and a lone sign, which the loop below would let through as 0.
    if (i == p_str.size()) throw FalloFicheros(strTextoTiposNoCoinciden());
    qint64 v = 0;
    for (; i < p_str.size(); ++i) {
        if (!booEsDigito(p_str[i])) throw FalloFicheros(strTextoTiposNoCoinciden());
        // The value is built without its sign and negated at the end, so the lowest 64-bit number
        // counts as an overflow although it would fit. "-45" runs through 4 and 45 to -45.
        if (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, p_str[i].unicode() - u'0', &v))
            throw platform::OverflowError();
    }
    return negativo ? -v : v;
}

}  // namespace

std::int32_t clsProcesadorFicheros::lngFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                        const QString& p_strTabla, std::int16_t p_intNumFila) const {
    return platform::guardedStep(QStringLiteral("FTO_ExtraerCampo"), std::int32_t{0}, [&] {
        // A blank field reads as 0, and so does a record that no format accepts, since its text
        // comes back empty. A 0 from here therefore does not prove that the field held one.
        QString texto = strRecortar(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
        if (texto.isEmpty()) texto = QStringLiteral("0");
        const qint64 v = lngEnteroConSigno(texto);
        // The parser works in 64 bits, so the 32-bit range has to be tested before the cast, which
        // would otherwise change the value silently.
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            throw platform::OverflowError();
        return static_cast<std::int32_t>(v);
    });
}

bool clsProcesadorFicheros::booFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                const QString& p_strTabla, std::int16_t p_intNumFila) const {
    return platform::guardedStep(QStringLiteral("FTO_ExtraerCampo"), false, [&] {
        // Both file forms of true are accepted in either case and with blanks around them; any
        // other text, blank included, is false without a box.
        const QString texto = strNormalizar(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
        return texto == u"S" || texto == u"X";
    });
}

platform::Currency clsProcesadorFicheros::curFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                              const QString& p_strTabla, std::int16_t p_intNumFila,
                                                              platform::Currency p_booImporte) const {
    return platform::guardedStep(QStringLiteral("FTO_ExtraerCampo"), platform::Currency(), [&] {
        QString texto = strRecortar(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
        if (texto.isEmpty()) texto = QStringLiteral("0");
        const qint64 v = lngEnteroConSigno(texto);
        // p_booImporte serves only as a switch and its amount is never used: "1234" gives 1234
        // when it is zero and 12.34 otherwise, by way of 123400 ten-thousandths.
        if (p_booImporte.isZero()) return platform::Currency::fromInteger(v);
        qint64 unidades = 0;  // cents: a hundredth is 100 ten-thousandths
        if (__builtin_mul_overflow(v, qint64{100}, &unidades)) throw platform::OverflowError();
        return platform::Currency::fromUnits(unidades);
    });
}

platform::Currency clsProcesadorFicheros::curFTO_ExtraerCampoDecimal(const QString& p_strRegistro,
                                                                     const QString& p_strNombre,
                                                                     const QString& p_strTabla,
                                                                     std::int16_t p_intNumFila) const {
    return platform::guardedStep(QStringLiteral("FTO_ExtraerCampo"), platform::Currency(), [&] {
        QString texto = strRecortar(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
        if (texto.isEmpty()) texto = QStringLiteral("+0.000");
        qsizetype i = 0;
        bool negativo = false;
        // The sign is kept apart from the digits because a whole part of 0 cannot carry it: "-0.5"
        // would otherwise come out positive.
        if (i < texto.size() && (texto[i] == u'+' || texto[i] == u'-')) negativo = texto[i++] == u'-';
        QString entero, decimales;
        for (; i < texto.size() && booEsDigito(texto[i]); ++i) entero += texto[i];
        if (i < texto.size() && texto[i] == u'.')
            for (++i; i < texto.size() && booEsDigito(texto[i]); ++i) decimales += texto[i];
        // Anything left after the digits is refused, such as a comma or a second point. Either
        // side of the point may be empty, so "5." and ".5" pass, but "." alone does not.
        if (i != texto.size() || (entero.isEmpty() && decimales.isEmpty()))
            throw FalloFicheros(strTextoTiposNoCoinciden());
        // Cut to three digits and padded to four, the decimals become ten-thousandths: "4567"
        // turns into "4560", so 1.4567 is read as 1.456, cut off and not rounded.
        decimales = decimales.left(3).leftJustified(4, u'0');
        // An empty whole part is handled here because lngEnteroConSigno would throw on it.
        const qint64 e = entero.isEmpty() ? 0 : lngEnteroConSigno(entero);
        qint64 unidades = 0;
        if (__builtin_mul_overflow(e, platform::Currency::kScale, &unidades) ||
            __builtin_add_overflow(unidades, decimales.toLongLong(), &unidades))
            throw platform::OverflowError();
        // The sign applies to the whole sum: "-1.25" adds 10000 and 2500 and then negates 12500.
        return platform::Currency::fromUnits(negativo ? -unidades : unidades);
    });
}

}  // namespace filemgr
