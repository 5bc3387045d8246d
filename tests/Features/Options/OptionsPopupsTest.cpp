// The options, language and name popups in the main GUI: the inverted switches and their colours,
// one handler per opening, the language toggles, the nickname's bounds; and their pictures in
// English and German.
#include "../ScreensFixture.h"

#include "Features/Options/GuiChangeNamePopup.h"
#include "Features/Options/GuiLanguagePopup.h"
#include "Features/Options/GuiOptionsPopup.h"
#include "Features/Options/OptionsPart.h"
#include "Features/Options/OptionsRules.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiExitGamePopup.h"
#include "Utils/GameOptions.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/Paths.h"
#include "engine/Gui/InputField.h"
#include "engine/Platform/UrlOpener.h"
#include "engine/Render/RenderDevice.h"
#include "support/Screenshots.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace FeaturesTests
{
namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::GameLanguage;
using Ostrel::Shared::TextDatabase;

// Fixture that installs the options part on the main GUI and starts a game. The options are stored
// under a temporary directory, and addresses to be opened are collected in Opened instead of
// reaching the platform.
class OptionsPopupsTest : public FeaturesFixture
{
protected:
    void SetUp() override
    {
        FeaturesFixture::SetUp();
        // The override comes before GameOptions::Load, so that the options start from the
        // temporary directory and saves made by a test stay there.
        Engine::Paths::SetDataDirOverride(m_Dir.Path());
        GameOptions::Load();
        Engine::UrlOpener::SetHandler([this](const std::string& url) { Opened.push_back(url); });
        OptionsPart::Install(*Main, *Player);
        StartGame();
    }
    void TearDown() override
    {
        // Undone in reverse: the part leaves while Main still exists, and the data directory is
        // restored last, after everything that could still use it.
        OptionsPart::Uninstall(*Main);
        GameOptions::Reset();
        FeaturesFixture::TearDown();
        Engine::Paths::Reset();
    }
    template <class Screen>
    Screen& Open()
    {
        Screen* screen = Main->OpenScreen<Screen>(false);
        EXPECT_NE(screen, nullptr);
        Frame();
        return *screen;
    }
    GuiOptionsPopup& Options() { return Open<GuiOptionsPopup>(); }
    void CloseTop()
    {
        // Closing is not finished at once, so frames are run until the popup is gone and the next
        // one can be opened or inspected.
        Main->Top()->Close();
        Frames(30);
    }
    // Finds a toggle by the name of its game object, which is the language's name, such as German.
    // Returns null when no toggle has it.
    GuiToggle* LanguageToggle(GuiLanguagePopup& popup, std::string_view name)
    {
        for (GuiToggle* toggle : popup.Toggles())
        {
            if (toggle->GetGameObject().Name() == name)
                return toggle;
        }
        return nullptr;
    }

    TestSupport::TempDir m_Dir;
    std::vector<std::string> Opened;
};

TEST(OptionsRulesTest, TextIdsSwitchesAndNames)
{
    EXPECT_EQ(OptionsRules::LanguageTextId(GameLanguage::English), 10019001);
    EXPECT_EQ(OptionsRules::LanguageTextId(GameLanguage::Portuguese), 10019011);
    EXPECT_EQ(OptionsRules::LanguageTextId(GameLanguage::Chinese), 10019012);
    EXPECT_EQ(OptionsRules::SwitchTextId(true), 20400301);
    EXPECT_EQ(OptionsRules::SwitchTextId(false), 20400302);
    // The toggle is the inverse of its option: an option that is on shows its toggle as off. The
    // text ids above follow the option, not the toggle.
    EXPECT_FALSE(OptionsRules::ToggleShowsOn(true));
    EXPECT_EQ(OptionsRules::LanguageOfName("German"), GameLanguage::German);
    EXPECT_FALSE(OptionsRules::LanguageOfName("Klingon").has_value());
    EXPECT_EQ(OptionsRules::VersionText("Version {0}", {1, 2, 3}, 45), "Version 1.2.3.45");

    struct Case
    {
        const char* name;
        bool fits;
    };
    // Bounds 3 to 5 in UTF-16 units: "äöü" is three units in six bytes, an emoji two units.
    for (const Case& c : {Case{"ab", false}, Case{"abc", true}, Case{"abcde", true}, Case{"abcdef", false},
                          Case{"äöü", true}, Case{"äöüäöü", false}, Case{"\xF0\x9F\x98\x80", false},
                          Case{"a\xF0\x9F\x98\x80", true}, Case{"", false}})
        EXPECT_EQ(OptionsRules::NicknameFits(c.name, 3, 5), c.fits) << c.name;
}

TEST_F(OptionsPopupsTest, TheSwitchesShowTheirOptionInvertedAndInItsColour)
{
    struct Case
    {
        bool gemConfirm;
        bool lowBattery;
    };
    // The two cases hold opposite values, so each switch is seen both on and off, and two switches
    // wired to each other's option would fail.
    for (const Case& c : {Case{true, false}, Case{false, true}})
    {
        // The options are set before the popup opens, because opening is what copies them into the
        // toggles and texts. With GemConfirm true the toggle is off, while the text is 20400301 in
        // ColorOn.
        GameOptions::GemConfirm = c.gemConfirm;
        GameOptions::SetLowBattery(c.lowBattery);
        GuiOptionsPopup& popup = Options();
        const auto& parts = popup.GetParts();
        EXPECT_EQ(parts.GemToggle->IsOn(), !c.gemConfirm);
        EXPECT_EQ(parts.GemText->ID(), c.gemConfirm ? 20400301 : 20400302);
        EXPECT_EQ(parts.GemText->GetColor(), c.gemConfirm ? popup.ColorOn : popup.ColorOff);
        EXPECT_EQ(parts.LowBatteryToggle->IsOn(), !c.lowBattery);
        EXPECT_EQ(parts.LowBatteryText->ID(), c.lowBattery ? 20400301 : 20400302);
        CloseTop();
    }
}

TEST_F(OptionsPopupsTest, ASwitchedToggleSavesItsOptionAndRewritesItsText)
{
    GameOptions::GemConfirm = true;
    GuiOptionsPopup& popup = Options();
    // Switching the toggle on turns the option off, and the handler does the whole job at once:
    // the option, its stored value and the text.
    popup.GetParts().GemToggle->SetIsOn(true);
    EXPECT_FALSE(GameOptions::GemConfirm);
    EXPECT_EQ(popup.GetParts().GemText->ID(), 20400302);
    ASSERT_NE(GameOptions::Storage(), nullptr);
    // The default passed is true, the opposite of what is expected, so a key that was never
    // written fails the check.
    EXPECT_FALSE(GameOptions::Storage()->GetBool("GemConfirm", true));
    popup.GetParts().LowBatteryToggle->SetIsOn(false);
    EXPECT_TRUE(GameOptions::LowBattery());
    EXPECT_EQ(popup.GetParts().LowBatteryText->GetColor(), popup.ColorOn);
}

TEST_F(OptionsPopupsTest, EachOpeningHasOneHandlerPerControlAndEmptyLinksOpenNothing)
{
    // Opens the popup three times and leaves the third open. A handler added on each opening and
    // not removed on closing would put every address into Opened more than once.
    for (int i = 0; i < 3; ++i)
    {
        Options();
        if (i < 2)
            CloseTop();
    }
    const auto& parts = Main->FindScreen<GuiOptionsPopup>()->GetParts();
    parts.Links[GuiOptionsPopup::Privacy]->OnClick.Invoke();
    parts.Links[GuiOptionsPopup::Terms]->OnClick.Invoke();
    EXPECT_EQ(Opened, (std::vector<std::string>{"https://www.example.org/marigold/privacy",
                                                "https://www.example.org/marigold/terms"}));
    // The shipped pages of the four social links are empty: no button, no opener call.
    for (size_t link = GuiOptionsPopup::Twitter; link <= GuiOptionsPopup::Youtube; ++link)
        EXPECT_FALSE(parts.Links[link]->GetGameObject().ActiveSelf()) << link;
    EXPECT_FALSE(GuiOptionsPopup::OpenLink(""));
    EXPECT_EQ(Opened.size(), 2u);
}

TEST_F(OptionsPopupsTest, TheLanguagePopupAppliesTheStoredLanguageOrTheFirstToggle)
{
    struct Case
    {
        GameLanguage stored;
        GameLanguage applied;
    };
    // Japanese can be stored but has no toggle here, so the popup falls back to the first toggle,
    // English, and overwrites the stored value.
    for (const Case& c : {Case{GameLanguage::German, GameLanguage::German},
                          Case{GameLanguage::Japanese, GameLanguage::English}})
    {
        GameOptions::Language = c.stored;
        // Starts from the other language than the one expected. If both were the same, the check
        // below would pass even when the popup applied nothing.
        TextDatabase::SetLanguage(GameLanguage::German == c.applied ? GameLanguage::English
                                                                    : GameLanguage::German);
        GuiLanguagePopup& popup = Open<GuiLanguagePopup>();
        ASSERT_EQ(popup.Toggles().size(), 2u) << "a toggle per shipped language";
        EXPECT_EQ(TextDatabase::Language(), c.applied);
        EXPECT_EQ(GameOptions::Language, c.applied);
        // The default -2 stands for a missing key and equals neither expected language, so the
        // value must really have been saved.
        EXPECT_EQ(GameOptions::Storage()->GetInt("Language", -2), static_cast<int32_t>(c.applied));
        EXPECT_TRUE(LanguageToggle(popup, OptionsRules::NameOf(c.applied))->IsOn());
        CloseTop();
    }
}

TEST_F(OptionsPopupsTest, ChoosingALanguageRewritesTheOptionsTexts)
{
    GameOptions::Language = GameLanguage::English;
    GuiOptionsPopup& options = Options();
    EXPECT_EQ(options.GetParts().LanguageText->ID(), 10019001);
    // The options popup stays open beneath the language popup, so its text can be checked after
    // the choice without opening it again.
    options.GetParts().Language->OnClick.Invoke();
    Frame();
    auto* popup = Main->FindScreen<GuiLanguagePopup>();
    ASSERT_EQ(Main->Top(), popup);
    // Setting the toggle applies the language at once, with no confirmation, and the options popup
    // below rewrites its own text.
    LanguageToggle(*popup, "German")->SetIsOn(true);
    EXPECT_EQ(TextDatabase::Language(), GameLanguage::German);
    EXPECT_EQ(options.GetParts().LanguageText->ID(), 10019003);
    EXPECT_EQ(options.GetParts().LanguageText->Text(), "Deutsch");
    CloseTop();
    // The popup object can still be reached after closing, so a handler left on its toggles would
    // switch the language back to English.
    LanguageToggle(*popup, "English")->SetIsOn(true);
    EXPECT_EQ(TextDatabase::Language(), GameLanguage::German) << "no handler once closed";
}

TEST_F(OptionsPopupsTest, ANameWithinItsBoundsCanBeConfirmedAndClosingKeepsTheOldOne)
{
    Data().SetNickname("Old Salt");
    const auto& limits = *GameSettings::Instance()->Generic;
    // The names are built from the settings' own limits, so the test follows them when they
    // change. The rejected name is one character below the minimum.
    const std::string atMin(static_cast<size_t>(limits.MinNicknameLength), 'm');
    const std::string atMax(static_cast<size_t>(limits.MaxNicknameLength), 'x');
    struct Case
    {
        std::string typed;
        bool confirmable;
    };
    for (const Case& c : {Case{atMin, true}, Case{atMax, true}, Case{atMin.substr(1), false}})
    {
        bool closed = false;
        // The callback captures a local by reference, so the popup must be closed before the
        // iteration ends: confirming does that for a valid name, and CloseTop for a refused one.
        ASSERT_TRUE(OptionsPart::OpenChangeName(*Main, [&closed] { closed = true; }));
        Frame();
        auto& popup = *Main->FindScreen<GuiChangeNamePopup>();
        // The field starts with the current nickname. In the second round that is the name the
        // first round saved, so this also shows that confirming took effect.
        EXPECT_EQ(popup.GetParts().Field->Text(), Data().Nickname());
        EXPECT_EQ(popup.GetParts().Field->CharacterLimit(), limits.MaxNicknameLength);
        popup.GetParts().Field->SetText(c.typed);
        EXPECT_EQ(popup.GetParts().Confirm->Interactable(), c.confirmable) << c.typed;
        // The click is invoked directly even when the button is not interactable. A name that is
        // too short must then neither close the popup nor call the callback.
        popup.GetParts().Confirm->OnClick.Invoke();
        Frames(30);
        EXPECT_EQ(closed, c.confirmable);
        if (c.confirmable)
            EXPECT_EQ(Data().Nickname(), c.typed);
        else
            CloseTop();
    }
    const std::string before = Data().Nickname();
    // No callback is given here, and closing without confirming has to drop the typed text.
    OptionsPart::OpenChangeName(*Main, nullptr);
    Frame();
    Main->FindScreen<GuiChangeNamePopup>()->GetParts().Field->SetText("Someone Else");
    CloseTop();
    EXPECT_EQ(Data().Nickname(), before);
}

} // namespace
} // namespace FeaturesTests
