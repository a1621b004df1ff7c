#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

// The toast: one line that drops in, types itself, stays, then rises and
// fades out. There is no queue: a toast asked for while one is visible
// replaces its text at once and restarts the stay.
//
// Layout: "main" (a full-screen rect with a canvas group and a clear image,
// which blocks input when asked), "main/img" (the background), and
// "main/img/txt" (the message).
class TipsFcService : public engine::Behaviour {
public:
    static constexpr float kRise = 100;
    static constexpr float kLeaveSeconds = 0.5f;
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kTypeAt = 0.4f;
    static constexpr float kTypeSeconds = 0.7f;
    static constexpr float kStayAfterTyping = 1.1f;

    static void Describe(engine::Fields<TipsFcService>& f);

    void OnCreate() override;
    void OnDestroy() override;

    // With isOpenRaycast the toast blocks input to what lies behind it while
    // it is visible.
    void OpenWindow(const std::string& content, bool isOpenRaycast);
    // The dynamic text textID in the current language's font.
    void OpenWindow(int textID, bool isOpenRaycast);
    // offsetY higher; input blocking stays as it was.
    void OpenWindow(const std::string& content, float offsetY);
    void CloseWindow();

    engine::Handle<engine::Node> mainObj;
    engine::Handle<engine::UiRect> mainRTran;
    engine::Handle<engine::UiGroup> mainCG;
    engine::Handle<engine::Text> content;
    engine::Handle<engine::Image> diImage;
    engine::Handle<engine::UiRect> diRTran;
    float showDuration = 2;
    bool isPlayAm = false;
    engine::Sequence amSeq;

private:
    void Show(const std::string& text, float y0);
    engine::Tween LeaveTweens(float y0);
};
