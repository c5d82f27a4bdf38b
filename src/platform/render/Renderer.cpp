// Canvas drawing on SDL: every primitive is mapped through the letterbox viewport.
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/log/Log.h"
#include "platform/render/PictureCache.h"
#include "platform/render/PixelBuffers.h"
#include "platform/render/PolylineMesh.h"
#include "platform/render/TextRenderer.h"

namespace pn {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// A picture smaller than this (in output pixels) is drawn whole even when a cover hides
// part of it: cutting it into spans would cost more than the pixels it saves.
constexpr float kLeastAreaToCut = 128 * 128;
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

void ForEachBand(const std::vector<Vec2>& polygon,
                 const std::function<void(const std::vector<Vec2>&)>& visit) {
    // The software rasteriser walks each triangle's bounding box, so a long slanted shape
    // drawn whole costs its box, not its area; bands of rows keep the boxes tight.
    constexpr float kRows = 32;
    if (polygon.size() < 3) return;
    float top = polygon[0].y, bottom = polygon[0].y;
    for (const Vec2& v : polygon) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    if (bottom - top <= kRows) {
        visit(polygon);
        return;
    }
    constexpr float kFar = 1e6f;
    // Whole rows, so neighbouring bands share their edge pixel for pixel and leave no seam.
    for (float y0 = std::floor(top); y0 < bottom; y0 += kRows) {
        const std::vector<Vec2> band =
            ClipConvex(polygon, {{-kFar, y0}, {kFar, y0}, {kFar, y0 + kRows}, {-kFar, y0 + kRows}});
        if (!band.empty()) visit(band);
    }
}

std::vector<Vec2> ClipConvex(const std::vector<Vec2>& subject, const std::vector<Vec2>& clip) {
    if (subject.size() < 3 || clip.size() < 3) return {};
    // Sutherland-Hodgman against each edge of CLIP; its winding tells which side is in.
    float area = 0;
    for (size_t i = 0; i < clip.size(); ++i) area += Vec2::Cross(clip[i], clip[(i + 1) % clip.size()]);
    const float side = area >= 0 ? 1.0f : -1.0f;
    std::vector<Vec2> polygon = subject, next;
    for (size_t e = 0; e < clip.size() && !polygon.empty(); ++e) {
        const Vec2 a = clip[e], b = clip[(e + 1) % clip.size()];
        const auto distance = [&](Vec2 v) { return side * Vec2::Cross(b - a, v - a); };
        next.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
            const float dp = distance(p), dq = distance(q);
            if (dp >= 0) next.push_back(p);
            if ((dp >= 0) != (dq >= 0)) next.push_back(p + (q - p) * (dp / (dp - dq)));
        }
        polygon.swap(next);
    }
    if (polygon.size() < 3) polygon.clear();
    return polygon;
}

Renderer::Renderer(SDL_Renderer* renderer)
    : _renderer(renderer),
      _pictures(std::make_unique<PictureCache>(renderer)),
      _text(std::make_unique<TextRenderer>(renderer)) {
    KeepLargePixelBuffersOffTheHeap();
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    UpdateOutputSize();
}

