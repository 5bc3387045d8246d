/*
 * Fills the shared type registry with what the JSON mapper needs to read settings. Register is the
 * single entry: it describes the enumerations and small structs first, then lets the quest code
 * add its types, then registers the concrete settings kinds. A type that brings its own
 * description is skipped at compile time, so the descriptions here are only fallbacks. A one-shot
 * flag guards the whole pass.
 */
#include "Simulation/Settings/SettingsTypes.h"

#include "Shared/Json/Mapper.h"
#include "Shared/Json/TypeBuilder.h"
#include "Shared/VersionInfo.h"
#include "Simulation/Enums/AssignmentType.h"
#include "Simulation/Enums/BoosterType.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Settings/ArtifactSettings.h"
#include "Simulation/Settings/BoosterSettings.h"
#include "Simulation/Settings/CaptainSettings.h"
#include "Simulation/Settings/ChestSettings.h"
#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/CommoditySettings.h"
#include "Simulation/Settings/DockSettings.h"
#include "Simulation/Settings/ExpeditionSettings.h"
#include "Simulation/Settings/IAPSettings.h"
#include "Simulation/Settings/MedalSettings.h"
#include "Simulation/Settings/PortSettings.h"
#include "Simulation/Settings/Quest.h"
#include "Simulation/Settings/QuestSettings.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Settings/SimulationSettings.h"

namespace Ostrel::Game
{

namespace Json = Shared::Json;
using Json::TypeBuilder;
using Json::TypeRegistry;

namespace
{
// Describes a type that has no description of its own; a type whose owner describes it (now or
// later) keeps the owner's description.
template <class T, class Describe>
void DescribeUnlessOwn(Describe&& describe)
{
    // Decided at compile time: for a built-in or self-described type the call is not even
    // instantiated and the lambda passed in goes unused. When a type gains its own description,
    // its block below drops out without an edit here.
    if constexpr (!Json::Detail::IsBuiltIn<T> && !Json::Detail::IsUserDescribed<T>)
        TypeRegistry::Instance().Describe<T>(std::forward<Describe>(describe));
}

void DescribeValueTypes()
{
    DescribeUnlessOwn<E_Currency>(
        [](TypeBuilder<E_Currency>& t)
        {
            // The enumerators are paired with their names by hand, so a new one stays unknown to
            // this description until a line is added for it.
            t.Name("Ostrel.Game.E_Currency")
                .Value("Soft", E_Currency::Soft)
                .Value("Hard", E_Currency::Hard)
                .Value("Invalid", E_Currency::Invalid)
                .Value("Coal", E_Currency::Coal);
        });
    DescribeUnlessOwn<Currency>(
        [](TypeBuilder<Currency>& t)
        {
            // Fields are bound by member pointer, so renaming a member breaks the build here,
            // while the quoted name can stay as it is.
            t.Name("Ostrel.Game.Currency")
                .ValueType()
                .Field("m_Currency", &Currency::m_Currency)
                .Field("m_Amount", &Currency::m_Amount);
        });
    DescribeUnlessOwn<Shared::VersionInfo>(
        [](TypeBuilder<Shared::VersionInfo>& t)
        {
            t.Name("Ostrel.Shared.VersionInfo")
                .ValueType()
                .Field("Major", &Shared::VersionInfo::Major)
                .Field("Minor", &Shared::VersionInfo::Minor)
                .Field("Patch", &Shared::VersionInfo::Patch);
        });
    DescribeUnlessOwn<AssignmentType>(
        [](TypeBuilder<AssignmentType>& t)
        {
            t.Name("AssignmentType")
                .Value("Production", AssignmentType::Production)
                .Value("Stable", AssignmentType::Stable)
                .Value("Dock", AssignmentType::Dock)
                .Value("All", AssignmentType::All);
        });
    DescribeUnlessOwn<BoosterType>(
        [](TypeBuilder<BoosterType>& t)
        {
            t.Name("BoosterType")
                .Value("LoadSpeed", BoosterType::LoadSpeed)
                .Value("UnloadSpeed", BoosterType::UnloadSpeed)
                .Value("TravelSpeed", BoosterType::TravelSpeed)
                .Value("TotalTime", BoosterType::TotalTime)
                .Value("Fame", BoosterType::Fame)
                .Value("Capacity", BoosterType::Capacity)
                .Value("UpgradeCost", BoosterType::UpgradeCost)
                .Value("MoneyIncome", BoosterType::MoneyIncome)
                .Value("TotalProduction", BoosterType::TotalProduction)
                .Value("Global_2x", BoosterType::Global_2x)
                .Value("Global_25x", BoosterType::Global_25x)
                .Value("Global_5x", BoosterType::Global_5x)
                .Value("Global_10x", BoosterType::Global_10x)
                .Value("TravelSpeed_NoProductionBoost", BoosterType::TravelSpeed_NoProductionBoost)
                .Value("Global_3x", BoosterType::Global_3x);
        });
}

// The fold over the comma operator makes one Register call per listed kind, from left to right.
template <class... Kinds>
void RegisterByName()
{
    (TypeRegistry::Instance().Register<Kinds>(), ...);
}
} // namespace

void SettingsTypes::Register()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the work, so a nested call made during registration returns at once instead of
    // starting again. It also means that a pass cut short by an exception is not repeated.
    registered = true;
    DescribeValueTypes();
    // The condition and reward kinds that quest settings hold.
    Quest::RegisterTypes();
    // Each kind is listed by itself, the IAPSettings_ ones too. A new concrete kind needs its own
    // entry, or the "$Type" of its objects has no registered name to match.
    RegisterByName<DockSettings, PortSettings, ExpeditionSettings, SimulationSettings, MedalSettings,
                   CommoditySettings, ShipSettings, CaptainSettings, ArtifactSettings, BoosterSettings,
                   ColorVariant, QuestSettings, ChestSettings, IAPSettings, IAPSettings_LimitedOffer,
                   IAPSettings_ArtisanBundle, IAPSettings_OfflineSuperboost, IAPSettings_RemoveAds,
                   IAPSettings_VIP, IAPSettings_DailyItem>();
}

} // namespace Ostrel::Game
