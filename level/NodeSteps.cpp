#include "level/NodeSteps.h"

#include "data/CFGMananger.h"
#include "engine/core/Log.h"

namespace nodesteps {

std::string TextOr(int id, std::string_view fallback, MissingText missing) {
    CFGMananger* cfg = CFGMananger::Instance();
    std::string text = cfg ? cfg->GetDynamicText(id).text : std::string();
    if (!text.empty()) return text;
    if (missing == MissingText::Warn) engine::Log::Warning("缺少动态文本" + std::to_string(id));
    return std::string(fallback);
}

}  // namespace nodesteps
