/*
 * Builds the game's screens and popups in code as trees of rectangles, images, texts and buttons,
 * and hangs them under a manager canvas. BuildManagerCanvas makes the canvas; BuildMainGui and
 * BuildLoadingGui fill its safe area and then add the manager component. A popup builder starts
 * from BuildPopupFrame, fills the panel, puts its screen component on the frame's root through
 * MakeScreen and hands it the parts it works with. Creation order matters, because a later sibling
 * is drawn over an earlier one. The builders keep no state between calls, so calling one twice
 * makes two separate trees.
 */
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"

#include "UI/GuiGame/Ads/GuiAdsBuilders.h"
#include "UI/GuiGame/Ads/GuiFeedbackScreen.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "UI/GuiGame/GuiExitGamePopup.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGame.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/GuiGenericPopup.h"
#include "UI/GuiGame/GuiGenericPopupYesNo.h"
#include "UI/GuiGame/GuiInfoPopup.h"
#include "UI/GuiGame/GuiNotEnoughPopup.h"
#include "UI/GuiGame/GuiOkPopups.h"
#include "UI/GuiGame/GuiSafeArea.h"
#include "UI/GuiGame/GuiSaveFailedPopup.h"
#include "UI/GuiGame/GuiScrollListScreen.h"
#include "UI/GuiGame/GuiStartScreen.h"
#include "UI/GuiGame/GuiUnlockAnimalPopup.h"
#include "UI/GuiGame/GuiYesNoPopup.h"
#include "UI/GuiGame/Hud/GuiHudBuilders.h"
#include "UI/GuiGame/Rewards/GuiArtifactWidgetBuilders.h"
#include "UI/GuiGame/Rewards/GuiItemArtifact.h"
#include "UI/GuiGame/Rewards/GuiRewardBuilders.h"
#include "UI/GuiGame/Ships/GuiShipScreenBuilders.h"
#include "UI/GuiGame/Units/GuiUnitScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiItemCard.h"
#include "UI/GuiGame/Widgets/GuiTextIds.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/Canvas.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/CanvasScaler.h"
#include "engine/Gui/GraphicRaycaster.h"
#include "engine/Gui/LayoutGroup.h"
#include "engine/Gui/Mask.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/ScrollRect.h"
#include "engine/Gui/Scrollbar.h"
#include "engine/Gui/Slider.h"

