#pragma once

// Marks a class as one of the save model's data assets. It adds no fields,
// so an asset's JSON object holds exactly the asset's own fields.
class BaseLocalData {
public:
    // Bounds of the ids the save holds: playable cities 0..33, and special
    // products (goods), eight per city, by absolute id.
    static constexpr int kLastCityId = 33;
    static constexpr int kLastProductId = (kLastCityId + 1) * 8 - 1;

public:
    BaseLocalData() = default;
};
