/*
 * Packs flag lists into ints and back, logs command faults, and keeps the registry that maps row
 * types to creating functions. HALVERN_COMMAND fills the registry during static initialisation,
 * and the converter looks row types up in it.
 */
#include "scenario/engine/sequence_command.h"

#include <unordered_map>

namespace Halvern {
namespace {

constexpr size_t FLAG_BITS = 32;

// A function-local static is built on first use, so registrations from other .cpp files work in
// whatever order their constants initialise.
std::unordered_map<CommandTypes, CommandFactory::Create>& Factories() {
    static std::unordered_map<CommandTypes, CommandFactory::Create> factories;
    return factories;
}

} // namespace

int ISequenceCommand::BoolListToInt(const std::vector<bool>& values) {
    std::uint32_t flags = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        // {true, false, true} gives 5. Element 32 wraps onto bit 0, so only lists of up to 32
        // values survive the round trip.
        flags |= std::uint32_t{values[i]} << (i % FLAG_BITS);
    }
    return static_cast<int>(flags);
}

std::vector<bool> ISequenceCommand::IntToBoolList(int flags, int max) {
    std::vector<bool> values(std::max(max, 0));
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = ((flags >> (i % FLAG_BITS)) & 1) != 0;
    }
    return values;
}

void ISequenceCommand::SayOops(std::string_view text) const {
    Log::Error("{0}{1}{2} says OOPS: {3}", m_source, m_source.empty() ? "" : ": ", Type(), text);
}

bool CommandFactory::Register(CommandTypes type, Create create) {
    if (!Factories().emplace(type, create).second) {
        throw std::logic_error(Format("Two commands claim the row type {0}.", type));
    }
    return true;
}

CommandFactory::Create CommandFactory::Find(CommandTypes type) {
    const auto factory = Factories().find(type);
    return factory != Factories().end() ? factory->second : nullptr;
}

} // namespace Halvern
