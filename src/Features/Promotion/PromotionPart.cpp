/*
 * Hooks the promotion screen and the gift popup into the main GUI and opens them on request.
 * Install registers a builder for each and gives the promotion screen its host, Uninstall takes
 * that host away, and Make packs the two steps into a game part. The open calls hand over data
 * only once the screen is open.
 */
#include "Features/Promotion/PromotionPart.h"

#include "Features/Promotion/GuiExclusiveShipGiftPopup.h"
#include "Features/Promotion/GuiPromoteCityScreen.h"
#include "Features/Promotion/PromotionBuilders.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "UI/GuiGame/Widgets/GuiFeatureScreens.h"
#include "UI/GuiGame/Widgets/GuiScreensPart.h"

namespace Ostrel::Game
{

void PromotionPart::Install(GuiGameMain& main, IPromotionHost& host)
{
    if (auto* screen = FeatureScreen(main, &PromotionBuilders::BuildPromoteCityScreen))
        screen->SetHost(&host);
    FeatureScreen(main, &PromotionBuilders::BuildExclusiveShipGiftPopup);
}

void PromotionPart::Uninstall(GuiGameMain& main)
{
    // With nullptr in place of a builder this asks for the screen without offering a way to build
    // it.
    if (auto* screen = FeatureScreen<GuiPromoteCityScreen>(main, nullptr))
        screen->SetHost(nullptr);
}

std::unique_ptr<IGamePart> PromotionPart::Make(std::unique_ptr<IPromotionHost> host)
{
    // A lambda holding a unique_ptr could not be copied; the shared_ptr can, and it keeps the host
    // alive as long as the lambda.
    std::shared_ptr<IPromotionHost> kept(std::move(host));
    return std::make_unique<GuiScreensPart>(
        [kept](GuiGameMain& main)
        {
            if (kept)
                Install(main, *kept);
        },
        &Uninstall);
}

bool PromotionPart::OpenPromotion(Town& town)
{
    GuiGameMain* main = GuiGameMain::Instance();
    auto* screen = main != nullptr ? main->OpenScreen<GuiPromoteCityScreen>(true) : nullptr;
    if (screen == nullptr)
        return false;
    screen->SetData(town);
    return true;
}

bool PromotionPart::PresentShipGift(GuiGame& gui, ShipSettings& gift, int32_t forcedName, GiftClaimed claimed)
{
    auto* popup = gui.OpenScreen<GuiExclusiveShipGiftPopup>(false);
    if (popup == nullptr)
        return false;
    popup->SetData(gift, std::move(claimed), forcedName);
    return true;
}

} // namespace Ostrel::Game
