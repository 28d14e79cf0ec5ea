// A field in the views of its format (grid row, short summary, list of a
// record's values, report line, data entry) and in the definition file
// the writer emits.
#include "filemgr/ClsCampo.h"

#include "filemgr/AjusteTexto.h"
#include "filemgr/FalloFicheros.h"

namespace filemgr {

using namespace texto;

namespace {

QString strCortado(std::int16_t p_intAncho, const QString& p_str) {
    return strAjustarIzquierda(p_intAncho, p_str, true);
}

// Column p_intAncho of a view: its text, or blanks when it cannot be had.
template <typename F>
QString strColumna(std::int16_t p_intAncho, F&& p_Paso) {
    // The blanks are the fallback of the guarded step, so a failing column still takes up
    // p_intAncho characters and the columns after it keep their place. Text that is produced comes
    // back as it is: each step passed in has to fit its own text to the width.
    return platform::guardedStepSilent(QString(p_intAncho, u' '), std::forward<F>(p_Paso));
}

}  // namespace

// Builds one row of eleven cells joined by tabs. The list lives outside the guarded step and the
// row is added after it, so p_Lineas gains a row even when a cell fails.
void ClsCampo::PropiedadesGrid(ColeccionTextos& p_Lineas) const {
    QStringList celdas;
    platform::guardedRun(QStringLiteral("Propiedades Grid"), [&] {
        celdas << (lngContador_ != 0 ? QString::number(lngContador_) : QStringLiteral("-")) << strNombreCampo_
               << strTipoCampo_ << QString::number(intLongCampo_) << strCampoCiego_
               << (booDefineTipo_ ? QStringLiteral("S") : QStringLiteral(" ")) << strCampoDescripcion_
               << (booObligatorio_ ? QStringLiteral("S") : QStringLiteral(" ")) << strObjeto_ << strPropiedad_
               << strTipoVisor_;
    });
    p_Lineas.add(celdas.join(u'\t'));
}

// The requested widths, with the blank after the type, add up to 3 + 18 + 2 + 2 + 3 + 6 + 32 + 15
// + 18 = 99 characters. A failing column leaves no blanks here, unlike in strLineaResumen, so
// those after it move to the left.
QString ClsCampo::strResumenPropiedades() const {
    QString linea;
    const QString contador = QString::number(lngContador_);
    // Each column on its own: one that fails is left out, the others are
    // still built.
    auto columna = [&](auto&& p_Paso) {
        // p_Paso has to return before anything is appended, so a step that throws leaves linea as
        // it was.
        platform::guardedRun(QStringLiteral("Resumen Propiedades"), [&] { linea += p_Paso(); });
    };
    columna([&] { return strCortado(3, contador); });
    columna([&] { return strCortado(18, strNombreCampo_); });
    columna([&] { return strCortado(1, strTipoCampo_) + u' '; });
    columna([&] { return strCortado(2, QString::number(intLongCampo_)); });
    columna([&] { return strCortado(3, contador); });
    columna([&] { return strCortado(6, strCampoCiego_); });
    columna([&] { return strCortado(32, strCampoDescripcion_); });
    columna([&] { return strCortado(15, strObjeto_); });
    columna([&] { return strCortado(18, strPropiedad_); });
    return linea;
}

// Lists the field's value from a two-level master, object first and then property.
// p_strObjetoActual carries the last object from one call to the next, so fields should come
// grouped by object: A, A, B gives two headings, while A, B, A gives three. False comes back only
// when the guarded lookup fails.
bool ClsCampo::booLstbox_Maestro(ColeccionDatos& p_Maestro, ColeccionTextos& p_Lineas,
                                 QString& p_strObjetoActual) const {
    const QString titulo = QStringLiteral("Carga de Listbox");
    if (strObjeto_.isEmpty() || strPropiedad_.isEmpty()) return true;
    if (strObjeto_ != p_strObjetoActual) {
        p_Lineas.add(QStringLiteral(" "));
        p_Lineas.add(QStringLiteral("    Objeto: ") + strObjeto_);
        p_Lineas.add(QStringLiteral(" "));
        p_strObjetoActual = strObjeto_;
    }
    // The heading may already have been written by now; an empty master is reported to the user
    // but still gives true.
    if (p_Maestro.isEmpty()) {
        platform::showInformation(titulo, QStringLiteral("La colección esta incompleta ,faltan datos"));
        return true;
    }
    return platform::guardedStep(titulo, false, [&] {
        Dato* objeto = p_Maestro.find(strObjeto_);
        if (!objeto) throw FalloFicheros(strTextoClaveInexistente());
        ColeccionDatos* propiedades = objeto->coleccion();
        if (!propiedades) throw FalloFicheros(strTextoTiposNoCoinciden());
        const Dato* valor = propiedades->find(strPropiedad_);
        if (!valor) throw FalloFicheros(strTextoClaveInexistente());
        // The line has to be written before the removal, because valor points to the entry that is
        // about to go.
        p_Lineas.add(QStringLiteral("    Propiedad  ") + strPropiedad_ + u' ' + strTextoDato(*valor));
        // The value listed is used up, so that a later field of the same
        // object and property finds the next one.
        propiedades->remove(strPropiedad_);
        return true;
    });
}

// Five numbers of width 5, each followed by a blank, then type, default value and name in 5, 10
// and 40: 30 + 55 = 85 characters.
QString ClsCampo::strLineaResumen(std::int32_t p_intNumero, std::int32_t p_intFila) const {
    const QString b = QStringLiteral(" ");
    // A start that cannot be worked out counts as 0 and is printed as such; the end is then
    // reckoned from that 0.
    const std::int32_t inicio =
        platform::guardedStepSilent(std::int32_t{0}, [&] { return lngPosicionInicial(p_intFila); });
    // The end is inclusive: start 11 and real length 5 give 11 + 5 - 1 = 15.
    const QString fin = strColumna(5, [&] { return strAjustarDerecha(inicio + lngLongRealCampo() - 1, 5); });
    return strColumna(5, [&] { return strAjustarDerecha(p_intNumero, 5); }) + b +
           strColumna(5, [&] { return strAjustarDerecha(inicio, 5); }) + b + fin + b +
           strColumna(5, [&] { return strAjustarDerecha(intLongCampo_, 5); }) + b +
           strColumna(5, [&] { return strAjustarDerecha(lngContador_, 5); }) + b +
           strColumna(5, [&] { return strCortado(5, strTipoCampo_); }) +
           strColumna(10, [&] { return strCortado(10, strValorDefectoSinAviso()); }) +
           strColumna(40, [&] { return strCortado(40, strNombreCampo_); });
}

// Row and number swap places between this signature and strLineaResumen, and both are 32-bit
// integers, so the compiler would accept them in the wrong order.
void ClsCampo::ObtenerInforme(std::int32_t p_intFila, ColeccionTextos& p_Lineas, std::int32_t p_intNumero) const {
    platform::guardedRun(QStringLiteral("Obtener Informe"),
                         [&] { p_Lineas.add(strLineaResumen(p_intNumero, p_intFila)); });
}

// Hands over twelve values without keys, so a reader can go only by their order; a value put in
// the middle shifts those that follow. The length is given twice, as the fourth and the eleventh.
void ClsCampo::ObtenerDatosCampo(std::int32_t p_intNumero, std::int32_t p_intFila, DatosCampo& p_Datos) const {
    const std::int32_t inicio =
        platform::guardedStepSilent(std::int32_t{0}, [&] { return lngPosicionInicial(p_intFila); });
    p_Datos.add(p_intNumero);
    p_Datos.add(inicio);
    p_Datos.add(std::int32_t(inicio + lngLongRealCampo() - 1));
    p_Datos.add(std::int32_t(intLongCampo_));
    p_Datos.add(strTipoCampo_);
    p_Datos.add(strValorDefectoSinAviso());
    p_Datos.add(strNombreCampo_);
    p_Datos.add(strCampoDescripcion_);
    p_Datos.add(booObligatorio_);
    p_Datos.add(booDefineTipo_);
    p_Datos.add(std::int32_t(intLongCampo_));
    p_Datos.add(strTipoVisor_);
}

// Gives the field as texts under CPO_ keys, the form booValidarCampo takes in strCadenaFormato.
// The viewer attributes are not among the keys, so that check does not see them.
void ClsCampo::ObtenerColPropiedades(ColeccionTextos& p_Datos) const {
    platform::guardedRun(QStringLiteral("Col Propiedades"), [&] {
        p_Datos.clear();
        p_Datos.add(lngContador_ != 0 ? QString::number(lngContador_) : QStringLiteral("-"), QStringLiteral("CPO_CON"));
        p_Datos.add(strNombreCampo_, QStringLiteral("CPO_NOM"));
        p_Datos.add(strTipoCampo_, QStringLiteral("CPO_TIP"));
        p_Datos.add(QString::number(intLongCampo_), QStringLiteral("CPO_LON"));
        p_Datos.add(strCampoCiego_, QStringLiteral("CPO_CIE"));
        p_Datos.add(booDefineTipo_ ? QStringLiteral("S") : QString(), QStringLiteral("CPO_DEF"));
        p_Datos.add(strCampoDescripcion_, QStringLiteral("CPO_DES"));
        p_Datos.add(booObligatorio_ ? QStringLiteral("S") : QStringLiteral("N"), QStringLiteral("CPO_OBL"));
        p_Datos.add(strPropiedad_, QStringLiteral("CPO_PRO"));
        p_Datos.add(strObjeto_, QStringLiteral("CPO_OBJ"));
    });
}

// Checks the field, builds its items, checks each item against the separator and only then joins
// them. An empty result stands for an invalid field, a text that cannot be stored, or an
// exception.
QString ClsCampo::strCadenaFormato(const QString& p_strFormato, const QString& p_strSeparador) const {
    const QString titulo = QStringLiteral("Campo");
    return platform::guardedStep(QStringLiteral("Cadena Formato"), QString(), [&] {
        ColeccionTextos propiedades;
        ObtenerColPropiedades(propiedades);
        ListaEntradas errores;
        if (!booValidarCampo(propiedades, errores)) {
            const ColeccionTextos primero = errores.valueAt(1);
            platform::showInformation(titulo, primero.value(QStringLiteral("CAMPO")) + QStringLiteral(" - ") +
                                                  primero.value(QStringLiteral("MENSAJE")));
            return QString();
        }
        const QString b = QStringLiteral(" ");
        auto izq = [](std::int16_t w, const QString& x) { return strAjustarIzquierda(w, x, false); };
        QStringList items;
        // The items carry no names, so their order is part of the file format. A counter of 0 is
        // written as a dash.
        items << b + izq(5, p_strFormato)
              << (lngContador_ != 0 ? b + strAjustarDerechaSinCortar(lngContador_, 5) + b
                                    : QStringLiteral("  ") + izq(5, QStringLiteral("-")))
              << b + izq(32, strNombreCampo_) << b + izq(4, strTipoCampo_)
              << b + strAjustarDerechaSinCortar(intLongCampo_, 5) + b << b + izq(7, strCampoCiego_)
              << b + izq(2, booDefineTipo_ ? QStringLiteral("S") : QString()) << b + izq(2, strCampoDescripcion_) + b
              << b + izq(2, booObligatorio_ ? QStringLiteral("S") : QStringLiteral(" ")) << b + izq(2, strObjeto_) + b
              << b + izq(2, strPropiedad_);
        // The viewer attributes are read back from the twelfth item; a field
        // without them keeps the eleven items.
        if (!strTipoVisor_.isEmpty()) items << b + strTipoVisor_;
        // The loader splits at every separator and drops tabs and line
        // ends: a text holding one would come back as other items.
        for (const QString& item : items) {
            // Looked for before the join, since afterwards a separator inside a text could not be
            // told from a real one. QString::contains is true for an empty text, so an empty
            // p_strSeparador refuses every field.
            if (item.contains(p_strSeparador) || item.contains(u'\t') || item.contains(u'\r') || item.contains(u'\n')) {
                platform::showInformation(
                    titulo, QStringLiteral("El campo ") + strNombreCampo_ + QStringLiteral(" del formato ") +
                                p_strFormato + QStringLiteral(" no se puede guardar: el dato '") + strRecortar(item) +
                                QStringLiteral("' contiene el separador '") + p_strSeparador +
                                QStringLiteral("', un tabulador o un salto de línea."));
                return QString();
            }
        }
        return items.join(p_strSeparador);
    });
}

bool ClsCampo::booFicheroFormato(const QString& p_strFormato, const QString& p_strSeparador,
                                 ColeccionTextos& p_Lineas) const {
    return platform::guardedStep(QStringLiteral("Campo"), false, [&] {
        const QString linea = strCadenaFormato(p_strFormato, p_strSeparador);
        // A line that was built cannot be empty, as its first item starts with a blank, so empty
        // can only mean failure. p_Lineas is then left as it was.
        if (linea.isEmpty()) return false;
        p_Lineas.add(linea);
        return true;
    });
}

}  // namespace filemgr
