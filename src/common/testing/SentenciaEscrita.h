#pragma once
// A statement with bound values as the text it stands for, so that a test
// can state a generated statement in one line: every "?" replaced, in
// order, by its value as a literal (a text between quotes with its quotes
// doubled, a double always with its point so that it is told from a whole
// number, Null as NULL). The marks and the values must match one for one,
// and nothing may be bound by name.

#include "common/InterfazAlmacenamiento.h"

#include <QString>
#include <gtest/gtest.h>

namespace prueba {

inline QString literalSQL(const platform::SqlValue& v) {
    switch (v.type()) {
    case platform::SqlValue::Type::Null: return QStringLiteral("NULL");
    case platform::SqlValue::Type::Integer: return QString::number(v.integer());
    case platform::SqlValue::Type::Real: {
        QString n = QString::number(v.real(), 'g', 17);
        if (!n.contains(u'.') && !n.contains(u'e')) n += QStringLiteral(".0");
        return n;
    }
    case platform::SqlValue::Type::Text: return u'\'' + QString(v.text()).replace(u'\'', QStringLiteral("''")) + u'\'';
    }
    return QString();
}

inline QString escrita(const SentenciaSQL& p_Sentencia) {
    const auto& valores = p_Sentencia.Parametros.positional();
    EXPECT_TRUE(p_Sentencia.Parametros.names().isEmpty());
    EXPECT_EQ(p_Sentencia.strTexto.count(u'?'), static_cast<qsizetype>(valores.size()))
        << p_Sentencia.strTexto.toStdString();
    QString out;
    std::size_t i = 0;
    for (const QChar c : p_Sentencia.strTexto) {
        if (c == u'?' && i < valores.size())
            out += literalSQL(valores[i++]);
        else
            out += c;
    }
    return out;
}

}  // namespace prueba
