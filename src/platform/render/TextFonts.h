// The fonts text is set in and the one way a line is laid out with them: DejaVu Sans for
// Latin text, IPA Gothic for every character DejaVu lacks (Japanese), both from Debian's
// font packages; bold Japanese is IPA Gothic emboldened (a faux bold, as it has no bold weight). The renderer
// draws lines laid out here and the content check measures them here, so a caption is checked at exactly the
// width the game draws it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace pn {

struct FontLibrary;

class TextFonts {
public:
    static constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kLatinBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kJapaneseFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

    struct Extent {
        int width = 0;
        int height = 0;
    };

    TextFonts();
    ~TextFonts();
    TextFonts(const TextFonts&) = delete;
    TextFonts& operator=(const TextFonts&) = delete;

    // False when the font renderer cannot start or a font file is missing (one error line
    // names what is missing); nothing is laid out then.
    bool Ready() const { return _ready; }
    // One line of UTF-8 text PIXEL_SIZE pixels high per em, as white glyphs with alpha in a
    // new 32-bit surface the caller frees; null for an empty line or when nothing renders.
    SDL_Surface* RenderLine(std::string_view utf8, int pixelSize, bool bold);
    // The size RenderLine's surface has for the same line.
    Extent Measure(std::string_view utf8, int pixelSize, bool bold);
    // Height of a line at PIXEL_SIZE, for line spacing.
    int LineHeight(int pixelSize, bool bold);
    // The first character of UTF8 that neither font can draw, if any.
    std::optional<uint32_t> FirstMissingGlyph(std::string_view utf8, bool bold);

private:
    // DejaVu at one size and weight, and IPA Gothic there once a line needs it: most text has
    // no Japanese, and IPA Gothic is a 6 MB file that costs half a millisecond to open at each size.
    struct FontPair {
        TTF_Font* latin = nullptr;
        TTF_Font* japanese = nullptr;
        bool japaneseOpened = false;
        std::optional<int> japaneseLineSkip;  // IPA Gothic's line height here, before it is opened
    };
    FontPair& Fonts(int pixelSize, bool bold);
    TTF_Font* OpenJapanese(int pixelSize, bool bold);
    TTF_Font* Japanese(FontPair& fonts, int pixelSize, bool bold);
    // IPA Gothic opened once, at whatever size it was last set to: which characters it has, and
    // its line height at each size (it is set to that size and weight to read it).
    TTF_Font* JapaneseGlyphs();
    int JapaneseLineSkip(FontPair& fonts, int pixelSize, bool bold);
    void CloseAll();

    const FontLibrary* _ttf = nullptr;  // SDL_ttf, null when it cannot be loaded
    TTF_Font* _japaneseGlyphs = nullptr;
    bool _japaneseGlyphsOpened = false;
    bool _started = false;
    bool _ready = false;
    std::map<std::pair<int, bool>, FontPair> _fonts;
};

}  // namespace pn
