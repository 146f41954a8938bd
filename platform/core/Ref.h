// Lifetime. Objects are counted intrusively and start with one reference.
//  - make<T>() gives that reference to the release pool, which lets go at the end of the frame: the object lives on
//    only if a parent or a RefPtr has taken it by then. makeRef<T>() gives it to the caller.
//  - Members hold RefPtr, or WeakPtr where holding would close a cycle.
//  - Every dispatch keeps its target alive, and a removed node lives until the frame ends, so a handler may remove
//    anything, itself included.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++mReferences; }
    void release();
    /// Hands one reference to the release pool.
    void autorelease();
    /// 0 while the object is being destroyed.
    int getReferenceCount() const { return mReferences; }

    /// Gives up the pool's references; the director does so at the end of every frame.
    static void drainPool();

private:
    template <class T>
    friend class WeakPtr;

    int mReferences = 1;
    std::shared_ptr<char> mLifeToken;
};

/// An owning pointer that converts to and from T*. As a member it needs only a forward declaration of T.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : RefPtr(object, object) {}
    RefPtr(const RefPtr& other) : RefPtr(other.mObject, other.mCounted) {}
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    ~RefPtr() {
        if (mCounted) mCounted->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    operator T*() const { return mObject; }

private:
    RefPtr(T* object, Ref* counted) : mObject(object), mCounted(counted) {
        if (mCounted) mCounted->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(mObject, other.mObject);
        std::swap(mCounted, other.mCounted);
    }

    T* mObject = nullptr;
    Ref* mCounted = nullptr;
};

/// A pointer that turns null when its object is destroyed.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : mObject(object) {
        Ref* counted = object;
        if (!counted || counted->mReferences == 0) return;
        if (!counted->mLifeToken) counted->mLifeToken = std::make_shared<char>();
        mLife = counted->mLifeToken;
    }

    T* get() const { return mLife.expired() ? nullptr : mObject; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* mObject = nullptr;
    std::weak_ptr<char> mLife;
};

/// Constructs a T, runs its public `bool init()` if it has one, and pools it. Null when init fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    if constexpr (requires { static_cast<bool>(object->init()); }) {
        if (!object->init()) return nullptr;
    }
    return object;
}

/// Constructs a T that only the result owns.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object(new T(std::forward<Args>(args)...));
    object->release();
    return object;
}
