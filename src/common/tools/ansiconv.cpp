// Build tool: turns a UTF-8 text file of data/ into the file the program
// reads, in Windows-1252 with CRLF line ends.
//   ansiconv <input> <output>
// A character that Windows-1252 lacks, or input that is not UTF-8, stops
// the build (exit 1, nothing written) instead of shipping a "?" in its
// place. A leading byte-order mark is dropped.
#include "common/platform/TextCodec.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "ansiconv: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail(QStringLiteral("usage: ansiconv <input> <output>"));
    const QString input = QFile::decodeName(argv[1]);
    const QString output = QFile::decodeName(argv[2]);
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("%1: %2").arg(input, in.errorString()));
    QByteArray bytes = in.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) return fail(QStringLiteral("%1: not UTF-8").arg(input));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    int line = 1;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            ++line;
        else if (!platform::canEncode(QString(c)))
            return fail(QStringLiteral("%1:%2: U+%3 has no Windows-1252 byte")
                            .arg(input)
                            .arg(line)
                            .arg(c.unicode(), 4, 16, QLatin1Char('0')));
    }
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly)) return fail(QStringLiteral("%1: %2").arg(output, out.errorString()));
    out.write(platform::encode(text));
    if (!out.commit()) return fail(QStringLiteral("%1: %2").arg(output, out.errorString()));
    return 0;
}
