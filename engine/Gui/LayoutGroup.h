#pragma once

#include "engine/Core/Component.h"
#include "engine/Render/Text.h"

#include <cstdint>

namespace Engine
{

class RectTransform;

// The sizes a layout asks of an element along one axis: the least it needs, the size it would
// like, and its share of space left over (0: none).
struct LayoutSizes
{
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// Sizes of a GUI element for the layout groups, overriding what its graphic or its own group say
// (a negative value keeps theirs); IgnoreLayout takes it out of its parent's group.
class LayoutElement : public Component
{
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    float MinWidth = -1.0f;
    float MinHeight = -1.0f;
    float PreferredWidth = -1.0f;
    float PreferredHeight = -1.0f;
    float FlexibleWidth = -1.0f;
    float FlexibleHeight = -1.0f;
    bool IgnoreLayout = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};

struct LayoutPadding
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children of its object in a row (horizontal) or a column (vertical, top to
// bottom), in child order, Spacing apart inside the padding. Along the row, each child takes its
// preferred size (shrunk towards its minimum when the row is short, with leftover space shared
// by flexibility); across it, the inner size, limited to the child's preferred size unless the
// child is flexible. With ChildControl off on an axis the child keeps its own size there (and
// counts with it); ChildForceExpand makes every child flexible on that axis. ChildAlignment places
// the children when they leave space. The canvas update lays the group out before its children.
class LayoutGroup : public Component
{
public:
    LayoutPadding Padding;
    float Spacing = 0.0f;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;
    bool ChildControlWidth = true;
    bool ChildControlHeight = true;
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = true;

    bool IsVertical() const { return m_Vertical; }

    // The group's own sizes along an axis (0 horizontal, 1 vertical), from its children's.
    LayoutSizes CalculateSizes(const RectTransform& self, int32_t axis) const;
    // Places the children in the group's rectangle.
    void Arrange(RectTransform& self) const;

    // The sizes of any element along an axis: its layout element's, else its group's, else its
    // graphic's preferred size (0 without one).
    static LayoutSizes SizesOf(const RectTransform& element, int32_t axis);

protected:
    explicit LayoutGroup(bool vertical) : m_Vertical(vertical) {}
    LayoutGroup(const LayoutGroup&) = default;

    void Awake() override;
    void OnDestroy() override;

private:
    LayoutSizes ChildSizes(const RectTransform& child, int32_t axis) const;
    float StartOffset(const RectTransform& self, int32_t axis, float requiredWithoutPadding) const;
    float AlignmentOnAxis(int32_t axis) const;
    void ArrangeAxis(RectTransform& self, int32_t axis) const;
    template <class Visit>
    static void ForEachChild(const RectTransform& self, Visit&& visit);

    bool m_Vertical;
};

class HorizontalLayoutGroup : public LayoutGroup
{
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class VerticalLayoutGroup : public LayoutGroup
{
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

// Sizes its object's RectTransform to the minimum or preferred size of its content (the layout
// group or graphic on the same object) along each axis it fits: the content panel of a scroll list.
class ContentSizeFitter : public Component
{
public:
    enum class FitMode : int32_t
    {
        Unconstrained,
        MinSize,
        PreferredSize,
    };

    ContentSizeFitter() = default;
    ContentSizeFitter(FitMode horizontal, FitMode vertical) : HorizontalFit(horizontal), VerticalFit(vertical)
    {
    }
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    // Sets the size (the canvas update calls it before laying the object out).
    void Fit(RectTransform& self) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Engine
