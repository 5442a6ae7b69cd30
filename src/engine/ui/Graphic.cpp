/*
 * Refills a graphic's mesh lazily: changing the colour marks it dirty, and Render and GetMesh both
 * pass through UpdateGeometry, which calls OnPopulateMesh when the mark is set or the rectangle
 * differs from the one last built for.
 */
#include "engine/ui/Graphic.h"

#include "engine/Node.h"
#include "engine/ui/RenderPass.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (color == _color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::UpdateGeometry() {
    const Rect r = Transform().rect();
    if (!_verticesDirty && r == _builtRect) return;
    // Cleared before the fill, so a subclass that marks itself dirty while populating is built
    // again next time.
    _verticesDirty = false;
    _builtRect = r;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
}

const VertexHelper& Graphic::GetMesh() {
    UpdateGeometry();
    return _mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = Transform().rect();
    mesh.AddRectQuad(r, _color);
}

Texture* Graphic::TextureForDraw(RenderPass& /*pass*/) { return nullptr; }

void Graphic::Render(RenderPass& pass) {
    UpdateGeometry();
    pass.DrawMesh(_mesh, TextureForDraw(pass), _tint);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform& t = Transform();
    // The main camera is the identity, so a screen point is a world point at z = 0.
    const Vector3 local = t.InverseTransformPoint(Vector3{screenPoint.x, screenPoint.y, 0});
    const Rect r = t.rect();
    // Edges count as hits.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
