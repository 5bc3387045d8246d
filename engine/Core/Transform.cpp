/*
 * World values are never stored here: position, rotation and scale are kept relative to the
 * parent, and each world read recurses up through the parents, so a change to a parent shows in
 * its descendants at the next read. The tree itself is held by the GameObjects, where a parent's
 * child list or the scene's root list owns each object, and reparenting moves that ownership.
 * Forward conversions work from the object outwards, while the inverse ones recurse to the root
 * first and undo each level on the way back. SetParent joins both sides, reading world values
 * before the move and solving for local ones after it.
 */
#include "engine/Core/Transform.h"

#include "engine/Core/Debug.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

#include <algorithm>

namespace Engine
{

namespace
{
// A zero divisor leaves its component as it was instead of giving infinity or NaN: {6, 5, 4} by
// {2, 0, 1} gives {3, 5, 4}.
Vector3 SafeDivide(Vector3 a, Vector3 b)
{
    auto divide = [](float x, float y) { return y == 0.0f ? x : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}
} // namespace

Transform* Transform::Parent() const
{
    GameObject* parent = GetGameObject().m_Parent;
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    GameObject& self = GetGameObject();
    // Asking for the current parent changes nothing, not even the place among the siblings.
    if (parent == Parent())
        return;
    // IsChildOf walks up from the new parent. Without this check the object would be owned by its
    // own descendant, and walks towards the root would never end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this)))
    {
        Debug::LogError("SetParent: '" + self.Name() + "' cannot be put under itself or its own child");
        return;
    }
    Scene* scene = self.GetScene();
    if (scene == nullptr || (parent != nullptr && parent->GetGameObject().IsTemplate()))
    {
        Debug::LogError("SetParent: '" + self.Name() + "' cannot move between a template and a scene");
        return;
    }
    // World values are computed through the parents, so they must be read before the old link is
    // cut.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    // Holds the ownership between the two lists, so the object stays alive and self stays valid
    // during the move.
    std::unique_ptr<GameObject> owned =
        self.m_Parent != nullptr ? self.m_Parent->TakeChild(self) : scene->TakeRoot(self);
    if (parent != nullptr)
    {
        GameObject& owner = parent->GetGameObject();
        // Under a parent the object's own scene pointer is null; the root branch below sets it
        // again.
        self.m_Scene = nullptr;
        self.m_Parent = &owner;
        owner.m_Children.push_back(std::move(owned));
        owner.ChildrenChanged();
    }
    else
    {
        self.m_Scene = scene;
        scene->AddRoot(std::move(owned), scene->RootCount());
    }
    if (worldPositionStays)
    {
        // Must follow the relinking, since the setters convert through the new parent. Scale is
        // solved per axis: a world scale of 6 under a parent scaled by 2 becomes a local scale of
        // 3.
        SetPosition(position);
        SetRotation(rotation);
        m_LocalScale = parent ? SafeDivide(scale, parent->LossyScale()) : scale;
    }
    self.RefreshHierarchy();
}

size_t Transform::ChildCount() const
{
    return GetGameObject().m_Children.size();
}

Transform* Transform::GetChild(size_t index) const
{
    const auto& children = GetGameObject().m_Children;
    return index < children.size() ? &children[index]->GetTransform() : nullptr;
}

// An object without a sibling list reports 0.
int32_t Transform::GetSiblingIndex() const
{
    const auto* siblings = GetGameObject().Siblings();
    if (siblings == nullptr)
        return 0;
    const GameObject* self = &GetGameObject();
    const auto it =
        std::find_if(siblings->begin(), siblings->end(), [self](const auto& o) { return o.get() == self; });
    return static_cast<int32_t>(it - siblings->begin());
}

// The index is the final place, counted with the object already taken out: moving A to 2 in A, B,
// C first leaves B, C and then gives B, C, A. Out-of-range values are clamped, which is how
// INT32_MAX means last.
void Transform::SetSiblingIndex(int32_t index)
{
    auto* siblings = GetGameObject().Siblings();
    if (siblings == nullptr || siblings->empty())
        return;
    const auto from = static_cast<size_t>(GetSiblingIndex());
    const auto to =
        static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(siblings->size()) - 1));
    std::unique_ptr<GameObject> moved = std::move((*siblings)[from]);
    siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(from));
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    GetGameObject().ShownChanged();
}

// Takes the first child with a matching name at each level and doesn't go back to try a later one
// of the same name. An empty path gives nullptr, and a trailing slash is ignored, so "Hull/" finds
// Hull.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (current != nullptr && !path.empty())
    {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (size_t i = 0; i < current->ChildCount() && next == nullptr; ++i)
        {
            if (current->GetChild(i)->GetGameObject().Name() == name)
                next = current->GetChild(i);
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform& Transform::Root() const
{
    return GetGameObject().Root()->GetTransform();
}

// An object counts as a child of itself, because the walk starts at this.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t != nullptr; t = t->Parent())
    {
        if (t == &ancestor)
            return true;
    }
    return false;
}

Vector3 Transform::Position() const
{
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = Parent();
    m_LocalPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

// World rotation is parent times local, so the parent's inverse has to be multiplied from the
// left.
void Transform::SetRotation(Quaternion rotation)
{
    const Transform* parent = Parent();
    m_LocalRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

Vector3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), m_LocalScale) : m_LocalScale;
}

// A point goes through each level's scale, rotation and translation up to the root, which is
// exactly the product of the levels' matrices.
Vector3 Transform::TransformPoint(Vector3 point) const
{
    const Vector3 inParent = m_LocalPosition + m_LocalRotation * Vector3::Scale(m_LocalScale, point);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

// Undoes translation, then rotation, then scale, the reverse of TransformPoint. With no parent or
// rotation, position 10 and scale 2, the point 16 becomes (16 - 10) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return SafeDivide(Quaternion::Inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

// Like TransformPoint but without the translations, so lengths are scaled while positions in the
// hierarchy have no effect.
Vector3 Transform::TransformVector(Vector3 vector) const
{
    const Vector3 inParent = m_LocalRotation * Vector3::Scale(m_LocalScale, vector);
    const Transform* parent = Parent();
    return parent ? parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const
{
    const Transform* parent = Parent();
    const Vector3 inParent = parent ? parent->InverseTransformVector(vector) : vector;
    return SafeDivide(Quaternion::Inverse(m_LocalRotation) * inParent, m_LocalScale);
}

void Transform::RequestDestroy(bool /*immediate*/)
{
    Debug::LogError("A Transform cannot be destroyed; destroy its GameObject ('" + Name() + "') instead");
}

} // namespace Engine
