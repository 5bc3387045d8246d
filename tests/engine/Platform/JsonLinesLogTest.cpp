/*
 * Drives a log that takes records from callers on one side and writes them as JSON lines from a
 * writer of its own on the other. Because the two sides run apart, a test appends, then calls
 * Flush, and reads files or counters after that. The counters tie it together: a record is
 * appended or dropped at the queue, and an appended one ends up written or lost. Small limits in
 * the options force the rare paths, such as a full file, a full queue and old runs being cleared.
 */
#include "engine/Platform/JsonLinesLog.h"

#include "engine/Core/AtomicFile.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

namespace
{

using Engine::AnalyticsParameter;
using Engine::JsonLinesLog;
using testing::HasSubstr;

std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A missing file reads as no lines. The newline that ends the last line adds no empty entry, so a
// file of two lines gives two entries with or without it.
std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::string text = Engine::AtomicFile::ReadAll(file).value_or("");
    size_t at = 0;
    while (at < text.size())
    {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

TEST(JsonLinesLog, FormatsOneRecordAsOneJsonObject)
{
    std::string line;
    const AnalyticsParameter parameters[] = {
        AnalyticsParameter::OfText("asset_id", "DOCK.3"), AnalyticsParameter::OfInteger("asset_level", 12),
        AnalyticsParameter::OfDouble("balance_soft", 1500.25), AnalyticsParameter::OfNull("game_region"),
        AnalyticsParameter::OfText("note", "say \"hi\"")};
    // The time is in milliseconds since 1970 in UTC: 1714588212 seconds give 18:30:12 on that day,
    // and the remaining 345 become the fraction. Parameters are written as pairs in an array,
    // which keeps their order.
    JsonLinesLog::FormatRecord(line, 1714588212345, "event", "level_up", parameters);
    EXPECT_EQ(
        line,
        "{\"time\":\"2024-05-01T18:30:12.345Z\",\"kind\":\"event\",\"name\":\"level_up\",\"params\":["
        "[\"asset_id\",\"DOCK.3\"],[\"asset_level\",12],[\"balance_soft\",1500.25],[\"game_region\",null],"
        "[\"note\",\"say \\\"hi\\\"\"]]}");
}

TEST(JsonLinesLog, WritesEveryRecordOfTheRunToItsOwnFile)
{
    TestSupport::TempDir folder;
    {
        JsonLinesLog log({folder.Path()});
        const AnalyticsParameter value = AnalyticsParameter::OfText("quest_id", "Quest.01");
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_TRUE(log.Append("event", "quest_start", std::span(&value, 1)));
        EXPECT_TRUE(log.Flush());
        const JsonLinesLog::Counters counters = log.GetCounters();
        EXPECT_EQ(counters.Appended, 3u);
        EXPECT_EQ(counters.Written, 3u);
        EXPECT_EQ(counters.Dropped, 0u);
        EXPECT_TRUE(std::regex_match(log.CurrentFile().filename().string(),
                                     std::regex(R"(run-\d{8}-\d{6}-\d+\.jsonl)")));
        EXPECT_THAT(
            Lines(log.CurrentFile()),
            testing::Each(HasSubstr("\"kind\":\"event\",\"name\":\"quest_start\",\"params\":[[\"quest_id\","
                                    "\"Quest.01\"]]}")));
        // Each also passes for an empty list, so the count has to be checked as well.
        EXPECT_EQ(Lines(log.CurrentFile()).size(), 3u);
    }
    EXPECT_EQ(FilesIn(folder.Path()).size(), 1u);
}

TEST(JsonLinesLog, ALogWithoutRecordsMakesNoFile)
{
    TestSupport::TempDir folder;
    {
        // The subfolder does not exist yet, so the test also sees that the folder itself is not
        // made early.
        JsonLinesLog log({folder.Path() / "Analytics"});
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Analytics"));
}

TEST(JsonLinesLog, AFullFileMovesAsideSoARunKeepsAtMostTwoFiles)
{
    TestSupport::TempDir folder;
    JsonLinesLog::Options options{folder.Path()};
    // One record here takes about 180 bytes, so a file takes five or six, and 100 records fill it
    // many times over. Ten records between two flushes already exceed the limit, so it must hold
    // within a batch too.
    options.MaxFileBytes = 1000;
    JsonLinesLog log(options);
    const std::string text(90, 'x');
    const AnalyticsParameter value = AnalyticsParameter::OfText("value", text);
    for (int32_t i = 0; i < 100; ++i)
    {
        log.Append("event", "filler", std::span(&value, 1));
        if (i % 10 == 9)
            log.Flush();
    }
    log.Flush();
    const std::vector<std::string> files = FilesIn(folder.Path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(files[0].ends_with(".jsonl"));
    EXPECT_TRUE(files[1].ends_with(".jsonl.1"));
    for (const std::string& file : files)
        EXPECT_LE(std::filesystem::file_size(folder.Path() / file), 1000u + 200u);
    // The counter tells what was written over the whole run, though the two files left hold only a
    // small part of it.
    EXPECT_EQ(log.GetCounters().Written, 100u);
}

TEST(JsonLinesLog, OnlyTheNewestRunsStay)
{
    TestSupport::TempDir folder;
    for (const char* old : {"run-20240101-000000-1.jsonl", "run-20240101-000000-1.jsonl.1",
                            "run-20240102-000000-2.jsonl", "run-20240103-000000-3.jsonl", "notes.txt"})
        ASSERT_EQ(Engine::AtomicFile::Write(folder.Path() / old, "{}\n"), "");
    JsonLinesLog::Options options{folder.Path()};
    // The first run, with its moved-aside part, has to go to make room for the new file. The note
    // does not match the run names and is neither counted nor removed.
    options.MaxRunFiles = 3;
    JsonLinesLog log(options);
    const AnalyticsParameter value = AnalyticsParameter::OfInteger("n", 1);
    log.Append("event", "first", std::span(&value, 1));
    log.Flush();
    const std::vector<std::string> files = FilesIn(folder.Path());
    EXPECT_THAT(files,
                testing::ElementsAre("notes.txt", "run-20240102-000000-2.jsonl",
                                     "run-20240103-000000-3.jsonl", log.CurrentFile().filename().string()));
}

TEST(JsonLinesLog, AFullQueueDropsAndCountsInsteadOfWaiting)
{
    TestSupport::TempDir folder;
    JsonLinesLog::Options options{folder.Path()};
    options.QueueCapacity = 8;
    options.WakeInterval = std::chrono::hours(1); // the writer only wakes at a quarter full
    JsonLinesLog log(options);
    const AnalyticsParameter value = AnalyticsParameter::OfInteger("n", 7);
    size_t accepted = 0;
    // The writer may free places while the loop runs, so the number accepted varies between runs
    // of the test. What is fixed is that it is at least the capacity and that accepted and dropped
    // add up to 1000.
    for (int32_t i = 0; i < 1000; ++i)
        accepted += log.Append("event", "burst", std::span(&value, 1)) ? 1 : 0;
    log.Flush();
    const JsonLinesLog::Counters counters = log.GetCounters();
    EXPECT_EQ(counters.Appended, accepted);
    EXPECT_EQ(counters.Appended + counters.Dropped, 1000u);
    EXPECT_EQ(counters.Written, accepted);
    EXPECT_GE(accepted, 8u);
}

TEST(JsonLinesLog, AnUnwritableFolderLosesTheRecordsWithOneWarning)
{
    TestSupport::TempDir folder;
    // A plain file stands where a folder is needed, so creating the path fails whatever rights the
    // user has.
    ASSERT_EQ(Engine::AtomicFile::Write(folder.Path() / "file", "x"), "");
    JsonLinesLog log({folder.Path() / "file" / "Analytics"});
    const AnalyticsParameter value = AnalyticsParameter::OfInteger("n", 1);
    log.Append("event", "lost", std::span(&value, 1));
    log.Append("event", "lost", std::span(&value, 1));
    // Flush succeeds although nothing reached the disk: it tells that the records were dealt with,
    // and Lost tells how.
    EXPECT_TRUE(log.Flush());
    EXPECT_EQ(log.GetCounters().Lost, 2u);
    EXPECT_EQ(log.GetCounters().Written, 0u);
}

TEST(JsonLinesLog, ManyThreadsMayAppendAtOnce)
{
    TestSupport::TempDir folder;
    JsonLinesLog log({folder.Path()});
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < 4; ++t)
        threads.emplace_back(
            [&log, t]
            {
                const std::string name = "thread" + std::to_string(t);
                for (int32_t i = 0; i < 200; ++i)
                {
                    const AnalyticsParameter value = AnalyticsParameter::OfInteger("i", i);
                    log.Append("event", name, std::span(&value, 1));
                }
            });
    // Joining first ensures that no append comes after the flush, so file and counters are
    // compared at rest.
    for (std::thread& thread : threads)
        thread.join();
    log.Flush();
    // Two records run together in one line would make the line count fall short of Written.
    EXPECT_EQ(Lines(log.CurrentFile()).size(), log.GetCounters().Written);
    EXPECT_EQ(log.GetCounters().Written + log.GetCounters().Dropped, 800u);
}

TEST(JsonLinesLog, TheLocalServicesWriteTheirRecordKinds)
{
    TestSupport::TempDir folder;
    // Both services share one log, so flushing through the crash reporter also brings out the
    // analytics records, and the lines come in call order.
    auto log = std::make_shared<JsonLinesLog>(JsonLinesLog::Options{folder.Path()});
    Engine::LocalAnalytics analytics(log);
    Engine::LocalCrashReporter crashes(log);
    analytics.SetSessionTimeoutDuration(300000);
    analytics.SetUserId("u1");
    analytics.SetUserProperty("game_region", std::nullopt);
    crashes.SetUserId("u1");
    crashes.Log("Unhandled exception");
    crashes.LogException("std::logic_error", "broken", "at frame");
    crashes.Flush();
    const std::vector<std::string> lines = Lines(log->CurrentFile());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_THAT(
        lines[0],
        HasSubstr("\"kind\":\"session_timeout\",\"name\":\"\",\"params\":[[\"milliseconds\",300000]]"));
    EXPECT_THAT(lines[1], HasSubstr("\"kind\":\"user_id\",\"name\":\"\",\"params\":[[\"user_id\",\"u1\"]]"));
    EXPECT_THAT(
        lines[2],
        HasSubstr("\"kind\":\"user_property\",\"name\":\"game_region\",\"params\":[[\"value\",null]]"));
    EXPECT_THAT(lines[3], HasSubstr("\"kind\":\"crash_user_id\""));
    EXPECT_THAT(
        lines[4],
        HasSubstr("\"kind\":\"crash_log\",\"name\":\"\",\"params\":[[\"message\",\"Unhandled exception\"]]"));
    EXPECT_THAT(
        lines[5],
        HasSubstr("\"kind\":\"crash_exception\",\"name\":\"std::logic_error\",\"params\":[[\"message\","
                  "\"broken\"],[\"stack_trace\",\"at frame\"]]"));
}

} // namespace
