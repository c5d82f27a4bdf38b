// The content check: loads the pack as the game does, proves each stage's strokes through
// the real measurement and judgement, rasterises every picture the way the game will (the
// finished one must change along the answer line), lays every caption out as the game does,
// keeps any two stages from asking for the same stroke, draws every room and pen picture,
// decodes every sound the game plays, and proves the UI's texts and pictures (UiPackProof.h).
// Each problem is one line naming the stage or the piece.
#include "app/ContentCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/SoundProof.h"
#include "app/UiPackProof.h"
#include "drawing/content/CaptionClearance.h"
#include "drawing/content/ContentPack.h"
#include "drawing/content/PackProof.h"
#include "drawing/content/PictureGap.h"
#include "drawing/content/StageProof.h"
#include "economy/content/RoomContent.h"
#include "foundation/GameSound.h"
#include "platform/ContentFile.h"
#include "platform/DataDir.h"
#include "platform/audio/Audio.h"
#include "platform/engine/ParallelFor.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureRaster.h"
#include "platform/render/TextFonts.h"
#include "platform/render/Utf8.h"
#include "skins/content/SkinPack.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

constexpr int CANVAS_WIDTH = 1080;
constexpr int CANVAS_HEIGHT = 1920;
// The stage screen shows captions in bold at this size in a label this wide; a caption
// that is wider would be shrunk below the size the layout was made for.
constexpr int CAPTION_PIXEL_SIZE = 58;
constexpr int CAPTION_MAX_WIDTH = 900;

// The scales pictures are drawn at for what is asked of them. How much of a picture is
// covered or empty shows at a quarter of the canvas; where the finished picture differs
// from the unsolved one is read along the answer line to a stroke's half width, so the
// stage pictures are drawn at half the canvas, two units to a pixel.
constexpr float kCoverScale = 0.25f;
constexpr float kStagePictureScale = 0.5f;

// A picture drawn at SCALE pixels to the canvas unit.
struct ScaledImage {
    RgbaImage pixels;
    float scale = 1;
};

// Pixels apart on SCALE's picture that lie CANVAS_STEP units apart on the canvas.
int GridStep(float canvasStep, float scale) {
    return std::max(1, static_cast<int>(std::lround(canvasStep * scale)));
}

// Share of a grid of points 4 canvas units apart that differ between two same-sized pictures.
double DifferingShare(const ScaledImage& a, const ScaledImage& b) {
    const int step = GridStep(4, a.scale);
    int differing = 0, total = 0;
    for (int y = 0; y < a.pixels.height; y += step)
        for (int x = 0; x < a.pixels.width; x += step, ++total)
            if (a.pixels.PixelAt(x, y) != b.pixels.PixelAt(x, y)) ++differing;
    return total ? static_cast<double>(differing) / total : 0;
}

// Whether two same-sized pictures differ at a world point (y up); off the picture they do not.
bool DifferAt(const ScaledImage& a, const ScaledImage& b, Vec2 world) {
    const int x = static_cast<int>(std::floor(world.x * a.scale));
    const int y = static_cast<int>(std::floor(static_cast<float>(a.pixels.height) - world.y * a.scale));
    return x >= 0 && x < a.pixels.width && y >= 0 && y < a.pixels.height &&
           a.pixels.PixelAt(x, y) != b.pixels.PixelAt(x, y);
}

// Share of a grid of points 8 canvas units apart where the picture is not transparent.
double OpaqueShare(const ScaledImage& image) {
    const int step = GridStep(8, image.scale);
    int opaque = 0, total = 0;
    for (int y = 0; y < image.pixels.height; y += step)
        for (int x = 0; x < image.pixels.width; x += step, ++total)
            if ((image.pixels.PixelAt(x, y) & 0xff) != 0) ++opaque;
    return total ? static_cast<double>(opaque) / total : 0;
}

// FILE as the game loads it, through the guarded reader; null with the reason in WHY when it
// cannot be read.
PictureRef ReadPicture(const fs::path& file, const fs::path& packRoot, std::string& why) {
    ContentFileRead read = ReadContentFile(file, {packRoot, MAX_PICTURE_BYTES});
    if (!read.Ok()) {
        why = read.error;
        return nullptr;
    }
    return Picture::FromBytes(std::move(read.bytes), file.string());
}

