// Loading the player: the copies in order into fresh components, the load report, the new player
// and the copies it must leave alone, the two migrations and the feedback data.
#include "Support/UserFixture.h"

#include "Shared/Json/Data.h"
#include "Shared/Storage/Base64Storage.h"
#include "Shared/Storage/CryptoStorage.h"
#include "Shared/Storage/GZipStorage.h"
#include "Simulation/Services/RecordingAnalytics.h"
#include "User/Save/CloudStaleMark.h"

namespace
{

using Ostrel::Game::SaveCopies;
using Ostrel::Game::SaveFile;
using Ostrel::Game::User;
using UserTest::ValueOf;

const std::vector<std::string> DOCUMENTS = {"User.Data.json", "User.World.json"};

// Constructing a User does the load, so whatever a test plants (local files, preferences, the
// cloud record, refused values) must be in place before the user is made. Checks right after
// construction see the load's result, and checks after Save see the save pass.
class UserLoadTest : public UserTest::UserFixture
{
protected:
    // A player that saved once with these values, then quit; the preferences are read again.
    void PlayOnce(const std::string& data, const std::string& world)
    {
        std::unique_ptr<User> user = MakeUser();
        UserTest::SetValue(*user, "User.Data.json", data);
        UserTest::SetValue(*user, "User.World.json", world);
        // SaveAtQuit has to succeed before the user is destroyed, since the next user can only
        // find what was stored. In a void helper a failed ASSERT returns from the helper alone and
        // the calling test goes on.
        ASSERT_TRUE(user->SaveAtQuit());
        user.reset();
        Restart();
    }

    std::vector<uint64_t> LocalCounters() const
    {
        std::vector<uint64_t> counters;
        for (const SaveCopies::LocalSave& save : SaveCopies::LocalSaves(Folder()))
            counters.push_back(save.Counter);
        // Sorted so that comparisons don't depend on the order in which the folder is listed.
        // Duplicate counters are kept: two files with counter 4 give two entries.
        std::sort(counters.begin(), counters.end());
        return counters;
    }

