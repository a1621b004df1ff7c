#include "data/SpecialtyCFG.h"

#include "engine/core/Log.h"

SpecialtyCFG* SpecialtyCFGDataAsset::GetSpeicialtyInfo(int id) {
    if (id >= 0 && static_cast<size_t>(id) < _SpecialtyCfgs.size()) return &_SpecialtyCfgs[id];
    engine::Log::Error("未找到对应特产信息 特产ID:" + std::to_string(id));
    return _SpecialtyCfgs.empty() ? nullptr : &_SpecialtyCfgs[0];
}
