#pragma once
// gtest would print a QString as raw bytes; this shows it as text.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
