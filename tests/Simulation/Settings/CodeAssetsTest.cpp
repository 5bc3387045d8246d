// The pictures, sounds and texts that the game's code names exist in the shipped data, as the
// settings' own are checked beside: every "Art/..." and "Audio/..." path written in the sources
// names a file under data/ (or begins the names the code completes, as "Art/Ships/Brig" of
// "Art/Ships/Brig_Hull"), and every id of a feature's text-id table has an English and a German
// text (a table's "...Base" and "...Step" are the numbers it counts ids from).
#include "Utils/TextDatabase.h"
#include "Utils/TextDatabaseDataProvider_Local.h"
#include "engine/Core/AtomicFile.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Ostrel::Shared::GameLanguage;
using Ostrel::Shared::TextDatabase;
using Provider = Ostrel::Shared::TextDatabaseDataProvider_Local;
using testing::IsEmpty;

const fs::path SourceRoot = fs::path(MARIGOLD_FIXTURES_DIR).parent_path().parent_path();

std::string ReadFile(const fs::path& file)
{
    return Engine::AtomicFile::ReadAll(file).value_or(std::string());
}

// Every source file of the game: src/ and app/.
std::vector<fs::path> Sources()
{
    std::vector<fs::path> files;
    for (const char* folder : {"src", "app"})
    {
        for (const auto& entry : fs::recursive_directory_iterator(SourceRoot / folder))
        {
            const fs::path& path = entry.path();
            if (entry.is_regular_file() && (path.extension() == ".cpp" || path.extension() == ".h"))
                files.push_back(path);
        }
    }
    return files;
}

std::string Relative(const fs::path& file)
{
    return fs::relative(file, SourceRoot).string();
}

// Whether a resource of the path's folder begins with it: the code completes the name ("Brig" of
// "Brig_Hull", "DockArt_0" of "DockArt_01").
bool BeginsAName(const std::string& path)
{
    const std::string folder = path.substr(0, path.rfind('/'));
    for (const std::string& resource : Engine::Resources::List(folder))
    {
        if (resource.size() > path.size() && resource.starts_with(path))
            return true;
    }
    return false;
}

class CodeAssetsTest : public TestSupport::GlobalsFixture
{
};

TEST_F(CodeAssetsTest, EveryPictureAndSoundTheCodeNamesExists)
{
    const std::regex literal(R"re("((?:Art|Audio)/[A-Za-z0-9_/.-]+)")re");
    std::set<std::string> missing;
    size_t named = 0;
    for (const fs::path& file : Sources())
    {
        const std::string text = ReadFile(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator();
             ++it)
        {
            const std::string path = (*it)[1].str();
            ++named;
            // A folder named whole ("Art/Ships/") is a prefix the code completes.
            if (path.ends_with('/') || Engine::Resources::Exists(path) || BeginsAName(path))
                continue;
            missing.insert(Relative(file) + ": " + path);
        }
    }
    EXPECT_GT(named, 100u) << "the sources were not found under " << SourceRoot;
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(CodeAssetsTest, EveryIdOfAFeaturesTextTableHasAnEnglishAndAGermanText)
{
    TextDatabase::TextMap english;
    TextDatabase::TextMap german;
    ASSERT_TRUE(Provider().GetTexts(GameLanguage::English, false, english));
    ASSERT_TRUE(Provider().GetTexts(GameLanguage::German, false, german));
    const std::regex id(R"re(static constexpr int32_t (\w+) = (\d+);)re");
    std::vector<std::string> missing;
    size_t tables = 0;
    for (const fs::path& file : Sources())
    {
        if (!file.filename().string().ends_with("TextIds.h"))
            continue;
        ++tables;
        const std::string text = ReadFile(file);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it)
        {
            const std::string name = (*it)[1].str();
            if (name.ends_with("Base") || name.ends_with("Step"))
                continue;
            const int32_t value = std::stoi((*it)[2].str());
            for (const auto& [language, table] :
                 {std::pair{"English", &english}, std::pair{"German", &german}})
            {
                if (!table->contains(value))
                    missing.push_back(Relative(file) + ": " + name + " " + std::to_string(value) +
                                      " has no " + language + " text");
            }
        }
    }
    EXPECT_GT(tables, 0u);
    EXPECT_THAT(missing, IsEmpty());
}

} // namespace
