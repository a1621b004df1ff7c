/*
 * Keeps a plaque's number and picture in step by changing both in SetImage; without a renderer the
 * number and the scale still change.
 */
#include "cities/TWG/AT_TaskItem_YLP_TWG.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskItem_YLP_TWG::Describe(engine::Fields<AT_TaskItem_YLP_TWG>& f) {
    f.Base<AT_TaskItem>();
    f.Field("index", &AT_TaskItem_YLP_TWG::index);
    f.Field("ima", &AT_TaskItem_YLP_TWG::ima);
}

void AT_TaskItem_YLP_TWG::SetImage(int newIndex, const engine::SpritePtr& picture) {
    index = newIndex;
    if (engine::SpriteRenderer* sr = ima.Get()) sr->sprite = picture;
    GetNode()->SetLocalScale({1, 1, 1});
}

QV_COMPONENT(AT_TaskItem_YLP_TWG);
