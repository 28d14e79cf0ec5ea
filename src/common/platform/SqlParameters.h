#pragma once
// The values for the parameters of one statement: positional ones for "?"
// (the first value for the first parameter) and named ones for ":NAME"
// (also "@NAME" and "$NAME"), names compared without regard to case. A named
// parameter with no value of its name takes the positional value of its
// place, as the original's parameters could be set by position too.
//
//     db.execute("INSERT INTO T (A, B) VALUES (?, ?)", {name, 5});
//     db.openSavedQuery("Q", SqlParameters().set("NIF", nif));

#include "common/platform/Collection.h"
#include "common/platform/SqlValue.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace platform {

class SqlParameters {
public:
    SqlParameters() = default;
    SqlParameters(std::initializer_list<SqlValue> positional) : positional_(positional) {}

    // Appends the value of the next positional parameter.
    SqlParameters& add(const SqlValue& value) {
        positional_.push_back(value);
        return *this;
    }
    // Sets a named parameter; the name may carry its ":", "@" or "$".
    // Setting a name again replaces its value.
    SqlParameters& set(const QString& name, const SqlValue& value) {
        const QString key = bareName(name);
        if (!named_.replace(key, value)) named_.add(value, key);
        return *this;
    }

    const std::vector<SqlValue>& positional() const { return positional_; }
    const SqlValue* named(const QString& name) const { return named_.find(bareName(name)); }
    QStringList names() const { return named_.keys(); }
    bool isEmpty() const { return positional_.empty() && named_.isEmpty(); }

    // A parameter name without its leading ":", "@" or "$".
    static QString bareName(const QString& name) {
        const QString n = name.trimmed();
        if (!n.isEmpty() && (n[0] == QLatin1Char(':') || n[0] == QLatin1Char('@') || n[0] == QLatin1Char('$')))
            return n.mid(1);
        return n;
    }

private:
    std::vector<SqlValue> positional_;
    Collection<SqlValue> named_;
};

}  // namespace platform
