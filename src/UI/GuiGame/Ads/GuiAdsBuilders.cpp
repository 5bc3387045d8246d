/*
 * Assembles the ad widgets and the feedback and rate-me popups from rectangles, pictures, texts
 * and buttons. The small helpers in the unnamed namespace place the recurring pieces. A popup
 * builder asks for a frame, fills its panel, then attaches the screen component to the frame's
 * root and hands it pointers to the finished widgets. The ad button builders share one body and
 * differ in the kind of caption, and the ad slot reuses the plain one. Behaviour stays with the
 * components that receive the parts; here a few objects are merely given their starting
 * visibility.
 */
#include "UI/GuiGame/Ads/GuiAdsBuilders.h"

#include "UI/GuiGame/Ads/GuiAdIconReplacer.h"
#include "UI/GuiGame/Ads/GuiAdSlot.h"
#include "UI/GuiGame/Ads/GuiButtonAds.h"
#include "UI/GuiGame/Ads/GuiFeedbackScreen.h"
#include "UI/GuiGame/Ads/GuiRateMePopups.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiTextIds.h"
#include "Utils/LocalizedMeshText.h"
#include "Utils/LocalizedText.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/InputField.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/Slider.h"

namespace Ostrel::Game
{
namespace
{
// Has to fit the grid of AddBottomButton: columns lie 108 either side of the middle, so neighbours
// are 216 apart and a width of 190 leaves a gap of 26. Rows are 90 apart, so a height of 76 leaves
// 14.
constexpr Engine::Vector2 kPanelButton{190.0f, 76.0f};
constexpr int32_t kFeedbackLimit = 1000;
// The upper bound of the best fit and also the size a plain caption is created with; a long
// translation may shrink from here down to the minimum of 12.
constexpr float kAdsCaptionSize = 22.0f;
constexpr float kAdsCaptionMinSize = 12.0f;

// The font of the world-space captions.
const Engine::MeshFont& SceneBold()
{
    // Created on the first call and deliberately never deleted. Captions are given the address of
    // this font, so it has to outlive every one of them, including those torn down at program
    // exit.
    static const auto* font = new Engine::MeshFont("Quicksand-Bold");
    return *font;
}

// A rewarded-ad button's picture with the video sign, and the rectangle of its caption.
struct AdsButtonRects
{
    // Both pointers are borrowed; the rectangles belong to the object tree they were added to.
    Engine::RectTransform* Button = nullptr;
    Engine::RectTransform* Caption = nullptr;
};

// Builds the part that both kinds of ad button share: the sliced picture, the video sign and an
// empty caption rectangle. The caption's text component is left to the caller, because a canvas
// text and a world-space text are different types.
AdsButtonRects AdsButtonBody(std::string name, Engine::Transform& parent, const GuiLayout& layout,
                             std::string_view art)
{
    Engine::RectTransform* rect = GuiWidgets::AddRect(std::move(name), parent, layout);
    GuiWidgets::AddImage(*rect, art, Engine::Color::White(), Engine::Image::Type::Sliced);
    Engine::RectTransform* sign = GuiWidgets::AddRect(
        "Video", rect->GetTransform(), GuiLayout::At({0.0f, 0.5f}, {8.0f, 2.0f}, {44.0f, 44.0f}));
    // With the pivot at the middle of the left edge, the offset of 8 is where the sign begins. It
    // ends at 8 + 44 = 52, and the caption's inset of 54 keeps the text 2 units clear of it.
    sign->SetPivot({0.0f, 0.5f});
    Engine::Image* video = GuiWidgets::AddImage(*sign, "Art/Ads/AdVideo");
    video->SetPreserveAspect(true);
    // The sign lies on top of the button's picture; as a raycast target it would take the pointer
    // itself instead of leaving it to the button.
    video->SetRaycastTarget(false);
    return {rect,
            GuiWidgets::AddRect("Caption", rect->GetTransform(), GuiLayout::Fill(54.0f, 6.0f, 8.0f, 0.0f))};
}

// Comes last in both builders, since the button component takes the finished caption in its
// constructor. The parameter is generic so that the canvas and the world-space caption can share
// this code.
GuiButtonAds* AddAdsButton(const AdsButtonRects& rects, auto* caption)
{
    auto* button = rects.Button->GetGameObject().AddComponent<GuiButtonAds>(caption);
    button->SetClickSound(Engine::AudioClip::Load("Audio/Click"));
    return button;
}

// A template because the two caption classes are used through the same calls, not through a common
// base. Wrapping and best fit work together: a long text may break into lines and shrink between
// the two sizes.
template <class Text>
void StyleAdsCaption(Text& text)
{
    text.SetWrap(true);
    text.SetBestFit(true, kAdsCaptionMinSize, kAdsCaptionSize);
}

// Attaches the screen to the root of the frame, not to its panel, and gives it the frame's group.
// The caller still has to pass the widgets with SetParts before the screen is complete.
template <class Screen>
Screen* MakeScreen(const GuiPopupFrame& frame)
{
    auto* screen = frame.Root->AddComponent<Screen>();
    screen->SetFrame(frame.Group);
    return screen;
}

// A wrapped text in a band of the panel, y below its top edge.
Shared::LocalizedText* AddBand(Engine::Transform& panel, std::string name, float y, float height,
                               int32_t textId, float size = 25.0f)
{
    // The empty literal leaves the choice of words to the text id. The band has a fixed height, so
    // a caller must leave enough room for the wrapped lines of a long translation.
    auto* text = GuiWidgets::AddText(
        *GuiWidgets::AddRect(std::move(name), panel, GuiLayout::TopBand(y, height, 40.0f)), textId, {}, size,
        GuiStyle::Ink, Engine::TextAnchor::MiddleCenter, false);
    text->SetWrap(true);
    return text;
}

// A picture centred in the panel, y below its top edge.
Engine::Image* AddPicture(Engine::Transform& panel, std::string name, std::string_view art, float y,
                          Engine::Vector2 size)
{
    // y is a distance downwards while the layout counts upwards, hence the minus sign. The
    // feedback letter at y 84 with height 96 ends at 180, just above the text band that starts at
    // 186.
    Engine::RectTransform* rect =
        GuiWidgets::AddRect(std::move(name), panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -y}, size));
    // The top-centre pivot makes y the distance to the picture's upper edge; with another pivot
    // the height would shift it.
    rect->SetPivot({0.5f, 1.0f});
    Engine::Image* image = GuiWidgets::AddImage(*rect, art);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// A button at the panel's bottom: x -1, 0 or 1 for left, middle, right; row 0 is the lowest.
GuiWidgets::Button AddBottomButton(Engine::Transform& panel, std::string name, float x, int32_t row,
                                   std::string_view art, int32_t captionId)
{
    // Row 0 sits at 34 and row 1 at 34 + 90 = 124 above the panel's bottom. x is a factor, not a
    // distance: -1 gives -108 and 1 gives 108.
    return GuiWidgets::AddButton(
        std::move(name), panel,
        GuiLayout::At({0.5f, 0.0f}, {x * 108.0f, 34.0f + 90.0f * static_cast<float>(row)}, kPanelButton), art,
        captionId);
}

// A plain text button (no picture), for the quiet "not now" of a popup.
Engine::Button* AddTextButton(Engine::Transform& panel, std::string name, float y, int32_t captionId)
{
    GuiWidgets::Button made =
        GuiWidgets::AddButton(std::move(name), panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, y}, {240.0f, 44.0f}),
                              {}, captionId, 22.0f);
    // The button is created without art, and zero alpha keeps its image from showing as a white
    // rectangle behind the caption. The image itself stays on the object.
    made.image->SetColor(GuiStyle::Hex(0xffffff, 0.0f));
    return made.button;
}

