#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "level/LevelSteps.h"

class AT_IssueTask;
class AT_TaskBase;
class ElementContent;

namespace engine {
class Component;
class Node;
}  // namespace engine

// Small steps Liaoning's tasks and panels share.
namespace lnsteps {

// Accepted and not ended: only then does a game of the task count, so a
// panel a scene button opens early (or again after the end) completes nothing.
bool TaskRuns(const AT_TaskBase* task);
// The souvenir of `slot` was taken on an earlier visit.
inline bool SlotFinished(int slot) {
    return levelsteps::SouvenirTaken(slot);
}
using levelsteps::OpenPanel;
// The panel a giver opens: 3 s after its bubble showed, if the task still runs.
void OpenPanelLater(AT_IssueTask& task, int gameID);
// A scene list of `who` holding fewer entries than its code reads logs once
// at load, naming the field; the code leaves out what is missing.
void ExpectCount(const engine::Component& who, const char* field, size_t have, size_t need);
// A tap on an element's clickable part calls `fn` and nothing else (taps on).
void BindTap(ElementContent* content, std::function<void()> fn);
// Every click listener of the button on `node` replaced by `fn`; false
// (with a log line naming `who`) when the node has no button.
bool BindButton(const engine::Component& who, engine::Node* node, std::function<void()> fn);
// The plain decimal form of a price or a count (31.5, 12).
std::string Decimal(float value);

}  // namespace lnsteps
