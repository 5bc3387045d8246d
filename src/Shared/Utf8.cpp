/*
 * Reads and writes UTF-8 one character at a time, and builds on that a repair of arbitrary bytes
 * into valid text. Decode is the core: it judges each non-ASCII sequence through Lead, and its
 * Length tells callers how far to advance, even over malformed bytes. Append is its inverse. The
 * DecodeUtf8 pair accepts no surrogates, while Utf16Length does, because AppendUtf16Unit may have
 * left lone ones in a text.
 */
#include "Shared/Utf8.h"

#include <cstring>

namespace Ostrel::Shared::Utf8
{
namespace
{

// Length of the sequence a lead byte starts (0: not a lead byte) and the range its first
// continuation byte must lie in; later continuation bytes lie in 0x80..0xBF.
struct LeadInfo
{
    uint32_t Length;
    uint8_t Low;
    uint8_t High;
};

// The narrowed ranges keep out overlong forms (after E0 and F0), surrogates (after ED) and values
// above U+10FFFF (after F4). C0, C1 and F5 to FF can start nothing valid and fall through to
// length 0. ED must be tested before the E1..EF range that contains it.
LeadInfo Lead(uint8_t b, bool allowSurrogates)
{
    if (b >= 0xC2 && b <= 0xDF)
        return {2, 0x80, 0xBF};
    if (b == 0xE0)
        return {3, 0xA0, 0xBF};
    if (b == 0xED)
        return {3, 0x80, uint8_t(allowSurrogates ? 0xBF : 0x9F)};
    if (b >= 0xE1 && b <= 0xEF)
        return {3, 0x80, 0xBF};
    if (b == 0xF0)
        return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {4, 0x80, 0xBF};
    if (b == 0xF4)
        return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// Payload bits of the lead byte, indexed by sequence length; lengths 0 and 1 never reach it.
constexpr uint8_t LEAD_MASK[5] = {0, 0, 0x1F, 0x0F, 0x07};

} // namespace

Decoded Decode(const char* p, const char* end, bool allowSurrogates)
{
    const auto lead = static_cast<uint8_t>(*p);
    const LeadInfo info = Lead(lead, allowSurrogates);
    if (info.Length == 0)
        return {REPLACEMENT_CHARACTER, 1, false};
    uint32_t codePoint = lead & LEAD_MASK[info.Length];
    for (uint32_t i = 1; i < info.Length; ++i)
    {
        const uint8_t low = i == 1 ? info.Low : 0x80;
        const uint8_t high = i == 1 ? info.High : 0xBF;
        // The bounds test comes first so that a cut-off sequence is not read past end. The
        // offending byte is left out of the length, since it may start the next character: E2 82
        // 41 gives length 2, and the 'A' is kept.
        if (p + i >= end || static_cast<uint8_t>(p[i]) < low || static_cast<uint8_t>(p[i]) > high)
            return {REPLACEMENT_CHARACTER, i, false};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (static_cast<uint8_t>(p[i]) & 0x3F);
    }
    return {codePoint, info.Length, true};
}

void Append(std::string& out, uint32_t codePoint)
{
    if (codePoint < 0x80)
    {
        out.push_back(static_cast<char>(codePoint));
        return;
    }
    char bytes[4];
    size_t count;
    if (codePoint < 0x800)
    {
        bytes[0] = static_cast<char>(0xC0 | (codePoint >> 6));
        count = 2;
    }
    else if (codePoint < 0x10000)
    {
        bytes[0] = static_cast<char>(0xE0 | (codePoint >> 12));
        bytes[1] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        count = 3;
    }
    else
    {
        bytes[0] = static_cast<char>(0xF0 | (codePoint >> 18));
        bytes[1] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        bytes[2] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        count = 4;
    }
    // Whatever the length, the last byte carries the lowest six bits.
    bytes[count - 1] = static_cast<char>(0x80 | (codePoint & 0x3F));
    out.append(bytes, count);
}

void AppendUtf16Unit(std::string& out, uint32_t unit)
{
    const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
    const size_t size = out.size();
    // A high surrogate in its three-byte form is ED A0..AF xx.
    if (isLow && size >= 3 && static_cast<uint8_t>(out[size - 3]) == 0xED &&
        (static_cast<uint8_t>(out[size - 2]) & 0xF0) == 0xA0)
    {
        const uint32_t high = 0xD000 | ((static_cast<uint8_t>(out[size - 2]) & 0x3F) << 6) |
                              (static_cast<uint8_t>(out[size - 1]) & 0x3F);
        out.resize(size - 3);
        Append(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        return;
    }
    Append(out, unit);
}

int32_t Utf16Length(std::string_view text)
{
    int32_t units = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end)
    {
        if (static_cast<uint8_t>(*p) < 0x80)
        {
            ++p;
            ++units;
            continue;
        }
        // Surrogates are allowed so that a lone one counts as one unit; refused, its three bytes
        // would count as three malformed ones.
        const Decoded d = Decode(p, end, true);
        p += d.Length;
        // Code points above U+FFFF need a surrogate pair in UTF-16.
        units += d.CodePoint > 0xFFFF ? 2 : 1;
    }
    return units;
}

} // namespace Ostrel::Shared::Utf8

namespace Ostrel::Shared
{
namespace
{

// Where the run of ASCII bytes from p ends, 8 bytes at a time where possible.
const char* AsciiRunEnd(const char* p, const char* end)
{
    constexpr uint64_t HIGH_BITS = 0x8080808080808080ull;
    while (end - p >= static_cast<std::ptrdiff_t>(sizeof(uint64_t)))
    {
        uint64_t word = 0;
        // memcpy reads the word without alignment or aliasing trouble; byte order does not matter,
        // as the mask only asks whether some byte is non-ASCII.
        std::memcpy(&word, p, sizeof word);
        if ((word & HIGH_BITS) != 0)
            break;
        p += sizeof word;
    }
    // Handles the last few bytes and also finds the exact stop within a word that failed the mask.
    while (p < end && static_cast<uint8_t>(*p) < 0x80)
        ++p;
    return p;
}

// Where the first malformed sequence at or after p starts; end when there is none.
const char* FirstInvalid(const char* p, const char* end)
{
    while ((p = AsciiRunEnd(p, end)) < end)
    {
        // AsciiRunEnd stopped before end on a non-ASCII byte, which is just what Decode requires.
        const Utf8::Decoded decoded = Utf8::Decode(p, end, false);
        if (!decoded.Valid)
            return p;
        p += decoded.Length;
    }
    return end;
}

} // namespace

std::string DecodeUtf8(std::span<const uint8_t> bytes)
{
    const char* p = reinterpret_cast<const char*>(bytes.data());
    const char* end = p + bytes.size();
    std::string text;
    text.reserve(bytes.size());
    for (;;)
    {
        const char* invalid = FirstInvalid(p, end);
        text.append(p, invalid);
        if (invalid == end)
            return text;
        Utf8::Append(text, Utf8::REPLACEMENT_CHARACTER);
        // Decoding again yields the length of the bad sequence; it is at least 1, so the loop
        // always moves on.
        p = invalid + Utf8::Decode(invalid, end, false).Length;
    }
}

std::string DecodeUtf8(std::string&& text)
{
    if (FirstInvalid(text.data(), text.data() + text.size()) == text.data() + text.size())
        return std::move(text);
    return DecodeUtf8(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace Ostrel::Shared