// A panel over the whole popup panel with a caption in it (the feedback screen's sending info).
Engine::GameObject* AddCover(Engine::Transform& panel, Shared::LocalizedText*& caption)
{
    // An inset of 14 on each side keeps the panel's border visible around the cover.
    Engine::RectTransform* cover =
        GuiWidgets::AddRect("Sending Info", panel, GuiLayout::Fill(14.0f, 14.0f, 14.0f, 14.0f));
    GuiWidgets::AddImage(*cover, "Art/Gui/Bar", GuiStyle::Hex(0x24324a, 0.85f), Engine::Image::Type::Sliced);
    AddPicture(cover->GetTransform(), "Letter", "Art/Ads/Mail", 150.0f, {120.0f, 120.0f});
    // The text is returned through the reference parameter, because the screen needs it as a
    // separate part next to the cover object that the function returns.
    caption = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Caption", cover->GetTransform(), GuiLayout::TopBand(300.0f, 110.0f, 30.0f)),
        GuiFeedbackScreen::SENDING_TEXT_ID, {}, 30.0f, GuiStyle::Cream);
    caption->SetWrap(true);
    return &cover->GetGameObject();
}
} // namespace

// The returned pointers can be dropped here, because the screen manager looks its screens up under
// the safe area at game-init. For the same reason this has to run before that point.
void GuiAdsBuilders::BuildAdsScreens(Engine::Transform& parent)
{
    BuildFeedbackScreen(parent);
    BuildRateMePopup(parent);
    BuildRateMeNoPopup(parent);
    BuildRateMeYesPopup(parent);
}

