// A field in a record: its value when a record is built, its text cut out
// of a record, handed to a collection or checked, and its rewriting in
// place.
#include "filemgr/ClsCampo.h"

#include "filemgr/FalloFicheros.h"
#include "filemgr/clsInformeErrores.h"
#include "common/platform/TextCase.h"

namespace filemgr {

using namespace texto;

namespace {
// Moves a field's value into and out of a record. When a record is built, the strValorFichero
// functions start from the field's default, replace it with the value found in the caller's
// collection, and pass the result to the formatter, so a missing value is announced in a box but
// the field is still written. When a record is read, strExtraerValor cuts the text, masks
// included, and the loading and checking functions work on that cut. Both directions depend on the
// positions and the type being set beforehand, as cuts use the first position and the real width.
const QString kValorFichero = QStringLiteral("Valor Fichero");
}

// Only warns; the caller goes on. It has to see the value before formatting, because afterwards
// blanks or zeros would fill it. A field whose default is "0" or a constant therefore raises no
// box here when its value is missing.
void ClsCampo::ComprobarObligatorio(const QString& p_strValor) const {
    if (booObligatorio_ && p_strValor.isEmpty())
        platform::showInformation(
            QStringLiteral("Carga Maestro"),
            QStringLiteral("El campo ") + strNombreCampo_ + QStringLiteral(" es obligatorio. No tiene valor"));
}

// A counter of 0 means the field has none, and it takes its default without a search. An entry
// that is found replaces the default even when its text is empty.
QString ClsCampo::strValorFichero_PorContador(const ColeccionDatos& p_Datos) const {
    QString valor = strValorDefectoCampo();
    bool falta = false;
    if (lngContador_ != 0) {
        const Dato* d = p_Datos.find(strClaveContador_);
        if (d)
            valor = strTextoDato(*d);
        else
            falta = true;
    }
    ComprobarObligatorio(valor);
    if (falta)
        platform::showInformation(kValorFichero,
                                  QStringLiteral("No se encuentra el contador '") + QString::number(lngContador_) +
                                      QStringLiteral("' en el objeto '") + strObjeto_ + QStringLiteral("'."));
    return strFormatearValorFichero(valor);
}

QString ClsCampo::strValorFichero_Col(const ColeccionDatos& p_Datos, std::int32_t p_lngPosicion) const {
    QString valor = strValorDefectoCampo();
    // A position without an entry keeps the default and, unlike the other searches, shows no box
    // saying so.
    if (const Dato* d = p_Datos.at(p_lngPosicion)) valor = strTextoDato(*d);
    ComprobarObligatorio(valor);
    return strFormatearValorFichero(valor);
}

// Goes down two levels, object and then property. The value is assigned last, so a failure at
// either level leaves the default in place, and that is what gets written after the box.
QString ClsCampo::strValorFichero_PorObjetoyPropiedad(const ColeccionDatos& p_Datos) const {
    QString valor = strValorDefectoCampo();
    // Only a field with neither name counts as unbound here. With just one of them the search
    // still runs and reports what it does not find.
    if (strObjeto_.isEmpty() && strPropiedad_.isEmpty()) return strFormatearValorFichero(valor);
    const bool encontrado = platform::guardedStep(kValorFichero, false, [&] {
        const Dato* objeto = p_Datos.find(strObjeto_);
        if (!objeto) throw FalloFicheros(strTextoClaveInexistente());
        const ColeccionDatos* propiedades = objeto->coleccion();
        if (!propiedades) throw FalloFicheros(strTextoTiposNoCoinciden());
        const Dato* propiedad = propiedades->find(strPropiedad_);
        if (!propiedad) throw FalloFicheros(strTextoClaveInexistente());
        valor = strTextoDato(*propiedad);
        return true;
    });
    ComprobarObligatorio(valor);
    if (!encontrado)
        platform::showInformation(kValorFichero, QStringLiteral("No se encuentra la propiedad '") + strPropiedad_ +
                                                     QStringLiteral("' en el objeto '") + strObjeto_ +
                                                     QStringLiteral("'."));
    return strFormatearValorFichero(valor);
}

QString ClsCampo::strValorFichero_ValDefect() const { return strFormatearValorFichero(strValorDefectoCampo()); }

// An empty row is taken as a request for defaults and raises no box for the search; in a row with
// entries, a missing name is reported and the default is used.
QString ClsCampo::strValorFichero_PorNombre(const ColeccionDatos& p_Fila) const {
    QString valor = strValorDefectoCampo();
    bool encontrado = true;
    if (!p_Fila.isEmpty()) {
        encontrado = platform::guardedStep(kValorFichero, false, [&] {
            // The key is the trimmed name, so the rows handed in must be keyed without surrounding
            // blanks.
            const Dato* d = p_Fila.find(strRecortar(strNombreCampo_));
            if (!d) throw FalloFicheros(strTextoClaveInexistente());
            valor = strTextoDato(*d);
            return true;
        });
    }
    ComprobarObligatorio(valor);
    if (!encontrado)
        platform::showInformation(kValorFichero, QStringLiteral("No se encuentra el Campo '") + strNombreCampo_ +
                                                     QStringLiteral("' en el objeto '") + strObjeto_ +
                                                     QStringLiteral("'."));
    return strFormatearValorFichero(valor);
}

// True says the text was put in place, not that the value was accepted: a refused value has been
// shown in a box and its substitute from the formatter is what the record now holds.
bool ClsCampo::BooAsignarValor(QString& p_strRegistro, const QString& p_strValor, std::int32_t p_intFila) const {
    return platform::guardedStep(QStringLiteral("Asignar Valor"), false, [&] {
        // A table field asked for in row 0 has position 0: the cut fails
        // and the record stays as it was.
        if (!booSustituirTexto(p_strRegistro, strFormatearValorFichero(p_strValor), p_intFila))
            throw FalloFicheros(strTextoArgumentoNoValido());
        return true;
    });
}

bool ClsCampo::booSustituirTexto(QString& p_strRegistro, const QString& p_strTexto, std::int32_t p_intFila) const {
    const qint64 inicio = lngPosicionInicial(p_intFila);
    // Checked before the record is touched, which is what keeps it unchanged on failure.
    if (inicio < 1) return false;
    // The first position after the field, counted from 1: a field starting at 4 and 3 wide gives
    // 7.
    const qint64 fin = inicio + lngLongRealCampo();
    QString antes = strIzquierda(p_strRegistro, inicio - 1);
    // A record that ends before the field is filled with blanks up to it,
    // so that the text lands at the field's own position.
    if (antes.size() < inicio - 1) antes += QString(inicio - 1 - antes.size(), u' ');
    // With that field, "ABCDEFGH" and the text "xyz" give "ABCxyzGH", and the short record "A"
    // gives "A", two blanks and "xyz". The text must be exactly the real width; another length
    // would shift the fields that follow.
    p_strRegistro = antes + p_strTexto + strMedio(p_strRegistro, fin);
    return true;
}

// A cut that fails gives an empty text, which callers see as a field without content.
QString ClsCampo::strExtraerValor(const QString& p_strRegistro, std::int32_t p_intFila) const {
    return platform::guardedStepSilent(
        QString(), [&] { return strMedio(p_strRegistro, lngPosicionInicial(p_intFila), lngLongRealCampo()); });
}

bool ClsCampo::booTieneSuConstante(const QString& p_strRegistro) const {
    const std::int32_t longitud = lngLongRealCampo();
    // These cases have no plain position to compare at, so they go through the ordinary cut. Both
    // ways must give the same answer.
    if (booEnTabla || lngPosicionInicial_ < 1 || longitud < 0)
        return strNormalizar(strExtraerValor(p_strRegistro, 0)) == strCiegoNormalizado_;
    // Every record is identified against every format until one takes it:
    // the field's text is compared where it stands, without cutting it out.
    QStringView texto;
    // The stored position counts from 1 and the view from 0. A record that ends before the field
    // leaves the view empty, which matches only an empty constant.
    if (lngPosicionInicial_ <= p_strRegistro.size())
        texto = QStringView(p_strRegistro).mid(lngPosicionInicial_ - 1, longitud);
    while (!texto.isEmpty() && texto.front() == u' ') texto = texto.sliced(1);
    while (!texto.isEmpty() && texto.back() == u' ') texto.chop(1);
    // Capitals change no text's length, and each character on its own.
    if (texto.size() != strCiegoNormalizado_.size()) return false;
    // Equal lengths were checked first, so the index is valid in both texts. For the constant
    // "CAB", a field holding "cab" and two blanks is trimmed to 3 characters and matches once in
    // capitals.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t u = texto[i].unicode();
        // Plain ASCII letters are raised by arithmetic, so only characters from 0x80 up pay for a
        // temporary text and the platform's conversion.
        const QChar capital = u < 0x80 ? QChar(u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u)
                                       : platform::upperCase(QString(texto[i])).front();
        if (capital != strCiegoNormalizado_[i]) return false;
    }
    return true;
}

