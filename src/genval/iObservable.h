#pragma once
// The observable side of an observer contract. The library declares the
// member set only: every member does nothing and keeps nothing, so
// countObserver is always 0 and hasChanged always False.

#include "genval/iObserver.h"

#include <QString>
#include <QVariant>

namespace genval {

class iObservable {
public:
    virtual ~iObservable() = default;
    virtual void addObserver(iObserver* p_obs, const QString& p_strClave) {}
    virtual void deleteObserver(iObserver* p_obj, const QString& p_strClave) {}
    virtual void deleteObservers() {}
    virtual qint16 countObserver() const { return 0; }
    virtual void setChanged() {}
    virtual void clearChanged() {}
    virtual bool hasChanged() const { return false; }
    virtual void notifyObservers(const QVariant& p_varDatos = QVariant()) {}
};

}  // namespace genval
