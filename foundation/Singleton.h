#pragma once

#include <memory>

// Base of the managers that are plain objects: created on first use and kept
// for the rest of the run. An object built with T's own constructor is a
// separate, unregistered one.
template <class T>
class Singleton {
public:
    static T* Instance() {
        if (!instance_) instance_ = std::make_unique<T>();
        return instance_.get();
    }
    // Ends the run's instance; for the end of a run and for tests, which start
    // every case from a fresh game.
    static void ReleaseInstance() { instance_.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};
