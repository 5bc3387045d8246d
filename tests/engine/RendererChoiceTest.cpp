// Which renderer a window takes: the GL drivers that rasterise in software are told from GPUs,
// and the environment's choice is read.
#include "engine/Render/RenderDevice.h"

#include <gtest/gtest.h>

namespace
{

using Engine::RenderDevice;

// One driver string with the verdict expected for it. The name field becomes the suffix of the
// generated test, so it must be unique within the suite and use letters and digits, as GoogleTest
// demands.
struct RasteriserCase
{
    const char* name;
    const char* glRenderer;
    bool software;
};

class SoftwareRasteriserTest : public testing::TestWithParam<RasteriserCase>
{
};

TEST_P(SoftwareRasteriserTest, TellsSoftwareDriversFromGpus)
{
    EXPECT_EQ(RenderDevice::IsSoftwareRasteriser(GetParam().glRenderer), GetParam().software);
}

// The AMD row also contains "LLVM" and the Intel row also contains "Mesa", as software rows do, so
// neither word by itself may decide the verdict. The UpperCase row requires a match that ignores
// case. The printer at the end turns the name field into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    GlRenderers, SoftwareRasteriserTest,
    testing::Values(RasteriserCase{"Llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                    RasteriserCase{"Softpipe", "softpipe", true},
                    RasteriserCase{"Swrast", "Mesa DRI swrast", true},
                    RasteriserCase{"WindowsSoftware", "GDI Generic Software Rasterizer", true},
                    RasteriserCase{"UpperCase", "LLVMPIPE", true},
                    RasteriserCase{"IntelGpu", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                    RasteriserCase{"AmdGpu", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)",
                                   false},
                    RasteriserCase{"NvidiaGpu", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
                    RasteriserCase{"Unknown", "", false}),
    [](const testing::TestParamInfo<RasteriserCase>& info) { return info.param.name; });

// One environment value and the renderer it must select. The value is a pointer rather than a
// std::string so that a row can pass null for a variable that is not set.
struct ChoiceCase
{
    const char* name;
    const char* value;
    RenderDevice::WindowRenderer renderer;
};

class RendererChoiceTest : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(RendererChoiceTest, ReadsTheEnvironmentsChoice)
{
    EXPECT_EQ(RenderDevice::WindowRendererFrom(GetParam().value), GetParam().renderer);
}

// A null value must yield Auto, so WindowRendererFrom has to cope with null before it compares
// text. A word it does not know, here "vulkan", also yields Auto instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Values, RendererChoiceTest,
    testing::Values(ChoiceCase{"Unset", nullptr, RenderDevice::WindowRenderer::Auto},
                    ChoiceCase{"Empty", "", RenderDevice::WindowRenderer::Auto},
                    ChoiceCase{"Auto", "auto", RenderDevice::WindowRenderer::Auto},
                    ChoiceCase{"Software", "software", RenderDevice::WindowRenderer::Software},
                    ChoiceCase{"Accelerated", "accelerated", RenderDevice::WindowRenderer::Accelerated},
                    ChoiceCase{"UnknownFallsBackToAuto", "vulkan", RenderDevice::WindowRenderer::Auto}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

} // namespace
