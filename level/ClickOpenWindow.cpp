/*
 * Links a tap on the ElementContent of the same node to hiding a child node. OnStart looks both up
 * and registers the tap; a missing child is only logged, while a missing ElementContent leaves the
 * tap unwired.
 */
#include "level/ClickOpenWindow.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"

void ClickOpenWindow::OnStart() {
    engine::Node* node = GetNode();
    // Children count from 0, so index 1 needs at least two of them.
    if (node->ChildCount() > 1)
        window = node->GetChild(1);
    else
        engine::Log::Warning("ClickOpenWindow: \"" + Name() + "\" has no second child");
    elementContent = GetComponent<ElementContent>();
    if (!elementContent) {
        engine::Log::Warning("ClickOpenWindow: \"" + Name() + "\" has no ElementContent");
        return;
    }
    elementContent->AddL_ClickAction(
        engine::Action::Bind(this, &ClickOpenWindow::ClickToOpenWindow));
}

void ClickOpenWindow::ClickToOpenWindow() {
    if (ElementContent* content = elementContent.Get()) content->SetBoxState(false);
    if (engine::Node* w = window.Get(); w && w->ActiveSelf()) PXUtils::Hide(w);
}

QV_COMPONENT(ClickOpenWindow);
