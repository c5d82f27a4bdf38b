// Every feature's script commands and state fields, in one table.
#include "app/script/AdsCommands.h"
#include "app/script/AwayCommands.h"
#include "app/script/CoreCommands.h"
#include "app/script/EconomyCommands.h"
#include "app/script/FeelCommands.h"
#include "app/script/NavigationCommands.h"
#include "app/script/PageTurnCommands.h"
#include "app/script/PointerCommands.h"
#include "app/script/RemoteConfigCommands.h"
#include "app/script/RoomCommands.h"
#include "app/script/ScriptCommands.h"
#include "app/script/SkinCommands.h"
#include "app/script/StageCommands.h"

namespace pn {

// Builds the complete script table by passing one ScriptCommands through each feature's register
// function, then returns it by value. The functions add their entries to the table they are given
// by reference, as the ads one does with its state fields. A feature's commands reach scripts
// using this table only if its register function is called here.
ScriptCommands AllScriptCommands() {
    ScriptCommands table;
    RegisterCoreScriptCommands(table);
    RegisterPointerScriptCommands(table);
    RegisterRemoteConfigScriptCommands(table);
    RegisterEconomyScriptCommands(table);
    RegisterStageScriptCommands(table);
    RegisterNavigationScriptCommands(table);
    RegisterRoomScriptCommands(table);
    RegisterSkinScriptCommands(table);
    RegisterAdsScriptCommands(table);
    RegisterAwayScriptCommands(table);
    RegisterPageTurnScriptCommands(table);
    RegisterFeelScriptCommands(table);
    return table;
}

}  // namespace pn
