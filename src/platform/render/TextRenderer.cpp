// Text rendering with a per-character font fallback.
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

// Limits on cached lines and open font sizes; text changes rarely, so these are generous.
constexpr size_t kMaxCachedLines = 512;
constexpr size_t kMaxFontSizes = 24;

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
    for (auto& [key, cached] : _cache) SDL_DestroyTexture(cached.line.texture);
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
        line = SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888);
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

TextRenderer::Line TextRenderer::Render(std::string_view utf8, int pixelSize, bool bold) {
    if (!_ready || utf8.empty() || pixelSize <= 0) return {};
    auto key = std::make_tuple(std::string(utf8), pixelSize, bold);
    ++_clock;
    if (auto it = _cache.find(key); it != _cache.end()) {
        it->second.lastUse = _clock;
        return it->second.line;
    }
    Line line;
    if (SDL_Surface* surface = RenderRuns(utf8, Fonts(pixelSize, bold))) {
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
