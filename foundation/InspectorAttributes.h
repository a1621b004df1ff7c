#pragma once

#include <string>
#include <utility>

// Field attributes for the editor's field drawers. They only carry data:
// the drawers live with the editor.

// A title, in the given colour, drawn above the field.
struct InspectorAddTileAndStyleAttribute {
    InspectorAddTileAndStyleAttribute(std::string titleName, std::string titleColor)
        : titleName(std::move(titleName)), titleColor(std::move(titleColor)) {}

    std::string titleName;
    std::string titleColor;
};

// A label shown instead of the field's name, and whether the field can be
// edited.
struct InspectorLabelChangeAttribute {
    InspectorLabelChangeAttribute(std::string value, bool iscanChange = true)
        : texValue(std::move(value)), isCanChanege(iscanChange) {}

    std::string texValue;
    bool isCanChanege = true;
};

// The field is shown but cannot be edited.
struct YorvReadOnlyAttribute {};
