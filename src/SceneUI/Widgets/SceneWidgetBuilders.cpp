/*
 * Assembles scene widgets in code: each builder creates a tree of rects under the given parent,
 * puts the widget component on one of them and stores pointers to the parts in the widget's
 * fields. Small local helpers make the rects, outlined labels, bars, click buttons and scale clips
 * that the builders share. Inner sizes are mostly shares of layout.Size, so a layout passed in has
 * to carry a real size and not just anchors. The shape of a tree matters to the widget's own code,
 * which switches particular objects or their parents on and off.
 */
#include "SceneUI/Widgets/SceneWidgetBuilders.h"

#include "SceneUI/Widgets/SceneBubbles.h"
#include "SceneUI/Widgets/SceneButtons.h"
#include "SceneUI/Widgets/SceneCargo.h"
#include "UI/GuiGame/Ads/GuiAdsBuilders.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/GuiButton.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/AnimationClip.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/Slider.h"

#include <memory>

namespace SceneUI
{

using Ostrel::Game::GuiLayout;
using Ostrel::Game::GuiStyle;
using Ostrel::Game::GuiWidgets;

namespace
{

// The upgrade button's corner badges, as shares of the button's height.
constexpr float NOTIFICATION_SHARE = 0.4f;
// Used both for the size of the badge and for the margin the texts leave beside it, so changing a
// share moves both together.
constexpr float HIGHLIGHT_SHARE = 0.35f;

Engine::RectTransform* Rect(std::string name, Engine::Transform& parent, const GuiLayout& layout)
{
    return GuiWidgets::AddRect(std::move(name), parent, layout);
}

// Dereferences without a check, so it is meant for a rect that has just been created.
Engine::Transform& T(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

Ostrel::Shared::LocalizedText* Label(std::string name, Engine::Transform& parent, const GuiLayout& layout,
                                     int32_t textId, std::string_view literal, float size,
                                     Engine::Color color = GuiStyle::Cream)
{
    // The text sits on a new rect of its own, so its object can be switched or animated without
    // touching its siblings. Labels start with an ink outline of 3; a caller that wants none has
    // to clear it afterwards.
    Ostrel::Shared::LocalizedText* text =
        GuiWidgets::AddText(*Rect(std::move(name), parent, layout), textId, literal, size, color);
    text->SetOutline(3.0f, GuiStyle::Ink);
    return text;
}

Engine::AnimationCurve ScaleCurve(std::vector<std::pair<float, float>> keys)
{
    Engine::AnimationCurve curve;
    curve.Property = Engine::AnimatedProperty::LocalScale;
    curve.Interpolation = Engine::CurveInterpolation::Smooth;
    // Each key scales x and y alike and leaves z at 1: {0.15, 1.25} becomes the value {1.25, 1.25,
    // 1} at 0.15 s. Keys are stored in the order given, and the callers here list them by rising
    // time.
    for (const auto& [time, scale] : keys)
        curve.Keys.push_back({time, {scale, scale, 1.0f}});
    return curve;
}

std::shared_ptr<const Engine::AnimationClip> Clip(std::string name, Engine::WrapMode wrap,
                                                  std::vector<std::pair<float, float>> scaleKeys)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->Name = std::move(name);
    clip->Wrap = wrap;
    clip->Curves = {ScaleCurve(std::move(scaleKeys))};
    // Prepare comes after the curves are set and while the clip can still be changed; callers
    // receive it as a pointer to const.
    clip->Prepare();
    return clip;
}

// The attention pulse of a hinted button, once, then its slow breathing until the hint ends.
Engine::Animation* AddHintAnimation(Engine::GameObject& object)
{
    // The single pulse ends at scale 1, where the loop begins, and the loop also ends at 1, so
    // neither the change of clip nor a repeat makes the halo jump. The pulse lasts 0.4 s and one
    // breath 0.9 s.
    auto* animation = object.AddComponent<Engine::Animation>(
        Clip("Hint_Once", Engine::WrapMode::Once,
             {{0.0f, 1.0f}, {0.15f, 1.25f}, {0.3f, 0.95f}, {0.4f, 1.0f}}),
        false);
    animation->AddClip(
        Clip("Hint_Loop", Engine::WrapMode::Loop, {{0.0f, 1.0f}, {0.45f, 1.08f}, {0.9f, 1.0f}}));
    return animation;
}

Engine::Slider* AddBar(Engine::RectTransform& bar, Engine::Color fillColor)
{
    GuiWidgets::AddImage(bar, SceneWidgetBuilders::ART_BAR_TRACK, Engine::Color::White(),
                         Engine::Image::Type::Sliced);
    // The fill is a child of an area inset by 6 on each side, so even a full bar leaves the border
    // of the track visible.
    Engine::RectTransform* area = Rect("Fill Area", T(&bar), GuiLayout::Fill(6.0f, 6.0f, 6.0f, 6.0f));
    Engine::RectTransform* fill = Rect("Fill", T(area), GuiLayout::Fill());
    GuiWidgets::AddImage(*fill, SceneWidgetBuilders::ART_BAR_FILL, fillColor, Engine::Image::Type::Sliced);
    auto* slider = bar.GetGameObject().AddComponent<Engine::Slider>();
    slider->SetTransition(Engine::Transition::None);
    slider->SetFillRect(fill);
    // The range matches the 0 to 1 progress that is written to the slider, so 0.5 fills half the
    // area. The bar only displays a value, hence no interaction and no transition between
    // button-like states.
    slider->SetRange(0.0f, 1.0f);
    slider->SetInteractable(false);
    return slider;
}

Ostrel::Game::GuiButton* AddButtonOn(Engine::RectTransform& rect, std::string_view art)
{
    // Image and button share one rect, so the area that shows the art is also the area that is
    // clicked.
    GuiWidgets::AddImage(rect, art, Engine::Color::White(), Engine::Image::Type::Sliced);
    auto* button = rect.GetGameObject().AddComponent<Ostrel::Game::GuiButton>();
    button->SetClickSound(Engine::AudioClip::Load("Audio/Click"));
    return button;
}

} // namespace

Engine::Canvas* SceneWidgetBuilders::AddWorldCanvas(std::string name, Engine::Transform& parent,
                                                    Engine::Vector2 size)
{
    Engine::GameObject* object = Engine::GameObject::Create(std::move(name), &parent);
    // The rect is added first so that the canvas gets its size from it; in world space that size
    // is given by the caller and does not follow the screen. The CanvasGroup lets the whole canvas
    // be faded as one, and the raycaster lets the buttons on it receive pointer input.
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    auto* canvas = object->AddComponent<Engine::Canvas>(Engine::RenderMode::WorldSpace);
    object->AddComponent<Engine::CanvasGroup>();
    object->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

// Widget, art and button all sit on the root rect here, unlike BuildButton, which keeps the button
// on a child. An empty icon name adds no icon object.
SimpleButtonUI* SceneWidgetBuilders::BuildSimpleButton(std::string name, Engine::Transform& parent,
                                                       const Layout& layout, std::string_view art,
                                                       std::string_view icon)
{
    Engine::RectTransform* rect = Rect(std::move(name), parent, layout);
    auto* widget = rect->GetGameObject().AddComponent<SimpleButtonUI>();
    widget->Btn = AddButtonOn(*rect, art);
    if (!icon.empty())
        GuiWidgets::AddImage(*Rect("Icon", T(rect), GuiLayout::Fill(14.0f, 14.0f, 14.0f, 14.0f)), icon);
    widget->IsVisible = true;
    return widget;
}

ButtonUI* SceneWidgetBuilders::BuildButton(std::string name, Engine::Transform& parent, const Layout& layout,
                                           std::string_view art, std::string_view icon)
{
    Engine::RectTransform* rect = Rect(std::move(name), parent, layout);
    auto* widget = rect->GetGameObject().AddComponent<ButtonUI>();
    // The hint is a halo of its own behind the button that pulses while the hint shows; hiding
    // the hint hides the halo, never the button.
    Engine::RectTransform* hint = Rect("Hint", T(rect), GuiLayout::Fill(-10.0f, -10.0f, -10.0f, -10.0f));
    // The halo reaches 10 units past the button on each side, so an 80 wide button gets a 100 wide
    // halo. It is no raycast target, otherwise that extra border would catch pointer input meant
    // for what lies around the button.
    GuiWidgets::AddImage(*hint, art, HINT_HALO)->SetRaycastTarget(false);
    widget->m_Animation = AddHintAnimation(hint->GetGameObject());
    // The halo starts hidden, after its animation has been added and stored in the widget.
    hint->GetGameObject().SetActive(false);
    // The body is created after the hint and so is drawn over it. Being a sibling of the halo, it
    // also keeps its size while the halo pulses.
    Engine::RectTransform* body = Rect("Body", T(rect), GuiLayout::Fill());
    widget->Btn = AddButtonOn(*body, art);
    if (!icon.empty())
        GuiWidgets::AddImage(*Rect("Icon", T(body), GuiLayout::Fill(14.0f, 14.0f, 14.0f, 14.0f)), icon);
    Engine::RectTransform* commodity =
        Rect("Commodity", T(body),
             GuiLayout::At({1.0f, 0.0f}, {-4.0f, 4.0f}, {layout.Size.x * 0.4f, layout.Size.y * 0.4f}));
    // Created without a sprite; the list gives later code the image to fill in. Its size is 0.4 of
    // the layout's width and height, so on a button that is not square the icon's rect is not
    // square either.
    widget->m_CommodityImages.push_back(GuiWidgets::AddImage(*commodity, {}));
    widget->IsVisible = true;
    return widget;
}

BuildButtonUI* SceneWidgetBuilders::BuildBuildButton(std::string name, Engine::Transform& parent,
                                                     const Layout& layout, int32_t captionId,
                                                     int32_t freeTextId)
{
    Engine::RectTransform* rect = Rect(std::move(name), parent, layout);
    auto* widget = rect->GetGameObject().AddComponent<BuildButtonUI>();
    widget->Btn = AddButtonOn(*rect, ART_BUTTON);
    const float h = layout.Size.y;
    Label("Caption", T(rect), GuiLayout::TopBand(6.0f, h * 0.45f, 10.0f), captionId, {}, h * 0.28f);
    // The free text and the price group take the same bottom band, so they are alternatives:
    // showing both at once would put one over the other. Neither is hidden here.
    widget->PriceFree = Label("Free", T(rect), GuiLayout::BottomBand(8.0f, h * 0.42f, 10.0f), freeTextId, {},
                              h * 0.3f, GuiStyle::Gold);
    Engine::RectTransform* price = Rect("Price", T(rect), GuiLayout::BottomBand(8.0f, h * 0.42f, 10.0f));
    widget->PriceImage = GuiWidgets::AddImage(
        *Rect("Icon", T(price), GuiLayout::At({0.0f, 0.5f}, {h * 0.25f, 0.0f}, {h * 0.36f, h * 0.36f})),
        ART_COIN);
    // The amount starts at 0.45 of the height from the left to leave room for the coin. At a
    // height of 100 that is 45 units, with a coin 36 wide.
    widget->Price = Label("Amount", T(price), GuiLayout::Fill(h * 0.45f, 0.0f, 0.0f, 0.0f), 0, "0", h * 0.3f);
    widget->IsVisible = true;
    return widget;
}

BuildProgressUI* SceneWidgetBuilders::BuildProgress(std::string name, Engine::Transform& parent,
                                                    const Layout& layout, bool withBar, bool withPrice,
                                                    bool withAds)
{
    // The group holds the progress button (with the widget) and, beside it, the ad button.
    Engine::RectTransform* group = Rect(std::move(name), parent, layout);
    const float w = layout.Size.x;
    const float h = layout.Size.y;
    // With ads the button takes 0.6 of the width and the ad button the rest less a gap of 10. For
    // a width of 300 that is 180 and 110.
    const float buttonWidth = withAds ? w * 0.6f : w;
    // Pinned at the group's left edge and turning about its centre, so that it can move to the
    // centre when the ad button goes.
    Engine::RectTransform* rect =
        Rect("Button", T(group),
             {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, {buttonWidth / 2.0f, 0.0f}, {buttonWidth, h}});
    // The widget sits on the button's rect and not on the group, so the ad button is a sibling of
    // the widget's object and is not moved or scaled along with it.
    auto* widget = rect->GetGameObject().AddComponent<BuildProgressUI>();
    widget->Btn = AddButtonOn(*rect, withPrice ? ART_BUTTON_GOLD : ART_PLATE);
    if (withBar)
    {
        Engine::RectTransform* bar = Rect("Bar", T(rect), GuiLayout::BottomBand(10.0f, h * 0.35f, 14.0f));
        widget->Progress = AddBar(*bar, GuiStyle::Grass);
        widget->ProgressLabel =
            Label("Label", T(rect), GuiLayout::TopBand(6.0f, h * 0.5f, 8.0f), 0, {}, h * 0.3f);
    }
    else
    {
        widget->ProgressLabel =
            Label("Label", T(rect), GuiLayout::TopBand(6.0f, h * 0.45f, 8.0f), 0, {}, h * 0.28f);
    }
    if (withPrice)
    {
        Engine::RectTransform* price = Rect("Price", T(rect), GuiLayout::BottomBand(8.0f, h * 0.42f, 10.0f));
        widget->PriceImage = GuiWidgets::AddImage(
            *Rect("Icon", T(price), GuiLayout::At({0.0f, 0.5f}, {h * 0.25f, 0.0f}, {h * 0.36f, h * 0.36f})),
            "Art/Icons/Gem");
        widget->PriceLabel =
            Label("Amount", T(price), GuiLayout::Fill(h * 0.45f, 0.0f, 0.0f, 0.0f), 0, "0", h * 0.3f);
    }
    if (withAds)
    {
        // Equals 0.4 of the group's width less 10, so with ads the group has to be wider than 25
        // for the ad button to have any width.
        const float adWidth = w - buttonWidth - 10.0f;
        widget->AdsButton = Ostrel::Game::GuiAdsBuilders::BuildSceneButtonAds(
            "Ads Button", T(group), GuiLayout::At({1.0f, 0.5f}, {0.0f, 0.0f}, {adWidth, h}), 0, "-");
        // Without the ad button the main button moves to the group's centre.
        widget->ButtonPos =
            &T(Rect("Button Pos", T(group), GuiLayout::Centered({0.0f, 0.0f}, {10.0f, 10.0f})));
    }
    widget->IsVisible = true;
    return widget;
}

UpgradeUI* SceneWidgetBuilders::BuildUpgrade(std::string name, Engine::Transform& parent,
                                             const Layout& layout, int32_t captionId, int32_t maxedId)
{
    Engine::RectTransform* rect = Rect(std::move(name), parent, layout);
    auto* widget = rect->GetGameObject().AddComponent<UpgradeUI>();
    const float h = layout.Size.y;
    widget->Btn = AddButtonOn(*rect, ART_PLATE);
    // The arrow keeps to the plate's left end, clear of the name and the level beside it.
    Engine::RectTransform* arrow =
        Rect("Arrow", T(rect), GuiLayout::At({0.0f, 0.5f}, {h * 0.1f, 0.0f}, {h * 0.8f, h * 0.8f}));
    Engine::Image* ready = GuiWidgets::AddImage(*arrow, ART_UPGRADE);
    // The grey arrow has exactly the same layout as the coloured one, so switching between the
    // ready and not ready lists changes the colour without a shift. Both are left active here, and
    // the widget has to choose one.
    Engine::Image* notReady = GuiWidgets::AddImage(
        *Rect("Arrow Grey", T(rect), GuiLayout::At({0.0f, 0.5f}, {h * 0.1f, 0.0f}, {h * 0.8f, h * 0.8f})),
        ART_UPGRADE, GuiStyle::Stone);
    widget->ButtonReady = {&ready->GetGameObject()};
    widget->ButtonNotReady = {&notReady->GetGameObject()};
    const float textLeft = h * 0.95f;
    // The texts keep clear of the badges in the right corners: the name of the notification at the
    // top, the level of the small highlight at the bottom; a long one is set smaller to fit.
    const float nameRight = h * NOTIFICATION_SHARE + 8.0f;
    // At a height of 100 the name stops 48 units from the right edge (a badge of 40 plus 8) and
    // the level 45 units (35 plus 10).
    const float levelRight = h * HIGHLIGHT_SHARE + 10.0f;
    widget->UpgradeName = Label("Name", T(rect), GuiLayout::Fill(textLeft, h * 0.5f, nameRight, 4.0f), 0, {},
                                h * 0.24f, GuiStyle::Ink);
    // Label has just given the text an ink outline; on ink coloured letters it would only thicken
    // them, so it is cleared.
    widget->UpgradeName->SetOutline(0.0f, GuiStyle::Ink);
    // The upper limit equals the size passed to Label, so fitting can only shrink the text: at a
    // height of 100 it goes from 24 down to 14 at the least.
    widget->UpgradeName->SetBestFit(true, h * 0.14f, h * 0.24f);
    widget->UpgradeLvlCaption = Label("Caption", T(rect), GuiLayout::Fill(textLeft, 4.0f, h * 1.0f, h * 0.5f),
                                      captionId, {}, h * 0.26f);
    widget->UpgradeLvl =
        Label("Level", T(rect), GuiLayout::Fill(textLeft + h * 0.8f, 4.0f, levelRight, h * 0.5f), 0, "1",
              h * 0.3f, GuiStyle::Gold);
    widget->UpgradeLvl->SetBestFit(true, h * 0.16f, h * 0.3f);
    // Covers the lower half from the caption's left edge to the level's right edge, so it stands
    // in for both of them and is not meant to be shown together with them.
    widget->UpgradeMaxed = Label("Maxed", T(rect), GuiLayout::Fill(textLeft, 4.0f, levelRight, h * 0.5f),
                                 maxedId, {}, h * 0.28f, GuiStyle::Gold);
    widget->UpgradeMaxed->SetBestFit(true, h * 0.16f, h * 0.28f);
    widget->Notification =
        &Rect("Notification", T(rect),
              GuiLayout::At({1.0f, 1.0f}, {-4.0f, -4.0f}, {h * NOTIFICATION_SHARE, h * NOTIFICATION_SHARE}))
             ->GetGameObject();
    // The widget keeps only the badge's game object, so the rect is fetched back from it to
    // receive the image.
    GuiWidgets::AddImage(*widget->Notification->GetComponent<Engine::RectTransform>(), ART_NOTIFICATION);
    widget->ExclusiveShip =
        &Rect("Exclusive", T(rect), GuiLayout::At({0.0f, 1.0f}, {8.0f, -4.0f}, {h * 0.35f, h * 0.35f}))
             ->GetGameObject();
    GuiWidgets::AddImage(*widget->ExclusiveShip->GetComponent<Engine::RectTransform>(), "Art/Icons/Star");
    widget->HighlightIcon = GuiWidgets::AddImage(
        *Rect("Highlight", T(rect),
              GuiLayout::At({1.0f, 0.0f}, {-6.0f, 6.0f}, {h * HIGHLIGHT_SHARE, h * HIGHLIGHT_SHARE})),
        ART_UPGRADE, UpgradeUI::HIGHLIGHT_COLOR);
    // The show pop and the level-up pulse on the button.
    widget->Animation = rect->GetGameObject().AddComponent<Engine::Animation>(
        Clip(UpgradeUI::ANIMATION_SHOW, Engine::WrapMode::Once, {{0.0f, 0.6f}, {0.2f, 1.1f}, {0.3f, 1.0f}}),
        false);
    // The clips take their names from UpgradeUI's own constants, so the names used here and in the
    // widget cannot drift apart. The show clip ends at scale 1, where the level-up loop starts and
    // ends.
    widget->Animation->AddClip(Clip(UpgradeUI::ANIMATION_LEVEL_UP, Engine::WrapMode::Loop,
                                    {{0.0f, 1.0f}, {0.35f, 1.06f}, {0.7f, 1.0f}}));
    widget->IsVisible = true;
    return widget;
}

RebuildProgressUI* SceneWidgetBuilders::BuildRebuildProgress(std::string name, Engine::Transform& parent,
                                                             const Layout& layout)
{
    Engine::RectTransform* group = Rect(std::move(name), parent, layout);
    GuiWidgets::AddImage(*group, ART_PLATE, Engine::Color::White(), Engine::Image::Type::Sliced);
    auto* widget = group->GetGameObject().AddComponent<RebuildProgressUI>();
    // The whole widget is a plate with one label, whose text size is 0.4 of the plate's height.
    widget->ProgressLabel =
        Label("Label", T(group), GuiLayout::Fill(8.0f, 4.0f, 8.0f, 4.0f), 0, {}, layout.Size.y * 0.4f);
    return widget;
}

CargoInfoUI* SceneWidgetBuilders::BuildCargoInfo(std::string name, Engine::Transform& parent,
                                                 const Layout& layout)
{
    Engine::RectTransform* rect = Rect(std::move(name), parent, layout);
    auto* widget = rect->GetGameObject().AddComponent<CargoInfoUI>();
    const float h = layout.Size.y;
    // CargoInfoUI::Show switches the parent of the cargo label. This group has to stay between the
    // label and the widget's rect: without it, hiding the counter would switch off the widget's
    // own object.
    Engine::RectTransform* group = Rect("Group", T(rect), GuiLayout::Fill());
    GuiWidgets::AddImage(*group, ART_PLATE, Engine::Color::White(), Engine::Image::Type::Sliced);
    widget->m_CommodityImages.push_back(GuiWidgets::AddImage(
        *Rect("Commodity", T(group), GuiLayout::At({0.0f, 0.5f}, {h * 0.5f, 0.0f}, {h * 0.8f, h * 0.8f})),
        {}));
    widget->m_Cargo = Label("Cargo", T(group), GuiLayout::Fill(h, 2.0f, 8.0f, 2.0f), 0, "0", h * 0.45f);
    // Shares the commodity icon's anchor and offset, so the mark lies over the icon; at 0.6 of the
    // height against 0.8 it leaves the icon's rim visible.
    widget->m_NoCargoImage = GuiWidgets::AddImage(
        *Rect("No Cargo", T(group), GuiLayout::At({0.0f, 0.5f}, {h * 0.5f, 0.0f}, {h * 0.6f, h * 0.6f})),
        ART_NO_CARGO);
    // The boost group and the no-cargo mark are still active when the widget is returned.
    // CargoInfoUI::Init hides them and records the label's colour, and it is not called here.
    widget->m_BoostGroup =
        &Rect("Boost", T(group), GuiLayout::At({1.0f, 1.0f}, {0.0f, 0.0f}, {h * 0.5f, h * 0.5f}))
             ->GetGameObject();
    GuiWidgets::AddImage(*widget->m_BoostGroup->GetComponent<Engine::RectTransform>(), ART_BOOST);
    // The clip scales the group, so the plate, icons and amount pop together.
    widget->m_Animation = group->GetGameObject().AddComponent<Engine::Animation>(
        Clip("Flash", Engine::WrapMode::Once, {{0.0f, 1.0f}, {0.12f, 1.2f}, {0.3f, 1.0f}}), false);
    return widget;
}

CargoProgressUI* SceneWidgetBuilders::BuildCargoProgress(std::string name, Engine::Transform& parent,
                                                         const Layout& layout)
{
    Engine::RectTransform* rect = Rect(std::move(name), parent, layout);
    auto* widget = rect->GetGameObject().AddComponent<CargoProgressUI>();
    const float h = layout.Size.y;
    // The bar is a child of its own because CargoProgressUI::Enable switches the slider's object;
    // on the root rect that would hide the amount and the boost mark too.
    Engine::RectTransform* bar = Rect("Bar", T(rect), GuiLayout::Fill());
    widget->m_ProgressBar = AddBar(*bar, GuiStyle::Gold);
    widget->m_ProgressText =
        Label("Amount", T(rect), GuiLayout::Fill(8.0f, 0.0f, 8.0f, 0.0f), 0, {}, h * 0.55f);
    widget->m_ProgressPct = Label("Percent", T(rect), GuiLayout::Fill(), 0, {}, h * 0.5f);
    widget->m_BoostGroup =
        &Rect("Boost", T(rect), GuiLayout::At({1.0f, 0.5f}, {h * 0.3f, 0.0f}, {h * 1.2f, h * 1.2f}))
             ->GetGameObject();
    GuiWidgets::AddImage(*widget->m_BoostGroup->GetComponent<Engine::RectTransform>(), ART_BOOST);
    // Added to the amount's object, so a flash scales the number up to 1.3 while the bar keeps its
    // size.
    widget->m_Animation = widget->m_ProgressText->GetGameObject().AddComponent<Engine::Animation>(
        Clip("Flash", Engine::WrapMode::Once, {{0.0f, 1.0f}, {0.12f, 1.3f}, {0.3f, 1.0f}}), false);
    return widget;
}

AutomatedInfoUI* SceneWidgetBuilders::BuildAutomatedInfo(std::string name, Engine::Transform& parent,
                                                         const Layout& layout)
{
    Engine::GameObject* holder = &Rect(std::move(name), parent, layout)->GetGameObject();
    // The holder stays inactive until Root and Image are set, so the widget does not become active
    // with empty fields. Keep new fields above the SetActive(true) at the end.
    holder->SetActive(false);
    auto* widget = holder->AddComponent<AutomatedInfoUI>();
    Engine::RectTransform* root = Rect("Root", holder->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*root, ART_BUBBLE);
    // The CanvasGroup belongs to the child and not to the holder, so the visible content can be
    // faded or hidden while the object with the widget stays active.
    widget->Root = root->GetGameObject().AddComponent<Engine::CanvasGroup>();
    widget->Image = GuiWidgets::AddImage(
        *Rect("Portrait", T(root), GuiLayout::Fill(18.0f, 28.0f, 18.0f, 12.0f)), ART_CAPTAIN);
    holder->SetActive(true);
    return widget;
}

BoostedFarmStableUI* SceneWidgetBuilders::BuildBoostedBadge(std::string name, Engine::Transform& parent,
                                                            const Layout& layout)
{
    Engine::GameObject* holder = &Rect(std::move(name), parent, layout)->GetGameObject();
    // Built inactive, as in BuildAutomatedInfo, until Root, Texts and Slider are filled in.
    holder->SetActive(false);
    auto* widget = holder->AddComponent<BoostedFarmStableUI>();
    Engine::RectTransform* root = Rect("Root", holder->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*root, ART_PLATE, Engine::Color::White(), Engine::Image::Type::Sliced);
    widget->Root = root->GetGameObject().AddComponent<Engine::CanvasGroup>();
    const float h = layout.Size.y;
    GuiWidgets::AddImage(
        *Rect("Icon", T(root), GuiLayout::At({0.0f, 0.5f}, {h * 0.5f, 0.0f}, {h * 0.8f, h * 0.8f})),
        ART_BOOST);
    // Text and bar split the height to the right of the icon. At a height of 100 the text runs
    // from 45 to 98 above the bottom edge and the bar from 6 to 40.
    widget->Texts.push_back(
        Label("Text", T(root), GuiLayout::Fill(h, h * 0.45f, 8.0f, 2.0f), 0, {}, h * 0.3f));
    widget->Slider =
        AddBar(*Rect("Bar", T(root), GuiLayout::Fill(h, 6.0f, 10.0f, h * 0.6f)), GuiStyle::Purple);
    holder->SetActive(true);
    return widget;
}

CaptainUI* SceneWidgetBuilders::BuildCaptain(std::string name, Engine::Transform& parent,
                                             const Layout& layout)
{
    Engine::RectTransform* rect = Rect(std::move(name), parent, layout);
    auto* widget = rect->GetGameObject().AddComponent<CaptainUI>();
    Engine::RectTransform* active = Rect("Active", T(rect), GuiLayout::Fill());
    widget->m_Active = &active->GetGameObject();
    // The badge image sits on the active group's own rect and the portrait on a child inset by 8,
    // so the badge shows as a frame around it. The portrait starts without a sprite.
    widget->m_Badge = GuiWidgets::AddImage(*active, ART_CAPTAIN);
    widget->m_Image =
        GuiWidgets::AddImage(*Rect("Portrait", T(active), GuiLayout::Fill(8.0f, 8.0f, 8.0f, 8.0f)), {});
    // Active and inactive looks are two full-size groups on the same spot, the second with the
    // same art tinted in stone, so swapping them needs no repositioning.
    Engine::RectTransform* inactive = Rect("Inactive", T(rect), GuiLayout::Fill());
    widget->m_Inactive = &inactive->GetGameObject();
    GuiWidgets::AddImage(*inactive, ART_CAPTAIN, GuiStyle::Stone);
    // Called last, when the badge, the portrait and both groups are already set.
    widget->Init();
    return widget;
}

} // namespace SceneUI
