#include "engine/render/gpu_release.h"

namespace eng::gpu {

ReleaseQueue& releaseQueue() {
    // Never destroyed: meshes held in statics release their names during exit.
    static ReleaseQueue* q = new ReleaseQueue;
    return *q;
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
