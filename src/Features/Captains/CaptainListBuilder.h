#pragma once

#include <cstdint>
#include <vector>

class SimPort;
class SimUnit;

namespace Ostrel::Game
{

class IArtifact;
class IPortCaptain;

// The captain screen's two pick lists without their widgets: a unit's captains (hired and free of
// its kind, those to hire, its own) and the artifacts for one of its slots, each sorted by a fixed
// weight, highest first.
class CaptainListBuilder
{
public:
    static constexpr int32_t CAPTAINS_CAPACITY = 40;
    static constexpr int32_t SLOTS = 3;
    static constexpr int32_t ARTIFACTS_CAPACITY = 20;

    CaptainListBuilder();

    // The hired free captains of the unit's kind, the unit's captains to hire (without the look of
    // its current captain; only free ones while freeOnly), then its current captain; by weight.
    const std::vector<IPortCaptain*>& Captains(const SimPort& port, const SimUnit& unit, bool freeOnly);
    // The unit's artifacts in every slot, then the inventory's stacks that suit the unit and either
    // share the type of the slot's artifact or have a type the unit holds in no slot; by weight.
    // focusPos: where the list scrolls to show the slot's artifact (1 at the start).
    const std::vector<IArtifact*>& Artifacts(const SimPort& port, const SimUnit& unit, int32_t slot,
                                             float& focusPos);

    // Higher first: unlocked for the unit +1000; assigned +500, hired +260, to hire +130 and then
    // +100 less a gem price, else +120; plus the captain's slots. null -100.
    static int32_t Weight(const IPortCaptain* captain, const SimUnit& unit);
    // rank x 10000 + 10000; on this unit +1000 (+2000 in the chosen slot); free +100. null -100.
    static int32_t Weight(const IArtifact* artifact, int32_t slot, const SimUnit& unit);

private:
    std::vector<IPortCaptain*> m_TmpCaptains;
    std::vector<IArtifact*> m_TmpArtifacts;
};

} // namespace Ostrel::Game
