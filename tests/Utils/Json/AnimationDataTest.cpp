// The engine's animation assets as JSON read with the object mapper: the shipped files under
// data/Anim/ and the errors of broken ones.
#include "Utils/Json/AnimationData.h"

#include "engine/Anim/AnimationAssets.h"
#include "engine/Anim/Animator.h"
#include "engine/Core/Resources.h"
#include "engine/EngineFixture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace
{

using Ostrel::Shared::Json::AnimationData;

// Installs AnimationData once the engine fixture is up, then runs one frame, so each test starts
// with a running engine that can load clips and controllers by path.
class AnimationDataTest : public EngineTests::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        AnimationData::Install();
        Frame();
    }
};

TEST_F(AnimationDataTest, EveryShippedAssetReadsAndPassesItsChecks)
{
    // Has to exist before the first load, as the last check wants no error logged by any of them.
    EngineTests::LogCapture errors(Engine::LogType::Error);
    const std::filesystem::path root = Engine::Resources::DataDir() / "Anim";
    int32_t assets = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        if (entry.path().extension() != ".json")
            continue;
        // Turns the file path into a resource path: Chest/Chest.json under the root becomes
        // "Anim/Chest/Chest". The generic form keeps forward slashes on every platform.
        std::string path =
            "Anim/" + std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        std::ifstream file(entry.path());
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(path);
        // The quoted key "Layers" anywhere in the text marks a controller, and everything else is
        // loaded as a clip. A clip that contained this key would go to the wrong loader.
        if (text.find("\"Layers\"") != std::string::npos)
            EXPECT_NE(Engine::AnimationAssets::LoadController(path), nullptr);
        else
            EXPECT_NE(Engine::AnimationAssets::LoadClip(path), nullptr);
        ++assets;
    }
    // Without a minimum, a folder with no JSON files would pass, since the loop would check
    // nothing.
    EXPECT_GE(assets, 4);
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

TEST_F(AnimationDataTest, ClipsReadTheirKeysEventsAndModesByName)
{
    // The second curve leaves out Path and has Sprites in place of Keys, so both kinds of curve
    // are read from one clip.
    const auto clip = AnimationData::ReadClip(R"({
        "Name": "Wave", "WrapMode": "PingPong",
        "Curves": [ { "Path": "Hand", "Property": "LocalEulerAngles", "Interpolation": "Constant",
                      "Keys": [ { "Time": 0, "Value": [0, 0, 10] }, { "Time": 0.5, "Value": [0, 0, -10] } ] },
                    { "Property": "Sprite", "Sprites": [ { "Time": 0.25, "Sprite": "Art/Hand" } ] } ],
        "Events": [ { "Time": 0.5, "FunctionName": "Flip", "IntParameter": 3, "StringParameter": "x" } ] })");
    // Prepare reports problems as text, and an empty text means success. The lines below index
    // into the curves, so the test stops here on a failure.
    ASSERT_EQ(clip->Prepare(), "");
    EXPECT_EQ(clip->Wrap, Engine::WrapMode::PingPong);
    ASSERT_EQ(clip->Curves.size(), 2u);
    EXPECT_EQ(clip->Curves[0].Path, "Hand");
    EXPECT_EQ(clip->Curves[0].Interpolation, Engine::CurveInterpolation::Constant);
    EXPECT_EQ(clip->Curves[0].Keys[1].Value, (std::vector<float>{0.0f, 0.0f, -10.0f}));
    EXPECT_EQ(clip->Curves[1].Sprites[0].Sprite, "Art/Hand");
    EXPECT_EQ(clip->Events[0].IntParameter, 3);
    EXPECT_EQ(clip->Events[0].StringParameter, "x");
    // The last key and the event both lie at 0.5, after the sprite at 0.25.
    EXPECT_FLOAT_EQ(clip->Duration(), 0.5f);
}

TEST_F(AnimationDataTest, TheChestArrivesFloatsAndOpens)
{
    auto* chest = Engine::GameObject::Create("Chest")->AddComponent<Engine::Animator>(
        Engine::AnimationAssets::LoadController("Anim/Chest/Chest"));
    Frame(0.1);
    EXPECT_EQ(chest->CurrentStateName(), "Chest_Idle_Start");
    EXPECT_GT(chest->GetTransform().LocalPosition().y, 0.0f) << "dropping in from above";
    chest->SetBool("Start", true);
    // Six steps of 0.1 give the state machine about 0.6 seconds to leave the start state after the
    // flag is set.
    Frames(6, 0.1);
    EXPECT_EQ(chest->CurrentStateName(), "Chest_Idle");
    chest->SetBool("End", true);
    Frames(2, 0.1);
    EXPECT_EQ(chest->CurrentStateName(), "Chest_End");
    Frames(5, 0.1);
    EXPECT_FLOAT_EQ(chest->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(AnimationDataTest, BrokenFilesGiveAClearErrorAndNothing)
{
    TestSupport::TempDir data;
    // From here on "Anim/NotJson" resolves inside the temporary folder, where write() puts its
    // files.
    Engine::Resources::SetDataDir(data.Path());
    const auto write = [&](const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(data.Path() / "Anim");
        std::ofstream(data.Path() / "Anim" / (name + ".json")) << text;
    };
    // Each file breaks at a different stage: text cut off after a key, an unknown mode name, one
    // number where a scale needs three, and a transition to state B when only A exists.
    write("NotJson", "{ \"Name\": ");
    write("BadMode", R"({ "WrapMode": "Bounce" })");
    write("ShortKey",
          R"({ "Curves": [ { "Property": "LocalScale", "Keys": [ { "Time": 0, "Value": [1] } ] } ] })");
    write("NoTarget", R"({ "Layers": [ { "States": [ { "Name": "A" } ],
                          "Transitions": [ { "From": "A", "To": "B", "HasExitTime": true } ] } ] })");
    EngineTests::LogCapture errors(Engine::LogType::Error);
    EXPECT_EQ(Engine::AnimationAssets::LoadClip("Anim/NotJson"), nullptr);
    EXPECT_EQ(Engine::AnimationAssets::LoadClip("Anim/BadMode"), nullptr);
    EXPECT_EQ(Engine::AnimationAssets::LoadClip("Anim/ShortKey"), nullptr);
    EXPECT_EQ(Engine::AnimationAssets::LoadController("Anim/NoTarget"), nullptr);
    // Four loads must log exactly one error each, because the indices below rely on load order: 2
    // is ShortKey and 3 is NoTarget. Stopping here also keeps them within bounds.
    ASSERT_EQ(errors.Lines().size(), 4u);
    EXPECT_NE(errors.Lines()[2].find("each key needs 3 value(s)"), std::string::npos) << errors.Lines()[2];
    EXPECT_NE(errors.Lines()[3].find("no such target state"), std::string::npos) << errors.Lines()[3];
}

} // namespace
