#include "UI/GuiGame/Units/GuiUnitScreenBuilders.h"

#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/GuiDefaultHeader.h"
#include "UI/GuiGame/GuiSpriteRenderer.h"
#include "UI/GuiGame/Rewards/GuiArtifactIconItem.h"
#include "UI/GuiGame/Rewards/GuiArtifactWidgetBuilders.h"
#include "UI/GuiGame/Ships/GuiShipPicture.h"
#include "UI/GuiGame/Units/GuiUnitTextIds.h"
#include "UI/GuiGame/Units/GuiUnlockButton.h"
#include "UI/GuiGame/Units/GuiUpgradeArtifactIcons.h"
#include "UI/GuiGame/Units/GuiUpgradeButton.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenDock.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenProduction.h"
#include "UI/GuiGame/Units/GuiUpgradeScreenStable.h"
#include "UI/GuiGame/Units/GuiUpgradeStars.h"
#include "Utils/LocalizedText.h"
#include "engine/Anim/Animation.h"
#include "engine/Anim/AnimationAssets.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/CanvasGroup.h"
#include "engine/Gui/Image.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Gui/Slider.h"

#include <tuple>
#include <utility>

namespace Ostrel::Game
{

namespace
{
constexpr Engine::Vector2 kPanel{510.0f, 900.0f};
constexpr float kMargin = 26.0f;
constexpr float kRowsTop = 404.0f;
constexpr float kRowHeight = 62.0f;
// Where a row's texts start: right of its icon.
constexpr float kRowText = 100.0f;
const Engine::Color kGain = GuiStyle::Hex(0x4a9a4f);

Engine::GameObject* Hidden(Engine::RectTransform* rect)
{
    rect->GetGameObject().SetActive(false);
    return &rect->GetGameObject();
}

// An icon picture of a fixed size at a point of parent.
Engine::Image* AddIcon(Engine::Transform& parent, std::string name, std::string_view art,
                       Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size)
{
    Engine::Image* image = GuiWidgets::AddImage(
        *GuiWidgets::AddRect(std::move(name), parent, GuiLayout::At(anchor, position, size)), art);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// The hand that points at something of the tutorial, hidden.
Engine::GameObject* AddHand(Engine::Transform& parent, std::string name, Engine::Vector2 anchor,
                            Engine::Vector2 position)
{
    Engine::Image* hand =
        AddIcon(parent, std::move(name), "Art/Units/Hand", anchor, position, {90.0f, 90.0f});
    return Hidden(hand->GetRectTransform());
}

GuiUpgradeScreen::Upgrade AddRow(Engine::Transform& panel, int32_t index)
{
    GuiUpgradeScreen::Upgrade row;
    Engine::RectTransform* rect = GuiWidgets::AddRect(
        "Row " + std::to_string(index + 1), panel,
        GuiLayout::TopBand(kRowsTop + kRowHeight * float(index), kRowHeight - 6.0f, kMargin));
    GuiWidgets::AddImage(*rect, "Art/Gui/Card", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    row.Group = &rect->GetGameObject();
    Engine::Transform& t = rect->GetTransform();
    row.Image = AddIcon(t, "Icon", "Art/Units/Cargo", {0.0f, 0.5f}, {40.0f, 0.0f}, {46.0f, 46.0f});
    row.Name = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Name", t, GuiLayout::At({0.0f, 1.0f}, {kRowText, -18.0f}, {290.0f, 26.0f})), 0,
        {}, 18.0f, GuiStyle::Copper, Engine::TextAnchor::MiddleLeft, false);
    row.Name->GetRectTransform()->SetPivot({0.0f, 0.5f});
    row.Value = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Value", t, GuiLayout::At({0.0f, 0.0f}, {kRowText, 20.0f}, {230.0f, 32.0f})), 0,
        {}, 26.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    row.Value->GetRectTransform()->SetPivot({0.0f, 0.5f});
    row.ValueUpgraded = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Gain", t, GuiLayout::At({1.0f, 0.5f}, {-18.0f, 0.0f}, {170.0f, 40.0f})), 0, {},
        26.0f, kGain, Engine::TextAnchor::MiddleRight);
    row.ValueUpgraded->GetRectTransform()->SetPivot({1.0f, 0.5f});
    return row;
}

template <class Screen>
Screen* Finish(GuiUnitScreenBuilders::BaseScreen& base)
{
    auto* screen = base.Frame.Root->AddComponent<Screen>();
    screen->SetFrame(base.Frame.Group);
    screen->SetParts(base.Parts);
    return screen;
}
} // namespace

GuiUpgradeButton* GuiUnitScreenBuilders::BuildUpgradeButton(Engine::Transform& parent,
                                                            const GuiLayout& layout)
{
    Engine::RectTransform* root = GuiWidgets::AddRect("Upgrade Button", parent, layout);
    GuiUpgradeButton::Parts parts;
    parts.Pair = &root->GetGameObject();
    Engine::Transform& t = root->GetTransform();

    GuiWidgets::Button buy = GuiWidgets::AddButton("Buy", t, GuiLayout::Fill(), "Art/Gui/Button_Green", 0);
    buy.button->SetInteraction(ButtonInteraction::OnPressAutorepeat);
    Engine::Transform& b = buy.rect->GetTransform();
    parts.BuyButton = buy.button;
    parts.BuyCaption =
        GuiWidgets::AddText(*GuiWidgets::AddRect("Caption", b, GuiLayout::TopBand(6.0f, 38.0f, 12.0f)),
                            GuiUnitTextIds::Upgrade, {}, 30.0f, GuiStyle::Cream);
    parts.BuyCaption->SetOutline(3.0f, GuiStyle::Ink);
    parts.BuyPriceImage =
        AddIcon(b, "Price Icon", "Art/Icons/Coin", {0.5f, 0.0f}, {-70.0f, 12.0f}, {36.0f, 36.0f});
    parts.BuyPrice = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Price", b, GuiLayout::At({0.5f, 0.0f}, {20.0f, 10.0f}, {150.0f, 40.0f})), 0, {},
        28.0f, Engine::Color::White(), Engine::TextAnchor::MiddleCenter);
    parts.BuyPrice->SetOutline(3.0f, GuiStyle::Ink);
    parts.BuyPriceFree = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Free", b, GuiLayout::At({0.5f, 0.0f}, {0.0f, 10.0f}, {200.0f, 40.0f})),
        GuiUnitTextIds::Free, {}, 28.0f, GuiStyle::Gold);
    parts.BuyPriceFree->SetOutline(3.0f, GuiStyle::Ink);
    parts.BuyPriceFree->GetGameObject().SetActive(false);

    Engine::RectTransform* hint =
        GuiWidgets::AddRect("Hint", t, GuiLayout::At({0.5f, 1.0f}, {0.0f, 44.0f}, {330.0f, 40.0f}));
    GuiWidgets::AddImage(*hint, "Art/Gui/Card", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    GuiWidgets::AddText(
        *GuiWidgets::AddRect("Text", hint->GetTransform(), GuiLayout::Fill(10.0f, 4.0f, 10.0f, 4.0f)),
        GuiUnitTextIds::Hint, {}, 19.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleCenter, false);
    parts.BuyButtonHint = Hidden(hint);

    GuiWidgets::Button enhance = GuiWidgets::AddButton("Enhance", t, GuiLayout::Fill(), "Art/Gui/Button", 0);
    enhance.image->SetColor(GuiStyle::Purple);
    Engine::Transform& e = enhance.rect->GetTransform();
    GuiWidgets::AddText(*GuiWidgets::AddRect("Caption", e, GuiLayout::TopBand(6.0f, 40.0f, 12.0f)),
                        GuiUnitTextIds::Enhance, {}, 30.0f, GuiStyle::Cream)
        ->SetOutline(3.0f, GuiStyle::Ink);
    parts.EnhanceButton = enhance.button;
    parts.EnhancePriceImage =
        AddIcon(e, "Price Icon", "Art/Icons/Coin", {0.5f, 0.0f}, {-70.0f, 30.0f}, {36.0f, 36.0f});
    parts.EnhancePrice = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Price", e, GuiLayout::At({0.5f, 0.0f}, {20.0f, 10.0f}, {150.0f, 40.0f})), 0, {},
        28.0f, Engine::Color::White(), Engine::TextAnchor::MiddleCenter);
    parts.EnhancePrice->SetOutline(3.0f, GuiStyle::Ink);
    enhance.rect->GetGameObject().SetActive(false);

    auto* button = root->GetGameObject().AddComponent<GuiUpgradeButton>();
    button->SetParts(parts);
    return button;
}

