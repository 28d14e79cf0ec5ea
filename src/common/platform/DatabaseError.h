#pragma once
// The failure of a database operation, numbered as the original's engine
// numbered it, because callers tell failures apart by number (3022 is the
// duplicate key that the storage layer reports on its own terms). The
// description is the Castilian text a user may be shown, with the file,
// table or field involved; the detail is SQLite's own message, kept for
// whoever has to find out why.

#include <QString>

#include <utility>

namespace platform {

class DatabaseError {
public:
    // The numbers this layer gives. Any other engine failure is kEngine.
    enum Number : int {
        kNone = 0,
        kInvalidArgument = 5,    // a function given an argument outside its domain
        kInvalidUseOfNull = 94,  // a function that needs a value given Null
        kEngine = 3000,          // an engine failure with no number of its own
        kDuplicateKey = 3022,
        kFileNotFound = 3024,
        kDiskFull = 3026,
        kReadOnly = 3027,       // a write on a read-only database
        kAlreadyExists = 3010,  // a table or view that is already there
        kDiskIo = 3043,
        kFileInUse = 3045,  // an exclusive open while others have the file
        kCorrupt = 3049,
        kCannotOpen = 3051,        // no permission, or a writable open of a read-only file
        kTooFewParameters = 3061,  // also an unknown column, which the engine took for a parameter
        kCannotExecuteSelect = 3065,
        kTableNotFound = 3078,
        kUndefinedFunction = 3085,
        kInvalidStatement = 3129,    // an empty statement
        kTextAfterStatement = 3142,  // a second statement after the first
        kRelatedRecordRequired = 3201,
        kLocked = 3218,            // another connection held the file longer than the wait
        kInvalidOperation = 3219,  // an action statement opened as a snapshot
        kItemNotFound = 3265,      // a table, query, field or parameter that is not there
        kRequiredField = 3314,     // Null in a field that must have a value
        kValidationRule = 3317,
        kUnrecognizedFormat = 3343,  // not a database
        kOpenedExclusively = 3356,   // a shared open while another holds the file exclusively
        kNotOpen = 3420,             // no database open
        kTypeMismatch = 3464,
        // Numbers of this layer's own, for failures the original's engine
        // had no number for.
        kNulCharacter = 3990,       // a text holding the NUL character, which no field can keep
        kTransactionFailed = 3991,  // a statement after an earlier one of its transaction failed
        kQueryBound = 3992,         // a query over an outside database passed its bound of rows or time
        kEncrypted = 3993,          // a Jet file its engine encrypted, which this layer does not read
    };

    DatabaseError() = default;
    DatabaseError(int number, QString description, QString detail = QString())
        : number_(number),
          description_(std::move(description)),
          detail_(std::move(detail)) {}

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const QString& detail() const { return detail_; }
    bool isError() const { return number_ != kNone; }
    bool isDuplicateKey() const { return number_ == kDuplicateKey; }

    // The standard message for a number, with no names filled in: the text a
    // caller shows when it asks for "the message of that error number".
    static QString standardMessage(int number);

    // An error of a known number whose description names `name` (a file, a
    // table, a field) where the number's message has a place for one.
    static DatabaseError make(int number, const QString& name = QString(), const QString& detail = QString());

    // The error for a failed SQLite call: `extendedCode` is the extended
    // result code, `message` the connection's error message and
    // `systemError` the errno of the failed system call, if any (a write
    // that found no room, or went past the file-size limit, is a full disk
    // whatever SQLite calls it).
    static DatabaseError fromEngine(int extendedCode, const QString& message, int systemError = 0);

private:
    int number_ = kNone;
    QString description_;
    QString detail_;
};

}  // namespace platform
