#pragma once

#include "Shared/FieldInfo.h"
#include "Shared/HashString.h"
#include "Simulation/Numbers/LargeNumber.h"
#include "Utils/MemberMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A fixed set of named counters of the player's activity. There is one per town and one for the
// whole game; a town's counters are linked to the whole game's, so that whatever is added to a
// town's counter is added to the same counter of the whole game at the same moment. Quest
// conditions read counters by name (Get); everything else adds through the counter fields.
//
// The counters point at their parent's counters, so a Statistics object stays where it was made
// (no copies, no moves); owners hold it by pointer. Main thread only.
namespace Ostrel::Shared::Json
{
template <typename T>
class TypeBuilder;
}

class Statistics
{
public:
    // One counter as a name lookup sees it.
    class IValue
    {
    public:
        virtual ~IValue() = default;
        // The counter's value as a double (infinity beyond the double range).
        virtual double AsDouble() const = 0;
        // Links the counter to a parent of the same kind; any other parent (or none) unlinks it.
        virtual void SetParent(IValue* parent) = 0;
    };

    // A counter of one value type. Add adds to the counter and then to every ancestor, and
    // returns the counter's own new value. The parent link is not copied by assignment from a
    // new counter: a counter made from a value has no parent.
    template <class T>
    class SValue : public IValue
    {
    public:
        SValue() = default;
        explicit SValue(const T& value) : m_Value(value) {}

        T Add(const T& value)
        {
            m_Value += value;
            if (m_Parent != nullptr)
                m_Parent->Add(value);
            return m_Value;
        }
        const T& Value() const { return m_Value; }
        void SetParent(IValue* parent) override { m_Parent = dynamic_cast<SValue*>(parent); }
        const SValue* Parent() const { return m_Parent; }

        // The saved value; the parent is never saved.
        T m_Value{};

    protected:
        SValue* m_Parent = nullptr;
    };

    class SValue_Long final : public SValue<int64_t>
    {
    public:
        using SValue::SValue;
        int64_t Inc() { return Add(1); }
        double AsDouble() const override { return double(m_Value); }
    };

    class SValue_Double final : public SValue<double>
    {
    public:
        using SValue::SValue;
        double AsDouble() const override { return m_Value; }
    };

    class SValue_Large final : public SValue<LargeNumber>
    {
    public:
        SValue_Large() = default;
        // The initial value converted exactly (not through float or double).
        explicit SValue_Large(int64_t initial);
        explicit SValue_Large(const LargeNumber& value) : SValue(value) {}
        double AsDouble() const override { return m_Value.ToDouble(); }
        static void DescribeType(Ostrel::Shared::Json::TypeBuilder<SValue_Large>& t);
    };

    Statistics() : Statistics(nullptr) {}
    // All counters at zero, then linked to the parent.
    explicit Statistics(Statistics* parent);
    Statistics(const Statistics&) = delete;
    Statistics& operator=(const Statistics&) = delete;

    // Rebuilds the name lookup from the counter fields; when parent is set and is not this
    // object, links every counter to the parent's counter of the same name. A parent whose own
    // chain leads back to this object is refused (logged), as adding would never end.
    void SetParent(Statistics* parent);
    // The value of the counter named exactly key (case-sensitive); 0 for a name that is no
    // counter.
    double Get(const Ostrel::Shared::HashString& key) const;
    // The 24 counter names in declaration order, from "Clicks" to "OfflineMoney".
    static const std::vector<std::string>& Keys();

    // Writes and reads the counters' JSON form through the mapper: a long counter as a JSON
    // integer, a double counter as a JSON number, a large counter as {"m_Value": "<text form>"}.
    // Runs at start-up, before any save is read; while the conversions are in place, later calls
    // do nothing.
    static void Register();

    SValue_Long Clicks;
    SValue_Long Upgrades;
    SValue_Long Adds;
    SValue_Long NoAds;
    SValue_Long Stars;
    SValue_Long Ships;
    SValue_Long ShipsRepainted;
    SValue_Long DocksEnhanced;
    SValue_Long Expeditions;
    SValue_Long Races;
    SValue_Long RacesWin;
    SValue_Long LeagueWins;
    SValue_Long DiamondLeagueWins;
    SValue_Long AnimalsCashOut;
    SValue_Long WorkersHelpOut;
    SValue_Long ArtifactsActivated;
    SValue_Long ArtifactsCrafted;
    SValue_Long Chest;
    SValue_Long ChestRewardMupliplied;
    SValue_Long ChestOpenedOnSea;
    SValue_Double GameplayTime;
    SValue_Long GemsEarned;
    SValue_Large MoneyEarnd;
    SValue_Large OfflineMoney;

    // Calls use(name, member pointer) for every counter in declaration order.
    template <typename Use>
    static void ForEachCounter(Use&& use)
    {
        use("Clicks", &Statistics::Clicks);
        use("Upgrades", &Statistics::Upgrades);
        use("Adds", &Statistics::Adds);
        use("NoAds", &Statistics::NoAds);
        use("Stars", &Statistics::Stars);
        use("Ships", &Statistics::Ships);
        use("ShipsRepainted", &Statistics::ShipsRepainted);
        use("DocksEnhanced", &Statistics::DocksEnhanced);
        use("Expeditions", &Statistics::Expeditions);
        use("Races", &Statistics::Races);
        use("RacesWin", &Statistics::RacesWin);
        use("LeagueWins", &Statistics::LeagueWins);
        use("DiamondLeagueWins", &Statistics::DiamondLeagueWins);
        use("AnimalsCashOut", &Statistics::AnimalsCashOut);
        use("WorkersHelpOut", &Statistics::WorkersHelpOut);
        use("ArtifactsActivated", &Statistics::ArtifactsActivated);
        use("ArtifactsCrafted", &Statistics::ArtifactsCrafted);
        use("Chest", &Statistics::Chest);
        use("ChestRewardMupliplied", &Statistics::ChestRewardMupliplied);
        use("ChestOpenedOnSea", &Statistics::ChestOpenedOnSea);
        use("GameplayTime", &Statistics::GameplayTime);
        use("GemsEarned", &Statistics::GemsEarned);
        use("MoneyEarnd", &Statistics::MoneyEarnd);
        use("OfflineMoney", &Statistics::OfflineMoney);
    }

    // The counter fields in declaration order (the member containers walk them).
    template <typename Visit>
    void DescribeFields(Visit& visit)
    {
        ForEachCounter([&](std::string_view name, auto counter)
                       { visit(Ostrel::Shared::FieldInfo{.Name = name, .IsPublic = true}, this->*counter); });
    }
    // The mapper's description: the counters as members, in declaration order.
    static void DescribeType(Ostrel::Shared::Json::TypeBuilder<Statistics>& t);

private:
    // Whether this object lies on the parent chain that starts at candidate.
    bool IsAncestorOf(const Statistics* candidate) const;

    Ostrel::Shared::MemberMap<std::string, IValue> m_Values;
    Statistics* m_Parent = nullptr;
};
