// A recorded run of a Renderer's drawing calls: what a part of the scene drew in one frame,
// kept so that the next frame can tell whether that part would draw anything different,
// and drawn later (replayed) in the same order onto the same or another renderer. Two lists
// are equal when they would paint the same pixels on the same output: every picture (by its
// id), colour, place, size, text, clip and cover they ask for is compared.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Color.h"
#include "platform/render/StrokeRaster.h"

namespace pn {

class Picture;
class Renderer;
struct TextFace;

class DrawList {
public:
    enum class Kind {
        Fill,            // FillQuad
        Picture,         // DrawPicture
        Text,            // DrawTextLine
        Stroke,          // DrawStroke
        Triangles,       // FillTriangles
        PushClip,        // PushClip
        PopClip,         // PopClip
        PushTurnedClip,  // PushTurnedClip
        PopTurnedClip,   // PopTurnedClip
        CoverOf,         // AddCoverOf, whose id the list's own RemoveCover names
        Uncover,         // RemoveCover of a cover the list added
        OuterUncover,    // RemoveCover of a cover added before the list began
    };

    // The id RemoveCover gets for the list's Nth own cover: far above any renderer's own.
    static constexpr int kFirstOwnCover = 1 << 28;

    void Clear();
    // Whether every call can be drawn onto another renderer: a stroke keeps its pixels in
    // its raster from frame to frame, so it is drawn only where it was recorded.
    bool Portable() const { return _portable; }

    void AddFill(const std::array<Vec2, 4>& world, Color color);
    void AddPicture(const Picture& picture, const std::array<Vec2, 4>& world, Color tint);
    void AddText(std::string_view line, const TextFace& style, const Affine2& localToWorld, Vec2 origin,
                 Color color);
    void AddStroke(StrokeRaster& raster, std::span<const Vec2> world, float width, Color color,
                   DashPattern dashes);
    void AddTriangles(std::span<const Vec2> world, Color color);
    void AddClip(Kind kind, const std::array<Vec2, 4>& world = {});
    // Returns the id the recorded cover is known by.
    int AddCoverOf(const Picture* picture, const std::array<Vec2, 4>& world, Color tint,
                   const std::vector<Vec2>& area, bool anySize);
    void AddUncover(int id);

    // Draws the calls onto RENDERER in order. OUTER: whether covers added before the list
    // began are removed where it removed them (false onto a renderer that never had them).
    void Replay(Renderer& renderer, bool outer = true) const;
    // Removes the covers added before the list began that it removed, all at once (for
    // drawing in one piece what the list draws).
    void RemoveOuterCovers(Renderer& renderer) const;

    // Equal when they draw the same; which outer covers were removed does not count, as it
    // changes no pixel.
    bool operator==(const DrawList& other) const;

private:
    struct Command {
        Kind kind = Kind::Fill;
        std::array<Vec2, 4> quad{};
        Color color;
        const Picture* picture = nullptr;
        uint64_t pictureId = 0;
        // Text: the line, its face and frame; points: triangles, a stroke's path, a cover's area.
        std::string text;
        float fontSize = 0, lineSpacing = 0, width = 0;
        bool flag = false;  // a bold face; a cover of any size
        Affine2 frame;
        Vec2 origin;
        std::vector<Vec2> points;
        StrokeRaster* raster = nullptr;
        DashPattern dashes;
        int id = 0;  // a cover's number within the list, or a renderer's cover id
        bool operator==(const Command& other) const;
    };
    std::vector<Command> _commands;
    int _ownCovers = 0;
    bool _portable = true;
};

// In the header, as Renderer::RemoveCover is: a widget's own cover is taken away by code that
// needs no more of the renderer than its header.
inline void DrawList::AddUncover(int id) {
    Command& c = _commands.emplace_back();
    c.kind = id >= kFirstOwnCover ? Kind::Uncover : Kind::OuterUncover;
    c.id = id >= kFirstOwnCover ? id - kFirstOwnCover : id;
}

}  // namespace pn
