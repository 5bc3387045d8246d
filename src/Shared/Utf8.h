#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Ostrel::Shared::Utf8
{

inline constexpr uint32_t REPLACEMENT_CHARACTER = 0xFFFD;

// One decoded character: its code point, how many bytes it took and whether it was well formed.
struct Decoded
{
    uint32_t CodePoint;
    uint32_t Length;
    bool Valid;
};

// Decodes the character at p (p < end, *p not ASCII). A malformed sequence gives U+FFFD with the
// length of its longest valid-looking prefix (at least 1), as a standard UTF-8 decoder does.
// With allowSurrogates the three-byte forms of U+D800..U+DFFF are accepted: the JSON reader makes
// them from lone \u escapes, so that such a string writes back as the same escape.
Decoded Decode(const char* p, const char* end, bool allowSurrogates);

// Appends the code point in UTF-8 (surrogates in their three-byte form).
void Append(std::string& out, uint32_t codePoint);

// Appends one UTF-16 unit from a \u escape. A low surrogate that follows a high surrogate at the
// end of out joins it into the four-byte form of their pair.
void AppendUtf16Unit(std::string& out, uint32_t unit);

// How many UTF-16 units the text has (malformed bytes counted as U+FFFD).
int32_t Utf16Length(std::string_view text);

} // namespace Ostrel::Shared::Utf8

namespace Ostrel::Shared
{

// Bytes decoded as UTF-8 text: valid sequences are kept as they are, and every maximal invalid
// subsequence becomes one U+FFFD, so the result is always valid UTF-8. A byte-order mark is kept.
std::string DecodeUtf8(std::span<const uint8_t> bytes);
// The same for bytes already held in a text: valid text is returned as it is, without a copy.
std::string DecodeUtf8(std::string&& text);

} // namespace Ostrel::Shared
