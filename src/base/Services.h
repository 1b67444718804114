#pragma once

#include <QtGlobal>

#include <memory>
#include <typeindex>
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
        entries.push_back({std::type_index(typeid(T)), Owned(made, [](void* p) { delete static_cast<T*>(p); })});
        return *made;
    }

    template <class T> T* find() const
    {
        for (const Entry& entry : entries) {
            if (entry.type == std::type_index(typeid(T)))
                return static_cast<T*>(entry.object.get());
        }
        return nullptr;
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::type_index type;
        Owned object;
    };

    std::vector<Entry> entries;
    Services* outer = nullptr;
};
