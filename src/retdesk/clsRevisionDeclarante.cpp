/*
 * Checks one box of a declarant's form at a time, correcting the texts in place and returning what
 * the screen has to do besides. Revisar picks the check by box index, and the checks draw on the
 * code lists and the validator of the program's services and, for the NIF, on the work database.
 * Some boxes depend on others: the section decides which epigraph list applies, and the epigraph
 * supplies the description. The towns of a province are loaded separately, from a reference
 * database that the caller passes in.
 */
#include "retdesk/clsRevisionDeclarante.h"

#include "retdesk/FalloPrograma.h"
#include "retdesk/clsDeclarante.h"
#include "retdesk/modProcedimientos.h"

#include "common/platform/Database.h"
#include "common/platform/JetFunctions.h"
#include "common/platform/NumberText.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextCase.h"
#include "common/platform/TextTrim.h"
#include "formval/clsGesVal560.h"
#include "genval/clsValNIF.h"

namespace retdesk {

namespace {

// The box indices the checks name.
enum Caja {
    // Positions in the Cajas array, so they must follow its order. Boxes without a name here, such
    // as 1 or 3, reach the default branch of Revisar and stay as they are.
    kNif = 0,
    kSiglas = 2,
    kProvincia = 9,
    kCodigoPostal = 11,
    kSeccion = 13,
    kEpigrafe = 14,
    kDescripcion = 15
};

// Guards one step by itself: when it fails, the steps after it still run, and results declared
// outside it keep their starting values.
template <typename F>
void paso(F&& f) {
    platform::guardedRunSilent(std::forward<F>(f));
}

// "00120" stripped from the left gives "120", "500" from the right gives "5". Zeros alone give an
// empty text, which strValorNumerico tests for.
QString strSinCeros(QString p_strDigitos, bool p_booIzquierda) {
    if (p_booIzquierda)
        while (p_strDigitos.startsWith(u'0')) p_strDigitos.remove(0, 1);
    else
        while (p_strDigitos.endsWith(u'0')) p_strDigitos.chop(1);
    return p_strDigitos;
}

}  // namespace

// Builds one spelling for each value from the digits themselves, so long numbers lose no
// precision: a negative number with integer digits 007 and fraction digits 50 becomes "-7.5".
QString strValorNumerico(const QString& p_strTexto) {
    const platform::DecimalText n = platform::leadingNumber(p_strTexto);
    const QString entero = strSinCeros(n.integerDigits, true);
    const QString fraccion = strSinCeros(n.fractionDigits, false);
    // Returning before the sign is looked at keeps "-0" from arising; booValorNumericoCero
    // compares with "0" and relies on that.
    if (entero.isEmpty() && fraccion.isEmpty()) return QStringLiteral("0");
    QString texto = entero.isEmpty() ? QStringLiteral("0") : entero;
    if (!fraccion.isEmpty()) texto += u'.' + fraccion;
    return n.negative ? u'-' + texto : texto;
}

bool booValorNumericoCero(const QString& p_strTexto) { return strValorNumerico(p_strTexto) == QLatin1String("0"); }

clsRevisionDeclarante::clsRevisionDeclarante(const ServiciosPrograma& p_Servicios, platform::Database* p_BDTrabajo,
                                             QString p_strIdioma)
    : m_Servicios(p_Servicios),
      m_BDTrabajo(p_BDTrabajo),
      m_strIdioma(std::move(p_strIdioma)) {}

// Throws when the list is missing, so the checks call it inside paso, where the failure counts as
// a text that isn't valid.
const storemgr::ListaCodigos& clsRevisionDeclarante::lista(const QString& p_strNombre) const {
    const storemgr::ListaCodigos* l = exigir(m_Servicios.Listas).find(p_strNombre);
    if (!l) throw FalloPrograma(strTextoNoEnColeccion());
    return *l;
}

formval::clsGesVal560& clsRevisionDeclarante::validador() const { return exigir(m_Servicios.goGestorValidaciones); }

// Without a work database no NIF counts as existing.
bool clsRevisionDeclarante::booExisteNif(const QString& p_strNif) const {
    return m_BDTrabajo && clsDeclarante::booExisteNifEn(*m_BDTrabajo, p_strNif);
}

// A failure gives 0, which Revisar treats as an unknown province. The namespace in the inner call
// is needed, since this method's name hides the free function.
std::int32_t clsRevisionDeclarante::lngCodigoProvincia(const QString& p_strProvincia) const {
    return platform::guardedStepSilent(
        std::int32_t{0}, [&] { return retdesk::lngCodigoProvincia(m_Servicios, p_strProvincia, m_strIdioma); });
}

// p_booCambiado is read as well as written: it may come in true, is set by corrections and isn't
// reset here. p_booNifCambiado is reset once the NIF has been checked.
clsRevisionDeclarante::Peticiones clsRevisionDeclarante::Revisar(int p_intCaja, Cajas& p_Cajas, bool& p_booCambiado,
                                                                 bool& p_booNifCambiado) const {
    Peticiones peticiones;
    if (p_intCaja < 0 || p_intCaja >= kCajas) return peticiones;
    // Every text a check changes counts as a change of the screen, as a
    // typed one does.
    const auto poner = [&](int i, const QString& p_strTexto) {
        // Comparing the trimmed text with the stored one means that removing outer blanks also
        // counts as a change.
        const QString t = platform::trimBlanks(p_strTexto);
        if (p_Cajas[i] == t) return;
        p_Cajas[i] = t;
        p_booCambiado = true;
    };
    // A reference, not a copy: after poner corrects this box, the later steps read the corrected
    // text.
    QString& caja = p_Cajas[p_intCaja];

    switch (p_intCaja) {
    case kNif: {
        // Without this test, a NIF already stored in the work database could be found there again
        // and emptied though nobody had edited it.
        if (!p_booNifCambiado) return peticiones;
        paso([&] {
            genval::clsValNIF nif;
            nif.booAutoFormato(true);
            nif.strValor(caja);
            poner(kNif, nif.strValor());
        });
        // Runs after the formatting step, so the look-up uses the formatted NIF.
        paso([&] {
            const QString strNif = platform::trimBlanks(caja);
            if (strNif.isEmpty() || !booExisteNif(strNif)) return;
            peticiones.strAviso = strObtenerMensaje(m_Servicios, QStringLiteral("CLS"), 3, m_strIdioma);
            poner(kNif, QString());
            peticiones.booEnfocar = true;
        });
        p_booNifCambiado = false;
        return peticiones;
    }
    case kSiglas: {
        bool booValida = false;
        paso([&] { booValida = validador().booValidarSiglas(lista(QStringLiteral("SIGLAS")), caja); });
        if (!booValida) poner(kSiglas, QString());
        return peticiones;
    }
    case kProvincia:
        paso([&] {
            // The search works on a copy because it may alter its text; altering the box directly
            // would leave poner no difference to see, and p_booCambiado would stay unset.
            QString strTexto = caja;
            booBuscarCampo(m_Servicios, strTexto, QStringLiteral("PROVINCIAS"), m_strIdioma);
            poner(kProvincia, strTexto);
        });
        // Has to come before the code look-up below, which then sees the longer name.
        paso([&] {
            if (platform::upperCase(platform::trimBlanks(caja)) == QLatin1String("VELTRANA"))
                poner(kProvincia, QStringLiteral("VELTRANIA"));
        });
        if (lngCodigoProvincia(caja) == 0) poner(kProvincia, QString());
        return peticiones;
    case kCodigoPostal:
        // Only the comparison is numeric: "00000" is emptied, while "01234" keeps its leading
        // zero.
        if (booValorNumericoCero(caja)) poner(kCodigoPostal, QString());
        return peticiones;
    case kSeccion: {
        bool booValida = false;
        // The section stands only if the validator returns true and also sets booCorrecta; a
        // failure leaves booValida false and empties the box.
        paso([&] {
            bool booCorrecta = false;
            QString strCodigo;
            booValida = validador().booValidarSeccion(lista(QStringLiteral("SECCIONES")), caja, booCorrecta,
                                                      m_strIdioma, strCodigo) &&
                        booCorrecta;
        });
        if (!booValida) {
            poner(kSeccion, QString());
            return peticiones;
        }
        if (booValorNumericoCero(caja)) {
            poner(kEpigrafe, QStringLiteral("00000"));
            poner(kDescripcion, QString());
            peticiones.booDescripcionHabilitada = true;
        } else {
            peticiones.booDescripcionHabilitada = false;
        }
        // With a change pending, the epigraph may belong to another section's list, so it goes
        // together with its description.
        if (p_booCambiado) {
            poner(kEpigrafe, QString());
            poner(kDescripcion, QString());
        }
        return peticiones;
    }
    case kEpigrafe: {
        // Epigraph codes repeat between sections: an epigraph is looked up
        // in its own section's list only.
        const QString strSeccion = p_Cajas[kSeccion];
        for (const QString& s : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
            if (strSeccion != s) continue;
            const QString strLista = QStringLiteral("LISTA_EPIGRAFES_") + s;
            bool booCorrecta = false;
            bool booVale = false;
            paso([&] {
                std::int32_t lngCodigo = 0;
                booVale = validador().booValidarEpigrafe(lista(strLista), caja, booCorrecta, m_strIdioma, lngCodigo);
            });
            // Either result is enough to keep the epigraph; it's emptied only when both are false.
            if (!booVale && !booCorrecta) {
                poner(kEpigrafe, QString());
                poner(kDescripcion, QString());
            }
            // Reads the box again, so the description follows what the check left there; with no
            // matching entry it becomes empty. Position 1 of an entry is compared as the code, 2
            // holds the Castellano text and 3 the Basque one.
            paso([&] {
                QString strDescripcion;
                for (const auto& e : lista(strLista)) {
                    if (e.value.valueAt(1) != caja) continue;
                    strDescripcion = m_strIdioma == QLatin1String("C") ? e.value.valueAt(2) : e.value.valueAt(3);
                    // An epigraph without a Basque text shows its Castellano
                    // one, never an empty line.
                    if (platform::isBlankText(strDescripcion)) strDescripcion = e.value.valueAt(2);
                    break;
                }
                poner(kDescripcion, strDescripcion);
            });
        }
        // Section 0 has no list: five or six zeros may stay as the epigraph, anything else is
        // emptied.
        if (strSeccion == QLatin1String("0")) {
            if (caja != QLatin1String("00000") && caja != QLatin1String("000000")) poner(kEpigrafe, QString());
            poner(kDescripcion, QString());
        }
        return peticiones;
    }
    default: return peticiones;
    }
}

bool clsRevisionDeclarante::booListaMunicipios(platform::Database& p_BDReferencia, std::int32_t p_lngProvincia,
                                               const QString& p_strIdioma, storemgr::ListaCodigos& p_Lista) {
    // Emptied first, so a refused province doesn't leave the previous one's towns. After a later
    // failure the list may hold the rows read so far, so it counts only when the result is true.
    p_Lista = storemgr::ListaCodigos();
    // The query compares a two-digit text, 8 becoming "08", so larger numbers can't match. Zero is
    // what lngCodigoProvincia gives for an unknown province.
    if (p_lngProvincia <= 0 || p_lngProvincia > 99) return false;
    return platform::guardedStepSilent(false, [&] {
        // A column name can't be a bound parameter, so it's chosen from two fixed texts; the code
        // column after it settles the order of equal names.
        const QString strOrden =
            p_strIdioma == QLatin1String("E") ? QStringLiteral("\"DES_EUS\"") : QStringLiteral("\"DES_CAS\"");
        platform::Snapshot filas = p_BDReferencia.openSnapshot(
            QStringLiteral("SELECT \"CODIGO\", \"DES_CAS\", \"DES_EUS\" FROM \"MUNICIPIOS\" "
                           "WHERE \"COD_PROVINCIA\" = ? ORDER BY ") +
                strOrden + QStringLiteral(" COLLATE ") + QLatin1String(platform::kSpanishCollation) +
                QStringLiteral(", \"CODIGO\""),
            {QStringLiteral("%1").arg(p_lngProvincia, 2, 10, QLatin1Char('0'))});
        if (!filas.isOpen()) return false;
        for (; !filas.eof(); filas.moveNext()) {
            const QString strCodigo = platform::trimBlanks(filas.value(0));
            const QString strCas = platform::trimBlanks(filas.value(1));
            QString strEus = platform::trimBlanks(filas.value(2));
            if (strEus.isEmpty()) strEus = strCas;
            storemgr::EntradaLista entrada;
            entrada.add(strCodigo, QStringLiteral("CODIGO"));
            entrada.add(strCas, QStringLiteral("DES_CAS"));
            entrada.add(strEus, QStringLiteral("DES_EUS"));
            // An entry the list refuses ends the whole load with false.
            if (!p_Lista.add(std::move(entrada), QStringLiteral("K_") + strCodigo)) return false;
        }
        return !p_Lista.isEmpty();
    });
}

}  // namespace retdesk
