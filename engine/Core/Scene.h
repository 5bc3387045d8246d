#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class GameObject;

// A loaded scene: a name and its root objects (which it owns). Made and unloaded through
// SceneManager.
class Scene
{
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    // Unique among the scenes loaded in this run.
    int32_t Handle() const { return m_Handle; }
    bool IsLoaded() const { return m_Loaded; }
    // Loaded during a frame and not yet through the start of the next one: its objects have not
    // started (a screen that hides itself at its start still shows), so it is not drawn yet.
    bool WaitsForStart() const { return m_WaitsForStart; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t RootCount() const { return m_Roots.size(); }
    // The root at index (in order), or nullptr; lets a per-frame walk visit the roots without a copy.
    GameObject* RootAt(size_t index) const { return index < m_Roots.size() ? m_Roots[index].get() : nullptr; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class ObjectWorld;

    Scene(std::string name, int32_t handle);
    void AddRoot(std::unique_ptr<GameObject> root, size_t index);
    std::unique_ptr<GameObject> TakeRoot(const GameObject& root);
    std::vector<std::unique_ptr<GameObject>>& Roots() { return m_Roots; }

    std::string m_Name;
    int32_t m_Handle;
    bool m_Loaded = false;
    bool m_WaitsForStart = false;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
};

} // namespace Engine
