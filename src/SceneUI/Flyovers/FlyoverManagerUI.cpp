/*
 * Shows short floating texts and images over the world and reuses their objects through a pool per
 * type. GameInit must run before the first show: it hides the template objects and fills each
 * cache with clones. ShowFlyoverInfo takes a flyover from the front of a cache, or clones another,
 * starts it and adds it to m_Active. GameUpdate moves and fades the active ones and returns
 * finished ones to the back of their cache, so a flyover is either cached or active. GameDone
 * destroys both sets.
 */
#include "SceneUI/Flyovers/FlyoverManagerUI.h"

#include "Port/PortHost.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Image.h"

#include <algorithm>

namespace SceneUI
{

namespace
{
// An empty function means that no position is filtered out. Like the time scale below, it is
// shared by the whole process and can be set before a manager exists.
FlyoverManagerUI::Visibility& VisibilitySlot()
{
    static FlyoverManagerUI::Visibility visibility;
    return visibility;
}
FlyoverManagerUI::TimeScale& TimeScaleSlot()
{
    static FlyoverManagerUI::TimeScale scale;
    return scale;
}
float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}
} // namespace

float FlyoverCurve(FlyoverInterpolation interpolation, float t)
{
    // Halfway through, at t = 0.5, the three curves give 0.25, 0.5 and 0.75. Each maps 0 to 0 and
    // 1 to 1, so a flyover starts and ends at the same places whichever is chosen.
    switch (interpolation)
    {
    case FlyoverInterpolation::EASY_IN:
        return t * t;
    case FlyoverInterpolation::LINEAR:
        return t;
    case FlyoverInterpolation::EASY_OUT:
        return 1.0f - (1.0f - t) * (1.0f - t);
    }
    return t;
}

Engine::Vector3 FlyoverArc(Engine::Vector3 start, Engine::Vector3 target, float c, float height)
{
    // a falls from 1 to 0 at the middle of the way and rises back to 1, so the added height is
    // zero at both ends and full at c = 0.5. At c = 0.25, a is 0.5 and the lift is 1 - 0.125 =
    // 0.875 of height. The cube keeps the top of the arc flat. The z of both points is dropped.
    const float a = c <= 0.5f ? 1.0f - 2.0f * c : 2.0f * (c - 0.5f);
    return {start.x + c * (target.x - start.x),
            start.y + c * (target.y - start.y) + height * (1.0f - a * a * a), 0.0f};
}

// ---- FlyoverUI -----------------------------------------------------------------------------------

FlyoverUI::FlyoverUI(const FlyoverUI& other)
    : Component(other), m_FlyoverInfoRoot(other.m_FlyoverInfoRoot), m_Text(other.m_Text),
      m_Text2(other.m_Text2), m_Image(other.m_Image)
{
}

// The copy constructor takes over the source's pointers; mapping them makes the clone drive its
// own widgets instead of the template's.
void FlyoverUI::OnCloned(const Engine::CloneMap& map)
{
    m_FlyoverInfoRoot = map.Map(m_FlyoverInfoRoot);
    m_Text = map.Map(m_Text);
    m_Text2 = map.Map(m_Text2);
    m_Image = map.Map(m_Image);
}

// Must run on each clone before it is shown, since showing and updating read Setup. The set-up is
// kept by pointer and has to outlive the flyover. The colours are read here, before any fade
// changes them.
void FlyoverUI::Init(const FlyoverUISetup& setup)
{
    GetGameObject().SetActive(false);
    if (m_Text != nullptr)
        m_TextColor = m_Text->GetColor();
    if (m_Text2 != nullptr)
        m_Text2Color = m_Text2->GetColor();
    m_AnimPhase = 0;
    m_AnimTimer = 0.0f;
    Setup = &setup;
    if (!setup.ImageAnim.empty() && m_Image != nullptr)
        m_Image->SetSpritePath(setup.ImageAnim.front());
}

