/*
 * Null-checked shortcuts to objects the guide's classes need often, so a caller tests one pointer
 * instead of each link that leads to it.
 */
#include "guide/NewGuideShared.h"

#include "data/DataManager.h"
#include "engine/render/Camera.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "guide/NewGuideMgr.h"

namespace newguide {

NewGuideDataAsset* Flags() {
    DataManager* data = DataManager::Instance();
    // Points into the manager's own save struct.
    return data ? &data->localSaveStruct.NewGuideDataAsset : nullptr;
}

NewGuideMgr* Guide() {
    return Flags() ? NewGuideMgr::Instance() : nullptr;
}

MobileTouchCamera* SceneCamera() {
    engine::Camera* cam = engine::Camera::Main();
    return cam ? cam->GetNode()->GetComponent<MobileTouchCamera>() : nullptr;
}

}  // namespace newguide