namespace Ostrel::Game
{

namespace
{
// The offsets and sizes below are in units of this reference canvas, not in display pixels. A 470
// wide panel leaves 35 at either side of the 540, and the 780 high list panel leaves 180 of the
// 960.
constexpr Engine::Vector2 kReference{540.0f, 960.0f};
constexpr Engine::Vector2 kButtonSize{190.0f, 76.0f};
constexpr float kButtonY = 34.0f;
constexpr const char* SOUNDS_GROUP = "Sounds";

// Makes the screen component on the frame's root and gives it the frame's group.
template <class Screen>
Screen* MakeScreen(const GuiPopupFrame& frame)
{
    // The component goes on the root and not on the panel, so the screen's object also covers the
    // dim around the panel. Group has to be the canvas group of that same root, as BuildPopupFrame
    // sets it up.
    auto* screen = frame.Root->AddComponent<Screen>();
    screen->SetFrame(frame.Group);
    return screen;
}

// The body text of a popup, wrapped in the panel between the ribbon and the buttons.
Shared::LocalizedText* AddBody(const GuiPopupFrame& frame, int32_t textId, float bottom = 124.0f,
                               float top = 84.0f)
{
    // The margins run left, bottom, right, top. With the defaults a 470 by 380 panel leaves the
    // text 390 by 172 (380 - 124 - 84). A popup with an icon passes a larger top, so that the text
    // starts below the picture.
    auto* text = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Text", frame.Panel->GetTransform(), GuiLayout::Fill(40.0f, bottom, 40.0f, top)),
        textId, {}, 25.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleCenter, false);
    text->SetWrap(true);
    return text;
}

// An icon in the upper part of a popup's panel.
Engine::Image* AddIcon(const GuiPopupFrame& frame, std::string_view art, float size = 120.0f,
                       float y = -96.0f)
{
    Engine::Image* icon =
        GuiWidgets::AddImage(*GuiWidgets::AddRect("Icon", frame.Panel->GetTransform(),
                                                  GuiLayout::At({0.5f, 1.0f}, {0.0f, y}, {size, size})),
                             art);
    // With the pivot on the top edge, y alone sets the distance from the panel's top, whatever the
    // size. At y -96 an icon of 120 ends 216 below the top and one of 140 ends at 236, which is
    // why the texts under them start at 226 and 246. A new size needs a new top margin in the
    // caller.
    icon->GetRectTransform()->SetPivot({0.5f, 1.0f});
    icon->SetPreserveAspect(true);
    // The icon is decoration, so it must not catch taps meant for what lies behind it.
    icon->SetRaycastTarget(false);
    return icon;
}

// A button at the bottom of a popup's panel: alone in the middle (x 0) or one of a pair (x +-1).
GuiWidgets::Button AddPanelButton(const GuiPopupFrame& frame, std::string name, float x, std::string_view art,
                                  int32_t captionId)
{
    // A pair sits at -108 and +108. With a width of 190 that leaves 26 between the buttons, and
    // their outer edges, 203 from the middle, stay inside the 235 half width of a 470 panel.
    return GuiWidgets::AddButton(std::move(name), frame.Panel->GetTransform(),
                                 GuiLayout::At({0.5f, 0.0f}, {x * 108.0f, kButtonY}, kButtonSize), art,
                                 captionId);
}

// The yes/no popup of the loading scene and the generic one share their look.
struct TwoButtonPopup
{
    GuiPopupFrame frame;
    Shared::LocalizedText* text = nullptr;
    GuiWidgets::Button yes;
    GuiWidgets::Button no;
};

// Yes is always on the left and no on the right. No screen component is added and no click is
// bound here, since three different popup classes are put on this tree; that is left to the
// caller.
TwoButtonPopup BuildTwoButtonPopup(Engine::Transform& parent, std::string name, int32_t captionId,
                                   int32_t textId, int32_t yesId, int32_t noId)
{
    TwoButtonPopup popup;
    popup.frame = GuiScreenBuilders::BuildPopupFrame(parent, std::move(name), {470.0f, 380.0f}, captionId);
    popup.text = AddBody(popup.frame, textId);
    popup.yes = AddPanelButton(popup.frame, "Yes", -1.0f, "Art/Gui/Button_Green", yesId);
    popup.no = AddPanelButton(popup.frame, "No", 1.0f, "Art/Gui/Button_Red", noId);
    return popup;
}

// An informing popup: icon, text, OK.
template <class Popup>
Popup* BuildOkPopup(Engine::Transform& parent, std::string name, int32_t captionId, int32_t textId,
                    std::string_view icon)
{
    // The panel is 90 higher than the two-button one to make room for the icon, which leaves the
    // text a height of 470 - 124 - 226 = 120.
    const GuiPopupFrame frame =
        GuiScreenBuilders::BuildPopupFrame(parent, std::move(name), {470.0f, 470.0f}, captionId);
    AddIcon(frame, icon);
    AddBody(frame, textId, 124.0f, 226.0f);
    // Popup can be any screen class with SetFrame and SetOkButton. It receives the button only:
    // caption and text get their ids while the tree is built.
    auto* popup = MakeScreen<Popup>(frame);
    popup->SetOkButton(AddPanelButton(frame, "Ok", 0.0f, "Art/Gui/Button", GuiTextIds::Ok).button);
    return popup;
}

// One section of the animal popup: icon, caption and text of one animal.
Engine::GameObject* AddAnimalSection(const GuiPopupFrame& frame, std::string name, std::string_view icon,
                                     int32_t textId)
{
    // The section covers the whole panel, so the icon and text offsets measured from the panel's
    // edges hold unchanged inside it.
    Engine::RectTransform* section =
        GuiWidgets::AddRect(std::move(name), frame.Panel->GetTransform(), GuiLayout::Fill());
    GuiPopupFrame inner = frame;
    // AddIcon and AddBody place their work under frame.Panel. Swapping the panel in a copy sends
    // both into the section, while the caller's frame stays as it was.
    inner.Panel = section;
    AddIcon(inner, icon, 140.0f);
    AddBody(inner, textId, 124.0f, 246.0f);
    return &section->GetGameObject();
}

// Shows the kind of a list entry by its address, for the plain cards.
template <class T>
std::string Unnamed(const T&)
{
    return {};
}

// Builds the pattern from which a list's entries are made. The button sits on the card's own
// object and the caption below it, so a clone of the card brings its own copies and
// GuiItemCard::OnCloned can point to them instead of to the template's.
template <class T>
GuiItemCard<T>* BuildCardTemplate(Engine::Transform& parent, std::string name)
{
    Engine::RectTransform* rect =
        GuiWidgets::AddRect(std::move(name), parent, GuiLayout::Centered({}, {420.0f, 96.0f}));
    // This tells the list's vertical layout how high the entry is, as that layout does not stretch
    // its rows. It repeats the height of the rectangle above, so change the two together.
    rect->GetGameObject().AddComponent<Engine::LayoutElement>()->PreferredHeight = 96.0f;
    GuiWidgets::AddImage(*rect, "Art/Gui/Card", Engine::Color::White(), Engine::Image::Type::Sliced);
    auto* button = rect->GetGameObject().AddComponent<GuiButton>();
    auto* caption =
        GuiWidgets::AddText(*GuiWidgets::AddRect("Caption", rect->GetTransform(), GuiLayout::Fill(24.0f)), 0,
                            {}, 24.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    auto* card = rect->GetGameObject().AddComponent<GuiItemCard<T>>(button, caption, &Unnamed<T>);
    // The template stays switched off, or it would be drawn as an entry of its own.
    rect->GetGameObject().SetActive(false);
    return card;
}
} // namespace

GuiCanvasParts GuiScreenBuilders::BuildManagerCanvas(std::string name)
{
    GuiCanvasParts parts;
    parts.Root = Engine::GameObject::Create(std::move(name));
    parts.Canvas = parts.Root->AddComponent<Engine::Canvas>();
    // Over the HUD canvases of the scene.
    parts.Canvas->SetSortingOrder(10);
    parts.Scaler = parts.Root->AddComponent<Engine::CanvasScaler>(kReference, 0.0f);
    parts.Root->AddComponent<Engine::GraphicRaycaster>();
    // The sound group is looked up once, while the canvas is being built. If it does not exist by
    // then, the source keeps its default output, and nothing here connects it later.
    parts.Audio = parts.Root->AddComponent<Engine::AudioSource>();
    // The game's sound group, once the game has made it (its volume is the sound option's).
    if (Engine::AudioMixer::FindGroup(SOUNDS_GROUP) >= 0)
        parts.Audio->SetOutputGroup(SOUNDS_GROUP);
    // The fade is a child of the canvas and not of the safe area, so it also darkens the strips
    // outside that area. It has to be made before the safe area to stay behind the screens.
    Engine::RectTransform* fade =
        GuiWidgets::AddRect("Screen Fade", parts.Root->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*fade, {}, GuiStyle::Fade);
    parts.Fade = &fade->GetGameObject();
    // SafeArea() finds this panel again by its name, so a change to the string has to be made
    // there too; otherwise AddFeatureScreen would quietly do nothing.
    parts.SafeArea = GuiWidgets::AddRect("Safe Area", parts.Root->GetTransform(), GuiLayout::Fill());
    parts.SafeArea->GetGameObject().AddComponent<GuiSafeArea>();
    return parts;
}

// The canvas group sits on the root, above dim, panel and ribbon, so whatever the screen does
// through its group applies to all of them together. The frame has no screen component yet;
// MakeScreen adds it.
GuiPopupFrame GuiScreenBuilders::BuildPopupFrame(Engine::Transform& parent, std::string name,
                                                 Engine::Vector2 panelSize, int32_t captionId)
{
    GuiPopupFrame frame;
    Engine::RectTransform* root = GuiWidgets::AddRect(std::move(name), parent, GuiLayout::Fill());
    frame.Root = &root->GetGameObject();
    frame.Group = frame.Root->AddComponent<Engine::CanvasGroup>();
    // A light dim of its own, so a popup over another screen stands out from it too.
    GuiWidgets::AddImage(*root, {}, GuiStyle::Hex(0x24324a, 0.25f));
    frame.Panel =
        GuiWidgets::AddRect("Panel", root->GetTransform(), GuiLayout::Centered({0.0f, -10.0f}, panelSize));
    GuiWidgets::AddImage(*frame.Panel, "Art/Gui/Panel", Engine::Color::White(), Engine::Image::Type::Sliced);
    // As a child of the panel the ribbon moves with it and is drawn over its upper edge.
    Engine::RectTransform* ribbon =
        GuiWidgets::AddRect("Ribbon", frame.Panel->GetTransform(), RibbonLayout(panelSize));
    GuiWidgets::AddImage(*ribbon, "Art/Gui/Ribbon", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    frame.Caption = AddRibbonCaption(*ribbon, captionId);
    return frame;
}

GuiLayout GuiScreenBuilders::RibbonLayout(Engine::Vector2 panelSize)
{
    // The ribbon is 65 narrower than the panel at each side: 340 for a panel of 470, 360 for the
    // list's 490. Screens that place a second title use the same layout, so a change here moves
    // theirs as well.
    return GuiLayout::At({0.5f, 1.0f}, {0.0f, 4.0f}, {panelSize.x - 130.0f, 74.0f});
}

Shared::LocalizedText* GuiScreenBuilders::AddRibbonCaption(Engine::RectTransform& ribbon, int32_t captionId)
{
    // The bottom margin of 10 against 4 at the top lifts the text 3 above the plank's middle. On a
    // 340 by 74 ribbon the caption has 300 by 60 to fit in.
    Shared::LocalizedText* caption = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Caption", ribbon.GetTransform(), GuiLayout::Fill(20.0f, 10.0f, 20.0f, 4.0f)),
        captionId, {}, 30.0f, GuiStyle::Cream);
    // Long captions shrink to fit the ribbon.
    caption->SetWrap(true);
    // The upper limit equals the normal size of 30, so short captions look alike in every frame
    // and only long ones go down, to 16 at the least.
    caption->SetBestFit(true, 16.0f, 30.0f);
    return caption;
}

GuiYesNoPopup* GuiScreenBuilders::BuildYesNoPopup(Engine::Transform& parent)
{
    // Caption and text have no id at this point. Both components are passed on in SetParts, which
    // lets the popup fill them for each question.
    const TwoButtonPopup parts =
        BuildTwoButtonPopup(parent, "GuiYesNoPopup", 0, 0, GuiTextIds::Yes, GuiTextIds::No);
    auto* popup = MakeScreen<GuiYesNoPopup>(parts.frame);
    // Each button travels with its caption, unlike in BuildGenericPopupYesNo, which hands over the
    // bare buttons.
    popup->SetParts({parts.frame.Caption, parts.text, ButtonWithDefault(parts.yes.button, parts.yes.caption),
                     ButtonWithDefault(parts.no.button, parts.no.caption)});
    // The scene's bindings of the two buttons to the public handlers.
    parts.yes.button->OnClick.Subscribe([popup] { popup->OnPressYes(); });
    parts.no.button->OnClick.Subscribe([popup] { popup->OnPressNo(); });
    return popup;
}

GuiInfoPopup* GuiScreenBuilders::BuildInfoPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = BuildPopupFrame(parent, "GuiInfoPopup", {470.0f, 380.0f}, 0);
    Shared::LocalizedText* text = AddBody(frame, 0);
    const GuiWidgets::Button ok = AddPanelButton(frame, "Ok", 0.0f, "Art/Gui/Button", GuiTextIds::Ok);
    auto* popup = MakeScreen<GuiInfoPopup>(frame);
    popup->SetParts({frame.Caption, text, ButtonWithDefault(ok.button, ok.caption)});
    // The handler holds a plain pointer to the popup. That works because the button lies under the
    // popup's own root and so belongs to the same tree; do not subscribe it to something that
    // outlives the popup.
    ok.button->OnClick.Subscribe([popup] { popup->OnOk(); });
    return popup;
}

