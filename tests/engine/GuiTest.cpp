/*
 * Checks labels, toggles and material properties through their state alone, without drawing
 * anything. The label tests read dirty flags and walk the labels held in memory, the toggle test
 * collects the values its change event reports, and the last test compares property ids and copies
 * a material. That last one uses no fixture, while the others run on the engine fixture and its
 * frames.
 */
#include "engine/Gui/Label.h"
#include "engine/Gui/MeshText.h"
#include "engine/Gui/Toggle.h"
#include "engine/Render/Material.h"

#include "EngineFixture.h"

#include <set>

namespace
{

using EngineTests::EngineFixture;

class GuiTest : public EngineFixture
{
};

TEST_F(GuiTest, TextChangesMarkTheLabelDirty)
{
    auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::Label>();
    // Drops whatever flags creation left, so that each check sees only the effect of the call just
    // before it.
    label->ClearDirty();
    label->SetText("");
    EXPECT_FALSE(label->VerticesDirty()) << "the same text";
    label->SetText("Hello");
    EXPECT_TRUE(label->VerticesDirty());
    EXPECT_TRUE(label->LayoutDirty());
    label->ClearDirty();
    label->SetColor(Engine::Color::Red());
    EXPECT_TRUE(label->VerticesDirty());
    // A colour changes the vertices but not the text's size, so no layout pass is asked for.
    EXPECT_FALSE(label->LayoutDirty());
}

TEST_F(GuiTest, EveryTextInMemoryIsVisitedUntilDestroyed)
{
    const auto count = []
    {
        size_t labels = 0;
        Engine::Label::ForEachInMemory([&](auto&) { ++labels; });
        return labels;
    };
    // Counted first so that the checks rest on differences, not on how many labels exist already.
    const size_t before = count();
    std::unique_ptr<Engine::GameObject> prefab = Engine::GameObject::CreateTemplate("Prefab");
    prefab->AddComponent<Engine::Label>();
    Engine::GameObject* copy = Engine::GameObject::Instantiate(*prefab);
    Engine::GameObject::Create("Mesh")->AddComponent<Engine::MeshText>();
    EXPECT_EQ(count(), before + 2) << "the template and its copy; the text mesh is another kind";
    Engine::Object::Destroy(copy);
    // Destroy takes effect at the end of a frame; the template is still owned by its pointer and
    // stays counted.
    Frame();
    EXPECT_EQ(count(), before + 1);
}

TEST_F(GuiTest, ToggleSwitchesOnClickWhileInteractable)
{
    auto* toggle = Engine::GameObject::Create("Toggle")->AddComponent<Engine::Toggle>();
    std::vector<bool> changes;
    toggle->OnValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Engine::PointerEventData pointer;
    // The click turns the toggle on and the submit turns it off again; the second click, made
    // while it isn't interactable, must add nothing.
    toggle->OnPointerClick(pointer);
    toggle->OnSubmit();
    toggle->SetInteractable(false);
    toggle->OnPointerClick(pointer);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    toggle->SetIsOn(false);
    EXPECT_EQ(changes.size(), 2u) << "no event without a change";
}

TEST(RenderTest, PropertyIdsAreStableAndDistinct)
{
    // Being constexpr, this id is computed at compile time, and it must match the one computed
    // from a string at run time.
    constexpr int32_t fade = Engine::Shader::PropertyToID("_MaskChannel_Fade_1");
    EXPECT_EQ(fade, Engine::Shader::PropertyToID(std::string("_MaskChannel_Fade_1")));
    std::set<int32_t> ids;
    for (const char* name :
         {"_MaskChannel_Fade_1", "_MaskChannel_Fade_2", "_ColorHSV_Hue_1", "_ColorHSV_Hue_2",
          "_ColorHSV_Saturation_1", "_ColorHSV_Brightness_1", "_Color", "_MainTex"})
        ids.insert(Engine::Shader::PropertyToID(name));
    EXPECT_EQ(ids.size(), 8u);
    Engine::Material material;
    material.SetFloat("_Color", 0.5f);
    // The copy has its own values: writing 1 to it leaves 0.5 in the first material.
    Engine::Material copy(material);
    copy.SetFloat("_Color", 1.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Color"), 0.5f);
    EXPECT_FALSE(material.HasProperty(Engine::Shader::PropertyToID("_MainTex")));
    // Reading a property that was never set gives 0 rather than failing.
    EXPECT_FLOAT_EQ(material.GetFloat("_MainTex"), 0.0f);
}

} // namespace
