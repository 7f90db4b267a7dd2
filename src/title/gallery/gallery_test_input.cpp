/*
 * Registers a component that adds no behaviour of its own.
 */
#include "title/gallery/gallery_test_input.h"

namespace Halvern {

ENGINE_COMPONENT(GalleryTestInput);

} // namespace Halvern
