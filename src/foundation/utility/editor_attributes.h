#pragma once

#include <string_view>
#include <vector>

#include "engine/base/enum.h"

// Marks that tell an editor how to show a field. They mean nothing to the running game.
namespace Halvern {

/// Labels the elements of a list with the names of an enumeration.
struct EnumLabelAttribute {
    explicit EnumLabelAttribute(const Engine::EnumTable& enumType) {
        for (const Engine::EnumTable::Entry& entry : enumType.Entries()) {
            EnumNames.push_back(entry.name);
        }
    }

    std::vector<std::string_view> EnumNames;
};

/// Shown, but not to be changed.
struct NotEditableAttribute {};

/// Holds a prefab.
struct TemplateFieldAttribute {};

} // namespace Halvern
