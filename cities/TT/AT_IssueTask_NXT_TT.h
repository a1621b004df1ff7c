#pragma once

#include "cities/TT/ChatElement_TT.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The bird's food: butterflies and worms, asked for in that order, in
// lines of eight. Items 0 to 7 are the worms, 8 and up the butterflies.
// The sheep nearby answers taps at any time: it speaks, plays its
// animation and, 1.5 s later, leaves `ken` showing; taps meanwhile wait.
class AT_IssueTask_NXT_TT : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_NXT_TT>& f);

    static constexpr int kWorms = 8;
    static constexpr int kSheepAnimationChild = 2;  // of the sheep's main object
    static constexpr const char* kSheepAnimation = "animation";
    static constexpr float kSheepSeconds = 1.5f;

    // Texts 1216 and 1217.
    AT_IssueTask_NXT_TT();

    void OnStart() override;
    void ClickSheep();

    int hd = 0;  // butterflies found
    int cz = 0;  // worms found
    engine::Handle<ChatElement_TT> sheep;
    engine::Handle<engine::Node> ken;
    bool isClick = false;  // a sheep tap is playing out

protected:
    int& Counter(int k) override { return k == 0 ? hd : cz; }
    int CounterOfItem(int itemIndex) const override;
};
