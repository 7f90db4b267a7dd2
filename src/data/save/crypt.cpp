/*
 * Applies a repeating key to bytes in place. Decrypting forwards to encrypting, and the
 * whole-buffer forms pass the full range to the ranged ones, so one loop does the work.
 */
#include "data/save/crypt.h"

namespace Halvern::Crypt {

void EncryptXor(ByteView key, std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) {
    // Subtracting, rather than adding offset and count, keeps a huge count from wrapping around
    // and passing.
    if (offset > buffer.size() || count > buffer.size() - offset) {
        throw std::out_of_range("The range to cipher lies outside the buffer.");
    }
    if (key.empty()) {
        return;
    }
    for (std::size_t i = offset; i < offset + count; ++i) {
        const std::uint8_t keyByte = key[i % key.size()];
        // A byte equal to its key byte would become 0, which the second pass skips, losing it.
        // With key byte 5, 6 becomes 3 and then 6 again, while 0 and 5 stay.
        if (buffer[i] != 0 && buffer[i] != keyByte) {
            buffer[i] ^= keyByte;
        }
    }
}

void DecryptXor(ByteView key, std::span<std::uint8_t> buffer, std::size_t offset, std::size_t count) {
    EncryptXor(key, buffer, offset, count);
}

void EncryptXor(ByteView key, std::span<std::uint8_t> buffer) {
    EncryptXor(key, buffer, 0, buffer.size());
}

void DecryptXor(ByteView key, std::span<std::uint8_t> buffer) {
    DecryptXor(key, buffer, 0, buffer.size());
}

} // namespace Halvern::Crypt
