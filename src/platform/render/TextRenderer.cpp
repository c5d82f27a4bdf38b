// Text rendering with a per-character font fallback, cached per colour.
#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/Utf8.h"

namespace pn {
namespace {

// Open font sizes kept; sizes come and go with animations.
constexpr size_t kMaxFontSizes = 24;

uint32_t PackRgb(Color c) {
    return (uint32_t{Color::ToByte(c.r)} << 16) | (uint32_t{Color::ToByte(c.g)} << 8) | Color::ToByte(c.b);
}

// Multiplies a white line's pixels by RGB exactly as a tinted blit would (x * tint / 255).
void Colourise(SDL_Surface* line, uint32_t rgb) {
    if (rgb == 0xFFFFFF) return;
    const uint32_t tint[3] = {rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff};
    // RGBA32 keeps R, G, B, A in byte order whatever the machine's endianness.
    for (int y = 0; y < line->h; ++y) {
        auto* pixel = static_cast<uint8_t*>(line->pixels) + static_cast<ptrdiff_t>(y) * line->pitch;
        for (int x = 0; x < line->w; ++x, pixel += 4)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>(pixel[channel] * tint[channel] / 255);
    }
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("text rendering cannot start: ") + TTF_GetError());
        return;
    }
    for (const char* path : {kLatinFont, kLatinBoldFont, kJapaneseFont}) {
        if (!std::filesystem::exists(path)) {
            Log::Error(std::string("font not found: ") + path +
                       " (install fonts-dejavu-core and fonts-ipafont-gothic)");
            return;
        }
    }
    _ready = true;
}

TextRenderer::~TextRenderer() {
    for (auto& [key, cached] : _cache)
        for (const Coloured& coloured : cached.colours) SDL_DestroyTexture(coloured.texture);
    for (auto& [key, fonts] : _fonts) {
        TTF_CloseFont(fonts.latin);
        TTF_CloseFont(fonts.japanese);
    }
}

TextRenderer::FontPair& TextRenderer::Fonts(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    if (_fonts.size() >= kMaxFontSizes) {
        // Sizes come and go with animations; lines already rendered keep their textures.
        for (auto& [k, fonts] : _fonts) {
            TTF_CloseFont(fonts.latin);
            TTF_CloseFont(fonts.japanese);
        }
        _fonts.clear();
    }
    FontPair fonts;
    fonts.latin = TTF_OpenFont(bold ? kLatinBoldFont : kLatinFont, pixelSize);
    fonts.japanese = TTF_OpenFont(kJapaneseFont, pixelSize);
    if (!fonts.latin || !fonts.japanese) Log::Error(std::string("font cannot be opened: ") + TTF_GetError());
    return _fonts[key] = fonts;
}

int TextRenderer::LineHeight(int pixelSize, bool bold) {
    if (!_ready || pixelSize <= 0) return 0;
    FontPair& fonts = Fonts(pixelSize, bold);
    int height = 0;
    for (TTF_Font* font : {fonts.latin, fonts.japanese})
        if (font) height = std::max(height, TTF_FontLineSkip(font));
    return height;
}

SDL_Surface* TextRenderer::RenderRuns(std::string_view utf8, FontPair& fonts) {
    struct Run {
        TTF_Font* font;
        std::string text;
    };
    std::vector<Run> runs;
    for (size_t at = 0; at < utf8.size();) {
        const size_t start = at;
        const uint32_t cp = NextCodePoint(utf8, at);
        TTF_Font* font = fonts.latin;
        if (fonts.latin && !TTF_GlyphIsProvided32(fonts.latin, cp) && fonts.japanese &&
            TTF_GlyphIsProvided32(fonts.japanese, cp))
            font = fonts.japanese;
        if (!font) font = fonts.japanese;
        if (!font) continue;
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        runs.back().text.append(utf8.substr(start, at - start));
    }
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> pieces;
    int width = 0, ascent = 0, descent = 0;
    for (const Run& run : runs) {
        SDL_Surface* piece = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
        pieces.push_back(piece);
        if (!piece) continue;
        width += piece->w;
        ascent = std::max(ascent, TTF_FontAscent(run.font));
        descent = std::max(descent, piece->h - TTF_FontAscent(run.font));
    }
    SDL_Surface* line = nullptr;
    if (width > 0)
        line = SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_RGBA32);
    int x = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        SDL_Surface* piece = pieces[i];
        if (!piece) continue;
        if (line) {
            SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, ascent - TTF_FontAscent(runs[i].font), piece->w, piece->h};
            SDL_BlitSurface(piece, nullptr, line, &at);
            x += piece->w;
        }
        SDL_FreeSurface(piece);
    }
    return line;
}

TextRenderer::Cached& TextRenderer::Lookup(std::string_view utf8, int pixelSize, bool bold) {
    auto key = std::make_tuple(std::string(utf8), pixelSize, bold);
    auto it = _cache.find(key);
    if (it == _cache.end()) {
        Cached shape;
        if (SDL_Surface* surface = RenderRuns(utf8, Fonts(pixelSize, bold))) {
            shape.width = surface->w;
            shape.height = surface->h;
            SDL_FreeSurface(surface);
        }
        it = _cache.emplace(std::move(key), std::move(shape)).first;
    }
    it->second.lastUse = ++_clock;
    return it->second;
}

SDL_Texture* TextRenderer::MakeTexture(std::string_view utf8, int pixelSize, bool bold, uint32_t rgb) {
    SDL_Surface* surface = RenderRuns(utf8, Fonts(pixelSize, bold));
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

void TextRenderer::DropTexture(const Cached& line, SDL_Texture* texture) {
    SDL_DestroyTexture(texture);
    _textureBytes -= static_cast<size_t>(line.width) * static_cast<size_t>(line.height) * 4;
}

TextRenderer::Line TextRenderer::Measure(std::string_view utf8, int pixelSize, bool bold) {
    if (!_ready || utf8.empty() || pixelSize <= 0) return {};
    const Cached& line = Lookup(utf8, pixelSize, bold);
    return {nullptr, line.width, line.height};
}

TextRenderer::Line TextRenderer::Render(std::string_view utf8, int pixelSize, bool bold, Color color) {
    if (!_ready || utf8.empty() || pixelSize <= 0) return {};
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

void TextRenderer::EndFrame() {
    if (_cache.size() <= kMaxCachedLines && _textureBytes <= kMaxTextureBytes) return;
    std::vector<std::pair<uint64_t, const Key*>> byAge;
    for (const auto& [key, cached] : _cache) byAge.emplace_back(cached.lastUse, &key);
    std::sort(byAge.begin(), byAge.end());
    // Trim to half the bounds, so a frame of new text does not trim again at once.
    for (const auto& [lastUse, key] : byAge) {
        if (_cache.size() <= kMaxCachedLines / 2 && _textureBytes <= kMaxTextureBytes / 2) break;
        auto it = _cache.find(*key);
        for (const Coloured& coloured : it->second.colours) DropTexture(it->second, coloured.texture);
        _cache.erase(it);
    }
}

}  // namespace pn
