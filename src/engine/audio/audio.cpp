/*
 * Looks names up in the one `AudioSettings` asset and turns them into clips, tones and reverbs.
 * The functions at the bottom reach the asset through `Settings()` and the clock and the bus
 * through the mixer. A name that is not found gives a neutral or empty result, so callers need no
 * check beforehand.
 */
#include "engine/audio/audio.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/data_asset.h"
#include "engine/audio/mixer.h"

namespace Engine {
namespace {

constexpr std::string_view SETTINGS_ADDRESS = "Settings/Audio";

template <typename T>
using ByName = std::map<std::string, T, std::less<>>;

template <typename T>
std::optional<T> Find(const ByName<T>& entries, std::string_view name) {
    const auto entry = entries.find(name);
    return entry != entries.end() ? std::optional(entry->second) : std::nullopt;
}

struct AudioSettings : DataAsset {
    void Describe(Fields& fields) override {
        fields("cueFolders", cueFolders)("adaptiveControls", adaptiveControls)("rooms", rooms)("snapshots", snapshots);
    }

    // `ApplySnapshot` fetches the room with `at`, which throws for a missing key, so a dangling
    // room name is reported here, while loading.
    void OnLoaded(const AssetSource& source) override {
        for (const auto& [snapshot, room] : snapshots) {
            if (!rooms.contains(room)) {
                source.Fail(Format("the snapshot '{0}' names the unknown room '{1}'", snapshot, room));
            }
        }
    }

    std::vector<std::string> cueFolders;
    ByName<Tone> adaptiveControls;
    ByName<Reverb> rooms;
    /// The room of each snapshot.
    ByName<std::string> snapshots;
};

ENGINE_DATA_ASSET(AudioSettings);

// When the asset is null, the empty `none` stands in for it and lookups simply find nothing.
const AudioSettings& Settings() {
    struct Loaded {
        std::shared_ptr<AudioSettings> settings = Assets::Load<AudioSettings>(SETTINGS_ADDRESS);
        AudioSettings none;
    };
    const Loaded& loaded = Service<Loaded>();
    return loaded.settings ? *loaded.settings : loaded.none;
}

} // namespace

double Audio::Time() {
    return static_cast<double>(Service<Mixer>().Now()) / MIX_RATE;
}

void Audio::ApplySnapshot(std::string_view name) {
    const std::optional<std::string> room = Find(Settings().snapshots, name);
    Service<Mixer>().SetReverb(room ? Settings().rooms.at(*room) : Reverb{});
}

std::shared_ptr<AudioClip> Audio::FindCue(std::string_view name) {
    // The order of the folders matters: with "a" and "b" listed and "hit" in both, "a/hit" is
    // played. Checking `Exists` first lets the search move on to the next folder.
    for (const std::string& folder : Settings().cueFolders) {
        const std::string address = Format("{0}/{1}", folder, name);
        if (Assets::Exists<AudioClip>(address)) {
            return Assets::Load<AudioClip>(address);
        }
    }
    Log::Error("No cue folder has a sound named '{0}'.", name);
    return nullptr;
}

std::optional<Tone> Audio::FindAdaptiveControl(std::string_view name) {
    return Find(Settings().adaptiveControls, name);
}

} // namespace Engine
