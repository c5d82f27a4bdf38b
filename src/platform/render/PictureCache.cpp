// Decoding pictures into textures, with a least-recently-drawn budget.
#include "platform/render/PictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureRaster.h"

namespace pn {
namespace {

// SVG sizes are rounded up to this step so an animated scale does not rasterise every frame.
constexpr int kSvgSizeStep = 4;

int RoundUpToStep(int size) {
    return std::max(kSvgSizeStep, (size + kSvgSizeStep - 1) / kSvgSizeStep * kSvgSizeStep);
}

uint32_t PackRgba(Color c) {
    return (uint32_t{Color::ToByte(c.r)} << 24) | (uint32_t{Color::ToByte(c.g)} << 16) |
           (uint32_t{Color::ToByte(c.b)} << 8) | Color::ToByte(c.a);
}

uint8_t* Row(SDL_Surface* surface, int y) {
    return static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
}

// Multiplies an RGBA32 surface's channels by TINT exactly as a tinted blit would (x * t / 255).
void ApplyTint(SDL_Surface* surface, uint32_t tint) {
    if (tint == 0xFFFFFFFF) return;
    const uint32_t t[4] = {tint >> 24, (tint >> 16) & 0xff, (tint >> 8) & 0xff, tint & 0xff};
    for (int y = 0; y < surface->h; ++y) {
        uint8_t* pixel = Row(surface, y);
        for (int x = 0; x < surface->w * 4; ++x) pixel[x] = static_cast<uint8_t>(pixel[x] * t[x % 4] / 255);
    }
}

// Whether every pixel of an RGBA32 surface has full alpha, and the smallest rectangle
// holding every pixel with any alpha (empty when there is none).
struct Coverage {
    bool opaque = true;
    SDL_Rect visible{};
};

Coverage Measure(SDL_Surface* surface) {
    Coverage coverage;
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* pixel = Row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            const uint8_t alpha = pixel[x * 4 + 3];
            if (alpha != 255) coverage.opaque = false;
            if (alpha == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 >= 0) coverage.visible = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return coverage;
}

// A large rectangle of an RGBA32 surface whose every pixel is solid: on each row the run of
// solid pixels through the centre column, and the rows around the centre row taken in while
// the part of their runs they all share gains area. Empty when the centre is not solid.
SDL_Rect SolidRect(SDL_Surface* surface) {
    const int w = surface->w, h = surface->h, cx = w / 2;
    std::vector<int> left(static_cast<size_t>(h)), right(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        const uint8_t* pixel = Row(surface, y);
        const auto solid = [&](int x) { return pixel[x * 4 + 3] == 255; };
        int l = cx, r = cx;
        if (solid(cx)) {
            while (l > 0 && solid(l - 1)) --l;
            while (r < w && solid(r)) ++r;
        }
        left[static_cast<size_t>(y)] = l;
        right[static_cast<size_t>(y)] = r;
    }
    int y0 = h / 2, y1 = y0 + 1;
    int l = left[static_cast<size_t>(y0)], r = right[static_cast<size_t>(y0)];
    SDL_Rect best{l, y0, r - l, 1};
    if (r <= l) return {};
    for (;;) {
        const auto grown = [&](int y, int& gl, int& gr) {
            if (y < 0 || y >= h) return 0;
            gl = std::max(l, left[static_cast<size_t>(y)]);
            gr = std::min(r, right[static_cast<size_t>(y)]);
            return std::max(gr - gl, 0) * (y1 - y0 + 1);
        };
        int upL = 0, upR = 0, downL = 0, downR = 0;
        const int up = grown(y0 - 1, upL, upR), down = grown(y1, downL, downR);
        if (up == 0 && down == 0) break;
        if (up >= down)
            --y0, l = upL, r = upR;
        else
            ++y1, l = downL, r = downR;
        if ((r - l) * (y1 - y0) > best.w * best.h) best = {l, y0, r - l, y1 - y0};
    }
    return best;
}

}  // namespace

size_t PictureCache::BudgetForOutput(int width, int height) {
    const size_t screen =
        static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1)) * 4;
    return std::clamp(kScreensKept * screen, kMinBudgetBytes, kMaxBudgetBytes);
}

PictureCache::PictureCache(SDL_Renderer* renderer, size_t budgetBytes)
    : _renderer(renderer), _budget(budgetBytes) {}

PictureCache::~PictureCache() {
    Clear();
}

void PictureCache::Clear() {
    for (auto& [key, entry] : _entries) {
        SDL_DestroyTexture(entry.texture.texture);
        SDL_FreeSurface(entry.pixels);
    }
    _entries.clear();
    _recent.clear();
    _bytes = 0;
}