GuiGenericPopup* GuiScreenBuilders::BuildGenericPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = BuildPopupFrame(parent, "GuiGenericPopup", {470.0f, 380.0f}, 0);
    Shared::LocalizedText* text = AddBody(frame, 0);
    const GuiWidgets::Button ok = AddPanelButton(frame, "Ok", 0.0f, "Art/Gui/Button", GuiTextIds::Ok);
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(frame.Panel->GetTransform());
    auto* popup = MakeScreen<GuiGenericPopup>(frame);
    // Both buttons go to the popup without a click handler being bound here, in contrast to
    // BuildInfoPopup.
    popup->SetParts({frame.Caption, text, ok.button, close.button});
    return popup;
}

GuiSaveFailedPopup* GuiScreenBuilders::BuildSaveFailedPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame =
        BuildPopupFrame(parent, "GuiSaveFailedPopup", {480.0f, 520.0f}, GuiSaveFailedPopup::CAPTION_TEXT_ID);
    // The reason is the system's own text: a long one shrinks to fit.
    Shared::LocalizedText* text = AddBody(frame, 0);
    // The upper limit is the size AddBody uses, so a short reason looks like the text of any other
    // popup. The 480 by 520 panel gives it 400 by 312 before it has to shrink.
    text->SetBestFit(true, 16.0f, 25.0f);
    const GuiWidgets::Button ok = AddPanelButton(frame, "Ok", 0.0f, "Art/Gui/Button", GuiTextIds::Ok);
    auto* popup = MakeScreen<GuiSaveFailedPopup>(frame);
    popup->SetParts({frame.Caption, text, ok.button});
    return popup;
}

