/*
 * Checks how resources are found by paths without an extension, and how object templates are built
 * on demand. Resources is used through static calls, so SetUp points it at the temporary folder of
 * the current test. The file tests first create what they need with Write and then query
 * Resources. The template test needs no files: it registers a builder and follows the result
 * through the events that its Probe records.
 */
#include "EngineFixture.h"

#include "engine/Core/Resources.h"
#include "support/TempDir.h"

#include <fstream>

using namespace EngineTests;
using Engine::Resources;
namespace fs = std::filesystem;

namespace
{
class ResourcesTest : public EngineFixture
{
protected:
    // GoogleTest makes a new fixture object for each test, so m_Dir differs from test to test and
    // the data folder has to be set again here.
    void SetUp() override
    {
        EngineFixture::SetUp();
        Resources::SetDataDir(m_Dir.Path());
    }

    // Creates the parent folders first, since an ofstream does not make them. Binary mode keeps
    // the bytes as given, and the temporary stream closes at the end of its statement, so the
    // content is on disk before a lookup reads it.
    void Write(const std::string& relative, const std::string& content)
    {
        const fs::path file = m_Dir.Path() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    TestSupport::TempDir m_Dir;
};

TEST_F(ResourcesTest, FindsTheExtension)
{
    Write("Settings/Settings_Generic.json", "{\"a\":1}");
    // This name has two dots. Just the last part, ".txt", counts as the extension, so callers ask
    // for "Texts/English.eng".
    Write("Texts/English.eng.txt", "1 Hello");
    Write("BuildInfo.json", "{}");
    EXPECT_EQ(Resources::LoadText("Settings/Settings_Generic"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("Texts/English.eng"), "1 Hello");
    EXPECT_EQ(Resources::FindFile("BuildInfo"), m_Dir.Path() / "BuildInfo.json");
    EXPECT_FALSE(Resources::LoadText("Settings/Settings_Generic.json"))
        << "callers do not write the extension";
    EXPECT_FALSE(Resources::LoadText("Settings/Missing"));
    EXPECT_FALSE(Resources::LoadText("Nowhere/Settings_Generic"));
}

// Neither creation order nor plain name order explains the first result: "Item.png" is written
// first and sorts before "Item.txt", yet the JSON file wins. Folder B has no JSON or text file, so
// the name decides and "Item.bytes" comes before "Item.zz" although it was written later.
TEST_F(ResourcesTest, JsonWinsThenTextThenByName)
{
    Write("A/Item.png", "png");
    Write("A/Item.txt", "txt");
    Write("A/Item.json", "json");
    Write("B/Item.zz", "zz");
    Write("B/Item.bytes", "bytes");
    EXPECT_EQ(Resources::LoadText("A/Item"), "json");
    EXPECT_EQ(Resources::LoadText("B/Item"), "bytes");
}

TEST_F(ResourcesTest, BytesAreExact)
{
    // The length is passed explicitly because the literal starts with a zero byte, at which the
    // plain string constructor would stop.
    Write("Art/Blob.bin", std::string("\x00\xff\x10", 3));
    const auto bytes = Resources::LoadBytes("Art/Blob");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{0x00, 0xff, 0x10}));
}

TEST_F(ResourcesTest, UnsafePathsFindNothing)
{
    Write("inside/Secret.json", "x");
    // The file really exists beside the data folder, so a lookup that followed "../" would find
    // it. For a folder named T, the file is "T-outside.json" and the path asked for is
    // "../T-outside".
    const fs::path outside =
        m_Dir.Path().parent_path() / (m_Dir.Path().filename().string() + "-outside.json");
    std::ofstream(outside) << "outside";
    const std::string escape = "../" + m_Dir.Path().filename().string() + "-outside";
    for (const std::string& path :
         {escape, std::string("/etc/passwd"), std::string("inside/../inside/Secret"),
          std::string("./inside/Secret"), std::string("inside//Secret"), std::string("inside\\Secret"),
          std::string(""), std::string("inside/")})
        EXPECT_FALSE(Resources::FindFile(path)) << path;
    // The file lies outside m_Dir, so it is removed by hand. The checks above use EXPECT, which
    // does not leave the test early, so a failed check still reaches this line.
    fs::remove(outside);
}

TEST_F(ResourcesTest, ListsAFolder)
{
    Write("Texts/English.eng.txt", "");
    Write("Texts/German.ger.txt", "");
    Write("Texts/Sub/Other.txt", "");
    // Entries keep the folder prefix and lose their last extension, the same form LoadText takes.
    // The file in Texts/Sub is left out because the listing does not descend.
    EXPECT_EQ(Resources::List("Texts"), (std::vector<std::string>{"Texts/English.eng", "Texts/German.ger"}));
    EXPECT_TRUE(Resources::List("Missing").empty());
    EXPECT_TRUE(Resources::List("../x").empty());
}

TEST_F(ResourcesTest, TemplatesAreBuiltOnceAndNeverActive)
{
    int32_t builds = 0;
    Resources::RegisterTemplate("Ships/Brig",
                                [&builds](Engine::GameObject& root)
                                {
                                    ++builds;
                                    root.AddComponent<Probe>("brig");
                                });
    EXPECT_EQ(Resources::LoadTemplate("Ships/Unknown"), nullptr);
    Engine::GameObject* brig = Resources::LoadTemplate("Ships/Brig");
    ASSERT_NE(brig, nullptr);
    // The template's root is named after the last part of its path.
    EXPECT_EQ(brig->Name(), "Brig");
    EXPECT_TRUE(brig->IsTemplate());
    EXPECT_FALSE(brig->ActiveInHierarchy());
    EXPECT_EQ(Resources::LoadTemplate("Ships/Brig"), brig);
    EXPECT_EQ(builds, 1);
    // The builder added a Probe, but no Awake or OnEnable was recorded, because the template is
    // not active.
    EXPECT_TRUE(TakeEvents().empty());

    // The copy is active at once, so its Awake and OnEnable run inside Instantiate.
    Engine::GameObject* copy = Engine::GameObject::Instantiate(*brig);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"brig.Awake", "brig.OnEnable"}));
    Resources::UnloadTemplate("Ships/Brig");
    EXPECT_NE(copy->GetComponent<Probe>(), nullptr) << "copies outlive their template";
    // Unloading drops the built template but keeps its registered builder, so this call builds
    // again and the count goes from 1 to 2.
    Resources::LoadTemplate("Ships/Brig");
    EXPECT_EQ(builds, 2);
}
} // namespace