void FlyoverUI::ShowInternal(Engine::Vector3 pos, std::string_view text, const Ostrel::Game::Sprite& sprite)
{
    m_Timer = 0.0f;
    const float p = Engine::Random::Value();
    const float q = Engine::Random::Value();
    // p picks the direction and q the size of a change of up to 20 percent: with a set-up speed of
    // 100 and q = 0.5 the result is 110 or 90. FlyoverUpdate uses it as the height of the arc.
    MoveSpeed = Setup->MoveSpeed * (p >= 0.5f ? 1.0f + 0.2f * q : 1.0f - 0.2f * q);
    // An empty text or sprite leaves the widget as it is.
    if (m_Text != nullptr && !text.empty())
        m_Text->SetText(text);
    if (!sprite.empty() && m_Image != nullptr)
        m_Image->SetSpritePath(sprite);
    GetGameObject().SetActive(true);
    // Starts transparent, so nothing shows at full strength before the first update sets the fade.
    ApplyAlpha(0.0f);
    m_StartPos = pos;
    GetTransform().SetPosition(pos);
}

// Without a target the flyover rises straight up from pos.
void FlyoverUI::Show(Engine::Vector3 pos, std::string_view text, const Ostrel::Game::Sprite& sprite)
{
    m_MoveStandard = true;
    ShowInternal(pos, text, sprite);
}

void FlyoverUI::Show(Engine::Vector3 pos, Engine::Vector3 targetPos, std::string_view text,
                     const Ostrel::Game::Sprite& sprite)
{
    m_TargetPos = targetPos;
    m_MoveStandard = false;
    ShowInternal(pos, text, sprite);
}

void FlyoverUI::ApplyAlpha(float alpha)
{
    if (m_FlyoverInfoRoot != nullptr)
        m_FlyoverInfoRoot->SetAlpha(alpha);
    // Red, green and blue come from the colours stored by Init; the alpha is replaced, not
    // multiplied.
    if (m_Text != nullptr)
        m_Text->SetColor({m_TextColor.r, m_TextColor.g, m_TextColor.b, alpha});
    if (m_Text2 != nullptr)
        m_Text2->SetColor({m_Text2Color.r, m_Text2Color.g, m_Text2Color.b, alpha});
}

void FlyoverUI::FlyoverUpdate(float deltaTime)
{
    const FlyoverUISetup& setup = *Setup;
    m_Timer += deltaTime;
    // Leaving here, before the divisions below, keeps a LiveTime of zero from being a divisor.
    // Hiding the object ends the flyover's run.
    if (m_Timer >= setup.LiveTime)
    {
        GetGameObject().SetActive(false);
        return;
    }
    const float c = FlyoverCurve(setup.Interpolation, Clamp01(m_Timer / setup.LiveTime));
    // The straight rise covers MoveSpeed * LiveTime in total, so there it is a speed; the arc
    // takes it as a height.
    if (m_MoveStandard)
        GetTransform().SetPosition(m_StartPos +
                                   Engine::Vector3{0.0f, c * setup.MoveSpeed * setup.LiveTime, 0.0f});
    else
        GetTransform().SetPosition(FlyoverArc(m_StartPos, m_TargetPos, c, MoveSpeed));
    float f = 1.0f;
    // A fade time of zero is never divided by: the first test fails for FadeInTime 0, and for
    // FadeOutTime 0 the second could hold only at LiveTime, where the method has already returned.
    if (m_Timer < setup.FadeInTime)
        f = Clamp01(m_Timer / setup.FadeInTime);
    else if (m_Timer >= setup.LiveTime - setup.FadeOutTime)
        f = 1.0f - Clamp01((m_Timer - (setup.LiveTime - setup.FadeOutTime)) / setup.FadeOutTime);
    // Squaring softens the faint end of the fade. With LiveTime 2 and FadeOutTime 0.5, a timer of
    // 1.75 gives f = 0.5 and an alpha of 0.25.
    ApplyAlpha(f * f);
    if (!setup.ImageAnim.empty())
    {
        m_AnimTimer += deltaTime;
        // Advances at most one frame per update. The time left over stays in the timer, so later
        // updates catch up after a long frame.
        if (m_AnimTimer > setup.ImageAnimFrame)
        {
            m_AnimPhase = (m_AnimPhase + 1) % int32_t(setup.ImageAnim.size());
            if (m_Image != nullptr)
                m_Image->SetSpritePath(setup.ImageAnim[size_t(m_AnimPhase)]);
            m_AnimTimer -= setup.ImageAnimFrame;
        }
    }
}

