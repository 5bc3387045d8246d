// Texts drawn through the headless device: size, wrapping, best fit, alignment, outline, the
// fallback font, and the bounded cache of rendered lines.
#include "RenderFixture.h"

#include "engine/Gui/Font.h"
#include "engine/Gui/Label.h"
#include "engine/Gui/MeshText.h"
#include "engine/Render/RenderCaches.h"
#include "engine/Render/Text.h"
#include "support/LogRecorder.h"

namespace
{

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using EngineTests::RenderFixture;

// The colour, as red, green and blue, that a label's text is looked for in when a test sets no
// other.
constexpr uint32_t kWhite = 0xffffff;

class TextDrawTest : public RenderFixture
{
protected:
    // Makes an object without a parent at the given place and puts a label on it. The label
    // belongs to its object, so callers must not delete the pointer.
    Engine::Label* AddLabel(std::string_view text, float size, Vector2 at = {0.0f, 0.0f})
    {
        GameObject* object = GameObject::Create("Label");
        object->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        auto* label = object->AddComponent<Engine::Label>();
        label->SetText(text);
        label->SetFontSize(size);
        return label;
    }
};

TEST_F(TextDrawTest, ALabelDrawsItsTextAtItsSize)
{
    MakeCamera();
    AddLabel("Hello", 1.0f, {0.0f, 2.0f});
    // A second colour lets the two texts be measured apart in one image.
    AddLabel("Hello", 2.0f, {0.0f, -2.0f})->SetColor(Color::Red());
    const Engine::PixelImage image = Draw();
    const Box small = BoundsOf(image, kWhite, 60);
    const Box big = BoundsOf(image, 0xff0000, 60);
    // Both widths must be above zero before they are compared; the small one is a divisor below.
    ASSERT_GT(small.width, 0);
    ASSERT_GT(big.width, 0);
    // Glyphs are drawn on whole pixels, so twice the size is only roughly twice the width.
    EXPECT_NEAR(static_cast<double>(big.width) / small.width, 2.0, 0.25);
    EXPECT_NEAR(small.CentreX(), 80, 2) << "centred on the object";
    // Image rows count downwards. Two units up at 12 pixels each puts the text's centre near row
    // 60 - 24 = 36.
    EXPECT_LT(small.y + small.height, 60) << "the smaller text above the middle";
}

TEST_F(TextDrawTest, WrappingKeepsLinesInsideTheRectangle)
{
    MakeCamera();
    auto* label = AddLabel("one two three four five six seven", 0.8f);
    label->SetRectSize({6.0f, 6.0f}); // 72 x 72 pixels
    label->SetWrap(true);
    label->SetAlignment(Engine::TextAnchor::UpperLeft);
    const Engine::PixelImage image = Draw();
    EXPECT_GE(label->DrawnLineCount(), 3u);
    const Box box = BoundsOf(image, kWhite, 100);
    // The rectangle is centred on (80, 60) and reaches 36 pixels each way, so it spans columns 44
    // to 116 and starts at row 24.
    EXPECT_GE(box.x, 80 - 36);
    EXPECT_LE(box.x + box.width, 80 + 36 + 1);
    EXPECT_NEAR(box.y, 60 - 36, 3) << "upper left: the first line at the top";
    label->SetWrap(false);
    // The image is not needed, but the draw is: DrawnLineCount tells of the last draw. The text
    // has no line break of its own, so without wrapping it is one line however wide.
    Draw();
    EXPECT_EQ(label->DrawnLineCount(), 1u);
}

TEST_F(TextDrawTest, BestFitShrinksALongTextToItsBox)
{
    MakeCamera();
    auto* shortText = AddLabel("Hi", 1.0f, {0.0f, 2.0f});
    shortText->SetRectSize({8.0f, 2.0f});
    // The limits are in units: 0.25 to 1.5 units are 3 to 18 pixels. The font size of 1 unit is no
    // upper bound here, since the short text grows past it to 18.
    shortText->SetBestFit(true, 0.25f, 1.5f);
    auto* longText = AddLabel("A rather long line of text that cannot fit", 1.0f, {0.0f, -2.0f});
    longText->SetRectSize({8.0f, 2.0f});
    longText->SetBestFit(true, 0.25f, 1.5f);
    Draw();
    EXPECT_EQ(shortText->DrawnPixelSize(), 18) << "1.5 units of 12 pixels: the largest allowed";
    EXPECT_LT(longText->DrawnPixelSize(), 12);
    EXPECT_GE(longText->DrawnPixelSize(), 3);
}

TEST_F(TextDrawTest, AlignmentPlacesTheTextInItsRectangle)
{
    MakeCamera();
    auto* left = AddLabel("Wide", 1.0f, {0.0f, 2.0f});
    // Ten units are 120 pixels, from column 20 to 140. The slack of 3 allows for the blank margin
    // that glyphs have at their sides.
    left->SetRectSize({10.0f, 2.0f});
    left->SetAlignment(Engine::TextAnchor::MiddleLeft);
    auto* right = AddLabel("Wide", 1.0f, {0.0f, -2.0f});
    right->SetRectSize({10.0f, 2.0f});
    right->SetAlignment(Engine::TextAnchor::MiddleRight);
    right->SetColor(Color::Red());
    const Engine::PixelImage image = Draw();
    const Box l = BoundsOf(image, kWhite, 100);
    const Box r = BoundsOf(image, 0xff0000, 100);
    EXPECT_NEAR(l.x, 80 - 60, 3);
    EXPECT_NEAR(r.x + r.width, 80 + 60, 3);
}

TEST_F(TextDrawTest, OutlineAndShadowDrawAroundTheText)
{
    MakeCamera();
    // Text, outline and shadow have a colour each, so that the extent of each can be measured
    // alone.
    auto* label = AddLabel("Ox", 2.0f);
    label->SetOutline(0.15f, Color::Red());
    label->SetShadow({0.4f, 0.4f}, Color::Green());
    const Engine::PixelImage image = Draw();
    const Box text = BoundsOf(image, kWhite, 60);
    const Box outline = BoundsOf(image, 0xff0000, 60);
    const Box shadow = BoundsOf(image, 0x00ff00, 60);
    ASSERT_GT(outline.width, 0);
    ASSERT_GT(shadow.width, 0);
    EXPECT_LT(outline.x, text.x);
    EXPECT_GT(outline.width, text.width);
    EXPECT_GT(shadow.x + shadow.width, text.x + text.width) << "the shadow falls right and down";
}

TEST_F(TextDrawTest, ACharacterTheFontLacksIsDrawnWithTheFallback)
{
    Engine::FontLibrary& fonts = m_Device->Fonts();
    // An empty name resolves to the default choice, and the test needs some font to be installed
    // for it.
    const int32_t chosen = fonts.Resolve("");
    ASSERT_GE(chosen, 0) << "a font is installed";
    // FontFor keeps the chosen font as long as it can draw the whole text.
    EXPECT_EQ(fonts.FontFor(chosen, "Schiff über"), chosen);
    // Which font is found depends on the machine, and another one may have Cyrillic itself. The
    // switch to the fallback is therefore only expected with the default font.
    if (fonts.FilePath(chosen).stem() == Engine::FontLibrary::DefaultFontName)
    {
        EXPECT_EQ(fonts.FontFor(chosen, "\xd0\x96"), fonts.FallbackIndex()) << "Cyrillic Zhe";
    }
    EXPECT_EQ(fonts.Resolve("Fonts/DejaVuSans"), fonts.FallbackIndex()) << "a resource path names a file";
    // An unknown name is no error: it gives the same font as the empty name.
    EXPECT_EQ(fonts.Resolve("no such font"), chosen);

    MakeCamera();
    AddLabel("\xd0\x96\xd0\x96", 2.0f);
    // Checks only that a fair number of white pixels appear, as the shapes depend on the font.
    EXPECT_GT(CountOf(Draw(), kWhite, 60), 20);
}

TEST_F(TextDrawTest, ACharacterNoFontHasIsCountedEachTimeAndWarnedOfOnce)
{
    // Made before the first lookup, so that it is listening when the warning comes.
    TestSupport::LogRecorder log;
    Engine::FontLibrary& fonts = m_Device->Fonts();
    const int32_t chosen = fonts.Resolve("");
    ASSERT_GE(chosen, 0) << "a font is installed";
    // A private-use character of the last plane: no shipped or system font draws it.
    const std::string none = "\xf4\x8f\xbf\xbd";
    fonts.FontFor(chosen, "Schiff \xd0\x96 über");
    EXPECT_EQ(fonts.CharactersWithoutGlyph(), 0) << "the fallback has the Zhe";
    // Two here and one in the next call make three. The count goes by occurrence, the warning by
    // character.
    fonts.FontFor(chosen, "a" + none + "b" + none);
    fonts.FontFor(chosen, none);
    EXPECT_EQ(fonts.CharactersWithoutGlyph(), 3);
    EXPECT_EQ(log.Count("U+10FFFD has no glyph"), 1);
}

TEST_F(TextDrawTest, ACounterChangingEveryFrameKeepsTheTextCacheBounded)
{
    MakeCamera();
    // Far fewer places than the 10,000 different texts to come, so old entries have to make way.
    m_Device->TextTextures().SetCapacity(64);
    auto* label = AddLabel("0", 1.0f);
    for (int32_t frame = 0; frame < 10000; ++frame)
    {
        label->SetText(std::to_string(frame));
        // Drawing in each round matters: lines are rendered into the cache by the draw, not by
        // SetText.
        Draw();
        ASSERT_LE(m_Device->TextTextures().Count(), 64u);
    }
    const Engine::RenderStats& stats = m_Device->Stats();
    EXPECT_GE(stats.texturesCreated, 10000u) << "every new value is a new line";
    // Created less destroyed is what is still alive, so a texture dropped from the cache without
    // being freed would push this over the limit.
    EXPECT_LE(stats.texturesCreated - stats.texturesDestroyed, 64u) << "and old ones are freed";
}

TEST_F(TextDrawTest, AWorldTextFollowsItsCameraScale)
{
    Engine::Camera* camera = MakeCamera();
    GameObject* object = GameObject::Create("Mesh");
    auto* text = object->AddComponent<Engine::MeshText>();
    text->SetText("Dock");
    text->SetFontSize(1.0f);
    Draw();
    // Read before the camera changes, because DrawnPixelSize follows the latest draw.
    const int32_t near = text->DrawnPixelSize();
    camera->SetOrthographicSize(10.0f);
    Draw();
    // The view is 120 pixels high and the orthographic size is half its height in units: 120 / (2
    // * 10) = 6 pixels per unit after the change, against 12 before.
    EXPECT_EQ(near, 12);
    EXPECT_EQ(text->DrawnPixelSize(), 6) << "twice the view: half the pixels";
}

TEST(TextLayoutTest, EmptyTextOrNoScaleLaysOutNothing)
{
    Engine::FontLibrary fonts;
    Engine::TextLayout layout;
    Engine::TextStyle style;
    // A false result means there is nothing to draw, here for want of text and in the next call
    // for want of scale.
    EXPECT_FALSE(layout.Update(fonts, "", "", style, {100.0f, 100.0f}, 12.0f, 1));
    EXPECT_FALSE(layout.Update(fonts, "", "text", style, {100.0f, 100.0f}, 0.0f, 2));
    // A rectangle of no size does not stop a layout with the default style; the line break alone
    // splits the text in two.
    EXPECT_TRUE(layout.Update(fonts, "", "two\nlines", style, {0.0f, 0.0f}, 12.0f, 3));
    EXPECT_EQ(layout.Lines().size(), 2u);
    // Two breaks bound three lines, all empty.
    EXPECT_TRUE(layout.Update(fonts, "", "\n\n", style, {0.0f, 0.0f}, 12.0f, 4));
    EXPECT_EQ(layout.Lines().size(), 3u) << "empty lines keep their place";
}

// A layout whose scale moved a little since it was made (a panel pulsing) is the layout made for
// the new scale afresh, wrapped or not, fitted or not, its pixel size the same or not.
struct ScaleCase
{
    const char* name;
    bool wrap;
    bool bestFit;
    // Pixels per local unit when the layout is first made, and after the change.
    float from;
    float to;
};

class TextLayoutScaleTest : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(TextLayoutScaleTest, ALayoutKeptAcrossAScaleChangeIsTheOneMadeAfresh)
{
    const ScaleCase& c = GetParam();
    Engine::FontLibrary fonts;
    Engine::TextStyle style;
    // Sizes are in local units, as is the rectangle. At scale 20 the best fit may choose between
    // 10 and 24 pixels, and the outline is 2 pixels wide.
    style.fontSize = 1.0f;
    style.wrap = c.wrap;
    style.bestFit = c.bestFit;
    style.minSize = 0.5f;
    style.maxSize = 1.2f;
    style.outlineWidth = 0.1f;
    const std::string_view text = "a few words that wrap";
    const Engine::Vector2 rect{6.0f, 3.0f}; // local units
    Engine::TextLayout kept;
    // The rectangle is scaled along with the text, 120 x 60 pixels at scale 20. Text, style and
    // last argument stay the same in the second call, so the scale is the only thing that tells
    // the layout to change.
    ASSERT_TRUE(kept.Update(fonts, "", text, style, rect * c.from, c.from, 1));
    ASSERT_TRUE(kept.Update(fonts, "", text, style, rect * c.to, c.to, 1));
    // This one has never seen the old scale, so it holds nothing that could be carried over.
    Engine::TextLayout fresh;
    ASSERT_TRUE(fresh.Update(fonts, "", text, style, rect * c.to, c.to, 1));
    EXPECT_EQ(kept.PixelSize(), fresh.PixelSize());
    EXPECT_EQ(kept.LineSkip(), fresh.LineSkip());
    EXPECT_EQ(kept.OutlinePixels(), fresh.OutlinePixels());
    // Stops the test on a difference, because the loop indexes both lists by the same number.
    ASSERT_EQ(kept.Lines().size(), fresh.Lines().size());
    for (size_t i = 0; i < kept.Lines().size(); ++i)
    {
        EXPECT_EQ(kept.Lines()[i].begin, fresh.Lines()[i].begin) << i;
        EXPECT_EQ(kept.Lines()[i].length, fresh.Lines()[i].length) << i;
        // Compared without tolerance: a width merely scaled from the old one could differ slightly
        // from one measured anew.
        EXPECT_EQ(kept.Lines()[i].width, fresh.Lines()[i].width) << i;
    }
}

// The hair bigger cases change the scale by 0.01, where a shortcut that keeps the old layout is
// most tempting. The others change it enough to alter sizes or line breaks.
INSTANTIATE_TEST_SUITE_P(Scales, TextLayoutScaleTest,
                         ::testing::Values(ScaleCase{"OneLineAHairBigger", false, false, 20.0f, 20.01f},
                                           ScaleCase{"OneLineTwiceAsBig", false, false, 20.0f, 40.0f},
                                           ScaleCase{"WrappedAHairBigger", true, false, 20.0f, 20.01f},
                                           ScaleCase{"WrappedSmaller", true, false, 20.0f, 12.0f},
                                           ScaleCase{"FittedAHairBigger", false, true, 20.0f, 20.01f},
                                           ScaleCase{"OutlineRoundsUp", false, false, 20.0f, 24.9f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