GuiUpgradeStars* GuiUnitScreenBuilders::BuildUpgradeStars(Engine::RectTransform& bar)
{
    Engine::RectTransform* track = GuiWidgets::AddRect("Star Track", bar.GetTransform(), GuiLayout::Fill());
    GuiUpgradeStars::Parts parts;
    parts.MiniStarBegin =
        GuiWidgets::AddRect("Begin", track->GetTransform(), GuiLayout::At({0.5f, 0.5f}, {}, {2.0f, 2.0f}));
    parts.MiniStarEnd =
        GuiWidgets::AddRect("End", track->GetTransform(), GuiLayout::At({0.5f, 0.5f}, {}, {2.0f, 2.0f}));
    // The ends sit at the bar's ends: half its width either side of the middle.
    const float half = 0.5f * (kPanel.x - 2.0f * kMargin - 80.0f);
    parts.MiniStarBegin->SetAnchoredPosition({-half, 0.0f});
    parts.MiniStarEnd->SetAnchoredPosition({half, 0.0f});
    Engine::Image* star =
        AddIcon(track->GetTransform(), "MiniStar", "Art/Units/MiniStar", {0.5f, 0.5f}, {}, {30.0f, 30.0f});
    parts.MiniStarTemplate = star->GetRectTransform();
    parts.MinistarFlySound =
        track->GetGameObject().AddComponent<Engine::AudioSource>(Engine::AudioClip::Load("Audio/Click"));
    auto* stars = track->GetGameObject().AddComponent<GuiUpgradeStars>();
    stars->SetParts(parts);
    return stars;
}

