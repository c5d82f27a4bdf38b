// Synthetic strokes for the content check.
#include "drawing/content/StageProof.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "drawing/StrokeMeter.h"
#include "platform/engine/RectTransform.h"

namespace pn {
namespace {

float PolylineLength(const std::vector<Vec2>& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Vec2::Distance(line[i - 1], line[i]);
    return length;
}

std::string Fixed(float value, int decimals = 1) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

std::string RangeFailure(const char* what, float value, const RangeFloat& range) {
    if (range.IsInner(value)) return {};
    return std::string(what) + " " + Fixed(value) + " outside " + Fixed(range.Min) + ".." + Fixed(range.Max);
}

std::vector<Vec2> Reversed(std::vector<Vec2> line) {
    return {line.rbegin(), line.rend()};
}

std::vector<Vec2> Mapped(const std::vector<Vec2>& line, const std::function<Vec2(Vec2)>& map) {
    std::vector<Vec2> out;
    out.reserve(line.size());
    for (Vec2 p : line) out.push_back(map(p));
    return out;
}

// Dense copy of LINE with the unit normal at each point, for sideways offsets.
struct DenseLine {
    std::vector<Vec2> points;
    std::vector<Vec2> normals;
};

DenseLine Densify(const std::vector<Vec2>& line, float step) {
    DenseLine dense;
    const float length = PolylineLength(line);
    const int count = std::max(2, static_cast<int>(std::ceil(length / step)) + 1);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vec2 p = PointAlongPolyline(line, t);
        const Vec2 ahead = PointAlongPolyline(line, std::min(1.0f, t + 0.01f));
        const Vec2 behind = PointAlongPolyline(line, std::max(0.0f, t - 0.01f));
        const Vec2 tangent = ahead - behind;
        const float l = tangent.Length();
        dense.points.push_back(p);
        dense.normals.push_back(l > 0 ? Vec2{-tangent.y / l, tangent.x / l} : Vec2{0, 0});
    }
    return dense;
}

std::vector<Vec2> Offset(const DenseLine& dense, const std::function<float(float)>& amountAt) {
    std::vector<Vec2> out;
    const size_t n = dense.points.size();
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        out.push_back(dense.points[i] + dense.normals[i] * amountAt(t));
    }
    return out;
}

// The part of LINE between fractions FROM and TO of its length.
std::vector<Vec2> Portion(const std::vector<Vec2>& line, float from, float to) {
    std::vector<Vec2> out;
    for (int i = 0; i <= 40; ++i) out.push_back(PointAlongPolyline(line, from + (to - from) * i / 40.0f));
    return out;
}

bool OnCanvas(const std::vector<Vec2>& line) {
    return std::all_of(line.begin(), line.end(), [](Vec2 p) {
        return p.x >= 0 && p.x <= kCanvasSize.x && p.y >= 0 && p.y <= kCanvasSize.y;
    });
}

}  // namespace

Vec2 PointAlongPolyline(const std::vector<Vec2>& line, float t) {
    if (line.empty()) return {};
    const float total = PolylineLength(line);
    if (total <= 0 || t <= 0) return line.front();
    float remaining = std::min(t, 1.0f) * total;
    for (size_t i = 1; i < line.size(); ++i) {
        const float segment = Vec2::Distance(line[i - 1], line[i]);
        if (remaining <= segment && segment > 0) return Vec2::Lerp(line[i - 1], line[i], remaining / segment);
        remaining -= segment;
    }
    return line.back();
}

SyntheticStroke StrokeAlong(const std::vector<Vec2>& line, int dragCount) {
    SyntheticStroke stroke;
    stroke.press = PointAlongPolyline(line, 0);
    for (int k = 1; k <= dragCount; ++k)
        stroke.drags.push_back(
            PointAlongPolyline(line, static_cast<float>(k) / static_cast<float>(dragCount)));
    stroke.release = PointAlongPolyline(line, 1);
    return stroke;
}

