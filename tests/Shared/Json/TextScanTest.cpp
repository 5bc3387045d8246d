// The byte-level shortcuts of the JSON reader and writer agree with the general UTF-8 decoder.
#include "Shared/Json/ByteScan.h"
#include "Shared/Json/Writer.h"
#include "Shared/Utf8.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

namespace ByteScan = Ostrel::Shared::Json::ByteScan;
namespace Utf8 = Ostrel::Shared::Utf8;
using Ostrel::Shared::Json::Writer;

// Every lead byte with every second byte, the bytes after them from the edges of the ranges, and
// the sequence cut off at every length.
TEST(TextScanTest, WellFormedLengthAsTheDecoder)
{
    const uint8_t later[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0xBF, 0xC0};
    for (uint32_t lead = 0x80; lead <= 0xFF; ++lead)
    {
        for (uint32_t second = 0; second <= 0xFF; ++second)
        {
            for (uint8_t third : later)
            {
                for (uint8_t fourth : later)
                {
                    const char bytes[4] = {static_cast<char>(lead), static_cast<char>(second),
                                           static_cast<char>(third), static_cast<char>(fourth)};
                    for (size_t length = 1; length <= 4; ++length)
                    {
                        const Utf8::Decoded decoded = Utf8::Decode(bytes, bytes + length, false);
                        const uint32_t expected = decoded.Valid ? decoded.Length : 0;
                        if (ByteScan::WellFormedLength(bytes, bytes + length) != expected)
                        {
                            FAIL() << std::hex << lead << " " << second << " " << int(third) << " "
                                   << int(fourth) << " length " << length;
                        }
                    }
                }
            }
        }
    }
}

TEST(TextScanTest, StringRunEndStopsAtQuoteBackslashAndNonAscii)
{
    const std::string text = "abcdefghijklmnop'qrstuvw\"xyz\\12345678901234\xC3\xA9";
    for (size_t from = 0; from < text.size(); ++from)
    {
        for (char quote : {'"', '\''})
        {
            size_t expected = from;
            while (expected < text.size() && text[expected] != quote && text[expected] != '\\' &&
                   static_cast<uint8_t>(text[expected]) < 0x80)
                ++expected;
            const char* end = ByteScan::StringRunEnd(text.data() + from, text.data() + text.size(), quote);
            EXPECT_EQ(static_cast<size_t>(end - text.data()), expected) << from << " " << quote;
        }
    }
}

std::string Escape(uint32_t unit)
{
    char text[16];
    std::snprintf(text, sizeof text, "\\u%04X", unit & 0xFFFF);
    return text;
}

// What the writer makes of a string, by the general decoder: every character outside printable
// ASCII as the escapes of its UTF-16 units (surrogates in their three-byte form accepted),
// malformed bytes as U+FFFD.
std::string Reference(const std::string& text)
{
    std::string out = "\"";
    for (const char* p = text.data(); p < text.data() + text.size();)
    {
        const auto byte = static_cast<uint8_t>(*p);
        if (byte >= 0x80)
        {
            const Utf8::Decoded decoded = Utf8::Decode(p, text.data() + text.size(), true);
            p += decoded.Length;
            if (decoded.CodePoint > 0xFFFF)
                out += Escape(0xD800 + ((decoded.CodePoint - 0x10000) >> 10)) +
                       Escape(0xDC00 + ((decoded.CodePoint - 0x10000) & 0x3FF));
            else
                out += Escape(decoded.CodePoint);
            continue;
        }
        ++p;
        if (byte == '"' || byte == '\\')
            out += std::string("\\") + static_cast<char>(byte);
        else if (byte >= 0x20 && byte < 0x7F)
            out += static_cast<char>(byte);
        else if (byte == '\n')
            out += "\\n";
        else if (byte == '\t')
            out += "\\t";
        else if (byte == '\r')
            out += "\\r";
        else if (byte == '\b')
            out += "\\b";
        else if (byte == '\f')
            out += "\\f";
        else
            out += Escape(byte);
    }
    return out + "\"";
}

std::string Written(const std::string& text)
{
    Writer writer(0);
    writer.SetValidate(false);
    writer.Write(std::string_view(text));
    return writer.ToString();
}

// Every code point of the basic plane (surrogates included) and a sample of the others, alone, in
// runs and between plain characters, and malformed sequences.
TEST(TextScanTest, WriterEscapesAsTheDecoder)
{
    std::string all;
    std::vector<std::string> singles;
    for (uint32_t codePoint = 0; codePoint <= 0x10FFFF; codePoint += codePoint < 0x10000 ? 1 : 997)
    {
        std::string character;
        Utf8::Append(character, codePoint);
        all += character;
        if (codePoint % 61 == 0)
            singles.push_back("a" + character + "b");
    }
    EXPECT_EQ(Written(all), Reference(all));
    for (const std::string& single : singles)
        EXPECT_EQ(Written(single), Reference(single));
    const std::string malformed[] = {"\xC0\x80",         "\xE0\x80\x80", "\xE2\x82",
                                     "\xF4\x90\x80\x80", "\xF0\x9F\x98", "\xFF",
                                     "\x80\x80x",        "\xC3",         "a\xE2\x82\xACz\xE2"};
    for (const std::string& text : malformed)
        EXPECT_EQ(Written(text), Reference(text));
}

} // namespace
