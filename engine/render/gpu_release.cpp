/*
 * Collects GL names in one process-wide queue. The two-argument overloads drop names from another
 * epoch, then forward to the one-argument ones, which skip zero and append.
 */
#include "engine/render/gpu_release.h"

namespace eng::gpu {

ReleaseQueue& releaseQueue() {
    // Never destroyed: meshes held in statics release their names during exit.
    static ReleaseQueue* q = new ReleaseQueue;
    return *q;
}

namespace {
uint32_t epoch = 0;
}  // namespace

uint32_t contextEpoch() {
    return epoch;
}

// The new context may hand out the same numbers again, so names still queued from the old one
// would delete live objects.
void beginContextEpoch() {
    ++epoch;
    ReleaseQueue& q = releaseQueue();
    q.textures.clear();
    q.buffers.clear();
    q.vertexArrays.clear();
}

void releaseTexture(uint32_t id, uint32_t e) {
    if (e == epoch) releaseTexture(id);
}
void releaseBuffer(uint32_t id, uint32_t e) {
    if (e == epoch) releaseBuffer(id);
}
void releaseVertexArray(uint32_t id, uint32_t e) {
    if (e == epoch) releaseVertexArray(id);
}

void releaseTexture(uint32_t id) {
    if (id) releaseQueue().textures.push_back(id);
}
void releaseBuffer(uint32_t id) {
    if (id) releaseQueue().buffers.push_back(id);
}
void releaseVertexArray(uint32_t id) {
    if (id) releaseQueue().vertexArrays.push_back(id);
}

}  // namespace eng::gpu
