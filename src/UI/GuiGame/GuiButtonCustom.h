#pragma once

#include "UI/GuiGame/GuiButton.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine
{
class Image;
}

namespace Ostrel::Game
{

// A button that hands a number of its own (CustomData) to its custom listeners with every click,
// after the plain click. Its Disabled flag is a look only: the inactive image shows while it is set,
// and clicks still go through.
class GuiButtonCustom : public GuiButton
{
public:
    using CustomListener = std::function<void(int32_t)>;

    using GuiButton::GuiButton;
    // A copy has the same settings and images (mapped into the copy), and no listeners.
    GuiButtonCustom(const GuiButtonCustom& other);

    int32_t CustomData = 0;

    using GuiButton::AddListener;
    int32_t AddListener(CustomListener listener);
    void RemoveCustomListener(int32_t handle);
    size_t CustomListenerCount() const { return m_CustomListeners.Count(); }

    // The plain click, then the custom listeners with CustomData.
    void UniveralListener() override;

    bool Disabled() const { return m_Disabled; }
    void SetDisabled(bool disabled);

    void SetImages(Engine::Image* image, Engine::Image* inactive, Engine::Image* highlighted,
                   Engine::Image* locked);
    Engine::Image* Image() const { return m_Image; }
    Engine::Image* HighlightedImage() const { return m_HighlightedImage; }
    Engine::Image* LockedImage() const { return m_LockedImage; }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::Image* m_Image = nullptr;
    Engine::Image* m_InactiveImage = nullptr;
    Engine::Image* m_HighlightedImage = nullptr;
    Engine::Image* m_LockedImage = nullptr;
    bool m_Disabled = false;
    GuiListenerList<int32_t> m_CustomListeners;
};

} // namespace Ostrel::Game
