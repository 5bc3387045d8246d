// The device options: their defaults, their file in the temporary cache folder and the effects of
// the switches.
#include "GameFixture.h"

#include "Shared/Storage/DictionaryFile.h"
#include "Simulation/Services/IPurchaseServices.h"
#include "Utils/TextDatabase.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Core/Device.h"

#include <filesystem>

namespace
{

using Ostrel::Game::GameOptions;
using Ostrel::Shared::GameLanguage;

// The fades asked of the audio.
class RecordedAudio final : public Ostrel::Game::IAudioManager
{
public:
    void FadeSounds(float volume, float duration) override
    {
        // std::to_string writes six decimals, so a volume of 1 over 0.5 is kept as "sounds
        // 1.000000 0.500000", the form the tests compare with.
        Fades.push_back("sounds " + std::to_string(volume) + " " + std::to_string(duration));
    }
    void FadeMusic(float volume, float duration) override
    {
        Fades.push_back("music " + std::to_string(volume) + " " + std::to_string(duration));
    }
    std::vector<std::string> Fades;
};

class GameOptionsTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, then the recorder is installed, before any test loads the options,
        // because loading already asks for fades. The German system language gives the tests a
        // known value to fall back to.
        GameFixture::SetUp();
        Ostrel::Game::AudioManager::Install(Audio);
        Engine::Device::SetLanguage(Engine::SystemLanguage::German);
    }
    void TearDown() override
    {
        // The device's language is shared state and would otherwise carry over into later tests.
        Engine::Device::Reset();
        GameFixture::TearDown();
    }

    static std::filesystem::path OptionsFile()
    {
        // The flag picks the temporary cache folder; it has to match the one used when a test
        // reads the file back.
        return Ostrel::Shared::DictionaryFile::GetPath(GameOptions::FILE_NAME, true);
    }
    // Keeps the order in which the storage lists its entries, so that a test can check the order
    // as well as the names.
    static std::vector<std::string> Keys(const Ostrel::Shared::KeyValueStorage& storage)
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : storage.Entries())
            keys.push_back(key);
        return keys;
    }

    // A new recorder for each test, since the test framework builds a new fixture every time; the
    // list of fades starts out empty.
    std::shared_ptr<RecordedAudio> Audio = std::make_shared<RecordedAudio>();
};

TEST_F(GameOptionsTest, WithoutAFileTheSystemLanguageAndEverySwitchOnApply)
{
    GameOptions::Load();
    EXPECT_EQ(GameOptions::Language, GameLanguage::German);
    EXPECT_EQ(Ostrel::Shared::TextDatabase::Language(), GameLanguage::German);
    EXPECT_TRUE(GameOptions::SoundsOn());
    EXPECT_TRUE(GameOptions::MusicOn());
    EXPECT_TRUE(GameOptions::GemConfirm);
    EXPECT_TRUE(GameOptions::LowBattery());
    // Called after the load because the frame rate depends on the low-battery switch: on gives 30.
    Ostrel::FPSManager::Initialize();
    EXPECT_EQ(Ostrel::FPSManager::Current(), 30);
    // Loading alone asks for both fades: a switch that is on becomes volume 1, with a duration of
    // 0.5.
    EXPECT_EQ(Audio->Fades,
              (std::vector<std::string>{"sounds 1.000000 0.500000", "music 1.000000 0.500000"}));
    // The options live in the temporary cache folder, not with the save; nothing is in the file
    // until an option is saved, so the system's language is followed at every start.
    EXPECT_EQ(OptionsFile().parent_path(), Engine::Paths::TemporaryCachePath());
    // Has to hold before the next check, as asking for the size of a missing file throws.
    ASSERT_TRUE(std::filesystem::exists(OptionsFile()));
    EXPECT_EQ(std::filesystem::file_size(OptionsFile()), 0u);
    EXPECT_TRUE(GameOptions::Storage()->Entries().empty());
}

