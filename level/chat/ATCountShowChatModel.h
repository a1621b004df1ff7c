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
#include "foundation/pools/PoolCaCheElement.h"
#include "level/chat/BubbleBox.h"
#include "level/chat/NormalChatModel.h"

// A brief pooled bubble: shows a text for chatStrDuringTime and fades; its
// user returns it to the pool in the end callback.
//
// Template layout (a world-space UI object; this component on its root):
//   main                 UiGroup (one alpha for the whole bubble); scaled in
//     img_di             Image: the background, grown with the text
//       txt_content      Text
class ATCountShowChatModel : public PoolCaCheElement {
public:
    static void Describe(engine::Fields<ATCountShowChatModel>& f);

    // At once: pop-in, hold, fade-out, then the callback.
    void ShowChat(engine::Vec3 showPos, const std::string& chatStr, std::function<void()> callback);
    // The giver bubble's cutting rule, without a count.
    std::string StrCutLine(const std::string& str) const;

    // ---- fields, in declaration order -------------------------------------------
    float chatStrDuringTime = 1;
    engine::Handle<engine::Node> mainTran;
    engine::Handle<engine::UiGroup> group;
    engine::Handle<engine::Text> txt_Content;
    engine::Sequence chatSeq;
    engine::Vec3 chatPosOffset{0, -0.5f, 0};
    int oneLineMaxStrCount = 12;

private:
    BubbleBox box_;
};
