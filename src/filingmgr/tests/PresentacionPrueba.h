#pragma once
// What the filing library's tests share: a main folder of their own with
// the shipped reference database and a working database holding generated
// returns, a facade configured on them with its settings in a temporary
// INI file, and a filing host that records what the window hands it.

#include "common/FuncColecciones.h"
#include "common/platform/Collection.h"
#include "common/testing/QStringPrinter.h"
#include "common/testing/TempMainFolder.h"
#include "filingmgr/InterfazPresentacion.h"
#include "filingmgr/clsGesPresentacion.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace prueba {

// Adds p_intDeclarantes declarants and p_intDeclaraciones returns to the
// working database at p_strRuta, spread as DeclaracionGenerada says.
// False (with a test failure) when SQLite refused.
bool booGenerarDeclaraciones(const QString& p_strRuta, int p_intDeclarantes, int p_intDeclaraciones);

// Return k (from 0) of the generated set, as the generator stores it.
struct DeclaracionGenerada {
    QString nif;
    QString nombre;
    int ejercicio = 0;
    QString periodo;
    QString modelo;
    int contador = 0;
    QString partida39;  // the stored amount, "." as its point
};
DeclaracionGenerada Generada(int p_k, int p_intDeclarantes);

// Runs SQL on a database file directly (for spoiling copies).
bool booEjecutar(const QString& p_strRuta, const QString& p_strSQL);

// A main folder whose working database holds 2,000 returns of 50
// declarants, and a settings file of its own.
class EntornoPresentacion {
public:
    static constexpr int kDeclarantes = 50;
    static constexpr int kDeclaraciones = 2000;

    explicit EntornoPresentacion(int p_intDeclaraciones = kDeclaraciones);

    QString referencia() const { return carpeta_.path(QStringLiteral("TD560R04.MDB")); }
    QString trabajo() const { return carpeta_.path(QStringLiteral("TD560W04.mdb")); }
    QString ini() const { return ini_; }
    const testsupport::TempMainFolder& carpeta() const { return carpeta_; }

    // Sets a facade's fields as the main program does, in the language.
    void Configurar(filingmgr::clsGesPresentacion& p_ges, const QString& p_strIdioma = QStringLiteral("C")) const;

private:
    testsupport::TempMainFolder carpeta_;
    QTemporaryDir dirIni_;
    QString ini_;
};

// The filing host of the tests: keeps the rows of every call and answers
// as told.
class HostPrueba : public filingmgr::InterfazPresentacion {
public:
    struct Llamada {
        QString miembro;  // "booValidarSeleccion", "booRealizarPresentacion", "booModificarFormaPago"
        QString tipo;
        QStringList contadores;  // "CONTADOR" of each row handed over, in order
    };

    bool booValida = true;
    QString strError = QStringLiteral("Seleccione al menos una declaración.");
    bool booRealizada = true;
    bool booRefrescar = false;
    bool booFormaPago = true;
    // Run inside booRealizarPresentacion (a test's look at the window
    // during a run).
    std::function<void()> durante;

    std::vector<Llamada> llamadas;

    bool booValidarSeleccion(FuncColecciones::ColeccionRegistros& p_colDeclaraciones, QString& p_strTipo,
                             platform::Collection<QString>& p_colErrores) override;
    bool booRealizarPresentacion(FuncColecciones::ColeccionRegistros& p_colDeclaraciones, QString& p_strTipo,
                                 bool& p_booRefrescar, filingmgr::clsGesPresentacion& p_objGesPresentacion) override;
    bool booModificarFormaPago(filingmgr::clsGesPresentacion& p_objGesPresentacion,
                               FuncColecciones::FilaRegistro& p_Fila) override;
};

QStringList Contadores(const FuncColecciones::ColeccionRegistros& p_colFilas);
// The values of one column of the facade's rows, in order.
QStringList Columna(const FuncColecciones::ColeccionRegistros& p_colFilas, const QString& p_strCampo);

}  // namespace prueba
