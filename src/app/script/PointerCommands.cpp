// Script pointer commands. Coordinates are canvas units from the top-left, y down; each
// pointer event is followed by one frame, so it is delivered at that frame's start.
#include "app/script/PointerCommands.h"

#include <cmath>
#include <variant>

#include "platform/engine/Engine.h"
#include "platform/render/CanvasViewport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

constexpr double kDefaultStrokeSeconds = 0.5;
constexpr double kMaxStrokeSeconds = 600;

// Used by `down`, `move` and `up`, whose handlers call PointOf without checking again. Negative
// and fractional coordinates pass, as no canvas bounds are tested.
std::string ValidatePoint(const ScriptArgs& args) {
    if (auto problem = ExpectCount(args, 2); !problem.empty()) return problem;
    for (const std::string& word : args)
        if (!ParseNumber(word)) return "coordinates must be numbers, not " + word;
    return {};
}

// Reads the pair at AT and AT + 1. Both words must exist and have passed ParseNumber, since the
// results are dereferenced unchecked.
Vec2 PointOf(const ScriptArgs& args, size_t at) {
    return {static_cast<float>(*ParseNumber(args[at])), static_cast<float>(*ParseNumber(args[at + 1]))};
}

// The parsed form of a `stroke` command: at least two points in script coordinates, and the time
// to spread the moves over.
struct Stroke {
    std::vector<Vec2> points;
    double seconds = kDefaultStrokeSeconds;
};

// The points and duration of `stroke X1 Y1 X2 Y2 ... [over S]`, or a reason.
std::variant<Stroke, std::string> ParseStroke(const ScriptArgs& args) {
    Stroke stroke;
    size_t count = args.size();
    // The duration is looked for only in the last two words and then taken off the count. `0 0 10
    // 10 over 2` has six words, of which four remain as coordinates. An "over" anywhere else fails
    // as a coordinate that is not a number.
    if (count >= 2 && args[count - 2] == "over") {
        auto seconds = ParseNumber(args[count - 1]);
        if (!seconds || !(*seconds > 0) || *seconds > kMaxStrokeSeconds)
            return "over takes seconds above 0 and at most 600, not " + args[count - 1];
        stroke.seconds = *seconds;
        count -= 2;
    }
    if (count < 4 || count % 2 != 0)
        return std::string("stroke needs two or more points: X1 Y1 X2 Y2 ... [over S]");
    for (size_t i = 0; i < count; ++i)
        if (!ParseNumber(args[i])) return "coordinates must be numbers, not " + args[i];
    for (size_t i = 0; i < count; i += 2) stroke.points.push_back(PointOf(args, i));
    return stroke;
}

// The point at fraction T of the way along POINTS, by length.
Vec2 AlongPath(const std::vector<Vec2>& points, double t) {
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vec2::Distance(points[i - 1], points[i]);
    // Points that all coincide have no length to share out, so the path is just that one place.
    if (total <= 0) return points.back();
    // Walks the segments, using up the distance. For (0,0), (30,0), (30,10) the total is 40, so T
    // = 0.875 gives 35: the first segment takes 30, and the 5 left is half of the second, giving
    // (30,5).
    double remaining = t * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const double segment = Vec2::Distance(points[i - 1], points[i]);
        // The test for a positive length keeps a repeated point from causing a division of zero by
        // zero.
        if (remaining <= segment && segment > 0)
            return Vec2::Lerp(points[i - 1], points[i], static_cast<float>(remaining / segment));
        remaining -= segment;
    }
    // Reached when rounding leaves a little distance over after the last segment, near T = 1.
    return points.back();
}

// The reason given when a context has no display. Validators never see the context, so this comes
// up only when the command runs.
std::string NoDisplay(const std::string& command) {
    return command + " needs the headless display";
}

// Injects first and steps afterwards, so the frame that runs sees the event. It returns the empty
// success text, which lets handlers return its result as their own.
std::string Pointer(ScriptContext& c, PointerPhase phase, Vec2 topLeft) {
    c.display->InjectPointer(phase, topLeft);
    c.AdvanceFrames(1);
    return {};
}

