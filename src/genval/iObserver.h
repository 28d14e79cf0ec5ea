#pragma once
// The observer side of an observer contract. The library declares the
// member set only: it does nothing here.

#include <QVariant>

namespace genval {

class iObserver {
public:
    virtual ~iObserver() = default;
    virtual void obsUpdate(const QVariant& p_varDatos = QVariant()) {}
};

}  // namespace genval
