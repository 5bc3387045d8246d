// The copies of the save: the stored names of the numbered files, the listing of the folder, the
// preference and cloud copies with their messages, and the order in which the copies are tried.
#include "Support/UserFixture.h"

#include "Shared/Storage/Base64Storage.h"
#include "User/Save/SaveCandidates.h"

#include <fstream>

#include <set>

namespace
{

using Ostrel::Game::CopyFailure;
using Ostrel::Game::SaveCandidates;
using Ostrel::Game::SaveCopies;
using Ostrel::Game::SaveFile;
using Ostrel::Game::SaveFileName;

// The round trip has to hold for a name that differs on each call, so the test checks properties
// of the name and compares no fixed text except the one literal below.
TEST(SaveFileNameTest, StoredNamesHideThePlainNameAndReadBack)
{
    std::set<std::string> stored;
    // Twenty draws make it practically certain that at least two random characters differ; a
    // single pair could match by chance.
    for (int i = 0; i < 20; ++i)
    {
        const std::string name = SaveFileName::EncryptFileName("Save.12");
        // A "/" in a stored name would be read as a folder separator, as "Sub/Save.4" is in the
        // listing test, so Base64 output can't be used as it comes.
        EXPECT_EQ(name.find_first_of("/="), std::string::npos) << name;
        EXPECT_EQ(SaveFileName::DecryptFileName(name), "Save.12");
        stored.insert(name);
    }
    // One random character in front: the same counter gets other names.
    EXPECT_GT(stored.size(), 1u);
    // Fill characters become "$" and "#": 7 bytes need "==", 8 need "=".
    EXPECT_TRUE(SaveFileName::EncryptFileName("Save.1").ends_with("$"));
    EXPECT_TRUE(SaveFileName::EncryptFileName("Save.12").ends_with("#"));
    // The "$" stands for "==", and "eFNhdmUuMQ==" is Base64 for "xSave.1". Dropping the random
    // first character, here "x", leaves "Save.1".
    EXPECT_EQ(SaveFileName::DecryptFileName("eFNhdmUuMQ$"), "Save.1");
    // Names that were not made by EncryptFileName must give no value: the last good load copy, an
    // empty name, a plain numbered name and a fill character in the middle.
    for (const char* notStored : {"xDfa.as", "", "Save.3", "a_b$c"})
        EXPECT_FALSE(SaveFileName::TryDecryptFileName(notStored).has_value()) << notStored;
}

// The counter is read from the digits after the last "Save.", and what stands before it doesn't
// matter: "Save.Save.5" gives 5 and "xSave.12" gives 12. The match is case sensitive, and the rest
// must be digits to the end.
TEST(SaveFileNameTest, ANumberedSaveEndsInSaveDotAndAnUnsignedNumber)
{
    const struct
    {
        const char* Name;
        // No value means the name is not a numbered save. This covers overflow too:
        // 18446744073709551615 is the largest 64-bit counter, and one more is refused instead of
        // wrapping to 0.
        std::optional<uint64_t> Counter;
    } cases[] = {
        {"Save.3", 3},
        {"Save.007", 7},
        {"xSave.12", 12},
        {"Sub/Save.7", 7},
        {"Save.Save.5", 5},
        {"Save.18446744073709551615", UINT64_MAX},
        {"Save.18446744073709551616", std::nullopt},
        {"Save.", std::nullopt},
        {"Save.12x", std::nullopt},
        {"save.3", std::nullopt},
        {"Save3", std::nullopt},
        {"xDfa.as", std::nullopt},
    };
    // Comparing optionals keeps "no counter" apart from counter 0, so a name accepted by mistake
    // as save 0 fails here.
    for (const auto& c : cases)
        EXPECT_EQ(SaveFileName::IsGameSave(c.Name), c.Counter) << c.Name;
}

// Adds setters for the preference and cloud copies, which write the stored values directly so that
// a test can build states a normal save would not leave, such as a copy whose counter disagrees
// with the one kept beside it.
class SaveCopiesTest : public UserTest::UserFixture
{
protected:
    // Sets the preference copy to the file and the stored counter to expected.
    static void SetPrefs(const SaveFile* file, int32_t expected)
    {
        Engine::Prefs::SetInt("User.SaveCounter", expected);
        // A null file stores an empty text, which LoadFromPlayerPrefs treats as no copy, while the
        // counter above stays set.
        Engine::Prefs::SetString("User.LastSaveData", file ? file->ToBase64String() : "");
    }
    // The record's counter is passed apart from the file's own so that the two can disagree. The
    // 77 is a marker that must come back as the loaded file's ServerSaveTime.
    void SetCloud(const SaveFile& file, uint64_t recordCounter)
    {
        Services->Record = Ostrel::Game::CloudUserRecord{file.ToBase64String(), recordCounter, 77};
    }
};

TEST_F(SaveCopiesTest, TheListingFindsStoredAndPlainNamesButNotTheLastGoodLoadCopy)
{
    Ostrel::Shared::FileStorage folder = Folder();
    const std::string twelve = StoreLocal(*MakeFile(12, {}));
    folder.Write("Save.3", "plain");
    folder.Write("Sub/Save.4", "below");
    folder.Write("xDfa.as", "last good");
    // Has no "Save." part, so it must stay out of the list although it lies in the same folder.
    folder.Write("0123456789ABCDEF", "an older layout's document");
    std::vector<std::pair<std::string, uint64_t>> listed;
    for (const SaveCopies::LocalSave& save : SaveCopies::LocalSaves(folder))
        listed.emplace_back(save.StoredName, save.Counter);
    std::sort(listed.begin(), listed.end());
    std::vector<std::pair<std::string, uint64_t>> expected = {{twelve, 12}, {"Save.3", 3}, {"Sub/Save.4", 4}};
    // The stored name of save 12 starts from a random character, so its place among the names
    // changes from run to run. Both sides are sorted because neither order is fixed.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);

    // Starts as false, so the true expected below must have been written by the call.
    bool lastGood = false;
    const std::vector<SaveCopies::LocalSave> sorted = SaveCopies::GetLocalSaveFilenames(folder, lastGood);
    ASSERT_EQ(sorted.size(), 3u);
    // This list is ordered by counter, newest first: 12, 4, 3.
    EXPECT_EQ(sorted[0].Counter, 12u);
    EXPECT_EQ(sorted[2].Counter, 3u);
    EXPECT_TRUE(lastGood);
    SaveCopies::UseLastLoadSave = false;
    SaveCopies::UseLocalSave = false;
    // With both switches off the files are still in the folder, yet the list is empty and the
    // flag, true from the first call, is written back to false.
    EXPECT_TRUE(SaveCopies::GetLocalSaveFilenames(folder, lastGood).empty());
    EXPECT_FALSE(lastGood);
}

// Recreates a replace that stopped midway: the complete save exists only with ".temp" added, next
// to a half-written ".temp.part". The listing must give the final name, and loading by that name
// must find the ".temp" content.
TEST_F(SaveCopiesTest, AnInterruptedReplaceIsListedOnceUnderItsOwnName)
{
    const std::string name = StoreLocal(*MakeFile(5, {{"User.Data.json", "five"}}));
    const std::filesystem::path file = SaveFolder() / name;
    std::filesystem::rename(file, file.string() + ".temp");
    // The unnamed stream is closed at the end of this statement, so the partial file is on disk
    // before the folder is listed.
    std::ofstream(file.string() + ".temp.part") << "half";
    const std::vector<SaveCopies::LocalSave> saves = SaveCopies::LocalSaves(Folder());
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].StoredName, name);
    const SaveCopies::Loaded loaded = SaveCopies::LoadSaveFileFromStorage(Folder(), name, "local save", "");
    ASSERT_NE(loaded.File, nullptr);
    EXPECT_EQ(loaded.File->SaveCounter(), 5u);
}

