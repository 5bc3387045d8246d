/*
 * Creates the concrete booster widgets and returns them as port interfaces owned by the caller.
 * The ads object is a function static, created on the first request for a help and kept until the
 * program ends, which meets the requirement that it outlive every help using it.
 */
#include "Features/Boosters/BoostersPart.h"

#include "Features/Boosters/BoostersOfferWidget.h"
#include "Features/Boosters/BoostersPanelWidget.h"

namespace Ostrel::Game
{

std::unique_ptr<IManualBoostersPanel> BoostersPart::MakeManualBoosters(Engine::Transform& parent,
                                                                       Engine::Vector2 position)
{
    return std::make_unique<::SceneUI::ManualBoostersPanel>(parent, position);
}

std::unique_ptr<LowProductionHelp>
BoostersPart::MakeLowProductionHelp(Engine::Transform& parent, const IPortHost::LowProductionHelpSetup& setup)
{
    // The game's rewarded ads, shared by every offer.
    static ::SceneUI::BoostersAds ads;
    using Help = ::SceneUI::LowProductionOfferHelp;
    // setup.Stable selects only the bubble's words here: id 20208012 when true, 20208011 when
    // false.
    return std::make_unique<Help>(parent, setup, setup.Stable ? Help::STABLE_HINT_ID : Help::FARM_HINT_ID,
                                  ads);
}

} // namespace Ostrel::Game
