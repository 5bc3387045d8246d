/*
 * Checks how the cloud database fetches, holds and writes data: version, user record, rewards,
 * feedback and country. The tests fill m_Cloud, run a fetch routine to its end and then compare
 * three things: the getters, the log and the calls m_Cloud recorded. A fetch of user data tries a
 * web read first and then a database read, so the tests that need the web read start a loopback
 * server and set m_Cloud->Url before the fetch. Results are held in static state of CloudDatabase,
 * which is why a second fetch of user data or rewards is refused once something is held.
 */
#include "OnlineFixture.h"

#include "Plugins/CloudDatabase/OnlineUserServices.h"

#include "support/LoopbackHttpServer.h"

#include <gmock/gmock.h>

using namespace PluginsTests;
using Ostrel::Game::CloudDatabase;
using Ostrel::Shared::VersionInfo;
using Server = TestSupport::LoopbackHttpServer;

namespace
{

class CloudDatabaseTest : public OnlineFixture
{
protected:
    // The version read's answer: (version, mandatory, calls).
    struct VersionAnswer
    {
        VersionInfo Version;
        bool Mandatory = false;
        // Counts the callback's runs. Mandatory starts as false, which is also a valid answer, so
        // the count is what shows that an answer came, and that it came once.
        int32_t Calls = 0;
    };

    // Starts the routine without waiting for it and hands back the place its callback writes to.
    // The caller keeps the handle and decides how many frames to run.
    std::shared_ptr<VersionAnswer> StartVersionRead(Engine::RoutineHandle& handle)
    {
        // Shared between the test and the callback, because the callback may run long after this
        // method has returned, or after the wait is over.
        auto answer = std::make_shared<VersionAnswer>();
        handle = Engine::RoutineScheduler::Instance().Start(CloudDatabase::GetActiveVersion(
            [answer](VersionInfo version, bool mandatory)
            {
                answer->Version = version;
                answer->Mandatory = mandatory;
                ++answer->Calls;
            }));
        return answer;
    }

    // The paths of the database reads so far, in call order: a recorded "GET users/u1" becomes
    // "users/u1", and calls of another kind are left out. Requests to the loopback server do not
    // appear here.
    std::vector<std::string> Reads() const
    {
        std::vector<std::string> reads;
        for (const std::string& call : m_Cloud->Calls())
        {
            // rfind with position 0 looks at the start of the text alone, so a path that merely
            // contains "GET " does not match. The substr(4) below drops those four characters.
            if (call.rfind("GET ", 0) == 0)
                reads.push_back(call.substr(4));
        }
        return reads;
    }
};

} // namespace

// The getters can be called before any fetch. GetUserData then gives a default record, whereas the
// service's CloudUserData gives no record at all, so code that must tell the two apart has to ask
// the service.
TEST_F(CloudDatabaseTest, WithoutAnythingFetchedTheGettersAnswerTheirDefaults)
{
    const CloudDatabase::UserData data = CloudDatabase::GetUserData();
    EXPECT_EQ(data.SaveData, std::nullopt);
    EXPECT_EQ(data.SaveCounter, 0u);
    EXPECT_EQ(data.SaveServerTime, 0);
    int32_t rewards = 0;
    CloudDatabase::GetRewards([&](const std::string&, const std::string&) { ++rewards; });
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(CloudDatabase::CountryCode(), "");
    EXPECT_EQ(Ostrel::Game::OnlineUserServices().CloudUserData(), std::nullopt);
    EXPECT_TRUE(CloudDatabase::IsReady());
}

// Each call lacks one thing it needs: a user id, a reward id or, for the feedback, a signed-in
// user. The other arguments are filled in, so the missing one is what stops the write.
TEST_F(CloudDatabaseTest, AnEmptyUserIdWritesNothing)
{
    CloudDatabase::SaveUserData("", 5, "QUJD", true);
    CloudDatabase::RemoveReward("", "r1");
    CloudDatabase::RemoveReward("u", "");
    CloudDatabase::SendFeedback("hello", "{}");
    // Gives deferred work a chance to run; without it the empty call list could just mean that the
    // test looked too early.
    Step();
    EXPECT_TRUE(m_Cloud->Calls().empty());
}

