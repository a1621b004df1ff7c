#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

class RedPointServiceBase;

// The registry of the red dots: one node per concrete node class, in
// registration order. It outlives scenes; leaving the hall destroys its
// nodes, which take themselves out.
class RedPointControl {
public:
    // A node of a class already registered is ignored: the first one stays.
    static void Regsiter(RedPointServiceBase* node);
    // Drops the entry of the node's class only when the node is that entry.
    static void UnRegsiter(RedPointServiceBase* node);
    // Refreshes every registered node; a node whose check fails is hidden
    // and the pass goes on.
    static void OnRefresh();
    static size_t Count();

private:
    using Entry = std::pair<std::type_index, engine::Handle<RedPointServiceBase>>;
    static std::vector<Entry>& Points();
};
