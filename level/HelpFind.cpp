/*
 * Init looks up "main" only while unset, and tolerates a missing one.
 */
#include "level/HelpFind.h"

void HelpFind::Init() {
    if (!mainObj) mainObj = GetNode()->FindChildByName("main");
    if (engine::Node* main = mainObj.Get()) main->SetActive(false);
}

void HelpFind::Find(ElementContent*, ShadeMode) {}

void HelpFind::Find_New(ElementContent*, int) {}