TEST_F(GameOptionsTest, SavedOptionsComeBackInTheirKeyOrder)
{
    GameOptions::Save(); // nothing before Load
    EXPECT_FALSE(std::filesystem::exists(OptionsFile()));
    GameOptions::Load();
    // Each value changed here differs from its default, so finding it again after the second load
    // shows that it came from the file. The sounds stay on as the unchanged counterpart.
    GameOptions::Language = GameLanguage::French;
    GameOptions::SetMusicOn(false);
    GameOptions::GemConfirm = false;
    GameOptions::SetLowBattery(false);
    GameOptions::Save();

    // Reads the file without going through GameOptions, to check what was written and not what is
    // still in memory.
    const std::unique_ptr<Ostrel::Shared::DictionaryFile> file =
        Ostrel::Shared::DictionaryFile::Load(GameOptions::FILE_NAME, true, false);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Keys(*file), (std::vector<std::string>{"Version", "Language", "SoundsOn", "MusicOn",
                                                     "GemConfirm", "LowBattery"}));
    EXPECT_EQ(file->GetInt("Version", 0), 1);
    // The language is stored as a number; the default of -1 makes a missing key fail the check.
    EXPECT_EQ(file->GetInt("Language", -1), int32_t(GameLanguage::French));

    // Forgets the values in memory, so the next load has to take them from the file.
    GameOptions::Reset();
    Audio->Fades.clear();
    GameOptions::Load();
    EXPECT_EQ(GameOptions::Language, GameLanguage::French);
    EXPECT_TRUE(GameOptions::SoundsOn());
    EXPECT_FALSE(GameOptions::MusicOn());
    EXPECT_FALSE(GameOptions::GemConfirm);
    EXPECT_FALSE(GameOptions::LowBattery());
    // A switch that is off is applied as a fade to volume 0, not by leaving the fade out.
    EXPECT_EQ(Audio->Fades,
              (std::vector<std::string>{"sounds 1.000000 0.500000", "music 0.000000 0.500000"}));
}

TEST_F(GameOptionsTest, SwitchingLowBatteryOffRaisesTheFrameRateAtOnce)
{
    GameOptions::Load();
    Ostrel::FPSManager::Initialize();
    GameOptions::SetLowBattery(false);
    // The new rate is there after a single update, with no second Initialize: 60 with the switch
    // off, 30 with it on again.
    Ostrel::FPSManager::Update();
    EXPECT_EQ(Ostrel::FPSManager::Current(), 60);
    GameOptions::SetLowBattery(true);
    Ostrel::FPSManager::Update();
    EXPECT_EQ(Ostrel::FPSManager::Current(), 30);
}

TEST_F(GameOptionsTest, AStoredLanguageWithoutTextsFallsBackToTheSystemOne)
{
    GameOptions::Load();
    // Written straight into the field, so it is the next load that turns the stored number down
    // and takes the German set in SetUp.
    GameOptions::Language = static_cast<GameLanguage>(9);
    GameOptions::Save();
    GameOptions::Reset();
    GameOptions::Load();
    EXPECT_EQ(GameOptions::Language, GameLanguage::German);
}

TEST_F(GameOptionsTest, TheRootAppliesTheOptionsBeforeTheSaveLoads)
{
    // No test code loads the options here; the checks below rely on the root having done so while
    // starting.
    SkipIntro();
    Start();
    // The root woke: the mixer groups exist, the options are loaded (the 30 fps of low-battery
    // mode once started).
    EXPECT_GE(Engine::AudioMixer::FindParameter("SoundsVolume"), 0);
    // The lookup answers with an index, so 0 already counts as found.
    EXPECT_GE(Engine::AudioMixer::FindParameter("MusicVolume"), 0);
    EXPECT_EQ(Engine::AudioMixer::GroupName(Engine::AudioMixer::FindGroup("Music")), "Music");
    EXPECT_NE(GameOptions::Storage(), nullptr);
    EXPECT_NE(Ostrel::Game::Game::User(), nullptr);
    Frame();
    EXPECT_EQ(Ostrel::FPSManager::Current(), 30);
    // The spend flow asks the device's option.
    GameOptions::GemConfirm = false;
    // The service reads the option at each call and keeps no copy, so a change shows without a
    // reload.
    EXPECT_FALSE(Ostrel::Game::GameServices::Purchases().GemConfirm());
    GameOptions::GemConfirm = true;
    EXPECT_TRUE(Ostrel::Game::GameServices::Purchases().GemConfirm());
}

} // namespace
