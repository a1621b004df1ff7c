/*
 * Looks up a chain task's persons by node name once, at construction, and reads their state live
 * afterwards. Only the lines in own_ are a snapshot; the pointers belong to the scene, so an
 * object must not be used after its scene is unloaded.
 */
#include "tests/support/level/ChainPersons.h"

#include "engine/core/Node.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PersonChainTask.h"
#include "level/tasks/AT_TaskItem_Colored.h"

namespace cityscene {

ChainPersons::ChainPersons(const AT_PersonChainTask& task, int slot) {
    for (int k = 0; k < task.PersonCount(); ++k) {
        engine::Node* n = engine::Node::FindInScenes(Name(slot, k), true);
        auto* person = n ? n->GetComponent<AT_TaskItem_Colored>() : nullptr;
        if (!person) {
            // All or nothing: with three persons in slot 4, a missing item_4_2 also drops item_4_0
            // and item_4_1, so Count() is 0.
            persons_.clear();
            own_.clear();
            return;
        }
        persons_.push_back(person);
        own_.push_back(person->chatStr);
    }
}

std::string ChainPersons::Name(int slot, int k) {
    return "item_" + std::to_string(slot) + "_" + std::to_string(k);
}

std::vector<int> ChainPersons::Colours() const {
    std::vector<int> out;
    for (auto* p : persons_) out.push_back(p->ChatColorType());
    return out;
}

std::vector<bool> ChainPersons::Hints() const {
    std::vector<bool> out;
    for (auto* p : persons_) out.push_back(p->isShowTipsEffect);
    return out;
}

std::vector<std::string> ChainPersons::Lines() const {
    std::vector<std::string> out;
    for (auto* p : persons_) out.push_back(p->chatStr);
    return out;
}

size_t ChainPersons::Actions(int k) const {
    // at() throws for a `k` outside the chain.
    return persons_.at(k)->ElementContent()->clickAction.Count();
}

}  // namespace cityscene
