/*
 * Resolves the fixed child layout lazily: "main" first, then its "content" and "chatPos", each
 * cached in a handle. The sprite accessors go through ElementContent to its renderer, so a gap in
 * the chain gives null or an empty result instead of a crash.
 */
#include "level/IElmement.h"

#include "engine/content/ComponentTypes.h"

void IElmement::Describe(engine::Fields<IElmement>& f) {
    f.Field("isTopElement", &IElmement::isTopElement);
}

using engine::Node;

void IElmement::OnCreate() {
    // Copies the flag once, so isTopElement has to be set before creation. The leading :: is
    // needed because the method ElementContent hides the class of that name.
    if (::ElementContent* content = ElementContent()) content->isTcElementContent = isTopElement;
}

Node* IElmement::MainObj() {
    if (!mainObj) mainObj = GetNode()->Find("main");
    return mainObj.Get();
}

::ElementContent* IElmement::ElementContent() {
    if (!elementContent) {
        Node* main = MainObj();
        Node* content = main ? main->Find("content") : nullptr;
        if (content) elementContent = content->GetComponent<::ElementContent>();
    }
    return elementContent.Get();
}

Node* IElmement::ChatPos() {
    if (!chatPos) {
        Node* main = MainObj();
        if (main) chatPos = main->Find("chatPos");
    }
    return chatPos.Get();
}

engine::SpritePtr IElmement::ElementSprite() {
    ::ElementContent* content = ElementContent();
    engine::SpriteRenderer* sr = content ? content->SprteR() : nullptr;
    return sr ? sr->sprite : nullptr;
}

// With no content or renderer the sprite is dropped silently.
void IElmement::SetElementSprite(engine::SpritePtr sprite) {
    ::ElementContent* content = ElementContent();
    if (engine::SpriteRenderer* sr = content ? content->SprteR() : nullptr)
        sr->sprite = std::move(sprite);
}

engine::Vec2 IElmement::ELementSpriteSize() {
    engine::SpritePtr s = ElementSprite();
    if (!s) return {};
    // Only this node's own scale counts, not that of its parents or "main": a 200 x 100 pixel
    // sprite at scale 0.5 gives 100 x 50.
    engine::Vec3 scale = GetNode()->LocalScale();
    return {s->PixelRect().width * scale.x, s->PixelRect().height * scale.y};
}

QV_COMPONENT(IElmement);
