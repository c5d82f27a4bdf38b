// Stage file reader: a strict schema, so a typo in a key or a number out of place is
// reported by name instead of silently changing the stage.
#include "drawing/content/ContentPack.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/engine/RectTransform.h"

namespace pn {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Thrown inside the reader only; LoadStageFile turns it into the error line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ContentError(where.empty() ? what : "'" + where + "' " + what);
}

std::string Join(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

std::string Index(const std::string& parent, size_t i) {
    return parent + "[" + std::to_string(i) + "]";
}

const json& Member(const json& object, const std::string& where, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) Fail(Join(where, key), "is missing");
    return *it;
}

const json* OptionalMember(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void ExpectObject(const json& value, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!value.is_object()) Fail(where, "must be an object");
    for (const auto& item : value.items()) {
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return key == k; }))
            Fail(Join(where, key), "is not a known key");
    }
}

float Number(const json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "must be a number");
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e7) Fail(where, "must be a finite number of canvas size");
    return static_cast<float>(d);
}

// A picture-coordinate point [x, y] on the canvas, returned in world units.
Vec2 CanvasPoint(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2) Fail(where, "must be a point [x, y]");
    const float x = Number(value[0], Index(where, 0));
    const float y = Number(value[1], Index(where, 1));
    if (x < 0 || x > kCanvasSize.x || y < 0 || y > kCanvasSize.y)
        Fail(where, "lies outside the 1080 x 1920 canvas");
    return {x, kCanvasSize.y - y};
}

std::vector<Vec2> PointList(const json& value, const std::string& where, size_t minimum) {
    if (!value.is_array()) Fail(where, "must be a list of points");
    if (value.size() < minimum) Fail(where, "needs at least " + std::to_string(minimum) + " points");
    std::vector<Vec2> points;
    for (size_t i = 0; i < value.size(); ++i) points.push_back(CanvasPoint(value[i], Index(where, i)));
    return points;
}

std::string Text(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "must be a text");
    std::string text = value.get<std::string>();
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        Fail(where, "must not be empty");
    return text;
}

bool IsInside(const fs::path& path, const fs::path& root) {
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

// "" when FILE is a regular file no larger than LIMIT whose real place (links followed) is
// inside PACKROOT; otherwise what is wrong with it. A link out of the pack could make a
// stage read any file of the machine, and a FIFO or device would block the reader.
std::string CheckContentFile(const fs::path& file, const fs::path& packRoot, uintmax_t limit) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) return "does not exist";
    if (!fs::is_regular_file(status)) return "is not a regular file";
    const fs::path real = fs::canonical(file, ec);
    const fs::path root = fs::canonical(packRoot.empty() ? fs::path(".") : packRoot, ec);
    if (ec || !IsInside(real, root)) return "leads outside the content pack";
    const uintmax_t size = fs::file_size(real, ec);
    if (ec) return "cannot be read (" + ec.message() + ")";
    if (size > limit) return "is larger than " + std::to_string(limit >> 20) + " MiB";
    return {};
}

// A file beside the stage file; paths may not leave the stage's folder.
fs::path StageAsset(const json& value, const std::string& where, const fs::path& stageDir,
                    const fs::path& packRoot) {
    const std::string name = Text(value, where);
    const fs::path relative(name);
    if (relative.is_absolute() || relative.has_root_name())
        Fail(where, "must be a path relative to the stage folder");
    for (const auto& part : relative)
        if (part == "..") Fail(where, "must stay inside the stage folder");
    const fs::path full = stageDir / relative;
    const std::string problem = CheckContentFile(full, packRoot, MAX_PICTURE_BYTES);
    if (problem == "does not exist") Fail(where, "names a file that does not exist: " + name);
    if (!problem.empty()) Fail(where, "names " + name + ", which " + problem);
    return full;
}

Caption ReadCaption(const json& value, const std::string& where) {
    ExpectObject(value, where, {"en", "ja"});
    return {Text(Member(value, where, "en"), Join(where, "en")),
            Text(Member(value, where, "ja"), Join(where, "ja"))};
}

