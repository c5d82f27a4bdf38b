// Convex clipping, bands of rows and row spans: the geometry the renderer cuts its
// drawings with, checked on plain numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/ConvexClip.h"

namespace pn {
namespace {

float Area(const std::vector<Vec2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        twice += Vec2::Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return std::abs(twice) / 2;
}

std::vector<Vec2> Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Whether P lies inside the convex POLYGON or on its edge, within TOLERANCE.
bool Holds(const std::vector<Vec2>& polygon, Vec2 p, float tolerance = 1e-3f) {
    bool negative = false, positive = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float d = Vec2::Cross(b - a, p - a) / (b - a).Length();
        negative = negative || d < -tolerance;
        positive = positive || d > tolerance;
    }
    return !(negative && positive);
}

// The cut is the overlap whichever way either polygon winds, and nothing when they miss.
TEST(ClipConvexTest, CutIsTheOverlapOfTheTwoPolygons) {
    const std::vector<Vec2> diamond{{50, 0}, {100, 50}, {50, 100}, {0, 50}};
    struct Case {
        std::string name;
        std::vector<Vec2> subject, clip;
        float area;
    };
    const Case cases[] = {
        {"overlapping boxes", Box(0, 0, 10, 10), Box(5, 2, 20, 8), 5 * 6},
        {"clip wound the other way", Box(0, 0, 10, 10), {{5, 2}, {5, 8}, {20, 8}, {20, 2}}, 5 * 6},
        {"subject inside the clip", Box(2, 2, 4, 4), Box(0, 0, 10, 10), 4},
        {"clip inside the subject", Box(0, 0, 10, 10), Box(2, 2, 4, 4), 4},
        {"diamond cut to its upper half", diamond, Box(-10, -10, 110, 50), 2500},
        {"apart", Box(0, 0, 10, 10), Box(20, 20, 30, 30), 0},
        {"touching along an edge only", Box(0, 0, 10, 10), Box(10, 0, 20, 10), 0},
        {"a subject of two points", {{0, 0}, {10, 10}}, Box(0, 0, 10, 10), 0},
        {"a clip of two points", Box(0, 0, 10, 10), {{0, 0}, {10, 10}}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> cut = ClipConvex(c.subject, c.clip);
        EXPECT_NEAR(Area(cut), c.area, 1e-3f) << c.name;
        if (c.area == 0) continue;
        for (const Vec2& v : cut) {
            EXPECT_TRUE(Holds(c.subject, v)) << c.name << ": " << v.x << "," << v.y;
            EXPECT_TRUE(Holds(c.clip, v)) << c.name << ": " << v.x << "," << v.y;
        }
    }
}

// Bands are at most 32 rows tall, start on whole rows, and together make up the polygon;
// a polygon no taller than a band is visited whole.
TEST(ForEachBandTest, BandsTileThePolygonOnWholeRows) {
    const std::vector<Vec2> slanted{{10.3f, 3.6f}, {60, 20}, {40.5f, 130.2f}, {2, 90}};
    std::vector<std::vector<Vec2>> bands;
    ForEachBand(slanted, [&](const std::vector<Vec2>& band) { bands.push_back(band); });
    ASSERT_EQ(bands.size(), 4u);  // rows 3 to 131 in bands of 32 from row 3
    float area = 0, lastTop = -1;
    for (const std::vector<Vec2>& band : bands) {
        float top = band[0].y, bottom = band[0].y;
        for (const Vec2& v : band) top = std::min(top, v.y), bottom = std::max(bottom, v.y);
        EXPECT_LE(bottom - top, 32 + 1e-3f);
        EXPECT_GT(top, lastTop);
        // Every band but the first starts on a row (within the cut's rounding).
        if (lastTop >= 0) {
            EXPECT_NEAR(top, std::round(top), 1e-3f);
        }
        lastTop = top;
        area += Area(band);
    }
    EXPECT_NEAR(area, Area(slanted), 0.05f);

    const std::vector<Vec2> low = Box(0, 5.5f, 100, 30);
    int visits = 0;
    ForEachBand(low, [&](const std::vector<Vec2>& band) {
        ++visits;
        EXPECT_EQ(band.size(), low.size());
    });
    EXPECT_EQ(visits, 1);
    ForEachBand({{0, 0}, {5, 50}}, [&](const std::vector<Vec2>&) { ++visits; });
    EXPECT_EQ(visits, 1);  // fewer than three corners: nothing to visit
}

// A polygon's spans hold exactly the pixels whose centres lie inside it, each once.
TEST(RowSpansTest, SpansCoverThePixelsWhoseCentresLieInside) {
    const std::vector<Vec2> polygon{{3.2f, 1.7f}, {40.6f, 1.7f}, {40.6f, 20}, {8, 30.4f}, {3.2f, 20}};
    std::vector<PixelRect> spans;
    AppendRowSpans(polygon, spans);
    int covered[40][50] = {};
    for (const PixelRect& r : spans)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ++covered[y][x];
    int inside = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bool in = true;
            for (size_t i = 0; i < polygon.size(); ++i)
                in = in &&
                     Vec2::Cross(polygon[(i + 1) % polygon.size()] - polygon[i], centre - polygon[i]) > 0;
            inside += in;
            EXPECT_EQ(covered[y][x], in ? 1 : 0) << x << "," << y;
        }
    }
    EXPECT_GT(inside, 400);
    EXPECT_LT(spans.size(), 13u);  // the rows between the upright edges share one rectangle
}

