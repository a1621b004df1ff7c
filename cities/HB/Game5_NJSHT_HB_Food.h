#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

class AT_IssueTask_NJSHT_HB;

// One place of the restaurant's table: the dish lying there (id, its kind,
// -1 before the deal), its picture foodImg, which also takes the dish's tap
// (its button is wired to ClickFood).
class Game5_NJSHT_HB_Food : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game5_NJSHT_HB_Food>& f);

    static constexpr float kServedAlpha = 0.01f;
    static constexpr float kFadeSeconds = 0.1f;

    // The dish tap: the task decides.
    void ClickFood();
    // The place shows dish `kind`.
    void ChangeFoodOnDesk(int kind);
    // This dish takes no more taps and every dish of the table is hidden.
    void CloseAllBtns();
    void OpenAllBtns() { SetTakesTaps(true); }
    void SetTakesTaps(bool on);
    bool TakesTaps() const;
    // The served look: the dish fades out and stays on the table.
    void FadeServed();

    int id = -1;
    engine::Handle<engine::Image> foodImg;
    std::vector<engine::SpritePtr> allFoodImgs;
    std::vector<engine::Handle<engine::Image>> foodsOnDesk;
    engine::Handle<AT_IssueTask_NJSHT_HB> aT_IssueTask_NJSHT_HB;
};
