/*
 * Calls a static Java method chosen at run time by class name, method name and signature, with
 * texts as its only arguments. callStatic checks the signature against the arguments before
 * touching the VM, then finds the class and method, builds the Java strings and calls the JNI
 * function for the return type. The method's result is thrown away. Nothing is cached here but the
 * class, so the method is looked up on each call.
 */
#include "jni_host_bridge.h"

#include <string_view>

#include "engine/log.h"
#include "host_classes.h"
#include "java_strings.h"
#include "java_vm.h"

namespace tinselfit::jni {
namespace {

constexpr const char* kTag = "HostBridge";
constexpr std::string_view kStringType = "Ljava/lang/String;";

/// The number of parameters when every one is a String, else -1.
int stringParameterCount(std::string_view signature) {
    if (signature.empty() || signature.front() != '(') {
        return -1;
    }
    const std::size_t close = signature.find(')');
    if (close == std::string_view::npos) {
        return -1;
    }
    std::string_view parameters = signature.substr(1, close - 1);
    int count = 0;
    while (!parameters.empty()) {
        // Counts by cutting one String type off the front at a time: two of them give 2, while
        // "(I)V" gives -1 at once.
        if (!parameters.starts_with(kStringType)) {
            return -1;
        }
        parameters.remove_prefix(kStringType.size());
        ++count;
    }
    return count;
}

// The first character after ')' tells the return type, such as 'V' for void or 'L' for an object;
// '\0' means that there is none.
char returnKind(std::string_view signature) {
    const std::size_t close = signature.find(')');
    if (close == std::string_view::npos || close + 1 >= signature.size()) {
        return '\0';
    }
    return signature[close + 1];
}

/// Local string references, released when the call is over.
class JavaArguments {
  public:
    JavaArguments(JNIEnv* env, const std::vector<std::string>& texts) : env_(env) {
        for (const std::string& text : texts) {
            jstring string = newJavaString(env, text);
            // Stops at the first string that cannot be made. Those before it are already in
            // `values_`, so the destructor still releases them.
            if (string == nullptr) {
                complete_ = false;
                return;
            }
            values_.push_back(jvalue{.l = string});
        }
    }
    ~JavaArguments() {
        for (const jvalue& value : values_) {
            env_->DeleteLocalRef(value.l);
        }
    }
    JavaArguments(const JavaArguments&) = delete;
    JavaArguments& operator=(const JavaArguments&) = delete;

    bool complete() const { return complete_; }
    const jvalue* data() const { return values_.data(); }

  private:
    JNIEnv* env_;
    std::vector<jvalue> values_;
    bool complete_ = true;
};

// The result is not wanted, yet JNI requires the call function that fits the method's return type,
// hence one case for each.
void invoke(JNIEnv* env, jclass hostClass, jmethodID method, char kind, const jvalue* args) {
    switch (kind) {
        case 'V':
            env->CallStaticVoidMethodA(hostClass, method, args);
            break;
        case 'L':
        case '[': {
            jobject result = env->CallStaticObjectMethodA(hostClass, method, args);
            // An object result is a new local reference; on a long-lived native thread it would
            // otherwise pile up until the thread detaches.
            if (result != nullptr) {
                env->DeleteLocalRef(result);
            }
            break;
        }
        case 'Z':
            env->CallStaticBooleanMethodA(hostClass, method, args);
            break;
        case 'I':
            env->CallStaticIntMethodA(hostClass, method, args);
            break;
        case 'J':
            env->CallStaticLongMethodA(hostClass, method, args);
            break;
        case 'F':
            env->CallStaticFloatMethodA(hostClass, method, args);
            break;
        case 'D':
            env->CallStaticDoubleMethodA(hostClass, method, args);
            break;
        default:
            break;
    }
}

}  // namespace

bool JniHostBridge::callStatic(const std::string& className, const std::string& method,
                               const std::string& signature,
                               const std::vector<std::string>& arguments) {
    const char kind = returnKind(signature);
    // Keeps the VM from reading past the argument array: the count must match exactly, and -1 for
    // a bad signature equals no size. Byte, char and short returns are refused, as invoke has no
    // case for them.
    if (stringParameterCount(signature) != static_cast<int>(arguments.size()) ||
        std::string_view("VL[ZIJFD").find(kind) == std::string_view::npos || kind == '\0') {
        engine::logf(engine::LogLevel::Warn, kTag, "%s.%s: signature %s does not fit %zu texts",
                     className.c_str(), method.c_str(), signature.c_str(), arguments.size());
        return false;
    }
    JNIEnv* env = attachedEnv();
    if (env == nullptr) {
        return false;
    }
    // An exception left over from earlier code would make the lookups below illegal and would
    // later be blamed on this method.
    clearPendingException(env, "pending before a host call");
    jclass hostClassRef = hostClass(env, className);
    if (hostClassRef == nullptr) {
        return false;
    }
    // Parameters are all Strings by now, so only a host class as the return type can change.
    const std::string jniSignature = hostSignature(signature);
    jmethodID methodId = env->GetStaticMethodID(hostClassRef, method.c_str(), jniSignature.c_str());
    if (methodId == nullptr) {
        clearLookupFailure(env);
        return false;
    }
    const JavaArguments javaArguments(env, arguments);
    if (!javaArguments.complete()) {
        return false;
    }
    invoke(env, hostClassRef, methodId, kind, javaArguments.data());
    if (clearPendingException(env, method.c_str())) {
        engine::logf(engine::LogLevel::Warn, kTag, "%s.%s threw", className.c_str(),
                     method.c_str());
    }
    // True means that the method was found and called, even when it threw; false means that the
    // call was never made.
    return true;
}

}  // namespace tinselfit::jni
