#pragma once

#include <deque>
#include <map>

#include "engine/base/strings.h"
#include "foundation/singleton_component.h"

namespace Halvern {

/// The base of everything that is sent over the bus.
class Message {
public:
    virtual ~Message() = default;

    /// The concrete class's name, without its namespace: what handlers are attached to.
    std::string Type() const { return Engine::ShortTypeName(typeid(*this)); }
};

/// Answers whether it dealt with the message. Shared, so that a handler can be told from others and detached.
using MessageHandlerDelegate = std::shared_ptr<std::function<bool(const Message&)>>;

/// A message bus. Handlers attach by message type and are called in that order, at once or in the bus's own update.
class MessagingSystem : public SingletonComponent<MessagingSystem> {
public:
    /// Both answer false when they change nothing.
    bool AttachListener(const std::type_info* type, const MessageHandlerDelegate& handler);
    bool DetachListener(const std::type_info* type, const MessageHandlerDelegate& handler);

    /// These answer false when nobody has ever listened for that type.
    bool QueueMessage(std::shared_ptr<const Message> msg);
    bool TriggerMessage(const Message& msg);
    bool TriggetMessageJustNow(const Message& msg) { return TriggerMessage(msg); }

private:
    /// Delivers the queue, and whatever its handlers add to it.
    void Update() override;

    std::map<std::string, std::vector<MessageHandlerDelegate>> m_listenerDict;
    std::deque<std::shared_ptr<const Message>> m_messageQueue;
};

} // namespace Halvern