    // Each call builds a new store over the save folder, with the old-store salt and keys from the
    // current settings. Text passes through GZipStorage on the outside and CryptoFileStorage
    // inside, so documents planted here must go through this pair and not through a plain file
    // write.
    std::shared_ptr<Ostrel::Shared::IStorage> V2Store() const
    {
        const Ostrel::Shared::SaveCryptoSettings& secrets = Ostrel::Shared::SaveCryptoSettings::Current();
        return std::make_shared<Ostrel::Shared::GZipStorage>(
            std::make_shared<Ostrel::Shared::CryptoFileStorage>(SaveFolder().string() + "/",
                                                                secrets.OldStoreSalt, secrets.OldStoreDesKey,
                                                                secrets.OldStoreDesIV));
    }
};

TEST_F(UserLoadTest, PlayingQuittingAndStartingAgainKeepsThePlayer)
{
    PlayOnce("gold", "harbour");
    std::unique_ptr<User> user = MakeUser();
    EXPECT_EQ(ValueOf(*user, "User.Data.json"), "gold");
    EXPECT_EQ(ValueOf(*user, "User.World.json"), "harbour");
    // The first player starts at counter 0 and its one SaveAtQuit makes it 1. Loading doesn't
    // count up.
    EXPECT_EQ(user->SaveCounter(), 1u);
    EXPECT_EQ(user->LoadedFrom(), "local save");
    EXPECT_TRUE(Log.Has("Loaded from local save - 1"));
    EXPECT_EQ(Services->Messages.back(), "Loaded from local save - 1");
    EXPECT_EQ(Services->LoadSources.back(), "local save");
    // The folder copy and the preferences copy both carry counter 1 because the same save pass
    // wrote them. The test sets no cloud record, so the cloud counter is reported as 0.
    EXPECT_EQ(Services->LastReport.LocalSC, 1);
    EXPECT_EQ(Services->LastReport.ExpectedSC, 1);
    EXPECT_EQ(Services->LastReport.PPrefSC, 1);
    EXPECT_EQ(Services->LastReport.CloudSC, 0);
    EXPECT_TRUE(Services->LastReport.LastGoodLoadExist); // the new player of the first start
    // The loaded file became the last-good-load copy; the next pass writes counter 2.
    EXPECT_TRUE(Folder().Exists("xDfa.as"));
    ASSERT_TRUE(user->Save());
    EXPECT_EQ(LocalCounters(), (std::vector<uint64_t>{1, 2}));
}

TEST_F(UserLoadTest, ANewPlayerStartsWithDefaultsAndCounterZero)
{
    bool newUser = false;
    std::vector<std::string> steps;
    Ostrel::Game::UserComponentSet set = UserTest::FakeSet(DOCUMENTS, Script);
    set.Fixup = [&](User&) { steps.push_back("fixup"); };
    set.Init = [&](User&) { steps.push_back("init"); };
    set.NewUser = [&](User&)
    {
        newUser = true;
        steps.push_back("new user");
    };
    User user(set);
    EXPECT_TRUE(newUser);
    // NewUser runs before Fixup and Init, so both of them work on a player that has already been
    // given its starting state.
    EXPECT_EQ(steps, (std::vector<std::string>{"new user", "fixup", "init"}));
    EXPECT_EQ(user.LoadedFrom(), "new user");
    EXPECT_EQ(user.SaveCounter(), 0u);
    EXPECT_EQ(ValueOf(user, "User.Data.json"), "default");
    EXPECT_FALSE(User::SaveExpected());
    EXPECT_FALSE(user.KeepsOlderCopies());
    // This message belongs to the case where copies exist but none loads. A real first start must
    // stay silent, or every new player would look like a lost one.
    EXPECT_FALSE(Log.Has("Something really bed heppened"));
    // Even a new player leaves a last-good-load copy behind, before any Save.
    EXPECT_TRUE(Folder().Exists("xDfa.as"));
    ASSERT_TRUE(user.Save());
    EXPECT_EQ(LocalCounters(), std::vector<uint64_t>{1});
}

TEST_F(UserLoadTest, OnlyAnExpectedSaveReportsMissingDocuments)
{
    auto analytics = std::make_shared<Ostrel::Game::RecordingAnalytics>();
    Ostrel::Game::GameServices::SetAnalytics(analytics);
    std::unique_ptr<User> user = MakeUser();
    EXPECT_FALSE(User::SaveExpected());
    User::ReportMissingDocument("User.World.json");
    EXPECT_TRUE(analytics->EventsNamed("LogError").empty());
    // The old user is destroyed first. The assignment alone would build the new user while the old
    // one still exists.
    user.reset();
    // The preference must be set before the next user is made. With it SaveExpected turns true,
    // and the same call that was silent above now sends one LogError event.
    Engine::Prefs::SetInt("IntroPlayed", 1);
    user = MakeUser();
    EXPECT_TRUE(User::SaveExpected());
    User::ReportMissingDocument("User.World.json");
    const auto errors = analytics->EventsNamed("LogError");
    // ASSERT, not EXPECT, because back() on an empty list is undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.back().Text1, "Component load. missing file: User.World.json");
}

TEST_F(UserLoadTest, TheComponentsAreInSavePassOrder)
{
    // The names go in out of order on purpose. Test.Extra.json would come first in an alphabetical
    // sort, so finding it last shows that a document outside the known order goes behind the known
    // ones.
    User user(UserTest::FakeSet({"Test.Extra.json", "User.World.json", "User.Data.json", "User.Medals.json"},
                                Script),
              true);
    std::vector<std::string_view> names;
    for (const auto& component : user.Components())
        names.push_back(component->FileName());
    EXPECT_EQ(names, (std::vector<std::string_view>{"User.Data.json", "User.Medals.json", "User.World.json",
                                                    "Test.Extra.json"}));
}

TEST_F(UserLoadTest, EveryCopyIsLoadedIntoFreshComponents)
{
    // Counter 2 has a world the player never had with a profile that a component refuses.
    StoreLocal(*MakeFile(1, {{"User.Data.json", "one"}}));
    // Counter 2 is tried before counter 1. If its components were used again for counter 1, the
    // world "mixed" would survive, because file 1 has no world document to overwrite it.
    StoreLocal(*MakeFile(2, {{"User.Data.json", "refused"}, {"User.World.json", "mixed"}}));
    Script->RefuseValue = "refused";
    std::unique_ptr<User> user = MakeUser();
    EXPECT_TRUE(Log.Has("Load.FakeComponent - Exception"));
    EXPECT_TRUE(Log.Has("We were not able to load from: local save"));
    EXPECT_EQ(user->SaveCounter(), 1u);
    EXPECT_EQ(ValueOf(*user, "User.Data.json"), "one");
    // Not the refused copy's world: file 1 has none, so it is the default.
    EXPECT_EQ(ValueOf(*user, "User.World.json"), "default");
    // One set at construction, one per copy offered.
    EXPECT_EQ(Script->Creates, 3 * 2);
}

TEST_F(UserLoadTest, ADamagedTopFileIsPassedOverAndItsCounterIsWrittenAgain)
{
    Ostrel::Shared::FileStorage folder = Folder();
    StoreLocal(*MakeFile(3, {{"User.Data.json", "three"}}));
    const std::string four = StoreLocal(*MakeFile(4, {{"User.Data.json", "four"}}));
    std::vector<uint8_t> bytes = folder.ReadBytes(four);
    // Flipping one bit always changes the byte, whatever it held, while writing a fixed value
    // could leave the file intact. The file name is untouched, so the file still shows up as
    // counter 4.
    bytes[bytes.size() - 20] ^= 0x01;
    folder.WriteBytes(four, bytes);
    const std::unique_ptr<SaveFile> two = MakeFile(2, {{"User.Data.json", "cloud"}});
    // The cloud copy is readable but only at counter 2, so the intact local file 3 must win over
    // it.
    Services->Record = Ostrel::Game::CloudUserRecord{two->ToBase64String(), 2, 0};

    std::unique_ptr<User> user = MakeUser();
    EXPECT_EQ(ValueOf(*user, "User.Data.json"), "three");
    EXPECT_FALSE(user->KeepsOlderCopies()); // damage only
    ASSERT_TRUE(user->Save());
    // The new copy takes counter 4 again. Its scrambled name has a random first character, so
    // now and then it lands on the damaged file's name and replaces it.
    const std::vector<uint64_t> counters = LocalCounters();
    EXPECT_TRUE(counters == (std::vector<uint64_t>{3, 4, 4}) || counters == (std::vector<uint64_t>{3, 4}))
        << ::testing::PrintToString(counters);
    user.reset();
    Restart();
    user = MakeUser();
    // The save went from the loaded 3 to 4. If the damaged file is still there, two files claim
    // counter 4 and the load has to end with the readable one.
    EXPECT_EQ(user->SaveCounter(), 4u);
    EXPECT_EQ(ValueOf(*user, "User.Data.json"), "three");
}

TEST_F(UserLoadTest, ANewPlayerLeavesTheCopiesOfAPlayerThatMayStillLoad)
{
    // Every copy is refused by a component (a reason other than damage).
    const std::unique_ptr<SaveFile> three = MakeFile(3, {{"User.Data.json", "refused"}});
    // All four places now get a refused copy: the folder (1, 2 and 3), the preferences, the
    // last-good-load file and the cloud, the last three at counter 3. One acceptable copy anywhere
    // would be loaded and no new player would be made.
    for (uint64_t counter : {1, 2, 3})
        StoreLocal(*MakeFile(counter, {{"User.Data.json", "refused"}}));
    ASSERT_TRUE(SaveCopies::StoreToPlayerPrefs(*three));
    Ostrel::Shared::FileStorage folder = Folder();
    ASSERT_TRUE(SaveCopies::StoreAsLastGoodLoad(folder, *three));
    Services->Record = Ostrel::Game::CloudUserRecord{three->ToBase64String(), 3, 0};
    // Taken as raw bytes before any user exists, so that a later rewrite of the file shows up even
    // if its counter were the same.
    const std::vector<uint8_t> lastGood = Folder().ReadBytes("xDfa.as");
    Script->RefuseValue = "refused";

    // Saves of the new player, then the older player's single copies as they were.
    const auto saveAndCheck = [&](User& user, int32_t saves)
    {
        for (int32_t i = 0; i < saves; ++i)
        {
            Frame(0.1);
            ASSERT_TRUE(user.Save());
        }
        // While older copies are kept, saves go to the folder and leave the single-slot copies
        // alone. A write to the preferences, the cloud or the last-good-load file would replace
        // the older player's copy there, so each must still hold counter 3.
        EXPECT_EQ(Engine::Prefs::GetString("User.LastSaveData"), three->ToBase64String());
        EXPECT_EQ(Engine::Prefs::GetInt("User.SaveCounter"), 3);
        EXPECT_TRUE(Services->CloudWrites.empty());
        EXPECT_EQ(Folder().ReadBytes("xDfa.as"), lastGood);
    };

    std::unique_ptr<User> user = MakeUser();
    EXPECT_EQ(user->LoadedFrom(), "new user");
    EXPECT_TRUE(user->KeepsOlderCopies());
    EXPECT_TRUE(Log.Has("New user: an older save could not be loaded for a reason other than damage"));
    // Eight saves from counter 0 write 1 to 8. The new player's own files 1 to 5 are pruned
    // although 1, 2 and 3 share their counters with the older player's files, so pruning cannot go
    // by counter alone.
    saveAndCheck(*user, 8);
    // The older player's files stay beside the three newest of this run.
    EXPECT_EQ(LocalCounters(), (std::vector<uint64_t>{1, 2, 3, 6, 7, 8}));

    // The next start takes the newest copy, the new player's; the older player's copies are still
    // kept, through this run's saves too.
    user.reset();
    Restart();
    user = MakeUser();
    // Counter 8 beats the 3 in the cloud, the preferences and the last-good-load file.
    EXPECT_EQ(user->LoadedFrom(), "local save");
    EXPECT_EQ(user->SaveCounter(), 8u);
    // The older copies must stay protected across a restart, even though this run loads a normal
    // local save and is not a new player.
    EXPECT_TRUE(user->KeepsOlderCopies());
    EXPECT_EQ(Folder().ReadBytes("xDfa.as"), lastGood);
    // Four saves from 8 reach 12, which leaves 10, 11 and 12 beside the older player's three
    // files.
    saveAndCheck(*user, 4);
    EXPECT_EQ(LocalCounters(), (std::vector<uint64_t>{1, 2, 3, 10, 11, 12}));

    // A run that loads one of them (the new player's files damaged, the older player taken by its
    // component again) is the older player again: it counts above every file of the folder and
    // writes every copy.
    user.reset();
    Restart();
    // Files 10, 11 and 12 get unreadable content but keep their names, so they can't be loaded yet
    // still count when the next counter is chosen.
    for (const SaveCopies::LocalSave& save : SaveCopies::LocalSaves(folder))
    {
        if (save.Counter >= 10)
            folder.WriteBytes(save.StoredName, std::vector<uint8_t>(64, 7));
    }
    // The stored value "refused" is now an ordinary value that the component accepts, so the older
    // player's copies can load again.
    Script->RefuseValue = "no longer";
    user = MakeUser();
    // The copies in the cloud, the preferences, the folder and the last-good-load file all stand
    // at counter 3. The cloud copy is the one taken.
    EXPECT_EQ(user->LoadedFrom(), "cloud save");
    EXPECT_EQ(ValueOf(*user, "User.Data.json"), "refused");
    EXPECT_FALSE(user->KeepsOlderCopies());
    EXPECT_TRUE(Log.Has("The older player was loaded again (cloud save)"));
    EXPECT_NE(Folder().ReadBytes("xDfa.as"), lastGood);
    Frame(0.1);
    ASSERT_TRUE(user->Save());
    // Counting on from the loaded 3 would give 4, below files 10 to 12 of the other player. The
    // highest counter in the folder is 12, so the save takes 13.
    EXPECT_EQ(user->SaveCounter(), 13u);
    EXPECT_EQ(Engine::Prefs::GetInt("User.SaveCounter"), 13);
    ASSERT_EQ(Services->CloudWrites.size(), 1u);
    EXPECT_EQ(Services->CloudWrites[0].Counter, 13u);
    // The stored note about kept copies goes once the older player is back. If it stayed, later
    // saves would go on sparing the single-slot copies.
    EXPECT_FALSE(Engine::Prefs::HasKey("User.KeptCopies"));
}

TEST_F(UserLoadTest, ADeviceBehindTheCloudLoadsTheCloudCopyFirstAndCountsAboveItsOwnLine)
{
    Services->Id = "player";
    for (uint64_t counter : {11, 12})
        StoreLocal(*MakeFile(counter, {{"User.Data.json", "own line"}}));
    Services->Record =
        Ostrel::Game::CloudUserRecord{MakeFile(10, {{"User.Data.json", "cloud"}})->ToBase64String(), 10, 0};
    // The mark carries the account and the cloud counter. Without a valid one the local file 12
    // would beat the cloud's 10, as the next test shows.
    Ostrel::Game::CloudStaleMark::Mark("player", 10);

    std::unique_ptr<User> user = MakeUser();
    EXPECT_EQ(user->LoadedFrom(), "cloud save");
    EXPECT_EQ(ValueOf(*user, "User.Data.json"), "cloud");
    // Loading alone doesn't clear the mark. If the game quit before a save, the device's own 12
    // would otherwise win at the next start.
    EXPECT_TRUE(Ostrel::Game::CloudStaleMark::For("player"));
    Frame(0.1);
    ASSERT_TRUE(user->Save());
    // Above the device's own line, which it outranks from now on; the mark has gone.
    EXPECT_EQ(user->SaveCounter(), 13u);
    EXPECT_FALSE(Ostrel::Game::CloudStaleMark::For("player"));
    ASSERT_EQ(Services->CloudWrites.size(), 1u);
    EXPECT_EQ(Services->CloudWrites[0].Counter, 13u);
    user.reset();
    Restart();
    user = MakeUser();
    // With the mark gone, plain counter order decides: 13 is above the old 11 and 12.
    EXPECT_EQ(user->SaveCounter(), 13u);
    EXPECT_EQ(ValueOf(*user, "User.Data.json"), "cloud");
}

TEST_F(UserLoadTest, AMarkOfAnotherAccountOrAnUnreadableMarkChangesNothing)
{
    Services->Id = "player";
    StoreLocal(*MakeFile(12, {{"User.Data.json", "own line"}}));
    Services->Record =
        Ostrel::Game::CloudUserRecord{MakeFile(10, {{"User.Data.json", "cloud"}})->ToBase64String(), 10, 0};
    // The stored form is the counter, a line break and the account. The three values are another
    // account's mark, a counter that isn't a number and a mark with no account. In each case the
    // normal order holds and local 12 beats cloud 10.
    for (const char* stored : {"10\nsomeone else", "ten\nplayer", "10"})
    {
        Engine::Prefs::SetString(Ostrel::Game::CloudStaleMark::PrefsKey, stored);
        std::unique_ptr<User> user = MakeUser();
        EXPECT_EQ(user->LoadedFrom(), "local save") << stored;
        EXPECT_EQ(ValueOf(*user, "User.Data.json"), "own line") << stored;
    }
    EXPECT_TRUE(Log.Has("CloudStaleMark: the stored mark is not readable"));
}

TEST_F(UserLoadTest, ANewPlayerAfterDamageOnlyWritesEveryCopy)
{
    const std::unique_ptr<SaveFile> two = MakeFile(2, {{"User.Data.json", "two"}});
    const std::string name = StoreLocal(*two);
    Ostrel::Shared::FileStorage folder = Folder();
    // The content is replaced by bytes that are no save at all. That counts as damage, so there is
    // no older player to protect.
    folder.WriteBytes(name, std::vector<uint8_t>(64, 7));
    std::unique_ptr<User> user = MakeUser();
    EXPECT_EQ(user->LoadedFrom(), "new user");
    EXPECT_FALSE(user->KeepsOlderCopies());
    EXPECT_TRUE(Log.Has("Something really bed heppened. We were not able to load from any file !!!"));
    ASSERT_TRUE(user->Save());
    // The new player counts from 0, so its first save is 1 even though the damaged file was stored
    // as counter 2. The preferences and the cloud are both written, unlike when older copies are
    // kept.
    EXPECT_EQ(Engine::Prefs::GetInt("User.SaveCounter"), 1);
    EXPECT_EQ(Services->CloudWrites.size(), 1u);
}

TEST_F(UserLoadTest, TheLayoutTwoPlayerIsImportedAndItsDocumentsGoOnlyAfterTheFirstSave)
{
    const std::shared_ptr<Ostrel::Shared::IStorage> old = V2Store();
    // The set includes documents that the user below has no component for, to show that the
    // clean-up covers them too. User.Data.json, for example, holds the value "old User.Data.json".
    for (const char* name : {"User.Leaderboard.2.json", "User.Statistics.json", "User.Quests.json",
                             "User.World.json", "User.Data.json"})
        old->Write(name, R"({"Value":"old )" + std::string(name) + R"("})");
    // User.Storage.json has no old document. The import logs that, leaves the component at its
    // default and goes on.
    std::unique_ptr<User> user = MakeUser({"User.Data.json", "User.World.json", "User.Storage.json"});
    EXPECT_TRUE(Log.Has("Load_Internal_v2: User.Storage.json is missing in v2 storage"));
    EXPECT_TRUE(Log.Has("Loaded from import from v2 - 1"));
    EXPECT_EQ(ValueOf(*user, "User.Data.json"), "old User.Data.json");
    EXPECT_EQ(ValueOf(*user, "User.World.json"), "old User.World.json");
    EXPECT_EQ(ValueOf(*user, "User.Storage.json"), "default");
    // Saved at once as counter 2; then the old documents are gone.
    EXPECT_EQ(user->SaveCounter(), 2u);
    EXPECT_EQ(LocalCounters(), std::vector<uint64_t>{2});
    for (const char* name : {"User.Leaderboard.2.json", "User.World.json", "User.Data.json"})
        EXPECT_FALSE(old->Exists(name)) << name;

    // The next start takes the new save.
    user.reset();
    Restart();
    user = MakeUser({"User.Data.json", "User.World.json", "User.Storage.json"});
    EXPECT_EQ(user->LoadedFrom(), "local save");
    EXPECT_EQ(ValueOf(*user, "User.Data.json"), "old User.Data.json");
}

TEST_F(UserLoadTest, TheOldDocumentsStayWhenTheImportedPlayerCannotBeSaved)
{
    const std::shared_ptr<Ostrel::Shared::IStorage> old = V2Store();
    old->Write("User.World.json", R"({"Value":"old world"})");
    // One component that fails to save is enough to fail the whole pass. The old documents are
    // then the only stored form of this player and must not be deleted.
    Script->FailSaveName = "User.World.json";
    std::unique_ptr<User> user = MakeUser();
    EXPECT_EQ(ValueOf(*user, "User.World.json"), "old world");
    EXPECT_TRUE(
        Log.Has("Load_Internal_v2: the old documents are kept until the imported player has been saved"));
    EXPECT_TRUE(old->Exists("User.World.json"));
    // The last-good-load copy isn't written either, so the next start has to import again.
    EXPECT_FALSE(Folder().Exists("xDfa.as"));
    user.reset();
    // Imported again at the next start, and this time saved.
    Script->FailSaveName.clear();
    Restart();
    user = MakeUser();
    EXPECT_EQ(ValueOf(*user, "User.World.json"), "old world");
    EXPECT_FALSE(old->Exists("User.World.json"));
}

TEST_F(UserLoadTest, TheLayoutOnePlayerIsImportedFromPlainDocuments)
{
    // Layout one is plain JSON in its own user folder, so a bare FileStorage can plant it without
    // the zip and crypto layers of V2Store.
    Ostrel::Shared::FileStorage old((m_Dir.Path() / "Users" / "noname").string() + "/");
    old.Write("User.World.json", R"({"Value":"first world"})");
    old.Write("User.Data.json", R"({"Value":"first data"})");
    std::unique_ptr<User> user = MakeUser();
    EXPECT_TRUE(Log.Has("Load_Internal_v1: User.Statistics.json is missing in v1 storage"));
    EXPECT_TRUE(Log.Has("Loaded from Import from v1 - 1"));
    EXPECT_EQ(ValueOf(*user, "User.Data.json"), "first data");
    // The old document is gone without the test calling Save: the import saves the player by
    // itself first.
    EXPECT_FALSE(old.Exists("User.World.json"));
}

TEST_F(UserLoadTest, TheFeedbackDataIsEveryDocumentZippedInBase64)
{
    std::unique_ptr<User> user = MakeUser();
    UserTest::SetValue(*user, "User.Data.json", "gold");
    Services->Ready = true;
    const std::string json = user->SendFeedback("hello");
    const std::unique_ptr<Ostrel::Shared::Json::Data> data = Ostrel::Shared::Json::Data::FromJson(json);
    ASSERT_NE(data, nullptr);
    const Ostrel::Shared::Json::Data* document = data->Find("User.Data.json");
    ASSERT_NE(document, nullptr);
    // The layers come off in reverse order: base64 first, then the zip, which gives back the
    // component's JSON text.
    EXPECT_EQ(Ostrel::Shared::GZipStorage::UnzipText(
                  Ostrel::Shared::Base64Storage::FromBase64(document->AsString())),
              R"({"Value":"gold"})");
    ASSERT_EQ(Services->Feedback.size(), 1u);
    // The text returned to the caller is the same one handed to the service, along with the
    // message.
    EXPECT_EQ(Services->Feedback[0], std::make_pair(std::string("hello"), json));
}

} // namespace
