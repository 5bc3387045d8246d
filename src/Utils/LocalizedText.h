#pragma once

#include "Utils/LocalizedTextComponent.h"
#include "engine/Gui/Label.h"

namespace Ostrel::Shared
{

// A GUI label showing the text of a text id in the current language.
class LocalizedText : public LocalizedTextComponent<Engine::Label>
{
public:
    explicit LocalizedText(int32_t textID = 0) : LocalizedTextComponent(textID) {}
    LocalizedText(const LocalizedText&) = default;

    // Asks the GUI to rebuild the label's geometry and layout.
    void MarkDirty() { SetAllDirty(); }

protected:
    bool IsShown(std::string_view text) const override { return Text() == text; }
    void Show(std::string_view text) override
    {
        Engine::Label::SetText(text);
        MarkDirty();
    }
};

} // namespace Ostrel::Shared
