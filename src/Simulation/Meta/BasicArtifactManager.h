#pragma once

#include "Simulation/Services/IArtifactManager.h"

#include <vector>

namespace Ostrel::Game
{

// The artifact inventory of a game without artifact generation: it makes no artifacts, keeps the
// ones registered with it (unmerged) and places them on units by the inventory's rules. Saving
// goes through GameServices::SaveArtifact. The caller keeps every artifact alive while the
// inventory or a unit holds it.
class BasicArtifactManager final : public IArtifactManager
{
public:
    void RemoveAll(SimUnit& unit) override;
    // Makes nothing: returns nullptr and leaves artifacts as it is.
    IArtifact* GenerateArtifacts(SimPort* port, bool registerArtifact, AssignmentType assignment,
                                 int32_t count, bool unique, std::vector<IArtifact*>& artifacts,
                                 int32_t minLevel, int32_t maxLevel) override;
    // Makes nothing: nullptr.
    IArtifact* GenerateArtifact(SimPort*, bool, AssignmentType, int32_t, int32_t) override { return nullptr; }
    IArtifact* CreateArtifact(const Shared::SettingsID&, int32_t, int32_t, int32_t) override
    {
        return nullptr;
    }
    // Counts up from 0.
    int32_t GenerateInstanceId() override { return m_NextInstanceId++; }
    // Forgets a free artifact (the caller still owns it).
    void DestroyFreeArtifact(IArtifact& artifact) override;
    IArtifact* RegisterNewArtifact(IArtifact* artifact) override;
    bool Assign(IArtifact* artifact, SimPort& port, SimUnit& unit, int32_t slot) override;
    bool Remove(IArtifact* artifact, SimUnit& unit) override;
    void GameStart(SimPort&) override {}
    void SaveArtifact(IArtifact& artifact) override;
    const std::vector<IArtifact*>& AvailableArtifacts() const override { return m_AvailableArtifacts; }

private:
    bool IsRegistered(const IArtifact* artifact) const;

    // Every registered artifact, and those of them on no unit.
    std::vector<IArtifact*> m_Registered;
    std::vector<IArtifact*> m_AvailableArtifacts;
    int32_t m_NextInstanceId = 0;
};

} // namespace Ostrel::Game
