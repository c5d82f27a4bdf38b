// Draws in canvas units onto an SDL renderer: filled quads, pictures, text lines and
// thick polylines, placed through the letterbox viewport; clipping rectangles; reading
// the finished frame back into a picture and writing it as PNG. A frame fills only what
// nothing covers: the letterbox bars, and the canvas background unless the frame's first
// drawing is an opaque picture over the whole canvas. Every drawing is clipped to the
// canvas, so nothing reaches the letterbox bars.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/CanvasViewport.h"
#include "platform/render/Color.h"
#include "platform/render/ConvexClip.h"
#include "platform/render/Covers.h"
#include "platform/render/DrawList.h"
#include "platform/render/Picture.h"
#include "platform/render/PixelBlit.h"
#include "platform/render/StrokeRaster.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Color;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_Surface;

namespace pn {

class PictureCache;
class StrokeTextures;
class TextRenderer;

// Four corners in world space: lower-left, upper-left, upper-right, lower-right.
using Quad = std::array<Vec2, 4>;

// What a draw list paints on its own over transparency, as RGBA32 pixels with their colour
// already times their alpha, at RECT of an output of the size given.
struct Layer {
    std::vector<uint8_t> pixels;
    PixelRect rect;
    int outputWidth = 0;
    int outputHeight = 0;
};

// How a line of text is drawn: its size, weight and line spacing.
struct TextFace {
    float fontSize = 48;  // canvas units per em
    bool bold = false;
    float lineSpacing = 1.0f;
};

class Renderer {
public:
    // Takes ownership of RENDERER. FRAME, when given, is the RGBA32 surface a software
    // RENDERER draws into: fills, and pictures copied or blended at their own size, are then
    // drawn into its pixels here, with ordinary stores and integer blending that the
    // software renderer does several times slower (within 3 of its value per channel).
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* frame = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Native() const { return _renderer; }
    // Reads the output size again (after a window resize).
    void UpdateOutputSize();
    const CanvasViewport& Viewport() const { return _viewport; }

    // Fills the letterbox bars black; the canvas gets BACKGROUND before the first drawing
    // that does not cover it with an opaque picture (or when the frame is read or shown).
    // BARS fills the output outside the canvas (the letterbox bars); SIDE_BARS, a picture one
    // pixel wide, is stretched over the bars left and right of it when given.
    void BeginFrame(Color background, Color bars = Color::Black(), const Picture* sideBars = nullptr);
    void FillQuad(const Quad& world, Color color);
    void DrawPicture(const Picture& picture, const Quad& world, Color tint);
    // One line of text with its lower-left corner at ORIGIN (in the frame LOCAL_TO_WORLD maps
    // from), LOCAL_HEIGHT units tall per em; returns the line's size in those local units.
    Vec2 MeasureText(std::string_view line, const TextFace& style);
    void DrawTextLine(std::string_view line, const TextFace& style, const Affine2& localToWorld, Vec2 origin,
                      Color color);
    // A thick polyline with round caps and joins, anti-aliased, WIDTH (and DASHES) in
    // world units; RASTER keeps its pixels from frame to frame, so a stroke that only grew
    // or changed at its end is drawn again only there.
    void DrawStroke(StrokeRaster& raster, std::span<const Vec2> world, float width, Color color,
                    DashPattern dashes = {});
    // Filled triangles, three world points each, one colour.
    void FillTriangles(std::span<const Vec2> world, Color color);

    // Clipping to the axis-aligned bounds of WORLD (intersected with the clip already set).
    void PushClip(const Quad& world);
    void PopClip();
    // Clipping to a turned rectangle (intersected with the turned clip already set): each
    // primitive drawn meanwhile is cut to it and drawn as triangles, so only what shows is
    // drawn, however far the rectangle reaches.
    void PushTurnedClip(const Quad& world);
    void PopTurnedClip();