void ClsCampo::AgregarMaestroObjeto(ColeccionDatos& p_Maestro) const {
    // An object already present is left alone, so fields that share one add their properties to
    // the same collection.
    if (!strObjeto_.isEmpty() && !p_Maestro.contains(strObjeto_)) p_Maestro.add(Dato(ColeccionDatos()), strObjeto_);
}

// A field that the mode does not concern succeeds without adding: an unbound one in "MAO" and
// "MAP", one without counter in "MAC". A mode other than these three also adds nothing and returns
// true.
bool ClsCampo::booCargar_Maestro(const QString& p_strRegistro, std::int32_t p_intFila, ColeccionDatos& p_Maestro,
                                 const QString& p_strMa) const {
    return platform::guardedStep(QStringLiteral("Carga Maestro"), false, [&] {
        const QString texto = strExtraerValor(p_strRegistro, p_intFila);
        const QString modo = strNormalizar(p_strMa);
        const bool ligado = !strObjeto_.isEmpty() && !strPropiedad_.isEmpty();
        if (modo == u"MAO") {
            if (!ligado) return true;
            AgregarMaestroObjeto(p_Maestro);
            Dato* entrada = p_Maestro.find(strObjeto_);
            if (!entrada) throw FalloFicheros(strTextoClaveInexistente());
            ColeccionDatos* objeto = entrada->coleccion();
            if (!objeto) throw FalloFicheros(strTextoTiposNoCoinciden());
            // The key is the property alone, without the row, so loading the same field from a
            // second row into the same collection is a duplicate and fails.
            if (!objeto->add(Dato(texto), strPropiedad_)) throw FalloFicheros(strTextoClaveDuplicada());
        } else if (modo == u"MAP") {
            if (!ligado) return true;
            ColeccionDatos entrada;
            entrada.reserve(3);
            entrada.add(Dato(strObjeto_), QStringLiteral("OBJETO"));
            entrada.add(Dato(strPropiedad_), QStringLiteral("PROPIEDAD"));
            entrada.add(Dato(texto), QStringLiteral("VALOR"));
            // Added without a key, so the same object and property can appear once per row and the
            // order of loading is kept.
            p_Maestro.add(Dato(std::move(entrada)));
        } else if (modo == u"MAC") {
            if (lngContador_ != 0 && !p_Maestro.add(Dato(texto), strClaveContador_))
                throw FalloFicheros(strTextoClaveDuplicada());
        }
        return true;
    });
}

