#pragma once
// The fixture of the tests that run the print module: a fresh copy of the
// main folder (TempMainFolder), the dictionary and data-file formats of
// its "_PRN", returns written into a data file of its temporary folder,
// parameter files, and the error file read back.

#include "printmod/testing/DatosPrueba.h"

#include "common/platform/TextFile.h"
#include "common/testing/TempMainFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

#include <utility>
#include <vector>

namespace printmod::pruebas {

inline QByteArray bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file's mode bits, as the system keeps them.
inline unsigned modo(const QString& ruta) {
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? (st.st_mode & 07777u) : 07777u;
}

class CarpetaEjecucion : public testsupport::MainFolderTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        modulo_ = folder_.path(QStringLiteral("ModImp"));
        ASSERT_TRUE(dic_.booCargar(modulo_ + QStringLiteral("/_PRN")));
    }

    QString temporal(const char* nombre) const { return folder_.tempFolder() + u'/' + QString::fromUtf8(nombre); }
    QString modulo(const char* nombre) const { return modulo_ + u'/' + QString::fromUtf8(nombre); }

    // The lines of return n (its counter n), valid unless values say otherwise.
    QStringList declaracion(int n, std::vector<ValorDeclaracion> valores = {}) {
        valores.push_back({QStringLiteral("DEC560"), QStringLiteral("CONTADOR"), std::int32_t{n}});
        return lineasDeclaracion(dic_.objetos, dic_.formatos, pruebas::declaracion(dic_.objetos, valores));
    }
    void escribirDatos(const QStringList& p_colLineas) {
        ASSERT_TRUE(platform::writeTextLines(temporal("datos.txt"), p_colLineas));
    }
    // The parameter file of a print run over datos.txt into errores.txt, as
    // the main program writes it ("KVO" = "S"), keys replaced or added.
    QString parametros(const std::vector<std::pair<QString, QString>>& p_colClaves = {}) {
        std::vector<std::pair<QString, QString>> claves;
        claves.emplace_back(QStringLiteral("FICHERODATOS"), temporal("datos.txt"));
        claves.emplace_back(QStringLiteral("FICHEROERRORES"), temporal("errores.txt"));
        claves.emplace_back(QStringLiteral("IDIOMA"), QStringLiteral("C"));
        claves.emplace_back(QStringLiteral("KVO"), QStringLiteral("S"));
        for (const auto& c : p_colClaves) {
            bool cambiada = false;
            for (auto& d : claves)
                if (d.first == c.first) {
                    d.second = c.second;
                    cambiada = true;
                }
            if (!cambiada) claves.push_back(c);
        }
        EXPECT_TRUE(booEscribirParametros(temporal("parametros.ini"), claves));
        return temporal("parametros.ini");
    }

    std::vector<EntradaLeida> entradas() const {
        return entradasFicheroErrores(temporal("errores.txt"), modulo_ + QStringLiteral("/_PRN/F_LOG.TXT"));
    }
    QStringList resumen() const { return resumenEntradas(entradas()); }
    void borrarCopias() const {
        for (const char* c : {"KVOPAR.TXT", "KVODAT.TXT", "KVOERR.TXT"}) QFile::remove(modulo(c));
    }
    bool hayCopias() const {
        for (const char* c : {"KVOPAR.TXT", "KVODAT.TXT", "KVOERR.TXT"})
            if (QFile::exists(modulo(c))) return true;
        return false;
    }

    QString modulo_;
    DiccionarioPrn dic_;
};

}  // namespace printmod::pruebas
