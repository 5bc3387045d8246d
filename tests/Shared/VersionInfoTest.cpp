#include "Shared/VersionInfo.h"

#include <gtest/gtest.h>
#include <string>
#include <unordered_set>

namespace
{

using Ostrel::Shared::VersionInfo;

struct ParseCase
{
    const char* Text;
    VersionInfo Expected;
};

TEST(VersionInfoTest, FromStringReadsEachPartAsAWholeNumber)
{
    const ParseCase cases[] = {
        {"1.4.2", {1, 4, 2}},
        {"2", {2, 0, 0}},
        {" 3 . 1 . 4 ", {3, 1, 4}},
        {"1.2.3-beta", {1, 2, 0}},
        {"1.2.3 beta", {1, 2, 0}},
        {"1.2b.3", {1, 0, 3}},
        {"- 1.2.3", {0, 2, 3}},
        {"1.x.3", {1, 0, 3}},
        {"1.2.3.4", {1, 2, 3}},
        {"", {0, 0, 0}},
        {"1..3", {1, 0, 3}},
        {"+5.-2.7", {5, -2, 7}},
        {"--1.+-2.3", {0, 0, 3}},
        {"10rc1.2", {0, 2, 0}},
        {"\t7\n.8", {7, 8, 0}},
        {"2.", {2, 0, 0}},
        {"99999999999.1.1", {0, 1, 1}},
        {"2147483647.-2147483648", {2147483647, -2147483647 - 1, 0}},
    };
    for (const ParseCase& c : cases)
        EXPECT_EQ(VersionInfo::FromString(c.Text), c.Expected) << '"' << c.Text << '"';
}

TEST(VersionInfoTest, OrdersNumericallyPartByPart)
{
    EXPECT_LT(VersionInfo(1, 9, 9), VersionInfo(1, 10, 0));
    EXPECT_LT(VersionInfo(1, 99, 99), VersionInfo(2, 0, 0));
    EXPECT_LT(VersionInfo(1, 2, 3), VersionInfo(1, 2, 4));
    EXPECT_GE(VersionInfo(1, 2, 3), VersionInfo(1, 2, 3));
    EXPECT_LE(VersionInfo(1, 2, 3), VersionInfo(1, 2, 3));
    EXPECT_EQ(VersionInfo::Zero, VersionInfo(0, 0, 0));
    EXPECT_EQ(VersionInfo(1, 9, 9).CompareTo(VersionInfo(1, 10, 0)), -1);
    EXPECT_EQ(VersionInfo(2, 0, 0).CompareTo(VersionInfo(1, 99, 99)), 1);
    EXPECT_EQ(VersionInfo(1, 2, 3).CompareTo(VersionInfo(1, 2, 3)), 0);
}

TEST(VersionInfoTest, TextAndHash)
{
    EXPECT_EQ(VersionInfo(1, 4, 2).ToString(), "VersionInfo(1.4.2)");
    const std::hash<VersionInfo> hash;
    EXPECT_EQ(hash(VersionInfo(1, 2, 3)), hash(VersionInfo::FromString("1.2.3")));
    const std::unordered_set<VersionInfo> distinct = {{1, 2, 3}, {3, 2, 1}, {1, 3, 2}, {2, 1, 3}};
    EXPECT_EQ(distinct.size(), 4u);
}

} // namespace
