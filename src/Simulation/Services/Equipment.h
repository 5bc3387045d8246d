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
    // The instance id, unique in the save.
    virtual int32_t ID() const = 0;
    // The pieces this object holds: a free stack 1 or more, an artifact on a unit 1, an object that
    // a stack absorbed 0.
    virtual int32_t Count() const = 0;
    // Adds pieces (a negative count takes them away, never below 0).
    virtual void AddCount(int32_t count) = 0;
    // The artifact belongs to the player: it went through the inventory.
    virtual bool IsRegistered() const = 0;
    // It sits in a unit's slot.
    virtual bool IsAssigned() const = 0;
};

} // namespace Ostrel::Game
