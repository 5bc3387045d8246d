/*
 * Turns text ids, numbers and rewards into the short texts the expedition screens show, and keeps
 * no state of its own.
 */
#include "Features/Expeditions/ExpeditionsGui.h"

#include "Features/Expeditions/ExpeditionsTextIds.h"
#include "Simulation/Boosters/RewardKinds.h"
#include "Simulation/Services/Equipment.h"
#include "Utils/DateTimeLocalization.h"
#include "Utils/TextDatabase.h"

namespace Ostrel::Game::ExpeditionsGui
{

std::string Format(int32_t textId, std::string_view value)
{
    std::string text = Shared::TextDatabase::Localize(textId);
    // A text without the placeholder comes back unchanged, with the value left out.
    const size_t at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

std::string Times(int64_t value)
{
    return std::to_string(value) + "x";
}

std::string ShortTime(double seconds)
{
    return Shared::DateTimeLocalization::ToTimeString(seconds, true);
}

int32_t MultiplierOf(const GeneralReward* reward)
{
    // The cast yields null for a null reward as well, so that case also ends in 0.
    const auto* multiplier = dynamic_cast<const RewardMultiplier*>(reward);
    return multiplier != nullptr ? multiplier->Value() : 0;
}

std::string RankText(const GeneralReward* reward)
{
    const auto* artifact = dynamic_cast<const RewardArtifact*>(reward);
    if (artifact == nullptr || artifact->Artifact() == nullptr)
        return {};
    // Ranks count from zero inside and from one on screen: Rank() 1 reads as 2.
    return Format(ExpeditionsTextIds::Rank, std::to_string(artifact->Artifact()->Rank() + 1));
}

} // namespace Ostrel::Game::ExpeditionsGui
