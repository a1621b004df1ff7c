#pragma once

#include <string>

class AT_IssueTask;
class AT_TaskItem;
namespace engine {
class Node;
}

// Steps the hutong's giver tasks share.
namespace bjstreets {

// One found item counted the framework's way, without touching the item:
// the find sound, the count, the bar's slot and the giver's bubble.
void CountFind(AT_IssueTask& task);
// The souvenir flag of `slot` from an earlier visit (false without a level).
bool SlotFinished(int slot);
// Shows or hides `node` (null: nothing).
void SetShown(engine::Node* node, bool shown);
// Dynamic text `id`, or `fallback` when it is missing.
std::string TextOr(int id, const std::string& fallback);

}  // namespace bjstreets