// FILE drawn SCALE pixels to the unit of its own size, as the game's rasteriser draws it (a
// PNG keeps its own size, so its scale is 1); NATURAL is that size.
std::optional<ScaledImage> RasteriseFile(const fs::path& file, const fs::path& packRoot, float scale,
                                         Vec2& natural, std::string& why) {
    const PictureRef picture = ReadPicture(file, packRoot, why);
    if (!picture) return std::nullopt;
    natural = picture->NaturalSize();
    if (natural.x <= 0 || natural.y <= 0) {
        why = "cannot be decoded";
        return std::nullopt;
    }
    auto image = RasterisePicture(*picture, static_cast<int>(std::ceil(natural.x * scale)),
                                  static_cast<int>(std::ceil(natural.y * scale)), why);
    if (!image) return std::nullopt;
    const float drawnScale = static_cast<float>(image->width) / natural.x;
    return ScaledImage{std::move(*image), drawnScale};
}

// A stage picture or overlay frame at SCALE: stage pictures cover the canvas; overlay frames
// may be mostly transparent. Each problem is added to PROBLEMS.
std::optional<ScaledImage> CheckPicture(const fs::path& file, const fs::path& packRoot, bool coversCanvas,
                                        float scale, std::vector<std::string>& problems) {
    const std::string name = file.filename().string();
    Vec2 size;
    std::string why;
    auto image = RasteriseFile(file, packRoot, scale, size, why);
    // A picture of the wrong size is named for its size, whether or not it could be drawn.
    if (size.x > 0 && size.y > 0 && (size.x != CANVAS_WIDTH || size.y != CANVAS_HEIGHT)) {
        problems.push_back(name + " is " + std::to_string(static_cast<int>(size.x)) + " x " +
                           std::to_string(static_cast<int>(size.y)) + ", not the 1080 x 1920 canvas");
        return std::nullopt;
    }
    if (!image) {
        problems.push_back(name + " " + why);
        return std::nullopt;
    }
    const double opaque = OpaqueShare(*image);
    if (coversCanvas ? opaque < 0.99 : opaque == 0)
        problems.push_back(name + (coversCanvas ? " does not cover the canvas" : " draws nothing"));
    return image;
}

// Why the caption card covers part of the stage picture FILE, drawn as IMAGE: the picture is
// compared with its backdrop alone, drawn the same size; "" when the card leaves it in view.
std::string CaptionClearanceProblem(const fs::path& file, const ScaledImage& image,
                                    const fs::path& packRoot) {
    const std::string name = file.filename().string();
    const ContentFileRead read = ReadContentFile(file, {packRoot, MAX_PICTURE_BYTES});
    const std::optional<std::string> backdropSvg = read.Ok() ? BackdropOnly(read.bytes) : std::nullopt;
    if (!backdropSvg)
        return name + " has no <g id=\"backdrop\"> group, so what the caption card may cover is unknown";
    std::string why;
    const PictureRef backdrop = Picture::FromBytes(*backdropSvg, file.string() + " (backdrop)");
    const auto pixels =
        backdrop ? RasterisePicture(*backdrop, image.pixels.width, image.pixels.height, why) : std::nullopt;
    if (!pixels)
        return name + "'s backdrop cannot be drawn on its own" + (why.empty() ? "" : " (" + why + ")");
    return CaptionCoverFailure(name, image.pixels, *pixels, image.scale);
}

// Every problem with STAGE's strokes and pictures, in the order they are reported. It reads
// only the stage, so several stages are checked at once.
std::vector<std::string> StageProblems(const ImageSetModel& stage, const fs::path& packRoot) {
    std::vector<std::string> problems = ProveStage(stage);
    const auto before = CheckPicture(stage.SpriteBefore, packRoot, true, kStagePictureScale, problems);
    const auto after = CheckPicture(stage.SpriteAfter, packRoot, true, kStagePictureScale, problems);
    for (const auto& [file, image] : {std::pair{&stage.SpriteBefore, &before}, {&stage.SpriteAfter, &after}})
        if (*image)
            if (const std::string why = CaptionClearanceProblem(*file, **image, packRoot); !why.empty())
                problems.push_back(why);
    if (before && after && DifferingShare(*before, *after) == 0)
        problems.push_back("the finished picture is the same as the unsolved one");
    if (before && after)
        if (const std::string why = PictureGapFailure(
                stage.AnswerLine, [&](Vec2 world) { return DifferAt(*before, *after, world); });
            !why.empty())
            problems.push_back(why);
    for (const auto* animation : {&stage.GifAnimationBefore, &stage.GifAnimationAfter})
        if (*animation)
            for (const fs::path& frame : (*animation)->Frames)
                CheckPicture(frame, packRoot, false, kCoverScale, problems);
    return problems;
}

