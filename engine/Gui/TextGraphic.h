#pragma once

#include "engine/Core/Rect.h"
#include "engine/Gui/Graphic.h"
#include "engine/Gui/RectTransform.h"
#include "engine/Render/Color.h"
#include "engine/Render/DrawContext.h"
#include "engine/Render/Text.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// The common part of the text components: the shown text, its font, colour and style, the
// rectangle it is laid out in, and the dirty flags that tell the drawing to rebuild geometry and
// layout. It draws itself: lines are laid out once per change and rendered lines come from the
// device's bounded text cache. Every instance in memory (active or not, templates included) can be
// visited, so a font can be swapped everywhere at once.
//
// The rectangle is its object's RectTransform when it has one (a GUI text); else RectSize (local
// units) around Pivot at the object, where a zero width means lines are not wrapped or bounded and
// a zero height that the text's own height is used. Alignment places the block of lines in the
// rectangle. As a graphic it is drawn with the canvas groups' alpha and a control's tint.
template <class FontType>
class TextGraphic : public Graphic
{
public:
    ~TextGraphic() override { std::erase(Registry(), this); }

    const std::string& Text() const { return m_Text; }
    // Changes the text; marks geometry and layout dirty when it differs.
    virtual void SetText(std::string_view text)
    {
        if (text == m_Text)
            return;
        m_Text = text;
        SetAllDirty();
    }

    const FontType* GetFont() const { return m_Font; }
    void SetFont(const FontType* font)
    {
        if (font == m_Font)
            return;
        m_Font = font;
        SetAllDirty();
    }

    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style)
    {
        m_Style = style;
        SetAllDirty();
    }
    float FontSize() const { return m_Style.fontSize; }
    void SetFontSize(float size)
    {
        m_Style.fontSize = size;
        SetAllDirty();
    }
    void SetAlignment(TextAnchor alignment)
    {
        m_Style.alignment = alignment;
        SetAllDirty();
    }
    void SetWrap(bool wrap)
    {
        m_Style.wrap = wrap;
        SetAllDirty();
    }
    void SetBestFit(bool bestFit, float minSize, float maxSize)
    {
        m_Style.bestFit = bestFit;
        m_Style.minSize = minSize;
        m_Style.maxSize = maxSize;
        SetAllDirty();
    }
    void SetOutline(float width, Color color)
    {
        m_Style.outlineWidth = width;
        m_Style.outlineColor = color;
        SetAllDirty();
    }
    void SetShadow(Vector2 offset, Color color)
    {
        m_Style.shadowOffset = offset;
        m_Style.shadowColor = color;
        SetAllDirty();
    }

    Vector2 RectSize() const { return m_RectSize; }
    void SetRectSize(Vector2 size)
    {
        m_RectSize = size;
        SetAllDirty();
    }
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot)
    {
        m_Pivot = pivot;
        SetAllDirty();
    }
    // The local rectangle the text is laid out in.
    virtual Rect TextRect() const
    {
        if (const RectTransform* rect = GetRectTransform())
            return rect->GetRect();
        return {-m_Pivot.x * m_RectSize.x, -m_Pivot.y * m_RectSize.y, m_RectSize.x, m_RectSize.y};
    }
    Rect LocalRect() const override { return TextRect(); }

    // The pixel size the last drawing used (0 before it was drawn): best fit's choice.
    int32_t DrawnPixelSize() const { return m_Layout.PixelSize(); }
    size_t DrawnLineCount() const { return m_Layout.Lines().size(); }

    void SetVerticesDirty()
    {
        m_VerticesDirty = true;
        ++m_Version;
    }
    void SetLayoutDirty()
    {
        m_LayoutDirty = true;
        ++m_Version;
    }
    void SetAllDirty()
    {
        SetVerticesDirty();
        SetLayoutDirty();
    }
    bool VerticesDirty() const { return m_VerticesDirty; }
    bool LayoutDirty() const { return m_LayoutDirty; }
    // The drawing took the changes.
    void ClearDirty() { m_VerticesDirty = m_LayoutDirty = false; }

    // Every text component of this kind in memory.
    static void ForEachInMemory(const std::function<void(TextGraphic&)>& visit)
    {
        const std::vector<TextGraphic*> all = Registry(); // a visit may create texts
        for (TextGraphic* text : all)
            visit(*text);
    }

    bool GetLocalBounds(Rect& bounds) const override
    {
        if (m_Text.empty())
            return false;
        bounds = TextRect();
        if (bounds.width > 0.0f && bounds.height > 0.0f)
            return true;
        // Unbounded: a generous estimate from the longest line and the line count.
        size_t lines = 1;
        size_t longest = 0;
        size_t current = 0;
        for (const char c : m_Text)
        {
            if (c == '\n')
            {
                ++lines;
                current = 0;
            }
            else if ((static_cast<unsigned char>(c) & 0xc0) != 0x80)
                longest = std::max(longest, ++current);
        }
        const float size = std::max(m_Style.fontSize, m_Style.bestFit ? m_Style.maxSize : 0.0f) * 1.5f;
        const float width = bounds.width > 0.0f ? bounds.width : static_cast<float>(longest) * size;
        const float height = bounds.height > 0.0f ? bounds.height : static_cast<float>(lines) * size;
        const Vector2 centre{bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f};
        bounds = {centre.x - width, centre.y - height, width * 2.0f, height * 2.0f};
        return true;
    }

    void Draw(DrawContext& context) override
    {
        if (!HiddenByMask())
            context.DrawText(m_Layout, m_Font ? std::string_view(m_Font->Name()) : std::string_view(), m_Text,
                             m_Style, TextRect(), DrawColor(), m_Version);
        ClearDirty();
    }

protected:
    TextGraphic() { Registry().push_back(this); }
    TextGraphic(const TextGraphic& other)
        : Graphic(other), m_Text(other.m_Text), m_Font(other.m_Font), m_Style(other.m_Style),
          m_RectSize(other.m_RectSize), m_Pivot(other.m_Pivot)
    {
        Registry().push_back(this);
    }

    void OnColorChanged() override { SetVerticesDirty(); }

private:
    // Never destroyed: texts owned by other statics may go while the process ends.
    static std::vector<TextGraphic*>& Registry()
    {
        static auto* registry = new std::vector<TextGraphic*>();
        return *registry;
    }

    std::string m_Text;
    const FontType* m_Font = nullptr;
    TextStyle m_Style;
    Vector2 m_RectSize{0.0f, 0.0f};
    Vector2 m_Pivot{0.5f, 0.5f};
    TextLayout m_Layout;
    uint64_t m_Version = 1;
    bool m_VerticesDirty = true;
    bool m_LayoutDirty = true;
};

} // namespace Engine
