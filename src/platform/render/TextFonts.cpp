// Font loading per size and per-character fallback between the Latin and Japanese fonts.
#include "platform/render/TextFonts.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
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
    bool japanese;
    std::string text;
};

// Consecutive characters that one font draws: Latin wherever it has the glyph, else Japanese
// (JAPANESE_GLYPHS is IPA Gothic at any size: which characters a font has does not depend on it).
std::vector<Run> SplitRuns(const FontLibrary& ttf, std::string_view utf8, TTF_Font* latin,
                           TTF_Font* japaneseGlyphs) {
    std::vector<Run> runs;
    for (size_t at = 0; at < utf8.size();) {
        const size_t start = at;
        const uint32_t cp = NextCodePoint(utf8, at);
        bool japanese = false;
        if (latin)
            japanese = !ttf.TTF_GlyphIsProvided32(latin, cp) && japaneseGlyphs &&
                       ttf.TTF_GlyphIsProvided32(japaneseGlyphs, cp);
        else if (japaneseGlyphs)
            japanese = true;
        else
            continue;
        if (runs.empty() || runs.back().japanese != japanese) runs.push_back({japanese, {}});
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
    if (_japaneseGlyphs) _ttf->TTF_CloseFont(_japaneseGlyphs);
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
    if (!fonts.latin) Log::Error(std::string("font cannot be opened: ") + SDL_GetError());
    return _fonts[key] = fonts;
}

TTF_Font* TextFonts::OpenJapanese(int pixelSize, bool bold) {
    TTF_Font* font = _ttf->TTF_OpenFont(kJapaneseFont, pixelSize);
    if (!font) Log::Error(std::string("font cannot be opened: ") + SDL_GetError());
    // IPA Gothic has one weight; bold Japanese is the font's outlines emboldened by FreeType,
    // so it stands as heavy as DejaVu Sans Bold beside it.
    if (font && bold) _ttf->TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

TTF_Font* TextFonts::Japanese(FontPair& fonts, int pixelSize, bool bold) {
    if (!std::exchange(fonts.japaneseOpened, true)) fonts.japanese = OpenJapanese(pixelSize, bold);
    return fonts.japanese;
}

TTF_Font* TextFonts::JapaneseGlyphs() {
    if (!std::exchange(_japaneseGlyphsOpened, true)) _japaneseGlyphs = OpenJapanese(kGlyphProbeSize, false);
    return _japaneseGlyphs;
}

int TextFonts::JapaneseLineSkip(FontPair& fonts, int pixelSize, bool bold) {
    if (fonts.japanese) return _ttf->TTF_FontLineSkip(fonts.japanese);
    if (fonts.japaneseLineSkip) return *fonts.japaneseLineSkip;
    TTF_Font* glyphs = JapaneseGlyphs();
    if (!glyphs) return 0;
    // As IPA Gothic opened at this size and weight would have it.
    _ttf->TTF_SetFontSize(glyphs, pixelSize);
    _ttf->TTF_SetFontStyle(glyphs, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return *(fonts.japaneseLineSkip = _ttf->TTF_FontLineSkip(glyphs));
}

int TextFonts::LineHeight(int pixelSize, bool bold) {
    if (!_ready || pixelSize <= 0) return 0;
    FontPair& fonts = Fonts(pixelSize, bold);
    const int latin = fonts.latin ? _ttf->TTF_FontLineSkip(fonts.latin) : 0;
    return std::max(latin, JapaneseLineSkip(fonts, pixelSize, bold));
}

std::optional<uint32_t> TextFonts::FirstMissingGlyph(std::string_view utf8, bool bold) {
    if (!_ready) return std::nullopt;
    TTF_Font* latin = Fonts(kGlyphProbeSize, bold).latin;
    TTF_Font* japanese = JapaneseGlyphs();
    for (size_t at = 0; at < utf8.size();) {
        const uint32_t cp = NextCodePoint(utf8, at);
        const bool provided = (latin && _ttf->TTF_GlyphIsProvided32(latin, cp)) ||
                              (japanese && _ttf->TTF_GlyphIsProvided32(japanese, cp));
        if (!provided) return cp;
    }
    return std::nullopt;
}

SDL_Surface* TextFonts::RenderLine(std::string_view utf8, int pixelSize, bool bold) {
    if (!_ready || utf8.empty() || pixelSize <= 0) return nullptr;
    FontPair& fonts = Fonts(pixelSize, bold);
    const std::vector<Run> runs = SplitRuns(*_ttf, utf8, fonts.latin, JapaneseGlyphs());
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> pieces;
    std::vector<TTF_Font*> runFonts;
    int width = 0, ascent = 0, descent = 0;
    for (const Run& run : runs) {
        TTF_Font* font = run.japanese ? Japanese(fonts, pixelSize, bold) : fonts.latin;
        SDL_Surface* piece = font ? _ttf->TTF_RenderUTF8_Blended(font, run.text.c_str(), white) : nullptr;
        pieces.push_back(piece);
        runFonts.push_back(font);
        if (!piece) continue;
        width += piece->w;
        ascent = std::max(ascent, _ttf->TTF_FontAscent(font));
        descent = std::max(descent, piece->h - _ttf->TTF_FontAscent(font));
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
            SDL_Rect at{x, ascent - _ttf->TTF_FontAscent(runFonts[i]), piece->w, piece->h};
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
