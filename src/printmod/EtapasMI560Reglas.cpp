// The validation stage and the computed values of a return: the values of
// its barcode source record, the literals its printed copies show, how its
// result is paid, its bank data and its internet values.
#include "printmod/EtapasMI560Reglas.h"

#include "printmod/FalloPRN.h"
#include "printmod/ValorNumerico.h"
#include "printmod/clsDeclaracion560.h"
#include "printmod/clsMI560.h"
#include "objmgr/clsgestorObjetos.h"
#include "printmodmgr/clsGestorParametros.h"
#include "common/FuncConversionYColecciones.h"
#include "common/platform/RuntimeFailure.h"
#include "common/platform/TextTrim.h"
#include "common/platform/Required.h"

namespace printmod {

namespace {

using platform::Currency;

// XMLIMP is written both in the return's own set and in the internet set, so the Valores object
// that makes the call decides where a value lands.
const QString kDeclarante = QStringLiteral("DECLARANTE");
const QString kDec560 = QStringLiteral("DEC560");
const QString kOtros = QStringLiteral("OTROS");
const QString kXmlImp = QStringLiteral("XMLIMP");

// One month letter per month, the period code of form 561.
const QString kLetrasMeses = QStringLiteral("EFMBYJUGSOND");

// The reading and writing of the computed values, on one object set.
struct Valores {
    // Both members are references, so the helper owns nothing and must not outlive them. Writes
    // reach the caller's set although the methods are const.
    const objmgr::clsgestorObjetos& gestor;
    ConjuntoObjetos& conjunto;

