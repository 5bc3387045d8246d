// The committed saves of tests/fixtures/saves: a new player's and a late game's save file, a player
// of each older layout and damaged files. Each is put into a fresh data folder and loaded by the
// real save root; a loaded save writes exactly the documents it holds, so a change of the format,
// in reading or in writing, shows as a failing fixture (when the change is meant, the fixtures are
// made again: MARIGOLD_WRITE_SAVE_FIXTURES=$PWD/tests/fixtures/saves
// build/default/tests/user_tests --gtest_filter='SaveFixturesTest.*').
#include "Support/LateGamePlayer.h"
#include "Support/SaveRootFixture.h"
#include "Support/UserFixture.h"

#include "Shared/Storage/AesCryptoUtils.h"
#include "Shared/Storage/CryptoStorage.h"
#include "Shared/Storage/FileStorage.h"
#include "Shared/Storage/GZipStorage.h"
#include "Shared/Storage/SaveCryptoSettings.h"
#include "Shared/Storage/StorageTestSupport.h"
#include "Simulation/Settings/IAPSettings.h"
#include "User/Components/UserData.h"
#include "User/Components/UserRewards.h"
#include "User/Components/UserStatistics.h"
#include "User/Components/UserWorld.h"
#include "User/Save/SaveCopies.h"
#include "User/Save/SaveFileName.h"
#include "User/Save/UserMigration.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace
{

namespace fs = std::filesystem;
using namespace Ostrel::Game;
using Ostrel::Shared::FileStorage;
using Bytes = std::vector<uint8_t>;

// This folder is compiled in. MARIGOLD_WRITE_SAVE_FIXTURES changes where fixtures are written, not
// where the tests read them.
fs::path Fixtures()
{
    return fs::path(MARIGOLD_FIXTURES_DIR) / "saves";
}

Bytes ReadBytes(const fs::path& path)
{
    // Binary mode and the stream buffer iterator keep every byte, line ends and blanks included. A
    // file that cannot be opened gives an empty vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file can be read right after the call.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The plain documents of an encrypted save file.
std::unique_ptr<SaveFile> Opened(const fs::path& path)
{
    // Decrypts first and then parses, with the key of the current settings. The checksums are not
    // compared here, as nothing calls Validate.
    return SaveFile::FromByteArray(SaveCopies::Decrypt(ReadBytes(path)), "fixture");
}

// The layout-2 store over a folder.
std::shared_ptr<Ostrel::Shared::IStorage> LayoutTwoStore(const fs::path& folder)
{
    // The gzip layer is the outer one: a write compresses and then encrypts, and a read goes the
    // other way. Old documents open just when the salt, key and vector in the settings are those
    // they were written with.
    const Ostrel::Shared::SaveCryptoSettings& secrets = Ostrel::Shared::SaveCryptoSettings::Current();
    return std::make_shared<Ostrel::Shared::GZipStorage>(std::make_shared<Ostrel::Shared::CryptoFileStorage>(
        folder.string() + "/", secrets.OldStoreSalt, secrets.OldStoreDesKey, secrets.OldStoreDesIV));
}

class SaveFixturesTest : public UserTest::SaveRootFixture
{
protected:
    fs::path SaveFolder() const { return DataDir() / "Users" / "local"; }
    // Puts the encrypted save file into the data folder as the numbered save of that counter.
    void Install(const fs::path& fixture, uint64_t counter) const
    {
        // The loader finds a save by its stored name, so the plain fixture name is replaced by the
        // encoded name for this counter. The counter inside the file is not touched.
        WriteBytes(SaveFolder() / SaveFileName::EncryptFileName(SaveFileName::SaveName(counter)),
                   ReadBytes(fixture));
    }
    // Copies a folder of the fixtures into the data folder.
    void InstallFolder(const fs::path& fixture, const fs::path& into) const
    {
        fs::create_directories(into);
        // Takes the entries of one level, so a fixture folder has to be flat. copy_file throws if
        // the target already exists, which keeps a fixture from silently replacing a file of the
        // test.
        for (const fs::directory_entry& entry : fs::directory_iterator(fixture))
            fs::copy_file(entry.path(), into / entry.path().filename());
    }
    // What every component of the user writes now, by document name.
    static std::map<std::string, std::string> Documents(const User& user)
    {
        // The components save into memory, so collecting the documents leaves the data folder and
        // its save files as they are.
        Ostrel::Shared::MemoryStorage store;
        for (const std::unique_ptr<IUserComponent>& component : user.Components())
            component->Save(store);
        std::map<std::string, std::string> documents;
        for (const auto& [name, content] : store.Entries())
            documents[name] = store.Read(name);
        return documents;
    }
    // Gives the same shape as the overload for a user, so the documents of a file and those of a
    // loaded player can be compared by name.
    static std::map<std::string, std::string> Documents(const SaveFile& file)
    {
        std::map<std::string, std::string> documents;
        for (const auto& [name, fragment] : file.Fragments)
            documents[name] = file.Read(name);
        return documents;
    }
};

// ---- the saves of today's format ---------------------------------------------------------------

struct SaveFixture
{
    const char* Name;
    const char* File;
    // Facts of the loaded player.
    std::function<void(const PlayerParts&)> Check;

    // GoogleTest finds this by argument lookup and prints the name; without it a failing case
    // would be shown as raw bytes of the struct.
    friend void PrintTo(const SaveFixture& fixture, std::ostream* out) { *out << fixture.Name; }
};

class SaveFormatTest : public SaveFixturesTest, public testing::WithParamInterface<SaveFixture>
{
};

TEST_P(SaveFormatTest, LoadsAndWritesTheSameDocumentsAgain)
{
    const fs::path fixture = Fixtures() / GetParam().File;
    ASSERT_TRUE(fs::exists(fixture)) << fixture;
    const std::unique_ptr<SaveFile> committed = Opened(fixture);
    ASSERT_NE(committed, nullptr);
    // Installed under the counter the file itself holds, so the check of the user's counter below
    // compares like with like.
    Install(fixture, committed->SaveCounter());
    Engine::Prefs::SetInt("IntroPlayed", 1);

    // Building the user performs the load, so the files and the preference have to be in place
    // before this line.
    User user(PlayerComponents::Set());
    EXPECT_EQ(user.LoadedFrom(), "local save");
    EXPECT_EQ(user.SaveCounter(), committed->SaveCounter());
    EXPECT_TRUE(Analytics->EventsNamed("LogError").empty()) << "a document was missing";
    const std::map<std::string, std::string> written = Documents(user);
    // The texts must match exactly, and at() throws for a document the user no longer writes. The
    // size check after the loop covers the other direction, a document that the fixture does not
    // hold.
    for (const auto& [name, text] : Documents(*committed))
        EXPECT_EQ(written.at(name), text) << name << " is written otherwise than the fixture holds it";
    EXPECT_EQ(written.size(), Documents(*committed).size());
    GetParam().Check(*PlayerComponents::Parts(user));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveFormatTest,
    testing::Values(SaveFixture{"ANewPlayer", "new-player.save",
                                [](const PlayerParts& player)
                                {
                                    EXPECT_FALSE(player.World.Exist(UserTest::SEABROOK));
                                    EXPECT_EQ(player.Data.PlayerPrestige(), 0);
                                }},
                    SaveFixture{"ALateGame", "late-game.save",
                                [](const PlayerParts& player)
                                {
                                    // These facts come from the player that BuildLateGamePlayer
                                    // sets up. A change there needs a fixture made again, and a
                                    // change of the values needs these lines changed too.
                                    EXPECT_EQ(player.Data.Nickname(), "Captain Ahab");
                                    EXPECT_EQ(player.World[UserTest::KABANA].Port.Docks()[5]->Status,
                                              DockStatus::CLEARING_DEBRIS);
                                    EXPECT_EQ(player.World.LastActiveRegion(), UserTest::KABANA);
                                    EXPECT_EQ(player.Statistics.Global().Clicks.Value(), 5123);
                                    EXPECT_TRUE(player.Rewards.IsClaimed("-Gift"));
                                }}),
    [](const testing::TestParamInfo<SaveFixture>& info) { return info.param.Name; });

// ---- the older layouts -------------------------------------------------------------------------

TEST_F(SaveFixturesTest, ALayoutOnePlayerIsImportedFromItsPlainDocuments)
{
    // The plain documents go into the folder "noname", while today's saves of the same player live
    // in "local".
    InstallFolder(Fixtures() / "layout-1", DataDir() / "Users" / "noname");
    User user(PlayerComponents::Set());
    EXPECT_EQ(user.LoadedFrom(), "Import from v1");
    const std::map<std::string, std::string> written = Documents(user);
    for (const char* name : {"User.Statistics.json", "User.Quests.json", "User.World.json", "User.Data.json"})
    {
        std::ifstream in(Fixtures() / "layout-1" / name);
        EXPECT_EQ(written.at(name), std::string(std::istreambuf_iterator<char>(in), {})) << name;
    }
    EXPECT_EQ(PlayerComponents::Parts(user)->Data.Nickname(), "Captain Ahab");
    // Saved as the player's first save; the old documents are gone.
    EXPECT_EQ(user.SaveCounter(), 2u);
    // The import has to clean up after itself; documents left here could be taken for an
    // unimported player at a later start.
    EXPECT_TRUE(fs::is_empty(DataDir() / "Users" / "noname"));
}

TEST_F(SaveFixturesTest, ALayoutTwoPlayerIsImportedFromItsEncryptedStore)
{
    InstallFolder(Fixtures() / "layout-2", SaveFolder());
    // The old store shares its folder with the new saves. Its documents are read before the user
    // is built, because the import removes them.
    const std::shared_ptr<Ostrel::Shared::IStorage> old = LayoutTwoStore(SaveFolder());
    std::map<std::string, std::string> before;
    for (std::string_view name : UserMigration::V2Documents())
        before[std::string(name)] = old->Read(name);
    User user(PlayerComponents::Set());
    EXPECT_EQ(user.LoadedFrom(), "import from v2");
    const std::map<std::string, std::string> written = Documents(user);
    for (const auto& [name, text] : before)
        EXPECT_EQ(written.at(name), text) << name;
    EXPECT_EQ(PlayerComponents::Parts(user)->Data.Nickname(), "Captain Ahab");
    for (std::string_view name : UserMigration::V2Documents())
        EXPECT_FALSE(old->Exists(name)) << name;
}

// ---- damaged files -----------------------------------------------------------------------------

struct DamagedFixture
{
    const char* Name;
    const char* File;
    // A line the load logs for it.
    const char* Logged;

    // Prints the case by name, as for SaveFixture.
    friend void PrintTo(const DamagedFixture& fixture, std::ostream* out) { *out << fixture.Name; }
};

class DamagedSaveTest : public SaveFixturesTest, public testing::WithParamInterface<DamagedFixture>
{
};

TEST_P(DamagedSaveTest, IsPassedOverForTheOlderSave)
{
    // The damaged file gets the higher counter and is therefore the newer save. Ending with
    // counter 1 shows that the load went past it to the intact one.
    Install(Fixtures() / "new-player.save", 1);
    Install(Fixtures() / GetParam().File, 2);
    // Has to exist before the user is built, since the expected line is logged during the load.
    UserTest::LogLines log;
    User user(PlayerComponents::Set());
    EXPECT_EQ(user.LoadedFrom(), "local save");
    EXPECT_EQ(user.SaveCounter(), 1u);
    EXPECT_FALSE(user.KeepsOlderCopies()) << "damage is not a reason to keep copies";
    EXPECT_TRUE(log.Has(GetParam().Logged)) << GetParam().Logged;
}

// The flipped byte sits under an intact encryption, so that file decrypts and parses and fails at
// its checksum. The other three fail earlier, and the line names the loading function. The last
// argument gives the test names, which must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Damaged, DamagedSaveTest,
    testing::Values(DamagedFixture{"AFlippedByte", "damaged-flipped-byte.save", "Data CRC chack"},
                    DamagedFixture{"Truncated", "damaged-truncated.save", "LoadSaveFileFromStorage: "},
                    DamagedFixture{"AnotherKey", "damaged-other-key.save", "LoadSaveFileFromStorage: "},
                    DamagedFixture{"NotASave", "damaged-not-a-save.save", "LoadSaveFileFromStorage: "}),
    [](const testing::TestParamInfo<DamagedFixture>& info) { return info.param.Name; });

// ---- making the fixtures -----------------------------------------------------------------------

// With MARIGOLD_WRITE_SAVE_FIXTURES set to the fixtures' folder, makes every fixture again from
// the players of today's code; otherwise checks that every fixture is there.
TEST_F(SaveFixturesTest, EveryFixtureIsThere)
{
    // An empty value counts as not set, so the writing part is skipped for both.
    const char* target = std::getenv("MARIGOLD_WRITE_SAVE_FIXTURES");
    if (target != nullptr && *target != '\0')
    {
        const fs::path out = target;
        auto* pass =
            dynamic_cast<IAPSettings_VIP*>(GameSettings::Instance()->IAP->Get(IAPSettings::VIP_PASS));
        ASSERT_NE(pass, nullptr);
        // 7 * 86400 is 604800, seven days in seconds. It is set before either player is built, so
        // the saved documents do not depend on the configured duration.
        pass->StatusDuration = 7 * 86400.0;
        // Relies on the list starting with the newest save. front() needs at least one entry, so
        // each use comes after a successful Save.
        const auto newestFile = [this]
        {
            bool lastGoodLoad = false;
            const FileStorage folder(SaveFolder().string() + "/");
            return ReadBytes(SaveFolder() /
                             SaveCopies::GetLocalSaveFilenames(folder, lastGoodLoad).front().StoredName);
        };
        {
            User player(PlayerComponents::Set());
            NextFrame();
            ASSERT_TRUE(player.Save());
            WriteBytes(out / "new-player.save", newestFile());
        }
        // Without clearing the folder and the preferences the next user would load the save just
        // made, instead of starting as a new player.
        fs::remove_all(DataDir() / "Users");
        Engine::Prefs::DeleteAll();
        User player(PlayerComponents::Set());
        UserTest::BuildLateGamePlayer(*PlayerComponents::Parts(player));
        for (int32_t i = 0; i < 4; ++i)
        {
            NextFrame();
            ASSERT_TRUE(player.Save());
        }
        const Bytes late = newestFile();
        WriteBytes(out / "late-game.save", late);
        // The documents of both older layouts are taken from this one late save, which is why all
        // three tests can expect the same nickname.
        const std::unique_ptr<SaveFile> file = SaveFile::FromByteArray(SaveCopies::Decrypt(late), "fixture");
        // Removed first, so that a document no longer in the layout's list does not stay behind in
        // the fixture.
        fs::remove_all(out / "layout-1");
        fs::remove_all(out / "layout-2");
        fs::create_directories(out / "layout-1");
        fs::create_directories(out / "layout-2");
        for (std::string_view name : UserMigration::V1Documents())
            std::ofstream(out / "layout-1" / name) << file->Read(name);
        const std::shared_ptr<Ostrel::Shared::IStorage> two = LayoutTwoStore(out / "layout-2");
        for (std::string_view name : UserMigration::V2Documents())
            two->Write(name, file->Read(name));
        // A byte of the last document flipped (the data checksum fails), the file cut in half, the
        // file encrypted with another key, and a file that is no save at all.
        Bytes plain = file->ToByteArray();
        // Flipped before encrypting, so the file still decrypts and the damage reaches the data
        // checksum. Flipping an encrypted byte would garble whole blocks and could fail at the
        // padding instead.
        plain[plain.size() - 10] ^= 0x20;
        WriteBytes(out / "damaged-flipped-byte.save", SaveCopies::Encrypt(plain));
        WriteBytes(out / "damaged-truncated.save",
                   Bytes(late.begin(), late.begin() + std::ptrdiff_t(late.size() / 2)));
        const std::string otherKey = "0123456789abcdef";
        WriteBytes(
            out / "damaged-other-key.save",
            Ostrel::AesCryptoUtils::AesEncrypt(file->ToByteArray(), Ostrel::Shared::Utf8Bytes(otherKey)));
        // These 27 bytes are stored without encryption. The smallest encrypted file is 32 bytes, a
        // vector and one block, so this cannot be one.
        const std::string text = "this is a note, not a save\n";
        WriteBytes(out / "damaged-not-a-save.save", Bytes(text.begin(), text.end()));
    }
    // Runs in both modes and looks in the compiled-in folder, so writing to some other folder does
    // not satisfy it.
    for (const char* name : {"new-player.save", "late-game.save", "damaged-flipped-byte.save",
                             "damaged-truncated.save", "damaged-other-key.save", "damaged-not-a-save.save"})
        EXPECT_TRUE(fs::exists(Fixtures() / name)) << name;
    EXPECT_FALSE(fs::is_empty(Fixtures() / "layout-1"));
    EXPECT_FALSE(fs::is_empty(Fixtures() / "layout-2"));
}

} // namespace
