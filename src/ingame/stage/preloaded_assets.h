#pragma once

#include <map>

#include "data/local_data.h"
#include "engine/assets/assets.h"
#include "foundation/engine_types.h"

namespace Halvern {

/// The story's pictures, by id.
inline constexpr std::string_view EVENT_PICTURE_ADDRESS = "Textures/Event/{0:D4}";

/// The numbered assets that one presenter holds for the running scenario. A load that fails is logged and leaves no
/// entry, and the scenario still runs.
template <typename T>
class PreloadedAssets : public Engine::Owner {
public:
    /// `address` is a pattern for the id, and `failureText` begins the error for a load that fails.
    PreloadedAssets(std::string_view address, std::string_view failureText)
        : m_address(address), m_failureText(failureText) {}

    void LoadAll(const std::vector<int>& ids) {
        for (const int id : ids) {
            ++m_pendingCount;
            Engine::Assets::LoadAsync<T>(*this, Format(m_address, id),
                                         [this, id](const std::shared_ptr<T>& asset) { OnLoaded(id, asset); });
        }
    }
    bool IsLoading() const { return m_pendingCount > 0; }

    /// Null for an id that is not loaded.
    std::shared_ptr<T> Find(int id) const {
        const auto found = m_assets.find(id);
        return found != m_assets.end() ? found->second : nullptr;
    }
    /// The same, with an error that begins with `missingText`.
    std::shared_ptr<T> FindOrReport(int id, std::string_view missingText) const {
        std::shared_ptr<T> asset = Find(id);
        if (!asset) {
            Report(missingText, id);
        }
        return asset;
    }

    /// Also drops the loads that are under way.
    void Clear() {
        EndActivities();
        m_pendingCount = 0;
        if (!m_assets.empty()) {
            m_assets.clear();
            Engine::Assets::UnloadUnused();
        }
    }

private:
    static void Report(std::string_view text, int id) {
        Log::Error("{0} ID = {1}, 演出ファイル = {2}", text, id, LocalData::Instance()->NextScenarioID());
    }

    void OnLoaded(int id, const std::shared_ptr<T>& asset) {
        --m_pendingCount;
        if (asset) {
            m_assets.emplace(id, asset);
        } else {
            Report(m_failureText, id);
        }
    }

    std::string_view m_address;
    std::string_view m_failureText;
    std::map<int, std::shared_ptr<T>> m_assets;
    int m_pendingCount = 0;
};

} // namespace Halvern
