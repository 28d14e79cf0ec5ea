#pragma once
// A keyed collection of values of any type (QVariant: numbers, texts,
// dates, objects wrapped with QVariant::fromValue) that can also answer the
// key at a position and the position of a key. Keys compare without regard
// to case and are kept as given; an empty or blank key means no key; a key
// already present makes Add change nothing. Positions count from 1. Nothing
// is ever reported: a Remove that finds nothing changes nothing, readers of
// something missing give an empty value, "" or 0.
//
// The entries, their keys and the position index live in one
// platform::Collection, which keeps each entry's key and its position
// itself; it is created on first use and dropped by Clear.

#include "common/platform/Collection.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace genval {

class clsColeccion {
public:
    clsColeccion() = default;
    ~clsColeccion();
    clsColeccion(const clsColeccion&) = delete;
    clsColeccion& operator=(const clsColeccion&) = delete;

    void Add(const QVariant& p_varItem, const QString& p_strClave = QString());
    // The values in order (a snapshot to walk over).
    QVariantList NewEnum() const;
    // A text is a key; a number is a 1-based position.
    void Remove(const QVariant& p_varClave);
    QVariant Item(const QVariant& p_varClave) const;
    QString strClave(qint32 p_lngIndice) const;
    qint32 lngIndice(const QString& p_strClave) const;
    qint32 lngCount() const;
    void Clear();

private:
    platform::Collection<QVariant>& elementos();
    int posicion(const QVariant& p_varClave) const;

    std::unique_ptr<platform::Collection<QVariant>> m_colElementos;
};

}  // namespace genval
