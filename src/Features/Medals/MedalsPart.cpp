/*
 * Puts the medal screens into the main GUI and offers the calls that open them. Install hands the
 * player's medals and data to the medals screen, and Uninstall takes them back. A tap on a ribbon
 * runs through OpenMedals, which opens that screen and scrolls it to the tapped medal.
 */
#include "Features/Medals/MedalsPart.h"

#include "Features/Medals/GuiMedalAcquiredPopup.h"
#include "Features/Medals/GuiMedalInfoPopup.h"
#include "Features/Medals/GuiMedalRibbon.h"
#include "Features/Medals/GuiMedalsScreen.h"
#include "Features/Medals/MedalsBuilders.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiFeaturePart.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "User/Components/MedalsHost.h"
#include "User/Components/UserData.h"
#include "User/Components/UserMedals.h"
#include "User/User.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <string>

namespace Ostrel::Game
{
void MedalsPart::Install(GuiGameMain& main, User& user)
{
    if (auto* screen = FeatureScreen(main, &MedalsBuilders::BuildScreen))
        screen->SetModel(user.Get<UserMedals>(), user.Get<UserData>());
    // The two popups are given no model; a medal reaches them through SetData.
    FeatureScreen(main, &MedalsBuilders::BuildAcquiredPopup);
    FeatureScreen(main, &MedalsBuilders::BuildInfoPopup);
}

void MedalsPart::Uninstall(GuiGameMain& main)
{
    // With both pointers null, a later OnPreopen returns at once instead of reading a player that
    // is gone.
    if (auto* screen = FeatureScreen<GuiMedalsScreen>(main, nullptr))
        screen->SetModel(nullptr, nullptr);
}

bool MedalsPart::ShowAcquired(const IMedal& medal)
{
    GuiGameMain* main = GuiGameMain::Instance();
    auto* popup = main != nullptr ? main->OpenScreen<GuiMedalAcquiredPopup>(false) : nullptr;
    if (popup == nullptr)
        return false;
    popup->SetData(medal);
    return true;
}

std::unique_ptr<IGamePart> MedalsPart::Make(const std::unique_ptr<User>& player,
                                            std::unique_ptr<IMedalsHost> host)
{
    return std::make_unique<GuiFeaturePart<UserMedals, IMedalsHost>>(player, std::move(host), &Install,
                                                                     &Uninstall);
}

void MedalsPart::BuildRibbons(Engine::Transform& grid, int32_t count)
{
    // Names count from 1, so a count of 3 gives "Ribbon 1" to "Ribbon 3"; zero or less builds
    // nothing.
    for (int32_t i = 0; i < count; ++i)
        MedalsBuilders::BuildRibbon(grid, "Ribbon " + std::to_string(i + 1));
}

void MedalsPart::ShowRibbon(Engine::Transform& ribbon, const IMedal* medal)
{
    auto* shown = ribbon.GetGameObject().GetComponent<GuiMedalRibbon>();
    if (shown == nullptr)
        return;
    if (medal == nullptr)
    {
        ribbon.GetGameObject().SetActive(false);
        return;
    }
    // The callback captures nothing and asks for the main GUI at the moment of the tap, so a tap
    // without one does nothing.
    shown->Show(*medal,
                [](const IMedal& tapped)
                {
                    if (GuiGameMain* main = GuiGameMain::Instance())
                        OpenMedals(*main, &tapped);
                });
}

bool MedalsPart::OpenMedals(GuiGame& gui, const IMedal* scrollTo)
{
    auto* screen = gui.OpenScreen<GuiMedalsScreen>(true);
    if (screen == nullptr)
        return false;
    // Comes after the opening because ScrollTo searches the cards that OnPreopen fills; before the
    // first opening there are none.
    if (scrollTo != nullptr)
        screen->ScrollTo(*scrollTo);
    return true;
}

} // namespace Ostrel::Game
