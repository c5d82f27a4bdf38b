// Renderer textures made from pictures: raster pictures once at their own size, SVGs
// rasterised at the pixel size they are first drawn (sizes within a few pixels of it reuse
// that texture, so an animated scale does not rasterise every frame). When a texture is
// made it is measured once: whether it is opaque (no pixel with any transparency), so it
// can be copied rather than blended and can stand in for the background it hides, and
// which part of it is visible, so transparent margins are neither kept nor blended, and a
// large rectangle of it that is solid, which hides what is drawn beneath it. A tint
// a picture keeps for two frames in a row gets a texture of its own with the tint in its
// pixels, as a tinted blit costs several times a plain one. The cache keeps what recent
// frames drew: past a byte budget (a few screens' worth) the least recently drawn textures
// go, never one drawn in the current frame; a picture's textures go with it. For a
// renderer that draws into its own frame, each texture can keep its pixels as well.
#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <tuple>
#include <unordered_set>

#include "platform/render/Color.h"
#include "platform/render/PixelBlit.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pn {

class Picture;

class PictureCache {
public:
    // Full screens of pictures the budget holds at the current output size, and its bounds.
    static constexpr size_t kScreensKept = 4;
    static constexpr size_t kMinBudgetBytes = size_t{8} << 20;
    static constexpr size_t kMaxBudgetBytes = size_t{256} << 20;
    static size_t BudgetForOutput(int width, int height);

    explicit PictureCache(SDL_Renderer* renderer, size_t budgetBytes = kMaxBudgetBytes);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    struct Texture {
        SDL_Texture* texture = nullptr;  // null when the picture cannot be decoded or shows nothing
        bool opaque = false;
        bool tinted = false;  // the tint asked for is in the pixels already
        // The rasterised picture's size, and the part of it the texture holds (pixels from
        // its top-left corner).
        int width = 0;
        int height = 0;
        SDL_Rect part{};
        // A rectangle of the rasterised picture (from its top-left corner) all of whose
        // pixels are solid, so that drawing it hides what lies beneath; may be empty.
        SDL_Rect solid{};
        // The part's RGBA32 pixels, kept beside the texture when the cache keeps pixels.
        ConstPixelRows pixels{};
    };
    // The texture for PICTURE drawn PIXEL_WIDTH x PIXEL_HEIGHT in TINT (decoding failures
    // are logged once per picture).
    Texture Get(const Picture& picture, int pixelWidth, int pixelHeight, Color tint = Color::White());
    // Frees textures of pictures that no longer exist, then trims to the budget; once a frame.
    void EndFrame();
    void Clear();

    void SetBudget(size_t bytes) { _budget = bytes; }
    // Textures made from now on keep their pixels in memory too, for a renderer that draws
    // them into its frame itself. The budget counts each texture once, so what it bounds
    // may then take twice its bytes.
    void KeepPixels(bool keep) { _keepPixels = keep; }
    // Every tint asked for gets its texture at once, not only one kept two frames in a row
    // (for a renderer whose drawings are kept, such as a layer's).
    void BakeEveryTint(bool bake) { _bakeEveryTint = bake; }
    size_t Budget() const { return _budget; }
    size_t TextureCount() const { return _entries.size(); }
    size_t Bytes() const { return _bytes; }
    // Rasterisations done so far (tests check that a repeated draw reuses the texture).
    size_t DecodeCount() const { return _decodes; }

private:
    static constexpr uint32_t kUntinted = 0xFFFFFFFF;
    using Size = std::tuple<uint64_t, int, int>;           // picture id, rasterised width and height
    using Key = std::tuple<uint64_t, int, int, uint32_t>;  // and the tint baked in (0xRRGGBBAA)
    struct Entry {
        Texture texture;
        SDL_Surface* pixels;  // what texture.pixels shows, or null
        size_t bytes;
        uint64_t lastFrame;                // the frame that last drew it
        std::list<Key>::iterator recency;  // its place in _recent
    };
    struct LastTint {
        uint32_t tint;
        uint64_t frame;
    };
    // The entry for KEY, decoded at WIDTH x HEIGHT when missing; null when it cannot be.
    const Entry* Find(const Picture& picture, const Key& key, int width, int height);
    // A texture, and its pixels when they are kept (the caller frees them).
    Texture Decode(const Picture& picture, int width, int height, uint32_t tint, SDL_Surface*& pixels);
    void Erase(std::map<Key, Entry>::iterator it);

    SDL_Renderer* _renderer;
    size_t _budget;
    size_t _bytes = 0;
    size_t _decodes = 0;
    bool _keepPixels = false;
    bool _bakeEveryTint = false;
    uint64_t _frame = 0;
    std::map<Key, Entry> _entries;
    std::list<Key> _recent;  // most recently drawn first
    std::map<Size, LastTint> _lastTints;
    std::unordered_set<uint64_t> _failed;
};

}  // namespace pn
