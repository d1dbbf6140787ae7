/*
 * Turns the runs of a batch into one texture name each. collect lists the pictures without
 * duplicates; upload walks that list to reserve places, prefetch and fill the device copies, then
 * walks the runs once more to read where each picture ended up. It rewrites the batch's texture
 * coordinates, so it must run once for a filled batch, before the vertices are used for drawing.
 */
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
        // Kept apart from usedSet_: a picture already listed as another's prefetched frame must
        // still bring its own frames when a run draws it.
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
    device.bringOntoScenePage(used_, pool, cache);
    for (const Picture picture : used_) {
        if (device.needsUpload(picture)) {
            pool.prefetch(picture);
        }
    }
    for (const QuadRun& run : batch.runs()) {
        device.textureFor(run.picture, pool, cache);
    }
    // After the pass's own pictures, before its draws read the pages.
    for (const Picture picture : used_) {
        if (device.needsUpload(picture)) {
            device.textureFor(picture, pool, cache);
        }
        pool.use(picture);
    }
    // Once every upload is done: a page grows as pictures are filled in.
    names_.clear();
    for (const QuadRun& run : batch.runs()) {
        const DeviceTexture& texture = device.textureFor(run.picture, pool, cache);
        // Without a page the coordinates stay as they are.
        if (texture.place.page) {
            const TextureArea area = texture.area();
            batch.mapRunInto(run, area.u0, area.v0, area.u1, area.v1);
        }
        names_.push_back(texture.textureName());
    }
    return names_;
}

}  // namespace engine