// The caller gets its one callback even when the cloud stays silent: the zero version, not
// mandatory. The bounds of 49 and 53 lie around 50 frames, which fits five seconds at 0.1 seconds
// a frame.
TEST_F(CloudDatabaseTest, TheVersionReadAnswersTheZeroVersionWithinFiveSecondsWhenNothingAnswers)
{
    // Must be set before the read starts, so that the read stays open for the whole wait.
    m_Cloud->HoldReads = true;
    Engine::RoutineHandle handle;
    const auto answer = StartVersionRead(handle);
    const int32_t frames = Finish(handle, 100);
    EXPECT_GE(frames, 49);
    EXPECT_LE(frames, 53);
    EXPECT_EQ(answer->Calls, 1);
    EXPECT_EQ(answer->Version, VersionInfo::Zero);
    EXPECT_FALSE(answer->Mandatory);
    // An answer after the wait is ignored.
    m_Cloud->Put("global/config", R"({"app_version":"9.9.9","update":"mandatory"})");
    m_Cloud->ReleaseHeld();
    Step();
    // A callback still attached to the held read would raise this to 2.
    EXPECT_EQ(answer->Calls, 1);
    EXPECT_EQ(answer->Version, VersionInfo::Zero);
}

struct VersionCase
{
    const char* Label;
    // The JSON stored at global/config. An empty text means that nothing is stored there.
    const char* Config;
    VersionInfo Version;
    bool Mandatory;
};

class CloudVersions : public CloudDatabaseTest, public testing::WithParamInterface<VersionCase>
{
};

TEST_P(CloudVersions, AreReadFromTheGlobalConfig)
{
    // Looks at the first character, so Config must not be null. The "Nothing" case leaves the node
    // absent instead of storing an empty document.
    if (GetParam().Config[0] != '\0')
        m_Cloud->Put("global/config", GetParam().Config);
    Engine::RoutineHandle handle;
    const auto answer = StartVersionRead(handle);
    // Far fewer frames than the wait of about 50, so the zero version in the last two cases comes
    // from the read's own answer and not from the timeout.
    EXPECT_LE(Finish(handle), 3);
    EXPECT_EQ(answer->Calls, 1);
    EXPECT_EQ(answer->Version, GetParam().Version);
    EXPECT_EQ(answer->Mandatory, GetParam().Mandatory);
}

// In these cases the text "mandatory" alone sets the flag: "soon" and a missing key both give
// false. A config whose app_version is the number 3 counts as having no version, so it gives the
// zero version, as an absent config does.
INSTANTIATE_TEST_SUITE_P(
    Configs, CloudVersions,
    testing::Values(
        VersionCase{"Mandatory", R"({"app_version":"1.4.0","update":"mandatory"})", {1, 4, 0}, true},
        VersionCase{"Optional", R"({"app_version":"1.4.2","update":"soon"})", {1, 4, 2}, false},
        VersionCase{"NoUpdateKey", R"({"app_version":"2.0.1"})", {2, 0, 1}, false},
        // Only text children count.
        VersionCase{"NotText", R"({"app_version":3,"update":true})", VersionInfo::Zero, false},
        VersionCase{"Nothing", "", VersionInfo::Zero, false}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.Label); });

// One answer of the web server and what the fetch has to make of it.
struct RestCase
{
    const char* Label;
    Server::Response Answer;
    // Whether the database read follows the REST read.
    bool SdkRead;
    // The text the fetch must leave in the log for this answer; it tells the ways of falling
    // through apart, since they end in the same read state.
    const char* Line;
};

class CloudRestReads : public CloudDatabaseTest, public testing::WithParamInterface<RestCase>
{
};