    template <typename T>
    T leer(const QString& p_strObjeto, const QString& p_strPropiedad) const {
        // Starting from T{} keeps numbers at zero and texts empty until the object manager fills
        // them in.
        T valor{};
        gestor.RecuperarValor(p_strObjeto, p_strPropiedad, valor, platform::requiredItem(conjunto, p_strObjeto));
        return valor;
    }
    template <typename T>
    void escribir(const QString& p_strObjeto, const QString& p_strPropiedad, const T& p_Valor) const {
        gestor.AsignarValor(p_strObjeto, p_strPropiedad, p_Valor, platform::requiredItem(conjunto, p_strObjeto));
    }
};

// The fiscal year as the barcode carries it: its third and fourth digits
// once written with at least four.
QString strEjercicioDosCifras(std::int32_t p_lngEjercicio) {
    // Widening to 64 bits before std::abs keeps the smallest 32-bit number from overflowing. With
    // the zero fill, 2003 gives "2003" and then "03", and 5 gives "0005" and then "05".
    const QString digitos =
        QStringLiteral("%1").arg(std::abs(static_cast<qint64>(p_lngEjercicio)), 4, 10, QLatin1Char('0'));
    return (p_lngEjercicio < 0 ? u'-' + digitos : digitos).mid(2, 2);
}

}  // namespace

bool EtapasMI560Reglas::booValidar(clsMI560& p_Proceso, clsDeclaracion560& p_Reglas, ConjuntoObjetos& p_Declaracion,
                                   ColeccionErrores& p_colErrores) {
    // Thrown outside any trap of this class, so the caller has to catch it. The answer of the
    // rules is passed on unchanged.
    if (!p_Proceso.clsGestorObjetos) throw FalloPRN(QStringLiteral("No se ha asignado el gestor de objetos."));
    return p_Reglas.booValidar(*p_Proceso.clsGestorObjetos, p_Declaracion, p_colErrores);
}

// Runs as a chain of small steps that share the locals declared between them. A step that fails
// does not stop the later ones, which then work with the starting values of those locals, so the
// order of the steps matters: several read fields or locals that an earlier one has set.
bool EtapasMI560Reglas::booObtenerValoresCalculados(clsMI560& p_Proceso, ConjuntoObjetos& p_Declaracion,
                                                    ConjuntoObjetos& p_DatosInternet, bool p_booInternet,
                                                    bool p_booKVO) {
    const QString titulo = QStringLiteral("Obtener Valores Calculados");
    // Checked before the first step because the references below dereference both pointers. This
    // failure leaves the method instead of being counted as a failed step.
    if (!p_Proceso.clsGestorObjetos || !p_Proceso.clsGestorParametros)
        throw FalloPRN(QStringLiteral("No se han asignado el gestor de objetos y los parámetros."));
    const objmgr::clsgestorObjetos& gestor = *p_Proceso.clsGestorObjetos;
    // Here d works on the return and internet on the separate set for the internet phase. They
    // have the same interface, so take care which one a new step writes to.
    const Valores d{gestor, p_Declaracion};
    const Valores internet{gestor, p_DatosInternet};

    // Two flags because they are reported differently: booFallo leads to the entry "213" at the
    // end, while booGrave marks findings that have already added their own entry.
    bool booFallo = false;
    bool booGrave = false;
    // The flag is only ever raised, so a later success cannot hide an earlier failure.
    auto paso = [&](auto&& accion) {
        if (!platform::guardedRun(titulo, accion)) booFallo = true;
    };
    // A printed literal, the message of the code in the run's language. A
    // missing message would leave the copy without its literal: a grave
    // finding that names the message.
    auto literal = [&](const QString& codigo) {
        const QString texto = p_Proceso.strMensaje(codigo, QStringLiteral("MEN"));
        if (platform::isBlankText(texto)) {
            booGrave = true;
            p_Proceso.booAgregarEntrada(QStringLiteral("219"), QStringLiteral("GRV"), codigo);
        }
        // A blank text is still returned and written, so the field is set even when the message is
        // missing; booGrave is what fails the return.
        return texto;
    };
    auto siNo = [](bool condicion, const char* si, const char* no) { return QString::fromLatin1(condicion ? si : no); };

    // The barcode values.
    QString strVersion;
    // Zero and false stand if PARTIDA39 cannot be read; the steps below then take the branch of a
    // return with nothing to pay.
    Currency curPartida39;
    bool booAPagar = false;
    paso([&] {
        // The text is kept in strVersion because the last step writes the same one to the internet
        // set.
        strVersion = strVersionDeclaracion(*p_Proceso.clsGestorParametros, QStringLiteral("2002"), Version);
        d.escribir(kOtros, QStringLiteral("VERSION"), strVersion);
    });
    paso([&] {
        curPartida39 = d.leer<Currency>(kDec560, QStringLiteral("PARTIDA39"));
        // Only an amount above zero counts as payable; zero and negative results are treated
        // alike.
        booAPagar = curPartida39 > Currency();
    });
    paso([&] {
        // Payable returns get "R" for internet and "F" otherwise. The rest get "D" whatever the
        // channel.
        d.escribir(kOtros, QStringLiteral("PDF_TIPO_ENTRADA"),
                   booAPagar ? siNo(p_booInternet, "R", "F") : QStringLiteral("D"));
    });
    paso([&] {
        // The date is read once for both fields, so they cannot disagree when the run passes
        // midnight. For 5 March 2003 they are "20030305" and "030305".
        const QDate hoy = FechaActual ? FechaActual() : QDate::currentDate();
        d.escribir(kOtros, QStringLiteral("PDF_FEC_INGRESO_8"), hoy.toString(QStringLiteral("yyyyMMdd")));
        d.escribir(kOtros, QStringLiteral("PDF_FEC_INGRESO_6"), hoy.toString(QStringLiteral("yyMMdd")));
    });
    paso([&] { d.escribir(kOtros, QStringLiteral("PDF_RESULTADO"), curPartida39); });
    paso([&] {
        QString operacion = siNo(booAPagar, "3", "1");
        // APLAZAM matters only for a payable return, turning its "3" back into "1"; otherwise it
        // is not even read.
        if (booAPagar && d.leer<bool>(kOtros, QStringLiteral("APLAZAM"))) operacion = QStringLiteral("1");
        d.escribir(kOtros, QStringLiteral("PDF_TIPO_OPERACION"), operacion);
    });
    paso([&] { d.escribir(kOtros, QStringLiteral("PDF_ORIGEN_PDF"), siNo(p_booKVO, "1", "2")); });
    paso([&] { d.escribir(kOtros, QStringLiteral("PDF_ORIGEN_GRAB"), siNo(p_booInternet, "2", "1")); });
    paso([&] { d.escribir(kOtros, QStringLiteral("DAT_PDF"), siNo(p_booInternet, "", "P")); });
    paso([&] { d.escribir(kOtros, QStringLiteral("LEID_PDF"), siNo(p_booInternet, "", "S")); });
    paso([&] {
        d.escribir(kOtros, QStringLiteral("PDF_EJERCICIO_GF"),
                   strEjercicioDosCifras(d.leer<std::int32_t>(kDec560, QStringLiteral("EJERCICIO"))));
    });
    paso([&] { d.escribir(kOtros, QStringLiteral("PDF_CAJA"), siNo(p_booInternet, "INTERNET", "")); });
    paso([&] {
        // The number of all the telephone's digits: "94-412" is 94412, not
        // 94. A number no 32-bit field holds is a grave finding.
        const QString telefono = d.leer<QString>(kDeclarante, QStringLiteral("TELEFONO"));
        // A telephone without digits gives 0, which is written like any other number.
        const auto numero = lngNumeroTelefono(telefono);
        if (!numero) {
            booGrave = true;
            p_Proceso.booAgregarEntrada(QStringLiteral("218"), QStringLiteral("GRV"), telefono);
            // This leaves only the step, with TELEFONO_PDF unwritten. The step counts as
            // completed, so booGrave has to carry the failure.
            return;
        }
        d.escribir(kOtros, QStringLiteral("TELEFONO_PDF"), *numero);
    });

    // The date, the period and the printed literals.
    QString strCodigoPeriodo;
    paso([&] {
        d.escribir(kOtros, QStringLiteral("IMP_FECHA"),
                   d.leer<QString>(kOtros, QStringLiteral("DIA")) + u' ' +
                       d.leer<QString>(kOtros, QStringLiteral("MES")) + u' ' +
                       d.leer<QString>(kOtros, QStringLiteral("ANYO")));
    });
    paso([&] {
        const bool booTrimestral = d.leer<QString>(kOtros, QStringLiteral("MODELO")) == u"560";
        // Text with a fractional part other than zero gives no value here and is refused below,
        // not rounded to a neighbouring period.
        const auto periodo =
            lngValorEntero(platform::leadingNumberWithExponent(d.leer<QString>(kDec560, QStringLiteral("PERIODO"))));
        const std::int64_t maximo = booTrimestral ? 4 : 12;
        // The validation lets no other period through.
        if (!periodo || *periodo < 1 || *periodo > maximo)
            throw FalloPRN(QStringLiteral("El periodo de la declaración no corresponde al modelo."));
        // The range check above keeps n - 1 inside the twelve letters. Model 560 with period 2
        // takes message 129 and code "2"; a monthly model with period 8 takes message 187 and code
        // "G".
        const int n = static_cast<int>(*periodo);
        const QString mensaje = QString::number(booTrimestral ? 127 + n : 179 + n);
        strCodigoPeriodo = booTrimestral ? QString::number(n) : QString(kLetrasMeses[n - 1]);
        d.escribir(kOtros, QStringLiteral("IMP_LIT_PERIODO"), literal(mensaje));
        d.escribir(kOtros, QStringLiteral("PERIODO_PDF"), strCodigoPeriodo);
    });
    paso([&] {
        QString texto;
        if (d.leer<bool>(kOtros, QStringLiteral("APLAZAM"))) texto = literal(QStringLiteral("204"));
        // DEUDA overrides APLAZAM when both are set. Message 204 has been looked up by then, so
        // its absence still counts as grave. With neither set, the empty text clears the field.
        if (d.leer<bool>(kOtros, QStringLiteral("DEUDA"))) texto = literal(QStringLiteral("205"));
        d.escribir(kOtros, QStringLiteral("IMP_LIT_APLA_DEUDA"), texto);
    });
    paso([&] {
        QString texto;
        if (d.leer<bool>(kOtros, QStringLiteral("COMPLEM"))) texto = literal(QStringLiteral("206"));
        d.escribir(kOtros, QStringLiteral("DEC_COMPLEMENTARIA"), texto);
    });
    paso([&] {
        const QString idioma = d.leer<QString>(kDec560, QStringLiteral("IDIOMA"));
        // Any value other than "C" or "E", an empty one included, becomes "C".
        if (idioma != u"C" && idioma != u"E") d.escribir(kDec560, QStringLiteral("IDIOMA"), QStringLiteral("C"));
    });

    // The payment form, the bank data and the internet values.
    const QStringList colBanco{QStringLiteral("ENTIDAD"), QStringLiteral("SUCURSAL"), QStringLiteral("DC"),
                               QStringLiteral("CUENTA")};
    QStringList colDatosBanco;
    // These stay false and empty outside the internet branch, and the internet steps further down
    // rely on that.
    bool booBanco = false;
    bool booAPagarInternet = false;
    QString strTipoResultado, strResultado;
    // Blanks the four bank fields in the return itself, so later stages that read the set find no
    // account there.
    auto vaciarBanco = [&] {
        for (const QString& p : colBanco) d.escribir(kDeclarante, p, QString());
        d.escribir(kOtros, QStringLiteral("DOMIC"), QStringLiteral("0"));
    };
    if (p_booInternet) {
        std::int32_t lngResultado = 0, lngFormaPago = 0;
        paso([&] {
            d.escribir(kXmlImp, QStringLiteral("XML_ELEM"),
                       d.leer<QString>(kDeclarante, QStringLiteral("LETRA")) + u' ' +
                           d.leer<QString>(kDeclarante, QStringLiteral("PISO")) + u' ' +
                           d.leer<QString>(kDeclarante, QStringLiteral("MANO")));
        });
        paso([&] {
            // All four texts are read before the sum. If a read or the sum fails, booBanco stays
            // false and the return is handled as one without bank data.
            for (const QString& p : colBanco) colDatosBanco << d.leer<QString>(kDeclarante, p);
            booBanco = curSumaDatosBancarios(colDatosBanco[0], colDatosBanco[1], colDatosBanco[2], colDatosBanco[3]) >
                       Currency();
        });
        paso([&] {
            // The outcome sets three things together: payable gives type "I", result 3 and payment
            // form 2 with bank data or 1 without. Otherwise the type stays empty, the result is 2
            // and the form 3.
            const Currency c39 = d.leer<Currency>(kDec560, QStringLiteral("PARTIDA39"));
            booAPagarInternet = c39 > Currency();
            if (booAPagarInternet) {
                strTipoResultado = QStringLiteral("I");
                lngResultado = 3;
                lngFormaPago = booBanco ? 2 : 1;
            } else {
                lngResultado = 2;
                lngFormaPago = 3;
                // Bank data present on a return with nothing to pay is dropped: the next bank step
                // then blanks it.
                booBanco = false;
            }
            strResultado = FuncConversionYColecciones::strMEM_PAN_Currency(c39, true, 2, true);
        });
        // Must follow the step above, which fills these locals; if that one failed, zeros and an
        // empty text are written.
        paso([&] {
            d.escribir(kOtros, QStringLiteral("XML_RDO_XML"), lngResultado);
            d.escribir(kXmlImp, QStringLiteral("XML_FP"), lngFormaPago);
            d.escribir(kOtros, QStringLiteral("XML_IMP_TOT"), strResultado);
        });
        paso([&] {
            // Past this test colDatosBanco holds all four texts, because booBanco can only be true
            // after they were read; the indexing below depends on it.
            if (!booBanco) {
                vaciarBanco();
                return;
            }
            QStringList rellenos;
            for (int i = 0; i < colBanco.size(); ++i) {
                const std::int32_t longitud = gestor.lngNumero(kDeclarante, colBanco[i]);
                // Zeros are added on the left up to the field's length, so "49" in a field of 4
                // becomes "0049". A longer text is kept whole, and a negative length counts as 0.
                rellenos << colDatosBanco[i].rightJustified(std::max<std::int32_t>(longitud, 0), u'0');
                d.escribir(kDeclarante, colBanco[i], rellenos.back());
            }
            d.escribir(kOtros, QStringLiteral("PIE_PAG"), rellenos.join(u'-'));
            d.escribir(kOtros, QStringLiteral("DOMIC"), QStringLiteral("1"));
        });
    } else {
        paso([&] { vaciarBanco(); });
    }
    // Bank data goes out as the texts were read, without the zero fill. A payable internet return
    // without it gets literal 202, and in the remaining cases the field is not written.
    paso([&] {
        if (booBanco)
            internet.escribir(kXmlImp, QStringLiteral("XML_FORMA_PAGO"), colDatosBanco.join(u'-'));
        else if (p_booInternet && booAPagarInternet)
            internet.escribir(kXmlImp, QStringLiteral("XML_FORMA_PAGO"), literal(QStringLiteral("202")));
    });
    paso([&] {
        internet.escribir(kXmlImp, QStringLiteral("XML_MODELO"), d.leer<QString>(kOtros, QStringLiteral("MODELO")));
    });
    paso([&] {
        internet.escribir(kXmlImp, QStringLiteral("XML_EJERCICIO"),
                          d.leer<std::int32_t>(kDec560, QStringLiteral("EJERCICIO")));
    });
    // Copies the literal from the return, so it has to come after the period step that writes it.
    paso([&] {
        internet.escribir(kXmlImp, QStringLiteral("XML_PERIODO"),
                          d.leer<QString>(kOtros, QStringLiteral("IMP_LIT_PERIODO")));
    });
    paso([&] {
        internet.escribir(kXmlImp, QStringLiteral("XML_NIF"), d.leer<QString>(kDeclarante, QStringLiteral("NIF")));
    });
    paso([&] {
        internet.escribir(kXmlImp, QStringLiteral("XML_NOMBRE"),
                          d.leer<QString>(kDeclarante, QStringLiteral("NOMBRE")));
    });
    paso([&] { internet.escribir(kXmlImp, QStringLiteral("XML_COD_PERIODO"), strCodigoPeriodo); });
    // Reads back the model and year written to the internet set just above. Model "560" and year
    // 2003 give "QDW56003".
    paso([&] {
        const QString modelo = internet.leer<QString>(kXmlImp, QStringLiteral("XML_MODELO"));
        const QString ejercicio =
            QString::number(internet.leer<std::int32_t>(kXmlImp, QStringLiteral("XML_EJERCICIO")));
        internet.escribir(kXmlImp, QStringLiteral("XML_ORIGEN"), QStringLiteral("QDW") + modelo + ejercicio.right(2));
    });
    // Empty unless the return is a payable internet one.
    paso([&] { internet.escribir(kXmlImp, QStringLiteral("XML_TIPO_RESULTADO"), strTipoResultado); });
    paso([&] { internet.escribir(kXmlImp, QStringLiteral("XML_RESULTADO"), strResultado); });
    // Goes to the return's own XMLIMP object, unlike the steps around it.
    paso([&] {
        d.escribir(kXmlImp, QStringLiteral("XML_EPIGRAFE"),
                   d.leer<QString>(kDeclarante, QStringLiteral("ACT_CLA")) +
                       d.leer<QString>(kDeclarante, QStringLiteral("ACT_EPI")));
    });
    paso([&] { internet.escribir(kXmlImp, QStringLiteral("XML_VERSION"), strVersion); });

    // A failed step fails the return; its grave entry says where.
    if (booFallo)
        platform::guardedRunSilent(
            [&] { p_Proceso.booAgregarEntrada(QStringLiteral("213"), QStringLiteral("GRV"), titulo); });
    // A return with only grave findings gets no "213", since "218" or "219" already names the
    // cause.
    return !booFallo && !booGrave;
}

}  // namespace printmod
