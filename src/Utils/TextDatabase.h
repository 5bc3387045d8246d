#pragma once

#include "Utils/GameLanguage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ostrel::Shared
{

// The texts of the current language by integer text id. English is always loaded under the chosen
// language, so an id missing in a translation shows its English text. Texts that cannot be listed
// in advance (generated ship names) come from callbacks registered for whole id ranges. A language
// change reloads the table, then notifies every listener, in registration order. Main thread only.
class TextDatabase
{
public:
    using TextMap = std::unordered_map<int32_t, std::string>;
    // Gives the text of an id of its range; answers false when it has none.
    using Callback = std::function<bool(int32_t textID, std::string& text)>;

    // An id range served by a callback.
    struct RuntimeText
    {
        int32_t Min = 0;
        int32_t Max = 0;
        Callback GetText;

        bool IsIn(int32_t textID) const { return Min <= textID && textID <= Max; }
    };

    // A source of text tables.
    class DataProvider
    {
    public:
        virtual ~DataProvider() = default;
        // Adds the texts of language (under English when initWithDefault) to texts; false when a
        // resource could not be loaded (what was read before stays in texts).
        virtual bool GetTexts(GameLanguage language, bool initWithDefault, TextMap& texts) = 0;
    };

    // The current language; the first use on a fresh database loads English.
    static GameLanguage Language();
    // Changes the language: reloads the table and notifies the listeners, unless language is
    // already the current one.
    static void SetLanguage(GameLanguage language);

    // Listeners of language changes, called after the new table is complete. A listener added
    // during a notification is first called at the next change. Returns a handle for removal.
    static int32_t AddLanguageChanged(std::function<void()> listener);
    static void RemoveLanguageChanged(int32_t handle);
    // The number of listeners of language changes now.
    static size_t LanguageChangedListenerCount();

    // The text of the id: the table first, then the last registered range that covers the id;
    // "" when neither has it (a throwing range callback counts as having none). Never fails.
    static std::string Localize(int32_t textID);
    // Whether the loaded table has the id (the ranges are not asked).
    static bool Contains(int32_t textID);
    // Serves the inclusive range fromID..toID by callback; ranges are never removed, and a later
    // range wins where ranges overlap.
    static void RegisterRuntimeTextRange(int32_t fromID, int32_t toID, Callback callback);

    // A provider used instead of the local resources; the local ones still serve when it fails.
    static void SetProvider(std::unique_ptr<DataProvider> provider);

    // Back to a fresh database: no language, no texts, ranges, listeners or provider (tests).
    static void Reset();

private:
    TextDatabase();

    static TextDatabase& GetInstance(bool loadDefault);
    static DataProvider& GetDefaultProvider();
    DataProvider& GetProvider();
    void ChangeLanguage(GameLanguage language);
    void Update();
    void Load(GameLanguage language);
    bool TryGetRuntimeText(int32_t textID, std::string& value) const;

    bool m_Initialized = false;
    std::unique_ptr<DataProvider> m_Provider;
    GameLanguage m_Language = GameLanguage::English;
    std::string m_LanguageAbbr;
    TextMap m_Texts;
    std::vector<RuntimeText> m_RuntimeTexts;
};

} // namespace Ostrel::Shared