// The web read is tried once. A good record ends the fetch there; a null, incomplete, malformed or
// refused answer leads to a database read of the same user node. Nothing is stored in that node,
// and a missing node counts as a successful read, so all five cases end as Succeeded.
TEST_P(CloudRestReads, HoldAGoodRecordAndElseFallThroughToTheDatabaseRead)
{
    Server server([](const Server::Request&) { return GetParam().Answer; });
    // The base address carries a folder, which must survive: the request goes to
    // /db/users/<user>.json.
    m_Cloud->Url = server.Url() + "db/";
    const std::string user = SignInAnonymously();
    // Comes after the sign-in, so that Reads() lists what the fetch itself asked for.
    m_Cloud->ClearCalls();
    RunWithServer(CloudDatabase::FetchUserData());

    const auto requests = server.Requests();
    // Stops the test here when the count is wrong, because the lines below index the first
    // request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Path(), "/db/users/" + user + ".json");
    EXPECT_THAT(requests[0].Query(), testing::StartsWith("auth="));
    // Skips the five characters of "auth=" to get the bare token, which is then checked for its
    // length and searched for in the log.
    const std::string token = requests[0].Query().substr(5);
    EXPECT_EQ(token.size(), Engine::LocalAuthService::TokenLength);
    EXPECT_EQ(Reads(),
              GetParam().SdkRead ? std::vector<std::string>{"users/" + user} : std::vector<std::string>{});
    EXPECT_TRUE(m_Log->Has(GetParam().Line)) << GetParam().Line;
    EXPECT_EQ(CloudDatabase::UserDataReadState(), CloudDatabase::ReadState::Succeeded);
    // Neither the token nor the save is ever logged.
    EXPECT_FALSE(m_Log->Has(token));
    EXPECT_FALSE(m_Log->Has("QUJDREVG"));
}

// "NoCounter" is valid JSON with a save in it, yet without SaveCounter it is not accepted from the
// web read. "Malformed" breaks off after a comma, so processing it fails, and that failure is
// logged rather than ending the fetch.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloudRestReads,
    testing::Values(RestCase{"Record",
                             {200, R"({"SaveData":"QUJDREVG","SaveCounter":7,"SaveServerTime":1700})", 0},
                             false,
                             "FetchUserData: UserDataFetched 7"},
                    RestCase{"Null", {200, "null", 0}, true, "There aren't any data for user on cloud"},
                    RestCase{"NoCounter",
                             {200, R"({"SaveData":"QUJDREVG"})", 0},
                             true,
                             "FetchUserData: Something is wrong..."},
                    RestCase{"Malformed",
                             {200, R"({"SaveData":"QUJDREVG",)", 0},
                             true,
                             "FetchUserData: Exception during user data processing"},
                    RestCase{"Denied",
                             {401, R"({"error":"Permission denied"})", 0},
                             true,
                             "Something bad happened: HTTP 401"}),
    [](const testing::TestParamInfo<RestCase>& info) { return std::string(info.param.Label); });

// The record stays held after the fetch and is visible both through GetUserData and through the
// service.
TEST_F(CloudDatabaseTest, ARestRecordIsHeldWithItsThreeValuesAndASecondFetchIsRefused)
{
    Server server(
        [](const Server::Request&) {
            return Server::Response{200, R"({"SaveData":"QUJD","SaveCounter":7,"SaveServerTime":1700})", 0};
        });
    m_Cloud->Url = server.Url();
    SignInAnonymously();
    RunWithServer(CloudDatabase::FetchUserData());
    const CloudDatabase::UserData data = CloudDatabase::GetUserData();
    EXPECT_EQ(data.SaveData, "QUJD");
    EXPECT_EQ(data.SaveCounter, 7u);
    EXPECT_EQ(data.SaveServerTime, 1700);
    const auto record = Ostrel::Game::OnlineUserServices().CloudUserData();
    // The optional is dereferenced on the next line, so an empty one must end the test here.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->SaveCounter, 7u);

    // The refusal comes before any traffic: the server's request count covers both fetches and
    // stays at 1.
    RunWithServer(CloudDatabase::FetchUserData());
    EXPECT_TRUE(m_Log->Has(Engine::LogType::Error, "FetchUserData: Simultaneous cloud load called."));
    EXPECT_EQ(server.Requests().size(), 1u);
}

