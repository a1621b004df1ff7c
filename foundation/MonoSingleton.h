#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

// Base of the managers that are scene components. A component registers itself
// in its creation hook; Instance() only returns what registered and never
// creates anything. The registration is a weak handle, so a manager whose
// object was destroyed reads as absent and the first manager of a newly loaded
// scene takes its place.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static T* Instance() { return instance_.Get(); }

    void OnCreate() override {
        if (instance_) {
            // Not registered, not destroyed: a subclass's own creation work still runs.
            engine::Log::Error("Get a second instance of this class" + TypeName());
            return;
        }
        instance_ = static_cast<T*>(this);
    }

    void OnDestroy() override {
        // Only the registered manager clears the registration: destroying an
        // unregistered duplicate must not orphan the live one.
        if (instance_.Get() == this) instance_.Reset();
    }

private:
    static inline engine::Handle<T> instance_;
};
