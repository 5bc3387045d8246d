// The fonts per language over test fonts: which pair is applied, loaded and released.
#include "Features/Options/OptionsFontManager.h"
#include "Utils/LocalizedMeshText.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Gui/Font.h"
#include "support/Globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::GameLanguage;
using Ostrel::Shared::LazyResource;
using Ostrel::Shared::TextDatabase;

// Fixture that gives the font manager ten lazy test fonts, a plain and a mesh one for each of five
// pairs, and loaders that need no files. Only the plain fonts write to Log, so the expected logs
// hold one line per pair loaded or released.
class OptionsFontManagerTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        // The loaders belong to the resource type and not to one object, and these capture this.
        // They must be cleared before the fixture is gone.
        LazyResource<Engine::Font>::SetLoader(
            [this](std::string_view path)
            {
                Log.push_back("load " + std::string(path));
                return new Engine::Font(std::string(path));
            },
            [this](Engine::Font* font)
            {
                Log.push_back("release " + font->Name());
                delete font;
            });
        LazyResource<Engine::MeshFont>::SetLoader([](std::string_view path)
                                                  { return new Engine::MeshFont(std::string(path)); },
                                                  [](Engine::MeshFont* font) { delete font; });
        // One generic lambda serves both resource types: decltype(lazy) is a reference, so the
        // reference is removed to name the type to construct. The loader later receives the path
        // after Resources/, which is why the logs say Test/Latin.
        auto set = [](auto& lazy, const char* name) {
            lazy =
                std::remove_reference_t<decltype(lazy)>(std::string("Assets/Fonts/Resources/Test/") + name);
        };
        set(Fonts.Default, "Latin");
        set(Fonts.Russian, "Cyrillic");
        set(Fonts.Korean, "Hangul");
        set(Fonts.Japanese, "Kana");
        set(Fonts.Chinese, "Han");
        set(Fonts.DefaultSDF, "LatinMesh");
        set(Fonts.RussianSDF, "CyrillicMesh");
        set(Fonts.KoreanSDF, "HangulMesh");
        set(Fonts.JapaneseSDF, "KanaMesh");
        set(Fonts.ChineseSDF, "HanMesh");
    }
    void TearDown() override
    {
        // The order matters. The manager goes first, while its fonts and the loaders still exist,
        // then the static overrides are dropped so that none points at a freed font. The lazy
        // fonts unload before the loaders are cleared, because the release function is what
        // deletes them.
        Manager.reset();
        Ostrel::Shared::LocalizedText::ResetFontOverride();
        Ostrel::Shared::LocalizedMeshText::ResetFontOverride();
        for (auto* lazy : {&Fonts.Default, &Fonts.Russian, &Fonts.Korean, &Fonts.Japanese, &Fonts.Chinese})
            lazy->UnloadAsset();
        for (auto* lazy :
             {&Fonts.DefaultSDF, &Fonts.RussianSDF, &Fonts.KoreanSDF, &Fonts.JapaneseSDF, &Fonts.ChineseSDF})
            lazy->UnloadAsset();
        LazyResource<Engine::Font>::SetLoader({}, {});
        LazyResource<Engine::MeshFont>::SetLoader({}, {});
        GlobalsFixture::TearDown();
    }
    void Start(GameLanguage language)
    {
        // The language is set before the manager exists, so Initialize has to pick it up by itself
        // and not through a change of language.
        TextDatabase::SetLanguage(language);
        Manager = std::make_unique<FontManager>(Fonts);
        Manager->Initialize();
    }
    static std::string Override()
    {
        // Gives the plain and the mesh override in one string, with a dash for none, so a single
        // comparison covers both.
        const Engine::Font* font = Ostrel::Shared::LocalizedText::FontOverride();
        const Engine::MeshFont* mesh = Ostrel::Shared::LocalizedMeshText::FontOverride();
        return (font ? font->Name() : "-") + " " + (mesh ? mesh->Name() : "-");
    }

    // Declared before Manager and so destroyed after it: SelectFonts hands out pointers to these
    // very fields.
    GenericSettings::FontsSetup Fonts;
    std::unique_ptr<FontManager> Manager;
    std::vector<std::string> Log;
};