Renderer::~Renderer() {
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

void Renderer::BeginFrame(Color background) {
    _covers.Clear();
    _turnedClips.clear();
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    const SDL_Rect canvas = CanvasPixels(_viewport);
    const int w = _viewport.OutputWidth(), h = _viewport.OutputHeight();
    const SDL_Rect bars[] = {{0, 0, w, canvas.y},
                             {0, canvas.y + canvas.h, w, h - canvas.y - canvas.h},
                             {0, canvas.y, canvas.x, canvas.h},
                             {canvas.x + canvas.w, canvas.y, w - canvas.x - canvas.w, canvas.h}};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(_renderer, &bar);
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
    _spans.clear();
    for (int top = rect.y; top < rect.y + rect.h; top += kCutRows) {
        const int bottom = std::min(top + kCutRows, rect.y + rect.h);
        _pieces.clear();
        _covers.Uncovered(rect.x, rect.x + rect.w, top, bottom, _pieces);
        for (const PixelSpan& piece : _pieces)
            _spans.push_back({piece.x0, top, piece.x1 - piece.x0, bottom - top});
    }
    if (!_spans.empty()) SDL_RenderFillRects(_renderer, _spans.data(), static_cast<int>(_spans.size()));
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
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    // The corners of an unrotated quad share x on the left and right edges.
    if (p[0].x == p[1].x && p[2].x == p[3].x && p[1].y == p[2].y && p[0].y == p[3].y) {
        const SDL_FRect rect{std::min(p[0].x, p[3].x), std::min(p[1].y, p[0].y), std::abs(p[3].x - p[0].x),
                             std::abs(p[0].y - p[1].y)};
        if (!_covers.Empty() && rect.w * rect.h >= kLeastAreaToCut) {
            // The pixels the software renderer keeps of a float rectangle.
            FillUncovered({static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                           static_cast<int>(rect.h)});
            return;
        }
        SDL_RenderFillRectF(_renderer, &rect);
        return;
    }
    SDL_Vertex v[4];
    for (size_t i = 0; i < 4; ++i) v[i] = {{p[i].x, p[i].y}, c, {0, 0}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, indices, 6);
}

void Renderer::FillTriangles(std::span<const Vec2> world, Color color) {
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

void Renderer::DrawTexture(SDL_Texture* texture, const Quad& p, Color tint, bool opaque) {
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
            DrawUprightInPolygon(texture, dst, shown, kTurnedClipRows);
        else
            DrawTexturedPolygon(texture, p, shown, c);
        return;
    }
    if (_covers.Hides(p)) return;
    // Only a picture drawn at its own size is cut around the covers: a scaled copy cut
    // into spans samples its texture a little differently from a whole one.
    if (upright && !_covers.Empty() && dst.w * dst.h >= kLeastAreaToCut && DrawnAtOwnSize(texture, dst)) {
        // The edges are upright, so only the covers decide the spans; each is a call to the
        // software renderer, so they are few and tall.
        DrawUprightInPolygon(texture, dst, {p.begin(), p.end()}, kCutRows);
        return;
    }
    if (upright) {
        SDL_RenderCopyF(_renderer, texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(_renderer, texture, nullptr, &dst, angle, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

void Renderer::DrawPicture(const Picture& picture, const Quad& world, Color tint) {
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
    DrawTexture(texture.texture, shown, drawTint, opaque);
}

Vec2 Renderer::MeasureText(std::string_view line, const TextStyle& style) {
    const float scale = _viewport.Scale();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * scale)));
    const TextRenderer::Line rendered = _text->Measure(line, pixelSize, style.bold);
    const float lineHeight = static_cast<float>(_text->LineHeight(pixelSize, style.bold));
    return {static_cast<float>(rendered.width) / scale, lineHeight / scale};
}

void Renderer::DrawTextLine(std::string_view line, const TextStyle& style, const Affine2& localToWorld,
                            Vec2 origin, Color color) {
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

void Renderer::DrawPolyline(std::span<const Vec2> world, float width, Color color) {
    FillPendingBackground();
    if (world.empty() || color.a <= 0) return;
    std::vector<Vec2> pixels;
    pixels.reserve(world.size());
    for (const Vec2& w : world) pixels.push_back(_viewport.CanvasToPixel(w));
    const float pixelWidth = width * _viewport.Scale();
    _scratch.clear();
    BuildPolylineTriangles(pixels, pixelWidth, DiscSegmentsForRadius(pixelWidth / 2), _scratch);
    const SDL_Color c = ToSdl(color);
    if (!_turnedClips.empty()) {
        FillClippedPolygons(_scratch, 3, color);
        return;
    }
    if (_covers.Hides(_scratch)) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(_scratch.size());
    for (const Vec2& p : _scratch) vertices.push_back({{p.x, p.y}, c, {0, 0}});
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Renderer::PushClip(const Quad& world) {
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
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (_clips.empty()) {
        const SDL_Rect canvas = CanvasPixels(_viewport);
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
    SDL_RenderSetClipRect(_renderer, &rect);
}

void Renderer::DrawTexturedPolygon(SDL_Texture* texture, const Quad& p, const std::vector<Vec2>& shown,
                                   SDL_Color color) {
    TexturedTriangles triangles;
    ForEachBand(shown,
                [&](const std::vector<Vec2>& band) { AppendTexturedPolygon(triangles, p, band, color); });
    DrawTexturedTriangles(texture, triangles, color);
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
        triangles.vertices.push_back({{v.x, v.y}, color, {Vec2::Cross(d, b) / det, Vec2::Cross(a, d) / det}});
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
                                    const std::vector<Vec2>& shown, int rows) {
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
        int x0 = static_cast<int>(std::lround(left)), x1 = static_cast<int>(std::lround(right));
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
    if (!_turnedClips.empty()) _turnedClips.pop_back();
}

void AppendRowSpans(const std::vector<Vec2>& polygon, std::vector<SDL_Rect>& spans, int rows) {
    if (polygon.size() < 3 || rows < 1) return;
    float top = polygon[0].y, bottom = polygon[0].y;
    for (const Vec2& v : polygon) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    // A row is drawn from the first pixel whose centre lies inside to the last, as a
    // triangle rasteriser would.
    const auto rowSpan = [&](int row, int& x0, int& x1) {
        const float y = static_cast<float>(row) + 0.5f;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if ((y < a.y) == (y < b.y)) continue;
            const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        x0 = static_cast<int>(std::ceil(left - 0.5f));
        x1 = static_cast<int>(std::ceil(right - 0.5f));
    };
    const size_t open = spans.size();
    // Rows of the same span become one rectangle.
    const auto add = [&](int x0, int x1, int row0, int row1) {
        if (x1 <= x0) return;
        if (spans.size() > open) {
            SDL_Rect& last = spans.back();
            if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == row0) {
                last.h += row1 - row0;
                return;
            }
        }
        spans.push_back({x0, row0, x1 - x0, row1 - row0});
    };
    const int firstRow = static_cast<int>(std::ceil(top - 0.5f));
    const int endRow = static_cast<int>(std::ceil(bottom - 0.5f));
    // Bands are counted from row 0, so polygons that share an edge band it alike.
    const int firstBand =
        static_cast<int>(std::floor(static_cast<float>(firstRow) / static_cast<float>(rows))) * rows;
    std::vector<std::pair<int, int>> band(static_cast<size_t>(rows));
    for (int start = firstBand; start < endRow; start += rows) {
        const int row0 = std::max(start, firstRow), row1 = std::min(start + rows, endRow);
        int low0 = std::numeric_limits<int>::max(), high0 = std::numeric_limits<int>::lowest();
        int low1 = low0, high1 = high0;
        for (int row = row0; row < row1; ++row) {
            auto& [x0, x1] = band[static_cast<size_t>(row - row0)];
            rowSpan(row, x0, x1);
            low0 = std::min(low0, x0), high0 = std::max(high0, x0);
            low1 = std::min(low1, x1), high1 = std::max(high1, x1);
        }
        // Where the rows' ends lie within two pixels of each other the band is one span
        // (their union); across a shallow edge each row keeps its own.
        if (high0 - low0 <= 2 && high1 - low1 <= 2) {
            add(low0, high1, row0, row1);
            continue;
        }
        for (int row = row0; row < row1; ++row) {
            const auto& [x0, x1] = band[static_cast<size_t>(row - row0)];
            add(x0, x1, row, row + 1);
        }
    }
}

void Renderer::FillClippedPolygons(std::span<const Vec2> pixels, size_t corners, Color tint) {
    // Filled rectangles cost the software renderer little more than their pixels, where a
    // triangle pays for every pixel of its bounding box with an edge test; so each piece
    // is filled as spans of rows. Most of the cost is per span, so steep edges step
    // every second row.
    constexpr int kRowsPerSpan = 2;
    const SDL_Color color = ToSdl(tint);
    const std::vector<Vec2>& clip = _turnedClips.back();
    _spans.clear();
    for (size_t t = 0; t + corners <= pixels.size(); t += corners)
        AppendRowSpans(ClipConvex({pixels.begin() + t, pixels.begin() + t + corners}, clip), _spans,
                       kRowsPerSpan);
    if (!_covers.Empty()) {
        std::vector<SDL_Rect> spans;
        spans.swap(_spans);
        for (const SDL_Rect& span : spans) {
            _pieces.clear();
            _covers.Uncovered(span.x, span.x + span.w, span.y, span.y + span.h, _pieces);
            for (const PixelSpan& piece : _pieces)
                _spans.push_back({piece.x0, span.y, piece.x1 - piece.x0, span.h});
        }
    }
    if (_spans.empty()) return;
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    // An opaque colour needs no blending, which the software renderer does far slower.
    if (color.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(_renderer, _spans.data(), static_cast<int>(_spans.size()));
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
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
    return Picture::FromPixels(rect.w, rect.h, std::move(pixels), "frame");
}

bool Renderer::WritePng(const std::filesystem::path& file) {
    PictureRef frame = ReadFrame();
    if (!frame) return false;
    const Vec2 size = frame->NaturalSize();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(frame->Pixels().data()), static_cast<int>(size.x), static_cast<int>(size.y), 32,
        static_cast<int>(size.x) * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!ok) Log::Error("screenshot cannot be written: " + file.string() + " (" + SDL_GetError() + ")");
    return ok;
}

void Renderer::Present() {
    FillPendingBackground();
    SDL_RenderPresent(_renderer);
}

void Renderer::EndFrame() {
    _pictures->EndFrame();
    _text->EndFrame();
}

}  // namespace pn