GuiGenericPopupYesNo* GuiScreenBuilders::BuildGenericPopupYesNo(Engine::Transform& parent)
{
    // The second button reads Cancel here, where the loading scene's popup has No, but it is the
    // same part, parts.no. The close button is an extra one that the shared tree lacks.
    const TwoButtonPopup parts =
        BuildTwoButtonPopup(parent, "GuiGenericPopupYesNo", 0, 0, GuiTextIds::Yes, GuiTextIds::Cancel);
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(parts.frame.Panel->GetTransform());
    auto* popup = MakeScreen<GuiGenericPopupYesNo>(parts.frame);
    popup->SetParts({parts.frame.Caption, parts.text, parts.yes.button, parts.no.button, close.button});
    return popup;
}

GuiNotEnoughPopup* GuiScreenBuilders::BuildNotEnoughPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame =
        BuildPopupFrame(parent, "GuiNotEnoughPopup", {470.0f, 500.0f}, GuiTextIds::NotEnoughCaption);
    Engine::Image* image = AddIcon(frame, "Art/Icons/Gem", 140.0f);
    // The top margin belongs to the icon's size: 96 + 140 = 236, plus a gap of 10. The text keeps
    // 500 - 124 - 246 = 130 in height.
    Shared::LocalizedText* text = AddBody(frame, GuiTextIds::NotEnoughText, 124.0f, 246.0f);
    const GuiWidgets::Button ok =
        AddPanelButton(frame, "Ok", 0.0f, "Art/Gui/Button_Green", GuiNotEnoughPopup::BUY_TEXT_ID);
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(frame.Panel->GetTransform());
    // The busy cover is made after the buttons so that it lies over them, 14 in from the panel's
    // edges. It is left switched on here, and its object goes to the popup along with the other
    // parts.
    Engine::RectTransform* busy = GuiWidgets::AddRect("Purchase In Progress", frame.Panel->GetTransform(),
                                                      GuiLayout::Fill(14.0f, 14.0f, 14.0f, 14.0f));
    GuiWidgets::AddImage(*busy, "Art/Gui/Bar", GuiStyle::Hex(0x24324a, 0.6f), Engine::Image::Type::Sliced);
    GuiWidgets::AddText(*GuiWidgets::AddRect("Dots", busy->GetTransform(), GuiLayout::Fill()), 0, "...",
                        64.0f, GuiStyle::Cream);
    auto* popup = MakeScreen<GuiNotEnoughPopup>(frame);
    popup->SetParts(
        {frame.Caption, image, text, ok.button, ok.caption, close.button, &busy->GetGameObject()});
    return popup;
}

