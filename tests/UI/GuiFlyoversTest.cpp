// The flying rewards: pools by kind and their growth, flights to the counters and their speed,
// bursts and their spacing, in-place texts, counter sounds.
#include "UiFixture.h"

#include "UI/GuiGame/GuiFlyover.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Render/Camera.h"

#include <cmath>
#include <gmock/gmock.h>

namespace UiTests
{

using Ostrel::Game::GuiFlyover;
using Ostrel::Game::GuiFlyovers;
using EType = GuiFlyovers::EType;
using testing::ElementsAre;

// Counts how often its object is enabled.
class EnableCounter : public Engine::Component
{
public:
    // The counter is borrowed, not owned, so the int passed in has to outlive the last time this
    // component can be enabled.
    explicit EnableCounter(int32_t* count) : m_Count(count) {}
    // A copy points at the same int, so enabling a copied object adds to the same total.
    EnableCounter(const EnableCounter&) = default;

protected:
    void OnEnable() override { ++*m_Count; }

private:
    int32_t* m_Count;
};

class GuiFlyoversTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        m_Hud = MakeCanvas("HUD");
        // Both counters sit above the source (y 440 against -200), so a flight towards either one
        // can be followed by its y alone.
        m_Coins = Box("Coins", m_Hud->GetTransform(), {-200.0f, 440.0f}, {40.0f, 40.0f});
        m_Gems = Box("Gems", m_Hud->GetTransform(), {0.0f, 440.0f}, {40.0f, 40.0f});
        m_Source = Box("Source", m_Hud->GetTransform(), {0.0f, -200.0f}, {40.0f, 40.0f});
        // Only the first two counters are given. The null ones leave some kinds, coal among them,
        // with nowhere to fly, and the tests below depend on that.
        m_Main = Ostrel::Game::GuiScreenBuilders::BuildMainGui(
            {&m_Coins->GetTransform(), &m_Gems->GetTransform(), nullptr, nullptr});
        // Records each request for a counter sound by currency name, in order. The tests use this
        // list as a log of which flyovers were made and when.
        m_Main->SetCurrencySoundHandler([this](Ostrel::Game::E_Currency currency)
                                        { m_Sounds.push_back(Ostrel::Game::ToString(currency)); });
        m_Flyovers = m_Main->Flyovers();
        Frame();
    }

    Engine::Transform& Source() const { return m_Source->GetTransform(); }
    // Copies of a kind that are in use now, as opposed to Size(), which also counts the idle ones.
    int32_t Out(EType type) const { return m_Flyovers->Pool(type)->HandedOutCount(); }

    Engine::GameObject* m_Hud = nullptr;
    Engine::RectTransform* m_Coins = nullptr;
    Engine::RectTransform* m_Gems = nullptr;
    Engine::RectTransform* m_Source = nullptr;
    Ostrel::Game::GuiGameMain* m_Main = nullptr;
    GuiFlyovers* m_Flyovers = nullptr;
    std::vector<std::string> m_Sounds;
};

TEST_F(GuiFlyoversTest, ATemplateBelongsToTheFirstKindItsNameStartsWith)
{
    // The match has to be at the start of the name: this one contains "SoftCurrency" too, but only
    // further in, so it keeps its own kind.
    EXPECT_EQ(GuiFlyovers::TypeOfName("MultiSoftCurrency"), int32_t(EType::MultiSoftCurrency));
    EXPECT_EQ(GuiFlyovers::TypeOfName("SoftCurrency Coin"), int32_t(EType::SoftCurrency));
    EXPECT_EQ(GuiFlyovers::TypeOfName("OnlineCoalBonus"), int32_t(EType::OnlineCoalBonus));
    // Anything after the kind's name is ignored, so "TextBig" is a Text. A name that starts with
    // no kind at all, such as "Coin" below, gives -1.
    EXPECT_EQ(GuiFlyovers::TypeOfName("TextBig"), int32_t(EType::Text));
    EXPECT_EQ(GuiFlyovers::TypeOfName("Coin"), -1);
}

