// The coverage of a thick polyline with round caps and joins on the output's pixel grid,
// drawn on the CPU: each pixel holds how much of it the stroke covers, from its centre's
// distance to the nearest segment, so an edge fades from full to empty across one pixel at
// any slope, a turn of any sharpness stays whole, and a see-through stroke is one even tone
// where its pieces overlap. A stroke that grows, or moves only at its end (drawn on), is
// redrawn only around what changed, so a long stroke costs a frame only its new part.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace pn {

// A rectangle of whole pixels, y down.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool Contains(const PixelBox& other) const;
    // The smallest box holding both (an empty one adds nothing).
    PixelBox Union(const PixelBox& other) const;
    PixelBox Intersect(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

// Dashes along a stroke: DASH long pieces with GAP between them, in pixels along its
// length; each piece has round ends. A dash of 0 draws the stroke whole.
struct DashPattern {
    float dash = 0;
    float gap = 0;
    bool Dashed() const { return dash > 0 && gap > 0; }
    bool operator==(const DashPattern&) const = default;
};

class StrokeRaster {
public:
    // Tiles of this many pixels square are the units the mask is drawn in; a tile no stroke
    // reaches is left out of the drawing.
    static constexpr int kTile = 32;

    StrokeRaster();
    // A copy holds no pixels: it draws itself again the first time it is used.
    StrokeRaster(const StrokeRaster&);
    StrokeRaster& operator=(const StrokeRaster&);

    // Sets the polyline (pixel points, y down), its WIDTH in pixels and its dashes; only
    // pixels within LIMIT (the output area) are kept. Points that are not finite make
    // the stroke empty; dashes that are not finite, or finer than a pixel, draw it whole.
    void Update(std::span<const Vec2> points, float width, const PixelBox& limit, DashPattern dashes = {});

    // Where the mask lies in output pixels; coverage outside it is 0.
    const PixelBox& Bounds() const { return _bounds; }
    // Coverage 0 (none) to 255 (whole) at the output pixel (x, y).
    uint8_t CoverageAt(int x, int y) const;
    // The row Y of the mask (0 at Bounds().y), Bounds().w values.
    const uint8_t* Row(int y) const {
        return _mask.data() + static_cast<size_t>(y) * static_cast<size_t>(_bounds.w);
    }
    int TilesAcross() const { return (_bounds.w + kTile - 1) / kTile; }
    int TilesDown() const { return (_bounds.h + kTile - 1) / kTile; }
    // Whether any pixel of the tile (tile column TX, row TY of the mask) has been covered.
    bool TileUsed(int tx, int ty) const { return _tiles[static_cast<size_t>(ty * TilesAcross() + tx)] != 0; }

    // Stays the same for the life of this raster (copies get their own).
    uint64_t Id() const { return _id; }
    // The part of the mask (mask coordinates) whose pixels changed since READER last
    // asked; the whole mask when another reader asked last, or the mask was laid out anew.
    PixelBox TakeChanged(uint64_t reader);

private:
    struct Segment {
        Vec2 a, b;
        double along = 0;  // the stroke's length before A
    };
    Segment SegmentAt(std::span<const Vec2> points, size_t index, double along) const;
    PixelBox BoxOf(const Segment& segment) const;
    // Covers the pixels of SEGMENT within CLIP (mask coordinates), keeping the larger coverage.
    void Cover(const Segment& segment, const PixelBox& clip);
    // One round-ended piece from A to B.
    void CoverPiece(Vec2 a, Vec2 b, const PixelBox& clip);
    void Clear();
    // Makes the mask hold NEEDED (output pixels), keeping what it holds.
    void Reserve(const PixelBox& needed);

    uint64_t _id;
    std::vector<Vec2> _points;
    std::vector<double> _along;  // the stroke's length up to each point
    float _width = 0;
    DashPattern _dashes;
    PixelBox _limit;
    PixelBox _bounds;
    std::vector<uint8_t> _mask;
    std::vector<uint8_t> _tiles;
    PixelBox _changed;
    uint64_t _reader = 0;
    bool _relaid = true;
};

}  // namespace pn
