#pragma once
// The failure the data-access libraries raise inside a procedure and catch
// at its edge, where its text becomes the procedure's box.

#include <QString>

#include <exception>
#include <stdexcept>

namespace storemgr {

class FalloAlmacen : public std::runtime_error {
public:
    explicit FalloAlmacen(const QString& p_strTexto) : std::runtime_error(p_strTexto.toStdString()) {}
};

inline QString strDescripcionFallo(const std::exception& e) { return QString::fromStdString(e.what()); }

}  // namespace storemgr
