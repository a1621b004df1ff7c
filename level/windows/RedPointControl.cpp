#include "level/windows/RedPointControl.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"
#include "level/windows/RedPointServiceBase.h"
#include "platform/TaskProxy.h"

std::vector<RedPointControl::Entry>& RedPointControl::Points() {
    static std::vector<Entry> points;
    return points;
}

void RedPointControl::Regsiter(RedPointServiceBase* node) {
    if (!node) return;
    // Daily-task progress is reported from below the hall; it refreshes the
    // dots through this hook once any dot exists.
    TaskProxy::SetRedPointRefresh(&RedPointControl::OnRefresh);
    const std::type_index type(typeid(*node));
    std::vector<Entry>& points = Points();
    for (Entry& e : points)
        if (e.first == type) {
            // A dead entry (its node went without taking itself out) is replaced.
            if (!e.second) e.second = node;
            return;
        }
    points.emplace_back(type, node);
}

void RedPointControl::UnRegsiter(RedPointServiceBase* node) {
    std::vector<Entry>& points = Points();
    std::erase_if(points, [node](const Entry& e) { return e.second == node; });
}

void RedPointControl::OnRefresh() {
    // A node's refresh may create or destroy nodes: walk a copy.
    const std::vector<Entry> points = Points();
    for (const Entry& e : points) {
        RedPointServiceBase* node = e.second.Get();
        if (!node) continue;
        try {
            node->FlashPointState();
        } catch (const std::exception& ex) {
            engine::Log::Error(std::string("RedPointControl: 红点刷新失败 ") + ex.what());
            node->HidePoint();
        }
    }
}

size_t RedPointControl::Count() {
    return Points().size();
}