// Age is measured from the counter passed in, not from the files present. With 10, save 7 has 8, 9
// and 10 after it and goes, while 8 has two and stays.
TEST_F(SaveCopiesTest, OldSavesGoWhenThreeNewerCountersExist)
{
    Ostrel::Shared::FileStorage folder = Folder();
    for (uint64_t counter = 1; counter <= 10; ++counter)
        StoreLocal(*MakeFile(counter, {}));
    folder.Write("xDfa.as", "kept");
    // Save 1 is one step behind counter 2, so nothing goes, although nine files in the folder have
    // higher counters. Counting back from so small a number must not wrap below zero.
    EXPECT_TRUE(SaveCopies::RemoveOldSaves(folder, 2));
    EXPECT_EQ(SaveCopies::LocalSaves(folder).size(), 10u);
    EXPECT_TRUE(SaveCopies::RemoveOldSaves(folder, 10));
    std::vector<uint64_t> left;
    for (const SaveCopies::LocalSave& save : SaveCopies::LocalSaves(folder))
        left.push_back(save.Counter);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<uint64_t>{8, 9, 10}));
    EXPECT_TRUE(folder.Exists("xDfa.as"));
}

TEST_F(SaveCopiesTest, ThePreferenceCounterKeepsItsLowBitsAndReadsBackSignExtended)
{
    // 0x180000001 is 6442450945. Its low 32 bits are 0x80000001, which as a signed number is
    // -2147483647, so the stored counter can't equal the file's own.
    const std::unique_ptr<SaveFile> file = MakeFile(0x180000001ull, {{"User.Data.json", "x"}});
    ASSERT_TRUE(SaveCopies::StoreToPlayerPrefs(*file));
    Restart(); // read back from the preference file
    EXPECT_EQ(Engine::Prefs::GetInt("User.SaveCounter"), int32_t(0x80000001u));
    EXPECT_EQ(Engine::Prefs::GetString("User.LastSaveData"), file->ToBase64String());
    const SaveCopies::PrefsCopy prefs = SaveCopies::LoadFromPlayerPrefs("");
    EXPECT_EQ(prefs.ExpectedCounter, -2147483647);
    // The file's own counter does not match the stored one: logged, the copy is kept.
    ASSERT_NE(prefs.Copy.File, nullptr);
    EXPECT_TRUE(Log.Has("PlayerPrefsSave: SaveCounter mishmash 6442450945 != -2147483647"));

    // With preference saving off only the counter is written.
    SaveCopies::UsePlayerPrefsSave = false;
    // The counter moves on to 9 while the text still holds the earlier file.
    ASSERT_TRUE(SaveCopies::StoreToPlayerPrefs(*MakeFile(9, {})));
    EXPECT_EQ(Engine::Prefs::GetInt("User.SaveCounter"), 9);
    EXPECT_EQ(Engine::Prefs::GetString("User.LastSaveData"), file->ToBase64String());
    // The switch also stops the reading: the text is still stored, but no copy is offered.
    EXPECT_EQ(SaveCopies::LoadFromPlayerPrefs("").Copy.File, nullptr);
}

