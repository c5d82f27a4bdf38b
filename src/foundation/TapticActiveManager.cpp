// Haptic switch over the haptics stand-in.
#include "foundation/TapticActiveManager.h"

#include "platform/haptics/Haptics.h"

namespace pn {

void TapticActiveManager::Impact() {
    if (IsActivated) Haptics::Impact(ImpactStyle::Light);
}

void TapticActiveManager::Start() {
    GetGameObject().DontDestroyOnLoad();
}

}  // namespace pn