// m_Cloud has no address here, so the fetch goes straight to the database read. A user without a
// node is a valid result, logged as loaded.
TEST_F(CloudDatabaseTest, TheDatabaseReadHoldsAMissingNodeAsAnEmptyRecord)
{
    const std::string user = SignInAnonymously();
    Run(CloudDatabase::FetchUserData());
    EXPECT_TRUE(m_Log->Has("FetchUserData: the database has no web address; the REST read is skipped"));
    EXPECT_TRUE(m_Log->Has("FetchUserData: User " + user + " cloud data loaded: True"));
    // This pointer separates "read, but nothing there" from "not read": GetUserData gives the same
    // defaults in both situations.
    ASSERT_NE(CloudDatabase::FetchedUserData(), nullptr);
    const CloudDatabase::UserData data = CloudDatabase::GetUserData();
    EXPECT_EQ(data.SaveData, std::nullopt);
    EXPECT_EQ(data.SaveCounter, 0u);
    EXPECT_EQ(data.SaveServerTime, 0);
}

// The database read keeps such a record's text but not its numbers: the stored SaveServerTime of
// 55 comes back as 0, because without a counter both numbers are zero. The web read treats the
// same lack differently and falls through.
TEST_F(CloudDatabaseTest, ARecordWithoutACounterGivesItsDataWithZeroes)
{
    const std::string user = SignInAnonymously();
    m_Cloud->Put("users/" + user, R"({"SaveData":"QUJD","SaveServerTime":55})");
    Run(CloudDatabase::FetchUserData());
    const CloudDatabase::UserData data = CloudDatabase::GetUserData();
    EXPECT_EQ(data.SaveData, "QUJD");
    EXPECT_EQ(data.SaveCounter, 0u);
    EXPECT_EQ(data.SaveServerTime, 0);
}

// Both fetches still run to their end and leave a log line. The state stays NotRead rather than
// Failed, since no read was attempted.
TEST_F(CloudDatabaseTest, WithoutASignedInUserNothingIsFetched)
{
    Run(CloudDatabase::FetchUserData());
    Run(CloudDatabase::FetchUserRewards());
    EXPECT_TRUE(m_Log->Has("FetchUserData: We can't fetch user data when user isn't specified"));
    EXPECT_TRUE(m_Log->Has("FetchUserRewards: We can't fetch user data when user isn't specified"));
    EXPECT_TRUE(Reads().empty());
    EXPECT_EQ(CloudDatabase::UserDataReadState(), CloudDatabase::ReadState::NotRead);
}

// One stored record, whether SaveCounter can be read from it as a 64-bit integer, and the value
// and log lines that result.
struct ValueCase
{
    const char* Label;
    const char* Record;
    bool Read;
    int64_t Value;
    // How many log lines of the exception type the read may leave.
    int32_t Exceptions;
};

class CloudTypedReads : public CloudDatabaseTest, public testing::WithParamInterface<ValueCase>
{
};

TEST_P(CloudTypedReads, ConvertToTheAskedType)
{
    // A value that no record here holds: the failing cases expect it unchanged, which shows that a
    // failed read leaves the caller's variable alone.
    int64_t value = -1;
    EXPECT_EQ(CloudDatabase::TryGetValue(Json(GetParam().Record), "SaveCounter", value), GetParam().Read);
    EXPECT_EQ(value, GetParam().Value);
    int32_t exceptions = 0;
    for (const auto& line : m_Log->Lines())
        exceptions += line.Type == Engine::LogType::Exception ? 1 : 0;
    EXPECT_EQ(exceptions, GetParam().Exceptions);
}

// Whole numbers are accepted in any of three forms: 7, 12.0 and "42". 1099511627776 is 2 to the
// power of 40 and would not fit in 32 bits. 1.5 is refused rather than cut to 1. A missing key
// fails silently, while a value that cannot be converted leaves two exception lines.
INSTANTIATE_TEST_SUITE_P(Records, CloudTypedReads,
                         testing::Values(ValueCase{"SmallInteger", R"({"SaveCounter":7})", true, 7, 0},
                                         ValueCase{"Beyond32Bits", R"({"SaveCounter":1099511627776})", true,
                                                   1099511627776, 0},
                                         ValueCase{"WholeDouble", R"({"SaveCounter":12.0})", true, 12, 0},
                                         ValueCase{"Text", R"({"SaveCounter":"42"})", true, 42, 0},
                                         ValueCase{"Missing", R"({"Other":1})", false, -1, 0},
                                         ValueCase{"Fraction", R"({"SaveCounter":1.5})", false, -1, 2},
                                         ValueCase{"Word", R"({"SaveCounter":"many"})", false, -1, 2},
                                         ValueCase{"Object", R"({"SaveCounter":{}})", false, -1, 2}),
                         [](const testing::TestParamInfo<ValueCase>& info)
                         { return std::string(info.param.Label); });

