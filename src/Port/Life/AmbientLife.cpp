/*
 * Shows tappable, animated creatures in a port and decides when they appear and what they pay. A
 * visual goes from Initialize through Show to Hide; Show stores the callback that Collected later
 * calls with the button's transform. A spawner is bound to its town first, then polled by
 * GameUpdate, which calls the derived class's Spawn once the scene clock has passed the spawn time
 * and CanSpawn agrees. Reward uses the town found in Bind to work out, display and pay the coins.
 */
#include "Port/Life/AmbientLife.h"

#include "Port/Port.h"
#include "Port/PortHost.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "engine/Anim/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{

// ---- visuals -----------------------------------------------------------------------------------

AmbientVisual::AmbientVisual(const AmbientVisual& other)
    : Component(other), m_CollectAnimation(other.m_CollectAnimation), m_Animation(other.m_Animation),
      m_Button(other.m_Button), m_Root(other.m_Root)
{
}

// The copy constructor leaves these pointers on the template's parts. The map replaces them with
// the copy's own, so that an instance does not animate or move the template.
void AmbientVisual::OnCloned(const Engine::CloneMap& map)
{
    m_Animation = map.Map(m_Animation);
    m_Button = map.Map(m_Button);
    m_Root = map.Map(m_Root);
}

float AmbientVisual::NormalizedTime() const
{
    // Without a player, a drawn clip or a matching state the time reads 0, which is below END_TIME
    // and so does not count as played out.
    const Engine::AnimationState* state = m_Animation != nullptr && !m_CurrentAnimation.empty()
                                              ? m_Animation->State(m_CurrentAnimation)
                                              : nullptr;
    return state != nullptr ? state->NormalizedTime() : 0.0f;
}

bool AmbientVisual::IsPlaying() const
{
    return m_Animation != nullptr && m_Animation->IsPlaying();
}

void AmbientVisual::Initialize()
{
    GetGameObject().SetActive(false);
}

