/*
 * Takes a pooled speech bubble through one showing: the text is set while nearly transparent, a
 * short wait lets it be laid out, then the bubble is placed, coloured and popped in, and the
 * sequence's completion runs the end step. layoutDelay_ and chatSeq hold the stage still to come;
 * ShowChat and EndChat kill both before starting their own. OnUpdate keeps the bubble on its
 * target until the end step clears it. The static helpers hold the cutting, font and pop-in rules
 * that bubbles share.
 */
#include "level/chat/NormalChatModel.h"

#include <utility>

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Utf8.h"
#include "foundation/PXUtils.h"

void NormalChatModel::Describe(engine::Fields<NormalChatModel>& f) {
    f.Base<PoolCaCheElement>();
    f.Field("chatOffset", &NormalChatModel::chatOffset);
    f.Field("chatStrDuringTime", &NormalChatModel::chatStrDuringTime);
    f.Field("oneLineMaxStrCount", &NormalChatModel::oneLineMaxStrCount);
    f.Field("isAutoCutText", &NormalChatModel::isAutoCutText);
    f.Field("img_di", &NormalChatModel::img_di).OrFind("main/img_di");
    f.Field("img_jiantou", &NormalChatModel::img_jiantou).OrFind("main/img_jiantou");
    f.Field("sprite_Di", &NormalChatModel::sprite_Di);
    f.Field("sprite_Jiantou", &NormalChatModel::sprite_Jiantou);
    f.Field("chatPosOffset", &NormalChatModel::chatPosOffset);
    DescribeLayout(f);
}

using engine::Node;
using engine::Vec3;

std::string NormalChatModel::CutLines(const std::string& str, int n) {
    std::string out;
    out.reserve(str.size() + str.size() / 8);
    // For an empty string this is -1, which does no harm because the loop body then never runs.
    const int last = engine::utf8::Length(str) - 1;
    size_t pos = 0;
    for (int i = 0; pos < str.size(); ++i) {
        // The bytes between start and the advanced pos are one whole character, so a break can't
        // split a multi-byte one.
        size_t start = pos;
        engine::utf8::Next(str, pos);
        out.append(str, start, pos - start);
        // With n = 12, 30 characters break after index 12 and 24, giving lines of 13, 12 and 5.
        // With 25 characters, index 24 is the last one, so the second break is left out.
        if (n > 0 && i >= 1 && i % n == 0 && i != last) out += '\n';
    }
    return out;
}

void NormalChatModel::ApplyLanguageFont(engine::Text* text) {
    if (!text) return;
    CFGMananger* cfg = CFGMananger::Instance();
    if (!cfg) return;
    std::string font = cfg->GetCurrentLanguageFont();
    if (!font.empty()) text->SetFontName(std::move(font));
}

void NormalChatModel::KillAnimation() {
    chatSeq.Kill();
    layoutDelay_.Kill();
}

std::string NormalChatModel::StrCutLine(const std::string& str) const {
    if (!isAutoCutText) return str;
    return CutLines(str, oneLineMaxStrCount);
}

void NormalChatModel::ShowChat(Vec3 showPos, const std::string& chatStr, EndCallback endCallBack,
                               Node* target, int colorType, ChatOffset offset, bool _isAutoHide) {
    // Also drops the pending layout step and end step of an earlier showing.
    KillAnimation();
    chatOffset = offset;
    // A pooled bubble may be shown before its creation hook has run.
    if (!group || !txt_Content) engine::FindParts(*this);
    // Stored now, not after the layout wait: an EndChat during the wait must
    // end this showing, not the earlier one.
    endChatCallBack = std::move(endCallBack);
    // Hides the bubble while it still has its old place and arrow. The pop-in later fades from
    // this value up to 1.
    if (group) group->SetAlpha(0.01f);
    ApplyLanguageFont(txt_Content.Get());
    SetText(chatStr);
    PXUtils::Show(GetNode());

    // The wait is bridged with a handle, not the raw pointer, so a target destroyed meanwhile
    // reads as null and the bubble simply stays at showPos.
    engine::Handle<Node> targetH(target);
    layoutDelay_ =
        PXUtils::TimeTween(BubbleBox::kLayoutWait, {},
                           [this, showPos, targetH, colorType, _isAutoHide] {
                               LayOutAndPlay(showPos, targetH.Get(), colorType, _isAutoHide);
                           })
            .SetTarget(this);
}

