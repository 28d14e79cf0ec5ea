#pragma once
// One text per language code ("C", "E"; codes compare without regard to
// case). The first text given for a language stays; there is no fall-back
// to another language. A blank code stores nothing.

#include "common/platform/Collection.h"

#include <QString>

#include <memory>

namespace genval {

class clsTextoIdioma {
public:
    // Stores the text without the blanks at its ends.
    void Add(const QString& p_strIdioma, const QString& p_strTexto);
    qint16 intCount() const;
    QString strTexto(const QString& p_strIdioma) const;

private:
    std::unique_ptr<platform::Collection<QString>> m_colTextos;
};

}  // namespace genval
