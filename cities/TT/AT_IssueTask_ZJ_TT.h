#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_IssueTask.h"

class ChatElement;
class NormalChatModel;

// Bubbles of the village's singers and dogs.
namespace ttvillage {

// `e` says `line` in a pooled bubble at its chat anchor: colour 1, its own
// offset, lines cut, held `holdSeconds`; `ended` once it has faded (at once
// when no bubble could be shown).
NormalChatModel* Say(ChatElement* e, const std::string& line, float holdSeconds,
                     std::function<void()> ended = {});

}  // namespace ttvillage

// The dog chain: a tassel went from dog to dog, and the player asks the
// chain dogs (items 0..3, in chain order) one after the other. The dog
// expected next holds the tassel in its picture and alone carries the hint;
// asking it moves the tassel on, asking a dog already asked repeats its line.
// A dog further down the chain, or one under `otherDogs`, says it knows
// nothing and the task fails once that line has shown (the failure pop-up
// without a reason, no retry). The chain is over at the fourth dog: the task
// completes 2 s later and no tap fails it meanwhile. Nothing is counted.
class AT_IssueTask_ZJ_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZJ_TT>& f);

    static constexpr int kFirstLineText = 1219;  // dog k's line: 1219 + k
    static constexpr int kUnknownText = 1223;    // a dog that never had the tassel
    static constexpr int kFailText = 1224;       // the giver's line after a failure
    static constexpr float kLineSeconds = 2;
    static constexpr float kCompleteDelay = 2;

    void InitATItem() override;
    void ClickAchieveItem(int k) override;
    // Failure and time-out: no dog keeps the hint, and the dogs outside the
    // chain chat again.
    void CloseTask() override;

    // The hint on the dog expected next only.
    void OpenFindEffect();
    // Over for good: the dogs outside the chain get their own chat back.
    void EndThisTask();

    engine::Handle<engine::Node> otherDogs;  // its children: the dogs outside the chain
    std::vector<engine::SpritePtr> normalSps;
    std::vector<engine::SpritePtr> specialSps;  // holding the tassel
    std::vector<std::string> chatStrs{"流苏？我玩了一会儿，叼给别的狗了。",
                                      "流苏我送给别的狗了，汪！", "流苏被别的狗抢走啦！",
                                      "流苏在我这儿，还给你吧！"};
    bool isOver = false;
    int clickIndex = 0;                    // the chain dog expected next; -1 once closed
    std::map<int, bool> itemShowChat_dic;  // dog k's line is on show

private:
    // The chain dogs, one per line.
    int ChainLength() const { return static_cast<int>(chatStrs.size()); }
    void SetDogSprite(int k, const std::vector<engine::SpritePtr>& sprites, const char* which);
    // `dog` says it knows nothing; the failure follows its bubble.
    void FailAt(ChatElement* dog);
    void WireOtherDogs();
};
