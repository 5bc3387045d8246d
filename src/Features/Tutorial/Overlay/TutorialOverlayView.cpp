/*
 * Draws the tutorial overlay on a canvas of its own: four fade strips around a hole, one hand with
 * a caption per hint slot, a message bubble, and a separate hand for world points. The constructor
 * builds every widget once and hidden, and Refresh then switches and moves them from the step's
 * hints. Show and HideAll only record what the separate hand should do, so it changes on screen at
 * the next Refresh. Hints arrive in screen pixels and are divided by the canvas scale before use.
 * After Release, or once the scene has dropped the canvas, Refresh does nothing.
 */
#include "Features/Tutorial/Overlay/TutorialOverlayView.h"

#include "Features/Tutorial/Overlay/TutorialOverlayTexts.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Screen.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasScaler.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Render/Camera.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{
constexpr Engine::Vector2 REFERENCE{540.0f, 960.0f};
constexpr Engine::Vector2 CAPTION_SIZE{170.0f, 68.0f};
// The fingertips of the hand pictures, as fractions of the picture from its bottom left.
constexpr Engine::Vector2 TIP_UP{39.0f / 90.0f, 85.0f / 90.0f};
// In a picture of 90 units this tip lies 39 from the left and 5 from the bottom; TIP_UP lies 39
// from the left and 85 from the bottom.
constexpr Engine::Vector2 TIP_DOWN{39.0f / 90.0f, 5.0f / 90.0f};

// Both anchors sit in the parent's bottom left corner, so a screen position divided by the scale
// can be used directly as the anchored position.
Engine::RectTransform* AddCornerRect(std::string name, Engine::Transform& parent, Engine::Vector2 pivot,
                                     Engine::Vector2 size)
{
    GuiLayout layout;
    layout.AnchorMin = {0.0f, 0.0f};
    layout.AnchorMax = {0.0f, 0.0f};
    layout.Pivot = pivot;
    layout.Size = size;
    return GuiWidgets::AddRect(std::move(name), parent, layout);
}

// Switches off raycasts so that the picture does not take taps meant for the control under it.
Engine::Image* AddQuietImage(Engine::RectTransform& rect, std::string_view art, Engine::Color color)
{
    Engine::Image* image = GuiWidgets::AddImage(rect, art, color);
    image->SetRaycastTarget(false);
    return image;
}

void Place(Engine::RectTransform& rect, Engine::Vector2 at, Engine::Vector2 size)
{
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
}
} // namespace

TutorialOverlayView::TutorialOverlayView(std::function<void()> onCloseBubble)
    : m_OnCloseBubble(std::move(onCloseBubble))
{
    Engine::GameObject* object = Engine::GameObject::Create("Tutorial Overlay");
    m_Root = object;
    m_Canvas = object->AddComponent<Engine::Canvas>();
    m_Canvas->SetSortingOrder(SORTING_ORDER);
    object->AddComponent<Engine::CanvasScaler>(REFERENCE, 0.0f);
    object->AddComponent<Engine::GraphicRaycaster>();
    Engine::Transform& root = object->GetTransform();
    for (size_t side = 0; side < m_Fade.size(); ++side)
    {
        m_Fade[side] = AddCornerRect("Fade " + std::to_string(side), root, {0.0f, 0.0f}, {0.0f, 0.0f});
        // The fade darkens but lets every tap through (the one-control rule decides what reacts).
        AddQuietImage(*m_Fade[side], {}, GuiStyle::Hex(0x24324a, 0.6f));
        m_Fade[side]->GetGameObject().SetActive(false);
    }
    // The index doubles as the TutorialHintSlot that Refresh reads, so the array order must match
    // that enum.
    for (size_t slot = 0; slot < m_Hands.size(); ++slot)
        m_Hands[slot] = BuildHand(root, slot);
    // Not tied to a slot: ShowHandHint alone drives it.
    m_HandHint = BuildHand(root, m_Hands.size());
    m_Bubble =
        GuiWidgets::AddRect("Message Bubble", root, GuiLayout::Centered({0.0f, 60.0f}, {440.0f, 240.0f}));
    AddQuietImage(*m_Bubble, "Art/Tutorial/Bubble", Engine::Color::White());
    m_BubbleText =
        GuiWidgets::AddLabel("Text", m_Bubble->GetTransform(), GuiLayout::Fill(28.0f, 64.0f, 28.0f, 64.0f),
                             TutorialOverlayTexts::MAP_BUBBLE, 22.0f, GuiStyle::Ink);
    // The explanation is a sentence or two: wrapped inside the bubble, never past the screen's edge.
    m_BubbleText->SetWrap(true);
    const GuiWidgets::Button close = GuiWidgets::AddButton(
        "Got It", m_Bubble->GetTransform(), GuiLayout::At({0.5f, 0.0f}, {0.0f, 24.0f}, {180.0f, 56.0f}),
        "Art/Gui/Button_Green", TutorialOverlayTexts::GOT_IT, 24.0f);
    // The listener keeps a pointer to this view, so the view must outlive every press of the
    // button.
    close.button->AddListener(
        [this]
        {
            if (m_OnCloseBubble)
                m_OnCloseBubble();
        });
    m_Bubble->GetGameObject().SetActive(false);
}

