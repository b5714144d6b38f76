/*
 * Exercises AltitudeGraph only through its public calls: each test feeds Update with altitude,
 * ground elevation and an in-flight flag, then checks when samples are taken, how the vertical
 * ceiling is chosen, how the 120-slot ring drops its oldest sample and how pixel heights are
 * derived. FlySamples drives Update until the sample count has risen by the wanted number. Every
 * test builds its own graph, so no state carries from one test to the next.
 */
#include "Common/Application/AltitudeGraph.h"

#include <gtest/gtest.h>

namespace {

// Flying updates until the graph holds n samples (a sample on the second
// update, then every 30).
void FlySamples(AltitudeGraph& graph, int n, float fAlt, float fElevation) {
    const int iBefore = graph.GetCount();
    // The 120 bound matters because GetCount stops rising once the ring is full; without it,
    // asking for a sample on a full graph would loop forever.
    while (graph.GetCount() < 120 && graph.GetCount() < iBefore + n) {
        graph.Update(fAlt, fElevation, true);
    }
}

TEST(AltitudeGraph, SamplesEveryThirtyUpdates) {
    AltitudeGraph graph;
    EXPECT_EQ(graph.GetSize(), 120);
    EXPECT_EQ(graph.GetCount(), 0);
    graph.Update(800.0f, 300.0f, true);
    EXPECT_EQ(graph.GetCount(), 0);  // counter 0: no sample
    graph.Update(800.0f, 300.0f, true);
    EXPECT_EQ(graph.GetCount(), 1);
    // The 29 updates after the first sample add nothing, and the 30th adds the second sample.
    for (int i = 0; i < 29; ++i) {
        graph.Update(900.0f, 300.0f, true);
    }
    EXPECT_EQ(graph.GetCount(), 1);
    graph.Update(1000.0f, 300.0f, true);
    EXPECT_EQ(graph.GetCount(), 2);
    EXPECT_EQ(graph.GetLastElevation(), 300);
    // The height above ground comes from the newest update: 1000 - 300 = 700.
    EXPECT_EQ(graph.GetAgl(), 700);

    // Landing clears everything.
    graph.Update(1000.0f, 300.0f, false);
    EXPECT_EQ(graph.GetCount(), 0);
    EXPECT_EQ(graph.GetAbsoluteMaxAltitude(), 0.0f);
}

TEST(AltitudeGraph, ScaleCeilings) {
    struct Case {
        float fAlt;
        uint8_t uiUnit;
        float fCeil;
    };
    // In unit 0 the ceiling is the next 500 step strictly above the highest sample (1499 gives
    // 1500, 1500 gives 2000, 0 gives 500); unit 1 lifts 1499 to 2000 instead. A negative altitude
    // is stored as 0.
    const Case aCases[] = {{1499.0f, 0, 1500.0f}, {1500.0f, 0, 2000.0f}, {0.0f, 0, 500.0f},
                           {1499.0f, 1, 2000.0f}, {-50.0f, 0, 500.0f}};
    for (const Case& c : aCases) {
        AltitudeGraph graph;
        graph.SetUnit(c.uiUnit);
        FlySamples(graph, 1, c.fAlt, 0.0f);
        EXPECT_EQ(graph.GetMaxGraph(), c.fCeil) << c.fAlt;
        EXPECT_EQ(graph.GetMaxAltitudeInGraph(), c.fAlt < 0.0f ? 0.0f : c.fAlt);
        // The newest sample as pixels: altitude * 100 / ceiling, truncated.
        EXPECT_EQ(graph.GetPixelY(0), uint8_t((c.fAlt < 0.0f ? 0.0f : c.fAlt) * (100.0f / c.fCeil)));
    }
}

TEST(AltitudeGraph, RingOverwritesTheOldest) {
    AltitudeGraph graph;
    for (int i = 0; i < 120; ++i) {
        FlySamples(graph, 1, float(100 + i), 50.0f);
    }
    EXPECT_EQ(graph.GetCount(), 120);
    const float fFactor = 100.0f / 500.0f;  // highest sample 219
    EXPECT_EQ(graph.GetPixelY(0), uint8_t(100.0f * fFactor));
    EXPECT_EQ(graph.GetPixelY(119), uint8_t(219.0f * fFactor));

    // One more sample drops the first.
    for (int i = 0; i < 30; ++i) {
        // A new sample comes only 30 updates after the previous one, so FlySamples, which stops at
        // a full ring, cannot be used here.
        graph.Update(600.0f, 50.0f, true);
    }
    EXPECT_EQ(graph.GetCount(), 120);
    // The 600 sample lifts the ceiling to 1000, so the factor drops to 100 / 1000 = 0.1: the
    // oldest slot, now 101, gives 10 pixels and the newest gives 60.
    EXPECT_EQ(graph.GetMaxGraph(), 1000.0f);
    EXPECT_EQ(graph.GetPixelY(0), uint8_t(101.0f * 0.1f));
    EXPECT_EQ(graph.GetPixelY(119), uint8_t(600.0f * 0.1f));
    EXPECT_EQ(graph.GetPixelY(120), graph.GetPixelY(0));  // wraps
    EXPECT_EQ(graph.GetAbsoluteMaxAltitude(), 600.0f);
}

TEST(AltitudeGraph, ElevationNeverAboveAltitude) {
    AltitudeGraph graph;
    // The 900 elevation lies above the 400 altitude and is held at the altitude, so both pixel
    // rows match, the last elevation reads 400 and the height above ground reads 0.
    FlySamples(graph, 1, 400.0f, 900.0f);
    EXPECT_EQ(graph.GetPixelYElevation(0), graph.GetPixelY(0));
    EXPECT_EQ(graph.GetLastElevation(), 400);
    EXPECT_EQ(graph.GetAgl(), 0);
    // A huge altitude is held at the top of the sample range.
    FlySamples(graph, 1, 1.0e9f, 0.0f);
    EXPECT_EQ(graph.GetMaxAltitudeInGraph(), 65535.0f);
    EXPECT_LE(graph.GetPixelY(1), 100);
}

}  // namespace
