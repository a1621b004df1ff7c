/*
 * Builds a belt of cloned shelves, spreads the targets over them and moves them round in a loop.
 * OnStart clones first, because targets are placed by index into _beerShelfs. The belt then stands
 * still until TheaterATTask_HRB::StartMove sets isStart, after which OnUpdate calls Move every
 * frame.
 */
#include "theater/BeerShelfMgr_TS2_HRB.h"

#include <string>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"

void BeerShelfMgr_TS2_HRB::Describe(engine::Fields<BeerShelfMgr_TS2_HRB>& f) {
    using F = BeerShelfMgr_TS2_HRB;
    f.Field("beerShelf", &F::beerShelf);
    f.Field("interval", &F::interval);
    f.Field("elements", &F::elements);
    f.Field("speed", &F::speed);
    f.Field("generateFirstPosX", &F::generateFirstPosX);
    f.Field("isLeft", &F::isLeft);
    f.Field("endPosX", &F::endPosX);
}

void BeerShelfMgr_TS2_HRB::OnStart() {
    GenerateBeerShelf();
    RandomBeerShelfToPutElement();
}

void BeerShelfMgr_TS2_HRB::GenerateBeerShelf() {
    engine::Node* tpl = beerShelf.Get();
    if (!tpl) {
        engine::Log::Error("小剧场HRB: 传送带没有货架模板 " + GetNode()->Name());
        return;
    }
    for (int i = 0; i < kShelves; ++i) {
        engine::Node* n = engine::SceneFile::Clone(tpl, GetNode());
        if (!n) continue;
        n->SetActive(true);
        n->SetLocalPosition({generateFirstPosX + interval * static_cast<float>(i), 0, 0});
        auto* shelf = n->GetComponent<BeerShelf_TS2_HRB>();
        if (!shelf) continue;
        // Bottles must exist before a target is put in, since PutInOneElement hides the one whose
        // slot it takes.
        shelf->GenerateBeer();
        _beerShelfs.emplace_back(shelf);
    }
}

void BeerShelfMgr_TS2_HRB::RandomBeerShelfToPutElement() {
    for (int i = 0; i < kTargetShelves; ++i) arrayInts[static_cast<size_t>(i)] = i;
    // Swapping keeps 0 to 12 a permutation, so no two targets get the same shelf.
    for (int i = 0; i < kTargetShelves; ++i)
        std::swap(arrayInts[static_cast<size_t>(i)],
                  arrayInts[static_cast<size_t>(engine::Random::Int(0, kTargetShelves))]);
    if (static_cast<int>(elements.size()) > kTargetShelves)
        engine::Log::Error("小剧场HRB: 一条传送带最多放13个目标，多出的留在原处 " +
                           GetNode()->Name());
    for (int j = 0; j < static_cast<int>(elements.size()) && j < kTargetShelves; ++j) {
        const size_t shelf = static_cast<size_t>(arrayInts[static_cast<size_t>(j)]);
        if (shelf < _beerShelfs.size() && _beerShelfs[shelf])
            _beerShelfs[shelf]->PutInOneElement(elements[static_cast<size_t>(j)].Get());
    }
}

void BeerShelfMgr_TS2_HRB::OnUpdate() {
    if (isStart) Move(engine::Time::DeltaTime());
}

void BeerShelfMgr_TS2_HRB::Move(float dt) {
    const float length = static_cast<float>(kShelves) * interval;
    for (auto& h : _beerShelfs) {
        BeerShelf_TS2_HRB* shelf = h.Get();
        if (!shelf) continue;
        engine::Node* n = shelf->GetNode();
        // The sign of speed sets the direction: positive runs left, negative right. isLeft has to
        // agree, as it picks the side on which endPosX is tested.
        n->Translate({-dt * speed, 0, 0}, true);
        engine::Vec3 p = n->LocalPosition();
        // Adding the whole length keeps the overshoot, so the gaps stay equal: with interval 2.1
        // the length is 31.5, and at endPosX -10 a shelf at -10.2 goes to 21.3.
        if (isLeft && p.x <= endPosX)
            n->SetLocalPosition({p.x + length, p.y, p.z});
        else if (!isLeft && p.x >= endPosX)
            n->SetLocalPosition({p.x - length, p.y, p.z});
    }
}

QV_COMPONENT(BeerShelfMgr_TS2_HRB);
