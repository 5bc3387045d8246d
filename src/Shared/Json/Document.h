#pragma once

#include "Shared/Json/Data.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrel::Shared::Json::Document
{

// JSON documents as the platform services exchange them with their files and servers (the cloud
// database, the accounts file, the remote configuration, the analytics and notification logs):
// any value may stand at the top, a text is one document, and what is written reads back exactly.
// Texts are written in UTF-8 as they are (a byte that is not part of valid UTF-8 becomes U+FFFD),
// whole numbers exactly, doubles in their shortest exact form and a double that JSON cannot write
// (an infinity, not a number) as null; control characters and the characters JSON reserves are
// escaped. The values are the library's value tree.

// What Parse accepts.
struct Limits
{
    size_t MaxBytes = size_t(64) << 20;
    // Containers inside one another (the top-level one counts); at most the reader's own limit.
    int32_t MaxDepth = 64;
};

// The one value of the text, of any kind, with white space around it. A malformed text, one that
// holds more or less than one value, is larger than MaxBytes or nests deeper than MaxDepth gives
// nullptr and says what in error.
std::unique_ptr<Data> Parse(std::string_view text, std::string& error, const Limits& limits = {});

// The kinds of values a document tells apart: a whole number in the signed 64-bit range is an
// Integer, every other number a Double.
enum class Kind
{
    Null,
    Bool,
    Integer,
    Double,
    String,
    Object,
    Array,
};

// The kind of a value; an absent one (nullptr) is Null.
Kind KindOf(const Data* value);
inline bool IsNumber(const Data& value)
{
    const Kind kind = KindOf(&value);
    return kind == Kind::Integer || kind == Kind::Double;
}
// An Integer's value, else 0.
int64_t AsInteger(const Data& value);
// A number's value (an Integer converted), else 0.
double AsNumber(const Data& value);

// Compact text of a value (nullptr as null).
std::string ToJson(const Data* value);
void AppendJson(std::string& out, const Data* value);
// The pieces of that text, for writers of their own layout.
void AppendString(std::string& out, std::string_view text);
void AppendInteger(std::string& out, int64_t value);
void AppendDouble(std::string& out, double value);

// One key of a flat object with its value's text: a string's content, a number's or a boolean's
// literal as the text has it ("12", "1.5e3", "true").
using Entry = std::pair<std::string, std::string>;

// Flat objects are hand-edited settings and small records, never large.
inline constexpr size_t MAX_FLAT_BYTES = 1 << 20;

// Reads one object whose values are strings, numbers or booleans; a key with null counts as
// absent. Keys stay in text order; a key given twice keeps its last value at its first place.
// Anything else (a nested object or array, a malformed text, text after the object, a text larger
// than MAX_FLAT_BYTES) gives nullopt and says what in error.
std::optional<std::vector<Entry>> ParseFlatObject(std::string_view text, std::string& error);
// Writes entries as one object of string values, one key per line.
std::string WriteFlatObject(const std::vector<Entry>& entries);

} // namespace Ostrel::Shared::Json::Document
