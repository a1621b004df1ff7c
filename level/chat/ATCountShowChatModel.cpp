/*
 * Shows one text bubble at a given position and reports when it has faded. Line cutting, font and
 * animation all come from NormalChatModel, so a change there also changes this bubble.
 */
#include "level/chat/ATCountShowChatModel.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "level/chat/NormalChatModel.h"

void ATCountShowChatModel::Describe(engine::Fields<ATCountShowChatModel>& f) {
    f.Base<PoolCaCheElement>();
    f.Field("chatStrDuringTime", &ATCountShowChatModel::chatStrDuringTime);
    f.Field("chatPosOffset", &ATCountShowChatModel::chatPosOffset);
    f.Field("oneLineMaxStrCount", &ATCountShowChatModel::oneLineMaxStrCount);
    NormalChatModel::DescribeLayout(f);
}

std::string ATCountShowChatModel::StrCutLine(const std::string& str) const {
    return NormalChatModel::CutLines(str, oneLineMaxStrCount);
}

void ATCountShowChatModel::ShowChat(engine::Vec3 showPos, const std::string& chatStr,
                                    std::function<void()> callback) {
    // A reused bubble may still be animating, and the old sequence would fight the new one over
    // the same nodes.
    chatSeq.Kill();
    if (!group || !txt_Content) engine::FindParts(*this);
    GetNode()->SetAsLastSibling();
    GetNode()->SetPosition(showPos + chatPosOffset);
    engine::UiGroup* g = group.Get();
    // Keeps the bubble invisible while its text and background are being changed.
    if (g) g->SetAlpha(0);
    if (engine::Text* txt = txt_Content.Get()) {
        NormalChatModel::ApplyLanguageFont(txt);
        txt->SetText(StrCutLine(chatStr));
        // The box is fitted to the text, so this must follow SetText.
        box_.Fit(txt, nullptr);
    }

    chatSeq = NormalChatModel::PopInSequence(mainTran.Get(), g, chatStrDuringTime, true);
    chatSeq
        .OnComplete([callback = std::move(callback)] {
            // An empty callback is allowed.
            if (callback) callback();
        })
        .SetTarget(this);
}

QV_COMPONENT(ATCountShowChatModel);
