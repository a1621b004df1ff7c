/*
 * Spreads a list of rewards over a fixed set of cells. Show hides the cells, fills those whose
 * entry resolves to a sprite, a name and a count, and then switches the window's two nodes on
 * together. Z_OnClickClose switches the nodes off and leaves the cells as they are.
 */
#include "hall/settings/CDKRewardWindow.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"

void CDKRewardWindow::Describe(engine::Fields<CDKRewardWindow>& f) {
    using W = CDKRewardWindow;
    f.Field("main", &W::main);
    f.Field("zhezhao", &W::zhezhao);
    f.Field("items", &W::items);
    f.Field("sp_Icons", &W::sp_Icons);
    f.Method("Z_OnClickClose", &W::Z_OnClickClose);
}

void CDKRewardWindow::Show(const std::vector<std::string>& type,
                           const std::vector<std::string>& count) {
    // Without this, cells from an earlier, longer list would stay visible beside a shorter one.
    for (auto& item : items)
        if (CDKRewardItem* cell = item.Get()) cell->Hide();
    if (type.size() > items.size())
        engine::Log::Warning("CDKRewardWindow: " + std::to_string(type.size() - items.size()) +
                             " rewards past the window's " + std::to_string(items.size()) +
                             " cells not shown");
    for (size_t i = 0; i < type.size() && i < items.size(); ++i) {
        CDKRewardItem* cell = items[i].Get();
        if (!cell) continue;
        const int t = PXUtils::StringToInt(type[i]);
        // One number indexes both lists, so it must fit the shorter one, and the bounds are tested
        // before the sprite is read.
        const bool known = t >= 0 && static_cast<size_t>(t) < sp_Icons.size() &&
                           static_cast<size_t>(t) < iconName.size() && sp_Icons[t];
        if (!known || i >= count.size()) {
            engine::Log::Warning("CDKRewardWindow: reward " + std::to_string(i) + " (type " +
                                 type[i] + ") has no icon, name or count; its cell stays hidden");
            // Later rewards do not move up: if entry 1 of three is refused, cells 0 and 2 show.
            continue;
        }
        cell->Show(sp_Icons[t], iconName[t], count[i]);
    }
    ShowParts(true);
}

void CDKRewardWindow::Z_OnClickClose() {
    ShowParts(false);
}

void CDKRewardWindow::ShowParts(bool on) {
    if (engine::Node* n = main.Get()) n->SetActive(on);
    if (engine::Node* n = zhezhao.Get()) n->SetActive(on);
}

QV_COMPONENT(CDKRewardWindow);
