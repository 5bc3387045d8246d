#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine
{

// Base of scene objects and components: an instance id, a name and a liveness token.
//
// Scene objects are owned by the engine (a scene owns its root objects, an object its children
// and components); game code holds plain pointers. A pointer kept across frames where the target
// may be destroyed is held as a WeakRef, which answers nullptr once the target is gone.
class Object
{
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Unique among all objects made in this run (never reused).
    int32_t GetInstanceID() const { return m_InstanceId; }
    virtual const std::string& Name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    // Expires when the object is really gone (after its destroy took place).
    std::weak_ptr<const void> LifeToken() const { return m_LifeToken; }

    // Destroys a scene object (with its children) or a component at the end of the current frame.
    // Asking again, or for nullptr, does nothing. The object stays usable until then but gets no
    // further update calls.
    static void Destroy(Object* object);
    // Destroys at once: the disable and destroy calls run inside this call.
    static void DestroyImmediate(Object* object);

protected:
    explicit Object(std::string name);
    // A copy is a new object: a new instance id and liveness token, the same name.
    Object(const Object& other);

    virtual void RequestDestroy(bool immediate) = 0;

private:
    int32_t m_InstanceId;
    std::string m_Name;
    std::shared_ptr<const int32_t> m_LifeToken;
};

// A non-owning pointer to an engine object that turns into nullptr once the object is gone.
template <class T>
class WeakRef
{
public:
    WeakRef() = default;
    WeakRef(T* object) : m_Object(object)
    {
        if (object)
            m_Token = object->LifeToken();
    }

    T* Get() const { return m_Token.expired() ? nullptr : m_Object; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

private:
    T* m_Object = nullptr;
    std::weak_ptr<const void> m_Token;
};

} // namespace Engine
