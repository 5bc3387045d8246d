/*
 * Checks a text that carries its 32-bit FNV-1a hash, and an id built on top of it that can also be
 * absent. The hashed text is compared and ordered by hash alone, whereas the id compares its text
 * as well, so two texts with one hash are a single key in the first case and two ids in the
 * second. Both are also used as keys of standard containers, which depends on equality, hash and
 * order agreeing with each other.
 */
#include "Shared/Exceptions.h"
#include "Shared/HashString.h"
#include "Shared/SettingsID.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

namespace
{

using Ostrel::Shared::HashString;
using Ostrel::Shared::SettingsID;
using Ostrel::Shared::SettingsIDExtensions;

TEST(HashStringTest, HashIsFnv1aOfTheUtf8Bytes)
{
    // Published FNV-1a 32-bit test vectors.
    EXPECT_EQ(static_cast<uint32_t>(HashString::Hash("")), 0x811C9DC5u);
    // The casts compare the hash as unsigned, because constants such as 0xE40C292C do not fit a
    // signed 32-bit integer.
    EXPECT_EQ(static_cast<uint32_t>(HashString::Hash("a")), 0xE40C292Cu);
    EXPECT_EQ(static_cast<uint32_t>(HashString::Hash("foobar")), 0xBF9CF968u);
    const HashString value("Chest.Free");
    EXPECT_EQ(value.GetHashCode(), HashString::Hash("Chest.Free"));
    EXPECT_EQ(value.String(), "Chest.Free");
    EXPECT_EQ(HashString::Empty().GetHashCode(), HashString::Hash(""));
}

TEST(HashStringTest, EqualityAndOrderLookAtTheHashOnly)
{
    const HashString a("Port.01"), b("Port.01"), c("Port.02");
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(c));
    EXPECT_EQ(a.CompareTo(b), 0);
    // Hash order has nothing to do with alphabetical order, so the expected sign is worked out
    // from the hashes. CompareTo must answer exactly -1 or 1, not just some negative or positive
    // number.
    const int32_t expected = a.GetHashCode() < c.GetHashCode() ? -1 : 1;
    EXPECT_EQ(a.CompareTo(c), expected);
    EXPECT_EQ(c.CompareTo(a), -expected);
    EXPECT_TRUE(HashString::Comparer.Equals(a, b));
    EXPECT_EQ(HashString::Comparer.GetHashCode(a), a.GetHashCode());
}

TEST(HashStringTest, ASerialisedEmptyTextHasHashZero)
{
    const HashString filled = HashString::FromSerialized("");
    EXPECT_EQ(filled.GetHashCode(), 0);
    EXPECT_FALSE(filled.Equals(HashString::Empty())); // the hash of "" is not 0
    EXPECT_TRUE(SettingsID(filled).IsEmpty());
    EXPECT_EQ(HashString::FromSerialized("Chest.Free"), HashString("Chest.Free"));
    EXPECT_EQ(HashString().GetHashCode(), 0);
    EXPECT_FALSE(HashString().HasText());
}

TEST(HashStringTest, ANullTextIsRefused)
{
    // Building a std::string from a null pointer is undefined, so the null has to be caught before
    // any text is made from it.
    const char* missing = nullptr;
    EXPECT_THROW(HashString{missing}, Ostrel::Shared::ArgumentNullException);
    EXPECT_THROW(SettingsID{missing}, Ostrel::Shared::ArgumentNullException);
}

TEST(HashStringTest, KeysADictionaryByHash)
{
    // The comparer type is passed twice because it serves as both the hasher and the equality test
    // of the map.
    std::unordered_map<HashString, int32_t, HashString::HashStringComparer, HashString::HashStringComparer>
        map;
    map[HashString("Ship.A")] = 1;
    map[HashString("Ship.B")] = 2;
    EXPECT_EQ(map.at(HashString("Ship.A")), 1);
    EXPECT_EQ(map.count(HashString("Ship.C")), 0u);
}

TEST(SettingsIDTest, TheThreeStates)
{
    const SettingsID absent, empty(""), text("Chest.Free");
    EXPECT_TRUE(absent.IsAbsent());
    // An absent id does not count as empty, so code that must handle both states asks HasValue or
    // the bool conversion.
    EXPECT_FALSE(absent.IsEmpty());
    EXPECT_FALSE(SettingsIDExtensions::HasValue(absent));
    EXPECT_FALSE(static_cast<bool>(absent));

    EXPECT_FALSE(empty.IsAbsent());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(SettingsIDExtensions::HasValue(empty));
    EXPECT_FALSE(static_cast<bool>(empty));
    EXPECT_EQ(empty, SettingsID(""));

    EXPECT_FALSE(text.IsEmpty());
    EXPECT_TRUE(SettingsIDExtensions::HasValue(text));
    EXPECT_TRUE(static_cast<bool>(text));
}

TEST(SettingsIDTest, EqualityComparesTextsAndTellsAbsentApart)
{
    EXPECT_EQ(SettingsID(), SettingsID());
    EXPECT_NE(SettingsID(), SettingsID(""));
    EXPECT_NE(SettingsID(""), SettingsID());
    const SettingsID id("Chest.Free");
    EXPECT_EQ(id, SettingsID("Chest.Free"));
    EXPECT_EQ(id.GetHashCode(), SettingsID("Chest.Free").GetHashCode());
    EXPECT_NE(id, SettingsID("chest.free"));
    EXPECT_NE(id, SettingsID());
    EXPECT_EQ(id.CompareTo(SettingsID("Chest.Free")), 0);
    EXPECT_EQ(id.ToString(), "Chest.Free");
    EXPECT_EQ(static_cast<const std::string&>(id), "Chest.Free");
}

// "costarring" and "liquid" share their FNV-1a hash: one key by hash, two different ids by text.
TEST(SettingsIDTest, CollidingTextsAreOneHashKeyButTwoIds)
{
    EXPECT_TRUE(HashString("costarring").Equals(HashString("liquid")));
    const SettingsID a("costarring"), b("liquid");
    EXPECT_NE(a, b);
    // CompareTo looks at the hash alone and calls these two equal although == does not. An ordered
    // map still keeps both, so operator< must tell them apart after a tie on the hash, and the
    // unordered map relies on == to do so.
    EXPECT_EQ(a.CompareTo(b), 0);
    EXPECT_EQ((std::map<SettingsID, int32_t>{{a, 1}, {b, 2}}.size()), 2u);
    EXPECT_EQ((std::unordered_map<SettingsID, int32_t>{{a, 1}, {b, 2}}.size()), 2u);
}

TEST(SettingsIDTest, OrderFollowsTheHashAndKeysOrderedMaps)
{
    const SettingsID a("IAP.VIP"), b("Port.01_Meadowbay");
    EXPECT_EQ(a.CompareTo(b), a.Value().CompareTo(b.Value()));
    // This equivalence holds because the two hashes differ; with equal hashes the order would come
    // from elsewhere.
    EXPECT_EQ(a < b, a.GetHashCode() < b.GetHashCode());
    // Absent is a legal key, and it is a different one from the id with an empty text.
    std::map<SettingsID, int32_t> map{{a, 1}, {b, 2}, {SettingsID(), 3}, {SettingsID(""), 4}};
    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at(SettingsID("IAP.VIP")), 1);
    EXPECT_EQ(map.at(SettingsID()), 3);
}

} // namespace
