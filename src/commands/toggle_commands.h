#pragma once

#include "scenario/engine/sequence_command.h"

namespace Halvern {

/// A command whose row is one flag. A row type with more cells reads the flag itself.
class BaseCommandToggleFlag : public ISequenceCommand {
public:
    BaseCommandToggleFlag() = default;
    explicit BaseCommandToggleFlag(const CommandRow& row) : ToggleFlag(row.Flag(0)) {}
    explicit BaseCommandToggleFlag(bool flag) : ToggleFlag(flag) {}

    void Save(SequenceData::Param& data) const override { RowWriter(data).Ints(ToggleFlag); }
    /// The flag in one word.
    virtual std::string GetFlagText() const { return ToggleFlag ? "有効" : "無効"; }

    bool ToggleFlag = true;
};

/// Switches something on or off.
class BaseCommandEnable : public BaseCommandToggleFlag {
public:
    using BaseCommandToggleFlag::BaseCommandToggleFlag;
};

/// Prohibits something, or allows it again.
class BaseCommandProhibit : public BaseCommandToggleFlag {
public:
    using BaseCommandToggleFlag::BaseCommandToggleFlag;

    std::string GetFlagText() const override { return ToggleFlag ? "禁止" : "許可"; }
};

} // namespace Halvern
