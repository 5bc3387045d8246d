/*
 * Runs the REST database client against a loopback HTTP server, so that both sides can be checked:
 * the request as it arrived and the task result made from the answer. A test sets the server's
 * answer first, calls the database, waits for the task through Ended and then reads the recorded
 * requests. The later tests need no such server: they check which URLs are accepted, which
 * database the deployment settings lead to, and how texts are encoded and stripped of the token.
 */
#include "engine/Platform/RestCloudDatabase.h"

#include "CloudDatabaseTestSupport.h"
#include "Shared/Json/Document.h"
#include "engine/Platform/DeploymentSettings.h"
#include "engine/Platform/LocalCloudDatabase.h"
#include "support/LogRecorder.h"
#include "support/LoopbackHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using CloudTests::Ended;
using Engine::RestCloudDatabase;
using Engine::Json::Data;
using Server = TestSupport::LoopbackHttpServer;

// Holds characters that have a meaning in a query (+, /, & and =), so an unescaped token would
// show up as a changed or split parameter. It begins with "tok", which escaping leaves alone and
// which the failure tests search for.
constexpr const char* Token = "tok+en/with&odd=chars";

// The member order matters: the server's handler calls Answer, which uses m_Mutex and m_Next. They
// are declared before m_Server, so they exist before the server starts and are destroyed after it.
class RestCloudDatabaseTest : public testing::Test
{
protected:
    RestCloudDatabaseTest() : m_Server([this](const Server::Request& request) { return Answer(request); }) {}

    std::unique_ptr<RestCloudDatabase> Make(int32_t timeoutSeconds = 5, std::string token = Token) const
    {
        std::string error;
        // The URL goes through the same check as a configured one, which also adds the closing
        // slash. If it is refused, the expectation reports why and the database gets an empty URL.
        const auto url = RestCloudDatabase::CheckedUrl(m_Server.Url() + "db", error);
        EXPECT_TRUE(url) << error;
        RestCloudDatabase::Options options;
        options.Url = url.value_or("");
        options.TimeoutSeconds = timeoutSeconds;
        // The lambda keeps its own copy of the token, because the parameter is gone once Make
        // returns.
        options.Token = [token] { return token; };
        return std::make_unique<RestCloudDatabase>(std::move(options));
    }

    Server::Response Answer(const Server::Request&)
    {
        // The answer is copied under the lock, so a handler on another thread cannot read it while
        // Next is replacing it.
        std::lock_guard lock(m_Mutex);
        return m_Next;
    }
    // The answer stays in force for every later request until it is replaced; nothing is queued.
    void Next(Server::Response response)
    {
        std::lock_guard lock(m_Mutex);
        m_Next = std::move(response);
    }

    std::mutex m_Mutex;
    // Status, body and delay in milliseconds. Until a test calls Next, each request is answered at
    // once with a JSON null.
    Server::Response m_Next{200, "null", 0};
    Server m_Server;
};

TEST_F(RestCloudDatabaseTest, AReadIsAGetOfThePathWithTheTokenAndNullFindsNoNode)
{
    auto database = Make();
    EXPECT_EQ(database->DatabaseUrl(), m_Server.Url() + "db/");
    Next({200, R"({"SaveData":"QUJD","SaveCounter":12})", 0});
    const auto read = Ended(database->GetValueAsync("users/u 1"));
    ASSERT_TRUE(read->IsCompletedSuccessfully()) << read->Error();
    // The key is the last part of the path in its plain form, while the request below carries the
    // same part escaped as "u%201".
    EXPECT_EQ(read->Result().Key(), "u 1");
    EXPECT_EQ(Engine::Json::Document::AsInteger(*read->Result().Child("SaveCounter").Value()), 12);
    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, "GET");
    EXPECT_EQ(requests[0].Path(), "/db/users/u%201.json");
    EXPECT_EQ(requests[0].Query(), "auth=tok%2Ben%2Fwith%26odd%3Dchars");

    // A null body is a successful read of a node that does not exist, not an error.
    Next({200, "null", 0});
    const auto missing = Ended(database->GetValueAsync("users/none"));
    ASSERT_TRUE(missing->IsCompletedSuccessfully());
    EXPECT_FALSE(missing->Result().Exists());
}

