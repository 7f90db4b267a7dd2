/*
 * Turns addresses into decoded assets. `Locate` finds the file and its decoder, `DecodeAs` runs
 * the decoder, and `LoadCached` keeps the result under its family and address. Decoders may load
 * further assets through the same store, so these calls nest, and a chain of `Decoding` marks on
 * each thread catches an asset that includes itself. The cache is the only member that changes
 * after construction, and its mutex is never held while decoding.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Accepts "ui/icons" but neither "../icons" nor "ui//icons". A leading slash fails too, as it
// leaves an empty first segment.
bool StaysInside(std::string_view address) {
    const auto isPlain = [](std::string_view segment) { return !segment.empty() && segment != "." && segment != ".."; };
    // The explicit length 2 keeps the null character in the set; without it the view would end
    // after the backslash.
    return address.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos &&
           std::ranges::all_of(Split(address, '/'), isPlain);
}

bool IsFile(const fs::path& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string WhyNotFound(std::type_index family, std::string_view address) {
    if (!StaysInside(address)) {
        return "expected an address inside the content folders";
    }
    std::vector<std::string> extensions;
    for (const AssetDecoder& decoder : AssetDecoder::All()) {
        if (decoder.family == family) {
            extensions.insert(extensions.end(), decoder.extensions.begin(), decoder.extensions.end());
        }
    }
    // Sorted so that the message does not depend on the order of registration.
    std::ranges::sort(extensions);
    return fmt::format("no content folder has such a file ({})", fmt::join(extensions, ", "));
}

/// Marks an asset as being decoded on this thread, which is how one that includes itself is noticed.
class Decoding {
public:
    // `m_outer` has taken the old `t_inner` by the time this body replaces it. The destructor puts
    // it back, so marks must end in reverse order, as locals do. `address` is kept as a view and
    // must outlive the mark.
    Decoding(std::type_index family, std::string_view address) : m_family(family), m_address(address) {
        t_inner = this;
    }
    Decoding(const Decoding&) = delete;
    ~Decoding() { t_inner = m_outer; }

    // Walks from the innermost mark outwards, so a loop through others, such as a, b, a, is found
    // too.
    static bool IsUnderWay(std::type_index family, std::string_view address) {
        for (const Decoding* level = t_inner; level; level = level->m_outer) {
            if (level->m_family == family && level->m_address == address) {
                return true;
            }
        }
        return false;
    }

private:
    static inline thread_local const Decoding* t_inner = nullptr;
    const Decoding* m_outer = t_inner;
    std::type_index m_family;
    std::string_view m_address;
};

} // namespace

std::shared_ptr<Asset> AssetStore::LoadAny(std::string_view address) {
    std::optional<ContentError> furthest;
    for (const AssetDecoder& decoder : AssetDecoder::All()) {
        if (!Locate(decoder.family, address)) {
            continue;
        }
        try {
            return LoadCached(decoder.family, address);
        } catch (const ContentError& error) {
            // Several families share an extension. The one that got furthest is the one the file was meant for.
            if (!furthest || error.Line() > furthest->Line()) {
                furthest = error;
            }
        }
    }
    throw furthest.value_or(ContentError(address, 0, "no content folder has such an asset"));
}

std::vector<std::string> AssetStore::List(std::string_view folder, std::string_view extension) const {
    if (!StaysInside(folder)) {
        throw ContentError(folder, 0, "expected a folder inside the content folders");
    }
    // The set sorts the addresses and merges those found in several folders.
    std::set<std::string> addresses;
    for (const fs::path& root : m_folders) {
        std::error_code absent;
        // A content folder without this subfolder sets `absent` and yields no entries, so it is
        // passed over.
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, absent)) {
            if (entry.path().extension() == extension) {
                addresses.insert(fmt::format("{}/{}", folder, entry.path().stem().string()));
            }
        }
    }
    return {addresses.begin(), addresses.end()};
}

AssetSource AssetStore::Open(std::string_view address, std::string_view extension) {
    const std::string file = fmt::format("{}{}", address, extension);
    // Goes backwards so that the last folder wins. An address that leaves the folders never enters
    // the loop and is reported as not found.
    for (auto root = m_folders.rbegin(); root != m_folders.rend() && StaysInside(address); ++root) {
        if (IsFile(*root / file)) {
            return {*this, std::string(address), *root / file};
        }
    }
    throw ContentError(file, 0, "no content folder has such a file");
}

void AssetStore::UnloadUnused() {
    // Assets are destroyed under this lock, so their destructors must not call back into the
    // store's cache.
    const std::lock_guard lock(m_cacheMutex);
    // An asset that goes may have been the last holder of others.
    while (std::erase_if(m_cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::optional<AssetStore::Location> AssetStore::Locate(std::type_index family, std::string_view address) const {
    // Folders outrank decoders and extensions: a match of any extension in a later folder hides
    // every file at that address in earlier ones.
    for (auto root = m_folders.rbegin(); root != m_folders.rend() && StaysInside(address); ++root) {
        for (const AssetDecoder& decoder : AssetDecoder::All()) {
            if (decoder.family != family) {
                continue;
            }
            for (const std::string& extension : decoder.extensions) {
                if (fs::path path = *root / fmt::format("{}{}", address, extension); IsFile(path)) {
                    return Location{std::move(path), &decoder};
                }
            }
        }
    }
    return std::nullopt;
}

std::shared_ptr<Asset> AssetStore::LoadCached(std::type_index family, std::string_view address) {
    const std::pair key(family, std::string(address));
    {
        // The lock ends with this block, because decoding may load other assets and so lock the
        // same mutex, which is not recursive.
        const std::lock_guard lock(m_cacheMutex);
        if (const auto cached = m_cache.find(key); cached != m_cache.end()) {
            return cached->second;
        }
    }
    // Two threads may decode the same file at once. That costs less than one waiting for the other, and the first wins.
    const std::shared_ptr<Asset> decoded = DecodeAs(family, address);
    const std::lock_guard lock(m_cacheMutex);
    // If another thread was first, its entry stays and is returned, so both callers share one
    // object. A failed decode throws before this, so nothing is cached and the next load tries
    // again.
    return m_cache.try_emplace(key, decoded).first->second;
}

std::shared_ptr<Asset> AssetStore::LoadNamedBy(std::type_index family, const Node& address) {
    const auto text = address.As<std::string>();
    // This check and the next repeat those in `DecodeAs`, so that the error points at the line
    // naming the address. Faults inside the file itself still name that file.
    if (!Locate(family, text)) {
        address.Fail(fmt::format("'{}': {}", text, WhyNotFound(family, text)));
    }
    if (Decoding::IsUnderWay(family, text)) {
        address.Fail(fmt::format("'{}' includes itself", text));
    }
    return LoadCached(family, text);
}

std::shared_ptr<Asset> AssetStore::DecodeAs(std::type_index family, std::string_view address) {
    const std::optional<Location> location = Locate(family, address);
    if (!location) {
        throw ContentError(address, 0, WhyNotFound(family, address));
    }
    const AssetSource source{*this, std::string(address), location->path};
    if (Decoding::IsUnderWay(family, address)) {
        source.Fail("the file includes itself");
    }
    // Must be in place before the decoder runs, as that is when nested loads look for it.
    const Decoding decoding(family, address);
    try {
        std::shared_ptr<Asset> asset = location->decoder->decode(source);
        asset->SetAddress(source.address);
        return asset;
    } catch (const ContentError&) {
        // `ContentError` is itself a `std::exception`, so it is caught first. The handler below
        // would replace its line with 0 and put the file name in twice.
        throw;
    } catch (const std::exception& error) {
        source.Fail(error.what());
    }
}

} // namespace Engine
