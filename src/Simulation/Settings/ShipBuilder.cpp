/*
 * Picks colours, names and models for ships, and tracks which names and stored ships are taken.
 * One lazily built instance holds the colour pools, name pools, used names and model cache, while
 * stored ships sit in a separate, replaceable storage. GetShipVariant and GetShipVariants only
 * propose variants; nothing is claimed until MarkAsUsed takes the name and the stored ship.
 * Numbered names are not kept as text: GetStringForID composes them from the id on demand, once
 * Initialize has registered it with the text database.
 */
#include "Simulation/Settings/ShipBuilder.h"

#include "Shared/Exceptions.h"
#include "Shared/Log.h"
#include "Simulation/Settings/GameSettings.h"
#include "Utils/TextDatabase.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <utility>

namespace Ostrel::Game
{

using Shared::SettingsID;

namespace
{
constexpr size_t SHIPS_CACHE_CAPACITY = 20;
constexpr size_t MODELS_PER_KIND = 5;
constexpr uint32_t ROMAN_LIMIT = 4000;
// A name range longer than this is a damaged setting (the text tables hold a few hundred names).
constexpr int64_t MAX_NAME_RANGE = 100000;

struct RomanNumber
{
    uint32_t Value;
    const char* Text;
};

// ToRoman walks this table from top to bottom, so the values must stay in descending order. The
// subtractive pairs have entries of their own, which makes 9 come out as IX rather than VIIII.
constexpr std::array<RomanNumber, 13> ROMAN_NUMBERS_TABLE = {{{1000, "M"},
                                                              {900, "CM"},
                                                              {500, "D"},
                                                              {400, "CD"},
                                                              {100, "C"},
                                                              {90, "XC"},
                                                              {50, "L"},
                                                              {40, "XL"},
                                                              {10, "X"},
                                                              {9, "IX"},
                                                              {5, "V"},
                                                              {4, "IV"},
                                                              {1, "I"}}};

IShipStorage*& InstalledStorage()
{
    static IShipStorage* storage = nullptr;
    return storage;
}

ShipStorage& DefaultStorage()
{
    static ShipStorage storage;
    return storage;
}

// The loaded settings; none only when the catalogue is first used while the game quits, and the
// catalogue then knows no ships and no colours.
const GameSettings* LoadedSettings()
{
    return GameSettings::Instance();
}

ShipSettings* FindShip(const SettingsID& id)
{
    const GameSettings* settings = LoadedSettings();
    return settings != nullptr ? settings->Ships->Get(id) : nullptr;
}

SettingsID ColorID(const ColorVariant* color)
{
    return color != nullptr ? color->ID : SettingsID();
}

template <class Pool>
void AddNames(Pool& pool, const GenericSettings::RangeInt& range)
{
    // Widened to 64 bits so that neither the length test nor the loop's last increment overflows
    // at the integer limits. A range from 1 to 100000 has a difference of 99999 and passes whole;
    // 1 to 100001 is cut to end at 100000. A range whose last id lies below its first adds
    // nothing.
    int64_t last = range.LastID;
    if (last - range.FirstID >= MAX_NAME_RANGE)
    {
        Shared::Log::ErrorAlways("Ship names: the name range " + std::to_string(range.FirstID) + " to " +
                                 std::to_string(range.LastID) + " is too long; only its first " +
                                 std::to_string(MAX_NAME_RANGE) + " ids are used");
        last = range.FirstID + MAX_NAME_RANGE - 1;
    }
    for (int64_t id = range.FirstID; id <= last; ++id)
    {
        // Only ids that have a text at this moment enter the pool, so the text tables must be
        // loaded before the builder is first used.
        if (Shared::TextDatabase::Contains(static_cast<int32_t>(id)))
            pool.Add(static_cast<int32_t>(id));
    }
}

bool IsDefaultPart(const std::vector<SettingsID>& own, const SettingsID& id)
{
    // A set colour is default when the kind lists it; an absent one only when the kind lists none.
    // For a kind listing A and B, A is default, while C and an absent id are not.
    if (id)
        return std::find(own.begin(), own.end(), id) != own.end();
    return own.empty();
}
} // namespace

bool ShipBuilder::m_Initialized = false;

// The position matters: GetShipBaseName turns a name id into a block number and uses it as the
// index here. Reordering or inserting entries would move existing name ids to another ship.
const std::array<SettingsID, 5> ShipBuilder::NUMBERED_NAME_SHIPS = {
    SettingsID("Ship.010_Exc_001_HMS_Victoria"), SettingsID("Ship.011_Exc_001_Columbo_Santa_Maria"),
    SettingsID("Ship.012_Exc_001_Columbo_Pinta"), SettingsID("Ship.013_Exc_001_Columbo_Nina"),
    SettingsID("Ship.014_Exc_001_Soleil_Royal")};

// --- Model pools ---

ShipBuilder::ShipCacheRecord::ShipCacheRecord(::ShipVisual* source) : Source(source)
{
    Used.reserve(MODELS_PER_KIND);
}

::ShipVisual* ShipBuilder::ShipCacheRecord::Take()
{
    ::ShipVisual* ship = nullptr;
    // Models are held weakly and may have been destroyed while they lay in the pool, so dead
    // entries are discarded until a live one turns up. A new model is instantiated only when none
    // is left; the result is null if the source is gone too.
    while (ship == nullptr && !Free.empty())
    {
        ship = Free.front().Get();
        Free.pop_front();
    }
    if (ship == nullptr && Source)
        ship = Engine::GameObject::Instantiate(*Source.Get());
    if (ship != nullptr)
        Used.emplace_back(ship);
    return ship;
}

bool ShipBuilder::ShipCacheRecord::Give(::ShipVisual* ship)
{
    std::erase_if(Used, [](const Engine::WeakRef<::ShipVisual>& model) { return !model; });
    const auto used =
        std::find_if(Used.begin(), Used.end(),
                     [ship](const Engine::WeakRef<::ShipVisual>& model) { return model.Get() == ship; });
    // A model from elsewhere, or one given back twice, is not in the list and is refused.
    // Otherwise it could enter Free twice and be handed to two users.
    if (used == Used.end())
        return false;
    Used.erase(used);
    Free.emplace_back(ship);
    return true;
}

// --- Variants ---

void ShipBuilder::ShipVariant::RepaintHull()
{
    // The current colour goes along only as the fallback: it is kept when no repaint colour can be
    // drawn, but nothing here excludes it from the draw.
    if (Settings != nullptr)
        Hull = GetVariantForRepaint(*Settings, ColorVariant::EType::Hull, ColorID(Hull));
}

void ShipBuilder::ShipVariant::RepaintSails()
{
    if (Settings != nullptr)
        Sails = GetVariantForRepaint(*Settings, ColorVariant::EType::Sails, ColorID(Sails));
}

bool ShipBuilder::ShipVariant::IsDefault(const ShipSettings& setting, const SettingsID& hullID,
                                         const SettingsID& sailsID)
{
    return IsDefaultPart(setting.HullVariants, hullID) && IsDefaultPart(setting.SailsVariants, sailsID);
}

bool ShipBuilder::ShipVariant::HasCustomColors() const
{
    return Settings != nullptr && !IsDefault(*Settings, ColorID(Hull), ColorID(Sails));
}

// --- Construction ---

ShipBuilder::ShipBuilder()
{
    m_ShipsCache.reserve(SHIPS_CACHE_CAPACITY);
    const GameSettings* settings = LoadedSettings();
    if (settings == nullptr)
        return;
    // Disabled colours stay out of the pools, yet FindColor does not test the flag, so a ship that
    // already wears one can still resolve it.
    for (const ColorVariant* variant : settings->ColorVariants->GetAllOf(true))
        AddColorVariant(*variant);
    AddNames(m_BasicNames, settings->Generic->BasicShipNames);
    AddNames(m_ExclusiveNames, settings->Generic->ExclisiveShipNames);
}

void ShipBuilder::AddColorVariant(const ColorVariant& variant)
{
    // A variant meant for both parts goes into the pools of both. Within a part it lands in just
    // one pool: Painting is tested first, so a variant that is both Painting and Exclusive is
    // offered for repaints only.
    for (const ColorVariant::EType part : {ColorVariant::EType::Hull, ColorVariant::EType::Sails})
    {
        if (!variant.IsFor(part))
            continue;
        Variants& pools = *PoolsFor(part);
        Randomizer<SettingsID>& pool = variant.Painting    ? pools.Repaint
                                       : variant.Exclusive ? pools.Exclusive
                                                           : pools.Standard;
        pool.Add(variant.ID);
    }
}

std::unique_ptr<ShipBuilder>& ShipBuilder::Slot()
{
    static std::unique_ptr<ShipBuilder> instance;
    return instance;
}

ShipBuilder& ShipBuilder::Instance()
{
    std::unique_ptr<ShipBuilder>& instance = Slot();
    // The slot is filled only after the constructor returns, so nothing the constructor calls may
    // go through Instance; that would start another construction.
    if (!instance)
        instance.reset(new ShipBuilder());
    return *instance;
}

void ShipBuilder::Reset()
{
    // This also drops the used names and the model cache, so ReturnShipVisual no longer recognises
    // models handed out before.
    Slot().reset();
    m_Initialized = false;
    InstallStorage(nullptr);
    DefaultStorage() = ShipStorage();
}

void ShipBuilder::Initialize()
{
    if (m_Initialized)
        return;
    Shared::TextDatabase::RegisterRuntimeTextRange(RUNTIME_TEXT_FIRST, RUNTIME_TEXT_LAST,
                                                   [](int32_t id, std::string& text)
                                                   { return GetStringForID(id, text); });
    m_Initialized = true;
}

IShipStorage& ShipBuilder::Storage()
{
    IShipStorage* installed = InstalledStorage();
    return installed != nullptr ? *installed : DefaultStorage();
}

void ShipBuilder::InstallStorage(IShipStorage* storage)
{
    InstalledStorage() = storage;
    // Going back to the default storage starts it empty; installing another storage leaves the
    // default's contents as they are.
    if (storage == nullptr)
        DefaultStorage() = ShipStorage();
}

// --- Colours ---

const ColorVariant* ShipBuilder::FindColor(const SettingsID& id)
{
    const GameSettings* settings = LoadedSettings();
    return settings != nullptr ? settings->ColorVariants->Get(id) : nullptr;
}

ShipBuilder::Variants* ShipBuilder::PoolsFor(ColorVariant::EType part)
{
    switch (part)
    {
    case ColorVariant::EType::Hull:
        return &HullVariants;
    case ColorVariant::EType::Sails:
        return &SailsVariants;
    default:
        return nullptr;
    }
}

ShipBuilder::ShipVariant ShipBuilder::GetShipVariant(ShipSettings* setting, int32_t forceShipName)
{
    ShipVariant variant;
    variant.Settings = setting;
    variant.Hull = GetShipVariantPart(setting, ColorVariant::EType::Hull);
    variant.Sails = GetShipVariantPart(setting, ColorVariant::EType::Sails);
    if (setting == nullptr)
        return variant;
    // A forced name is taken without asking whether it is in use. Either way the name is not
    // reserved: two variants made before MarkAsUsed is called may carry the same one.
    variant.NameID = forceShipName != 0 ? forceShipName : GetNameForShip(*setting);
    variant.Price = setting->BuyCost;
    variant.IsExclusive = setting->IsExclusive();
    return variant;
}

ShipBuilder::ShipVariant ShipBuilder::GetShipDefaultVariant(ShipSettings* setting, int32_t forceShipName)
{
    return GetShipVariant(setting, forceShipName);
}

const ColorVariant* ShipBuilder::GetShipVariantPart(const ShipSettings* setting, ColorVariant::EType part)
{
    const SettingsID id = GetShipVariantIDPart(setting, part);
    return id.IsAbsent() ? nullptr : FindColor(id);
}

SettingsID ShipBuilder::GetShipVariantIDPart(const ShipSettings* setting, ColorVariant::EType part)
{
    if (setting == nullptr)
        return {};
    if (!setting->OwnVariants(part).empty())
        return setting->GetVariantFor(part);
    return Instance().GetVariantFor(part, setting->IsExclusive());
}

SettingsID ShipBuilder::GetVariantFor(ColorVariant::EType part, bool exclusive)
{
    Variants* pools = PoolsFor(part);
    if (pools == nullptr)
        return {};
    return (exclusive ? pools->Exclusive : pools->Standard).RandomOrDefault();
}

SettingsID ShipBuilder::GetVariantForRepaint(ShipSettings& setting, ColorVariant::EType part)
{
    Variants* pools = Instance().PoolsFor(part);
    if (pools == nullptr)
        return {};
    Randomizer<SettingsID>& own =
        part == ColorVariant::EType::Hull ? setting.HullRepainter : setting.SailsRepainter;
    // The kind's own repaint pool, when it holds anything, replaces the shared one rather than
    // adding to it.
    return (own.Count() > 0 ? own : pools->Repaint).RandomOrDefault();
}

const ColorVariant* ShipBuilder::GetVariantForRepaint(ShipSettings& setting, ColorVariant::EType part,
                                                      const SettingsID& defVariant)
{
    const SettingsID id = GetVariantForRepaint(setting, part);
    // The fallback covers only an absent id; a drawn id that is not loaded gives null.
    return FindColor(id.IsAbsent() ? defVariant : id);
}

// --- Names ---

int32_t ShipBuilder::GetNameForShip(const ShipSettings& setting)
{
    // IsNameUsed also answers true for 0, so a kind without a default name goes straight on to the
    // other sources.
    if (!IsNameUsed(setting.DefaultName))
        return setting.DefaultName;
    if (setting.UseNumberedName)
        return GetNewNumberedName(setting);
    const int32_t name = GenerateName(setting.IsExclusive());
    return name != 0 ? name : setting.DefaultName;
}

bool ShipBuilder::IsNameUsed(int32_t nameID)
{
    return nameID == 0 || Instance().m_UsedNames.contains(nameID);
}

// Starts two past the base and stops before NameRangeMax: a base of 5000 and a maximum of 5004 try
// 5002 and 5003. When all are used, the default name is returned although it is taken.
int32_t ShipBuilder::GetNewNumberedName(const ShipSettings& setting)
{
    // Counted in 64 bits so that authored bounds near the integer limits cannot overflow.
    for (int64_t id = int64_t(setting.NameRangeBase) + 2; id < setting.NameRangeMax; ++id)
    {
        if (!IsNameUsed(static_cast<int32_t>(id)))
            return static_cast<int32_t>(id);
    }
    return setting.DefaultName;
}

int32_t ShipBuilder::GenerateName(bool exclusive)
{
    ShipBuilder& builder = Instance();
    return (exclusive ? builder.m_ExclusiveNames : builder.m_BasicNames).RandomOrDefault();
}

void ShipBuilder::MarkNameAsUsed(int32_t nameID)
{
    if (nameID == 0)
        return;
    ShipBuilder& builder = Instance();
    if (builder.m_UsedNames.insert(nameID).second)
        builder.ReleaseName(nameID);
}

void ShipBuilder::ReleaseName(int32_t nameID)
{
    m_BasicNames.Remove(nameID);
    m_ExclusiveNames.Remove(nameID);
}

// --- Storage ---

void ShipBuilder::MarkAsUsed(const ShipVariant& variant)
{
    // GetShipVariants fills in the instance id for ships found in storage; a variant without one
    // has nothing to take out.
    if (variant.InstanceID.IsValid())
        Storage().RemoveShip(variant.InstanceID);
    MarkNameAsUsed(variant.NameID);
}

void ShipBuilder::ReturnShip(uint32_t uid, const SettingsID& ship, const SettingsID& hullID,
                             const SettingsID& sailsID, int32_t nameID)
{
    const ShipSettings* settings = FindShip(ship);
    // Ships of other kinds, or of a kind that is not loaded, are silently not stored. The name
    // stays marked as used, so the stored ship can come back under it.
    if (settings != nullptr && settings->IsExclusive())
        Storage().AddShip(uid, ship, hullID, sailsID, nameID);
}

int32_t ShipBuilder::UnusedShipsCount(ShipSettings::ECategory category)
{
    return static_cast<int32_t>(std::count_if(Storage().OwnedShips().begin(), Storage().OwnedShips().end(),
                                              [&](const StorageShip& stored)
                                              {
                                                  const ShipSettings* kind = FindShip(stored.ShipID());
                                                  return kind != nullptr && kind->ShipCategory == category;
                                              }));
}

std::vector<ShipBuilder::ShipVariant> ShipBuilder::GetShipVariants(ShipSettings::ECategory category,
                                                                   ShipSettings::ESubCategory subCategory,
                                                                   const ShipSettings* ignore)
{
    std::vector<ShipVariant> variants;
    const GameSettings* settings = LoadedSettings();
    if (settings == nullptr)
        return variants;
    for (ShipSettings* kind : settings->Ships->GetAllOf(true))
    {
        if (kind->ShipCategory != category || (ignore != nullptr && kind->ID == ignore->ID))
            continue;
        StorageShip stored;
        int32_t count = 0;
        // A stored ship is listed whatever its subcategory; subCategory filters only the ships
        // offered new. A kind found in storage gives one entry with its count, and no second entry
        // for buying.
        if (Storage().TryGetShip(kind->ID, stored, count))
        {
            ShipVariant& owned = variants.emplace_back();
            owned.InstanceID = stored.IIID;
            owned.NameID = stored.NameID;
            owned.Settings = kind;
            owned.Hull = FindColor(stored.HullID);
            owned.Sails = FindColor(stored.SailsID);
            owned.Price = Currency::Hard(LargeNumber(0));
            owned.IsExclusive = kind->IsExclusive();
            owned.AvailableCount = count;
        }
        else if (static_cast<int32_t>(kind->ShipSubcategory & subCategory) != 0)
            variants.push_back(GetShipVariant(kind, 0));
    }
    // Stored ships come first, then higher SortingPriority, then lower BuyCost. The cost compared
    // is the kind's, not the variant's Price, which is zero for stored ships. Both branches above
    // set Settings to a registry object, so it is not null here.
    std::sort(variants.begin(), variants.end(),
              [](const ShipVariant& a, const ShipVariant& b)
              {
                  if (a.InstanceID.IsValid() != b.InstanceID.IsValid())
                      return a.InstanceID.IsValid();
                  if (a.Settings->SortingPriority != b.Settings->SortingPriority)
                      return a.Settings->SortingPriority > b.Settings->SortingPriority;
                  return a.Settings->BuyCost.CompareTo(b.Settings->BuyCost) < 0;
              });
    return variants;
}

ShipBuilder::ShipVariant ShipBuilder::ToShipVariant(const ::ShipVisual& ship)
{
    ShipVariant variant;
    variant.Settings = ship.Settings;
    variant.NameID = ship.NameID;
    variant.Hull = FindColor(ship.HullID());
    variant.Sails = FindColor(ship.SailsID());
    if (ship.Settings != nullptr)
    {
        variant.Price = ship.Settings->BuyCost;
        variant.IsExclusive = ship.Settings->IsExclusive();
    }
    return variant;
}

// --- Models ---

::ShipVisual* ShipBuilder::GetShipVisual(ShipSettings& shipSettings, Engine::Transform* parent)
{
    auto& cache = Instance().m_ShipsCache;
    auto record = cache.find(shipSettings.ID);
    if (record == cache.end())
        record = cache.emplace(shipSettings.ID, ShipCacheRecord(shipSettings.ShipVisual.GetAsset())).first;
    ::ShipVisual* ship = record->second.Take();
    if (ship == nullptr)
        return nullptr;
    // ReturnShipVisual finds the cache record through this field, so it must keep the kind the
    // model was taken for until the model is returned.
    ship->Settings = &shipSettings;
    Engine::Transform& transform = ship->GetTransform();
    transform.SetParent(parent, false);
    transform.SetLocalPosition(Engine::Vector3());
    ship->GetGameObject().SetActive(true);
    return ship;
}

void ShipBuilder::ReturnShipVisual(::ShipVisual* ship)
{
    if (ship == nullptr || ship->Settings == nullptr)
        return;
    auto& cache = Instance().m_ShipsCache;
    const auto record = cache.find(ship->Settings->ID);
    if (record == cache.end() || !record->second.Give(ship))
        return;
    ship->GetTransform().SetParent(nullptr, false);
    ship->GetGameObject().SetActive(false);
}

// --- Numbered names ---

bool ShipBuilder::GetStringForID(int32_t id, std::string& value)
{
    if (id < NUMBERED_NAME_FIRST || id > NUMBERED_NAME_LAST)
    {
        // The text is set on failure too: a message for an id out of range, an empty string for
        // one without a base name.
        value = "invalid range for id: " + std::to_string(id);
        return false;
    }
    const std::string baseName = GetShipBaseName(id);
    if (baseName.empty())
    {
        value.clear();
        return false;
    }
    // The last three digits of the id are the number: an id ending in 014 gives the base name
    // followed by XIV.
    value = baseName + " " + ToRoman(static_cast<uint32_t>(id % 1000));
    return true;
}

std::string ShipBuilder::GetShipBaseName(int32_t id)
{
    // Division rounds toward zero, so an id just below the base would yield block 0; that is why
    // the id itself is compared as well.
    const int64_t block = (int64_t(id) - NUMBERED_NAME_BASE) / NUMBERED_NAME_BLOCK;
    if (id < NUMBERED_NAME_BASE || block >= int64_t(NUMBERED_NAME_SHIPS.size()))
    {
        Shared::Log::ErrorAlways("Ship names: the name id " + std::to_string(id) +
                                 " belongs to no exclusive ship kind; it has no base name");
        return {};
    }
    const SettingsID& kindID = NUMBERED_NAME_SHIPS[static_cast<size_t>(block)];
    const ShipSettings* kind = FindShip(kindID);
    if (kind == nullptr)
    {
        Shared::Log::ErrorAlways("Ship names: the ship kind '" + kindID.ToString() + "' of name id " +
                                 std::to_string(id) + " is not loaded; the name has no base name");
        return {};
    }
    return Shared::TextDatabase::Localize(kind->DefaultName);
}

std::string ShipBuilder::ToRoman(uint32_t number)
{
    if (number >= ROMAN_LIMIT)
        throw Shared::ArgumentOutOfRangeException("insert value betwheen 0 and 3999");
    std::string roman;
    roman.reserve(5);
    for (const RomanNumber& pair : ROMAN_NUMBERS_TABLE)
    {
        // Takes the largest value that still fits, as often as it fits: 1994 gives M, CM, XC and
        // IV, so MCMXCIV. Zero gives an empty string.
        while (number >= pair.Value)
        {
            roman += pair.Text;
            number -= pair.Value;
        }
    }
    return roman;
}

} // namespace Ostrel::Game