GuiUnlockButton* GuiUnitScreenBuilders::BuildUnlockButton(Engine::Transform& parent, std::string name,
                                                          const GuiLayout& layout, std::string_view icon,
                                                          int32_t captionId)
{
    GuiWidgets::Button made = GuiWidgets::AddButton(std::move(name), parent, layout, "Art/Gui/Button", 0);
    Engine::Transform& t = made.rect->GetTransform();
    GuiUnlockButton::Parts parts;
    parts.Button = made.button;

    Engine::RectTransform* unlocked = GuiWidgets::AddRect("Unlocked", t, GuiLayout::Fill());
    AddIcon(unlocked->GetTransform(), "Icon", icon, {0.5f, 0.5f}, {0.0f, 10.0f}, {56.0f, 56.0f});
    GuiWidgets::AddText(
        *GuiWidgets::AddRect("Caption", unlocked->GetTransform(), GuiLayout::BottomBand(5.0f, 24.0f, 6.0f)),
        captionId, {}, 17.0f, GuiStyle::Ink)
        ->SetBestFit(true, 11.0f, 17.0f);
    parts.Unlocked = &unlocked->GetGameObject();

    Engine::RectTransform* locked = GuiWidgets::AddRect("Locked", t, GuiLayout::Fill());
    AddIcon(locked->GetTransform(), "Icon", icon, {0.5f, 0.5f}, {0.0f, 10.0f}, {56.0f, 56.0f})
        ->SetColor(GuiStyle::Hex(0x9aa5b1, 0.6f));
    parts.Locked = &locked->GetGameObject();
    parts.LockedStatic = &AddIcon(locked->GetTransform(), "Lock", "Art/Icons/Lock", {0.5f, 0.5f},
                                  {22.0f, -12.0f}, {40.0f, 40.0f})
                              ->GetGameObject();
    Engine::Image* anim = AddIcon(locked->GetTransform(), "Unlock Anim", "Art/Icons/Lock", {0.5f, 0.5f},
                                  {22.0f, -12.0f}, {40.0f, 40.0f});
    parts.UnlockAnim = anim->GetGameObject().AddComponent<Engine::Animation>(
        Engine::AnimationAssets::LoadClip("Anim/Units/UnlockLock"), true);
    anim->GetGameObject().SetActive(false);
    unlocked->GetGameObject().SetActive(false);

    Engine::RectTransform* highlight =
        GuiWidgets::AddRect("Highlight", t, GuiLayout::Fill(-6.0f, -6.0f, -6.0f, -6.0f));
    GuiWidgets::AddImage(*highlight, "Art/Units/Glow")->SetRaycastTarget(false);
    parts.Highlight = Hidden(highlight);
    parts.TutorialHand = AddHand(t, "Hand", {0.5f, 0.0f}, {30.0f, -30.0f});

    auto* button = made.rect->GetGameObject().AddComponent<GuiUnlockButton>();
    button->SetParts(parts);
    return button;
}

