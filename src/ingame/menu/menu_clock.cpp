/*
 * Splits the time of day into four digits, an AM or PM mark and a colon, anew on each update.
 * MenuClock does the arithmetic and hands each part to its image.
 */
#include "ingame/menu/menu_clock.h"

#include "engine/platform/application.h"

namespace Halvern {
namespace {

constexpr int NOON = 12;
constexpr int COLON_LIT_MILLISECONDS = 500;

} // namespace

ENGINE_COMPONENT(DegitImage);
ENGINE_COMPONENT(APMImage);
ENGINE_COMPONENT(MenuClock);

void DegitImage::ChangeImage(int degit) {
    // The initial -1 matches no digit, so the first call sets a sprite; later calls skip an
    // unchanged digit.
    if (degit != _prevDegit) {
        image->SetSprite(spritesNum.at(degit));
        _prevDegit = degit;
    }
}

void MenuClock::Describe(Engine::Fields& fields) {
    fields("degits", degits)("imageColon", imageColon)("objectAPM", objectAPM)("is24Hour", is24Hour);
}

void MenuClock::OnUpdate(float) {
    using namespace std::chrono;
    const auto now = Engine::Application::Now().time;
    UpdateImagesByTime(floor<milliseconds>(now - floor<days>(now)));
}

void MenuClock::UpdateImagesByTime(std::chrono::milliseconds sinceMidnight) {
    const std::chrono::hh_mm_ss time(sinceMidnight);
    const int hour = static_cast<int>(time.hours().count());
    const int minute = static_cast<int>(time.minutes().count());
    // At 15:07 this gives 3, so the digits read 0, 3, 0, 7; 12 is not above noon and stays.
    const int shownHour = !is24Hour && hour > NOON ? hour - NOON : hour;
    objectAPM->SetVisible(!is24Hour);
    // Needs the 24-hour value: the shown 3 of 15:07 would pick the AM mark.
    ChangeAPMImage(hour);
    ChangeDegitNumber(0, shownHour / 10);
    ChangeDegitNumber(1, shownHour % 10);
    ChangeDegitNumber(2, minute / 10);
    ChangeDegitNumber(3, minute % 10);
    ChangeColonAppearance(static_cast<int>(time.subseconds().count()));
}

void MenuClock::ChangeColonAppearance(int milliseconds) const {
    imageColon->SetColor(milliseconds < COLON_LIT_MILLISECONDS ? Colors::WHITE : Colors::CLEAR);
}

} // namespace Halvern
