#include "Shared/Storage/Base64Storage.h"

#include "Shared/Exceptions.h"
#include "Shared/Utf8.h"

#include <array>
#include <cstring>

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

// Set in the decoded bits of a quad that holds a character outside the alphabet.
constexpr uint32_t BAD_QUAD = 0xFF000000;

// DECODE shifted to the place of the character in its quad (0 = first), BAD_QUAD for the rest,
// so a quad decodes with four lookups and no branch.
constexpr std::array<uint32_t, 256> MakeShiftedTable(int32_t place)
{
    std::array<uint32_t, 256> table{};
    for (size_t c = 0; c < table.size(); ++c)
        table[c] = DECODE[c] < 64 ? uint32_t{DECODE[c]} << (18 - 6 * place) : BAD_QUAD;
    return table;
}

constexpr std::array<std::array<uint32_t, 256>, 4> SHIFTED = {MakeShiftedTable(0), MakeShiftedTable(1),
                                                              MakeShiftedTable(2), MakeShiftedTable(3)};

// The two characters of every 12-bit group, so a quad encodes with two lookups.
constexpr std::array<std::array<char, 2>, 4096> MakePairTable()
{
    std::array<std::array<char, 2>, 4096> table{};
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = {ALPHABET[i >> 6], ALPHABET[i & 63]};
    return table;
}

constexpr std::array<std::array<char, 2>, 4096> PAIRS = MakePairTable();

[[noreturn]] void ThrowInvalid()
{
    throw FormatException("The input is not a valid Base-64 string as it contains a non-base 64 character, "
                          "more than two padding characters, or an illegal character among the padding "
                          "characters.");
}

// The 24 bits of count (at most 4) characters of one quad, BAD_QUAD set when one is outside
// the alphabet.
uint32_t DecodeQuad(const char* chars, size_t count)
{
    uint32_t bits = 0;
    for (size_t i = 0; i < count; ++i)
        bits |= SHIFTED[i][static_cast<uint8_t>(chars[i])];
    return bits;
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
    const auto* in = reinterpret_cast<const uint8_t*>(text.data());
    uint32_t seen = 0; // every quad's bits, to find a bad one after the loop
    for (size_t q = 0; q < wholeQuads; ++q, in += 4, out += 3)
    {
        const uint32_t bits = SHIFTED[0][in[0]] | SHIFTED[1][in[1]] | SHIFTED[2][in[2]] | SHIFTED[3][in[3]];
        seen |= bits;
        out[0] = static_cast<uint8_t>(bits >> 16);
        out[1] = static_cast<uint8_t>(bits >> 8);
        out[2] = static_cast<uint8_t>(bits);
    }
    // The filled quad: 2 or 3 characters holding 1 or 2 bytes.
    if (fill > 0)
    {
        const uint32_t bits = DecodeQuad(text.data() + 4 * wholeQuads, 4 - fill);
        seen |= bits;
        out[0] = static_cast<uint8_t>(bits >> 16);
        if (fill == 1)
            out[1] = static_cast<uint8_t>(bits >> 8);
    }
    return (seen & BAD_QUAD) == 0;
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
    for (; i + 3 <= bytes.size(); i += 3, out += 4)
    {
        const uint32_t bits = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        std::memcpy(&text[out], PAIRS[bits >> 12].data(), 2);
        std::memcpy(&text[out + 2], PAIRS[bits & 0xFFF].data(), 2);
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
