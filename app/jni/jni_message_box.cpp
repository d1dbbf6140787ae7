#include "jni_message_box.h"

#include "engine/log.h"
#include "java_vm.h"

namespace tinselfit::jni {

void JniMessageBox::show(const std::string& title, const std::string& message) {
    // The log keeps the message even when the host cannot show it.
    engine::logf(engine::LogLevel::Info, "MessageBox", "%s | %s", title.c_str(), message.c_str());
    JNIEnv* env = attachedEnv();
    const LocalString javaTitle(env, title);
    const LocalString javaText(env, message);
    if (javaTitle.get() == nullptr || javaText.get() == nullptr) {
        return;
    }
    show_.callVoid({javaTitle.value(), javaText.value()});
}

}  // namespace tinselfit::jni
