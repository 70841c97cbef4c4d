#pragma once
// GPU objects outlive nothing: when a mesh or texture goes, its GL names are queued here and the
// renderer deletes them at the start of its next frame, with its context current.

#include <cstdint>
#include <vector>

namespace eng::gpu {

// Bumped whenever a renderer starts on a new GL context. GL names recorded under an older
// value belong to a context that is gone: they are neither used nor deleted again.
uint32_t contextEpoch();
void beginContextEpoch();

// Queue the names for deletion when they were made under the current context.
void releaseTexture(uint32_t id, uint32_t epoch);
void releaseBuffer(uint32_t id, uint32_t epoch);
void releaseVertexArray(uint32_t id, uint32_t epoch);
void releaseTexture(uint32_t id);
void releaseBuffer(uint32_t id);
void releaseVertexArray(uint32_t id);

struct ReleaseQueue {
    std::vector<uint32_t> textures;
    std::vector<uint32_t> buffers;
    std::vector<uint32_t> vertexArrays;
};
// The queue the renderer drains (and clears).
ReleaseQueue& releaseQueue();

}  // namespace eng::gpu
