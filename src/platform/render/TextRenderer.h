// Text lines laid out by TextFonts into textures of their final colour, so drawing them is a
// plain blend (a tinted blit costs several times more on the software renderer). Lines are
// cached by text, pixel size and colour, within a bound on lines, colours per line and
// texture bytes; the least recently drawn go first, never one drawn in the current frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/TextFonts.h"

struct SDL_Renderer;
struct SDL_Surface;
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
    // One line of UTF-8 text, PIXEL_SIZE pixels high per em, in COLOR (its alpha is left
    // to the draw: fading a label does not render it again).
    Line Render(std::string_view utf8, int pixelSize, bool bold = false, Color color = Color::White());
    // The size Render gives the line, without making a texture.
    Line Measure(std::string_view utf8, int pixelSize, bool bold = false);
    // Height of a line at PIXEL_SIZE, for line spacing.
    int LineHeight(int pixelSize, bool bold = false);
    // Drops the least recently drawn lines beyond the cache's bounds.
    void EndFrame();

    size_t TextureCount() const;
    size_t TextureBytes() const { return _textureBytes; }

    // Bounds on the cache. The text of the busiest screen (the stage list, scrolling) takes a
    // third of the output's pixels; counters that keep changing and the captions of stages
    // played before would otherwise fill the cache with lines never drawn again. Past the
    // bound a trim goes down to half of it, so a frame of new text does not trim again at once,
    // and the current frame's lines stay even where they alone pass it.
    static constexpr size_t kMaxCachedLines = 256;
    static constexpr size_t kMaxColoursPerLine = 4;
    // Half a screen of pixels at the output size, within these limits.
    static constexpr size_t kMinTextureBytes = size_t{512} << 10;
    static constexpr size_t kMaxTextureBytes = size_t{32} << 20;
    static size_t TextureBudgetForOutput(int width, int height);
    void SetTextureBudget(size_t bytes) { _textureBudget = bytes; }
    size_t TextureBudget() const { return _textureBudget; }

private:
    using Key = std::tuple<std::string, int, bool>;
    struct Coloured {
        uint32_t rgb;  // 0xRRGGBB
        SDL_Texture* texture;
    };
    // One line's shape and its textures, the most recently drawn colour last.
    struct Cached {
        int width = 0;
        int height = 0;
        std::vector<Coloured> colours;
        uint64_t lastUse = 0;
    };
    Cached& Lookup(std::string_view utf8, int pixelSize, bool bold);
    SDL_Texture* MakeTexture(std::string_view utf8, int pixelSize, bool bold, uint32_t rgb);
    // The last line laid out to be measured, kept for its first texture; one at most.
    void KeepLaidOut(const Key& key, SDL_Surface* laidOut);
    // That line's layout when it is the one asked for, else a new one; the caller frees it.
    SDL_Surface* TakeLaidOut(std::string_view utf8, int pixelSize, bool bold);
    void DropTexture(const Cached& line, SDL_Texture* texture);

    SDL_Renderer* _renderer;
    TextFonts _fonts;
    std::map<Key, Cached> _cache;
    SDL_Surface* _laidOut = nullptr;
    Key _laidOutKey;
    size_t _textureBytes = 0;
    size_t _textureBudget = kMaxTextureBytes;
    uint64_t _clock = 0;            // counts look-ups; a line keeps the count of its last
    uint64_t _frameStartClock = 0;  // the count when the current frame began
};

}  // namespace pn
