#pragma once

// The persons of a shipped scene's chain-of-persons task (AT_PersonChainTask:
// item_<slot>_0.. in the chain's order), read as the city tests read them.
// The chain's own rules are tested once, in tests/level/tasks; a city's
// tests check what its scene and texts give the chain.

#include <cstddef>
#include <string>
#include <vector>

class AT_PersonChainTask;
class AT_TaskItem_Colored;

namespace cityscene {

class ChainPersons {
public:
    // The persons of `task` (slot `slot`) in the scene loaded last; empty
    // when one is missing. Their own lines are kept as they are now.
    ChainPersons(const AT_PersonChainTask& task, int slot);

    size_t Count() const { return persons_.size(); }
    static std::string Name(int slot, int k);
    // The chain's colour and hint glow, the line and the number of tap
    // actions of each person.
    std::vector<int> Colours() const;
    std::vector<bool> Hints() const;
    std::vector<std::string> Lines() const;
    size_t Actions(int k) const;
    const std::vector<std::string>& OwnLines() const { return own_; }
    AT_TaskItem_Colored* At(int k) const { return persons_.at(k); }

private:
    std::vector<AT_TaskItem_Colored*> persons_;
    std::vector<std::string> own_;
};

}  // namespace cityscene
