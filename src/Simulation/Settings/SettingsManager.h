#pragma once

#include "Shared/HashString.h"
#include "Shared/Log.h"
#include "Shared/SettingsID.h"
#include "Simulation/Settings/SettingsAsset.h"
#include "Simulation/Settings/SettingsBase.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ostrel::Shared
{

// The loaded objects of one registry in load order, as T, optionally leaving out the disabled
// ones. The view is lazy: the disabled flag is read while the view is walked.
template <class T>
class SettingsView
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        Iterator() = default;
        Iterator(SettingsBase* const* at, SettingsBase* const* end, bool onlyEnabled)
            : m_At(at), m_End(end), m_OnlyEnabled(onlyEnabled)
        {
            SkipDisabled();
        }

        T* operator*() const { return static_cast<T*>(*m_At); }
        Iterator& operator++()
        {
            ++m_At;
            SkipDisabled();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_At == b.m_At; }

    private:
        void SkipDisabled()
        {
            while (m_OnlyEnabled && m_At != m_End && (*m_At)->Disabled())
                ++m_At;
        }

        SettingsBase* const* m_At = nullptr;
        SettingsBase* const* m_End = nullptr;
        bool m_OnlyEnabled = false;
    };

    SettingsView(const std::vector<SettingsBase*>& items, bool onlyEnabled)
        : m_Items(&items), m_OnlyEnabled(onlyEnabled)
    {
    }

    Iterator begin() const { return Iterator(Data(), Data() + m_Items->size(), m_OnlyEnabled); }
    Iterator end() const { return Iterator(Data() + m_Items->size(), Data() + m_Items->size(), false); }
    bool empty() const { return begin() == end(); }
    // Walks the view.
    size_t Count() const { return static_cast<size_t>(std::distance(begin(), end())); }

private:
    SettingsBase* const* Data() const { return m_Items->data(); }

    const std::vector<SettingsBase*>* m_Items;
    bool m_OnlyEnabled;
};

// What every registry answers, whatever its kind.
class ISettingsManager
{
public:
    virtual ~ISettingsManager() = default;
    virtual const std::string& Prefix() const = 0;
    virtual SettingsView<SettingsBase> GetAll(bool onlyEnabled) const = 0;
};

// The in-memory registry of one settings kind: loads the kind's collection asset, keeps the
// objects of kind T whose ids carry the prefix, and answers lookups by id. Lookups never fail: an
// absent, empty or unknown id gives nullptr. The registry owns neither the objects nor the asset
// (the loaded assets stay alive for the whole run, see SettingsAsset).
template <class T>
class SettingsManager : public ISettingsManager
{
public:
    SettingsManager() { m_Settings.reserve(16); }

    // Makes an X (a registry type derived from SettingsManager<T>), sets its prefix and loads the
    // asset at assetPath.
    template <class X>
    static std::unique_ptr<X> Construct(std::string settingsPrefix, std::string_view assetPath)
    {
        auto manager = std::make_unique<X>();
        manager->m_Prefix = std::move(settingsPrefix);
        manager->LoadAsset(assetPath);
        return manager;
    }

    const std::string& Prefix() const override { return m_Prefix; }

    // Empties the registry, then stores the objects of the asset at assetPath in array order: other
    // kinds are ignored, ids without the prefix and repeated ids are dropped with an error line (the
    // first object of an id wins). A missing or unreadable asset leaves the registry empty; the
    // asset loader reports why.
    void LoadAsset(std::string_view assetPath)
    {
        m_Settings.clear();
        m_Ordered.clear();
        const SettingsAsset* asset = SettingsAsset::LoadOrCreate(assetPath);
        if (asset == nullptr)
            return;
        for (const auto& element : asset->Settings())
        {
            if (T* settings = dynamic_cast<T*>(element.get()))
                Store(*settings, "'" + std::string(assetPath) + "'");
        }
    }

    // The id's text starts with the prefix (ordinal, case-sensitive); an empty prefix accepts every
    // id. Nothing requires a dot after the prefix.
    bool IsValid(const SettingsID& id) const { return id.ToString().starts_with(m_Prefix); }

    bool TryGet(const SettingsID& id, T*& settings) const
    {
        settings = nullptr;
        if (!id)
            return false;
        const auto found = m_Settings.find(id.Value());
        if (found == m_Settings.end())
            return false;
        settings = found->second;
        return true;
    }

    T* Get(const SettingsID& id) const
    {
        T* settings = nullptr;
        TryGet(id, settings);
        return settings;
    }
    T* GetOrDefault(const SettingsID& id) const { return Get(id); }

    // Every loaded object in load order; with onlyEnabled, those not disabled.
    SettingsView<T> GetAllOf(bool onlyEnabled) const { return SettingsView<T>(m_Ordered, onlyEnabled); }
    SettingsView<SettingsBase> GetAll(bool onlyEnabled) const override
    {
        return SettingsView<SettingsBase>(m_Ordered, onlyEnabled);
    }

    // Stores an object made outside any asset (a benchmark's larger registry), after the loaded
    // ones, by the loading rules: an id without the prefix or one already stored is refused with an
    // error line and false. The registry does not own the object: the caller keeps it alive as long
    // as the registry, and runs its OnEnable (for the id) and RuntimeInit as its needs are.
    bool Add(T& settings) { return Store(settings, "an added object"); }

    // Takes an object out of the registry (settings found invalid after loading); false when no
    // stored object has that id.
    bool Remove(const SettingsID& id)
    {
        T* settings = Get(id);
        if (settings == nullptr)
            return false;
        m_Settings.erase(id.Value());
        std::erase(m_Ordered, settings);
        return true;
    }

private:
    // source names where the object comes from in the error lines ("'Settings/Settings_Chest'").
    bool Store(T& settings, const std::string& source)
    {
        const SettingsID& id = settings.ID;
        if (!IsValid(id))
        {
            Log::ErrorAlways("Settings: '" + id.ToString() + "' in " + source + " does not start with '" +
                             m_Prefix + "'; it is not loaded");
            return false;
        }
        if (!m_Settings.try_emplace(id.Value(), &settings).second)
        {
            Log::ErrorAlways("Settings: '" + id.ToString() + "' in " + source +
                             " repeats an id already loaded; the later object is dropped");
            return false;
        }
        m_Ordered.push_back(&settings);
        return true;
    }

    std::unordered_map<HashString, T*, HashString::HashStringComparer, HashString::HashStringComparer>
        m_Settings;
    std::vector<SettingsBase*> m_Ordered;
    std::string m_Prefix;
};

} // namespace Ostrel::Shared
