#pragma once

#include "Shared/VersionInfo.h"

namespace Ostrel::Game
{

// What the settings read of the game root and of the loaded save: whether the game is quitting
// (no settings are built then), the version in which the save was first created, and whether the
// shop's offline boost is owned. The game root installs its implementation at start-up; until
// then, and in tests, a DefaultSettingsContext answers.
class ISettingsContext
{
public:
    virtual ~ISettingsContext() = default;

    virtual bool IsQuitting() const = 0;
    // The version of the build in which the loaded save was first created.
    virtual Shared::VersionInfo CreatedInVersion() const = 0;
    // The shop's offline boost has been bought.
    virtual bool OfflineMoneyBoosted() const = 0;
};

// The context with plain settable answers: not quitting, a save created in version 0.0.0, no
// offline boost.
class DefaultSettingsContext final : public ISettingsContext
{
public:
    bool IsQuitting() const override { return Quitting; }
    Shared::VersionInfo CreatedInVersion() const override { return Version; }
    bool OfflineMoneyBoosted() const override { return Boosted; }

    bool Quitting = false;
    Shared::VersionInfo Version;
    bool Boosted = false;
};

// The installed context.
class SettingsContext
{
public:
    static const ISettingsContext& Current();
    // Installs a context that the caller keeps alive; nullptr restores the default one.
    static void Install(const ISettingsContext* context);
    // The default context (tests script it), installed again.
    static DefaultSettingsContext& Reset();
};

} // namespace Ostrel::Game
