// Text lines laid out by TextFonts into white textures (tinted when drawn). Rendered lines
// are cached by text and pixel size.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/render/TextFonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pn {

class TextRenderer {
public:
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
    bool Ready() const { return _fonts.Ready(); }
    // One line of UTF-8 text, PIXEL_SIZE pixels high per em.
    Line Render(std::string_view utf8, int pixelSize, bool bold = false);
    // Height of a line at PIXEL_SIZE, for line spacing.
    int LineHeight(int pixelSize, bool bold = false);
    void EndFrame();

private:
    struct Cached {
        Line line;
        uint64_t lastUse;
    };
    SDL_Renderer* _renderer;
    TextFonts _fonts;
    std::map<std::tuple<std::string, int, bool>, Cached> _cache;
    uint64_t _clock = 0;
};

}  // namespace pn
