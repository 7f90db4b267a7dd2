/*
 * Keeps one handler list per message type name and delivers messages to it, at once through
 * TriggerMessage or later from a queue that Update drains. Attaching creates a type's list and
 * both sending paths look it up, so a type needs a listener before its messages are accepted.
 */
#include "foundation/utility/messaging_system.h"

#include <algorithm>

namespace Halvern {

ENGINE_COMPONENT(MessagingSystem);

bool MessagingSystem::AttachListener(const std::type_info* type, const MessageHandlerDelegate& handler) {
    if (!type) {
        Log::Info("MessagingSystem: AttachListener failed due to having no message type specified");
        return false;
    }
    if (!handler) {
        return false;
    }
    std::vector<MessageHandlerDelegate>& handlers = m_listenerDict[Engine::ShortTypeName(*type)];
    // Handlers are compared by shared pointer, so two delegates wrapping the same function count
    // as different.
    if (std::ranges::find(handlers, handler) != handlers.end()) {
        Log::Info("Listner is already in list");
        return false;
    }
    handlers.push_back(handler);
    return true;
}

bool MessagingSystem::DetachListener(const std::type_info* type, const MessageHandlerDelegate& handler) {
    if (!type) {
        Log::Info("MessagingSystem: DetachListener failed due to having no message type specified");
        return false;
    }
    const auto listeners = m_listenerDict.find(Engine::ShortTypeName(*type));
    // The list stays in the map after its last handler goes, so later messages of that type are
    // still accepted.
    return listeners != m_listenerDict.end() && std::erase(listeners->second, handler) > 0;
}

bool MessagingSystem::QueueMessage(std::shared_ptr<const Message> msg) {
    if (!msg || !m_listenerDict.contains(msg->Type())) {
        return false;
    }
    m_messageQueue.push_back(std::move(msg));
    return true;
}

bool MessagingSystem::TriggerMessage(const Message& msg) {
    const auto listeners = m_listenerDict.find(msg.Type());
    if (listeners == m_listenerDict.end()) {
        Log::Info("MessagingSystem: Message \"{0}\" has no listeners!", msg.Type());
        return false;
    }
    // By position and by copy, because a handler may attach others or detach itself.
    const std::vector<MessageHandlerDelegate>& handlers = listeners->second;
    for (size_t i = 0; i < handlers.size();) {
        const MessageHandlerDelegate handler = handlers[i];
        if (!(*handler)(msg)) {
            Log::Warning("処理失敗:{0}", msg.Type());
        }
        // Advance only if the handler is still in its place. When A in [A, B, C] detaches itself,
        // B moves to position 0 and has to run from there.
        if (i < handlers.size() && handlers[i] == handler) {
            ++i;
        }
    }
    return true;
}

void MessagingSystem::Update() {
    while (!m_messageQueue.empty()) {
        const std::shared_ptr<const Message> msg = std::move(m_messageQueue.front());
        // Removed before delivery, so that handlers can add to the queue while this message is
        // being handled.
        m_messageQueue.pop_front();
        if (!TriggerMessage(*msg)) {
            Log::Warning("Error when processing message: {0}", msg->Type());
        }
    }
}

} // namespace Halvern
