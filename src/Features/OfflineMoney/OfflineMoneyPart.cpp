/*
 * Hands the two builders to the main GUI and later opens the screens through it. Install does the
 * registering and Make wraps it as a game part; the other calls look up the running main GUI each
 * time and return false when there is none.
 */
#include "Features/OfflineMoney/OfflineMoneyPart.h"

#include "Features/OfflineMoney/GuiOfflineMoneyScreen.h"
#include "Features/OfflineMoney/GuiOfflineMoneyTutorialScreen.h"
#include "Features/OfflineMoney/OfflineMoneyBuilders.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "UI/GuiGame/Widgets/GuiScreensPart.h"

namespace Ostrel::Game
{

void OfflineMoneyPart::Install(GuiGameMain& main)
{
    FeatureScreen(main, &OfflineMoneyBuilders::BuildOfflineMoneyScreen);
    FeatureScreen(main, &OfflineMoneyBuilders::BuildOfflineMoneyTutorialScreen);
}

std::unique_ptr<IGamePart> OfflineMoneyPart::Make()
{
    return std::make_unique<GuiScreensPart>(&Install, [](GuiGameMain&) {});
}

bool OfflineMoneyPart::HasScreen()
{
    GuiGameMain* main = GuiGameMain::Instance();
    // No builder is passed here, so this asks for the screen without offering a way to build it.
    return main != nullptr && FeatureScreen<GuiOfflineMoneyScreen>(*main, nullptr) != nullptr;
}

bool OfflineMoneyPart::Open(const Offer& offer)
{
    GuiGameMain* main = GuiGameMain::Instance();
    // The port is checked before opening because SetData takes it by reference, and a refused
    // offer must leave nothing on the screen.
    if (main == nullptr || offer.Port == nullptr)
        return false;
    auto* screen = main->OpenScreen<GuiOfflineMoneyScreen>(true);
    if (screen == nullptr)
        return false;
    screen->SetData(*offer.Port, offer.OfflineTime, offer.MaxOfflineTime, offer.ShowAdOption,
                    offer.IsBonusAfterGameStart);
    return true;
}

bool OfflineMoneyPart::OpenTutorial()
{
    GuiGameMain* main = GuiGameMain::Instance();
    return main != nullptr && main->OpenScreen<GuiOfflineMoneyTutorialScreen>(true) != nullptr;
}

} // namespace Ostrel::Game
