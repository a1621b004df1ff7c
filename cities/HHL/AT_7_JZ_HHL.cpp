/*
 * Passes the beam from mirror to mirror. The first call of a draw or hide makes the shared path
 * set, and each mirror enters itself before going on, so a loop in the layout ends instead of
 * recursing for ever. Drawing waits for each line to grow before the next mirror is called, while
 * hiding runs through at once.
 */
#include "cities/HHL/AT_7_JZ_HHL.h"

#include <utility>

#include "cities/HHL/AT_7_Line_HHL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/NodeSteps.h"

void AT_7_JZ_HHL::Describe(engine::Fields<AT_7_JZ_HHL>& f) {
    using T = AT_7_JZ_HHL;
    f.Base<AT_TaskItem>();
    f.Field("lines", &T::lines);
    f.Field("nextJingzi", &T::nextJingzi);
}

namespace {

// False when `m` is already on the path (and so the beam stops there).
bool Enter(const AT_7_JZ_HHL::Path& path, const AT_7_JZ_HHL* m) {
    // insert reports false for a mirror already in the set: with 0 leading to 1 and 1 back to 0,
    // the third call stops.
    return !path || path->insert(m).second;
}

}  // namespace

AT_7_Line_HHL* AT_7_JZ_HHL::Line(int k) const {
    return nodesteps::At(lines, k);
}

AT_7_JZ_HHL* AT_7_JZ_HHL::Next(int k) const {
    return nodesteps::At(nextJingzi, k);
}

void AT_7_JZ_HHL::Init(int i, OnPass onclick, int chooseLine) {
    jingzhiID = i;
    onPassJingzi = std::move(onclick);
    nowChooseLine = chooseLine;
    for (auto& h : lines)
        if (AT_7_Line_HHL* l = h.Get()) l->HideLines();
}

void AT_7_JZ_HHL::HideLines(Path path) {
    // nowChooseLine is -1 until Init, so a mirror not yet set up neither hides nor draws.
    if (nowChooseLine < 0 || lines.empty()) return;
    if (!path) path = std::make_shared<std::set<const AT_7_JZ_HHL*>>();
    if (!Enter(path, this)) return;
    if (AT_7_JZ_HHL* next = Next(nowChooseLine)) next->HideLines(path);
    if (AT_7_Line_HHL* l = Line(nowChooseLine)) l->HideLines();
}

void AT_7_JZ_HHL::ChnageNowChooseState() {
    if (lines.empty()) return;
    // Wraps round: with two lines, 0 goes to 1 and 1 back to 0.
    nowChooseLine = (nowChooseLine + 1) % static_cast<int>(lines.size());
}

void AT_7_JZ_HHL::ShowLine(Path path) {
    if (nowChooseLine < 0 || lines.empty()) return;
    if (!path) path = std::make_shared<std::set<const AT_7_JZ_HHL*>>();
    if (!Enter(path, this)) return;
    if (onPassJingzi) onPassJingzi(jingzhiID);
    AT_7_Line_HHL* line = Line(nowChooseLine);
    // Held as a handle, since the next mirror is looked up again only when the line has grown.
    engine::Handle<AT_7_JZ_HHL> next(Next(nowChooseLine));
    auto onward = [next, path] {
        if (AT_7_JZ_HHL* m = next.Get()) m->ShowLine(path);
    };
    if (line)
        line->ShowLine(engine::Guard(this, onward));
    else
        onward();
}

void AT_7_JZ_HHL::ShowEndLines(std::function<void()> callback) {
    if (AT_7_Line_HHL* line = Line(0)) {
        line->ShowLine(std::move(callback));
        return;
    }
    if (callback) callback();
}

QV_COMPONENT(AT_7_JZ_HHL);
