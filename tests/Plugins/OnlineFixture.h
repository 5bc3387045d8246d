#pragma once

#include "PluginsFixture.h"

#include "Plugins/AccountManager/AccountManager3.h"
#include "Plugins/AccountManager/GooglePlayGames.h"
#include "Plugins/CloudDatabase/CloudDatabase.h"

#include "Shared/Json/Document.h"
#include "Shared/Log.h"
#include "User/Save/UserCloud.h"
#include "User/UserServices.h"

#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/RoutineScheduler.h"
#include "engine/Platform/AuthService.h"
#include "engine/Platform/CloudDatabaseService.h"
#include "engine/Platform/DeploymentSettings.h"
#include "engine/Platform/GamesClient.h"
#include "engine/Platform/LocalCloudDatabase.h"
#include "support/LogRecorder.h"
#include "support/TempDir.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace PluginsTests
{

// A JSON text as a value (a test's literal: a malformed one fails the test).
inline Engine::Json::Data Json(std::string_view text)
{
    std::string error;
    std::unique_ptr<Engine::Json::Data> value = Engine::Json::Document::Parse(text, error);
    EXPECT_TRUE(value) << error;
    return value ? std::move(*value) : Engine::Json::Data();
}

// The local document tree with switches a test turns: reads that fail, reads held back until the
// test releases them, the address a REST read goes to; and a list of the paths asked for.
class TestCloud final : public Engine::ICloudDatabase
{
public:
    explicit TestCloud(std::filesystem::path file)
        : m_Inner({std::move(file), [] { return int64_t(1700000000000); }})
    {
    }

    std::shared_ptr<Engine::DatabaseReadTask> GetValueAsync(std::string_view path) override
    {
        Note("GET " + std::string(path));
        if (FailReads.load())
            return Engine::DatabaseReadTask::Failed("The database is unreachable.");
        if (HoldReads.load())
        {
            auto task = Engine::DatabaseReadTask::Make();
            std::lock_guard lock(m_Mutex);
            m_Held.emplace_back(std::string(path), task);
            return task;
        }
        return m_Inner.GetValueAsync(path);
    }
    std::shared_ptr<Engine::DatabaseWriteTask> SetValueAsync(std::string_view path,
                                                             Engine::Json::Data value) override
    {
        Note("SET " + std::string(path));
        return m_Inner.SetValueAsync(path, std::move(value));
    }
    std::shared_ptr<Engine::DatabaseWriteTask> RemoveValueAsync(std::string_view path) override
    {
        Note("REMOVE " + std::string(path));
        return m_Inner.RemoveValueAsync(path);
    }
    std::shared_ptr<Engine::AsyncTask<std::string>> PushAsync(std::string_view path,
                                                              Engine::Json::Data value) override
    {
        Note("PUSH " + std::string(path));
        return m_Inner.PushAsync(path, std::move(value));
    }
    std::string DatabaseUrl() const override { return Url; }

    // Answers the held reads from the tree (on this thread).
    void ReleaseHeld()
    {
        HoldReads.store(false);
        std::vector<std::pair<std::string, std::shared_ptr<Engine::DatabaseReadTask>>> held;
        {
            std::lock_guard lock(m_Mutex);
            held.swap(m_Held);
        }
        for (auto& [path, task] : held)
        {
            const auto read = m_Inner.GetValueAsync(path);
            m_Inner.Flush();
            task->Complete(read->Result());
        }
    }

    // The node's JSON text as stored, or "missing".
    std::string Stored(std::string_view path)
    {
        const auto read = m_Inner.GetValueAsync(path);
        m_Inner.Flush();
        return read->Result().Exists() ? Engine::Json::Document::ToJson(read->Result().Value()) : "missing";
    }
    void Put(std::string_view path, std::string_view json)
    {
        m_Inner.SetRawJsonValueAsync(path, json);
        m_Inner.Flush();
    }

    void Flush() { m_Inner.Flush(); }
    std::vector<std::string> Calls() const
    {
        std::lock_guard lock(m_Mutex);
        return m_Calls;
    }
    void ClearCalls()
    {
        std::lock_guard lock(m_Mutex);
        m_Calls.clear();
    }

    std::atomic<bool> FailReads{false};
    std::atomic<bool> HoldReads{false};
    std::string Url;

private:
    void Note(std::string call)
    {
        std::lock_guard lock(m_Mutex);
        m_Calls.push_back(std::move(call));
    }

    Engine::LocalCloudDatabase m_Inner;
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Calls;
    std::vector<std::pair<std::string, std::shared_ptr<Engine::DatabaseReadTask>>> m_Held;
};

// The plug-ins' frame-by-frame engine with a fresh data folder (accounts, preferences, the local
// cloud database) and the account, sign-in and cloud statics reset for every test.
class OnlineFixture : public PluginsFixture
{
protected:
    void SetUp() override
    {
        PluginsFixture::SetUp();
        // After the engine's reset, which drops every log subscriber.
        m_Log = std::make_unique<TestSupport::LogRecorder>();
        Ostrel::Shared::Log::TimeStamps = false;
        Engine::Paths::SetDataDirOverride(m_Folder.Path());
        ResetOnline();
        m_Cloud = std::make_shared<TestCloud>(m_Folder.Path() / "CloudDatabase.json");
        Engine::CloudDatabaseService::Install(m_Cloud);
    }

    void TearDown() override
    {
        Engine::RoutineScheduler::Instance().StopAll();
        if (m_Cloud)
            m_Cloud->Flush();
        ResetOnline();
        m_Cloud.reset();
        Engine::Paths::Reset();
        Ostrel::Shared::Log::TimeStamps = true;
        m_Log.reset();
        PluginsFixture::TearDown();
    }

    static void ResetOnline()
    {
        Quillon::Plugins::AccountManager3::Reset();
        Quillon::Plugins::GooglePlayGames::Reset();
        Ostrel::Game::CloudDatabase::Reset();
        Ostrel::Game::UserServices::Reset();
        Ostrel::Game::UserCloud::Reset();
        Engine::AuthService::Reset();
        Engine::GamesClient::Reset();
        Engine::CloudDatabaseService::Reset();
        Engine::DeploymentSettings::Reset();
        Engine::Prefs::Reset();
    }

    // One frame, after the database has answered what was asked so far.
    void Step(double seconds = 0.1)
    {
        if (m_Cloud)
            m_Cloud->Flush();
        Frame(seconds);
    }

    // Starts the routine and runs frames until it has ended (at most maxFrames); the frames run.
    int32_t Run(Engine::Routine routine, int32_t maxFrames = 4000, double seconds = 0.1)
    {
        const Engine::RoutineHandle handle =
            Engine::RoutineScheduler::Instance().Start(std::move(routine), nullptr);
        int32_t frames = 0;
        while (Engine::RoutineScheduler::Instance().IsRunning(handle) && frames < maxFrames)
        {
            Step(seconds);
            ++frames;
        }
        EXPECT_FALSE(Engine::RoutineScheduler::Instance().IsRunning(handle)) << "the routine did not end";
        return frames;
    }

    // Runs frames while the routine runs (at most maxFrames); the frames run.
    int32_t Finish(Engine::RoutineHandle handle, int32_t maxFrames = 100)
    {
        int32_t frames = 0;
        while (Engine::RoutineScheduler::Instance().IsRunning(handle) && frames < maxFrames)
        {
            Step();
            ++frames;
        }
        EXPECT_FALSE(Engine::RoutineScheduler::Instance().IsRunning(handle)) << "the routine did not end";
        return frames;
    }

    // Cloud services ready, the local account service, and an anonymous account signed in.
    std::string SignInAnonymously()
    {
        Quillon::Plugins::CloudServices::SetState(Quillon::Plugins::EState::Ready);
        Run(Quillon::Plugins::AccountManager3::Initialize(5.0f));
        Run(Quillon::Plugins::AccountManager3::SignIn_Anonymous());
        EXPECT_TRUE(Quillon::Plugins::AccountManager3::IsUserSigned());
        return Quillon::Plugins::AccountManager3::UserID();
    }

    // Waits in real time for a routine whose answer comes from a web server (frames of no game
    // time in between, so no wait for the database runs out meanwhile).
    void RunWithServer(Engine::Routine routine)
    {
        const Engine::RoutineHandle handle =
            Engine::RoutineScheduler::Instance().Start(std::move(routine), nullptr);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Engine::RoutineScheduler::Instance().IsRunning(handle) &&
               std::chrono::steady_clock::now() < until)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(0.01);
        }
        EXPECT_FALSE(Engine::RoutineScheduler::Instance().IsRunning(handle)) << "the routine did not end";
    }

    TestSupport::TempDir m_Folder{TestSupport::MemoryTempParent()};
    std::shared_ptr<TestCloud> m_Cloud;
    std::unique_ptr<TestSupport::LogRecorder> m_Log;
};

} // namespace PluginsTests
