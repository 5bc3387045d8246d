#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Quests/Reward.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ostrel::Game
{

class IUserData;

// What a currency reward needs: the player's data and the source text of the earning.
class CurrencyRewardContext : public Reward::IContext
{
public:
    virtual std::string Source() const = 0;
    virtual IUserData& UserData() = 0;
};

// Adds Amount to the player's balance when claimed.
class CurrencyReward : public RewardT<CurrencyRewardContext>
{
public:
    using IContext = CurrencyRewardContext;
    using RewardT::Claim;

    bool Claim(IContext& context) override;
    std::unique_ptr<Reward> Clone() const override { return std::make_unique<CurrencyReward>(*this); }

    Currency Amount;

    static void DescribeType(Shared::Json::TypeBuilder<CurrencyReward>& t);
};

// A currency reward scaled by the town's production; claiming gives nothing yet.
class CurrencyPortReward final : public CurrencyReward
{
public:
    using CurrencyReward::Claim;
    bool Claim(IContext&) override { return true; }
    std::unique_ptr<Reward> Clone() const override { return std::make_unique<CurrencyPortReward>(*this); }

    float Multiplier = 1.0f;

    static void DescribeType(Shared::Json::TypeBuilder<CurrencyPortReward>& t);
};

// A currency reward scaled by the world's production; claiming gives nothing yet.
class CurrencyWorldReward final : public CurrencyReward
{
public:
    using CurrencyReward::Claim;
    bool Claim(IContext&) override { return true; }
    std::unique_ptr<Reward> Clone() const override { return std::make_unique<CurrencyWorldReward>(*this); }

    float Multiplier = 1.0f;

    static void DescribeType(Shared::Json::TypeBuilder<CurrencyWorldReward>& t);
};

// The data-only rewards: they carry what they give and report success when claimed; the general
// reward model hands the real rewards out.
template <class Self>
class DataReward : public Reward
{
public:
    bool Claim(IContext&) override { return true; }
    std::unique_ptr<Reward> Clone() const override
    {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

class BlueprintReward final : public DataReward<BlueprintReward>
{
public:
    Shared::SettingsID Blueprint;
    int32_t Parts = 1;

    static void DescribeType(Shared::Json::TypeBuilder<BlueprintReward>& t);
};

class ArtefactReward final : public DataReward<ArtefactReward>
{
public:
    Shared::SettingsID ArtifactID;
    int32_t Count = 1;

    static void DescribeType(Shared::Json::TypeBuilder<ArtefactReward>& t);
};

class MultiplierReward final : public DataReward<MultiplierReward>
{
public:
    int32_t Value = 1;

    static void DescribeType(Shared::Json::TypeBuilder<MultiplierReward>& t);
};

class BoosterReward final : public DataReward<BoosterReward>
{
public:
    Shared::SettingsID BoosterID;
    int32_t Count = 1;

    static void DescribeType(Shared::Json::TypeBuilder<BoosterReward>& t);
};

} // namespace Ostrel::Game