// This popup and the three after it share BuildOkPopup and differ in class, object name, text ids
// and icon: a lock for the two that refuse something, a star for the two that announce an unlock.
// A change to their common look belongs in the template.
GuiMapLockedPopup* GuiScreenBuilders::BuildMapLockedPopup(Engine::Transform& parent)
{
    return BuildOkPopup<GuiMapLockedPopup>(parent, "GuiMapLockedPopup", GuiTextIds::MapLockedCaption,
                                           GuiTextIds::MapLockedText, "Art/Icons/Lock");
}

GuiShipsLockedPopup* GuiScreenBuilders::BuildShipsLockedPopup(Engine::Transform& parent)
{
    return BuildOkPopup<GuiShipsLockedPopup>(parent, "GuiShipsLockedPopup", GuiTextIds::ShipsLockedCaption,
                                             GuiTextIds::ShipsLockedText, "Art/Icons/Lock");
}

GuiShipChangeUnlockedPopup* GuiScreenBuilders::BuildShipChangeUnlockedPopup(Engine::Transform& parent)
{
    return BuildOkPopup<GuiShipChangeUnlockedPopup>(parent, "GuiShipChangeUnlockedPopup",
                                                    GuiTextIds::ShipChangeUnlockedCaption,
                                                    GuiTextIds::ShipChangeUnlockedText, "Art/Icons/Star");
}

GuiRepaintUnlockedPopup* GuiScreenBuilders::BuildRepaintUnlockedPopup(Engine::Transform& parent)
{
    return BuildOkPopup<GuiRepaintUnlockedPopup>(parent, "GuiRepaintUnlockedPopup",
                                                 GuiTextIds::RepaintUnlockedCaption,
                                                 GuiTextIds::RepaintUnlockedText, "Art/Icons/Star");
}

