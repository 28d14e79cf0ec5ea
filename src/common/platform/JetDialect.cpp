/*
 * Rewrites the few Jet constructs handled here into SQL that SQLite parses, and converts names to
 * and from their bracketed form. toSqliteDialect walks the statement once from left to right:
 * skipOpaque passes over quoted text and comments, and the words between them are copied or
 * changed.
 */
#include "common/platform/JetDialect.h"

namespace platform {
namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
// The dollar sign belongs to the word, so LEFT$ is read whole and does not match LEFT.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Index just past whatever starts at `i` and must be copied untouched: a
// literal, a quoted or bracketed name or a comment; `i` itself otherwise.
qsizetype skipOpaque(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    const QChar c = s[i];
    // For 'it''s' the doubled quote is stepped over and the end is after the last quote. Brackets
    // have no such doubling, so the first ] closes. An unclosed literal runs to the end of the
    // text.
    auto until = [&](QChar close, qsizetype from) {
        for (qsizetype j = from; j < n; ++j) {
            if (s[j] != close) continue;
            // A doubled closing quote stands for itself inside the quotes.
            if (close != QLatin1Char(']') && j + 1 < n && s[j + 1] == close) {
                ++j;
                continue;
            }
            return j + 1;
        }
        return n;
    };
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) return until(c, i + 1);
    if (c == QLatin1Char('[')) return until(QLatin1Char(']'), i + 1);
    if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
        const qsizetype end = s.indexOf(QLatin1Char('\n'), i);
        return end < 0 ? n : end + 1;
    }
    if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
        const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? n : end + 2;
    }
    return i;
}

qsizetype skipBlanks(const QString& s, qsizetype i) {
    while (i < s.size() && s[i].isSpace()) ++i;
    return i;
}

}  // namespace

QString toSqliteDialect(const QString& sql) {
    // Only these words can lead to a change. A chance match such as LEFTOVER merely costs the
    // walk.
    if (!sql.contains(QLatin1String("LEFT"), Qt::CaseInsensitive) &&
        !sql.contains(QLatin1String("RIGHT"), Qt::CaseInsensitive) &&
        !sql.contains(QLatin1String("DELETE"), Qt::CaseInsensitive))
        return sql;

    QString out;
    out.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    // Quoted stretches and comments do not clear this, so a DELETE after a leading comment still
    // counts as first.
    bool firstWord = true;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype opaqueEnd = skipOpaque(sql, i);
        if (opaqueEnd != i) {
            out += QStringView(sql).mid(i, opaqueEnd - i);
            i = opaqueEnd;
            continue;
        }
        if (!isWordStart(sql[i])) {
            out += sql[i++];
            continue;
        }
        qsizetype end = i;
        while (end < n && isWordChar(sql[end])) ++end;
        const QStringView word = QStringView(sql).mid(i, end - i);
        // Equals n when only blanks follow, hence the bounds tests before sql[next] is read.
        const qsizetype next = skipBlanks(sql, end);
        const bool call = next < n && sql[next] == QLatin1Char('(');
        if (call && (word.compare(QLatin1String("LEFT"), Qt::CaseInsensitive) == 0 ||
                     word.compare(QLatin1String("RIGHT"), Qt::CaseInsensitive) == 0)) {
            // LEFT and RIGHT are join keywords in SQLite, and brackets make them plain function
            // names: Left(a, 2) becomes [Left](a, 2), while LEFT JOIN has no parenthesis next and
            // stays.
            out += QLatin1Char('[') + word.toString() + QLatin1Char(']');
        } else if (firstWord && word.compare(QLatin1String("DELETE"), Qt::CaseInsensitive) == 0 && next < n &&
                   sql[next] == QLatin1Char('*')) {
            // DELETE * FROM: keep the word and the blanks, drop the star.
            out += word;
            out += QStringView(sql).mid(end, next - end);
            end = next + 1;
        } else {
            out += word;
        }
        firstWord = false;
        i = end;
    }
    return out;
}

// A bracketed name has no way to escape a bracket, so a name holding one gives nullopt.
std::optional<QString> bracketedSqlName(const QString& name) {
    if (name.contains(u'[') || name.contains(u']')) return std::nullopt;
    return u'[' + name + u']';
}

// Undoes bracketedSqlName; a name without the outer pair comes back unchanged.
QString unbracketedSqlName(const QString& name) {
    if (name.size() >= 2 && name.startsWith(u'[') && name.endsWith(u']')) return name.mid(1, name.size() - 2);
    return name;
}

}  // namespace platform
