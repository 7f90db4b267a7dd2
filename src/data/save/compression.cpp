/*
 * Packs bytes into a 32-bit plain length followed by tokens, and unpacks them. A token that starts
 * below 0x80 is a run of literals; one with the top bit set is a two-byte match that repeats
 * earlier output. Compress goes through the input greedily, taking the longest match at each place
 * and gathering what has none as literals until the next match or the end.
 */
#include "data/save/compression.h"

#include <algorithm>
#include <array>

namespace Halvern::Compression {

namespace {

// These widths fill a match's first byte exactly: the mark 0x80, the top three of the 11 distance
// bits under 0x70, and four length bits under 0x0F. The window is thus 2048 bytes, and lengths run
// from 3 to 18.
constexpr int DIC_BITS = 11;
constexpr int LENGTH_BITS = 4;
constexpr std::size_t DIC_SIZE = 1 << DIC_BITS;
constexpr std::size_t DIC_MASK = DIC_SIZE - 1;
constexpr std::size_t DIC_MASK_HIGH = DIC_MASK & ~std::size_t{0xFF};
constexpr std::size_t DIC_MASK_SHIFTED = DIC_MASK_HIGH >> LENGTH_BITS;
constexpr std::size_t LENGTH_MASK = (1 << LENGTH_BITS) - 1;
// A match costs two bytes, so a shorter one would save nothing.
constexpr std::size_t MIN_LENGTH = 3;
constexpr std::size_t MAX_LENGTH = LENGTH_MASK + MIN_LENGTH;
constexpr std::size_t MAX_LITERAL_RUN = 128;
constexpr std::uint8_t MATCH_BIT = 0x80;

struct Match {
    std::size_t distance = 0;
    std::size_t length = 0;
};

/// The positions inside the window, chained by byte value from the newest to the oldest.
class Index {
public:
    explicit Index(ByteView data) : m_data(data) { m_newest.fill(NOWHERE); }

    // Positions come in rising order, each after its own search. Added sooner, a position would
    // match itself at distance 0 and overwrite the slot of the one exactly 2048 back, which is
    // still in reach.
    void Add(std::size_t position) {
        std::size_t& newest = m_newest[m_data[position]];
        m_older[position & DIC_MASK] = newest;
        newest = position;
    }

    /// The longest match for the bytes at `position`; of equally long ones, the nearest.
    Match FindMatch(std::size_t position) const {
        const std::size_t limit = std::min(m_data.size() - position, MAX_LENGTH);
        Match best;
        for (std::size_t from = m_newest[m_data[position]];
             from != NOWHERE && position - from <= DIC_SIZE && best.length < limit; from = m_older[from & DIC_MASK]) {
            std::size_t length = 1;
            while (length < limit && m_data[from + length] == m_data[position + length]) {
                ++length;
            }
            if (length > best.length) {
                best = {position - from, length};
            }
        }
        return best;
    }

private:
    static constexpr std::size_t NOWHERE = SIZE_MAX;

    ByteView m_data;
    std::array<std::size_t, 256> m_newest;
    std::array<std::size_t, DIC_SIZE> m_older{};
};

void WriteLiterals(Bytes& out, ByteView literals) {
    while (!literals.empty()) {
        // 300 literals become runs of 128, 128 and 44, with count bytes 127, 127 and 43, so a
        // count never sets the match bit.
        const ByteView run = literals.first(std::min(literals.size(), MAX_LITERAL_RUN));
        out.push_back(static_cast<std::uint8_t>(run.size() - 1));
        out.insert(out.end(), run.begin(), run.end());
        literals = literals.subspan(run.size());
    }
}

void WriteMatch(Bytes& out, Match match) {
    // Distance 700 and length 10 give `back` 0x2BB, stored as A7 BB. ExpandMatch takes 0x200 from
    // A7, adds BB and 1 for 700 again, and gets the length as 7 + 3.
    const std::size_t back = match.distance - 1;
    const std::size_t backHigh = (back & DIC_MASK_HIGH) >> LENGTH_BITS;
    out.push_back(static_cast<std::uint8_t>(MATCH_BIT | backHigh | (match.length - MIN_LENGTH)));
    out.push_back(static_cast<std::uint8_t>(back));
}

void ExpandMatch(Bytes& out, std::uint8_t first, std::uint8_t second) {
    const std::size_t distance = (((first & DIC_MASK_SHIFTED) << LENGTH_BITS) | second) + 1;
    if (distance > out.size()) {
        throw SaveDataException("A back-reference starts before the data.");
    }
    // Byte by byte: a match may overlap what it produces.
    for (std::size_t left = (first & LENGTH_MASK) + MIN_LENGTH; left > 0; --left) {
        out.push_back(out[out.size() - distance]);
    }
}

} // namespace

// For "aaaaa" the first byte stays a literal, 00 61, and the other four match at distance 1, 81
// 00.
Bytes Compress(ByteView data) {
    BinaryWriter header;
    header.WriteInt32(static_cast<std::int32_t>(data.size()));
    Bytes out = header.Take();
    out.reserve(out.size() + data.size() + data.size() / MAX_LITERAL_RUN + 1);

    Index index(data);
    std::size_t literalStart = 0;
    for (std::size_t position = 0; position < data.size();) {
        const Match match = index.FindMatch(position);
        if (match.length < MIN_LENGTH) {
            index.Add(position++);
            continue;
        }
        WriteLiterals(out, data.subspan(literalStart, position - literalStart));
        WriteMatch(out, match);
        literalStart = position + match.length;
        // Positions inside the match are added too, so that later matches can start there.
        while (position < literalStart) {
            index.Add(position++);
        }
    }
    WriteLiterals(out, data.subspan(literalStart));
    return out;
}

Bytes Decompress(ByteView stored) {
    BinaryReader reader(stored);
    // Read as unsigned, a negative length becomes huge and fails the limit below.
    const std::size_t plainSize = static_cast<std::uint32_t>(reader.ReadInt32());
    if (plainSize > MAX_PLAIN_BYTES) {
        throw SaveDataException("The stored length is out of range.");
    }

    Bytes out;
    while (!reader.IsAtEnd()) {
        const std::uint8_t first = reader.ReadByte();
        if (first & MATCH_BIT) {
            ExpandMatch(out, first, reader.ReadByte());
        } else {
            const ByteView run = reader.ReadBytes(first + 1u);
            out.insert(out.end(), run.begin(), run.end());
        }
        // Checked after each token, so the output outgrows the stored length by one token at most.
        if (out.size() > plainSize) {
            throw SaveDataException("The data is longer than its stored length.");
        }
    }
    out.resize(plainSize);
    return out;
}

} // namespace Halvern::Compression
