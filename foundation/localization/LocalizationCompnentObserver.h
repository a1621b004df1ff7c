#pragma once

#include "engine/core/Behaviour.h"

// Base of the components whose text or picture follows the language. Each
// registers with LocalizationController on its first frame and refills itself
// in Notify whenever the language changes.
class LocalizationCompnentObserver : public engine::Behaviour {
public:
    // Whether registering fills the component in at once.
    virtual bool isAutoInit() const { return true; }
    void OnStart() override;
    virtual void Notify() {}
    void OnDestroy() override;
};
