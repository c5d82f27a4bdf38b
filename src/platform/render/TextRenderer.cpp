// Text lines as textures, cached per colour.
#include "platform/render/TextRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace pn {
namespace {

// Turns lines of text into textures and caches them by text, pixel size and weight, with one
// texture per colour inside each entry. Render and Measure both go through Lookup, which lays out
// an unknown line, records its size and stamps the entry from a growing clock. The surface of that
// layout is parked so that the line's first texture needs no second layout. EndFrame marks the end
// of a frame and evicts by those stamps, oldest first, while _textureBytes follows each cached
// texture added or dropped.
uint32_t PackRgb(Color c) {
    return (uint32_t{Color::ToByte(c.r)} << 16) | (uint32_t{Color::ToByte(c.g)} << 8) | Color::ToByte(c.b);
}

// Multiplies a white line's pixels by RGB exactly as a tinted blit would (x * tint / 255).
// LINE must be RGBA32.
void Colourise(SDL_Surface* line, uint32_t rgb) {
    if (rgb == 0xFFFFFF) return;
    const uint32_t tint[3] = {rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff};
    // RGBA32 keeps R, G, B, A in byte order whatever the machine's endianness.
    for (int y = 0; y < line->h; ++y) {
        // Rows start a pitch apart, which may exceed width * 4. With a tint of 128, a channel of
        // 200 becomes 200 * 128 / 255 = 100; the fourth byte, alpha, keeps the glyph's shape.
        auto* pixel = static_cast<uint8_t*>(line->pixels) + static_cast<ptrdiff_t>(y) * line->pitch;
        for (int x = 0; x < line->w; ++x, pixel += 4)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>(pixel[channel] * tint[channel] / 255);
    }
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}

// The renderer must still exist here, as its textures are destroyed through it.
TextRenderer::~TextRenderer() {
    SDL_FreeSurface(_laidOut);
    for (auto& [key, cached] : _cache)
        for (const Coloured& coloured : cached.colours) SDL_DestroyTexture(coloured.texture);
}

int TextRenderer::LineHeight(int pixelSize, bool bold) {
    if (!Ready() || pixelSize <= 0) return 0;
    return _fonts.LineHeight(pixelSize, bold);
}

TextRenderer::Cached& TextRenderer::Lookup(std::string_view utf8, int pixelSize, bool bold) {
    auto key = std::make_tuple(std::string(utf8), pixelSize, bold);
    auto it = _cache.find(key);
    if (it == _cache.end()) {
        // Measured by laying the line out, as TextFonts::Measure does; the layout is kept for the
        // texture that usually follows at once (a label measures its lines, then draws them).
        Cached shape;
        SDL_Surface* laidOut = _fonts.RenderLine(utf8, pixelSize, bold);
        if (laidOut) {
            shape.width = laidOut->w;
            shape.height = laidOut->h;
        }
        // Must come before the emplace, which moves the key away. A failed layout is cached too,
        // with size 0, so it is not retried at each look-up.
        KeepLaidOut(key, laidOut);
        it = _cache.emplace(std::move(key), std::move(shape)).first;
    }
    // Incremented first, so a line looked up after EndFrame saw 10 gets 11 and counts as the new
    // frame's.
    it->second.lastUse = ++_clock;
    return it->second;
}

void TextRenderer::KeepLaidOut(const Key& key, SDL_Surface* laidOut) {
    SDL_FreeSurface(_laidOut);
    _laidOut = laidOut;
    _laidOutKey = laidOut ? key : Key{};
}

SDL_Surface* TextRenderer::TakeLaidOut(std::string_view utf8, int pixelSize, bool bold) {
    const auto& [text, size, isBold] = _laidOutKey;
    if (!_laidOut || size != pixelSize || isBold != bold || text != utf8)
        return _fonts.RenderLine(utf8, pixelSize, bold);
    _laidOutKey = {};
    // Ownership passes to the caller; the null left behind keeps KeepLaidOut and the destructor
    // from freeing the surface again.
    return std::exchange(_laidOut, nullptr);
}

SDL_Texture* TextRenderer::MakeTexture(std::string_view utf8, int pixelSize, bool bold, uint32_t rgb) {
    SDL_Surface* laidOut = TakeLaidOut(utf8, pixelSize, bold);
    if (!laidOut) return nullptr;
    // Colourise and the byte order it relies on need RGBA32, whatever format the layout came in.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(laidOut, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(laidOut);
    if (!surface) return nullptr;
    Colourise(surface, rgb);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// Leaves the entry in the line's colours, so the caller must erase it. The bytes subtracted match
// what Render added: 200 by 20 pixels count 16,000.
void TextRenderer::DropTexture(const Cached& line, SDL_Texture* texture) {
    SDL_DestroyTexture(texture);
    _textureBytes -= static_cast<size_t>(line.width) * static_cast<size_t>(line.height) * 4;
}

TextRenderer::Line TextRenderer::Measure(std::string_view utf8, int pixelSize, bool bold) {
    if (!Ready() || utf8.empty() || pixelSize <= 0) return {};
    const Cached& line = Lookup(utf8, pixelSize, bold);
    return {nullptr, line.width, line.height};
}

TextRenderer::Line TextRenderer::Render(std::string_view utf8, int pixelSize, bool bold, Color color) {
    if (!Ready() || utf8.empty() || pixelSize <= 0) return {};
    Cached& line = Lookup(utf8, pixelSize, bold);
    if (line.width <= 0) return {};
    const uint32_t rgb = PackRgb(color);
    auto it = std::find_if(line.colours.begin(), line.colours.end(),
                           [rgb](const Coloured& c) { return c.rgb == rgb; });
    if (it != line.colours.end()) {
        // Most recently drawn last, so the colour dropped first is the one unused longest.
        std::rotate(it, it + 1, line.colours.end());
        return {line.colours.back().texture, line.width, line.height};
    }
    SDL_Texture* texture = MakeTexture(utf8, pixelSize, bold, rgb);
    // A failed texture is not cached, so the next draw tries again; the size stays usable for
    // placement.
    if (!texture) return {nullptr, line.width, line.height};
    if (line.colours.size() >= kMaxColoursPerLine) {
        DropTexture(line, line.colours.front().texture);
        line.colours.erase(line.colours.begin());
    }
    line.colours.push_back({rgb, texture});
    _textureBytes += static_cast<size_t>(line.width) * static_cast<size_t>(line.height) * 4;
    return {texture, line.width, line.height};
}

size_t TextRenderer::TextureCount() const {
    size_t count = 0;
    for (const auto& [key, line] : _cache) count += line.colours.size();
    return count;
}

size_t TextRenderer::TextureBudgetForOutput(int width, int height) {
    // Raising each side to 1 keeps a negative size from wrapping to a huge one. An output of 1920
    // by 1080 gives 8,294,400 bytes, so a budget of 4,147,200.
    const size_t screen =
        static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1)) * 4;
    return std::clamp(screen / 2, kMinTextureBytes, kMaxTextureBytes);
}

void TextRenderer::EndFrame() {
    // Runs before the early return, so the frame's start moves on even when nothing is trimmed.
    const uint64_t frameStart = std::exchange(_frameStartClock, _clock);
    if (_cache.size() <= kMaxCachedLines && _textureBytes <= _textureBudget) return;
    // Pointers to map keys stay valid while other entries are erased.
    std::vector<std::pair<uint64_t, const Key*>> byAge;
    for (const auto& [key, cached] : _cache) byAge.emplace_back(cached.lastUse, &key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [lastUse, key] : byAge) {
        // Both halves must be met: 300 small lines shrink to 128, and more go if their textures
        // still exceed half the budget.
        if (_cache.size() <= kMaxCachedLines / 2 && _textureBytes <= _textureBudget / 2) break;
        if (lastUse > frameStart) break;  // this frame's lines, and all after them, stay
        auto it = _cache.find(*key);
        for (const Coloured& coloured : it->second.colours) DropTexture(it->second, coloured.texture);
        _cache.erase(it);
    }
}

}  // namespace pn
