#pragma once

#include "EngineFixture.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderDevice.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Render/Sprite.h"

#include <algorithm>
#include <cstdlib>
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
    Engine::PixelImage Draw()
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

    // The pixel drawn at a world point.
    static uint32_t AtWorld(const Engine::PixelImage& image, const Engine::Camera& camera,
                            Engine::Vector2 world)
    {
        const auto [x, y] = PixelOf(camera, world);
        return image.At(x, y);
    }

    // Whether two colours differ by at most tolerance in each of red, green and blue.
    static bool Near(uint32_t rgba, uint32_t rgb, int32_t tolerance = 8)
    {
        for (int shift : {24, 16, 8})
        {
            const int32_t a = static_cast<int32_t>((rgba >> shift) & 0xff);
            const int32_t b = static_cast<int32_t>((rgb << 8 >> shift) & 0xff);
            if (std::abs(a - b) > tolerance)
                return false;
        }
        return true;
    }

    // The smallest pixel rectangle holding every pixel near colour rgb (x, y from the top left;
    // width 0 when there is none).
    struct Box
    {
        int32_t x = 0, y = 0, width = 0, height = 0;
        int32_t CentreX() const { return x + width / 2; }
        int32_t CentreY() const { return y + height / 2; }
    };
    static Box BoundsOf(const Engine::PixelImage& image, uint32_t rgb, int32_t tolerance = 8)
    {
        int32_t x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
        for (int32_t y = 0; y < image.height; ++y)
        {
            for (int32_t x = 0; x < image.width; ++x)
            {
                if (Near(image.At(x, y), rgb, tolerance))
                {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            }
        }
        return x1 < 0 ? Box{} : Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    static int32_t CountOf(const Engine::PixelImage& image, uint32_t rgb, int32_t tolerance = 8)
    {
        int32_t count = 0;
        for (const uint32_t pixel : image.pixels)
            count += Near(pixel, rgb, tolerance) ? 1 : 0;
        return count;
    }

    void SavePng(const std::string& path)
    {
        std::string error;
        ASSERT_TRUE(m_Device->SaveScreenshot(path, error)) << error;
    }

    std::unique_ptr<Engine::RenderDevice> m_Device;
};

} // namespace EngineTests
