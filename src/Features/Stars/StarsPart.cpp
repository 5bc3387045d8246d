/*
 * Connects the star screens and the toast to the game's main GUI and gives other code static calls
 * to open them. Install and Uninstall both go through Bind, which builds what is not there yet and
 * sets or clears the user. The open calls first get the screen and then hand it the data, and they
 * return false when there is no screen or toast to show.
 */
#include "Features/Stars/StarsPart.h"

#include "Features/Stars/GuiNewMiniStarPopup.h"
#include "Features/Stars/GuiNewStarScreen.h"
#include "Features/Stars/GuiStartEnhanceScreen.h"
#include "Features/Stars/StarsBuilders.h"
#include "Features/Stars/StarsRules.h"
#include "Simulation/SimData.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimDock.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "UI/GuiGame/Widgets/GuiScreensPart.h"
#include "User/Components/UserData.h"
#include "User/User.h"
#include "engine/Core/GameObject.h"

namespace Ostrel::Game
{
namespace
{
GuiNewMiniStarPopup* Toast(GuiGameMain& main)
{
    return main.GetComponentInChildren<GuiNewMiniStarPopup>(true);
}

void Bind(GuiGameMain& main, UserData* data)
{
    // Null data means unbinding. The builder is then null as well, so no screen is created just to
    // have its user cleared.
    if (auto* screen = FeatureScreen<GuiNewStarScreen>(
            main, data != nullptr ? &StarsBuilders::BuildNewStarScreen : nullptr))
        screen->SetUser(data);
    // This screen holds no user, so there is nothing to clear on it when unbinding.
    if (data != nullptr)
        FeatureScreen(main, &StarsBuilders::BuildStartEnhanceScreen);
    GuiNewMiniStarPopup* toast = Toast(main);
    // A toast from an earlier Install is found again and reused, so installing twice does not add
    // a second one.
    if (toast == nullptr && data != nullptr)
    {
        if (Engine::Transform* safe = GuiScreenBuilders::SafeArea(main))
        {
            toast = StarsBuilders::BuildMiniStarPopup(*safe);
            GuiScreenBuilders::AddFeatureScreen(main, toast->GetGameObject());
        }
    }
    // Unbinding keeps the toast object but clears both pointers, so it does not hold on to a user
    // or main GUI that may go away.
    if (toast != nullptr)
    {
        toast->SetUser(data);
        toast->SetMain(data != nullptr ? &main : nullptr);
    }
}
} // namespace

void StarsPart::Install(GuiGameMain& main, User& user)
{
    Bind(main, user.Get<UserData>());
}

void StarsPart::Uninstall(GuiGameMain& main)
{
    Bind(main, nullptr);
}

std::unique_ptr<IGamePart> StarsPart::Make(const std::unique_ptr<User>& player)
{
    // The lambda captures the unique_ptr itself by reference and reads it at each install. A
    // player set or replaced after Make is therefore seen, and an empty one installs nothing, but
    // the pointer variable must outlive the returned part.
    return std::make_unique<GuiScreensPart>(
        [&player](GuiGameMain& main)
        {
            if (player)
                Install(main, *player);
        },
        &Uninstall);
}

bool StarsPart::OpenNewStar(GuiGame& gui, SimPort& port, SimUnit& unit, std::shared_ptr<SimData> origData,
                            int32_t newMaxLevel)
{
    auto* screen = gui.OpenScreen<GuiNewStarScreen>(false);
    if (screen == nullptr)
        return false;
    // SetData is also the step that pays the milestone, so it is called once per opening and not
    // at all when the screen did not open.
    screen->SetData(port, unit, std::move(origData), newMaxLevel);
    return true;
}

bool StarsPart::OpenDockStar(GuiGame& gui, SimPort& port, SimDock& dock, int32_t previousLevel,
                             int32_t nextBigStarLevel)
{
    // The dock's earlier figures are computed afresh from its settings at previousLevel, so the
    // caller needs to remember only the level and not the old SimData.
    auto previous = std::make_shared<SimData>(
        SimUtils::ComputeDockSimData(dock.Settings(), previousLevel, dock.UnitIndex()));
    return OpenNewStar(gui, port, dock, std::move(previous), nextBigStarLevel);
}

bool StarsPart::ShowMiniStar(SimUnit& unit, std::shared_ptr<SimData> origData, const SimPort* port)
{
    // Unlike the open calls this one takes no GUI, so it looks up the running main GUI and returns
    // false while there is none.
    GuiGameMain* main = GuiGameMain::Instance();
    GuiNewMiniStarPopup* toast = main != nullptr ? Toast(*main) : nullptr;
    if (toast == nullptr)
        return false;
    toast->Show(unit, std::move(origData), StarMilestone::PrimaryCommodityIcon(port));
    return true;
}

bool StarsPart::OpenStartEnhance(GuiGame& gui, SimPort& port, SimUnit& unit,
                                 std::shared_ptr<SimData> origData, std::shared_ptr<SimData> newData,
                                 int32_t unitLevel, int32_t newMaxLevel, int32_t totalMaxLevel)
{
    auto* screen = gui.OpenScreen<GuiStartEnhanceScreen>(false);
    if (screen == nullptr)
        return false;
    screen->SetData(port, unit, std::move(origData), std::move(newData), unitLevel, newMaxLevel,
                    totalMaxLevel);
    return true;
}

} // namespace Ostrel::Game