// Of the four children, r1 and r4 are texts; r2 is an object and r3 a number, so these two are not
// offered as rewards. Removing r1 deletes that one child in the cloud and leaves the skipped ones
// as they were.
TEST_F(CloudDatabaseTest, RewardsTakeOnlyTextChildrenAndAClaimedOneIsRemoved)
{
    const std::string user = SignInAnonymously();
    m_Cloud->Put("rewards/" + user, R"({"r1":"QkFTRQ==","r2":{"x":1},"r3":5,"r4":"Rk9P"})");
    Run(CloudDatabase::FetchUserRewards());
    EXPECT_TRUE(m_Log->Has("FetchUserRewards: User " + user + " cloud rewards loaded: True"));
    EXPECT_THAT(Ostrel::Game::OnlineUserCloud().Rewards(),
                testing::ElementsAre(std::pair<std::string, std::string>("r1", "QkFTRQ=="),
                                     std::pair<std::string, std::string>("r4", "Rk9P")));
    Ostrel::Game::OnlineUserCloud().RemoveReward(user, "r1");
    // Lets the pending removal reach the store before its content is compared.
    m_Cloud->Flush();
    EXPECT_EQ(m_Cloud->Stored("rewards/" + user), R"({"r2":{"x":1},"r3":5,"r4":"Rk9P"})");
    // A second fetch is refused once rewards are held.
    Run(CloudDatabase::FetchUserRewards());
    EXPECT_TRUE(m_Log->Has(Engine::LogType::Error, "FetchUserRewards: Simultaneous cloud load called."));
}

// A missing rewards node is logged as loaded: False, unlike a missing user node, which is logged
// as True.
TEST_F(CloudDatabaseTest, NoRewardsHoldNothing)
{
    const std::string user = SignInAnonymously();
    Run(CloudDatabase::FetchUserRewards());
    EXPECT_FALSE(CloudDatabase::HasRewards());
    EXPECT_TRUE(m_Log->Has("FetchUserRewards: User " + user + " cloud rewards loaded: False"));
}

// Each call adds a record of its own under feedback. User data whose keys the database accepts is
// stored as an object; otherwise the whole JSON is stored as one string, so the feedback is not
// lost.
TEST_F(CloudDatabaseTest, FeedbackIsAPushedRecordOfFiveChildren)
{
    const std::string user = SignInAnonymously();
    CloudDatabase::SendFeedback("The ships are slow", R"({"UserData":"H4sI"})");
    // Document names hold dots, which the database refuses as keys: that data goes as its text.
    CloudDatabase::SendFeedback("Second", R"({"User.Data.json":"H4sI"})");
    m_Cloud->Flush();
    const Engine::Json::Data feedback = Json(m_Cloud->Stored("feedback"));
    ASSERT_EQ(feedback.Count(), 2u);
    // The records are taken by position: the first call's record is member 0, the second's is
    // member 1.
    const Engine::Json::Data& record = *feedback.ObjectMembers()[0].Value;
    ASSERT_EQ(record.Count(), 5u) << Engine::Json::Document::ToJson(&record);
    EXPECT_EQ(Engine::Json::Document::AsInteger(*record.Find("timestamp")), 1700000000000);
    EXPECT_EQ(record.Find("userid")->AsString(), user);
    EXPECT_EQ(record.Find("feedback")->AsString(), "The ships are slow");
    EXPECT_EQ(Engine::Json::Document::ToJson(record.Find("userdata")), R"({"UserData":"H4sI"})");
    // The moment varies from run to run, so the length alone is compared: 19 characters, ten for
    // the date, a space and eight for the time.
    EXPECT_EQ(record.Find("datetime")->AsString().size(), std::string("01/02/2024 10:11:12").size());
    const Engine::Json::Data& second = *feedback.ObjectMembers()[1].Value;
    ASSERT_NE(second.Find("userdata"), nullptr) << Engine::Json::Document::ToJson(&second);
    EXPECT_EQ(second.Find("userdata")->AsString(), R"({"User.Data.json":"H4sI"})");
}

