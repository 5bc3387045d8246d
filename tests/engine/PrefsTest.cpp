/*
 * Checks that the preference store keeps its values across runs, falls back to defaults, and
 * recovers from half-written or damaged files. SetUp points the data folder at a temporary
 * directory, so the tests read and write real files there. A new run is played inside one process:
 * Restart saves and drops what is in memory, and the next read sees only what reached the disk.
 * Tests that plant a file themselves call Reset afterwards for the same reason. Logged errors are
 * captured and checked next to the values.
 */
#include "engine/Core/Prefs.h"
#include "EngineFixture.h"

#include "engine/Core/AtomicFile.h"
#include "engine/Core/Debug.h"
#include "engine/Core/Paths.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

using Engine::Prefs;
namespace fs = std::filesystem;

namespace
{
class PrefsTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        Engine::Paths::SetDataDirOverride(m_Dir.Path());
    }

    // Saves, forgets everything in memory and reads the file again, as a new run would.
    static void Restart()
    {
        // A failed ASSERT returns from this helper only: Reset is then skipped, and the calling
        // test goes on with its values still in memory.
        ASSERT_TRUE(Prefs::Save());
        Prefs::Reset();
    }

    static void WriteFile(const fs::path& file, const std::string& content)
    {
        // Binary mode writes the bytes as given; text mode on Windows would turn \n into \r\n. The
        // temporary stream closes at the end of the statement, so the file is complete when the
        // caller goes on.
        std::ofstream(file, std::ios::binary) << content;
    }

    const std::vector<std::string>& Errors() const { return m_Errors.Lines(); }

    TestSupport::TempDir m_Dir;
    EngineTests::LogCapture m_Errors{Engine::LogType::Error};
};

TEST_F(PrefsTest, ValuesSurviveARestart)
{
    const std::string awkward = "tab\there\nnew line \\ back\\slash \xc3\xa9 \r end";
    Prefs::SetInt("Int.Min", std::numeric_limits<int32_t>::min());
    Prefs::SetInt("Int.Max", std::numeric_limits<int32_t>::max());
    Prefs::SetFloat("Float.Tenth", 0.1f);
    // 1e-38 lies below the smallest normal float, about 1.18e-38, so this also needs subnormal
    // values to survive the trip through the file exactly.
    Prefs::SetFloat("Float.Tiny", 1e-38f);
    Prefs::SetFloat("Float.NegZero", -0.0f);
    Prefs::SetString("String", awkward);
    Prefs::SetString(awkward, "key with specials");
    Prefs::SetString("Empty", "");
    Restart();
    EXPECT_EQ(Prefs::GetInt("Int.Min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Prefs::GetInt("Int.Max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Prefs::GetFloat("Float.Tenth"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("Float.Tiny"), 1e-38f);
    // -0.0f == 0.0f is true, so a plain comparison would miss a lost sign.
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("Float.NegZero")));
    EXPECT_EQ(Prefs::GetString("String"), awkward);
    EXPECT_EQ(Prefs::GetString(awkward), "key with specials");
    EXPECT_TRUE(Prefs::HasKey("Empty"));
    // The non-empty default tells a stored empty string from a missing key, which would give
    // "default" here.
    EXPECT_EQ(Prefs::GetString("Empty", "default"), "");
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(fs::exists(Prefs::FilePath().string() + ".temp")) << "the temporary file was renamed";
}

