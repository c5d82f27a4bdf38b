// One-of-a-kind components. Two conventions keep a second copy (say, one arriving with a
// reloaded scene while the first survives scene loads) from running:
//  - SingletonComponent<T>: found lazily by type through Instance(); a second instance
//    removes its own scene object on creation and says so.
//  - a static `Singleton` field filled on creation (RegisterSingleton): a second instance
//    removes its own scene object silently.
// Both rely on destroyed objects reading as absent through Ref.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace pn {

template <class T>
class SingletonComponent : public Component {
public:
    // The registered instance, looked up again whenever it is absent; null (with a
    // warning, every time) when there is none.
    static T* Instance() {
        if (!_instance) {
            if (Engine* engine = Engine::TryCurrent()) _instance = Ref<T>(engine->FindFirstObjectOfType<T>());
        }
        if (!_instance) Log::Warning(UnqualifiedTypeName(typeid(T)) + "is nothing");
        return _instance.Get();
    }

protected:
    void Awake() override { CheckInstance(); }

    void CheckInstance() {
        T* registered = Instance();
        if (registered == static_cast<T*>(this)) return;
        GetGameObject().Destroy();
        const std::string survivor = registered ? registered->GetGameObject().Name() : std::string();
        Log::Info(UnqualifiedTypeName(typeid(T)) +
                  " は既に他のGameObjectにアタッチされているため、コンポーネントを破棄しました. "
                  "アタッチされているGameObjectは " +
                  survivor + " です.");
    }

private:
    inline static Ref<T> _instance;
};

// For classes with a static `Singleton` field: registers SELF, or removes SELF's scene
// object silently when a live instance is registered already. Returns whether SELF is the
// registered one (its further creation steps run only then).
template <class T>
bool RegisterSingleton(Ref<T>& slot, T& self) {
    if (slot && slot.Get() != &self) {
        self.GetGameObject().Destroy();
        return false;
    }
    slot = Ref<T>(&self);
    return true;
}

}  // namespace pn
