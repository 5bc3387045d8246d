#pragma once

#include "Shared/SettingsID.h"

#include <cstdint>

class Booster;
class ArtifactSettings;

namespace Ostrel::Game
{

// A unit's captain as the unit sees it; the meta features own the captains and implement this.
class ICaptain
{
public:
    virtual ~ICaptain() = default;

    // The number of artifact slots the captain brings.
    virtual int32_t Slots() const = 0;
    // The captain's settings id (its text is the captain id in analytics).
    virtual const Shared::SettingsID& SettingsID() const = 0;
};

// An artifact in a captain's slot as the unit sees it; the meta features' artifact inventory owns
// the artifacts and implements this.
class IArtifact
{
public:
    virtual ~IArtifact() = default;

    virtual const ArtifactSettings* Settings() const = 0;
    virtual const Shared::SettingsID& SettingsID() const = 0;
    virtual int32_t Rank() const = 0;
    // The artifact's manual booster.
    virtual ::Booster* Booster() const = 0;
    // The artifact has these settings and rank is negative or equal to its rank.
    virtual bool IsSameTypeAndRank(const ArtifactSettings* settings, int32_t rank) const = 0;
};

} // namespace Ostrel::Game
