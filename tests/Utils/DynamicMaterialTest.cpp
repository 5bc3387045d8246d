/*
 * Tests the recolouring of a model through a private copy of its material. Colours are first
 * converted to the fade, hue, saturation and brightness numbers that the material stores for three
 * palette entries. Initialize puts one copy in place of the source on the model's renderers,
 * SetColors and Reset change only that copy, and Discard puts the source back.
 */
#include "Utils/DynamicMaterial.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteRenderer.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Color;
using Ostrel::DynamicMaterial;
using HSV = DynamicMaterial::HSV;

TEST(DynamicMaterialHsvTest, ColoursBecomeShaderValues)
{
    struct Case
    {
        Color Input;
        HSV Expected;
    };
    // Fade is 1 minus alpha, hue is 360 minus the usual angle, and saturation and brightness are
    // doubled. Green, at 120 degrees, becomes 240. The last case has saturation 0.5 and value 0.5,
    // so both give 1, and its alpha of 0.5 gives fade 0.5. Greys have no hue of their own and get
    // 360, the same as red.
    const Case cases[] = {
        {Color::Red(), {0.0f, 360.0f, 2.0f, 2.0f}},
        {Color::White(), {0.0f, 360.0f, 0.0f, 2.0f}},
        {Color::Black(), {0.0f, 360.0f, 0.0f, 0.0f}},
        {Color::Green(), {0.0f, 240.0f, 2.0f, 2.0f}},
        {Color::Blue(), {0.0f, 120.0f, 2.0f, 2.0f}},
        {{1.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 60.0f, 2.0f, 2.0f}},
        {{0.5f, 0.25f, 0.25f, 0.5f}, {0.5f, 360.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        const HSV hsv = HSV::FromColor(c.Input);
        EXPECT_FLOAT_EQ(hsv.Fade, c.Expected.Fade);
        EXPECT_NEAR(hsv.Hue, c.Expected.Hue, 1e-3f);
        EXPECT_FLOAT_EQ(hsv.Saturation, c.Expected.Saturation);
        EXPECT_FLOAT_EQ(hsv.Brightness, c.Expected.Brightness);
    }
    EXPECT_FLOAT_EQ(HSV::FromColor(Color::Clear()).Fade, 1.0f) << "fully transparent";
}

TEST(DynamicMaterialHsvTest, PaletteGoesToTheNumberedProperties)
{
    Engine::Material material;
    DynamicMaterial::SetColorPalette(&material, Color::Red(), Color::White(), Color::Clear());
    // The property suffix is the position in the palette, counted from 1: red writes to _1, white
    // to _2 and the clear colour to _3.
    EXPECT_FLOAT_EQ(material.GetFloat("_ColorHSV_Hue_1"), 360.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_ColorHSV_Saturation_1"), 2.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_ColorHSV_Saturation_2"), 0.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_ColorHSV_Brightness_2"), 2.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_MaskChannel_Fade_3"), 1.0f);
    HSV read[3];
    ASSERT_TRUE(DynamicMaterial::GetDefaultColorPalette(&material, read[0], read[1], read[2]));
    EXPECT_EQ(read[0], HSV::FromColor(Color::Red()));
    EXPECT_EQ(read[2], HSV::FromColor(Color::Clear()));
    EXPECT_FALSE(DynamicMaterial::GetDefaultColorPalette(nullptr, read[0], read[1], read[2]));
    // A failed read also clears its outputs: read[0] held red's values before the call and now
    // equals a default HSV.
    EXPECT_EQ(read[0], HSV{});
    DynamicMaterial::SetColorPalette(nullptr, Color::Red(), Color::Red(), Color::Red()); // nothing happens
}

