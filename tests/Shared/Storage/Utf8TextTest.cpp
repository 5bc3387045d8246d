#include "Shared/Utf8.h"

#include "StorageTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Ostrel::Shared::DecodeUtf8;
using StorageTests::ToBytes;

TEST(Utf8TextTest, ValidTextIsKeptAndEachMaximalInvalidPartBecomesOneReplacement)
{
    const std::string R = "\xEF\xBF\xBD";
    const struct
    {
        std::string In;
        std::string Out;
    } cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"\xEF\xBB\xBF"
         "bom",
         "\xEF\xBB\xBF"
         "bom"}, // a byte-order mark stays
        {"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x9A\xA2", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x9A\xA2"},
        {"a\x80"
         "b",
         "a" + R + "b"},     // lone continuation byte
        {"\xC0\xAF", R + R}, // overlong lead
        {"\xE2\x82", R},     // cut 3-byte sequence
        {"\xE2\x82"
         "x",
         R + "x"},
        {"\xED\xA0\x80", R + R + R},         // surrogate
        {"\xF0\x9F\x9A", R},                 // cut 4-byte sequence
        {"\xF4\x90\x80\x80", R + R + R + R}, // above U+10FFFF
        {"\xF5\xFF", R + R},
        {std::string("\0", 1), std::string("\0", 1)},
        {"0123456789abcdefg\xFFxyz0123456789\xC3\xA4", "0123456789abcdefg" + R + "xyz0123456789\xC3\xA4"},
        {"01234567\xE2\x82\xAC"
         "89abcdef\xE2",
         "01234567\xE2\x82\xAC"
         "89abcdef" +
             R},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DecodeUtf8(ToBytes(c.In)), c.Out) << c.In;
        EXPECT_EQ(DecodeUtf8(std::string(c.In)), c.Out) << c.In; // bytes already held in a text
    }
}

} // namespace
