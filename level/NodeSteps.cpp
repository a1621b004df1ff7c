/*
 * Finds buttons, binds presses and reads dynamic text, answering null or a fallback where
 * something is absent.
 */
#include "level/NodeSteps.h"

#include <utility>

#include "data/CFGMananger.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace nodesteps {

engine::Button* ButtonOf(engine::Node* node) {
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

engine::Button* ButtonOf(const engine::Handle<engine::Button>& button) {
    return button.Get();
}

void BindPress(engine::Button* button, const engine::Object* owner, std::function<void()> press) {
    if (button) button->Clicked().Add(engine::Guard(owner, std::move(press)));
}

std::string TextOr(int id, std::string_view fallback, MissingText missing) {
    CFGMananger* cfg = CFGMananger::Instance();
    // A missing table and a missing text both come out empty, so one test covers both. With id 7
    // absent and Warn, the log gets "缺少动态文本7" and the caller gets the fallback.
    std::string text = cfg ? cfg->GetDynamicText(id).text : std::string();
    if (!text.empty()) return text;
    if (missing == MissingText::Warn) engine::Log::Warning("缺少动态文本" + std::to_string(id));
    return std::string(fallback);
}

}  // namespace nodesteps
