// Posts the level-end event, and the conversion events for the levels and interstitial
// counts the remote config names, to the analytics service. Survives scene loads.
#pragma once

#include <string>

#include "foundation/SingletonComponent.h"

namespace pn {

class FirebaseEventSender final : public SingletonComponent<FirebaseEventSender> {
public:
    void PostLevelEnd(int level, const std::string& stageName, int stageId);
    void PostEventOnINSTShownIfNeed(int times);

protected:
    void Start() override;

private:
    void PostConversionEventIfNeed(int level);
};

}  // namespace pn
