// Loading a checked return into its objects: the named fields of the "R"
// records by object and property, the boxes of the "P" records through the
// dictionary's box index, each value in its property's memory type, with
// the box record types and the amounts' digit counts checked on the way.
#include "printmod/clsMI560.h"

#include "printmod/B_UtilidadesPRN.h"
#include "printmod/FalloPRN.h"
#include "filemgr/clsProcesadorFicheros.h"
#include "printmodmgr/ClsGestorErrores.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/MessageService.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"

#include <cstdlib>

namespace printmod {

namespace {

// The box number as the entries write it: at least two digits.
QString strPartida(const QString& p_strPartida) {
    const std::int32_t n = lngTextoALong(p_strPartida);
    // Widened to 64 bits before taking the absolute value, since the lowest 32-bit number has no
    // positive counterpart in 32 bits. So 7 gives "07", 123 gives "123" and -5 gives "-05".
    const QString digitos = QStringLiteral("%1").arg(std::abs(static_cast<qint64>(n)), 2, 10, QLatin1Char('0'));
    return n < 0 ? u'-' + digitos : digitos;
}

// A field that holds something other than text counts as empty.
QString strTexto(const filemgr::Dato& p_Dato) {
    const QString* t = p_Dato.texto();
    return t ? *t : QString();
}

}  // namespace

// Takes records from the front until none is left or one fails. Notes on box types and digit
// counts gather in colNotas and become entries only after the loop, while an unknown box gets its
// entry at once.
bool clsMI560::booCargarDeclaracion(ColeccionRegistros& p_Registros, ConjuntoObjetos& p_Declaracion,
                                    ColeccionErrores& p_colErrores, const QString& p_strReferencia) {
    const QString titulo = QStringLiteral("Cargar Declaración");
    ColeccionTextos colNotas;
    bool booFallo = false;
    // Kept apart from booFallo: an amount with too many digits does not stop the loop, so the
    // later boxes are still checked and their notes listed together. A wrong box type sets both
    // flags and ends the loop after its record.
    bool booTope = false;
    bool booTipo = false;
    auto instruccion = [&](auto&& accion) {
        // A throw inside a step counts as a failed load, which also ends the loop.
        if (!platform::guardedRun(titulo, accion)) booFallo = true;
    };

    // On a failure the records not yet reached stay in p_Registros.
    while (!p_Registros.isEmpty() && !booFallo) {
        instruccion([&] {
            if (!clsGestorObjetos || !clsProcesadorFicheros)
                throw FalloPRN(QStringLiteral("No se han asignado el gestor de objetos y el procesador de ficheros."));
            // Collections count from 1, so this is the first remaining record. A type that starts
            // with neither "R" nor "P" loads nothing and the record is just removed.
            const QString registro = p_Registros.valueAt(1);
            const QString tipo = strTipoRegistro(registro);
            if (tipo.startsWith(u'R')) {
                filemgr::ListaEntradas entradas;
                clsProcesadorFicheros->booFTO_MAP(registro, entradas);
                // A failed assignment leaves the record's later fields
                // unloaded.
                while (!entradas.isEmpty() && !booFallo) {
                    // Each entry names its own object and property, so an "R" record needs no
                    // look-up in the box index.
                    const filemgr::ColeccionTextos entrada = entradas.valueAt(1);
                    if (!booAsignarValorFIC(*clsGestorObjetos, entrada.value(QStringLiteral("OBJETO")),
                                            entrada.value(QStringLiteral("PROPIEDAD")),
                                            entrada.value(QStringLiteral("VALOR")), p_Declaracion))
                        booFallo = true;
                    entradas.removeAt(1);
                }
            } else if (tipo.startsWith(u'P')) {
                filemgr::ColeccionDatos campos;
                clsProcesadorFicheros->booFTO_COL(registro, campos);
                // Field 1 is the box type, field 2 the box number, and the rest together form the
                // value. For a "P00IM" box, fields "123" and "45" join to "12345" and then become
                // "123.45".
                const QString tipoPartida = strTexto(campos.valueAt(1));
                const QString partida = strTexto(campos.valueAt(2));
                QString valor;
                for (int i = 3; i <= campos.count(); ++i) valor += strTexto(campos.valueAt(i));
                // Must come before the digit check and the assignment, as both read the amount
                // with its decimal point.
                valor = strConvertirValorFIC(tipoPartida, valor);

                QString objeto, propiedad;
                if (!clsGestorObjetos->booObtenerObjetoyPropiedadPorPartida(lngTextoALong(partida), objeto,
                                                                            propiedad)) {
                    // The entry has code "158", but its text starts with message "125", followed
                    // by message "158" and the box number. It goes straight to the error manager,
                    // so strDescripcionEntrada is not applied.
                    clsGestorErrores->booActualizarColeccionErrores(
                        m_intNumeroDeclaracionProceso, QStringLiteral("158"), QStringLiteral("GRV"),
                        strMensaje(QStringLiteral("125"), QStringLiteral("GRV")) +
                            strMensaje(QStringLiteral("158"), QStringLiteral("GRV")) + strPartida(partida),
                        p_strReferencia, p_colErrores);
                    booFallo = true;
                    // Without an object and property there is nothing to check or store. This
                    // leaves only the lambda; the record is still removed below.
                    return;
                }
                const QString externo = platform::trimBlanks(clsGestorObjetos->strTipoExterno(objeto, propiedad));
                // All three run whatever the others answered: a box of the
                // wrong type is still checked and stored.
                if (!booValidarTipoPartidas(tipoPartida, partida, externo, colNotas)) {
                    booTipo = true;
                    booFallo = true;
                }
                // Sets only booTope, so the loop goes on; the final step turns it into a failure.
                if (!booValidarTopesImportes(*clsGestorObjetos, objeto, propiedad, partida, valor, tipoPartida,
                                             colNotas))
                    booTope = true;
                if (!booAsignarValorFIC(*clsGestorObjetos, objeto, propiedad, valor, p_Declaracion)) booFallo = true;
            }
        });
        // A step of its own, so that the record is removed even when its loading threw. If the
        // removal itself fails, booFallo ends the loop instead of repeating the same record.
        instruccion([&] { p_Registros.removeAt(1); });
    }

    instruccion([&] {
        if (!booTope && !booTipo) return;
        // Each note becomes one "125" entry, set off from the message by a blank.
        for (const auto& nota : colNotas)
            booAgregarEntrada(p_colErrores, QStringLiteral("125"), QStringLiteral("GRV"), u' ' + nota.value,
                              p_strReferencia);
        // Needed for the digit counts, which have not set booFallo until now.
        booFallo = true;
    });
    return !booFallo;
}

// Converts the text to the memory type the dictionary gives the property, then stores it in the
// object's existing instance. A throw on the way answers false, like a refused assignment, and the
// caller fails the load on either.
bool clsMI560::booAsignarValorFIC(const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                  const QString& p_strPropiedad, const QString& p_strValor,
                                  ConjuntoObjetos& p_Declaracion) {
    return platform::guardedStep(QStringLiteral("Asignar FIC_MEM"), false, [&] {
        // Blanks and letter case in the dictionary do not matter: " cur " is read as "CUR".
        const QString tipo =
            platform::upperCase(platform::trimBlanks(p_GestorObjetos.strTipoMemoria(p_strObjeto, p_strPropiedad)));
        platform::Value valor;
        if (tipo == u"CUR") {
            valor = curTextoACurrency(p_strValor);
        } else if (tipo == u"STR") {
            valor = strRecortar(p_strValor);
        } else if (tipo == u"LNG") {
            valor = lngTextoALong(p_strValor);
        } else if (tipo == u"BOO") {
            valor = booEsSi(p_strValor);
        } else {
            // Nothing is stored for an unknown type. The user sees which property is concerned,
            // and the answer false fails the load.
            platform::showInformation(
                QStringLiteral("Asignar FIC_DEC"),
                QStringLiteral("La propiedad '") + p_strPropiedad + QStringLiteral("' del objeto '") + p_strObjeto +
                    QStringLiteral("' tiene un tipo desconocido '") + tipo + QStringLiteral("'."));
            return false;
        }
        // Instances are never created here; booProcesarDeclaracion must have filled the set
        // beforehand.
        objmgr::InstanciaObjeto* instancia = p_Declaracion.find(p_strObjeto);
        if (!instancia) throw FalloPRN(QStringLiteral("El elemento no existe en la colección: ") + p_strObjeto);
        // A value the instance did not take is a value lost: the loading
        // fails rather than print the return without it.
        return p_GestorObjetos.AsignarValor(p_strObjeto, p_strPropiedad, valor, *instancia);
    });
}

// Compares the amount with the largest one its digit count can hold. Answers false with a note
// when it is larger, and also false, perhaps without a note, when the check itself throws.
bool clsMI560::booValidarTopesImportes(const objmgr::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                       const QString& p_strPropiedad, const QString& p_strPartida,
                                       const QString& p_strValor, const QString& p_strTipo,
                                       ColeccionTextos& p_colNotas) {
    return platform::guardedStep(QStringLiteral("Validar Topes Importes"), false, [&] {
        // Only amounts have a limit; other types pass.
        if (platform::upperCase(platform::trimBlanks(p_strTipo)) != u"P00IM") return true;
        // n digits, two of them decimals: n - 2 nines, ".", 99.
        const std::int32_t nueves =
            std::max<std::int32_t>(p_GestorObjetos.lngNumero(p_strObjeto, p_strPropiedad) - 2, 0);
        // From 15 integer digits on no amount of the memory type is larger.
        if (nueves >= 15) return true;
        // At most 14 rounds, so the power of ten fits in 64 bits. With 5 digits there are 3 nines:
        // 1000 - 1 units plus 99 hundredths give 999.99. With 2 digits or fewer the limit is 0.99.
        std::int64_t unidades = 1;
        for (std::int32_t i = 0; i < nueves; ++i) unidades *= 10;
        const platform::Currency tope = platform::Currency::fromUnits((unidades - 1) * platform::Currency::kScale +
                                                                      99 * (platform::Currency::kScale / 100));
        platform::Currency importe = curTextoACurrency(p_strValor);
        // The sign takes up no digit here: with 5 digits, -1000.00 is compared as 1000.00 and
        // exceeds 999.99.
        if (importe.isNegative()) importe = -importe;
        if (importe <= tope) return true;
        p_colNotas.add(strMensaje(QStringLiteral("159"), QStringLiteral("GRV")) + strPartida(p_strPartida));
        return false;
    });
}

// Compares the type written in the record with the dictionary's external type for that box. A
// false answer makes the caller stop after this record.
bool clsMI560::booValidarTipoPartidas(const QString& p_strTipo, const QString& p_strPartida,
                                      const QString& p_strTipoExterno, ColeccionTextos& p_colNotas) {
    return platform::guardedStep(QStringLiteral("Validar Tipo Partidas"), false, [&] {
        // Only the dictionary's side is trimmed and put in capitals; the record's type has to
        // match exactly as it stands.
        if (p_strTipo == platform::upperCase(platform::trimBlanks(p_strTipoExterno))) return true;
        // For box 7 of type "P00IM" the note is message "207" followed by "07 P00IM".
        p_colNotas.add(strMensaje(QStringLiteral("207"), QStringLiteral("GRV")) + strPartida(p_strPartida) + u' ' +
                       p_strTipo);
        return false;
    });
}

// If the conversion throws, the guard's fallback answers the text unchanged.
QString clsMI560::strConvertirValorFIC(const QString& p_strTipo, const QString& p_strValor) const {
    return platform::guardedStep(QStringLiteral("Convertir valor FIC"), p_strValor, [&] {
        if (platform::upperCase(platform::trimBlanks(p_strTipo)) != u"P00IM") return p_strValor;
        // Two characters are needed for the decimals, so an amount such as "5" throws and comes
        // back as "5".
        if (p_strValor.size() < 2) throw FalloPRN(QStringLiteral("Argumento o llamada a procedimiento no válida"));
        // "12345" becomes "123.45", and "05" becomes ".05" with nothing before the point.
        return p_strValor.left(p_strValor.size() - 2) + u'.' + p_strValor.right(2);
    });
}

}  // namespace printmod
