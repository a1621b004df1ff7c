/*
 * Gives a scene element one of two tap behaviours: saying its line in a chat bubble, or being
 * collected as a find target. OnStart may replace the authored line with a localized one, and an
 * Init call then binds the matching tap handler to the element's content part. A chat tap is
 * handed to the level manager and blocked while a line is showing. A find tap reports to the items
 * bar, then raises the element and plays an effect that EndFindEffect closes by restoring order
 * and tap box.
 */
#include "level/chat/ChatElement.h"

#include <algorithm>

#include "data/CFGMananger.h"
#include "engine/anim/ArmaturePlayer.h"
#include "engine/anim/SkeletonPlayerBase.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/end/FindEffectMgr.h"
#include "level/end/FindItemsBarManager.h"

void ChatElement::Describe(engine::Fields<ChatElement>& f) {
    f.Base<IElmement>();
    f.Field("chatStr", &ChatElement::chatStr);
    f.Field("isAutoInitChat", &ChatElement::isAutoInitChat);
    f.Field("isChatFollowTarget", &ChatElement::isChatFollowTarget);
    f.Field("strLimit", &ChatElement::strLimit);
    f.Field("chatOffset", &ChatElement::chatOffset);
    f.Field("sortingOrder", &ChatElement::sortingOrder);
    f.Field("colorType", &ChatElement::colorType);
    f.Field("isNotBeFindItem", &ChatElement::isNotBeFindItem);
    f.Field("elementID", &ChatElement::elementID);
}

using engine::Handle;
using engine::Node;
using engine::SpriteRenderer;
using engine::Vec3;

namespace {

// Render orders of a find target while its effect plays: in front of the
// scene, or lower when skeletal parts (drawn as meshes) must stay above it.
constexpr int kFindOrder = 52;
constexpr int kFindOrderMesh = 25;

// Writes the alpha channel alone, so the renderer's tint is kept.
engine::Tween AlphaTo(SpriteRenderer* sr, float to, float duration) {
    return engine::tween::To(
        sr, [](const SpriteRenderer& r) { return r.color.a; },
        [](SpriteRenderer& r, float a) { r.color.a = a; }, to, duration);
}

// The find effects' pictures: 0 a disc, 1 a ring, held by the find mode's
// effect holder. Without it the effects run their timing without a picture.
engine::SpritePtr FindEffectSprite(int index) {
    FindEffectMgr* effects = FindEffectMgr::Instance();
    return effects ? effects->GetSprite(index) : nullptr;
}

}  // namespace

// True for an empty line too, as the loop then finds nothing to object to. A single visible byte
// makes the line count as spoken.
bool ChatElement::IsSilentLine(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        // U+3000, the full-width space of Chinese texts.
        if (line.compare(i, 3, "\xE3\x80\x80") == 0) {
            // Two here and one from the loop step over the three bytes of the character.
            i += 2;
            continue;
        }
        return false;
    }
    return true;
}

void ChatElement::OnStart() {
    // An id of -1 means the line is not looked up, and the authored text stays.
    if (elementID == -1) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level || !level->GetIsUseChatLocalizationData()) return;
    CFGMananger* cfg = CFGMananger::Instance();
    LanguageDefine* language = cfg ? cfg->GetLanguageDefine() : nullptr;
    if (!language) {
        engine::Log::Error("ChatElement \"" + Name() +
                           "\": no language texts, the authored line stays");
        return;
    }
    // A missing level or id is logged there and keeps the authored line.
    if (PassLevelLanguage* texts = language->GetNowLevelConfig(level->levelID))
        chatStr = texts->GetChatStr(chatStr, elementID);
}

// With setChatstr false the given text is ignored and the line already held is used. This form
// resets the colour to 0 and turns the tap box on before the silence check, so an element that was
// silent earlier can be tapped again once it has a line.
void ChatElement::Init_Chat(bool setChatstr, const std::string& _chatStr) {
    if (setChatstr) chatStr = _chatStr;
    ::ElementContent* content = ElementContent();
    if (!content) return;
    colorType = 0;
    content->SetL_ClickAction(engine::Action::Bind(this, &ChatElement::OnClickChat));
    content->SetClickState(true);
    content->SetBoxState(true);
    // A silent element cannot be tapped.
    if (IsSilentLine(chatStr)) content->SetBoxState(false);
}

