#pragma once

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

/// The single instances of the running application: `ManageModel`, `WFControlModel`, `CreateLayout` ...
///
/// The application object owns one `Services`; each service's `instance()` answers the one held here,
/// created on first use through its private constructor (the service declares `friend class ::Services`).
/// Services are destroyed in the reverse order of their creation. A test makes its own `Services` and
/// so starts from fresh state.
///
///     class ManageModel {
///     public:
///         static ManageModel& instance() { return Services::current().get<ManageModel>(); }
///     private:
///         friend class ::Services;
///         ManageModel() = default;
///     };
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The innermost live `Services`; there must be one.
    static Services& current();
    static bool exists();

    template <class T> T& get()
    {
        if (T* found = find<T>())
            return *found;
        T* made = new T();
        const std::size_t slot = slotOf<T>();
        entries.push_back({slot, Owned(made, [](void* p) { delete static_cast<T*>(p); })});
        if (bySlot.size() <= slot)
            bySlot.resize(slot + 1, nullptr);
        bySlot[slot] = made;
        return *made;
    }

    template <class T> T* find() const
    {
        const std::size_t slot = slotOf<T>();
        return slot < bySlot.size() ? static_cast<T*>(bySlot[slot]) : nullptr;
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::size_t slot;
        Owned object;
    };

    /// A number of its own for each kind of service, the same in every `Services`: `instance()` is asked for on
    /// every paint and every edit, and finds its service at once by it rather than by comparing type names.
    static std::size_t nextSlot();
    template <class T> static std::size_t slotOf()
    {
        static const std::size_t slot = nextSlot();
        return slot;
    }

    /// In the order they were made, which is the reverse of the order they go in.
    std::vector<Entry> entries;
    /// Each live service at its kind's number; null where none of that kind is made.
    std::vector<void*> bySlot;
    Services* outer = nullptr;
};
