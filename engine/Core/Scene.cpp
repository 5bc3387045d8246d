/*
 * Keeps a scene's ordered list of root objects and passes their ownership in and out, updating
 * each root's m_Scene to match.
 */
#include "engine/Core/Scene.h"

#include "engine/Core/GameObject.h"

#include <algorithm>

namespace Engine
{

Scene::Scene(std::string name, int32_t handle) : m_Name(std::move(name)), m_Handle(handle) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(m_Roots.size());
    for (const auto& root : m_Roots)
        roots.push_back(root.get());
    return roots;
}

void Scene::AddRoot(std::unique_ptr<GameObject> root, size_t index)
{
    root->m_Scene = this;
    // An index past the end appends: with 3 roots, 10 becomes 3.
    m_Roots.insert(m_Roots.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_Roots.size())),
                   std::move(root));
}

std::unique_ptr<GameObject> Scene::TakeRoot(const GameObject& root)
{
    const auto it =
        std::find_if(m_Roots.begin(), m_Roots.end(), [&root](const auto& r) { return r.get() == &root; });
    if (it == m_Roots.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the object along with its slot.
    std::unique_ptr<GameObject> taken = std::move(*it);
    m_Roots.erase(it);
    taken->m_Scene = nullptr;
    return taken;
}

} // namespace Engine
