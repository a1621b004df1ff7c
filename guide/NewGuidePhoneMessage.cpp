/*
 * Reveals the children of a list node one at a time: each call shows one child, plays a sound if
 * there is an audio manager, and schedules the next index.
 */
#include "guide/NewGuidePhoneMessage.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"

void NewGuidePhoneMessage::Describe(engine::Fields<NewGuidePhoneMessage>& f) {
    f.Field("content", &NewGuidePhoneMessage::content);
}

namespace {

constexpr float kBubbleSeconds = 0.5f;

}  // namespace

void NewGuidePhoneMessage::ShowItem(int idx) {
    engine::Node* list = content.Get();
    if (!list || idx < 0 || idx >= list->ChildCount()) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayEffectMusic(audio->factory.GetSingleResources("Audio_MessageTips"), 1);
    list->GetChild(idx)->SetActive(true);
    // With 3 children, index 3 comes up after 1.5 s and the range check above ends the chain.
    PXUtils::TimeTween(kBubbleSeconds, {}, engine::Guard(this, [this, idx] { ShowItem(idx + 1); }))
        .SetTarget(this);
}

QV_COMPONENT(NewGuidePhoneMessage);
