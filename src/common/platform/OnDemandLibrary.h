#pragma once
// A shared library the program needs only for some of its work (printing
// to a system queue, zip archives): loaded the first time one of its
// functions is asked for, not when the program starts. Each library the
// program links is loaded and relocated before its first line runs, with
// every library it needs in turn; these brought a score of libraries (TLS,
// Kerberos, service discovery, crypto) into every start that used none.
//
//     static const OnDemandLibrary cups(QStringLiteral("cups"), 2);
//     auto* f = cups.function<decltype(cupsGetDests2)>("cupsGetDests2");
//     if (!f) ... cups.errorString() says why;
//
// Safe to use from any thread. The major version is the library's ABI,
// the one its header was compiled against.

#include <QLibrary>
#include <QString>

#include <mutex>

namespace platform {

class OnDemandLibrary {
public:
    OnDemandLibrary(const QString& name, int majorVersion);
    OnDemandLibrary(const OnDemandLibrary&) = delete;
    OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

    // The function named `symbol` of type F; null when the library or the
    // function cannot be found.
    template <typename F>
    F* function(const char* symbol) const {
        return reinterpret_cast<F*>(resolve(symbol));
    }
    // Why the last function could not be found.
    QString errorString() const;

private:
    QFunctionPointer resolve(const char* symbol) const;
    mutable std::mutex mutex_;  // a QLibrary serves one thread at a time
    mutable QLibrary library_;
};

}  // namespace platform
