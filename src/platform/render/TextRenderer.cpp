// Text lines as cached textures.
#include "platform/render/TextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace pn {
namespace {

// Limit on cached lines; text changes rarely, so this is generous.
constexpr size_t kMaxCachedLines = 512;

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}

TextRenderer::~TextRenderer() {
    for (auto& [key, cached] : _cache) SDL_DestroyTexture(cached.line.texture);
}

int TextRenderer::LineHeight(int pixelSize, bool bold) {
    return _fonts.LineHeight(pixelSize, bold);
}

TextRenderer::Line TextRenderer::Render(std::string_view utf8, int pixelSize, bool bold) {
    if (!Ready() || utf8.empty() || pixelSize <= 0) return {};
    auto key = std::make_tuple(std::string(utf8), pixelSize, bold);
    ++_clock;
    if (auto it = _cache.find(key); it != _cache.end()) {
        it->second.lastUse = _clock;
        return it->second.line;
    }
    Line line;
    if (SDL_Surface* surface = _fonts.RenderLine(utf8, pixelSize, bold)) {
        line.texture = SDL_CreateTextureFromSurface(_renderer, surface);
        line.width = surface->w;
        line.height = surface->h;
        SDL_FreeSurface(surface);
        if (line.texture) {
            SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
        }
    }
    _cache.emplace(std::move(key), Cached{line, _clock});
    return line;
}

void TextRenderer::EndFrame() {
    if (_cache.size() <= kMaxCachedLines) return;
    std::vector<std::pair<uint64_t, decltype(_cache)::key_type>> byAge;
    for (const auto& [key, cached] : _cache) byAge.emplace_back(cached.lastUse, key);
    std::sort(byAge.begin(), byAge.end());
    for (size_t i = 0; i < byAge.size() - kMaxCachedLines / 2; ++i) {
        auto it = _cache.find(byAge[i].second);
        SDL_DestroyTexture(it->second.line.texture);
        _cache.erase(it);
    }
}

}  // namespace pn
