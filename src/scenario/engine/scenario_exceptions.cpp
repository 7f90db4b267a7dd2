/*
 * Builds the message for each way a scenario can fail and keeps the cause beside it. The text goes
 * to the runtime_error base, while the command or table index stays readable as a member;
 * constructors without that argument leave it null or -1.
 */
#include "scenario/engine/scenario_exceptions.h"

#include "scenario/engine/sequence_command.h"

namespace Halvern {

CommandFailedException::CommandFailedException() : runtime_error("コマンド上で例外") {}

// Locking weak_from_this shares ownership, so the command stays alive for whoever catches this.
// For a command that no shared_ptr owns it gives null, where shared_from_this would throw.
CommandFailedException::CommandFailedException(const ISequenceCommand& command)
    : runtime_error(Format("コマンド {0} 上でエラー", command.Type())),
      failedCommand(command.weak_from_this().lock()) {}

CommandFailedException::CommandFailedException(const ISequenceCommand& command, std::string_view detail)
    : runtime_error(Format("コマンド {0} 上でエラー: {1}", command.Type(), detail)),
      failedCommand(command.weak_from_this().lock()) {}

NotFoundScenarioException::NotFoundScenarioException() : runtime_error("シナリオデータが見つかりませんでした") {}

NotFoundScenarioException::NotFoundScenarioException(int index)
    : runtime_error(Format("シナリオ '{0:00000}' が見つかりませんでした", index)), failedIndex(index) {}

NotFoundSequenceException::NotFoundSequenceException() : runtime_error("シーケンスデータのロードに失敗しました") {}

NotFoundSequenceException::NotFoundSequenceException(int index)
    : runtime_error(Format("シーケンス '{0:00000}' が見つかりませんでした", index)), failedIndex(index) {}

SequenceOverflowException::SequenceOverflowException()
    : runtime_error("タイムラインのインデックスがシナリオの範囲を超えてしまいました。") {}

} // namespace Halvern
