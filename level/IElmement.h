#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/ElementContent.h"

// Base of every tappable thing in a city scene. Its layout is fixed: the
// element's node, its child "main" (the body), "main/content" (the tappable
// sprite with its ElementContent) and "main/chatPos" (where bubbles appear).
class IElmement : public engine::Behaviour {
public:
    static void Describe(engine::Fields<IElmement>& f);

    // Subclasses call this first.
    void OnCreate() override;

    // Each is found on first use and searched again only while missing.
    engine::Node* MainObj();
    ::ElementContent* ElementContent();
    engine::Node* ChatPos();
    engine::SpritePtr ElementSprite();
    void SetElementSprite(engine::SpritePtr sprite);
    // The sprite's pixel size times the element's local scale.
    engine::Vec2 ELementSpriteSize();

    // The element belongs to a mini-game panel's world: it answers taps only
    // while a panel is open, and its bubbles and glows go to the top layer.
    bool isTopElement = false;
    engine::Handle<engine::Node> mainObj;
    engine::Handle<::ElementContent> elementContent;
    engine::Handle<engine::Node> chatPos;
};
