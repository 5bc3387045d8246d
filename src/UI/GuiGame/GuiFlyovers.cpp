/*
 * Spawns short-lived reward objects over the GUI, taking them from one pool per kind. OnInitialize
 * builds the pools from the templates, matching each to its kind by object name. Generate plays
 * the currency sound, turns the source position into a local GUI point, places a pooled flyover
 * there and starts a coroutine that shows it. That coroutine, InPlace or Flight, owns the flyover
 * until it hands it back through Release. Bursts are a further coroutine that calls Generate
 * repeatedly with randomised pauses.
 */
#include "UI/GuiGame/GuiFlyovers.h"

#include "UI/GuiGame/GuiGameMain.h"
#include "Utils/WaitFor.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{

namespace
{
// A uniform draw in [0, 1).
float Draw01()
{
    // A double such as 0.99999999 becomes 1.0f when narrowed, so the result is capped at the
    // largest float below 1.
    return std::min(static_cast<float>(Engine::Random::NextDouble()), std::nextafter(1.0f, 0.0f));
}
} // namespace

int32_t GuiFlyovers::TypeOfName(std::string_view name)
{
    for (int32_t i = 0; i < TYPE_COUNT; ++i)
    {
        // Only the start of the name has to match, so a suffix on the template's name does no
        // harm. The first match wins, which matters if one type name begins with another.
        if (name.starts_with(TYPE_NAMES[static_cast<size_t>(i)]))
            return i;
    }
    return -1;
}

// Chooses between the two coroutines. A kind missing from this list goes to Flight, and without a
// target it would be released without ever being shown.
bool GuiFlyovers::IsInPlace(EType type)
{
    return type == EType::Text || type == EType::FameBonus || type == EType::OnlineBonus ||
           type == EType::OnlineCoalBonus;
}

void GuiFlyovers::OnInitialize()
{
    for (GuiFlyover* flyover : m_Flyovers)
    {
        if (flyover == nullptr)
            continue;
        const int32_t kind = TypeOfName(flyover->GetGameObject().Name());
        if (kind < 0)
            continue;
        const auto type = static_cast<EType>(kind);
        flyover->GetGameObject().SetActive(false);
        // A second template of the same kind replaces the pool of the first. The kind also needs
        // its own entry in CACHE_SIZES, since at has no fallback.
        m_FlyoverCaches[type] = Shared::ResourceCache<GuiFlyover>::Create(
            &GetTransform(), &flyover->GetGameObject(), CACHE_SIZES.at(type), 1);
    }
}

void GuiFlyovers::OnDeinitialize()
{
    // The running coroutines hold flyovers from these pools, so they are stopped before the pools
    // are disposed of.
    StopAllCoroutines();
    for (auto& [type, pool] : m_FlyoverCaches)
    {
        if (pool)
            pool->Dispose();
    }
    m_FlyoverCaches.clear();
}

Shared::ResourceCache<GuiFlyover>* GuiFlyovers::Pool(EType type) const
{
    const auto found = m_FlyoverCaches.find(type);
    return found != m_FlyoverCaches.end() ? found->second.get() : nullptr;
}

// A flyover counts from the moment Generate takes it until Release, including the time it is still
// hidden by its activation delay.
int32_t GuiFlyovers::ActiveCount() const
{
    int32_t count = 0;
    for (const auto& [type, pool] : m_FlyoverCaches)
        count += pool ? pool->HandedOutCount() : 0;
    return count;
}

// Null when there is no canvas above this object or its root has no event camera. Generate then
// takes a GUI source's x and y as screen coordinates directly.
Engine::Camera* GuiFlyovers::GuiCamera() const
{
    const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    const Engine::Canvas* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
    return root != nullptr ? root->EventCamera() : nullptr;
}

void GuiFlyovers::Generate(EType type, Engine::Transform& sourceTransform, std::string_view text,
                           Engine::Color color, float scale)
{
    Generate(type, sourceTransform, {0.0f, 0.0f}, text, color, scale, true);
}

void GuiFlyovers::Text(std::string_view text, Engine::Transform& sourceTransform, Engine::Color color,
                       float /*scale*/)
{
    Generate(EType::Text, sourceTransform, text, color, TEXT_SCALE);
}

