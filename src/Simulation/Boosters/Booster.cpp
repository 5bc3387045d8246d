/*
 * Turns a settings asset into a timed effect and applies it to a unit's level data. Apply is the
 * way in: it checks that the booster is active and the data complete, ApplyToLevels branches on
 * the type, and the capacities are recomputed last from the changed figures. Results go into the
 * boosted levels, which earlier boosters may already have changed, while time cuts and added
 * amounts are measured on the raw levels. Whether a booster is active is not stored but worked out
 * at each query from its duration and expiration against the cached clock.
 */
#include "Simulation/Boosters/Booster.h"

#include "Shared/Exceptions.h"
#include "Shared/StringExtension.h"
#include "Shared/StringFormat.h"
#include "Simulation/Numbers/LargeNumberDisplay.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/SimData.h"
#include "Simulation/SimUtils.h"
#include "Utils/CachedDateTime.h"
#include "Utils/TextDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using Ostrel::Shared::DateTime;

namespace
{

DateTime Now()
{
    return CachedDateTime::UtcNow();
}

// date + seconds, held at the ends of the calendar instead of failing (a designer's huge duration).
DateTime AddSecondsClamped(DateTime date, double seconds)
{
    try
    {
        return date.AddSeconds(seconds);
    }
    catch (const Ostrel::Shared::ArgumentOutOfRangeException&)
    {
        // The sign of seconds tells which end was passed; the kind is carried over so that a UTC
        // date stays UTC.
        return DateTime::SpecifyKind(seconds > 0 ? DateTime::MaxValue : DateTime::MinValue, date.Kind());
    }
}

// The nearest integer, halves to the even one, held in the 32-bit range.
int32_t RoundToInt(double value)
{
    const double rounded = std::nearbyint(value);
    // NaN passes through clamp unchanged, and converting it or an out-of-range double to int32_t
    // is undefined, so both cases are dealt with before the cast.
    if (std::isnan(rounded))
        return 0;
    return int32_t(std::clamp(rounded, double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

// format with its first "{0}" replaced by the grouped digits of x.
std::string FormatNumber(std::string_view format, int32_t x)
{
    std::string text(format);
    const size_t at = text.find("{0}");
    // A format without the placeholder gives an empty text, not the format itself.
    if (at == std::string::npos)
        return {};
    return text.replace(at, 3, LargeNumberDisplay::Text(int64_t(x)));
}

void RecomputeCapacity(SimData& data, AssignmentType assignment)
{
    switch (assignment)
    {
    case AssignmentType::Stable:
        SimUtils::RecomputeStableCapacity(data);
        break;
    case AssignmentType::Production:
        SimUtils::RecomputeProductionUnitCapacity(data);
        break;
    case AssignmentType::Dock:
    case AssignmentType::All:
        SimUtils::RecomputeUnitCapacity(data);
        break;
    }
}

} // namespace

// Keeps a pointer to settings, which must outlive the booster. CreateTexts runs in the body
// because it reads the settings pointer and the duration set by the initialisers.
Booster::Booster(const BoosterSettings& settings)
    : m_Sprite(settings.Sprite().Big()), m_Value(settings.Value),
      m_MaxDurationInSeconds(settings.DurationInSeconds), m_MaxCooldownInSeconds(settings.CooldownInSeconds),
      m_Settings(&settings)
{
    CreateTexts();
}

Booster::Booster(const BoosterSettings& settings, DateTime expiration) : Booster(settings)
{
    m_Expiration = expiration;
}

// Makes the value text from the overriding strength but with the time scale of the settings.
// CreateTexts is not called, so the name stays empty; calling it later would replace the value
// text with the settings' own strength.
Booster::Booster(const BoosterSettings& settings, Ostrel::Game::Sprite sprite, double overrideValue,
                 double duration, double cooldown)
    : m_Sprite(std::move(sprite)), m_Value(overrideValue),
      m_ValueText(ValueString(&settings, true, overrideValue)), m_IsManualBooster(true),
      m_MaxDurationInSeconds(duration), m_MaxCooldownInSeconds(cooldown), m_Settings(&settings)
{
}

void Booster::Activate()
{
    m_Expiration = AddSecondsClamped(Now(), m_MaxDurationInSeconds);
    // Counted from the new expiration, so that line must come first. With 60 s of activity and 300
    // s of cooldown, a start at 12:00:00 ends at 12:01:00 and the cooldown at 12:06:00.
    m_Cooldown = AddSecondsClamped(m_Expiration, m_MaxCooldownInSeconds);
}

// A permanent booster stays active even after this, because IsActive looks at the duration first.
void Booster::Stop()
{
    m_Expiration = DateTime();
    m_Cooldown = AddSecondsClamped(Now(), m_MaxCooldownInSeconds);
}

void Booster::SetExpirationCooldownValues(DateTime expiration, DateTime cooldown)
{
    m_Expiration = expiration;
    m_Cooldown = cooldown;
}

void Booster::AddOtherBoosterTime(const Booster* booster)
{
    if (booster == nullptr)
        return;
    const DateTime now = Now();
    if (m_Expiration < now)
        m_Expiration = booster->m_Expiration;
    else if (booster->m_Expiration > now)
        m_Expiration = AddSecondsClamped(m_Expiration, (booster->m_Expiration - now).TotalSeconds());
}

// Strength and duration are not compared, so boosters of different power can be equal.
bool Booster::IsEqual(const BoosterSettings& settings) const
{
    return m_Settings->Type == settings.Type && m_Settings->Placement == settings.Placement;
}

bool Booster::IsEqual(const Booster& booster) const
{
    return IsEqual(*booster.m_Settings);
}

void Booster::Apply(SimUnitData& data, AssignmentType assignment) const
{
    // ApplyToLevels and Speed dereference all four level pointers without checking them.
    const bool complete =
        data.RawCurrentLevelData && data.RawNextLevelData && data.CurrentLevelData && data.NextLevelData;
    if (!IsActive() || !complete || Type() == BoosterType::Fame)
        return;
    ApplyToLevels(data);
    RecomputeCapacity(*data.CurrentLevelData, assignment);
    RecomputeCapacity(*data.NextLevelData, assignment);
}

void Booster::ApplyToLevels(SimUnitData& data) const
{
    SimData& current = *data.CurrentLevelData;
    SimData& next = *data.NextLevelData;
    const LargeNumber strength(m_Value);
    switch (Type())
    {
    case BoosterType::LoadSpeed:
        Speed(data, &SimData::LoadTime, true);
        break;
    case BoosterType::UnloadSpeed:
        Speed(data, &SimData::UnloadTime, true);
        break;
    case BoosterType::TravelSpeed:
        Speed(data, &SimData::TravelTime, true);
        break;
    // Each call multiplies in its own factor. Raw times of 2, 6 and 2 with strength 0.5 raise the
    // value per second by 1.1 × 1.3 × 1.1 = 1.573.
    case BoosterType::TotalTime:
        Speed(data, &SimData::LoadTime, true);
        Speed(data, &SimData::TravelTime, true);
        Speed(data, &SimData::UnloadTime, true);
        break;
    case BoosterType::TravelSpeed_NoProductionBoost:
        Speed(data, &SimData::TravelTime, false);
        break;
    // Adds a share of the raw value, so boosters of this type sum up: two of 0.5 on a raw 100 add
    // 50 each and give 200. The default case multiplies the boosted value instead, which gives
    // 225.
    case BoosterType::Capacity:
        current.ValuePerSec += data.RawCurrentLevelData->ValuePerSec * strength;
        next.ValuePerSec += data.RawNextLevelData->ValuePerSec * strength;
        break;
    // A negative strength lowers the cost: -0.25 on a raw 400 takes off 100.
    case BoosterType::UpgradeCost:
        current.NextLevelCost.m_Amount += data.RawCurrentLevelData->NextLevelCost.Amount() * strength;
        next.NextLevelCost.m_Amount += data.RawNextLevelData->NextLevelCost.Amount() * strength;
        break;
    default:
        current.ValuePerSec *= LargeNumber(1 + m_Value);
        next.ValuePerSec *= LargeNumber(1 + m_Value);
        break;
    }
}

// The member pointer picks the same time field in all four levels; the two boosted ones are passed
// by reference and changed in place.
void Booster::Speed(SimUnitData& data, double SimData::*time, bool boostValPerSec) const
{
    ApplySimUnitSpeedBoost(data, (*data.CurrentLevelData).*time, (*data.NextLevelData).*time,
                           (*data.RawCurrentLevelData).*time, (*data.RawNextLevelData).*time, boostValPerSec);
}

void Booster::ApplySimUnitSpeedBoost(SimUnitData& data, double& currentVal, double& nextVal,
                                     double rawCurrentVal, double rawNextVal, bool boostValPerSec) const
{
    const double v = m_Value;
    // The part of the raw time to take off. Strength 1 gives 1 - 1/2 = 0.5, half the time;
    // strength -1 gives 1/2 - 1 = -0.5, so the time grows by half. The separate form for negative
    // strengths has the denominator v - 1, which cannot reach 0 there, whereas v + 1 would at -1.
    double share = 0;
    if (v > SPEED_EPSILON)
        share = 1 - 1 / (v + 1);
    else if (v < -SPEED_EPSILON)
        share = -1 / (v - 1) - 1;
    if (boostValPerSec)
    {
        // The ratio comes from the current raw level and serves the next level too. If travel
        // takes 6 of a 10 s cycle, strength 0.5 gives the factor 1 + 0.6 × 0.5 = 1.3.
        const SimData& raw = *data.RawCurrentLevelData;
        const double cycle = raw.UnloadTime + raw.TravelTime + raw.LoadTime;
        // A unit without any time has no cycle for the time to be a share of.
        const double ratio = cycle != 0 ? rawCurrentVal / cycle : 0;
        const LargeNumber factor(1 + ratio * v);
        data.CurrentLevelData->ValuePerSec *= factor;
        data.NextLevelData->ValuePerSec *= factor;
    }
    // The cut is a share of the raw time, so repeated cuts add up and could reach 0 or less: two
    // boosters of strength 1 on 10 s would leave 0, and the floor holds it at 1 s.
    currentVal = std::max(currentVal - share * rawCurrentVal, MIN_TIME_SHARE * rawCurrentVal);
    nextVal = std::max(nextVal - share * rawNextVal, MIN_TIME_SHARE * rawNextVal);
}

std::string Booster::GetDurationString() const
{
    const double d = m_MaxDurationInSeconds;
    if (d <= 0)
        return {};
    if (d < 60)
        return Ostrel::Shared::Format("{0:F0} s", std::floor(d));
    if (d < 3600)
    {
        const double minutes = std::floor(d / 60);
        const double seconds = std::floor(d - 60 * minutes);
        return seconds >= 1 ? Ostrel::Shared::Format("{0:F0} min {1:F0} s", minutes, seconds)
                            : Ostrel::Shared::Format("{0:F0} min", minutes);
    }
    // From an hour on, seconds are dropped and hours are not split into days: 3725 s is "1 h 2
    // min" and 90000 s is "25 h".
    const double hours = std::floor(d / 3600);
    const double minutes = std::floor(std::floor(d - 3600 * hours) / 60);
    return minutes >= 1 ? Ostrel::Shared::Format("{0:F0} h {1:F0} min", hours, minutes)
                        : Ostrel::Shared::Format("{0:F0} h", hours);
}

std::string Booster::ValueString(double value)
{
    return ValueString(nullptr, true, value);
}

std::string Booster::ValueString(const BoosterSettings* setting, bool overrideValue, double overridedValue)
{
    const double v = overrideValue || setting == nullptr ? overridedValue : setting->Value;
    // Rounded to tenths first, then the integer division drops the tenth: strength 0.5 at time
    // scale 2 gives 30 / 10 = 3, and 0.25 gives 25 / 10 = 2.
    if (setting != nullptr && setting->TimeScale >= BoosterSettings::TIME_SCALE_MIN && v > 0)
        return FormatNumber("x{0}", RoundToInt((v + 1) * double(setting->TimeScale) * 10) / 10);
    if (v > 0)
        return FormatNumber("+{0}%", RoundToInt(v * 100));
    // The sign is in the format, so the strength is negated to leave plain digits: -0.25 is shown
    // as "-25%".
    return FormatNumber("-{0}%", RoundToInt(-v * 100));
}

// The value text follows the strength in the settings, not m_Value, while the name uses this
// booster's own duration. The setters do not call it, so the texts stay as they were after a
// change.
void Booster::CreateTexts()
{
    m_ValueText = ValueString(m_Settings, false, 0);
    m_Name = Ostrel::Shared::StringExtension::FastFormat(
        Ostrel::Shared::TextDatabase::Localize(m_Settings->Name), std::string_view(GetDurationString()));
}

const Ostrel::Shared::SettingsID& Booster::SettingsID() const
{
    return m_Settings->ID;
}

int32_t Booster::EffectDescription() const
{
    return m_Settings->EffectDescription;
}

BoosterType Booster::Type() const
{
    return m_Settings->Type;
}

float Booster::ExpirableBoosterTimeScale() const
{
    return m_Settings->TimeScale;
}

AssignmentType Booster::ExpirableBoosterPlacement() const
{
    return m_Settings->Placement;
}

bool Booster::IsActive() const
{
    return IsPermanent() || m_Expiration > Now();
}

bool Booster::IsCooldownActive() const
{
    // The cooldown date already lies ahead while the booster runs, so the active time has to be
    // ruled out first.
    return !IsPermanent() && !IsActive() && m_Cooldown > Now();
}

bool Booster::CanBeActivated() const
{
    // False for a permanent booster, which always counts as active.
    return !IsActive() && (IsPermanent() || m_Cooldown < Now());
}
