#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Runs functions on pointer events of its node, wired at run time (a
// pointer-down entry on an area that locks the scene's input). It handles
// every pointer event, so the events stop here and do not reach the
// handlers above it, even those it has no entry for.
class PointerTrigger final : public Behaviour,
                             public PointerEnterHandler,
                             public PointerExitHandler,
                             public PressHandler,
                             public ReleaseHandler,
                             public ClickHandler,
                             public DragPrepareHandler,
                             public DragBeginHandler,
                             public DragHandler,
                             public DragEndHandler,
                             public ScrollHandler {
public:
    using Fn = std::function<void(PointerData&)>;
    using Id = uint64_t;

    Id AddEntry(PointerEvent event, Fn fn);
    bool RemoveEntry(Id id);
    void ClearEntries() { entries_.clear(); }
    size_t EntryCount(PointerEvent event) const;

    void OnPointerEnter(PointerData& d) override { Run(PointerEvent::Enter, d); }
    void OnPointerExit(PointerData& d) override { Run(PointerEvent::Exit, d); }
    void OnPress(PointerData& d) override { Run(PointerEvent::Press, d); }
    void OnRelease(PointerData& d) override { Run(PointerEvent::Release, d); }
    void OnClick(PointerData& d) override { Run(PointerEvent::Click, d); }
    void OnDragPrepare(PointerData& d) override { Run(PointerEvent::DragPrepare, d); }
    void OnDragBegin(PointerData& d) override { Run(PointerEvent::DragBegin, d); }
    void OnDrag(PointerData& d) override { Run(PointerEvent::Drag, d); }
    void OnDragEnd(PointerData& d) override { Run(PointerEvent::DragEnd, d); }
    void OnScroll(PointerData& d) override { Run(PointerEvent::Scroll, d); }

private:
    struct Entry {
        Id id;
        PointerEvent event;
        Fn fn;
    };
    void Run(PointerEvent event, PointerData& d);

    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace engine
