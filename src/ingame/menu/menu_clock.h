#pragma once

#include <array>
#include <chrono>

#include "engine/ui/ui_image.h"
#include "foundation/updateable_component.h"

namespace Halvern {

/// One digit of the clock.
class DegitImage : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("image", image)("spritesNum", spritesNum); }

    /// Throws for a number that is no digit.
    void ChangeImage(int degit);

private:
    Ref<Engine::UIImage> image;
    std::array<std::shared_ptr<Engine::Sprite>, 10> spritesNum;
    int _prevDegit = -1;
};

/// The clock's AM or PM mark.
class APMImage : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("image", image)("spriteAM", spriteAM)("spritePM", spritePM);
    }

    void ChangeImage(bool isPM) { image->SetSprite(isPM ? spritePM : spriteAM); }
    void SetVisible(bool isVisible) { image->SetEnabled(isVisible); }

private:
    Ref<Engine::UIImage> image;
    std::shared_ptr<Engine::Sprite> spriteAM;
    std::shared_ptr<Engine::Sprite> spritePM;
};

/// Shows the device's local time in digit sprites, with a colon that blinks once a second. With twelve hours, midnight
/// reads 00 and noon 12.
class MenuClock : public UpdateableComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void OnUpdate(float delta) override;

    void UpdateImagesByTime(std::chrono::milliseconds sinceMidnight);

private:
    void ChangeAPMImage(int hour) const { objectAPM->ChangeImage(hour > 11); }
    void ChangeDegitNumber(int degitId, int degitNumber) const { degits.at(degitId)->ChangeImage(degitNumber); }
    void ChangeColonAppearance(int milliseconds) const;

    /// The hour's two, then the minute's.
    std::array<Ref<DegitImage>, 4> degits;
    Ref<Engine::UIImage> imageColon;
    Ref<APMImage> objectAPM;
    bool is24Hour = false;
};

} // namespace Halvern
