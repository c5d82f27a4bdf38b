// The content check: loads the pack as the game does, proves each stage's strokes through
// the real measurement and judgement, rasterises every picture the way the game will (the
// finished one must change along the answer line), renders every caption with the game's
// fonts, and keeps any two stages from asking for the same stroke. Each problem is one line
// naming the stage.
#include "app/ContentCommand.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "drawing/content/ContentPack.h"
#include "drawing/content/PackProof.h"
#include "drawing/content/PictureGap.h"
#include "drawing/content/StageProof.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Utf8.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

constexpr int CANVAS_WIDTH = 1080;
constexpr int CANVAS_HEIGHT = 1920;
// The stage screen shows captions in bold at this size in a label this wide; a caption
// that is wider would be shrunk below the size the layout was made for.
constexpr int CAPTION_PIXEL_SIZE = 58;
constexpr int CAPTION_MAX_WIDTH = 900;

constexpr const char* LATIN_FONT = TextRenderer::kLatinBoldFont;
constexpr const char* JAPANESE_FONT = TextRenderer::kJapaneseFont;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// The picture rasterised at its own size, as 32-bit RGBA; null with WHY set when it fails.
SurfacePtr Rasterise(const fs::path& file, std::string& why) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        why = "cannot be loaded (" + std::string(IMG_GetError()) + ")";
        return nullptr;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) why = "cannot be converted (" + std::string(SDL_GetError()) + ")";
    return rgba;
}

uint32_t PixelAt(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch;
    uint32_t value;
    std::memcpy(&value, row + x * 4, 4);
    return value;
}

// Share of a coarse grid of pixels that differ between two same-sized pictures.
double DifferingShare(const SDL_Surface& a, const SDL_Surface& b) {
    int differing = 0, total = 0;
    for (int y = 0; y < a.h; y += 4)
        for (int x = 0; x < a.w; x += 4, ++total)
            if (PixelAt(a, x, y) != PixelAt(b, x, y)) ++differing;
    return total ? static_cast<double>(differing) / total : 0;
}

// Whether two same-sized pictures differ at a world point (y up); off the picture they do not.
bool DifferAt(const SDL_Surface& a, const SDL_Surface& b, Vec2 world) {
    const int x = static_cast<int>(world.x), y = static_cast<int>(static_cast<float>(a.h) - world.y);
    return x >= 0 && x < a.w && y >= 0 && y < a.h && PixelAt(a, x, y) != PixelAt(b, x, y);
}

double OpaqueShare(const SDL_Surface& s) {
    int opaque = 0, total = 0;
    for (int y = 0; y < s.h; y += 8)
        for (int x = 0; x < s.w; x += 8, ++total)
            if ((PixelAt(s, x, y) >> 24) != 0) ++opaque;
    return total ? static_cast<double>(opaque) / total : 0;
}

// Decodes UTF-8 into code points; nullopt for malformed text.
std::optional<std::vector<uint32_t>> CodePoints(const std::string& text) {
    std::vector<uint32_t> out;
    bool valid = true;
    for (size_t at = 0; at < text.size();) out.push_back(NextCodePoint(text, at, &valid));
    if (!valid) return std::nullopt;
    return out;
}

class Checker {
public:
    explicit Checker(const fs::path& assetsDir) : _assetsDir(assetsDir) {}

    int Run() {
        const ContentPackLoad pack = LoadContentPack(_assetsDir);
        if (!pack.Ok()) {
            std::fprintf(stderr, "content check: %s\n", pack.error.c_str());
            return 1;
        }
        if (!OpenFonts()) return 1;
        for (const ImageSetModel& stage : pack.stages.Models()) CheckStage(stage);
        for (const std::string& problem : CoincidingAnswerLines(pack.stages.Models())) {
            ++_problems;
            std::fprintf(stderr, "content check: %s\n", problem.c_str());
        }
        if (_problems > 0) {
            std::fprintf(stderr, "content check: %d problem(s) in %zu stages\n", _problems,
                         pack.stages.Size());
            return 1;
        }
        std::printf("content check: %zu stages pass\n", pack.stages.Size());
        return 0;
    }

private:
    void Report(const ImageSetModel& stage, const std::string& what) {
        ++_problems;
        std::fprintf(stderr, "content check: stage %d (%s): %s\n", stage.Id,
                     stage.SourceFile.string().c_str(), what.c_str());
    }

