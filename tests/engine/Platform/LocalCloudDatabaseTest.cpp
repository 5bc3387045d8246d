/*
 * Exercises the database that keeps its tree in a single JSON file, through asynchronous calls
 * that address nodes by slash-separated paths. The fixture gives each test its own temporary
 * folder, and every database it makes there opens the same file, so a second one sees what the
 * first one stored. Stored content is mostly compared as JSON text, which Read produces from a
 * node. The last tests do without the fixture: they check the rules for paths and values through
 * static functions, and that a refused path also faults the calls.
 */
#include "engine/Platform/LocalCloudDatabase.h"

#include "CloudDatabaseTestSupport.h"
#include "Shared/Json/Document.h"
#include "engine/Core/AtomicFile.h"
#include "support/LogRecorder.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace
{

using CloudTests::Ended;
using Engine::ICloudDatabase;
using Engine::Json::Data;
namespace Document = Engine::Json::Document;
using Engine::LocalCloudDatabase;

// Parses a literal into a value for a test. A parse error is recorded as a test failure with the
// parser's message, but the helper still returns a default Data, so the test goes on instead of
// dereferencing null.
Data Json(std::string_view text)
{
    std::string error;
    std::unique_ptr<Data> value = Document::Parse(text, error);
    EXPECT_TRUE(value) << error;
    return value ? std::move(*value) : Data();
}

class LocalCloudDatabaseTest : public testing::Test
{
protected:
    // Calling this twice in one test imitates a restart, because the path stays the same. The
    // clock returns one constant, so a stored timestamp can be compared exactly.
    std::unique_ptr<LocalCloudDatabase> Make() const
    {
        return std::make_unique<LocalCloudDatabase>(LocalCloudDatabase::Options{
            m_Folder.Path() / "CloudDatabase.json", [] { return int64_t(1700000000123); }});
    }

    // The node's JSON text, or "missing".
    static std::string Read(ICloudDatabase& database, std::string_view path)
    {
        const auto read = Ended(database.GetValueAsync(path));
        EXPECT_TRUE(read->IsCompletedSuccessfully()) << read->Error();
        // A stored string would come out of ToJson with its quotes, so the bare word for an absent
        // node cannot be mistaken for content.
        return read->Result().Exists() ? Document::ToJson(read->Result().Value()) : "missing";
    }

    TestSupport::TempDir m_Folder{TestSupport::MemoryTempParent()};
};

TEST_F(LocalCloudDatabaseTest, SetGetAndRemoveWorkOnTheTreeAndPruneEmptyParents)
{
    auto database = Make();
    EXPECT_TRUE(Ended(database->SetValueAsync("users/u1", Json(R"({"SaveData":"AA","SaveCounter":3})")))
                    ->IsCompletedSuccessfully());
    EXPECT_EQ(Read(*database, "users/u1"), R"({"SaveData":"AA","SaveCounter":3})");
    EXPECT_EQ(Read(*database, "users/u1/SaveCounter"), "3");
    EXPECT_EQ(Read(*database, "users/nobody"), "missing");

    // A set replaces the node as a whole.
    Ended(database->SetValueAsync("users/u1", Json(R"({"SaveCounter":4})")));
    EXPECT_EQ(Read(*database, "users/u1"), R"({"SaveCounter":4})");
    // Null members and empty objects are not stored.
    Ended(database->SetValueAsync("users/u2", Json(R"({"a":null,"b":{},"c":1})")));
    EXPECT_EQ(Read(*database, "users/u2"), R"({"c":1})");

    // SaveCounter is the only child left after the second set, so removing it must take users/u1
    // away as well.
    Ended(database->RemoveValueAsync("users/u1/SaveCounter"));
    EXPECT_EQ(Read(*database, "users/u1"), "missing");
    // With u1 gone, u2 is the last child of users. Its removal has to prune users too and leave
    // the root itself empty, which the empty path shows.
    Ended(database->RemoveValueAsync("users/u2"));
    EXPECT_EQ(Read(*database, "users"), "missing");
    EXPECT_EQ(Read(*database, ""), "missing");
}

TEST_F(LocalCloudDatabaseTest, TheInfoNodeSaysConnectedAndCannotBeWritten)
{
    auto database = Make();
    EXPECT_EQ(Read(*database, ".info"), R"({"connected":true,"serverTimeOffset":0})");
    EXPECT_EQ(Read(*database, ".info/connected"), "true");
    EXPECT_EQ(Read(*database, ".info/nothing"), "missing");
    EXPECT_FALSE(
        Ended(database->SetValueAsync(".info", Json(R"({"connected":false})")))->IsCompletedSuccessfully());
    EXPECT_EQ(Read(*database, ".info/connected"), "true");
}

TEST_F(LocalCloudDatabaseTest, TheServerTimestampBecomesTheTimeOfTheWrite)
{
    auto database = Make();
    Data record = Data::Object();
    // ServerTimestamp yields a placeholder that the database replaces with its clock's value when
    // it stores the record. The raw JSON further down spells the same placeholder as an object
    // with the key .sv.
    record.Set("SaveServerTime", std::make_unique<Data>(ICloudDatabase::ServerTimestamp()));
    Ended(database->SetValueAsync("users/u", std::move(record)));
    EXPECT_EQ(Read(*database, "users/u"), R"({"SaveServerTime":1700000000123})");
    Ended(database->SetRawJsonValueAsync("feedback/k/timestamp", R"({".sv":"timestamp"})"));
    EXPECT_EQ(Read(*database, "feedback/k/timestamp"), "1700000000123");
    // Text that does not parse is reported through the returned call, which ends as faulted.
    EXPECT_TRUE(Ended(database->SetRawJsonValueAsync("feedback/k/userdata", "{broken"))->IsFaulted());
}

TEST_F(LocalCloudDatabaseTest, PushesAppendChildrenWithKeysInTheOrderMade)
{
    auto database = Make();
    std::vector<std::string> keys;
    for (int32_t i = 0; i < 50; ++i)
    {
        const auto pushed = Ended(database->PushAsync("snapshots/u", Data(int64_t(i))));
        ASSERT_TRUE(pushed->IsCompletedSuccessfully()) << pushed->Error();
        keys.push_back(pushed->Result());
    }
    // The fixture's clock stands still during all 50 pushes, so it cannot be what sets the keys
    // apart or puts them in order.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // The set drops duplicates, so equal sizes mean that no key was given twice. The sort check
    // alone would let equal neighbours pass.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    EXPECT_EQ(keys.front().size(), 20u);
    const auto all = Ended(database->GetValueAsync("snapshots/u"));
    ASSERT_EQ(all->Result().ChildrenCount(), 50u);
    // Children are listed in key order, so the last one must carry the key pushed last and its
    // value, 49.
    EXPECT_EQ(all->Result().Children().back().Key(), keys.back());
    EXPECT_EQ(Document::AsInteger(*all->Result().Children().back().Value()), 49);
}

TEST_F(LocalCloudDatabaseTest, TheTreeIsKeptInItsFileBetweenRuns)
{
    // This database is a temporary that is destroyed at the end of the statement, so the value
    // must reach the next one through the file.
    Ended(Make()->SetValueAsync("global/config", Json(R"({"app_version":"1.2.3"})")));
    auto restarted = Make();
    EXPECT_EQ(Read(*restarted, "global/config/app_version"), "\"1.2.3\"");
}

TEST_F(LocalCloudDatabaseTest, ADamagedFileIsKeptAsideAndTheTreeStartsEmpty)
{
    // The text breaks off inside an object and cannot be parsed.
    ASSERT_EQ(Engine::AtomicFile::Write(m_Folder.Path() / "CloudDatabase.json", "{\"users\": "), "");
    // The recorder has to be in place before the database is made and read, or an error logged
    // while loading would be missed.
    TestSupport::LogRecorder log;
    auto database = Make();
    EXPECT_EQ(Read(*database, "users"), "missing");
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "CloudDatabase.json.damaged"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "is damaged"));
}

