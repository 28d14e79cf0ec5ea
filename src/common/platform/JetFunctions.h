#pragma once
// The original's SQL functions and comparison, registered on every
// connection that Database opens, so that stored queries and the SQL the
// system composes read as they did. Text arguments and results are UTF-8;
// a number given where a text is expected is read in the fixed form of
// ValueText.h ("12.5"), never in a regional form.
//
//   VAL(x)        the leading number of a text, by the one reading of
//                 NumberText.h (leadingNumber): blanks, tabs and line ends
//                 are skipped everywhere (VAL(' 1 2') = 12), an optional
//                 sign, digits and one "." are read up to the first other
//                 character (VAL('12abc') = 12, VAL('1,5') = 1, VAL('1E3')
//                 = 1, VAL('abc') = 0). A whole number comes back as an
//                 integer, anything else as a double. A number is its own
//                 value; Null gives Null.
//   ISNUMERIC(x)  1 when x reads as a number under the Spanish regional
//                 settings the original ran with: "," is the decimal
//                 separator and "." the thousands separator, which may
//                 stand anywhere after the first digit of the whole part.
//                 So '1,5', '1.234,5', '1.5' and ' -12 ' are numeric;
//                 '', '-', ',', '.5', '1,5,0' and '12abc' are not. A sign
//                 may precede the number; an exponent E or D may follow;
//                 "&H"/"&O" numbers count. A number is numeric; Null and
//                 blobs are not. 0 otherwise.
//   UCASE(s), LCASE(s)       upper and lower case of every letter (accents too).
//   LEFT(s, n), RIGHT(s, n)  the first or last n characters.
//   MID(s, start[, length])  from the 1-based start, to the end or length.
//   LEN(s)                   the number of characters.
//   NZ(x[, y])               x, or y (the empty text without y) when x is Null.
//   FORMAT(x[, mask])        x in the fixed text form; with a digit mask of
//                            "0", "#" and "." ("000", "0.00", "#.##") the
//                            number rounded half away from zero, "." as the
//                            point; with a date mask of d, dd, m, mm, yy and
//                            yyyy and separators, a "YYYY-MM-DD" date laid
//                            out so. Any other mask gives the fixed form.
// In all of them a Null text gives Null; a Null count, a start below 1 or a
// negative count is an error (numbers 94 and 5 of DatabaseError). Counts
// are rounded half to even, as the original converted them.
//
// IIF, TRIM, LTRIM and RTRIM are SQLite's own, which behave as the
// original's (IIF evaluates only the branch it returns; TRIM removes
// blanks only).
//
// ESNOCASE is a collation for names: letters compare without regard to
// case or accents ("Álvarez" equals "alvarez"), except that "ñ" is a letter
// of its own that sorts after "n" and before "o". SQLite's NOCASE, which
// the text columns declare, folds only unaccented Latin letters; columns
// that hold names sort with ORDER BY ... COLLATE ESNOCASE.

#include <QString>

struct sqlite3;

namespace platform {

// The collation's name, for the ORDER BY terms of lists of names.
inline constexpr char kSpanishCollation[] = "ESNOCASE";

// ESNOCASE's order of two texts: negative, 0 or positive. The grids sort
// their texts with it, so that a list reads in one order whether SQL or
// the grid sorted it.
int compareSpanish(const QString& a, const QString& b);

// Registers the functions above and the collation on `db`; false when
// SQLite refused one.
bool registerJetFunctions(sqlite3* db);

}  // namespace platform
