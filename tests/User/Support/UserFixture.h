#pragma once

#include "FakeComponents.h"
#include "Shared/Storage/StorageTestSupport.h"
#include "support/TempDir.h"

#include "Shared/Log.h"
#include "Shared/Storage/FileStorage.h"
#include "Shared/Storage/SaveCryptoSettings.h"
#include "Simulation/Services/GameServices.h"
#include "User/Save/SaveCopies.h"
#include "User/Save/SaveFile.h"
#include "User/Save/SaveFileName.h"
#include "User/User.h"
#include "User/UserServices.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Time.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace UserTest
{

// The lines written to the engine's log while it lives, with the lookups the tests make.
class LogLines : public StorageTests::LogCapture
{
public:
    // How many lines since the last Clear contain the text.
    int32_t Count(std::string_view text) const
    {
        return int32_t(std::count_if(Since(), Lines().end(),
                                     [&](const Line& line)
                                     { return line.Text.find(text) != std::string::npos; }));
    }
    bool Has(std::string_view text) const { return Count(text) > 0; }
    // The errors since the last Clear, in order, as their texts.
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> errors;
        for (auto line = Since(); line != Lines().end(); ++line)
        {
            if (line->Type == Engine::LogType::Error)
                errors.push_back(line->Text);
        }
        return errors;
    }
    // Later lookups see only the lines written from now on.
    void Clear() { m_From = Lines().size(); }

private:
    std::vector<Line>::const_iterator Since() const { return Lines().begin() + std::ptrdiff_t(m_From); }

    size_t m_From = 0;
};

// Online services of a test: a cloud record to read, the writes and events seen.
class FakeServices final : public Ostrel::Game::IUserServices
{
public:
    struct CloudWrite
    {
        uint64_t Counter = 0;
        std::string Data;
        bool Snapshot = false;
    };

    std::string UserID() const override { return Id; }
    bool CloudReady() const override { return Ready; }
    std::optional<Ostrel::Game::CloudUserRecord> CloudUserData() const override { return Record; }
    void SaveUserData(std::string_view, uint64_t counter, std::string_view data, bool snapshot) override
    {
        CloudWrites.push_back({counter, std::string(data), snapshot});
    }
    void SendFeedback(std::string_view feedback, std::string_view userData) override
    {
        Feedback.emplace_back(std::string(feedback), std::string(userData));
    }
    void MessageEvent(std::string_view message) override { Messages.emplace_back(message); }
    void LoadInfoEvent(std::string_view source, const Ostrel::Game::LoadReport& report) override
    {
        LoadSources.emplace_back(source);
        LastReport = report;
    }

    std::string Id;
    bool Ready = false;
    std::optional<Ostrel::Game::CloudUserRecord> Record;
    std::vector<CloudWrite> CloudWrites;
    std::vector<std::pair<std::string, std::string>> Feedback;
    std::vector<std::string> Messages;
    std::vector<std::string> LoadSources;
    Ostrel::Game::LoadReport LastReport;
};

// A fresh persistent data folder and preference store, a manual real-time clock, fresh services
// and save switches for every test.
class UserFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        Ostrel::Shared::Log::TimeStamps = false;
        Engine::Paths::SetDataDirOverride(m_Dir.Path());
        Engine::Prefs::Reset();
        Engine::Time::SetClock(Clock);
        Engine::Time::Reset();
        Ostrel::Game::GameServices::Reset();
        Ostrel::Game::User::ResetClassState();
        Ostrel::Game::UserServices::Set(Services);
        Ostrel::Shared::SaveCryptoSettings::Reset();
    }

    void TearDown() override
    {
        Ostrel::Game::UserServices::Reset();
        Ostrel::Game::User::ResetClassState();
        Ostrel::Game::GameServices::Reset();
        Engine::Time::SetClock(nullptr);
        Engine::Time::Reset();
        Engine::Prefs::Reset();
        Engine::Paths::Reset();
        Ostrel::Shared::Log::TimeStamps = true;
    }

    // A user of fake components for the documents (loading unless skipLoad).
    std::unique_ptr<Ostrel::Game::User>
    MakeUser(std::vector<std::string> names = {"User.Data.json", "User.World.json"}, bool skipLoad = false)
    {
        return std::make_unique<Ostrel::Game::User>(FakeSet(std::move(names), Script), skipLoad);
    }

    // The next engine frame, seconds of real time after the last one.
    void Frame(double seconds)
    {
        Clock->Advance(seconds);
        Engine::Time::BeginFrame();
    }

    // Forgets the preferences in memory (a restart reads them from their file).
    static void Restart() { Engine::Prefs::Reset(); }

    std::filesystem::path SaveFolder() const { return m_Dir.Path() / "Users" / "local"; }
    Ostrel::Shared::FileStorage Folder() const
    {
        return Ostrel::Shared::FileStorage(SaveFolder().string() + "/");
    }

    // A save file of those fake documents and counter.
    static std::unique_ptr<Ostrel::Game::SaveFile>
    MakeFile(uint64_t counter, std::vector<std::pair<std::string, std::string>> documents,
             std::string source = "regular save")
    {
        auto file = std::make_unique<Ostrel::Game::SaveFile>("", counter, std::move(source));
        for (const auto& [name, value] : documents)
            file->Write(name, R"({"Value":")" + value + R"("})");
        return file;
    }
    // Stores it as the numbered local save of its counter; returns the stored name.
    std::string StoreLocal(const Ostrel::Game::SaveFile& file)
    {
        Ostrel::Shared::FileStorage folder = Folder();
        const std::string name = Ostrel::Game::SaveFileName::EncryptFileName(
            Ostrel::Game::SaveFileName::SaveName(file.SaveCounter()));
        EXPECT_TRUE(Ostrel::Game::SaveCopies::StoreSaveFile(folder, file, name));
        return name;
    }

    // In memory: the load and damage tests replace files by the thousand.
    TestSupport::TempDir m_Dir{TestSupport::MemoryTempParent()};
    std::shared_ptr<Engine::ManualClock> Clock = std::make_shared<Engine::ManualClock>();
    std::shared_ptr<FakeServices> Services = std::make_shared<FakeServices>();
    std::shared_ptr<FakeScript> Script = std::make_shared<FakeScript>();
    LogLines Log;
};

} // namespace UserTest
