/*
 * Passes log lines to the current listeners, or to stderr while no services exist. Listeners are
 * activities held in a shared Audience: Listen adds one and ties it to its owner, and Write skips
 * those that have ended.
 */
#include "engine/base/log.h"

#include <fmt/core.h>

#include "engine/base/services.h"
#include "engine/base/strings.h"

namespace Engine::Log {
namespace {

struct Listening : Activity {
    Listener listener;
};

struct Audience {
    std::vector<std::shared_ptr<Listening>> members;
};

} // namespace

void Write(LogKind kind, std::string_view text) {
    if (!Services::Exist()) {
        fmt::print(stderr, "{}: {}\n", EnumName(kind), text);
    } else if (const Audience* audience = Services::Find<Audience>()) {
        // Iterates over a copy, because a listener may call Listen and change the list. The copied
        // pointers also keep members alive during their calls.
        for (const std::shared_ptr<Listening>& member : std::vector(audience->members)) {
            if (!member->HasEnded()) {
                member->listener(kind, text);
            }
        }
    }
}

ActivityHandle Listen(const Owner& owner, Listener listener) {
    auto& members = Service<Audience>().members;
    // Ended listeners leave the list here, not when they end.
    std::erase_if(members, [](const std::shared_ptr<Listening>& member) { return member->HasEnded(); });
    const auto member = members.emplace_back(std::make_shared<Listening>());
    member->listener = std::move(listener);
    owner.Adopt(member);
    return ActivityHandle(member);
}

void Exception(const std::exception& exception) {
    Write(LogKind::Exception, ShortTypeName(typeid(exception)) + ": " + exception.what());
}

} // namespace Engine::Log
