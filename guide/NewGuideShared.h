#pragma once

#include "data/NewGuideDataAsset.h"

class MobileTouchCamera;
class NewGuideMgr;

// What the guide's classes share (the tutorial's nav ids among them): the
// saved guide flags, the guide manager and the scene camera, each null when
// absent.
namespace newguide {

constexpr int kNavEnterScene = 0;
constexpr int kNavGame0Entry = 20;
constexpr int kNavGame0Done = 21;
constexpr int kNavGame1Entry = 22;
constexpr int kNavGame1Done = 23;
constexpr int kNavGoToDH = 24;
constexpr int kNavOtherEntry = 25;

NewGuideDataAsset* Flags();
// The guide manager, only while the save's flags exist too.
NewGuideMgr* Guide();
MobileTouchCamera* SceneCamera();

}  // namespace newguide
