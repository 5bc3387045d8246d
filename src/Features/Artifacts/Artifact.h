#pragma once

#include "Simulation/Boosters/Booster.h"
#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Services/Equipment.h"
#include "Simulation/Settings/ArtifactSettings.h"

#include <cstdint>
#include <memory>

class SimUnit;

namespace Ostrel::Game
{

// One artifact object: a type and a rank (0-based, shown as rank + 1) with its own manual booster,
// holding Count pieces. A free stack of the inventory holds 1 or more, an artifact on a unit slot
// holds 1, an object a stack absorbed holds 0. Where it sits (town, unit, slot) is -1 while free.
// The artifact manager owns every artifact; everybody else holds them by pointer.
class Artifact final : public IArtifact
{
public:
    // Free, not registered, Assignment from the settings. The settings must outlive the artifact.
    Artifact(const ArtifactSettings& settings, int32_t id, int32_t rank, std::unique_ptr<::Booster> booster,
             int32_t count);
    ~Artifact() override;

    const ArtifactSettings* Settings() const override { return m_Settings; }
    const Shared::SettingsID& SettingsID() const override { return m_Settings->ID; }
    int32_t Rank() const override { return m_Rank; }
    ::Booster* Booster() const override { return m_Booster.get(); }
    // Same settings object, and rank negative or equal.
    bool IsSameTypeAndRank(const ArtifactSettings* settings, int32_t rank) const override;
    int32_t ID() const override { return m_ID; }
    int32_t Count() const override { return m_Count; }
    // Never below 0.
    void AddCount(int32_t count) override;
    void RemoveCount(int32_t count) { AddCount(-count); }
    bool IsRegistered() const override { return m_IsRegistered; }
    bool IsAssigned() const override { return m_AssignmentIndex >= 0; }

    // False for null.
    bool IsSameTypeAndRank(const Artifact* other) const;
    bool IsSameType(const Artifact* other) const;
    // The type serves every unit kind, or the unit's kind; false for a null unit unless it serves
    // every kind.
    bool IsSuitableFor(const SimUnit* unit) const;
    // The type's picture for a rank ("" past its pictures).
    Sprite GetSprite(int32_t rank) const { return m_Settings->GetSprite(rank); }
    // The settings' name text id.
    int32_t Name() const { return m_Settings->Name; }
    // The type's highest rank: its booster setups less one; -1 without setups.
    int32_t MaxRank() const { return static_cast<int32_t>(m_Settings->BoosterSetups.size()) - 1; }

    int32_t PortId() const { return m_PortId; }
    int32_t AssignmentIndex() const { return m_AssignmentIndex; }
    int32_t SlotIndex() const { return m_SlotIndex; }
    AssignmentType Assignment() const { return m_Assignment; }

    void Register() { m_IsRegistered = true; }
    // Free again: the town, unit and slot become -1.
    void Unassign();
    void Assign(int32_t portId, int32_t slotIndex, AssignmentType assignment, int32_t assignmentIndex);

private:
    const ArtifactSettings* m_Settings;
    int32_t m_ID;
    int32_t m_Count;
    int32_t m_PortId = -1;
    int32_t m_AssignmentIndex = -1;
    int32_t m_SlotIndex = -1;
    AssignmentType m_Assignment;
    int32_t m_Rank;
    std::unique_ptr<::Booster> m_Booster;
    bool m_IsRegistered = false;
};

} // namespace Ostrel::Game