// Unlike ComprobarObligatorio, the missing mandatory value stops here: nothing is added, so the
// collection would then be one item shorter than the fields read.
bool ClsCampo::booLlenarColeccion(const QString& p_strRegistro, std::int32_t p_intFila, ColeccionDatos& p_Datos) const {
    return platform::guardedStep(QStringLiteral("Llenar_COL"), false, [&] {
        const QString texto = strExtraerValor(p_strRegistro, p_intFila);
        if (!booObligatorioCumplido(texto)) {
            platform::showInformation(
                QStringLiteral("Carga Maestro"),
                QStringLiteral("El campo ") + strNombreCampo_ + QStringLiteral(" es obligatorio. No tiene valor"));
            return false;
        }
        p_Datos.add(Dato(texto));
        return true;
    });
}

bool ClsCampo::booFTO_CamposValoresCOL(const QString& p_strRegistro, std::int32_t p_intFila,
                                       ListaEntradas& p_Datos) const {
    return platform::guardedStep(QStringLiteral("FTO CamposValoresCOL"), false, [&] {
        const QString texto = strExtraerValor(p_strRegistro, p_intFila);
        if (!booObligatorioCumplido(texto)) {
            platform::showInformation(
                QStringLiteral("Carga Maestro Campos Valores"),
                QStringLiteral("El campo ") + strNombreCampo_ + QStringLiteral(" es obligatorio. No tiene valor"));
            return false;
        }
        ColeccionTextos entrada;
        // The row is joined to the name without a separator: "IMPORTE" in row 2 becomes
        // "IMPORTE2", and in row 0 it stays "IMPORTE".
        entrada.add(strNombreCampo_ + (p_intFila > 0 ? QString::number(p_intFila) : QString()),
                    QStringLiteral("CAMPO"));
        entrada.add(texto, QStringLiteral("VALOR"));
        p_Datos.add(std::move(entrada));
        return true;
    });
}

