#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class AT_IssueTask_NJSHT_HB;

// A restaurant customer, on the node of the task item that is the same
// customer: the kind of dish ordered (id, -1 before the deal) and the order
// bubble showing it.
class Game5_NJSHT_HB_People : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game5_NJSHT_HB_People>& f);

    static constexpr float kBubbleSeconds = 0.3f;

    // The order: the bubble shows dish `kind`.
    void ChangeFood(int kind);
    // Pops the order bubble open, once, while the task is given.
    void ShowPaopao();
    // Shrinks the bubble away; the customer's own tap part stops taking taps.
    void ClosePaopao();
    bool BubbleOpen() const;

    int id = -1;
    engine::Handle<engine::Image> foodImg;
    std::vector<engine::SpritePtr> allFoodSpis;
    engine::Handle<engine::Node> paopao;
    engine::Handle<AT_IssueTask_NJSHT_HB> aT_IssueTask_NJSHT_HB;
    bool isShowing = false;
};
