/*
 * Builds the four expedition screens under the main GUI and opens two of them on request. Install
 * gives the host to the detail screen and the reward grid, and Uninstall takes it away again, so
 * the host has to live from the one call to the other. The opening methods fill a screen with data
 * only when the GUI returned one.
 */
#include "Features/Expeditions/ExpeditionScreensPart.h"

#include "Features/Expeditions/ExpeditionsBuilders.h"
#include "Features/Expeditions/GuiExpeditionInfoPopup.h"
#include "Features/Expeditions/GuiExpeditionRewardScreen.h"
#include "Features/Expeditions/GuiExpeditionScreen.h"
#include "Features/Expeditions/GuiExpeditionStartedPopup.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"

namespace Ostrel::Game
{

void ExpeditionScreensPart::Install(GuiGameMain& main, IExpeditionScreensHost* host)
{
    if (auto* screen = FeatureScreen(main, &ExpeditionsBuilders::BuildScreen))
        screen->SetHost(host);
    if (auto* grid = FeatureScreen(main, &ExpeditionsBuilders::BuildRewardScreen))
        grid->SetHost(host);
    FeatureScreen(main, &ExpeditionsBuilders::BuildInfoPopup);
    FeatureScreen(main, &ExpeditionsBuilders::BuildStartedPopup);
}

void ExpeditionScreensPart::Uninstall(GuiGameMain& main)
{
    // The screen type is spelled out because a null builder gives the template nothing to deduce
    // it from.
    if (auto* screen = FeatureScreen<GuiExpeditionScreen>(main, nullptr))
        screen->SetHost(nullptr);
    if (auto* grid = FeatureScreen<GuiExpeditionRewardScreen>(main, nullptr))
        grid->SetHost(nullptr);
}

bool ExpeditionScreensPart::OpenExpedition(GuiGameMain& main, I_Expedition& expedition,
                                           std::function<void()> closed)
{
    auto* screen = main.OpenScreen<GuiExpeditionScreen>(true);
    // On this path closed is dropped without being called, so the caller has to act on the false
    // itself.
    if (screen == nullptr)
        return false;
    screen->SetData(expedition, std::move(closed));
    return true;
}

bool ExpeditionScreensPart::OpenSent(GuiGameMain& main, I_Expedition& expedition)
{
    auto* popup = main.OpenScreen<GuiExpeditionStartedPopup>(true);
    if (popup == nullptr)
        return false;
    popup->SetData(expedition);
    return true;
}

} // namespace Ostrel::Game
