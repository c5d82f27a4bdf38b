// Decoding pictures into textures, with a least-recently-drawn budget.
#include "platform/render/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/Picture.h"

namespace pn {
namespace {

// SVG sizes are rounded up to this step so an animated scale does not rasterise every frame.
constexpr int kSvgSizeStep = 4;

int RoundUpToStep(int size) {
    return std::max(kSvgSizeStep, (size + kSvgSizeStep - 1) / kSvgSizeStep * kSvgSizeStep);
}

// Whether every pixel of an RGBA32 surface has full alpha.
bool IsOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* pixel =
            static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            if (pixel[x * 4 + 3] != 255) return false;
    }
    return true;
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
    for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.texture.texture);
    _entries.clear();
    _recent.clear();
    _bytes = 0;
}

PictureCache::Texture PictureCache::Get(const Picture& picture, int pixelWidth, int pixelHeight) {
    if (_failed.contains(picture.Id())) return {};
    Key key{picture.Id(), 0, 0};
    if (picture.IsVector()) key = {picture.Id(), RoundUpToStep(pixelWidth), RoundUpToStep(pixelHeight)};
    if (auto it = _entries.find(key); it != _entries.end()) {
        it->second.lastFrame = _frame;
        _recent.splice(_recent.begin(), _recent, it->second.recency);
        return it->second.texture;
    }
    // Rasterised at the size asked for, so a picture that keeps its size is copied pixel for
    // pixel (a scaled copy costs far more); sizes in the same step share that texture.
    const Texture texture = Decode(picture, std::max(pixelWidth, 1), std::max(pixelHeight, 1));
    if (!texture.texture) {
        _failed.insert(picture.Id());
        Log::Error("picture cannot be decoded: " + picture.Name() + " (" + SDL_GetError() + ")");
        return {};
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture.texture, nullptr, nullptr, &w, &h);
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    _recent.push_front(key);
    _entries.emplace(key, Entry{texture, bytes, _frame, _recent.begin()});
    _bytes += bytes;
    return texture;
}

PictureCache::Texture PictureCache::Decode(const Picture& picture, int width, int height) {
    ++_decodes;
    SDL_Surface* surface = nullptr;
    if (picture.GetFormat() == Picture::Format::Pixels) {
        const Vec2 size = picture.NaturalSize();
        if (size.x <= 0 || size.y <= 0) return {};
        surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.Pixels().data()),
                                                     static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                     static_cast<int>(size.x) * 4, SDL_PIXELFORMAT_RGBA32);
    } else {
        const std::string& bytes = picture.Bytes();
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!rw) return {};
        surface = picture.IsVector() ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (!surface) return {};
    // One pixel layout for every texture: the one the headless output uses, so drawing
    // needs no conversion there, and one whose alpha can be read directly here.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    Texture texture{SDL_CreateTextureFromSurface(_renderer, rgba), IsOpaque(rgba)};
    SDL_FreeSurface(rgba);
    if (texture.texture) {
        SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void PictureCache::Erase(std::map<Key, Entry>::iterator it) {
    SDL_DestroyTexture(it->second.texture.texture);
    _bytes -= it->second.bytes;
    _recent.erase(it->second.recency);
    _entries.erase(it);
}

void PictureCache::EndFrame() {
    for (uint64_t id : Picture::TakeReleasedIds()) {
        _failed.erase(id);
        auto it = _entries.lower_bound({id, 0, 0});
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
    ++_frame;
}

}  // namespace pn
