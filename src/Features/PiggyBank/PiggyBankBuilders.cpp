/*
 * Builds the object trees of the HUD widget and the two screens and collects pointers to the
 * pieces that change at run time. In each builder the behaviour component is added after its
 * pieces, because its constructor takes the finished pointers. Nothing is connected to the player
 * here: the components add their own button listeners later, and the hosts are set by the code
 * that installs them.
 */
#include "Features/PiggyBank/PiggyBankBuilders.h"

#include "Features/PiggyBank/GuiPiggyBank.h"
#include "Features/PiggyBank/GuiPiggyPopup.h"
#include "Features/PiggyBank/GuiPiggyScreen.h"
#include "Features/PiggyBank/PiggyBankTextIds.h"
#include "UI/GuiGame/GuiButton.h"
#include "UI/GuiGame/Rewards/GuiItemReward.h"
#include "UI/GuiGame/Rewards/GuiRewardBuilders.h"
#include "UI/GuiGame/Widgets/GuiScreenBuilders.h"
#include "UI/GuiGame/Widgets/GuiWidgets.h"
#include "Utils/LocalizedText.h"
#include "engine/Core/GameObject.h"
#include "engine/Gui/RectTransform.h"

namespace Ostrel::Game
{
namespace
{
// Null is not checked, so the rect must already exist when this is called.
Engine::Transform& Of(Engine::RectTransform* rect)
{
    return rect->GetTransform();
}

// Hands back the label it was given, so a label can be created, outlined and stored in one
// expression.
Shared::LocalizedText* Outlined(Shared::LocalizedText* text)
{
    text->SetOutline(3.0f, GuiStyle::Ink);
    return text;
}

// Each button made here gets the same place and size in its panel. The breaking screen's Open and
// Claim buttons therefore lie on top of each other and must not be shown together; the screen
// hides Open at the last tap and shows Claim only at the end of the break.
GuiButton* AddGreen(Engine::Transform& panel, const char* name, int32_t caption)
{
    return GuiWidgets::AddButton(name, panel, GuiLayout::At({0.5f, 0.0f}, {0.0f, 60.0f}, {230.0f, 76.0f}),
                                 "Art/Gui/Button_Green", caption)
        .button;
}
} // namespace

GuiPiggyBank* PiggyBankBuilders::BuildWidget(Engine::Transform& slot)
{
    Engine::RectTransform* root = GuiWidgets::AddRect("GuiPiggyBank", slot, GuiLayout::Fill());
    GuiPiggyBank::Parts parts;
    Engine::RectTransform* glow =
        GuiWidgets::AddRect("Ready Effect", Of(root), GuiLayout::Centered({0.0f, 6.0f}, {150.0f, 150.0f}));
    // The glow is larger than a mere outline and lies in the button's area; as a raycast target it
    // could take presses meant for the button.
    GuiWidgets::AddImage(*glow, "Art/PiggyBank/Glow")->SetRaycastTarget(false);
    // The widget switches this whole object on and off, so anything added under the glow would
    // follow it.
    parts.RewardReadyEffect = &glow->GetGameObject();
    GuiWidgets::Button button =
        GuiWidgets::AddButton("Button", Of(root), GuiLayout::Fill(), "Art/PiggyBank/Piggy", 0);
    parts.Button = button.button;
    // The gem picture is what shows until a refresh finds a gem reward and sets that reward's own
    // image.
    parts.RewardIcon = GuiWidgets::AddPicture(
        "Reward Icon", Of(root), GuiLayout::At({0.0f, 1.0f}, {-4.0f, 8.0f}, {36.0f, 36.0f}), "Art/Icons/Gem");
    // Neither this label nor the star label gets a caption here; the widget's refresh writes their
    // texts.
    parts.RewardValue = Outlined(GuiWidgets::AddLabel(
        "Reward Value", Of(root), GuiLayout::At({0.0f, 1.0f}, {34.0f, 8.0f}, {60.0f, 32.0f}), 0, 22.0f,
        GuiStyle::Cream, Engine::TextAnchor::MiddleLeft));
    parts.StarProgress = GuiWidgets::AddProgressBar(
        "Star Progress", Of(root), GuiLayout::At({0.5f, 0.0f}, {0.0f, -6.0f}, {100.0f, 22.0f}),
        GuiStyle::Gold);
    // Has the same anchor and offset as the star bar, so the count sits on the bar; moving one
    // means moving the other.
    parts.StarLabel = Outlined(GuiWidgets::AddLabel(
        "Star Label", Of(root), GuiLayout::At({0.5f, 0.0f}, {0.0f, -6.0f}, {110.0f, 24.0f}), 0, 16.0f,
        GuiStyle::Cream));
    return root->GetGameObject().AddComponent<GuiPiggyBank>(parts);
}

GuiPiggyPopup* PiggyBankBuilders::BuildPopup(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, "GuiPiggyPopup", {460.0f, 500.0f},
                                                                   PiggyBankTextIds::PopupCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiWidgets::AddPicture("Piggy", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -90.0f}, {180.0f, 160.0f}),
                           "Art/PiggyBank/Piggy");
    Shared::LocalizedText* text = GuiWidgets::AddLabel(
        "Text", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -270.0f}, {400.0f, 110.0f}),
        PiggyBankTextIds::PopupText, 24.0f, GuiStyle::Ink, Engine::TextAnchor::MiddleCenter, false);
    // The explanation may wrap in its 400 by 110 box, and its size may go from 24 down to 16 so
    // that longer translations still fit.
    text->SetWrap(true);
    text->SetBestFit(true, 16.0f, 24.0f);
    GuiButton* close = GuiWidgets::AddCloseButton(panel).button;
    // The popup treats both buttons alike, so their order here has no effect on what they do.
    auto* popup = frame.Root->AddComponent<GuiPiggyPopup>(AddGreen(panel, "Ok", PiggyBankTextIds::Ok), close);
    // Given separately because the popup's constructor takes only the buttons; the breaking screen
    // is handled the same way.
    popup->SetFrame(frame.Group);
    return popup;
}

