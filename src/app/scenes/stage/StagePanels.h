// The stage screen, assembled panel by panel. Each panel has one builder that makes its
// objects, sets the stage manager's references to what it made, and returns its typed
// references for the panels after it. A feature joins the screen with one builder file
// and one line in the table in StagePanels.cpp.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/scenes/stage/StageScreen.h"

namespace pn {

struct StagePanel {
    std::string name;
    std::function<void(StageScreen&)> build;
};

// A table entry for BUILD, keeping what it returns for the panels after it.
template <class Made>
StagePanel MakeStagePanel(std::string name, Made (*build)(StageScreen&)) {
    return {std::move(name), [build](StageScreen& screen) { screen.Keep(build(screen)); }};
}

// Sorting orders of the roots in front of the stage screen's canvas (0): the layer of
// full-screen panels and dialogs, then the page that turns between stages.
inline constexpr int kStageScreensSortingOrder = 1;
inline constexpr int kPageTurnSortingOrder = 2;

// Every panel in draw order: a later panel lies over the earlier ones, and every panel's
// full-screen part over every control.
const std::vector<StagePanel>& StagePanels();

// Builds the canvas, the stage manager and every panel of the stage screen.
void BuildStageScreen(Engine& engine, const GameContent& content);

}  // namespace pn
