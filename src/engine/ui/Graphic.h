#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class RenderPass;
class Texture;

// Base of everything the UI draws. A graphic owns a vertex buffer in its node's local space that
// it fills in `OnPopulateMesh` when its geometry is marked dirty or its rectangle changes size;
// the renderer draws it in hierarchy order with `Render`. Subclasses either fill the buffer (the
// default draws it with `TextureForDraw`) or override `Render` to issue their own meshes.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color);
    // Receives pointer events (the topmost target under the pointer wins).
    bool raycastTarget = true;

    // A colour multiplied in at draw time without touching `color`, for the visual state of
    // buttons and the like.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    // Marks the vertex buffer (or the texture choice) for rebuild before the next draw.
    void SetVerticesDirty() { _verticesDirty = true; }
    void SetMaterialDirty() { _materialDirty = true; }
    void SetAllDirty() {
        SetVerticesDirty();
        SetMaterialDirty();
    }

    // The buffer as it would be drawn now, rebuilt first if needed (tests and tools read it).
    const VertexHelper& GetMesh();
    // Rebuilds the buffer if it is dirty or the rectangle changed size.
    void UpdateGeometry();

    // Whether the enclosing rectangular masks clip this graphic.
    virtual bool IsMaskable() const { return false; }
    // Whether a screen point hits this graphic (its rectangle, unless a subclass refines it).
    virtual bool Raycast(Vector2 screenPoint) const;

    // Draws the graphic with the pass's current node state.
    virtual void Render(RenderPass& pass);
    // Whether the renderer may draw it while it is hidden, into a frame that is thrown away, so
    // that its pictures are rasterised before it first shows (pictures, text, characters).
    virtual bool PreparedWhileHidden() const { return false; }

protected:
    // Fills the buffer; the default is one quad over the rectangle in `color`.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    // The texture the default `Render` draws the buffer with; null draws plain colour.
    virtual Texture* TextureForDraw(RenderPass& pass);
    bool IsMaterialDirty() const { return _materialDirty; }
    void ClearMaterialDirty() { _materialDirty = false; }

    void OnEnable() override { SetAllDirty(); }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _verticesDirty = true;
    bool _materialDirty = true;
    Rect _builtRect{};
    VertexHelper _mesh;
};

// A graphic that the enclosing rectangular masks clip (set `maskable` false to draw unclipped).
class MaskableGraphic : public Graphic {
public:
    bool maskable = true;
    bool IsMaskable() const override { return maskable; }
};

}  // namespace engine