// Runs after the layout wait because the sideways shift depends on the width of the new text,
// which rect_Di has only once it is laid out.
void NormalChatModel::LayOutAndPlay(Vec3 showPos, Node* target, int colorType, bool isAutoHide) {
    const float w = rect_Di ? rect_Di->Size().x : 0.0f;
    const float s = BubbleBox::kArrowShift * w;
    float arrowX = 0;
    switch (chatOffset) {
        // Box and arrow move by the same amount in opposite directions, so the arrow keeps
        // pointing at the requested spot. With showPos.x = 5 and s = 0.4 the box goes to 4.6 and
        // the arrow to +0.4 inside it, which is 5 again at unit scale.
        case ChatOffset::left:
            arrowX = s;
            showPos.x -= s;
            moveOffset = {-s, 0, 0};
            break;
        case ChatOffset::right:
            arrowX = -s;
            showPos.x += s;
            moveOffset = {s, 0, 0};
            break;
        default:
            moveOffset = {0, 0, 0};
            break;
    }
    if (engine::UiRect* arrow = rect_Jiantou.Get()) {
        Vec3 p = arrow->GetNode()->LocalPosition();
        arrow->GetNode()->SetLocalPosition({arrowX, p.y, p.z});
    }

    // Colour types other than 0 and 2, negative ones included, use variant 1. If a sprite list is
    // too short for the variant, the image keeps its present sprite.
    const size_t variant = colorType == 0 ? 0 : colorType == 2 ? 2 : 1;
    if (engine::Image* di = img_di.Get(); di && variant < sprite_Di.size())
        di->SetSprite(sprite_Di[variant]);
    if (engine::Image* arrow = img_jiantou.Get(); arrow && variant < sprite_Jiantou.size())
        arrow->SetSprite(sprite_Jiantou[variant]);

    trans_Target = target;
    if (!target) moveOffset = {0, 0, 0};
    GetNode()->SetAsLastSibling();
    GetNode()->SetPosition(showPos + chatPosOffset);

    chatSeq = PopInSequence(mainTran.Get(), group.Get(), chatStrDuringTime, isAutoHide);
    chatSeq.OnComplete([this] { RunEndStep(); }).SetTarget(this);
}

// The start scale is set at the call, but the group's alpha is not: the fade begins at whatever
// alpha the caller left, 0.01 in the case of ShowChat.
engine::Sequence NormalChatModel::PopInSequence(Node* main, engine::UiGroup* g, float holdSeconds,
                                                bool autoHide) {
    if (main) main->SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Sequence seq = engine::tween::NewSequence();
    if (main) seq.Insert(0, engine::tween::ScaleTo(main, 1.0f, 0.1f).SetEase(engine::Ease::Linear));
    if (g) {
        seq.Insert(0, engine::tween::FadeGroup(g, 1, 0.25f).SetEase(engine::Ease::Linear));
        // With holdSeconds = 2 the fade-out starts at 2.25 s and ends at 2.4 s. Without autoHide
        // the sequence completes at 0.25 s, with the bubble still visible.
        if (autoHide)
            seq.Insert(holdSeconds + 0.25f,
                       engine::tween::FadeGroup(g, 0, 0.15f).SetEase(engine::Ease::Linear));
    } else {
        // Without a fade group the hold still has to pass.
        seq.AppendInterval(autoHide ? holdSeconds + 0.4f : 0.25f);
    }
    return seq;
}

// Leaves a running sequence alone, so new text doesn't lengthen the hold. moveOffset also keeps
// the value worked out from the earlier line's width.
void NormalChatModel::ShowChat(Vec3, const std::string& chatStr) {
    if (!txt_Content) engine::FindParts(*this);
    SetText(chatStr);
}

void NormalChatModel::SetText(const std::string& chatStr) {
    engine::Text* txt = txt_Content.Get();
    if (!txt) return;
    txt->SetText(StrCutLine(chatStr));
    box_.Fit(txt, rect_Jiantou.Get());
}

void NormalChatModel::EndChat() {
    // Dropping a pending layout step too: otherwise it would start the
    // showing afterwards and the end step would run twice.
    KillAnimation();
    chatSeq = engine::tween::NewSequence();
    if (engine::UiGroup* g = group.Get())
        chatSeq.Append(engine::tween::FadeGroup(g, 0, 0.2f).SetEase(engine::Ease::Linear));
    else
        chatSeq.AppendInterval(0.2f);
    chatSeq.OnComplete([this] { RunEndStep(); }).SetTarget(this);
}

void NormalChatModel::RunEndStep() {
    // Cleared before the callback, so the bubble has stopped following by the time its owner pools
    // it or shows it again.
    trans_Target = nullptr;
    // A copy: the callback may show this bubble again and replace it.
    if (EndCallback cb = endChatCallBack) cb(this);
}

void NormalChatModel::OnUpdate() {
    // Starts from the target's own position, which lacks the sideways shift, so moveOffset adds it
    // again. While a target is set, this replaces the position LayOutAndPlay derived from showPos.
    if (Node* target = trans_Target.Get())
        GetNode()->SetPosition(target->Position() + chatPosOffset + moveOffset);
}

QV_COMPONENT(NormalChatModel);
