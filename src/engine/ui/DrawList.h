#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

// One frame's drawing as a list of meshes in screen pixels (y down), each with its texture and
// clip, recorded first and drawn afterwards. Two lists that compare equal draw the same pixels,
// so a frame that records what the last one drew need not be drawn again.
class DrawList {
public:
    void Clear();
    // Appends a mesh: `count` vertices (xy and uv pairs, RGBA colours) and triangle indices into
    // them; `texture` may be null (plain colour); `clip` null for none.
    void Add(const float* xy, const std::uint32_t* colors, const float* uv, std::size_t count, const int* indices,
             std::size_t indexCount, Texture* texture, const SDL_Rect* clip);

    std::size_t Size() const { return _commands.size(); }
    bool operator==(const DrawList& other) const;
    // How many first meshes the two lists share (same meshes, textures at the same version, clips).
    std::size_t CommonPrefix(const DrawList& other) const;
    // Whether mesh `index` is mesh `otherIndex` of `other` (same texture version, clip and data).
    bool SameMesh(std::size_t index, const DrawList& other, std::size_t otherIndex) const;
    // A digest of mesh `index` (texture version, clip and data): equal meshes have equal digests.
    std::uint64_t MeshDigest(std::size_t index) const;
    // Appends the first `count` meshes of `other`.
    void AppendPrefix(const DrawList& other, std::size_t count) { AppendRange(other, 0, count); }
    // Appends meshes `first` up to (not including) `last` of `other`.
    void AppendRange(const DrawList& other, std::size_t first, std::size_t last);

    // The whole screen pixels mesh `index` can change: its vertices' bounds, widened by a pixel
    // for rounding, within its clip. Empty (w or h 0) when it changes none.
    SDL_Rect PixelBounds(std::size_t index) const;
    // Whether drawing mesh `index` clipped to any rectangle gives, inside it, exactly the pixels
    // drawing it whole gives: plain fills and pictures copied one to one. A stretched picture or
    // a triangle mesh may sample or cover pixels a little differently when cut.
    bool CutsExactly(std::size_t index) const;

    // Makes sure every texture's GPU copy is current.
    void Upload(SDL_Renderer* renderer) const;
    // Draws every mesh, uploading textures as needed; returns how many were drawn.
    int Draw(SDL_Renderer* renderer) const { return Draw(renderer, 0, Size()); }
    // Draws the meshes from `first` up to (not including) `last`; with `within`, only what lies
    // in that rectangle (meshes outside it are skipped, the others clipped to it).
    int Draw(SDL_Renderer* renderer, std::size_t first, std::size_t last, const SDL_Rect* within = nullptr) const;

private:
    struct Command {
        Texture* texture;  // only dereferenced while drawing, the frame it was recorded in
        std::uint64_t textureId;
        unsigned textureVersion;
        SDL_Rect clip;
        bool clipped;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        bool SameAs(const Command& other) const;
    };
    // The mesh's corners as axis-aligned quads drawn as rectangles; false for any other mesh.
    bool IsRectangles(const Command& command) const;
    void ApplyClip(SDL_Renderer* renderer, const Command& command, const SDL_Rect* within, bool& applied,
                   SDL_Rect& current, bool& clipped) const;
    bool DrawAsRectangles(SDL_Renderer* renderer, const Command& command, SDL_Texture* gpu) const;

    std::vector<Command> _commands;
    std::vector<float> _xy;
    std::vector<float> _uv;
    std::vector<std::uint32_t> _colors;
    std::vector<int> _indices;
};

}  // namespace engine