DrawResult MeasureStroke(const ImageSetModel& stage, const SyntheticStroke& stroke) {
    StrokeMeter meter;
    meter.Enter();
    meter.Press(stroke.press, stage.IsOverAnswerArea(stroke.press));
    for (Vec2 p : stroke.drags) meter.Drag(p, stage.IsOverAnswerArea(p));
    meter.Release({stroke.release.x, stroke.release.y, meter.SelfZ()},
                  stage.IsOverAnswerArea(stroke.release));
    return meter.Result();
}

std::string JudgementFailure(const ImageSetModel& stage, const DrawResult& result, float correctRateBorder) {
    if (IsSuccess(stage, result, correctRateBorder)) return {};
    if (!(result.CorrectRate() >= correctRateBorder))
        return "CorrectRate " + Fixed(result.CorrectRate(), 2) + " below " + Fixed(correctRateBorder, 2);
    for (const std::string& why : {RangeFailure("Distance", result.Distance, stage.DistanceRange),
                                   RangeFailure("RectWidth", result.RectWidth, stage.WidthRange),
                                   RangeFailure("RectHeight", result.RectHeight, stage.HeightRange)})
        if (!why.empty()) return why;
    return "judged a failure";
}

std::vector<std::string> ProveStage(const ImageSetModel& stage, float correctRateBorder) {
    std::vector<std::string> problems;
    const std::vector<Vec2>& answer = stage.AnswerLine;
    const float length = PolylineLength(answer);
    if (length < 60) {
        problems.push_back("the answer line is only " + Fixed(length) +
                           " long; one stroke needs at least 60");
        return problems;
    }
    const auto dense = [&](const std::vector<Vec2>& line) {
        return StrokeAlong(line, std::max(2, static_cast<int>(PolylineLength(line) / 2)));
    };
    const auto mustSucceed = [&](const std::string& name, const SyntheticStroke& stroke) {
        const std::string why = JudgementFailure(stage, MeasureStroke(stage, stroke), correctRateBorder);
        if (!why.empty()) problems.push_back(name + " fails (" + why + "), but must succeed");
    };
    const auto mustFail = [&](const std::string& name, const SyntheticStroke& stroke) {
        if (IsSuccess(stage, MeasureStroke(stage, stroke), correctRateBorder))
            problems.push_back(name + " succeeds, but must fail");
    };

    const DenseLine denseAnswer = Densify(answer, 2);
    mustSucceed("the answer line drawn at 60 frames a second over 0.5 s", StrokeAlong(answer, 30));
    mustSucceed("the answer line drawn densely", dense(answer));
    mustSucceed("the answer line drawn backwards", StrokeAlong(Reversed(answer), 30));
    mustSucceed("the answer line drawn with a wobble",
                dense(Offset(denseAnswer, [](float t) { return 12.0f * std::sin(t * 6.0f * 3.14159265f); })));
    mustSucceed("the answer line drawn 20 units to one side",
                dense(Offset(denseAnswer, [](float) { return 20.0f; })));
    mustSucceed("the answer line drawn 20 units to the other side",
                dense(Offset(denseAnswer, [](float) { return -20.0f; })));

    mustFail("a tap at the start of the answer line", SyntheticStroke{{}, answer.front(), answer.front()});
    mustFail("a dab over the middle third of the answer line", dense(Portion(answer, 0.33f, 0.66f)));
    // Three legs: along the line, back, and along again.
    std::vector<Vec2> scribble = answer;
    const std::vector<Vec2> back = Reversed(answer);
    scribble.insert(scribble.end(), back.begin() + 1, back.end());
    scribble.insert(scribble.end(), answer.begin() + 1, answer.end());
    mustFail("a scribble up and down the answer line", dense(scribble));
    int shiftsTried = 0;
    for (Vec2 shift : {Vec2{300, 0}, Vec2{-300, 0}, Vec2{0, 300}, Vec2{0, -300}}) {
        const std::vector<Vec2> moved = Mapped(answer, [shift](Vec2 p) { return p + shift; });
        if (!OnCanvas(moved)) continue;
        ++shiftsTried;
        mustFail("the answer line moved by (" + Fixed(shift.x, 0) + ", " + Fixed(shift.y, 0) + ")",
                 dense(moved));
    }
    if (shiftsTried < 2) problems.push_back("the answer line is too near the canvas edges to test a miss");
    return problems;
}

}  // namespace pn