// Unlike the other form, this one never turns the tap box on; it only switches it off for a silent
// line.
void ChatElement::Init_Chat(int _colorType, bool setChatstr, const std::string& _chatStr) {
    colorType = _colorType;
    if (setChatstr) chatStr = _chatStr;
    ::ElementContent* content = ElementContent();
    if (!content) return;
    content->SetL_ClickAction(engine::Action::Bind(this, &ChatElement::OnClickChat));
    content->SetClickState(true);
    if (IsSilentLine(chatStr)) content->SetBoxState(false);
}

void ChatElement::OnClickChat() {
    // The silence check is repeated here because ClickChat gets to this point without a tap on the
    // box.
    if (isShowingChat || IsSilentLine(chatStr)) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) {
        engine::Log::Error("ChatElement \"" + Name() + "\": no level manager to show its line");
        return;
    }
    level->OnCLickChat(elementID);
    // Set before the bubble is requested, so another tap cannot request a second one. OnChatEnd is
    // passed along as the end callback.
    isShowingChat = true;
    Node* anchor = ChatPos();
    // Without a chat anchor the line appears at the element itself, and there is then no node to
    // follow even when isChatFollowTarget is set.
    Vec3 pos = anchor ? anchor->Position() : GetNode()->Position();
    level->ShowNormalChat_AutoRecycle(
        chatStr, pos, isTopElement, engine::Guard(this, [this] { OnChatEnd(); }),
        isChatFollowTarget ? anchor : nullptr, strLimit, colorType, chatOffset);
}

void ChatElement::ClickChat() {
    OnClickChat();
}

void ChatElement::Init_ClickFind() {
    ::ElementContent* content = ElementContent();
    if (!content) {
        engine::Log::Error("ChatElement \"" + Name() +
                           "\" has no tap part to become a find target");
        return;
    }
    content->SetL_ClickAction(engine::Action::Bind(this, &ChatElement::OnClickFind));
    // A target that cannot be tapped would leave the run unfinishable.
    content->SetClickState(true);
    content->SetBoxState(true);
}

// Relies on scaleMultiple, which the first find tap computes before its call; the second effect
// reuses that value. The picture is drawn one order behind the element's sprite, using the order
// the sprite has after OnClickFind changed the layer value.
SpriteRenderer* ChatElement::CreateFindEffect(const char* name, engine::SpritePtr sprite,
                                              SpriteRenderer* elementSprite) {
    Node* parent = MainObj();
    Node* obj = Node::Create(name, parent ? parent : GetNode());
    obj->SetLocalPosition({0, 0, 0});
    obj->SetLocalScale({scaleMultiple, scaleMultiple, scaleMultiple});
    auto* sr = obj->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    if (elementSprite) {
        sr->sortingLayerName = elementSprite->sortingLayerName;
        sr->sortingOrder = elementSprite->sortingOrder - 1;
    }
    return sr;
}

// Undoes what OnClickFind did to the content part: the tap box comes back on and the remembered
// order is restored.
void ChatElement::EndFindEffect() {
    if (::ElementContent* content = ElementContent()) {
        content->SetBoxState(true);
        content->SetLayerValue(findRememberedOrder_);
    }
}