// ---- FlyoverManagerUI ----------------------------------------------------------------------------

void FlyoverManagerUI::SetVisibility(Visibility visibility)
{
    VisibilitySlot() = std::move(visibility);
}

void FlyoverManagerUI::SetTimeScale(TimeScale scale)
{
    TimeScaleSlot() = std::move(scale);
}

void FlyoverManagerUI::ShowWorldFlyover(Ostrel::Game::FlyoverUIType type, std::string_view text,
                                        const Ostrel::Game::Sprite& sprite, Engine::Vector3 position)
{
    // The two enums are matched by number, so their values must stay in the same order. Without a
    // manager the call does nothing.
    if (FlyoverManagerUI* manager = Instance())
        manager->ShowFlyoverInfo(position, text, sprite, FlyoverUIType(int32_t(type)));
}

FlyoverManagerUI::~FlyoverManagerUI()
{
    // The comparison keeps a surplus manager from clearing the instance that is in use when it is
    // destroyed.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void FlyoverManagerUI::Awake()
{
    // The first manager stays; a later one destroys its own object and never becomes the instance.
    if (s_Instance != nullptr && s_Instance != this)
    {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    s_Instance = this;
    GetTransform().SetParent(nullptr);
}

void FlyoverManagerUI::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

// Clones the set-up's root under the manager and returns it hidden and initialised, or null when
// there is no root.
FlyoverUI* FlyoverManagerUI::Make(const FlyoverUISetup& setup)
{
    if (setup.Root == nullptr)
        return nullptr;
    FlyoverUI* flyover = Engine::GameObject::Instantiate(*setup.Root, &GetTransform());
    if (flyover != nullptr)
        flyover->Init(setup);
    return flyover;
}

void FlyoverManagerUI::GameInit()
{
    m_OrigFlyovers = GetGameObject().GetComponentsInChildren<FlyoverUISetup>(true);
    // Every template is hidden first, also those whose type is passed over in the loop below.
    for (FlyoverUISetup* setup : m_OrigFlyovers)
    {
        if (setup->Root != nullptr)
            setup->Root->GetGameObject().SetActive(false);
    }
    for (FlyoverUISetup* setup : m_OrigFlyovers)
    {
        const size_t kind = size_t(setup->Type);
        // The first set-up of a type wins; later ones of that type and types out of range get no
        // cache.
        if (kind >= FLYOVER_TYPE_COUNT || m_HasQueue[kind])
            continue;
        // Set even if no clone is made, so a type with a cache size of zero can still grow on
        // demand.
        m_HasQueue[kind] = true;
        for (int32_t i = 0; i < setup->CACHE_SIZE; ++i)
        {
            if (FlyoverUI* flyover = Make(*setup))
                m_Cache[kind].push_back(flyover);
        }
    }
}

float FlyoverManagerUI::ShowFlyoverInfo(Engine::Vector3 pos, std::string_view text, FlyoverUIType type)
{
    // The second pos merely fills the parameter; with useTargetPos false it is not used.
    return ShowFlyoverInfo(pos, pos, text, {}, type, false);
}

float FlyoverManagerUI::ShowFlyoverInfo(Engine::Vector3 pos, std::string_view text,
                                        const Ostrel::Game::Sprite& sprite, FlyoverUIType type)
{
    return ShowFlyoverInfo(pos, pos, text, sprite, type, false);
}

float FlyoverManagerUI::ShowFlyoverInfo(Engine::Vector3 pos, Engine::Vector3 targetPos, std::string_view text,
                                        const Ostrel::Game::Sprite& sprite, FlyoverUIType type)
{
    return ShowFlyoverInfo(pos, targetPos, text, sprite, type, true);
}

float FlyoverManagerUI::ShowFlyoverInfo(Engine::Vector3 pos, Engine::Vector3 targetPos,
                                        const Ostrel::Game::Sprite& sprite, FlyoverUIType type)
{
    return ShowFlyoverInfo(pos, targetPos, "", sprite, type, true);
}

// The other overloads end here. Returns the flyover's live time, before any time scale, or 0 when
// nothing is shown: the start position is filtered out, the type has no cache, or no clone could
// be made.
float FlyoverManagerUI::ShowFlyoverInfo(Engine::Vector3 pos, Engine::Vector3 targetPos, std::string_view text,
                                        const Ostrel::Game::Sprite& sprite, FlyoverUIType type,
                                        bool useTargetPos)
{
    // Only the start is tested, so a flyover may travel to a target that would be filtered out.
    if (VisibilitySlot() && !VisibilitySlot()(pos))
        return 0.0f;
    const size_t kind = size_t(type);
    if (kind >= FLYOVER_TYPE_COUNT || !m_HasQueue[kind])
        return 0.0f;
    FlyoverUI* flyover = nullptr;
    if (!m_Cache[kind].empty())
    {
        flyover = m_Cache[kind].front();
        m_Cache[kind].pop_front();
    }
    else
    {
        // The pool grows: a new one from the first set-up of the kind.
        const auto setup = std::find_if(m_OrigFlyovers.begin(), m_OrigFlyovers.end(),
                                        [&](const FlyoverUISetup* s) { return s->Type == type; });
        flyover = setup != m_OrigFlyovers.end() ? Make(**setup) : nullptr;
    }
    if (flyover == nullptr)
        return 0.0f;
    if (useTargetPos)
        flyover->Show(pos, targetPos, text, sprite);
    else
        flyover->Show(pos, text, sprite);
    m_Active.push_back(flyover);
    return flyover->Setup->LiveTime;
}

void FlyoverManagerUI::GameUpdate(float deltaTime, float)
{
    // The scale applies to movement, fade and image animation alike; at 0 the flyovers stand
    // still.
    const float step = deltaTime * (TimeScaleSlot() ? TimeScaleSlot()() : 1.0f);
    for (size_t i = 0; i < m_Active.size();)
    {
        FlyoverUI* flyover = m_Active[i];
        flyover->FlyoverUpdate(step);
        if (flyover->IsFinished())
        {
            m_Cache[size_t(flyover->Type())].push_back(flyover);
            // Filling the gap with the last entry avoids shifting the list, at the price of its
            // order. i stays put so that the moved entry is not skipped.
            m_Active[i] = m_Active.back();
            m_Active.pop_back();
            continue; // the moved one is advanced in this pass
        }
        ++i;
    }
}

void FlyoverManagerUI::GameDone()
{
    for (auto& queue : m_Cache)
    {
        queue.ForEach([](FlyoverUI* flyover) { Engine::Object::Destroy(&flyover->GetGameObject()); });
        queue.clear();
    }
    for (FlyoverUI* flyover : m_Active)
        Engine::Object::Destroy(&flyover->GetGameObject());
    m_Active.clear();
    // Without this a later GameInit would pass over every type it had filled before. Until then,
    // shows return 0.
    m_HasQueue = {};
}

size_t FlyoverManagerUI::PoolSize(FlyoverUIType type) const
{
    // Counts the flyovers waiting for use, not those on screen; a type out of range gives 0.
    const size_t kind = size_t(type);
    return kind < FLYOVER_TYPE_COUNT ? m_Cache[kind].size() : 0;
}

} // namespace SceneUI
