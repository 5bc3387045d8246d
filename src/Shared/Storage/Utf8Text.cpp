#include "Shared/Storage/Utf8Text.h"

#include <cstring>

namespace Ostrel::Shared
{
namespace
{

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

struct LeadByte
{
    size_t Length = 0;        // length of the whole sequence; 0 for a byte that cannot lead
    uint8_t SecondMin = 0x80; // the second byte's range excludes overlong forms and surrogates
    uint8_t SecondMax = 0xBF;
};

LeadByte Classify(uint8_t b)
{
    if (b >= 0xC2 && b <= 0xDF)
        return {2, 0x80, 0xBF};
    if (b == 0xE0)
        return {3, 0xA0, 0xBF};
    if (b == 0xED)
        return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF)
        return {3, 0x80, 0xBF};
    if (b == 0xF0)
        return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3)
        return {4, 0x80, 0xBF};
    if (b == 0xF4)
        return {4, 0x80, 0x8F};
    return {};
}

// How many bytes after the lead at `at` continue its sequence validly.
size_t ValidContinuations(std::span<const uint8_t> bytes, size_t at, const LeadByte& lead)
{
    size_t count = 0;
    for (size_t k = 1; k < lead.Length && at + k < bytes.size(); ++k)
    {
        const uint8_t b = bytes[at + k];
        const uint8_t min = k == 1 ? lead.SecondMin : uint8_t{0x80};
        const uint8_t max = k == 1 ? lead.SecondMax : uint8_t{0xBF};
        if (b < min || b > max)
            break;
        ++count;
    }
    return count;
}

// Where the run of ASCII bytes from `at` ends, 8 bytes at a time where possible.
size_t AsciiRunEnd(std::span<const uint8_t> bytes, size_t at)
{
    constexpr uint64_t HIGH_BITS = 0x8080808080808080ull;
    while (at + sizeof(uint64_t) <= bytes.size())
    {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        if ((word & HIGH_BITS) != 0)
            break;
        at += sizeof word;
    }
    while (at < bytes.size() && bytes[at] < 0x80)
        ++at;
    return at;
}

// Where the first invalid sequence at or after `at` starts; the size when there is none.
size_t FirstInvalid(std::span<const uint8_t> bytes, size_t at)
{
    while (at < bytes.size())
    {
        at = AsciiRunEnd(bytes, at);
        if (at == bytes.size())
            break;
        const LeadByte lead = Classify(bytes[at]);
        if (lead.Length == 0 || ValidContinuations(bytes, at, lead) + 1 != lead.Length)
            return at;
        at += lead.Length;
    }
    return bytes.size();
}

} // namespace

std::string DecodeUtf8(std::span<const uint8_t> bytes)
{
    std::string text;
    text.reserve(bytes.size());
    size_t i = 0;
    for (;;)
    {
        const size_t invalid = FirstInvalid(bytes, i);
        text.append(reinterpret_cast<const char*>(bytes.data() + i), invalid - i);
        if (invalid == bytes.size())
            return text;
        text.append(REPLACEMENT_CHARACTER);
        const LeadByte lead = Classify(bytes[invalid]);
        i = invalid + 1 + (lead.Length == 0 ? 0 : ValidContinuations(bytes, invalid, lead));
    }
}

std::string DecodeUtf8(std::string&& text)
{
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (FirstInvalid(bytes, 0) == bytes.size())
        return std::move(text);
    return DecodeUtf8(bytes);
}

} // namespace Ostrel::Shared
