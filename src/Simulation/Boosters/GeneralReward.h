#pragma once

#include "Simulation/Settings/Sprite.h"

#include <cstdint>
#include <memory>
#include <utility>

class SimPort;

namespace Ostrel::Game
{

class GeneralRewardDefinition;
class IRewardHost;

// Everything the game gives the player is one of eight reward kinds (RewardKinds.h), made from a
// designer's definition by Create. A reward fixes its amount from the economy at the moment it is
// made and carries what its card shows: a picture, a title and a description text id. The kinds
// have no behaviour of their own: granting, multiplying and refreshing them is
// GeneralRewardHelper's, which tells them apart by class in one fixed order (RewardMultiplier,
// RewardArtifact, RewardBooster, RewardCurrencyPort, RewardCurrencyWorld, RewardCurrency,
// RewardBlueprint, RewardFame). A reward belongs to the list of the feature that made it.
class GeneralReward
{
public:
    virtual ~GeneralReward() = default;
    GeneralReward(const GeneralReward&) = delete;
    GeneralReward& operator=(const GeneralReward&) = delete;

    // The card's picture ("" for none), title and description text ids.
    const Sprite& Icon() const { return m_Icon; }
    void SetIcon(Sprite icon) { m_Icon = std::move(icon); }
    int32_t NameTextID() const { return m_NameTextID; }
    void SetNameTextID(int32_t id) { m_NameTextID = id; }
    int32_t DescriptionTextID() const { return m_DescriptionTextID; }
    void SetDescriptionTextID(int32_t id) { m_DescriptionTextID = id; }

    // The reward of the first kind the definition sets, in this order (not the field order, and
    // whether the definition is valid is not asked): a positive Multiplier; a Booster id (a new,
    // inactive booster of those settings; nullptr, logged, when the id names none); PortProduction
    // (coins worth that many seconds of the town's income, port may be null: zero); WorldProduction
    // (of the best town's); a positive Currency amount (its kind as authored); BlueprintParts (of
    // BlueprintID, or of the default ship when it is empty); an ArtifactLevel of 0 or more (an
    // artifact generated for any unit kind at that rank, not registered; nullptr, logged, when no
    // artifact can be made); Fame (scaled by the player's prestige rank). nullptr when none is set.
    static std::unique_ptr<GeneralReward> Create(const GeneralRewardDefinition& definition, SimPort* port,
                                                 const IRewardHost& host);

protected:
    GeneralReward(Sprite icon, int32_t nameTextID, int32_t descriptionTextID)
        : m_Icon(std::move(icon)), m_NameTextID(nameTextID), m_DescriptionTextID(descriptionTextID)
    {
    }

private:
    Sprite m_Icon;
    int32_t m_NameTextID;
    int32_t m_DescriptionTextID;
};

} // namespace Ostrel::Game