// A model with a hull renderer (source material and another one) and an inactive sail renderer.
class DynamicMaterialTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        DynamicMaterial::SetColorPalette(&m_Source, Color::Blue(), Color::Green(), Color::White());
        Engine::GameObject* model = Engine::GameObject::Create("Model");
        m_Hull =
            model->AddComponent<Engine::SpriteRenderer>(std::vector<Engine::Material*>{&m_Source, &m_Other});
        Engine::GameObject* sail = Engine::GameObject::Create("Sail", &model->GetTransform());
        // The sail is switched off so that a renderer search that skips inactive objects would
        // miss it.
        sail->SetActive(false);
        m_Sail = sail->AddComponent<Engine::SpriteRenderer>(std::vector<Engine::Material*>{&m_Source});
        m_Model = &model->GetTransform();
    }

    // The renderers hold plain pointers to these two materials, which the fixture owns.
    Engine::Material m_Source{"Palette"};
    Engine::Material m_Other{"Outline"};
    // The scene owns the model and its renderers; these pointers only refer to them.
    Engine::Transform* m_Model = nullptr;
    Engine::SpriteRenderer* m_Hull = nullptr;
    Engine::SpriteRenderer* m_Sail = nullptr;
};

TEST_F(DynamicMaterialTest, InitializeGivesEveryRendererOnePrivateCopy)
{
    DynamicMaterial dynamic(m_Model, &m_Source);
    dynamic.SetColors(Color::Red(), Color::Red(), Color::Red());
    EXPECT_EQ(dynamic.Duplicate(), nullptr) << "SetColors before Initialize changes nothing";
    // Blue was written as the first colour, and its angle of 240 is stored as 360 - 240 = 120.
    EXPECT_FLOAT_EQ(m_Source.GetFloat(DynamicMaterial::ID_HUE_1), 120.0f);

    dynamic.Initialize();
    Engine::Material* copy = dynamic.Duplicate();
    ASSERT_NE(copy, nullptr);
    dynamic.Initialize();
    EXPECT_EQ(dynamic.Duplicate(), copy) << "a second Initialize makes no second copy";
    // Only slots that held the source are replaced, so the outline material keeps its place. The
    // sail uses the same copy as the hull, which lets one SetColors call repaint both.
    EXPECT_EQ(m_Hull->SharedMaterials(), (std::vector<Engine::Material*>{copy, &m_Other}));
    EXPECT_EQ(m_Sail->SharedMaterials(), std::vector<Engine::Material*>{copy}) << "inactive renderers too";

    dynamic.SetColors(Color::Red(), Color::White(), Color::Clear());
    EXPECT_FLOAT_EQ(copy->GetFloat(DynamicMaterial::ID_HUE_1), 360.0f);
    EXPECT_FLOAT_EQ(m_Source.GetFloat(DynamicMaterial::ID_HUE_1), 120.0f) << "the shared source is untouched";

    // Reset takes the values of the source again: hue 1 returns from red's 360 to 120, and fade 3
    // from the clear colour's 1 to opaque white's 0.
    dynamic.Reset();
    EXPECT_FLOAT_EQ(copy->GetFloat(DynamicMaterial::ID_HUE_1), 120.0f);
    EXPECT_FLOAT_EQ(copy->GetFloat(DynamicMaterial::ID_FADE_3), 0.0f);

    dynamic.Discard();
    EXPECT_EQ(dynamic.Duplicate(), nullptr);
    // The source must be back in its slot once the copy is gone, or the renderer would be left
    // with a dangling pointer.
    EXPECT_EQ(m_Hull->SharedMaterials(), (std::vector<Engine::Material*>{&m_Source, &m_Other}))
        << "no renderer keeps the destroyed copy";
}

TEST_F(DynamicMaterialTest, NothingHappensWithoutModelOrSource)
{
    // Either argument may be null. Initialize then makes no copy and leaves the renderers with the
    // shared source.
    DynamicMaterial noSource(m_Model, nullptr);
    noSource.Initialize();
    EXPECT_EQ(noSource.Duplicate(), nullptr);
    DynamicMaterial noModel(nullptr, &m_Source);
    noModel.Initialize();
    EXPECT_EQ(noModel.Duplicate(), nullptr);
    EXPECT_EQ(m_Hull->SharedMaterial(), &m_Source);
}

} // namespace
