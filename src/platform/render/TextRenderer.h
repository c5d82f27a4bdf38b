// Text lines rendered with SDL_ttf into white textures (tinted when drawn): DejaVu Sans for
// Latin text, IPA Gothic for every character DejaVu lacks (Japanese), both from Debian's
// font packages. Rendered lines are cached by text and pixel size.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace pn {

class TextRenderer {
public:
    static constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kLatinBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kJapaneseFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

    struct Line {
        SDL_Texture* texture = nullptr;  // null for an empty line or when no font could be opened
        int width = 0;
        int height = 0;
    };

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when the fonts are missing (one error line names the missing file).
    bool Ready() const { return _ready; }
    // One line of UTF-8 text, PIXEL_SIZE pixels high per em.
    Line Render(std::string_view utf8, int pixelSize, bool bold = false);
    // Height of a line at PIXEL_SIZE, for line spacing.
    int LineHeight(int pixelSize, bool bold = false);
    void EndFrame();

private:
    struct FontPair {
        TTF_Font* latin = nullptr;
        TTF_Font* japanese = nullptr;
    };
    struct Cached {
        Line line;
        uint64_t lastUse;
    };
    FontPair& Fonts(int pixelSize, bool bold);
    SDL_Surface* RenderRuns(std::string_view utf8, FontPair& fonts);

    SDL_Renderer* _renderer;
    bool _ready = false;
    std::map<std::pair<int, bool>, FontPair> _fonts;
    std::map<std::tuple<std::string, int, bool>, Cached> _cache;
    uint64_t _clock = 0;
};

}  // namespace pn
