// A cloud save never replaces a newer cloud copy: the save mirror of the cloud database with the
// save system's own copies and load order.
#include "OnlineFixture.h"

#include "Plugins/CloudDatabase/OnlineUserServices.h"

#include "Shared/Storage/FileStorage.h"
#include "User/Save/SaveCandidates.h"
#include "User/Save/SaveCopies.h"
#include "User/Save/SaveFile.h"
#include "User/Save/SaveFileName.h"
#include "User/User.h"

#include <gmock/gmock.h>

using namespace PluginsTests;
using Ostrel::Game::CloudDatabase;
using Ostrel::Game::SaveCopies;
using Ostrel::Game::SaveFile;

namespace
{

// The player's data as one document, {"Value":"<counter>"} as MakeSave writes it.
class OneDocument final : public Ostrel::Game::IUserComponent
{
public:
    std::string_view FileName() const override { return "User.Data.json"; }
    void Load(const Ostrel::Shared::IStorage& storage) override
    {
        if (storage.Exists(FileName()))
            Text = storage.Read(FileName());
    }
    void Save(Ostrel::Shared::IStorage& storage) override { storage.Write(FileName(), Text); }

    std::string Text = "{}";
};

Ostrel::Game::UserComponentSet OneDocumentSet()
{
    Ostrel::Game::UserComponentSet set;
    set.Create = []
    {
        Ostrel::Game::UserComponentList components;
        components.push_back(std::make_unique<OneDocument>());
        return components;
    };
    return set;
}

class CloudSaveMendTest : public OnlineFixture
{
protected:
    void SetUp() override
    {
        OnlineFixture::SetUp();
        Ostrel::Game::UserServices::Set(std::make_shared<Ostrel::Game::OnlineUserServices>());
        m_User = SignInAnonymously();
    }

    static std::unique_ptr<SaveFile> MakeSave(uint64_t counter)
    {
        auto file = std::make_unique<SaveFile>("", counter, "regular save");
        file->Write("User.Data.json", R"({"Value":")" + std::to_string(counter) + R"("})");
        return file;
    }

    Ostrel::Shared::FileStorage Folder() const
    {
        return Ostrel::Shared::FileStorage((m_Folder.Path() / "Users" / "local").string() + "/");
    }

    void StoreLocal(const SaveFile& file) const
    {
        Ostrel::Shared::FileStorage folder = Folder();
        ASSERT_TRUE(SaveCopies::StoreSaveFile(folder, file,
                                              Ostrel::Game::SaveFileName::EncryptFileName(
                                                  Ostrel::Game::SaveFileName::SaveName(file.SaveCounter()))));
    }

    // Another device's save, written straight to the cloud.
    void StoreInCloudFromElsewhere(uint64_t counter)
    {
        m_Cloud->Put("users/" + m_User, R"({"SaveData":")" + MakeSave(counter)->ToBase64String() +
                                            R"(","SaveCounter":)" + std::to_string(counter) +
                                            R"(,"SaveServerTime":1})");
    }

    // The save pass's cloud step, then frames until the mirror is idle.
    void SaveToCloud(uint64_t counter, bool snapshot = false)
    {
        const std::unique_ptr<SaveFile> file = MakeSave(counter);
        EXPECT_TRUE(SaveCopies::StoreToCloud(m_User, *file, snapshot));
        for (int32_t i = 0; i < 10 && CloudDatabase::SavePending(); ++i)
            Step();
        m_Cloud->Flush();
    }

    // The counter in the cloud's record (0 for none).
    uint64_t CloudCounter()
    {
        const std::string stored = m_Cloud->Stored("users/" + m_User + "/SaveCounter");
        return stored == "missing" ? 0 : std::stoull(stored);
    }

    // A start of the save root, as the game's: it loads the player (whose document is expected,
    // when given), saves once and the mirror goes idle. The counter of that save.
    uint64_t StartAndSave(const std::string& expected = {})
    {
        Ostrel::Game::User user(OneDocumentSet());
        EXPECT_EQ(user.LoadedFrom(), "cloud save");
        if (!expected.empty())
        {
            EXPECT_EQ(user.Get<OneDocument>()->Text, expected);
        }
        Frame(0.1);
        EXPECT_TRUE(user.Save());
        for (int32_t i = 0; i < 10 && CloudDatabase::SavePending(); ++i)
            Step();
        m_Cloud->Flush();
        return user.SaveCounter();
    }

    // The copy the save system loads at start.
    uint64_t LoadedCounter() const
    {
        Ostrel::Shared::FileStorage folder = Folder();
        Ostrel::Game::SaveCandidates candidates(folder, m_User);
        const std::unique_ptr<SaveFile> file = candidates.Next();
        return file ? file->SaveCounter() : 0;
    }

    // A new start of the game on this device: the same account, the same cloud and the device
    // preferences read again from their file.
    void Restart()
    {
        CloudDatabase::Reset();
        Engine::Prefs::Reset();
        Ostrel::Game::UserServices::Set(std::make_shared<Ostrel::Game::OnlineUserServices>());
    }

    std::string m_User;
};

} // namespace

