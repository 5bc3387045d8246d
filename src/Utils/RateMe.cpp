/*
 * Decides whether the player may be asked for a rating and carries out the answer. ShowRateMe
 * checks the stored state, starts AwaitAnswer on a scene component and leaves the answer in the
 * static m_UserChoice; the coroutine takes it from there, stores it through RateMeStorage and then
 * calls the matching callback.
 */
#include "Utils/RateMe.h"

#include "Shared/DateTime.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefs.h"
#include "engine/Platform/UrlOpener.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace Ostrel::Plugin::RateMe
{
namespace
{
// 100-ns ticks per day, as the single-precision constant it is (864000016384).
constexpr float TICKS_PER_DAY = 8.64e11f;

// A stored boolean text: "True" or "False" in any case, blanks around allowed.
std::optional<bool> ParseBoolean(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    // A non-blank character exists here, so the last search succeeds too: " True " has first 1 and
    // last 4, which keeps 4 characters.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    const auto equals = [text](std::string_view word)
    {
        if (text.size() != word.size())
            return false;
        for (size_t i = 0; i < word.size(); ++i)
        {
            // Setting bit 0x20 turns 'T' (0x54) into 't' (0x74), so word must be given in lower
            // case.
            if ((text[i] | 0x20) != word[i])
                return false;
        }
        return true;
    };
    if (equals("true"))
        return true;
    if (equals("false"))
        return false;
    return std::nullopt;
}

// A date in ticks; nothing for a text that is not one (also outside the calendar's range).
std::optional<int64_t> ParseTicks(const std::string& text)
{
    int64_t value = 0;
    // The parse stops at the first character that does not fit, so end must be the text's end:
    // "12x" is refused, as is a number too large for int64_t.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (value < 0 || value > Shared::DateTime::MaxTicks)
        return std::nullopt;
    return value;
}

void Invoke(const std::function<void()>& action)
{
    if (action)
        action();
}
} // namespace

bool RateMeStorage::NeverWasSelectedBefore()
{
    return ParseBoolean(Engine::Prefs::GetString(NEVER_KEY, "False")).value_or(false);
}

bool RateMeStorage::DidLaterPeriodPass(float days)
{
    const int64_t later = ParseTicks(Engine::Prefs::GetString(LATER_KEY, "0")).value_or(0);
    const int64_t elapsed = Shared::DateTime::UtcNow().Ticks() - later;
    // Two days are 1.728e12 ticks, where a float steps by 131072 ticks (about 13 ms). A clock set
    // back before the stored date makes elapsed negative, which does not pass for days of 0 or
    // more.
    return days * TICKS_PER_DAY < static_cast<float>(elapsed);
}

void RateMeStorage::OnRateOrNever()
{
    Engine::Prefs::SetString(NEVER_KEY, "True");
    Engine::Prefs::Save();
}

void RateMeStorage::OnLater()
{
    Engine::Prefs::SetString(LATER_KEY, std::to_string(Shared::DateTime::UtcNow().Ticks()));
    Engine::Prefs::Save();
}

void RateMeStorage::Reset()
{
    // Without the keys the reads fall back to "False" and "0", so the question is allowed again.
    Engine::Prefs::DeleteKey(NEVER_KEY);
    Engine::Prefs::DeleteKey(LATER_KEY);
}

void RateMe::ShowRateMe(const std::string& /*title*/, const std::string& /*message*/,
                        const std::string& gamePageInStoreUrl, const std::string& /*rateButton*/,
                        const std::string& /*laterButton*/, const std::string& /*neverButton*/, bool force,
                        float daysToShowAfterLaterWasSelected, std::function<void()> onRate,
                        std::function<void()> onLater, std::function<void()> onNever)
{
    if (gamePageInStoreUrl.empty())
        return;
    const bool neverSelected = RateMeStorage::NeverWasSelectedBefore();
    const bool mayAsk = !neverSelected && RateMeStorage::DidLaterPeriodPass(daysToShowAfterLaterWasSelected);
    if (!mayAsk && !force)
        return;
    RateMe& plugin = GetOrCreateCallbackObject();
    if (plugin.m_AnswerPending)
        return;
    // Set before the start, because AwaitAnswer is what clears it.
    plugin.m_AnswerPending = true;
    plugin.StartCoroutine(
        plugin.AwaitAnswer(gamePageInStoreUrl, std::move(onRate), std::move(onLater), std::move(onNever)));
    m_UserChoice = Rate;
}

RateMe& RateMe::GetOrCreateCallbackObject()
{
    if (RateMe* existing = m_CallbackObject.Get())
        return *existing;
    RateMe* plugin = Engine::GameObject::Create(CallbackObjectName)->AddComponent<RateMe>();
    m_CallbackObject = plugin;
    // A new component must not take an answer left over from an earlier one.
    m_UserChoice.clear();
    return *plugin;
}

// The parameters are values because the coroutine goes on after ShowRateMe has returned, when the
// caller's strings may be gone.
Engine::Routine RateMe::AwaitAnswer(std::string url, std::function<void()> onRate,
                                    std::function<void()> onLater, std::function<void()> onNever)
{
    while (m_UserChoice.empty())
        co_yield nullptr;
    // Taken before acting, so that a callback may ask again.
    const std::string choice = std::exchange(m_UserChoice, std::string());
    m_AnswerPending = false;
    // A choice that is none of the three texts also ends the wait, with nothing stored and no
    // callback called.
    if (choice == Rate)
    {
        // Stored before the callback, so that a ShowRateMe without force made from onRate finds
        // the answer and returns.
        RateMeStorage::OnRateOrNever();
        Engine::UrlOpener::Open(url);
        Invoke(onRate);
    }
    else if (choice == Later)
    {
        RateMeStorage::OnLater();
        Invoke(onLater);
    }
    else if (choice == Never)
    {
        RateMeStorage::OnRateOrNever();
        Invoke(onNever);
    }
}

} // namespace Ostrel::Plugin::RateMe
