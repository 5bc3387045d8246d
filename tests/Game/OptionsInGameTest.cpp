// The options, language, name and exit popups and the music in the running game: the pictures over
// the first town in English and German, the switches' colours, the music of the town and of the
// world map, silence with both switches off.
#include "GameFixture.h"

#include "Features/Audio/AudioMusicPlayer.h"
#include "Features/Options/GuiChangeNamePopup.h"
#include "Features/Options/GuiLanguagePopup.h"
#include "Features/Options/GuiOptionsPopup.h"
#include "Features/Options/OptionsPart.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiExitGamePopup.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "Utils/AudioManager.h"
#include "Utils/GameOptions.h"
#include "Utils/TextDatabase.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Application.h"
#include "engine/Gui/InputField.h"
#include "engine/Platform/AndroidBridge.h"
#include "engine/Render/RenderDevice.h"
#include "support/Screenshots.h"

namespace GameTests
{
namespace
{

using namespace Ostrel::Game;
using Ostrel::Shared::GameLanguage;
using Ostrel::Shared::TextDatabase;

// Runs the game with the shipped main screen, flyovers and music manager, opens the option popups
// over the town and checks them by counting pixels near known colours in headless pictures.
// Settings are written straight to GameOptions and a popup is reopened to show them. The sound
// tests instead let frames pass for the fades and then read the mixer and the two music sources.
// The scene must be registered before a test starts the game, and the render device has to outlive
// the game's teardown.
class OptionsInGameTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Engine::Screen::SetSize(540, 960);
        SkipIntro();
        // Only stores the function; the subsystems are built when it is called. Three of the
        // logged ones are then replaced by their shipped versions, and Music() relies on the real
        // MusicManager being among them.
        MainScene::Register(
            [this]
            {
                GameSubsystems subsystems = LoggedSubsystems(Log);
                UseShipped(subsystems, {"GuiGameMain", "FlyoverManagerUI", "MusicManager"});
                return subsystems;
            });
        std::string error;
        Device = Engine::RenderDevice::CreateHeadless(540, 960, error);
        ASSERT_TRUE(Device) << error;
    }
    void TearDown() override
    {
        // The base goes first, so the game is torn down while the render device still exists.
        GameFixture::TearDown();
        Device.reset();
    }
    template <class Screen>
    Screen& Open()
    {
        Screen* screen = GuiGameMain::Instance()->OpenScreen<Screen>(false);
        EXPECT_NE(screen, nullptr);
        Frames(40); // the popup's opening animation
        return *screen;
    }
    void CloseAll()
    {
        // Works from the top of the stack down, and waits 40 frames after each close so that the
        // popup has left before Top() is asked again. It ends when no screen is open.
        while (GuiScreen* top = GuiGameMain::Instance()->Top())
        {
            top->Close();
            Frames(40);
        }
    }
    Engine::PixelImage Draw(const std::string& name) { return TestSupport::DrawAndSave(*Device, name); }
    static MusicManager& Music()
    {
        // Finds the object by name on each call, so no pointer to it is kept from one check to the
        // next.
        auto* player = Engine::GameObject::Find("MusicManager")->GetComponent<AudioMusicPlayer>();
        return *player->Manager();
    }
    static float Decibels(const char* parameter)
    {
        float db = 0.0f;
        Engine::AudioMixer::GetFloat(parameter, db);
        return db;
    }

    std::unique_ptr<Engine::RenderDevice> Device;
};

// The screen rows of the two switches in the options popup.
constexpr int32_t GEM_TOP = 272;
constexpr int32_t GEM_BOTTOM = 324;
// Both switches use a band 52 rows high, the second 70 rows below the first. In either band
// columns 320 to 380 hold the state text and 385 to 470 the switch, so one colour can be counted
// separately in each.
constexpr int32_t BATTERY_TOP = 342;
constexpr int32_t BATTERY_BOTTOM = 394;