// Builds the mail form: letter, explanation, input field, send and close buttons, and a hidden
// cover for the time of sending. The screen component receives the field and the cover, so it can
// read the text and show the progress itself.
GuiFeedbackScreen* GuiAdsBuilders::BuildFeedbackScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiFeedbackScreen", {490.0f, 600.0f}, GuiAdsTextIds::FeedbackCaption);
    Engine::Transform& panel = frame.Panel->GetTransform();
    AddPicture(panel, "Letter", "Art/Ads/Mail", 84.0f, {96.0f, 96.0f});
    AddBand(panel, "Text", 186.0f, 70.0f, GuiAdsTextIds::FeedbackText, 24.0f);

    Engine::RectTransform* fieldRect =
        GuiWidgets::AddRect("Input", panel, GuiLayout::TopBand(266.0f, 190.0f, 34.0f));
    GuiWidgets::AddImage(*fieldRect, "Art/Gui/Field", Engine::Color::White(), Engine::Image::Type::Sliced);
    auto* field = fieldRect->GetGameObject().AddComponent<Engine::InputField>();
    // Placeholder and typed text share this inner rectangle, so both keep the same distance from
    // the field's border.
    Engine::RectTransform* inside = GuiWidgets::AddRect("Text Area", fieldRect->GetTransform(),
                                                        GuiLayout::Fill(16.0f, 12.0f, 16.0f, 12.0f));
    auto* placeholder =
        GuiWidgets::AddText(*GuiWidgets::AddRect("Placeholder", inside->GetTransform(), GuiLayout::Fill()),
                            GuiAdsTextIds::FeedbackPlaceholder, {}, 23.0f, GuiStyle::Hex(0x24324a, 0.45f),
                            Engine::TextAnchor::UpperLeft, false);
    // Same size, rectangle and upper-left alignment as the placeholder, so typing starts exactly
    // where the hint stood. Text id 0 and an empty literal leave it blank until the player writes.
    auto* text = GuiWidgets::AddText(*GuiWidgets::AddRect("Text", inside->GetTransform(), GuiLayout::Fill()),
                                     0, {}, 23.0f, GuiStyle::Ink, Engine::TextAnchor::UpperLeft, false);
    text->SetWrap(true);
    // The field needs to know both texts: one that it writes the input to and one that it shows
    // while the input is empty.
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(kFeedbackLimit);

    const GuiWidgets::Button send =
        AddBottomButton(panel, "Send", 0.0f, 0, "Art/Gui/Button_Green", GuiAdsTextIds::FeedbackSend);
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(panel);
    Shared::LocalizedText* caption = nullptr;
    // Added after the field and the buttons, which makes it the last child of the panel and lets
    // it lie over them.
    Engine::GameObject* cover = AddCover(panel, caption);
    // Starts hidden, otherwise the form would open covered by the sending message.
    cover->SetActive(false);

    auto* screen = MakeScreen<GuiFeedbackScreen>(frame);
    // The parts are matched by position, so the order here must follow the screen's own
    // declaration.
    screen->SetParts({close.button, field, send.button, cover, caption});
    return screen;
}

