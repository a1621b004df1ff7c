#include "data/LevelInfoCFG.h"

#include "engine/core/Log.h"

ATConfigs* LevelInfoCFG::GetAtConfig(int id) {
    // Rows are normally authored in id order, so the position is tried first.
    if (id >= 0 && static_cast<size_t>(id) < atConfig.size() && atConfig[id].atID == id) {
        return &atConfig[id];
    }
    for (ATConfigs& c : atConfig) {
        if (c.atID == id) return &c;
    }
    engine::Log::Error("未找到对应成就配置信息 请检查成就配置表 ID:" + std::to_string(id));
    return nullptr;
}
