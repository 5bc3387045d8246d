/*
 * Keeps the player's balances, prestige ladder, daily counters, stars, piggy bank and VIP time,
 * and maps them to and from one JSON document. Load puts the document over fresh defaults, and
 * Initialize then repairs and completes the state, including the rank bounds that are not saved.
 * AddPrestige moves only the ready rank, and PrestigeRankUp later takes it over as the player's
 * rank. Currency changes go to the analytics with the balance before and after. The limits, prices
 * and rewards come from the generic settings in force at the time of each call, and the source of
 * available towns is shared by all instances.
 */
#include "User/Components/UserData.h"

#include "Shared/Json/TypeBuilder.h"
#include "Shared/Log.h"
#include "Simulation/Port/SimPort.h"
#include "Simulation/Services/GameServices.h"
#include "Simulation/Services/GenericSettingsAccess.h"
#include "Simulation/Services/IAnalytics.h"
#include "Simulation/Settings/GameSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Stats/Statistics.h"
#include "User/Components/UserStatistics.h"
#include "User/RewardService.h"
#include "User/Save/UserCloud.h"
#include "User/Save/UserComponentIO.h"
#include "User/UserTime.h"
#include "Utils/BuildInfo.h"
#include "Utils/CachedDateTime.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Ostrel::Game
{

using Shared::DateTime;

namespace
{
UserData::AvailableTowns& Towns()
{
    // One function for the whole process, created on first use; an empty one means that no towns
    // are installed.
    static UserData::AvailableTowns towns;
    return towns;
}

// Wrapping 64-bit arithmetic, as the ladder's formulas are defined on 64-bit integers that wrap
// rather than fail.
int64_t Mul(int64_t a, int64_t b)
{
    // Signed overflow is undefined in C++, so the product is taken on unsigned values, where it
    // wraps modulo 2^64, and is then converted back.
    return int64_t(uint64_t(a) * uint64_t(b));
}

int64_t Add(int64_t a, int64_t b)
{
    return int64_t(uint64_t(a) + uint64_t(b));
}

// total + value for a value of at least 0, stopping at the largest total.
int64_t SaturatingAdd(int64_t total, int64_t value)
{
    // The check itself cannot overflow: the subtraction runs only for a positive total, and a
    // total of zero or less plus a non-negative value always fits.
    return total > 0 && value > std::numeric_limits<int64_t>::max() - total
               ? std::numeric_limits<int64_t>::max()
               : total + value;
}

// A double truncated toward zero into int64, saturated at the ends; NaN gives 0.
int64_t Truncate64(double value)
{
    if (std::isnan(value))
        return 0;
    // The constant is 2^63, one more than the largest int64_t, which a double cannot hold exactly.
    // The comparison must include equality, because casting 2^63 itself would be undefined.
    if (value >= 9.2233720368547758e18)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9.2233720368547758e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(value);
}

int32_t Truncate32(double value)
{
    const int64_t truncated = Truncate64(value);
    if (truncated > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (truncated < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(truncated);
}

Shared::VersionInfo CurrentBuild()
{
    // A build version that cannot be read becomes Zero, so that constructing a UserData does not
    // fail over it.
    try
    {
        return Shared::BuildInfo::Version();
    }
    catch (const std::exception&)
    {
        return Shared::VersionInfo::Zero;
    }
}
} // namespace

UserData::UserData() : m_CreatedInVersion(CurrentBuild())
{
    SetInitialBalances();
}

UserData::~UserData() = default;
UserData::UserData(UserData&&) noexcept = default;
UserData& UserData::operator=(UserData&&) noexcept = default;

void UserData::Load(const Shared::IStorage& storage)
{
    // The defaults go in before the read, so a missing document leaves the initial balances, and a
    // document without one of these keys keeps the default for it.
    SetInitialBalances();
    m_Nickname = std::string(PLAYER_DEFAULT_NAME);
    const std::optional<std::string> json = UserComponentIO::Read(storage, FILE_NAME);
    if (!json)
        return;
    Shared::Json::Mapper::ApplyOnObject(*this, *json);
    // The old counts are cleared once they are moved. They are still a saved field, so leaving
    // them would transfer the same purchases again on the next load.
    if (!m_ItemsBought.Empty())
    {
        m_ShopData.TransferBoughtItems(m_ItemsBought);
        m_ItemsBought.Clear();
    }
    // An empty code from the cloud does not erase the saved country.
    const std::string country = UserCloud::Current().CountryCode();
    if (!country.empty() && country != m_CountryCode)
        m_CountryCode = country;
    m_ShopData.UpdateRealMoneyPurchases();
}

void UserData::Save(Shared::IStorage& storage)
{
    UserComponentIO::Write(storage, FILE_NAME, *this);
}

void UserData::Initialize(const UserStatistics& statistics)
{
    // Without prestige, a balance of zero is taken as not yet filled and gets its starting amount.
    // From the first prestige point on, zero counts as spent and stays.
    if (m_Prestige == 0)
    {
        const GenericSettings& generic = GenericSettingsAccess::Current();
        if (m_SoftCurrency.Amount().IsZero())
            m_SoftCurrency = Currency::Soft(LargeNumber(generic.InitialSoftCurrency));
        if (m_HardCurrency.Amount().IsZero())
            m_HardCurrency = Currency::Hard(LargeNumber(generic.InitialHardCurrency));
        if (m_CoalCurrency.Amount().IsZero())
            m_CoalCurrency = Currency::Coal(LargeNumber(generic.InitialCoalCurrency));
    }
    // The older rank system: its rank is taken over once, then kept negated.
    if (m_PlayerRank > 1 && m_Prestige <= 0)
    {
        // An old rank of 5 becomes taken and ready rank 5, with a total one point short of the
        // threshold that ends rank 5. The old field then holds -5, which fails the test above on
        // later starts while still recording the rank.
        m_PlayerPrestigeRank = m_PlayerRank;
        m_PlayerPrestigeRankReady = m_PlayerRank;
        m_Prestige = GetNextRankPrestige(m_PlayerRank) - 1;
        m_PlayerRank = -m_PlayerRank;
    }
    // The bounds are not saved, so they must be computed before the comparison below. A total
    // under the start of the ready rank, as after a change of the ladder settings, is lifted just
    // past that start, which keeps the progress from being negative.
    UpdateRankBounds();
    if (m_Prestige < m_PrevRankPrestige)
        m_Prestige = m_PrevRankPrestige + 1;
    InitPiggyBank();

    const DateTime now = CachedDateTime::Now();
    // Everything above runs on every start, the rest only when the date differs from the saved
    // one. A clock set back to another date counts as a new day too.
    if (now.Year() == m_Today.Year() && now.DayOfYear() == m_Today.DayOfYear())
        return;
    // Older saves have no day count, so each full hour of play stands for one day: a gameplay time
    // of 9000 gives 2, and the increment below makes it 3.
    if (m_PlayDays == 0)
        m_PlayDays = Truncate32(statistics.Global().GameplayTime.Value() / 3600.0);
    m_PrestigeToday = 0;
    m_Today = now;
    if (m_PlayDays < std::numeric_limits<int32_t>::max())
        ++m_PlayDays;
}

bool UserData::HasEnough(const Currency& cost) const
{
    // A zero cost is affordable even for a kind without a balance, or when the balance is
    // negative.
    if (cost.Amount().IsZero())
        return true;
    // The cast only lets this const method share the lookup in Balance; nothing is written through
    // the pointer.
    const Currency* balance = const_cast<UserData*>(this)->Balance(cost.Type());
    return balance != nullptr && balance->Amount() >= cost.Amount();
}

void UserData::AddCurrency(const Currency& amount, std::string_view source)
{
    Currency* balance = Balance(amount.Type());
    if (balance == nullptr)
        return;
    // A copy is needed, since the balance is overwritten before the analytics receive both values.
    const Currency before = *balance;
    *balance = Currency(amount.Type(), before.Amount() + amount.Amount());
    GameServices::Analytics().EarnCurrency(amount, before, *balance, source);
    ::Statistics& statistics = GameServices::ActiveTownStatistics();
    // The gem statistic counts whole gems, so a fractional part reaches the balance but not the
    // statistic. Coal has no counter here.
    if (amount.Type() == E_Currency::Hard)
        statistics.GemsEarned.Add(Truncate64(amount.Amount().ToDouble()));
    else if (amount.Type() == E_Currency::Soft)
        statistics.MoneyEarnd.Add(amount.Amount());
}

void UserData::AddProducedSoftCurrency(const LargeNumber& amount, std::string_view source)
{
    AddCurrency(Currency::Soft(amount), source);
}

void UserData::RemoveCurrency(const Currency& cost, std::string_view target)
{
    // A zero cost ends here, so free purchases send no spending event.
    if (cost.Amount().IsZero())
        return;
    Currency* balance = Balance(cost.Type());
    if (balance == nullptr)
        return;
    const Currency before = *balance;
    if (cost.Amount() > before.Amount())
        Shared::Log::ErrorAlways("UserData: removing " + cost.ToString() + " for '" + std::string(target) +
                                 "' exceeds the balance of " + before.ToString());
    *balance = Currency(cost.Type(), before.Amount() - cost.Amount());
    GameServices::Analytics().SpendCurrency(cost, before, *balance, target);
}

int64_t UserData::AddPrestige(int64_t value, std::string_view)
{
    // A negative value changes nothing, and OnPrestigeChange is not raised for it.
    if (value < 0)
        return 0;
    m_Prestige = SaturatingAdd(m_Prestige, value);
    m_PrestigeToday = SaturatingAdd(m_PrestigeToday, value);
    // One gain can cross several ranks, because the next threshold is recomputed after each step.
    // With thresholds of 100, 210 and 330, going from 0 to 250 lifts the ready rank from 1 to 3
    // and stops at 330. The step cap ends the loop even if wrapped arithmetic yields thresholds
    // that are always reached.
    for (int32_t steps = 0; steps < MAX_RANK_STEPS_PER_CALL && m_Prestige >= m_NextRankPrestige &&
                            m_PlayerPrestigeRankReady < std::numeric_limits<int32_t>::max();
         ++steps)
    {
        ++m_PlayerPrestigeRankReady;
        UpdateRankBounds();
    }
    // Raised after the rank steps, so listeners that read the ready rank or its bounds see the new
    // values.
    OnPrestigeChange.Invoke(m_Prestige);
    return value;
}

int32_t UserData::PrestigeRankUp()
{
    if (m_PlayerPrestigeRank >= m_PlayerPrestigeRankReady)
        return 0;
    const int32_t gained = m_PlayerPrestigeRankReady - m_PlayerPrestigeRank;
    m_PlayerPrestigeRank = m_PlayerPrestigeRankReady;
    return gained;
}

double UserData::PrestigeRankProgress01() const
{
    // Each bound is converted before subtracting, so extreme values cannot overflow. A flat or
    // falling ladder step has no usable span and reads as complete. Between 210 and 330, a total
    // of 250 gives 40 / 120, about 0.33.
    const double span = double(m_NextRankPrestige) - double(m_PrevRankPrestige);
    if (!(span > 0.0))
        return 1.0;
    return std::min((double(m_Prestige) - double(m_PrevRankPrestige)) / span, 1.0);
}

// Returns the total at which the given rank ends and the next begins. With a start interval of 100
// and a first modifier of 10, ranks 1, 2 and 3 end at 100, 210 and 330, so each rank costs 10 more
// than the one before. Past the first limit a second series is added on top, counted from that
// limit and growing by the second modifier.
int64_t UserData::GetNextRankPrestige(int32_t rank)
{
    const GenericSettings& generic = GenericSettingsAccess::Current();
    const int32_t limit1 = generic.PlayerPrestigeRankLimit1;
    int64_t prestige =
        Add(Mul(rank, generic.PlayerPrestigeStartInterval),
            GetAdditionalPrestigeRankValue(rank, generic.PlayerPrestigeRankPlusModifier1, limit1));
    if (rank > limit1)
        prestige = Add(prestige, GetAdditionalPrestigeRankValue(
                                     int32_t(uint32_t(rank) - uint32_t(limit1)),
                                     generic.PlayerPrestigeRankPlusModifier2,
                                     int32_t(uint32_t(generic.PlayerPrestigeRankLimit2) - uint32_t(limit1))));
    return prestige;
}

int64_t UserData::GetAdditionalPrestigeRankValue(int32_t level, int64_t increment, int32_t levelLimit)
{
    // Up to the limit this is the sum of 0, 1, ... level - 1 times the increment; the product is
    // always even, so halving is exact. Beyond it, each level adds a constant increment *
    // levelLimit. With increment 10 and limit 10, level 12 gives 450 + 200 = 650.
    if (level <= levelLimit)
        return Mul(Mul(increment, level), int64_t(level) - 1) / 2;
    return Add(Mul(Mul(increment, levelLimit), int64_t(levelLimit) - 1) / 2,
               Mul(Mul(increment, levelLimit), int64_t(level) - int64_t(levelLimit)));
}

LargeNumber UserData::GetTotalProductionPerSecNoBoosters()
{
    LargeNumber largest = LargeNumber::ZERO;
    // Calling an empty std::function would throw, so this check has to come first.
    if (!Towns())
        return largest;
    for (const ::SimPort* port : Towns()())
    {
        if (port == nullptr)
            continue;
        const LargeNumber production = port->GetTotalProductionPerSecNoBoosters();
        if (production > largest)
            largest = production;
    }
    return largest;
}

Currency UserData::GetPrestigeRankupReward(int32_t ranks)
{
    // With a best town making 50 per second and a setting of 60, two ranks pay 50 * 60 * 2 = 6000
    // coins. Without towns the reward is zero.
    return Currency::Soft(GetTotalProductionPerSecNoBoosters() *
                          GenericSettingsAccess::Current().PlayerPrestigeRankRewardMoneyPerSec *
                          LargeNumber(ranks));
}

void UserData::SetAvailableTowns(AvailableTowns towns)
{
    Towns() = std::move(towns);
}

void UserData::AddStars(int32_t n)
{
    // Adds one whatever n is: the statistic counts collections, not stars.
    GameServices::ActiveTownStatistics().Stars.Inc();
    // Taken before the addition so that only the call that crosses the threshold drops the reward
    // list, which PiggyBankRewards then builds afresh. Later stars leave that list alone. The sum
    // is formed in 64 bits and clamped before it is narrowed.
    const bool below = m_Stars < m_MaxPiggyStars;
    m_Stars = int32_t(std::clamp<int64_t>(int64_t(m_Stars) + n, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max()));
    if (below && m_Stars >= m_MaxPiggyStars)
        m_PiggyRewards.clear();
}

int32_t UserData::BreakPiggyBank()
{
    // Without piggy levels there is no threshold to reach: nothing breaks for nothing.
    if (PiggyBankRow() == nullptr || m_MaxPiggyStars <= 0 || m_Stars < m_MaxPiggyStars)
        return -1;
    // Stars are not spent; the threshold is cumulative and grows by the new level's requirement.
    // With rows of 10 and 20, breaking at 12 stars leaves 12 stars and moves the threshold from 10
    // to 30. InitPiggyBank empties the old level's reward list, so rewards to be granted must be
    // taken before this call.
    GameServices::Analytics().PiggyBreak();
    ++m_PiggyBankLevel;
    InitPiggyBank();
    if (const GenericSettings::PiggyBank* row = PiggyBankRow())
        m_MaxPiggyStars += row->RequiredStars;
    return m_PiggyBankLevel;
}

void UserData::InitPiggyBank()
{
    const GenericSettings::PiggyBank* row = PiggyBankRow();
    if (row == nullptr)
        Shared::Log::ErrorAlways("UserData: PiggyBankSettings has no levels; the piggy bank stays locked");
    // Only an unset threshold is filled, so a saved one that earlier breaks have raised survives a
    // restart.
    if (row != nullptr && m_MaxPiggyStars <= 0)
        m_MaxPiggyStars = row->RequiredStars;
    m_PiggyRewards.clear();
}

const std::vector<std::unique_ptr<GeneralReward>>& UserData::PiggyBankRewards()
{
    // An empty list means not built yet. The returned reference is to the member itself, and its
    // contents go away when AddStars crosses the threshold or InitPiggyBank runs.
    if (m_PiggyRewards.empty())
    {
        if (const GenericSettings::PiggyBank* row = PiggyBankRow())
            m_PiggyRewards = RewardService::CreateAll(row->Rewards, nullptr);
    }
    return m_PiggyRewards;
}

bool UserData::IsVIP() const
{
    return m_VIPEndDate > CachedDateTime::Now();
}

void UserData::ExtendVIPStatus()
{
    const GameSettings* settings = GameSettings::Instance();
    // The cast also yields null when the entry is missing or of another type, and the VIP date
    // then stays unchanged.
    const auto* pass = settings != nullptr && settings->IAP
                           ? dynamic_cast<const IAPSettings_VIP*>(settings->IAP->Get(IAPSettings::VIP_PASS))
                           : nullptr;
    if (pass == nullptr)
        return;
    // An active pass is extended from its end, so remaining time is not lost: with 2 days left, a
    // 7-day pass gives 9.
    const DateTime start = IsVIP() ? m_VIPEndDate : CachedDateTime::Now();
    m_VIPEndDate = AddSecondsClamped(start, pass->StatusDuration);
}

Currency* UserData::Balance(E_Currency kind)
{
    switch (kind)
    {
    case E_Currency::Soft:
        return &m_SoftCurrency;
    case E_Currency::Hard:
        return &m_HardCurrency;
    case E_Currency::Coal:
        return &m_CoalCurrency;
    case E_Currency::Invalid:
        break;
    }
    // Reached for Invalid and for a value outside the enum, so callers have to check for null.
    return nullptr;
}

void UserData::SetInitialBalances()
{
    const GenericSettings& generic = GenericSettingsAccess::Current();
    m_SoftCurrency = Currency::Soft(LargeNumber(generic.InitialSoftCurrency));
    m_HardCurrency = Currency::Hard(LargeNumber(generic.InitialHardCurrency));
    m_CoalCurrency = Currency::Coal(LargeNumber(generic.InitialCoalCurrency));
}

void UserData::UpdateRankBounds()
{
    // Must follow every change of the ready rank. Ready rank 1 lies between the values for 0 and
    // 1. The unsigned subtraction wraps at the smallest rank instead of overflowing.
    m_NextRankPrestige = GetNextRankPrestige(m_PlayerPrestigeRankReady);
    m_PrevRankPrestige = GetNextRankPrestige(int32_t(uint32_t(m_PlayerPrestigeRankReady) - 1u));
}

const GenericSettings::PiggyBank* UserData::PiggyBankRow() const
{
    const std::vector<GenericSettings::PiggyBank>& rows = GenericSettingsAccess::Current().PiggyBankSettings;
    if (rows.empty())
        return nullptr;
    // The level is bounded only for the lookup, while the stored level keeps counting. With three
    // rows, level 5 uses the last row and -1 the first.
    if (m_PiggyBankLevel < 0)
        return &rows.front();
    return size_t(m_PiggyBankLevel) < rows.size() ? &rows[size_t(m_PiggyBankLevel)] : &rows.back();
}

void UserData::DescribeType(Shared::Json::TypeBuilder<UserData>& t)
{
    using U = UserData;
    t.Name("Ostrel.Game.UserData");
    const auto field = [&t](std::string name, auto member) -> auto&
    {
        return t.Field(std::move(name), member).Private().SerializeField();
    };
    // These strings are the keys of saved documents, so renaming one would leave the value stored
    // under the old key unread. The rank bounds and the piggy reward list are left out because
    // they are rebuilt, and m_ItemsBought stays so that Load can still move the counts of older
    // saves.
    field("m_SoftCurrency", &U::m_SoftCurrency);
    field("m_HardCurrency", &U::m_HardCurrency);
    field("m_CoalCurrency", &U::m_CoalCurrency);
    field("m_PlayerRank", &U::m_PlayerRank);
    field("m_Prestige", &U::m_Prestige);
    field("m_PlayerPrestigeRank", &U::m_PlayerPrestigeRank);
    field("m_PlayerPrestigeRankReady", &U::m_PlayerPrestigeRankReady);
    field("m_Today", &U::m_Today);
    field("m_PlayDays", &U::m_PlayDays);
    field("m_PrestigeToday", &U::m_PrestigeToday);
    field("m_Stars", &U::m_Stars);
    field("m_PiggyBankLevel", &U::m_PiggyBankLevel);
    field("m_MaxPiggyStars", &U::m_MaxPiggyStars);
    field("m_Nickname", &U::m_Nickname);
    field("m_CountryCode", &U::m_CountryCode);
    field("m_RateMeFinished", &U::m_RateMeFinished);
    field("m_RateMeRewardClaimed", &U::m_RateMeRewardClaimed);
    field("m_FreeRepaintUsed", &U::m_FreeRepaintUsed);
    field("m_CreatedInVersion", &U::m_CreatedInVersion);
    field("m_AdsRemoved", &U::m_AdsRemoved);
    field("m_VIPEndDate", &U::m_VIPEndDate);
    field("m_ShopData", &U::m_ShopData);
    field("m_ItemsBought", &U::m_ItemsBought);
}

} // namespace Ostrel::Game
