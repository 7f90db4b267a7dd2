#pragma once

#include "data/save/bytes.h"

/// The sliding-window compression of save files, as docs/formats/saves.md lays it out. Save files are exchanged
/// with other writers of the format, so even the encoder's choice among matches is fixed.
namespace Halvern::Compression {

/// The longest plain form that Decompress accepts. Real records are a few kilobytes at most.
inline constexpr std::size_t MAX_PLAIN_BYTES = 16 * 1024 * 1024;

Bytes Compress(ByteView data);

/// Throws SaveDataException on damaged input. Bytes of the plain form that no token produces are zero.
Bytes Decompress(ByteView stored);

} // namespace Halvern::Compression
