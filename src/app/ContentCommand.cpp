// The content check: loads the pack as the game does, proves each stage's strokes through
// the real measurement and judgement, rasterises every picture the way the game will (the
// finished one must change along the answer line), lays every caption out as the game does,
// keeps any two stages from asking for the same stroke, draws every room and pen picture, and
// decodes every sound the game plays.
// Each problem is one line naming the stage or the piece.
#include "app/ContentCommand.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "drawing/content/ContentPack.h"
#include "drawing/content/PackProof.h"
#include "drawing/content/PictureGap.h"
#include "drawing/content/StageProof.h"
#include "economy/content/RoomContent.h"
#include "foundation/GameSound.h"
#include "platform/ContentFile.h"
#include "platform/DataDir.h"
#include "platform/audio/Audio.h"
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

// Share of a coarse grid of pixels that differ between two same-sized pictures.
double DifferingShare(const RgbaImage& a, const RgbaImage& b) {
    int differing = 0, total = 0;
    for (int y = 0; y < a.height; y += 4)
        for (int x = 0; x < a.width; x += 4, ++total)
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) ++differing;
    return total ? static_cast<double>(differing) / total : 0;
}

// Whether two same-sized pictures differ at a world point (y up); off the picture they do not.
bool DifferAt(const RgbaImage& a, const RgbaImage& b, Vec2 world) {
    const int x = static_cast<int>(world.x), y = static_cast<int>(static_cast<float>(a.height) - world.y);
    return x >= 0 && x < a.width && y >= 0 && y < a.height && a.PixelAt(x, y) != b.PixelAt(x, y);
}

double OpaqueShare(const RgbaImage& image) {
    int opaque = 0, total = 0;
    for (int y = 0; y < image.height; y += 8)
        for (int x = 0; x < image.width; x += 8, ++total)
            if ((image.PixelAt(x, y) & 0xff) != 0) ++opaque;
    return total ? static_cast<double>(opaque) / total : 0;
}

bool IsValidUtf8(const std::string& text) {
    bool valid = true;
    for (size_t at = 0; at < text.size();) NextCodePoint(text, at, &valid);
    return valid;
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
        for (const ImageSetModel& stage : pack.stages.Models()) CheckStage(stage);
        for (const std::string& problem : CoincidingAnswerLines(pack.stages.Models())) {
            ++_problems;
            std::fprintf(stderr, "content check: %s\n", problem.c_str());
        }
        CheckRoom(room.room);
        for (const fs::path& file : skins.pictureFiles) CheckSkinPicture(file);
        CheckSounds();
        if (_problems > 0) {
            std::fprintf(stderr, "content check: %d problem(s) in %zu stages, the room and %zu pen skins\n",
                         _problems, pack.stages.Size(), skins.skins.size());
            return 1;
        }
        std::printf("content check: %zu stages, %zu room items and %zu pen skins pass\n", pack.stages.Size(),
                    room.room.Items.size(), skins.skins.size());
        return 0;
    }

