/*
 * Moves the node's first child up and down between plus and minus kAmplitude, turning round at
 * either end; without a child it does nothing.
 */
#include "theater/Theater_HZ_PaperBreath.h"

#include "engine/content/ComponentTypes.h"
#include "engine/random/RandomGenerator.h"

void Theater_HZ_PaperBreath::OnStart() {
    engine::Node* n = GetNode();
    _tran_Paper = n->ChildCount() > 0 ? n->GetChild(0) : nullptr;
    if (!_tran_Paper) return;
    _isStartBreath = true;
    _isReverse = false;
    // A random start height keeps several papers from moving in step.
    _tran_Paper->SetLocalPosition({0, engine::Random::Float(-kAmplitude, kAmplitude), 0});
}

void Theater_HZ_PaperBreath::OnUpdate() {
    engine::Node* paper = _tran_Paper.Get();
    if (!_isStartBreath || !paper) return;
    // The step is per frame: 0.1 of travel at 0.0005 takes about 200 frames each way.
    engine::Vec3 p = paper->LocalPosition();
    p = _isReverse ? engine::Vec3{p.x - _speedPos.x, p.y - _speedPos.y, p.z - _speedPos.z}
                   : engine::Vec3{p.x + _speedPos.x, p.y + _speedPos.y, p.z + _speedPos.z};
    paper->SetLocalPosition(p);
    if (p.y >= kAmplitude)
        _isReverse = true;
    else if (p.y <= -kAmplitude)
        _isReverse = false;
}

QV_COMPONENT(Theater_HZ_PaperBreath);
