/*
 * Binds the special-product table to its data keys and looks a product up by its position in the
 * list.
 */
#include "data/SpecialtyCFG.h"

#include "engine/core/Log.h"

void SpecialtyCFG::Describe(engine::Fields<SpecialtyCFG>& f) {
    f.Field("specialtyID", &SpecialtyCFG::specialtyID);
    f.Field("specialtyName", &SpecialtyCFG::specialtyName);
    f.Field("specialtyDescription", &SpecialtyCFG::specialtyDescription);
    f.Field("cityBelongSpecialty", &SpecialtyCFG::cityBelongSpecialty);
    f.Field("specialtySellingPrice", &SpecialtyCFG::specialtySellingPrice);
}

void SpecialtyCFGDataAsset::Describe(engine::Fields<SpecialtyCFGDataAsset>& f) {
    f.Field("_SpecialtyCfgs", &SpecialtyCFGDataAsset::_SpecialtyCfgs);
}

SpecialtyCFG* SpecialtyCFGDataAsset::GetSpeicialtyInfo(int id) {
    if (id >= 0 && static_cast<size_t>(id) < _SpecialtyCfgs.size()) return &_SpecialtyCfgs[id];
    engine::Log::Error("未找到对应特产信息 特产ID:" + std::to_string(id));
    // A non-null result can be another product: in a table of 16 rows, ids 16 and -1 both give row
    // 0.
    return _SpecialtyCfgs.empty() ? nullptr : &_SpecialtyCfgs[0];
}
