#pragma once

#include "Shared/Json/TypeBuilder.h"
#include "Utils/LazyResource.h"

#include <string>
#include <utility>

namespace Ostrel::Game
{

// A lazily loaded asset named in settings by its authored path. It is read from a JSON string (the
// path) or from an object {"m_AssetPath": path} and written as the latter; the resource path is
// derived from the asset path. A kind names its own subclass, which gives TYPE_NAME.
template <class T>
class SettingsLazyResource : public Shared::LazyResource<T>
{
public:
    SettingsLazyResource() = default;
    explicit SettingsLazyResource(std::string assetPath)
        : Shared::LazyResource<T>(assetPath, Shared::LazyResource<T>::GetResourcePath(assetPath))
    {
    }

    template <class D>
    static void DescribeType(Shared::Json::TypeBuilder<D>& t)
    {
        t.Name(std::string(D::TYPE_NAME))
            .template ImplicitFrom<std::string>()
            .Property(
                "m_AssetPath", [](const D& resource) -> const std::string& { return resource.AssetPath(); },
                [](D& resource, std::string path) { resource = D(std::move(path)); });
    }
};

} // namespace Ostrel::Game
