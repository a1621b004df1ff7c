/*
 * Shows a task's souvenir by scaling it up from nothing with a slowly turning glow and a still
 * background behind it. Show does nothing until isInit is set, and goes through ShowWith, which
 * subclasses can call with their own sizes. The glow nodes and the rotation tween are kept as
 * members so that the next show can remove them before making new ones.
 */
#include "level/tasks/AT_CollectElement.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/NodeTweens.h"

void AT_CollectElement::Describe(engine::Fields<AT_CollectElement>& f) {
    f.Base<IElmement>();
    f.Field("sprites_guang", &AT_CollectElement::sprites_guang);
    f.Field("size_guang", &AT_CollectElement::size_guang);
    f.Field("color_Guang", &AT_CollectElement::color_Guang);
    f.Field("color_bg", &AT_CollectElement::color_bg);
    f.Field("isInit", &AT_CollectElement::isInit);
}

using engine::Node;
using engine::SpriteRenderer;

namespace {

// A glow child of `parent` drawn `below` orders under the souvenir's picture.
Node* MakeGlow(Node* parent, const char* name, const engine::SpritePtr& sprite, float size,
               engine::Color tint, int contentOrder, int below) {
    Node* glow = Node::Create(name, parent);
    glow->SetLocalPosition({0, 0, 0});
    glow->SetLocalScale({size, size, size});
    auto* sr = glow->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->color = tint;
    sr->sortingLayerName = "Game";
    // Glow and background are drawn relative to the picture: with the picture at order 10, the
    // glow gets 9 and the background 8, so both stay behind it.
    sr->sortingOrder = contentOrder - below;
    return glow;
}

}  // namespace

void AT_CollectElement::Hide() {
    if (Node* main = MainObj()) main->SetActive(false);
}

void AT_CollectElement::Show() {
    ShowWith(0.6f, size_guang);
}

void AT_CollectElement::ShowWith(float contentStartScale, float glowSize) {
    if (!isInit) return;
    Node* main = MainObj();
    if (!main) {
        engine::Log::Error("纪念品没有main节点:" + GetNode()->Name());
        return;
    }
    // The scale is zeroed before the node is activated, so the souvenir does not appear at full
    // size before the pop-in starts. OutBack overshoots 1 a little and settles there.
    main->SetLocalScale({0, 0, 0});
    ::ElementContent* content = ElementContent();
    const float s = contentStartScale;
    if (content) content->GetNode()->SetLocalScale({s, s, s});
    main->SetActive(true);
    engine::tween::ScaleTo(main, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);

    // Without glow sprites the pop-in still plays; only the glow part is skipped.
    if (sprites_guang.empty()) return;
    // A repeated show replaces the glow of the last one instead of piling up
    // glows with endless rotations.
    KillTween();
    if (glow_) engine::DestroyImmediate(glow_.Get());
    if (glowBg_) engine::DestroyImmediate(glowBg_.Get());

    Node* contentNode = main->Find("content");
    SpriteRenderer* contentSr = contentNode ? contentNode->GetComponent<SpriteRenderer>() : nullptr;
    // A missing content node or renderer counts as order 0, which puts the glow at -1 and its
    // background at -2.
    int order = contentSr ? contentSr->sortingOrder : 0;

    Node* glow = MakeGlow(main, "guang", sprites_guang[0], glowSize, color_Guang, order, 1);
    glow_ = glow;
    // Beyond360 keeps the full turn, which would otherwise end at the angle it began with. Since
    // 360 degrees looks the same as 0, a linear restart every 1.5 seconds shows no seam.
    tween =
        engine::tween::LocalRotateTo(glow, {0, 0, 360}, 1.5f, engine::tween::AngleMode::Beyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopMode::Restart);
    if (sprites_guang.size() < 2) {
        engine::Log::Info("不需要光背景");
        return;
    }
    glowBg_ = MakeGlow(main, "guang_bg", sprites_guang[1], glowSize, color_bg, order, 2);
}

void AT_CollectElement::KillTween() {
    // The check lets this be called before a first show or after the rotation has already been
    // stopped.
    if (tween.IsActive()) tween.Kill();
}

QV_COMPONENT(AT_CollectElement);
