#pragma once

#include "level/tasks/AT_CollectElement.h"

// The underground palace's souvenir: its art is drawn large, so its picture
// starts small.
class AT_CollectElement_JGSL_DH : public AT_CollectElement {
public:
    static void Describe(engine::Fields<AT_CollectElement_JGSL_DH>& f);

    void Show() override;
};
