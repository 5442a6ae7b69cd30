/*
 * Runs a table of OpenGL renderer strings through IsSoftwareRasteriser to check that CPU drivers
 * are told from graphics cards.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/WindowRenderer.h"

namespace {

// Which OpenGL drivers make the window draw with SDL's software renderer instead.
TEST(WindowRendererTest, SoftwareRasterisersAreToldFromGpus) {
    struct Case {
        std::string_view glRenderer;
        bool software;
    };
    // The Radeon string also contains "LLVM", so that word alone must not mark a driver as
    // software; the names before it decide.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"SWR (LLVM 12.0.0, 256 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::WindowRenderer::IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
