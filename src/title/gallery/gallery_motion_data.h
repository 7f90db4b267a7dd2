#pragma once

#include "data/definitions/game_define.h"
#include "engine/assets/data_asset.h"

namespace Halvern {

class UIGalleryMainMenu;

/// For each character, the motions or expressions that a row of the gallery's buttons plays, in the row's order.
class GalleryMotionData : public Engine::DataAsset {
public:
    struct Param {
        void Describe(Engine::Fields& fields) { fields("charaid", charaid)("motionId", motionId); }

        CharaID charaid = CharaID::NONE;
        std::vector<int> motionId;
    };

    void Describe(Engine::Fields& fields) override { fields("param", param); }

    /// `INVALID_VALUE` for a character without a list, and beyond the end of one.
    int FindMotionId(CharaID chara, int buttonIndex) const;

    std::vector<Param> param;
};

/// Sends nothing: the motion buttons call the menu themselves.
class GalleryCharaMotionSender : public Engine::Component {
public:
    void PlayCharaMotion(UIGalleryMainMenu& /*menu*/, CharaID /*chara*/, int /*motionID*/) const {}
};

} // namespace Halvern
