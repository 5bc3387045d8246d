#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Object.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace Engine
{
class GameObject;
class RectTransform;
class SpriteRenderer;
} // namespace Engine

namespace Ostrel::Game
{

// A world visual with build stages (a dock's stages): shows one of them. The port's visuals
// implement it; a GUI copy of such a visual shows the stage its renderer asks for.
class IMultiStageVisual
{
public:
    virtual ~IMultiStageVisual() = default;
    virtual void Show(int32_t stage) = 0;
};

// A world visual that behaves differently as a GUI copy (a ship stops sailing and steering): told
// so on the copy's root when the copy is made.
class IGuiCopyVisual
{
public:
    virtual ~IGuiCopyVisual() = default;
    virtual void SetHackForUI(bool forUI) = 0;
};

// Shows a copy of a world visual (a ship, a dock stage, a production building) inside its GUI
// rectangle, scaled to fit, with a build stage and an animation. The source must have a child named
// SIZE_VOLUME_NAME with a box collider: the box that is fitted into the rectangle. A source that
// cannot be fitted is logged and leaves the renderer empty. It owns at most one copy at a time and
// replaces it on every change of Source.
class GuiSpriteRenderer : public Engine::Component
{
public:
    static constexpr const char* SIZE_VOLUME_NAME = "SizeVolume_UI";

    explicit GuiSpriteRenderer(std::string defaultAnim = {}, bool clampBySpriteMask = false)
        : m_DefaultAnim(std::move(defaultAnim)), m_ClampBySpriteMask(clampBySpriteMask)
    {
    }
    GuiSpriteRenderer(const GuiSpriteRenderer&) = delete;

    Engine::GameObject* Source() const { return m_SourceAsset.Get(); }
    // Rebuilds the copy (none for nullptr), then applies the stage and the animation.
    void SetSource(Engine::GameObject* source);
    // The animation name asked for, else the default.
    const std::string& Anim() const { return m_Anim.empty() ? m_DefaultAnim : m_Anim; }
    void SetAnim(std::string anim);
    int32_t Stage() const { return m_Stage; }
    void SetStage(int32_t stage);
    // The holder of the current copy, or nullptr.
    Engine::GameObject* Visual() const { return m_Instance.Get(); }

    // A copy of source fitted into target's rectangle: the holder object (a child of target, scaled
    // to fit the source's size volume, on target's layer, sorting as one unit at its place among
    // the GUI's pictures), or nullptr when the source has no size
    // volume (nothing is left behind then).
    static Engine::GameObject* Instantiate(const Engine::GameObject& source, Engine::RectTransform& target,
                                           bool clampBySpriteMask);

    // Gives a world visual its size volume: a child SIZE_VOLUME_NAME whose box covers the pictures
    // of the parts, in the visual's own space. The box is switched off, so that it never takes taps
    // in the world. Nothing without a part that has a picture.
    static void AddSizeVolume(Engine::GameObject& visual,
                              std::initializer_list<const Engine::SpriteRenderer*> parts);

protected:
    void OnDestroy() override;

private:
    void ApplyStage();
    void ApplyAnimation();

    std::string m_DefaultAnim;
    std::string m_Anim;
    Engine::WeakRef<Engine::GameObject> m_SourceAsset;
    Engine::WeakRef<Engine::GameObject> m_Instance;
    bool m_ClampBySpriteMask;
    int32_t m_Stage = 0;
};

} // namespace Ostrel::Game
