/*
 * Holds one board piece: its id, cell, life flag and movement. SetPos places it at once, while
 * MoveTowards hops there. The cell fields here are only the piece's own record; the caller has to
 * keep its board table in step.
 */
#include "cities/XA/Game0_FQBMY_Chess_XA.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

namespace tw = engine::tween;

void Game0_FQBMY_Chess_XA::Describe(engine::Fields<Game0_FQBMY_Chess_XA>& f) {
    using T = Game0_FQBMY_Chess_XA;
    f.Field("x", &T::x);
    f.Field("y", &T::y);
    f.Field("chessID", &T::chessID);
    f.Field("isDead", &T::isDead);
}

void Game0_FQBMY_Chess_XA::Init(int id) {
    chessID = id;
    GetNode()->SetActive(true);
}

void Game0_FQBMY_Chess_XA::Show() {
    // SetPos shows the node but leaves isDead alone, so a fallen piece needs this call as well.
    isDead = false;
    GetNode()->SetActive(true);
}

void Game0_FQBMY_Chess_XA::SetPos(engine::Vec3 position, int cellX, int cellY) {
    // Stops a hop in progress, which would carry the piece away from its new place.
    tw::KillTweens(GetNode());
    GetNode()->SetLocalPosition({position.x, position.y, 0});
    x = cellX;
    y = cellY;
    GetNode()->SetActive(true);
}

void Game0_FQBMY_Chess_XA::MoveTowards(int cellX, int cellY, engine::Vec3 position,
                                       std::function<void()> callback) {
    // The cell changes at once, though the node arrives only 0.7 s later.
    x = cellX;
    y = cellY;
    engine::Node* n = GetNode();
    // From y 100 the piece rises to 115 in 0.2 s, then glides to the target in 0.5 s.
    const float up = n->LocalPosition().y + kHopHeight;
    engine::Sequence hop = tw::NewSequence()
                               .Append(tw::LocalMoveY(n, up, kHopUp))
                               .Append(tw::LocalMoveTo(n, {position.x, position.y, 0}, kHopMove))
                               .SetTarget(n);
    if (callback) hop.OnComplete(std::move(callback));
}

void Game0_FQBMY_Chess_XA::Dead() {
    isDead = true;
    GetNode()->SetActive(false);
}

QV_COMPONENT(Game0_FQBMY_Chess_XA);
