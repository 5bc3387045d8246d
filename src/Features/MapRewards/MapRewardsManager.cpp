/*
 * Puts reward bubbles on the world map and pays them out. Build creates the object with its anchor
 * children, and Bind has to supply counters and settings before an activation can spawn anything.
 * That activation asks MapRewardsRules for a plan and builds one MapRewardUI per planned entry.
 * From then on OnWorldMapUpdate steps the bubbles and removes the claimed ones, while a tap comes
 * back through the bubble's callback into OnButton. m_Buttons holds plain pointers, so an entry
 * has to leave the list when its object is destroyed.
 */
#include "Features/MapRewards/MapRewardsManager.h"

#include "Features/MapRewards/MapRewardsRules.h"
#include "Features/MapRewards/MapRewardsUI.h"
#include "Shared/Log.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "User/RewardService.h"
#include "Utils/CachedDateTime.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Color.h"
#include "engine/Render/Drawables.h"

#include <string>

namespace Ostrel::Game
{
namespace
{

constexpr int32_t COIN_FLYOVERS = 8;
constexpr float COIN_FLYOVER_GAP = 0.04f;
constexpr Engine::Vector2 FLYOVER_SPREAD{80.0f, 80.0f};

// The coins fly from the bubble to the coin counter with their amount over it; a gem flies alone.
void FlyRewards(Engine::Transform& bubble, const RewardCurrency& reward, bool coins)
{
    GuiGameMain* main = GuiGameMain::Instance();
    // Without the HUD the flight is skipped; OnButton still grants the reward afterwards.
    GuiFlyovers* flyovers = main != nullptr ? main->Flyovers() : nullptr;
    if (flyovers == nullptr)
        return;
    if (!coins)
    {
        flyovers->Generate(GuiFlyovers::EType::HardCurrency, bubble, {0.0f, 0.0f}, "", Engine::Color::White(),
                           1.0f, false);
        return;
    }
    flyovers->GenerateMulti(GuiFlyovers::EType::MultiSoftCurrency, bubble, FLYOVER_SPREAD, COIN_FLYOVERS,
                            COIN_FLYOVER_GAP, false);
    flyovers->Generate(GuiFlyovers::EType::Text, bubble, {0.0f, 0.0f},
                       GuiFlyovers::FormatPlusCurrency(reward.Currency().Amount()), Engine::Color::White(),
                       GuiFlyovers::TEXT_SCALE, false);
}

} // namespace

MapRewardsManager& MapRewardsManager::Build(Engine::Transform& map)
{
    Engine::GameObject* object = Engine::CreateObjectAt("Map Rewards", {0.0f, 0.0f}, &map);
    int32_t index = 0;
    for (Engine::Vector2 at : ANCHORS)
        Engine::CreateObjectAt("Anchor " + std::to_string(index++), at, &object->GetTransform());
    return *object->AddComponent<MapRewardsManager>();
}

void MapRewardsManager::Bind(DataMapRewards* data, const GenericSettings::MapRewardsSetup* setup)
{
    m_Data = data;
    m_Settings = setup;
}

std::vector<Engine::Transform*> MapRewardsManager::Anchors() const
{
    std::vector<Engine::Transform*> anchors;
    Engine::Transform& own = GetTransform();
    // The walk runs from the last child to the first, so a planned anchor index does not match the
    // ANCHORS index: with five active children, index 0 of the result is child 4.
    for (size_t i = own.ChildCount(); i-- > 0;)
    {
        Engine::Transform* child = own.GetChild(i);
        if (child != nullptr && child->GetGameObject().ActiveSelf())
            anchors.push_back(child);
    }
    return anchors;
}

void MapRewardsManager::OnWorldMapActivation()
{
    for (MapRewardUI* bubble : m_Buttons)
        bubble->OnWorldMapShown();
    // When data or settings are missing the flag stays clear, so a later activation can still
    // spawn after Bind. Once it is set, even a plan with no bubbles is final for this manager.
    if (m_Spawned || m_Data == nullptr || m_Settings == nullptr)
        return;
    m_Spawned = true;
    Spawn();
}

void MapRewardsManager::Spawn()
{
    const std::vector<Engine::Transform*> anchors = Anchors();
    // RewardsNum comes first because it may reset the day's counters, which DiamondsNum then
    // reads. Both draw from the shared random source, as do Plan and GetReward, so reordering
    // these calls changes what a given seed produces.
    const int32_t rewards = MapRewardsRules::RewardsNum(*m_Data, *m_Settings, CachedDateTime::Now());
    const int32_t diamonds = MapRewardsRules::DiamondsNum(rewards, *m_Data, *m_Settings);
    for (const MapRewardsRules::Bubble& planned :
         MapRewardsRules::Plan(int32_t(anchors.size()), rewards, diamonds, *m_Settings))
    {
        // Plan was given the size of this same list, so its anchor indices are within range.
        MapRewardUI& bubble = MapRewardUI::Build(*anchors[size_t(planned.Anchor)]);
        // The callback keeps a plain pointer to this manager, so the manager must still exist when
        // a bubble is tapped.
        bubble.Spawn(GetReward(planned.Diamond), planned.Delay,
                     [this](MapRewardUI& tapped) { OnButton(tapped); });
        m_Buttons.push_back(&bubble);
    }
}

std::unique_ptr<GeneralReward> MapRewardsManager::GetReward(bool diamond) const
{
    if (diamond)
        return RewardCurrency::Create(Currency::Hard(LargeNumber(1)));
    const float low = m_Settings != nullptr ? m_Settings->CoinsAsWorldProductionMin : 1.0f;
    const float high = m_Settings != nullptr ? m_Settings->CoinsAsWorldProductionMax : 1.0f;
    // The reward's type also picks the look: ShowsCoins tests for RewardCurrencyWorld, so a coin
    // reward of another type would show, and count, as a gem.
    return RewardCurrencyWorld::Create(LargeNumber(0), E_Currency::Soft, Engine::Random::Range(low, high));
}

void MapRewardsManager::OnButton(MapRewardUI& button)
{
    GeneralReward* reward = button.Reward();
    IRewardService& service = RewardService::Current();
    // Refreshed before anything below reads the amount, so the text that flies up is taken from
    // the refreshed reward.
    if (reward != nullptr)
        service.Refresh(*reward, nullptr);
    // The cast gives nullptr for a missing reward as well as for one of another kind, so the check
    // below covers both. Such a tap is neither counted nor granted.
    const auto* currency = dynamic_cast<const RewardCurrency*>(reward);
    if (currency == nullptr)
    {
        // The bubble still goes: only its reward is lost.
        Shared::Log::ErrorAlways("MapRewardsManager: a map reward that is not a currency was tapped");
        return;
    }
    const bool coins = button.ShowsCoins();
    if (m_Data != nullptr)
        MapRewardsRules::CountClaim(*m_Data, coins);
    FlyRewards(button.GetTransform(), *currency, coins);
    service.Claim(*reward, SOURCE, {}, nullptr);
}

void MapRewardsManager::OnWorldMapUpdate(float deltaTime)
{
    // Going backwards keeps the swap removal correct. With three bubbles and number 1 claimed,
    // bubble 2, already stepped this frame, moves into slot 1 and the loop goes on with 0: none is
    // skipped or stepped twice.
    for (size_t i = m_Buttons.size(); i-- > 0;)
    {
        MapRewardUI* bubble = m_Buttons[i];
        bubble->GameUpdate(deltaTime);
        if (bubble->Current() != MapRewardUI::State::Claimed)
            continue;
        m_Buttons[i] = m_Buttons.back();
        m_Buttons.pop_back();
        // The list has dropped the pointer by now, so the next update or activation does not touch
        // the destroyed bubble.
        Engine::Object::Destroy(&bubble->GetGameObject());
    }
}

} // namespace Ostrel::Game
