/*
 * Gives a MapRewardsBubble its picture, clips and touch area. The inner bubble decides the state;
 * GameUpdate steps it and calls EnterState when the state differs from m_Shown, and EnterState
 * turns the new state into clip commands. The clips scale the Body child, and where a clip is
 * missing the code sets that scale directly, so the bubble still appears and disappears. Spawn
 * must follow Build, since it supplies the reward and callback and switches the object on.
 */
#include "Features/MapRewards/MapRewardsUI.h"

#include "Port/PortHost.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/AnimationAssets.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Input/Collider2D.h"
#include "engine/Render/Drawables.h"
#include "engine/Render/SpriteRenderer.h"

namespace Ostrel::Game
{
namespace
{

constexpr const char* CLIP_FOLDER = "Anim/Map/";

// The look hangs under the body, so scaling the body shows or hides it.
Engine::GameObject& AddLook(Engine::GameObject& body, const char* name, const char* art)
{
    Engine::SpriteRenderer* look =
        Engine::CreateSprite(name, art, {0.0f, 0.0f}, "Default", 7, &body.GetTransform());
    return look->GetGameObject();
}

} // namespace

MapRewardUI& MapRewardUI::Build(Engine::Transform& anchor)
{
    Engine::GameObject* object = Engine::CreateObjectAt("Map Reward", {0.0f, 0.0f}, &anchor);
    object->AddComponent<Engine::BoxCollider2D>()->SetSize(SIZE);
    // The body first: the clips bind to it when the animation comes.
    Engine::GameObject* body = Engine::CreateObjectAt("Body", {0.0f, 0.0f}, &object->GetTransform());
    // Scale 0 keeps the body invisible even when there is no spawn clip to pose it.
    body->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    auto* animation = object->AddComponent<Engine::Animation>();
    animation->SetPlayAutomatically(false);
    // Without the clips' reader (a game without its animation data) the bubble pops without them.
    for (const char* clip : {MapRewardsBubble::SPAWN_ANIM, MapRewardsBubble::CLAIM_ANIM})
        if (Engine::AnimationAssets::HasReaders())
            animation->AddClip(Engine::AnimationAssets::LoadClip(std::string(CLIP_FOLDER) + clip), clip);
    auto* ui = object->AddComponent<MapRewardUI>();
    ui->m_Animation = animation;
    ui->m_Body = body;
    ui->m_CoinGroup = &AddLook(*body, "Coins", "Art/Map/MapRewardCoins");
    ui->m_GemGroup = &AddLook(*body, "Gem", "Art/Map/MapRewardGem");
    object->SetActive(false);
    return *ui;
}

void MapRewardUI::Spawn(std::unique_ptr<GeneralReward> reward, float spawnTime, ClaimCallback claimCallback)
{
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    m_Callback = std::move(claimCallback);
    m_Reward = std::move(reward);
    m_Bubble.Spawn(spawnTime);
    // The reward has to be stored by now, because ShowsCoins judges by its type. A null reward
    // gets the gem look.
    const bool coins = ShowsCoins();
    m_CoinGroup->SetActive(coins);
    m_GemGroup->SetActive(!coins);
    GetGameObject().SetActive(true);
    EnterState(m_Bubble.Current());
}

bool MapRewardUI::ShowsCoins() const
{
    return dynamic_cast<const RewardCurrencyWorld*>(m_Reward.get()) != nullptr;
}

void MapRewardUI::GameUpdate(float deltaTime)
{
    // ClipPlaying is asked before the step and so refers to the clip of the state being left or
    // kept. A missing clip counts as finished: Spawning then lasts a single step.
    m_Bubble.Step(deltaTime, ClipPlaying());
    if (m_Bubble.Current() != m_Shown)
        EnterState(m_Bubble.Current());
}

void MapRewardUI::OnWorldMapShown()
{
    const State state = m_Bubble.Current();
    if (state == State::Spawned)
        m_Body->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    else if (state == State::Spawning && m_Animation != nullptr)
        PlayClip(MapRewardsBubble::SPAWN_ANIM);
    else
        EnterState(state);
}

bool MapRewardUI::PlayClip(const char* clip)
{
    // Needs a non-null m_Animation, which both callers check beforehand.
    return m_Animation->State(clip) != nullptr && m_Animation->Play(clip);
}

void MapRewardUI::SetSpawnSpeed(float speed)
{
    // A clip that could not be loaded is missing: the bubble then pops up without it.
    if (Engine::AnimationState* clip = m_Animation->State(MapRewardsBubble::SPAWN_ANIM))
        clip->SetSpeed(speed);
    else if (speed > 0.0f)
        m_Body->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

bool MapRewardUI::ClipPlaying() const
{
    const char* clip = m_Bubble.Clip();
    return clip != nullptr && m_Animation != nullptr && m_Animation->IsPlaying(clip);
}

void MapRewardUI::EnterState(State state)
{
    m_Shown = state;
    if (m_Animation == nullptr)
        return;
    switch (state)
    {
    // Plays the spawn clip from its start at speed 0 and samples it at once, so the first frame's
    // pose is applied now and not at a later animation update.
    case State::Hidden:
        m_Animation->Stop(MapRewardsBubble::CLAIM_ANIM);
        m_Animation->Rewind(MapRewardsBubble::SPAWN_ANIM);
        PlayClip(MapRewardsBubble::SPAWN_ANIM);
        SetSpawnSpeed(0.0f);
        m_Animation->Sample();
        return;
    case State::Spawning:
        SetSpawnSpeed(1.0f);
        return;
    case State::Claiming:
        m_Animation->Stop(MapRewardsBubble::SPAWN_ANIM);
        // Without the claim clip the body vanishes at once, and the wait in Step starts with the
        // next update.
        if (!PlayClip(MapRewardsBubble::CLAIM_ANIM))
            m_Body->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        return;
    case State::Spawned:
    case State::Claimed:
        return;
    }
}

bool MapRewardUI::Tap()
{
    // The callback is tested first, so a bubble without one stays in Spawned and is not used up.
    if (!m_Callback || !m_Bubble.Tap())
        return false;
    // Starts the claim clip right away; otherwise the next step would find no clip playing and
    // begin the final wait too early.
    EnterState(m_Bubble.Current());
    // The callback may let the bubble go: it is called last.
    ClaimCallback callback = m_Callback;
    // Runs a local copy, so the function object stays alive even if the call destroys the bubble
    // and its m_Callback.
    callback(*this);
    return true;
}

void MapRewardUI::OnPointerClick(Engine::PointerEventData&)
{
    // The finger that dragged the map is not a tap.
    if (IPortHost::Of(*this).IgnoreNextRelease())
        return;
    Tap();
}

} // namespace Ostrel::Game