TEST_F(CloudSaveMendTest, AnOlderDeviceWhoseFirstReadFailedNeverOverwritesTheNewerCloudCopy)
{
    StoreInCloudFromElsewhere(10);
    StoreLocal(*MakeSave(5));

    // The start-up read fails: the device loads its own older save.
    m_Cloud->FailReads = true;
    Run(CloudDatabase::FetchUserData());
    EXPECT_EQ(CloudDatabase::UserDataReadState(), CloudDatabase::ReadState::Failed);
    EXPECT_EQ(LoadedCounter(), 5u);

    // Its saves wait while the cloud cannot be read.
    SaveToCloud(6, true);
    EXPECT_EQ(CloudCounter(), 10u);
    EXPECT_EQ(m_Cloud->Stored("snapshots/" + m_User), "missing");

    // A later read succeeds and finds the newer copy: the save is dropped, and so is every later
    // one of this run, even once its counter passes the cloud's.
    m_Cloud->FailReads = false;
    Frame(CloudDatabase::SAVE_RETRY_SECONDS + 1.0);
    SaveToCloud(7, true);
    EXPECT_EQ(CloudDatabase::UserDataReadState(), CloudDatabase::ReadState::Succeeded);
    EXPECT_TRUE(CloudDatabase::CloudHoldsNewerSave());
    EXPECT_EQ(CloudCounter(), 10u);
    EXPECT_EQ(Ostrel::Game::UserServices::Get().CloudUserData()->SaveCounter, 10u);
    StoreLocal(*MakeSave(7));
    SaveToCloud(11);
    EXPECT_EQ(CloudCounter(), 10u);
    EXPECT_EQ(m_Cloud->Stored("snapshots/" + m_User), "missing");
    EXPECT_TRUE(m_Log->Has("this run writes no more cloud saves"));

    // The next start reads the cloud and loads the newer copy; its saves go out again.
    Restart();
    Run(CloudDatabase::FetchUserData());
    EXPECT_EQ(LoadedCounter(), 10u);
    EXPECT_EQ(StartAndSave(), 11u);
    EXPECT_EQ(CloudCounter(), 11u);
    EXPECT_FALSE(CloudDatabase::CloudHoldsNewerSave());
}

TEST_F(CloudSaveMendTest, ADeviceBehindTheCloudStaysBehindAcrossRunsWhenItsCounterPassesTheCloud)
{
    StoreInCloudFromElsewhere(10);
    StoreLocal(*MakeSave(5));
    m_Cloud->FailReads = true;
    Run(CloudDatabase::FetchUserData());
    SaveToCloud(6);
    m_Cloud->FailReads = false;
    Frame(CloudDatabase::SAVE_RETRY_SECONDS + 1.0);
    SaveToCloud(7);
    ASSERT_TRUE(CloudDatabase::CloudHoldsNewerSave());
    // The run plays on on this device, past the cloud's counter.
    for (uint64_t counter = 6; counter <= 12; ++counter)
        StoreLocal(*MakeSave(counter));

    // The next start offers the cloud copy first; this device's own line writes nothing.
    Restart();
    Run(CloudDatabase::FetchUserData());
    EXPECT_EQ(LoadedCounter(), 10u);
    SaveToCloud(13);
    EXPECT_EQ(CloudCounter(), 10u);
    EXPECT_TRUE(m_Log->Has("its saves are behind the cloud copy 10"));

    // A start whose save root loads the cloud copy counts above this device's line, and its save
    // goes to the cloud.
    Restart();
    Run(CloudDatabase::FetchUserData());
    EXPECT_EQ(StartAndSave(R"({"Value":"10"})"), 13u);
    EXPECT_EQ(CloudCounter(), 13u);

    // The start after that loads the newest save, the cloud's line.
    Restart();
    Run(CloudDatabase::FetchUserData());
    EXPECT_EQ(LoadedCounter(), 13u);
}

