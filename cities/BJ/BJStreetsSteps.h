#pragma once

#include "level/LevelSteps.h"

class AT_IssueTask;
class AT_TaskItem;

// Steps the hutong's giver tasks share.
namespace bjstreets {

// One found item counted the framework's way, without touching the item:
// the find sound, the count, the bar's slot and the giver's bubble.
void CountFind(AT_IssueTask& task);
// The souvenir of `slot` was taken on an earlier visit.
inline bool SlotFinished(int slot) {
    return levelsteps::SouvenirTaken(slot);
}

}  // namespace bjstreets
