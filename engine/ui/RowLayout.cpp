/*
 * Describes the row's spacing field on top of those of LayoutGroup.
 */
#include "engine/ui/RowLayout.h"

namespace engine {

void RowLayout::Describe(Fields<RowLayout>& f) {
    f.Base<LayoutGroup>();
    f.Field("spacing", &RowLayout::spacing_);
}

}  // namespace engine
