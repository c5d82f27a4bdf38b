// Decoding pictures into textures, with a least-recently-used budget.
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

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, size_t budgetBytes)
    : _renderer(renderer), _budget(budgetBytes) {}

PictureCache::~PictureCache() {
    Clear();
}

void PictureCache::Clear() {
    for (auto& [key, entry] : _entries) SDL_DestroyTexture(entry.texture);
    _entries.clear();
    _bytes = 0;
}

SDL_Texture* PictureCache::Get(const Picture& picture, int pixelWidth, int pixelHeight) {
    if (_failed.contains(picture.Id())) return nullptr;
    Key key{picture.Id(), 0, 0};
    if (picture.IsVector()) key = {picture.Id(), RoundUpToStep(pixelWidth), RoundUpToStep(pixelHeight)};
    ++_clock;
    if (auto it = _entries.find(key); it != _entries.end()) {
        it->second.lastUse = _clock;
        return it->second.texture;
    }
    SDL_Texture* texture = Decode(picture, std::get<1>(key), std::get<2>(key));
    if (!texture) {
        _failed.insert(picture.Id());
        Log::Error("picture cannot be decoded: " + picture.Name() + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    _entries.emplace(key, Entry{texture, bytes, _clock});
    _bytes += bytes;
    return texture;
}

SDL_Texture* PictureCache::Decode(const Picture& picture, int width, int height) {
    ++_decodes;
    SDL_Surface* surface = RasteriseToSurface(picture, width, height);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void PictureCache::Erase(std::map<Key, Entry>::iterator it) {
    SDL_DestroyTexture(it->second.texture);
    _bytes -= it->second.bytes;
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
    if (_bytes <= _budget) return;
    std::vector<std::pair<uint64_t, Key>> byAge;
    for (const auto& [key, entry] : _entries) byAge.emplace_back(entry.lastUse, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [lastUse, key] : byAge) {
        if (_bytes <= _budget * 3 / 4) break;
        Erase(_entries.find(key));
    }
}

}  // namespace pn
