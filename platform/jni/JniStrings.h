#pragma once

#include <jni.h>

#include <string>

#include "engine/io/Bytes.h"

// JNI's own string functions speak a modified UTF-8 that garbles emoji and NULs, so Java does the converting here.
namespace velko {

/// Null gives an empty text.
std::string fromJavaString(JNIEnv* env, jstring text);
/// A new local reference. Bytes that are not UTF-8 become replacement characters.
jstring toJavaString(JNIEnv* env, const std::string& text);

/// Null gives no bytes.
engine::Bytes fromJavaBytes(JNIEnv* env, jbyteArray array);
/// A new local reference.
jbyteArray toJavaBytes(JNIEnv* env, engine::ByteView bytes);

}  // namespace velko
