#pragma once
// Small dictionaries for the object manager's tests, and the storages they
// are served from: one in memory that answers as the database storage does
// (names once and in order, rows ordered by object and position), and the
// print module's two text files.

#include "common/InterfazAlmacenamiento.h"
#include "objmgr/clsgestorObjetos.h"
#include "printmodmgr/clsInterfazAlmac.h"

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
                           const platform::Collection<QString>& p_CamposOrdenacion,
                           ColeccionFilas& p_Datos) override;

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

// The print module's storage over the two files of `carpeta`.
printmodmgr::clsInterfazAlmac almacenDeTexto(const QString& carpeta);

// The definitions of a loaded manager, as text: per object its name and
// every property row, in load order.
QStringList volcarDefiniciones(const objmgr::clsgestorObjetos& gestor);

// A manager loaded from the rows in memory; true when the load succeeded.
bool cargar(objmgr::clsgestorObjetos& gestor, const std::vector<Propiedad>& filas);

// Property "P" of object "O" whose number columns hold no whole number:
// "NUM" a word, "CONTADOR" and "LON_SAL" empty, "LON_EXT" digits and a
// letter, "CONTADOR_ALTERNATIVO" a number with regional separators.
Propiedad filaColumnasNoNumericas();
// Checks that each getter of those columns gives 0 after one box under its
// own title, and that booContador gives false and leaves the key alone.
void comprobarColumnasNoNumericas(const objmgr::clsgestorObjetos& gestor);

}  // namespace prueba
