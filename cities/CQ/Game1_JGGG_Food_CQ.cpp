/*
 * Animates one food's pictures, its tick and its own node with separate tweens. The picture and
 * tick methods stop what is running on their image before starting anew, so calls may interrupt
 * one another and the latest decides the look. Hiding stops at kHidden alpha and does not
 * deactivate the node.
 */
#include "cities/CQ/Game1_JGGG_Food_CQ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tween;

void Game1_JGGG_Food_CQ::Describe(engine::Fields<Game1_JGGG_Food_CQ>& f) {
    using T = Game1_JGGG_Food_CQ;
    f.Field("id", &T::id);
    f.Field("potID", &T::potID);
    f.Field("includeImgs", &T::includeImgs);
    f.Field("trueImg", &T::trueImg);
}

void Game1_JGGG_Food_CQ::FadeAll(float to, float seconds) {
    for (auto& h : includeImgs)
        if (engine::Image* img = h.Get()) {
            // The newest look wins over a fade still running.
            tw::KillTweens(img);
            tw::FadeGraphic(img, to, seconds);
        }
}

void Game1_JGGG_Food_CQ::FoodAppear() {
    FadeAll(1, 0.3f);
}

void Game1_JGGG_Food_CQ::FoodDisapppear() {
    FadeAll(kHidden, 0.8f);
}

void Game1_JGGG_Food_CQ::FoodShow() {
    for (auto& h : includeImgs)
        if (engine::Image* img = h.Get()) {
            tw::KillTweens(img);
            // The image may be gone by the time the first fade ends, so the callback holds a
            // handle and checks it.
            engine::Handle<engine::Image> back(img);
            tw::FadeGraphic(img, 1, 0.3f).OnComplete([back] {
                if (engine::Image* i = back.Get()) tw::FadeGraphic(i, kHidden, 0.3f);
            });
        }
}

void Game1_JGGG_Food_CQ::ShowTrue() {
    engine::Image* tick = trueImg.Get();
    if (!tick) return;
    tw::KillTweens(tick);
    // The sequence is bound to the tick, so that KillTweens above can find it on the next call.
    tw::NewSequence()
        .Append(tw::FadeGraphic(tick, 1, 0.3f))
        .AppendInterval(0.1f)
        .Append(tw::FadeGraphic(tick, kHidden, 0.3f))
        .SetTarget(tick);
}

void Game1_JGGG_Food_CQ::ShowFood() {
    // The pulse loops without end; stopping the old one first keeps two from scaling the node
    // together.
    showTweener.Kill();
    showTweener = tw::ScaleTo(GetNode(), 0.95f, 0.5f).SetLoops(-1, engine::LoopMode::Yoyo);
}

QV_COMPONENT(Game1_JGGG_Food_CQ);