// The first question, with yes on the left and no on the right of the bottom row. What an answer
// leads to is decided by the popup component; nothing is connected here.
GuiRateMePopup* GuiAdsBuilders::BuildRateMePopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, "GuiRateMePopup", {470.0f, 450.0f},
                                                                   GuiAdsTextIds::RateCaption);
    Engine::Transform& panel = frame.Panel->GetTransform();
    AddPicture(panel, "Stars", "Art/Ads/RateStars", 96.0f, {220.0f, 92.0f});
    AddBand(panel, "Text", 206.0f, 100.0f, GuiAdsTextIds::RateText);
    const GuiWidgets::Button yes =
        AddBottomButton(panel, "Yes", -1.0f, 0, "Art/Gui/Button_Green", GuiTextIds::Yes);
    const GuiWidgets::Button no = AddBottomButton(panel, "No", 1.0f, 0, "Art/Gui/Button_Red", GuiTextIds::No);
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(panel);
    auto* popup = MakeScreen<GuiRateMePopup>(frame);
    popup->SetParts({close.button, yes.button, no.button});
    return popup;
}

GuiRateMeNoPopup* GuiAdsBuilders::BuildRateMeNoPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiRateMeNoPopup", {470.0f, 500.0f}, GuiAdsTextIds::RateNoCaption);
    Engine::Transform& panel = frame.Panel->GetTransform();
    AddPicture(panel, "Letter", "Art/Ads/Mail", 92.0f, {110.0f, 110.0f});
    AddBand(panel, "Text", 210.0f, 110.0f, GuiAdsTextIds::RateNoText);
    // Both real choices use row 1, at 124 above the bottom, which frees the lowest row for the
    // quiet text button at 40.
    const GuiWidgets::Button feedback =
        AddBottomButton(panel, "Feedback", -1.0f, 1, "Art/Gui/Button_Green", GuiAdsTextIds::RateNoFeedback);
    const GuiWidgets::Button review =
        AddBottomButton(panel, "Review", 1.0f, 1, "Art/Gui/Button", GuiAdsTextIds::RateReview);
    Engine::Button* notNow = AddTextButton(panel, "Not Now", 40.0f, GuiAdsTextIds::NotNow);
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(panel);
    auto* popup = MakeScreen<GuiRateMeNoPopup>(frame);
    popup->SetParts({close.button, notNow, feedback.button, review.button});
    return popup;
}

// Holds two full-size pages in one panel: the gift with its claim button, and the thanks with the
// review buttons. They overlap, so just one of them may be active at a time; the popup receives
// both page objects for the switch.
GuiRateMeYesPopup* GuiAdsBuilders::BuildRateMeYesPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(
        parent, "GuiRateMeYesPopup", {470.0f, 500.0f}, GuiAdsTextIds::RateYesCaption);
    Engine::Transform& panel = frame.Panel->GetTransform();
    Engine::RectTransform* gift = GuiWidgets::AddRect("Reward", panel, GuiLayout::Fill());
    AddBand(gift->GetTransform(), "Text", 96.0f, 70.0f, GuiAdsTextIds::RateYesGift);
    // The gem is a starting picture. The icon and the amount, which has no text yet, are handed to
    // the popup as parts.
    Engine::Image* icon = AddPicture(gift->GetTransform(), "Icon", "Art/Icons/Gem", 176.0f, {96.0f, 96.0f});
    Shared::LocalizedText* label = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Amount", gift->GetTransform(), GuiLayout::TopBand(280.0f, 50.0f, 40.0f)), 0, {},
        34.0f, GuiStyle::Copper);
    const GuiWidgets::Button claim = AddBottomButton(gift->GetTransform(), "Claim", 0.0f, 0,
                                                     "Art/Gui/Button_Green", GuiAdsTextIds::RateYesClaim);

    Engine::RectTransform* thanks = GuiWidgets::AddRect("Thanks", panel, GuiLayout::Fill());
    AddPicture(thanks->GetTransform(), "Stars", "Art/Ads/RateStars", 96.0f, {220.0f, 92.0f});
    AddBand(thanks->GetTransform(), "Text", 206.0f, 100.0f, GuiAdsTextIds::RateYesThanks);
    const GuiWidgets::Button review = AddBottomButton(thanks->GetTransform(), "Review", 0.0f, 1,
                                                      "Art/Gui/Button_Green", GuiAdsTextIds::RateReview);
    Engine::Button* notNow = AddTextButton(thanks->GetTransform(), "Not Now", 40.0f, GuiAdsTextIds::NotNow);
    // The gift page stays active, so the popup opens with the reward and the thanks wait behind
    // it.
    thanks->GetGameObject().SetActive(false);

    // A child of the panel and not of a page, so it remains available whichever page is showing.
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(panel);
    auto* popup = MakeScreen<GuiRateMeYesPopup>(frame);
    // Matched by position, and in another order than in the other popups: close and not-now come
    // at the end here.
    popup->SetParts({&gift->GetGameObject(), claim.button, label, icon, &thanks->GetGameObject(),
                     review.button, close.button, notNow});
    return popup;
}

