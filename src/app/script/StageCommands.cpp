// `answer` draws the current stage's answer line through the `stroke` command, so it
// takes the pointer path a finger takes. "level" is the level on screen: after a success
// the stage manager already counts the next level, but the solved one stays shown until
// Next is pressed.
#include "app/script/StageCommands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "drawing/HintBtn.h"
#include "drawing/StageManager.h"
#include "foundation/StoredCounters.h"
#include "platform/engine/Engine.h"
#include "platform/render/CanvasViewport.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pn {
namespace {

// Registers the `answer` command and the fields that describe the stage on screen. The command
// turns the stage's stored answer points into script coordinates, writes them as words and passes
// them to the stroke command. The fields ask the StageManager singleton afresh on each call;
// without one, yes/no fields read false and value fields read null, while "cleared" comes from a
// stored counter and needs no manager.
std::string Number(float value) {
    std::ostringstream text;
    // Default stream formatting keeps six significant digits, so 1234.567 becomes "1234.57".
    text << value;
    return text.str();
}

// Null counts as hidden, so callers can pass the result of Get() unchecked.
bool IsShown(const Component* component) {
    return component && component->GetGameObject().ActiveInHierarchy();
}

}  // namespace

void RegisterStageScriptCommands(ScriptCommands& table) {
    table.Add("answer", {[](const ScriptArgs& a) { return ExpectCount(a, 0); },
                         [](ScriptContext& c, const ScriptArgs&) -> std::string {
                             const StageManager* manager = StageManager::Singleton.Get();
                             if (!manager) return "answer needs the game scene";
                             // A script's first line runs before the scene's first frame sets up the level.
                             if (!manager->HasStarted()) c.AdvanceFrames(1);
                             // Read after the frame above, since the stage may not be set up
                             // before it.
                             const ImageSetModel* stage = manager->CurrentImageSetModel();
                             if (!stage || stage->AnswerLine.size() < 2)
                                 return "the current stage has no answer line";
                             // Looked up when the command runs, not when it is registered, so the
                             // two commands can be added in either order.
                             const ScriptCommand* stroke = c.commands.Find("stroke");
                             if (!stroke) return "answer needs the stroke command";
                             ScriptArgs points;
                             // Points are flattened to x, y, x, y: an answer line of three points
                             // gives six arguments.
                             for (Vec2 world : stage->AnswerLine) {
                                 const Vec2 p = CanvasViewport::CanvasToTopLeft(world);
                                 points.push_back(Number(p.x));
                                 points.push_back(Number(p.y));
                             }
                             // This calls run without validate. The words built here are always
                             // whole pairs, at least four of them, and a failure reason from the
                             // stroke becomes the reason of `answer`.
                             return stroke->run(c, points);
                         }});

    // The fields copy this lambda and not a manager pointer, so each read finds the manager of the
    // moment.
    auto manager = [] { return StageManager::Singleton.Get(); };
    table.AddStateField("level", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        if (!m) return nullptr;
        // With level 5 just solved the manager counts 6, and 6 - 1 prints 5; before the success it
        // counts 5 and nothing is taken off.
        return m->CurrentLevel() - (m->IsSucceeded() ? 1 : 0);
    });
    table.AddStateField("stageId", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        // Both branches are wrapped in json because the conditional operator needs one common
        // type.
        return m ? nlohmann::json(m->stageId) : nlohmann::json(nullptr);
    });
    table.AddStateField("cleared",
                        [](ScriptContext&) -> nlohmann::json { return ClearedStageLevel::Value(); });
    table.AddStateField("succeeded", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        return m && m->IsSucceeded();
    });
    table.AddStateField("nextShown", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        return m && IsShown(m->_btnNext.Get());
    });
    table.AddStateField("hintShown", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        return m && IsShown(m->_btnHint.Get());
    });
    table.AddStateField("hintCostsVideo", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        const HintBtn* hint = m ? m->_btnHint.Get() : nullptr;
        return hint && hint->CostsVideo();
    });
    table.AddStateField("hintAnimation", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        const HintBtn* hint = m ? m->_btnHint.Get() : nullptr;
        const Animator* animator = hint ? hint->_animator.Get() : nullptr;
        // Null covers a missing manager, hint button or animator alike, as each lookup above
        // passes null on.
        if (!animator) return nullptr;
        return animator->GetCurrentAnimatorStateInfo().name;
    });
    table.AddStateField("guideShown", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        const ImageSet* view = m ? m->CurrentImageSet() : nullptr;
        return view && view->IsNavigationShown();
    });
    table.AddStateField("answerShown", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        const ImageSet* view = m ? m->CurrentImageSet() : nullptr;
        return view && view->IsAnswerLineShown();
    });
    table.AddStateField("caption", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        if (!m) return nullptr;
        const ImageSetObjects& stage = m->CurrentStageObjects();
        // TelopAfter is tried first, so it wins when both captions are active. An active object
        // without a Text does not end the search; the loop goes on to the next one.
        for (const Ref<GameObject>& caption : {stage.TelopAfter, stage.TelopBefore}) {
            const GameObject* object = caption.Get();
            if (!object || !object->ActiveInHierarchy()) continue;
            if (const Text* label = object->GetComponent<Text>()) return label->text;
        }
        return nullptr;
    });
    table.AddStateField("wrongCount", [manager](ScriptContext&) -> nlohmann::json {
        const StageManager* m = manager();
        return m ? nlohmann::json(m->WrongCount()) : nlohmann::json(nullptr);
    });
}

}  // namespace pn
