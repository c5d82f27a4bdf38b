// Reading, cutting and keeping the stage list's thumbnails.
#include "app/scenes/stage/StageThumbnails.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>
#include <vector>

#include "drawing/StageJudgement.h"
#include "platform/render/SvgSize.h"
#include "services/RemoteConfigDataStore.h"

namespace pn {
namespace {

// The four numbers of a viewBox value; nullopt unless there are exactly four and the box has a size.
std::optional<Rect> ViewBox(const std::string& value) {
    // Commas become spaces, so "0,0,100,50" and "0 0 100 50" read alike.
    std::istringstream in(std::regex_replace(value, std::regex(","), " "));
    Rect box;
    std::string rest;
    // The last read succeeds only when something follows the fourth number, so "0 0 10 10 5" is
    // refused.
    if (!(in >> box.x >> box.y >> box.width >> box.height) || (in >> rest)) return std::nullopt;
    if (!(box.width > 0) || !(box.height > 0)) return std::nullopt;
    return box;
}

// Six significant digits without trailing zeros: 256.0 becomes "256" and 12.5 stays "12.5".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// Rewrites only the root's opening tag; the drawing is copied unchanged and the new viewBox does
// the cutting. A root of 400 by 200 without a viewBox gets width and height 200 and viewBox "100 0
// 200 200".
std::optional<std::string> SquareMiddleOfSvg(std::string_view svgText) {
    const std::optional<Vec2> size = DeclaredSvgSize(svgText);
    if (!size) return std::nullopt;
    const size_t open = svgText.find("<svg");
    const size_t close = svgText.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    // The attributes between "<svg" (four characters) and the closing bracket.
    std::string root(svgText.substr(open + 4, close - open - 4));

    // Without a viewBox, drawing units equal the declared size. A viewBox that is present but
    // unreadable ends in nullopt instead of falling back to this.
    Rect box{0, 0, size->x, size->y};
    static const std::regex kViewBox(R"re(\sviewBox\s*=\s*(?:"([^"]*)"|'([^']*)'))re");
    if (std::smatch found; std::regex_search(root, found, kViewBox)) {
        const std::optional<Rect> declared = ViewBox(found[1].matched ? found[1].str() : found[2].str());
        if (!declared) return std::nullopt;
        box = *declared;
    }
    const float side = std::min(box.width, box.height);
    const Rect square{box.x + (box.width - side) / 2, box.y + (box.height - side) / 2, side, side};
    // Output size comes from the declared size, the square from viewBox units, and the two may
    // differ: 400 by 200 with viewBox "0 0 40 20" gives 200 pixels showing "10 0 20 20".
    const float pixels = std::min(size->x, size->y);

    // The old attributes must go, since XML forbids the same attribute twice in a tag. The leading
    // whitespace in the pattern leaves names such as stroke-width alone.
    static const std::regex kSizing(R"re(\s(?:width|height|viewBox)\s*=\s*(?:"[^"]*"|'[^']*'))re");
    root = std::regex_replace(root, kSizing, "");
    std::string text(svgText.substr(0, open));
    text += "<svg width=\"" + Number(pixels) + "\" height=\"" + Number(pixels) + "\" viewBox=\"" +
            Number(square.x) + " " + Number(square.y) + " " + Number(side) + " " + Number(side) + "\"";
    text += root;
    text += svgText.substr(close);
    return text;
}

// A capacity of zero is raised to one, so the newest entry stays kept.
StageThumbnails::StageThumbnails(const StageCatalog& stages, ContentFileRule rule, size_t kept)
    : _stages(stages), _rule(std::move(rule)), _capacity(std::max<size_t>(kept, 1)) {}

PictureRef StageThumbnails::ForListIndex(int listIndex) {
    const RemoteConfigDataStore* remote = RemoteConfigDataStore::Instance();
    // Read at each call, so a changed stage order applies from the next request on. Without the
    // remote store the built-in order is used.
    const std::vector<int> order =
        remote ? remote->StageIdList.Value : RemoteConfigDataStore::DefaultStageIdList();
    const int32_t id =
        StageIdAtLevel(listIndex + 1, std::vector<int32_t>(order.begin(), order.end()), _stages);
    const ImageSetModel* stage = _stages.Find(id);
    return stage ? ForFile(stage->SpriteAfter) : nullptr;
}

PictureRef StageThumbnails::ForFile(const std::filesystem::path& file) {
    const auto found =
        std::find_if(_kept.begin(), _kept.end(), [&](const Kept& kept) { return kept.file == file; });
    if (found != _kept.end()) {
        // Relinks the entry at the front without copying it, so the iterator is still valid for
        // the return below.
        _kept.splice(_kept.begin(), _kept, found);
        return found->thumbnail;
    }
    ++_filesRead;
    PictureRef picture = Picture::Load(file, _rule);
    if (picture && picture->IsVector())
        if (std::optional<std::string> square = SquareMiddleOfSvg(picture->Bytes()))
            picture = Picture::FromSvg(std::move(*square), file.string() + " (thumbnail)");
    // A failed load is kept as null too, so an unreadable file is not read again until its entry
    // drops off the end.
    _kept.push_front({file, picture});
    if (_kept.size() > _capacity) _kept.pop_back();
    return picture;
}

}  // namespace pn
