// The text views of the formats: grid rows, the short summary, and the
// list of one record's values by object and property.
#include "filemgr/tests/FormatosPrueba.h"

#include "filemgr/clsProcesadorFicheros.h"
#include "common/platform/MessageService.h"

#include <gtest/gtest.h>

using namespace filemgr;
using namespace filemgr::prueba;

namespace {

using VistasFormatos = RegistrosPrueba;

const QString kRegla = QString(100, u'-');

QStringList cabecera(const char* p_strFormato) {
    return {kRegla, QStringLiteral("    Formato: ") + QString::fromLatin1(p_strFormato), kRegla};
}

}  // namespace

TEST_F(VistasFormatos, GridRowsOfTheFields) {
    platform::ScopedMessageRecorder boxes;
    ColeccionTextos filas;
    filas.add(QStringLiteral("de antes"));  // appended to
    ASSERT_TRUE(proc_.booGridCampos_Formato(QStringLiteral("r01"), filas));
    EXPECT_EQ(textos(filas), (QStringList{"de antes", "-\tTIPO_REG\tTXT\t3\tR01\tS\tTipo de registro\tS\t\t\t",
                                          "1\tNIF\tTXT\t9\t\t \tNIF del declarante\tS\tDECLARANTE\tNIF\t",
                                          "-\tRELLENO\tTXT\t2\tFILLER\t \tRelleno\t \t\t\tOCULTO,",
                                          "2\tNOMBRE\tTXT\t25\t\t \tApellidos y nombre\t \tDECLARANTE\tNOMBRE\t",
                                          "3\tEJERCICIO\tNUM\t4\t\t \tEjercicio\tS\tDEC560\tEJERCICIO\t",
                                          "4\tPERIODO\tTXT\t2\t\t \tPeriodo\t \tDEC560\tPERIODO\t"}));
    EXPECT_TRUE(boxes.requests().empty());

    // A table is not shown in a grid: the fields around it are.
    filas.clear();
    EXPECT_FALSE(proc_.booGridCampos_Formato(QStringLiteral("R03"), filas));
    EXPECT_EQ(filas.count(), 3);
    EXPECT_TRUE(textos(filas).last().startsWith(QStringLiteral("31\tTOTAL\tCENT+-\t12\t")));
    EXPECT_EQ(cajas(boxes), QStringList{"Carga de Campos|Esta intentando cargar una Tabla en un Grid Campos"});

    boxes.clear();
    EXPECT_FALSE(proc_.booGridCampos_Formato(QStringLiteral("R09"), filas));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("Grid Campos")});

    // Every format's rows, one format after the other.
    boxes.clear();
    ColeccionTextos todas;
    todas.add(QStringLiteral("de antes"));  // emptied
    proc_.ResumenFormatos(todas);
    EXPECT_EQ(todas.count(), 6 + 13 + 3 + 3);
    EXPECT_TRUE(todas.valueAt(7).startsWith(QStringLiteral("-\tTIPO_REG\tTXT\t3\tR02\t")));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("Carga de Campos")});
    clsProcesadorFicheros vacio;
    vacio.ResumenFormatos(todas);
    EXPECT_TRUE(todas.isEmpty());
}

