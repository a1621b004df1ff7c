/*
 * Keeps one picture part's current and starting colour, passes a tap on to the panel that runs the
 * fill, and paints or restores its image when asked.
 */
#include "cities/HZ/TC_PartsColorServices_LP_HZ.h"

#include "cities/HZ/TC_Game3_LP_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"

void TC_PartsColorServices_LP_HZ::Describe(engine::Fields<TC_PartsColorServices_LP_HZ>& f) {
    using T = TC_PartsColorServices_LP_HZ;
    f.Field("colorType", &T::colorType);
    f.Field("adjacentELe", &T::adjacentELe);
    f.Field("tC_Game3_LP_HZ", &T::tC_Game3_LP_HZ);
}

void TC_PartsColorServices_LP_HZ::OnCreate() {
    img = GetNode()->GetComponent<engine::Image>();
    startColor = img ? img->GetColor() : engine::Color::White();
    startColorType = colorType;
}

void TC_PartsColorServices_LP_HZ::SetColor(int index) {
    if (TC_Game3_LP_HZ* panel = tC_Game3_LP_HZ.Get()) panel->FillFrom(*this, index);
}

void TC_PartsColorServices_LP_HZ::Paint(int index) {
    // Indices outside 0 to 3 leave the image as it is.
    if (index < 0 || index >= static_cast<int>(fourColors.size())) return;
    if (engine::Image* i = img.Get()) i->SetColor(fourColors[static_cast<size_t>(index)]);
}

void TC_PartsColorServices_LP_HZ::ReSetColor() {
    // The type decides whether there is anything to undo, so code that calls Paint must also set
    // colorType, or the reset leaves the painted colour in place.
    if (colorType == startColorType) return;
    colorType = startColorType;
    if (engine::Image* i = img.Get()) i->SetColor(startColor);
}

QV_COMPONENT(TC_PartsColorServices_LP_HZ);
