// The haptics stand-in: a light impact becomes a short rumble on the first connected game
// controller, when there is one. Every impact is counted, with or without a controller,
// so tests and the script runner can see it. Main thread only.
#pragma once

#include <cstdint>

namespace pn {

enum class ImpactStyle { Light, Medium, Heavy };

class Haptics {
public:
    static void Impact(ImpactStyle style);
    // Impacts asked for since start-up (or the last ResetCount).
    static int64_t ImpactCount();
    static void ResetCount();
};

}  // namespace pn
