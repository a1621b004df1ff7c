#pragma once

class AT_TriggerElement;
namespace engine {
class Object;
}

// Steps Macao's tasks share.
namespace macaosteps {

constexpr float kRewardDelay = 0.5f;

// A souvenir that waits over an open panel (the casino, the undercover):
// once the giver's reward mark has grown, its reward opens on the top chat
// layer, over the panel, while `owner` lives.
void OfferRewardOverPanel(const engine::Object& owner, AT_TriggerElement* giver);

}  // namespace macaosteps
