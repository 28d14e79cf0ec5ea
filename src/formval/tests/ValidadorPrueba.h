#pragma once
// The validator's tests stand on the real pieces the main program gives it:
// the object manager and the code lists loaded through the database storage
// from the fixture reference database (the error manager's
// tests/data/TD560R04.MDB.sql), and the error catalogue loaded from the
// same file. A finding is written as code, field, value, and its message is
// composed here from the fixture's texts, as the error list composes it.

#include "errmgr/clsGestorErrores.h"
#include "errmgr/clsListaErrores.h"
#include "formval/clsGesVal560.h"
#include "objmgr/clsgestorObjetos.h"
#include "storemgr/clsInterfazAlmacDAO36.h"
#include "common/testing/AlmacenPrueba.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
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

// The fixture's texts: error code -> Castellano, Euskera; field -> the same.
inline const std::map<int, std::pair<const char*, const char*>>& textosErrores() {
    static const std::map<int, std::pair<const char*, const char*>> t = {
        {1, {"Falta un dato obligatorio", "Derrigorrezko datu bat falta da"}},
        {3, {"El nombre no tiene palabras suficientes", "Izenak ez ditu hitz nahikorik"}},
        {7, {"El NIF no es correcto", "IFZ ez da zuzena"}},
        {9, {"La cuenta bancaria no es correcta", "Banku-kontua ez da zuzena"}},
        {13, {"Provincia desconocida", "Probintzia ezezaguna"}},
        {14, {"El código no es el de la provincia", "Kodea ez da probintziarena"}},
        {15, {"Sigla de vía desconocida", "Bide-sigla ezezaguna"}},
        {16, {"Sección de actividad desconocida", "Jarduera-atal ezezaguna"}},
        {17, {"Epígrafe de actividad incorrecto", "Jarduera-epigrafe okerra"}},
        {18, {"Importe fuera de rango", "Zenbatekoa tartetik kanpo"}},
        {19, {"Código postal incorrecto", "Posta-kode okerra"}},
        {100, {"La declaración no tiene ninguna casilla", "Aitorpenak ez du laukirik"}},
        {101, {"Faltan las percepciones", "Ordainsariak falta dira"}},
        {102, {"Faltan los perceptores", "Hartzaileak falta dira"}},
        {103, {"Retenciones sin perceptores ni percepciones", "Atxikipenak hartzailerik eta ordainsaririk gabe"}},
        {104, {"El ingreso es menor del 5 % de las retenciones", "Sarrera atxikipenen % 5 baino txikiagoa da"}},
        {105, {"Las retenciones no son menores que las percepciones", "Atxikipenak ez dira ordainsariak baino txikiagoak"}},
        {106, {"El resultado es negativo", "Emaitza negatiboa da"}},
    };
    return t;
}

inline std::pair<QString, QString> textosCampo(const QString& campo) {
    static const std::map<QString, std::pair<const char*, const char*>> t = {
        {"NIF", {"NIF", "IFZ"}},
        {"NOMBRE", {"Nombre o razón social", "Izena edo sozietatearen izena"}},
        {"SIGLAS", {"Siglas de la vía", "Bidearen siglak"}},
        {"PROVINCIA", {"Provincia", "Probintzia"}},
        {"PRO_COD", {"Código de provincia", "Probintziaren kodea"}},
        {"CP", {"Código postal", "Posta-kodea"}},
        {"ACT_CLA", {"Sección de la actividad", "Jardueraren atala"}},
        {"ACT_EPI", {"Epígrafe de la actividad", "Jardueraren epigrafea"}},
        {"DC", {"Dígitos de control", "Kontrol-digituak"}},
        {"EJERCICIO", {"Ejercicio", "Ekitaldia"}},
        {"PERIODO", {"Periodo", "Aldia"}},
        {"IMPORTE_COMPLEMENTARIA", {"Importe de la complementaria", "Osagarriaren zenbatekoa"}},
    };
    if (campo.startsWith(QLatin1String("PARTIDA"))) {
        const QString n = campo.mid(7);
        return {QStringLiteral("Casilla ") + n, n + QStringLiteral(". laukia")};
    }
    const auto it = t.find(campo);
    if (it == t.end()) return {};
    return {q(it->second.first), q(it->second.second)};
}

// "Campo: <field>" CR "Error: <error>", and the Euskera labels.
inline QString mensajeEsperado(const Hallazgo& h, bool euskera) {
    const auto& error = textosErrores().at(h.codigo);
    const auto campo = textosCampo(h.campo);
    return (euskera ? QStringLiteral("Eremua: ") + campo.second : QStringLiteral("Campo: ") + campo.first) +
           QStringLiteral("\r") +
           (euskera ? QStringLiteral("Akatsa: ") + q(error.second) : QStringLiteral("Error: ") + q(error.first));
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
        };
        for (const Lista& l : {Lista{"PROVINCIAS", "PROVINCIAS", true}, Lista{"SIGLAS", "SIGLAS", false},
                               Lista{"SECCIONES", "SECCIONES", false}, Lista{"LISTA_EPIGRAFES_1", "EPIGRAFES_1", false},
                               Lista{"LISTA_EPIGRAFES_2", "EPIGRAFES_2", false},
                               Lista{"LISTA_EPIGRAFES_3", "EPIGRAFES_3", false}})
            ASSERT_TRUE(almacen_
                            .booAgregarLista(q(l.nombre), QStringLiteral("CODIGO"), l.numerica, QStringLiteral("DES_CAS"),
                                             QStringLiteral("DES_EUS"), QStringLiteral("CODIGO"), q(l.tabla), *listas_)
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

    // Every finding of the list reads, in both languages, as composed here.
    void comprobarMensajes(const errmgr::clsListaErrores& lista) {
        for (const auto& e : lista.colErrores) {
            const Hallazgo h{e.value->lngCodigo, e.value->objCampo->strNombre, e.value->objCampo->strValor};
            for (const bool euskera : {false, true}) {
                QString campo;
                EXPECT_EQ(e.value->strMsgBox(catalogo_, euskera ? q("E") : q("C"), campo), mensajeEsperado(h, euskera))
                    << h.codigo;
                EXPECT_EQ(campo, h.campo);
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