// With two-row bands each pixel is still filled at most once, steep edges reach at most
// two pixels past the exact ones (never short of them), and shallow ones stay exact.
TEST(RowSpansTest, TwoRowBandsStayWithinTwoPixelsOfTheExactSpans) {
    struct Case {
        std::vector<Vec2> polygon;
        bool steep;  // each row's ends within two pixels of the next row's
    };
    const Case cases[] = {
        {{{5.3f, 2.1f}, {25.6f, 2.1f}, {66.1f, 41.7f}, {45.8f, 41.7f}}, true},    // a pixel a row
        {{{2.0f, 30.2f}, {70.5f, 21.9f}, {71.3f, 27.8f}, {3.4f, 36.6f}}, false},  // a shallow sliver
    };
    for (const auto& [polygon, steep] : cases) {
        std::vector<PixelRect> exact, banded;
        AppendRowSpans(polygon, exact);
        AppendRowSpans(polygon, banded, 2);
        int exactCount[80][80] = {}, bandedCount[80][80] = {};
        for (const auto& [spans, count] : {std::pair{&exact, &exactCount}, std::pair{&banded, &bandedCount}})
            for (const PixelRect& r : *spans)
                for (int y = r.y; y < r.y + r.h; ++y)
                    for (int x = r.x; x < r.x + r.w; ++x) ++(*count)[y][x];
        for (int y = 0; y < 80; ++y) {
            int exactLeft = 80, exactRight = -1, bandLeft = 80, bandRight = -1;
            for (int x = 0; x < 80; ++x) {
                EXPECT_LE(bandedCount[y][x], 1) << x << "," << y;
                if (exactCount[y][x]) {
                    exactLeft = std::min(exactLeft, x), exactRight = std::max(exactRight, x);
                    EXPECT_EQ(bandedCount[y][x], 1) << x << "," << y;
                }
                if (bandedCount[y][x]) bandLeft = std::min(bandLeft, x), bandRight = std::max(bandRight, x);
            }
            if (exactRight < 0) continue;
            EXPECT_GE(bandLeft, exactLeft - 2) << y;
            EXPECT_LE(bandRight, exactRight + 2) << y;
        }
        // Steep rows pair up into half as many spans; shallow ones keep their own.
        if (steep) {
            EXPECT_LE(banded.size() * 2, exact.size() + 2);
        }
    }
}

}  // namespace
}  // namespace pn
