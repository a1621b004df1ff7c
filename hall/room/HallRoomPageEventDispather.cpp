/*
 * Connects the page strip's parts to the hall service and passes events between them. Wiring has
 * two stages: creation only listens for the host's register event, and that event then subscribes
 * to the drag, the page changer and the host's direct placements. A finished swipe and a button
 * tap share one path, which animates the strip, tells the host the page and enables the buttons
 * again. A direct placement moves the strip without calling the host back.
 */
#include "hall/room/HallRoomPageEventDispather.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "hall/room/HallRoomPageHost.h"

void HallRoomPageEventDispather::Describe(engine::Fields<HallRoomPageEventDispather>& f) {
    using D = HallRoomPageEventDispather;
    f.Field("_pageDrag", &D::_pageDrag);
    f.Field("_pageLocation", &D::_pageLocation);
    f.Field("_pageChanger", &D::_pageChanger);
    f.Field("_roomService", &D::_roomService);
}

// The cast yields null both for an unset handle and for a component that lacks the interface, so
// callers test the result.
HallRoomPageHost* HallRoomPageEventDispather::Host() const {
    return dynamic_cast<HallRoomPageHost*>(_roomService.Get());
}

void HallRoomPageEventDispather::OnCreate() {
    if (HallRoomPageHost* host = Host())
        registerId_ = host->PageRegisterEvent().Add(engine::Guard(this, [this] { Register(); }));
}

void HallRoomPageEventDispather::OnDestroy() {
    Release();
}

void HallRoomPageEventDispather::Register() {
    DropSubscriptions();  // a second register must not double every call
    // The callbacks capture this handle and test it, so a late event finds it empty instead of a
    // dangling pointer.
    engine::Handle<HallRoomPageEventDispather> self(this);
    if (_pageDrag) {
        dragEndId_ = _pageDrag->OnDragEnd.Add([self](int page) {
            if (self) self->OnDargEnd(page);
        });
        dragingId_ = _pageDrag->OnDraging.Add([self] {
            if (self) self->OnDrag();
        });
    }
    if (HallRoomPageHost* host = Host())
        locationId_ = host->DirectLocationPageEvent().Add([self](int page) {
            if (self) self->OnLocationPage(page);
        });
    if (_pageChanger)
        changeId_ = _pageChanger->OnChangePage.Add([self](int page) {
            if (self) self->OnPageChage(page);
        });
}

void HallRoomPageEventDispather::DropSubscriptions() {
    if (_pageDrag) {
        _pageDrag->OnDragEnd.Remove(dragEndId_);
        _pageDrag->OnDraging.Remove(dragingId_);
    }
    if (HallRoomPageHost* host = Host()) host->DirectLocationPageEvent().Remove(locationId_);
    if (_pageChanger) _pageChanger->OnChangePage.Remove(changeId_);
    dragEndId_ = dragingId_ = locationId_ = changeId_ = 0;
}

void HallRoomPageEventDispather::Release() {
    DropSubscriptions();
    if (HallRoomPageHost* host = Host()) host->PageRegisterEvent().Remove(registerId_);
    registerId_ = 0;
}

void HallRoomPageEventDispather::OnPageChage(int page) {
    engine::Log::Info("pageNumber---->" + std::to_string(page));
    OnDargEnd(page);
}

void HallRoomPageEventDispather::OnDargEnd(int page) {
    if (_pageLocation)
        _pageLocation->LocationAnimation(page, [drag = _pageDrag, page] {
            // The drag learns its new page only once the snap completes; a snap replaced by a
            // newer one leaves the number alone.
            if (drag) drag->SetCurrentPage(page);
        });
    if (HallRoomPageHost* host = Host()) {
        // Other page numbers still move the strip, but the host is not told.
        if (page == 3)
            host->GoToTheaterArea();
        else if (page == 2)
            host->GoToChooseArea();
        else if (page == 1)
            host->GoToEconomicArea();
    }
    if (_pageChanger) _pageChanger->EnableButtons();
}

void HallRoomPageEventDispather::OnLocationPage(int page) {
    if (!_pageLocation) return;
    _pageLocation->Location(page);
    if (_pageDrag) _pageDrag->_currentPage = page;
}

void HallRoomPageEventDispather::OnDrag() {
    if (_pageChanger) _pageChanger->UnEnableButtons();
}

QV_COMPONENT(HallRoomPageEventDispather);
