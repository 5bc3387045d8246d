/*
 * Turns layout descriptions into GUI objects. The GuiLayout functions work out anchors, pivot,
 * position and size as plain values, AddRect applies them to a new child object, and the other
 * builders put components on such rectangles and nest more of them inside. Colours and fonts come
 * from GuiStyle, so a change there reaches every part built here. The builders keep no state of
 * their own between calls; the two fonts are the only objects held on to.
 */
#include "UI/GuiGame/Widgets/GuiWidgets.h"

#include "UI/GuiGame/GuiButton.h"
#include "Utils/LocalizedText.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Font.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Gui/Scrollbar.h"
#include "engine/Gui/Slider.h"

namespace Ostrel::Game
{

// Each channel is shifted down, masked to 8 bits and divided by 255: 0xc98b52 gives 201, 139 and
// 82, so about 0.79, 0.55 and 0.32. Bits above the lowest 24 are dropped, so alpha comes only from
// its own parameter.
Engine::Color GuiStyle::Hex(uint32_t rgb, float alpha)
{
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// These are set by function calls during static initialisation, whose order between source files
// is not fixed. Static objects in other files should not read them while being constructed.
const Engine::Color GuiStyle::Ink = GuiStyle::Hex(0x24324a);
const Engine::Color GuiStyle::Cream = GuiStyle::Hex(0xfff4dc);
const Engine::Color GuiStyle::Copper = GuiStyle::Hex(0xc98b52);
const Engine::Color GuiStyle::Sand = GuiStyle::Hex(0xf2d398);
const Engine::Color GuiStyle::Gold = GuiStyle::Hex(0xf7c948);
const Engine::Color GuiStyle::Grass = GuiStyle::Hex(0x7cc26b);
const Engine::Color GuiStyle::Red = GuiStyle::Hex(0xe05a47);
const Engine::Color GuiStyle::Purple = GuiStyle::Hex(0x8e5cc4);
const Engine::Color GuiStyle::Stone = GuiStyle::Hex(0x9aa5b1);
// Ink's colour at 55 percent opacity.
const Engine::Color GuiStyle::Fade = GuiStyle::Hex(0x24324a, 0.55f);

// The font is made at the first call and never deleted, so the reference, and the address AddText
// hands to a text, stay valid until the program ends.
const Engine::Font& GuiStyle::Bold()
{
    static const auto* font = new Engine::Font("Quicksand-Bold");
    return *font;
}

const Engine::Font& GuiStyle::Medium()
{
    static const auto* font = new Engine::Font("Quicksand-Medium");
    return *font;
}

// With both anchors on one point the size is the real size, and with the pivot there too, position
// is the distance between matching points. Anchor (1, 1) with position (-10, -10) puts the top
// right corner 10 units inside the parent's.
GuiLayout GuiLayout::At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size)
{
    return {anchor, anchor, anchor, position, size};
}

// The size is relative to the stretched anchors, hence negative for margins, and the centre moves
// by half the difference of opposite margins. Margins 12, 6, 12, 0 give position (0, 3) and size
// (-24, -6): in a parent of 200 by 66 that is 176 by 60, flush with the top.
GuiLayout GuiLayout::Fill(float left, float bottom, float right, float top)
{
    return {{0.0f, 0.0f},
            {1.0f, 1.0f},
            {0.5f, 0.5f},
            {(left - right) * 0.5f, (bottom - top) * 0.5f},
            {-(left + right), -(bottom + top)}};
}

// Y is negated because positions grow upwards while the band is measured down from the top. Only
// the width stretches: margin 12 in a parent 540 wide leaves 516.
GuiLayout GuiLayout::TopBand(float y, float height, float margin)
{
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -y}, {-2.0f * margin, height}};
}

// Here the pivot is on the bottom edge, so y already points the right way and keeps its sign.
GuiLayout GuiLayout::BottomBand(float y, float height, float margin)
{
    return {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, y}, {-2.0f * margin, height}};
}

Engine::RectTransform* GuiWidgets::AddRect(std::string name, Engine::Transform& parent,
                                           const GuiLayout& layout)
{
    Engine::RectTransform* rect = Engine::RectTransform::Create(std::move(name), &parent);
    rect->SetAnchors(layout.AnchorMin, layout.AnchorMax);
    rect->SetPivot(layout.Pivot);
    rect->SetAnchoredPosition(layout.Position);
    rect->SetSizeDelta(layout.Size);
    return rect;
}

Engine::Image* GuiWidgets::AddImage(Engine::RectTransform& rect, std::string_view art, Engine::Color color,
                                    Engine::Image::Type type)
{
    auto* image = rect.GetGameObject().AddComponent<Engine::Image>();
    // Without art no sprite is set, but the colour still applies; AddScrollList tints its viewport
    // this way.
    if (!art.empty())
        image->SetSpritePath(art);
    image->SetColor(color);
    image->SetType(type);
    return image;
}

Shared::LocalizedText* GuiWidgets::AddText(Engine::RectTransform& rect, int32_t textId,
                                           std::string_view literal, float size, Engine::Color color,
                                           Engine::TextAnchor alignment, bool bold)
{
    auto* text = rect.GetGameObject().AddComponent<Shared::LocalizedText>();
    text->SetFont(bold ? &GuiStyle::Bold() : &GuiStyle::Medium());
    // A positive id wins and the literal is then ignored.
    if (textId > 0)
        text->SetID(textId);
    else
        text->SetText(literal);
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(alignment);
    // Lets a tap on a caption reach the button picture behind it.
    text->SetRaycastTarget(false);
    return text;
}

