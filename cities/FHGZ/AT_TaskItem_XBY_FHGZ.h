#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem.h"

// A duck of the duck-dish flock: it only chats, unless its task has made a
// tap on it scare the flock away.
class AT_TaskItem_XBY_FHGZ : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_XBY_FHGZ>& f);

    // The duck's ordinary tap: it says its line.
    void OpenAction();
};