void GuiFlyovers::Generate(EType type, Engine::Transform& sourceTransform, Engine::Vector2 randomPos,
                           std::string_view text, Engine::Color /*color*/, float scale, bool isGuiTransform)
{
    // The sound comes before the pool is looked up, so it is triggered even for a kind without a
    // pool, and once for each flyover of a burst.
    if (GuiGameMain* main = GuiGameMain::Instance())
    {
        if (type == EType::SoftCurrency || type == EType::MultiSoftCurrency)
            main->TriggerCurrencyChangeSound(E_Currency::Soft);
        else if (type == EType::HardCurrency)
            main->TriggerCurrencyChangeSound(E_Currency::Hard);
    }
    Shared::ResourceCache<GuiFlyover>* pool = Pool(type);
    Engine::RectTransform* rect = RectTransform();
    if (pool == nullptr || rect == nullptr)
        return;

    Engine::Camera* guiCamera = GuiCamera();
    Engine::Camera* camera = guiCamera;
    // A world object is seen by the scene's main camera (the main scene's world camera).
    if (!isGuiTransform)
        camera = Engine::Camera::Main();
    const float r1 = Draw01();
    const float r2 = Draw01();
    // Each draw is stretched from [0, 1) to [-1, 1) and scaled by the spread: with randomPos.x at
    // 20, a draw of 0.75 moves the start by +10. A zero spread keeps the exact source position.
    const Engine::Vector3 start =
        sourceTransform.Position() +
        Engine::Vector3{(2.0f * r1 - 1.0f) * randomPos.x, (2.0f * r2 - 1.0f) * randomPos.y, 0.0f};
    Engine::Vector2 screen{start.x, start.y};
    if (camera != nullptr)
    {
        const Engine::Vector3 projected = camera->WorldToScreenPoint(start);
        screen = {projected.x, projected.y};
    }
    // The screen point links the two cameras: the source may be projected by the main camera, but
    // the way back into the GUI must use the GUI's own.
    const Engine::Vector2 local = rect->ScreenPointToLocalPoint(screen, guiCamera);

    GuiFlyover* flyover = pool->Get();
    if (flyover == nullptr)
        return;
    // The anchored position has only x and y, so this reset also clears any depth left over from
    // earlier use.
    flyover->GetTransform().SetPosition(Engine::Vector3::Zero());
    if (Engine::RectTransform* flyoverRect = flyover->RectTransform())
        flyoverRect->SetAnchoredPosition(local);
    // Set on every use because a flight with AnimateScale leaves the pooled flyover at its target
    // scale.
    flyover->GetTransform().SetLocalScale({scale, scale, scale});
    flyover->SetText(text);
    StartCoroutine(IsInPlace(type) ? InPlace(flyover, type) : Flight(flyover, type));
}

void GuiFlyovers::Release(GuiFlyover* flyover, EType type)
{
    // The pool is looked up again instead of being kept by the coroutine, so a kind whose pool is
    // gone is simply skipped.
    if (Shared::ResourceCache<GuiFlyover>* pool = Pool(type))
        pool->Return(flyover);
}

Engine::Routine GuiFlyovers::InPlace(GuiFlyover* flyover, EType type)
{
    if (flyover->ActivationDelay() > 0.0f)
        co_yield Shared::WaitFor::Seconds(flyover->ActivationDelay());
    flyover->GetGameObject().SetActive(true);
    // The flyover's own animation ends this wait by deactivating the object. One that never does
    // so would keep its place in the pool's handed-out count.
    while (flyover->GetGameObject().ActiveSelf())
        co_yield Shared::WaitFor::EndOfFrame();
    Release(flyover, type);
}

