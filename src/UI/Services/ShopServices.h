#pragma once

#include "Shared/SettingsID.h"

namespace Ostrel::Game
{

// What the main-scene root calls of the shop, the offers and the music. The shop-and-audio layer
// installs the real ones; these defaults do nothing.

// The limited-offer scheduler, once per frame.
class IOffers
{
public:
    virtual ~IOffers() = default;
    virtual void GameUpdate(float /*deltaTime*/) {}
};

// The product catalogue of the store, set up once at game start.
class IIAPManager
{
public:
    virtual ~IIAPManager() = default;
    virtual void Initialize() {}
};

// The music of the regions: at every region activation, a cross-fade to the music of the
// region's id (or the default music).
class IMusicManager
{
public:
    virtual ~IMusicManager() = default;
    virtual void ActivateRegion(const Shared::SettingsID& /*regionID*/) {}
};

} // namespace Ostrel::Game
