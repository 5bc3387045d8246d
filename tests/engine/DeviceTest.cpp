/*
 * Checks the device facts and the screen state that the engine keeps behind static functions. Both
 * suites use the shared globals fixture because the tests change state that outlives a single
 * call, such as the data folder, the device model and the screen setup. The checks within a test
 * build on the calls before them, so their order matters.
 */
#include "engine/Core/Device.h"
#include "app/GameIdentity.h"
#include "engine/Core/Paths.h"
#include "engine/Core/Prefs.h"
#include "engine/Core/Screen.h"
#include "support/Globals.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using Engine::Device;
using Engine::SystemLanguage;

namespace
{
using DeviceTest = TestSupport::GlobalsFixture;

TEST_F(DeviceTest, LanguageFromLocale)
{
    // The cases cover an encoding or modifier after the region, unusual letter case, and Chinese,
    // where the region picks the script and a bare zh stays general. C, POSIX and an empty locale
    // count as English, while an unmatched language gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"cs_CZ@euro", SystemLanguage::Czech},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"RU_ru", SystemLanguage::Russian},
        {"nb_NO", SystemLanguage::Norwegian},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Device::LanguageFromLocale(locale), language) << locale;
    EXPECT_STREQ(Engine::ToString(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_STREQ(Engine::ToString(SystemLanguage::Unknown), "Unknown");
}

TEST_F(DeviceTest, UniqueIdentifierIsKeptInThePreferences)
{
    TestSupport::TempDir dir;
    // The folder is redirected before the first identifier is asked for, so that the preferences
    // are kept in the temporary directory.
    Engine::Paths::SetDataDirOverride(dir.Path());
    Engine::Prefs::Reset();
    const std::string id = Device::UniqueIdentifier();
    // A UUID in text form has 32 hex digits and 4 hyphens. Index 14 follows groups of 8 and 4
    // digits and two hyphens, and holds the version, 4 for a random one.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4');
    Engine::Prefs::Reset(); // a restart
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    // With the stored value gone, the next call has to make a new identifier.
    Engine::Prefs::DeleteAll();
    EXPECT_NE(Device::UniqueIdentifier(), id);
}

TEST_F(DeviceTest, FactsAreFilled)
{
    EXPECT_FALSE(Device::Model().empty());
    EXPECT_FALSE(Device::OperatingSystem().empty());
    EXPECT_GE(Device::ProcessorCount(), 1);
    Device::SetModel("Test Phone");
    EXPECT_EQ(Device::Model(), "Test Phone");
}

using ScreenTest = TestSupport::GlobalsFixture;

TEST_F(ScreenTest, SizeDecidesOrientationAndDefaultSafeArea)
{
    EXPECT_EQ(Engine::Screen::Width(), App::ScreenWidth) << "the test programs run with the game's setup";
    EXPECT_TRUE(Engine::Screen::IsPortrait());
    Engine::Screen::SetSize(1280, 720);
    EXPECT_FALSE(Engine::Screen::IsPortrait());
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::LandscapeLeft);
    // No safe area has been set yet, so it covers the whole 1280 by 720 screen.
    EXPECT_EQ(Engine::Screen::SafeArea(), Engine::Rect(0.0f, 0.0f, 1280.0f, 720.0f));
    Engine::Screen::SetSafeArea({0.0f, 40.0f, 1280.0f, 640.0f});
    EXPECT_EQ(Engine::Screen::SafeArea().y, 40.0f);
}

TEST_F(ScreenTest, TheAppsSetupDecidesSizeOrientationAndRotation)
{
    Engine::ScreenSetup landscape;
    landscape.width = 800;
    landscape.height = 480;
    landscape.orientation = Engine::ScreenOrientation::LandscapeRight;
    landscape.autorotateToPortrait = false;
    landscape.autorotateToPortraitUpsideDown = false;
    Engine::Screen::Setup(landscape);
    // A throwaway size: Reset must replace it with the 800 by 480 of the last Setup.
    Engine::Screen::SetSize(100, 100);
    Engine::Screen::Reset();
    EXPECT_EQ(Engine::Screen::Width(), 800);
    EXPECT_EQ(Engine::Screen::Height(), 480);
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::LandscapeRight);
    EXPECT_FALSE(Engine::Screen::AutorotateToPortrait());
    EXPECT_TRUE(Engine::Screen::AutorotateToLandscapeLeft());

    Engine::Screen::Setup(Engine::ScreenSetup());
    EXPECT_TRUE(Engine::Screen::AutorotateToPortrait()) << "the engine's own setup allows every way";
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::AutoRotation);

    // Replaces the engine's permissive setup with the game's, which leaves upright portrait as the
    // one allowed rotation.
    App::ApplyGameIdentity();
    EXPECT_TRUE(Engine::Screen::AutorotateToPortrait());
    EXPECT_FALSE(Engine::Screen::AutorotateToPortraitUpsideDown());
    EXPECT_FALSE(Engine::Screen::AutorotateToLandscapeLeft());
    EXPECT_FALSE(Engine::Screen::AutorotateToLandscapeRight());
    EXPECT_EQ(Engine::Screen::Orientation(), Engine::ScreenOrientation::Portrait);
}
} // namespace