TEST_F(OptionsFontManagerTest, EachLanguageGetsItsPair)
{
    // Addresses are compared, not names, so the manager is not initialized and no font has to be
    // loaded.
    const FontManager manager(Fonts);
    EXPECT_EQ(manager.SelectFonts(GameLanguage::Russian).Font, &Fonts.Russian);
    EXPECT_EQ(manager.SelectFonts(GameLanguage::Russian).MeshFont, &Fonts.RussianSDF);
    EXPECT_EQ(manager.SelectFonts(GameLanguage::Korean).Font, &Fonts.Korean);
    EXPECT_EQ(manager.SelectFonts(GameLanguage::Japanese).MeshFont, &Fonts.JapaneseSDF);
    EXPECT_EQ(manager.SelectFonts(GameLanguage::Chinese).Font, &Fonts.Chinese);
    for (GameLanguage other : {GameLanguage::English, GameLanguage::German, GameLanguage::Czech,
                               GameLanguage::Portuguese, GameLanguage::French})
        EXPECT_EQ(manager.SelectFonts(other).Font, &Fonts.Default) << static_cast<int>(other);
}

TEST_F(OptionsFontManagerTest, AtStartAndBetweenLanguagesOfOnePairNothingIsReleased)
{
    Start(GameLanguage::English);
    EXPECT_EQ(Log, (std::vector<std::string>{"load Test/Latin"}));
    EXPECT_EQ(Override(), "Test/Latin Test/LatinMesh");
    TextDatabase::SetLanguage(GameLanguage::German);
    // English and German share the default pair. The unchanged log shows neither a second load nor
    // a release, though the manager did take over the new language.
    EXPECT_EQ(Log, (std::vector<std::string>{"load Test/Latin"})) << "the same fonts again";
    EXPECT_EQ(Manager->Language(), GameLanguage::German);
}

TEST_F(OptionsFontManagerTest, RussianToJapaneseLoadsTheJapanesePairAndReleasesTheRussianOne)
{
    Start(GameLanguage::Russian);
    TextDatabase::SetLanguage(GameLanguage::Japanese);
    // The new font is loaded before the old one is released, so the switch never leaves the
    // manager without a loaded pair.
    EXPECT_EQ(Log,
              (std::vector<std::string>{"load Test/Cyrillic", "load Test/Kana", "release Test/Cyrillic"}));
    EXPECT_EQ(Override(), "Test/Kana Test/KanaMesh");
    Manager.reset();
    EXPECT_EQ(Override(), "- -") << "a manager gone takes its override back before its fonts go";
    EXPECT_EQ(Log.back(), "release Test/Kana");
    TextDatabase::SetLanguage(GameLanguage::English);
    EXPECT_EQ(Override(), "- -") << "a manager gone follows no change";
}

} // namespace

namespace
{

TEST(OptionsFontWeightTest, AnOverrideNamesTheFamilyAndEachTextKeepsItsWeight)
{
    using Ostrel::Shared::LocalizedText;
    const Engine::Font family("Fonts/Quicksand");
    const Engine::Font medium("Quicksand-Medium");
    const Engine::Font bold("Quicksand-Bold");
    const Engine::Font plain("Test/Latin");
    // The weight is the part after the dash in the text's own font name, and it is appended to the
    // override's name: Fonts/Quicksand with Quicksand-Medium gives Fonts/Quicksand-Medium.
    EXPECT_EQ(LocalizedText::WithWeight(&family, &medium)->Name(), "Fonts/Quicksand-Medium");
    EXPECT_EQ(LocalizedText::WithWeight(&family, &bold)->Name(), "Fonts/Quicksand-Bold");
    EXPECT_EQ(LocalizedText::WithWeight(&family, nullptr), &family) << "a text without a font";
    // The pointers are compared here: asking again for the same family and weight must return the
    // same object, not a new one per call.
    EXPECT_EQ(LocalizedText::WithWeight(&family, &medium), LocalizedText::WithWeight(&family, &medium))
        << "one object";
    EXPECT_EQ(LocalizedText::WithWeight(&family, &plain), &family) << "a font without a weight";
    EXPECT_EQ(LocalizedText::WithWeight(&medium, &bold), &medium) << "an override with its own weight";
    EXPECT_EQ(LocalizedText::WithWeight(nullptr, &bold), nullptr);
}

} // namespace
