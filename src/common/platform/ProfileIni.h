#pragma once
// INI files with the semantics of the Windows profile-string functions:
// section and key names compare without regard to case, the first match
// wins, keys and values are trimmed, a value enclosed in matching quotes
// loses them, ";" lines are comments, and a missing file, section or key
// gives the default. Writes create the file and the section, replace the key
// in place and keep every other line byte for byte. A write is atomic (a
// temporary file renamed over the original under an exclusive lock file), so
// that two processes writing different keys at once lose neither. Files are
// Windows-1252.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

// GetPrivateProfileString: the value of `key` in `section`, or `fallback`.
// `maxLength` > 0 caps the result as the caller's buffer would (maxLength-1
// characters).
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback = QString(), int maxLength = 0);

// The keys of a section in file order (GetPrivateProfileString with no key);
// empty when the file or the section is missing.
QStringList profileKeys(const QString& path, const QString& section);
// The section names in file order.
QStringList profileSections(const QString& path);
bool hasProfileSection(const QString& path, const QString& section);

// WritePrivateProfileString: writes `key` = `value`; creates file and section.
bool writeProfileString(const QString& path, const QString& section, const QString& key, const QString& value);
// Several keys written in one rewrite of the file, in their order: the file
// ends as the writes one after another would leave it, but is replaced (and
// synced) once. False, and nothing written, when any key cannot be written.
struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};
bool writeProfileStrings(const QString& path, const std::vector<ProfileEntry>& entries);
// Removes a key (value nullopt) or, with an empty key, the whole section.
bool deleteProfileKey(const QString& path, const QString& section, const QString& key);
bool deleteProfileSection(const QString& path, const QString& section);

}  // namespace platform
