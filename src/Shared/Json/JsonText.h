#pragma once

#include "Shared/Json/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Ostrel::Shared::Json::JsonText
{

// The character forms of the values the writer puts out, shared by the writer and the value
// tree's own compact text. Each writes at a cursor with room for it and returns the end.

// The digits 0 to 9 followed by the upper-case letters A to F.
inline constexpr char HEX_DIGITS[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

// The most characters one byte of a string can become: a malformed byte or a control character
// is a six-character escape.
inline constexpr size_t MAX_ESCAPED_PER_BYTE = 6;

// Room for a quoted string: the quotes, the escapes and the eight characters a copy of a run may
// put beyond it.
constexpr size_t QuotedRoom(size_t length)
{
    return 2 + MAX_ESCAPED_PER_BYTE * length + 8;
}

// '"', the characters of text, '"': a quotation mark, a backslash and the controls with a short
// escape as backslash and letter, other characters from U+0020 to U+007E as they are, every
// other character as backslash-u escapes of its UTF-16 units (four upper-case hex digits).
char* PutQuoted(char* cursor, std::string_view text);

// The longest text of a whole number.
inline constexpr size_t MAX_INTEGER_LENGTH = 24;

// A value the reader can read back: NaN becomes 0 and an infinity the largest finite value of
// its type and sign, each with a logged error; a double too large for its 15-digit text becomes
// the largest writable one.
double Writable(double value, bool single);

// Room PutFloating needs.
inline constexpr size_t FLOATING_ROOM = NumberText::GENERAL_ROOM;

// The general format of a writable value (at most 7 significant digits for a float, 15 for a
// double), with ".0" appended when it has neither a point nor an exponent. scratch holds the
// text of a value outside the short path's range while it is formatted.
char* PutFloating(char* cursor, double writable, bool single, std::string& scratch);

} // namespace Ostrel::Shared::Json::JsonText
