// Palettes in materials and art, and what the root of vector art says about a sprite.
#include "engine/Render/Palette.h"
#include "engine/Render/Material.h"
#include "engine/Render/Sprite.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Color;
using Engine::Palette;

// A placeholder is matched without regard to case and in quotes of either kind, and also inside a
// style value. The expected text shows that everything around it stays byte for byte as it was.
TEST(PaletteTest, PlaceholdersAreReplacedWhateverTheirCase)
{
    const Palette palette{
        {Color::FromBytes(0x12, 0x34, 0x56), Color::FromBytes(0xab, 0xcd, 0xef), Color::Black()}};
    // The fourth item has eight digits, so its first six are not taken for a placeholder and it
    // comes through unchanged.
    const std::string art = "<rect fill=\"#FF00FF\"/><path stroke='#00ffff'/><stop stop-color=\"#ffff00\"/>"
                            "<rect fill=\"#ff00ff80\"/><g style=\"fill:#ff00ff\"/>";
    const std::string out = Palette::Apply(art, palette);
    EXPECT_EQ(out, "<rect fill=\"#123456\"/><path stroke='#abcdef'/><stop stop-color=\"#000000\"/>"
                   "<rect fill=\"#ff00ff80\"/><g style=\"fill:#123456\"/>");
    EXPECT_TRUE(Palette::HasPlaceholders(art));
    // Two near misses: one digit off, and a seventh hex digit directly after a full placeholder.
    EXPECT_FALSE(Palette::HasPlaceholders("<rect fill=\"#ff00fe\"/><rect fill=\"#ff00ff0\"/>"));
}

TEST(PaletteTest, ATranslucentColourBecomesTheFillsOpacity)
{
    // The opacity goes through a byte: 0.5 becomes 128, and 128 / 255 prints as 0.5020 rather than
    // 0.5000.
    const Palette palette{{Color{1.0f, 0.0f, 0.0f, 0.5f}, Color::White(), Color::White()}};
    EXPECT_EQ(Palette::Apply("<rect fill=\"#ff00ff\"/>", palette),
              "<rect fill=\"#ff0000\" fill-opacity=\"0.5020\"/>");
    // The added attribute takes its name and its quotes from the one it follows, so stroke with
    // single quotes gives stroke-opacity with single quotes. The spaces around the equals sign
    // stay.
    EXPECT_EQ(Palette::Apply("<p stroke = '#ff00ff'/>", palette),
              "<p stroke = '#ff0000' stroke-opacity='0.5020'/>");
}

struct MaterialCase
{
    const char* name;
    Color color;
};

class PaletteMaterialTest : public ::testing::TestWithParam<MaterialCase>
{
};

// Colours are compared as packed 32-bit values, so a float difference too small to change a byte
// does not fail the round trip. HalfFaded shows that alpha survives as well.
TEST_P(PaletteMaterialTest, AMaterialGivesBackThePaletteWrittenIntoIt)
{
    const Color c = GetParam().color;
    Engine::Material material;
    Palette::WriteToMaterial(material, Palette{{c, Color::White(), Color::Black()}});
    const std::optional<Palette> back = Palette::FromMaterial(material);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->colors[0].ToRGBA32(), c.ToRGBA32());
    EXPECT_EQ(back->colors[1].ToRGBA32(), Color::White().ToRGBA32());
    EXPECT_EQ(back->colors[2].ToRGBA32(), Color::Black().ToRGBA32());
}

INSTANTIATE_TEST_SUITE_P(Colours, PaletteMaterialTest,
                         ::testing::Values(MaterialCase{"Red", Color::Red()},
                                           MaterialCase{"Teal", Color::FromBytes(31, 111, 139)},
                                           MaterialCase{"Grey", Color::FromBytes(128, 128, 128)},
                                           MaterialCase{"HalfFaded", Color{0.8f, 0.4f, 0.2f, 0.5f}},
                                           MaterialCase{"Purple", Color::FromBytes(142, 92, 196)}),
                         [](const ::testing::TestParamInfo<MaterialCase>& info)
                         { return std::string(info.param.name); });

