#pragma once

#include "data/save/bytes.h"

/// The XOR cipher of save files. It keeps a text editor out; it is no protection.
///
/// A zero byte and a byte equal to its key byte pass unchanged, which makes the step its own inverse. The key's
/// phase is the position in the whole buffer. An empty key changes nothing.
namespace Halvern::Crypt {

void EncryptXor(ByteView key, std::span<std::uint8_t> buffer);
void DecryptXor(ByteView key, std::span<std::uint8_t> buffer);

/// Only `count` bytes from `offset`. Throws std::out_of_range when they are not all inside the buffer.
void EncryptXor(ByteView key, std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count);
void DecryptXor(ByteView key, std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count);

} // namespace Halvern::Crypt