TEST_F(SaveCopiesTest, ThePreferenceCopyLogsWhatIsMissingOrBroken)
{
    const std::unique_ptr<SaveFile> five = MakeFile(5, {{"User.Data.json", "x"}});
    std::unique_ptr<SaveFile> broken = MakeFile(5, {{"User.Data.json", "x"}});
    // One flipped bit changes the content but not the encoding, so this case decodes and then
    // fails the content check, which has its own message, "broken" instead of "missing".
    broken->Fragments.Find("User.Data.json")->Bytes[12] ^= 1;
    const struct
    {
        const char* Label;
        std::string Text;
        int32_t Expected;
        const char* Message; // nullptr: no message
        // True when a file is returned. A wrong or absent counter is logged but does not cost the
        // player the copy; a text that doesn't decode or has damaged bytes does.
        bool Taken;
    } cases[] = {
        {"nothing stored", "", 0, nullptr, false},
        {"a counter without a copy", "", 5, "PlayerPrefsSave: Last Save missing", false},
        {"a copy that does not decode", "%%%", 5, "PlayerPrefsSave: Last Save missing", false},
        {"damaged fragment bytes", Ostrel::Shared::Base64Storage::ToBase64(broken->ToByteArray()), 5,
         "PlayerPrefsSave: Last Save is broken", false},
        {"the matching counter", five->ToBase64String(), 5, nullptr, true},
        {"another counter", five->ToBase64String(), 4, "PlayerPrefsSave: SaveCounter mishmash 5 != 4", true},
        {"a copy without a counter", five->ToBase64String(), 0, "PlayerPrefsSave: Last Save Counter missing",
         true},
    };
    for (const auto& c : cases)
    {
        Engine::Prefs::SetInt("User.SaveCounter", c.Expected);
        Engine::Prefs::SetString("User.LastSaveData", c.Text);
        // Without this, a message from an earlier case would satisfy or spoil the checks of this
        // one.
        Log.Clear();
        const SaveCopies::PrefsCopy prefs = SaveCopies::LoadFromPlayerPrefs("");
        EXPECT_EQ(prefs.Copy.File != nullptr, c.Taken) << c.Label;
        EXPECT_EQ(prefs.ExpectedCounter, c.Expected) << c.Label;
        // Each case is checked against all four fragments, so a message that belongs to another
        // case is caught as well as a lacking one.
        for (const char* message :
             {"Last Save missing", "Last Save is broken", "mishmash", "Counter missing"})
        {
            // The null test must come first, because building a string_view from a null pointer is
            // undefined.
            const bool expected =
                c.Message != nullptr && std::string_view(c.Message).find(message) != std::string_view::npos;
            EXPECT_EQ(Log.Has(message), expected) << c.Label << ": " << message;
        }
        // The fragments above don't cover the numbers; this looks for the full text, such as "5 !=
        // 4".
        if (c.Message != nullptr)
        {
            EXPECT_TRUE(Log.Has(c.Message)) << c.Label;
        }
    }
}

