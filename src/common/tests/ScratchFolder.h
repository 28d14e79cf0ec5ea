#pragma once
// A temporary folder for the file tests of the text and INI layers, which
// check what lands on disk byte for byte.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

#include "common/testing/QStringPrinter.h"

class ScratchFolder {
public:
    QString root() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray bytes(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir dir_;
};