    bool OpenFonts() {
        _latin.reset(TTF_OpenFont(LATIN_FONT, CAPTION_PIXEL_SIZE));
        _japanese.reset(TTF_OpenFont(JAPANESE_FONT, CAPTION_PIXEL_SIZE));
        if (!_latin || !_japanese) {
            std::fprintf(stderr, "content check: caption font missing (%s): run scripts/install-deps.sh\n",
                         !_latin ? LATIN_FONT : JAPANESE_FONT);
            return false;
        }
        return true;
    }

    void CheckStage(const ImageSetModel& stage) {
        for (const std::string& problem : ProveStage(stage)) Report(stage, problem);

        SurfacePtr before = CheckPicture(stage, stage.SpriteBefore, true);
        SurfacePtr after = CheckPicture(stage, stage.SpriteAfter, true);
        if (before && after && DifferingShare(*before, *after) == 0)
            Report(stage, "the finished picture is the same as the unsolved one");
        if (before && after)
            if (const std::string why = PictureGapFailure(
                    stage.AnswerLine, [&](Vec2 world) { return DifferAt(*before, *after, world); });
                !why.empty())
                Report(stage, why);
        for (const auto* animation : {&stage.GifAnimationBefore, &stage.GifAnimationAfter})
            if (*animation)
                for (const fs::path& frame : (*animation)->Frames) CheckPicture(stage, frame, false);

        CheckCaption(stage, "before caption (en)", stage.TelopBefore.En, *_latin);
        CheckCaption(stage, "before caption (ja)", stage.TelopBefore.Ja, *_japanese);
        CheckCaption(stage, "after caption (en)", stage.TelopAfter.En, *_latin);
        CheckCaption(stage, "after caption (ja)", stage.TelopAfter.Ja, *_japanese);
    }

    // Stage pictures cover the canvas; overlay frames may be mostly transparent.
    SurfacePtr CheckPicture(const ImageSetModel& stage, const fs::path& file, bool coversCanvas) {
        const std::string name = file.filename().string();
        std::string why;
        SurfacePtr surface = Rasterise(file, why);
        if (!surface) {
            Report(stage, name + " " + why);
            return nullptr;
        }
        if (surface->w != CANVAS_WIDTH || surface->h != CANVAS_HEIGHT) {
            Report(stage, name + " is " + std::to_string(surface->w) + " x " + std::to_string(surface->h) +
                              ", not the 1080 x 1920 canvas");
            return nullptr;
        }
        const double opaque = OpaqueShare(*surface);
        if (coversCanvas ? opaque < 0.99 : opaque == 0)
            Report(stage, name + (coversCanvas ? " does not cover the canvas" : " draws nothing"));
        return surface;
    }

    void CheckCaption(const ImageSetModel& stage, const std::string& what, const std::string& text,
                      TTF_Font& font) {
        const auto codePoints = CodePoints(text);
        if (!codePoints) {
            Report(stage, what + " is not valid UTF-8");
            return;
        }
        for (uint32_t cp : *codePoints) {
            if (!TTF_GlyphIsProvided32(_latin.get(), cp) && !TTF_GlyphIsProvided32(_japanese.get(), cp)) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
                Report(stage, what + " uses a character no caption font has (" + code + ")");
                return;
            }
        }
        int width = 0, height = 0;
        if (TTF_SizeUTF8(&font, text.c_str(), &width, &height) != 0) {
            Report(stage, what + " cannot be laid out (" + std::string(TTF_GetError()) + ")");
        } else if (width > CAPTION_MAX_WIDTH) {
            Report(stage, what + " is " + std::to_string(width) +
                              " wide at the caption size; the caption label holds " +
                              std::to_string(CAPTION_MAX_WIDTH));
        }
    }

    fs::path _assetsDir;
    FontPtr _latin;
    FontPtr _japanese;
    int _problems = 0;
};

void PrintUsage() {
    std::fputs("usage: palettenest content check [DIR]\n", stderr);
}

}  // namespace

int RunContentCommand(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "check" || args.size() > 2) {
        PrintUsage();
        return 2;
    }
    fs::path dir;
    if (args.size() == 2) {
        dir = args[1];
    } else {
        char* base = SDL_GetBasePath();
        dir = DefaultAssetsDir(base ? fs::path(base) : fs::path());
        SDL_free(base);
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "content check: cannot start the font renderer (%s)\n", TTF_GetError());
        return 1;
    }
    const int code = Checker(dir).Run();
    TTF_Quit();
    return code;
}

}  // namespace pn
