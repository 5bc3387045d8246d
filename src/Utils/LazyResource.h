#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"
#include "engine/Core/Resources.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Ostrel::Shared
{

// Where an authored asset path ("Assets/Art/Resources/Ships/Brig.prefab") is loaded from: the
// resource path after the first "/Resources/", without the extension ("Ships/Brig").
struct LazyResourcePath
{
    static constexpr std::string_view RESOURCES_FOLDER = "/Resources/";

    // "" for an empty path or one without "/Resources/"; the extension is the text after the last
    // "." when that dot comes after the last "/".
    static std::string GetResourcePath(std::string_view assetPath);
};

// An asset named by an authored path, loaded on first use and cached (ship and chest models,
// fonts). Component types load the scene-object template at the resource path and answer its
// component; other asset types load through the loader installed for them. A path ending in "#"
// and a name asks for the asset of that name inside the resource (for components: the first T in
// the template's hierarchy on an object of that name); without one the main asset serves.
template <class T>
class LazyResource
{
public:
    static constexpr bool IS_COMPONENT = std::is_base_of_v<Engine::Component, T>;

    // How a non-component asset type is loaded and released (installed by the code that owns it).
    using Loader = std::function<T*(std::string_view resourcePath)>;
    using Unloader = std::function<void(T* asset)>;

    LazyResource() = default;
    LazyResource(std::string assetPath, std::string resourcePath)
        : m_AssetPath(std::move(assetPath)), m_ResourcePath(std::move(resourcePath))
    {
    }

    const std::string& AssetPath() const { return m_AssetPath; }
    const std::string& ResourcePath() const { return m_ResourcePath; }

    // The cached asset while it is alive; otherwise loads it (nullptr when that fails; the next call
    // tries again).
    T* GetAsset()
    {
        if (T* cached = Cached())
            return cached;
        T* asset = LoadAsset(m_AssetPath);
        m_Asset = asset;
        return asset;
    }

    // Releases the cached asset and forgets it; nothing when none is cached.
    void UnloadAsset()
    {
        T* cached = Cached();
        m_Asset = nullptr;
        if (cached == nullptr)
            return;
        if constexpr (IS_COMPONENT)
            Engine::Resources::UnloadTemplate(GetResourcePath(m_AssetPath));
        else if (Unload())
            Unload()(cached);
    }

    static std::string GetResourcePath(std::string_view assetPath)
    {
        return LazyResourcePath::GetResourcePath(assetPath);
    }

    static T* LoadAsset(std::string_view assetPath)
    {
        if (assetPath.empty())
            return nullptr;
        if (const size_t hash = assetPath.rfind('#'); hash != std::string_view::npos)
        {
            if (T* sub = LoadSubAsset(assetPath.substr(0, hash), assetPath.substr(hash + 1)))
                return sub;
        }
        const std::string resourcePath = GetResourcePath(assetPath);
        if constexpr (IS_COMPONENT)
        {
            const Engine::GameObject* object = Engine::Resources::LoadTemplate(resourcePath);
            return object != nullptr ? object->GetComponent<T>() : nullptr;
        }
        else
        {
            return Load() ? Load()(resourcePath) : nullptr;
        }
    }

    // The asset of that name inside the resource at assetPath; component types only.
    static T* LoadSubAsset(std::string_view assetPath, std::string_view subAssetName)
    {
        if constexpr (IS_COMPONENT)
        {
            const Engine::GameObject* object = Engine::Resources::LoadTemplate(GetResourcePath(assetPath));
            if (object == nullptr)
                return nullptr;
            for (T* candidate : object->GetComponentsInChildren<T>(true))
            {
                if (candidate->GetGameObject().Name() == subAssetName)
                    return candidate;
            }
        }
        return nullptr;
    }

    // Installs how assets of type T load and release (non-component types).
    static void SetLoader(Loader loader, Unloader unloader = {})
    {
        Load() = std::move(loader);
        Unload() = std::move(unloader);
    }

private:
    using Slot = std::conditional_t<IS_COMPONENT, Engine::WeakRef<T>, T*>;

    T* Cached() const
    {
        if constexpr (IS_COMPONENT)
            return m_Asset.Get();
        else
            return m_Asset;
    }
    static Loader& Load()
    {
        static Loader loader;
        return loader;
    }
    static Unloader& Unload()
    {
        static Unloader unloader;
        return unloader;
    }

    Slot m_Asset{};
    std::string m_AssetPath;
    std::string m_ResourcePath;
};

} // namespace Ostrel::Shared
