// Renderer textures made from pictures: raster pictures once at their own size, SVGs
// rasterised at the pixel size they are first drawn; sizes within a few pixels of it reuse
// that texture, so an animated scale does not rasterise every frame. Each texture knows whether it is opaque (no pixel with any
// transparency, found once when it is made), so an opaque picture can be copied rather
// than blended and can stand in for the background it hides. The cache keeps what recent
// frames drew: past a byte budget (a few screens' worth) the least recently drawn
// textures go, never one drawn in the current frame; a picture's textures go with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <tuple>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace pn {

class Picture;

class PictureCache {
public:
    // Full screens of pictures the budget holds at the current output size, and its bounds.
    static constexpr size_t kScreensKept = 8;
    static constexpr size_t kMinBudgetBytes = size_t{16} << 20;
    static constexpr size_t kMaxBudgetBytes = size_t{256} << 20;
    static size_t BudgetForOutput(int width, int height);

    explicit PictureCache(SDL_Renderer* renderer, size_t budgetBytes = kMaxBudgetBytes);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    struct Texture {
        SDL_Texture* texture = nullptr;  // null when the picture cannot be decoded
        bool opaque = false;
    };
    // The texture for PICTURE drawn PIXEL_WIDTH x PIXEL_HEIGHT (decoding failures are logged
    // once per picture).
    Texture Get(const Picture& picture, int pixelWidth, int pixelHeight);
    // Frees textures of pictures that no longer exist, then trims to the budget; once a frame.
    void EndFrame();
    void Clear();

    void SetBudget(size_t bytes) { _budget = bytes; }
    size_t Budget() const { return _budget; }
    size_t TextureCount() const { return _entries.size(); }
    size_t Bytes() const { return _bytes; }
    // Rasterisations done so far (tests check that a repeated draw reuses the texture).
    size_t DecodeCount() const { return _decodes; }

private:
    using Key = std::tuple<uint64_t, int, int>;
    struct Entry {
        Texture texture;
        size_t bytes;
        uint64_t lastFrame;                // the frame that last drew it
        std::list<Key>::iterator recency;  // its place in _recent
    };
    Texture Decode(const Picture& picture, int width, int height);
    void Erase(std::map<Key, Entry>::iterator it);

    SDL_Renderer* _renderer;
    size_t _budget;
    size_t _bytes = 0;
    size_t _decodes = 0;
    uint64_t _frame = 0;
    std::map<Key, Entry> _entries;
    std::list<Key> _recent;  // most recently drawn first
    std::unordered_set<uint64_t> _failed;
};

}  // namespace pn
