#pragma once

#include <jni.h>

namespace JavaEnv {

/// JNI's function tables over the classes of JavaVm. Entries that nobody needs are null.
JavaVM* machine();

}  // namespace JavaEnv
