#pragma once

#include <array>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

// The vertex buffer a graphic fills when the UI asks for its geometry: vertices plus triangle
// indices into them.
class VertexHelper {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddVert(Vector3 position, Color color, Vector2 uv) { _vertices.push_back(UIVertex{position, color, uv}); }
    void AddTriangle(int a, int b, int c) {
        _indices.push_back(a);
        _indices.push_back(b);
        _indices.push_back(c);
    }
    // Four vertices in winding order become two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
        const int start = currentVertCount();
        for (const UIVertex& v : quad) _vertices.push_back(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // A rectangle as one quad (lower-left, upper-left, upper-right, lower-right), with the
    // texture part `uv` (fractions, y up) spread over it.
    void AddRectQuad(const Rect& r, Color color, const Rect& uv = Rect{0, 0, 1, 1}) {
        AddUIVertexQuad({UIVertex{{r.xMin(), r.yMin(), 0}, color, {uv.xMin(), uv.yMin()}},
                         UIVertex{{r.xMin(), r.yMax(), 0}, color, {uv.xMin(), uv.yMax()}},
                         UIVertex{{r.xMax(), r.yMax(), 0}, color, {uv.xMax(), uv.yMax()}},
                         UIVertex{{r.xMax(), r.yMin(), 0}, color, {uv.xMax(), uv.yMin()}}});
    }
    UIVertex GetUIVertex(int index) const { return _vertices.at(static_cast<std::size_t>(index)); }
    void SetUIVertex(const UIVertex& vertex, int index) { _vertices.at(static_cast<std::size_t>(index)) = vertex; }

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
