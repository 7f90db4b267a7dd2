#pragma once

#include <algorithm>

#include "data/definitions/game_define.h"
#include "data/definitions/vr_device_define.h"
#include "data/save/base_save.h"

namespace Halvern {

/// The player's options. Each is a property that can be read, set and followed; a subscription lasts through every
/// load. The record stores whatever it is given: the ranges of the steps are the configuration menu's. Only a language
/// that the game does not offer is read from a file as English, since it has no texts.
class ConfigSave final : public BaseSave {
public:
    explicit ConfigSave(std::string path = {});

    int FileVersion() const override { return VERSION; }
    void Clear() override;

    /// The offered language that suits the device; English when none does.
    static Languages GetDeviceLanguage();
    void ResetLanguageToSafe();

    Property<Languages> Language;

    /// From 0 to 1.
    Property<float> MasterVolume;
    Property<float> BgmVolume;
    Property<float> SeVolume;
    Property<float> VoiceVolume;

    /// The speed steps that the configuration menu offers. Their readers take a stored step beyond them as the
    /// nearest one, so that a damaged file can neither stall the text nor fling the camera about.
    static constexpr int MIN_SPEED_STEP = -2;
    static constexpr int MAX_SPEED_STEP = 2;
    /// `MessageSpeed` or `CameraMoveSpeed` as their readers follow it.
    static int OfferedSpeedStep(int step) { return std::clamp(step, MIN_SPEED_STEP, MAX_SPEED_STEP); }

    /// Steps about 0.
    Property<int> PlayerHeight;
    Property<int> MessageHeight;
    Property<int> MessageLength;
    Property<int> MessageSpeed;
    Property<int> CameraMoveSpeed;

    Property<VRDeviceDefine::HandType> PrefferedHand;
    Property<bool> IsMessageFollowVertical;
    Property<bool> DisableVibrate;
    /// The buttons on the screen during play.
    Property<bool> EnableUI;
    Property<bool> CameraHorizontalReverse;
    Property<bool> CameraVerticalReverse;
    /// The message windows of voiced lines.
    Property<bool> DisplaySubTitle;
    Property<bool> DisplayGuide;

private:
    static constexpr int VERSION = 2;

    /// Calls `visit(option, defaultValue)` for every option, in the order of the file.
    template <class Visitor>
    void ForEachOption(Visitor visit);

    void LoadDataFromFile(int oldFileVersion, BinaryReader& reader) override;
    void SaveDataToFile(BinaryWriter& writer) override;
};

} // namespace Halvern
