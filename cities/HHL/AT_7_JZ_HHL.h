#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskItem.h"

class AT_7_Line_HHL;

// One mirror of the light path (an item of slot 7): line k of `lines` leads
// to mirror nextJingzi[k]; it sends the beam down line nowChooseLine. A
// mirror without lines ends the beam.
class AT_7_JZ_HHL : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_7_JZ_HHL>& f);

    using OnPass = std::function<void(int)>;
    // The mirrors the beam being drawn has passed: a path that comes back to
    // one of them stops there.
    using Path = std::shared_ptr<std::set<const AT_7_JZ_HHL*>>;

    void Init(int i, OnPass onclick, int chooseLine);
    // The beam hidden from this mirror to its end.
    void HideLines(Path path = nullptr);
    void ChnageNowChooseState();
    // The beam drawn on from this mirror: it tells onPassJingzi, grows its
    // chosen line and passes the beam to the mirror it leads to.
    void ShowLine(Path path = nullptr);
    // Grows line 0 (the beam to the crane), then `callback`.
    void ShowEndLines(std::function<void()> callback);

    AT_7_Line_HHL* Line(int k) const;
    AT_7_JZ_HHL* Next(int k) const;

    int jingzhiID = 0;
    std::vector<engine::Handle<AT_7_Line_HHL>> lines;
    std::vector<engine::Handle<AT_7_JZ_HHL>> nextJingzi;
    int nowChooseLine = -1;
    OnPass onPassJingzi;
};