// The cloud copy is judged more strictly than the preference copy: a counter that differs from its
// record's rejects the file instead of just being logged.
TEST_F(SaveCopiesTest, TheCloudCopyMustValidateAndMatchItsRecord)
{
    const std::unique_ptr<SaveFile> seven = MakeFile(7, {{"User.Data.json", "x"}});
    EXPECT_EQ(SaveCopies::LoadFromCloud("").File, nullptr); // no record
    SetCloud(*seven, 7);
    const SaveCopies::Loaded taken = SaveCopies::LoadFromCloud("");
    ASSERT_NE(taken.File, nullptr);
    EXPECT_EQ(taken.File->Header.ServerSaveTime, 77);
    SetCloud(*seven, 8);
    EXPECT_EQ(SaveCopies::LoadFromCloud("").File, nullptr);
    EXPECT_TRUE(Log.Has("CloudSave: invalid cloud save"));
    // "AAAA" is valid Base64 for three zero bytes, so the text decodes but is no save file, and
    // the failure is Damaged.
    Services->Record = Ostrel::Game::CloudUserRecord{"AAAA", 7, 0};
    EXPECT_EQ(SaveCopies::LoadFromCloud("").Failure, CopyFailure::Damaged);
    EXPECT_TRUE(Log.Has("CloudSave: Save is broken"));
    // Puts a good record back, so that the null below can come from the switch alone.
    SetCloud(*seven, 7);
    SaveCopies::UseCloudSave = false;
    EXPECT_EQ(SaveCopies::LoadFromCloud("").File, nullptr);
}

// The reference situations: which copies are offered, in which order.
struct OrderCase
{
    // Becomes the suffix of the test's name, so it must be unique and hold letters, digits or
    // underscores.
    const char* Name;
    // List the highest counter first: the test compares the front entry with the reported LocalSC.
    std::vector<uint64_t> Local;
    std::vector<uint64_t> Damaged; // local counters whose file is damaged
    uint64_t Cloud;                // 0: none
    uint64_t Prefs;                // 0: none
    uint64_t LastGood;             // 0: none
    // Source and counter of each offered copy, in order.
    std::vector<std::pair<std::string, uint64_t>> Expected;
};

// SaveCopiesTest already brings the test base class, so WithParamInterface adds just the
// parameter.
class CandidateOrderTest : public SaveCopiesTest, public testing::WithParamInterface<OrderCase>
{
};

TEST_P(CandidateOrderTest, OffersTheCopiesInTheirOrder)
{
    const OrderCase& c = GetParam();
    Ostrel::Shared::FileStorage folder = Folder();
    for (const uint64_t counter : c.Local)
    {
        const std::string name = StoreLocal(*MakeFile(counter, {{"User.Data.json", "local"}}));
        if (std::find(c.Damaged.begin(), c.Damaged.end(), counter) != c.Damaged.end())
        {
            std::vector<uint8_t> bytes = folder.ReadBytes(name);
            // The name keeps its counter, so the file is still listed and fails only when its
            // content is read. In DamagedTopFile LocalSC is therefore 4 although 3 is the first
            // save offered.
            bytes[bytes.size() - 20] ^= 0x10; // inside the last fragment's data
            folder.WriteBytes(name, bytes);
        }
    }
    if (c.Cloud != 0)
        SetCloud(*MakeFile(c.Cloud, {{"User.Data.json", "cloud"}}), c.Cloud);
    // The temporary file lives until the end of the full statement, so the raw pointer is valid
    // during the call.
    if (c.Prefs != 0)
        SetPrefs(MakeFile(c.Prefs, {{"User.Data.json", "prefs"}}).get(), int32_t(c.Prefs));
    if (c.LastGood != 0)
    {
        ASSERT_TRUE(SaveCopies::StoreAsLastGoodLoad(folder, *MakeFile(c.LastGood, {})));
    }

    // The copies must be in place before this line, since the constructor already looks at them;
    // the diagnostics tests below find its messages without calling Next.
    SaveCandidates candidates(folder, "");
    std::vector<std::pair<std::string, uint64_t>> offered;
    // Next hands over ownership of one copy per call and returns null when none is left.
    while (std::unique_ptr<SaveFile> file = candidates.Next())
        offered.emplace_back(file->Source, file->SaveCounter());
    EXPECT_EQ(offered, c.Expected);
    // The message comes once, when copies were offered and all were used up. With nothing to offer
    // from the start, as in the case Nothing, it must not appear.
    EXPECT_EQ(Log.Count("Something really bed heppened. We were not able to load from any file !!!"),
              c.Expected.empty() ? 0 : 1);
    EXPECT_EQ(candidates.Report().LocalSC, c.Local.empty() ? 0 : int64_t(c.Local.front()));
    EXPECT_EQ(candidates.Report().CloudSC, int64_t(c.Cloud));
    EXPECT_EQ(candidates.Report().PPrefSC, int64_t(c.Prefs));
    // Equals the preference counter here because SetPrefs was given the same number for the file
    // and the stored counter.
    EXPECT_EQ(candidates.Report().ExpectedSC, int64_t(c.Prefs));
    EXPECT_EQ(candidates.Report().LastGoodLoadExist, c.LastGood != 0);
    // A damaged local file is skipped without being reported as another kind of failure.
    EXPECT_FALSE(candidates.OtherFailure().has_value());
}