void AmbientVisual::Show(CollectCallback onCollect, std::function<void()> onClicked)
{
    GetGameObject().SetActive(true);
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (m_Root != nullptr)
    {
        m_Root->SetLocalPosition({0.0f, 0.0f, 0.0f});
        m_Root->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    if (m_Button != nullptr)
    {
        m_Button->SetListener(std::move(onClicked));
        m_Button->Interactable = true;
        m_Button->GetGameObject().SetActive(true);
        m_ListenerRegistered = true;
    }
    m_OnCollect = std::move(onCollect);
    // Forgets the previous showing's clip, so NormalizedTime reads 0 until a new one is drawn.
    m_CurrentAnimation.clear();
}

void AmbientVisual::Hide()
{
    if (m_Button != nullptr)
        m_Button->RemoveListener();
    m_ListenerRegistered = false;
    if (m_Animation != nullptr)
        m_Animation->Stop();
    GetGameObject().SetActive(false);
}

void AmbientVisual::DeactivateButton()
{
    if (!m_ListenerRegistered)
        return;
    m_ListenerRegistered = false;
    if (m_Button != nullptr)
    {
        m_Button->RemoveListener();
        m_Button->GetGameObject().SetActive(false);
    }
}

const std::string& AmbientVisual::GetAnimation(const std::vector<std::string>& clips)
{
    // The upper bound is the list's size, so the index relies on Range leaving that bound out. An
    // empty list gives an empty name.
    m_CurrentAnimation =
        clips.empty() ? std::string() : clips[size_t(Engine::Random::Range(0, int32_t(clips.size())))];
    return m_CurrentAnimation;
}

void AmbientVisual::PlayRandom(const std::vector<std::string>& clips)
{
    if (m_Animation == nullptr)
        return;
    m_Animation->Stop();
    m_Animation->Play(GetAnimation(clips));
}

void AmbientVisual::Collected()
{
    if (m_OnCollect && m_Button != nullptr)
        m_OnCollect(m_Button->GetTransform());
}

// ---- spawners ----------------------------------------------------------------------------------

float AmbientSpawner::Now()
{
    return Engine::Time::TimeSinceLevelLoad();
}

void AmbientSpawner::Bind(Town* town)
{
    m_Town = LifeTown::Of(*this);
    if (town != nullptr)
        m_Town.Region = town;
    m_OrigPosition = GetTransform().Position();
    m_SpawnTime = -1.0f;
    m_UpdateTimer = 0.0f;
}

void AmbientSpawner::GameUpdate(float deltaTime)
{
    if (!(Now() > m_SpawnTime))
        return;
    m_UpdateTimer += deltaTime;
    // The timer restarts from zero and drops the excess: with frames of 0.2 s, attempts come every
    // third frame, 0.6 s apart. A refused attempt leaves the spawn time alone, so the next one
    // follows after another interval.
    if (m_UpdateTimer >= SYNC_TIME)
    {
        m_UpdateTimer = 0.0f;
        if (CanSpawn())
            Spawn();
    }
}

bool AmbientSpawner::CanSpawn() const
{
    return IsCreatureReady() && !m_Town.IsAutoscrolling() && EnableInTheGame() &&
           !IPortHost::Of(*this).IsScreenOpen() && m_Town.Port != nullptr &&
           m_Town.Port->ActiveDocksNum() > 0;
}

std::pair<int32_t, int32_t> AmbientSpawner::VisibleDocks(int32_t dockCount)
{
    const std::vector<bool>& visible = GameServices::BlackBoard().DocksVisibility();
    // The shorter of the two lengths bounds both loops. With docks 1, 2 and 4 visible out of five
    // the result is (1, 2), as the gap at 3 ends the run; with a dockCount of 2 it is (1, 1).
    const int32_t count = std::min(dockCount, int32_t(visible.size()));
    int32_t first = -1;
    for (int32_t i = 0; i < count; ++i)
    {
        if (visible[size_t(i)])
        {
            first = i;
            break;
        }
    }
    if (first < 0)
        return {-1, -1};
    int32_t last = first;
    while (last + 1 < count && visible[size_t(last) + 1])
        ++last;
    return {first, last};
}

void AmbientSpawner::Reward(Engine::Transform& source, float minShare, float maxShare, float coinScale,
                            float upUnits, std::string_view rewardSource) const
{
    if (m_Town.SimPort == nullptr)
        return;
    const LargeNumber base = AmbientRewardBase(IPortHost::Of(*this), *m_Town.SimPort);
    // One draw sets both the share and the number of coins, so a larger reward never shows fewer
    // coins. A draw of 0.5 gives the midpoint of the two tuning values.
    const double u = Engine::Random::NextDouble();
    const double minValue = TuningValue(minShare);
    const double factor = minValue + u * (TuningValue(maxShare) - minValue);
    // Checked before the burst, so no coins fly when there is nothing to pay.
    if (base.IsZeroAsString())
        return;
    // Gives 4 to 6 coins: a draw of 0 gives 4, 0.5 gives 1.49999, cut to 1, so 5, and a draw just
    // under 1 gives 6.
    const auto coins = int32_t(std::trunc(u * 2.0 + 0.49999)) + 4;
    IPortHost::Of(*this).ShowCoinBurst(source, {20.0f, 20.0f}, coinScale, coins, 0.03f);
    const LargeNumber amount = base * LargeNumber(factor);
    // The offset follows the source's own up direction, so a tilted source shifts the text
    // sideways too.
    const Engine::Vector3 at = source.Position() + source.Up() * upUnits;
    IPortHost::Of(*this).ShowFlyoverInfo(FlyoverUIType::SOFT_CURRENCY,
                                         GuiFlyovers::FormatPlusCurrency(amount), Sprite(), at);
    PayAmbientReward(amount, rewardSource);
}

} // namespace Ostrel::Game
