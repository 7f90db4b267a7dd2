/*
 * Looks up which motion a gallery button plays for a character.
 */
#include "title/gallery/gallery_motion_data.h"

#include <algorithm>

namespace Halvern {

ENGINE_DATA_ASSET(GalleryMotionData);
ENGINE_COMPONENT(GalleryCharaMotionSender);

int GalleryMotionData::FindMotionId(CharaID chara, int buttonIndex) const {
    // Of two entries for one character the first counts. A list of three answers indices 0 to 2; 3
    // and -1 give `INVALID_VALUE`.
    const auto entry = std::ranges::find(param, chara, &Param::charaid);
    const bool isListed = entry != param.end() && buttonIndex >= 0 && buttonIndex < std::ssize(entry->motionId);
    return isListed ? entry->motionId[buttonIndex] : GameDefine::INVALID_VALUE;
}

} // namespace Halvern
