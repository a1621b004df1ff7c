#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/Sprite.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The words in order: at the level's start the row of words is shuffled so
// that no word stands in its own slot; once given, a tap selects a word and
// a second tap swaps the two; every word home completes the task.
class AT_Issue_GaWuHe : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_GaWuHe>& f);

    // `list` shuffled from the back, then every entry still in its own
    // place swapped with the first entry that may take it: no entry stays.
    static void ChangeOfPosition(std::vector<int>& list, engine::RandomGenerator& rng);

    void InitTask() override;
    void InitATItem() override;
    void CloseTask() override;
    void TriggerGame();
    void ClickWordOfIndex(int c);
    void CheckResult();

    std::vector<engine::Handle<::ElementContent>> words;
    std::vector<engine::SpritePtr> normalSPs;
    std::vector<engine::SpritePtr> selectSPs;
    std::vector<engine::Vec3> poss;
    std::vector<int> wordIdxs;
    int seletIdx = -1;
    bool isOver = false;

private:
    void SetPicture(int word, const std::vector<engine::SpritePtr>& from);
    void PlaceWord(int word, int slot);
    int SlotOf(int word) const;
};