TEST_F(PrefsTest, MissingKeyOrOtherTypeGivesTheDefault)
{
    Prefs::SetInt("Number", 5);
    Prefs::SetString("Text", "5");
    EXPECT_EQ(Prefs::GetInt("Missing", -3), -3);
    // The key exists but holds an int, and values are not converted: the result is the default
    // 2.5, not 5.0. In the same way the text "5" below is not read as a number.
    EXPECT_EQ(Prefs::GetFloat("Number", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("Number", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("Text", 9), 9);
    Prefs::SetFloat("Number", 1.5f); // a new type replaces the old value
    EXPECT_EQ(Prefs::GetInt("Number", 0), 0);
    EXPECT_EQ(Prefs::GetFloat("Number"), 1.5f);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllAreSaved)
{
    Prefs::SetInt("A", 1);
    Prefs::SetInt("B", 2);
    Restart();
    Prefs::DeleteKey("A");
    EXPECT_FALSE(Prefs::HasKey("A"));
    // The deletion has to reach the file as well: a save that merely added or updated keys would
    // bring A back.
    Restart();
    EXPECT_FALSE(Prefs::HasKey("A"));
    EXPECT_EQ(Prefs::GetInt("B"), 2);
    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("B"));
}

TEST_F(PrefsTest, UnsavedChangesAreLostOnRestart)
{
    Prefs::SetInt("Kept", 1);
    Restart();
    Prefs::SetInt("Kept", 2);
    Prefs::SetInt("Unsaved", 3);
    // Reset without Save, unlike Restart: Kept falls back to the 1 on disk.
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("Kept"), 1);
    EXPECT_FALSE(Prefs::HasKey("Unsaved"));
}

TEST_F(PrefsTest, LeftoverTemporaryFileIsHarmless)
{
    Prefs::SetInt("A", 1);
    Restart();
    WriteFile(Prefs::FilePath().string() + ".temp", "half written");
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    Prefs::SetInt("A", 2);
    Restart();
    EXPECT_EQ(Prefs::GetInt("A"), 2);
}

TEST_F(PrefsTest, SaveFailureIsReportedAndKeepsTheValues)
{
    // A plain file where the data folder should be: nothing can be created beneath it, so the save
    // fails whatever rights the process has.
    const fs::path blocked = m_Dir.Path() / "not-a-folder";
    WriteFile(blocked, "x");
    Engine::Paths::SetDataDirOverride(blocked);
    Prefs::Reset();
    Prefs::SetInt("A", 1);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(Errors().empty());
    EXPECT_EQ(Prefs::GetInt("A"), 1);
}

// Each kind of damage: the store starts empty, logs an error, keeps the damaged bytes, and the
// next save writes a sound file again.
struct Damage
{
    const char* name;
    std::string (*damage)(const std::string& good);
};

class DamagedPrefsTest : public PrefsTest, public ::testing::WithParamInterface<Damage>
{
};

TEST_P(DamagedPrefsTest, StartsEmptyAndKeepsACopy)
{
    Prefs::SetInt("Coins", 100);
    Prefs::SetString("Name", "Captain");
    Restart();
    const std::string good = *Engine::AtomicFile::ReadAll(Prefs::FilePath());
    const std::string damaged = GetParam().damage(good);
    WriteFile(Prefs::FilePath(), damaged);
    Prefs::Reset();

    EXPECT_FALSE(Prefs::HasKey("Coins"));
    EXPECT_FALSE(Prefs::HasKey("Name"));
    // Two lookups but one error: the damage is reported once for the file, not once per access.
    // ASSERT, because the next line indexes the list.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("damaged"), std::string::npos);
    const fs::path copy = Prefs::FilePath().string() + ".damaged";
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(*Engine::AtomicFile::ReadAll(copy), damaged);

    Prefs::SetInt("Coins", 5);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Coins"), 5);
    EXPECT_EQ(Errors().size(), 1u);

    WriteFile(Prefs::FilePath(), damaged);
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    EXPECT_TRUE(fs::exists(Prefs::FilePath().string() + ".damaged-2"))
        << "an earlier copy is not overwritten";
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedPrefsTest,
    ::testing::Values(
        Damage{"Empty", [](const std::string&) { return std::string(); }},
        Damage{"Garbage", [](const std::string&) { return std::string("\x01\x02 not prefs at all"); }},
        Damage{"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        Damage{"FlippedByte",
               [](const std::string& good)
               {
                   std::string bad = good;
                   // The first "100" becomes "900", still a well-formed number, so the syntax
                   // alone does not give this damage away.
                   bad[bad.find("100")] = '9';
                   return bad;
               }},
        Damage{"ChecksumOnly", [](const std::string& good) { return good.substr(good.rfind("checksum")); }},
        Damage{"MissingChecksum",
               [](const std::string& good) { return good.substr(0, good.rfind("checksum")); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });
} // namespace
