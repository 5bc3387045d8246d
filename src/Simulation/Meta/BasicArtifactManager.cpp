/*
 * Tracks artifacts in two lists: all those registered, and the subset that sits on no unit.
 * Registering adds to both, Assign moves an artifact and its booster from the free list onto a
 * unit, and Remove brings them back. Changes to these lists must keep every free artifact
 * registered as well.
 */
#include "Simulation/Meta/BasicArtifactManager.h"

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Units/SimUnit.h"

#include <algorithm>

namespace Ostrel::Game
{

void BasicArtifactManager::RemoveAll(SimUnit& unit)
{
    for (int32_t slot = 0; slot < unit.ArtifactSlots(); ++slot)
    {
        if (IArtifact* artifact = unit.GetArtifact(slot))
            Remove(artifact, unit);
    }
}

IArtifact* BasicArtifactManager::GenerateArtifacts(SimPort*, bool, AssignmentType, int32_t, bool,
                                                   std::vector<IArtifact*>&, int32_t, int32_t)
{
    return nullptr;
}

void BasicArtifactManager::DestroyFreeArtifact(IArtifact& artifact)
{
    // The erase count doubles as the test for being free: an artifact on a unit is not in this
    // list, so the count is 0 and it stays registered.
    if (std::erase(m_AvailableArtifacts, &artifact) > 0)
        std::erase(m_Registered, &artifact);
}

IArtifact* BasicArtifactManager::RegisterNewArtifact(IArtifact* artifact)
{
    // A repeated registration adds and saves nothing, but still returns the same pointer.
    if (artifact != nullptr && !IsRegistered(artifact))
    {
        m_Registered.push_back(artifact);
        m_AvailableArtifacts.push_back(artifact);
        SaveArtifact(*artifact);
    }
    return artifact;
}

bool BasicArtifactManager::Assign(IArtifact* artifact, SimPort&, SimUnit& unit, int32_t slot)
{
    // IsRegistered also rejects null, so it must come before the dereference in FindArtifactSlot.
    // With 3 slots, slots 0 to 2 pass and 3 is refused.
    if (!IsRegistered(artifact) || unit.Captain() == nullptr || slot < 0 || slot >= unit.ArtifactSlots() ||
        unit.FindArtifactSlot(*artifact, true) >= 0)
        return false;
    unit.AddArtifact(*artifact, slot, true);
    if (Booster* booster = artifact->Booster())
        unit.AddBooster(*booster, slot, true);
    std::erase(m_AvailableArtifacts, artifact);
    SaveArtifact(*artifact);
    return true;
}

bool BasicArtifactManager::Remove(IArtifact* artifact, SimUnit& unit)
{
    if (artifact == nullptr)
        return false;
    unit.RemoveArtifact(*artifact, true);
    if (Booster* booster = artifact->Booster())
        unit.RemoveBooster(*booster);
    // The search prevents a duplicate entry when the artifact was already free. An unregistered
    // artifact is taken off the unit but does not join the free list.
    if (IsRegistered(artifact) && std::find(m_AvailableArtifacts.begin(), m_AvailableArtifacts.end(),
                                            artifact) == m_AvailableArtifacts.end())
        m_AvailableArtifacts.push_back(artifact);
    SaveArtifact(*artifact);
    return true;
}

void BasicArtifactManager::SaveArtifact(IArtifact& artifact)
{
    GameServices::SaveArtifact(artifact);
}

bool BasicArtifactManager::IsRegistered(const IArtifact* artifact) const
{
    return artifact != nullptr &&
           std::find(m_Registered.begin(), m_Registered.end(), artifact) != m_Registered.end();
}

} // namespace Ostrel::Game
