#include "economy/OrderWindow.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void OrderWindow::AddOrderCountOutSide(int addCount) {
    engine::Log::Info("OrderWindow: AddOrderCountOutSide " + std::to_string(addCount));
}

void OrderWindow::FlashAllOrdes_Public() {
    engine::Log::Info("OrderWindow: FlashAllOrdes_Public");
}

QV_COMPONENT(OrderWindow);
