// No bytes may crash the save codec or a record, and whatever is written must read back.

#include <cstdlib>

#include "data/save/compression.h"
#include "data/save/config_save.h"
#include "data/save/crypt.h"
#include "data/save/game_file_save.h"
#include "data/save/system_save.h"

namespace Halvern {
namespace {

const Bytes KEY{'K', 'e', 'y'};

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckRoundTrip(ByteView plain) {
    Bytes stored = Compression::Compress(plain);
    Crypt::EncryptXor(KEY, stored);
    Crypt::DecryptXor(KEY, stored);
    Require(std::ranges::equal(Compression::Decompress(stored), plain));
}

void TryDecompress(ByteView input) {
    // Lengths between 64 KiB and the limit would only spend the run on clearing memory.
    Bytes stored(input.begin(), input.end());
    if (stored.size() >= sizeof(std::int32_t) && stored[3] == 0) {
        stored[2] = 0;
    }
    try {
        Compression::Decompress(stored);
    } catch (const SaveDataException&) {
        // Refusing is fine.
    }
}

void TryRecord(BaseSave& record, ByteView plain) {
    try {
        BinaryReader reader(plain);
        record.Load(reader);
    } catch (const SaveDataException&) {
        return;
    }
    BinaryWriter writer;
    record.Save(writer);
    const Bytes written = writer.Take();
    BinaryReader reader(written);
    record.Load(reader);
    Require(reader.IsAtEnd());
}

struct Harness {
    Harness() {
        Log::Listen(owner, [](Engine::LogKind, std::string_view) {});
    }

    Engine::Services services;
    Engine::Owner owner;
    GameFileSave slot;
    SystemSave system;
    ConfigSave config;
};

} // namespace
} // namespace Halvern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace Halvern;
    static Harness harness;
    const ByteView input(data, size);
    CheckRoundTrip(input);
    TryDecompress(input);
    TryRecord(harness.slot, input);
    TryRecord(harness.system, input);
    TryRecord(harness.config, input);
    return 0;
}
