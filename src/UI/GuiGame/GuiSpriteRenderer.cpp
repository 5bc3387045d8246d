/*
 * Copies a world visual, measures it by its size volume box and hangs it, scaled, under a GUI
 * rectangle. SetSource drops the previous copy, builds the next through the static Instantiate,
 * then applies the stored stage and animation. SetStage and SetAnim store their value first and
 * touch a copy only if there is one, so they work before or after SetSource. AddSizeVolume
 * prepares a visual by adding the box that Instantiate looks up by name.
 */
#include "UI/GuiGame/GuiSpriteRenderer.h"

#include "engine/Anim/Animation.h"
#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/Graphic.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Input/Collider2D.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Game
{

namespace
{
// The first component of type T below root (root included, inactive objects too), or nullptr.
template <class T>
T* FindBelow(const Engine::GameObject& root)
{
    T* found = nullptr;
    root.VisitComponentsInChildren(true,
                                   [&found](Engine::Component& component)
                                   {
                                       found = dynamic_cast<T*>(&component);
                                       // The walk has to end at the first match: each visit
                                       // overwrites found, so one more component of another type
                                       // would turn it back to null.
                                       return found == nullptr;
                                   });
    return found;
}

void SetLayerRecursively(Engine::GameObject& object, int32_t layer)
{
    object.SetLayer(layer);
    Engine::Transform& transform = object.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
        SetLayerRecursively(transform.GetChild(i)->GetGameObject(), layer);
}
} // namespace

void GuiSpriteRenderer::AddSizeVolume(Engine::GameObject& visual,
                                      std::initializer_list<const Engine::SpriteRenderer*> parts)
{
    const Engine::Transform& root = visual.GetTransform();
    // The range starts inverted, so the first corner replaces all four limits. If no part has a
    // picture it stays inverted, the size check below fails and no box is made.
    float minX = INFINITY;
    float minY = INFINITY;
    float maxX = -INFINITY;
    float maxY = -INFINITY;
    for (const Engine::SpriteRenderer* part : parts)
    {
        Engine::Rect bounds;
        if (part == nullptr || !part->GetLocalBounds(bounds))
            continue;
        // All four corners are converted, not just two, because a part may be rotated against the
        // visual, and then any corner can be the outermost.
        for (const Engine::Vector2 corner :
             {Engine::Vector2{bounds.x, bounds.y}, Engine::Vector2{bounds.XMax(), bounds.y},
              Engine::Vector2{bounds.x, bounds.YMax()}, Engine::Vector2{bounds.XMax(), bounds.YMax()}})
        {
            const Engine::Vector3 local =
                root.InverseTransformPoint(part->GetTransform().TransformPoint({corner.x, corner.y, 0.0f}));
            minX = std::min(minX, local.x);
            minY = std::min(minY, local.y);
            maxX = std::max(maxX, local.x);
            maxY = std::max(maxY, local.y);
        }
    }
    if (!(maxX > minX) || !(maxY > minY))
        return;
    // Corners spanning (-1, 0) to (3, 2) give a box of size (4, 2) with its offset at (1, 1), the
    // middle of the range.
    Engine::GameObject* volume = Engine::GameObject::Create(SIZE_VOLUME_NAME, &visual.GetTransform());
    auto* box = volume->AddComponent<Engine::BoxCollider2D>(
        Engine::Vector2{maxX - minX, maxY - minY},
        Engine::Vector2{(minX + maxX) * 0.5f, (minY + maxY) * 0.5f});
    box->SetEnabled(false);
}

Engine::GameObject* GuiSpriteRenderer::Instantiate(const Engine::GameObject& source,
                                                   Engine::RectTransform& target, bool clampBySpriteMask)
{
    Engine::GameObject* copy = Engine::GameObject::Instantiate(source);
    // A screen that has just opened may not be laid out yet: the rectangle is measured once it is.
    Engine::Canvas::ForceUpdateCanvases();
    const Engine::Rect targetRect = target.GetRect();

    Engine::Transform* volumeObject = copy->GetTransform().Find(SIZE_VOLUME_NAME);
    auto* volume = volumeObject != nullptr
                       ? volumeObject->GetGameObject().GetComponent<Engine::BoxCollider2D>()
                       : nullptr;
    if (volume == nullptr)
    {
        Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    const Engine::Vector2 offset2 = volume->Offset();
    const Engine::Vector3 centre = volumeObject->TransformPoint({offset2.x, offset2.y, 0.0f});
    const Engine::Vector3 lossy = volumeObject->LossyScale();
    // A mirrored visual has a negative scale; the absolute value keeps its size positive, so it is
    // not rejected below.
    const float sourceWidth = std::abs(volume->Size().x * lossy.x);
    const float sourceHeight = std::abs(volume->Size().y * lossy.y);
    // Both sizes are divisors further down. The negated comparison turns away NaN as well as zero.
    if (!(sourceWidth > 0.0f) || !(sourceHeight > 0.0f))
    {
        Engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    // This leads from the box's centre to the copy's origin. Used as the copy's position in the
    // holder, it puts the box's centre on the holder's origin: with the copy at (0, 0) and the
    // centre at (1, 1), the copy moves to (-1, -1). Scaling the holder then leaves the centre in
    // place.
    const Engine::Vector3 offset = copy->GetTransform().Position() - centre;

    for (Engine::Component* component : copy->Components())
    {
        if (auto* visual = dynamic_cast<IGuiCopyVisual*>(component))
            visual->SetHackForUI(true);
    }

    Engine::GameObject* holder = Engine::GameObject::Create(source.Name() + " (GUI)");
    copy->GetTransform().SetParent(&holder->GetTransform(), false);
    copy->GetTransform().SetLocalPosition(offset);
    // The smaller ratio fits the whole box and keeps its proportions: a 4 by 4 box in a 200 by 100
    // rectangle gives min(50, 25) = 25.
    const float scale = std::min(targetRect.width / sourceWidth, targetRect.height / sourceHeight);
    holder->GetTransform().SetLocalScale({scale, scale, 0.0f});
    holder->GetTransform().SetParent(&target.GetTransform(), false);
    SetLayerRecursively(*holder, target.GetGameObject().Layer());
    // The copy keeps its world sorting orders, which rank above the GUI's pictures: as one group in
    // the default layer it draws at its place among them, under any screen opened later.
    holder->AddComponent<Engine::SortingGroup>();
    if (clampBySpriteMask)
    {
        for (Engine::Renderer* renderer : holder->GetComponentsInChildren<Engine::Renderer>(true))
        {
            if (dynamic_cast<Engine::Graphic*>(renderer) == nullptr)
                renderer->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
        }
    }
    return holder;
}

void GuiSpriteRenderer::SetSource(Engine::GameObject* source)
{
    if (Engine::GameObject* previous = m_Instance.Get())
    {
        // Hidden at once, so that the old copy does not show beside the new one should Destroy
        // take effect later.
        previous->SetActive(false);
        Engine::Object::Destroy(previous);
    }
    // Cleared before the early returns below, so a null or unfitting source leaves no reference to
    // the old copy.
    m_Instance = {};
    m_SourceAsset = source;
    if (source == nullptr)
        return;
    Engine::RectTransform* rect = Engine::RectTransform::Of(GetGameObject());
    Engine::GameObject* holder = rect != nullptr ? Instantiate(*source, *rect, m_ClampBySpriteMask) : nullptr;
    if (holder == nullptr)
    {
        Engine::Debug::LogError("GuiSpriteRenderer: '" + source->Name() + "' has no " + SIZE_VOLUME_NAME +
                                " box to fit into '" + GetGameObject().Name() + "'");
        m_SourceAsset = {};
        return;
    }
    m_Instance = holder;
    // Stage and animation belong to the renderer, not the copy, so each new copy has to be given
    // them again.
    ApplyStage();
    ApplyAnimation();
}

void GuiSpriteRenderer::SetAnim(std::string anim)
{
    m_Anim = std::move(anim);
    ApplyAnimation();
}

void GuiSpriteRenderer::SetStage(int32_t stage)
{
    m_Stage = stage;
    ApplyStage();
}

void GuiSpriteRenderer::ApplyStage()
{
    Engine::GameObject* copy = m_Instance.Get();
    if (copy == nullptr)
        return;
    if (IMultiStageVisual* stages = FindBelow<IMultiStageVisual>(*copy))
        stages->Show(m_Stage);
}

void GuiSpriteRenderer::ApplyAnimation()
{
    Engine::GameObject* copy = m_Instance.Get();
    if (copy == nullptr)
        return;
    Engine::Animation* animation = FindBelow<Engine::Animation>(*copy);
    if (animation == nullptr)
        return;
    const std::string& name = Anim();
    if (name.empty())
    {
        animation->Stop();
        return;
    }
    // A clip that is already running is left alone, so asking for the same name again does not
    // restart it.
    if (animation->IsPlaying(name))
        return;
    // A name this visual does not have stops the animation, so the previous clip does not run on
    // under the new name.
    if (animation->State(name) != nullptr)
        animation->Play(name);
    else
        animation->Stop();
}

void GuiSpriteRenderer::OnDestroy()
{
    m_Instance = {};
}

} // namespace Ostrel::Game