void TutorialOverlayView::Release()
{
    // The weak reference is empty if the scene has already removed the canvas, so nothing is
    // destroyed twice. Clearing it afterwards makes Refresh and HandTip return early.
    if (Engine::GameObject* root = m_Root.Get())
        Engine::Object::Destroy(root);
    m_Root = {};
}

TutorialOverlayView::HandWidget TutorialOverlayView::BuildHand(Engine::Transform& parent, size_t slot)
{
    HandWidget widget;
    widget.Rect = AddCornerRect("Hint " + std::to_string(slot), parent, {0.0f, 0.0f}, {HAND_SIZE, HAND_SIZE});
    // The three pictures fill the same rect, and ShowHand leaves exactly one of them active.
    const auto picture = [&](std::string name, std::string_view art)
    {
        Engine::RectTransform* rect =
            GuiWidgets::AddRect(std::move(name), widget.Rect->GetTransform(), GuiLayout::Fill());
        return AddQuietImage(*rect, art, Engine::Color::White());
    };
    widget.Up = picture("Tap Hand", "Art/Tutorial/HandTap");
    widget.Down = picture("Tap Hand From Above", "Art/Tutorial/HandTapDown");
    widget.Hold = picture("Hold Hand", "Art/Tutorial/HandHold");
    // The caption hangs on the canvas root, not on the hand, so it has to be shown, hidden and
    // moved separately.
    widget.Caption = AddCornerRect("Caption", parent, {0.5f, 1.0f}, CAPTION_SIZE);
    widget.CaptionBack = AddQuietImage(*widget.Caption, "Art/Tutorial/Bubble", Engine::Color::White());
    widget.CaptionText =
        GuiWidgets::AddLabel("Text", widget.Caption->GetTransform(),
                             GuiLayout::Fill(10.0f, 6.0f, 10.0f, 18.0f), 0, 20.0f, GuiStyle::Ink);
    widget.Rect->GetGameObject().SetActive(false);
    widget.Caption->GetGameObject().SetActive(false);
    return widget;
}

void TutorialOverlayView::Refresh(const GuiTutorialStep* step, bool screenOpen)
{
    // The widget pointers are plain ones into the canvas and may be used only while the root
    // exists.
    if (!m_Root)
        return;
    // The lower limit keeps the later divisions away from zero.
    const float scale = std::max(0.01f, m_Canvas->ScaleFactor());
    const bool shown = step != nullptr && step->IsActive();
    const TutorialHint none;
    bool bubble = false;
    for (size_t slot = 0; slot < m_Hands.size(); ++slot)
    {
        const TutorialHint& hint = shown ? step->Hint(static_cast<TutorialHintSlot>(slot)) : none;
        bubble = bubble || (hint.Shown && hint.Bubble);
        // The hint's own caption wins, then the step's general one. 0 means no caption, as when no
        // step is shown.
        const int32_t caption = hint.Caption > 0 ? hint.Caption : shown ? step->Look().Caption : 0;
        // A bubble hint is drawn as the message box, so its slot's hand receives the empty hint
        // and hides.
        ShowHand(m_Hands[slot], hint.Bubble ? none : hint, shown && step->Look().HoldHand, caption, scale);
    }
    m_Bubble->GetGameObject().SetActive(bubble);
    ShowHandHint(scale, screenOpen);
    const bool fade = shown && step->HasActiveFade();
    const Engine::Rect hole = fade && !bubble ? step->Hint(TutorialHintSlot::Main).Around : Engine::Rect();
    ShowFade(fade, hole, scale);
}

