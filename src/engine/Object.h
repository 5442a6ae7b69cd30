#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every handle to it; the object clears it as it dies.
struct ObjectLife {
    Object* object = nullptr;
};

// Base of nodes and components: a name and a life token that weak handles watch.
class Object {
public:
    Object() : _life(std::make_shared<ObjectLife>(ObjectLife{this})) {}
    virtual ~Object() { _life->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once `Destroy` was called on the object (it disappears at the end of the frame).
    bool IsDestroyPending() const { return _destroyPending; }
    const std::shared_ptr<ObjectLife>& Life() const { return _life; }

protected:
    friend class World;
    bool _destroyPending = false;

private:
    std::shared_ptr<ObjectLife> _life;
};

// A weak handle: reads as empty once its target has been destroyed, so code that keeps an
// optional reference across frames simply skips the step that needs it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: lets `Ref<T> r = nullptr` read naturally
    Ref(T* target) : _life(target != nullptr ? static_cast<const Object*>(target)->Life() : nullptr), _target(target) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _life(other._life), _target(other._target) {}  // NOLINT

    T* Get() const { return _life && _life->object != nullptr ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        _life.reset();
        _target = nullptr;
    }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<ObjectLife> _life;
    T* _target = nullptr;
};

}  // namespace engine
