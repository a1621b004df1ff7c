#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "level/LevelSteps.h"

class ElementContent;

// Small steps Tianjin's tasks share.
namespace tjsteps {

// The souvenir of `slot` was taken on an earlier visit.
inline bool SlotFinished(int slot) {
    return levelsteps::SouvenirTaken(slot);
}
// Every listed tap box on or off.
void SetBoxes(const std::vector<engine::Handle<ElementContent>>& boxes, bool on);
// The tap box of one element, when it is there.
void SetBox(ElementContent* box, bool on);
// What each talker of `talkers` says now, kept in `lines` (sized to the
// list; an absent talker's entry is left as it was).
template <class T>
void KeepLines(const std::vector<engine::Handle<T>>& talkers, std::vector<std::string>& lines) {
    lines.resize(talkers.size());
    for (size_t i = 0; i < talkers.size(); ++i)
        if (T* t = talkers[i].Get()) lines[i] = t->chatStr;
}

}  // namespace tjsteps
