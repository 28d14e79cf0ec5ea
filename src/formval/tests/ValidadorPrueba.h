#pragma once
// The validator's tests stand on the real pieces the main program gives it:
// the object manager and the code lists loaded through the database storage
// from the shipped reference database with the tests' overlay
// (common/testing/data/TD560R04.MDB.overlay.sql), and the error catalogue
// loaded from the same file. A finding is written as code, field, value, and
// its message is composed here from the texts the file holds, read with SQL
// of the test's own, as the error list composes it.

#include "errmgr/clsGestorErrores.h"
#include "errmgr/clsListaErrores.h"
#include "formval/clsGesVal560.h"
#include "objmgr/clsgestorObjetos.h"
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "common/platform/Database.h"
#include "common/testing/AlmacenPrueba.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace prueba {

inline QString q(const char* texto) { return QString::fromUtf8(texto); }
inline platform::Currency cur(const char* texto) { return *platform::Currency::parse(QString::fromLatin1(texto)); }

// Property values of an instance, in the order they are set.
using Valores = std::vector<std::pair<const char*, platform::Value>>;

// The base values with the changes: a property already there takes the
// change's value, another is added.
inline Valores con(Valores base, const Valores& cambios) {
    for (const auto& [propiedad, valor] : cambios) {
        bool cambiado = false;
        for (auto& [p, v] : base)
            if (QLatin1String(p) == QLatin1String(propiedad)) {
                v = valor;
                cambiado = true;
            }
        if (!cambiado) base.emplace_back(propiedad, valor);
    }
    return base;
}

struct Hallazgo {
    int codigo;
    QString campo;
    QString valor;
    bool operator==(const Hallazgo&) const = default;
};
inline void PrintTo(const Hallazgo& h, std::ostream* os) {
    *os << '{' << h.codigo << ", " << h.campo.toStdString() << ", \"" << h.valor.toStdString() << "\"}";
}

// "Campo: <field>" CR "Error: <error>", and the Euskera labels, from the
// texts given.
inline QString mensajeEsperado(const std::pair<QString, QString>& campo, const std::pair<QString, QString>& error,
                               bool euskera) {
    return (euskera ? QStringLiteral("Eremua: ") + campo.second : QStringLiteral("Campo: ") + campo.first) +
           QStringLiteral("\r") +
           (euskera ? QStringLiteral("Akatsa: ") + error.second : QStringLiteral("Error: ") + error.first);
}

class ValidadorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(almacen_.booConectar(copia_.path(), false, true));
        gestor_ = std::make_shared<objmgr::clsgestorObjetos>();
        ASSERT_TRUE(gestor_->booCargarGestorObjetos(almacen_));
        listas_ = std::make_shared<storemgr::ColeccionListas>();
        struct Lista {
            const char* nombre;
            const char* tabla;
            bool numerica;
            const char* textos;
        };
        // The shipped lists: two tables with their texts in TXT_ columns, one
        // with DES_ columns, and the epigraphs of each section in a view.
        for (const Lista& l :
             {Lista{"PROVINCIAS", "LISTA_PROVINCIAS", true, "TXT"}, Lista{"SIGLAS", "LISTA_SIGLAS", false, "TXT"},
              Lista{"SECCIONES", "LISTA_SECCIONES", false, "DES"},
              Lista{"LISTA_EPIGRAFES_1", "CONSULTA_EPI_1", false, "DES"},
              Lista{"LISTA_EPIGRAFES_2", "CONSULTA_EPI_2", false, "DES"},
              Lista{"LISTA_EPIGRAFES_3", "CONSULTA_EPI_3", false, "DES"}})
            ASSERT_TRUE(almacen_
                            .booAgregarLista(q(l.nombre), QStringLiteral("CODIGO"), l.numerica,
                                             q(l.textos) + QStringLiteral("_CAS"), q(l.textos) + QStringLiteral("_EUS"),
                                             QStringLiteral("CODIGO"), q(l.tabla), *listas_)
                            .toBool())
                << l.nombre;
        catalogo_ = std::make_shared<errmgr::clsGestorErrores>();
        catalogo_->strTablaErrores = QStringLiteral("LISTA_ERRORES");
        catalogo_->strTablaMaestroObjetos = QStringLiteral("MAESTRO_OBJETOS");
        catalogo_->strTablaObjetos = QStringLiteral("OBJETOS");
        catalogo_->strBDL = copia_.path();
        ASSERT_TRUE(catalogo_->booInicializar());
        ASSERT_TRUE(validador_.booInicializar(gestor_, QStringLiteral("DECLARANTE"), QStringLiteral("DEC560"),
                                              QStringLiteral("Titulo"), listas_));
        validador_.strIdioma = QStringLiteral("C");
    }

    // An instance of the object with its defaults and the given values.
    objmgr::InstanciaObjeto instancia(const char* objeto, const Valores& valores) {
        objmgr::InstanciaObjeto i;
        EXPECT_TRUE(gestor_->booCrearObjeto(q(objeto), i));
        for (const auto& [propiedad, valor] : valores)
            EXPECT_TRUE(gestor_->AsignarValor(q(objeto), q(propiedad), valor, i)) << propiedad;
        return i;
    }

    // The findings of a list as code, field, value.
    static std::vector<Hallazgo> hallazgos(const errmgr::clsListaErrores& lista) {
        std::vector<Hallazgo> out;
        for (const auto& e : lista.colErrores)
            out.push_back({e.value->lngCodigo, e.value->objCampo->strNombre, e.value->objCampo->strValor});
        return out;
    }

    // The two texts of one row of the fixture, read with SQL of the test's
    // own; a missing row fails the test.
    std::pair<QString, QString> textos(const QString& p_strSql, const platform::SqlParameters& p_Valores) {
        platform::Database db;
        EXPECT_TRUE(db.open(copia_.path(), false, true));
        platform::Snapshot fila = db.openSnapshot(p_strSql, p_Valores);
        EXPECT_TRUE(fila.isOpen() && !fila.eof()) << p_strSql.toStdString();
        if (!fila.isOpen() || fila.eof()) return {};
        return {fila.value(0), fila.value(1)};
    }

    // Every finding of the list reads, in both languages, as composed here
    // from the fixture's texts of its error and its field.
    void comprobarMensajes(const errmgr::clsListaErrores& lista) {
        for (const auto& e : lista.colErrores) {
            const Hallazgo h{e.value->lngCodigo, e.value->objCampo->strNombre, e.value->objCampo->strValor};
            const auto error =
                textos(QStringLiteral("SELECT TXT_CAS, TXT_EUS FROM LISTA_ERRORES WHERE CODIGO = ?"), {h.codigo});
            const auto campo =
                textos(QStringLiteral("SELECT DES_CAS, DES_EUS FROM OBJETOS WHERE OBJETO = ? AND CAMPO = ?"),
                       {e.value->strObjeto, h.campo});
            for (const bool euskera : {false, true}) {
                QString nombre;
                EXPECT_EQ(e.value->strMsgBox(catalogo_, euskera ? q("E") : q("C"), nombre),
                          mensajeEsperado(campo, error, euskera))
                    << h.codigo;
                EXPECT_EQ(nombre, h.campo);
            }
        }
    }

    prueba::CopiaFixture copia_{QStringLiteral("TD560R04.MDB")};
    storemgr::clsInterfazAlmacDAO36 almacen_;
    std::shared_ptr<objmgr::clsgestorObjetos> gestor_;
    std::shared_ptr<storemgr::ColeccionListas> listas_;
    std::shared_ptr<errmgr::clsGestorErrores> catalogo_;
    formval::clsGesVal560 validador_;
};

}  // namespace prueba
