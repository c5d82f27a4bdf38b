// One stage's content as the content pack describes it: the pictures before and after,
// the captions, the invisible correct area, the answer line, the finger guide, the
// animations and the three ranges a good stroke must meet. All positions and lengths are
// world units of the stage canvas (y up); the scene builds the stage's objects from this.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "drawing/RangeFloat.h"
#include "platform/engine/Math.h"

namespace pn {

struct Caption {
    std::string En;
    std::string Ja;

    const std::string& Text(bool japanese) const { return japanese ? Ja : En; }
};

// A finger that circles the pivot at this radius.
struct FingerGuide {
    Vec2 Pivot;
    float Radius = 0;
};

// Full-canvas overlay pictures shown in turn, looping.
struct GifAnimation {
    std::vector<std::filesystem::path> Frames;
    float FrameSeconds = 0;
};

using AreaPolygon = std::vector<Vec2>;

struct ImageSetModel {
    int32_t Id = 0;
    std::vector<AreaPolygon> AnswerArea;  // a stroke sample over any polygon counts as correct
    std::filesystem::path SpriteBefore;
    std::filesystem::path SpriteAfter;
    Caption TelopBefore;
    Caption TelopAfter;
    std::vector<Vec2> AnswerLine;  // the expected stroke, in drawing order
    std::optional<FingerGuide> Nav;
    RangeFloat DistanceRange;
    RangeFloat WidthRange;
    RangeFloat HeightRange;
    std::optional<GifAnimation> GifAnimationBefore;
    std::optional<GifAnimation> GifAnimationAfter;
    std::filesystem::path SourceFile;  // the stage file it was read from, for messages

    bool IsOverAnswerArea(Vec2 world) const;
};

}  // namespace pn
