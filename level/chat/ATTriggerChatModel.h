#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "foundation/pools/PoolCaCheElement.h"
#include "level/LevelTypes.h"
#include "level/chat/BubbleBox.h"
#include "level/chat/NormalChatModel.h"

// The speech bubble of a task giver: the request cut into lines and the
// found/total count. Taken from its pool at a task's first accepted giver tap
// and kept by that task for the visit, so it can be replayed and its text
// refreshed; between shows it is fully transparent.
//
// Template layout (a world-space UI object; this component on its root):
//   main                 UiGroup (one alpha for the whole bubble); scaled in
//     img_di             Image: the background, grown with the text
//       txt_content      Text (rich text) with a SizeFitter fitting its width
//     img_jiantou        Image: the arrow, moved sideways
class ATTriggerChatModel : public PoolCaCheElement {
public:
    static void Describe(engine::Fields<ATTriggerChatModel>& f);

    // Text now (cut when isSet), then 0.035 s later arrow, position and the
    // show: pop-in, chatStrDuringTime at full opacity, fade-out, callback.
    void ShowChat(engine::Vec3 showPos, const std::string& _headStr, const std::string& infoStr,
                  std::function<void()> callback, bool isSet, ChatOffset offset);
    // Replays at showPos with the stored side and the current text, at once.
    void ReShowChat(engine::Vec3 showPos, std::function<void()> callback);
    // Replays where it is.
    void ReShowChat(std::function<void()> callback);
    // Fades out in 0.2 s, then the callback (may be empty). The bubble stays
    // with its task; it is not returned to the pool.
    void EndChat(std::function<void()> callback);
    // Replaces the text only.
    void FlashChatStr(const std::string& _headStr, const std::string& infoStr, bool isSet);
    // The text as shown, with its line breaks and the count's colour markup.
    std::string GetChatStr() const;
    // The request cut into lines, then " " and infoStr when that is not empty.
    std::string StrCutLine(const std::string& _headStr, const std::string& infoStr) const;

    // ---- fields, in declaration order -------------------------------------------
    ChatOffset chatOffset = ChatOffset::mid;
    float chatStrDuringTime = 2;  // seconds at full opacity
    engine::Handle<engine::UiRect> rect_Jiantou;
    engine::Handle<engine::UiRect> rect_Di;
    engine::Handle<engine::Node> mainTran;
    engine::Handle<engine::UiGroup> group;
    engine::Handle<engine::Text> txt_Content;
    engine::Sequence chatSeq;
    engine::Vec3 chatPosOffset{0.12f, -0.13f, 0};
    int oneLineMaxStrCount = 10;

private:
    void SetText(const std::string& _headStr, const std::string& infoStr, bool isSet);
    // Arrow and sideways shift by chatOffset; the shifted position.
    engine::Vec3 PlaceArrow(engine::Vec3 showPos);
    void Play(std::function<void()> callback);
    void SetAlpha(float a);

    engine::Tween layoutDelay_;  // the pending 0.035 s step of ShowChat
    BubbleBox box_;
};
