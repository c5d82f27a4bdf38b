// Renderer textures of stroke masks: one a stroke, the stroke's colour in its pixels and
// its coverage as their alpha, refreshed only where the mask changed since it was last
// drawn. A texture not drawn for a while is freed; its stroke makes it again when drawn.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pn {

class StrokeRaster;

class StrokeTextures {
public:
    // Frames a texture stays after it was last drawn.
    static constexpr uint64_t kFramesKept = 30;

    explicit StrokeTextures(SDL_Renderer* renderer);
    ~StrokeTextures();
    StrokeTextures(const StrokeTextures&) = delete;
    StrokeTextures& operator=(const StrokeTextures&) = delete;

    // The texture of RASTER's mask in COLOUR (its alpha left to the draw), brought up to
    // date; null when the mask is empty or no texture can be made.
    SDL_Texture* Get(StrokeRaster& raster, Color colour);
    void EndFrame();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint32_t rgb = 0;
        uint64_t lastFrame = 0;
    };
    SDL_Renderer* _renderer;
    uint64_t _serial;  // tells this cache's reads of a mask from another renderer's
    uint64_t _frame = 0;
    std::unordered_map<uint64_t, Entry> _entries;
    std::vector<uint32_t> _upload;
};

}  // namespace pn