GuiButtonAds* GuiAdsBuilders::BuildButtonAds(std::string name, Engine::Transform& parent,
                                             const GuiLayout& layout, int32_t captionId,
                                             std::string_view literal, std::string_view art)
{
    const AdsButtonRects rects = AdsButtonBody(std::move(name), parent, layout, art);
    Shared::LocalizedText* caption =
        GuiWidgets::AddText(*rects.Caption, captionId, literal, kAdsCaptionSize, GuiStyle::Ink);
    StyleAdsCaption(*caption);
    return AddAdsButton(rects, caption);
}

// Follows BuildButtonAds but puts a mesh text on the caption rectangle. That text is set up by
// hand, since the AddText helper makes the canvas kind.
GuiButtonAds* GuiAdsBuilders::BuildSceneButtonAds(std::string name, Engine::Transform& parent,
                                                  const GuiLayout& layout, int32_t captionId,
                                                  std::string_view literal, std::string_view art)
{
    const AdsButtonRects rects = AdsButtonBody(std::move(name), parent, layout, art);
    auto* caption = rects.Caption->GetGameObject().AddComponent<Shared::LocalizedMeshText>();
    caption->SetFont(&SceneBold());
    // An id above zero wins over the literal. With id 0 the literal is shown as it is, without a
    // lookup.
    if (captionId > 0)
        caption->SetID(captionId);
    else
        caption->SetText(literal);
    caption->SetFontSize(kAdsCaptionSize);
    caption->SetColor(GuiStyle::Ink);
    caption->SetAlignment(Engine::TextAnchor::MiddleCenter);
    caption->SetRaycastTarget(false);
    StyleAdsCaption(*caption);
    return AddAdsButton(rects, caption);
}

// The component goes on the icon's own object. Either caption may be null and is passed on as it
// comes, so a canvas button and a scene button can use the same call.
GuiAdIconReplacer* GuiAdsBuilders::AddAdIconReplacer(Engine::Image& icon, Shared::LocalizedText* caption,
                                                     Shared::LocalizedMeshText* sceneCaption)
{
    auto* replacer = icon.GetGameObject().AddComponent<GuiAdIconReplacer>();
    replacer->SetParts(&icon, caption, sceneCaption);
    return replacer;
}

