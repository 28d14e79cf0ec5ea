#pragma once
// The two 8-bit code pages the system's files use, with tables of our own:
// Windows-1252 ("ANSI") for every text file, and code page 850 ("OEM").
// Encoding a character that the code page lacks gives "?". Windows-1252's
// five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1
// control of the same number, so that every byte survives a round trip.

#include <QByteArray>
#include <QString>

namespace platform {

enum class CodePage { Ansi1252, Oem850 };

QString decode(const QByteArray& bytes, CodePage page = CodePage::Ansi1252);
QByteArray encode(const QString& text, CodePage page = CodePage::Ansi1252);

// True when every character of `text` has a byte in the code page.
bool canEncode(const QString& text, CodePage page = CodePage::Ansi1252);

// The OEM/ANSI conversions of the original (OemToChar / CharToOem): text
// whose characters stand for bytes of one code page, re-read in the other.
QString oemToAnsi(const QString& text);
QString ansiToOem(const QString& text);

}  // namespace platform
