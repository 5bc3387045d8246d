#include "Shared/Paths.h"
#include "app/GameFolders.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using Ostrel::Shared::Paths;
namespace fs = std::filesystem;

namespace
{
// Sets environment variables for one test and restores them afterwards.
class PathsTest : public TestSupport::GlobalsFixture
{
protected:
    void TearDown() override
    {
        for (const auto& [name, value] : m_Saved)
        {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        App::ApplyGameFolders();
        GlobalsFixture::TearDown();
    }

    void SetEnv(const std::string& name, const char* value)
    {
        const char* old = std::getenv(name.c_str());
        m_Saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
        Paths::Reset();
    }

    // Only a home folder: no XDG folders and no data folder variable of that name.
    void HomeOnly(const fs::path& home, const std::string& dataDirVariable)
    {
        SetEnv("HOME", home.c_str());
        SetEnv("XDG_DATA_HOME", nullptr);
        SetEnv("XDG_CACHE_HOME", nullptr);
        SetEnv(dataDirVariable, nullptr);
    }

    TestSupport::TempDir m_Dir;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

TEST_F(PathsTest, FlagBeatsEnvironmentBeatsXdgBeatsHome)
{
    const fs::path root = m_Dir.Path();
    HomeOnly(root / "home", "MARIGOLD_DATA_DIR");
    EXPECT_EQ(Paths::PersistentDataPath(), root / "home/.local/share/marigold");
    EXPECT_EQ(Paths::TemporaryCachePath(), root / "home/.cache/marigold");
    EXPECT_TRUE(fs::is_directory(root / "home/.local/share/marigold")) << "made on first use";

    SetEnv("XDG_DATA_HOME", (root / "xdg").c_str());
    SetEnv("XDG_CACHE_HOME", (root / "xdgcache").c_str());
    EXPECT_EQ(Paths::PersistentDataPath(), root / "xdg/marigold");
    EXPECT_EQ(Paths::TemporaryCachePath(), root / "xdgcache/marigold");

    SetEnv("MARIGOLD_DATA_DIR", (root / "env").c_str());
    EXPECT_EQ(Paths::PersistentDataPath(), root / "env");
    EXPECT_EQ(Paths::TemporaryCachePath(), root / "env/Cache");

    Paths::SetDataDirOverride(root / "flag");
    EXPECT_EQ(Paths::PersistentDataPath(), root / "flag");
    EXPECT_EQ(Paths::TemporaryCachePath(), root / "flag/Cache");
    Paths::SetDataDirOverride({});
    EXPECT_EQ(Paths::PersistentDataPath(), root / "env");
}

TEST_F(PathsTest, RelativeXdgValueIsIgnored)
{
    SetEnv("MARIGOLD_DATA_DIR", nullptr);
    SetEnv("HOME", m_Dir.Path().c_str());
    SetEnv("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(Paths::PersistentDataPath(), m_Dir.Path() / ".local/share/marigold");
}

TEST_F(PathsTest, TheAppNamesTheFolderAndTheVariable)
{
    const fs::path root = m_Dir.Path();
    HomeOnly(root / "home", "OTHERGAME_DATA_DIR");
    Paths::SetGameFolder("othergame", "OTHERGAME_DATA_DIR");
    EXPECT_EQ(Paths::PersistentDataPath(), root / "home/.local/share/othergame");
    EXPECT_EQ(Paths::TemporaryCachePath(), root / "home/.cache/othergame");

    SetEnv("OTHERGAME_DATA_DIR", (root / "env").c_str());
    EXPECT_EQ(Paths::PersistentDataPath(), root / "env");
    Paths::Reset();
    EXPECT_EQ(Paths::PersistentDataPath(), root / "env") << "the game's names outlive a reset";

    Paths::SetGameFolder("othergame", "");
    EXPECT_EQ(Paths::PersistentDataPath(), root / "home/.local/share/othergame")
        << "without a variable none is read";
}
} // namespace
