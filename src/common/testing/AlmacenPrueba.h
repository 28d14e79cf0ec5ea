#pragma once
// What the data-access tests share: a writable copy of a fixture database
// (built from the test's own SQL, RD_FIXTURE_DIR) in a folder of its own,
// and readable failure output for texts.

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

#include "common/testing/QStringPrinter.h"

namespace prueba {

class CopiaFixture {
public:
    // Copies RD_FIXTURE_DIR/<nombre>; the test fails when it cannot.
    explicit CopiaFixture(const QString& nombre) : nombre_(nombre) {
        const QString origen = QDir(QStringLiteral(RD_FIXTURE_DIR)).filePath(nombre);
        EXPECT_TRUE(dir_.isValid());
        EXPECT_TRUE(QFile::exists(origen)) << origen.toStdString();
        EXPECT_TRUE(QFile::copy(origen, path())) << origen.toStdString();
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    }
    QString path() const { return dir_.filePath(nombre_); }
    QString carpeta() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString nombre_;
};

}  // namespace prueba
