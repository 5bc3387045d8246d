#pragma once

#include "engine/Core/Component.h"

#include <cstdint>
#include <functional>

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;

// The caption bar of the larger screens. Its close button has several independent reasons to hide
// (the screen's own, an upgrade animation, the tutorial): each is a bit of the close mask, and the
// button shows only while no bit is set. The mask lasts across openings until Initialize clears it.
class GuiDefaultHeader : public Engine::Component
{
public:
    enum class CloseMask : int32_t
    {
        None = 0,
        Normal = 1,
        Upgrade = 2,
        Tutorial = 4,
        All = 65535,
    };

    GuiDefaultHeader(Shared::LocalizedText* caption = nullptr, GuiButton* closeButton = nullptr)
        : m_Caption(caption), m_CloseButton(closeButton)
    {
    }
    GuiDefaultHeader(const GuiDefaultHeader&) = delete;

    Shared::LocalizedText* Caption() const { return m_Caption; }
    GuiButton* CloseButton() const { return m_CloseButton; }
    CloseMask CloseHiddenMask() const { return m_CloseHiddenMask; }

    // Shows the caption of the text id and clears the mask, leaving the button as it is.
    void Initialize(int32_t captionId);
    // show clears the mask's bits and shows the button exactly when none remain; !show sets them
    // and hides it.
    void ShowCloseButton(bool show, CloseMask mask);
    bool IsCloseButtonVisible() const;
    // Adds onClose as a click listener of the close button (in place of one registered before).
    void RegisterCloseCallback(std::function<void()> onClose);
    void UnregisterCloseCallback();

private:
    Shared::LocalizedText* m_Caption;
    GuiButton* m_CloseButton;
    int32_t m_OnClose = 0;
    CloseMask m_CloseHiddenMask = CloseMask::None;
};

} // namespace Ostrel::Game
