#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

class WareHourseDataAsset;
class WareHoursePageSerivce;
class WareHourseWindow;

// Builds the warehouse's pages inside its horizontal scroll view, one per
// frame, from the page template; pages once built are kept and refilled.
class WareHoursePagesHelper : public engine::Behaviour {
public:
    static void Describe(engine::Fields<WareHoursePagesHelper>& f);

    // Builds the missing pages (across frames), then shows and fills the
    // needed ones and selects the first good.
    void InitHelper(WareHourseWindow* window, WareHourseDataAsset* data);
    // Pages needed for the store: 1 when empty.
    int NeededPages() const;
    const std::vector<engine::Handle<WareHoursePageSerivce>>& Pages() const {
        return _tempPageSerivces;
    }

    engine::Handle<engine::Node> _pageObj;
    int pageMaxCount = 12;
    engine::Handle<engine::ScrollView> _scrollbar;
    engine::Handle<engine::UiRect> _contentRec;
    std::vector<engine::Handle<WareHoursePageSerivce>> _tempPageSerivces;
    engine::Handle<WareHourseWindow> _wareHourseWindow;
    WareHourseDataAsset* _wareHourseDataAsset = nullptr;

private:
    engine::Routine BuildPages(int pages);
    void ShowPages(int pages);

    engine::RoutineHandle building_;
};