GuiPiggyScreen* PiggyBankBuilders::BuildScreen(Engine::Transform& parent)
{
    const GuiPopupFrame frame = GuiScreenBuilders::BuildPopupFrame(parent, "GuiPiggyScreen", {480.0f, 760.0f},
                                                                   PiggyBankTextIds::ScreenCaption);
    Engine::Transform& panel = Of(frame.Panel);
    GuiPiggyScreen::Parts parts;
    // The whole and the broken piggy share one place and size, so swapping them looks like one
    // piggy changing. Both exist from the start, and SetData hides the broken one.
    parts.Unbroken = &GuiWidgets::AddPicture("Unbroken", panel,
                                             GuiLayout::At({0.5f, 1.0f}, {0.0f, -100.0f}, {260.0f, 230.0f}),
                                             "Art/PiggyBank/Piggy")
                          ->GetGameObject();
    parts.Broken = &GuiWidgets::AddPicture("Broken", panel,
                                           GuiLayout::At({0.5f, 1.0f}, {0.0f, -100.0f}, {260.0f, 230.0f}),
                                           "Art/PiggyBank/Broken")
                        ->GetGameObject();
    parts.Progress = GuiWidgets::AddProgressBar(
        "Progress", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -350.0f}, {360.0f, 34.0f}), GuiStyle::Gold);
    // Lies on the progress bar at the same offset, and the screen hides both together at the last
    // tap.
    parts.Percent = Outlined(
        GuiWidgets::AddLabel("Percent", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -350.0f}, {200.0f, 34.0f}),
                             0, 24.0f, GuiStyle::Cream));
    // Starts at 340 below the panel's top, where the bar also lies at 350. They do not collide
    // because the bar is hidden at the last tap, before the break shows this group.
    Engine::RectTransform* rewards = GuiWidgets::AddRect(
        "Reward Group", panel, GuiLayout::At({0.5f, 1.0f}, {0.0f, -340.0f}, {440.0f, 300.0f}));
    parts.RewardGroup = &rewards->GetGameObject();
    for (size_t i = 0; i < parts.Slots.size(); ++i)
    {
        // The slots lie at -50, -146 and -242: a step of 96 with a height of 90 leaves a gap of 6
        // between them.
        Engine::RectTransform* slot = GuiWidgets::AddRect(
            "Item" + std::to_string(i + 1) + " Group", Of(rewards),
            GuiLayout::At({0.5f, 1.0f}, {0.0f, -50.0f - 96.0f * float(i)}, {420.0f, 90.0f}));
        // The array index is also the reward's index, so the first reward appears in the topmost
        // slot.
        parts.Slots[i] = GuiRewardBuilders::BuildItemRewardTemplate(Of(slot));
    }
    parts.OpenButton = AddGreen(panel, "Open", PiggyBankTextIds::Open);
    parts.ClaimButton = AddGreen(panel, "Claim", PiggyBankTextIds::Claim);
    auto* screen = frame.Root->AddComponent<GuiPiggyScreen>(parts);
    screen->SetFrame(frame.Group);
    return screen;
}

} // namespace Ostrel::Game