RangeFloat ReadRange(const json& value, const std::string& where) {
    ExpectObject(value, where, {"min", "max"});
    RangeFloat range;
    range.Min = Number(Member(value, where, "min"), Join(where, "min"));
    range.Max = Number(Member(value, where, "max"), Join(where, "max"));
    if (range.Min < 0) Fail(Join(where, "min"), "must not be negative");
    if (range.Min > range.Max) Fail(where, "has min above max, so no stroke could pass");
    return range;
}

GifAnimation ReadAnimation(const json& value, const std::string& where, const fs::path& stageDir,
                           const fs::path& packRoot) {
    ExpectObject(value, where, {"frames", "frameSeconds"});
    const json& frames = Member(value, where, "frames");
    const std::string framesWhere = Join(where, "frames");
    if (!frames.is_array() || frames.empty()) Fail(framesWhere, "must be a non-empty list of pictures");
    GifAnimation animation;
    for (size_t i = 0; i < frames.size(); ++i)
        animation.Frames.push_back(StageAsset(frames[i], Index(framesWhere, i), stageDir, packRoot));
    animation.FrameSeconds = Number(Member(value, where, "frameSeconds"), Join(where, "frameSeconds"));
    if (animation.FrameSeconds < 0.02f || animation.FrameSeconds > 10.0f)
        Fail(Join(where, "frameSeconds"), "must lie between 0.02 and 10");
    return animation;
}

ImageSetModel ReadStage(const json& root, const fs::path& stageDir, const fs::path& packRoot) {
    ExpectObject(root, "",
                 {"id", "pictures", "caption", "correctArea", "answerLine", "fingerGuide", "ranges",
                  "animationBefore", "animationAfter"});
    ImageSetModel model;

    const json& id = Member(root, "", "id");
    if (!id.is_number_integer() || id.get<long long>() < 1 ||
        id.get<long long>() > std::numeric_limits<int32_t>::max())
        Fail("id", "must be a whole number from 1 up");
    model.Id = static_cast<int32_t>(id.get<long long>());

    const json& pictures = Member(root, "", "pictures");
    ExpectObject(pictures, "pictures", {"before", "after"});
    model.SpriteBefore =
        StageAsset(Member(pictures, "pictures", "before"), "pictures.before", stageDir, packRoot);
    model.SpriteAfter =
        StageAsset(Member(pictures, "pictures", "after"), "pictures.after", stageDir, packRoot);

    const json& caption = Member(root, "", "caption");
    ExpectObject(caption, "caption", {"before", "after"});
    model.TelopBefore = ReadCaption(Member(caption, "caption", "before"), "caption.before");
    model.TelopAfter = ReadCaption(Member(caption, "caption", "after"), "caption.after");

    const json& area = Member(root, "", "correctArea");
    if (!area.is_array() || area.empty()) Fail("correctArea", "must be a non-empty list of polygons");
    for (size_t i = 0; i < area.size(); ++i)
        model.AnswerArea.push_back(PointList(area[i], Index("correctArea", i), 3));

    model.AnswerLine = PointList(Member(root, "", "answerLine"), "answerLine", 2);

    if (const json* guide = OptionalMember(root, "fingerGuide")) {
        ExpectObject(*guide, "fingerGuide", {"pivot", "radius"});
        FingerGuide nav;
        nav.Pivot = CanvasPoint(Member(*guide, "fingerGuide", "pivot"), "fingerGuide.pivot");
        nav.Radius = Number(Member(*guide, "fingerGuide", "radius"), "fingerGuide.radius");
        if (nav.Radius <= 0) Fail("fingerGuide.radius", "must be above 0");
        model.Nav = nav;
    }

    const json& ranges = Member(root, "", "ranges");
    ExpectObject(ranges, "ranges", {"distance", "width", "height"});
    model.DistanceRange = ReadRange(Member(ranges, "ranges", "distance"), "ranges.distance");
    model.WidthRange = ReadRange(Member(ranges, "ranges", "width"), "ranges.width");
    model.HeightRange = ReadRange(Member(ranges, "ranges", "height"), "ranges.height");

    if (const json* before = OptionalMember(root, "animationBefore"))
        model.GifAnimationBefore = ReadAnimation(*before, "animationBefore", stageDir, packRoot);
    if (const json* after = OptionalMember(root, "animationAfter"))
        model.GifAnimationAfter = ReadAnimation(*after, "animationAfter", stageDir, packRoot);
    return model;
}

}  // namespace

