/*
 * Shows, replays, updates and ends a task giver's bubble. ShowChat sets the text at once and
 * leaves placing and playing to a delayed step, since the sideways shift depends on the
 * background's width; the ReShowChat forms reuse the current text and play without the wait. Play
 * and EndChat both put their sequence in chatSeq, while layoutDelay_ holds the step still to come,
 * so whatever stops the bubble has to deal with both.
 */
#include "level/chat/ATTriggerChatModel.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/chat/NormalChatModel.h"

void ATTriggerChatModel::Describe(engine::Fields<ATTriggerChatModel>& f) {
    f.Base<PoolCaCheElement>();
    f.Field("chatOffset", &ATTriggerChatModel::chatOffset);
    f.Field("chatStrDuringTime", &ATTriggerChatModel::chatStrDuringTime);
    f.Field("chatPosOffset", &ATTriggerChatModel::chatPosOffset);
    f.Field("oneLineMaxStrCount", &ATTriggerChatModel::oneLineMaxStrCount);
    NormalChatModel::DescribeLayout(f);
}

using engine::Vec3;

// Only the request counts towards the line limit. The info text is added after the cut and stays
// on the last line, which can therefore be longer than oneLineMaxStrCount.
std::string ATTriggerChatModel::StrCutLine(const std::string& _headStr,
                                           const std::string& infoStr) const {
    std::string out = NormalChatModel::CutLines(_headStr, oneLineMaxStrCount);
    if (!infoStr.empty()) {
        out += ' ';
        out += infoStr;
    }
    return out;
}

void ATTriggerChatModel::SetText(const std::string& _headStr, const std::string& infoStr,
                                 bool isSet) {
    engine::Text* txt = txt_Content.Get();
    if (!txt) return;
    txt->SetText(isSet ? StrCutLine(_headStr, infoStr) : _headStr);
    // The fit measures the text, so it must come after the new text is set.
    box_.Fit(txt, rect_Jiantou.Get());
}

std::string ATTriggerChatModel::GetChatStr() const {
    engine::Text* txt = txt_Content.Get();
    return txt ? txt->GetText() : std::string();
}

void ATTriggerChatModel::SetAlpha(float a) {
    if (engine::UiGroup* g = group.Get()) g->SetAlpha(a);
}

// A rect_Di 260 wide gives s = 260 x 0.0035 = 0.91. On the left side the arrow goes to 0.91 and
// the bubble moves 0.91 to the left; mid centres the arrow and leaves the position; the remaining
// side mirrors the left one. Without a rect_Di the shift is 0.
Vec3 ATTriggerChatModel::PlaceArrow(Vec3 showPos) {
    const float s = (rect_Di ? rect_Di->Size().x : 0.0f) * BubbleBox::kArrowShift;
    float arrowX = 0;
    if (chatOffset == ChatOffset::left) {
        arrowX = s;
        showPos.x -= s;
    } else if (chatOffset != ChatOffset::mid) {
        arrowX = -s;
        showPos.x += s;
    }
    if (engine::UiRect* arrow = rect_Jiantou.Get()) {
        Vec3 p = arrow->GetNode()->LocalPosition();
        arrow->GetNode()->SetLocalPosition({arrowX, p.y, p.z});
    }
    return showPos;
}

// Callers set the alpha to 0 first, so the pop-in starts from an invisible bubble.
void ATTriggerChatModel::Play(std::function<void()> callback) {
    chatSeq = NormalChatModel::PopInSequence(mainTran.Get(), group.Get(), chatStrDuringTime, true);
    chatSeq
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        })
        .SetTarget(this);
}

void ATTriggerChatModel::ShowChat(Vec3 showPos, const std::string& _headStr,
                                  const std::string& infoStr, std::function<void()> callback,
                                  bool isSet, ChatOffset offset) {
    chatSeq.Kill();
    layoutDelay_.Kill();  // a second ShowChat within the wait shows once
    // Looks the parts up only when one of these two handles is still unset.
    if (!group || !txt_Content) engine::FindParts(*this);
    // Hides the bubble during the wait, while it still has its old place and its new text.
    SetAlpha(0);
    chatOffset = offset;
    NormalChatModel::ApplyLanguageFont(txt_Content.Get());
    SetText(_headStr, infoStr, isSet);

    // The position and callback are captured by value, because the step runs after ShowChat has
    // returned.
    layoutDelay_ = PXUtils::TimeTween(BubbleBox::kLayoutWait, {},
                                      [this, showPos, callback = std::move(callback)] {
                                          Vec3 pos = PlaceArrow(showPos);
                                          GetNode()->SetAsLastSibling();
                                          GetNode()->SetPosition(pos + chatPosOffset);
                                          Play(callback);
                                      })
                       .SetTarget(this);
}

// Needs no layout wait, as the text is unchanged since it was last fitted. The arrow is placed
// again from the stored chatOffset.
void ATTriggerChatModel::ReShowChat(Vec3 showPos, std::function<void()> callback) {
    Vec3 pos = PlaceArrow(showPos);
    GetNode()->SetAsLastSibling();
    GetNode()->SetPosition(pos + chatPosOffset);
    SetAlpha(0);
    Play(std::move(callback));
}

// Leaves the arrow and the position as the last placing set them.
void ATTriggerChatModel::ReShowChat(std::function<void()> callback) {
    GetNode()->SetAsLastSibling();
    SetAlpha(0);
    Play(std::move(callback));
}

void ATTriggerChatModel::EndChat(std::function<void()> callback) {
    chatSeq.Kill();
    // A pending show step would otherwise bring the bubble back after the fade.
    layoutDelay_.Kill();
    chatSeq = engine::tween::NewSequence();
    // Without a group there is nothing to fade, but the callback still comes after the same 0.2 s.
    if (engine::UiGroup* g = group.Get())
        chatSeq.Append(engine::tween::FadeGroup(g, 0, 0.2f).SetEase(engine::Ease::Linear));
    else
        chatSeq.AppendInterval(0.2f);
    chatSeq
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        })
        .SetTarget(this);
}

// Touches neither sequence nor alpha, so a running show goes on with the new text and a hidden
// bubble stays hidden. The background is fitted again, but the sideways place is not recomputed.
void ATTriggerChatModel::FlashChatStr(const std::string& _headStr, const std::string& infoStr,
                                      bool isSet) {
    if (!txt_Content) engine::FindParts(*this);
    SetText(_headStr, infoStr, isSet);
}

QV_COMPONENT(ATTriggerChatModel);
