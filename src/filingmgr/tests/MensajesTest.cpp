// The message table: loading, lookups by language, and the captions of a
// window's tagged controls.
#include "filingmgr/clsGesMSG.h"

#include "common/platform/ControlAdapter.h"
#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using filingmgr::clsGesMSG;
using platform::ScopedMessageRecorder;

// Loads small message tables into clsGesMSG and checks what it answers and which message boxes it
// raises. The table name, and the column names where they differ from the defaults, are set first;
// booCargar then reads the rows into colMensajes, and strMensaje answers from there by code and
// current language. CargarMensajes builds on those lookups to caption the tagged controls of a
// window. A ScopedMessageRecorder collects the boxes, so silent results can be told from reported
// ones.
class MensajesTest : public testsupport::DatabaseTest {
protected:
    // The rows carry the edge cases: a text with a trailing blank, a Null in DES_EUS, and in
    // C_MENSAJES a code repeated with different case. OTRA has the same layout under other column
    // names.
    void SetUp() override {
        openDatabase(QStringLiteral("REF.mdb"),
                     QStringLiteral("CREATE TABLE A_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);"
                                    "INSERT INTO A_MENSAJES VALUES ('M_UNO', 'Uno ', 'Bat'), ('M_DOS', '&Dos', NULL),"
                                    "  ('M_TRES', 'Tres', 'Hiru');"
                                    "CREATE TABLE B_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);"
                                    "INSERT INTO B_MENSAJES VALUES ('M_CUATRO', 'Cuatro', 'Lau');"
                                    "CREATE TABLE C_MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT);"
                                    "INSERT INTO C_MENSAJES VALUES ('M_UNO', 'Uno', 'Bat'), ('M_DOS', 'Dos', 'Bi'),"
                                    "  ('m_uno', 'Otra vez', 'Berriz'), ('M_TRES', 'Tres', 'Hiru');"
                                    "CREATE TABLE OTRA (COD TEXT, CAS TEXT, EUS TEXT);"
                                    "INSERT INTO OTRA VALUES ('X', 'Equis', 'Ixa');"),
                     true);
    }
};

TEST_F(MensajesTest, LoadsAndAnswersByLanguage) {
    ScopedMessageRecorder cajas;
    clsGesMSG msg;
    msg.strTabla = QStringLiteral("A_MENSAJES");
    ASSERT_TRUE(msg.booCargar(db_));
    // The row with a Null text counts as loaded.
    EXPECT_EQ(msg.colMensajes.count(), 3);
    EXPECT_EQ(msg.strMensaje(QStringLiteral("M_UNO")), QStringLiteral("Uno "));  // as stored
    // Both languages are held after one load, so changing strIdioma takes effect at the next
    // lookup without reading the table again.
    msg.strIdioma = QStringLiteral("E");
    EXPECT_EQ(msg.strMensaje(QStringLiteral("M_UNO")), QStringLiteral("Bat"));
    EXPECT_EQ(msg.strMensaje(QStringLiteral("M_DOS")), QString());  // Null: empty, no box
    // Neither the language letter nor the code depends on case: "c" and "m_dos" find the Castilian
    // text of M_DOS.
    msg.strIdioma = QStringLiteral("c");
    EXPECT_EQ(msg.strMensaje(QStringLiteral("m_dos")), QStringLiteral("&Dos"));
    EXPECT_TRUE(cajas.requests().empty());

    // The code exists but the language does not, which is reported just like an unknown code:
    // empty text and one box. That separates it from the Null above, which is empty and silent.
    msg.strIdioma = QStringLiteral("X");
    EXPECT_EQ(msg.strMensaje(QStringLiteral("M_UNO")), QString());
    msg.strIdioma = QStringLiteral("C");
    EXPECT_EQ(msg.strMensaje(QStringLiteral("M_NINGUNO")), QString());
    ASSERT_EQ(cajas.requests().size(), 2u);
    EXPECT_EQ(cajas.texts().at(0), QStringLiteral("No se pudo encontrar el mensaje 'M_UNO' en el idioma 'X'."));
    EXPECT_EQ(cajas.texts().at(1), QStringLiteral("No se pudo encontrar el mensaje 'M_NINGUNO' en el idioma 'C'."));
    EXPECT_EQ(cajas.titles().at(0), QString());

    // A second load replaces the first.
    msg.strTabla = QStringLiteral("B_MENSAJES");
    ASSERT_TRUE(msg.booCargar(db_));
    // M_UNO and the others from the first table must be gone, not merged with the new code.
    EXPECT_EQ(msg.colMensajes.keys(), QStringList{QStringLiteral("M_CUATRO")});

    // Other column names.
    msg.strTabla = QStringLiteral("OTRA");
    // These names are used when the table is read, so they must be set before booCargar.
    msg.strCampoCodigo = QStringLiteral("COD");
    msg.strCampoCas = QStringLiteral("CAS");
    msg.strCampoEus = QStringLiteral("EUS");
    ASSERT_TRUE(msg.booCargar(db_));
    EXPECT_EQ(msg.strMensaje(QStringLiteral("X")), QStringLiteral("Equis"));
}

