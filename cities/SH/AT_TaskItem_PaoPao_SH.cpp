/*
 * Keeps one bubble's size in `i` and its picture in step with it. Taps, drops and the skip all go
 * through Z_Click, which either grows the bubble or calls Burst. Burst hands its new drops to the
 * panel's `splitWater`, and these can in turn reach other bubbles, so one tap can set off a chain.
 */
#include "cities/SH/AT_TaskItem_PaoPao_SH.h"

#include "cities/SH/AT_ItemMove_SH.h"
#include "cities/SH/TC_Game3_SHYD_SH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Action.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/SpriteRenderer.h"

void AT_TaskItem_PaoPao_SH::Describe(engine::Fields<AT_TaskItem_PaoPao_SH>& f) {
    using T = AT_TaskItem_PaoPao_SH;
    f.Field("parent", &T::parent);
    f.Field("thisElem", &T::thisElem);
    f.Field("tC_Game3_SHYD_SH", &T::tC_Game3_SHYD_SH);
    f.Field("fenlie", &T::fenlie);
}

void AT_TaskItem_PaoPao_SH::OnStart() {
    RandomPaoPao();
    if (::ElementContent* e = thisElem.Get())
        e->SetL_ClickAction(engine::Action::Bind(this, &AT_TaskItem_PaoPao_SH::Tapped));
}

void AT_TaskItem_PaoPao_SH::SetSize(int size) {
    // The size is stored even when the panel, the renderer or a picture for it is missing; only
    // the picture then stays as it was.
    i = size;
    TC_Game3_SHYD_SH* panel = tC_Game3_SHYD_SH.Get();
    ::ElementContent* e = thisElem.Get();
    engine::SpriteRenderer* sr = e ? e->SprteR() : nullptr;
    if (panel && sr && size >= 0 && size < static_cast<int>(panel->btnSpr.size()))
        sr->sprite = panel->btnSpr[static_cast<size_t>(size)];
}

void AT_TaskItem_PaoPao_SH::RandomPaoPao() {
    // The exclusive upper bound of 5 gives sizes 0 to 4.
    SetSize(engine::Random::Int(0, kMaxSize + 1));
}

void AT_TaskItem_PaoPao_SH::SetBoxState(bool on) {
    if (::ElementContent* e = thisElem.Get()) e->SetBoxState(on);
}

void AT_TaskItem_PaoPao_SH::Z_Click(bool isClick) {
    TC_Game3_SHYD_SH* panel = tC_Game3_SHYD_SH.Get();
    if (!panel) return;
    // Only taps ask the panel for leave. Drops and the skip must still work when it takes no taps.
    if (isClick && !panel->AcceptsTap()) return;
    // Size 3 grows to 4; size 4 would become 5, so it bursts.
    if (i + 1 > kMaxSize)
        Burst();
    else
        SetSize(i + 1);
    // Counted after the growth or burst, so new drops are already in `splitWater` when the panel
    // takes the tap off.
    if (isClick) panel->CountReduce();
}

void AT_TaskItem_PaoPao_SH::Burst() {
    // Emptied before the drops appear: they start at this bubble's own position, and
    // OnTriggerEnter2D lets drops pass only while `i` is 0.
    SetSize(0);
    engine::Node* templ = fenlie.Get();
    engine::Node* under = parent.Get();
    TC_Game3_SHYD_SH* panel = tC_Game3_SHYD_SH.Get();
    if (!templ || !under || !panel) return;
    engine::Node* copy = engine::SceneFile::Clone(templ, under);
    if (!copy) return;
    copy->SetActive(true);
    copy->SetPosition(GetNode()->Position());
    for (int k = 0; k < copy->ChildCount(); ++k) panel->splitWater.emplace_back(copy->GetChild(k));
}

void AT_TaskItem_PaoPao_SH::SkipPaoPao() {
    if (i == 0) return;
    // At size 4 the next step must burst, and passing false uses up no tap.
    SetSize(kMaxSize);
    Z_Click(false);
}

void AT_TaskItem_PaoPao_SH::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Node* drop = other.GetNode();
    if (!drop->GetComponent<AT_ItemMove_SH>() || i == 0) return;
    // Runs before IsSplitWater, so that if this drop bursts the bubble, the new drops are
    // registered by the time the panel checks.
    Z_Click(false);
    engine::Destroy(drop);
    if (TC_Game3_SHYD_SH* panel = tC_Game3_SHYD_SH.Get()) panel->IsSplitWater();
}

QV_COMPONENT(AT_TaskItem_PaoPao_SH);
