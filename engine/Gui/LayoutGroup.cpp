/*
 * Measures GUI elements one axis at a time and places the children of a row or column from those
 * measures. Measuring can recurse: SizesOf asks an element's group, CalculateSizes combines the
 * children through ChildSizes, and that asks SizesOf again where the group controls the child's
 * size. Arrange uses the same measures to hand out the real space and pins each child to the left
 * or top edge through its RectTransform. No measure is kept between calls.
 */
#include "engine/Gui/LayoutGroup.h"

#include "engine/Core/GameObject.h"
#include "engine/Gui/Axis.h"
#include "engine/Gui/Graphic.h"
#include "engine/Gui/RectTransform.h"

#include <algorithm>

namespace Engine
{

void LayoutElement::Awake()
{
    RectTransform::AttachComponent(*this);
}

void LayoutElement::OnDestroy()
{
    RectTransform::DetachComponent(*this);
}

void LayoutGroup::Awake()
{
    RectTransform::AttachComponent(*this);
}

void LayoutGroup::OnDestroy()
{
    RectTransform::DetachComponent(*this);
}

void ContentSizeFitter::Awake()
{
    RectTransform::AttachComponent(*this);
}

void ContentSizeFitter::OnDestroy()
{
    RectTransform::DetachComponent(*this);
}

LayoutSizes LayoutGroup::SizesOf(const RectTransform& element, int32_t axis)
{
    LayoutSizes sizes;
    // An enabled group wins over a graphic on the same object, so a panel's background does not
    // decide its size.
    if (const LayoutGroup* group = element.GetLayoutGroup(); group != nullptr && group->Enabled())
        sizes = group->CalculateSizes(element, axis);
    else if (const Graphic* graphic = element.GetGraphic(); graphic != nullptr && graphic->Enabled())
        sizes.preferred = graphic->PreferredSize(axis);
    if (const LayoutElement* own = element.GetLayoutElement(); own != nullptr && own->Enabled())
    {
        const float min = axis == 0 ? own->MinWidth : own->MinHeight;
        const float preferred = axis == 0 ? own->PreferredWidth : own->PreferredHeight;
        const float flexible = axis == 0 ? own->FlexibleWidth : own->FlexibleHeight;
        if (min >= 0.0f)
            sizes.min = min;
        if (preferred >= 0.0f)
            sizes.preferred = preferred;
        if (flexible >= 0.0f)
            sizes.flexible = flexible;
    }
    // A minimum above the preferred size lifts it: a minimum of 80 over a graphic's 50 makes both
    // 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

template <class Visit>
void LayoutGroup::ForEachChild(const RectTransform& self, Visit&& visit)
{
    const Transform& transform = self.GetTransform();
    // The count is taken once, so visit must not add or remove children.
    const size_t count = transform.ChildCount();
    for (size_t i = 0; i < count; ++i)
    {
        const GameObject& object = transform.GetChild(i)->GetGameObject();
        if (!object.ActiveSelf() || object.IsDestroying())
            continue;
        RectTransform* child = RectTransform::Of(object);
        if (child == nullptr)
            continue;
        const LayoutElement* element = child->GetLayoutElement();
        if (element != nullptr && element->Enabled() && element->IgnoreLayout)
            continue;
        visit(*child);
    }
}

LayoutSizes LayoutGroup::ChildSizes(const RectTransform& child, int32_t axis) const
{
    const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    const bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    LayoutSizes sizes;
    // An uncontrolled child counts with its SizeDelta as both minimum and preferred size, so a
    // short row cannot shrink it.
    if (control)
        sizes = SizesOf(child, axis);
    else
        sizes.min = sizes.preferred = AxisOf(child.SizeDelta(), axis);
    if (expand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LayoutGroup::CalculateSizes(const RectTransform& self, int32_t axis) const
{
    const float padding = axis == 0 ? Padding.left + Padding.right : Padding.top + Padding.bottom;
    // True when the axis runs across the children: the vertical one of a row, the horizontal one
    // of a column.
    const bool across = m_Vertical != (axis == 1);
    LayoutSizes total{padding, padding, 0.0f};
    int32_t count = 0;
    ForEachChild(self,
                 [&](const RectTransform& child)
                 {
                     const LayoutSizes sizes = ChildSizes(child, axis);
                     if (across)
                     {
                         total.min = std::max(sizes.min + padding, total.min);
                         total.preferred = std::max(sizes.preferred + padding, total.preferred);
                         total.flexible = std::max(sizes.flexible, total.flexible);
                     }
                     else
                     {
                         total.min += sizes.min + Spacing;
                         total.preferred += sizes.preferred + Spacing;
                         total.flexible += sizes.flexible;
                     }
                     ++count;
                 });
    // Each child added a Spacing, but gaps lie only between children, so one is taken off; an
    // empty group stays at its padding.
    if (!across && count > 0)
    {
        total.min -= Spacing;
        total.preferred -= Spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

float LayoutGroup::AlignmentOnAxis(int32_t axis) const
{
    const int32_t anchor = static_cast<int32_t>(ChildAlignment);
    // The anchor's value is read in rows of three: 5 is column 2 of row 1, so 1.0 horizontally and
    // 0.5 vertically.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(const RectTransform& self, int32_t axis, float requiredWithoutPadding) const
{
    const float padding = axis == 0 ? Padding.left + Padding.right : Padding.top + Padding.bottom;
    // Negative when the content is too large, which then starts early by its alignment: 20 too
    // much, centred, begins 10 before the padding's edge.
    const float surplus = AxisOf(self.Size(), axis) - (requiredWithoutPadding + padding);
    return (axis == 0 ? Padding.left : Padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::Arrange(RectTransform& self) const
{
    // Widths are settled first, so a preferred height that depends on the width is measured at the
    // new one.
    ArrangeAxis(self, 0);
    ArrangeAxis(self, 1);
}

void LayoutGroup::ArrangeAxis(RectTransform& self, int32_t axis) const
{
    const float size = AxisOf(self.Size(), axis);
    const float padding = axis == 0 ? Padding.left + Padding.right : Padding.top + Padding.bottom;
    const bool across = m_Vertical != (axis == 1);
    const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const RectEdge edge = axis == 0 ? RectEdge::Left : RectEdge::Top;
    // Places one child at an offset from the edge in a cell of the given size.
    const auto place = [&](RectTransform& child, float offset, float cell)
    {
        if (control)
            child.SetInsetAndSizeFromParentEdge(edge, offset, cell);
        else
        {
            // In a cell of 100 a child of 60 leaves 40 over, so centring adds 20 to the offset.
            const float own = AxisOf(child.SizeDelta(), axis);
            child.SetInsetAndSizeFromParentEdge(edge, offset + (cell - own) * alignment, own);
        }
    };
    if (across)
    {
        const float inner = size - padding;
        ForEachChild(self,
                     [&](RectTransform& child)
                     {
                         const LayoutSizes sizes = ChildSizes(child, axis);
                         // With size 200 and padding 20, a child preferring 100 gets 100, a
                         // flexible one 180, and one with a minimum of 250 keeps 250 and
                         // overflows.
                         const float most = sizes.flexible > 0.0f ? size : sizes.preferred;
                         const float required = std::max(sizes.min, std::min(inner, most));
                         place(child, StartOffset(self, axis, required), required);
                     });
        return;
    }
    const LayoutSizes total = CalculateSizes(self, axis);
    float position = axis == 0 ? Padding.left : Padding.top;
    float flexibleShare = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f)
    {
        // Without flexible children the whole block moves by the alignment; otherwise they absorb
        // the surplus and the row starts right after the padding.
        if (total.flexible <= 0.0f)
            position = StartOffset(self, axis, total.preferred - padding);
        else
            flexibleShare = surplus / total.flexible;
    }
    float towardsPreferred = 0.0f;
    // Two children of minimum 50 and preferred 100, with padding 20 and spacing 5, total 125 and
    // 225; at size 175 the factor is 0.5 and each gets 75. Equal totals would divide by zero, and
    // there is nothing to blend then, so the factor stays 0.
    if (total.min != total.preferred)
        towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    ForEachChild(self,
                 [&](RectTransform& child)
                 {
                     const LayoutSizes sizes = ChildSizes(child, axis);
                     const float cell = sizes.min + (sizes.preferred - sizes.min) * towardsPreferred +
                                        sizes.flexible * flexibleShare;
                     place(child, position, cell);
                     position += cell + Spacing;
                 });
}

void ContentSizeFitter::Fit(RectTransform& self) const
{
    for (int32_t axis = 0; axis < 2; ++axis)
    {
        const FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
        if (mode == FitMode::Unconstrained)
            continue;
        // Measured inside the loop, so the height is asked for after the new width is set.
        const LayoutSizes sizes = LayoutGroup::SizesOf(self, axis);
        self.SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical,
                                       mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    }
}

} // namespace Engine