GuiUpgradeArtifactIcons* GuiUnitScreenBuilders::BuildArtifactIcons(Engine::Transform& parent,
                                                                   const GuiLayout& layout)
{
    Engine::RectTransform* root = GuiWidgets::AddRect("Artifact Icons", parent, layout);
    std::array<GuiUpgradeArtifactIcons::Slot, GuiUpgradeArtifactIcons::SLOTS> slots{};
    for (int32_t slot = 0; slot < GuiUpgradeArtifactIcons::SLOTS; ++slot)
    {
        GuiWidgets::Button made = GuiWidgets::AddButton(
            "Slot " + std::to_string(slot + 1), root->GetTransform(),
            GuiLayout::At({0.0f, 0.5f}, {34.0f + 70.0f * float(slot), 0.0f}, {60.0f, 60.0f}),
            "Art/Units/Slot", 0);
        slots[size_t(slot)].Button = made.button;
        slots[size_t(slot)].Icon =
            AddIcon(made.rect->GetTransform(), "Artifact", {}, {0.5f, 0.5f}, {}, {46.0f, 46.0f});
        // The artifact's rank (counted from 1) on a badge over the slot's lower edge.
        Engine::RectTransform* badge = GuiWidgets::AddRect(
            "Rank", made.rect->GetTransform(), GuiLayout::At({0.5f, 0.0f}, {0.0f, -4.0f}, {34.0f, 22.0f}));
        GuiWidgets::AddImage(*badge, "Art/Rewards/RankBadge", GuiStyle::Hex(0x9aa5b1),
                             Engine::Image::Type::Sliced)
            ->SetRaycastTarget(false);
        slots[size_t(slot)].RankText =
            GuiWidgets::AddText(*GuiWidgets::AddRect("Text", badge->GetTransform(), GuiLayout::Fill()), 0, {},
                                15.0f, GuiStyle::Cream);
        slots[size_t(slot)].Rank = &badge->GetGameObject();
        // The shared icon widget over the slot's own picture and badge.
        GuiArtifactIconItem::Parts keep;
        keep.Group = &made.rect->GetGameObject();
        keep.Image = slots[size_t(slot)].Icon;
        keep.Rank = slots[size_t(slot)].RankText;
        keep.RankGroup = slots[size_t(slot)].Rank;
        slots[size_t(slot)].Item = GuiArtifactWidgetBuilders::AddIconParts(*made.rect, 60.0f, nullptr, &keep);
        made.rect->GetGameObject().SetActive(false);
    }
    auto* icons = root->GetGameObject().AddComponent<GuiUpgradeArtifactIcons>();
    icons->SetSlots(slots);
    return icons;
}

