#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The photo of the mother: she takes pose 0 or 1 at random every _timespace
// seconds, from the visit's start while slot 4's souvenir is not taken and
// from the grant; the camera, shown from the grant, takes one photo, which
// wins on pose 1 and loses (text 1302, then the retry question) on pose 0.
class SZ_AT04 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT04>& f);

    static constexpr int kFailTextID = 1302;
    static constexpr int kRightPose = 1;
    static constexpr const char* kPosesOn = "Mom 开始旋转";
    static constexpr const char* kPosesOff = "Mom 停止旋转";

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ClickTriggerEle() override;
    // The poses stop and the camera goes: no photo counts any more.
    void TaskTimeOut() override;
    void MomStartRotate();
    void Btn_ClickCamera();
    void GetOnePictuire();

    bool CanPhoto() const { return _iscanpohoto; }
    bool MomRotates() const { return _ismomCanRotate; }
    bool CanClickTrigger() const { return _iscanClickTrigger; }

    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    std::vector<engine::SpritePtr> _momsStates;
    int _timespace = 2;
    engine::Handle<::ElementContent> _elementContent;

protected:
    bool ClaimTriggerSlot() override;
    void OnTriggerGranted() override;

private:
    void ShowCamera(bool shown);

    float _timetatle = 0;
    bool _iscanpohoto = false;
    bool _ismomCanRotate = false;
    bool _iscanClickTrigger = true;
};
