#pragma once
// What the writs library's tests share: a fresh main folder (a copy of the
// built one, with the writs database "_DA/DA.MDB" built from data/) in
// which the library's services start, a page-layout file for the print
// processor to load, direct reading and writing of the copy's database,
// and the windows the library talks to.

#include "common/platform/Database.h"
#include "common/platform/MessageService.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TempMainFolder.h"
#include "writsmgr/TiposEscritos.h"
#include "writsmgr/VARGLOBAL.h"
#include "writsmgr/VentanaEscrito.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace prueba {

// The writs database of the folder.
QString strBaseDatos(const testsupport::TempMainFolder& p_Carpeta);
// Writes a page-layout file the print processor loads (pages only: the
// writs' layouts are not what these tests look at).
void EscribirDefiniciones(const testsupport::TempMainFolder& p_Carpeta);
// Runs statements on the folder's writs database through a connection of
// the test's own (when the library's services are not running, or beside
// them); fails the test when SQLite refuses.
void Ejecutar(const testsupport::TempMainFolder& p_Carpeta, const QString& p_strSQL);
// The rows of a query, each row its values joined by "|".
QStringList Consultar(const testsupport::TempMainFolder& p_Carpeta, const QString& p_strSQL);
// The same on any database file (the main program's, for its menus).
QStringList Consultar(const QString& p_strBaseDatos, const QString& p_strSQL);

// The library's services made one by one in a set, over the folder's writs
// database, without the library's start-up: a test asks for the services
// the window or class under test uses, and every other member stays unset,
// so that a use nobody expected fails in its box ("no está iniciado")
// instead of being served. Each loader adds a test failure when its service
// does not load.
//
//     prueba::ServiciosEscritos(carpeta_, servicios_).objetos().mensajes();
class ServiciosEscritos {
public:
    ServiciosEscritos(const testsupport::TempMainFolder& p_Carpeta, writsmgr::VARGLOBAL::Servicios& p_Servicios)
        : carpeta_(p_Carpeta),
          servicios_(p_Servicios) {}

    // The storage over the writs database, shared and writable.
    ServiciosEscritos& almacen();
    ServiciosEscritos& mensajes();
    // These three are loaded from the storage, which they make first.
    ServiciosEscritos& pantallas();
    ServiciosEscritos& objetos();
    ServiciosEscritos& conexiones();

private:
    const testsupport::TempMainFolder& carpeta_;
    writsmgr::VARGLOBAL::Servicios& servicios_;
};

// A main folder with the layout file written, and a set of the library's
// services the fixture owns, started in it (the test fails when they do not
// start). Every test records its own boxes; the set is released after each
// test.
class EscritosTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Fills the fixture's set: the library's whole start-up, unless a
    // fixture makes only the services its tests use.
    virtual void Iniciar();

    QString strBaseDatos() const { return prueba::strBaseDatos(carpeta_); }
    void Ejecutar(const QString& p_strSQL) const { prueba::Ejecutar(carpeta_, p_strSQL); }
    QStringList Consultar(const QString& p_strSQL) const { return prueba::Consultar(carpeta_, p_strSQL); }
    // Titles and texts of the boxes shown so far, "title: text".
    QStringList Cajas() const;

    testsupport::TempMainFolder carpeta_;
    platform::ScopedMessageRecorder cajas_;
    // The fixture's own set of the library's services, which the test
    // hands to the writ objects it makes.
    writsmgr::VARGLOBAL::Servicios servicios_;
};

// The values of an object instance as texts, by property name.
QString strValor(const writsmgr::InstanciaObjeto& p_colObjeto, const QString& p_strPropiedad);

// A writ's main window that records what the writ class hands it and, when
// shown, runs the test's own steps.
class VentanaPrueba : public writsmgr::VentanaEscrito {
public:
    struct Registro {
        QString strIdioma;
        QString strModelo;
        writsmgr::clsEscrito* objEscrito = nullptr;
        writsmgr::ColeccionPersona* colContribuyente = nullptr;
        writsmgr::ColeccionPersona* colRepresentante = nullptr;
        int intMostrada = 0;
        bool booServiciosAlMostrar = false;
        std::int32_t lngSecuenciaAlMostrar = -1;
    };

    VentanaPrueba(Registro& p_Registro, std::function<void(writsmgr::clsEscrito&)> p_Pasos)
        : m_Registro(p_Registro),
          m_Pasos(std::move(p_Pasos)) {}

    void strIdioma(const QString& p_strIdioma) override { m_Registro.strIdioma = p_strIdioma; }
    void strModelo(const QString& p_strModelo) override { m_Registro.strModelo = p_strModelo; }
    void PasarClase(writsmgr::clsEscrito& p_objEscrito) override { m_Registro.objEscrito = &p_objEscrito; }
    void PasarContribuyente(writsmgr::ColeccionPersona& p_colPersona) override {
        m_Registro.colContribuyente = &p_colPersona;
    }
    void PasarRepresentante(writsmgr::ColeccionPersona& p_colPersona) override {
        m_Registro.colRepresentante = &p_colPersona;
    }
    void MostrarModal() override;

private:
    Registro& m_Registro;
    std::function<void(writsmgr::clsEscrito&)> m_Pasos;
};

// The window the stored-writs list hands the picked writ's number to.
class VentanaOrigen : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint32 lngSecuencia MEMBER lngSecuencia)

public:
    qint32 lngSecuencia = 0;
};

}  // namespace prueba
