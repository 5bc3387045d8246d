/*
 * Works out a captain's price, unlock level, name and portrait once in the constructor, and later
 * switches it between being on a unit and being free. The price comes straight from the settings
 * or, through PriceFromUpgrade, from the simulated upgrade cost of the port's setup for the tier.
 * Price() looks at the blackboard on each call, so its answer can differ from the stored m_Price.
 */
#include "Features/Captains/Captain.h"

#include "Simulation/Services/GameBlackBoard.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Settings/GenericSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/SimUtils.h"
#include "Simulation/Units/SimUnit.h"

#include <algorithm>

namespace Ostrel::Game
{

Captain::Captain(const CaptainSettings& settings, PortSettings& portSettings, int32_t townTier,
                 const SimUnit* unit, int32_t assignmentIndex)
    : m_ID(assignmentIndex), m_UnlockLevel(settings.UnlockLevel), m_AssignmentIndex(assignmentIndex),
      m_Settings(&settings)
{
    m_TmpArtifacts.reserve(TMP_ARTIFACTS_CAPACITY);
    if (!settings.BuyPriceExclusive.Amount().IsZero())
        m_Price = settings.BuyPriceExclusive;
    else
    {
        // The unit's own index wins when there is a unit; assignmentIndex only stands in for it.
        const int32_t dockIndex = unit != nullptr ? unit->UnitIndex() : assignmentIndex;
        m_Price = PriceFromUpgrade(settings, portSettings, townTier, dockIndex);
        if (settings.Assigment == AssignmentType::Dock)
        {
            // The integer division comes first, so docks rise in groups: with a step of 2 and an
            // increment of 5, docks 0 and 1 add 0, docks 2 and 3 add 5.
            const GenericSettings& generic = GenericSettingsAccess::Current();
            // A step of 0 would divide by zero: the unlock level then stays as it is on every dock.
            if (generic.DockCaptainUnlockStep > 0)
                m_UnlockLevel +=
                    dockIndex / generic.DockCaptainUnlockStep * generic.DockCaptainUnlockIncrement;
        }
    }
    GenerateNameAndImage(assignmentIndex);
}

Currency Captain::PriceFromUpgrade(const CaptainSettings& settings, PortSettings& portSettings,
                                   int32_t townTier, int32_t dockIndex)
{
    const PortSettings::Unlocks& unlocks = portSettings.UnlockSettings;
    std::shared_ptr<::ProductionSetup> setup;
    switch (settings.Assigment)
    {
    case AssignmentType::Production:
        if ((setup = portSettings.ProductionSetup(townTier)))
            return SimUtils::ComputeProductionSimData(*setup, unlocks.FarmCaptainBuyPriceFromUpgrade)
                .NextLevelCost;
        break;
    case AssignmentType::Stable:
        if ((setup = portSettings.StableSetup(townTier)))
            return SimUtils::ComputeStableSimData(*setup, unlocks.StableCaptainBuyPriceFromUpgrade, 1)
                .NextLevelCost;
        break;
    case AssignmentType::Dock:
        if ((setup = portSettings.DocksSetup(townTier)))
            return SimUtils::ComputeDockSimData(*setup, unlocks.DockCaptainBuyPriceFromUpgrade, dockIndex)
                .NextLevelCost;
        break;
    case AssignmentType::All:
        break;
    }
    // Reached for All, and for a kind whose setup is null at this tier.
    return Currency::Invalid();
}

Currency Captain::Price() const
{
    if (GameServices::BlackBoard().CaptainBuyForFree() && Slots() == 1)
        return Currency(E_Currency::Invalid, LargeNumber::ZERO);
    return m_Price;
}

void Captain::Assign(int32_t assignmentIndex)
{
    if (assignmentIndex < 0)
    {
        m_AssignmentIndex = -1;
        m_State = Status::HIRED;
        return;
    }
    m_AssignmentIndex = assignmentIndex;
    m_State = Status::ASSIGNED;
}

void Captain::GenerateNameAndImage(int32_t index)
{
    const std::vector<CaptainSettings::UIInfo>& variants = m_Settings->Variants;
    if (variants.empty())
        return;
    const int32_t count = static_cast<int32_t>(variants.size());
    // The second modulo keeps a negative index in range: with 3 variants, -1 gives (-1 + 3) % 3 =
    // 2, and 7 gives 1.
    const CaptainSettings::UIInfo& look = variants[static_cast<size_t>(((index % count) + count) % count)];
    m_CaptainSprite = look.Image;
    // The name follows the unwrapped index: from 100 to 104, index 2 gives 102 and index 9 stays
    // at 104.
    m_Name = std::min(look.NameIdStart + index, look.NameIdEnd);
}

} // namespace Ostrel::Game