GuiAdSlot* GuiAdsBuilders::BuildAdSlot(Engine::Transform& parent, const GuiLayout& layout)
{
    Engine::RectTransform* root = GuiWidgets::AddRect("GuiAdSlot", parent, layout);
    // The visible content hangs under this inner panel, so hiding it leaves the root, and the slot
    // component on it, active. Were the root hidden instead, the object carrying the slot would go
    // inactive too.
    Engine::RectTransform* panel = GuiWidgets::AddRect("Panel", root->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*panel, "Art/Gui/Panel", Engine::Color::White(), Engine::Image::Type::Sliced);
    Engine::Transform& inside = panel->GetTransform();

    // The reward: a currency icon with its amount, or the booster sign with its strength and time.
    Engine::RectTransform* gems = GuiWidgets::AddRect("Gems", inside, GuiLayout::Fill());
    Engine::Image* gemsIcon =
        AddPicture(gems->GetTransform(), "Icon", "Art/Icons/Gem", 16.0f, {64.0f, 64.0f});
    Shared::LocalizedText* gemsCount = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Count", gems->GetTransform(), GuiLayout::TopBand(82.0f, 34.0f, 8.0f)), 0, {},
        28.0f, GuiStyle::Ink);
    // Covers the same area as the gems group and the animal pictures. Nothing chooses between them
    // here; the slot gets each as a part and shows what the current offer needs.
    Engine::RectTransform* boost = GuiWidgets::AddRect("Booster", inside, GuiLayout::Fill());
    AddPicture(boost->GetTransform(), "Icon", "Art/Ads/Boost", 12.0f, {52.0f, 52.0f});
    Shared::LocalizedText* boosterCount = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Count", boost->GetTransform(), GuiLayout::TopBand(64.0f, 30.0f, 8.0f)), 0, {},
        26.0f, GuiStyle::Ink);
    Shared::LocalizedText* boosterLabel = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Label", boost->GetTransform(), GuiLayout::TopBand(94.0f, 24.0f, 8.0f)), 0, {},
        20.0f, GuiStyle::Copper);
    // The animals on offer and their label.
    Engine::Image* dolphin = AddPicture(inside, "Dolphin", "Art/Icons/Dolphin", 12.0f, {80.0f, 70.0f});
    Engine::Image* seagull = AddPicture(inside, "Seagull", "Art/Icons/Seagull", 12.0f, {80.0f, 70.0f});
    Shared::LocalizedText* unlockLabel = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Unlock Label", inside, GuiLayout::TopBand(84.0f, 40.0f, 6.0f)), 0, {}, 18.0f,
        GuiStyle::Ink);
    unlockLabel->SetWrap(true);
    // The label ends at 84 + 40 = 124 below the top. In a slot 206 high that is 82 above the
    // bottom, 2 units over the bar's upper edge at 80, so long texts must shrink instead of
    // growing.
    unlockLabel->SetBestFit(true, 11.0f, 18.0f);

    // The bar that drains while the offer lasts.
    Engine::RectTransform* bar =
        GuiWidgets::AddRect("Expiration", inside, GuiLayout::BottomBand(64.0f, 16.0f, 14.0f));
    GuiWidgets::AddImage(*bar, "Art/Gui/Track", Engine::Color::White(), Engine::Image::Type::Sliced);
    // The inset of 3 keeps the gold fill inside the track's border, also when the bar is full.
    Engine::RectTransform* fillArea =
        GuiWidgets::AddRect("Fill Area", bar->GetTransform(), GuiLayout::Fill(3.0f, 3.0f, 3.0f, 3.0f));
    Engine::RectTransform* fill = GuiWidgets::AddRect("Fill", fillArea->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*fill, "Art/Gui/Bar", GuiStyle::Gold, Engine::Image::Type::Sliced);
    auto* slider = bar->GetGameObject().AddComponent<Engine::Slider>();
    slider->SetTransition(Engine::Transition::None);
    // The slider resizes this rectangle to show its value, relative to the fill area around it.
    slider->SetFillRect(fill);
    slider->SetRange(0.0f, 1.0f);
    // The bar is a display: the player must not be able to drag the remaining time, and with no
    // transition it keeps its colours while disabled.
    slider->SetInteractable(false);
    // Starts full, and without notifying, so that building the slot does not count as a change of
    // value.
    slider->SetValueWithoutNotify(1.0f);

    // Watch (reward offers) or unlock (animal offers), in the same place.
    const GuiLayout buttonLayout = GuiLayout::BottomBand(8.0f, 50.0f, 8.0f);
    GuiButtonAds* ads = BuildButtonAds("Ads Button", inside, buttonLayout, GuiAdsTextIds::Watch);
    // Uses the same layout as the ads button, so the two must not show together. Caption id 0
    // leaves it without words; the video sign below is its label.
    GuiWidgets::Button unlock =
        GuiWidgets::AddButton("Unlock Button", inside, buttonLayout, "Art/Gui/Button_Green", 0);
    Engine::Image* unlockSign =
        AddPicture(unlock.rect->GetTransform(), "Video", "Art/Ads/AdVideo", 3.0f, {44.0f, 44.0f});
    (void)unlockSign;

    auto* slot = root->GetGameObject().AddComponent<GuiAdSlot>();
    // Matched by position with GuiAdSlot::Parts. Several neighbours have the same type, so
    // swapping for example the two count texts would still compile and show the amount in the
    // wrong group.
    slot->SetParts({&panel->GetGameObject(), ads, unlock.button, &gems->GetGameObject(), gemsIcon, gemsCount,
                    &boost->GetGameObject(), boosterCount, boosterLabel, slider, &dolphin->GetGameObject(),
                    &seagull->GetGameObject(), unlockLabel});
    // The slot starts out hidden and appears when SetPanelVisible is called with true.
    panel->GetGameObject().SetActive(false);
    return slot;
}

} // namespace Ostrel::Game
