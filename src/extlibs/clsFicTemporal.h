#pragma once
// The user's temporary folder, and unique empty files in it whose names
// begin with "KVO". Keeps no state; never deletes what it creates.

#include <QString>

class clsFicTemporal {
public:
    // The temporary folder with its trailing "/"; empty text on failure.
    QString strGetTempPath();
    // Creates a new empty file "KVO" + four hexadecimal digits + ".TMP" in
    // the temporary folder and gives its full path; empty text when no file
    // could be made.
    QString strCrear();
};
