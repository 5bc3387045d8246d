#include "Shared/Storage/Base64Storage.h"

#include "Shared/Exceptions.h"
#include "Shared/Storage/Utf8Text.h"

#include <array>

namespace Ostrel::Shared
{
namespace
{

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char FILL = '=';
constexpr uint8_t SKIP = 0xFE;    // white space, ignored
constexpr uint8_t INVALID = 0xFF; // not part of any Base64 text

constexpr std::array<uint8_t, 256> MakeDecodeTable()
{
    std::array<uint8_t, 256> table{};
    table.fill(INVALID);
    for (uint8_t i = 0; i < 64; ++i)
        table[static_cast<uint8_t>(ALPHABET[i])] = i;
    for (char blank : {' ', '\t', '\r', '\n'})
        table[static_cast<uint8_t>(blank)] = SKIP;
    return table;
}

constexpr std::array<uint8_t, 256> DECODE = MakeDecodeTable();

[[noreturn]] void ThrowInvalid()
{
    throw FormatException("The input is not a valid Base-64 string as it contains a non-base 64 character, "
                          "more than two padding characters, or an illegal character among the padding "
                          "characters.");
}

// The 24 bits of one quad of alphabet characters; false when one is outside the alphabet.
bool DecodeQuad(const char* chars, size_t count, uint32_t& bits)
{
    uint32_t values[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < count; ++i)
        values[i] = DECODE[static_cast<uint8_t>(chars[i])];
    bits = values[0] << 18 | values[1] << 12 | values[2] << 6 | values[3];
    return (values[0] | values[1] | values[2] | values[3]) < 64;
}

// Decodes significant characters (no blanks) into bytes: whole quads, the last possibly filled.
// False when a character is outside the alphabet or the length is not a multiple of 4.
template <typename Buffer>
bool DecodeQuads(std::string_view text, Buffer& bytes)
{
    if (text.size() % 4 != 0)
        return false;
    size_t fill = 0;
    while (fill < text.size() && fill < 2 && text[text.size() - 1 - fill] == FILL)
        ++fill;
    bytes.resize(text.size() / 4 * 3 - fill);
    const size_t wholeQuads = (text.size() - fill) / 4;
    auto* out = reinterpret_cast<uint8_t*>(bytes.data());
    uint32_t bits = 0;
    for (size_t q = 0; q < wholeQuads; ++q, out += 3)
    {
        if (!DecodeQuad(text.data() + 4 * q, 4, bits))
            return false;
        out[0] = static_cast<uint8_t>(bits >> 16);
        out[1] = static_cast<uint8_t>(bits >> 8);
        out[2] = static_cast<uint8_t>(bits);
    }
    // The filled quad: 2 or 3 characters holding 1 or 2 bytes.
    if (fill > 0)
    {
        if (!DecodeQuad(text.data() + 4 * wholeQuads, 4 - fill, bits))
            return false;
        out[0] = static_cast<uint8_t>(bits >> 16);
        if (fill == 1)
            out[1] = static_cast<uint8_t>(bits >> 8);
    }
    return true;
}

// Base64 text without blanks decodes directly; otherwise the blanks are dropped first.
template <typename Buffer>
Buffer Decode(std::string_view text)
{
    Buffer bytes;
    if (DecodeQuads(text, bytes))
        return bytes;
    std::string significant;
    significant.reserve(text.size());
    for (char c : text)
        if (DECODE[static_cast<uint8_t>(c)] != SKIP)
            significant.push_back(c);
    if (significant.size() == text.size() || !DecodeQuads(significant, bytes))
        ThrowInvalid();
    return bytes;
}

} // namespace

Base64Storage::Base64Storage(std::shared_ptr<IStorage> storage) : m_Storage(std::move(storage))
{
    if (!m_Storage)
        throw ArgumentNullException("storage");
}

bool Base64Storage::Exists(std::string_view name) const
{
    return m_Storage->Exists(name);
}

void Base64Storage::Write(std::string_view name, std::string_view data)
{
    WriteBytes(name, Utf8Bytes(data));
}

void Base64Storage::WriteBytes(std::string_view name, std::span<const uint8_t> data)
{
    m_Storage->Write(name, ToBase64(data));
}

std::string Base64Storage::Read(std::string_view name) const
{
    return FromBase64Text(m_Storage->Read(name));
}

std::vector<uint8_t> Base64Storage::ReadBytes(std::string_view name) const
{
    return FromBase64(m_Storage->Read(name));
}

void Base64Storage::Delete(std::string_view name)
{
    m_Storage->Delete(name);
}

std::string Base64Storage::ToBase64(std::span<const uint8_t> bytes)
{
    std::string text((bytes.size() + 2) / 3 * 4, FILL);
    size_t out = 0;
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        const uint32_t bits = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        text[out++] = ALPHABET[bits >> 18];
        text[out++] = ALPHABET[bits >> 12 & 63];
        text[out++] = ALPHABET[bits >> 6 & 63];
        text[out++] = ALPHABET[bits & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0)
    {
        const uint32_t bits = uint32_t{bytes[i]} << 16 | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        text[out++] = ALPHABET[bits >> 18];
        text[out++] = ALPHABET[bits >> 12 & 63];
        if (rest == 2)
            text[out] = ALPHABET[bits >> 6 & 63];
    }
    return text;
}

std::vector<uint8_t> Base64Storage::FromBase64(std::string_view text)
{
    return Decode<std::vector<uint8_t>>(text);
}

std::string Base64Storage::FromBase64Text(std::string_view text)
{
    return DecodeUtf8(Decode<std::string>(text));
}

} // namespace Ostrel::Shared
