// Every picture a shipped settings file names exists under data/, except the pictures of features
// that are not built yet: those are listed, grouped by the feature that will draw them, in
// tests/fixtures/settings/pending-pictures.json. The list stays true: a pending picture must still
// be named by a settings file, lie in its feature's folder and not exist yet, so the list shrinks
// as the features land. What the running game shows today is never pending.
#include "Shared/Json/Data.h"
#include "engine/Core/Resources.h"
#include "support/Globals.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Ostrel::Shared::Json::Data;
using testing::IsEmpty;

// Picture names are resource paths under data/Art.
bool IsPicture(const std::string& text)
{
    return text.starts_with("Art/");
}

void CollectPictures(Data& value, std::set<std::string>& pictures)
{
    switch (value.JsonType())
    {
    case Ostrel::Shared::Json::EType::Object:
        for (auto& member : value)
        {
            if (member.Value)
                CollectPictures(*member.Value, pictures);
        }
        break;
    case Ostrel::Shared::Json::EType::Array:
        for (auto& element : value.EnsureArray())
        {
            if (element)
                CollectPictures(*element, pictures);
        }
        break;
    case Ostrel::Shared::Json::EType::String:
        if (IsPicture(value.AsString()))
            pictures.insert(value.AsString());
        break;
    default:
        break;
    }
}

// Every picture named by a settings file of data/Settings.
std::set<std::string> NamedPictures()
{
    std::set<std::string> pictures;
    for (const std::string& file : Engine::Resources::List("Settings"))
    {
        if (Engine::Resources::FindFile(file)->extension() != ".json")
            continue;
        const auto text = Engine::Resources::LoadText(file);
        EXPECT_TRUE(text.has_value()) << file;
        if (!text)
            continue;
        if (const auto json = Data::FromJson(*text))
            CollectPictures(*json, pictures);
    }
    return pictures;
}

struct PendingGroup
{
    std::string Folder;
    std::vector<std::string> Pictures;
};

// The pending pictures by feature.
std::map<std::string, PendingGroup> PendingPictures()
{
    const std::filesystem::path file =
        std::filesystem::path(MARIGOLD_FIXTURES_DIR) / "settings" / "pending-pictures.json";
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, PendingGroup> groups;
    const auto json = Data::FromJson(text.str());
    EXPECT_NE(json, nullptr) << file;
    if (!json)
        return groups;
    for (auto& feature : *json)
    {
        PendingGroup& group = groups[feature.Key];
        for (auto& field : *feature.Value)
        {
            if (field.Key == "folder")
                group.Folder = field.Value->AsString();
            else if (field.Key == "pictures")
            {
                for (auto& picture : field.Value->EnsureArray())
                    group.Pictures.push_back(picture->AsString());
            }
        }
    }
    return groups;
}

class SettingsPicturesTest : public TestSupport::GlobalsFixture
{
protected:
    std::set<std::string> m_Named = NamedPictures();
    std::map<std::string, PendingGroup> m_Pending = PendingPictures();
};

TEST_F(SettingsPicturesTest, EveryPictureASettingsFileNamesExistsUnlessItsFeatureIsPending)
{
    std::set<std::string> pending;
    for (const auto& [feature, group] : m_Pending)
        pending.insert(group.Pictures.begin(), group.Pictures.end());
    ASSERT_FALSE(m_Named.empty());
    std::vector<std::string> missing;
    for (const std::string& picture : m_Named)
    {
        if (!pending.contains(picture) && !Engine::Resources::Exists(picture))
            missing.push_back(picture);
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(SettingsPicturesTest, APendingPictureIsNamedNotDrawnYetAndInItsFeaturesFolder)
{
    std::vector<std::string> faults;
    std::set<std::string> seen;
    for (const auto& [feature, group] : m_Pending)
    {
        if (group.Folder.empty() || group.Pictures.empty())
            faults.push_back(feature + ": no folder or no pictures (take the feature off the list)");
        for (const std::string& picture : group.Pictures)
        {
            const std::string where = feature + " " + picture;
            if (!seen.insert(picture).second)
                faults.push_back(where + ": listed twice");
            if (!m_Named.contains(picture))
                faults.push_back(where + ": no settings file names it");
            if (Engine::Resources::Exists(picture))
                faults.push_back(where + ": exists now (take it off the list)");
            if (!picture.starts_with(group.Folder + "/"))
                faults.push_back(where + ": not in the feature's folder " + group.Folder);
        }
    }
    EXPECT_THAT(faults, IsEmpty());
}

} // namespace