// The empty room covers the canvas; each piece is drawn in a box of its rectangle's shape.
std::vector<std::string> RoomProblems(const RoomCatalog& room, const fs::path& packRoot) {
    std::vector<std::string> problems;
    if (room.Empty()) return problems;
    const std::string backgroundName = room.Background.filename().string();
    std::string why;
    Vec2 size;
    if (const auto background = RasteriseFile(room.Background, packRoot, kCoverScale, size, why);
        !background) {
        problems.push_back(backgroundName + " " + why);
    } else if (size.x != CANVAS_WIDTH || size.y != CANVAS_HEIGHT || OpaqueShare(*background) < 0.99) {
        problems.push_back(backgroundName + " does not cover the 1080 x 1920 canvas");
    }
    std::vector<const RoomPiece*> pieces;
    for (const RoomItemModel& item : room.Items) pieces.push_back(&item);
    for (const RoomDecorationModel& decoration : room.Decorations) pieces.push_back(&decoration);
    for (const RoomPiece* piece : pieces) {
        const std::string name = piece->Name + " (" + piece->Picture.filename().string() + ")";
        const auto image = RasteriseFile(piece->Picture, packRoot, kCoverScale, size, why);
        if (!image) {
            problems.push_back(name + " " + why);
            continue;
        }
        const float aspect = size.x / size.y;
        if (std::abs(aspect - piece->Size.x / piece->Size.y) > 0.02f * aspect)
            problems.push_back(name + " is " + std::to_string(static_cast<int>(size.x)) + " x " +
                               std::to_string(static_cast<int>(size.y)) + ", not the shape of its rectangle");
        if (OpaqueShare(*image) == 0) problems.push_back(name + " draws nothing");
    }
    return problems;
}

// Why a skin picture does not load the way the game rasterises it or draws nothing; empty when it is sound.
std::string SkinPictureProblem(const fs::path& file, const fs::path& packRoot) {
    std::string why;
    Vec2 size;
    const auto image = RasteriseFile(file, packRoot, kCoverScale, size, why);
    if (image && OpaqueShare(*image) == 0) why = "draws nothing";
    return why;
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
        const RoomLoad room = LoadRoomContent(_assetsDir);
        if (!room.Ok()) {
            std::fprintf(stderr, "content check: %s\n", room.error.c_str());
            return 1;
        }
        const SkinPackLoad skins = LoadSkinPack(_assetsDir);
        if (!skins.Ok()) {
            std::fprintf(stderr, "content check: %s\n", skins.error.c_str());
            return 1;
        }
        if (!_fonts.Ready()) {
            std::fprintf(stderr, "content check: caption fonts missing: run scripts/install-deps.sh\n");
            return 1;
        }
        // Stages, the room and each skin picture are checked at once, each into its own list;
        // the lists are reported in pack order, so the output never depends on the threads.
        const std::vector<ImageSetModel>& stages = pack.stages.Models();
        std::vector<std::vector<std::string>> stageProblems(stages.size());
        std::vector<std::string> roomProblems;
        std::vector<std::string> skinProblems(skins.pictureFiles.size());
        const size_t roomPiece = stages.size(), firstSkinPiece = roomPiece + 1;
        ParallelFor(
            firstSkinPiece + skins.pictureFiles.size(),
            [&](size_t piece) {
                if (piece < roomPiece)
                    stageProblems[piece] = StageProblems(stages[piece], _assetsDir);
                else if (piece == roomPiece)
                    roomProblems = RoomProblems(room.room, _assetsDir);
                else
                    skinProblems[piece - firstSkinPiece] =
                        SkinPictureProblem(skins.pictureFiles[piece - firstSkinPiece], _assetsDir);
            },
            0, ReleasePictureThreadState);
        for (size_t i = 0; i < stages.size(); ++i) {
            for (const std::string& problem : stageProblems[i]) Report(stages[i], problem);
            CheckCaptions(stages[i]);
        }
        for (const std::string& problem : CoincidingAnswerLines(stages)) {
            ++_problems;
            std::fprintf(stderr, "content check: %s\n", problem.c_str());
        }
        for (const std::string& problem : roomProblems) {
            ++_problems;
            std::fprintf(stderr, "content check: room: %s\n", problem.c_str());
        }
        for (size_t i = 0; i < skinProblems.size(); ++i)
            if (!skinProblems[i].empty()) {
                ++_problems;
                std::fprintf(stderr, "content check: pen skin picture %s %s\n",
                             skins.pictureFiles[i].string().c_str(), skinProblems[i].c_str());
            }
        CheckSounds();
        const UiPackReport ui = ProveUiPack(_assetsDir, _fonts);
        for (const std::string& problem : ui.problems) {
            ++_problems;
            std::fprintf(stderr, "content check: ui: %s\n", problem.c_str());
        }
        if (_problems > 0) {
            std::fprintf(stderr,
                         "content check: %d problem(s) in %zu stages, the room, %zu pen skins and the UI\n",
                         _problems, pack.stages.Size(), skins.skins.size());
            return 1;
        }
        std::printf(
            "content check: %zu stages, %zu room items, %zu pen skins, %zu UI texts and %zu UI pictures "
            "pass\n",
            pack.stages.Size(), room.room.Items.size(), skins.skins.size(), ui.texts, ui.pictures);
        return 0;
    }

