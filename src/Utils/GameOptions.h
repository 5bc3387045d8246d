#pragma once

#include "Shared/Storage/DictionaryFile.h"
#include "Utils/GameLanguage.h"

#include <memory>
#include <string_view>

namespace Ostrel::Game
{

// The options of the device rather than of the player's save: language, sound, music, the
// confirmation before spending gems and the low-battery mode. They live in the encrypted key/value
// file "GameOptions" of the temporary cache folder (not with the save); the main-scene root loads
// and applies them once when it wakes, before the save loads, and the option screens write them
// back with Save after a change. Until an option is saved the file holds nothing, so a language
// taken from the system follows the system at every start. Main thread only.
class GameOptions
{
public:
    static constexpr std::string_view FILE_NAME = "GameOptions";
    static constexpr int32_t VERSION = 1;
    // Stored as the language: take the device's system language.
    static constexpr int32_t SYSTEM_LANGUAGE = -1;
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr int32_t LOW_BATTERY_FPS = 30;
    static constexpr int32_t FULL_FPS = 60;

    // Opens the file (an empty one when missing) and applies the options in the order of the
    // file's keys: the language (the system's for -1) to the texts, sound, music and low battery
    // through their setters, the gem confirmation as it is. Missing keys: the system language and
    // every switch on.
    static void Load();
    // Writes "Version", "Language", "SoundsOn", "MusicOn", "GemConfirm" and "LowBattery", in this
    // order, and saves the file; nothing before Load.
    static void Save();

    // The language of all texts.
    static inline Shared::GameLanguage Language = Shared::GameLanguage::English;
    // The spend flow asks before gems are spent.
    static inline bool GemConfirm = true;

    static bool SoundsOn() { return m_SoundsOn; }
    // Fades the sound effects in (on) or out over half a second.
    static void SetSoundsOn(bool on);
    static bool MusicOn() { return m_MusicOn; }
    // Fades the music in or out over half a second.
    static void SetMusicOn(bool on);
    static bool LowBattery() { return m_LowBattery; }
    // The default frame rate: 30 in low-battery mode, else 60.
    static void SetLowBattery(bool on);

    // The open file, or nullptr before Load.
    static const Shared::DictionaryFile* Storage() { return m_Storage.get(); }
    // The code defaults and no open file (between tests).
    static void Reset();

private:
    static inline bool m_SoundsOn = false;
    static inline bool m_MusicOn = false;
    static inline bool m_LowBattery = false;
    static inline std::unique_ptr<Shared::DictionaryFile> m_Storage;
};

} // namespace Ostrel::Game