GuiUnitScreenBuilders::BaseScreen GuiUnitScreenBuilders::BuildUpgradeScreenBase(Engine::Transform& parent,
                                                                                std::string name,
                                                                                std::string_view picture)
{
    BaseScreen base;
    base.Frame = GuiScreenBuilders::BuildPopupFrame(parent, std::move(name), kPanel, 0);
    GuiUpgradeScreen::Parts& parts = base.Parts;
    Engine::Transform& panel = base.Frame.Panel->GetTransform();
    const GuiWidgets::Button close = GuiWidgets::AddCloseButton(panel);
    parts.DefaultHeader = base.Frame.Root->AddComponent<GuiDefaultHeader>(base.Frame.Caption, close.button);

    // The unit's picture over its background.
    Engine::RectTransform* area =
        GuiWidgets::AddRect("Picture", panel, GuiLayout::TopBand(86.0f, 220.0f, kMargin));
    base.PictureArea = area;
    Engine::Transform& a = area->GetTransform();
    parts.Background =
        GuiWidgets::AddImage(*GuiWidgets::AddRect("Background", a, GuiLayout::Fill()), "Art/Units/Backdrop",
                             Engine::Color::White(), Engine::Image::Type::Sliced);
    parts.Background->SetRaycastTarget(false);
    Engine::Image* sea =
        GuiWidgets::AddImage(*GuiWidgets::AddRect("Ship Background", a, GuiLayout::BottomBand(0.0f, 90.0f)),
                             "Art/Units/Sea", Engine::Color::White(), Engine::Image::Type::Sliced);
    sea->SetRaycastTarget(false);
    parts.ShipBackground = Hidden(sea->GetRectTransform());
    parts.Image = AddIcon(a, "Image", picture, {0.5f, 0.5f}, {0.0f, 0.0f}, {210.0f, 210.0f});
    Engine::RectTransform* sprite =
        GuiWidgets::AddRect("Live Picture", a, GuiLayout::Fill(20.0f, 10.0f, 20.0f, 10.0f));
    parts.GuiSprite = sprite->GetGameObject().AddComponent<GuiSpriteRenderer>();
    sprite->GetGameObject().SetActive(false);
    Engine::Image* sparkle =
        AddIcon(a, "Upgrade Sparkle", "Art/Units/Sparkle", {0.5f, 0.5f}, {}, {260.0f, 240.0f});
    parts.UpgradeParticle = Hidden(sparkle->GetRectTransform());

    // Level, bar and star track.
    parts.Level = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Level", panel, GuiLayout::TopBand(312.0f, 40.0f, kMargin + 4.0f)), 0, {}, 28.0f,
        GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    Engine::RectTransform* bar =
        GuiWidgets::AddRect("Progress Bar", panel, GuiLayout::TopBand(356.0f, 34.0f, kMargin + 40.0f));
    GuiWidgets::AddImage(*bar, "Art/Gui/Track", Engine::Color::White(), Engine::Image::Type::Sliced);
    Engine::RectTransform* fillArea =
        GuiWidgets::AddRect("Fill Area", bar->GetTransform(), GuiLayout::Fill(5.0f, 5.0f, 5.0f, 5.0f));
    Engine::RectTransform* fill = GuiWidgets::AddRect("Fill", fillArea->GetTransform(), GuiLayout::Fill());
    GuiWidgets::AddImage(*fill, "Art/Gui/Bar", GuiStyle::Gold, Engine::Image::Type::Sliced);
    parts.ProgressBar = bar->GetGameObject().AddComponent<Engine::Slider>();
    parts.ProgressBar->SetTransition(Engine::Transition::None);
    parts.ProgressBar->SetFillRect(fill);
    parts.ProgressBar->SetInteractable(false);
    parts.UpgradeStars = BuildUpgradeStars(*bar);
    AddIcon(bar->GetTransform(), "Big Star", "Art/Icons/Star", {1.0f, 0.5f}, {8.0f, 2.0f}, {58.0f, 58.0f});

    for (int32_t i = 0; i < 3; ++i)
        parts.Rows[size_t(i)] = AddRow(panel, i);

    // The captain card: a captain's badge, or the empty card with its unlock level.
    Engine::RectTransform* captain =
        GuiWidgets::AddRect("Captain", panel, GuiLayout::TopBand(596.0f, 96.0f, kMargin));
    base.CaptainArea = captain;
    GuiWidgets::AddImage(*captain, "Art/Gui/Card", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    Engine::Transform& c = captain->GetTransform();
    Engine::RectTransform* badge = GuiWidgets::AddRect("Captain Badge", c, GuiLayout::Fill());
    parts.CaptainBadge = &badge->GetGameObject();
    parts.CaptainBadgeImage = AddIcon(badge->GetTransform(), "Badge", "Art/Units/Badge", {0.0f, 0.5f},
                                      {56.0f, 0.0f}, {84.0f, 84.0f});
    parts.CaptainImage = AddIcon(badge->GetTransform(), "Portrait", "Art/Units/Captain", {0.0f, 0.5f},
                                 {56.0f, 0.0f}, {70.0f, 70.0f});
    parts.CaptainCaption = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Name", badge->GetTransform(),
                             GuiLayout::At({0.0f, 1.0f}, {148.0f, -22.0f}, {190.0f, 30.0f})),
        0, {}, 22.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleLeft);
    parts.CaptainCaption->GetRectTransform()->SetPivot({0.0f, 0.5f});
    parts.Items = BuildArtifactIcons(badge->GetTransform(),
                                     GuiLayout::At({0.0f, 0.0f}, {148.0f, 34.0f}, {190.0f, 60.0f}));
    parts.Items->GetComponent<Engine::RectTransform>()->SetPivot({0.0f, 0.5f});
    badge->GetGameObject().SetActive(false);

    Engine::RectTransform* none = GuiWidgets::AddRect("No Captain Badge", c, GuiLayout::Fill());
    parts.NoCaptainBadge = &none->GetGameObject();
    AddIcon(none->GetTransform(), "Empty", "Art/Units/Captain", {0.0f, 0.5f}, {56.0f, 0.0f}, {70.0f, 70.0f})
        ->SetColor(GuiStyle::Hex(0x9aa5b1, 0.7f));
    Engine::RectTransform* texts =
        GuiWidgets::AddRect("Texts", none->GetTransform(), GuiLayout::Fill(138.0f, 8.0f, 118.0f, 8.0f));
    parts.NoCaptainCaption = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Caption", texts->GetTransform(), GuiLayout::TopBand(6.0f, 30.0f)), 0, {}, 16.0f,
        GuiStyle::Ink, Engine::TextAnchor::MiddleLeft, false);
    parts.NoCaptainCaptionLocked = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Locked", texts->GetTransform(), GuiLayout::TopBand(10.0f, 26.0f)), 0, {}, 16.0f,
        GuiStyle::Copper, Engine::TextAnchor::MiddleLeft, false);
    parts.NoCaptainCaptionLock = GuiWidgets::AddText(
        *GuiWidgets::AddRect("Unlock Level", texts->GetTransform(), GuiLayout::TopBand(42.0f, 26.0f)), 0, {},
        18.0f, GuiStyle::Red, Engine::TextAnchor::MiddleLeft);
    parts.CaptainButton =
        BuildUnlockButton(c, "Captain Button", GuiLayout::At({1.0f, 0.5f}, {-16.0f, 0.0f}, {96.0f, 90.0f}),
                          "Art/Units/Captain", GuiUnitTextIds::Captain);
    Engine::Image* notice = AddIcon(c, "Captain Notification", "Art/Units/Notice", {1.0f, 1.0f},
                                    {-22.0f, -10.0f}, {34.0f, 34.0f});
    parts.CaptainNotification = Hidden(notice->GetRectTransform());

    // The buy/enhance pair, the maximum caption in its place and the tutorial's hand.
    parts.UpgradeButton =
        BuildUpgradeButton(panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 60.0f}, {330.0f, 100.0f}));
    Engine::RectTransform* maxed =
        GuiWidgets::AddRect("Maxed", panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 70.0f}, {400.0f, 80.0f}));
    GuiWidgets::AddText(*maxed, GuiUnitTextIds::MaxLevel, {}, 32.0f, GuiStyle::Copper);
    parts.MaxedCaption = Hidden(maxed);
    parts.HandUpgrade = AddHand(panel, "Upgrade Hand", {0.5f, 0.0f}, {150.0f, 40.0f});
    return base;
}

