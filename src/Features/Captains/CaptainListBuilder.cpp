/*
 * Fills and sorts the two pick lists for one unit, reading the port and the unit without changing
 * either. Captains() and Artifacts() each gather candidates into a member vector, weigh them with
 * the matching Weight() and return a reference to that vector. The next call of the same method
 * clears and refills it, so a caller that needs the old content must copy it first.
 */
#include "Features/Captains/CaptainListBuilder.h"

#include "Features/Captains/Captain.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Units/SimUnit.h"
#include "Simulation/Units/UnitAssignment.h"

#include <algorithm>

namespace Ostrel::Game
{
namespace
{
constexpr int32_t NULL_WEIGHT = -100;

// An artifact without settings suits no unit; one assigned to All suits every kind.
bool Suits(const IArtifact& artifact, const SimUnit& unit)
{
    const ArtifactSettings* settings = artifact.Settings();
    return settings != nullptr &&
           (settings->Assignment == AssignmentType::All || settings->Assignment == UnitAssignment(unit));
}

// The slot of the unit holding this very artifact, or -1.
int32_t SlotOf(const IArtifact* artifact, const SimUnit& unit)
{
    for (int32_t slot = 0; artifact != nullptr && slot < unit.ArtifactSlots(); ++slot)
    {
        if (unit.GetArtifact(slot) == artifact)
            return slot;
    }
    return -1;
}

// The unit holds an artifact of this type in some slot.
bool HoldsType(const SimUnit& unit, const ArtifactSettings* settings)
{
    return unit.FindArtifactSlot(settings, -1) >= 0;
}

// The comparison must stay strict, as std::sort requires. Entries of equal weight come out in no
// guaranteed order.
template <typename T, typename Weigh>
void SortByWeight(std::vector<T*>& list, Weigh weigh)
{
    std::sort(list.begin(), list.end(), [&weigh](const T* a, const T* b) { return weigh(a) > weigh(b); });
}
} // namespace

CaptainListBuilder::CaptainListBuilder()
{
    m_TmpCaptains.reserve(CAPTAINS_CAPACITY);
    m_TmpArtifacts.reserve(ARTIFACTS_CAPACITY);
}

int32_t CaptainListBuilder::Weight(const IPortCaptain* captain, const SimUnit& unit)
{
    const auto* own = dynamic_cast<const Captain*>(captain);
    if (own == nullptr)
        return NULL_WEIGHT;
    // An unlocked, hired captain with two slots weighs 1000 + 260 + 2 = 1262. One to hire for 30
    // gems with one slot weighs 1000 + 130 + 70 + 1 = 1201, and a gem price above 100 lowers the
    // weight further.
    int32_t weight = unit.Level() >= own->UnlockLevel() ? 1000 : 0;
    switch (own->State())
    {
    case Captain::Status::ASSIGNED:
        weight += 500;
        break;
    case Captain::Status::HIRED:
        weight += 260;
        break;
    case Captain::Status::WAITING_FOR_HIRE:
        weight += 130;
        weight += own->Price().Type() == E_Currency::Hard ? 100 - own->Price().Amount().ToInteger() : 120;
        break;
    }
    return weight + own->Slots();
}

int32_t CaptainListBuilder::Weight(const IArtifact* artifact, int32_t slot, const SimUnit& unit)
{
    if (artifact == nullptr)
        return NULL_WEIGHT;
    // The bonuses below add at most 2100, less than one rank step of 10000, so rank decides first:
    // a free rank 3 artifact (40100) precedes a rank 2 one in the chosen slot (at most 32100).
    int32_t weight = artifact->Rank() * 10000 + 10000;
    const int32_t at = SlotOf(artifact, unit);
    if (at >= 0)
        weight += at == slot ? 2000 : 1000;
    if (!artifact->IsAssigned())
        weight += 100;
    return weight;
}

const std::vector<IPortCaptain*>& CaptainListBuilder::Captains(const SimPort& port, const SimUnit& unit,
                                                               bool freeOnly)
{
    m_TmpCaptains.clear();
    if (const auto* available = port.AvailableCaptains(unit))
        m_TmpCaptains.insert(m_TmpCaptains.end(), available->begin(), available->end());
    const auto* current = dynamic_cast<const Captain*>(unit.Captain());
    if (const auto* toBuy = port.CaptainsToBuy(unit))
    {
        for (IPortCaptain* captain : *toBuy)
        {
            const auto* own = dynamic_cast<const Captain*>(captain);
            // IsEqual compares the settings object, so the offer is skipped even when it was built
            // for another dock than the current captain.
            if (own == nullptr || (current != nullptr && own->IsEqual(*current)))
                continue;
            if (!freeOnly || own->Price().Amount().IsZero())
                m_TmpCaptains.push_back(captain);
        }
    }
    // The unit's own captain is added whatever freeOnly says. The cast goes across from ICaptain
    // to IPortCaptain and gives null when there is no captain.
    if (auto* mine = dynamic_cast<IPortCaptain*>(unit.Captain()))
        m_TmpCaptains.push_back(mine);
    SortByWeight(m_TmpCaptains, [&unit](const IPortCaptain* captain) { return Weight(captain, unit); });
    return m_TmpCaptains;
}

const std::vector<IArtifact*>& CaptainListBuilder::Artifacts(const SimPort& port, const SimUnit& unit,
                                                             int32_t slot, float& focusPos)
{
    m_TmpArtifacts.clear();
    for (int32_t s = 0; s < unit.ArtifactSlots(); ++s)
    {
        if (IArtifact* held = unit.GetArtifact(s))
            m_TmpArtifacts.push_back(held);
    }
    const IArtifact* inSlot = unit.GetArtifact(slot);
    for (IArtifact* stack : port.AvailableArtifacts())
    {
        if (stack == nullptr || !Suits(*stack, unit))
            continue;
        // A stack of the type already in the chosen slot is let through here, because HoldsType
        // would reject it. Types held only in other slots stay out.
        const bool sameType = inSlot != nullptr && stack->Settings() == inSlot->Settings();
        if (sameType || !HoldsType(unit, stack->Settings()))
            m_TmpArtifacts.push_back(stack);
    }
    SortByWeight(m_TmpArtifacts,
                 [slot, &unit](const IArtifact* artifact) { return Weight(artifact, slot, unit); });
    focusPos = 1.0f;
    if (!m_TmpArtifacts.empty())
    {
        const auto found = std::find(m_TmpArtifacts.begin(), m_TmpArtifacts.end(), inSlot);
        const size_t index = found != m_TmpArtifacts.end() ? size_t(found - m_TmpArtifacts.begin()) : 0;
        // With 4 entries, index 0 gives 1, index 1 gives 0.75 and index 3 gives 0.25, so the
        // result stays above 0. An empty slot, or an artifact not found, counts as index 0.
        focusPos = 1.0f - float(index) / float(m_TmpArtifacts.size());
    }
    return m_TmpArtifacts;
}

} // namespace Ostrel::Game
