/*
 * Collects the readable text of the labels in the scenes, with the object that each belongs to.
 */
#include "engine/text/visible_text.h"

#include "engine/scene/scenes.h"

namespace Engine {

std::vector<VisibleText> FindVisibleTexts() {
    std::vector<VisibleText> texts;
    for (const Ref<TextBlock>& block : Scenes::FindAll<TextBlock>()) {
        const Ref<Component> label = block.As<Component>();
        // The activity test comes first, which spares inactive labels a layout.
        if (auto readable = label->IsActiveAndEnabled() ? block->Readable() : std::nullopt) {
            texts.push_back({std::move(*readable), label->Object()});
        }
    }
    return texts;
}

} // namespace Engine
