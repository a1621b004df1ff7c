#pragma once

// Marks a class as one of the save model's data assets. It adds no fields,
// so an asset's JSON object holds exactly the asset's own fields.
class BaseLocalData {
public:
    BaseLocalData() = default;
};