// Label becomes the last part of the test's name, so it must be unique and made of letters, digits
// or underscores, as gtest demands.
struct PathCase
{
    const char* Label;
    const char* Path;
    bool Valid;
};

class CloudPaths : public testing::TestWithParam<PathCase>
{
};

TEST_P(CloudPaths, OnlyKeysWithoutReservedCharactersMakeAPath)
{
    EXPECT_EQ(ICloudDatabase::IsValidPath(GetParam().Path), GetParam().Valid);
    // Refused paths also go through a real database, so that the static check and the calls cannot
    // come to disagree unnoticed.
    if (!GetParam().Valid)
    {
        TestSupport::TempDir folder;
        LocalCloudDatabase database({folder.Path() / "CloudDatabase.json", {}});
        EXPECT_TRUE(Ended(database.GetValueAsync(GetParam().Path))->IsFaulted());
        EXPECT_TRUE(Ended(database.SetValueAsync(GetParam().Path, Data(true)))->IsFaulted());
    }
}

// The empty path is the root and valid, but an empty key is not, and a leading, doubled or
// trailing slash each makes one. Letters outside ASCII pass as well-formed UTF-8, while a lone
// 0xFF byte does not.
INSTANTIATE_TEST_SUITE_P(
    Paths, CloudPaths,
    testing::Values(PathCase{"Root", "", true}, PathCase{"Nested", "users/abc-_9/SaveData", true},
                    PathCase{"Unicode", "rewards/\xC3\xA9t\xC3\xA9", true},
                    PathCase{"DoubleSlash", "users//x", false}, PathCase{"LeadingSlash", "/users", false},
                    PathCase{"TrailingSlash", "users/", false}, PathCase{"Dot", "users/../x", false},
                    PathCase{"Dollar", "a$b", false}, PathCase{"Hash", "a#b", false},
                    PathCase{"Bracket", "a[0]", false}, PathCase{"Control", "a\nb", false},
                    PathCase{"BadUtf8", "a\xFF", false}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.Label); });

TEST(CloudValues, AWrittenValueWithABadKeyOrTooDeepIsRefused)
{
    // An empty answer means that the value may be stored. The key .sv passes despite its dot when
    // its value is "timestamp"; with "other" it is refused as a bad key.
    EXPECT_EQ(ICloudDatabase::CheckValue(Json(R"({"a":{"b":[1,{"c":2}]},"t":{".sv":"timestamp"}})")), "");
    EXPECT_THAT(ICloudDatabase::CheckValue(Json(R"({"a.b":1})")), testing::HasSubstr("key"));
    EXPECT_THAT(ICloudDatabase::CheckValue(Json(R"({"x":{".sv":"other"}})")), testing::HasSubstr("key"));
    std::string deep;
    // Nests 33 objects around the number 1. The parser must still accept that depth, since the
    // refusal is expected from CheckValue.
    for (int32_t i = 0; i < 33; ++i)
        deep += "{\"k\":";
    deep += "1" + std::string(33, '}');
    EXPECT_THAT(ICloudDatabase::CheckValue(Json(deep)), testing::HasSubstr("deeper"));
}

} // namespace