TEST_F(GuiFlyoversTest, EveryKindStartsWithItsPoolOfInactiveCopies)
{
    for (const auto& [type, size] : m_Flyovers->CACHE_SIZES)
    {
        auto* pool = m_Flyovers->Pool(type);
        // An assertion rather than an expectation, because the lines below go through the pointer.
        // The printed number tells which kind failed.
        ASSERT_NE(pool, nullptr) << int32_t(type);
        EXPECT_EQ(pool->Size(), size) << int32_t(type);
        EXPECT_EQ(pool->HandedOutCount(), 0);
        EXPECT_FALSE(pool->ItemAt(0)->GetGameObject().ActiveSelf());
        EXPECT_EQ(pool->ItemAt(0)->GetTransform().Parent(), &m_Flyovers->GetTransform());
    }
}

TEST_F(GuiFlyoversTest, ABurstOf25GemsGrowsThePoolByOneCopyForEachBeyondTheFree20)
{
    // 25 waits of 0.01 to 0.015 s (0.02 s in hundredths) take half a second, less than one flight.
    m_Flyovers->GenerateMulti(EType::HardCurrency, Source(), {30.0f, 30.0f}, 25, 0.01f, true);
    // Long enough for all 25 to have been made and too short for the first to have landed, so all
    // of them are out at once.
    RunFor(0.6, 0.01);
    EXPECT_EQ(Out(EType::HardCurrency), 25);
    EXPECT_EQ(m_Flyovers->Pool(EType::HardCurrency)->Size(), 25);
    // All the sounds have been asked for while every gem is still in the air, so the request comes
    // with the launch and not with the arrival.
    EXPECT_EQ(m_Sounds.size(), 25u);
    RunFor(1.0);
    EXPECT_EQ(Out(EType::HardCurrency), 0);
    // Landing returns the copies but does not shrink the pool: the five extra ones stay as idle
    // copies.
    EXPECT_EQ(m_Flyovers->Pool(EType::HardCurrency)->Size(), 25);
    m_Flyovers->GenerateMulti(EType::HardCurrency, Source(), {30.0f, 30.0f}, 25, 0.01f, true);
    RunFor(2.5);
    // The second burst finds 25 free copies and adds none. A size of 30 or 50 here would mean that
    // returned copies are not reused.
    EXPECT_EQ(m_Flyovers->Pool(EType::HardCurrency)->Size(), 25);
}

TEST_F(GuiFlyoversTest, AFlyoverReachesItsCounterAndGoesBackToThePool)
{
    m_Flyovers->Generate(EType::SoftCurrency, Source(), "", Engine::Color::White(), 1.0f);
    // The pool was untouched until now, so the copy just handed out is the first one.
    GuiFlyover* flyover = m_Flyovers->Pool(EType::SoftCurrency)->ItemAt(0);
    EXPECT_TRUE(flyover->GetGameObject().ActiveSelf());
    // Checked before a frame has run: the flyover is placed on its source at once, inside
    // Generate.
    EXPECT_EQ(flyover->GetTransform().Position().y, m_Source->GetTransform().Position().y);
    RunFor(0.5);
    // Strictly between source and counter, which rules out both a flyover that has not moved and
    // one that jumps to its end.
    const float halfway = flyover->GetTransform().Position().y;
    EXPECT_GT(halfway, m_Source->GetTransform().Position().y);
    EXPECT_LT(halfway, m_Coins->GetTransform().Position().y);
    RunFor(0.4);
    // 0.9 s have passed since the launch, so a whole flight has to fit in that time.
    EXPECT_EQ(Out(EType::SoftCurrency), 0);
    EXPECT_FALSE(flyover->GetGameObject().ActiveSelf());
    EXPECT_THAT(m_Sounds, ElementsAre("Soft"));
}

TEST_F(GuiFlyoversTest, AKindWithoutATargetGoesStraightBackToItsPool)
{
    // No coal counter was given: coal only returns to its pool, and sounds nothing.
    GuiFlyover* first = m_Flyovers->Pool(EType::MultiCoalCurrency)->ItemAt(0);
    int32_t enabled = 0;
    // The copy is inactive, so adding the component does not count as an enable. The total stays
    // at 0 unless Generate switches the object on, even for a moment.
    first->GetGameObject().AddComponent<EnableCounter>(&enabled);
    m_Flyovers->Generate(EType::MultiCoalCurrency, Source(), {}, "", Engine::Color::White(), 1.0f, true);
    // No frame has run yet, so the copy must already be back when Generate returns.
    EXPECT_EQ(Out(EType::MultiCoalCurrency), 0);
    // One frame more shows that no enabling was merely put off until the next update.
    Frame();
    EXPECT_EQ(enabled, 0);
    EXPECT_TRUE(m_Sounds.empty());
}