// Passes no literal, so with an id of 0 or less the label starts out empty.
Shared::LocalizedText* GuiWidgets::AddLabel(std::string name, Engine::Transform& parent,
                                            const GuiLayout& layout, int32_t textId, float size,
                                            Engine::Color color, Engine::TextAnchor alignment, bool bold)
{
    return AddText(*AddRect(std::move(name), parent, layout), textId, {}, size, color, alignment, bold);
}

Engine::Image* GuiWidgets::AddPicture(std::string name, Engine::Transform& parent, const GuiLayout& layout,
                                      std::string_view art)
{
    Engine::Image* image = AddImage(*AddRect(std::move(name), parent, layout), art);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

Engine::Slider* GuiWidgets::AddProgressBar(std::string name, Engine::Transform& parent,
                                           const GuiLayout& layout, Engine::Color fill)
{
    Engine::RectTransform* bar = AddRect(std::move(name), parent, layout);
    AddImage(*bar, "Art/Gui/Track", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    // The fill sits in an area inset by 5 units on each side, so the track stays visible as a rim
    // around a full bar.
    Engine::RectTransform* area =
        AddRect("Fill Area", bar->GetTransform(), GuiLayout::Fill(5.0f, 5.0f, 5.0f, 5.0f));
    Engine::RectTransform* fillRect = AddRect("Fill", area->GetTransform(), GuiLayout::Fill());
    AddImage(*fillRect, "Art/Gui/Bar", fill, Engine::Image::Type::Sliced)->SetRaycastTarget(false);
    auto* slider = bar->GetGameObject().AddComponent<Engine::Slider>();
    slider->SetTransition(Engine::Transition::None);
    slider->SetFillRect(fillRect);
    slider->SetRange(0.0f, 1.0f);
    slider->SetInteractable(false);
    return slider;
}

GuiWidgets::ScrollList GuiWidgets::AddScrollList(Engine::Transform& parent, const GuiLayout& viewport,
                                                 const GuiLayout& scrollbar, float spacing)
{
    ScrollList made;
    Engine::RectTransform* view = AddRect("Viewport", parent, viewport);
    AddImage(*view, {}, GuiStyle::Hex(0xf2d398, 0.35f));
    view->GetGameObject().AddComponent<Engine::Mask>();
    made.Scroll = view->GetGameObject().AddComponent<Engine::ScrollRect>();
    // Anchored and pivoted at the viewport's top edge, so the column grows downwards and its first
    // entry stays put when others are added. The width follows the viewport; the height of 0 is
    // only a start, as the size fitter sets it from the entries. Three entries of 80 with spacing
    // 10 need 6 + 240 + 20 + 6 = 272.
    made.Content = AddRect("Content", view->GetTransform(),
                           {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    made.Layout = made.Content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    made.Layout->Padding = {6.0f, 6.0f, 6.0f, 6.0f};
    made.Layout->Spacing = spacing;
    made.Layout->ChildForceExpandHeight = false;
    made.Content->GetGameObject().AddComponent<Engine::ContentSizeFitter>(
        Engine::ContentSizeFitter::FitMode::Unconstrained, Engine::ContentSizeFitter::FitMode::PreferredSize);
    made.Scroll->SetContent(made.Content);
    made.Scroll->SetHorizontal(false);
    // Made a child of parent, not of the viewport, so the mask does not clip it and it does not
    // scroll with the content.
    Engine::RectTransform* track = AddRect("Scrollbar", parent, scrollbar);
    AddImage(*track, "Art/Gui/Bar", GuiStyle::Hex(0x24324a, 0.2f), Engine::Image::Type::Sliced);
    Engine::RectTransform* handle = AddRect("Handle", track->GetTransform(), GuiLayout::Fill());
    AddImage(*handle, "Art/Gui/Bar", GuiStyle::Copper, Engine::Image::Type::Sliced);
    made.Bar = track->GetGameObject().AddComponent<Engine::Scrollbar>();
    made.Bar->SetDirection(Engine::SlideDirection::BottomToTop);
    made.Bar->SetHandleRect(handle);
    made.Scroll->SetVerticalScrollbar(made.Bar);
    return made;
}

GuiWidgets::Button GuiWidgets::AddButton(std::string name, Engine::Transform& parent, const GuiLayout& layout,
                                         std::string_view art, int32_t captionId, float textSize)
{
    Button made;
    made.rect = AddRect(std::move(name), parent, layout);
    made.image = AddImage(*made.rect, art, Engine::Color::White(), Engine::Image::Type::Sliced);
    made.button = made.rect->GetGameObject().AddComponent<GuiButton>();
    made.button->SetClickSound(Engine::AudioClip::Load("Audio/Click"));
    // Without a positive id no caption object is made and made.caption stays null, so callers have
    // to check it before use.
    if (captionId > 0)
        made.caption =
            AddText(*AddRect("Caption", made.rect->GetTransform(), GuiLayout::Fill(12.0f, 6.0f, 12.0f, 0.0f)),
                    captionId, {}, textSize, GuiStyle::Ink);
    return made;
}

// Hangs on the panel's top right corner and has no caption, so that field is null here too.
GuiWidgets::Button GuiWidgets::AddCloseButton(Engine::Transform& panel)
{
    Button made;
    made.rect = AddRect("Close", panel, GuiLayout::At({1.0f, 1.0f}, {-10.0f, -10.0f}, {64.0f, 64.0f}));
    made.image = AddImage(*made.rect, "Art/Gui/Close");
    made.button = made.rect->GetGameObject().AddComponent<GuiButton>();
    made.button->SetClickSound(Engine::AudioClip::Load("Audio/Click"));
    return made;
}

} // namespace Ostrel::Game
