// The widget gallery: one screen showing every widget kind of the UI toolkit at work
// (pictures, text in Latin and Japanese, buttons, outline, progress bar, scroll view with
// a grid, a drawing pad with a line and a polygon hit area, confetti and an animator).
#pragma once

namespace pn {

class Engine;

inline constexpr const char* kGallerySceneName = "Gallery";

void RegisterGalleryScene(Engine& engine);

}  // namespace pn