StageLoad LoadStageFile(const fs::path& file, const fs::path& packRoot) {
    StageLoad load;
    const std::string name = file.string();
    // stages/<folder>/stage.json: the pack is two levels up.
    const fs::path root = packRoot.empty() ? file.parent_path().parent_path().parent_path() : packRoot;
    if (const std::string problem = CheckContentFile(file, root, MAX_STAGE_FILE_BYTES); !problem.empty()) {
        load.error = name + (problem == "does not exist" ? ": cannot be read" : ": " + problem);
        return load;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        load.error = name + ": cannot be read";
        return load;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Every failure of the JSON library, a number out of range as much as a syntax error,
    // becomes this file's error line.
    json parsed;
    try {
        parsed = json::parse(text.str());
    } catch (const json::exception& e) {
        load.error = name + ": not valid JSON (" + e.what() + ")";
        return load;
    }
    try {
        load.model = ReadStage(parsed, file.parent_path(), root);
        load.model->SourceFile = file;
    } catch (const std::exception& e) {  // ContentError, or a value of an unexpected kind
        load.model.reset();
        load.error = name + ": " + e.what();
    }
    return load;
}

ContentPackLoad LoadContentPack(const fs::path& assetsDir) {
    ContentPackLoad pack;
    const fs::path stagesDir = assetsDir / "stages";
    std::error_code ec;
    if (!fs::is_directory(stagesDir, ec)) {
        pack.error = stagesDir.string() + ": no stage folder";
        return pack;
    }
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(stagesDir, ec))
        if (entry.is_directory(ec)) folders.push_back(entry.path());
    if (ec) {
        pack.error = stagesDir.string() + ": cannot be listed (" + ec.message() + ")";
        return pack;
    }
    std::sort(folders.begin(), folders.end());

    std::vector<ImageSetModel> models;
    std::map<int32_t, fs::path> fileById;
    for (const fs::path& folder : folders) {
        const fs::path file = folder / STAGE_FILE_NAME;
        if (!fs::exists(fs::symlink_status(file, ec))) {
            pack.error = folder.string() + ": has no " + STAGE_FILE_NAME;
            return pack;
        }
        StageLoad load = LoadStageFile(file, assetsDir);
        if (!load.model) {
            pack.error = load.error;
            return pack;
        }
        const auto [it, added] = fileById.emplace(load.model->Id, file);
        if (!added) {
            pack.error = file.string() + ": id " + std::to_string(load.model->Id) + " is already used by " +
                         it->second.string();
            return pack;
        }
        models.push_back(std::move(*load.model));
    }
    if (models.empty()) {
        pack.error = stagesDir.string() + ": holds no stage";
        return pack;
    }
    std::sort(models.begin(), models.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    pack.stages = StageCatalog(std::move(models));
    return pack;
}

fs::path DefaultAssetsDir(const fs::path& executableDir) {
    std::error_code ec;
    if (const char* override = std::getenv("PALETTENEST_ASSETS"); override && *override) return override;
#ifdef PN_SOURCE_DIR
    const fs::path source = fs::path(PN_SOURCE_DIR) / "assets";
    if (fs::is_directory(source, ec)) return source;
#endif
    return (executableDir.empty() ? fs::current_path(ec) : executableDir) / "assets";
}

}  // namespace pn
