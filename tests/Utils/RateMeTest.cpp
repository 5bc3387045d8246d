/*
 * Tests when RateMe opens the store page and what it remembers between calls. A call to Show
 * leaves a request that the next Application::RunFrame turns into an opened link, unless an answer
 * arrives through the callback first. The "never" and "later" answers live in Prefs under the two
 * RateMeStorage keys and block further unforced calls. A handler collects the opened links in the
 * fixture, and three counters record which callback ran.
 */
#include "Utils/RateMe.h"

#include "Shared/DateTime.h"
#include "Shared/TimeSpan.h"
#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefs.h"
#include "engine/Platform/UrlOpener.h"
#include "support/Globals.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Ostrel::Plugin::RateMe::RateMe;
using Ostrel::Plugin::RateMe::RateMeStorage;

const std::string STORE_PAGE = "market://details?id=com.example.port";

// Both the preferences and RateMe's pending request are static, so each test starts and ends with
// ResetAll.
class RateMeTest : public TestSupport::GlobalsFixture
{
protected:
    void SetUp() override
    {
        GlobalsFixture::SetUp();
        ResetAll();
        Engine::UrlOpener::SetHandler([this](const std::string& url) { m_Opened.push_back(url); });
    }
    void TearDown() override
    {
        ResetAll();
        GlobalsFixture::TearDown();
    }
    static void ResetAll()
    {
        Engine::Application::Reset();
        Engine::Prefs::DeleteAll();
        // Saved as well as deleted, because Prefs::Reset goes back to what was stored and could
        // otherwise bring old answers back.
        Engine::Prefs::Save();
        RateMe::CallbackMethodStatic("");
    }

    // With force set, the call asks again even though a stored answer would block it.
    void Show(const std::string& url = STORE_PAGE, bool force = false)
    {
        RateMe::ShowRateMe(
            "title", "message", url, "rate", "later", "never", force,
            RateMe::DaysToShowAfterLaterWasSelectedDefault, [this] { ++m_Rated; }, [this] { ++m_Later; },
            [this] { ++m_Never; });
    }

    static void LaterRecordedHoursAgo(int32_t hours)
    {
        // The moment is stored as UTC ticks in decimal text, the form in which a "later" answer is
        // read back.
        const int64_t ticks =
            Ostrel::Shared::DateTime::UtcNow().Ticks() - hours * Ostrel::Shared::TimeSpan::TicksPerHour;
        Engine::Prefs::SetString(RateMeStorage::LATER_KEY, std::to_string(ticks));
    }

    std::vector<std::string> m_Opened;
    int32_t m_Rated = 0;
    int32_t m_Later = 0;
    int32_t m_Never = 0;
};

TEST_F(RateMeTest, AnEmptyLinkDoesNothing)
{
    Show("");
    Engine::Application::RunFrame();
    EXPECT_TRUE(m_Opened.empty());
    // The call stops before it creates the callback object or records an answer, so a later call
    // with a link still counts as the first.
    EXPECT_EQ(RateMe::CallbackObject(), nullptr);
    EXPECT_FALSE(Engine::Prefs::HasKey(RateMeStorage::NEVER_KEY));
    EXPECT_FALSE(Engine::Prefs::HasKey(RateMeStorage::LATER_KEY));
}

TEST_F(RateMeTest, TheFirstCallOpensTheStorePageInTheNextFrameAndIsTheLast)
{
    Show();
    // Nothing opens within the call itself. That leaves the rest of the frame for an answer
    // through the callback object, which already exists.
    EXPECT_TRUE(m_Opened.empty());
    ASSERT_NE(RateMe::CallbackObject(), nullptr);
    EXPECT_EQ(RateMe::CallbackObject()->GetGameObject().Name(), RateMe::CallbackObjectName);
    Engine::Application::RunFrame();
    EXPECT_EQ(m_Opened, std::vector<std::string>{STORE_PAGE});
    EXPECT_EQ(m_Rated, 1);
    EXPECT_EQ(Engine::Prefs::GetString(RateMeStorage::NEVER_KEY), "True");

    Engine::Prefs::Reset(); // what was stored survives a restart
    EXPECT_TRUE(RateMeStorage::NeverWasSelectedBefore());

    // Opening the page stored "True" under the never key, so this unforced call is refused. The
    // forced one further down gets through.
    Show();
    Engine::Application::RunFrame();
    EXPECT_EQ(m_Opened.size(), 1u);

    Show(STORE_PAGE, true);
    Engine::Application::RunFrame();
    EXPECT_EQ(m_Opened.size(), 2u);
    EXPECT_EQ(m_Rated, 2);
}

