#pragma once
// The runtime's UCase for the system's names, keys and constants.
//
// QString::toUpper() applies the full Unicode rules: "ß" becomes "SS" (a
// constant grows by one character and no longer fits its field) and "µ"
// becomes a Greek capital that no Windows-1252 file can hold. The runtime
// upper-cased one character at a time within the ANSI code page: a
// character changes only when its capital is one character that
// Windows-1252 also holds, so a text never changes its length and an
// upper-cased text written to a file reads back the same.

#include <QString>

namespace platform {

QString upperCase(const QString& text);

}  // namespace platform
