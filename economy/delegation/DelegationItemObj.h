#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DelegationWindow;

// One position of the delegation board: a drawn commission (a city, a grade
// and a customer picture) or, until the souvenirs reach its threshold, its
// locked face. Its button starts the delegation.
class DelegationItemObj : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DelegationItemObj>& f);

    // The reward shown is the unit price times this, whatever number of
    // targets the level sets.
    static constexpr int kShownTargets = 20;

    void OnCreate() override;

    void InitItem(DelegationWindow* window, int spriteHeadIndex, const std::string& cityName,
                  int cityId, int grade);
    void ClickButton();
    void GotoCityScene();

    int GetGotoCityID() const { return gotoCityID; }
    int GetGrade() const { return _Grade; }
    int GetSpriteHeadIndex() const { return _spriteHeadIndex; }

    engine::Handle<engine::Node> _unLock;
    engine::Handle<engine::Node> _lock;
    std::vector<engine::Handle<engine::Node>> itemBgs;    // by grade
    std::vector<engine::Handle<engine::Node>> gradeImgs;  // by grade
    engine::Handle<engine::Image> cityBg;
    engine::Handle<engine::Image> headImg;
    engine::Handle<engine::Text> cityNameTxet;
    engine::Handle<engine::Text> coinsText;
    engine::Handle<engine::Button> gotoButton;
    engine::Handle<engine::Text> unlockConditionText;
    int itemIndex = 0;  // board position 0-5

private:
    int gotoCityID = 0;
    int _Grade = 0;  // 0 easy, 1 hard
    int _spriteHeadIndex = 0;
    engine::Handle<DelegationWindow> _delegationWindow;
};