private:
    void Report(const ImageSetModel& stage, const std::string& what) {
        ++_problems;
        std::fprintf(stderr, "content check: stage %d (%s): %s\n", stage.Id,
                     stage.SourceFile.string().c_str(), what.c_str());
    }

    void CheckStage(const ImageSetModel& stage) {
        for (const std::string& problem : ProveStage(stage)) Report(stage, problem);

        const auto before = CheckPicture(stage, stage.SpriteBefore, true);
        const auto after = CheckPicture(stage, stage.SpriteAfter, true);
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

        CheckCaption(stage, "before caption (en)", stage.TelopBefore.En);
        CheckCaption(stage, "before caption (ja)", stage.TelopBefore.Ja);
        CheckCaption(stage, "after caption (en)", stage.TelopAfter.En);
        CheckCaption(stage, "after caption (ja)", stage.TelopAfter.Ja);
    }

    // Stage pictures cover the canvas; overlay frames may be mostly transparent.
    std::optional<RgbaImage> CheckPicture(const ImageSetModel& stage, const fs::path& file,
                                          bool coversCanvas) {
        const std::string name = file.filename().string();
        std::string why;
        const PictureRef picture = ReadPicture(file, _assetsDir, why);
        if (!picture) {
            Report(stage, name + " " + why);
            return std::nullopt;
        }
        const Vec2 size = picture->NaturalSize();
        const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
        if (width <= 0 || height <= 0) {
            Report(stage, name + " cannot be decoded");
            return std::nullopt;
        }
        if (width != CANVAS_WIDTH || height != CANVAS_HEIGHT) {
            Report(stage, name + " is " + std::to_string(width) + " x " + std::to_string(height) +
                              ", not the 1080 x 1920 canvas");
            return std::nullopt;
        }
        // At scale 1 the game rasterises a full-canvas picture at exactly this size.
        auto image = RasterisePicture(*picture, width, height, why);
        if (!image) {
            Report(stage, name + " " + why);
            return std::nullopt;
        }
        const double opaque = OpaqueShare(*image);
        if (coversCanvas ? opaque < 0.99 : opaque == 0)
            Report(stage, name + (coversCanvas ? " does not cover the canvas" : " draws nothing"));
        return image;
    }

    // The empty room covers the canvas; each piece is drawn in a box of its rectangle's shape.
    void CheckRoom(const RoomCatalog& room) {
        if (room.Empty()) return;
        const std::string backgroundName = room.Background.filename().string();
        std::string why;
        if (const auto background = RasteriseFile(room.Background, why); !background) {
            ReportRoom(backgroundName + " " + why);
        } else if (background->width != CANVAS_WIDTH || background->height != CANVAS_HEIGHT ||
                   OpaqueShare(*background) < 0.99) {
            ReportRoom(backgroundName + " does not cover the 1080 x 1920 canvas");
        }
        std::vector<const RoomPiece*> pieces;
        for (const RoomItemModel& item : room.Items) pieces.push_back(&item);
        for (const RoomDecorationModel& decoration : room.Decorations) pieces.push_back(&decoration);
        for (const RoomPiece* piece : pieces) {
            const std::string name = piece->Name + " (" + piece->Picture.filename().string() + ")";
            const auto image = RasteriseFile(piece->Picture, why);
            if (!image) {
                ReportRoom(name + " " + why);
                continue;
            }
            const float aspect = static_cast<float>(image->width) / static_cast<float>(image->height);
            if (std::abs(aspect - piece->Size.x / piece->Size.y) > 0.02f * aspect)
                ReportRoom(name + " is " + std::to_string(image->width) + " x " +
                           std::to_string(image->height) + ", not the shape of its rectangle");
            if (OpaqueShare(*image) == 0) ReportRoom(name + " draws nothing");
        }
    }

    // FILE at its own size, as the game's rasteriser draws it.
    std::optional<RgbaImage> RasteriseFile(const fs::path& file, std::string& why) const {
        const PictureRef picture = ReadPicture(file, _assetsDir, why);
        if (!picture) return std::nullopt;
        const Vec2 size = picture->NaturalSize();
        if (size.x <= 0 || size.y <= 0) {
            why = "cannot be decoded";
            return std::nullopt;
        }
        return RasterisePicture(*picture, static_cast<int>(size.x), static_cast<int>(size.y), why);
    }

    void ReportRoom(const std::string& what) {
        ++_problems;
        std::fprintf(stderr, "content check: room: %s\n", what.c_str());
    }

    // A skin picture loads the way the game rasterises it and draws something.
    void CheckSkinPicture(const fs::path& file) {
        std::string why;
        const auto image = RasteriseFile(file, why);
        if (image && OpaqueShare(*image) == 0) why = "draws nothing";
        if (why.empty()) return;
        ++_problems;
        std::fprintf(stderr, "content check: pen skin picture %s %s\n", file.string().c_str(), why.c_str());
    }

    // Every sound the game plays, read and decoded as the game does. A pack without a sound
    // folder is a silent one; a folder that lacks one of the sounds is not.
    void CheckSounds() {
        const fs::path folder = _assetsDir / "sounds";
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(folder, ec))) return;
        auto check = [&](const std::string& name, bool music) {
            const fs::path file = folder / (name + ".wav");
            const std::string why = Audio::CheckSound(file, _assetsDir, music);
            if (why.empty()) return;
            ++_problems;
            std::fprintf(stderr, "content check: sound %s %s\n", file.string().c_str(), why.c_str());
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