TEST_F(CloudSaveMendTest, ASaveGoesOutOnlyWhileTheStoredCounterIsLower)
{
    // The start-up read showed a copy the save system did not take (a higher local save).
    StoreInCloudFromElsewhere(3);
    Run(CloudDatabase::FetchUserData());
    SaveToCloud(9, true);
    EXPECT_EQ(CloudCounter(), 9u);
    const Engine::Json::Data snapshots = Json(m_Cloud->Stored("snapshots/" + m_User));
    ASSERT_EQ(snapshots.Count(), 1u);
    EXPECT_EQ(Engine::Json::Document::AsInteger(*snapshots.ObjectMembers()[0].Value->Find("SaveCounter")), 9);
    // The server's time of the write.
    EXPECT_EQ(Engine::Json::Document::AsInteger(*snapshots.ObjectMembers()[0].Value->Find("SaveServerTime")),
              1700000000000);
    // The same save again is not written again; a newer one is.
    SaveToCloud(9);
    SaveToCloud(10);
    EXPECT_EQ(CloudCounter(), 10u);
    EXPECT_FALSE(CloudDatabase::CloudHoldsNewerSave());
    EXPECT_THAT(m_Log->Texts(), testing::Contains(testing::HasSubstr("counter 10 (")));
    // The save is logged by its size and counter, never as a whole.
    EXPECT_FALSE(m_Log->Has(MakeSave(10)->ToBase64String()));
}

TEST_F(CloudSaveMendTest, ACopyTheSaveSystemSawAndRejectedIsReplacedOnceACounterPassesIt)
{
    StoreInCloudFromElsewhere(20);
    Run(CloudDatabase::FetchUserData());
    SaveToCloud(9);
    EXPECT_EQ(CloudCounter(), 20u);
    EXPECT_FALSE(CloudDatabase::CloudHoldsNewerSave());
    SaveToCloud(21);
    EXPECT_EQ(CloudCounter(), 21u);
}

TEST_F(CloudSaveMendTest, ANewerCopyFromAnotherDeviceDuringTheRunStopsThisRunsSaves)
{
    Run(CloudDatabase::FetchUserData());
    SaveToCloud(6);
    EXPECT_EQ(CloudCounter(), 6u);
    StoreInCloudFromElsewhere(9);
    SaveToCloud(7);
    EXPECT_TRUE(CloudDatabase::CloudHoldsNewerSave());
    SaveToCloud(12);
    EXPECT_EQ(CloudCounter(), 9u);
}

TEST_F(CloudSaveMendTest, OnlyTheNewestWaitingSaveGoesOutWithTheSnapshotsAskedFor)
{
    Run(CloudDatabase::FetchUserData());
    m_Cloud->HoldReads = true;
    CloudDatabase::SaveUserData(m_User, 4, "A", true);
    CloudDatabase::SaveUserData(m_User, 5, "B", false);
    CloudDatabase::SaveUserData(m_User, 6, "C", false);
    m_Cloud->ReleaseHeld();
    for (int32_t i = 0; i < 10 && CloudDatabase::SavePending(); ++i)
        Step();
    m_Cloud->Flush();
    EXPECT_EQ(Json(m_Cloud->Stored("users/" + m_User + "/SaveData")).AsString(), "C");
    const std::string snapshots = m_Cloud->Stored("snapshots/" + m_User);
    EXPECT_THAT(snapshots, testing::HasSubstr("\"SaveData\":\"C\""));
    EXPECT_THAT(snapshots, testing::Not(testing::HasSubstr("\"SaveData\":\"A\"")));
    EXPECT_THAT(snapshots, testing::Not(testing::HasSubstr("\"SaveData\":\"B\"")));
}
