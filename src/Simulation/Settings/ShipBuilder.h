#pragma once

#include "Shared/SettingsID.h"
#include "Simulation/Numbers/Currency.h"
#include "Simulation/Settings/ColorVariant.h"
#include "Simulation/Settings/ItemInstanceID.h"
#include "Simulation/Settings/ShipSettings.h"
#include "Simulation/Settings/ShipStorage.h"
#include "Simulation/Settings/ShipVisual.h"
#include "Utils/Randomizer.h"
#include "engine/Core/Object.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine
{
class Transform;
}

namespace Ostrel::Game
{

// The run-time ship catalogue over the ship kinds and colour variants: it hands out concrete ship
// variants (a kind with a hull colour, a sail colour, a name and a price) for the ship choice and
// repaint screens, keeps the names in use unique, serves the numbered names of exclusive ships (a
// base name and a Roman numeral) as runtime texts, pools the ship models, and moves ships between
// the docks and the player's storage. Built on first use from the loaded settings. Main thread only.
class ShipBuilder
{
public:
    // The runtime text ids served by GetStringForID.
    static constexpr int32_t RUNTIME_TEXT_FIRST = 80000000;
    static constexpr int32_t RUNTIME_TEXT_LAST = 80999999;
    // The numbered names: one block of 10,000 ids per exclusive kind of NUMBERED_NAME_SHIPS, from
    // NUMBERED_NAME_BASE; the numeral is the id modulo 1000, the first used one II.
    static constexpr int32_t NUMBERED_NAME_BASE = 80100000;
    static constexpr int32_t NUMBERED_NAME_BLOCK = 10000;
    static constexpr int32_t NUMBERED_NAME_FIRST = 80100002;
    static constexpr int32_t NUMBERED_NAME_LAST = 80149999;
    static const std::array<Shared::SettingsID, 5> NUMBERED_NAME_SHIPS;

    // The colour pools of one ship part.
    struct Variants
    {
        Randomizer<Shared::SettingsID> Standard;
        Randomizer<Shared::SettingsID> Exclusive;
        Randomizer<Shared::SettingsID> Repaint;
    };

    // The models of one ship kind: made from Source, handed out and taken back, never destroyed by
    // the pool. Models are held by weak reference, so a model destroyed with its scene is forgotten
    // instead of being handed out again.
    class ShipCacheRecord
    {
    public:
        explicit ShipCacheRecord(::ShipVisual* source);

        // An idle model, or a new copy of Source (nullptr without one), recorded as used.
        ::ShipVisual* Take();
        // A model handed out by this record becomes idle again; false for any other model.
        bool Give(::ShipVisual* ship);

        Engine::WeakRef<::ShipVisual> Source;
        std::deque<Engine::WeakRef<::ShipVisual>> Free;
        std::vector<Engine::WeakRef<::ShipVisual>> Used;
    };

    // One concrete ship: stored (a valid InstanceID) or offered.
    struct ShipVariant
    {
        ItemInstanceID InstanceID;
        int32_t NameID = 0;
        ShipSettings* Settings = nullptr;
        const ColorVariant* Hull = nullptr;
        const ColorVariant* Sails = nullptr;
        Currency Price;
        bool IsExclusive = false;
        // Ships of this kind in storage.
        int32_t AvailableCount = 0;
        // Blueprint parts collected and needed; filled in by the screens that show blueprints.
        int32_t BlueprintCount = 0;
        int32_t BlueprintCountMax = 0;

        // Replace the colour with a repaint colour of the kind (the current one when none comes out).
        void RepaintHull();
        void RepaintSails();
        // Both parts are default for the kind: an id present and listed in the kind's own colours
        // of that part, or an absent or empty id where the kind has none of that part.
        static bool IsDefault(const ShipSettings& setting, const Shared::SettingsID& hullID,
                              const Shared::SettingsID& sailsID);
        bool HasCustomColors() const;
    };

    ShipBuilder(const ShipBuilder&) = delete;
    ShipBuilder& operator=(const ShipBuilder&) = delete;

    // The catalogue, built on first use from the loaded settings.
    static ShipBuilder& Instance();
    // Drops the catalogue, forgets the runtime text registration, and empties the plain ship
    // storage used while none is installed (between tests).
    static void Reset();

    // Once per run: serves the runtime text ids through GetStringForID.
    static void Initialize();

    // The player's ship storage; a plain in-memory one until InstallStorage (nullptr restores it).
    static IShipStorage& Storage();
    static void InstallStorage(IShipStorage* storage);

