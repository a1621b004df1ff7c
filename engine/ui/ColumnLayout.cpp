/*
 * Registers the gap on top of the base layout's fields.
 */
#include "engine/ui/ColumnLayout.h"

namespace engine {

void ColumnLayout::Describe(Fields<ColumnLayout>& f) {
    f.Base<LayoutGroup>();
    f.Field("spacing", &ColumnLayout::spacing_);
}

}  // namespace engine
