#pragma once

#include <typeinfo>
#include <vector>

/// `dynamic_cast` across to an interface, for objects that mostly lack it. A cast that fails searches the object's
/// whole class hierarchy, about a thousand instructions for a control view; the classes found to lack the
/// interface are remembered, so that each is searched once.
template <typename Interface, typename Object> Interface* interfaceCast(Object* object)
{
    if (!object)
        return nullptr;
    thread_local std::vector<const std::type_info*> lacking;
    const std::type_info* type = &typeid(*object);
    for (const std::type_info* known : lacking) {
        if (known == type)
            return nullptr;
    }
    auto* cast = dynamic_cast<Interface*>(object);
    if (!cast)
        lacking.push_back(type);
    return cast;
}
