#pragma once

#include "engine/Render/RenderDevice.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace TestSupport
{

// True when the pixel at x, y (from the top left) is within tolerance of rgb in each channel.
inline bool Near(const Engine::PixelImage& image, int32_t x, int32_t y, uint32_t rgb, int32_t tolerance = 12)
{
    const uint32_t rgba = image.At(x, y);
    for (const int32_t shift : {24, 16, 8})
    {
        const int32_t a = static_cast<int32_t>((rgba >> shift) & 0xff);
        const int32_t b = static_cast<int32_t>(((rgb << 8) >> shift) & 0xff);
        if (std::abs(a - b) > tolerance)
            return false;
    }
    return true;
}

// The pixels near rgb inside a rectangle (top left x0, y0 to x1, y1, the far edges left out).
inline int32_t CountNear(const Engine::PixelImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                         uint32_t rgb, int32_t tolerance = 12)
{
    int32_t count = 0;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x)
            count += Near(image, x, y, rgb, tolerance) ? 1 : 0;
    return count;
}

// Draws a frame, writes it as <build>/screens/<name>.png (and into $MARIGOLD_WRITE_SCREENS when
// set, to refresh the committed pictures), and gives the pixels back.
inline Engine::PixelImage DrawAndSave(Engine::RenderDevice& device, const std::string& name)
{
    device.RenderFrame();
    const std::filesystem::path folder = std::filesystem::path(MARIGOLD_BINARY_DIR) / "screens";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(device.SaveScreenshot(folder / (name + ".png"), error)) << error;
    if (const char* docs = std::getenv("MARIGOLD_WRITE_SCREENS"); docs != nullptr && *docs != '\0')
    {
        EXPECT_TRUE(device.SaveScreenshot(std::filesystem::path(docs) / (name + ".png"), error)) << error;
    }
    return device.Capture();
}

} // namespace TestSupport
