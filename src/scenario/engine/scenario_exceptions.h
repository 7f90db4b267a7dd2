#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

/// What can go wrong while a scenario loads or plays. The player turns each into its emergency stop.
namespace Halvern {

class ISequenceCommand;

class CommandFailedException : public std::runtime_error {
public:
    CommandFailedException();
    explicit CommandFailedException(const ISequenceCommand& command);
    CommandFailedException(const ISequenceCommand& command, std::string_view detail);

    std::shared_ptr<const ISequenceCommand> failedCommand;
};

/// The text table is missing.
class NotFoundScenarioException : public std::runtime_error {
public:
    NotFoundScenarioException();
    explicit NotFoundScenarioException(int index);

    int failedIndex = -1;
};

/// The command table is missing.
class NotFoundSequenceException : public std::runtime_error {
public:
    NotFoundSequenceException();
    explicit NotFoundSequenceException(int index);

    int failedIndex = -1;
};

/// Play ran past the last command.
class SequenceOverflowException : public std::runtime_error {
public:
    SequenceOverflowException();
};

} // namespace Halvern
