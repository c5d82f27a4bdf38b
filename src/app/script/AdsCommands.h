// State fields of advertising: the ad on screen, the banner, the dismissed-interstitial
// count and whether an interstitial or a rewarded video is ready to show.
#pragma once

namespace pn {

class ScriptCommands;

void RegisterAdsScriptCommands(ScriptCommands& table);

}  // namespace pn