private:
    void Report(const ImageSetModel& stage, const std::string& what) {
        ++_problems;
        std::fprintf(stderr, "content check: stage %d (%s): %s\n", stage.Id,
                     stage.SourceFile.string().c_str(), what.c_str());
    }

    void CheckCaptions(const ImageSetModel& stage) {
        CheckCaption(stage, "before caption (en)", stage.TelopBefore.En);
        CheckCaption(stage, "before caption (ja)", stage.TelopBefore.Ja);
        CheckCaption(stage, "after caption (en)", stage.TelopAfter.En);
        CheckCaption(stage, "after caption (ja)", stage.TelopAfter.Ja);
    }

    // Every sound the game plays, read and decoded as the game does and held to the sound
    // rules. A pack without a sound folder is a silent one; a folder that lacks one of the
    // sounds is not.
    void CheckSounds() {
        const fs::path folder = _assetsDir / "sounds";
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(folder, ec))) return;
        auto check = [&](const std::string& name, bool music) {
            const fs::path file = folder / (name + ".wav");
            const DecodedSound sound = Audio::DecodeSound(file, _assetsDir, music);
            for (const std::string& why :
                 sound.error.empty() ? SoundProblems(sound, music) : std::vector<std::string>{sound.error}) {
                ++_problems;
                std::fprintf(stderr, "content check: sound %s %s\n", file.string().c_str(), why.c_str());
            }
        };
        for (const std::string& name : GameSound::EffectNames()) check(name, false);
        check(std::string(GameSound::kMusic), true);
    }

    // Laid out as the caption label lays it out: bold, Japanese glyphs wherever the Latin font
    // has none, at the size the label was made for.
    void CheckCaption(const ImageSetModel& stage, const std::string& what, const std::string& text) {
        if (!IsValidUtf8(text)) {
            Report(stage, what + " is not valid UTF-8");
            return;
        }
        if (const auto missing = _fonts.FirstMissingGlyph(text, true)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*missing));
            Report(stage, what + " uses a character no caption font has (" + code + ")");
            return;
        }
        const int width = _fonts.Measure(text, CAPTION_PIXEL_SIZE, true).width;
        if (width > CAPTION_MAX_WIDTH)
            Report(stage, what + " is " + std::to_string(width) +
                              " wide at the caption size; the caption label holds " +
                              std::to_string(CAPTION_MAX_WIDTH));
    }

    fs::path _assetsDir;
    TextFonts _fonts;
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
        dir = DefaultAssetsDir(ExecutableDir());
    }
    return Checker(dir).Run();
}

}  // namespace pn
