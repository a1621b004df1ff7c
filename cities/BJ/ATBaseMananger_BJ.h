#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "level/tasks/ATBaseMananger.h"

// Beijing's task manager: after the framework has started every unfinished
// slot, the tasks whose finished look outlives the visit put it back on each
// load, from their souvenir flags. Each hook checks its own flag; the
// manager only calls them, in a fixed order.
class ATBaseMananger_BJ : public ATBaseMananger {
public:
    static void Describe(engine::Fields<ATBaseMananger_BJ>& f);

    static constexpr int kJJLP = 0;
    static constexpr int kSHHH = 2;
    static constexpr int kTST = 9;
    static constexpr int kGD = 10;
    static constexpr int kNC = 12;

    void InitTask() override;

private:
    // The task of `slot` as a T; a slot holding another class (the scene is
    // data) or nothing is logged and gives null.
    template <class T>
    T* SlotAs(int slot, const char* expected);
    // Logged before each hook runs, so the order can be followed.
    static void LogHook(int slot, const char* hook);
};