TEST_F(RateMeTest, LaterHoldsForItsPeriod)
{
    // The default period is two days. 47 h falls short of its 48 h and 49 h is past it, with an
    // hour of margin on each side because the recorded time comes from the real clock.
    const std::pair<int32_t, size_t> cases[] = {{47, 0u}, {49, 1u}};
    for (const auto& [hours, opened] : cases)
    {
        ResetAll();
        m_Opened.clear();
        LaterRecordedHoursAgo(hours);
        Show();
        Engine::Application::RunFrame();
        EXPECT_EQ(m_Opened.size(), opened) << hours << " h";
    }
}

TEST_F(RateMeTest, ResetMakesTheNextCallLikeTheFirst)
{
    Show();
    Engine::Application::RunFrame();
    // By now the never key is set too. Either record would block the next call, so Reset must
    // remove both for the page to open again.
    LaterRecordedHoursAgo(1);
    RateMe::Reset();
    EXPECT_FALSE(Engine::Prefs::HasKey(RateMeStorage::NEVER_KEY));
    EXPECT_FALSE(Engine::Prefs::HasKey(RateMeStorage::LATER_KEY));
    Show();
    Engine::Application::RunFrame();
    EXPECT_EQ(m_Opened.size(), 2u);
}

TEST_F(RateMeTest, TwoCallsInOneFrameOpenTheStorePageOnce)
{
    Show();
    Show();
    Engine::Application::RunFrame();
    // The second frame shows that no request was left waiting from the second call.
    Engine::Application::RunFrame();
    EXPECT_EQ(m_Opened.size(), 1u);
    EXPECT_EQ(m_Rated, 1);
}

TEST_F(RateMeTest, StoredValuesThatDoNotParseCountAsAbsent)
{
    // A null pointer means that the key is not set at all, which differs from a key holding an
    // empty text.
    struct Case
    {
        const char* Never;
        const char* Later;
        bool Asks;
    };
    // " true " and "TRUE" still block, so spaces around the word and its case do not matter, while
    // "yes" counts as no answer. The last number exceeds the 64-bit range of about 9.2e18 and is
    // treated as absent, not as a date far ahead.
    const Case cases[] = {
        {"yes", nullptr, true},   {"False", nullptr, true}, {" true ", nullptr, false},
        {"TRUE", nullptr, false}, {nullptr, "abc", true},   {nullptr, "12x", true},
        {nullptr, "-5", true},    {nullptr, "", true},      {nullptr, "99999999999999999999", true},
    };
    for (const Case& c : cases)
    {
        ResetAll();
        m_Opened.clear();
        if (c.Never)
            Engine::Prefs::SetString(RateMeStorage::NEVER_KEY, c.Never);
        if (c.Later)
            Engine::Prefs::SetString(RateMeStorage::LATER_KEY, c.Later);
        EXPECT_NO_THROW(Show());
        Engine::Application::RunFrame();
        EXPECT_EQ(m_Opened.size(), c.Asks ? 1u : 0u) << (c.Never ? c.Never : c.Later);
    }
    ResetAll();
    Engine::Prefs::SetInt(RateMeStorage::NEVER_KEY, 1); // not a text at all
    EXPECT_FALSE(RateMeStorage::NeverWasSelectedBefore());
}

TEST_F(RateMeTest, ANativeAnswerTakesItsOwnBranch)
{
    Show();
    // The answer comes before the frame runs, so it replaces the opening that would have followed.
    RateMe::CallbackObject()->CallbackMethod(RateMe::Later);
    Engine::Application::RunFrame();
    EXPECT_EQ(m_Later, 1);
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_FALSE(RateMeStorage::DidLaterPeriodPass(RateMe::DaysToShowAfterLaterWasSelectedDefault));
    EXPECT_FALSE(Engine::Prefs::HasKey(RateMeStorage::NEVER_KEY));

    // Forced, since the "later" answer just given would block a plain call.
    Show(STORE_PAGE, true);
    RateMe::CallbackMethodStatic(RateMe::Never);
    Engine::Application::RunFrame();
    EXPECT_EQ(m_Never, 1);
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_TRUE(RateMeStorage::NeverWasSelectedBefore());

    Show(STORE_PAGE, true);
    RateMe::CallbackMethodStatic("MAYBE");
    Engine::Application::RunFrame();
    // One "later" and one "never" make 2. The unknown answer ran no callback, and it also withdrew
    // the request, as no page opens in that frame.
    EXPECT_EQ(m_Rated + m_Later + m_Never, 2);
    EXPECT_TRUE(m_Opened.empty());
}

TEST_F(RateMeTest, AGoneCallbackObjectIsMadeAgain)
{
    Show();
    Engine::Application::RunFrame();
    Engine::Object::DestroyImmediate(&RateMe::CallbackObject()->GetGameObject());
    EXPECT_EQ(RateMe::CallbackObject(), nullptr);
    // The object was destroyed from outside, so Show has to notice that and build another. It is
    // forced because the first opening already set the never key.
    Show(STORE_PAGE, true);
    ASSERT_NE(RateMe::CallbackObject(), nullptr);
    Engine::Application::RunFrame();
    EXPECT_EQ(m_Opened.size(), 2u);
}

} // namespace
