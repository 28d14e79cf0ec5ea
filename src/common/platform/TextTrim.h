#pragma once
// The runtime's Trim, LTrim and RTrim: they remove blanks (U+0020) and
// nothing else. A tab, a line end, a no-break space or any other white
// space is part of the text, so "4801" followed by a tab is five characters
// long after trimming and a name made of a no-break space is not empty.
// QString::trimmed() removes all of them and is never the system's trim.
//
// (The profile-string functions of ProfileIni trim tabs too, as Windows'
// own functions do; that rule stays inside that layer.)

#include <QString>
#include <QStringView>

namespace platform {

inline constexpr char16_t kBlank = u' ';

inline QString trimBlanks(QStringView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == kBlank) ++from;
    while (to > from && text[to - 1] == kBlank) --to;
    return text.sliced(from, to - from).toString();
}

// A text with no blank at either end (most of the values a list reads) is
// handed back as it is, shared, without a copy.
inline QString trimBlanks(const QString& text) {
    if (text.isEmpty() || (text.front() != kBlank && text.back() != kBlank)) return text;
    return trimBlanks(QStringView(text));
}

inline QString trimLeftBlanks(QStringView text) {
    qsizetype from = 0;
    while (from < text.size() && text[from] == kBlank) ++from;
    return text.sliced(from).toString();
}

inline QString trimRightBlanks(QStringView text) {
    qsizetype to = text.size();
    while (to > 0 && text[to - 1] == kBlank) --to;
    return text.first(to).toString();
}

// True when the text is empty or made of blanks only.
inline bool isBlankText(QStringView text) {
    for (const QChar c : text)
        if (c != kBlank) return false;
    return true;
}

}  // namespace platform
