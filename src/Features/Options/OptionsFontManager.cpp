/*
 * Keeps one pair of fonts, for GUI and world texts, applied as a global override that matches the
 * current language. Initialize applies the first pair and subscribes, after which each language
 * change runs OnLanguageChange. The fonts belong to the settings; this class decides when they are
 * loaded and unloaded.
 */
#include "Features/Options/OptionsFontManager.h"

#include "Utils/LocalizedMeshText.h"
#include "Utils/LocalizedText.h"
#include "Utils/TextDatabase.h"
#include "engine/Gui/Font.h"

#include <string>
#include <utility>

namespace Ostrel::Game
{
namespace
{
// Compares the slots, not the loaded fonts. English to German selects the default slots both
// times, so nothing is unloaded.
template <class Lazy, class Other>
void ReleaseUnlessShared(Lazy* old, Other* fresh)
{
    if (old != nullptr && old != fresh)
        old->UnloadAsset();
}
} // namespace

// Unsubscribing comes first so that no language change can reach a manager that is going away.
FontManager::~FontManager()
{
    if (m_Listener != 0)
        Shared::TextDatabase::RemoveLanguageChanged(std::exchange(m_Listener, 0));
    // The texts give up the override before the fonts it names are released with this manager.
    const Pair current = SelectFonts(m_Language);
    Shared::LocalizedText::OverrideFont(nullptr);
    Shared::LocalizedMeshText::OverrideFont(nullptr);
    current.Font->UnloadAsset();
    current.MeshFont->UnloadAsset();
}

void FontManager::Initialize()
{
    // Setting the language first makes the old and new pairs equal in the call below, so the first
    // run releases nothing.
    m_Language = Shared::TextDatabase::Language();
    OnLanguageChange();
    // A repeated Initialize applies the fonts again but does not subscribe twice.
    if (m_Listener == 0)
        m_Listener = Shared::TextDatabase::AddLanguageChanged([this] { OnLanguageChange(); });
}

// The new fonts are on the texts before the old ones are unloaded, so no text is left with a
// deleted font. m_Language changes last because it still selects the old pair.
void FontManager::OnLanguageChange()
{
    const Shared::GameLanguage language = Shared::TextDatabase::Language();
    const Pair fresh = SelectFonts(language);
    const Pair old = SelectFonts(m_Language);
    Shared::LocalizedText::OverrideFont(fresh.Font->GetAsset());
    Shared::LocalizedMeshText::OverrideFont(fresh.MeshFont->GetAsset());
    ReleaseUnlessShared(old.Font, fresh.Font);
    ReleaseUnlessShared(old.MeshFont, fresh.MeshFont);
    m_Language = language;
}

FontManager::Pair FontManager::SelectFonts(Shared::GameLanguage language) const
{
    using Shared::GameLanguage;
    switch (language)
    {
    case GameLanguage::Russian:
        return {&m_Fonts.Russian, &m_Fonts.RussianSDF};
    case GameLanguage::Korean:
        return {&m_Fonts.Korean, &m_Fonts.KoreanSDF};
    case GameLanguage::Japanese:
        return {&m_Fonts.Japanese, &m_Fonts.JapaneseSDF};
    case GameLanguage::Chinese:
        return {&m_Fonts.Chinese, &m_Fonts.ChineseSDF};
    default:
        return {&m_Fonts.Default, &m_Fonts.DefaultSDF};
    }
}

void FontManager::InstallLoaders()
{
    Shared::LazyResource<Engine::Font>::SetLoader([](std::string_view path)
                                                  { return new Engine::Font(std::string(path)); },
                                                  [](Engine::Font* font) { delete font; });
    Shared::LazyResource<Engine::MeshFont>::SetLoader([](std::string_view path)
                                                      { return new Engine::MeshFont(std::string(path)); },
                                                      [](Engine::MeshFont* font) { delete font; });
}

} // namespace Ostrel::Game
