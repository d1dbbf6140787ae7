/*
 * Reads resources by asking the host for a byte array and copying it into native memory. read
 * checks the name, sends it with a byte limit, and tells a failed call from a missing resource
 * before copied takes the bytes; contains and locate are built on read. Failures come back as an
 * error text in the result.
 */
#include "jni_resource_source.h"

#include <climits>

#include "java_vm.h"

namespace tinselfit::jni {
namespace {

/// The host's array, copied out and released.
engine::ResourceBytes copied(JNIEnv* env, jbyteArray array, std::size_t most,
                             engine::ReadPart part) {
    const jsize length = env->GetArrayLength(array);
    // A whole read is all or nothing. With most = 100 the host is asked for 101 bytes: an array of
    // 101 is refused here, one of 100 is accepted.
    if (part == engine::ReadPart::Whole && static_cast<std::size_t>(length) > most) {
        env->DeleteLocalRef(array);
        return {{}, "larger than " + std::to_string(most) + " bytes"};
    }
    engine::ResourceBytes read;
    // Cuts a start read to the limit even if the host returned more than it was asked for.
    read.bytes.resize(static_cast<std::size_t>(length) < most ? static_cast<std::size_t>(length)
                                                              : most);
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(read.bytes.size()),
                            reinterpret_cast<jbyte*>(read.bytes.data()));
    // Released ahead of the exception check so that both outcomes free it; JNI permits this call
    // while an exception is pending.
    env->DeleteLocalRef(array);
    if (clearPendingException(env, "EngineResources.read's bytes")) {
        return {{}, "the host's bytes could not be copied"};
    }
    return read;
}

}  // namespace

bool JniResourceSource::available() const {
    return read_.isAvailable();
}

engine::ResourceBytes JniResourceSource::read(const std::string& name, std::size_t most,
                                              engine::ReadPart part) const {
    if (!engine::isPackName(name)) {
        return {{}, "outside the app's package"};
    }
    JNIEnv* env = attachedEnv();
    const LocalString javaName(env, name);
    if (javaName.get() == nullptr) {
        return {{}, "not readable through the host"};
    }
    // One byte more than a whole read may take tells a resource that is too large.
    const std::size_t asked = part == engine::ReadPart::Whole ? most + 1 : most;
    // The Java parameter is a 32-bit int, so a larger request is capped instead of wrapping to a
    // negative number.
    const jint limit =
        asked > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<jint>(asked);
    const std::optional<jobject> result = read_.callObject({javaName.value(), jvalue{.i = limit}});
    if (!result) {
        return {{}, "not readable through the host"};
    }
    if (*result == nullptr) {
        return {{}, "not found in the app's package"};
    }
    return copied(env, static_cast<jbyteArray>(*result), most, part);
}

bool JniResourceSource::contains(const std::string& name) const {
    // A limit of zero tests for existence without copying content: any array the host returns is
    // cut to no bytes, while null gives an error.
    return read(name, 0, engine::ReadPart::Start).ok();
}

std::string JniResourceSource::locate(const std::string& name) const {
    // The host's audio plays a sound by its name in the package.
    return contains(name) ? name : std::string();
}

}  // namespace tinselfit::jni
