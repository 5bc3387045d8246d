/*
 * Loads the player's options from a dictionary file, applies them to the text, audio and frame
 * rate systems, and writes them back. The setters store a flag and apply it in one step, so Load
 * goes through them too. Load must come before Save, because it creates the storage that Save
 * writes to.
 */
#include "Utils/GameOptions.h"

#include "Utils/AudioManager.h"
#include "Utils/FPSManager.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/Device.h"

namespace Ostrel::Game
{
namespace
{
constexpr std::string_view VERSION_KEY = "Version";
constexpr std::string_view LANGUAGE_KEY = "Language";
constexpr std::string_view SOUNDS_KEY = "SoundsOn";
constexpr std::string_view MUSIC_KEY = "MusicOn";
constexpr std::string_view GEM_CONFIRM_KEY = "GemConfirm";
constexpr std::string_view LOW_BATTERY_KEY = "LowBattery";
} // namespace

void GameOptions::Load()
{
    m_Storage = Shared::DictionaryFile::Load(FILE_NAME, true, true);
    // A file that could not be opened at all gives the defaults, kept in memory.
    if (!m_Storage)
        m_Storage = std::make_unique<Shared::DictionaryFile>(
            std::string(FILE_NAME), Shared::DictionaryFile::GetPath(FILE_NAME, true));
    const Shared::DictionaryFile& file = *m_Storage;
    file.GetInt(VERSION_KEY, VERSION);
    const int32_t language = file.GetInt(LANGUAGE_KEY, SYSTEM_LANGUAGE);
    // The marker means that no language was stored, so the device decides.
    Language = language == SYSTEM_LANGUAGE
                   ? Shared::GameLanguageUtils::GetLanguage(Engine::Device::Language())
                   : static_cast<Shared::GameLanguage>(language);
    // A stored number is cast unchecked above; one without a language, such as 9, falls back to
    // the device's language before the text database sees it.
    if (Shared::GameLanguageUtils::FindAbbreviation(Language).empty())
        Language = Shared::GameLanguageUtils::GetLanguage(Engine::Device::Language());
    Shared::TextDatabase::SetLanguage(Language);
    SetSoundsOn(file.GetBool(SOUNDS_KEY, true));
    SetMusicOn(file.GetBool(MUSIC_KEY, true));
    SetLowBattery(file.GetBool(LOW_BATTERY_KEY, true));
    GemConfirm = file.GetBool(GEM_CONFIRM_KEY, true);
}

void GameOptions::Save()
{
    if (!m_Storage)
        return;
    Shared::DictionaryFile& file = *m_Storage;
    file.SetInt(VERSION_KEY, VERSION);
    // Load has replaced the marker with a real language, so once saved, the choice no longer
    // follows the device.
    file.SetInt(LANGUAGE_KEY, static_cast<int32_t>(Language));
    file.SetBool(SOUNDS_KEY, m_SoundsOn);
    file.SetBool(MUSIC_KEY, m_MusicOn);
    file.SetBool(GEM_CONFIRM_KEY, GemConfirm);
    file.SetBool(LOW_BATTERY_KEY, m_LowBattery);
    file.Save();
}

void GameOptions::SetSoundsOn(bool on)
{
    m_SoundsOn = on;
    AudioManager::FadeSounds(on ? 1.0f : 0.0f, FADE_SECONDS);
}

void GameOptions::SetMusicOn(bool on)
{
    m_MusicOn = on;
    AudioManager::FadeMusic(on ? 1.0f : 0.0f, FADE_SECONDS);
}

void GameOptions::SetLowBattery(bool on)
{
    m_LowBattery = on;
    // Only the default changes, so a higher live request still wins when FPSManager next updates.
    FPSManager::SetDefaultFPS(on ? LOW_BATTERY_FPS : FULL_FPS);
}

// Assigns the fields directly, so audio and frame rate stay as they are. Without storage, Save
// does nothing until the next Load.
void GameOptions::Reset()
{
    Language = Shared::GameLanguage::English;
    GemConfirm = true;
    m_SoundsOn = false;
    m_MusicOn = false;
    m_LowBattery = false;
    m_Storage.reset();
}

} // namespace Ostrel::Game
