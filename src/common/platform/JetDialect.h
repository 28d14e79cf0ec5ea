#pragma once
// The few spellings of the original's SQL that SQLite reads otherwise,
// rewritten before a statement is prepared. Bracketed names ([T].[C]),
// doubled quotes in literals, IIF, TRIM, TRUE and FALSE need nothing: SQLite
// reads them as the original did. What changes:
//   - LEFT( and RIGHT( : SQLite takes LEFT and RIGHT for join words, so a
//     call of the functions is written [LEFT]( and [RIGHT]( , which SQLite
//     reads as a call of the functions JetFunctions registers. SQL that does
//     not pass through here (views in data/) writes [LEFT](...) itself.
//   - DELETE * FROM T : the "*" goes.
// Nothing inside a literal, a quoted or bracketed name or a comment is
// touched.

#include <QString>

#include <optional>

namespace platform {

QString toSqliteDialect(const QString& sql);

// A table or column name as it stands between square brackets in SQL text.
// A name holding "[" or "]" could end the brackets early (no name of the
// system holds one), so it is refused: nullopt.
std::optional<QString> bracketedSqlName(const QString& name);
// "[NIF]" stands for NIF; any other name for itself.
QString unbracketedSqlName(const QString& name);

}  // namespace platform