GuiUnlockAnimalPopup* GuiScreenBuilders::BuildUnlockAnimalPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = BuildPopupFrame(parent, "GuiUnlockAnimalPopup", {470.0f, 500.0f}, 0);
    // Both sections lie at the same place in the panel, so icons and texts overlap if the two are
    // shown together. The popup gets both objects and can switch between them; neither is switched
    // off here.
    Engine::GameObject* bird = AddAnimalSection(frame, "Bird", "Art/Icons/Seagull", GuiTextIds::BirdText);
    Engine::GameObject* dolphin =
        AddAnimalSection(frame, "Dolphin", "Art/Icons/Dolphin", GuiTextIds::DolphinText);
    const GuiWidgets::Button ok =
        AddPanelButton(frame, "Ok", 0.0f, "Art/Gui/Button_Green", GuiTextIds::WatchAd);
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(frame.Panel->GetTransform());
    // The frame was built with caption id 0, and this gives it the bird's caption to start with.
    // The caption is not among the parts passed to the popup below.
    frame.Caption->SetID(GuiTextIds::BirdCaption);
    auto* popup = MakeScreen<GuiUnlockAnimalPopup>(frame);
    popup->SetParts({ok.button, close.button, bird, dolphin});
    return popup;
}

GuiExitGamePopup* GuiScreenBuilders::BuildExitGamePopup(Engine::Transform& parent)
{
    // The question never changes, so its ids are set right here and the popup receives just the
    // two buttons, without caption or text.
    const TwoButtonPopup parts = BuildTwoButtonPopup(parent, "GuiExitGamePopup", GuiTextIds::ExitCaption,
                                                     GuiTextIds::ExitText, GuiTextIds::Yes, GuiTextIds::No);
    auto* popup = MakeScreen<GuiExitGamePopup>(parts.frame);
    popup->SetParts({parts.yes.button, parts.no.button});
    return popup;
}

GuiStartScreen* GuiScreenBuilders::BuildStartScreen(Engine::Transform& parent)
{
    // The start screen has no panel or ribbon and so does without BuildPopupFrame. It therefore
    // has to add its own canvas group and pass it to SetFrame itself.
    Engine::RectTransform* root = GuiWidgets::AddRect("GuiStartScreen", parent, GuiLayout::Fill());
    auto* group = root->GetGameObject().AddComponent<Engine::CanvasGroup>();
    GuiWidgets::AddImage(*GuiWidgets::AddRect("Background", root->GetTransform(), GuiLayout::Fill()),
                         "Art/Gui/StartBackground");
    Shared::LocalizedText* title = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Title", root->GetTransform(), GuiLayout::TopBand(150.0f, 90.0f, 30.0f)),
        GuiTextIds::StartTitle, {}, 58.0f, GuiStyle::Cream);
    title->SetOutline(4.0f, GuiStyle::Ink);

    Engine::RectTransform* bar = GuiWidgets::AddRect("Progress Bar", root->GetTransform(),
                                                     GuiLayout::BottomBand(118.0f, 44.0f, 60.0f));
    GuiWidgets::AddImage(*bar, "Art/Gui/Track", Engine::Color::White(), Engine::Image::Type::Sliced);
    // The inset of 6 on each side keeps the track visible as a rim around the fill. The 44 high
    // bar leaves the fill a height of 32.
    Engine::RectTransform* fillArea =
        GuiWidgets::AddRect("Fill Area", bar->GetTransform(), GuiLayout::Fill(6.0f, 6.0f, 6.0f, 6.0f));
    Engine::RectTransform* fill = GuiWidgets::AddRect("Fill", fillArea->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*fill, "Art/Gui/Bar", GuiStyle::Gold, Engine::Image::Type::Sliced);
    // The slider serves only as a progress display: it cannot be dragged, and with no transition
    // its look does not change for being disabled. The range of 0 to 100 in whole steps makes its
    // value a percentage.
    auto* slider = bar->GetGameObject().AddComponent<Engine::Slider>();
    slider->SetTransition(Engine::Transition::None);
    slider->SetFillRect(fill);
    slider->SetRange(0.0f, 100.0f);
    slider->SetWholeNumbers(true);
    slider->SetInteractable(false);
    // The figure is made after the fill area, so it stays readable on top of the fill as the bar
    // grows.
    Shared::LocalizedText* percent = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Percent", bar->GetTransform(), GuiLayout::Fill(0.0f, 2.0f, 0.0f, 0.0f)), 0,
        "0 %", 24.0f, GuiStyle::Cream);
    percent->SetOutline(2.0f, GuiStyle::Ink);
    Shared::LocalizedText* info = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Info", root->GetTransform(), GuiLayout::BottomBand(62.0f, 44.0f, 40.0f)),
        GuiTextIds::StartInfo, {}, 24.0f, GuiStyle::Cream, Engine::TextAnchor::MiddleCenter, false);
    info->SetOutline(2.0f, GuiStyle::Ink);

    auto* screen = root->GetGameObject().AddComponent<GuiStartScreen>();
    screen->SetFrame(group);
    screen->SetParts({slider, percent, info});
    return screen;
}

