#pragma once

#include "engine/render/batch.h"

namespace Engine {

class Camera;

/// What one camera draws in one frame.
///
/// Solid meshes come first. Everything blended follows by sorting order, then from far to near by the position of
/// its Drawable's object. What one Drawable adds with one sorting order keeps the order in which it was added, and
/// neighbours that share a texture and settings become one draw call.
class DrawList {
public:
    const Camera& Viewer() const;

    /// Copies the triangles, unless the camera does not show the batch's layer.
    void Add(const Triangles& triangles, const Batch& batch);
};

} // namespace Engine
