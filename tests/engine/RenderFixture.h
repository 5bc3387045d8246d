#pragma once

#include "EngineFixture.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Render/Sprite.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace EngineTests
{

// A fresh engine with a headless render device of the given size, and helpers to build scenes and
// look at the pixels they draw.
class RenderFixture : public EngineFixture
{
protected:
    static constexpr int32_t Width = 160;
    static constexpr int32_t Height = 120;

    void SetUp() override
    {
        EngineFixture::SetUp();
        Engine::SortingLayer::Reset();
        std::string error;
        m_Device = Engine::RenderDevice::CreateHeadless(Width, Height, error);
        ASSERT_TRUE(m_Device) << error;
    }

    void TearDown() override
    {
        EngineFixture::TearDown(); // objects first: they hold sprites
        m_Device.reset();
        Engine::SortingLayer::Reset();
    }

    // A camera at the origin seeing 10 world units of height: 1 unit = Height / 10 pixels.
    Engine::Camera* MakeCamera(float orthographicSize = 5.0f,
                               Engine::Color background = Engine::Color::Black())
    {
        Engine::GameObject* object = Engine::GameObject::Create("Camera");
        object->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(orthographicSize);
        camera->SetBackgroundColor(background);
        return camera;
    }

    // A plain rectangle of one colour as vector art, w x h sprite pixels.
    static Engine::SpritePtr SolidSprite(const std::string& fill, int32_t w = 100, int32_t h = 100,
                                         const std::string& extra = {})
    {
        const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) +
                                "' height='" + std::to_string(h) + "' " + extra + "><rect width='" +
                                std::to_string(w) + "' height='" + std::to_string(h) + "' fill='" + fill +
                                "'/></svg>";
        return Engine::Sprite::FromSvg("Solid" + fill, svg);
    }

    // Draws one frame and reads it back.
    Engine::Image Draw()
    {
        Frame();
        m_Device->RenderFrame();
        return m_Device->Capture();
    }

    // The screen pixel of a world point seen by camera.
    static std::pair<int32_t, int32_t> PixelOf(const Engine::Camera& camera, Engine::Vector2 world)
    {
        const Engine::Vector3 screen = camera.WorldToScreenPoint({world.x, world.y, 0.0f});
        return {static_cast<int32_t>(screen.x), Height - 1 - static_cast<int32_t>(screen.y)};
    }

    static uint32_t Rgb(uint32_t rgba) { return rgba >> 8; }

    void SavePng(const std::string& path)
    {
        std::string error;
        ASSERT_TRUE(m_Device->SaveScreenshot(path, error)) << error;
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
};

} // namespace EngineTests
