/*
 * Helpers over lists of scene handles, mostly addressed by index. A missing object does not stop a
 * loop: it is skipped, and SetShown also logs it. LocalPositions and PutAt form a pair, the first
 * saving what the second restores.
 */
#include "cities/BJ/StadiumSteps_BJ.h"

#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

namespace bjstadium {

void SetShown(const Nodes& list, int i, bool shown, const char* what) {
    if (!nodesteps::SetShown(list, i, shown))
        engine::Log::Error(std::string("没有设置") + what + "的第" + std::to_string(i) + "个物体");
}

void SetAllShown(const Nodes& list, bool shown, const char* what) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) SetShown(list, i, shown, what);
}

void SetInteractable(const Buttons& list, bool on) {
    for (const auto& h : list)
        if (engine::Button* b = h.Get()) b->SetInteractable(on);
}

void SetEnabled(const Buttons& list, bool on) {
    for (const auto& h : list)
        if (engine::Button* b = h.Get()) b->SetEnabled(on);
}

void SetText(const std::vector<engine::Handle<engine::Text>>& list, int i, const std::string& s) {
    // An index out of range and an empty handle both end as null, which is passed over without a
    // log.
    engine::Text* t = i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
    if (t) t->SetText(s);
}

void OpenPanelOnTap(::ElementContent* opener, BaseGamePanel& panel, const char* what) {
    if (!opener) {
        engine::Log::Error(std::string("没有设置") + what);
        return;
    }
    // gameID is read at the tap, not when the action is added.
    opener->AddL_ClickAction(engine::Action::From(engine::Guard(&panel, [p = &panel] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(p->gameID);
    })));
}

std::vector<engine::Vec3> LocalPositions(const Nodes& list) {
    // Sized like the list, so entry i belongs to object i even when an earlier object is missing.
    std::vector<engine::Vec3> out(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        if (engine::Node* n = list[i].Get()) out[i] = n->LocalPosition();
    return out;
}

void PutAt(const Nodes& list, const std::vector<engine::Vec3>& local) {
    // Stops at the shorter list; objects without a saved position stay where they are.
    for (size_t i = 0; i < list.size() && i < local.size(); ++i)
        if (engine::Node* n = list[i].Get()) n->SetLocalPosition(local[i]);
}

}  // namespace bjstadium
