/*
 * Keeps the texts of the current language in one shared instance and looks them up by ID. The
 * first read loads English unless a language was set before; each change of language runs
 * ChangeLanguage, Update and Load in turn and then tells the listeners. The listeners and the
 * default provider live outside the instance, so Reset has to clear them separately.
 */
#include "Utils/TextDatabase.h"

#include "Shared/Log.h"
#include "Utils/TextDatabaseDataProvider_Local.h"
#include "engine/Core/Event.h"

#include <exception>
#include <utility>

namespace Ostrel::Shared
{

namespace
{

std::unique_ptr<TextDatabase> g_Instance;
std::unique_ptr<TextDatabase::DataProvider> g_DefaultProvider;

// Never destroyed: text components may leave it while the process ends.
Engine::Event<>& LanguageChangedEvent()
{
    static auto* event = new Engine::Event<>();
    return *event;
}

constexpr size_t INITIAL_TEXTS = 1024;
constexpr size_t INITIAL_RANGES = 5;

} // namespace

TextDatabase::TextDatabase()
{
    m_Texts.reserve(INITIAL_TEXTS);
    m_RuntimeTexts.reserve(INITIAL_RANGES);
}

TextDatabase& TextDatabase::GetInstance(bool loadDefault)
{
    if (g_Instance == nullptr)
        g_Instance.reset(new TextDatabase());
    // SetLanguage and SetProvider pass false, so that they can run first without an English load
    // they do not need.
    if (loadDefault && !g_Instance->m_Initialized)
        g_Instance->ChangeLanguage(GameLanguage::English);
    return *g_Instance;
}

TextDatabase::DataProvider& TextDatabase::GetDefaultProvider()
{
    if (g_DefaultProvider == nullptr)
        g_DefaultProvider = std::make_unique<TextDatabaseDataProvider_Local>();
    return *g_DefaultProvider;
}

TextDatabase::DataProvider& TextDatabase::GetProvider()
{
    return m_Provider != nullptr ? *m_Provider : GetDefaultProvider();
}

GameLanguage TextDatabase::Language()
{
    return GetInstance(true).m_Language;
}

void TextDatabase::SetLanguage(GameLanguage language)
{
    GetInstance(false).ChangeLanguage(language);
}

int32_t TextDatabase::AddLanguageChanged(std::function<void()> listener)
{
    return LanguageChangedEvent().Subscribe(std::move(listener));
}

void TextDatabase::RemoveLanguageChanged(int32_t handle)
{
    LanguageChangedEvent().Unsubscribe(handle);
}

size_t TextDatabase::LanguageChangedListenerCount()
{
    return LanguageChangedEvent().Count();
}

std::string TextDatabase::Localize(int32_t textID)
{
    const TextDatabase& database = GetInstance(true);
    if (const auto it = database.m_Texts.find(textID); it != database.m_Texts.end())
        return it->second;
    std::string text;
    if (database.TryGetRuntimeText(textID, text))
        return text;
    return {};
}

// Looks only in the loaded table: an ID served by a runtime range gives false here although
// Localize may return a text for it.
bool TextDatabase::Contains(int32_t textID)
{
    return GetInstance(true).m_Texts.contains(textID);
}

void TextDatabase::RegisterRuntimeTextRange(int32_t fromID, int32_t toID, Callback callback)
{
    // Load clears only m_Texts, so registered ranges outlast a change of language and go with the
    // instance in Reset.
    GetInstance(true).m_RuntimeTexts.push_back(RuntimeText{fromID, toID, std::move(callback)});
}

void TextDatabase::SetProvider(std::unique_ptr<DataProvider> provider)
{
    // The table is not refilled here; the new provider is used from the next load on, and nullptr
    // brings back the default one.
    GetInstance(false).m_Provider = std::move(provider);
}

void TextDatabase::Reset()
{
    g_Instance.reset();
    g_DefaultProvider.reset();
    LanguageChangedEvent().Clear();
}

void TextDatabase::ChangeLanguage(GameLanguage language)
{
    // The first call goes on even if language equals the initial m_Language, because nothing is
    // loaded yet.
    if (m_Initialized && language == m_Language)
        return;
    m_Language = language;
    // Set before Update, since a listener that calls Localize would otherwise start the English
    // load from within this change.
    m_Initialized = true;
    m_LanguageAbbr = GameLanguageUtils::FindAbbreviation(language); // the load reports an unknown one
    Update();
}

void TextDatabase::Update()
{
    // A failing load must not leave screens on the old language's texts: the listeners are told in
    // every case and show whatever the table holds.
    try
    {
        Load(m_Language);
    }
    catch (const std::exception& error)
    {
        Log::ErrorAlways("Loading the texts of language \"" + m_LanguageAbbr + "\" failed: " + error.what());
    }
    LanguageChangedEvent().Invoke();
}

void TextDatabase::Load(GameLanguage language)
{
    m_Texts.clear();
    DataProvider& provider = GetProvider();
    if (provider.GetTexts(language, true, m_Texts))
        return;
    // The default provider steps in when another one returns false; comparing addresses keeps it
    // from being asked twice. An exception skips this step and ends up in Update.
    if (&provider != &GetDefaultProvider())
        GetDefaultProvider().GetTexts(language, true, m_Texts);
}

bool TextDatabase::TryGetRuntimeText(int32_t textID, std::string& value) const
{
    // Searched from the newest, so later ranges win: with 100 to 200 registered first and 150 to
    // 160 second, ID 155 goes to the second. The first range that matches decides, even when it
    // gives no text.
    for (auto it = m_RuntimeTexts.rbegin(); it != m_RuntimeTexts.rend(); ++it)
    {
        if (!it->IsIn(textID))
            continue;
        try
        {
            return it->GetText(textID, value);
        }
        catch (...)
        {
            // Drops a text that may be half written when the exception comes.
            value.clear();
            return false;
        }
    }
    return false;
}

} // namespace Ostrel::Shared
