#pragma once

#include "Simulation/Services/ArtifactMergeOperation.h"
#include "Simulation/Services/IArtifactManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameTests
{

// count registered pieces of the type at rank 0.
inline void GiveArtifacts(Ostrel::Game::IArtifactManager& artifacts, std::string_view type, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        artifacts.RegisterNewArtifact(
            artifacts.CreateArtifact(Ostrel::Shared::SettingsID(std::string(type)), -1, 1, 0));
}

// A merge of three new pieces of the type, started and paid through the foundry's own steps; false
// when it was not prepared or did not start.
inline bool StartArtifactMerge(Ostrel::Game::IArtifactManager& artifacts, std::string_view type)
{
    GiveArtifacts(artifacts, type, 3);
    std::vector<Ostrel::Game::IArtifact*> bucket;
    for (Ostrel::Game::IArtifact* stack : artifacts.AvailableArtifacts())
    {
        if (stack->SettingsID().ToString() == type && stack->Rank() == 0)
            bucket.assign(3, stack);
    }
    Ostrel::Game::ArtifactMergeOperation* prepared = artifacts.PrepareMerge(bucket);
    if (prepared == nullptr)
        return false;
    // Shared with the callback, which a purchase still waiting for the store may call later.
    const auto started = std::make_shared<bool>(false);
    artifacts.DoMerge(prepared, [started](bool ok, Ostrel::Game::ArtifactMergeOperation*) { *started = ok; });
    return *started;
}

} // namespace GameTests