TEST_F(VistasFormatos, TheShortSummaryInColumns) {
    platform::ScopedMessageRecorder boxes;
    const ClsFormato& r01 = **proc_.colFormatos().find(QStringLiteral("R01"));
    ColeccionTextos lineas;
    r01.ObtenerResumen(lineas);
    const QStringList l = textos(lineas);
    ASSERT_EQ(l.size(), 3 + 6);
    EXPECT_EQ(l.mid(0, 3), cabecera("R01"));
    // Counter 3, name 18, the type's first letter and a blank, length 2,
    // counter 3, constant 6, description 32, object 15, property 18.
    EXPECT_EQ(l[4], QStringLiteral("    1  NIF               T 9 1        NIF del declarante              "
                                   "DECLARANTE     NIF               "));
    // Without counter: "0" and two blanks; every line 99 characters after
    // its four blanks.
    EXPECT_TRUE(l[3].startsWith(QStringLiteral("    0  TIPO_REG")));
    for (int i = 3; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 4 + 99) << l[i].toStdString();

    // A table names itself and summarises its fields once; the fields after
    // it follow.
    const ClsFormato& r03 = **proc_.colFormatos().find(QStringLiteral("R03"));
    lineas.clear();
    r03.ObtenerResumen(lineas);
    const QStringList t = textos(lineas);
    ASSERT_EQ(t.size(), 3 + 2 + 1 + 2 + 1);
    EXPECT_EQ(t[5], QStringLiteral("    Tabla: CASILLAS, 3 filas"));
    EXPECT_TRUE(t[6].startsWith(QStringLiteral("    0  CASILLA           N 3 0")));
    EXPECT_TRUE(t[8].startsWith(QStringLiteral("    31 TOTAL             C 1231")));
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(VistasFormatos, OneRecordListedByObjectAndProperty) {
    platform::ScopedMessageRecorder boxes;
    ColeccionDatos maestro;
    QString formato;
    ASSERT_TRUE(proc_.booFTO_MAO(registros_[0], maestro, formato));
    ColeccionTextos lista;
    lista.add(QStringLiteral("de antes"));  // emptied
    ASSERT_TRUE(proc_.booLstbox_Maestro_For(QStringLiteral("R01"), maestro, lista));
    EXPECT_EQ(textos(lista), (cabecera("R01") +
                              QStringList{" ", "    Objeto: DECLARANTE", " ", "    Propiedad  NIF 12345678Z",
                                          "    Propiedad  NOMBRE Muñoz Ibáñez, José Ángel ", " ", "    Objeto: DEC560",
                                          " ", "    Propiedad  EJERCICIO 2024", "    Propiedad  PERIODO 1T"}));
    // The values listed are used up.
    EXPECT_TRUE(maestro.find(QStringLiteral("DECLARANTE"))->coleccion()->isEmpty());
    EXPECT_TRUE(maestro.find(QStringLiteral("DEC560"))->coleccion()->isEmpty());

    // A table's rows take their values from the master's rows, in order.
    maestro.clear();
    ASSERT_TRUE(proc_.booFTO_MAO(registros_[2], maestro, formato));
    ASSERT_TRUE(proc_.booLstbox_Maestro_For(QStringLiteral("R03"), maestro, lista));
    EXPECT_EQ(
        textos(lista),
        (cabecera("R03") +
         QStringList{" ", "    Objeto: DECLARANTE", " ", "    Propiedad  NIF 12345678Z", " ", "    Objeto: CASILLA",
                     " ", "    Propiedad  NUMERO 001", "    Propiedad  VALOR +000010000", "    Propiedad  NUMERO 002",
                     "    Propiedad  VALOR -000000050", "    Propiedad  NUMERO 000", "    Propiedad  VALOR +000000000",
                     " ", "    Objeto: DEC560", " ", "    Propiedad  TOTAL +00000009950"}));
    EXPECT_TRUE(boxes.requests().empty()) << cajas(boxes).join(u'\n').toStdString();
}

TEST_F(VistasFormatos, AListWithoutTheValuesItNeeds) {
    platform::ScopedMessageRecorder boxes;
    const QString incompleta = QStringLiteral("Carga de Listbox|La colección esta incompleta ,faltan datos");
    // An empty master: the heading and object lines, one box per bound
    // field, and still true.
    ColeccionDatos vacio;
    ColeccionTextos lista;
    EXPECT_TRUE(proc_.booLstbox_Maestro_For(QStringLiteral("R01"), vacio, lista));
    EXPECT_EQ(textos(lista),
              (cabecera("R01") + QStringList{" ", "    Objeto: DECLARANTE", " ", " ", "    Objeto: DEC560", " "}));
    EXPECT_EQ(cajas(boxes), QStringList(4, incompleta));

    // A master without the object of a field: that field fails, the others
    // are listed.
    boxes.clear();
    ColeccionDatos maestro;
    QString formato;
    ASSERT_TRUE(proc_.booFTO_MAO(registros_[0], maestro, formato));
    maestro.remove(QStringLiteral("DEC560"));
    EXPECT_FALSE(proc_.booLstbox_Maestro_For(QStringLiteral("R01"), maestro, lista));
    EXPECT_EQ(textos(lista).mid(3, 5).last(), QStringLiteral("    Propiedad  NOMBRE Muñoz Ibáñez, José Ángel "));
    EXPECT_EQ(
        cajas(boxes),
        QStringList(2, QStringLiteral("Carga de Listbox|No existe ningún elemento con esa clave en la colección.")));

    // A field with an object and no property is left out.
    clsProcesadorFicheros p;
    ASSERT_TRUE(booCargar(p, carpeta_, QStringLiteral("S|1|A|TXT|2|||||OBJ|PRO\nS|2|B|TXT|2|||||OBJ|\n")));
    ColeccionDatos m;
    ASSERT_TRUE(p.booFTO_MAO(QStringLiteral("xxyy"), m, formato));
    boxes.clear();
    ASSERT_TRUE(p.booLstbox_Maestro_For(QStringLiteral("S"), m, lista));
    EXPECT_EQ(textos(lista), (cabecera("S") + QStringList{" ", "    Objeto: OBJ", " ", "    Propiedad  PRO xx"}));

    EXPECT_FALSE(p.booLstbox_Maestro_For(QStringLiteral("R09"), m, lista));
    EXPECT_EQ(boxes.titles(), QStringList{QStringLiteral("Listbox_MAO")});
}