    // A new variant of an unowned ship: random colours, the name forceShipName (or a new one when 0,
    // not marked as used), the buy price.
    static ShipVariant GetShipVariant(ShipSettings* setting, int32_t forceShipName = 0);
    static ShipVariant GetShipDefaultVariant(ShipSettings* setting, int32_t forceShipName = 0);
    static const ColorVariant* GetShipVariantPart(const ShipSettings* setting, ColorVariant::EType part);
    // The kind's own random colour of that part when it has one, else one of the global pool.
    static Shared::SettingsID GetShipVariantIDPart(const ShipSettings* setting, ColorVariant::EType part);
    // The next draw of the global exclusive or standard pool of that part; absent when empty.
    Shared::SettingsID GetVariantFor(ColorVariant::EType part, bool exclusive);
    // The next draw of the kind's repaint pool of that part, or of the global repaint pool when the
    // kind's is empty; absent for other parts.
    static Shared::SettingsID GetVariantForRepaint(ShipSettings& setting, ColorVariant::EType part);
    // The colour of that draw, or of defVariant when none came out; nullptr when neither exists.
    static const ColorVariant* GetVariantForRepaint(ShipSettings& setting, ColorVariant::EType part,
                                                    const Shared::SettingsID& defVariant);

    // The kind's own name while free; else a numbered name (numbered kinds) or a random free name
    // of the exclusive or basic pool; the own name when no other is left.
    static int32_t GetNameForShip(const ShipSettings& setting);
    // True for 0 and for names in use.
    static bool IsNameUsed(int32_t nameID);
    // The first free id from NameRangeBase + 2 below NameRangeMax; DefaultName when all are used.
    static int32_t GetNewNumberedName(const ShipSettings& setting);
    // The next draw of the exclusive or basic name pool; 0 when it is empty.
    static int32_t GenerateName(bool exclusive);
    // A non-zero name not yet used becomes used and leaves both random pools.
    static void MarkNameAsUsed(int32_t nameID);
    // A stored ship (valid instance id) leaves the storage; its name becomes used.
    static void MarkAsUsed(const ShipVariant& variant);
    // An exclusive ship leaving its dock goes back into storage under the same uid; other ships
    // (and unknown kinds) are dropped. The name stays used.
    static void ReturnShip(uint32_t uid, const Shared::SettingsID& ship, const Shared::SettingsID& hullID,
                           const Shared::SettingsID& sailsID, int32_t nameID);
    // Stored ships whose kind is loaded and of that category.
    static int32_t UnusedShipsCount(ShipSettings::ECategory category);
    // The ship choice list of a category: each enabled kind but ignore, once: as its first stored
    // ship (with the stored count) when storage holds any, else offered when it shares a group with
    // subCategory. Stored first, then higher SortingPriority, then lower BuyCost.
    static std::vector<ShipVariant> GetShipVariants(ShipSettings::ECategory category,
                                                    ShipSettings::ESubCategory subCategory,
                                                    const ShipSettings* ignore);
    // The variant of a ship model shown in a dock.
    static ShipVariant ToShipVariant(const ::ShipVisual& ship);

    // A model of the kind from its pool, under parent at local position zero, active; nullptr when
    // the kind's model cannot be loaded.
    static ::ShipVisual* GetShipVisual(ShipSettings& shipSettings, Engine::Transform* parent);
    // A model handed out by a pool: detached, deactivated and idle again; anything else is ignored.
    static void ReturnShipVisual(::ShipVisual* ship);

    // The text of a numbered name: the base name, a blank and the Roman numeral of id mod 1000.
    // Outside the numbered range: false with "invalid range for id: {0}"; false with an empty text
    // when the id's ship kind is not loaded.
    static bool GetStringForID(int32_t id, std::string& value);
    // The localised own name of the exclusive kind whose block holds id; "" with an error line when
    // that kind is not loaded or the id lies in no block.
    static std::string GetShipBaseName(int32_t id);
    // Roman numerals; 0 gives "". Numbers from 4000 raise ArgumentOutOfRangeException.
    static std::string ToRoman(uint32_t number);

    Variants HullVariants;
    Variants SailsVariants;

private:
    ShipBuilder();

    static const ColorVariant* FindColor(const Shared::SettingsID& id);
    static std::unique_ptr<ShipBuilder>& Slot();
    Variants* PoolsFor(ColorVariant::EType part);
    void AddColorVariant(const ColorVariant& variant);
    void ReleaseName(int32_t nameID);

    static bool m_Initialized;
    std::unordered_set<int32_t> m_UsedNames;
    Randomizer<int32_t> m_BasicNames;
    Randomizer<int32_t> m_ExclusiveNames;
    std::unordered_map<Shared::SettingsID, ShipCacheRecord> m_ShipsCache;
};

} // namespace Ostrel::Game