TEST_F(MensajesTest, FailedLoads) {
    // One object goes through all the failures, so each load starts with what the one before left
    // behind.
    clsGesMSG msg;
    {
        ScopedMessageRecorder cajas;
        msg.strTabla = QStringLiteral("C_MENSAJES");
        // The third row, "m_uno", clashes with M_UNO because keys ignore case. Loading stops
        // there, so M_TRES in the fourth row is not reached.
        EXPECT_FALSE(msg.booCargar(db_));
        // The codes read before the repeated one stay.
        EXPECT_EQ(msg.colMensajes.keys(), (QStringList{QStringLiteral("M_UNO"), QStringLiteral("M_DOS")}));
        ASSERT_EQ(cajas.requests().size(), 1u);
        EXPECT_EQ(cajas.titles().at(0), QString());
    }
    {
        ScopedMessageRecorder cajas;
        msg.strTabla = QStringLiteral("NO_HAY");
        EXPECT_FALSE(msg.booCargar(db_));
        // The two codes left by the previous block are cleared even though this table cannot be
        // read.
        EXPECT_TRUE(msg.colMensajes.isEmpty());
        ASSERT_EQ(cajas.requests().size(), 1u);
        // A table that cannot be read is reported under this title, while the repeated code gives
        // a box without one.
        EXPECT_EQ(cajas.titles().at(0), QStringLiteral("booBAS_CargarColeccion"));
    }
    {
        // A name that would close its brackets never reaches SQL.
        ScopedMessageRecorder cajas;
        msg.strTabla = QStringLiteral("A_MENSAJES] WHERE 0; --");
        EXPECT_FALSE(msg.booCargar(db_));
        ASSERT_EQ(cajas.requests().size(), 1u);
        EXPECT_TRUE(cajas.texts().at(0).contains(QStringLiteral("no es un nombre")))
            << cajas.texts().at(0).toStdString();
    }
}

TEST_F(MensajesTest, CaptionsOfTaggedControls) {
    clsGesMSG msg;
    msg.strTabla = QStringLiteral("A_MENSAJES");
    ASSERT_TRUE(msg.booCargar(db_));
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Diseño"));
    auto* boton = new QPushButton(QStringLiteral("diseño"), &ventana);
    boton->setObjectName(QStringLiteral("cmd"));
    // The tag property holds the message code from which the control takes its caption.
    boton->setProperty(clsGesMSG::kPropiedadTag, QStringLiteral("M_DOS"));
    auto* sinTag = new QLabel(QStringLiteral("sin tag"), &ventana);
    sinTag->setObjectName(QStringLiteral("lbl"));
    auto* caja = new QLineEdit(QStringLiteral("texto"), &ventana);
    caja->setObjectName(QStringLiteral("txt"));
    caja->setProperty(clsGesMSG::kPropiedadTag, QStringLiteral("M_TRES"));
    auto* perdido = new QLabel(QStringLiteral("perdido"), &ventana);
    perdido->setObjectName(QStringLiteral("lblPerdido"));
    perdido->setProperty(clsGesMSG::kPropiedadTag, QStringLiteral("M_NO_ESTA"));

    ScopedMessageRecorder cajas;
    // An empty title code leaves the window title as it was.
    msg.CargarMensajes(&ventana, QString());
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Diseño"));
    EXPECT_EQ(boton->text(), QStringLiteral("&Dos"));
    EXPECT_EQ(sinTag->text(), QStringLiteral("sin tag"));
    EXPECT_EQ(caja->text(), QStringLiteral("texto"));  // no caption: kept
    EXPECT_EQ(perdido->text(), QString());             // the table's report, then empty
    // M_NO_ESTA alone is reported. The untagged label is not looked up, and the line edit's code
    // exists in the table.
    ASSERT_EQ(cajas.requests().size(), 1u);

    msg.strIdioma = QStringLiteral("E");
    msg.CargarMensajes(&ventana, QStringLiteral("M_UNO"));
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Bat"));
    // M_DOS has a Null in this language, so the second pass overwrites the earlier "&Dos" with
    // empty text.
    EXPECT_EQ(boton->text(), QString());
}

}  // namespace