// Puts back together a name that the parser split at whitespace. A run of spaces in the script
// therefore comes back as a single space.
std::string JoinWords(const ScriptArgs& args) {
    std::string joined;
    for (const std::string& word : args) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// The first active object named NAME, else the first active button whose label reads NAME.
GameObject* FindTapTarget(const Engine& engine, const std::string& name) {
    if (GameObject* object = engine.Find(name)) return object;
    for (GameObject* object : engine.Objects()) {
        if (object->IsDestroyRequested() || !object->ActiveInHierarchy()) continue;
        Button* button = object->GetComponent<Button>();
        if (!button || !button->Enabled()) continue;
        if (const Text* label = object->GetComponentInChildren<Text>(); label && label->text == name)
            return object;
    }
    return nullptr;
}

}  // namespace

void RegisterPointerScriptCommands(ScriptCommands& table) {
    struct Simple {
        const char* name;
        PointerPhase phase;
    };
    for (Simple simple : {Simple{"down", PointerPhase::Down}, Simple{"move", PointerPhase::Move},
                          Simple{"up", PointerPhase::Up}}) {
        const std::string name = simple.name;
        const PointerPhase phase = simple.phase;
        // Name and phase are captured by value because the handler lives on in the table after the
        // loop variables are gone.
        table.Add(name, {ValidatePoint, [name, phase](ScriptContext& c, const ScriptArgs& a) {
                             if (!c.display) return NoDisplay(name);
                             return Pointer(c, phase, PointOf(a, 0));
                         }});
    }
    table.Add("stroke",
              {[](const ScriptArgs& a) {
                   auto parsed = ParseStroke(a);
                   return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "";
               },
               [](ScriptContext& c, const ScriptArgs& a) {
                   if (!c.display) return NoDisplay("stroke");
                   // Parses the words a second time, as the validator's result is not kept.
                   // std::get would throw on a reason, but ParseScript has already refused such a
                   // line.
                   const Stroke stroke = std::get<Stroke>(ParseStroke(a));
                   // One move per frame at 60 a second: the default 0.5 seconds gives 30 moves, or
                   // 32 frames with the press and the release. Even a tiny duration gets one move,
                   // which lands on the last point.
                   const int frames = std::max(1, static_cast<int>(std::lround(stroke.seconds * 60)));
                   Pointer(c, PointerPhase::Down, stroke.points.front());
                   // Counts from 1 because the press already stands on the first point; the final
                   // step has T = 1, the end of the path.
                   for (int f = 1; f <= frames; ++f)
                       Pointer(c, PointerPhase::Move,
                               AlongPath(stroke.points, static_cast<double>(f) / frames));
                   return Pointer(c, PointerPhase::Up, stroke.points.back());
               }});
    // `tapif` is `tap` for what shows only sometimes (a won pen's panel, an advertisement):
    // with nothing to tap, one frame passes instead.
    for (const bool optional : {false, true}) {
        const std::string command = optional ? "tapif" : "tap";
        table.Add(command, {[command](const ScriptArgs& a) {
                                return a.empty() ? command + " needs a NAME" : std::string();
                            },
                            [command, optional](ScriptContext& c, const ScriptArgs& a) {
                                if (!c.display) return NoDisplay(command);
                                const std::string name = JoinWords(a);
                                GameObject* target = FindTapTarget(c.engine, name);
                                if (!target && optional) {
                                    c.AdvanceFrames(1);
                                    return std::string();
                                }
                                if (!target) return "no active object or button named " + name;
                                const RectTransform& t = target->Transform();
                                // The centre is worked out once, before the press. The frame run
                                // by the press may move or remove the target, so the release
                                // reuses this point and does not touch the target again.
                                const Vec2 centre =
                                    CanvasViewport::CanvasToTopLeft(t.TransformPoint(t.LocalRect().Center()));
                                Pointer(c, PointerPhase::Down, centre);
                                return Pointer(c, PointerPhase::Up, centre);
                            }});
    }
    table.Add("screenshot", {[](const ScriptArgs& a) {
                                 return a.empty() ? std::string("screenshot needs a FILE") : std::string();
                             },
                             [](ScriptContext& c, const ScriptArgs& a) {
                                 if (!c.display) return NoDisplay("screenshot");
                                 const std::string file = JoinWords(a);
                                 // A refused request ends the command before any frame runs.
                                 if (!c.display->RequestScreenshot(file))
                                     return "cannot write screenshot " + file;
                                 c.AdvanceFrames(1);
                                 return std::string();
                             }});
}

}  // namespace pn