GuiUpgradeScreenProduction* GuiUnitScreenBuilders::BuildUpgradeScreenProduction(Engine::Transform& parent)
{
    BaseScreen base = BuildUpgradeScreenBase(parent, "GuiUpgradeScreenProduction", "Art/Units/Farm");
    using Type = GuiUpgradeScreen::SpriteOverrideType;
    base.Parts.SpriteOverrides = {
        {{Type::PrimaryCommodity, {}}, {Type::Custom, "Art/Units/Worker"}, {Type::PrimaryCommodity, {}}}};
    return Finish<GuiUpgradeScreenProduction>(base);
}

GuiUpgradeScreenStable* GuiUnitScreenBuilders::BuildUpgradeScreenStable(Engine::Transform& parent)
{
    BaseScreen base = BuildUpgradeScreenBase(parent, "GuiUpgradeScreenStable", "Art/Units/Stable");
    using Type = GuiUpgradeScreen::SpriteOverrideType;
    base.Parts.SpriteOverrides = {{{Type::Custom, "Art/Units/Waggon"},
                                   {Type::PrimaryCommodity, {}},
                                   {Type::Custom, "Art/Units/Waggon"}}};
    return Finish<GuiUpgradeScreenStable>(base);
}

GuiUpgradeScreenDock* GuiUnitScreenBuilders::BuildUpgradeScreenDock(Engine::Transform& parent)
{
    BaseScreen base = BuildUpgradeScreenBase(parent, "GuiUpgradeScreenDock", "Art/Ships/Sloop_Hull");
    using Type = GuiUpgradeScreen::SpriteOverrideType;
    base.Parts.SpriteOverrides = {
        {{Type::SoftCurrency, {}}, {Type::None, {}}, {Type::SecondaryCommodity, {}}}};
    GuiUpgradeScreenDock::DockParts dock;
    Engine::Transform& panel = base.Frame.Panel->GetTransform();

    // The exclusive ship's look: a purple wash over the panel and the night sea behind the ship.
    Engine::RectTransform* wash =
        GuiWidgets::AddRect("Exclusive Background", panel, GuiLayout::Fill(14.0f, 14.0f, 14.0f, 14.0f));
    GuiWidgets::AddImage(*wash, "Art/Gui/Card", GuiStyle::Hex(0x8e5cc4, 0.22f), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    wash->GetTransform().SetAsFirstSibling();
    dock.BckExclusive = Hidden(wash);
    Engine::Transform& picture = base.PictureArea->GetTransform();
    Engine::RectTransform* night =
        GuiWidgets::AddRect("Exclusive Ship Background", picture, GuiLayout::Fill());
    GuiWidgets::AddImage(*night, "Art/Ships/Backdrop_Exclusive", Engine::Color::White(),
                         Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    night->GetTransform().SetSiblingIndex(1);
    dock.ShipBckExclusive = Hidden(night);

    // The standard picture is the dock's ship: its hull, with the sails over it.
    Engine::Image* hull = base.Parts.Image;
    Engine::Image* sails = GuiWidgets::AddImage(
        *GuiWidgets::AddRect("Sails", hull->GetTransform(), GuiLayout::Fill()), "Art/Ships/Sloop_Sails");
    sails->SetPreserveAspect(true);
    sails->SetRaycastTarget(false);
    dock.ShipPicture = hull->GetGameObject().AddComponent<GuiShipPicture>(hull, sails);

    // Steps to the previous and next dock, the ship buttons and the markers over the picture.
    dock.ButtonLeft =
        GuiWidgets::AddButton("Left", picture, GuiLayout::At({0.0f, 0.5f}, {4.0f, -40.0f}, {50.0f, 72.0f}),
                              "Art/Units/ArrowLeft", 0)
            .button;
    dock.ButtonRight =
        GuiWidgets::AddButton("Right", picture, GuiLayout::At({1.0f, 0.5f}, {-4.0f, -40.0f}, {50.0f, 72.0f}),
                              "Art/Units/ArrowRight", 0)
            .button;
    dock.ChangeShip = BuildUnlockButton(picture, "Change Ship Button",
                                        GuiLayout::At({0.0f, 1.0f}, {6.0f, -8.0f}, {114.0f, 84.0f}),
                                        "Art/Units/ChangeShip", GuiUnitTextIds::ChangeShip);
    Engine::RectTransform* sale = GuiWidgets::AddRect(
        "Sale", dock.ChangeShip->GetTransform(), GuiLayout::At({1.0f, 1.0f}, {16.0f, 12.0f}, {72.0f, 34.0f}));
    GuiWidgets::AddImage(*sale, "Art/Units/Sale")->SetRaycastTarget(false);
    GuiWidgets::AddText(
        *GuiWidgets::AddRect("Caption", sale->GetTransform(), GuiLayout::Fill(16.0f, 2.0f, 4.0f, 2.0f)),
        GuiUnitTextIds::Sale, {}, 16.0f, GuiStyle::Cream);
    dock.ChangeShipSale = Hidden(sale);
    dock.RepaintShip = BuildUnlockButton(picture, "Repaint Button",
                                         GuiLayout::At({1.0f, 1.0f}, {-6.0f, -8.0f}, {114.0f, 84.0f}),
                                         "Art/Units/Repaint", GuiUnitTextIds::Repaint);
    Engine::RectTransform* exclusive = GuiWidgets::AddRect(
        "Exclusive Caption", picture, GuiLayout::At({0.5f, 0.0f}, {0.0f, 24.0f}, {250.0f, 40.0f}));
    GuiWidgets::AddImage(*exclusive, "Art/Gui/Ribbon", GuiStyle::Hex(0xc9a0f0), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    GuiWidgets::AddText(
        *GuiWidgets::AddRect("Caption", exclusive->GetTransform(), GuiLayout::Fill(12.0f, 4.0f, 12.0f, 4.0f)),
        GuiUnitTextIds::ExclusiveShip, {}, 20.0f, GuiStyle::Cream)
        ->SetOutline(2.0f, GuiStyle::Ink);
    dock.ExclusiveShipCaption = Hidden(exclusive);
    Engine::RectTransform* enhancing =
        GuiWidgets::AddRect("Enhancing", picture, GuiLayout::At({0.5f, 0.5f}, {0.0f, 0.0f}, {280.0f, 76.0f}));
    GuiWidgets::AddImage(*enhancing, "Art/Gui/Card", Engine::Color::White(), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    AddIcon(enhancing->GetTransform(), "Icon", "Art/Units/Enhancing", {0.0f, 0.5f}, {42.0f, 0.0f},
            {60.0f, 60.0f});
    GuiWidgets::AddText(
        *GuiWidgets::AddRect("Caption", enhancing->GetTransform(), GuiLayout::Fill(80.0f, 4.0f, 10.0f, 4.0f)),
        GuiUnitTextIds::Enhancing, {}, 24.0f, GuiStyle::Copper, Engine::TextAnchor::MiddleLeft);
    dock.IsEnhancing = Hidden(enhancing);

    // The ship's bonuses in the place of the first row, which the dock does not show.
    Engine::RectTransform* bonus =
        GuiWidgets::AddRect("Ship Bonus", panel, GuiLayout::TopBand(kRowsTop, kRowHeight - 6.0f, kMargin));
    GuiWidgets::AddImage(*bonus, "Art/Gui/Card", GuiStyle::Hex(0xf7e3b5), Engine::Image::Type::Sliced)
        ->SetRaycastTarget(false);
    Engine::Transform& b = bonus->GetTransform();
    AddIcon(b, "Icon", "Art/Units/ChangeShip", {0.0f, 0.5f}, {40.0f, 0.0f}, {46.0f, 46.0f});
    GuiWidgets::AddText(
        *GuiWidgets::AddRect("Caption", b, GuiLayout::At({0.0f, 0.5f}, {kRowText, 0.0f}, {130.0f, 40.0f})),
        GuiUnitTextIds::ShipBonus, {}, 20.0f, GuiStyle::Copper, Engine::TextAnchor::MiddleLeft)
        ->SetBestFit(true, 12.0f, 20.0f);
    const auto addBonus =
        [&b](std::string name, float x, std::string_view icon,
             Engine::Image** iconOut) -> std::pair<Engine::GameObject*, Shared::LocalizedText*>
    {
        Engine::RectTransform* group =
            GuiWidgets::AddRect(std::move(name), b, GuiLayout::At({0.0f, 0.5f}, {x, 0.0f}, {120.0f, 44.0f}));
        Engine::Image* image =
            AddIcon(group->GetTransform(), "Icon", icon, {0.0f, 0.5f}, {4.0f, 0.0f}, {36.0f, 36.0f});
        if (iconOut != nullptr)
            *iconOut = image;
        Shared::LocalizedText* text = GuiWidgets::AddText(
            *GuiWidgets::AddRect("Value", group->GetTransform(), GuiLayout::Fill(44.0f, 0.0f, 2.0f, 0.0f)), 0,
            {}, 24.0f, GuiStyle::Hex(0x4a9a4f), Engine::TextAnchor::MiddleLeft);
        return {Hidden(group), text};
    };
    std::tie(dock.MoneyBonusGroup, dock.MoneyBonusText) =
        addBonus("Money Bonus", 236.0f, "Art/Icons/Coin", &dock.MoneyBonusIcon);
    std::tie(dock.FameBonusGroup, dock.FameBonusText) =
        addBonus("Fame Bonus", 346.0f, "Art/Rewards/Fame", nullptr);
    dock.ShipBonusGroup = Hidden(bonus);

    // The tutorials' hands: toward the close button, and over an artifact slot (placed when shown).
    dock.Hand = AddHand(panel, "Close Hand", {1.0f, 1.0f}, {-10.0f, -96.0f});
    dock.HandArtifact = AddHand(panel, "Artifact Hand", {0.0f, 0.0f}, {});
    // The screen puts the hand's pivot at a fixed offset from the slot; this pivot puts the finger
    // on the slot.
    dock.HandArtifact->GetComponent<Engine::RectTransform>()->SetPivot({1.54f, -0.32f});

    auto* screen = Finish<GuiUpgradeScreenDock>(base);
    screen->SetDockParts(dock);
    return screen;
}

void GuiUnitScreenBuilders::BuildUnitScreens(Engine::Transform& parent)
{
    BuildUpgradeScreenProduction(parent);
    BuildUpgradeScreenStable(parent);
    BuildUpgradeScreenDock(parent);
}

} // namespace Ostrel::Game
