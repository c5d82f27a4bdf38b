// Canvas drawing on SDL: every primitive is mapped through the letterbox viewport.
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/render/DrawingLibraries.h"
#include "platform/render/PictureCache.h"
#include "platform/render/PixelBuffers.h"
#include "platform/render/PixelRound.h"
#include "platform/render/StrokeRaster.h"
#include "platform/render/StrokeTextures.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TriangleBlit.h"

namespace pn {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// A picture smaller than this (in output pixels) is drawn whole even when a cover hides
// part of it: cutting it into spans would cost more than the pixels it saves.
constexpr float kLeastAreaToCut = 128 * 128;
// The least share of the canvas an opaque drawing must hide to become a cover of its own.
constexpr float kLeastCoveringShare = 1.0f / 8;
// Rows per span when a picture or fill is cut around the covers.
constexpr int kCutRows = 8;
// Rows per span of an upright picture in a turned clip: its slanted edges become a
// staircase of two-pixel steps, which at the edge of a turning page (under its shadow)
// cannot be told from a line.
constexpr int kTurnedClipRows = 2;

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

float ScaleOf(const Affine2& m) {
    return std::hypot(m.c, m.d);
}

// The canvas area in whole output pixels; the letterbox bars are the rest of the output.
SDL_Rect CanvasPixels(const CanvasViewport& viewport) {
    const Rect area = viewport.PixelArea();
    const int x0 = static_cast<int>(std::lround(area.x)), y0 = static_cast<int>(std::lround(area.y));
    const int x1 = static_cast<int>(std::lround(area.x + area.width));
    const int y1 = static_cast<int>(std::lround(area.y + area.height));
    return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

// The rectangle a texture is drawn into before it is turned about its centre.
SDL_FRect DestinationRect(const Quad& p) {
    const float width = (p[3] - p[0]).Length();
    const float height = (p[1] - p[0]).Length();
    const Vec2 centre = (p[0] + p[1] + p[2] + p[3]) / 4;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// Where the part of a picture its texture holds lies within the picture's pixel quad P.
// Steps are whole texture pixels times the drawn scale, so an unscaled part lands on the
// same pixels the whole picture would.
Quad PartOf(const Quad& p, const PictureCache::Texture& texture) {
    const SDL_Rect& part = texture.part;
    if (part.x == 0 && part.y == 0 && part.w == texture.width && part.h == texture.height) return p;
    const Vec2 across = p[2] - p[1], down = p[0] - p[1];
    const float width = across.Length(), height = down.Length();
    const Vec2 stepX = across / width * (width / static_cast<float>(texture.width));
    const Vec2 stepY = down / height * (height / static_cast<float>(texture.height));
    auto at = [&](int x, int y) {
        return p[1] + stepX * static_cast<float>(x) + stepY * static_cast<float>(y);
    };
    return {at(part.x, part.y + part.h), at(part.x, part.y), at(part.x + part.w, part.y),
            at(part.x + part.w, part.y + part.h)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* frame)
    : _renderer(renderer),
      _pictures(std::make_unique<PictureCache>(renderer)),
      _text(std::make_unique<TextRenderer>(renderer)),
      _strokes(std::make_unique<StrokeTextures>(renderer)) {
    KeepLargePixelBuffersOffTheHeap();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // Only a frame in the byte order the loops draw, whose pixels stay put, is drawn into.
    if (frame && frame->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(frame)) {
        _frame = frame;
        _intoFrame = true;
        _pictures->KeepPixels(true);
    }
    UpdateOutputSize();
}

void Renderer::DrawIntoFrame(bool on) {
    _intoFrame = on && _frame;
}

PixelRows Renderer::FramePixels() {
    // What the software renderer has queued lands first.
    SDL_RenderFlush(_renderer);
    return {static_cast<uint8_t*>(_frame->pixels), _frame->w, _frame->h, _frame->pitch};
}

bool Renderer::CopyIntoFrame(const ConstPixelRows& pixels, int x, int y, PixelRect clip, SDL_Color mod,
                             bool opaque) {
    // Tinted colours are left to SDL; the tints that last are in the pixels already.
    if (!_intoFrame || !pixels.pixels || mod.r != 255 || mod.g != 255 || mod.b != 255) return false;
    if (opaque && mod.a == 255)
        CopyPixels(pixels, FramePixels(), x, y, clip);
    else
        BlendPixels(pixels, FramePixels(), x, y, clip, mod.a);
    return true;
}

bool Renderer::CopyIntoFrameUncovered(const ConstPixelRows& pixels, int x, int y, SDL_Color mod,
                                      bool opaque) {
    if (!_intoFrame) return false;
    const PixelRect clip = ClipInPixels();
    const int x0 = std::max(x, clip.x), y0 = std::max(y, clip.y);
    const int x1 = std::min(x + pixels.width, clip.x + clip.w),
              y1 = std::min(y + pixels.height, clip.y + clip.h);
    if (x1 <= x0 || y1 <= y0) return true;
    CutAroundCovers({x0, y0, x1 - x0, y1 - y0});
    for (const SDL_Rect& span : _spans)
        if (!CopyIntoFrame(pixels, x, y, {span.x, span.y, span.w, span.h}, mod, opaque)) return false;
    return true;
}

void Renderer::FillRects(std::span<const SDL_Rect> rects, SDL_Color color) {
    if (rects.empty()) return;
    if (_intoFrame) {
        const PixelRows frame = FramePixels();
        const PixelRect clip = ClipInPixels();
        for (const SDL_Rect& r : rects) {
            const int x0 = std::max({r.x, clip.x, 0}), y0 = std::max({r.y, clip.y, 0});
            const int x1 = std::min({r.x + r.w, clip.x + clip.w, frame.width});
            const int y1 = std::min({r.y + r.h, clip.y + clip.h, frame.height});
            if (x1 > x0 && y1 > y0)
                BlendFill(frame, {x0, y0, x1 - x0, y1 - y0}, color.r, color.g, color.b, color.a);
        }
        return;
    }
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    // An opaque colour needs no blending, which the software renderer does far slower.
    if (color.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(_renderer, rects.data(), static_cast<int>(rects.size()));
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() {
    _layerTarget.reset();
    _strokes.reset();
    _text.reset();
    _pictures.reset();
    SDL_DestroyRenderer(_renderer);
}

void Renderer::UpdateOutputSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _viewport = CanvasViewport(w, h);
    _pictures->SetBudget(PictureCache::BudgetForOutput(w, h));
    _text->SetTextureBudget(TextRenderer::TextureBudgetForOutput(w, h));
}

void Renderer::BeginFrame(Color background, Color bars, const Picture* sideBars) {
    _covers.Clear();
    _turnedClips.clear();
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    const SDL_Rect canvas = CanvasPixels(_viewport);
    const int w = _viewport.OutputWidth(), h = _viewport.OutputHeight();
    const SDL_Rect outside[] = {{0, 0, w, canvas.y},
                                {0, canvas.y + canvas.h, w, h - canvas.y - canvas.h},
                                {0, canvas.y, canvas.x, canvas.h},
                                {canvas.x + canvas.w, canvas.y, w - canvas.x - canvas.w, canvas.h}};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    const SDL_Color tone = ToSdl(bars);
    SDL_SetRenderDrawColor(_renderer, tone.r, tone.g, tone.b, 255);
    const PictureCache::Texture sides = sideBars && canvas.h > 0
                                            ? _pictures->Get(*sideBars, 1, canvas.h, Color::White())
                                            : PictureCache::Texture{};
    for (size_t i = 0; i < std::size(outside); ++i) {
        const SDL_Rect& bar = outside[i];
        if (bar.w <= 0 || bar.h <= 0) continue;
        if (i >= 2 && sides.texture)
            SDL_RenderCopy(_renderer, sides.texture, nullptr, &bar);
        else
            SDL_RenderFillRect(_renderer, &bar);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _pendingBackground = background;
    // From here on nothing reaches the letterbox bars, particles flying off the edge included.
    ApplyClip();
}

void Renderer::FillPendingBackground() {
    if (!_pendingBackground) return;
    // A see-through background shows the black beneath it, as it would over a cleared frame.
    const Color b = *_pendingBackground;
    const Color onBlack{b.r * b.a, b.g * b.a, b.b * b.a, 1};
    _pendingBackground.reset();
    ++_backgroundFills;
    const SDL_Color c = ToSdl(onBlack);
    const SDL_Rect canvas = CanvasPixels(_viewport);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, 255);
    // An opaque fill needs no blending, which the software renderer does far faster.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    FillUncovered(canvas);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::FillUncovered(const SDL_Rect& rect) {
    if (_covers.Empty()) {
        SDL_RenderFillRect(_renderer, &rect);
        return;
    }
    CutAroundCovers(rect);
    if (!_spans.empty()) SDL_RenderFillRects(_renderer, _spans.data(), static_cast<int>(_spans.size()));
}

void Renderer::CutAroundCovers(const SDL_Rect& rect) {
    _spans.clear();
    for (int top = rect.y; top < rect.y + rect.h; top += kCutRows) {
        const int bottom = std::min(top + kCutRows, rect.y + rect.h);
        _pieces.clear();
        _covers.Uncovered(rect.x, rect.x + rect.w, top, bottom, _pieces);
        for (const PixelSpan& piece : _pieces)
            _spans.push_back({piece.x0, top, piece.x1 - piece.x0, bottom - top});
    }
}

int Renderer::AddCover(const std::vector<Vec2>& world) {
    std::vector<Vec2> pixels;
    pixels.reserve(world.size());
    for (const Vec2& w : world) pixels.push_back(_viewport.CanvasToPixel(w));
    // Only what lies on the output can hide anything.
    const float w = static_cast<float>(_viewport.OutputWidth()),
                h = static_cast<float>(_viewport.OutputHeight());
    return _covers.Add(ClipConvex(pixels, {{0, 0}, {w, 0}, {w, h}, {0, h}}));
}

int Renderer::AddCoverOf(const Picture* picture, const Quad& world, Color tint, const std::vector<Vec2>& area,
                         bool anySize) {
    if (_recording) return _recording->AddCoverOf(picture, world, tint, area, anySize);
    const SDL_Color c = ToSdl(tint);
    // A tinted picture is left out: asking for its texture now would bake the tint a frame early.
    if (!_coverWithDrawings || c.a != 255 || (picture && (c.r != 255 || c.g != 255 || c.b != 255))) return -1;
    const Quad p = ToPixels(world);
    const Vec2 across = p[3] - p[0], up = p[1] - p[0];
    if (OffScreen(p) || across.x <= 0 || up.y >= 0 || std::abs(across.y) > 1e-3f || std::abs(up.x) > 1e-3f)
        return -1;
    // P[1] is the top-left corner, P[3] the bottom-right.
    float x0 = p[1].x, y0 = p[1].y, x1 = p[3].x, y1 = p[3].y;
    if (picture) {
        const int width = static_cast<int>(std::lround(across.Length()));
        const int height = static_cast<int>(std::lround(up.Length()));
        if (width <= 0 || height <= 0) return -1;
        // The texture the drawing will use, made now if it is not yet.
        const PictureCache::Texture texture = _pictures->Get(*picture, width, height, tint);
        const SDL_Rect& solid = texture.solid;
        if (!texture.texture || solid.w <= 0 || solid.h <= 0) return -1;
        const float sx = (x1 - x0) / static_cast<float>(texture.width);
        const float sy = (y1 - y0) / static_cast<float>(texture.height);
        x1 = x0 + static_cast<float>(solid.x + solid.w) * sx,
        y1 = y0 + static_cast<float>(solid.y + solid.h) * sy;
        x0 += static_cast<float>(solid.x) * sx, y0 += static_cast<float>(solid.y) * sy;
    }
    // Small ones would cost more in cutting what lies beneath than they save.
    const Rect canvas = _viewport.PixelArea();
    if (!anySize && (x1 - x0) * (y1 - y0) < canvas.width * canvas.height * kLeastCoveringShare) return -1;
    std::vector<Vec2> within;
    within.reserve(area.size());
    for (const Vec2& w : area) within.push_back(_viewport.CanvasToPixel(w));
    const float w = static_cast<float>(_viewport.OutputWidth()),
                h = static_cast<float>(_viewport.OutputHeight());
    within = ClipConvex(within, {{0, 0}, {w, 0}, {w, h}, {0, h}});
    std::vector<Vec2> hidden = ClipConvex({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, within);
    return hidden.empty() ? -1 : _covers.Add(std::move(hidden));
}

bool Renderer::CoversCanvas(const Quad& p) const {
    if (!_clips.empty() || !_turnedClips.empty()) return false;
    // Only an unturned, unmirrored quad is drawn as a plain rectangle.
    const Vec2 across = p[3] - p[0], up = p[1] - p[0];
    if (across.x <= 0 || up.y >= 0 || std::abs(across.y) > 1e-3f || std::abs(up.x) > 1e-3f) return false;
    const SDL_FRect dst = DestinationRect(p);
    const SDL_Rect canvas = CanvasPixels(_viewport);
    // Both the exact rectangle and the whole pixels the software renderer keeps of it must
    // reach every canvas edge.
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    const int right = x + static_cast<int>(dst.w), bottom = y + static_cast<int>(dst.h);
    return dst.x <= static_cast<float>(canvas.x) && dst.y <= static_cast<float>(canvas.y) &&
           dst.x + dst.w >= static_cast<float>(canvas.x + canvas.w) &&
           dst.y + dst.h >= static_cast<float>(canvas.y + canvas.h) && x <= canvas.x && y <= canvas.y &&
           right >= canvas.x + canvas.w && bottom >= canvas.y + canvas.h;
}

Quad Renderer::ToPixels(const Quad& world) const {
    Quad pixels;
    for (size_t i = 0; i < 4; ++i) pixels[i] = _viewport.CanvasToPixel(world[i]);
    return pixels;
}

bool Renderer::OffScreen(const Quad& p) const {
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& v : p) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return maxX < 0 || maxY < 0 || minX > static_cast<float>(_viewport.OutputWidth()) ||
           minY > static_cast<float>(_viewport.OutputHeight());
}

void Renderer::FillQuad(const Quad& world, Color color) {
    if (_recording) return _recording->AddFill(world, color);
    FillPendingBackground();
    if (color.a <= 0) return;
    const Quad p = ToPixels(world);
    if (OffScreen(p)) return;
    const SDL_Color c = ToSdl(color);
    if (!_turnedClips.empty() && !InsideTurnedClip(p)) {
        FillClippedPolygons(p, 4, color);
        return;
    }
    if (_covers.Hides(p)) return;
    // The corners of an unrotated quad share x on the left and right edges.
    if (p[0].x == p[1].x && p[2].x == p[3].x && p[1].y == p[2].y && p[0].y == p[3].y) {
        const SDL_FRect rect{std::min(p[0].x, p[3].x), std::min(p[1].y, p[0].y), std::abs(p[3].x - p[0].x),
                             std::abs(p[0].y - p[1].y)};
        // The pixels the software renderer keeps of a float rectangle.
        const SDL_Rect kept{static_cast<int>(rect.x), static_cast<int>(rect.y),
                            std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
        if (!_covers.Empty() && rect.w * rect.h >= kLeastAreaToCut) {
            CutAroundCovers(kept);
            FillRects(_spans, c);
            return;
        }
        if (_intoFrame) {
            FillRects({&kept, 1}, c);
            return;
        }
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &rect);
        return;
    }
    SDL_Vertex v[4];
    for (size_t i = 0; i < 4; ++i) v[i] = {{p[i].x, p[i].y}, c, {0, 0}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

void Renderer::FillTriangles(std::span<const Vec2> world, Color color) {
    if (_recording) return _recording->AddTriangles(world, color);
    FillPendingBackground();
    if (color.a <= 0 || world.size() < 3) return;
    const SDL_Color c = ToSdl(color);
    if (!_turnedClips.empty()) {
        std::vector<Vec2> pixels;
        pixels.reserve(world.size());
        for (const Vec2& w : world) pixels.push_back(_viewport.CanvasToPixel(w));
        FillClippedPolygons(pixels, 3, color);
        return;
    }
    if (!_covers.Empty()) {
        std::vector<Vec2> pixels;
        pixels.reserve(world.size());
        for (const Vec2& w : world) pixels.push_back(_viewport.CanvasToPixel(w));
        if (_covers.Hides(pixels)) return;
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(world.size());
    for (const Vec2& w : world) {
        const Vec2 p = _viewport.CanvasToPixel(w);
        vertices.push_back({{p.x, p.y}, c, {0, 0}});
    }
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size() / 3 * 3),
                       nullptr, 0);
}

void Renderer::DrawTexture(SDL_Texture* texture, const Quad& p, Color tint, bool opaque,
                           const ConstPixelRows& pixels) {
    const Vec2 across = p[3] - p[0];
    const Vec2 up = p[1] - p[0];
    const SDL_FRect dst = DestinationRect(p);
    if (dst.w < 0.25f || dst.h < 0.25f) return;
    const SDL_Color c = ToSdl(tint);
    const float angle = std::atan2(across.y, across.x) * kDegreesPerRadian;
    // In pixel space (y down) an unmirrored quad's "up" edge turns clockwise from "across".
    const bool mirrored = Vec2::Cross(across, up) > 0;
    const bool upright = std::abs(angle) < 0.01f && !mirrored;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Blending an opaque picture at full strength gives its own pixels; copying them is cheaper.
    SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!_turnedClips.empty() && !InsideTurnedClip(p)) {
        const std::vector<Vec2> shown = ClipConvex({p.begin(), p.end()}, _turnedClips.back());
        if (shown.empty()) return;
        if (upright)
            DrawUprightInPolygon(texture, dst, shown, kTurnedClipRows, pixels, c, opaque);
        else
            DrawTexturedPolygon(texture, p, shown, c, pixels, opaque);
        return;
    }
    if (_covers.Hides(p)) return;
    // Only a picture drawn at its own size is cut around the covers: a scaled copy cut
    // into spans samples its texture a little differently from a whole one.
    if (upright && !_covers.Empty() && dst.w * dst.h >= kLeastAreaToCut && DrawnAtOwnSize(texture, dst)) {
        // The edges are upright, so only the covers decide the spans; each is a call to the
        // software renderer, so they are few and tall.
        DrawUprightInPolygon(texture, dst, {p.begin(), p.end()}, kCutRows, pixels, c, opaque);
        return;
    }
    if (upright) {
        // The whole pixels the software renderer would copy it to.
        const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
        if (static_cast<int>(dst.w) == pixels.width && static_cast<int>(dst.h) == pixels.height) {
            // Off whole pixels (an outline's copies a half pixel aside) it still lands on
            // those pixels, so it can be cut around the covers as well.
            if (!_covers.Empty() && dst.w * dst.h >= kLeastAreaToCut &&
                CopyIntoFrameUncovered(pixels, x, y, c, opaque))
                return;
            if (CopyIntoFrame(pixels, x, y, ClipInPixels(), c, opaque)) return;
        }
        SDL_RenderCopyF(_renderer, texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

void Renderer::DrawPicture(const Picture& picture, const Quad& world, Color tint) {
    if (_recording) return _recording->AddPicture(picture, world, tint);
    if (tint.a <= 0) return;
    const Quad p = ToPixels(world);
    if (OffScreen(p)) return;
    const int width = static_cast<int>(std::lround((p[3] - p[0]).Length()));
    const int height = static_cast<int>(std::lround((p[1] - p[0]).Length()));
    if (width <= 0 || height <= 0) return;
    const PictureCache::Texture texture = _pictures->Get(picture, width, height, tint);
    if (!texture.texture) return;
    const Color drawTint = texture.tinted ? Color::White() : tint;
    const bool opaque = texture.opaque && Color::ToByte(drawTint.a) == 255;
    const Quad shown = PartOf(p, texture);
    if (_pendingBackground && opaque && CoversCanvas(shown))
        _pendingBackground.reset();
    else
        FillPendingBackground();
    DrawTexture(texture.texture, shown, drawTint, opaque, texture.pixels);
}

Vec2 Renderer::MeasureText(std::string_view line, const TextFace& style) {
    const float scale = _viewport.Scale();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    const TextRenderer::Line rendered = _text->Measure(line, pixelSize, style.bold);
    const float lineHeight = static_cast<float>(_text->LineHeight(pixelSize, style.bold));
    return {static_cast<float>(rendered.width) / scale, lineHeight / scale};
}

void Renderer::DrawTextLine(std::string_view line, const TextFace& style, const Affine2& localToWorld,
                            Vec2 origin, Color color) {
    if (_recording) return _recording->AddText(line, style, localToWorld, origin, color);
    FillPendingBackground();
    if (color.a <= 0 || line.empty()) return;
    const float unitScale = ScaleOf(localToWorld);
    const float pixelsPerLocal = _viewport.Scale() * unitScale;
    const int pixelSize = static_cast<int>(std::lround(style.fontSize * pixelsPerLocal));
    if (pixelSize <= 0) return;
    const TextRenderer::Line rendered = _text->Render(line, pixelSize, style.bold, color);
    if (!rendered.texture) return;
    const float lineHeight = static_cast<float>(_text->LineHeight(pixelSize, style.bold));
    const float w = static_cast<float>(rendered.width) / pixelsPerLocal;
    const float h = static_cast<float>(rendered.height) / pixelsPerLocal;
    // Centre the glyph box inside the line box so mixed fonts share one baseline area.
    const float y = origin.y + (lineHeight / pixelsPerLocal - h) / 2;
    const Quad local{Vec2{origin.x, y}, Vec2{origin.x, y + h}, Vec2{origin.x + w, y + h},
                     Vec2{origin.x + w, y}};
    Quad world;
    for (size_t i = 0; i < 4; ++i) world[i] = localToWorld.Apply(local[i]);
    const Quad p = ToPixels(world);
    // The texture already has the colour; only the alpha is left to the draw.
    if (!OffScreen(p)) DrawTexture(rendered.texture, p, Color::White().WithAlpha(color.a));
}

void Renderer::DrawStroke(StrokeRaster& raster, std::span<const Vec2> world, float width, Color color,
                          DashPattern dashes) {
    if (_recording) return _recording->AddStroke(raster, world, width, color, dashes);
    FillPendingBackground();
    if (world.empty() || color.a <= 0) return;
    const float scale = _viewport.Scale();
    _scratch.clear();
    for (const Vec2& w : world) _scratch.push_back(_viewport.CanvasToPixel(w));
    const Rect area = _viewport.PixelArea();
    const int left = static_cast<int>(std::floor(area.x)), top = static_cast<int>(std::floor(area.y));
    const PixelBox canvas{left, top, static_cast<int>(std::ceil(area.x + area.width)) - left,
                          static_cast<int>(std::ceil(area.y + area.height)) - top};
    raster.Update(_scratch, width * scale, canvas, {dashes.dash * scale, dashes.gap * scale});
    SDL_Texture* texture = _strokes->Get(raster, color);
    if (!texture) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetTextureAlphaMod(texture, c.a);
    const PixelBox& bounds = raster.Bounds();
    const int tile = StrokeRaster::kTile;
    // Runs of covered tiles along each row of tiles, each one copy at the mask's own size.
    for (int ty = 0; ty < raster.TilesDown(); ++ty) {
        for (int tx = 0; tx < raster.TilesAcross();) {
            if (!raster.TileUsed(tx, ty)) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx < raster.TilesAcross() && raster.TileUsed(tx, ty)) ++tx;
            const SDL_Rect src{first * tile, ty * tile, std::min(tx * tile, bounds.w) - first * tile,
                               std::min((ty + 1) * tile, bounds.h) - ty * tile};
            DrawStrokeRun(texture, bounds, src, c.a);
        }
    }
}

void Renderer::DrawStrokeRun(SDL_Texture* texture, const PixelBox& bounds, const SDL_Rect& src,
                             uint8_t alpha) {
    const float x0 = static_cast<float>(bounds.x + src.x), y0 = static_cast<float>(bounds.y + src.y);
    const float x1 = x0 + static_cast<float>(src.w), y1 = y0 + static_cast<float>(src.h);
    const Quad p{Vec2{x0, y1}, Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}};
    if (!_turnedClips.empty() && !InsideTurnedClip(p)) {
        const std::vector<Vec2> shown = ClipConvex({p.begin(), p.end()}, _turnedClips.back());
        if (shown.empty()) return;
        // The mask mapped pixel for pixel onto what the turned clip leaves of the run (texture
        // points clamped, as SDL refuses a call with any past the texture).
        std::vector<SDL_Vertex> vertices;
        for (const Vec2& v : shown)
            vertices.push_back(
                {{v.x, v.y},
                 {255, 255, 255, alpha},
                 {std::clamp((v.x - static_cast<float>(bounds.x)) / static_cast<float>(bounds.w), 0.0f, 1.0f),
                  std::clamp((v.y - static_cast<float>(bounds.y)) / static_cast<float>(bounds.h), 0.0f,
                             1.0f)}});
        std::vector<int> indices;
        for (int i = 1; i + 1 < static_cast<int>(shown.size()); ++i)
            indices.insert(indices.end(), {0, i, i + 1});
        SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }
    if (_covers.Hides(p)) return;
    const SDL_Rect dst{bounds.x + src.x, bounds.y + src.y, src.w, src.h};
    SDL_RenderCopy(_renderer, texture, &src, &dst);
}

void Renderer::PushClip(const Quad& world) {
    if (_recording) return _recording->AddClip(DrawList::Kind::PushClip, world);
    FillPendingBackground();  // the background is never clipped
    const Quad p = ToPixels(world);
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& v : p) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    Rect clip{minX, minY, maxX - minX, maxY - minY};
    {
        const SDL_Rect canvas = CanvasPixels(_viewport);
        const Rect outer = _clips.empty() ? Rect{static_cast<float>(canvas.x), static_cast<float>(canvas.y),
                                                 static_cast<float>(canvas.w), static_cast<float>(canvas.h)}
                                          : _clips.back();
        const float x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
        const float x1 = std::min(clip.x + clip.width, outer.x + outer.width);
        const float y1 = std::min(clip.y + clip.height, outer.y + outer.height);
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    _clips.push_back(clip);
    ApplyClip();
}

void Renderer::PopClip() {
    if (_recording) return _recording->AddClip(DrawList::Kind::PopClip);
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (_clips.empty()) {
        const SDL_Rect canvas = CanvasPixels(_viewport);
        _clipRect = {canvas.x, canvas.y, canvas.w, canvas.h};
        SDL_RenderSetClipRect(_renderer, &canvas);
        return;
    }
    const Rect& c = _clips.back();
    const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    const int x1 = static_cast<int>(std::ceil(c.x + c.width)),
              y1 = static_cast<int>(std::ceil(c.y + c.height));
    // An empty clip rectangle would switch clipping off in SDL; a 0-size one must hide all.
    SDL_Rect rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
    _clipRect = {rect.x, rect.y, rect.w, rect.h};
    SDL_RenderSetClipRect(_renderer, &rect);
}

void Renderer::DrawTexturedPolygon(SDL_Texture* texture, const Quad& p, const std::vector<Vec2>& shown,
                                   SDL_Color color, const ConstPixelRows& pixels, bool opaque) {
    TexturedTriangles& triangles = _texturedTriangles;
    triangles.vertices.clear();
    triangles.indices.clear();
    ForEachBand(shown,
                [&](const std::vector<Vec2>& band) { AppendTexturedPolygon(triangles, p, band, color); });
    if (!CopyTrianglesIntoFrame(texture, triangles, color, pixels, opaque))
        DrawTexturedTriangles(texture, triangles, color);
}

bool Renderer::CopyTrianglesIntoFrame(SDL_Texture* texture, const TexturedTriangles& triangles,
                                      SDL_Color color, const ConstPixelRows& pixels, bool opaque) {
    // Only a plain copy of the very texture SDL would map, which it draws unblended.
    const bool white = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    if (!_intoFrame || !pixels.pixels || !opaque || !white) return false;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (pixels.width != width || pixels.height != height) return false;
    const PixelRows frame = FramePixels();
    const PixelRect clip = ClipInPixels();
    const std::vector<SDL_Vertex>& v = triangles.vertices;
    for (size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        TexturedCorner corners[3];
        for (size_t k = 0; k < 3; ++k) {
            const SDL_Vertex& corner = v[static_cast<size_t>(triangles.indices[i + k])];
            corners[k] = {{corner.position.x, corner.position.y}, {corner.tex_coord.x, corner.tex_coord.y}};
        }
        CopyTexturedTriangle(pixels, frame, corners, clip);
    }
    return true;
}

void Renderer::AppendTexturedPolygon(TexturedTriangles& triangles, const Quad& p,
                                     const std::vector<Vec2>& shown, SDL_Color color) {
    if (shown.size() < 3) return;
    // Each corner is textured by where it lies in P: P[1] is the texture's top-left, P[2]
    // its top-right, P[0] its bottom-left.
    const Vec2 a = p[2] - p[1], b = p[0] - p[1];
    const float det = Vec2::Cross(a, b);
    if (det == 0) return;
    const int first = static_cast<int>(triangles.vertices.size());
    for (const Vec2& v : shown) {
        const Vec2 d = v - p[1];
        // Clamped: SDL refuses the whole call when a corner's rounding lands past the texture.
        triangles.vertices.push_back({{v.x, v.y},
                                      color,
                                      {std::clamp(Vec2::Cross(d, b) / det, 0.0f, 1.0f),
                                       std::clamp(Vec2::Cross(a, d) / det, 0.0f, 1.0f)}});
    }
    for (int i = 1; i + 1 < static_cast<int>(shown.size()); ++i)
        triangles.indices.insert(triangles.indices.end(), {first, first + i, first + i + 1});
}

void Renderer::DrawTexturedTriangles(SDL_Texture* texture, const TexturedTriangles& triangles,
                                     SDL_Color color) {
    if (triangles.indices.empty()) return;
    // The vertex colour carries the tint here. The software renderer's cost is mostly per
    // call, so every piece of a picture goes in one.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(_renderer, texture, triangles.vertices.data(),
                       static_cast<int>(triangles.vertices.size()), triangles.indices.data(),
                       static_cast<int>(triangles.indices.size()));
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

bool Renderer::DrawnAtOwnSize(SDL_Texture* texture, const SDL_FRect& dst) {
    // Within rounding of the transforms that placed it: a page laid out under a turned
    // parent lands a ten-thousandth of a pixel off its own size.
    constexpr float kTolerance = 0.01f;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const auto near = [](float a, float b) { return std::abs(a - b) < kTolerance; };
    return near(dst.w, static_cast<float>(width)) && near(dst.h, static_cast<float>(height)) &&
           near(dst.x, std::round(dst.x)) && near(dst.y, std::round(dst.y));
}

void Renderer::DrawUprightInPolygon(SDL_Texture* texture, const SDL_FRect& dst,
                                    const std::vector<Vec2>& shown, int rows, const ConstPixelRows& pixels,
                                    SDL_Color mod, bool opaque) {
    // The software renderer maps textured triangles pixel by pixel, many times slower than
    // it copies. So the polygon is drawn as a stack of thin row spans, each a plain copy
    // through a clip rectangle.
    float top = shown[0].y, bottom = shown[0].y;
    for (const Vec2& v : shown) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    const Rect* outer = _clips.empty() ? nullptr : &_clips.back();
    // A texture drawn at its own size on whole pixels is copied span by span from the
    // matching part of it, with no clip rectangle to set and take back for each.
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const int originX = static_cast<int>(std::lround(dst.x)), originY = static_cast<int>(std::lround(dst.y));
    const bool unscaled = DrawnAtOwnSize(texture, dst);
    if (unscaled) {
        top = std::max(top, static_cast<float>(originY));
        bottom = std::min(bottom, static_cast<float>(originY + textureHeight));
        if (bottom <= top) return;
    }
    const int firstRow = static_cast<int>(std::floor(top)), lastRow = static_cast<int>(std::ceil(bottom));
    for (int y0 = firstRow; y0 < lastRow; y0 += rows) {
        // The span at the middle of the rows.
        const float y = std::clamp(static_cast<float>(y0) + static_cast<float>(rows) / 2, top, bottom);
        float left = 0, right = 0;
        if (!RowExtent(shown, y, left, right)) continue;
        int x0 = RoundToInt(left), x1 = RoundToInt(right);
        int r0 = y0, r1 = std::min(y0 + rows, lastRow);
        if (outer) {
            x0 = std::max(x0, static_cast<int>(std::floor(outer->x)));
            r0 = std::max(r0, static_cast<int>(std::floor(outer->y)));
            x1 = std::min(x1, static_cast<int>(std::ceil(outer->x + outer->width)));
            r1 = std::min(r1, static_cast<int>(std::ceil(outer->y + outer->height)));
        }
        if (unscaled) {
            x0 = std::max(x0, originX);
            x1 = std::min(x1, originX + textureWidth);
        }
        if (x1 <= x0 || r1 <= r0) continue;
        _pieces.clear();
        // A scaled copy cut short samples its texture a little differently, so only
        // copies at the texture's own size leave out what the covers hide.
        if (unscaled)
            _covers.Uncovered(x0, x1, r0, r1, _pieces);
        else
            _pieces.push_back({x0, x1});
        for (const PixelSpan& piece : _pieces) {
            const SDL_Rect span{piece.x0, r0, piece.x1 - piece.x0, r1 - r0};
            if (unscaled) {
                // Copied into the frame from the whole texture, cut to the span.
                const PixelRect clip = ClipInPixels();
                const int cutX = std::max(span.x, clip.x), cutY = std::max(span.y, clip.y);
                const int cutW = std::min(span.x + span.w, clip.x + clip.w) - cutX;
                const int cutH = std::min(span.y + span.h, clip.y + clip.h) - cutY;
                if (pixels.width == textureWidth && pixels.height == textureHeight &&
                    CopyIntoFrame(pixels, originX, originY, {cutX, cutY, cutW, cutH}, mod, opaque))
                    continue;
                const SDL_Rect source{piece.x0 - originX, r0 - originY, span.w, span.h};
                SDL_RenderCopy(_renderer, texture, &source, &span);
            } else {
                SDL_RenderSetClipRect(_renderer, &span);
                SDL_RenderCopyF(_renderer, texture, nullptr, &dst);
            }
        }
    }
    if (!unscaled) ApplyClip();
}

bool Renderer::InsideTurnedClip(const Quad& pixels) const {
    // A convex clip holds a quad when it holds all four corners; such a quad is drawn as
    // if there were no clip.
    const std::vector<Vec2>& clip = _turnedClips.back();
    if (clip.size() < 3) return false;
    float area = 0;
    for (size_t i = 0; i < clip.size(); ++i) area += Vec2::Cross(clip[i], clip[(i + 1) % clip.size()]);
    const float side = area >= 0 ? 1.0f : -1.0f;
    for (size_t e = 0; e < clip.size(); ++e) {
        const Vec2 a = clip[e], b = clip[(e + 1) % clip.size()];
        for (const Vec2& v : pixels)
            if (side * Vec2::Cross(b - a, v - a) < 0) return false;
    }
    return true;
}

void Renderer::PushTurnedClip(const Quad& world) {
    if (_recording) return _recording->AddClip(DrawList::Kind::PushTurnedClip, world);
    FillPendingBackground();  // the background is never clipped
    const Quad p = ToPixels(world);
    // Cut to the output as well: the software rasteriser draws no textured triangle that
    // reaches past the target, and a turned page's planes reach far past it.
    const float w = static_cast<float>(_viewport.OutputWidth()),
                h = static_cast<float>(_viewport.OutputHeight());
    const std::vector<Vec2>& outer =
        _turnedClips.empty() ? std::vector<Vec2>{{0, 0}, {w, 0}, {w, h}, {0, h}} : _turnedClips.back();
    _turnedClips.push_back(ClipConvex({p.begin(), p.end()}, outer));
}

void Renderer::PopTurnedClip() {
    if (_recording) return _recording->AddClip(DrawList::Kind::PopTurnedClip);
    if (!_turnedClips.empty()) _turnedClips.pop_back();
}

void Renderer::FillClippedPolygons(std::span<const Vec2> pixels, size_t corners, Color tint) {
    // Filled rectangles cost the software renderer little more than their pixels, where a
    // triangle pays for every pixel of its bounding box with an edge test; so each piece
    // is filled as spans of rows. Most of the cost is per span, so steep edges step
    // every second row.
    constexpr int kRowsPerSpan = 2;
    const SDL_Color color = ToSdl(tint);
    const std::vector<Vec2>& clip = _turnedClips.back();
    _rowSpans.clear();
    for (size_t t = 0; t + corners <= pixels.size(); t += corners)
        AppendRowSpans(ClipConvex({pixels.begin() + t, pixels.begin() + t + corners}, clip), _rowSpans,
                       kRowsPerSpan);
    _spans.clear();
    const bool uncut = _covers.Empty();
    for (const PixelRect& span : _rowSpans) {
        if (uncut) {
            _spans.push_back({span.x, span.y, span.w, span.h});
            continue;
        }
        _pieces.clear();
        _covers.Uncovered(span.x, span.x + span.w, span.y, span.y + span.h, _pieces);
        for (const PixelSpan& piece : _pieces)
            _spans.push_back({piece.x0, span.y, piece.x1 - piece.x0, span.h});
    }
    FillRects(_spans, color);
}

PictureRef Renderer::ReadFrame() {
    FillPendingBackground();
    const Rect area = _viewport.PixelArea();
    SDL_Rect rect{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                  static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
    rect.w = std::max(rect.w, 1);
    rect.h = std::max(rect.h, 1);
    std::vector<uint8_t> pixels(static_cast<size_t>(rect.w) * static_cast<size_t>(rect.h) * 4);
    if (SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_RGBA32, pixels.data(), rect.w * 4) != 0) {
        Log::Error(std::string("frame cannot be read back: ") + SDL_GetError());
        return nullptr;
    }
    // The screen shows the frame opaque, whatever alpha its blends left behind (a few of
    // them round a solid pixel's to 253), so the picture of it is opaque too: drawn again,
    // as a turning page is, it is copied rather than blended.
    constexpr uint32_t kSolid = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        uint32_t pixel;
        std::memcpy(&pixel, &pixels[i], 4);
        pixel |= kSolid;
        std::memcpy(&pixels[i], &pixel, 4);
    }
    return Picture::FromPixels(rect.w, rect.h, std::move(pixels), "frame");
}

bool Renderer::WritePng(const std::filesystem::path& file) {
    std::string why;
    const ImageLibrary* image = LoadImageLibrary(&why);
    if (!image) {
        Log::Error("screenshot cannot be written: " + file.string() + " (" + why + ")");
        return false;
    }
    PictureRef frame = ReadFrame();
    if (!frame) return false;
    const Vec2 size = frame->NaturalSize();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(frame->Pixels().data()), static_cast<int>(size.x), static_cast<int>(size.y), 32,
        static_cast<int>(size.x) * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && image->IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!ok) Log::Error("screenshot cannot be written: " + file.string() + " (" + SDL_GetError() + ")");
    return ok;
}

void Renderer::Present() {
    FillPendingBackground();
    SDL_RenderPresent(_renderer);
}

void Renderer::StartRecording(DrawList& list) {
    list.Clear();
    _recording = &list;
}

// The offscreen frame layers are composed on: a software renderer of its own over an
// RGBA32 surface of the output's size, so every drawing call works there as it does here.
struct Renderer::LayerTarget {
    SDL_Surface* surface = nullptr;
    std::unique_ptr<Renderer> renderer;
    ~LayerTarget() {
        renderer.reset();
        SDL_FreeSurface(surface);
    }
};

bool Renderer::CanDrawLayers() const {
    return _intoFrame && _layersOn && !_recording && _turnedClips.empty();
}

void Renderer::BeginLayer() {
    _covers.Clear();
    _turnedClips.clear();
    _clips.clear();
    _pendingBackground.reset();
    const PixelRows frame = FramePixels();
    for (int y = 0; y < frame.height; ++y)
        std::memset(frame.pixels + static_cast<ptrdiff_t>(y) * frame.pitch, 0,
                    static_cast<size_t>(frame.width) * 4);
    ApplyClip();
}

bool Renderer::ComposeLayer(const DrawList& list, Layer& out) {
    if (!_intoFrame || !list.Portable()) return false;
    const int w = _viewport.OutputWidth(), h = _viewport.OutputHeight();
    if (!_layerTarget || _layerTarget->surface->w != w || _layerTarget->surface->h != h) {
        _layerTarget.reset();
        auto target = std::make_unique<LayerTarget>();
        target->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* software = target->surface ? SDL_CreateSoftwareRenderer(target->surface) : nullptr;
        if (!software) {
            Log::Error(std::string("no offscreen frame for a layer: ") + SDL_GetError());
            return false;
        }
        target->renderer = std::make_unique<Renderer>(software, target->surface);
        if (!target->renderer->_intoFrame) return false;
        // A layer is drawn many times over: every tint it asks for is worth baking at once.
        // Its caches keep only what the last layer drew, which a layer changed in one part
        // draws again.
        target->renderer->_pictures->BakeEveryTint(true);
        target->renderer->_pictures->SetBudget(0);
        target->renderer->_text->SetTextureBudget(0);
        _layerTarget = std::move(target);
    }
    Renderer& layer = *_layerTarget->renderer;
    layer.BeginLayer();
    list.Replay(layer, false);
    const PixelRows frame = layer.FramePixels();
    // Only the rows and columns it painted are kept.
    int x0 = w, x1 = 0, y0 = h, y1 = 0;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = frame.pixels + static_cast<ptrdiff_t>(y) * frame.pitch;
        int first = 0, last = w - 1;
        while (first < w && row[first * 4 + 3] == 0) ++first;
        if (first == w) continue;
        while (row[last * 4 + 3] == 0) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last + 1);
        y0 = std::min(y0, y), y1 = y + 1;
    }
    out.outputWidth = w, out.outputHeight = h;
    out.rect = x1 > x0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
    out.pixels.resize(static_cast<size_t>(out.rect.w) * static_cast<size_t>(out.rect.h) * 4);
    for (int y = 0; y < out.rect.h; ++y)
        std::memcpy(
            out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(out.rect.w) * 4,
            frame.pixels + static_cast<ptrdiff_t>(y0 + y) * frame.pitch + static_cast<ptrdiff_t>(x0) * 4,
            static_cast<size_t>(out.rect.w) * 4);
    // SDL's blits (text) weigh alpha by 256ths: over a solid pixel they leave up to two
    // levels short of solid, which would let what lies beneath the layer show through, so
    // those count as solid. Rounding can also leave a channel a level above its alpha,
    // which drawing the layer would carry past 255.
    constexpr uint8_t kSolidAfterSdlBlend = 253;
    for (size_t i = 0; i < out.pixels.size(); i += 4) {
        if (out.pixels[i + 3] >= kSolidAfterSdlBlend) out.pixels[i + 3] = 255;
        for (size_t c = 0; c < 3; ++c) out.pixels[i + c] = std::min(out.pixels[i + c], out.pixels[i + 3]);
    }
    layer.EndFrame();
    ++_layerCompositions;
    return true;
}

bool Renderer::DrawLayer(const Layer& layer) {
    if (layer.outputWidth != _viewport.OutputWidth() || layer.outputHeight != _viewport.OutputHeight() ||
        !_intoFrame)
        return false;
    FillPendingBackground();
    const PixelRect& r = layer.rect;
    if (r.w <= 0 || r.h <= 0) return true;
    const ConstPixelRows pixels{layer.pixels.data(), r.w, r.h, r.w * 4};
    const PixelRect clip = ClipInPixels();
    const int x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    const int x1 = std::min(r.x + r.w, clip.x + clip.w), y1 = std::min(r.y + r.h, clip.y + clip.h);
    if (x1 <= x0 || y1 <= y0) return true;
    const PixelRows frame = FramePixels();
    if (_covers.Empty()) {
        BlendPremultiplied(pixels, frame, r.x, r.y, {x0, y0, x1 - x0, y1 - y0});
        return true;
    }
    CutAroundCovers({x0, y0, x1 - x0, y1 - y0});
    for (const SDL_Rect& span : _spans)
        BlendPremultiplied(pixels, frame, r.x, r.y, {span.x, span.y, span.w, span.h});
    return true;
}

void Renderer::EndFrame() {
    _pictures->EndFrame();
    _strokes->EndFrame();
    _text->EndFrame();
}

}  // namespace pn