// Three fetches in one test: a good answer, a failed one and one without a configured address. The
// last two must clear the country instead of keeping the old one.
TEST_F(CloudDatabaseTest, TheCountryComesFromTheConfigurationService)
{
    Server server(
        [](const Server::Request&) {
            return Server::Response{200, R"({"Country":"DE","Other":1})", 0};
        });
    // The second setting is the service's address and the third becomes part of the path, followed
    // by a version of three numbers.
    Engine::DeploymentSettings::Set({"", server.Url() + "config", "Marigold"});
    // A wrong country set beforehand, so that "DE" can be seen to come from the fetch.
    CloudDatabase::SetCountryCode("XX");
    RunWithServer(CloudDatabase::FetchUserCountry());
    EXPECT_EQ(CloudDatabase::CountryCode(), "DE");
    EXPECT_EQ(Ostrel::Game::OnlineUserCloud().CountryCode(), "DE");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(server.Requests()[0].Target,
                testing::MatchesRegex("/config/info/Marigold/[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_TRUE(m_Log->Has("Country: DE"));

    server.SetHandler([](const Server::Request&) { return Server::Response{503, "", 0}; });
    RunWithServer(CloudDatabase::FetchUserCountry());
    // The "DE" of the first fetch is still held when this one starts; the 503 empties it.
    EXPECT_EQ(CloudDatabase::CountryCode(), "");
    EXPECT_TRUE(m_Log->Has("Something bad happened: HTTP 503"));

    Engine::DeploymentSettings::Set({});
    // Set again because the country is already empty after the 503; otherwise the check below
    // would pass without the fetch doing anything.
    CloudDatabase::SetCountryCode("XX");
    Run(CloudDatabase::FetchUserCountry());
    EXPECT_EQ(CloudDatabase::CountryCode(), "");
}

// The fetch gives up after its wait and reports Failed, but the read behind it stays open. When
// its answer arrives, the record is published after all, and later saves build on it.
TEST_F(CloudDatabaseTest, ADatabaseReadThatAnswersLateIsStillPublished)
{
    const std::string user = SignInAnonymously();
    m_Cloud->Put("users/" + user, R"({"SaveData":"QUJD","SaveCounter":4})");
    m_Cloud->HoldReads = true;
    const int32_t frames = Run(CloudDatabase::FetchUserData());
    // The routine waited its full time, about 50 frames as in the version read, before it gave up.
    EXPECT_GE(frames, 49);
    EXPECT_TRUE(m_Log->Has("FetchUserData: User " + user + " cloud data loaded: False"));
    EXPECT_EQ(CloudDatabase::UserDataReadState(), CloudDatabase::ReadState::Failed);
    m_Cloud->ReleaseHeld();
    EXPECT_EQ(CloudDatabase::GetUserData().SaveCounter, 4u);

    // The save mirror takes the late answer as the read that succeeded: it asks only for the
    // counter before writing.
    m_Cloud->ClearCalls();
    // Counter 5 is above the 4 that the late answer brought, so the save may go out once the
    // stored counter has been checked.
    CloudDatabase::SaveUserData(user, 5, "RUZH", false);
    Step();
    Step();
    // After a read that had truly failed, a read of the whole record would be expected here; the
    // counter's path alone shows that the late answer was taken.
    EXPECT_EQ(Reads(), std::vector<std::string>{"users/" + user + "/SaveCounter"});
    EXPECT_EQ(Engine::Json::Document::AsInteger(Json(m_Cloud->Stored("users/" + user + "/SaveCounter"))), 5);
}
