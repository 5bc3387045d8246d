#pragma once

#include "UI/GuiGame/GuiBehaviour.h"

#include <cstdint>
#include <functional>

namespace Engine
{
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
} // namespace Engine

namespace Ostrel::Shared
{
class LocalizedText;
}

namespace Ostrel::Game
{

class GuiButton;
class IMedal;

// One medal as a ribbon on the player's page: its picture (faint until a copy is earned), the
// copies owned and a mark while copies are unclaimed. A tap hands the medal to the callback.
class GuiMedalRibbon : public GuiBehaviour
{
public:
    static constexpr float NOT_OWNED_ALPHA = 0.1f;

    using Callback = std::function<void(const IMedal& medal)>;

    struct Parts
    {
        GuiButton* Button = nullptr;
        Engine::CanvasGroup* CanvasGroup = nullptr;
        Engine::Image* Image = nullptr;
        Shared::LocalizedText* Count = nullptr;
        Engine::GameObject* Notify = nullptr;
    };

    explicit GuiMedalRibbon(const Parts& parts) : m_Parts(parts) {}
    GuiMedalRibbon(const GuiMedalRibbon& other) : GuiBehaviour(other), m_Parts(other.m_Parts) {}

    const Parts& GetParts() const { return m_Parts; }
    const IMedal* Medal() const { return m_Medal; }
    void Show(const IMedal& medal, Callback callback);
    void OnTap();

protected:
    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Parts m_Parts;
    const IMedal* m_Medal = nullptr;
    Callback m_Callback;
    int32_t m_TapHandle = 0;
};

} // namespace Ostrel::Game