TEST(PaletteTest, AMaterialWithoutPaletteValuesHasNoPalette)
{
    // Some other value on the material is not enough: FromMaterial must give an empty optional,
    // not a palette of default colours.
    Engine::Material material;
    material.SetFloat("_Color", 1.0f);
    EXPECT_FALSE(Palette::FromMaterial(material));
}

TEST(SvgRootTest, SizeComesFromWidthAndHeightOrTheViewBox)
{
    EXPECT_EQ(Engine::ParseSvgRoot("<svg width='64' height='32px'></svg>").size,
              Engine::Vector2(64.0f, 32.0f));
    // The declaration and the comment before the root are skipped. With neither width nor height,
    // the size is the last two numbers of the viewBox.
    EXPECT_EQ(Engine::ParseSvgRoot("<?xml version='1.0'?><!-- x --><svg viewBox='0 0 20 10'></svg>").size,
              Engine::Vector2(20.0f, 10.0f));
    // The missing height follows the viewBox's proportions: 40 * 10 / 20 = 20. Commas separate the
    // numbers as well as spaces do.
    EXPECT_EQ(Engine::ParseSvgRoot("<svg width='40' viewBox='0,0,20,10'></svg>").size,
              Engine::Vector2(40.0f, 20.0f));
    const Engine::SvgRootInfo info = Engine::ParseSvgRoot(
        "<svg width='10' height='10' data-pivot='0.5 0' data-border='1 2 3 4' data-ppu='50' "
        "data-palette='#112233 #445566 #778899cc'><rect/></svg>");
    ASSERT_TRUE(info.found);
    EXPECT_EQ(info.pivot, Engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(info.border, (Engine::SpriteBorder{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(info.pixelsPerUnit, 50.0f);
    ASSERT_TRUE(info.palette);
    // Eight digits are read with alpha last, so cc ends up in the lowest byte of the packed value.
    EXPECT_EQ(info.palette->colors[2].ToRGBA32(), 0x778899ccu);
}

TEST(SvgRootTest, BrokenOrSizelessArtIsRefused)
{
    // Besides unclosed tags, this covers a zero, huge or non-numeric size, an element whose name
    // merely begins with svg, and a pivot with one number instead of two.
    for (const char* bad :
         {"", "<svg", "<svg width='10' height='10'", "<svg width='0' height='10'></svg>",
          "<svg width='100000' height='10'></svg>", "<svgx width='1' height='1'></svgx>",
          "<svg width='10' height='10' data-pivot='1'/>", "no svg here", "<svg width='nan' height='1'>"})
        EXPECT_FALSE(Engine::ParseSvgRoot(bad).found) << bad;
    EXPECT_FALSE(Engine::ParseSvgRoot("<svg width='10' height='10' data-palette='#12 #34'></svg>").palette);
    EXPECT_EQ(Engine::Sprite::FromSvg("Bad", "<svg></svg>"), nullptr);
}

TEST(SvgRootTest, ArtIsRewrittenToBeDrawnAtAnySize)
{
    const Engine::SpritePtr sprite = Engine::Sprite::FromSvg(
        "Box", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='5'><rect fill='#ff00ff'/></svg>");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->IsRecolourable());
    // The scale is 4 across and 6 down, so the aspect ratio must be released for the art to fill
    // the size. The root had no viewBox, so one is made from its old width and height to keep the
    // inner coordinates valid.
    const std::string resized = sprite->SvgForSize(40, 30, nullptr);
    EXPECT_NE(resized.find("width=\"40\" height=\"30\" preserveAspectRatio=\"none\" viewBox=\"0 0 10 5\">"),
              std::string::npos)
        << resized;
    const Palette palette{{Color::Green(), Color::White(), Color::White()}};
    EXPECT_NE(sprite->SvgForSize(40, 30, &palette).find("fill='#00ff00'"), std::string::npos);
}

} // namespace