void ChatElement::OnClickFind() {
    AudioSourceManager::Instance()->PlayAudioFindAchievementItemClick();
    // The bar is told before the content part is looked up, so the find is reported even for an
    // element without one, which merely goes without an effect.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        if (FindItemsBarManager* bar = level->_FindItemsBarManager())
            bar->ClickFindChatElement(this);

    ::ElementContent* content = ElementContent();
    if (!content) return;
    // Off until the effect ends. A tap in between would store the raised order as the remembered
    // one, and the element would then stay in front.
    content->SetBoxState(false);
    findRememberedOrder_ = content->LayerValue();
    Node* main = MainObj();
    // A skeleton or armature player anywhere below the main object selects the lower order.
    const bool meshBelow = main && (main->GetComponentInChildren<engine::SkeletonPlayerBase>() ||
                                    main->GetComponentInChildren<engine::ArmaturePlayer>());
    content->SetLayerValue(meshBelow ? kFindOrderMesh : kFindOrder);
    SpriteRenderer* elementSprite = content->SprteR();

    SpriteRenderer* e1 = _spriteRenderer[0].Get();
    if (!_findEffectGo[0] || !e1) {
        // First find tap: a soft glow that fades in, holds and fades out.
        engine::Vec2 drawn = elementSprite ? elementSprite->DrawnSize() : engine::Vec2{};
        // One and a half times the larger drawn side: a 2 x 1.2 picture gives 3.
        scaleMultiple = 1.5f * std::max(drawn.x, drawn.y);
        e1 = CreateFindEffect("findEffect1", FindEffectSprite(0), elementSprite);
        e1->color = {1, 1, 1, 0};
        _findEffectGo[0] = e1->GetNode();
        _spriteRenderer[0] = e1;
        AlphaTo(e1, 1, 1.0f).SetEase(engine::Ease::OutCubic);
        // Fade-in takes the first second, full opacity lasts until 2.5 s, and the element is
        // restored when the fade-out ends at 2.7 s.
        AlphaTo(e1, 0, 0.2f)
            .SetDelay(2.5f)
            .SetEase(engine::Ease::InCubic)
            .OnComplete(engine::Guard(this, [this] { EndFindEffect(); }));
        return;
    }

    // Later taps: a short burst of both effects.
    SpriteRenderer* e2 = _spriteRenderer[1].Get();
    // The second effect is created on the first burst and kept for later ones. A kept one was
    // faded to alpha 0 last time, so its colour has to be reset.
    if (!_findEffectGo[1] || !e2) {
        e2 = CreateFindEffect("findEffect2", FindEffectSprite(1), elementSprite);
        _findEffectGo[1] = e2->GetNode();
        _spriteRenderer[1] = e2;
    } else {
        e2->color = engine::Color::White();
    }
    Node* n1 = e1->GetNode();
    Node* n2 = e2->GetNode();
    // The last burst left both nodes at scale 0 and the first-tap glow ended transparent, so
    // scales and colours are set afresh before the tweens start.
    n1->SetLocalScale({0, 0, 0});
    n2->SetLocalScale({scaleMultiple, scaleMultiple, scaleMultiple});
    e1->color = engine::Color::White();

    using engine::Ease;
    // With scaleMultiple 3 the disc grows from 0 to 3 in 0.5 s. From 0.5 to 0.8 s it goes on to 4
    // while the ring grows from 3 to 4.5, and both fade out.
    engine::tween::ScaleTo(n1, scaleMultiple, 0.5f).SetEase(Ease::OutCubic);
    engine::tween::ScaleTo(n1, scaleMultiple * 4.0f / 3.0f, 0.3f)
        .SetDelay(0.5f)
        .SetEase(Ease::OutCubic);
    engine::tween::ScaleTo(n2, scaleMultiple * 1.5f, 0.3f).SetDelay(0.5f).SetEase(Ease::OutCubic);
    AlphaTo(e1, 0, 0.3f).SetDelay(0.5f).SetEase(Ease::OutCubic);
    // This tween ends at 0.8 s together with the other late ones, so it can carry the clean-up for
    // the whole burst.
    AlphaTo(e2, 0, 0.3f)
        .SetDelay(0.5f)
        .SetEase(Ease::OutCubic)
        .OnComplete(engine::Guard(this, [this] {
            EndFindEffect();
            for (auto& go : _findEffectGo)
                if (Node* n = go.Get()) n->SetLocalScale({0, 0, 0});
        }));
}

QV_COMPONENT(ChatElement);
