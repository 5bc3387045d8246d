/*
 * Drives the remote configuration that takes its values from a local source file. Applying the
 * settings brings back the last activation from a second file, and a fetch then makes the keys of
 * the source file remote values; a key found in neither reports the static source. Answers come as
 * callbacks on the main thread, so the fixture binds the main thread queue to the test's thread
 * and Complete runs it. The last tests need no files and check how the text of a value is read as
 * a boolean or an integer.
 */
#include "engine/Platform/RemoteConfigService.h"

#include "engine/Core/AtomicFile.h"
#include "engine/Core/MainThreadQueue.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace
{

using Engine::ConfigValue;
using Engine::ConfigValueSource;
using Engine::LocalRemoteConfig;

class LocalRemoteConfigTest : public testing::Test
{
protected:
    // The queue is shared by the whole process, so it is reset before and after each test to keep
    // one test's callbacks out of the next.
    void SetUp() override
    {
        Engine::MainThreadQueue::Reset();
        Engine::MainThreadQueue::BindToCurrentThread();
    }
    void TearDown() override { Engine::MainThreadQueue::Reset(); }

    // The paths are the same on each call, so a second instance within a test finds what the first
    // one activated.
    LocalRemoteConfig::Options Files() const
    {
        return {m_Folder.Path() / "RemoteConfig.json", m_Folder.Path() / "RemoteConfig.activated.json"};
    }

    // Write answers with an empty text on success. A failed ASSERT returns from this helper alone;
    // the calling test still runs on.
    void WriteSource(std::string_view text) const
    {
        ASSERT_EQ(Engine::AtomicFile::Write(Files().SourceFile, text), "");
    }

    // Runs one call to its completion on the main thread; the failure's message, or "" for success.
    template <class Call>
    static std::string Complete(LocalRemoteConfig& config, Call call)
    {
        // Stays unset until the callback runs, which keeps a missing answer apart from the empty
        // text that means success.
        std::optional<std::string> outcome;
        call(
            [&outcome](std::exception_ptr failure)
            {
                outcome = "";
                if (failure)
                {
                    // An exception_ptr gives no direct access to its exception, so it is rethrown
                    // here to get at the message.
                    try
                    {
                        std::rethrow_exception(failure);
                    }
                    catch (const std::exception& e)
                    {
                        outcome = e.what();
                    }
                }
            });
        // After Flush the work is done and its answer waits in the queue, so the outcome must
        // still be unset; RunPending then delivers it. Without the flush the queue might still be
        // empty when it is run.
        config.Flush();
        EXPECT_FALSE(outcome.has_value()); // only on the main thread
        Engine::MainThreadQueue::RunPending();
        EXPECT_TRUE(outcome.has_value());
        return outcome.value_or("no answer");
    }

    // The second number is the minimum fetch interval: 14400000 ms, or four hours. That is far
    // longer than a test takes, so a repeated fetch falls within the interval and reads the file
    // only if it has changed.
    static std::string Start(LocalRemoteConfig& config)
    {
        return Complete(config, [&](auto done) { config.SetConfigSettingsAsync({5000, 14400000}, done); });
    }

    static std::string Fetch(LocalRemoteConfig& config)
    {
        return Complete(config, [&](auto done) { config.FetchAndActivateAsync(done); });
    }

    TestSupport::TempDir m_Folder;
};

TEST_F(LocalRemoteConfigTest, KeysOfTheFileAreRemoteValuesOnceFetched)
{
    WriteSource(R"({"notify_enabled": false, "anr_checker_interval": 4294968296, "greeting": "ahoy"})");
    LocalRemoteConfig config(Files());
    EXPECT_EQ(Start(config), "");
    EXPECT_EQ(config.Settings().MinimumFetchIntervalInMilliseconds, 14400000u);
    // Nothing has been activated yet, so a key that is already in the source file stays static
    // until the fetch.
    EXPECT_EQ(config.GetValue("notify_enabled").Source(), ConfigValueSource::StaticValue);
    EXPECT_EQ(Fetch(config), "");
    EXPECT_EQ(config.GetValue("notify_enabled").Source(), ConfigValueSource::RemoteValue);
    EXPECT_FALSE(config.GetValue("notify_enabled").BooleanValue());
    // The number is 2^32 + 1000, so a reading cut to 32 bits would give 1000 and fail here.
    EXPECT_EQ(config.GetValue("anr_checker_interval").LongValue(), 4294968296);
    EXPECT_EQ(config.GetValue("greeting").StringValue(), "ahoy");
    EXPECT_EQ(config.GetValue("show_banner").Source(), ConfigValueSource::StaticValue);
}

TEST_F(LocalRemoteConfigTest, TheLastActivationAppliesInTheNextRunBeforeItsFetch)
{
    WriteSource(R"({"quit_enabled": false})");
    {
        // The scope ends this instance before the source changes, so its activated false can reach
        // the second instance only through the activation file.
        LocalRemoteConfig first(Files());
        Start(first);
        Fetch(first);
    }
    WriteSource(R"({"quit_enabled": true})");
    LocalRemoteConfig second(Files());
    EXPECT_EQ(Start(second), "");
    // The source file already says true here, but without a fetch the second instance must still
    // answer with the stored false.
    EXPECT_EQ(second.GetValue("quit_enabled").Source(), ConfigValueSource::RemoteValue);
    EXPECT_FALSE(second.GetValue("quit_enabled").BooleanValue());
    Fetch(second);
    EXPECT_TRUE(second.GetValue("quit_enabled").BooleanValue());
}

TEST_F(LocalRemoteConfigTest, WithoutAFileNoKeyIsSetRemotely)
{
    LocalRemoteConfig config(Files());
    Start(config);
    // A missing source file is no failure: the fetch succeeds and simply brings no keys.
    EXPECT_EQ(Fetch(config), "");
    EXPECT_EQ(config.GetValue("show_banner").Source(), ConfigValueSource::StaticValue);
}

TEST_F(LocalRemoteConfigTest, AMalformedFileFailsTheFetchAndKeepsTheActiveValues)
{
    WriteSource(R"({"show_banner": false})");
    LocalRemoteConfig config(Files());
    Start(config);
    Fetch(config);
    // Past the throttle: a changed file is fetched again.
    WriteSource(R"({"show_banner": [true]})");
    // An array is not a plain value, so the whole fetch fails and the false activated earlier
    // stays in force. The new text is one character longer than the first, 23 against 22, so the
    // change shows in the size even if both writes bear the same time.
    const std::string failure = Fetch(config);
    EXPECT_THAT(failure, testing::HasSubstr("RemoteConfig.json' is malformed: only plain values"));
    EXPECT_FALSE(config.GetValue("show_banner").BooleanValue());
}

TEST_F(LocalRemoteConfigTest, AFetchWithinTheIntervalOfAnUnchangedFileAnswersFromTheCache)
{
    WriteSource(R"({"show_banner": false})");
    LocalRemoteConfig config(Files());
    Start(config);
    Fetch(config);
    // New content of the same size under the old time: the throttled fetch does not read the file.
    const auto stamp = std::filesystem::last_write_time(Files().SourceFile);
    // The space before the brace makes up for "true" being a letter shorter than "false", so both
    // texts have 22 characters. The old time has to be put back after this write, because writing
    // sets a new one.
    WriteSource(R"({"show_banner": true })");
    std::filesystem::last_write_time(Files().SourceFile, stamp);
    EXPECT_EQ(Fetch(config), "");
    EXPECT_FALSE(config.GetValue("show_banner").BooleanValue());
}

TEST_F(LocalRemoteConfigTest, ADamagedActivationStoreStartsFromNothing)
{
    ASSERT_EQ(Engine::AtomicFile::Write(Files().ActivatedFile, "{broken"), "");
    LocalRemoteConfig config(Files());
    // An activation file that cannot be parsed must not fail the start; its keys just do not count
    // as remote.
    EXPECT_EQ(Start(config), "");
    EXPECT_EQ(config.GetValue("quit_enabled").Source(), ConfigValueSource::StaticValue);
}

// An empty optional means that this reading must throw, so one row states the outcome of both
// readings of a text.
struct ReadingCase
{
    const char* Text;
    std::optional<bool> Boolean;
    std::optional<int64_t> Long;
};

class ConfigReadings : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(ConfigReadings, ReadTheTextOrRefuseIt)
{
    const ConfigValue value(ConfigValueSource::RemoteValue, GetParam().Text);
    if (GetParam().Boolean)
        EXPECT_EQ(value.BooleanValue(), *GetParam().Boolean);
    else
        EXPECT_THROW(value.BooleanValue(), Engine::ConfigValueFormatException);
    if (GetParam().Long)
        EXPECT_EQ(value.LongValue(), *GetParam().Long);
    else
        EXPECT_THROW(value.LongValue(), Engine::ConfigValueFormatException);
}

// An empty text is false as a boolean but has no integer. The integer reading needs the whole
// text, so "1.5" and "12 " with its trailing space are refused, and twenty nines exceed the
// largest int64, 9223372036854775807. The texts would not make valid test names, so the index
// names each case.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConfigReadings,
    testing::Values(ReadingCase{"true", true, std::nullopt}, ReadingCase{"FALSE", false, std::nullopt},
                    ReadingCase{"1", true, 1}, ReadingCase{"0", false, 0},
                    ReadingCase{"yes", true, std::nullopt}, ReadingCase{"off", false, std::nullopt},
                    ReadingCase{"", false, std::nullopt}, ReadingCase{"-42", std::nullopt, -42},
                    ReadingCase{"1.5", std::nullopt, std::nullopt},
                    ReadingCase{"99999999999999999999", std::nullopt, std::nullopt},
                    ReadingCase{"12 ", std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
