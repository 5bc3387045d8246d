/*
 * Sorts a reward into a plain view by its runtime type, and holds the picture and flyover helpers
 * that the reward and unlock screens share. The helpers accept a missing image or main GUI and
 * then do nothing.
 */
#include "UI/GuiGame/Rewards/GuiRewardView.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

GuiRewardView GuiRewardView::Of(const GeneralReward* reward)
{
    GuiRewardView view;
    view.reward = reward;
    // The first cast that fits decides the kind. A null reward fails every cast, since
    // dynamic_cast of null gives null, and keeps Kind::None.
    if (const auto* multiplier = dynamic_cast<const RewardMultiplier*>(reward))
    {
        view.kind = Kind::Multiplier;
        view.count = multiplier->Value();
    }
    else if (const auto* artifact = dynamic_cast<const RewardArtifact*>(reward))
    {
        view.kind = Kind::Artifact;
        view.artifact = artifact;
        view.count = artifact->Count();
    }
    else if (const auto* booster = dynamic_cast<const RewardBooster*>(reward))
    {
        view.kind = Kind::Booster;
        view.booster = booster;
        view.count = booster->Count();
    }
    else if (const auto* currency = dynamic_cast<const RewardCurrency*>(reward))
    {
        view.kind = Kind::Currency;
        view.currency = currency->Currency();
        // Production is a flag on the currency kind, found by a second cast of the same object.
        // The amount is in currency; count stays 0 here.
        view.production = dynamic_cast<const RewardCurrencyProduction*>(reward) != nullptr;
    }
    else if (const auto* blueprint = dynamic_cast<const RewardBlueprint*>(reward))
    {
        view.kind = Kind::Blueprint;
        view.count = blueprint->Count();
    }
    else if (const auto* fame = dynamic_cast<const RewardFame*>(reward))
    {
        view.kind = Kind::Fame;
        view.count = fame->Value();
    }
    return view;
}

void ShowRewardPicture(Engine::Image* image, std::string_view art)
{
    if (image == nullptr)
        return;
    image->SetSpritePath(art);
    // Set both ways, so an image switched off for a missing picture comes back when a later path
    // loads.
    image->SetEnabled(image->GetSprite() != nullptr);
}

void StartRewardFlyovers(E_Currency currency, Engine::Transform& from, int32_t count)
{
    GuiGameMain* main = GuiGameMain::Instance();
    GuiFlyovers* flyovers = main != nullptr ? main->Flyovers() : nullptr;
    if (flyovers == nullptr || count <= 0)
        return;
    const GuiFlyovers::EType type = currency == E_Currency::Soft   ? GuiFlyovers::EType::SoftCurrency
                                    : currency == E_Currency::Coal ? GuiFlyovers::EType::MultiCoalCurrency
                                                                   : GuiFlyovers::EType::HardCurrency;
    // The starts are staggered: with a count of 10 the last one leaves 9 x 0.04 = 0.36 s after the
    // first.
    flyovers->GenerateMulti(type, from, {70.0f, 20.0f}, 1.0f, count, 0.04f, true);
}

} // namespace Ostrel::Game
