// Font loading per size and per-character fallback between the Latin and Japanese fonts.
#include "platform/render/TextFonts.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/DrawingLibraries.h"
#include "platform/render/Utf8.h"

namespace pn {
namespace {

// Sizes come and go with animations; past this many open sizes every font is reopened on demand.
constexpr size_t kMaxFontSizes = 24;
// Whether a font has a glyph does not depend on its size.
constexpr int kGlyphProbeSize = 16;

struct Run {
    TTF_Font* font;
    std::string text;
};

// Consecutive characters that one font draws: Latin wherever it has the glyph, else Japanese.
std::vector<Run> SplitRuns(const FontLibrary& ttf, std::string_view utf8, TTF_Font* latin,
                           TTF_Font* japanese) {
    std::vector<Run> runs;
    for (size_t at = 0; at < utf8.size();) {
        const size_t start = at;
        const uint32_t cp = NextCodePoint(utf8, at);
        TTF_Font* font = latin;
        if (latin && !ttf.TTF_GlyphIsProvided32(latin, cp) && japanese &&
            ttf.TTF_GlyphIsProvided32(japanese, cp))
            font = japanese;
        if (!font) font = japanese;
        if (!font) continue;
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        runs.back().text.append(utf8.substr(start, at - start));
    }
    return runs;
}

}  // namespace

TextFonts::TextFonts() {
    std::string why;
    _ttf = LoadFontLibrary(&why);
    if (!_ttf) {
        Log::Error("text rendering cannot start: " + why);
        return;
    }
    if (_ttf->TTF_Init() != 0) {
        Log::Error(std::string("text rendering cannot start: ") + SDL_GetError());
        return;
    }
    _started = true;
    for (const char* path : {kLatinFont, kLatinBoldFont, kJapaneseFont}) {
        if (!std::filesystem::exists(path)) {
            Log::Error(std::string("font not found: ") + path +
                       " (install fonts-dejavu-core and fonts-ipafont-gothic)");
            return;
        }
    }
    _ready = true;
}

TextFonts::~TextFonts() {
    CloseAll();
    // SDL_ttf counts starts, so this ends only this object's share.
    if (_started) _ttf->TTF_Quit();
}

void TextFonts::CloseAll() {
    for (auto& [key, fonts] : _fonts) {
        _ttf->TTF_CloseFont(fonts.latin);
        _ttf->TTF_CloseFont(fonts.japanese);
    }
    _fonts.clear();
}

TextFonts::FontPair& TextFonts::Fonts(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    if (_fonts.size() >= kMaxFontSizes) CloseAll();
    FontPair fonts;
    fonts.latin = _ttf->TTF_OpenFont(bold ? kLatinBoldFont : kLatinFont, pixelSize);
    fonts.japanese = _ttf->TTF_OpenFont(kJapaneseFont, pixelSize);
    // IPA Gothic has one weight; bold Japanese is the font's outlines emboldened by FreeType,
    // so it stands as heavy as DejaVu Sans Bold beside it.
    if (bold && fonts.japanese) _ttf->TTF_SetFontStyle(fonts.japanese, TTF_STYLE_BOLD);
    if (!fonts.latin || !fonts.japanese) Log::Error(std::string("font cannot be opened: ") + SDL_GetError());
    return _fonts[key] = fonts;
}

int TextFonts::LineHeight(int pixelSize, bool bold) {
    if (!_ready || pixelSize <= 0) return 0;
    FontPair& fonts = Fonts(pixelSize, bold);
    int height = 0;
    for (TTF_Font* font : {fonts.latin, fonts.japanese})
        if (font) height = std::max(height, _ttf->TTF_FontLineSkip(font));
    return height;
}

std::optional<uint32_t> TextFonts::FirstMissingGlyph(std::string_view utf8, bool bold) {
    if (!_ready) return std::nullopt;
    FontPair& fonts = Fonts(kGlyphProbeSize, bold);
    for (size_t at = 0; at < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, at);
        const bool provided = (fonts.latin && _ttf->TTF_GlyphIsProvided32(fonts.latin, cp)) ||
                              (fonts.japanese && _ttf->TTF_GlyphIsProvided32(fonts.japanese, cp));
        if (!provided) return cp;
    }
    return std::nullopt;
}

SDL_Surface* TextFonts::RenderLine(std::string_view utf8, int pixelSize, bool bold) {
    if (!_ready || utf8.empty() || pixelSize <= 0) return nullptr;
    FontPair& fonts = Fonts(pixelSize, bold);
    const std::vector<Run> runs = SplitRuns(*_ttf, utf8, fonts.latin, fonts.japanese);
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> pieces;
    int width = 0, ascent = 0, descent = 0;
    for (const Run& run : runs) {
        SDL_Surface* piece = _ttf->TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
        pieces.push_back(piece);
        if (!piece) continue;
        width += piece->w;
        ascent = std::max(ascent, _ttf->TTF_FontAscent(run.font));
        descent = std::max(descent, piece->h - _ttf->TTF_FontAscent(run.font));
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
            SDL_Rect at{x, ascent - _ttf->TTF_FontAscent(runs[i].font), piece->w, piece->h};
            SDL_BlitSurface(piece, nullptr, line, &at);
            x += piece->w;
        }
        SDL_FreeSurface(piece);
    }
    return line;
}

TextFonts::Extent TextFonts::Measure(std::string_view utf8, int pixelSize, bool bold) {
    // Measured by laying the line out for real: a width summed some other way could differ
    // from the drawn one by the pixels a glyph overhangs its run.
    SDL_Surface* line = RenderLine(utf8, pixelSize, bold);
    if (!line) return {};
    const Extent extent{line->w, line->h};
    SDL_FreeSurface(line);
    return extent;
}

}  // namespace pn