TEST_F(GuiFlyoversTest, CoinsAndGemsAskTheirCounterToSoundAndCoalDoesNot)
{
    // One request for each of seven kinds and no frame between them. The three currency kinds with
    // a counter answer in request order, giving Soft, Soft, Hard; the other four add nothing.
    for (EType type : {EType::SoftCurrency, EType::MultiSoftCurrency, EType::HardCurrency,
                       EType::MultiCoalCurrency, EType::OnlineCoalBonus, EType::Text, EType::UpgradeStar})
        m_Flyovers->Generate(type, Source(), {}, "", Engine::Color::White(), 1.0f, true);
    EXPECT_THAT(m_Sounds, ElementsAre("Soft", "Soft", "Hard"));
}

TEST_F(GuiFlyoversTest, TextsShowAtTheirOwnScaleAndColourAndPopInPlace)
{
    // Red is passed in, yet the text is expected in Cream below: the colour argument does not tint
    // this kind.
    m_Flyovers->Text("+ 250", Source(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 2.0f);
    GuiFlyover* text = m_Flyovers->Pool(EType::Text)->ItemAt(0);
    EXPECT_FLOAT_EQ(text->GetTransform().LocalScale().x, GuiFlyovers::TEXT_SCALE);
    EXPECT_EQ(text->Text()->Text(), "+ 250");
    EXPECT_EQ(text->Text()->GetColor(), Ostrel::Game::GuiStyle::Cream);
    // Taken before the frames run and compared exactly at half time, so even a slight drift of the
    // text would fail.
    const Engine::Vector3 start = text->GetTransform().Position();
    RunFor(0.5);
    EXPECT_EQ(Out(EType::Text), 1);
    EXPECT_EQ(text->GetTransform().Position(), start);
    RunFor(1.0);
    EXPECT_EQ(Out(EType::Text), 0);
    EXPECT_FALSE(text->GetGameObject().ActiveSelf());
}

TEST_F(GuiFlyoversTest, FlightsRunOnUnscaledTime)
{
    // With a time scale of 0 the scaled clock stands still, so a flight driven by it would never
    // end and the gem would stay out.
    Engine::Time::SetTimeScale(0.0f);
    m_Flyovers->Generate(EType::HardCurrency, Source(), "", Engine::Color::White(), 1.0f);
    RunFor(1.0);
    EXPECT_EQ(Out(EType::HardCurrency), 0);
    // The scale is global and would otherwise stay at 0 for whatever runs next.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(GuiFlyoversTest, BurstFlyoversComeBetweenTheDelayAndOneAndAHalfTimesIt)
{
    // The second argument is a random share from 0 up to but not including 1, and half of it is
    // added to the delay: 0.2 * (1 + 0.5 / 2) = 0.25.
    EXPECT_FLOAT_EQ(GuiFlyovers::BurstInterval(0.2f, 0.0f), 0.2f);
    EXPECT_FLOAT_EQ(GuiFlyovers::BurstInterval(0.2f, 0.5f), 0.25f);
    // The largest float below 1 stands for the top of the random range, so the wait stays short of
    // 0.3.
    EXPECT_LT(GuiFlyovers::BurstInterval(0.2f, std::nextafter(1.0f, 0.0f)), 0.3f);

    // A power of two has an exact binary form, so adding up frame times brings in no rounding of
    // its own.
    constexpr double step = 1.0 / 256.0;
    std::vector<double> starts;
    int32_t seen = 0;
    m_Flyovers->GenerateMulti(EType::MultiSoftCurrency, Source(), {}, 8, 0.2f, true);
    // Three seconds: seven waits of up to 0.31 s each end in time whatever their random lengths.
    for (int32_t i = 0; i < 768; ++i)
    {
        // Each coin made asks for the coin counter's sound.
        while (seen < int32_t(m_Sounds.size()))
        {
            // Read before the next frame starts, so a coin is stamped with the time of the frame
            // that made it, and the precision is one frame.
            starts.push_back(Engine::Time::TimeSinceStart());
            ++seen;
        }
        Frame(step);
    }
    // Eight coins give seven gaps. With another count the comparisons below would measure
    // something else, so the test stops here.
    ASSERT_EQ(starts.size(), 8u);
    for (size_t i = 1; i < starts.size(); ++i)
    {
        // The wait is a timed wait in whole hundredths, at least the delay and under 1.5 times it (plus
        // its rounding up and the frame it ends on).
        EXPECT_GE(starts[i] - starts[i - 1], 0.2 - 1e-6) << i;
        // The limit is 0.3 + 0.01 + 0.0039, about 0.314 s.
        EXPECT_LT(starts[i] - starts[i - 1], 0.3 + 0.01 + step) << i;
    }
}

TEST_F(GuiFlyoversTest, ASpeedBasedFlightOf1000UnitsAt500ASecondTakesTwoSeconds)
{
    Engine::GameObject* canvas = MakeCanvas("Speed");
    Engine::RectTransform* layer = Ostrel::Game::GuiWidgets::AddRect("Flyovers", canvas->GetTransform(),
                                                                     Ostrel::Game::GuiLayout::Fill());
    // The target is 500 above the centre and the start 500 below it, which makes the distance
    // 1000.
    Engine::RectTransform* target = Box("Target", canvas->GetTransform(), {0.0f, 500.0f}, {10.0f, 10.0f});
    Engine::RectTransform* from = Box("From", canvas->GetTransform(), {0.0f, -500.0f}, {10.0f, 10.0f});
    // The name matters here: it is what sorts this template into the MultiSoftCurrency pool.
    Engine::RectTransform* coin = Box("MultiSoftCurrency", layer->GetTransform(), {}, {20.0f, 20.0f});
    GuiFlyover::AnimSetup setup;
    // With IsSpeedBased set, this field holds units per second and not seconds, so 1000 / 500
    // gives a flight of 2 s.
    setup.Duration = 500.0f;
    setup.IsSpeedBased = true;
    setup.Ease = Engine::Ease::Linear;
    setup.TargetTransform = &target->GetTransform();
    std::vector<GuiFlyover*> templates = {
        coin->GetGameObject().AddComponent<GuiFlyover>(0.0f, setup, nullptr, nullptr)};
    auto* flyovers = layer->GetGameObject().AddComponent<GuiFlyovers>(templates);
    Frame();

    flyovers->Generate(EType::MultiSoftCurrency, from->GetTransform(), "", Engine::Color::White(), 1.0f);
    GuiFlyover* flying = flyovers->Pool(EType::MultiSoftCurrency)->ItemAt(0);
    constexpr double step = 1.0 / 64.0;
    double flown = 0.0;
    float lastY = flying->GetTransform().Position().y;
    // The time limit ends the loop if the flyover never lands, and the check on the flown time
    // then fails instead of the test hanging.
    while (flying->GetGameObject().ActiveSelf() && flown < 5.0)
    {
        // Read before the frame, because the flyover may land and be switched off in it. This
        // keeps the last position seen in flight.
        lastY = flying->GetTransform().Position().y;
        Frame(step);
        flown += step;
    }
    EXPECT_NEAR(flown, 2.0, 2.0 * step);
    // At constant speed one frame covers 500 / 64, about 7.8 units, so the last position in flight
    // is within 10 of the target.
    EXPECT_NEAR(lastY, target->GetTransform().Position().y, 10.0f);
}

TEST_F(GuiFlyoversTest, NumbersAndPlusCurrencyTexts)
{
    EXPECT_EQ(GuiFlyovers::FormatPlusCurrency(LargeNumber(1234.0)), "+ 1.23 K");
    GuiFlyover* text = m_Flyovers->Pool(EType::FameBonus)->ItemAt(0);
    // Works on an idle copy straight from the pool. This form has no space after the plus, unlike
    // FormatPlusCurrency above.
    text->SetNumber(LargeNumber(12000.0));
    EXPECT_EQ(text->Text()->Text(), "+12 K");
}

TEST_F(GuiFlyoversTest, AWorldPositionComesOutInTheFlyoversLocalCoordinates)
{
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // Half the height of the view, so 9.6 world units are visible. One unit up comes out as 100
    // local units, which matches a canvas 960 high.
    camera->SetOrthographicSize(4.8f);
    // GetLocalPosition is given no camera, so the one meant for it has to be marked as the main
    // camera first.
    camera->SetMainCamera(true);
    Frame();
    const Engine::Vector2 centre = m_Flyovers->GetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(centre.x, 0.0f, 0.01f);
    EXPECT_NEAR(centre.y, 0.0f, 0.01f);
    const Engine::Vector2 up = m_Flyovers->GetLocalPosition({0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(up.y, 100.0f, 0.1f);
}

} // namespace UiTests
