#include "pass_pictures.h"

namespace engine {

void PassPictures::collect(const QuadBatch& batch, const PicturePool& pool) {
    used_.clear();
    drawn_.clear();
    usedSet_.clear();
    const auto use = [this](Picture picture) {
        if (usedSet_.insert(picture).second) {
            used_.push_back(picture);
        }
    };
    for (const QuadRun& run : batch.runs()) {
        if (!drawn_.insert(run.picture).second) {
            continue;
        }
        use(run.picture);
        if (const std::vector<Picture>* frames = pool.prefetchedWith(run.picture)) {
            for (const Picture frame : *frames) {
                use(frame);
            }
        }
    }
}

const std::vector<GLuint>& PassPictures::upload(QuadBatch& batch, PicturePool& pool,
                                                DevicePictures& device, GlStateCache& cache) {
    collect(batch, pool);
    device.reservePlaces(used_, pool);
    for (const Picture picture : used_) {
        if (device.needsUpload(picture)) {
            pool.prefetch(picture);
        }
    }
    names_.clear();
    for (const QuadRun& run : batch.runs()) {
        const DeviceTexture& texture = device.textureFor(run.picture, pool, cache);
        if (texture.page) {
            batch.mapRunInto(run, texture.u0, texture.v0, texture.u1, texture.v1);
        }
        names_.push_back(texture.name);
    }
    // After the pass's own pictures, before its draws read the pages.
    for (const Picture picture : used_) {
        if (device.needsUpload(picture)) {
            device.textureFor(picture, pool, cache);
        }
        pool.use(picture);
    }
    return names_;
}

}  // namespace engine