// At equal counters the cloud goes first, then local, then preferences, as with 12 in the first
// case. A preference or cloud copy older than the best copy may be left out: cloud 9 is not
// offered beside local 12, nor preferences 5 beside cloud 7. Cloud 5 still follows preferences 7
// when there is no local save. The last good load closes the list whatever its counter.
INSTANTIATE_TEST_SUITE_P(
    ReferenceOrders, CandidateOrderTest,
    testing::Values(OrderCase{"CloudAndPrefsEqualTheTop",
                              {12, 11, 10},
                              {},
                              12,
                              12,
                              9,
                              {{"cloud save", 12},
                               {"local save", 12},
                               {"playerprefs", 12},
                               {"local save", 11},
                               {"local save", 10},
                               {"last good load", 9}}},
                    OrderCase{"YoungerPrefsOlderCloud",
                              {12, 11, 10},
                              {},
                              9,
                              13,
                              9,
                              {{"playerprefs", 13},
                               {"local save", 12},
                               {"local save", 11},
                               {"local save", 10},
                               {"last good load", 9}}},
                    OrderCase{"NoLocalYoungerPrefs",
                              {},
                              {},
                              5,
                              7,
                              4,
                              {{"playerprefs", 7}, {"cloud save", 5}, {"last good load", 4}}},
                    OrderCase{
                        "NoLocalOlderPrefs", {}, {}, 7, 5, 4, {{"cloud save", 7}, {"last good load", 4}}},
                    OrderCase{"DamagedTopFile", {4, 3}, {4}, 2, 0, 0, {{"local save", 3}}},
                    OrderCase{"Nothing", {}, {}, 0, 0, 0, {}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.Name); });

TEST_F(SaveCopiesTest, TheDiagnosticsNameWhatIsMissing)
{
    StoreLocal(*MakeFile(12, {}));
    SetPrefs(MakeFile(13, {}).get(), 13);
    // An empty cloud is worth an error only when the service is ready; the next test leaves this
    // unset and expects no such message.
    Services->Ready = true;
    SaveCandidates candidates(Folder(), "");
    // Taken straight after construction, so these errors come from gathering the copies and not
    // from trying them.
    const std::vector<std::string> errors = Log.Errors();
    for (const char* message : {"Cloud Save data are empty", "topSaveCounter: 12 != expectedSaveCounter: 13",
                                "Last successfull load file is missing"})
        EXPECT_NE(std::find(errors.begin(), errors.end(), message), errors.end()) << message;
    // The preference copy exists with counter 13, so it is reported as younger than local save 12
    // and not as missing.
    EXPECT_FALSE(Log.Has("Player prefs save file is missing"));
    EXPECT_FALSE(Log.Has("Last save file is missing"));
    EXPECT_TRUE(Log.Has("Player prefs save is younger then topmost save"));
}

// Local and preference counters agree at 12 and Ready is left as the fixture sets it, so the
// lacking cloud record is no news.
TEST_F(SaveCopiesTest, AnOfflineGameDoesNotMissItsCloudCopy)
{
    StoreLocal(*MakeFile(12, {}));
    SetPrefs(MakeFile(12, {}).get(), 12);
    SaveCandidates candidates(Folder(), "");
    EXPECT_FALSE(Log.Has("Cloud Save data are empty"));
}

} // namespace