// The tests do not stop at the first problem, so one field can add several messages. A mandatory
// "NE+" field that the record does not reach is reported as missing, for its prefix and for its
// suffix.
bool ClsCampo::booVerificarRegistro(const QString& p_strRegistro, std::int32_t p_lngFila, ColeccionTextos& p_Errores,
                                    clsInformeErrores* p_objInforme) const {
    return platform::guardedStep(QStringLiteral("Verificar Registro_Campo"), false, [&] {
        const QString bruto = strExtraerValor(p_strRegistro, p_lngFila);
        // Where the field stands, worded only for a message.
        const std::int32_t posicion = lngPosicionInicial(p_lngFila);
        const auto donde = [&] { return u' ' + strNombreCampo_ + u' ' + QString::number(posicion); };
        const QString prefijo = strPrefijoTipo();
        const QString sufijo = strSufijoTipo();
        // The digits without the masks: from "*@+00123#" the prefix of 3 is skipped and the 5
        // declared characters "00123" are taken.
        const QString valor = strMedio(bruto, prefijo.size() + 1, intLongCampo_);
        bool pasa = true;
        // The one place where a problem is recorded, so the message, the failed result and the
        // optional note stay together. A new test should report through it, with 1 for a missing
        // value, 2 for wrong content or 3 for a wrong mask.
        auto anotar = [&](const QString& p_strMensaje, const QString& p_strValor, std::int32_t p_lngError,
                          const QString& p_strNota) {
            p_Errores.add(p_strMensaje);
            pasa = false;
            if (p_objInforme)
                p_objInforme->AgregarNota(*this, p_lngFila, p_strValor, p_lngError, p_strNota, QStringLiteral("@"));
        };
        if (!booObligatorioCumplido(bruto))
            anotar(QStringLiteral("El campo ") + strNombreCampo_ + QStringLiteral(" es obligatorio. No tiene valor."),
                   bruto, 1, QStringLiteral("Falta dato obligatorio"));
        // For an unmasked type both sides are empty and the test passes, so no separate case is
        // needed; the suffix test works the same way.
        if (bruto.left(prefijo.size()) != prefijo)
            anotar(QStringLiteral("El prefijo de campo no es correcto") + donde(), valor, 3,
                   QStringLiteral("El prefijo del campo no es correcto"));
        if (bruto.right(sufijo.size()) != sufijo)
            anotar(QStringLiteral("El sufijo de campo no es correcto") + donde(), valor, 3,
                   QStringLiteral("El sufijo del campo no es correcto"));
        const QString clase = strTipoFormateo();
        if (clase == u"FTO_NUM") {
            if (!booSoloDigitos(valor))
                anotar(QStringLiteral("Contenido Alfanumerico en un Campo numérico") + donde(), valor, 2,
                       QStringLiteral("Contenido incorrecto en campo numérico"));
        } else if (clase == u"FTO_NUM+-") {
            if (!booNumeroConSigno(valor))
                anotar(QStringLiteral("Contenido Erroneo en un Campo numérico con signo") + donde(), valor, 2,
                       QStringLiteral("Contenido incorrecto en campo numérico con signo"));
        } else if (clase == u"FTO_DEC3") {
            // This is the signed class, that of type "DEC3+-", so the first character must be a
            // sign; the unsigned "FTO_DEC3+" follows below.
            if (!booDecimalConSigno(valor, 3))
                anotar(QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimales") + donde(), valor, 2,
                       QStringLiteral("Contenido incorrecto en campo numérico con 3 decimales"));
        } else if (clase == u"FTO_DEC3+") {
            if (!booDecimalSinSigno(valor, 3))
                anotar(QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimales") + donde(), valor, 2,
                       QStringLiteral("Contenido incorrecto en campo numérico con 3 decimales sin signo"));
        }
        return pasa;
    });
}

}  // namespace filemgr
