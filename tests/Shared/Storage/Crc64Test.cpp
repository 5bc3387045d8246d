#include "Shared/Storage/Crc64.h"

#include "StorageTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Ostrel::Crc64;
using StorageTests::ToBytes;

TEST(Crc64Test, PublishedCheckValueAndTable)
{
    EXPECT_EQ(Crc64::Compute(ToBytes("123456789"), 0), 0xE9C6D914C4B8D9CAull);
    EXPECT_EQ(Crc64::sTable[0], 0u);
    EXPECT_EQ(Crc64::sTable[1], 0x7AD870C830358979ull);
    EXPECT_EQ(Crc64::sTable[128], 0x95AC9329AC4BC9B5ull); // one step from the top bit is the polynomial
}

TEST(Crc64Test, EmptyBufferReturnsTheStartValue)
{
    for (const uint64_t start : {0ull, 1ull, 0xFFFFFFFFFFFFFFFFull, 0xE9C6D914C4B8D9CAull})
        EXPECT_EQ(Crc64::Compute({}, start), start);
}

TEST(Crc64Test, ChainingSplitPartsGivesTheWholeValue)
{
    const StorageTests::Bytes data = ToBytes("The quick brown fox jumps over the lazy dog, 0123456789.");
    const uint64_t whole = Crc64::Compute(data, 0);
    const std::span<const uint8_t> all(data);
    for (size_t split = 0; split <= data.size(); ++split)
        EXPECT_EQ(Crc64::Compute(all.subspan(split), Crc64::Compute(all.first(split), 0)), whole) << split;
}

// The computation folds eight bytes at a time; it must equal the byte-wise definition at every
// length and start value.
TEST(Crc64Test, EqualsTheByteWiseDefinitionAtEveryLength)
{
    StorageTests::Bytes data(300);
    uint32_t seed = 7;
    for (uint8_t& byte : data)
    {
        seed = seed * 1103515245u + 12345u;
        byte = uint8_t(seed >> 24);
    }
    for (size_t length = 0; length <= data.size(); ++length)
    {
        const uint64_t start = length * 0x9E3779B97F4A7C15ull;
        uint64_t expected = start;
        for (size_t i = 0; i < length; ++i)
            expected = Crc64::sTable[(expected ^ data[i]) & 0xFF] ^ (expected >> 8);
        EXPECT_EQ(Crc64::Compute(std::span<const uint8_t>(data).first(length), start), expected) << length;
    }
}

TEST(Crc64Test, DifferentContentGivesDifferentValues)
{
    EXPECT_NE(Crc64::Compute(ToBytes("123456789"), 0), Crc64::Compute(ToBytes("123456780"), 0));
    EXPECT_NE(Crc64::Compute(ToBytes("a"), 0), Crc64::Compute(ToBytes("a"), 1));
}

} // namespace
