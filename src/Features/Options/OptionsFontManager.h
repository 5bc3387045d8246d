#pragma once

#include "Simulation/Settings/GenericSettings.h"
#include "Utils/GameLanguage.h"

#include <cstdint>

namespace Ostrel::Game
{

// The fonts of the current language: a GUI font and a world-text font chosen per language from
// the settings' pairs, put on every localised text (those made later too), following every
// language change. A font of the old pair that the new pair does not share is released.
class FontManager
{
public:
    struct Pair
    {
        GenericSettings::LazyFont* Font = nullptr;
        GenericSettings::LazyMeshFont* MeshFont = nullptr;
    };

    explicit FontManager(GenericSettings::FontsSetup& fonts) : m_Fonts(fonts) {}
    ~FontManager();
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    // Applies the current language's pair once and follows the text database from then on.
    void Initialize();
    void OnLanguageChange();
    // Russian, Korean, Japanese and Chinese have pairs of their own; every other language the
    // default one.
    Pair SelectFonts(Shared::GameLanguage language) const;
    Shared::GameLanguage Language() const { return m_Language; }

    // Makes the settings' fonts load as the engine's fonts by resource path (the family's name
    // for the font library) and be deleted when released.
    static void InstallLoaders();

private:
    GenericSettings::FontsSetup& m_Fonts;
    Shared::GameLanguage m_Language = Shared::GameLanguage::English;
    int32_t m_Listener = 0;
};

} // namespace Ostrel::Game
