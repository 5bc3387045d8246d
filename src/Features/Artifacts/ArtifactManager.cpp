#include "Features/Artifacts/ArtifactManager.h"

#include "Shared/Log.h"
#include "Simulation/Data/DataArtifact.h"
#include "Simulation/Data/DataWorld.h"
#include "Simulation/Port/BoosterManager.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Units/SimUnit.h"
#include "Simulation/Units/UnitAssignment.h"

#include <algorithm>
#include <string>

namespace Ostrel::Game
{
namespace
{
template <typename T>
void RemoveUnordered(std::vector<T>& list, size_t index)
{
    list[index] = std::move(list.back());
    list.pop_back();
}
} // namespace

ArtifactManager::ArtifactManager(DataWorld& data) : ArtifactManager(data, ArtifactMerge::Sources::Defaults())
{
}

ArtifactManager::ArtifactManager(DataWorld& data, ArtifactMerge::Sources mergeSources)
    : m_DataWorld(data), m_Merge(std::make_unique<ArtifactMerge>(data, *this, std::move(mergeSources)))
{
    m_AvailableArtifacts.reserve(CAPACITY);
    m_Tmp.reserve(CAPACITY);
}

ArtifactManager::~ArtifactManager() = default;

int32_t ArtifactManager::GenerateInstanceId()
{
    return m_DataWorld.ArtifactInstanceId++;
}

Artifact* ArtifactManager::Own(IArtifact* artifact) const
{
    return dynamic_cast<Artifact*>(artifact);
}

Artifact* ArtifactManager::Make(const ArtifactSettings& settings, int32_t id, int32_t rank, int32_t count)
{
    if (rank < 0 || static_cast<size_t>(rank) >= settings.BoosterSetups.size())
        return nullptr;
    const GameSettings* game = GameSettings::Instance();
    const BoosterSettings* booster =
        game != nullptr && game->Boosters ? game->Boosters->Get(settings.Booster) : nullptr;
    if (booster == nullptr)
        return nullptr;
    const ArtifactSettings::BoosterSetup& setup = settings.BoosterSetups[static_cast<size_t>(rank)];
    auto made = std::make_unique<Artifact>(settings, id < 0 ? GenerateInstanceId() : id, rank,
                                           BoosterManager::CreateBooster(*booster, settings.GetSprite(rank),
                                                                         setup.BoosterValue, setup.Duration,
                                                                         setup.Cooldown),
                                           count);
    return m_Owned.emplace_back(std::move(made)).get();
}

IArtifact* ArtifactManager::CreateArtifact(const Shared::SettingsID& artifactId, int32_t instanceId,
                                           int32_t count, int32_t rank)
{
    const GameSettings* game = GameSettings::Instance();
    const ArtifactSettings* settings =
        game != nullptr && game->Artifacts ? game->Artifacts->Get(artifactId) : nullptr;
    Artifact* artifact = settings != nullptr ? Make(*settings, instanceId, rank, count) : nullptr;
    if (artifact == nullptr)
        Shared::Log::ErrorAlways("ArtifactManager: no artifact '" + artifactId.ToString() + "' of rank " +
                                 std::to_string(rank) + " can be made");
    return artifact;
}

IArtifact* ArtifactManager::RegisterNewArtifact(IArtifact* artifact)
{
    Artifact* own = Own(artifact);
    if (own == nullptr || own->IsRegistered())
        return artifact;
    return SetAsAvailable_AndSave(*own, false);
}

Artifact* ArtifactManager::SetAsAvailable_AndSave(Artifact& artifact, bool isLoadingOperation)
{
    const int32_t index = GetIndex(artifact);
    if (index < 0)
    {
        m_AvailableArtifacts.push_back(&artifact);
        artifact.Register();
        if (!isLoadingOperation)
            SaveArtifact(artifact);
        return &artifact;
    }
    auto* stack = static_cast<Artifact*>(m_AvailableArtifacts[static_cast<size_t>(index)]);
    stack->AddCount(artifact.Count());
    UpdateSaveDataAfterArtifactFuse(*stack, artifact);
    artifact.RemoveCount(artifact.Count());
    return stack;
}

int32_t ArtifactManager::GetIndex(const Artifact& artifact) const
{
    for (size_t i = 0; i < m_AvailableArtifacts.size(); ++i)
    {
        if (artifact.IsSameTypeAndRank(static_cast<const Artifact*>(m_AvailableArtifacts[i])))
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool ArtifactManager::Assign(IArtifact* artifact, SimPort& port, SimUnit& unit, int32_t slot)
{
    return Assign(artifact, port, unit, slot, true);
}

bool ArtifactManager::Assign(IArtifact* artifact, SimPort& port, SimUnit& unit, int32_t slot, bool saveData)
{
    Artifact* own = Own(artifact);
    if (own == nullptr || !own->IsRegistered() || unit.Captain() == nullptr || slot < 0 ||
        slot >= unit.ArtifactSlots() || unit.FindArtifactSlot(own->Settings(), own->Rank()) >= 0)
        return false;
    if (IArtifact* old = unit.GetArtifact(slot))
        Remove(old, unit, saveData);
    Artifact* placed = PieceToPlace(*own, saveData);
    if (placed == nullptr)
        return false;
    placed->Assign(port.ID(), slot, UnitAssignment(unit), unit.UnitIndex());
    unit.AddArtifact(*placed, slot, saveData);
    unit.AddBooster(*placed->Booster(), slot, saveData);
    if (saveData)
        SaveArtifact(*placed);
    return true;
}

Artifact* ArtifactManager::PieceToPlace(Artifact& artifact, bool saveData)
{
    // A loaded artifact on its way back to its slot is outside the inventory: it is placed itself,
    // also when a free stack of its type and rank was loaded before it.
    const bool inInventory = std::find(m_AvailableArtifacts.begin(), m_AvailableArtifacts.end(), &artifact) !=
                             m_AvailableArtifacts.end();
    if (!inInventory && artifact.Count() > 0 && !artifact.IsAssigned())
        return &artifact;
    // Otherwise one piece of the stack of that type and rank, whichever object was handed in (an
    // object the stack absorbed, or one on a unit, is never placed itself).
    const int32_t index = GetIndex(artifact);
    if (index < 0)
        return nullptr;
    auto* stack = static_cast<Artifact*>(m_AvailableArtifacts[static_cast<size_t>(index)]);
    if (stack->Count() <= 1)
    {
        RemoveUnordered(m_AvailableArtifacts, static_cast<size_t>(index));
        return stack;
    }
    Artifact* piece = Make(*stack->Settings(), -1, stack->Rank(), 1);
    if (piece == nullptr)
        return nullptr;
    stack->RemoveCount(1);
    piece->Register();
    if (saveData)
        SaveArtifact(*stack);
    return piece;
}

bool ArtifactManager::Remove(IArtifact* artifact, SimUnit& unit)
{
    return Remove(artifact, unit, true);
}

bool ArtifactManager::Remove(IArtifact* artifact, SimUnit& unit, bool report)
{
    Artifact* own = Own(artifact);
    if (own == nullptr)
        return false;
    own->Unassign();
    unit.RemoveArtifact(*own, report);
    unit.RemoveBooster(*own->Booster());
    SetAsAvailable_AndSave(*own, false);
    return true;
}

void ArtifactManager::RemoveAll(SimUnit& unit)
{
    for (int32_t slot = 0; slot < unit.ArtifactSlots(); ++slot)
    {
        IArtifact* artifact = unit.GetArtifact(slot);
        if (artifact != nullptr && !Remove(artifact, unit))
            return;
    }
}

DataArtifact* ArtifactManager::FindRecord(int32_t id)
{
    for (DataArtifact& record : m_DataWorld.Artifacts)
    {
        if (record.Id == id)
            return &record;
    }
    return nullptr;
}

void ArtifactManager::SaveArtifact(IArtifact& artifact)
{
    const Artifact* own = Own(&artifact);
    if (own == nullptr)
        return;
    DataArtifact* record = FindRecord(own->ID());
    if (record == nullptr)
        record = &m_DataWorld.Artifacts.emplace_back();
    CopyArtifact(*own, *record);
}

void ArtifactManager::CopyArtifact(const Artifact& source, DataArtifact& record)
{
    record.SettingsId = source.SettingsID();
    record.Id = source.ID();
    record.PortId = source.PortId();
    record.Assignment = source.Assignment();
    record.AssignmentIndex = source.AssignmentIndex();
    record.Count = source.Count();
    record.Rank = source.Rank();
    record.Slot = source.SlotIndex();
    record.BoosterExpiration = source.Booster()->Expiration();
    record.BoosterCooldown = source.Booster()->Cooldown();
}

void ArtifactManager::UpdateSaveDataAfterArtifactFuse(Artifact& stack, const Artifact& absorbed)
{
    if (DataArtifact* record = FindRecord(stack.ID()))
        record->Count = stack.Count();
    else
        SaveArtifact(stack);
    if (DataArtifact* record = FindRecord(absorbed.ID()))
    {
        record->Count = 0;
        record->Id = -1;
    }
}

void ArtifactManager::DestroyFreeArtifact(IArtifact& artifact)
{
    Artifact* own = Own(&artifact);
    const int32_t index = own != nullptr ? GetIndex(*own) : -1;
    if (index < 0)
        return;
    if (own->Count() != 1)
    {
        own->RemoveCount(1);
        SaveArtifact(*own);
        return;
    }
    const int32_t stackId = m_AvailableArtifacts[static_cast<size_t>(index)]->ID();
    std::vector<DataArtifact>& records = m_DataWorld.Artifacts;
    for (size_t i = 0; i < records.size(); ++i)
    {
        if (records[i].Id == stackId || records[i].Id == own->ID())
        {
            RemoveUnordered(records, i);
            break;
        }
    }
    RemoveUnordered(m_AvailableArtifacts, static_cast<size_t>(index));
}

} // namespace Ostrel::Game
