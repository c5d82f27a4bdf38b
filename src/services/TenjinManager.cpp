// Attribution connect with the build's API key.
#include "services/TenjinManager.h"

#include "platform/analytics/AnalyticsSdks.h"
#include "platform/log/Log.h"

namespace pn {

// Marks its object to outlive scene loads and does nothing more at start-up; the connection waits
// for a separate call to TenjinConnect.
void TenjinManager::Start() {
    GetGameObject().DontDestroyOnLoad();
}

void TenjinManager::TenjinConnect() {
    // With no service installed, the call ends in a warning and is not retried here.
    auto attribution = IAttribution::Installed();
    if (!attribution) {
        Log::Warning("Attribution not connected: no attribution service is installed");
        return;
    }
    attribution->GetInstance(AttributionApiKey())->Connect();
}

}  // namespace pn
