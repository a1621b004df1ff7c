#pragma once

#include "engine/ui/PointerData.h"

namespace engine {

// Interfaces of the pointer events. A component (normally a Behaviour)
// that derives from one receives that event when its node, or a node below
// it without its own handler, is the target; see PointerDispatcher.

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerData& data) = 0;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPress(PointerData& data) = 0;
};

class ReleaseHandler {
public:
    virtual ~ReleaseHandler() = default;
    virtual void OnRelease(PointerData& data) = 0;
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnClick(PointerData& data) = 0;
};

class DragPrepareHandler {
public:
    virtual ~DragPrepareHandler() = default;
    virtual void OnDragPrepare(PointerData& data) = 0;
};

class DragBeginHandler {
public:
    virtual ~DragBeginHandler() = default;
    virtual void OnDragBegin(PointerData& data) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerData& data) = 0;
};

class DragEndHandler {
public:
    virtual ~DragEndHandler() = default;
    virtual void OnDragEnd(PointerData& data) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerData& data) = 0;
};

}  // namespace engine