GuiScrollListScreen* GuiScreenBuilders::BuildScrollListScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = BuildPopupFrame(parent, "GuiScrollListScreen", {490.0f, 780.0f}, 0);
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(frame.Panel->GetTransform());
    // Caption and close button reach the screen through this header, which is why neither is
    // listed on its own in SetParts.
    auto* header = frame.Root->AddComponent<GuiDefaultHeader>(frame.Caption, close.button);

    // On the 490 by 780 panel this leaves a window of 410 by 530. The wider right margin makes
    // room for the scrollbar, the bottom one for the hint and the button.
    Engine::RectTransform* viewport = GuiWidgets::AddRect("Viewport", frame.Panel->GetTransform(),
                                                          GuiLayout::Fill(26.0f, 130.0f, 54.0f, 120.0f));
    GuiWidgets::AddImage(*viewport, {}, GuiStyle::Hex(0xf2d398, 0.45f));
    viewport->GetGameObject().AddComponent<Engine::Mask>();
    auto* scroll = viewport->GetGameObject().AddComponent<Engine::ScrollRect>();
    // The content is tied to the viewport's top edge and has its pivot there, so it grows
    // downwards as entries are added and the list begins with its first row. Its height starts at
    // 0 and is left to the size fitter below.
    Engine::RectTransform* content =
        GuiWidgets::AddRect("Content", viewport->GetTransform(),
                            {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    auto* layout = content->GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout->Padding = {8.0f, 8.0f, 8.0f, 8.0f};
    layout->Spacing = 8.0f;
    // Rows keep their preferred height instead of spreading over spare space. Five cards of 96
    // take 5 * 96 + 4 * 8 + 2 * 8 = 528 and just fit the window of 530; a sixth makes it 632 and
    // the list has to scroll.
    layout->ChildForceExpandHeight = false;
    content->GetGameObject().AddComponent<Engine::ContentSizeFitter>(
        Engine::ContentSizeFitter::FitMode::Unconstrained, Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // The negative height is relative to the panel: 780 - 250 = 530, centred 5 above the middle,
    // so the track runs from 130 to 660 and lines up with the viewport. It ends 24 from the
    // panel's right edge and leaves a gap of 12 to the list. Adjust it whenever the viewport's
    // margins change.
    Engine::RectTransform* track =
        GuiWidgets::AddRect("Scrollbar", frame.Panel->GetTransform(),
                            {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-24.0f, 5.0f}, {18.0f, -250.0f}});
    GuiWidgets::AddImage(*track, "Art/Gui/Bar", GuiStyle::Hex(0x24324a, 0.2f), Engine::Image::Type::Sliced);
    Engine::RectTransform* handle = GuiWidgets::AddRect("Handle", track->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*handle, "Art/Gui/Bar", GuiStyle::Copper, Engine::Image::Type::Sliced);
    auto* scrollbar = track->GetGameObject().AddComponent<Engine::Scrollbar>();
    scrollbar->SetDirection(Engine::SlideDirection::BottomToTop);
    scrollbar->SetHandleRect(handle);
    scroll->SetVerticalScrollbar(scrollbar);

    // The note hangs in the viewport beside the content, not inside it, so it neither scrolls nor
    // takes a row in the layout.
    auto* noItem = GuiWidgets::AddText(*GuiWidgets::AddRect("No Items", viewport->GetTransform(),
                                                            GuiLayout::Fill(20.0f, 20.0f, 20.0f, 20.0f)),
                                       GuiTextIds::ListEmpty, {}, 26.0f, GuiStyle::Ink);
    auto* hint = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Hint", frame.Panel->GetTransform(), GuiLayout::BottomBand(90.0f, 36.0f, 30.0f)),
        GuiTextIds::ListHint, {}, 22.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleCenter, false);
    const GuiWidgets::Button upgrade =
        AddPanelButton(frame, "Upgrade", 0.0f, "Art/Gui/Button", GuiTextIds::Ok);

    // The entry templates are kept under the screen's root, outside the content, so that the
    // layout and the size fitter do not count them as rows.
    auto* artifact =
        GuiArtifactWidgetBuilders::BuildCard(frame.Root->GetTransform(), "Artifact Item", 420.0f);
    auto* captain = BuildCardTemplate<IPortCaptain*>(frame.Root->GetTransform(), "Captain Item");
    auto* screen = MakeScreen<GuiScrollListScreen>(frame);
    screen->SetParts({artifact, captain, header, scroll, scrollbar, upgrade.button, noItem, hint});
    return screen;
}

