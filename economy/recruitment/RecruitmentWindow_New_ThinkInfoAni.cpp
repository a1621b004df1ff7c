/*
 * Loops a scale animation on its own node and fills the bubble's text. Bron resets the node to
 * scale 0 and PlayShow builds the endless sequence; both kill a running _seq first, so two
 * sequences never drive the same scale.
 */
#include "economy/recruitment/RecruitmentWindow_New_ThinkInfoAni.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

void RecruitmentWindow_New_ThinkInfoAni::Describe(
    engine::Fields<RecruitmentWindow_New_ThinkInfoAni>& f) {
    f.Field("_content", &RecruitmentWindow_New_ThinkInfoAni::_content);
}

void RecruitmentWindow_New_ThinkInfoAni::Bron() {
    if (_seq.IsActive()) _seq.Kill();
    GetNode()->SetLocalScale({0, 0, 0});
}

void RecruitmentWindow_New_ThinkInfoAni::PlayShow() {
    if (_seq.IsActive()) _seq.Kill();
    engine::Node* self = GetNode();
    // The first wait lies inside the loop, so it repeats: one round takes 1 + 0.6 + 5 + 0.6 + 5 =
    // 12.2 seconds, with 6 seconds hidden between two showings.
    _seq = engine::tween::NewSequence()
               .AppendInterval(kFirstWait)
               .Append(engine::tween::ScaleTo(self, 1, kScaleTime).SetEase(engine::Ease::OutBack))
               .AppendInterval(kHold)
               .Append(engine::tween::ScaleTo(self, 0, kScaleTime).SetEase(engine::Ease::InBack))
               .AppendInterval(kHold)
               .SetLoops(-1)
               .SetTarget(this);
}

void RecruitmentWindow_New_ThinkInfoAni::SetContent(const std::string& content) {
    if (engine::Text* text = _content.Get()) text->SetText(content);
}

void RecruitmentWindow_New_ThinkInfoAni::SetFont(const std::string& font) {
    // An empty font name keeps the font already set.
    if (engine::Text* text = _content.Get(); text && !font.empty()) text->SetFontName(font);
}

QV_COMPONENT(RecruitmentWindow_New_ThinkInfoAni);
