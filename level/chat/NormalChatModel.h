#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "foundation/pools/PoolCaCheElement.h"
#include "level/LevelTypes.h"
#include "level/chat/BubbleBox.h"

// The ordinary speech bubble of a city scene, pooled: pops in above its
// anchor, optionally follows it, holds, fades out and reports its end.
//
// Template layout (a world-space UI object; this component on its root):
//   main                 UiGroup (all fading acts on its alpha); scaled in
//     img_di             Image: the background (img_di), grown with the line
//       txt_content      Text with a SizeFitter fitting its width: the line
//     img_jiantou        Image: the arrow (img_jiantou), moved sideways
// sprite_Di / sprite_Jiantou hold the background and arrow per colour variant.
class NormalChatModel : public PoolCaCheElement {
public:
    using EndCallback = std::function<void(NormalChatModel*)>;

    static void Describe(engine::Fields<NormalChatModel>& f);

    void OnUpdate() override;

    // Shows the bubble: text at once (nearly transparent), and 0.035 s later,
    // once the text is laid out, arrow, colour and position, then the pop-in.
    // With _isAutoHide it fades out after chatStrDuringTime; otherwise its end
    // step runs once popped in and it stays until its owner ends or returns it.
    // A new ShowChat drops the end step of an earlier showing.
    void ShowChat(engine::Vec3 showPos, const std::string& chatStr, EndCallback endChatCallBack,
                  engine::Node* target, int colorType, ChatOffset offset, bool _isAutoHide);
    // Replaces the text of a bubble on show; `showPos` is not used.
    void ShowChat(engine::Vec3 showPos, const std::string& chatStr);
    // Fades out in 0.2 s, then the end step.
    void EndChat();
    void SetCutTextState(bool f) { isAutoCutText = f; }
    // With cutting on, a break after every oneLineMaxStrCount-th character
    // counted from 0 (so the first line holds one more), never at the end.
    std::string StrCutLine(const std::string& str) const;

    // The bubbles' shared cutting rule: after the character at index i
    // (characters, not bytes, from 0) a "\n" when i >= 1, i is a multiple of
    // n and i is not the last index. n <= 0 adds no breaks.
    static std::string CutLines(const std::string& str, int n);
    // The fixed layout the chat bubbles share: "main" (with the canvas group
    // that fades), "main/img_jiantou" (the arrow) and "main/img_di" holding
    // "txt_content". A missing "main" is logged with the bubble's type.
    template <class Bubble>
    static void DescribeLayout(engine::Fields<Bubble>& f) {
        f.Part("main", &Bubble::mainTran).LogIfMissing();
        f.Part("main", &Bubble::group);
        f.Part("main/img_di/txt_content", &Bubble::txt_Content);
        if constexpr (requires { &Bubble::rect_Jiantou; }) {
            f.Part("main/img_jiantou", &Bubble::rect_Jiantou);
            f.Part("main/img_di/txt_content", &Bubble::rect_Di);
        }
    }
    // The current language's font on a bubble text; unchanged without texts.
    static void ApplyLanguageFont(engine::Text* text);
    // The bubbles' showing: "main" pops from half size in 0.1 s while the
    // group fades in over 0.25 s; with autoHide it fades out over 0.15 s after
    // holding holdSeconds. Callers add their end step and target.
    static engine::Sequence PopInSequence(engine::Node* main, engine::UiGroup* group,
                                          float holdSeconds, bool autoHide);

    // ---- fields, in declaration order -------------------------------------------
    ChatOffset chatOffset = ChatOffset::mid;
    float chatStrDuringTime = 2;
    int oneLineMaxStrCount = 12;
    bool isAutoCutText = true;
    engine::Handle<engine::Image> img_di;
    engine::Handle<engine::Image> img_jiantou;
    std::vector<engine::SpritePtr> sprite_Di;       // per colour variant 0, 1, 2
    std::vector<engine::SpritePtr> sprite_Jiantou;  // per colour variant 0, 1, 2
    engine::Handle<engine::UiRect> rect_Jiantou;
    engine::Handle<engine::UiRect> rect_Di;
    engine::Handle<engine::Node> mainTran;
    engine::Handle<engine::UiGroup> group;
    engine::Handle<engine::Text> txt_Content;
    engine::Sequence chatSeq;
    EndCallback endChatCallBack;
    engine::Vec3 chatPosOffset{0.11f, -0.33f, 0};
    engine::Vec3 moveOffset{0, 0, 0};
    engine::Handle<engine::Node> trans_Target;

private:
    void LayOutAndPlay(engine::Vec3 showPos, engine::Node* target, int colorType, bool isAutoHide);
    void RunEndStep();
    void KillAnimation();
    void SetText(const std::string& chatStr);

    engine::Tween layoutDelay_;  // the pending 0.035 s layout step
    BubbleBox box_;
};