Engine::Routine GuiFlyovers::Flight(GuiFlyover* flyover, EType type)
{
    if (flyover->ActivationDelay() > 0.0f)
        co_yield Shared::WaitFor::Seconds(flyover->ActivationDelay());
    const GuiFlyover::AnimSetup& setup = flyover->FlyToTargetSetup();
    float duration = setup.Duration;
    // With no target, or one that has been destroyed during the delay, the flyover is returned
    // without being shown.
    if (Engine::Transform* target = setup.TargetTransform.Get())
    {
        const Engine::Vector3 targetWorld = target->Position();
        const Engine::Vector3 targetPoint{targetWorld.x, targetWorld.y, 0.0f};
        if (setup.IsSpeedBased)
        {
            // The distance the flight covers, in the flyovers' own GUI units.
            const Engine::Vector3 local = flyover->GetTransform().LocalPosition();
            const Engine::Vector2 from{local.x, local.y};
            Engine::Vector2 to{targetPoint.x, targetPoint.y};
            if (Engine::RectTransform* rect = RectTransform())
                to = rect->WorldToLocalPoint(targetPoint);
            const Engine::Vector2 delta = to - from;
            // Here Duration is a speed: an offset of (300, 400) is 500 units long and takes 2
            // seconds at 250 units per second. A speed of 0 or less gives a duration of 0 and
            // avoids the division.
            duration = setup.Duration > 0.0f
                           ? std::sqrt(delta.x * delta.x + delta.y * delta.y) / setup.Duration
                           : 0.0f;
        }
        flyover->GetGameObject().SetActive(true);
        Engine::Transform& moving = flyover->GetTransform();
        if (setup.AnimateScale)
        {
            Engine::Tweens::Scale(moving, setup.TargetScale, duration)
                .SetEase(setup.Ease)
                .SetDelay(setup.Delay)
                .SetUpdate(true);
            co_yield nullptr;
        }
        const Engine::Tween move = Engine::Tweens::Move(moving, targetPoint, duration)
                                       .SetEase(setup.Ease)
                                       .SetDelay(setup.Delay)
                                       .SetUpdate(true);
        // Only the move is watched. The scale tween has the same duration and delay and was
        // started earlier, so it needs no wait of its own.
        co_yield Engine::WaitWhile([move] { return move.IsActive(); });
    }
    flyover->RebindAnimator();
    // Hidden before it is returned, so that its next use can sit out the activation delay unseen.
    flyover->GetGameObject().SetActive(false);
    Release(flyover, type);
}

// Stretches the delay by up to half, so that a burst does not look mechanical: with a delay of
// 0.2, r = 0 gives 0.2 and r = 0.5 gives 0.25, while 0.3 is never reached. A delay of 0 stays 0.
float GuiFlyovers::BurstInterval(float delay, float r)
{
    // Single precision can round a draw just below 1 up to the bound itself.
    const float longest = delay * 1.5f;
    return std::min(delay + r * delay * 0.5f, delay > 0.0f ? std::nextafter(longest, 0.0f) : longest);
}

Engine::Routine GuiFlyovers::GenerateMultiInternal(EType type, Engine::Transform& sourceTransform,
                                                   Engine::Vector2 randomPos, float scale, int32_t count,
                                                   float delay, bool isGuiTransform)
{
    // The source can be destroyed during the pauses, so the reference parameter must not be used
    // after them. The weak reference is checked before each flyover, and a lost source ends the
    // burst early.
    const Engine::WeakRef<Engine::Transform> source(&sourceTransform);
    for (int32_t i = 0; i < count; ++i)
    {
        Engine::Transform* from = source.Get();
        if (from == nullptr)
            co_return;
        Generate(type, *from, randomPos, {}, Engine::Color::White(), scale, isGuiTransform);
        // The pause also follows the last flyover, so the routine outlives it by one interval.
        co_yield Shared::WaitFor::Seconds(BurstInterval(delay, Draw01()));
    }
}

void GuiFlyovers::GenerateMulti(EType type, Engine::Transform& sourceTransform, Engine::Vector2 randomPos,
                                int32_t count, float delay, bool isGuiTransform)
{
    GenerateMulti(type, sourceTransform, randomPos, 1.0f, count, delay, isGuiTransform);
}

void GuiFlyovers::GenerateMulti(EType type, Engine::Transform& sourceTransform, Engine::Vector2 randomPos,
                                float scale, int32_t count, float delay, bool isGuiTransform)
{
    StartCoroutine(
        GenerateMultiInternal(type, sourceTransform, randomPos, scale, count, delay, isGuiTransform));
}

std::string GuiFlyovers::FormatPlusCurrency(const LargeNumber& number)
{
    // Unlike GuiFlyover::SetNumber, this puts a space after the plus sign and uses the number's
    // own ToString form.
    return "+ " + number.ToString();
}

// Does the same conversion as Generate for a world object: out through the main camera, back
// through the GUI camera. Without a main camera x and y count as screen coordinates, and without a
// rect the screen point itself is returned.
Engine::Vector2 GuiFlyovers::GetLocalPosition(Engine::Vector3 worldPosition) const
{
    Engine::Vector2 screen{worldPosition.x, worldPosition.y};
    if (const Engine::Camera* camera = Engine::Camera::Main())
    {
        const Engine::Vector3 projected = camera->WorldToScreenPoint(worldPosition);
        screen = {projected.x, projected.y};
    }
    const Engine::RectTransform* rect = RectTransform();
    return rect != nullptr ? rect->ScreenPointToLocalPoint(screen, GuiCamera()) : screen;
}

} // namespace Ostrel::Game
