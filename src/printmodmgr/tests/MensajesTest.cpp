// The print module's message table, on real message files.
#include "printmodmgr/clsGestorMensajes.h"

#include "common/platform/MessageService.h"
#include "common/platform/TextFile.h"
#include "common/testing/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using platform::ScopedMessageRecorder;
using printmodmgr::clsGestorMensajes;

namespace {

QString q(const char* t) { return QString::fromUtf8(t); }

class MensajesTest : public ::testing::Test {
protected:
    // Always writes the same file name, so a later call replaces the earlier table. A manager has
    // to load before the next call.
    QString escribir(const QStringList& lineas) {
        const QString ruta = dir_.filePath(QStringLiteral("MENSAJES.TXT"));
        EXPECT_TRUE(platform::writeTextLines(ruta, lineas));
        return ruta;
    }
    QTemporaryDir dir_;
};

// Each line holds code, type, text for "C" and text for "E". Code 125 stands twice with different
// types, since only code and type together identify a message. Its first line has blanks and small
// letters, to show that both are normalised on loading.
const QStringList kBuenas{q("094|MEN|Inicio del proceso|Prozesuaren hasiera"),
                          q(" 125 |grv|  Error en los registros  |Akatsa erregistroetan"),
                          q("125|MEN|Otro tipo del mismo código|Beste mota bat"), q("201|MEN|Sólo en castellano|"),
                          q("abc|AVI|Código de letras|Letren kodea")};

}  // namespace

TEST_F(MensajesTest, LooksUpByCodeTypeAndLanguage) {
    ScopedMessageRecorder cajas;
    clsGestorMensajes m;
    m.strFicheroMensajes(escribir(kBuenas));
    ASSERT_TRUE(m.booCargarTabla());
    struct Case {
        const char* codigo;
        const char* tipo;
        const char* idioma;
        const char* texto;
    };
    // Code and type are trimmed and put in capitals on the lookup side too, so " 125 " with "GRV"
    // finds the line stored as " 125 " with "grv". The language is compared in the same way.
    const Case cases[] = {
        {"094", "MEN", "C", "Inicio del proceso"},
        {"094", "men", "E", "Prozesuaren hasiera"},
        {"094", "MEN", "e", "Prozesuaren hasiera"},
        {"094", "MEN", " E ", "Prozesuaren hasiera"},
        {"094", "MEN", "", "Inicio del proceso"},  // any other language is Castellano
        {"094", "MEN", "X", "Inicio del proceso"},
        {" 125 ", "GRV", "C", "Error en los registros"},  // blanks around the stored text are no part of it
        {"125", " Grv ", "C", "Error en los registros"},
        {"125", "MEN", "C", "Otro tipo del mismo código"},
        {"201", "MEN", "E", ""},  // empty in that language: empty, without a box
        {"ABC", "avi", "C", "Código de letras"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.codigo) + "/" + c.tipo + "/" + c.idioma);
        EXPECT_EQ(m.strMensaje(q(c.codigo), q(c.tipo), q(c.idioma)), q(c.texto));
    }
    EXPECT_TRUE(cajas.requests().empty());

    // A message that is not in the table also gives an empty text, as 201 in "E" does above; only
    // the warning tells the two apart. Its text shows the normalised key, '999' without blanks and
    // 'GRV' in capitals.
    EXPECT_EQ(m.strMensaje(q(" 999 "), q("grv"), q("C")), QString());
    ASSERT_EQ(cajas.requests().size(), 1u);
    EXPECT_EQ(cajas.requests().front().kind, platform::MessageKind::Warning);
    EXPECT_EQ(cajas.titles().front(), q("Mensaje"));
    EXPECT_EQ(cajas.texts().front(), q("No se encuentra el mensaje Tipo: 'GRV', Código: '999'"));
}

TEST_F(MensajesTest, BadLinesStopTheLoadAndKeepWhatWasRead) {
    struct Case {
        const char* nombre;
        QString linea;
        QStringList titulos;
    };
    // A line must have exactly four pieces. Five fail the load without a box, while three pieces
    // or a blank line show one. "094|men" repeats the first line's key once the type is in
    // capitals, and is reported by the step that adds a message.
    const Case cases[] = {
        {"tres_datos", q("300|GRV|Sólo castellano"), {q("Cargar Tabla")}},
        {"vacia", QString(), {q("Cargar Tabla")}},
        {"cinco_datos", q("300|GRV|Con | dentro|Barra"), {}},
        {"repetida", q("094|men|Otra vez|Berriz"), {q("Agregar Mensaje")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        ScopedMessageRecorder cajas;
        clsGestorMensajes m;
        // The bad line stands between two good ones, so the lookups below can tell what was loaded
        // before it from what would come after it.
        m.strFicheroMensajes(escribir({kBuenas[0], c.linea, kBuenas[4]}));
        EXPECT_FALSE(m.booCargarTabla());
        EXPECT_EQ(cajas.titles(), c.titulos);
        // Clears the load's boxes, so that the next checks count only what the lookups show.
        cajas.clear();
        EXPECT_EQ(m.strMensaje(q("094"), q("MEN"), q("C")), q("Inicio del proceso"));
        EXPECT_TRUE(cajas.requests().empty());
        // The line after the bad one was never read.
        EXPECT_EQ(m.strMensaje(q("ABC"), q("AVI"), q("C")), QString());
        EXPECT_EQ(cajas.titles(), QStringList{q("Mensaje")});
    }
}

TEST_F(MensajesTest, LoadingTwiceAndAMissingFileFail) {
    ScopedMessageRecorder cajas;
    clsGestorMensajes m;
    m.strFicheroMensajes(escribir(kBuenas));
    ASSERT_TRUE(m.booCargarTabla());
    EXPECT_FALSE(m.booCargarTabla());  // the table is not emptied: the first line is a duplicate
    EXPECT_EQ(cajas.titles(), QStringList{q("Agregar Mensaje")});
    cajas.clear();

    // A manager of its own, because in the loaded one the call would already meet a filled table.
    // The title tells the two failures apart: here the load itself fails, above it was a repeated
    // message.
    clsGestorMensajes n;
    n.strFicheroMensajes(dir_.filePath(q("NO_HAY.TXT")));
    EXPECT_FALSE(n.booCargarTabla());
    EXPECT_EQ(cajas.titles(), QStringList{q("Cargar Tabla")});
}
