// Stage file reader: a strict schema, so a typo in a key or a number out of place is
// reported by name instead of silently changing the stage.
#include "drawing/content/ContentPack.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

#include "foundation/StrictJson.h"

namespace pn {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

using namespace strict_json;

// The minimum is set by the shape: 3 points for a polygon of the correct area, 2 for the answer
// line. The index goes into the error path, so a bad point is named by its place in the list.
std::vector<Vec2> PointList(const json& value, const std::string& where, size_t minimum) {
    if (!value.is_array()) Fail(where, "must be a list of points");
    if (value.size() < minimum) Fail(where, "needs at least " + std::to_string(minimum) + " points");
    std::vector<Vec2> points;
    for (size_t i = 0; i < value.size(); ++i) points.push_back(CanvasPoint(value[i], Index(where, i)));
    return points;
}

// A file beside the stage file; paths may not leave the stage's folder nor, links followed,
// the pack.
fs::path StageAsset(const json& value, const std::string& where, const fs::path& stageDir,
                    const fs::path& packRoot) {
    return AssetFile(value, where, stageDir, "stage folder", FileRule{packRoot, MAX_PICTURE_BYTES});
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
    // Checking min alone is enough to keep both ends from being negative, because the next check
    // holds max at or above it. Equal ends are accepted.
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
    // Both limits are themselves accepted; the shortest frame time amounts to 50 frames a second.
    if (animation.FrameSeconds < 0.02f || animation.FrameSeconds > 10.0f)
        Fail(Join(where, "frameSeconds"), "must lie between 0.02 and 10");
    return animation;
}

// Reads the members in a fixed order and gives up at the first failure, which leaves by exception,
// so a file with several mistakes reports one at a time and a half-filled model never reaches the
// caller. A new key has to be added to the list of expected names here as well as read below.
ImageSetModel ReadStage(const json& root, const fs::path& stageDir, const fs::path& packRoot) {
    ExpectObject(root, "",
                 {"id", "pictures", "caption", "correctArea", "answerLine", "fingerGuide", "ranges",
                  "animationBefore", "animationAfter"});
    ImageSetModel model;

    const json& id = Member(root, "", "id");
    // A number written as 3.0 is refused, since the JSON library keeps it as a floating-point
    // value. The limits are tested in 64 bits before the cast, so 2147483648 is reported instead
    // of wrapping to a negative id. An unsigned value too large even for that, such as
    // 18446744073709551615, turns into -1 and fails the lower limit.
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

    // Without this key the model's Nav stays as constructed; once the key is present, both pivot
    // and radius are read and checked like the required members.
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

// Hands back either a model or an error line that starts with the file's name. The work goes in
// three steps, each ending the load on failure: reading the bytes within the size limit, parsing
// them as JSON, then checking them against the stage schema.
StageLoad LoadStageFile(const fs::path& file, const fs::path& packRoot) {
    StageLoad load;
    const std::string name = file.string();
    // stages/<folder>/stage.json: the pack is two levels up.
    const fs::path root = packRoot.empty() ? file.parent_path().parent_path().parent_path() : packRoot;
    const ContentFileRead text = ReadContentFile(file, FileRule{root, MAX_STAGE_FILE_BYTES});
    if (!text.Ok()) {
        // The comparison depends on the exact wording ReadContentFile uses for an absent file, so
        // the two texts must change together.
        load.error = name + (text.error == "does not exist" ? ": cannot be read" : ": " + text.error);
        return load;
    }
    // Every failure of the JSON library, a number out of range as much as a syntax error,
    // becomes this file's error line.
    json parsed;
    // Parsing has its own try block so that broken syntax is worded differently from valid JSON
    // that breaks the schema.
    try {
        parsed = json::parse(text.bytes);
    } catch (const json::exception& e) {
        load.error = name + ": not valid JSON (" + e.what() + ")";
        return load;
    }
    try {
        load.model = ReadStage(parsed, file.parent_path(), root);
        load.model->SourceFile = file;
    } catch (const std::exception& e) {  // ContentError, or a value of an unexpected kind
        // Clears a model that was already stored when a later step threw, such as copying the
        // path, so that error and model are never both set.
        load.model.reset();
        load.error = name + ": " + e.what();
    }
    return load;
}

// Loads all stages or none: the first failure returns with the error set and the catalog still
// unfilled, because pack.stages is assigned only at the very end. Only folders directly under
// stages are looked at, and loose files there are ignored.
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
    // Directory listing order is unspecified, so sorting by path makes the same broken pack report
    // the same error on every machine.
    std::sort(folders.begin(), folders.end());

    std::vector<ImageSetModel> models;
    std::map<int32_t, fs::path> fileById;
    for (const fs::path& folder : folders) {
        const fs::path file = folder / STAGE_FILE_NAME;
        // The link itself is examined, not its target, so a stage file that is a dangling link
        // counts as present and gets the reader's own error instead of being called absent.
        if (!fs::exists(fs::symlink_status(file, ec))) {
            pack.error = folder.string() + ": has no " + STAGE_FILE_NAME;
            return pack;
        }
        StageLoad load = LoadStageFile(file, assetsDir);
        if (!load.model) {
            pack.error = load.error;
            return pack;
        }
        // emplace leaves an existing entry alone, so on a duplicate the iterator still points to
        // the earlier file and the message can name both. If folders a and b both use id 7, b is
        // reported as clashing with a.
        const auto [it, added] = fileById.emplace(load.model->Id, file);
        if (!added) {
            pack.error = file.string() + ": id " + std::to_string(load.model->Id) + " is already used by " +
                         it->second.string();
            return pack;
        }
        // The model is moved out last, after its id has been used for the duplicate check.
        models.push_back(std::move(*load.model));
    }
    // Reached with no models only when the stages folder has no subfolders, since a folder without
    // a usable stage has already returned its own error.
    if (models.empty()) {
        pack.error = stagesDir.string() + ": holds no stage";
        return pack;
    }
    // Path order is textual and would put folder 10 before folder 2, so the list is sorted again
    // by numeric id. Ids are unique by now, so no ties can make the order vary.
    std::sort(models.begin(), models.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    pack.stages = StageCatalog(std::move(models));
    return pack;
}

}  // namespace pn
