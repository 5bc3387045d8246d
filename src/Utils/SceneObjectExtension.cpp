/*
 * Finds scene objects by name, builds their name paths and switches their active flag. The
 * searches go down the hierarchy by recursion, while paths are built by walking up the parents.
 */
#include "Utils/SceneObjectExtension.h"

#include <cstddef>

namespace Ostrel::Shared
{

Engine::Transform* TransformExtension::FindDeep(const Engine::Transform* transform, std::string_view name)
{
    if (transform == nullptr)
        return nullptr;
    // Asked before the recursion, so a match found from this transform wins over one found only
    // from a child. The start transform's own name is not compared.
    if (Engine::Transform* found = transform->Find(name))
        return found;
    for (size_t i = 0; i < transform->ChildCount(); ++i)
    {
        if (Engine::Transform* found = FindDeep(transform->GetChild(i), name))
            return found;
    }
    return nullptr;
}

std::string TransformExtension::GetNamePath(const Engine::Transform* transform)
{
    if (transform == nullptr)
        return "";
    // Reused between calls so that building a path allocates only for the returned text.
    static std::string m_StringBuilder = []
    {
        std::string builder;
        builder.reserve(128);
        return builder;
    }();
    m_StringBuilder.clear();
    for (const Engine::Transform* node = transform; node != nullptr; node = node->Parent())
    {
        const std::string& name = node->GetGameObject().Name();
        // The walk goes from the object up to the root, so names go in at the front: "Button",
        // then "Panel/Button", then "UI/Panel/Button".
        m_StringBuilder.insert(0, name);
        if (node->Parent() != nullptr)
            m_StringBuilder.insert(0, "/");
    }
    // Returns a copy, which the next call's clear() does not touch.
    return m_StringBuilder;
}

std::string SceneObjectExtension::GetNamePath(const Engine::GameObject* gameObject)
{
    return gameObject == nullptr ? "" : TransformExtension::GetNamePath(&gameObject->GetTransform());
}

void ComponentExtension::SetActive(const Engine::Component& component, bool value)
{
    Engine::GameObject& gameObject = component.GetGameObject();
    if (gameObject.ActiveSelf() != value)
        gameObject.SetActive(value);
}

} // namespace Ostrel::Shared
