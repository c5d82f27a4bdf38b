// The present progress panel.
#include "app/scenes/stage/PresentProgressPanel.h"

#include <memory>

#include "app/scenes/SkinSceneArt.h"
#include "drawing/StageManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RowLayoutGroup.h"
#include "platform/ui/SceneKit.h"

namespace pn {
namespace {

// A gentle pulse whose playback speed is the "Speed" parameter (0 holds it at rest).
std::shared_ptr<const AnimatorController> PulseController() {
    // The static is filled on the first call and kept, so all segments share one controller. It is
    // handed out as const because a change for one segment would reach the others.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        AnimatorState pulse;
        pulse.name = "Pulse";
        pulse.speedParameter = PresentProgress::kSpeedParameter;
        pulse.motion.length = 0.9f;
        pulse.motion.loop = true;
        // Keys are time and scale: 1 at the start, 1.18 at 0.45 and 1 again at 0.9. The ends
        // match, so the loop restarts without a jump, and a segment 60 wide peaks at 70.8.
        const AnimationCurve swell{{{0, 1}, {0.45f, 1.18f}, {0.9f, 1}}};
        pulse.motion.tracks = {{"", AnimatedProperty::ScaleX, swell}, {"", AnimatedProperty::ScaleY, swell}};
        c->states.push_back(std::move(pulse));
        c->floatParameters[PresentProgress::kSpeedParameter] = 0;
        return c;
    }();
    return controller;
}

Image& AddSegment(Engine& engine, const std::string& name, GameObject& row, Vec2 size, PictureRef picture) {
    // Placed in the row's middle; the row's layout sets them side by side.
    GameObject& segment = ui::AddChild(engine, name, &row, row.Transform().Size() / 2, size);
    Image& image = ui::AddPicture(segment, std::move(picture));
    segment.AddComponent<Animator>().SetController(PulseController());
    return image;
}

}  // namespace

PresentProgressPanel BuildPresentProgressPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    GameObject& row = ui::AddChild(engine, "PresentProgress", &screen.canvas, {540, 252}, {820, 96});
    row.AddComponent<RowLayoutGroup>().spacing = 10;
    PresentProgress& progress = row.AddComponent<PresentProgress>();
    // The scene's row: two level segments and the present; fitting copies the first.
    for (int i = 0; i < 2; ++i)
        progress._progressParts.emplace_back(
            AddSegment(engine, "ProgressSegment", row, {60, 38}, skin_art::ProgressSegment()));
    progress._progressParts.emplace_back(
        AddSegment(engine, "ProgressPresent", row, {86, 86}, skin_art::PresentSegment()));
    row.GetComponent<RowLayoutGroup>()->ApplyLayout();

    screen.manager._progress = Ref<PresentProgress>(progress);
    return {Ref<PresentProgress>(progress)};
}

}  // namespace pn