PictureCache::Texture PictureCache::Get(const Picture& picture, int pixelWidth, int pixelHeight, Color tint) {
    if (_failed.contains(picture.Id())) return {};
    Size size{picture.Id(), 0, 0};
    if (picture.IsVector()) size = {picture.Id(), RoundUpToStep(pixelWidth), RoundUpToStep(pixelHeight)};
    const auto [id, w, h] = size;
    // Rasterised at the size asked for, so a picture that keeps its size is copied pixel for
    // pixel (a scaled copy costs far more); sizes in the same step share that texture.
    const int width = std::max(pixelWidth, 1), height = std::max(pixelHeight, 1);
    const uint32_t rgba = PackRgba(tint);
    if (rgba != kUntinted) {
        const Key tinted{id, w, h, rgba};
        LastTint& last = _lastTints[size];
        // A tint that changes every frame (a fade) is left to the blit rather than baked each frame.
        const bool steady = _bakeEveryTint || (last.tint == rgba && last.frame + 1 >= _frame);
        last = {rgba, _frame};
        if (steady || _entries.contains(tinted))
            if (const Entry* entry = Find(picture, tinted, width, height)) return entry->texture;
    }
    const Entry* entry = Find(picture, {id, w, h, kUntinted}, width, height);
    return entry ? entry->texture : Texture{};
}

const PictureCache::Entry* PictureCache::Find(const Picture& picture, const Key& key, int width, int height) {
    if (auto it = _entries.find(key); it != _entries.end()) {
        it->second.lastFrame = _frame;
        _recent.splice(_recent.begin(), _recent, it->second.recency);
        return &it->second;
    }
    ++_decodes;
    const uint32_t tint = std::get<3>(key);
    SDL_Surface* pixels = nullptr;
    const Texture texture = Decode(picture, width, height, tint, pixels);
    if (texture.width == 0) {
        _failed.insert(picture.Id());
        Log::Error("picture cannot be decoded: " + picture.Name() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    const size_t bytes = static_cast<size_t>(texture.part.w) * static_cast<size_t>(texture.part.h) * 4;
    _recent.push_front(key);
    _bytes += bytes;
    return &_entries.emplace(key, Entry{texture, pixels, bytes, _frame, _recent.begin()}).first->second;
}

PictureCache::Texture PictureCache::Decode(const Picture& picture, int width, int height, uint32_t tint,
                                           SDL_Surface*& pixels) {
    SDL_Surface* surface = RasteriseToSurface(picture, width, height);
    if (!surface) return {};
    // One pixel layout for every texture: the one the headless output uses, so drawing
    // needs no conversion there, and one whose channels can be read and tinted here.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    ApplyTint(rgba, tint);
    const Coverage coverage = Measure(rgba);
    Texture texture;
    texture.opaque = coverage.opaque;
    texture.solid = coverage.opaque ? SDL_Rect{0, 0, rgba->w, rgba->h} : SolidRect(rgba);
    texture.tinted = tint != kUntinted;
    texture.width = rgba->w;
    texture.height = rgba->h;
    // A pixel of transparent margin stays around the visible part, so a scaled draw samples
    // the same edge it would from the whole picture.
    const SDL_Rect& v = coverage.visible;
    if (v.w > 0) {
        const int x0 = std::max(v.x - 1, 0), y0 = std::max(v.y - 1, 0);
        texture.part = {x0, y0, std::min(v.x + v.w + 1, rgba->w) - x0, std::min(v.y + v.h + 1, rgba->h) - y0};
        SDL_Surface* part = rgba;
        if (texture.part.w != rgba->w || texture.part.h != rgba->h) {
            part =
                SDL_CreateRGBSurfaceWithFormat(0, texture.part.w, texture.part.h, 32, SDL_PIXELFORMAT_RGBA32);
            if (part) {
                SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(rgba, &texture.part, part, nullptr);
            }
        }
        texture.texture = part ? SDL_CreateTextureFromSurface(_renderer, part) : nullptr;
        if (texture.texture && _keepPixels) {
            pixels = part;
            texture.pixels = {static_cast<const uint8_t*>(part->pixels), part->w, part->h, part->pitch};
        } else if (part && part != rgba) {
            SDL_FreeSurface(part);
        }
        if (!texture.texture) texture = {};
    }
    if (pixels != rgba) SDL_FreeSurface(rgba);
    if (texture.texture) {
        SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void PictureCache::Erase(std::map<Key, Entry>::iterator it) {
    SDL_DestroyTexture(it->second.texture.texture);
    SDL_FreeSurface(it->second.pixels);
    _bytes -= it->second.bytes;
    _recent.erase(it->second.recency);
    _entries.erase(it);
}

void PictureCache::EndFrame() {
    for (uint64_t id : Picture::TakeReleasedIds()) {
        _failed.erase(id);
        _lastTints.erase(_lastTints.lower_bound({id, 0, 0}), _lastTints.lower_bound({id + 1, 0, 0}));
        auto it = _entries.lower_bound({id, 0, 0, 0});
        while (it != _entries.end() && std::get<0>(it->first) == id) {
            auto next = std::next(it);
            Erase(it);
            it = next;
        }
    }
    // What this frame drew stays even past the budget: dropping it would only decode it again.
    while (_bytes > _budget && !_recent.empty()) {
        auto oldest = _entries.find(_recent.back());
        if (oldest->second.lastFrame == _frame) break;
        Erase(oldest);
    }
    std::erase_if(_lastTints, [&](const auto& entry) { return entry.second.frame + 1 < _frame; });
    ++_frame;
}

}  // namespace pn