TEST_F(OptionsInGameTest, ThePopupsOverTheTownInEnglishAndGerman)
{
    StartAndRun();
    Frames(10);
    // Each round sets both options again, because the first round leaves the gem confirmation off
    // and the checks below expect it on.
    for (const auto& [language, suffix] :
         {std::pair{GameLanguage::English, "en"}, std::pair{GameLanguage::German, "de"}})
    {
        TextDatabase::SetLanguage(language);
        GameOptions::Language = language; // the language popup applies the stored language
        GameOptions::GemConfirm = true;
        GameOptions::SetLowBattery(false);
        Open<GuiOptionsPopup>();
        const Engine::PixelImage options = Draw(std::string("options-popup-") + suffix);
        // The gem confirmation on: its switch shows off (grey track), its state green; low battery
        // off: its switch on (green track), its state red.
        EXPECT_GT(TestSupport::CountNear(options, 320, GEM_TOP, 380, GEM_BOTTOM, 0x7cc26b, 30), 40);
        EXPECT_GT(TestSupport::CountNear(options, 385, GEM_TOP, 470, GEM_BOTTOM, 0x9aa5b1, 20), 200);
        // The grey count alone would not rule out a partly green track, so no green pixel at all
        // is allowed here.
        EXPECT_EQ(TestSupport::CountNear(options, 385, GEM_TOP, 470, GEM_BOTTOM, 0x7cc26b, 20), 0);
        EXPECT_GT(TestSupport::CountNear(options, 320, BATTERY_TOP, 380, BATTERY_BOTTOM, 0xe05a47, 30), 40);
        EXPECT_GT(TestSupport::CountNear(options, 385, BATTERY_TOP, 470, BATTERY_BOTTOM, 0x7cc26b, 20), 200);

        // Changed while the old popup is still open; closing and reopening makes the next picture
        // come from a popup that started with the new value.
        GameOptions::GemConfirm = false;
        CloseAll();
        Open<GuiOptionsPopup>();
        // This picture is only counted, so it is captured directly and not saved under a name.
        Device->RenderFrame();
        const Engine::PixelImage off = Device->Capture();
        EXPECT_GT(TestSupport::CountNear(off, 320, GEM_TOP, 380, GEM_BOTTOM, 0xe05a47, 30), 40)
            << "the gem state red";
        EXPECT_GT(TestSupport::CountNear(off, 385, GEM_TOP, 470, GEM_BOTTOM, 0x7cc26b, 20), 200)
            << "its switch on";

        Open<GuiLanguagePopup>();
        Draw(std::string("language-popup-") + suffix);
        CloseAll();

        // This popup is opened by the options code instead of Open(), so the wait for its opening
        // animation has to be written out.
        OptionsPart::OpenChangeName(*GuiGameMain::Instance(), nullptr);
        Frames(40);
        auto* name = GuiGameMain::Instance()->FindScreen<GuiChangeNamePopup>();
        // Two letters are too short to be accepted, and the button must refuse at once, before any
        // frame has run.
        name->GetParts().Field->SetText("Al");
        EXPECT_FALSE(name->GetParts().Confirm->Interactable());
        Frames(20); // the button greys out
        Draw(std::string("name-popup-refused-") + suffix);
        CloseAll();

        Open<GuiExitGamePopup>();
        Draw(std::string("exit-popup-") + suffix);
        CloseAll();
    }
}

// The exit popup's OK leaves as the game's quit does: with the remote configuration's defaults the
// app goes to the background (the desktop window is minimised) and keeps running.
TEST_F(OptionsInGameTest, TheExitPopupsOkMovesTheAppToTheBackgroundByDefault)
{
    StartAndRun();
    Frames(10);
    int32_t movedToBack = 0;
    // Counts the requests to go to the background, so that exactly one can be expected from a
    // single press.
    Engine::AndroidBridge::SetMoveToBackHook([&] { ++movedToBack; });
    auto& popup = Open<GuiExitGamePopup>();
    popup.GetParts().Ok->OnClick.Invoke();
    Frames(40);
    // The hook refers to a local variable, so it is taken off before the test returns.
    Engine::AndroidBridge::SetMoveToBackHook({});
    EXPECT_EQ(movedToBack, 1);
    EXPECT_FALSE(Engine::Application::QuitRequested()) << "the game keeps running";
    EXPECT_EQ(GuiGameMain::Instance()->Top(), nullptr) << "the popup closed";
}

TEST_F(OptionsInGameTest, TheTownAndTheMapPlayTheirOwnMusicAndTheSwitchesSilenceIt)
{
    Game& game = StartAndRun();
    Frames(60);
    // 0 dB leaves the level unchanged, a factor of 1; the small tolerance allows for the rounding
    // of a fade.
    EXPECT_NEAR(Decibels(AudioManager::MUSIC_PARAMETER), 0.0f, 0.01f) << "faded in at start";
    EXPECT_NEAR(Decibels(AudioManager::SOUNDS_PARAMETER), 0.0f, 0.01f);
    ASSERT_NE(Music().MainSource().Clip(), nullptr);
    EXPECT_EQ(Music().MainSource().Clip()->Name(), "Harbour");
    EXPECT_TRUE(Music().MainSource().IsPlaying());
    EXPECT_EQ(Music().MainSource().Volume(), Music().DefaultVolume());

    ASSERT_TRUE(game.ShowMap());
    Frames(60);
    // The main source is asked for again after the change of scene. It must now hold the map's
    // clip, while the other source has fallen silent.
    EXPECT_EQ(Music().MainSource().Clip()->Name(), "Voyage");
    EXPECT_FALSE(Music().OtherSource().IsPlaying()) << "the town's music faded out";

    // Both switches go off before the wait, so the same 60 frames cover both fades.
    GameOptions::SetMusicOn(false);
    GameOptions::SetSoundsOn(false);
    Frames(60);
    EXPECT_EQ(Decibels(AudioManager::MUSIC_PARAMETER), -80.0f);
    EXPECT_EQ(Decibels(AudioManager::SOUNDS_PARAMETER), -80.0f);
    // By the decibel formula -80 dB would still be a factor of 0.0001. The exact zero asks that
    // this lowest level count as full silence.
    EXPECT_EQ(Music().MainSource().EffectiveVolume(), 0.0f);
}

} // namespace
} // namespace GameTests
