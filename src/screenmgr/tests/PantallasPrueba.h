#pragma once
// What the screen manager's tests stand on: copies of the fixture
// databases (the reference tables of the screens and the dictionary, and a
// working database with a list of persons), each opened through its own
// database storage; the object manager, the screen manager and the SQL
// connection manager loaded from them; and a real window whose controls
// carry the names and indexes of the fixture screen "F_PRUEBA".

#include "common/ctlTextBox.h"
#include "objmgr/clsgestorObjetos.h"
#include "common/platform/Value.h"
#include "querymgr/clsGestorConexSQL.h"
#include "screenmgr/clsGestorPantallas.h"
#include "storemgr/clsInterfazAlmacDAO36.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <variant>

#include "common/testing/QStringPrinter.h"

namespace prueba {

// An object value with its memory type, for comparisons that show both.
inline std::string TextoValor(const platform::Value& p_Valor) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, QString>)
                return "STR:" + x.toStdString();
            else if constexpr (std::is_same_v<T, platform::Currency>)
                return "CUR:" + x.toPlainText().toStdString();
            else if constexpr (std::is_same_v<T, bool>)
                return x ? "BOO:true" : "BOO:false";
            else
                return "LNG:" + std::to_string(x);
        },
        p_Valor);
}

// A writable copy of RD_FIXTURE_DIR/<nombre> in a folder of its own.
class CopiaFixture {
public:
    explicit CopiaFixture(const QString& p_strNombre);
    QString path() const { return m_Dir.filePath(m_strNombre); }

private:
    QTemporaryDir m_Dir;
    QString m_strNombre;
};

// A label that answers the language, as the windows' own controls do.
class EtiquetaIdioma : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString strIdioma MEMBER strIdioma)

public:
    using QLabel::QLabel;
    QString strIdioma;
};

// The window of screen "F_PRUEBA": every control the screen binds or
// captions, some inside a frame, with the names and indexes of the data.
class VentanaPrueba : public QWidget {
    Q_OBJECT

public:
    VentanaPrueba();

    QMenuBar* barra = nullptr;
    QAction* mnuArchivo = nullptr;
    QGroupBox* fraDatos = nullptr;
    QLabel* lblNIF = nullptr;
    ctlTextBox* txtNIF = nullptr;
    QLineEdit* txtNombre = nullptr;
    ctlTextBox* txt[8] = {};
    QComboBox* cboProvincia = nullptr;
    QCheckBox* chkActivo = nullptr;
    QRadioButton* opt[2] = {};
    QLabel* lblEstado = nullptr;
    QLineEdit* txtNota = nullptr;
    ctlTextBox* txtSiglas = nullptr;
    QLineEdit* txtCalle = nullptr;
    QPushButton* cmd[2] = {};
    EtiquetaIdioma* lblIdioma = nullptr;
};

// The loaded managers over the fixture databases.
class PantallasTest : public ::testing::Test {
protected:
    void SetUp() override;

    // An object set holding a new PERSONA (and a DOMICILIO unless told not
    // to), with the dictionary's defaults.
    objmgr::ConjuntoObjetos conjuntoPersona(bool p_booConDomicilio = true) const;

    CopiaFixture copiaReferencia_{QStringLiteral("PANTALLAS.mdb")};
    CopiaFixture copiaTrabajo_{QStringLiteral("TRABAJO.mdb")};
    storemgr::clsInterfazAlmacDAO36 referencia_;
    storemgr::clsInterfazAlmacDAO36 trabajo_;
    objmgr::clsgestorObjetos objetos_;
    screenmgr::clsGestorPantallas pantallas_;
    querymgr::clsGestorConexSQL conexiones_;
};

}  // namespace prueba
