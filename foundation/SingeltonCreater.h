#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

// Called once on a component that SingeltonCreater found or created.
class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() = 0;
};

// A class names the hierarchy path where its singleton lives by declaring
//   static const char* SingletonPath() { return "Managers/Audio"; }
// which derived classes inherit, like an inherited attribute.
template <class T>
concept HasSingletonPath = requires {
    { T::SingletonPath() } -> std::convertible_to<std::string_view>;
};

// Finds or builds a component at a hierarchy path.
class SingeltonCreater {
public:
    static bool IsEditMode() { return isEditMode_; }
    static void SetIsEditMode(bool on) { isEditMode_ = on; }

    template <class T>
    requires(std::is_base_of_v<engine::Component, T>&&
                 std::is_base_of_v<ISingleton, T>) static T* CreateMonoSingleton() {
        // The game always runs in play mode, so edit mode only widens where
        // creation is allowed; it never narrows it.
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            if constexpr (HasSingletonPath<T>)
                found = CreateComponentAtPath<T>(std::string(T::SingletonPath()), true);
        }
        if (!found) found = engine::Node::Create(TypeNameOf<T>())->template AddComponent<T>();
        found->OnSingletonInit();
        return found;
    }

    template <class T>
    static T* CreateComponentAtPath(const std::string& path, bool dontDestroy) {
        engine::Node* n = FindObjectAtPath(path, true, dontDestroy);
        if (!n) {
            n = engine::Node::Create("Singleton of " + TypeNameOf<T>());
            if (dontDestroy && !isEditMode_) engine::MarkPersistent(n);
        }
        return n->template AddComponent<T>();
    }

    static engine::Node* FindObjectAtPath(std::string_view path, bool build, bool dontDestroy);

private:
    template <class T>
    static std::string TypeNameOf();
    static inline bool isEditMode_ = false;
};

#include "engine/core/ComponentRegistry.h"

template <class T>
std::string SingeltonCreater::TypeNameOf() {
    return engine::ComponentRegistry::DisplayName(typeid(T));
}