    // A convex region (world points) that something drawn later this frame paints over
    // opaquely. Until the cover is removed, drawings leave out what it hides where that
    // saves work (pictures, filled rectangles and the background in spans of rows; any
    // drawing wholly inside is skipped); the frame looks the same. Frames start with none.
    int AddCover(const std::vector<Vec2>& world);
    // The cover that PICTURE (or, when null, a fill) drawn later this frame at WORLD in
    // TINT will paint, if it is large and sure: an upright drawing at full strength, of
    // its solid part only, cut to the convex region AREA (world points) it is drawn within.
    // -1 when it adds none. Small drawings add none unless ANY_SIZE: a cover costs cuts in
    // whatever is drawn while it stands, which only pays for a large one or for drawings
    // known to lie mostly beneath it.
    int AddCoverOf(const Picture* picture, const Quad& world, Color tint, const std::vector<Vec2>& area,
                   bool anySize = false);
    // Whether AddCoverOf adds covers (on unless switched off; tests compare the two).
    void CoverWithOpaqueDrawings(bool on) { _coverWithDrawings = on; }
    void RemoveCover(int id) {
        if (_recording)
            _recording->AddUncover(id);
        else
            _covers.Remove(id);
    }

    // From here on the drawing calls (and covers) are kept in LIST instead of being drawn,
    // until StopRecording; DrawList::Replay draws them. Measuring text still answers.
    void StartRecording(DrawList& list);
    void StopRecording() { _recording = nullptr; }
    // Whether a layer can be composed and drawn now: into the renderer's own frame, outside
    // any turned clip, with layers on (they are unless switched off; tests compare the two).
    bool CanDrawLayers() const;
    void DrawWithLayers(bool on) { _layersOn = on; }
    // What LIST paints on its own (on an offscreen frame of the output's size) into OUT;
    // false, and OUT left as it was, when the list cannot be drawn anywhere but here.
    bool ComposeLayer(const DrawList& list, Layer& out);
    // LAYER over the frame, within the clip and leaving out what the covers hide: the pixels
    // drawing its list here gives where the layer is solid, and within a few levels a
    // channel where it is see-through (rounded once more there). False, drawing nothing,
    // when it was composed for another output size.
    bool DrawLayer(const Layer& layer);
    // Layers composed so far (tests check that a still part is composed once).
    size_t LayerCompositions() const { return _layerCompositions; }

    // The canvas area of the frame drawn so far, as an opaque picture (as the screen shows it).
    PictureRef ReadFrame();
    // Writes the canvas area of the frame drawn so far as PNG; logs and returns false on failure.
    bool WritePng(const std::filesystem::path& file);
    void Present();
    // Frees textures of pictures that are gone and of pictures recent frames did not draw;
    // call once a frame.
    void EndFrame();
    // Background fills done so far (tests check that a covered canvas is not filled).
    size_t BackgroundFillCount() const { return _backgroundFills; }
    // Whether fills and pictures go into the frame's pixels here rather than through SDL
    // (only with a frame given; tests compare the two).
    void DrawIntoFrame(bool on);
    bool DrawsIntoFrame() const { return _intoFrame; }

    PictureCache& Pictures() { return *_pictures; }
    TextRenderer& Text() { return *_text; }

private:
    struct LayerTarget;
    // Clears the frame to transparency for a layer: no bars, no background, no covers.
    void BeginLayer();
    // PIXELS, when kept, are the texture's own, which may then be drawn into the frame here.
    void DrawTexture(SDL_Texture* texture, const Quad& p, Color tint, bool opaque = false,
                     const ConstPixelRows& pixels = {});
    // Fills the canvas with the frame's background if that is still owed.
    void FillPendingBackground();
    // Whether a picture drawn at PIXELS would hide every pixel of the canvas area.
    bool CoversCanvas(const Quad& pixels) const;
    Quad ToPixels(const Quad& world) const;
    bool OffScreen(const Quad& pixels) const;
    void ApplyClip();
    // Fills RECT with the draw colour set, leaving out what the covers hide.
    void FillUncovered(const SDL_Rect& rect);
    // The parts of RECT no cover hides, as spans of rows in _spans.
    void CutAroundCovers(const SDL_Rect& rect);
    // RECTS filled with COLOR (blended unless opaque), within the clip.
    void FillRects(std::span<const SDL_Rect> rects, SDL_Color color);
    // The frame's pixels, once what SDL has queued is drawn.
    PixelRows FramePixels();
    PixelRect ClipInPixels() const { return _clipRect; }
    // PIXELS with their top-left at (X, Y), within CLIP, drawn into the frame as SDL would
    // copy them with MOD; false (nothing drawn) when that is left to SDL.
    bool CopyIntoFrame(const ConstPixelRows& pixels, int x, int y, PixelRect clip, SDL_Color mod,
                       bool opaque);
    // The same within the clip, leaving out what the covers hide.
    bool CopyIntoFrameUncovered(const ConstPixelRows& pixels, int x, int y, SDL_Color mod, bool opaque);

