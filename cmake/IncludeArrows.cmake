# Which folders of src/ may include which: the one list of allowed arrows between them.
# A folder always includes its own headers. A folder not named here is a feature folder.
#   platform     the engine and the stand-ins, beneath everything
#   foundation   the game's own ground floor, on the platform only
#   features     drawing, economy, skins, navigation, ads, services and any folder added later:
#                the foundation, the services and the platform, never one another
#   StageManager the level loop is the one hub that plays every feature together
#   app          the command line and scene assembly put everything together
set(PN_INCLUDE_ARROWS_platform "")
set(PN_INCLUDE_ARROWS_foundation platform)
set(PN_INCLUDE_ARROWS_feature foundation services platform)
set(PN_INCLUDE_ARROWS_hub foundation services platform drawing economy skins navigation ads)
set(PN_INCLUDE_ARROWS_app "*")
set(PN_INCLUDE_HUB_FILES drawing/StageManager.h drawing/StageManager.cpp)