TEST_F(RestCloudDatabaseTest, WritesArePutPostAndDelete)
{
    auto database = Make();
    Data record = Data::Object();
    record.Set("SaveCounter", std::make_unique<Data>(int64_t(7)));
    record.Set("SaveServerTime", std::make_unique<Data>(Engine::ICloudDatabase::ServerTimestamp()));
    // An empty body is enough for the next two calls, since a write and a removal take nothing
    // from the answer.
    Next({200, "", 0});
    // A clone is written because the record itself is moved into the push below, whose body must
    // match this one.
    EXPECT_TRUE(
        Ended(database->SetValueAsync("users/u", std::move(*record.Clone())))->IsCompletedSuccessfully());
    EXPECT_TRUE(Ended(database->RemoveValueAsync("rewards/u/r1"))->IsCompletedSuccessfully());
    Next({200, R"({"name":"-NkeyABCDEFGHIJKLMNO"})", 0});
    const auto pushed = Ended(database->PushAsync("snapshots/u", std::move(record)));
    ASSERT_TRUE(pushed->IsCompletedSuccessfully()) << pushed->Error();
    // The new key is taken from the "name" member of the answer.
    EXPECT_EQ(pushed->Result(), "-NkeyABCDEFGHIJKLMNO");

    const auto requests = m_Server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Method, "PUT");
    EXPECT_EQ(requests[0].Path(), "/db/users/u.json");
    EXPECT_EQ(requests[0].Query(), "auth=tok%2Ben%2Fwith%26odd%3Dchars&print=silent");
    // Members keep the order in which they were set, and the server time is sent as a placeholder
    // object instead of a number.
    EXPECT_EQ(requests[0].Body, R"({"SaveCounter":7,"SaveServerTime":{".sv":"timestamp"}})");
    EXPECT_EQ(requests[1].Method, "DELETE");
    EXPECT_EQ(requests[1].Path(), "/db/rewards/u/r1.json");
    EXPECT_EQ(requests[2].Method, "POST");
    EXPECT_EQ(requests[2].Path(), "/db/snapshots/u.json");
    EXPECT_EQ(requests[2].Body, requests[0].Body);
}

TEST_F(RestCloudDatabaseTest, WithoutATokenRequestsGoWithoutAuth)
{
    auto database = Make(5, "");
    Ended(database->GetValueAsync("global/config"));
    ASSERT_EQ(m_Server.Requests().size(), 1u);
    // With an empty token the whole parameter is left out: the target ends at ".json", without
    // even a question mark.
    EXPECT_EQ(m_Server.Requests()[0].Target, "/db/global/config.json");
}

// Label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. Error is only a piece of the expected text.
struct FailureCase
{
    const char* Label;
    Server::Response Response;
    const char* Error;
};

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RestCloudFailures : public RestCloudDatabaseTest, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(RestCloudFailures, FailTheTaskWithATextThatNeverHoldsTheToken)
{
    Next(GetParam().Response);
    // The limit of one second is what makes the answer delayed by 1500 ms too late.
    auto database = Make(1);
    const auto read = Ended(database->GetValueAsync("users/u"));
    ASSERT_TRUE(read->IsFaulted());
    EXPECT_THAT(read->Error(), testing::HasSubstr(GetParam().Error));
    EXPECT_EQ(read->Error().find("tok"), std::string::npos);
    // A write does not parse the answer's body, so the "Malformed" case, a prompt 200, fails the
    // read but not the write. The other three cases fail both.
    const bool answeredWell = GetParam().Response.Status == 200 && GetParam().Response.DelayMs == 0;
    const auto written = Ended(database->SetValueAsync("users/u", Data(true)));
    EXPECT_EQ(written->IsFaulted(), !answeredWell);
}

// "imeout" lacks its first letter so that it matches either "Timeout" or "timeout".
INSTANTIATE_TEST_SUITE_P(Answers, RestCloudFailures,
                         testing::Values(FailureCase{"Malformed", {200, "{\"SaveCounter\": ", 0}, "not JSON"},
                                         FailureCase{"Denied",
                                                     {401, R"({"error":"Permission denied"})", 0},
                                                     "HTTP 401: Permission denied"},
                                         FailureCase{"ServerError", {500, "oops", 0}, "HTTP 500"},
                                         FailureCase{"SlowerThanTheTimeOut", {200, "null", 1500}, "imeout"}),
                         [](const testing::TestParamInfo<FailureCase>& info)
                         { return std::string(info.param.Label); });

TEST_F(RestCloudDatabaseTest, APushAnswerWithoutAKeyFails)
{
    // Valid JSON with status 200 still fails a push if it has no "name", because the caller would
    // get no key for the new node.
    Next({200, R"({"other":1})", 0});
    EXPECT_THAT(Ended(Make()->PushAsync("snapshots/u", Data(true)))->Error(),
                testing::HasSubstr("names no key"));
}

