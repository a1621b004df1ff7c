/*
 * Plays one run of a found item's floating label and then hands the label back to its pool. Play
 * picks the text, resets what the last run changed, and builds one sequence whose completion calls
 * InPool.
 */
#include "level/chat/ATShowNameModel.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/NormalChatModel.h"

void ATShowNameModel::Describe(engine::Fields<ATShowNameModel>& f) {
    f.Base<PoolCaCheElement>();
    f.Field("text", &ATShowNameModel::text).OrFindBelow();
}

void ATShowNameModel::Play(const std::string& name, int id, engine::Vec3 position,
                           engine::Color startColor) {
    // The object is reused, so a sequence left from an earlier run must not go on moving or fading
    // the new one.
    seq.Kill();
    seq = engine::tween::NewSequence();
    GetNode()->SetPosition(position);
    engine::FindParts(*this);
    engine::Text* txt = text.Get();
    if (!txt) {
        engine::Log::Error("ATShowNameModel \"" + Name() + "\" has no text");
        // As long as the full animation (0.22 + 0.3 s), so a label without a text still returns to
        // the pool at the usual moment.
        seq.AppendInterval(0.52f);
        seq.OnComplete([this] { InPool(0); }).SetTarget(this);
        return;
    }

    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (level && level->GetIsUseChatLocalizationData()) {
        NormalChatModel::ApplyLanguageFont(txt);
        if (id == -1) {
            engine::Log::Error("请设置成就找到物品提示本地化 物品名称：" + name);
            txt->SetText("请设置本地化名称！");
        } else {
            CFGMananger* cfg = CFGMananger::Instance();
            txt->SetText((cfg ? cfg->GetDynamicText(id).text : std::string()) + "+1");
        }
    } else {
        txt->SetText(name + "+1");
    }
    txt->SetColor(startColor);
    engine::Node* textNode = txt->GetNode();
    // The previous run left the text at 0.4.
    textNode->SetLocalPosition({0, 0, 0});

    seq.Insert(0, engine::tween::LocalMoveY(textNode, 0.4f, 0.42f));
    // The fade runs from 0.22 to 0.52 s and so outlasts the rise, which ends at 0.42 s.
    seq.Insert(0.22f, engine::tween::To(
                          txt, [](const engine::Text& t) { return t.Alpha(); },
                          [](engine::Text& t, float a) { t.SetAlpha(a); }, 0.0f, 0.3f));
    seq.OnComplete([this] { InPool(0); }).SetTarget(this);
}

QV_COMPONENT(ATShowNameModel);