    SDL_Renderer* _renderer;
    CanvasViewport _viewport;
    std::unique_ptr<PictureCache> _pictures;
    std::unique_ptr<TextRenderer> _text;
    std::unique_ptr<StrokeTextures> _strokes;
    std::optional<Color> _pendingBackground;
    size_t _backgroundFills = 0;
    // A texture drawn at pixel quad P, only within the convex polygon SHOWN (inside P).
    // PIXELS, when kept, are the texture's own; an OPAQUE texture drawn unblended is then
    // mapped into the frame here.
    void DrawTexturedPolygon(SDL_Texture* texture, const Quad& p, const std::vector<Vec2>& shown,
                             SDL_Color color, const ConstPixelRows& pixels, bool opaque);
    struct TexturedTriangles {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // The triangles of SHOWN textured as part of P, added to TRIANGLES, and all of them drawn.
    static void AppendTexturedPolygon(TexturedTriangles& triangles, const Quad& p,
                                      const std::vector<Vec2>& shown, SDL_Color color);
    void DrawTexturedTriangles(SDL_Texture* texture, const TexturedTriangles& triangles, SDL_Color color);
    // TRIANGLES copied into the frame as SDL would map them, when it would copy them
    // unblended from PIXELS; false (nothing drawn) when that is left to SDL.
    bool CopyTrianglesIntoFrame(SDL_Texture* texture, const TexturedTriangles& triangles, SDL_Color color,
                                const ConstPixelRows& pixels, bool opaque);
    // Whether a texture drawn at DST lands on whole pixels at its own size.
    static bool DrawnAtOwnSize(SDL_Texture* texture, const SDL_FRect& dst);
    // An upright, unmirrored texture drawn at DST, only within the convex polygon SHOWN, by
    // plain copies of row spans ROWS tall; a slanted edge of SHOWN steps every ROWS rows.
    void DrawUprightInPolygon(SDL_Texture* texture, const SDL_FRect& dst, const std::vector<Vec2>& shown,
                              int rows, const ConstPixelRows& pixels, SDL_Color mod, bool opaque);
    // Whether the pixel quad lies wholly inside the innermost turned clip.
    bool InsideTurnedClip(const Quad& pixels) const;
    // The part SRC (mask pixels) of a stroke texture whose mask lies at BOUNDS, drawn at
    // its own size; ALPHA is the stroke's, for the turned clip's triangles.
    void DrawStrokeRun(SDL_Texture* texture, const PixelBox& bounds, const SDL_Rect& src, uint8_t alpha);
    // Colour-only convex polygons (pixel points, CORNERS a polygon) cut to the turned clip.
    void FillClippedPolygons(std::span<const Vec2> pixels, size_t corners, Color color);

    SDL_Surface* _frame = nullptr;  // the software renderer's target, when known
    bool _intoFrame = false;
    bool _coverWithDrawings = true;
    PixelRect _clipRect;                          // the clip rectangle SDL was given last
    std::vector<Rect> _clips;                     // pixel rectangles, innermost last
    std::vector<std::vector<Vec2>> _turnedClips;  // pixel polygons, each within the one before
    std::vector<Vec2> _scratch;
    std::vector<PixelRect> _rowSpans;  // row spans of the polygons being filled
    std::vector<SDL_Rect> _spans;      // what is filled of them
    Covers _covers;
    std::vector<PixelSpan> _pieces;        // the uncovered parts of one span
    TexturedTriangles _texturedTriangles;  // the pieces of the turned picture being drawn
    DrawList* _recording = nullptr;
    bool _layersOn = true;
    size_t _layerCompositions = 0;
    std::unique_ptr<LayerTarget> _layerTarget;  // made when a layer is first composed
};

}  // namespace pn
