#pragma once
// The fixture of the tests of the validation and the computed values: the
// shipped dictionary, data-file formats, parameter table and messages; a
// return written as the main program writes it (reduced to the host set,
// as the driver reads it), processed by the per-return processor with the
// stages the program carries, the stages after the computed values
// answering true. Each run leaves its entries, the object set the
// computed values left and the internet data set.

#include "printmod/B_UtilidadesPRN.h"
#include "printmod/EtapasMI560Reglas.h"
#include "printmod/clsMI560.h"
#include "printmod/testing/DatosPrueba.h"

#include "printmodmgr/ClsGestorErrores.h"
#include "printmodmgr/clsGestorMensajes.h"
#include "printmodmgr/clsGestorParametros.h"
#include "progressmgr/clsGestorProgreso.h"
#include "common/platform/Currency.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace printmod::pruebas {

inline QString q(const char* t) { return QString::fromUtf8(t); }
inline platform::Currency importe(const char* t) { return *platform::Currency::parse(QString::fromLatin1(t)); }

// The program's stages; the barcode, the copies and the internet file
// answer true and keep the object set they were given.
class EtapasReglasPrueba : public EtapasMI560Reglas {
public:
    std::vector<ConjuntoObjetos> colCalculadas;
    QStringList colLlamadas;

    bool booObtenerFicheroPDF(clsMI560&, ConjuntoObjetos& p_Declaracion, bool, clsPDF&, ColeccionTextos&) override {
        colCalculadas.push_back(p_Declaracion);
        colLlamadas << QStringLiteral("booObtenerFicheroPDF");
        return true;
    }
    bool booAcumularDeclaracionInternet(clsMI560&, ConjuntoObjetos&, ColeccionTextos&) override {
        colLlamadas << QStringLiteral("booAcumularDeclaracionInternet");
        return true;
    }
    bool booImprimirDeclaracion(clsMI560&, ConjuntoObjetos&, const QString&, progressmgr::clsGestorProgreso*) override {
        colLlamadas << QStringLiteral("booImprimirDeclaracion");
        return true;
    }
};

class ProcesoReglas : public ::testing::Test {
protected:
    static QString carpetaPrn() { return QStringLiteral(RD_PROGRAM_DIR "/ModImp/_PRN"); }

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(dic_.booCargar(carpetaPrn()));
        ASSERT_TRUE(parametros_.booCargar_FicConfiguracion(carpetaPrn() + q("/PAR_ENTRADA.TXT")));
        cargarMensajes(carpetaPrn() + q("/MENSAJES.TXT"));
    }

    void cargarMensajes(const QString& p_strFichero) {
        mensajes_ = std::make_unique<printmodmgr::clsGestorMensajes>();
        mensajes_->strFicheroMensajes(p_strFichero);
        ASSERT_TRUE(mensajes_->booCargarTabla());
    }

    // A parameter file as the main program writes it (print run, "KVO" =
    // "S"), keys added or replaced.
    void cargarParametros(const std::vector<std::pair<QString, QString>>& p_colClaves) {
        std::vector<std::pair<QString, QString>> claves{{q("FICHERODATOS"), dir_.filePath(q("datos.txt"))},
                                                        {q("FICHEROERRORES"), dir_.filePath(q("errores.txt"))},
                                                        {q("IDIOMA"), q("C")},
                                                        {q("KVO"), q("S")}};
        for (const auto& c : p_colClaves) {
            auto i = std::find_if(claves.begin(), claves.end(), [&](const auto& d) { return d.first == c.first; });
            if (i != claves.end())
                i->second = c.second;
            else
                claves.push_back(c);
        }
        const QString fichero = dir_.filePath(q("parametros.ini"));
        ASSERT_TRUE(booEscribirParametros(fichero, claves));
        bool aceptado = false;
        ASSERT_TRUE(parametros_.booCargar_FicParametros(fichero, aceptado));
    }
    std::vector<std::pair<QString, QString>> internet() const {
        return {{q("FICHEROINTERNET"), dir_.filePath(q("envio.560"))}};
    }

    // The return's lines as the driver hands them over.
    ColeccionRegistros registros(const std::vector<ValorDeclaracion>& p_colValores) {
        ColeccionRegistros r;
        for (QString l : lineasDeclaracion(dic_.objetos, dic_.formatos, declaracion(dic_.objetos, p_colValores))) {
            EXPECT_TRUE(booNormalizarLineaHOST(l));
            r.add(l);
        }
        return r;
    }

    // One return through the processor with these stages.
    bool procesar(const std::vector<ValorDeclaracion>& p_colValores, EtapasMI560Reglas& p_Etapas) {
        ColeccionRegistros r = registros(p_colValores);
        return procesar(r, p_Etapas);
    }
    bool procesar(ColeccionRegistros& p_Registros, EtapasMI560Reglas& p_Etapas) {
        clsMI560 p;
        p.clsGestorObjetos = &dic_.objetos;
        p.clsProcesadorFicheros = &dic_.formatos;
        p.clsGestorParametros = &parametros_;
        p.clsGestorErrores = &errores_;
        p.clsGestorMensajes = mensajes_.get();
        p.clsGestorProgreso = &progreso_;
        p.clsEtapas = &p_Etapas;
        p.intNumeroDeclaracionProceso(1);
        entradas_.clear();
        datosInternet_.clear();
        return p.booProcesarDeclaracion(p_Registros, datosInternet_, entradas_, q("REF0000001"), &progreso_);
    }

    // "code type" of every entry, in order.
    QStringList codigos() const {
        QStringList r;
        for (const auto& e : entradas_)
            r << e.value.value(q("CODIGO")).toString() + u' ' + e.value.value(q("TIPO")).toString();
        return r;
    }
    QString descripcion(int p_intEntrada) const {
        return entradas_.valueAt(p_intEntrada).value(q("DESCRIPCION")).toString();
    }
    QString msg(const char* p_strCodigo, const char* p_strTipo, const char* p_strIdioma = "C") const {
        return mensajes_->strMensaje(q(p_strCodigo), q(p_strTipo), q(p_strIdioma));
    }

    QTemporaryDir dir_;
    DiccionarioPrn dic_;
    printmodmgr::clsGestorParametros parametros_;
    std::unique_ptr<printmodmgr::clsGestorMensajes> mensajes_;
    printmodmgr::ClsGestorErrores errores_;
    progressmgr::clsGestorProgreso progreso_;
    ColeccionErrores entradas_;
    ConjuntoObjetos datosInternet_;
};

}  // namespace printmod::pruebas
