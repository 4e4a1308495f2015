// SPDX-License-Identifier: GPL-3.0-or-later
// Where logical pixels lie among device pixels at the display scales desktops offer: the
// edges that surfaces draw at and Qt places widgets at, and the logical pixel a device pixel
// belongs to, which presses report.
#include "vcl/DevicePixels.h"

#include <gtest/gtest.h>

namespace {

constexpr double Scales[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

} // namespace

// An edge lies at the nearest device pixel, halves up: the places Qt paints the window's
// pictures at, as an X server shows them (a picture at 21 starts at 53 at 250 %).
TEST(DevicePixels, AnEdgeLiesAtTheNearestDevicePixelHalvesUp) {
    struct Case {
        int logical;
        double ratio;
        int device;
    };
    const Case cases[] = {{21, 2.5, 53},    {218, 2.5, 545},   {611, 2.5, 1528}, {21, 1.75, 37},
                          {218, 1.75, 382}, {611, 1.75, 1069}, {21, 1.25, 26},   {218, 1.25, 273},
                          {21, 1.5, 32},    {40, 2.5, 100},    {1, 2.5, 3},      {0, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.logical << " at " << c.ratio);
        EXPECT_EQ(DeviceEdge(c.logical, c.ratio), c.device);
    }
}

// Every device pixel, also left of or above the origin, belongs to exactly one logical pixel:
// the one whose edges hold it. Each logical pixel holds at least one device pixel.
TEST(DevicePixels, EveryDevicePixelBelongsToTheLogicalPixelWhoseEdgesHoldIt) {
    for (double ratio : Scales) {
        SCOPED_TRACE(ratio);
        for (int device = -20; device < 3000; ++device) {
            const int logical = LogicalPixelOf(device, ratio);
            ASSERT_LE(DeviceEdge(logical, ratio), device) << device;
            ASSERT_GT(DeviceEdge(logical + 1, ratio), device) << device;
        }
        for (int logical = -5; logical < 1000; ++logical)
            ASSERT_EQ(LogicalPixelOf(DeviceEdge(logical, ratio), ratio), logical) << logical;
    }
}
