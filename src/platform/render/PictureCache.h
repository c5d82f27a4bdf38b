// Renderer textures made from pictures: raster pictures once at their own size, SVGs
// rasterised at the pixel size they are drawn (rounded up to a few pixels, so small size
// changes reuse a texture). Least recently used textures go when the budget is exceeded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace pn {

class Picture;

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer, size_t budgetBytes = 256u << 20);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The texture for PICTURE drawn PIXEL_WIDTH x PIXEL_HEIGHT, or null when it cannot be
    // decoded (logged once per picture).
    SDL_Texture* Get(const Picture& picture, int pixelWidth, int pixelHeight);
    // Frees textures of pictures that no longer exist, then trims to the budget.
    void EndFrame();
    void Clear();

    size_t TextureCount() const { return _entries.size(); }
    size_t Bytes() const { return _bytes; }
    // Rasterisations done so far (tests check that a repeated draw reuses the texture).
    size_t DecodeCount() const { return _decodes; }

private:
    using Key = std::tuple<uint64_t, int, int>;
    struct Entry {
        SDL_Texture* texture;
        size_t bytes;
        uint64_t lastUse;
    };
    SDL_Texture* Decode(const Picture& picture, int width, int height);
    void Erase(std::map<Key, Entry>::iterator it);

    SDL_Renderer* _renderer;
    size_t _budget;
    size_t _bytes = 0;
    size_t _decodes = 0;
    uint64_t _clock = 0;
    std::map<Key, Entry> _entries;
    std::unordered_set<uint64_t> _failed;
};

}  // namespace pn