void TutorialOverlayView::ShowHand(HandWidget& widget, const TutorialHint& hint, bool hold, int32_t caption,
                                   float scale)
{
    widget.Rect->GetGameObject().SetActive(hint.Shown);
    widget.Caption->GetGameObject().SetActive(hint.Shown && caption > 0);
    if (!hint.Shown)
        return;
    const bool above = hint.FromAbove;
    // Coming from above takes precedence over holding: such a hint shows the Down picture even
    // when hold is set.
    widget.Up->GetGameObject().SetActive(!above && !hold);
    widget.Hold->GetGameObject().SetActive(!above && hold);
    widget.Down->GetGameObject().SetActive(above);
    // Puts the pivot on the fingertip, so the anchored position below places the tip itself. A
    // hint at 300 pixels with scale 2 lands at 150 units.
    widget.Rect->SetPivot(above ? TIP_DOWN : TIP_UP);
    const Engine::Vector2 tip{hint.At.x / scale, hint.At.y / scale};
    widget.Rect->SetAnchoredPosition(tip);
    // The caption hangs below the hand (above it when the hand comes from above).
    const float handEdge = above ? tip.y + HAND_SIZE * (1.0f - TIP_DOWN.y) : tip.y - HAND_SIZE * TIP_UP.y;
    // Changes the sprite only when the side flips; CaptionAbove remembers which one is set.
    if (above != widget.CaptionAbove)
    {
        widget.CaptionAbove = above;
        widget.CaptionBack->SetSpritePath(above ? "Art/Tutorial/BubbleDown" : "Art/Tutorial/Bubble");
    }
    // The caption touches the hand's far edge. With the tip at y 200, a hand from below ends at
    // 200 - 85 = 115, where the caption's top goes; one from above ends at 200 + 85 = 285, where
    // its bottom goes.
    widget.Caption->SetPivot({0.5f, above ? 0.0f : 1.0f});
    widget.Caption->SetAnchoredPosition({tip.x, handEdge});
    widget.CaptionText->SetID(caption);
}

void TutorialOverlayView::Show(bool tapAndHold, Engine::Transform* parent, Engine::Vector3 position)
{
    m_HandShown = true;
    m_HandHold = tapAndHold;
    // Kept apart from the weak reference, which is empty both when no parent was given and when
    // the parent is gone.
    m_HandHasParent = parent != nullptr;
    m_HandParent = parent != nullptr ? &parent->GetGameObject() : nullptr;
    // With a parent this is an offset, otherwise a world position. A parent at x 10 and a point at
    // x 12 store 2, so once the parent moves to 20 the hand points at 22.
    m_HandWorld = parent != nullptr ? position - parent->Position() : position;
}

void TutorialOverlayView::ShowHandHint(float scale, bool screenOpen)
{
    TutorialHint hint;
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::GameObject* parent = m_HandParent.Get();
    // A parent that was given but is gone or inactive hides the hand; without a parent this test
    // passes.
    const bool parentShown = !m_HandHasParent || (parent != nullptr && parent->ActiveInHierarchy());
    if (m_HandShown && camera != nullptr && parentShown && !screenOpen)
    {
        const Engine::Vector3 world =
            parent != nullptr ? parent->GetTransform().Position() + m_HandWorld : m_HandWorld;
        const Engine::Vector3 at = camera->WorldToScreenPoint(world);
        hint.Shown = true;
        hint.At = {at.x, at.y};
    }
    // Called even when nothing is to be shown, because the empty hint is what hides the hand.
    ShowHand(m_HandHint, hint, m_HandHold, 0, scale);
}

std::optional<Engine::Vector2> TutorialOverlayView::HandTip() const
{
    if (!m_Root || !m_HandHint.Rect->GetGameObject().ActiveSelf())
        return std::nullopt;
    // Turns canvas units back into screen pixels, the reverse of the division in ShowHand. The
    // result reflects the last Refresh.
    const float scale = std::max(0.01f, m_Canvas->ScaleFactor());
    const Engine::Vector2 at = m_HandHint.Rect->AnchoredPosition();
    return Engine::Vector2{at.x * scale, at.y * scale};
}

void TutorialOverlayView::ShowFade(bool shown, const Engine::Rect& hole, float scale)
{
    for (Engine::RectTransform* side : m_Fade)
        side->GetGameObject().SetActive(shown);
    if (!shown)
        return;
    // All edges are in canvas units. At scale 1 on a 540 by 960 screen, a hole from 100 to 200
    // across and 300 to 400 up gets left 90, right 210, bottom 290 and top 410.
    const float width = float(Engine::Screen::Width()) / scale;
    const float height = float(Engine::Screen::Height()) / scale;
    const float left = std::clamp((hole.x - HOLE_MARGIN) / scale, 0.0f, width);
    // Using left as the lower limit keeps the hole's width from going negative when the target
    // lies partly or wholly off the screen; top is bound to bottom likewise.
    const float right = std::clamp((hole.XMax() + HOLE_MARGIN) / scale, left, width);
    const float bottom = std::clamp((hole.y - HOLE_MARGIN) / scale, 0.0f, height);
    const float top = std::clamp((hole.YMax() + HOLE_MARGIN) / scale, bottom, height);
    // The bottom and top strips span the full width and the side strips only the hole's height, so
    // none overlap and double the darkening. In the example above the sizes are 540 by 290, 540 by
    // 550, 90 by 120 and 330 by 120.
    Place(*m_Fade[0], {0.0f, 0.0f}, {width, bottom});
    Place(*m_Fade[1], {0.0f, top}, {width, height - top});
    Place(*m_Fade[2], {0.0f, bottom}, {left, top - bottom});
    Place(*m_Fade[3], {right, bottom}, {width - right, top - bottom});
}

} // namespace Ostrel::Game
