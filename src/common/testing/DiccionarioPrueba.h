#pragma once
// Small object dictionaries for the tests of the bodies that load one (the
// object manager, and the print module's text files that feed it): rows in
// the columns of "OBJETOS", a storage in memory that answers as the
// database storage does (names once and in order, rows ordered by object
// and position), and the print module's two text files.

#include "common/InterfazAlmacenamiento.h"
#include "common/platform/Currency.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace prueba {

inline QString q(const char* text) { return QString::fromUtf8(text); }
inline platform::Currency cur(const char* text) { return *platform::Currency::parse(QString::fromLatin1(text)); }

// One dictionary row. The members follow the columns of "OBJETOS", so a
// row is written with designated initialisers in column order.
struct Propiedad {
    const char* objeto = "";
    const char* orden = "1";
    const char* campo = "";
    const char* desCas = "";
    const char* desEus = "";
    const char* tipo = "STR";
    const char* obligatorio = "";
    const char* valDef = "";
    const char* num = "10";
    const char* tag = "";
    const char* contador = "0";
    const char* partida = "";
    const char* subpartida = "";
    const char* tipoDato = "TEXTO";
    const char* decimales = "";
    const char* tipoExt = "";
    const char* lonExt = "0";
    const char* tipoSal = "";
    const char* lonSal = "0";
    const char* admiteNeg = "";
    const char* contadorAlternativo = "0";
    const char* modalidad = "";

    QStringList textos() const;
};

// Answers the dictionary load as the database storage would: asked for one
// field, each object name once in name order; asked for more, every row
// ordered by object name and then by position. Records the calls.
class AlmacenMemoria : public InterfazAlmacenamiento {
public:
    explicit AlmacenMemoria(std::vector<Propiedad> filas, QStringList objetosSinPropiedades = {});

    bool booRecuperarDatos(platform::Collection<QString>& p_Campos, const platform::Collection<QString>& p_Tablas,
                           const platform::Collection<OpcionFiltro>& p_Opciones,
                           const platform::Collection<QString>& p_CamposOrdenacion, ColeccionFilas& p_Datos) override;

    bool booFallarEnLlamada[2] = {false, false};
    int llamadas = 0;
    QStringList camposPedidos;  // the field lists asked for, joined by ","
    QStringList ordenPedido;

private:
    std::vector<QStringList> filas_;
    QStringList objetos_;
};

// The dictionary of the merged-map tests: "DECLARANTE" and "DEC560".
std::vector<Propiedad> diccionarioDeclaracion();

// Writes the rows as the print module's "OBJ_OBJ.TXT" (object names in
// first-appearance order, plus `objetosSinPropiedades`) and "OBJ_PRO.TXT".
// Lines end in CR LF; `lineasEnBlanco` adds blank lines between records
// and after the last one, as a hand-edited file has them.
void escribirFicherosTexto(const QString& carpeta, const std::vector<Propiedad>& filas, bool lineasEnBlanco,
                           const QStringList& objetosSinPropiedades = {});

// The definitions of a loaded object manager, as text: per object its name
// and every property row, in load order. A template, so that this library
// needs no body above common.
template <typename Gestor>
QStringList volcarDefiniciones(const Gestor& gestor) {
    QStringList out;
    for (const auto& d : gestor.Objetos) {
        out << QStringLiteral("[%1] key=%2").arg(d.value->strNombre, d.key);
        for (const auto& p : d.value->Propiedades) {
            QStringList textos;
            for (const auto& c : p.value) textos << c.value;
            out << p.key + u'=' + textos.join(u'|');
        }
    }
    return out;
}

}  // namespace prueba
