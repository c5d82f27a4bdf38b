// Stroke textures: the colour is in the pixels, so an opaque stroke is blended by the
// renderer's plain blit rather than a colour-modulated one.
#include "platform/render/StrokeTextures.h"

#include <SDL.h>

#include <atomic>

#include "platform/log/Log.h"
#include "platform/render/StrokeRaster.h"

namespace pn {
namespace {

// Serials start at 1, so none equals the 0 a raster holds as its reader before anyone has asked it
// for changes.
std::atomic<uint64_t> nextSerial{1};

// Leaves the top byte zero so that coverage can be ORed in there as alpha; bytes 255, 128, 0 pack
// to 0xFF8000.
uint32_t RgbOf(Color c) {
    return static_cast<uint32_t>(Color::ToByte(c.r)) << 16 | static_cast<uint32_t>(Color::ToByte(c.g)) << 8 |
           static_cast<uint32_t>(Color::ToByte(c.b));
}

}  // namespace

StrokeTextures::StrokeTextures(SDL_Renderer* renderer) : _renderer(renderer), _serial(nextSerial++) {}

StrokeTextures::~StrokeTextures() {
    for (auto& [id, entry] : _entries) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* StrokeTextures::Get(StrokeRaster& raster, Color colour) {
    const PixelBox& bounds = raster.Bounds();
    if (bounds.Empty()) return nullptr;
    // A raster seen for the first time gets an empty entry here, whose null texture forces the
    // creation below.
    Entry& entry = _entries[raster.Id()];
    entry.lastFrame = _frame;
    const uint32_t rgb = RgbOf(colour);
    bool whole = false;
    if (!entry.texture || entry.width != bounds.w || entry.height != bounds.h) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          bounds.w, bounds.h);
        if (!entry.texture) {
            Log::Warning(std::string("stroke texture: ") + SDL_GetError());
            // The erase ends the life of ENTRY, so nothing may touch it afterwards; the raster's
            // changes are still untaken, and the next call starts afresh.
            _entries.erase(raster.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.width = bounds.w;
        entry.height = bounds.h;
        whole = true;
    }
    // The colour sits in every pixel, so a new one means rewriting them all, even where the mask
    // is unchanged.
    whole = whole || rgb != entry.rgb;
    entry.rgb = rgb;
    // Taken even when the whole texture is to be written: this resets the raster's record, so the
    // next call uploads only later changes.
    PixelBox changed = raster.TakeChanged(_serial);
    if (whole) changed = {0, 0, bounds.w, bounds.h};
    if (changed.Empty()) return entry.texture;
    _upload.resize(static_cast<size_t>(changed.w) * static_cast<size_t>(changed.h));
    uint32_t* out = _upload.data();
    for (int y = changed.y; y < changed.Bottom(); ++y) {
        const uint8_t* row = raster.Row(y) + changed.x;
        // Coverage 128 with colour 0xFF8000 gives 0x80FF8000, in the ARGB8888 layout of the
        // texture.
        for (int x = 0; x < changed.w; ++x) *out++ = static_cast<uint32_t>(row[x]) << 24 | rgb;
    }
    const SDL_Rect rect{changed.x, changed.y, changed.w, changed.h};
    SDL_UpdateTexture(entry.texture, &rect, _upload.data(), changed.w * 4);
    return entry.texture;
}

void StrokeTextures::EndFrame() {
    ++_frame;
    std::erase_if(_entries, [&](auto& item) {
        // An entry last drawn in frame 10 is kept while the counter is at most 40 and freed when
        // it reaches 41.
        if (_frame - item.second.lastFrame <= kFramesKept) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace pn
