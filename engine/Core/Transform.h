#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Quaternion.h"
#include "engine/Core/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine
{

// Position, rotation and scale of a GameObject relative to its parent, and its place in the
// hierarchy. Every GameObject has exactly one, made with it.
class Transform final : public Component
{
public:
    Transform* Parent() const;
    // Moves the object under parent (nullptr: a root of its current scene), last among the
    // children. With worldPositionStays the world position, rotation and (as far as possible)
    // scale are kept; else the local values are. Refused with an error line when parent is this
    // object or below it, or when it would move an object between a template and a scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    // A descendant by a path of names separated by '/' ("Hull/Sail"), or nullptr.
    Transform* Find(std::string_view path) const;
    Transform& Root() const;
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position) { m_LocalPosition = position; }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation) { m_LocalRotation = rotation; }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale) { m_LocalScale = scale; }
    Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { m_LocalRotation = Quaternion::Euler(degrees); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as the product of the scales up the hierarchy (exact without rotated,
    // non-uniformly scaled parents).
    Vector3 LossyScale() const;

    // Local point / direction / vector to world space and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const
    {
        return Quaternion::Inverse(Rotation()) * direction;
    }
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    Vector3 Right() const { return TransformDirection({1.0f, 0.0f, 0.0f}); }
    Vector3 Up() const { return TransformDirection({0.0f, 1.0f, 0.0f}); }
    Vector3 Forward() const { return TransformDirection({0.0f, 0.0f, 1.0f}); }

protected:
    void RequestDestroy(bool immediate) override;

private:
    friend class GameObject;
    Transform() = default;

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
};

} // namespace Engine
