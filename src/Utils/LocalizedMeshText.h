#pragma once

#include "Utils/LocalizedTextComponent.h"
#include "engine/Gui/MeshText.h"

#include <optional>
#include <string>

namespace Ostrel::Shared
{

// A world-space text mesh showing the text of a text id in the current language. It compares
// with the text it last handed to the renderer (none before the first), not with the renderer's
// authored text.
class LocalizedMeshText : public LocalizedTextComponent<Engine::MeshText>
{
public:
    explicit LocalizedMeshText(int32_t textID = 0) : LocalizedTextComponent(textID) {}
    LocalizedMeshText(const LocalizedMeshText&) = default;

    // The text last handed to the renderer; none before the first.
    const std::optional<std::string>& HandedText() const { return m_Text; }

protected:
    bool IsShown(std::string_view text) const override { return m_Text.has_value() && *m_Text == text; }
    void Show(std::string_view text) override
    {
        m_Text = std::string(text);
        Engine::MeshText::SetText(text);
    }

private:
    std::optional<std::string> m_Text;
};

} // namespace Ostrel::Shared
