// The print module's two dictionary files as the object manager's storage:
// the manager loads from them the very definitions the database storage
// gives, blank lines and all, and a name the objects file lacks fails the
// load as it would from the database.
#include "printmodmgr/clsInterfazAlmac.h"

#include "common/platform/MessageService.h"
#include "common/testing/DiccionarioPrueba.h"
#include "objmgr/clsgestorObjetos.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using objmgr::clsgestorObjetos;
using platform::ScopedMessageRecorder;
using prueba::AlmacenMemoria;
using prueba::q;

namespace {

// The storage over the two files of `carpeta`.
printmodmgr::clsInterfazAlmac almacenDeTexto(const QString& carpeta) {
    printmodmgr::clsInterfazAlmac almacen;
    almacen.strFicheroObjetos(carpeta + QStringLiteral("/OBJ_OBJ.TXT"));
    almacen.strFicheroPropiedades(carpeta + QStringLiteral("/OBJ_PRO.TXT"));
    return almacen;
}

}  // namespace

TEST(DiccionarioTexto, TextFilesGiveTheSameDefinitionsAsTheDatabaseOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    prueba::escribirFicherosTexto(dir.path(), prueba::diccionarioDeclaracion(), false, {q("VACIO")});
    printmodmgr::clsInterfazAlmac almacenTexto = almacenDeTexto(dir.path());
    clsgestorObjetos desdeTexto, desdeMemoria;
    ScopedMessageRecorder boxes;
    ASSERT_TRUE(desdeTexto.booCargarGestorObjetos(almacenTexto));
    AlmacenMemoria almacen(prueba::diccionarioDeclaracion(), {q("VACIO")});
    ASSERT_TRUE(desdeMemoria.booCargarGestorObjetos(almacen));
    EXPECT_TRUE(boxes.requests().empty()) << boxes.texts().join(u'\n').toStdString();
    const QStringList volcado = prueba::volcarDefiniciones(desdeTexto);
    EXPECT_EQ(volcado, prueba::volcarDefiniciones(desdeMemoria));
    // Every row, in object and position order.
    EXPECT_EQ(volcado.size(), 3 + static_cast<int>(prueba::diccionarioDeclaracion().size()));
    EXPECT_EQ(desdeTexto.Objetos.keys(), (QStringList{q("DEC560"), q("DECLARANTE"), q("VACIO")}));
    EXPECT_EQ(desdeTexto.lngContador(q("DEC560"), q("IMPORTE_2")), 103);
    EXPECT_EQ(desdeTexto.strDescripcion(q("DEC560"), q("FECHA_PRES"), q("C")), q("Fecha de presentación"));
}

// The files hold exactly the rows wanted: a blank line is a row, an object
// without a name, and the dictionary does not load from them.
TEST(DiccionarioTexto, BlankLinesAreRowsThatTheDictionaryRefuses) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    prueba::escribirFicherosTexto(dir.path(), prueba::diccionarioDeclaracion(), true, {q("VACIO")});
    printmodmgr::clsInterfazAlmac almacenTexto = almacenDeTexto(dir.path());
    clsgestorObjetos desdeTexto;
    ScopedMessageRecorder boxes;
    EXPECT_FALSE(desdeTexto.booCargarGestorObjetos(almacenTexto));
    EXPECT_FALSE(boxes.requests().empty());
}

TEST(DiccionarioTexto, PropertyOfAnUnknownObjectFailsTheLoad) {
    // The objects file can lack a name that the properties file uses.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    prueba::escribirFicherosTexto(dir.path(), {{.objeto = "A", .orden = "1", .campo = "P"}}, false);
    QFile objetos(dir.filePath(q("OBJ_OBJ.TXT")));
    ASSERT_TRUE(objetos.open(QIODevice::WriteOnly));
    objetos.write("B\r\nB\r\n");
    objetos.close();
    printmodmgr::clsInterfazAlmac almacen = almacenDeTexto(dir.path());
    clsgestorObjetos g;
    ScopedMessageRecorder boxes;
    EXPECT_FALSE(g.booCargarGestorObjetos(almacen));
    // The repeated name is shown and the load goes on; the row of "A" then
    // has no definition.
    EXPECT_EQ(boxes.titles(), (QStringList{q("Crear Definicion Objeto"), q("Cargar Gestor Objetos")}));
    EXPECT_EQ(g.Objetos.keys(), QStringList{q("B")});
}