TEST(RestCloudUnreachable, ANetworkErrorFailsTheTask)
{
    // A port nobody listens on: the server of this test has gone away.
    std::string url;
    {
        Server gone([](const Server::Request&) { return Server::Response{}; });
        url = gone.Url();
    }
    RestCloudDatabase database({url, 1, {}});
    EXPECT_TRUE(Ended(database.GetValueAsync("users/u"))->IsFaulted());
}

// Checked is the exact URL expected back, closing slash included, or null where the address must
// be refused.
struct UrlCase
{
    const char* Label;
    const char* Url;
    const char* Checked;
};

class RestCloudUrls : public testing::TestWithParam<UrlCase>
{
};

TEST_P(RestCloudUrls, OnlyHttpsOrThisMachineIsAccepted)
{
    std::string error;
    const auto checked = RestCloudDatabase::CheckedUrl(GetParam().Url, error);
    if (GetParam().Checked == nullptr)
    {
        // The message is evaluated only if the expectation fails, and then the optional does hold
        // a value to print.
        EXPECT_FALSE(checked) << *checked;
        EXPECT_FALSE(error.empty());
    }
    else
    {
        EXPECT_EQ(checked, GetParam().Checked) << error;
    }
}

// Plain HTTP passes only for a host that is this machine as a whole name, so
// "127.0.0.1.example.org" is refused despite its beginning. A query is refused too, as node paths
// are appended to the URL.
INSTANTIATE_TEST_SUITE_P(
    Addresses, RestCloudUrls,
    testing::Values(UrlCase{"Https", "https://game-db.example.org", "https://game-db.example.org/"},
                    UrlCase{"HttpsWithSlash", "https://db.example.org/", "https://db.example.org/"},
                    UrlCase{"Loopback", "http://127.0.0.1:8080/db", "http://127.0.0.1:8080/db/"},
                    UrlCase{"Localhost", "http://localhost:9/", "http://localhost:9/"},
                    UrlCase{"PlainHttp", "http://db.example.org/", nullptr},
                    UrlCase{"LoopbackLookalike", "http://127.0.0.1.example.org/", nullptr},
                    UrlCase{"Query", "https://db.example.org/?auth=x", nullptr},
                    UrlCase{"User", "https://me@db.example.org/", nullptr},
                    UrlCase{"OtherScheme", "ftp://db.example.org/", nullptr},
                    UrlCase{"NoHost", "https:///x", nullptr}),
    [](const testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.Label); });

TEST(CloudDatabaseChoice, TheDeploymentSettingsChooseTheRestDatabaseOrTheLocalOne)
{
    TestSupport::LogRecorder log;
    Engine::DeploymentSettings::Set({"http://127.0.0.1:9/", "", ""});
    EXPECT_EQ(Engine::CloudDatabaseService::MakeDefault()->DatabaseUrl(), "http://127.0.0.1:9/");
    // Plain HTTP to another host is not used: the resulting database has no URL and an error is
    // logged.
    Engine::DeploymentSettings::Set({"http://db.example.org/", "", ""});
    EXPECT_EQ(Engine::CloudDatabaseService::MakeDefault()->DatabaseUrl(), "");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "is not used"));
    Engine::DeploymentSettings::Set({});
    EXPECT_NE(dynamic_cast<Engine::LocalCloudDatabase*>(Engine::CloudDatabaseService::MakeDefault().get()),
              nullptr);
    // The settings are shared by the whole process, so they are put back before the shipped values
    // are checked.
    Engine::DeploymentSettings::Reset();
    // The shipped settings are empty: the local database.
    EXPECT_EQ(Engine::DeploymentSettings::Current().DatabaseUrl, "");
    EXPECT_EQ(Engine::DeploymentSettings::Current().ProductName, "Marigold");
}

TEST(HttpTexts, EncodingAndRedaction)
{
    // Encoding works byte by byte: the two UTF-8 bytes of the last letter become %C3%A9, while
    // letters, digits and "-._~" stay.
    EXPECT_EQ(Engine::HttpClient::Encode("aZ09-._~ /?&=%\xC3\xA9"), "aZ09-._~%20%2F%3F%26%3D%25%C3%A9");
    EXPECT_EQ(Engine::HttpClient::Redacted("GET https://x/u.json?auth=secret&print=silent failed"),
              "GET https://x/u.json?auth=***&print=silent failed");
    // A secret ends at a space as well as at "&", and each one in the text is masked, not just the
    // first.
    EXPECT_EQ(Engine::HttpClient::Redacted("a?auth=s1 b&auth=s2"), "a?auth=*** b&auth=***");
}

} // namespace
