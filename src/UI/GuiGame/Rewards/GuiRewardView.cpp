#include "UI/GuiGame/Rewards/GuiRewardView.h"

#include "Simulation/Boosters/RewardKinds.h"
#include "UI/GuiGame/GuiFlyovers.h"
#include "UI/GuiGame/GuiGameMain.h"
#include "User/RewardService.h"
#include "engine/Gui/Image.h"

namespace Ostrel::Game
{

namespace
{
GuiRewardView OfDefinition(const GeneralRewardDefinition& d)
{
    GuiRewardView view;
    if (d.PortProduction > 0.0f || d.WorldProduction > 0.0f)
        return view;
    if (d.Currency.Type() != E_Currency::Invalid && !d.Currency.Amount().IsZero())
    {
        view.kind = GuiRewardView::Kind::Currency;
        view.currency = d.Currency;
    }
    else if (d.BlueprintParts > 0)
    {
        view.kind = GuiRewardView::Kind::Blueprint;
        view.count = d.BlueprintParts;
    }
    else if (d.ArtifactLevel < 0 && d.Fame > 0)
    {
        view.kind = GuiRewardView::Kind::Fame;
        view.count = d.Fame;
    }
    return view;
}
} // namespace

GuiRewardView GuiRewardView::Of(const GeneralReward* reward)
{
    GuiRewardView view;
    if (const auto* currency = dynamic_cast<const RewardCurrency*>(reward))
    {
        view.kind = Kind::Currency;
        view.currency = currency->Currency();
        view.production = dynamic_cast<const RewardCurrencyPort*>(reward) != nullptr ||
                          dynamic_cast<const RewardCurrencyWorld*>(reward) != nullptr;
    }
    else if (const auto* booster = dynamic_cast<const RewardBooster*>(reward))
    {
        view.kind = Kind::Booster;
        view.booster = booster;
        view.count = booster->Count();
    }
    else if (const auto* artifact = dynamic_cast<const RewardArtifact*>(reward))
    {
        view.kind = Kind::Artifact;
        view.artifact = artifact;
        view.count = artifact->Count();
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
    else if (const auto* defined = dynamic_cast<const DefinedReward*>(reward))
    {
        view = OfDefinition(defined->Definition());
    }
    return view;
}

void ShowRewardPicture(Engine::Image* image, std::string_view art)
{
    if (image == nullptr)
        return;
    image->SetSpritePath(art);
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
    flyovers->GenerateMulti(type, from, {70.0f, 20.0f}, 1.0f, count, 0.04f, true);
}

} // namespace Ostrel::Game
