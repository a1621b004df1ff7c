/*
 * Fills a shelf with randomly chosen bottles, then swaps one of them for a target. GenerateBeer
 * has to run before PutInOneElement; gos and points share their indexes, so a slot number finds
 * both the bottle and its place.
 */
#include "theater/BeerShelf_TS2_HRB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/PXUtils.h"
#include "theater/TheaterElement.h"

void BeerShelf_TS2_HRB::Describe(engine::Fields<BeerShelf_TS2_HRB>& f) {
    f.Field("points", &BeerShelf_TS2_HRB::points);
    f.Field("beerSpr", &BeerShelf_TS2_HRB::beerSpr);
}

void BeerShelf_TS2_HRB::GenerateBeer() {
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        engine::Node* slot = points[static_cast<size_t>(i)].Get();
        engine::Node* beer = engine::Node::Create("Beer", GetNode());
        // A missing slot still gets a bottle, at the shelf's origin, so that gos keeps in step
        // with points.
        beer->SetLocalPosition(slot ? slot->LocalPosition() : engine::Vec3{});
        auto* sr = beer->AddComponent<engine::SpriteRenderer>();
        if (!beerSpr.empty())
            sr->sprite = beerSpr[static_cast<size_t>(
                engine::Random::Int(0, static_cast<int>(beerSpr.size())))];
        sr->sortingLayerName = "Game";
        sr->sortingOrder = i < 3 ? kFrontOrder : kBackOrder;
        gos.emplace_back(beer);
    }
}

void BeerShelf_TS2_HRB::PutInOneElement(TheaterElement* element) {
    if (!element || points.empty()) return;
    const int slot = engine::Random::Int(0, static_cast<int>(points.size()));
    if (slot < static_cast<int>(gos.size()) && gos[static_cast<size_t>(slot)])
        PXUtils::Hide(gos[static_cast<size_t>(slot)].Get());
    engine::Node* point = points[static_cast<size_t>(slot)].Get();
    // The target rides with the shelf as its child; its position is set afterwards, being relative
    // to that parent.
    element->GetNode()->SetParent(GetNode(), false);
    element->GetNode()->SetLocalPosition(point ? point->LocalPosition() : engine::Vec3{});
    // From slot 3 on, the target drops to order 19, behind the front bottles at 20; in front it
    // keeps its own.
    if (slot >= 3)
        if (::ElementContent* c = element->ElementContent())
            if (engine::SpriteRenderer* sr = c->SprteR()) sr->sortingOrder = kBackOrder;
}

QV_COMPONENT(BeerShelf_TS2_HRB);