GuiGameMain* GuiScreenBuilders::BuildMainGui(const GuiFlyoverTargets& targets)
{
    // The builders' results are dropped on purpose, as the manager finds its screens under the
    // safe area at game-init. All of them must therefore be in place before that runs.
    const GuiCanvasParts parts = BuildManagerCanvas("Main GUI");
    Engine::Transform& safe = parts.SafeArea->GetTransform();
    BuildGenericPopup(safe);
    BuildGenericPopupYesNo(safe);
    BuildNotEnoughPopup(safe);
    BuildMapLockedPopup(safe);
    BuildShipsLockedPopup(safe);
    BuildShipChangeUnlockedPopup(safe);
    BuildRepaintUnlockedPopup(safe);
    BuildUnlockAnimalPopup(safe);
    BuildScrollListScreen(safe);
    BuildExitGamePopup(safe);
    BuildSaveFailedPopup(safe);
    GuiAdsBuilders::BuildAdsScreens(safe);
    GuiUnitScreenBuilders::BuildUnitScreens(safe);
    GuiShipScreenBuilders::BuildAll(safe);
    GuiRewardBuilders::BuildAll(safe);
    // The manager component has to exist before the HUD, because BuildHud takes it, and the HUD
    // before the flyovers, because their default targets are counters on its status bar.
    auto* main = parts.Root->AddComponent<GuiGameMain>();
    main->SetSceneParts(parts.Audio, parts.Canvas, parts.Scaler, parts.Fade);
    const GuiGameMain::HudParts hud = GuiHudBuilders::BuildHud(*main);
    // The rewards fly to the status bar's counters unless the caller names its own anchors.
    const bool noTargets = targets.Coins == nullptr && targets.Gems == nullptr && targets.Coal == nullptr &&
                           targets.Stars == nullptr;
    // It is all or nothing: a caller who sets only Coins gets no status bar counters for the other
    // three kinds, which then play in place.
    const GuiFlyoverTargets flightTargets =
        noTargets ? GuiHudBuilders::FlyoverTargets(*hud.StatusBar) : targets;
    // Built after the screens above, the flyovers layer is drawn over them. AddFeatureScreen keeps
    // that order for screens that come later.
    main->SetFlyovers(BuildFlyovers(safe, flightTargets));
    main->SetHudParts(hud);
    main->SetFeedbackOpener(
        []
        {
            // The manager is looked up when the opener is called, not captured when it is set, so
            // a call at a time without a manager does nothing.
            if (GuiGameMain* opened = GuiGameMain::Instance())
                opened->OpenScreen<GuiFeedbackScreen>(true);
        });
    return main;
}

Engine::Transform* GuiScreenBuilders::SafeArea(const GuiGame& manager)
{
    // The name must match the one given in BuildManagerCanvas.
    return manager.GetTransform().Find("Safe Area");
}

void GuiScreenBuilders::AddFeatureScreen(GuiGameMain& main, Engine::GameObject& screen)
{
    // Without a safe area the screen is left where it was, and the caller is not told.
    Engine::Transform* safe = SafeArea(main);
    if (safe == nullptr)
        return;
    screen.GetTransform().SetParent(safe, false);
    // Taking over the flyovers' index pushes them one place further back in the order: with
    // flyovers at 20, the new screen becomes 20 and they become 21, so they are still drawn over
    // it. Without a flyovers layer the screen keeps the place SetParent gave it.
    if (const GuiFlyovers* flyovers = main.Flyovers())
        screen.GetTransform().SetSiblingIndex(flyovers->GetTransform().GetSiblingIndex());
}

GuiGame* GuiScreenBuilders::BuildLoadingGui()
{
    const GuiCanvasParts parts = BuildManagerCanvas("Loading GUI");
    Engine::Transform& safe = parts.SafeArea->GetTransform();
    // The start screen fills the whole area and comes first, so that both popups appear over it.
    BuildStartScreen(safe);
    BuildInfoPopup(safe);
    BuildYesNoPopup(safe);
    // The loading scene uses the plain GuiGame, without HUD or flyovers. AddFeatureScreen needs a
    // GuiGameMain and so cannot add screens here.
    auto* game = parts.Root->AddComponent<GuiGame>();
    game->SetSceneParts(parts.Audio, parts.Canvas, parts.Scaler, parts.Fade);
    return game;
}

} // namespace Ostrel::Game
